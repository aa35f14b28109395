#pragma once
// What the units of the product register share (not for other folders): the window's state beside its
// controls, the parameter tables and the small helpers of its handlers.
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
namespace ui { class DBGrid; }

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
} // namespace cadprod

struct TfmProduto::Impl {
    // Follows one dataset of the data module, which may go before the window does.
    struct Observador final : db::DataSetObserver {
        std::function<void()> mudou;
        db::DataSet* conjunto = nullptr;
        void Observa(db::DataSet& ds)
        {
            conjunto = &ds;
            ds.AddObserver(this);
        }
        ~Observador() override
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
    Observador observadorProdutos, observadorFoto;
    bool ativo = false;
    bool fechando = false;
    QWidget* abaAnterior = nullptr;

    // the currency whose description the label shows
    QString moedaLembrada;
    bool moedaLida = false;

    // the run-time lists of the tax tab
    std::unique_ptr<db::Query> quCEST, quTipoServico;

    // the application tab's model and model-item lists: the auxiliary module's, or the window's own
    db::Query* modelo = nullptr;
    db::Query* modeloItens = nullptr;
    std::unique_ptr<db::Query> modeloProprio, modeloItensProprio;
    bool listasAplicacaoPreparadas = false;

    // the supplier's code the similarity rows carry, as the record was loaded or last saved
    QString codigoFornecedorLembrado;
    QString produtoDoCodigoLembrado;
    bool editandoProduto = false;

    // the standard characteristics: the product that receives the copy, the one whose ticks are shown, and
    // whether the alternative product's are shown still uncopied
    QString sCodigoProdutoPai, sCodigoPrincipal;
    bool bDescricaoProdutoPai = false;
    std::vector<QPointer<QWidget>> paineis;

    // the category datasets of the auxiliary module
    db::DataSet* odataSet = nullptr;
    db::DataSet* oDataSet2 = nullptr;

    // the replication list
    db::MemTable jvProduto{"jvProduto"};
    bool preenchendoReplica = false;

    // the picture shown
    QImage imagem;
};
