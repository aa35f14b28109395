/*
 * Maintains a two-level list kept in one table: characteristics are the rows without a parent, and
 * sub-characteristics carry their parent's DCCODIGO. Prepara gives both queries the same fields,
 * numbering and save rules, and the constructor then adds what differs. Moving in quDescricao
 * reopens quSubDescricoes for the new current row, so the lower grid follows the upper one. New
 * sub-rows copy the parent's code when they are appended, so a parent still being edited has to be
 * posted first.
 */
#include "auxwindows/uProdutoDescricaoCarac.h"
#include "ui_uProdutoDescricaoCarac.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uContextoNS.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QLineEdit>

TfmProdutoDescricoes* fmProdutoDescricoes = nullptr;

namespace {

// The flag exists only so that the lambda runs during static initialisation and registers the
// window before it is asked for.
const bool registradaDescricoes = [] {
    RegistrarJanelaModulo("TfmProdutoDescricoes", fmProdutoDescricoes);
    return true;
}();

using F = db::FieldType;

// The left join keeps characteristics that have no category.
const char* const kSQLDescricao = "select d.*, c.CATDESCRICAO from ACEC11DC d\n"
                                  "left join ACEC11CAT c on c.CATCODIGO = d.CATCODIGO\n"
                                  "where d.DCCODIGOPAI is null order by d.DCTEXTO";
// The empty CATDESCRICAO gives this statement the same columns as kSQLDescricao, so Prepara can
// set up either query.
const char* const kSQLSubDescricoes = "select d.*, cast(null as varchar(100)) as CATDESCRICAO from ACEC11DC d\n"
                                      "where d.DCCODIGOPAI = :CodPai order by d.DCTEXTO";
const RegistroInstrucoes instrucoesDescricoes{"TfmProdutoDescricoes", [] {
    return QStringList{kSQLDescricao, kSQLSubDescricoes};
}};

// Starts an edit only from browse state; a row already being inserted or edited is left as it is.
void EmEdicaoDesc(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsBrowse)
        ds.Edit();
}

// Text that is no whole number gives 0: " 12 " becomes 12, while "abc" and an empty text become 0.
int NumeroOuZeroDesc(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// One number series for characteristics and sub-characteristics.
void NumeraDescricao(db::DataSet& ds)
{
    // Takes the highest code plus one, so 41 is followed by 42. With no condition on the parent,
    // both levels are counted together.
    ds.FieldByName("DCCODIGO").SetAsInteger(dmGlobal->CarregaNumeroInteiro("max(DCCODIGO)", "ACEC11DC", "") + 1);
}

// Everything the two levels share. The statement goes in first, then the fields, and only then the
// handlers that look fields up by name.
void Prepara(db::Query& q, db::UpdateSQL& us, const char* sql)
{
    q.SetSQLText(sql);
    const QStringList colunas = DeclaraCamposOut(q, {{"DCCODIGO", F::ftInteger, 0, "Código"},
                                                     {"DCTEXTO", F::ftString, 300, "Caracteristica"},
                                                     {"DCCODIGOPAI", F::ftInteger, 0, "Código Pai"},
                                                     {"CATCODIGO", F::ftInteger, 0, "Categoria"},
                                                     {"DCOPCAOCOMPRA", F::ftString, 1, "Opção Compra"}});
    // Added apart from the others so that it stays out of colunas: the description is not a column
    // of ACEC11DC and must not reach the save statements.
    q.AddField("CATDESCRICAO", F::ftString, 100).DisplayLabel = QStringLiteral("Categoria");
    LigaGravacaoColunas(q, us, "ACEC11DC", colunas, {"DCCODIGO"});
    q.OnNewRecord = NumeraDescricao;
    // Spaces alone count as a blank description.
    q.BeforePost = [](db::DataSet& ds) {
        if (ds.FieldByName("DCTEXTO").AsString().trimmed().isEmpty())
            MostraErro("Você deve preencher a descrição.");
    };
    // the number shown is only a proposal: it is drawn again when the row is written
    NumeraAoGravar(q, NumeraDescricao, 1);
    q.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    q.AfterDelete = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    // Changes only the text shown; the field keeps its stored letter.
    q.FieldByName("DCOPCAOCOMPRA").OnGetText = [](db::Field& c, QString& texto, bool) {
        texto = c.IsNull() ? QString() : RetornaSituacaoEquivalente(c.AsString(), "SIMNAO");
    };
}

} // namespace

