// The visit periodicity window and its report.
#include "partners/uAniversariantesRelPeriodo.h"
#include "partners/uPesquisaCliente.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/report/Printing.h"
#include "reports/uVisualizadorRelatorio.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaFornecedor.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uAniversariantesRelPeriodo.h"
#include <QApplication>
#include <QGuiApplication>
#include <exception>

// Runs the visit periodicity search and prints or previews the result. The two report buttons
// create a report object and hand it to EfetuaPesquisaPeriodicidade, which sets the period, opens
// the contact query built by SQLPeriodicidade and starts the output. The period is not part of
// that SQL: while the report runs, qrbnDetalheBeforePrint looks up the last visit for the row,
// adds the contact's interval in days and drops the row if the next visit falls outside the dates.
// Those lookups go through the shared query quTmp, and the report object is destroyed when the
// search ends.
TfmAniversariantesRelPeriodo* fmAniversariantesRelPeriodo = nullptr;

namespace {

const bool periodicidadeRegistrada = [] {
    RegistrarJanelaModulo("TfmAniversariantesRelPeriodo", fmAniversariantesRelPeriodo);
    RegistrarJanelaTeste("TfmAniversariantesRelPeriodo", fmAniversariantesRelPeriodo);
    return true;
}();

// The zero date an empty period bound counts as.
const QDate dataZero(1899, 12, 30);

// The hourglass for the length of a search, restored on every path.
struct Ampulheta {
    Ampulheta() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

// Builds the query and the whole page layout in code. The query is tied to dmGlobal's database and
// transaction in the initializer list, so dmGlobal must exist before a report is created.
TqrAniversariantesRelPeriodoImp::TqrAniversariantesRelPeriodoImp()
    : report::Report("qrAniversariantesRelPeriodoImp"),
      quRelPer(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelPer")
{
    // The cast holds because this handler is set on quRelPer, itself a db::Query. An open that
    // fails leaves INICIO in the log with no FIM after it.
    quRelPer.BeforeOpen = [](db::DataSet& ds) {
        Log("[TdmGlobal.quRelPerOpen]", "***INICIO");
        Log("[TdmGlobal.quRelPerOpen]", GetSQLtextComParametros(static_cast<db::Query&>(ds)));
    };
    quRelPer.AfterOpen = [](db::DataSet&) { Log("[TdmGlobal.quRelPerOpen]", "***FIM"); };
    // These names must match the columns and aliases selected by SQLPeriodicidade, since the
    // detail band and qrbnDetalheBeforePrint read the row through them.
    quRelPer.AddField("ANPERIODO", db::FieldType::ftSmallint);
    quRelPer.AddField("ANVINCULOCODIGO", db::FieldType::ftString, 5);
    quRelPer.AddField("FOCODIGO", db::FieldType::ftString, 5);
    quRelPer.AddField("VENDEDOR", db::FieldType::ftString, 60);
    quRelPer.AddField("CLIENTE", db::FieldType::ftString, 60);
    SetDataSet("quRelPer", &quRelPer);

    Page.SetPaper("Letter");
    Page.Landscape = false;
    Page.FirstPageHeader = Page.LastPageFooter = Page.PrintIfEmpty = true;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    // Taken after the paper and margins are set; what sits at the right edge is placed from it.
    const double w = Page.Width - Page.LeftMargin - Page.RightMargin;
    using report::BandKind;
    using report::ObjectKind;
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 30);
    report::ReportObject& titulo = ti.AddLabel("qrlaTitulo", 0, 1, QString::fromUtf8("Relatório de Periodicidade de Visitas"), w);
    titulo.Alignment = report::HAlign::Center;
    titulo.Font.Size = 12;
    titulo.Font.Bold = titulo.Font.Underline = true;
    ti.AddLabel("qrlaEmpresaTitulo", 0, 8, " Empresa:", 18);
    ti.AddLabel("qrlaEmpresa", 18, 8, dmGlobal->ParamEmpresa("NOME"), 110);
    ti.AddLabel("qrlaCNPJTitulo", 0, 13, "CNPJ:", 18);
    ti.AddLabel("qrlaCNPJ", 18, 13, dmGlobal->ParamEmpresa("CICCGC"), 60);
    ti.AddLabel("qrlaSistemaTitulo", 0, 18, "Sistema:  ", 18);
    ti.AddLabel("qrlaNomeSistema", 18, 18, "Dravento Morvanto 3", 50);
    ti.AddLabel("qrlaProgramaTitulo", 70, 18, "Programa : ", 20);
    ti.AddLabel("qrlaNomePrograma", 90, 18, "Contatos Clientes", 50);
    // The label is 25 wide and ends at w - 29, one short of its value, which starts at w - 28 and
    // runs to the edge.
    ti.AddLabel("qrlaDataTitulo", w - 54, 8, QString::fromUtf8("Data Emissão"), 25);
    ti.Add(ObjectKind::SystemData, "qrsdData", w - 28, 8, 28, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraTitulo", w - 54, 13, QString::fromUtf8("Hora Emissão"), 25);
    ti.Add(ObjectKind::SystemData, "qrsdHora", w - 28, 13, 28, 5).System = report::SystemKind::Time;
    report::ReportObject& sub = ti.AddLabel("qrlaSubTitulo", 0, 24, {}, w);
    sub.Alignment = report::HAlign::Center;
    sub.Font.Bold = true;
    // Hidden until Periodo receives at least one valid date.
    sub.Enabled = false;

    struct Coluna {
        const char* titulo;
        const char* campo;   // "" : a label the row fills
        const char* nome;
        double esquerda, largura;
    };
    // A column starts one unit after the previous one ends: the first covers 0 to 55, so the
    // second starts at 56. The two entries without a field are looked up by name in
    // qrbnDetalheBeforePrint, so a new name must be changed there too.
    static const Coluna colunas[] = {
        {"Vendedor", "VENDEDOR", "qrteVendedor", 0, 55},
        {"Cliente", "CLIENTE", "qrteCliente", 56, 65},
        {"Última Visita", "", "qrlaUltimaVisita", 122, 24},
        {"Periodicidade", "ANPERIODO", "qrteAnperiodo", 147, 24},
        {"Próxima Visita", "", "qrlaProximaVisita", 172, 24},
    };
    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 6);
    report::Band& de = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
    de.DataSet = &quRelPer;
    for (const Coluna& c : colunas) {
        cab.AddLabel(QString(c.nome) + "Titulo", c.esquerda, 0, QString::fromUtf8(c.titulo), c.largura).Font.Bold = true;
        if (*c.campo)
            de.AddDataText(c.nome, c.esquerda, 0, c.largura, "quRelPer", c.campo);
        else
            de.AddLabel(c.nome, c.esquerda, 0, {}, c.largura);
    }
    de.BeforePrint = [this](report::Band& b, bool& imprime) { qrbnDetalheBeforePrint(b, imprime); };
    report::Band& ro = AddBand(BandKind::PageFooter, "qrbnRodape", 8);
    report::ReportObject& pg = ro.Add(ObjectKind::SystemData, "qrsdPagina", w - 40, 1, 40, 5);
    pg.System = report::SystemKind::PageNumber;
    pg.Text = QString::fromUtf8("Página: ");
    pg.Alignment = report::HAlign::Right;
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
}

// The dates drive the row filter, the texts just the subtitle: "01/04/24" and "30/04/24" give
// "Período de 01/04/24 até 30/04/24". Call it before printing, since qrbnDetalheBeforePrint
// compares with the stored dates.
void TqrAniversariantesRelPeriodoImp::Periodo(const QDate& de, const QDate& ate, const QString& textoDe,
                                             const QString& textoAte)
{
    dDataIni = de;
    dDataFim = ate;
    report::ReportObject* sub = FindObject("qrlaSubTitulo");
    sub->Enabled = de.isValid() || ate.isValid();
    sub->Text = QString::fromUtf8("Período de ") + textoDe + QString::fromUtf8(" até ") + textoAte;
}

void TqrAniversariantesRelPeriodoImp::qrbnDetalheBeforePrint(report::Band&, bool& imprime)
{
    // each row starts blank: a row whose dates cannot be worked out never shows the previous row's
    report::ReportObject* ultima = FindObject("qrlaUltimaVisita");
    report::ReportObject* proxima = FindObject("qrlaProximaVisita");
    ultima->Text.clear();
    proxima->Text.clear();
    // The row is left out unless the comparison at the end lets it through, so an early return or
    // an error drops it.
    imprime = false;
    try {
        QString sql = " SELECT MAX(DATA_VISITA) AS DATA  FROM CADCOM  WHERE NOT(SEQUENCIA IS NULL) ";
        const QString vendedor = quRelPer.FieldByName("FOCODIGO").AsString();
        const QString cliente = quRelPer.FieldByName("ANVINCULOCODIGO").AsString();
        // A blank code adds no condition: the latest visit is then sought by the other code alone,
        // or over the whole table when both are blank.
        if (!vendedor.trimmed().isEmpty())
            sql += " AND VENDEDOT = " + StrToSQL(vendedor);
        if (!cliente.trimmed().isEmpty())
            sql += " AND COD_CLI  = " + StrToSQL(cliente);
        // quTmp is shared through dmGlobal, so it is closed before it takes new text and again
        // once the date has been read out.
        db::Query& q = dmGlobal->quTmp;
        q.Close();
        q.SetSQLText(sql);
        q.Open();
        // MAX over no matching rows still returns one row holding NULL, so IsEmpty alone would not
        // catch a client without visits.
        const QDate visita = q.IsEmpty() || q.Fields(0).IsNull() ? QDate() : q.Fields(0).AsDateTime().date();
        q.Close();
        if (!visita.isValid())
            return;
        // A last visit on 10/03/24 with ANPERIODO 30 gives 09/04/24, which prints for a period of
        // 01/04/24 to 30/04/24. Both ends of the period count as inside.
        const QDate seguinte = visita.addDays(quRelPer.FieldByName("ANPERIODO").AsInteger());
        ultima->Text = visita.toString("dd/MM/yy");
        proxima->Text = seguinte.toString("dd/MM/yy");
        const QDate de = dDataIni.isValid() ? dDataIni : dataZero;
        const QDate ate = dDataFim.isValid() ? dDataFim : dataZero;
        imprime = de <= seguinte && seguinte <= ate;
    } catch (const db::EAbort&) {
        // An abort leaves this handler unreported; other errors are reported below and the row is
        // blanked and skipped.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TqrAniversariantesRelPeriodoImp.qrbnDetalheBeforePrint", &e);
        ultima->Text.clear();
        proxima->Text.clear();
        imprime = false;
    }
}

TfmAniversariantesRelPeriodo::TfmAniversariantesRelPeriodo(QWidget* parent)
    : ui::Form("fmAniversariantesRelPeriodo", parent), ui_(std::make_unique<Ui::fmAniversariantesRelPeriodo>())
{
    (void)periodicidadeRegistrada;
    ui_->setupUi(this);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesqCliente, this, [this] { sbPesqClienteClick(); });
    ui::OnClick(ui_->sbPesqVendedor, this, [this] { sbPesqVendedorClick(); });
    // edit is a structured binding of this loop pass, so its pointer is copied into e; a reference
    // would no longer be valid when the click arrives.
    for (auto [botao, edit] : {std::pair{ui_->sbDataIni, ui_->edDataIni}, std::pair{ui_->sbDataFim, ui_->edDataFim}})
        ui::OnClick(botao, this, [e = edit] {
            // The picker starts from the date already entered, or from today when there is no
            // valid one. Cancelling leaves the edit as it was.
            QDate d = e->Date().isValid() ? e->Date() : QDate::currentDate();
            if (SelecionaData("Selecione a Data", "Selecione a Data", d))
                e->SetDate(d);
        });
}

TfmAniversariantesRelPeriodo::~TfmAniversariantesRelPeriodo() = default;

void TfmAniversariantesRelPeriodo::sbPesqClienteClick()
{
    QString nome, codigo, pessoa;
    if (!SelecionaCliente(nome, codigo, pessoa, false))
        return;
    // The same code goes to both ends, which makes a range of a single client.
    ui_->edClienteIni->setText(codigo);
    ui_->edClienteFim->setText(codigo);
}

void TfmAniversariantesRelPeriodo::sbPesqVendedorClick()
{
    QString codigo, tipo;
    // The third argument is true for a parameter value other than "N", a blank one included.
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ").trimmed() != "N"))
        return;
    ui_->edVendedorIni->setText(codigo);
    ui_->edVendedorFim->setText(codigo);
}

void TfmAniversariantesRelPeriodo::bbVisualizarClick()
{
    auto r = std::make_unique<TqrAniversariantesRelPeriodoImp>();
    // The pointer is passed by reference and comes back empty, because the search destroys the
    // report; r must not be used after this call.
    EfetuaPesquisaPeriodicidade(false, ui_->edClienteIni->text(), ui_->edClienteFim->text(), ui_->edVendedorIni->text(),
                                ui_->edVendedorFim->text(), r);
}

void TfmAniversariantesRelPeriodo::bbImprimirClick()
{
    auto r = std::make_unique<TqrAniversariantesRelPeriodoImp>();
    EfetuaPesquisaPeriodicidade(true, ui_->edClienteIni->text(), ui_->edClienteFim->text(), ui_->edVendedorIni->text(),
                                ui_->edVendedorFim->text(), r);
}

// The outer joins keep contacts whose supplier or client code finds no match, with that name left
// null. The filters are appended to the fixed Where condition, so it must stay even when the
// ranges are blank.
QString TfmAniversariantesRelPeriodo::SQLPeriodicidade(const QString& clienteIni, const QString& clienteFim,
                                                       const QString& vendedorIni, const QString& vendedorFim) const
{
    QString sql = "select Cont.ANPERIODO, Cont.ANVINCULOCODIGO, Cont.FOCODIGO, Forn.FNOME as VENDEDOR, "
                  "Cli.NOME as CLIENTE from AUGC3701 Cont "
                  "left outer join AUGC0501 Forn on Forn.FCOD = Cont.FOCODIGO "
                  "left outer join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Cont.ANVINCULOCODIGO "
                  "Where not(AnCodigo is null)";
    sql += dmGlobal->AdicionaFiltro("Cont.anvinculocodigo", clienteIni, clienteFim, db::FieldType::ftString, "F");
    sql += dmGlobal->AdicionaFiltro("cont.focodigo", vendedorIni, vendedorFim, db::FieldType::ftString, "F");
    // The second name orders rows within the first, so one client's or one seller's rows stay
    // together.
    sql += ui_->rbCliente->isChecked() ? " order by Cli.nome , Forn.fnome " : " order by Forn.fnome , Cli.nome ";
    return sql;
}

void TfmAniversariantesRelPeriodo::EfetuaPesquisaPeriodicidade(
    bool imprimir, const QString& clienteIni, const QString& clienteFim, const QString& vendedorIni,
    const QString& vendedorFim, std::unique_ptr<TqrAniversariantesRelPeriodoImp>& relatorio)
{
    TraceScope t("[TfmAniversariantesRelPeriodo.EfetuaPesquisaPeriodicidade]");
    // quRelPer belongs to the report, so it is closed before reset destroys both. The null test
    // lets this run twice: after a reported error, the call at the end finds no report and just
    // closes quTmp again.
    auto encerra = [&relatorio] {
        if (relatorio)
            relatorio->quRelPer.Close();
        relatorio.reset();
        dmGlobal->quTmp.Close();
    };
    try {
        {
            // The inner block ends before the output starts, so the hourglass covers the query
            // alone and is gone when the modal preview opens.
            Ampulheta a;
            relatorio->Periodo(ui_->edDataIni->Date(), ui_->edDataFim->Date(), ui_->edDataIni->text(),
                               ui_->edDataFim->text());
            relatorio->quRelPer.Close();
            relatorio->quRelPer.SetSQLText(SQLPeriodicidade(clienteIni, clienteFim, vendedorIni, vendedorFim));
            relatorio->quRelPer.Open();
        }
        if (imprimir)
            relatorio->Print(report::PrintOptions{});
        else
            relatorio->PreviewModal();
    } catch (const db::EAbort&) {
        encerra();
        throw;
    } catch (const std::exception& e) {
        // Cleaning up before the message means the queries are already closed while the user reads
        // it.
        encerra();
        TratarExcecaoBanco("TfmAniversariantesRelPeriodo.EfetuaPesquisaPeriodicidade", &e);
        MostraAviso("Falha ao efetuar pesquisa de periodicidade\r" + TratarExcecao(e), true);
    }
    encerra();
}
