// The postal-code search window and its picker.
#include "partners/uPesquisaCEP.h"
#include "partners/dmParceiros.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "search/uPopupPesquisa.h"
#include "shared/uGlobal.h"
#include "ui_uPesquisaCEP.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

// Searches Brazilian postal codes in a window and hands the chosen address back to the caller.
// SelecionaCEP creates the form, runs it modally and copies the current row into the caller's
// strings. Inside the form, the button gathers the criteria and Pesquisar picks a source by the
// first letter of a company parameter: the own database through a query, or a web service whose
// answer becomes one row of a memory table. Both sources use the same column names, so one grid
// serves either, and it is pointed at the right dataset on each search. The database connection
// opens on demand and is kept while the window lives.
TfmPesquisaCEP* fmPesquisaCEP = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma operator discards the result of the registration and yields true. The constant exists
// so that the registration runs during static initialisation.
const bool fmPesquisaCEPRegistrada = (RegistrarJanelaModulo("TfmPesquisaCEP", fmPesquisaCEP), true);
} // namespace

namespace {

// Indexed by the number of the checked rgOrdem button. MontaSQLPesquisaCEP reads positions 0 to 4;
// position 5 means no "Order by", so its entry is not used.
const char* const ordensCEP[] = {"rua.cep", "rua.logradouro", "bi.bairro", "loc.localidade", "rua.sigla", ""};
// The empty first entry means no state filter, and FormShow selects it by index 0 for the web
// sources, so it has to stay first.
const char* const ufsCEP[] = {"", "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                              "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
// The column names and aliases must match those of camposCEP, because the grid and SelecionaCEP
// read either dataset by the same names, such as BAIRROINICIAL for the district.
const char* const colunasConsultaCEP =
    "Select Rua.ADICIONAL, Rua.CEP, BI.BAIRRO as BAIRROINICIAL, Loc.LOCALIDADE, Loc.TIPO, Loc.CEPINICIAL, "
    "Loc.SIGLA as UFLOCALIDADE, Rua.CODLOGRADOURO, Rua.CODSECCAO, Rua.GRANDEUSUARIO, Rua.LADO, Rua.LOGRADOURO, "
    "Rua.NUMFINAL, Rua.NUMINICIAL, Rua.SIGLA";

// The in-memory result row: the fields of the own database's answer.
struct CampoCEP {
    const char* nome;
    db::FieldType tipo;
    // The length of a text field; the integer fields carry 0.
    int tamanho;
};
const CampoCEP camposCEP[] = {
    {"ADICIONAL", db::FieldType::ftString, 72}, {"CEP", db::FieldType::ftString, 8},
    {"BAIRROINICIAL", db::FieldType::ftString, 72}, {"LOCALIDADE", db::FieldType::ftString, 72},
    {"TIPO", db::FieldType::ftString, 1}, {"CEPINICIAL", db::FieldType::ftString, 8},
    {"UFLOCALIDADE", db::FieldType::ftString, 2}, {"CODLOGRADOURO", db::FieldType::ftInteger, 0},
    {"CODSECCAO", db::FieldType::ftInteger, 0}, {"GRANDEUSUARIO", db::FieldType::ftString, 1},
    {"LADO", db::FieldType::ftString, 1}, {"LOGRADOURO", db::FieldType::ftString, 72},
    {"NUMFINAL", db::FieldType::ftInteger, 0}, {"NUMINICIAL", db::FieldType::ftInteger, 0},
    {"SIGLA", db::FieldType::ftString, 2},
};
const std::pair<const char*, const char*> colunasGradeCEP[] = {
    {"CEP", ""}, {"LOGRADOURO", "Logradouro"}, {"NUMINICIAL", "Nº Inicial"}, {"NUMFINAL", "Nº Final"},
    {"LADO", "Lado"}, {"BAIRROINICIAL", "Bairro Inicial"}, {"LOCALIDADE", "Localidade"}, {"TIPO", "Tipo Local"},
    {"SIGLA", "UF"}, {"ADICIONAL", "Observação"}, {"UFLOCALIDADE", "UF - Localidade"},
};

// Without dmGlobal the result is an empty string, which Pesquisar treats like any value other than
// "V" or "R": the own database is searched.
QString Fonte() { return dmGlobal ? dmGlobal->ParamEmpresa("USA_WEBSERVICECEP") : QString(); }

// Changes only the displayed text: the field still holds the letter, so "M" is shown as
// "Município" while AsString gives "M". Letters other than M, D and P are shown blank. A dataset
// without TIPO is left alone.
void TextoTipo(db::DataSet& ds)
{
    if (db::Field* f = ds.FindField("TIPO"))
        f->OnGetText = [](db::Field& campo, QString& texto, bool) {
            const QString t = campo.AsString();
            texto = t == "M" ? QString::fromUtf8("Município") : t == "D" ? "Distrito" : t == "P" ? "P" : QString();
        };
}

// Builds the LIKE pattern for the position chosen in rgOnde. For "FLORES", 0 gives "FLORES%", 2
// gives "%FLORES" and any other value gives "%FLORES%".
QString CuringaCEP(const QString& t, int onde)
{
    return onde == 0 ? t + "%" : onde == 2 ? "%" + t : "%" + t + "%";
}

void Abandona(const std::exception& e)
{
    MostraAviso("Não foi possível se comunicar com a base de cep.\n" + TratarExcecao(e));
}

} // namespace

// Each filled criterion adds one "and" line, so both From variants end in a where clause, "1 = 1"
// if need be. Texts are trimmed and upper-cased before quoting, and a blank one adds nothing. With
// rua "flores" and onde 1 the line becomes: and Rua.LOGRADOURO like '%FLORES%'.
QString MontaSQLPesquisaCEP(const CriterioPesquisaCEP& c)
{
    QStringList sql{colunasConsultaCEP};
    // Searching the localities' own codes joins the street and district tables on a false
    // condition. Their columns come back null, yet the common column list stays valid.
    if (c.cepLocalidade)
        sql << "From LOCALIDADES Loc left outer join LOGRADOUROS Rua on (1 = 0) left outer join BAIRROS BI on (1 = 0)"
            << "where 1 = 1";
    else
        sql << "From LOGRADOUROS Rua left outer join BAIRROS BI on Rua.CODBAIRROINICIAL = BI.CODBAIRRO"
            << "left outer join LOCALIDADES Loc on Rua.CODLOCALIDADE = Loc.CODLOCALIDADE"
            << "where Rua.SIGLA is not null";
    if (!c.cep.trimmed().isEmpty())
        sql << QString(c.cepLocalidade ? "and Loc.CEPINICIAL = " : "and Rua.CEP = ") + StrToSQL(c.cep.trimmed().toUpper());
    if (!c.rua.trimmed().isEmpty())
        sql << "and Rua.LOGRADOURO like " + StrToSQL(CuringaCEP(c.rua.trimmed().toUpper(), c.onde));
    if (!c.bairro.trimmed().isEmpty())
        sql << "and BI.BAIRRO like " + StrToSQL(CuringaCEP(c.bairro.trimmed().toUpper(), c.onde));
    if (!c.cidade.trimmed().isEmpty())
        sql << "and Loc.LOCALIDADE like " + StrToSQL(CuringaCEP(c.cidade.trimmed().toUpper(), c.onde));
    if (!c.uf.trimmed().isEmpty())
        sql << "and Rua.SIGLA = " + StrToSQL(c.uf.trimmed().toUpper());
    if (c.ordem >= 0 && c.ordem < 5)
        sql << QString("Order by ") + ordensCEP[c.ordem];
    return sql.join("\n");
}

// Declaration order matters: the transaction and the query hold pointers to the members above
// them, and members are destroyed in reverse order, so the query goes first and the connection
// last.
struct TfmPesquisaCEP::Impl {
    db::Database dbCEP;
    db::Transaction trCEP{&dbCEP, "trCEP"};
    db::Query quConsulta{&dbCEP, &trCEP};
    db::MemTable memoria;
    std::unique_ptr<ui::HookModeScope> gancho;
};

TfmPesquisaCEP::TfmPesquisaCEP(QWidget* parent)
    : ui::Form("fmPesquisaCEP", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmPesquisaCEP>())
{
    d->dbCEP.Name = "dbCEP";
    d->trCEP.Params = {"concurrency", "nowait"};
    d->trCEP.DefaultAction = db::TransactionAction::RollbackRetaining;
    d->quConsulta.Name = "quConsulta";
    d->memoria.Name = "JvMemorDataCep";
    // The memory table gets its fields once, here; PesquisarWeb relies on them when it creates the
    // dataset.
    for (const CampoCEP& c : camposCEP)
        d->memoria.AddField(c.nome, c.tipo, c.tamanho);
    // Attached to the opening of the query, so the TIPO text is set up again for each result. The
    // memory table gets the same call directly in PesquisarWeb.
    d->quConsulta.AfterOpen = [](db::DataSet& ds) { TextoTipo(ds); };
    ui_->setupUi(this);
    SetCaption("Pesquisa de CEP");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    SaveLayoutOnClose = false;
    DefaultButton = ui_->bbOk;
    ui_->edCEP->SetEditMask("99999-999;0;_");
    for (const char* uf : ufsCEP)
        ui_->cbUF->addItem(uf);
    ui_->cbUF->setCurrentText("RS");
    ui::DBGrid& g = *ui_->dbgdCEP;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.SetDataSet(&d->quConsulta);
    for (const auto& [campo, titulo] : colunasGradeCEP)
        g.AddColumn(campo, QString::fromUtf8(titulo));
    // Two panels are needed because bbOkClick writes to the one at index 1.
    StatusBar()->AddPanel(200);
    StatusBar()->AddPanel(200);
    // The double click is what confirms the window with mrOk; the bbOk button runs a search and
    // leaves the window open.
    g.OnDblClick = [this] { SetModalResult(ui::mrOk); };
    ui::Connect(&g, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { MostraPopupPesquisa(*ui_->dbgdCEP, p); });
    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    auto* menu = new QMenu(this);
    menu->setObjectName("puCaminho");
    QAction* caminho = menu->addAction("Caminho do Banco de Dados");
    caminho->setObjectName("miCaminhoBancoDados");
    ui::Connect(caminho, &QAction::triggered, this, [this](bool) { CaminhoBancoDados(); });
    ui::Connect(ui_->bbOk, &QWidget::customContextMenuRequested, this,
                [this, menu](const QPoint& p) { menu->popup(ui_->bbOk->mapToGlobal(p)); });
    // Comes after the controls and grid columns exist, since it works on the window as built. It
    // also makes dmGlobal a precondition of creating the form, although Fonte tolerates its
    // absence.
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

TfmPesquisaCEP::~TfmPesquisaCEP()
{
    // The grid is a child widget, deleted by the base class after the members d and ui_ are gone.
    // Detaching it here keeps it from pointing at a destroyed dataset. The query, the transaction
    // and the connection are then closed in that order.
    ui_->dbgdCEP->SetDataSet(nullptr);
    d->quConsulta.Close();
    if (d->trCEP.InTransaction())
        d->trCEP.Rollback();
    if (d->dbCEP.Connected())
        d->dbCEP.Close();
}

db::Query& TfmPesquisaCEP::quConsulta() { return d->quConsulta; }
db::MemTable& TfmPesquisaCEP::JvMemorDataCep() { return d->memoria; }
db::Database& TfmPesquisaCEP::dbCEP() { return d->dbCEP; }
ui::DBGrid& TfmPesquisaCEP::Grade() { return *ui_->dbgdCEP; }

namespace {
int MarcadoCEP(const QWidget* w, const QString& grupo, int n)
{
    // The buttons are found by object name, the group plus a number: with "rgOnde2" checked the
    // result is 2. A missing button is skipped, and 0 is returned when none is checked.
    for (int i = 0; i < n; ++i)
        if (auto* r = w->findChild<QRadioButton*>(grupo + QString::number(i)); r && r->isChecked())
            return i;
    return 0;
}
} // namespace

CriterioPesquisaCEP TfmPesquisaCEP::Criterio() const
{
    CriterioPesquisaCEP c;
    c.cep = ui_->edCEP->Text();
    c.rua = ui_->edLogradouro->Text();
    c.bairro = ui_->edBairro->Text();
    c.cidade = ui_->edLocalidade->Text();
    c.uf = ui_->cbUF->currentText();
    c.cepLocalidade = ui_->ckCepLocalidade->isChecked();
    c.ordem = MarcadoCEP(this, "rgOrdem", 6);
    c.onde = MarcadoCEP(this, "rgOnde", 3);
    return c;
}

bool TfmPesquisaCEP::Conecta()
{
    // An open connection is reused, so repeated searches do not connect again.
    if (d->dbCEP.Connected())
        return true;
    if (dmGlobal->CEPConectarBaseDadosCEP(d->dbCEP))
        return true;
    // the routine keeps its reason in the trace; one more try shows it to the user
    try {
        d->dbCEP.Open();
        return true;
    } catch (const std::exception& e) {
        Abandona(e);
    }
    return false;
}

void TfmPesquisaCEP::bbOkClick()
{
    const CriterioPesquisaCEP c = Criterio();
    StatusBar()->Panels(1).SetText(Pesquisar(c.cep, c.rua, c.bairro, c.cidade, c.uf));
}

QString TfmPesquisaCEP::Pesquisar(const QString& cep, const QString& rua, const QString& bairro, const QString& cidade,
                                  const QString& uf)
{
    // Just the first letter decides, and any other value, the empty one included, falls through to
    // the own database.
    const QString fonte = Fonte().left(1);
    if (fonte == "V")
        return PesquisarViaCEP(cep, rua, bairro, cidade, uf);
    if (fonte == "R")
        return PesquisarRepublicaVirtual(cep, rua, bairro, cidade, uf);
    db::Query& q = d->quConsulta;
    q.Close();
    // An earlier web search may have left the grid on the memory table, so it is bound to the
    // query again.
    ui_->dbgdCEP->SetDataSet(&q);
    // The order, the match position and the locality flag come from the window, while the five
    // texts come from the arguments, so a caller can search for values that were not typed.
    CriterioPesquisaCEP c = Criterio();
    c.cep = cep;
    c.rua = rua;
    c.bairro = bairro;
    c.cidade = cidade;
    c.uf = uf;
    q.SetSQLText(MontaSQLPesquisaCEP(c));
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Pesquisa de CEP: ", q.SQLText());
    // Conecta has already told the user why it failed, so the search just ends with the query
    // closed.
    if (!Conecta())
        return {};
    ui::BusyCursor espera;
    try {
        TraceScope t("[quConsultaOpen]");
        TraceSQL(t, q);
        q.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Abandona(e);
    }
    return {};
}

QString TfmPesquisaCEP::PesquisarViaCEP(const QString& cep, const QString& rua, const QString& bairro,
                                        const QString& cidade, const QString& uf)
{
    return PesquisarWeb(true, cep, rua, bairro, cidade, uf);
}

QString TfmPesquisaCEP::PesquisarRepublicaVirtual(const QString& cep, const QString& rua, const QString& bairro,
                                                  const QString& cidade, const QString& uf)
{
    return PesquisarWeb(false, cep, rua, bairro, cidade, uf);
}

QString TfmPesquisaCEP::PesquisarWeb(bool viaCep, const QString& cep, const QString& rua, const QString& bairro,
                                     const QString& cidade, const QString& uf)
{
    db::MemTable& m = d->memoria;
    // The grid is detached while the table is closed and rebuilt, then bound again once the new
    // dataset exists.
    ui_->dbgdCEP->SetDataSet(nullptr);
    m.Close();
    m.CreateDataSet();
    TextoTipo(m);
    ui_->dbgdCEP->SetDataSet(&m);
    EnderecoCEP e{cep, rua, bairro, cidade, uf, {}};
    // The lookup receives the typed values in e and its answer is read back from the same
    // structure. On failure nothing is appended, so the grid shows no row and SelecionaCEP finds
    // none.
    if (!(viaCep ? RetornaCEPViaCep(e) : RetornaCEPRepublicaVirtual(e)))
        return {};
    // When the answer carries no code, the typed one is used without hyphen and blanks:
    // "90000-000" becomes "90000000", which fits the field's eight characters.
    const QString normalizado = e.cep.isEmpty() ? QString(cep).remove('-').remove(' ') : e.cep;
    m.Append();
    m.FieldByName("CEP").SetAsString(normalizado);
    m.FieldByName("CEPINICIAL").SetAsString(normalizado);
    m.FieldByName("LOGRADOURO").SetAsString(e.logradouro);
    m.FieldByName("BAIRROINICIAL").SetAsString(e.bairro);
    m.FieldByName("LOCALIDADE").SetAsString(e.cidade);
    m.FieldByName("TIPO").SetAsString(e.tipoLogradouro.left(1));
    m.FieldByName("UFLOCALIDADE").SetAsString(e.uf);
    m.FieldByName("SIGLA").SetAsString(e.uf);
    for (const char* f : {"CODLOGRADOURO", "CODSECCAO", "NUMFINAL", "NUMINICIAL"})
        m.FieldByName(f).SetAsInteger(0);
    m.Post();
    return {};
}

void TfmPesquisaCEP::CaminhoBancoDados()
{
    // Cancelling yields no value and writes nothing, whereas a confirmed empty text is still
    // stored.
    const std::optional<QString> caminho = ui::interaction().PromptText(
        "Base de Dados do CEP", "Informe o caminho do banco de dados de cep:", dmGlobal->CEPRetornarCaminhoDados());
    if (caminho)
        dmGlobal->CEPGravarCaminhoDados(*caminho);
}

void TfmPesquisaCEP::FormShow()
{
    // The hook mode lasts as long as this object, which FormClose releases.
    d->gancho = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    const QString fonte = Fonte().left(1);
    if (fonte == "R" || fonte == "V") {
        // The casts give the braced list a single element type, which the range loop needs to
        // deduce it.
        for (ui::MaskEdit* e : {static_cast<ui::MaskEdit*>(ui_->edLogradouro), static_cast<ui::MaskEdit*>(ui_->edBairro),
                                static_cast<ui::MaskEdit*>(ui_->edLocalidade)}) {
            e->Clear();
            e->setEnabled(false);
        }
        ui_->cbUF->setCurrentIndex(0);
        // For the web sources these criteria are switched off, leaving the postal code as the one
        // field to type in.
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->cbUF, ui_->ckCepLocalidade, ui_->rgOrdem, ui_->rgOnde})
            w->setEnabled(false);
    }
}