// Prepara has to run before the handlers and BindFields below, because they need the fields it
// declares.
TfmProdutoDescricoes::TfmProdutoDescricoes(QWidget* parent)
    : ui::Form("fmProdutoDescricoes", parent),
      quDescricao(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDescricao"),
      quSubDescricoes(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSubDescricoes"),
      ui_(std::make_unique<Ui::TfmProdutoDescricoes>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoDescricoes");
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    Prepara(quDescricao, usDescricao, kSQLDescricao);
    Prepara(quSubDescricoes, usSubDescricoes, kSQLSubDescricoes);
    // The description comes from a join that is not read again during an edit, so a changed code
    // looks it up here. A cleared code clears it too.
    quDescricao.FieldByName("CATCODIGO").OnChange = [](db::Field& f) {
        f.Owner().FieldByName("CATDESCRICAO").SetAsString(
            f.IsNull() ? QString()
                       : dmGlobal->CarregaDado("CATDESCRICAO", "ACEC11CAT", "where CATCODIGO = " + QString::number(f.AsInteger())));
    };
    // Replaces the handler Prepara installed, so it must come after it and has to number the row
    // itself before setting the parent.
    quSubDescricoes.OnNewRecord = [this](db::DataSet& ds) {
        NumeraDescricao(ds);
        ds.FieldByName("DCCODIGOPAI").SetAsInteger(quDescricao.FieldByName("DCCODIGO").AsInteger());
    };
    quDescricao.AfterScroll = [this](db::DataSet&) { AbreSubDescricoes(); };
    ui_->dbcbOpcao->SetItems({"Sim", "Não"}, {"S", "N"});
    {
        ui::DBGrid& g = *ui_->dbgdSubDescricoes;
        ui::ColumnsUpdate lote(g);
        g.AddColumn("DCTEXTO", "Sub Caracteristica").Width = 538;
    }
    {
        ui::DBGrid& g = *ui_->dbgdDescricao;
        ui::ColumnsUpdate lote(g);
        g.AddColumn("DCCODIGO", QString::fromUtf8("Código"));
        g.AddColumn("DCTEXTO", "Caracteristica").Width = 296;
        g.AddColumn("CATDESCRICAO", "Categoria").Width = 178;
        // The grid is for moving between rows; editing goes through the bound fields.
        g.ReadOnly = true;
    }
    BindFields({&quDescricao, &quSubDescricoes});
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorClick(); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbProximoClick(); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbCategoria, this, [this] { sbCategoriaClick(); });
    ui::OnClick(ui_->sbAdicionar, this, [this] { sbAdicionarClick(); });
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TfmProdutoDescricoes::~TfmProdutoDescricoes() = default;

QLineEdit& TfmProdutoDescricoes::SubCaracteristica() { return *ui_->edSubCaracteristica; }

// Reads the sub-characteristics of the current characteristic again. With none, the parameter is
// -1, which the max plus one numbering is not meant to give, so the query opens empty instead of
// keeping the former parent's rows.
void TfmProdutoDescricoes::AbreSubDescricoes()
{
    quSubDescricoes.Close();
    quSubDescricoes.ParamByName("CodPai").SetAsInteger(
        quDescricao.Active() && !quDescricao.IsEmpty() ? quDescricao.FieldByName("DCCODIGO").AsInteger() : -1);
    quSubDescricoes.Open();
}

// Closing before opening reads the table afresh. The last call fills the lower grid without
// relying on a scroll event, and covers an empty table too.
void TfmProdutoDescricoes::FormShow()
{
    TraceScope t("[TfmProdutoDescricoes.FormShow]");
    quDescricao.Close();
    quDescricao.Open();
    quDescricao.First();
    AbreSubDescricoes();
}

void TfmProdutoDescricoes::FormClose(ui::CloseAction& action)
{
    quSubDescricoes.Close();
    quDescricao.Close();
    action = ui::CloseAction::caFree;
}

void TfmProdutoDescricoes::bbNovoClick()
{
    dmGlobal->InserirRegistro(quDescricao);
    ui_->dbedDescricao->setFocus();
}

// The code may be drawn again while the row is written, so the sub-rows are reopened with the one
// that was stored.
void TfmProdutoDescricoes::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(quDescricao);
    AbreSubDescricoes();
}

void TfmProdutoDescricoes::bbCancelarClick() { dmGlobal->CancelarAlteracoes(quDescricao); }
void TfmProdutoDescricoes::bbExcluirClick() { dmGlobal->ExcluirRegistro(quDescricao); }
void TfmProdutoDescricoes::sbAnteriorClick() { quDescricao.Prior(); }
void TfmProdutoDescricoes::sbProximoClick() { quDescricao.Next(); }

void TfmProdutoDescricoes::sbPesquisaClick()
{
    QString codigo, r2, r3;
    // An empty choice leaves the current row where it is.
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpProdCaract, codigo, r2, r3, "DCCODIGO") && !codigo.isEmpty())
        quDescricao.Locate("DCCODIGO", NumeroOuZeroDesc(codigo));
}

void TfmProdutoDescricoes::sbCategoriaClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpProdCat, codigo, r2, r3, "CATCODIGO"))
        return;
    // The row must be in edit or insert state before the field is set; setting it then fires the
    // OnChange that fills the category's description.
    EmEdicaoDesc(quDescricao);
    quDescricao.FieldByName("CATCODIGO").SetAsInteger(NumeroOuZeroDesc(codigo));
}

// Adds the typed text as a sub-characteristic of the current row.
void TfmProdutoDescricoes::sbAdicionarClick()
{
    TraceScope t("[TfmProdutoDescricoes.sbAdicionarClick]");
    // A pending characteristic is written first, because its code is final only after the post and
    // the new sub-row copies that code.
    if (quDescricao.State() != db::DataSetState::dsBrowse) {
        quDescricao.Post();
        AbreSubDescricoes();
    }
    const QString texto = ui_->edSubCaracteristica->text().trimmed();
    if (texto.isEmpty() || quDescricao.IsEmpty())
        return;
    // Append fires OnNewRecord, which sets the number and the parent; only the text is left to
    // fill in.
    quSubDescricoes.Append();
    quSubDescricoes.FieldByName("DCTEXTO").SetAsString(texto);
    ui_->edSubCaracteristica->clear();
    dmGlobal->SalvarAlteracoes(quSubDescricoes);
}
