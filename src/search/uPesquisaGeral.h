#pragma once
// The generic search window: finds one record, or several, of any kind of TTipoPesquisa and hands the
// chosen columns back to the caller. Each call works on its own window; the kind's definition comes from
// the kinds' data (search/uPesquisaGeralTipos.h) and the statement from search/uPesquisaGeralSQL.h.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "search/uPesquisaGeralSQL.h"
#include "search/uPesquisaGeralTipos.h"
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <QWidget>

class QComboBox;
class QMenu;
class QEvent;
class QObject;
class QKeyEvent;
class QLabel;
class QToolButton;
namespace Ui {
class TfmPesquisaGeral;
}
namespace ui {
class DBGrid;
class HookModeScope;
class MaskEdit;
}

// The hand-over between the kinds, the callers and the window (cleared as each one's rule says).
extern QString sInstrucaoSQLObrigatoria, sCamposAdicionaisSQL, sSQLFinal, sSQLTemporario;
extern QString sPesqEdit0Default, sPesqEdit1Default, sPesqEdit2Default, sPesqEdit3Default, sPesqEdit4Default,
    sPesqEdit5Default, sPesqEdit6Default, sPesqInfoDefault;
// A condition the lot kinds add to their lot condition (the serial-number window copies its own in for
// one search and clears it afterwards).
extern QString sPesqCondicaoLoteDefault;
// The auxiliary customer of the order kind and the partner filter of the register (set by their callers).
extern QString sClienteAuxiliar, sFiltroCadastroFornecedor;

class TfmPesquisaGeral;
extern TfmPesquisaGeral* fmPesquisaGeral;

// True when confirmed. Resposta1 gets the text of the result column CampoResposta1, and so on; a blank
// CampoResposta2/3 leaves its answer; no open result set at confirmation empties the three.
bool SelecionaPesquisaGeral(TTipoPesquisa sTipoPesquisa, QString& Resposta1, QString& Resposta2, QString& Resposta3,
                            const QString& CampoResposta1, const QString& CampoResposta2 = {},
                            const QString& CampoResposta3 = {});
bool SelecionaPesquisaGeral(TTipoPesquisa sTipoPesquisa, QString& Resposta1, QString& Resposta2, QString& Resposta3,
                            const QString& CampoResposta1, const QString& CampoResposta2,
                            const QString& CampoResposta3, const QString& sSQLAdicional);
// Resposta: the columns named in Campos joined by Separador.
bool SelecionaPesquisaGeral(TTipoPesquisa sTipoPesquisa, const QStringList& Campos, const QString& Separador,
                            QString& Resposta);
// Adds the column Campo of every selected row to Lista, in selection order.
bool SelecionaMultiplosRegistros(TTipoPesquisa sTipoPesquisa, const QString& Campo, QStringList& Lista);

// The pieces of a condition that the session gives (the branch filter, the processing company, quoted
// values, the visit permission, the lot balance, ...), by the name the kinds' data uses.
QString PecaSQLPesquisa(const TPecaSQL& peca, const QString& sSQLAdicional);
// The cash-account user restriction: where the company option CXBANCODEFAULT is "U" and the user is not a master
// user, the accounts whose user column names the user or is empty; "" otherwise.
QString CXRestricaoUsuario(const QString& tabela, const QString& coluna, const QString& alias);

// A data-module dataset by name (TdmGlobal::DataSetPorNome, else the core's own scratch queries).
db::DataSet* DataSetPesquisaPorNome(const QString& nome);

class TfmPesquisaGeral final : public ui::Form {
public:
    explicit TfmPesquisaGeral(QWidget* parent = nullptr);
    ~TfmPesquisaGeral() override;

    // ---- the kind's definition
    TTipoPesquisa sTipoPesquisa = tpRamo;
    QStringList Campos, Titulos, Tipos, Ligacoes, CamposGrade, TitulosGrade;
    QList<int> Tamanhos, Pesquisas, LargurasGrade;
    QString PesqNomeTabela, PesqNomeTabelaApelido, PesqApelido, sSQLAdicional;
    QList<TCampoCatalogo> CamposTabela;
    // the window's own copies of the four fragments, taken when its definition is built
    QString instrucaoObrigatoria, camposAdicionais, sqlFinal, sqlTemporario;
    QString instrucaoSemInativos;      // the condition without its inactive piece (F7/F8)
    QString teclaInativos;
    bool multipla = false;
    QSet<QString> camposNaoTexto;      // "S" search fields over columns that are not text (upper-cased)

    // Fills the definition of the kind and builds the window (ApenasArray: the state only). False when the
    // kind has no definition or cannot be opened here.
    bool PreencherArraysPesquisa(TTipoPesquisa tipo, bool ApenasArray);
    void MontaPesquisa(bool ApenasArray, const QString& Tabela, const QString& Titulo);
    QString Pesquisar();
    TEstadoPesquisa Estado() const;
    void bbPesquisaClick();
    void RetornaPesquisa(ui::MaskEdit* edit, int codigo);
    void cbMudaOpcao(int indice);
    void SalvarEstadoCampoAlternativo(bool carregar);
    bool MostrarInativos();            // the F7/F8 of the kind: the search without the inactive piece

    db::Query quConsulta;
    QComboBox* cbCampos = nullptr;
    ui::MaskEdit* edAlternativo = nullptr;
    ui::DBGrid* dbgdPesquisaGeral = nullptr;
    QList<ui::MaskEdit*> mdCampo;
    QList<QLabel*> laCampo;
    QList<QToolButton*> sbPesq;
    // The grid's popup while several rows are chosen (SelecionaMultiplosRegistros): "Inserir Registros
    // Selecionados" confirms the choice; otherwise the grid has the search popup.
    QMenu* PopupMenu1 = nullptr;
    bool popupMultiplo = false;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Confirma();
    void AcomodaCampos();         // room for the kind's captions
    void ExibeColunas();          // the kind's result columns shown as text
    std::unique_ptr<db::Database> bancoCep;          // the module's own postal-code database, when used
    std::unique_ptr<db::Transaction> transacaoCep;
    std::unique_ptr<Ui::TfmPesquisaGeral> ui_;
    std::unique_ptr<ui::HookModeScope> gancho_;
    QList<QComboBox*> combos_;
};
