/*
 * Searches count details by date, code and position, lists them in a grid and prints their items
 * with one summary of totals. The search is a free function over a filter struct and a query
 * supplied by the caller; the window copies its fields into the struct and shows the completed
 * defaults afterwards. The codes found stay in encontrados, and from them the print builds its own
 * query and asks for the totals. Printing starts the search itself when no result is held. The
 * queries work on the global data module's connection and transaction.
 */
#include "catalogue/uProdutoContagemLocalImp.h"
#include "ui_uProdutoContagemLocalImp.h"
#include "catalogue/uProdutoContagemTotais.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/report/Report.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "search/uPesquisaGeral.h"
#include <QApplication>

TfmProdutoContagemLocalImp* fmProdutoContagemLocalImp = nullptr;

namespace {

// Registers the window during static initialization, before any instance exists. The constructor's
// cast to void keeps the constant from counting as unused.
const bool diRegistrada = [] {
    RegistrarJanelaModulo("TfmProdutoContagemLocalImp", fmProdutoContagemLocalImp);
    return true;
}();

// The left join keeps counts that have no detail yet; their dt columns come back null. "where 1 =
// 1" lets every optional filter be appended as "and ...", whichever of them is the first.
const char* const diBase =
    "select ct.CTCODIGO, ct.CTDATACADASTRO, ct.CTMOTIVO, ct.CTSTATUS, ct.CTPOSICIONAMENTO, dt.CTDTCODIGO,\n"
    "  dt.CTCODIGO as CTCODIGODETALHE, dt.CTDTDATA, dt.CTDTNUMERO, dt.CTDTLOCALESTOQUE, dt.CTDTOBS, dt.CTDTSTATUS\n"
    "from ACEM16CT ct\n"
    "left outer join ACEM16CTDT dt on dt.CTCODIGO = ct.CTCODIGO\n"
    "where 1 = 1\n";
const char* const diMaior = "select max(CTDTCODIGO) from ACEM16CTDT";
// Items drive the joins, so an item whose product row is missing is still printed, without a
// description. The text ends before the where clause, which the print adds with one condition per
// detail.
const char* const diRelatorio =
    "select ctit.*, ctdt.*, ct.*, pr.DESCRICAO, pr.OUTRO_CODIGO as CODIGO_BARRAS, pr.QTDE_PRODUCAO as ESTOQUE_RESERVADO\n"
    "from ACEM16CTIT ctit\n"
    "left outer join ACEM16CTDT ctdt on ctdt.CTDTCODIGO = ctit.CTDTCODIGO\n"
    "left outer join ACEM16CT ct on ct.CTCODIGO = ctdt.CTCODIGO\n"
    "left outer join ACEC1101 pr on pr.CODIGO = ctit.PRCODIGO\n";

// The statements in sample form: the optional filters all present and the variable-length lists
// cut to one or two markers. A change to the SQL built below has to be repeated here.
const RegistroInstrucoes diInstrucoes{"TfmProdutoContagemLocalImp", [] {
    return QStringList{QString(diBase) + "and dt.CTDTDATA between :INICIO and :FIM and dt.CTDTCODIGO between :D1 and :D2 "
                                         "and dt.CTDTCODIGO in (:L0) and ct.CTPOSICIONAMENTO = :POSICAO order by dt.CTDTCODIGO",
                       diMaior, QString(diRelatorio) + "where ctit.CTDTCODIGO = :D0 or ctit.CTDTCODIGO = :D1"};
}};

const std::pair<const char*, const char*> diColunas[] = {
    {"CTCODIGO", "Contagem"}, {"CTDATACADASTRO", "Data Contagem"}, {"CTMOTIVO", "Motivo Contagem"},
    {"CTSTATUS", "Status Contagem"}, {"CTPOSICIONAMENTO", "Posicionamento"}, {"CTDTCODIGO", "Detalhe"},
    {"CTCODIGODETALHE", "Contagem Detalhe"}, {"CTDTDATA", "Data Detalhe"}, {"CTDTNUMERO", "Número Detalhe"},
    {"CTDTLOCALESTOQUE", "Local de Estoque"}, {"CTDTOBS", "Observação Detalhe"}, {"CTDTSTATUS", "Status Detalhe"}};

// A pair's position decides its place in the summary: even indexes go to the left column, odd ones
// to the right. The second member must be a field of jvmdTotalizador.
const std::pair<const char*, const char*> diResumo[] = {
    {"Produtos Ativos", "PRODUTOSINVENTARIO"}, {"Produtos Contados", "PRODCONT"},
    {"Custo Médio Atual", "CUSTOMEDIOATUAL"}, {"Custo Médio Contado", "PRODBAL"},
    {"Preço Venda Atual", "VENDAESTOQUE"}, {"Diferença Custo Médio", "DIFERENCACUSTOMEDIO"},
    {"% Variação", "PRODVAR"}, {"Diferença", "PRODDIF"}, {"% Variação Custo Médio", "VARCUSTOMEDIO"},
    {"Estoque Atual", "ESTOQUETOTAL"}, {"Contagem", "CONTAGEMTOTAL"}, {"Preço Venda Contado", "PRODVENDA"},
    {"Diferença Preço Venda", "VENDADIFERENCA"}, {"% Variação Preço Venda", "VENDAVAR"},
    {"% Acuracidade", "ACURACIDADE"}, {"Produtos com Diferença", "ITENSCOMDIF"}};

} // namespace