void TfmPesquisaCEP::FormClose(ui::CloseAction& action)
{
    (void)action;
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    d->gancho.reset();
}

bool SelecionaCEP(QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf)
{
    TraceScope t("[SelecionaCEP]");
    fmPesquisaCEP = new TfmPesquisaCEP();
    std::unique_ptr<TfmPesquisaCEP> dono(fmPesquisaCEP);
    // Declared after dono, so it is destroyed first: the global pointer is already null when the
    // form is deleted, on every way out, exceptions included.
    struct Limpa {
        ~Limpa() { fmPesquisaCEP = nullptr; }
    } limpa;
    TfmPesquisaCEP& f = *fmPesquisaCEP;
    const QString fonte = Fonte();
    if (fonte != "R" && fonte != "V") {
        // The result is not checked: the window opens even without a connection, and Pesquisar
        // tries again on the next search.
        f.Conecta();
        f.d->quConsulta.Close();
    }
    if (f.ShowModal() != ui::mrOk)
        return false;
    const QString inicio = Fonte().left(1);
    if (inicio != "R" && inicio != "V" ) {
        db::Query& q = f.d->quConsulta;
        const bool temLinha = q.Active() && !q.IsEmpty();
        const bool localidade = f.ui_->ckCepLocalidade->isChecked();
        // Without a current row every output becomes empty, so a confirmed empty result clears the
        // caller's texts.
        auto campo = [&](const char* c) { return temLinha ? q.FieldByName(c).AsString() : QString(); };
        // In a locality search the street columns are null, so the code and the state are taken
        // from the locality's columns instead.
        cep = campo(localidade ? "CEPINICIAL" : "CEP");
        rua = campo("LOGRADOURO");
        bairro = campo("BAIRROINICIAL");
        cidade = campo("LOCALIDADE");
        uf = campo(localidade ? "UFLOCALIDADE" : "SIGLA");
        // The row has been copied by now. The query is closed before the connection it runs on.
        q.Close();
        if (f.d->dbCEP.Connected())
            f.d->dbCEP.Close();
        return true;
    }
    const QString digitado = f.ui_->edCEP->Text();
    if (digitado.trimmed().size() < 8) {
        Log("[TfmPesquisaCEP.Pesquisar]", "Não Preencheu o campo CEP corretamente. Valor: " + digitado);
        MostraAviso("Preencha o campo CEP corretamente.");
        return true;
    }
    db::MemTable& m = f.d->memoria;
    const bool temLinha = m.Active() && !m.IsEmpty();
    auto campo = [&](const char* c) { return temLinha ? m.FieldByName(c).AsString() : QString(); };
    cep = campo("CEP");
    rua = campo("LOGRADOURO");
    bairro = campo("BAIRROINICIAL");
    cidade = campo("LOCALIDADE");
    uf = campo("SIGLA");
    return true;
}

namespace {

// The main window's "&Pesquisa de CEP" and the register windows' postal-code buttons.
const bool cepRegistrado = [] {
    // Installs the picker as a service at static initialisation, so other windows can call it
    // without depending on this form.
    ServicoSelecionaCEP() = [](QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf) {
        return SelecionaCEP(cep, rua, bairro, cidade, uf);
    };
    return true;
}();

} // namespace
