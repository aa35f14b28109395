#pragma once
// What the units of the product register share (not for other folders): the window's state beside its
// controls, the parameter tables and the small helpers of its handlers.
#include "catalogue/uPrecoInternacional.h"
#include "catalogue/uProduto.h"
#include "platform/db/db.h"
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <utility>
#include <initializer_list>
#include <memory>
#include <vector>

class TdmProdutos;
class QWidget;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QCheckBox;
class QListWidget;
class QScrollArea;
namespace ui { class DBGrid; class DBComboBox; class DBLookupComboBox; class DBNavigator; }

namespace cadprod {

// ---- company parameters as conditions: any clause holds when each of its atoms holds
struct Atomo {
    const char* coluna;
    QStringList valores;        // the atom holds when the parameter (trimmed) is one of them
    bool negado = false;        // ... or, negated, when it is none of them
};
using Clausula = std::vector<Atomo>;
struct Condicao {
    std::vector<Clausula> ou;   // empty: always
};
bool Vale(const Condicao& c);

// When a row of the parameter tables is decided.
enum class Momento { Criacao, Exibicao, Ativacao, TrocaAba };

// The pages that the parameters show or hide. soOculta: the page is only hidden when the condition fails.
struct AbaParametro {
    const char* aba;
    Condicao quando;
    Momento momento;
    bool soOculta = false;
};
const std::vector<AbaParametro>& AbasPorParametro();

// What a parameter does to the controls of the frame.
enum class Efeito {
    Mostra,       // visible exactly when the condition holds
    Oculta,       // hidden when it holds
    Desabilita,   // disabled when it holds
    Legenda,      // the label's text when it holds
    CampoLista,   // the lookup's list field when it holds
    CursorMao,    // the hand cursor when it holds
};
struct EfeitoParametro {
    Condicao quando;
    Momento momento;
    Efeito efeito;
    std::vector<const char*> controles;
    const char* texto = nullptr;
};
const std::vector<EfeitoParametro>& EfeitosPorParametro();
// The behaviour switches the handlers read (the rows of the parameter table that change no control).
namespace chave {
extern const Condicao equipamento;      // PRAPLICACAO "C"
extern const Condicao aplicacao;        // PRAPLICACAO "S" or "M"
extern const Condicao grupoApenas;      // PRCADASTRO "B"
extern const Condicao faixaPreco;       // PRCADASTRO "X"
extern const Condicao modeloProprio;    // PRCADASTRO "5"
extern const Condicao imagens;          // PRPRECOINT "I" or "2"
extern const Condicao internet;         // UGINTERNET "S"
extern const Condicao integra;          // UGUTILIZAINTEGRA "A"
extern const Condicao recuperaPesquisa; // UGRECUPERAPESQ not "N"
extern const Condicao setas;            // UGSETAS "S"
extern const Condicao codigosBarras;    // UGESPECIFICOEMPRESA 31 or PRMULTCODBARRAS "S"
extern const Condicao referentes;       // PRBAIXAREFERENTE "S"
} // namespace chave
// The group searches and the subgroup list under PRCADASTRO "B" (top-level groups, subgroups apart) or not.
int TipoPesquisaGrupo();        // a TTipoPesquisa: tpGrupoApenas or tpGrupo
int TipoPesquisaSubGrupo();     // tpSubGrupo or tpGrupo
db::Query& ListaSubGrupo();     // quPesqGrupo or quGrupo
// Applies the rows of both tables decided at that moment to the window.
void AplicaParametros(TfmProduto& janela, Momento momento);

// ---- helpers
// Statements with bound values on the main transaction, no commit; they raise on failure.
using Valores = std::initializer_list<std::pair<const char*, QVariant>>;
int Executa(const QString& sql, Valores valores = {});
QVariant Valor(const QString& sql, Valores valores = {});
// Reports a failure under the routine (TratarExcecaoBanco) and answers its text.
QString Relata(const QString& rotina, const std::exception& e, const QString& contexto = {});
QString Param(const char* coluna);
TdmProdutos& P();
db::Query& Produtos();
QString CodigoAtual();                            // the current product's code, "" when none
QString Texto(db::DataSet& ds, const char* campo);  // trimmed
void EditaSeNavegando(db::DataSet& ds);
// The main window's menu item, as its click does; the visibility of one (hidden when there is no main window).
void ExecutaItemMenu(const char* item);
bool ItemMenuVisivel(const char* item);
// A label's click (or double click) runs the action through the guard; the label shows the hand cursor.
void CliqueLegenda(QWidget* legenda, std::function<void()> acao, bool duplo = false);
// The columns of a grid as a table: {field, caption ("" = the field's), ellipsis button}.
struct ColunaGrade {
    const char* campo;
    const char* titulo;
    bool reticencias = false;
};
void MontaColunas(ui::DBGrid& grade, const std::vector<ColunaGrade>& colunas);
// The drop-down lists' items and the satellite grids' columns, by the controls' names (a copy of a page whose
// names carry a suffix gets its original's).
void PreencheListasEGrades(QWidget& janela);
void PreencheLista(ui::DBComboBox& cb, const std::vector<std::pair<const char*, const char*>>& itens);
// What "&Novo" offers to take over from the product shown before.
const std::vector<const char*>& CamposRecuperados();

// ---- shared by the product registers
// Leaving a control (focus out) runs the action through the guard.
void AoSairDe(QWidget* controle, std::function<void()> acao);
// The general popup (print, export, columns) of a grid.
void PopupGeral(ui::DBGrid* grade, QObject* dono);
// The auxiliary module's dataset of that name, nullptr when the module has none.
db::Query* ConsultaAuxiliar(const QString& nome);
db::DataSet* ConjuntoAuxiliar(const QString& nome);
// The code of a list item or a tree node: the text before its first "-".
QString CodigoDoTexto(const QString& texto);
// The product search; false when nothing was chosen.
bool EscolheProduto(QString& codigo);
// The rows of a table whose product column holds the source, copied to the target with the sequence column
// numbered from the table's highest plus one, in the source's order; one unit.
void CopiaLinhasNumeradas(const QString& tabela, const QString& colunaProduto, const QString& colunaSequencia,
                          const QString& origem, const QString& destino);
// While alive the product's group rule (its question about the group's defaults) is off; at the end it is
// attached again and the code's fixed mark cleared, whatever happened.
class RegraGrupoDesligada {
public:
    explicit RegraGrupoDesligada(db::Query& produto);
    ~RegraGrupoDesligada();
    RegraGrupoDesligada(const RegraGrupoDesligada&) = delete;
    RegraGrupoDesligada& operator=(const RegraGrupoDesligada&) = delete;
private:
    db::Query& q_;
    std::function<void(db::Field&)> regra_;
};
// Every product column the source has a value in, but the code and the quantity in production; a field that
// fails goes to `falha` and the copy goes on.
void CopiaCamposProduto(db::Query& destino, db::DataSet& fonte,
                        const std::function<void(db::Field&, const std::exception&)>& falha);
// The lookup lists an inactive register closes (activation opens them again).
void FechaListasProduto();
// Leaving a margin field: "Deseja calcular preço de venda sobre:" and the sale price of the record.
void MargemProduto(db::DataSet& registro);
// The international price: steps 1 and 2 (the rate of the date asked, the record in edit, the group's
// discount) and the figures read; then the results written, the record posted and the summary shown.
ValoresPrecoInternacional PreparaPrecoInternacional(db::DataSet& produto, double& cotacao, double& desconto);
void GravaPrecoInternacional(db::DataSet& produto, const ResultadoPrecoInternacional& r);
// The supplier row takes the entry operation's ICMS and ISSQN; false when the operation has no row.
bool ImpostosOperacaoFornecedor(db::DataSet& linha, const QString& operacao);
// The price history of a watched column of the product, in the generic grid window.
void HistoricoPrecoProduto(const QString& coluna, const QString& produto);
// Saves the product, then asks for and opens its stock count.
void BalancoProduto(db::DataSet& produto);
// The item's movement or its analysis over the last month.
void PesquisaMovimentoOuAnalise(const QString& codigo);
// The contract lock of a unique-serial product in edit: the notice and the silent abort.
void BloqueioContratoProduto(db::DataSet& produto);
// The outside thumbnail program's copy made the "_thumb" file; false when there is none.
bool MiniaturaPeloPrograma(const QString& caminho, const QString& destino);
db::Query& Fotos();
bool FotoNoBanco();
// The register's keys (F2, F3, F5 to F10, Ctrl+T, Ctrl+R, Ctrl+E, Ctrl+Shift+P); true when one acted.
struct AcoesTecla {
    std::function<QString()> codigo;                  // the product the keys act on
    std::function<void()> pesquisa, detalhada, importar, minimiza;
    std::function<void()> local;                      // F7; empty: the key is the control's
    std::function<void(const QString&)> recarrega;
};
bool TeclaRegistroProduto(QKeyEvent* evento, const AcoesTecla& acoes);
// The tax, accounting and additional-information tabs' searches, lists and captions, by the controls' names.
void LigaAbaImpostos(QWidget& janela, std::function<void()> precoInternacional, db::Query* cest, db::Query* tipoServico,
                     std::function<void()> loteSerie);
// The lot or serial search beside "Gerar Número de Série/Lote".
void LoteSerieProduto(const QString& codigo, bool qualquerStatus);
void RecarregaImpostosWebProduto(const QString& tipo, db::Query& lista);
void OperacaoPesquisaProduto(bool entrada);
void GarantiaLegendaProduto(QLabel& legenda);                        // "Dias Garantia" / "Anos Garantia"
void GarantiaProduto(const QLabel& legenda, const QLineEdit& dias);  // years typed become days
void FabricantePesquisaProduto();
// Fills a check list with the sub-characteristics of the parent, ticked as the product has them.
int CarregaCheckBoxLookupSelecionado(int pai, QListWidget& lista, const QString& principal);

// The application tab's model and model-item lists: the auxiliary module's, or the window's own.
struct ListasAplicacao {
    db::Query* modelo = nullptr;
    db::Query* modeloItens = nullptr;
    std::unique_ptr<db::Query> modeloProprio, modeloItensProprio;
    bool preparadas = false;
    // The product's applications, the part types and the models (bound the first time).
    void Abre(const QString& produto, ui::DBLookupComboBox* modelo, ui::DBLookupComboBox* itens, const QString& rotina);
    // Leaving "Modelo": the chosen model's items.
    void ModeloDeixado(ui::DBLookupComboBox& modelo);
};

// Follows one dataset of the data module, which may go before the window does.
struct ObservadorConjunto final : db::DataSetObserver {
    std::function<void()> mudou;
    db::DataSet* conjunto = nullptr;
    void Observa(db::DataSet& ds)
    {
        conjunto = &ds;
        ds.AddObserver(this);
    }
    ~ObservadorConjunto() override
    {
        if (conjunto)
            conjunto->RemoveObserver(this);
    }
    void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override
    {
        if (mudou)
            mudou();
    }
    void DataSetDestroyed(db::DataSet&) override
    {
        conjunto = nullptr;
        mudou = nullptr;
    }
};

// The standard characteristics: one check list per characteristic, the alternative product's ticks shown
// (and taken over at the first change) while the product has none of its own.
struct DescricoesPadrao {
    QString sCodigoProdutoPai;      // the product that receives the copy
    QString sCodigoPrincipal;       // the product whose ticks are shown
    bool bDescricaoProdutoPai = false;
    std::vector<QPointer<QWidget>> paineis;
    void Carregar(const QString& produto, QScrollArea& caixa, QWidget& area, QObject* dono, const QString& rotina);
    void Marca(QListWidget& lista, int item, const QString& rotina);
};

// One picture tab: the picture shown, its path, the navigator and the three display boxes.
struct ImagensProduto {
    QLabel* imagemControle = nullptr;
    QLabel* caminhoControle = nullptr;
    ui::DBNavigator* navegador = nullptr;
    QCheckBox* redimensionar = nullptr;
    QCheckBox* centralizar = nullptr;
    QCheckBox* proporcional = nullptr;
    bool miniaturaPng = false;              // a ".png" gets a small copy too
    bool baseNaPrimeiraOcorrencia = false;  // the copy's name ends where the extension first occurs
    QImage imagem;
    void Liga(QObject* dono, std::function<void(bool)> escolhe);
    void Seleciona(bool substituir, const QString& codigo, const QString& rotina);
    void GravaMiniatura(const QString& caminho, const QString& tipo) const;
    void Mostra();
    void Limpa();
    void AplicaModo();
};
} // namespace cadprod

struct TfmProduto::Impl {
    using Observador = cadprod::ObservadorConjunto;
    Observador observadorProdutos, observadorFoto;
    bool ativo = false;
    bool fechando = false;
    QWidget* abaAnterior = nullptr;

    // the currency whose description the label shows
    QString moedaLembrada;
    bool moedaLida = false;

    // the run-time lists of the tax tab
    std::unique_ptr<db::Query> quCEST, quTipoServico;

    // the application tab's model and model-item lists
    cadprod::ListasAplicacao aplicacao;

    // the supplier's code the similarity rows carry, as the record was loaded or last saved
    QString codigoFornecedorLembrado;
    QString produtoDoCodigoLembrado;
    bool editandoProduto = false;

    // the standard characteristics
    cadprod::DescricoesPadrao descricoes;

    // the category datasets of the auxiliary module
    db::DataSet* odataSet = nullptr;
    db::DataSet* oDataSet2 = nullptr;

    // the replication list
    db::MemTable jvProduto{"jvProduto"};
    bool preenchendoReplica = false;

    // the pictures
    cadprod::ImagensProduto imagens;
};