// An empty result stands for a rejected code as well as for no rows. A rejected code returns
// before q is closed, so the query keeps its former rows in that case.
QList<int> PesquisarDetalhesContagem(FiltroDetalhesContagem& f, db::Query& q)
{
    TraceScope t("[TfmProdutoContagemLocalImp.bbPesquisarClick]");
    QList<int> lista;
    // The list counts only when the range option is off. "'12', 15," becomes 12 and 15.
    if (!f.intervalo && !f.lista.trimmed().isEmpty())
        for (const QString& parte : f.lista.split(',')) {
            QString codigo = parte;
            // The lookup button writes its codes in quotes, and toInt would refuse them.
            codigo.remove('\'').remove('"');
            codigo = codigo.trimmed();
            // an empty place between commas (a trailing comma) names no detail
            if (codigo.isEmpty())
                continue;
            bool ok = false;
            const int n = codigo.toInt(&ok);
            if (!ok) {
                MostraAviso("Código de detalhe inválido: " + parte.trimmed());
                return {};
            }
            lista << n;
        }
    // the dates' defaults, written back: 30 days before the end, or today as the end
    if (!f.inicio.isValid() && f.fim.isValid())
        f.inicio = f.fim.addDays(-30);
    // From here on the two dates are both valid or both empty, which is why the tests below look
    // at f.inicio alone.
    if (f.inicio.isValid() && !f.fim.isValid())
        f.fim = QDate::currentDate();
    // The text grows here and the parameters are bound further down under the same conditions. A
    // filter added in one place needs its counterpart in the other, or a marker is left without a
    // value.
    QString sql = diBase;
    if (f.inicio.isValid())
        sql += "and dt.CTDTDATA between :INICIO and :FIM\n";
    bool intervalo = false;
    if (f.intervalo) {
        const QString a = f.detalheIni.trimmed(), b = f.detalheFim.trimmed();
        // Blank ends pass this check, since they are given defaults next. Only text that is
        // present has to be a whole number.
        for (const QString& codigo : {a, b}) {
            bool ok = true;
            if (!codigo.isEmpty())
                codigo.toInt(&ok);
            if (!ok) {
                MostraAviso("Código de detalhe inválido: " + codigo);
                return {};
            }
        }
        // A range with one end is completed: a start of 40 with 95 as the highest stored code
        // searches 40 to 95, and an end of 40 alone searches 1 to 40.
        if (!a.isEmpty() && b.isEmpty()) {
            db::Query m(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMaiorDetalhe");
            m.SetSQLText(diMaior);
            m.Open();
            f.detalheFim = m.Fields(0).AsString();
        } else if (a.isEmpty() && !b.isEmpty())
            f.detalheIni = "1";
        // Read from f again because a default may just have been written there. With both ends
        // blank there is no code filter at all.
        intervalo = !f.detalheIni.trimmed().isEmpty() && !f.detalheFim.trimmed().isEmpty();
        if (intervalo)
            sql += "and dt.CTDTCODIGO between :D1 and :D2\n";
    }
    if (!f.intervalo && !lista.isEmpty()) {
        // One marker per code, so the values are bound and never pasted into the text: 12 and 15
        // give "in (:L0, :L1)".
        QStringList marcas;
        for (int i = 0; i < lista.size(); ++i)
            marcas << ":L" + QString::number(i);
        sql += "and dt.CTDTCODIGO in (" + marcas.join(", ") + ")\n";
    }
    if (!f.posicionamento.trimmed().isEmpty())
        sql += "and ct.CTPOSICIONAMENTO = :POSICAO\n";
    sql += "order by dt.CTDTCODIGO";
    q.Close();
    q.SetSQLText(sql);
    if (f.inicio.isValid()) {
        q.ParamByName("INICIO").SetAsDateTime(QDateTime(f.inicio, QTime(0, 0)));
        // Between includes both ends, so the last second of the day is needed to bring in details
        // recorded during the final date.
        q.ParamByName("FIM").SetAsDateTime(QDateTime(f.fim, QTime(23, 59, 59)));
    }
    if (intervalo) {
        q.ParamByName("D1").SetAsInteger(f.detalheIni.trimmed().toInt());
        q.ParamByName("D2").SetAsInteger(f.detalheFim.trimmed().toInt());
    }
    for (int i = 0; !f.intervalo && i < lista.size(); ++i)
        q.ParamByName("L" + QString::number(i)).SetAsInteger(lista[i]);
    if (!f.posicionamento.trimmed().isEmpty())
        q.ParamByName("POSICAO").SetAsString(f.posicionamento.trimmed());
    if (bDetectarErroSQL)
        MostraAvisoExtenso("quDetalheEncont", q.SQLText(), false, "Confirmação");
    // A transaction already running is reused. One started here is left open, as the query stays
    // open for the grid.
    if (!dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.StartTransaction();
    q.Open();
    q.FetchAll();
    if (q.IsEmpty()) {
        MostraAviso("Não há registros com estes filtros.");
        return {};
    }
    // Counts without a detail remain in the query but give no code, so the list can be shorter
    // than the rows, or even empty.
    QList<int> encontrados;
    for (q.First(); !q.Eof(); q.Next())
        if (!q.FieldByName("CTDTCODIGO").IsNull())
            encontrados << q.FieldByName("CTDTCODIGO").AsInteger();
    // The loop left the query at its end; a grid bound to it should start at the first row.
    q.First();
    return encontrados;
}

TfmProdutoContagemLocalImp::TfmProdutoContagemLocalImp(QWidget* parent)
    : ui::Form("fmProdutoContagemLocalImp", parent), ui_(std::make_unique<Ui::TfmProdutoContagemLocalImp>()),
      quDetalheEncont(std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDetalheEncont")),
      quRelatorio(std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelatorio")),
      jvmdTotalizador(std::make_unique<db::MemTable>("jvmdTotalizador"))
{
    (void)diRegistrada;
    // Creates the widgets, so it has to come before every other use of ui_ below.
    ui_->setupUi(this);
    setObjectName("fmProdutoContagemLocalImp");
    SetCaption("Detalhes das Contagens");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    AutoPlace = false;
    DefaultCloseAction = ui::CloseAction::caFree;
    BindFields({quDetalheEncont.get()});
    {
        // The column changes are grouped while lote lives; the inner block ends the group before
        // the rest of the setup.
        ui::ColumnsUpdate lote(*ui_->dbgdDetalhes);
        for (const auto& [campo, titulo] : diColunas)
            ui_->dbgdDetalhes->AddColumn(campo, QString::fromUtf8(titulo));
    }
    ui_->dbgdDetalhes->ReadOnly = true;
    // Both dates start as today, so a search with untouched fields is limited to today's details.
    // Clearing both removes the date filter.
    ui_->edDataIni->SetDate(QDate::currentDate());
    ui_->edDataFim->SetDate(QDate::currentDate());
    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbDetalhes, this, [this] { sbDetalhesClick(); });
    ui::OnClick(ui_->ckDetalhesIntervalo, this, [this] { ckDetalhesIntervaloClick(); });
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and their deletion needs the complete types.
TfmProdutoContagemLocalImp::~TfmProdutoContagemLocalImp() = default;

void TfmProdutoContagemLocalImp::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

FiltroDetalhesContagem TfmProdutoContagemLocalImp::Filtro() const
{
    FiltroDetalhesContagem f;
    f.inicio = ui_->edDataIni->Date();
    f.fim = ui_->edDataFim->Date();
    f.intervalo = ui_->ckDetalhesIntervalo->isChecked();
    f.detalheIni = ui_->edDetalheIni->text();
    f.detalheFim = ui_->edDetalheFim->text();
    f.lista = ui_->edDetalhes->text();
    f.posicionamento = ui_->edPosicionamento->text();
    return f;
}

void TfmProdutoContagemLocalImp::bbPesquisarClick()
{
    ui_->bbPesquisar->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Its destructor gives back the button and the cursor on every way out, including an exception
    // from the query.
    struct Reativa {
        QWidget* b;
        ~Reativa()
        {
            b->setEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    } reativa{ui_->bbPesquisar};
    // Emptied first, so that a search that throws does not leave the codes of the previous one for
    // the print.
    encontrados.clear();
    FiltroDetalhesContagem f = Filtro();
    encontrados = PesquisarDetalhesContagem(f, *quDetalheEncont);
    // f was passed by reference and now holds the completed values, so the fields show the period
    // really used.
    ui_->edDataIni->SetDate(f.inicio);
    ui_->edDataFim->SetDate(f.fim);
    if (f.intervalo) {
        ui_->edDetalheIni->setText(f.detalheIni);
        ui_->edDetalheFim->setText(f.detalheFim);
    }
}

void TfmProdutoContagemLocalImp::sbDetalhesClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpContProdDT, codigo, r2, r3, "CTDTCODIGO") || codigo.isEmpty())
        return;
    // In range mode the code goes to the end field only if that field has the focus, otherwise to
    // the start field. In list mode it is appended: '12' followed by 15 becomes '12', '15'.
    if (ui_->ckDetalhesIntervalo->isChecked())
        (ui_->edDetalheFim->hasFocus() ? ui_->edDetalheFim : ui_->edDetalheIni)->setText(codigo);
    else
        ui_->edDetalhes->setText(ui_->edDetalhes->text().trimmed().isEmpty() ? "'" + codigo + "'"
                                                                             : ui_->edDetalhes->text() + ", '" + codigo + "'");
}

// Switching modes clears all three fields, so codes typed in one mode do not reappear when the
// option is changed back.
void TfmProdutoContagemLocalImp::ckDetalhesIntervaloClick()
{
    const bool intervalo = ui_->ckDetalhesIntervalo->isChecked();
    for (QLineEdit* e : {ui_->edDetalhes, ui_->edDetalheIni, ui_->edDetalheFim})
        e->clear();
    ui_->edDetalhes->setVisible(!intervalo);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->edDetalheIni, ui_->lbDetalheAte, ui_->edDetalheFim})
        w->setVisible(intervalo);
}

void TfmProdutoContagemLocalImp::bbVisualizarClick()
{
    // A result already held is printed as it was found, even if the filter fields have been edited
    // since; a new search needs the search button.
    if (encontrados.isEmpty() || !quDetalheEncont->Active() || quDetalheEncont->IsEmpty())
        bbPesquisarClick();
    if (encontrados.isEmpty())
        return;
    // Details 12 and 15 give "ctit.CTDTCODIGO = :D0 or ctit.CTDTCODIGO = :D1". These are the only
    // conditions of the where clause; another one joined with "and" would need parentheses around
    // them.
    QStringList partes;
    for (int i = 0; i < encontrados.size(); ++i)
        partes << "ctit.CTDTCODIGO = :D" + QString::number(i);
    quRelatorio->Close();
    quRelatorio->SetSQLText(QString(diRelatorio) + "where " + partes.join(" or ") + "\norder by ctit.CTDTCODIGO, pr.DESCRICAO");
    for (int i = 0; i < encontrados.size(); ++i)
        quRelatorio->ParamByName("D" + QString::number(i)).SetAsInteger(encontrados[i]);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("quRelatorio", quRelatorio->SQLText(), false, "Confirmação");
    quRelatorio->Open();
    // Must succeed before the report is built, because the summary below copies the totals into
    // its labels as plain text.
    if (!CalcularDetalhesContagem(encontrados, *jvmdTotalizador))
        return;
    report::Report r("frxrpRelatorio");
    r.Page.SetPaper("A4");
    r.Title = "Relatório de Detalhes";
    r.SetDataSet("quRelatorio", quRelatorio.get());
    r.SetDataSet("jvmdTotalizador", jvmdTotalizador.get());
    report::Band& ph = r.AddBand(report::BandKind::PageHeader, "PageHeader1", 14);
    ph.AddLabel("Memo1", 0, 1, "Relatório de Detalhes", 100).Font.Bold = true;
    ph.AddLabel("mmEmissao", 150, 1, "Emissão: " + QDate::currentDate().toString("dd/MM/yyyy"), 40);
    ph.AddLabel("mmTitDetalhe", 0, 8, "Detalhe     Produto - Descrição", 100).Font.Bold = true;
    ph.AddLabel("mmTitContagem", 110, 8, "Contagem", 25).Font.Bold = true;
    ph.AddLabel("mmTitEstoque", 137, 8, "Estoq. Comp.", 25).Font.Bold = true;
    ph.AddLabel("mmTitDiferenca", 164, 8, "Diferença", 25).Font.Bold = true;
    report::Band& md = r.AddBand(report::BandKind::Detail, "MasterData1", 5);
    md.DataSet = quRelatorio.get();
    md.AddLabel("mmLinha", 0, 0, {}, 108);
    // The positions repeat those of the header labels, 110, 137 and 164, so that the numbers stand
    // under their titles.
    for (const auto& [nome, campo, x] : {std::tuple{"mmContagem", "CONTAGEM", 110.0}, std::tuple{"mmEstoque", "ESTOQUEATUAL", 137.0},
                                         std::tuple{"mmDiferenca", "DIFERENCA", 164.0}}) {
        report::ReportObject& o = md.AddDataText(nome, x, 0, 25, "quRelatorio", campo);
        o.Mask = "#,##0.00";
        o.Alignment = report::HAlign::Right;
    }
    db::Query& rel = *quRelatorio;
    // Runs for each item row and composes the line from the query's current record. The lambda
    // holds references to r and to the window's query, so both must live until the printing ends.
    md.BeforePrint = [&r, &rel](report::Band&, bool&) {
        r.FindObject("mmLinha")->Text = rel.FieldByName("CTDTCODIGO").AsString() + "     " +
                                        rel.FieldByName("PRCODIGO").AsString() + " - " + rel.FieldByName("DESCRICAO").AsString();
    };
    report::Band& su = r.AddBand(report::BandKind::Summary, "ReportSummary1", 60);
    int i = 0;
    for (const auto& [rotulo, campo] : diResumo) {
        // Two columns 95 apart and rows 7 apart: index 5 falls at x = 95, y = 2 + 2 * 7 = 16.
        const double x = (i % 2) * 95, y = 2 + (i / 2) * 7;
        su.AddLabel(QString("mmRotulo%1").arg(i), x, y, QString::fromUtf8(rotulo), 50).Font.Bold = true;
        su.AddLabel(QString("mmValor%1").arg(i), x + 50, y, jvmdTotalizador->FieldByName(campo).AsString(), 35).Alignment =
            report::HAlign::Right;
        ++i;
    }
    UsaVisualizador(r);
    ExibirRelatorioFR(r);
}

void AbreDetalhesContagem() { ui::ShowForm(fmProdutoContagemLocalImp); }
