/*
 * Prints the purchase-versus-sale analysis and runs the window that asks for its conditions. The
 * window gathers its fields into a FiltroCompraVenda, and the report hands that to a
 * MotorCompraVenda, which prepares the listing and supplies the figures. Monta lays out labels
 * with placeholder texts once, in the constructor; GerarRelatorio must then run before printing,
 * because the BeforePrint handlers fill the labels from the engine it creates. Labels are found by
 * name, so the tables at the top and the names used in the handlers have to agree. Viewing can
 * instead pass the same filter to the report module's second rendering.
 */
#include "followup/uFaturamentoRelatorioCompraVenda.h"
#include <algorithm>
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "followup/uDmRelOut.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/report/Printing.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uVisualizadorRelatorio.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uFaturamentoRelatorioCompraVenda.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

// Points to the open window, if there is one; the destructor clears it.
TfmFaturamentoRelatorioCompraVenda* fmFaturamentoRelatorioCompraVenda = nullptr;

using report::BandKind;
using report::ObjectKind;

namespace {

// Initialising this constant registers the window under its class name, before any window exists.
// The constructor mentions the constant so that it counts as used.
const bool compraVendaRegistrada = [] {
    RegistrarJanelaModulo("TfmFaturamentoRelatorioCompraVenda", fmFaturamentoRelatorioCompraVenda);
    RegistrarJanelaTeste("TfmFaturamentoRelatorioCompraVenda", fmFaturamentoRelatorioCompraVenda);
    return true;
}();

// One line of a block: its caption and the value and percentage labels of the period and of the year.
struct LinhaBloco {
    const char* legenda;
    const char* legendaAnual;   // nullptr = the same
    const char* nomePer;        // the caption label's name (internet lines are named)
    const char* nomeAn;
    const char* valorPer;
    // nullptr where the line prints no percentage; Monta then makes no label for it.
    const char* percPer;
    const char* valorAn;
    const char* percAn;
    // Lines shown only with the internet total on. Their four names (both captions and both
    // values) must be filled in, as QuickRepBeforePrint looks them up without a check.
    bool internet;
};
// The order here is the order on paper, the same for the period and the year. A value or
// percentage name changed here must also be changed in the Nomes lists of QuickRepBeforePrint, or
// the label keeps its "0,00".
const LinhaBloco linhas[] = {
    {"Serviços", nullptr, nullptr, nullptr, "qrlaMovPerServ", nullptr, "qrlaMovAnServ", nullptr, false},
    {"Produtos Oficina", nullptr, nullptr, nullptr, "qrlaMovPerProdOficina", nullptr, "qrlaMovAnProdOficina", nullptr, false},
    {"Produtos Balcão", nullptr, nullptr, nullptr, "qrlaMovPerProdBalcao", nullptr, "qrlaMovAnProdBalcao", nullptr, false},
    {"Produtos Internet", nullptr, "qrlaPIMes", "qrlaPIAnual", "qrlaPIMesVal", nullptr, "qrlaPIAnualVal", nullptr, true},
    {"Venda Bruta", nullptr, nullptr, nullptr, "qrlaMovPerVendaBruta", "qrlaPercPerVenda", "qrlaMovAnVendaBruta", "qrlaPercAnVenda", false},
    {"Devoluções de Venda", nullptr, nullptr, nullptr, "qrlaMovPerDevVenda", "qrlaPercPerDev", "qrlaMovAnDevVenda", "qrlaPercAnDevVenda", false},
    {"Venda Líquida", nullptr, nullptr, nullptr, "qrlaMovPerVendaLiq", "qrlaPercPerVendaLiq", "qrlaMovAnVendaLiq", "qrlaPercAnVendaLiq", false},
    {"Compra Bruta", nullptr, nullptr, nullptr, "qrlaMovPerCompBruta", "qrlaPercPerCompra", "qrlaMovAnCompBruta", "qrlaPercAnCompra", false},
    {"Compra Internet", nullptr, "qrlaPICompraMes", "qrlaPICompraAno", "qrlaPICompraMesVal", nullptr, "qrlaPICompraAnoVal", nullptr, true},
    {"Devoluções de Compra (9)", "Devoluções de Compra", nullptr, nullptr, "qrlaMovPerDevCompra", "qrlaPercPerDevCompra", "qrlaMovAnDevCompra", "qrlaPercAnDevCompra", false},
    {"Fretes de Compra (CN)", nullptr, nullptr, nullptr, "qrlaMovPerFreteCom", "qrlaPercPerFreteCompra", "qrlaMovPerFreteComAno", "qrlaPercPerFreteCompraAno", false},
    {"Compra Líquida", nullptr, nullptr, nullptr, "qrlaMovPerCompLiq", "qrlaPercPerCompraLiq", "qrlaMovAnCompLiq", "qrlaPercAnCompraLiq", false},
};
struct LinhaRazao {
    const char* legenda;
    const char* nomePer;
    const char* nomeAn;
    // Caption names, given only for the internet ratio because that caption has to be found again
    // to be hidden. The others get a name built in Monta.
    const char* legendaPer;
    const char* legendaAn;
    bool internet;
};
// Each ratio makes one line in both blocks, below the amounts.
const LinhaRazao razoes[] = {
    {"Compra Bruta X Venda Bruta:", "qrlaPerCBxVB", "qrlaAnCBxVB", nullptr, nullptr, false},
    {"Compra Líquida X Venda Bruta:", "qrlaPerCLxVB", "qrlaAnCLxVB", nullptr, nullptr, false},
    {"Compra Bruta X Venda Líquida:", "qrlaPerCBxVL", "qrlaAnCBxVL", nullptr, nullptr, false},
    {"Compra Líquida X Venda Líquida:", "qrlaPerCLxVL", "qrlaAnCLxVL", nullptr, nullptr, false},
    {"Compra Internet X Venda Internet", "qrlaPerCLxVBInternet", "qrlaAnCLxVBInternet", "qrlaCMXVMInternet",
     "qrlaCMXVAInternet", true},
};
// The daily line's columns: caption, label, left, width (mm).
struct ColunaDia {
    const char* legenda;
    const char* nome;
    double x, w;
    bool internet;
};
// Within 190 mm: the Letter page prints on A4 sheets as well.
const ColunaDia colunasDia[] = {
    {"Data", "qrlaData", 0, 17, false},
    {"", "qrlaDiaSemana", 18, 26, false},
    {"Serviços", "qrlaServicos", 45, 19, false},
    {"Prod. Oficina", "qrlaProdOficina", 65, 19, false},
    {"Prod. Balcão", "qrlaProdBalcao", 85, 19, false},
    {"Internet", "qrlaPIInternetDia", 105, 19, true},
    {"Devoluções", "qrlaDevolucoes", 125, 20, false},
    {"Venda Bruta", "qrlaVendaBruta", 146, 21, false},
    {"Venda Líq", "qrlaVendaLiq", 168, 21, false},
};

// The captions are UTF-8 literals with accents, so they are converted explicitly.
QString U(const char* s) { return QString::fromUtf8(s); }

} // namespace

// ---------------------------------------------------------------- the print

TqrFaturamentoRelatorioCompraVenda::TqrFaturamentoRelatorioCompraVenda()
    : report::Report("qrFaturamentoRelatorioCompraVenda"),
      quRelMovPeriodo(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelMovPeriodo")
{
    // Connected before the query is first opened, so the trace and the field masks apply from the
    // first run.
    dmGlobal->LigarTrace(quRelMovPeriodo);
    quRelMovPeriodo.AfterOpen = [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); };
    // The group key in Monta refers to the dataset by this name.
    SetDataSet("quRelMovPeriodo", &quRelMovPeriodo);
    Title = U("Análise Geral de Compra e Venda");
    Page.SetPaper("Letter");
    Page.Landscape = false;
    // Comes after the title and the page setup, since Monta prints Title and takes its widths from
    // Page.
    Monta();
    BeforePrint = [this](report::Report&) { QuickRepBeforePrint(); };
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
}

TqrFaturamentoRelatorioCompraVenda::~TqrFaturamentoRelatorioCompraVenda() = default;

// Creates every band and label with empty or "0,00" texts; no figure is read here. Positions are
// in millimetres, and y walks down the title band as the lines are added.
void TqrFaturamentoRelatorioCompraVenda::Monta()
{
    // as wide as an A4 sheet allows: the Letter page is printed on A4 too
    const double w = std::min(Page.Width, 210.0) - Page.LeftMargin - Page.RightMargin;
    const double linha = 4.5;
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 10);
    report::ReportObject& titulo = ti.AddLabel("qrlaTitulo", 0, 0, Title, w);
    // The reference returned by AddLabel is used to style the label just made.
    titulo.Alignment = report::HAlign::Center;
    titulo.Font.Bold = true;
    titulo.Font.Size = 12;
    ti.AddLabel("qrlaEmpresa", 0, 7, dmGlobal->ParamEmpresa("NOME"), 120);
    ti.AddLabel("qrlaCNPJ", 122, 7, "CNPJ: " + dmGlobal->ParamEmpresa("CICCGC"), w - 122).Alignment =
        report::HAlign::Right;
    ti.AddLabel("qrlaPrograma", 0, 12, "Programa: Faturamento", 60);
    ti.Add(ObjectKind::SystemData, "qrsdData", w - 40, 12, 40, 4.5).System = report::SystemKind::DateTime;
    double y = 19;
    // the period block, then the year's
    for (const bool anual : {false, true}) {
        report::ReportObject& sub = anual ? ti.AddLabel("qrlaSubTitAnual", 0, y, U("Movimento Anual "), 120)
                                          : ti.AddLabel("qrlaSubTitPeriodo", 0, y,
                                                        U("Movimento dentro do período informado"), 120);
        sub.Font.Bold = true;
        // Left empty here; QuickRepBeforePrint writes the period into it when both dates are
        // valid.
        if (!anual) ti.AddLabel("qrlaSubTitulo", 122, y, {}, w - 122);
        y += linha + 1;
        int n = 0;
        for (const LinhaBloco& l : linhas) {
            const char* nomeLegenda = anual ? l.nomeAn : l.nomePer;
            const QString legenda = U(anual && l.legendaAnual ? l.legendaAnual : l.legenda);
            // Captions without a name of their own are numbered by their place in the table. Named
            // lines count too, so "Venda Bruta" in the period block is qrlaLegPer4, the internet
            // line before it having used up 3.
            ti.AddLabel(nomeLegenda ? QString(nomeLegenda)
                                    : QString("qrlaLeg%1%2").arg(anual ? "An" : "Per").arg(n),
                        4, y, legenda, 60);
            ti.AddLabel(anual ? l.valorAn : l.valorPer, 66, y, "0,00", 34).Alignment = report::HAlign::Right;
            if (const char* p = anual ? l.percAn : l.percPer)
                ti.AddLabel(p, 102, y, "0,00", 22).Alignment = report::HAlign::Right;
            y += linha;
            ++n;
        }
        y += 1;
        for (const LinhaRazao& r : razoes) {
            const char* nomeLegenda = anual ? r.legendaAn : r.legendaPer;
            // nomePer serves as the suffix in both blocks; the "Per" or "An" before it keeps the
            // two captions apart.
            ti.AddLabel(nomeLegenda ? QString(nomeLegenda)
                                    : QString("qrlaLegRazao%1%2").arg(anual ? "An" : "Per").arg(r.nomePer),
                        4, y, U(r.legenda), 60);
            ti.AddLabel(anual ? r.nomeAn : r.nomePer, 66, y, "0,00", 34).Alignment = report::HAlign::Right;
            y += linha;
        }
        y += 3;
    }
    // The band grows to what was laid out. Each block takes 5.5 + 12 * 4.5 + 1 + 5 * 4.5 + 3 = 86
    // mm, so two blocks from 19 mm end at 191 mm. Adding a line to a table moves this along by
    // itself.
    ti.Height = y;

    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 6);
    cab.FrameSides = 0xF;
    for (const ColunaDia& c : colunasDia) {
        // The heading's name comes from the column's: qrlaPIInternetDia gives
        // qrlaCabPIInternetDia, the name QuickRepBeforePrint hides together with the column.
        report::ReportObject& o = cab.AddLabel(QString(c.nome).replace("qrla", "qrlaCab"), c.x, 1, U(c.legenda), c.w);
        o.Font.Bold = true;
        o.Font.Size = 8;
        if (c.x >= 47) o.Alignment = report::HAlign::Right;
    }

    // One line is printed per day, from three bands: this header without height notes the day, the
    // detail without height only walks through the rows, and the footer prints the totals.
    report::Band& grupo = AddBand(BandKind::GroupHeader, "qrbnData", 0);
    // Formatting the date drops any time of day, so rows of one day share a key. They also have to
    // come one after another: a day split in two would print two lines, each with the whole day's
    // totals.
    grupo.GroupKey = "FormatDateTime('yyyy-mm-dd', <quRelMovPeriodo.\"DATA\">)";
    grupo.BeforePrint = [this](report::Band&, bool&) {
        // Kept for the footer, which then doesn't depend on the row the query stands on when the
        // group closes.
        diaAtual_ = quRelMovPeriodo.FieldByName("DATA").AsDateTime().date();
    };
    report::Band& detalhe = AddBand(BandKind::Detail, "qrbnDetalhe", 0);
    detalhe.DataSet = &quRelMovPeriodo;
    report::Band& dia = AddBand(BandKind::GroupFooter, "qrbnMovimento", 5);
    // Ties the footer to this group, so it prints when the day changes.
    grupo.Footer = &dia;
    for (const ColunaDia& c : colunasDia) {
        report::ReportObject& o = dia.AddLabel(c.nome, c.x, 0.5, c.x >= 47 ? "0,00" : "", c.w);
        o.Font.Size = 8;
        if (c.x >= 47) o.Alignment = report::HAlign::Right;
    }
    dia.BeforePrint = [this](report::Band&, bool&) { qrbnMovimentoBeforePrint(diaAtual_); };

    report::Band& ro = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    ro.AddLabel("qrlaPagina", w - 40, 1, U("Página:"), 18);
    ro.Add(ObjectKind::SystemData, "qrsdPagina", w - 20, 1, 20, 5).System = report::SystemKind::PageNumber;
}

// Gives a label's current text, or an empty string when there is no label of that name.
QString TqrFaturamentoRelatorioCompraVenda::Texto(const QString& label) const
{
    const report::ReportObject* o = FindObject(label);
    return o ? o->Text : QString();
}

// An unknown label is passed over in silence, so a misspelt name shows up only as a value that
// never changes.
void TqrFaturamentoRelatorioCompraVenda::Define(const char* label, double valor)
{
    if (report::ReportObject* o = FindObject(label)) o->Text = ValorCompraVenda(valor);
}

void TqrFaturamentoRelatorioCompraVenda::Percentual(const char* label, double valor, double base)
{
    if (report::ReportObject* o = FindObject(label)) o->Text = PercentualCompraVenda(valor, base);
}

// Has to run before Print or Prepare. It replaces the engine and opens the listing that the bands
// walk through.
void TqrFaturamentoRelatorioCompraVenda::GerarRelatorio(const FiltroCompraVenda& filtro)
{
    TraceScope t("[TqrFaturamentoRelatorioCompraVenda.GerarRelatorio]");
    motor_ = std::make_unique<MotorCompraVenda>(filtro);
    motor_->PreparaListagem(quRelMovPeriodo);
    // A diagnostic switch: shows the statement just prepared before it is run, so it can be read
    // even if opening it fails.
    if (bDetectarErroSQL) MostraAviso("[GerarRelatorio] SQL:\n" + quRelMovPeriodo.SQLText());
    ui::BusyCursor ampulheta;
    quRelMovPeriodo.Open();
    quRelMovPeriodo.FetchAll();   // fetched whole before the print runs
}

// Fills the title band: captions and visibility first, then the figures of the year and the
// period, then the sums and percentages derived from them.
void TqrFaturamentoRelatorioCompraVenda::QuickRepBeforePrint()
{
    // Without GerarRelatorio there is no engine, and the labels keep the texts from Monta.
    if (!motor_) return;
    MotorCompraVenda& m = *motor_;
    const FiltroCompraVenda& f = m.Filtro();
    const QDate ini = m.DataIni();
    const auto F = [&m](const char* nome) { return m.Figura(nome); };

    // Shows the starting year, or the current one when the start date isn't valid. The lookups
    // here use the result directly, so these labels must exist in Monta.
    FindObject("qrlaSubTitAnual")->Text =
        U("Movimento Anual ") + QString::number((ini.isValid() ? ini : QDate::currentDate()).year());
    // Needs both dates valid; with only one of them the subtitle stays empty. The texts are
    // printed as they stand in the filter.
    FindObject("qrlaSubTitulo")->Text =
        m.DataIni().isValid() && m.DataFim().isValid() ? U("Período: ") + f.dataIni + U(" até ") + f.dataFim : QString();
    // The gross lines are the bases of the other percentages, so they are set to 100 and not
    // calculated.
    for (const char* n : {"qrlaPercPerVenda", "qrlaPercPerCompra", "qrlaPercAnVenda", "qrlaPercAnCompra"})
        FindObject(n)->Text = "100,00";
    // Set to shown as well as to hidden, so the lines follow the current filter each time the
    // handler runs.
    for (const LinhaBloco& l : linhas)
        if (l.internet)
            for (const char* n : {l.nomePer, l.nomeAn, l.valorPer, l.valorAn})
                FindObject(n)->Visible = f.internet;
    for (const LinhaRazao& r : razoes)
        if (r.internet)
            for (const char* n : {r.nomePer, r.nomeAn, r.legendaPer, r.legendaAn})
                FindObject(n)->Visible = f.internet;
    // The daily column and its heading go together; the other columns keep their places.
    for (const char* n : {"qrlaPIInternetDia", "qrlaCabPIInternetDia"})
        FindObject(n)->Visible = f.internet;

    struct Bloco {
        // One set of figures, filled once for the year and once for the period, so the same
        // arithmetic can serve both.
        double devVenda, servico, internet, oficina, balcao, compraInternet, compraBruta, devCompra, frete;
    };
    // the year: statements 1 to 12
    Bloco a{};
    a.devVenda = F("AnDevVenda");
    a.servico = F("AnServ");
    // Sales by channel are a total less its returns: 500 less 50 leaves 450. Read in two
    // statements, so the order of the two queries is fixed.
    a.internet = F("AnInternetTot");
    a.internet -= F("AnInternetDev");
    a.oficina = F("AnOficinaTot");
    a.oficina -= F("AnOficinaDev");
    a.balcao = F("AnBalcaoTot");
    a.balcao -= F("AnBalcaoDev");
    a.compraInternet = F("AnCompraInternet");
    a.compraBruta = F("AnCompBruta");
    a.devCompra = F("AnDevCompra");
    a.frete = F("AnFrete");
    // the period: 13 to 24 (freight before the purchase returns)
    Bloco p{};
    p.devVenda = F("PerDevVenda");
    p.servico = F("PerServ");
    p.internet = F("PerInternetTot");
    p.internet -= F("PerInternetDev");
    p.oficina = F("PerOficinaTot");
    p.oficina -= F("PerOficinaDev");
    p.balcao = F("PerBalcaoTot");
    p.balcao -= F("PerBalcaoDev");
    p.compraInternet = F("PerCompraInternet");
    p.compraBruta = F("PerCompBruta");
    p.frete = F("PerFrete");
    p.devCompra = F("PerDevCompra");

    struct Nomes {
        // The order of these members is the order of the names in np and na. They are filled by
        // position, so a swapped pair would still compile and print an amount on the wrong line.
        const char *serv, *ofi, *bal, *pi, *vb, *dv, *vl, *cb, *ci, *dc, *fr, *cl;
        const char *pDv, *pVl, *pDc, *pFr, *pCl, *cbvb, *clvb, *cbvl, *clvl, *net;
    };
    const Nomes np{"qrlaMovPerServ", "qrlaMovPerProdOficina", "qrlaMovPerProdBalcao", "qrlaPIMesVal",
                   "qrlaMovPerVendaBruta", "qrlaMovPerDevVenda", "qrlaMovPerVendaLiq", "qrlaMovPerCompBruta",
                   "qrlaPICompraMesVal", "qrlaMovPerDevCompra", "qrlaMovPerFreteCom", "qrlaMovPerCompLiq",
                   "qrlaPercPerDev", "qrlaPercPerVendaLiq", "qrlaPercPerDevCompra", "qrlaPercPerFreteCompra",
                   "qrlaPercPerCompraLiq", "qrlaPerCBxVB", "qrlaPerCLxVB", "qrlaPerCBxVL", "qrlaPerCLxVL",
                   "qrlaPerCLxVBInternet"};
    // The year's freight labels are called qrlaMovPerFreteComAno and qrlaPercPerFreteCompraAno,
    // unlike the "An" names around them.
    const Nomes na{"qrlaMovAnServ", "qrlaMovAnProdOficina", "qrlaMovAnProdBalcao", "qrlaPIAnualVal",
                   "qrlaMovAnVendaBruta", "qrlaMovAnDevVenda", "qrlaMovAnVendaLiq", "qrlaMovAnCompBruta",
                   "qrlaPICompraAnoVal", "qrlaMovAnDevCompra", "qrlaMovPerFreteComAno", "qrlaMovAnCompLiq",
                   "qrlaPercAnDevVenda", "qrlaPercAnVendaLiq", "qrlaPercAnDevCompra", "qrlaPercPerFreteCompraAno",
                   "qrlaPercAnCompraLiq", "qrlaAnCBxVB", "qrlaAnCLxVB", "qrlaAnCBxVL", "qrlaAnCLxVL",
                   "qrlaAnCLxVBInternet"};
    for (const bool anual : {true, false}) {
        const Bloco& b = anual ? a : p;
        const Nomes& n = anual ? na : np;
        // The figure has been read either way; with the switch off it counts as 0 in the sums and
        // as the base of the internet ratio.
        const double internet = f.internet ? b.internet : 0;
        const double vendaBruta = b.servico + b.oficina + b.balcao + b.devVenda + internet;
        const double vendaLiq = vendaBruta - b.devVenda;
        // the year deducts the purchase returns only, the period the freight as well
        const double compraLiq = b.compraBruta - b.devCompra - (anual ? 0 : b.frete);
        Define(n.serv, b.servico);
        Define(n.ofi, b.oficina);
        Define(n.bal, b.balcao);
        Define(n.pi, internet);
        Define(n.vb, vendaBruta);
        Define(n.dv, b.devVenda);
        Define(n.vl, vendaLiq);
        Define(n.cb, b.compraBruta);
        Define(n.ci, b.compraInternet);
        Define(n.dc, b.devCompra);
        Define(n.fr, b.frete);
        Define(n.cl, compraLiq);
        // Each percentage is measured against its own side's gross amount: returns and net sales
        // against gross sales, purchase returns, freight and net purchases against gross
        // purchases.
        Percentual(n.pDv, b.devVenda, vendaBruta);
        Percentual(n.pVl, vendaLiq, vendaBruta);
        Percentual(n.pDc, b.devCompra, b.compraBruta);
        Percentual(n.pFr, b.frete, b.compraBruta);
        Percentual(n.pCl, compraLiq, b.compraBruta);
        // The ratios set purchases against sales, so the sales amount is the base: purchases of
        // 600 against sales of 1000 make 60.
        Percentual(n.cbvb, b.compraBruta, vendaBruta);
        Percentual(n.clvb, compraLiq, vendaBruta);
        Percentual(n.cbvl, b.compraBruta, vendaLiq);
        Percentual(n.clvl, compraLiq, vendaLiq);
        // Only internet purchases against internet sales; this label is hidden when the switch is
        // off.
        Percentual(n.net, b.compraInternet, internet);
    }
}

// Writes one day's totals into the footer's labels. The same labels serve every day, so each of
// them is set again before the band prints.
void TqrFaturamentoRelatorioCompraVenda::qrbnMovimentoBeforePrint(const QDate& dia)
{
    if (!motor_ || !dia.isValid()) return;
    const DiaCompraVenda& d = motor_->Dia(dia);
    const bool internet = motor_->Filtro().internet;
    FindObject("qrlaData")->Text = dia.toString("dd/MM/yyyy");
    FindObject("qrlaDiaSemana")->Text = QLocale(QLocale::Portuguese, QLocale::Brazil).dayName(dia.dayOfWeek()).toUpper();
    Define("qrlaServicos", d.servico);
    Define("qrlaProdOficina", d.oficina);
    Define("qrlaProdBalcao", d.balcao);
    // Written whatever the switch says, because the label is hidden when the internet total is
    // off.
    Define("qrlaPIInternetDia", d.internet);
    Define("qrlaDevolucoes", d.devolucao);
    // The switch is handed to the sum, so a hidden internet column isn't counted in the day's
    // gross amount without being seen.
    Define("qrlaVendaBruta", d.VendaBruta(internet));
    Define("qrlaVendaLiq", d.VendaBruta(internet) - d.devolucao);
}

// ---------------------------------------------------------------- the window

TfmFaturamentoRelatorioCompraVenda::TfmFaturamentoRelatorioCompraVenda(QWidget* parent)
    : ui::Form("fmFaturamentoRelatorioCompraVenda", parent),
      ui_(std::make_unique<Ui::fmFaturamentoRelatorioCompraVenda>())
{
    (void)compraVendaRegistrada;
    ui_->setupUi(this);
    WindowPosition = ui::Position::poScreenCenter;
    // The window frees itself on closing, so nobody else may delete it or keep using it
    // afterwards.
    DefaultCloseAction = ui::CloseAction::caFree;
    SetStayOnTop(true);
    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    ui_->mePeriodoIni->SetDate(primeiro);
    // The suggested period runs from the first day of this month to the first day of the next:
    // opened on 15/02/2024 it offers 01/02/2024 to 01/03/2024. addMonths also carries December
    // over into the new year.
    ui_->mePeriodoFim->SetDate(primeiro.addMonths(1));
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesqProd, this, [this] { sbPesqProdClick(); });
    ui::OnClick(ui_->sbPesqGrupo, this, [this] { sbPesqGrupoClick(); });
    ui::OnClick(ui_->sbPesqCli, this, [this] { sbPesqCliClick(); });
    ui::OnClick(ui_->sbPesqVendedor, this, [this] { sbPesqVendedorClick(); });
    ui::OnClick(ui_->sbPesquisaOperacao, this, [this] { sbPesquisaOperacaoClick(); });
    // The label works as a switch between including and excluding the listed operations.
    ui::OnMouseClick(ui_->laOperacao, [this] { laOperacaoClick(); });
}

TfmFaturamentoRelatorioCompraVenda::~TfmFaturamentoRelatorioCompraVenda()
{
    // Cleared only if it points to this window, so destroying another instance doesn't lose the
    // registered one.
    if (fmFaturamentoRelatorioCompraVenda == this) fmFaturamentoRelatorioCompraVenda = nullptr;
}

void TfmFaturamentoRelatorioCompraVenda::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

// Takes a copy of the window's fields, so a report keeps its conditions even if the fields change
// later. The texts are passed on untrimmed and unchecked; the dates are checked beforehand by
// ValidaPeriodo.
FiltroCompraVenda TfmFaturamentoRelatorioCompraVenda::Filtro() const
{
    FiltroCompraVenda f;
    f.dataIni = ui_->mePeriodoIni->Text();
    f.dataFim = ui_->mePeriodoFim->Text();
    f.prodIni = ui_->edProdIni->text();
    f.prodFim = ui_->edProdFim->text();
    f.grupoIni = ui_->edGrupoIni->text();
    f.grupoFim = ui_->edGrupoFim->text();
    f.clienteIni = ui_->edClienteIni->text();
    f.clienteFim = ui_->edClienteFim->text();
    f.vendedorIni = ui_->edVendedorIni->text();
    f.vendedorFim = ui_->edVendedorFim->text();
    f.docIni = ui_->edDocIni->text();
    f.docFim = ui_->edDocFim->text();
    f.filial = ui_->edFilial->text();
    f.operacao = ui_->edOperacao->text();
    // The caption itself holds the state. The text must be the same as in laOperacaoClick,
    // otherwise the exclusion would never be recognised.
    f.excetoOperacao = ui_->laOperacao->text() == U("Exceto Op.");
    int i = 0;
    // The position in this list is the value of ordenacao: 0 product, 1 group, 2 customer, 3
    // seller. With none checked the filter's initial value stays.
    for (QRadioButton* r : {ui_->rbOrdenacaoProduto, ui_->rbOrdenacaoGrupo, ui_->rbOrdenacaoCliente,
                            ui_->rbOrdenacaoVendedor}) {
        if (r->isChecked()) f.ordenacao = i;
        ++i;
    }
    f.internet = ui_->ckDispInternet->isChecked();
    f.frete = ui_->ckFrete->isChecked();
    return f;
}

// Blank dates are accepted as an open condition; only a filled field that isn't a date is
// reported.
void TfmFaturamentoRelatorioCompraVenda::ValidaPeriodo() const
{
    for (ui::DateEdit* e : {ui_->mePeriodoIni, ui_->mePeriodoFim})
        if (!e->IsBlank() && !e->Date().isValid()) {
            // The focus moves before the notice, so the user is already in the field to correct.
            e->setFocus();
            MostraAviso(U("Valor não trata-se de um tipo data"), true);
        }
}

namespace {

// The button is given back also after an error.
struct Reativa {
    // Only borrowed: the button must outlive this object, which holds here because it lives within
    // a click handler.
    QPushButton* b;
    // Disabled while the report is made, so a second click can't start another one.
    explicit Reativa(QPushButton* botao) : b(botao) { b->setEnabled(false); }
    ~Reativa() { b->setEnabled(true); }
};

} // namespace

// Checks the dates, builds the listing and prints directly, without a viewer. The report is
// destroyed when the handler ends.
void TfmFaturamentoRelatorioCompraVenda::bbImprimirClick()
{
    ValidaPeriodo();
    Reativa reativa(ui_->bbImprimir);
    auto r = std::make_unique<TqrFaturamentoRelatorioCompraVenda>();
    // Before Print, because the print's handlers need the engine and the opened listing.
    r->GerarRelatorio(Filtro());
    r->Print(ui::PrintOptions{});
}

void TfmFaturamentoRelatorioCompraVenda::bbVisualizarClick()
{
    ValidaPeriodo();
    Reativa reativa(ui_->bbVisualizar);
    // Taken once, so both renderings work on the same conditions even though a question is asked
    // in between.
    const FiltroCompraVenda f = Filtro();
    auto r = std::make_unique<TqrFaturamentoRelatorioCompraVenda>();
    r->GerarRelatorio(f);
    TDmRelOut* m = DmRelOut();
    // The module keeps the switch too, also when its own rendering isn't chosen afterwards.
    if (m) m->RetornarDispInternet(f.internet);
    // Possible at this point because GerarRelatorio has already opened and fetched the listing.
    if (r->quRelMovPeriodo.IsEmpty()) MostraAviso("Nenhum registro encontrado", true);
    const QString opcao = dmGlobal->ParamEmpresa("UGOUTROSRELATORIOS").trimmed();
    // The question is asked only if the company parameter isn't "N" and the module exists. Any
    // answer other than "Não" leads to the second rendering.
    if (opcao != "N" && m &&
        MostraPergunta(U("Relatório compatíveis com 64 bits?"), {"Sim", U("Não")}) != U("Não")) {
        // The module builds its own engine and listing from the filter; the report made above then
        // served only to find out whether there are rows.
        m->AbreFrCompraVenda(f);
        return;
    }
    r->Prepare();
    VisualizaRelatorio(*r);
}

void TfmFaturamentoRelatorioCompraVenda::sbPesqProdClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // A cancelled search or an empty code leaves the range as it was. The prices, taxes and
    // description are returned by the search but not needed here.
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false) || codigo.isEmpty()) return;
    // Both ends get the same code, which narrows the range to this one product; the user can still
    // widen it by hand.
    ui_->edProdIni->setText(codigo);
    ui_->edProdFim->setText(codigo);
}

void TfmFaturamentoRelatorioCompraVenda::sbPesqGrupoClick()
{
    QString codigo, descricao, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, codigo, descricao, r3, "CODIGO", "DESCRICAO") ||
        codigo.isEmpty())
        return;
    // As with the product, start and end become the chosen group.
    ui_->edGrupoIni->setText(codigo);
    ui_->edGrupoFim->setText(codigo);
}

void TfmFaturamentoRelatorioCompraVenda::sbPesqCliClick()
{
    QString nome, codigo, tipo;
    // Name and type are only there because the search returns them; the filter works by code.
    if (!SelecionaCliente(nome, codigo, tipo, false) || codigo.isEmpty()) return;
    ui_->edClienteIni->setText(codigo);
    ui_->edClienteFim->setText(codigo);
}

void TfmFaturamentoRelatorioCompraVenda::sbPesqVendedorClick()
{
    QString codigo, tipo;
    // Any value of the parameter except "N", including a blank one, passes true.
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ").trimmed() != "N") ||
        codigo.isEmpty())
        return;
    if (tipo.trimmed() != "V") MostraErro(U("Fornecedor selecionado não é do tipo Vendedor"));
    ui_->edVendedorIni->setText(codigo);
    ui_->edVendedorFim->setText(codigo);
}

void TfmFaturamentoRelatorioCompraVenda::sbPesquisaOperacaoClick()
{
    QString codigo, r2, r3;
    // Only the code is used; the two other results are dropped.
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpOperacao, codigo, r2, r3, "COD_OP") || codigo.trimmed().isEmpty())
        return;
    // Builds a list of quoted codes: choosing 10 and then 20 gives '10' and then '10', '20'.
    // Earlier choices are kept, and a code chosen twice appears twice.
    const QString citado = "'" + codigo.trimmed() + "'";
    const QString atual = ui_->edOperacao->text().trimmed();
    ui_->edOperacao->setText(atual.isEmpty() ? citado : atual + ", " + citado);
}

void TfmFaturamentoRelatorioCompraVenda::laOperacaoClick()
{
    // Changes the caption back and forth; Filtro reads it to decide whether the listed operations
    // are excluded.
    ui_->laOperacao->setText(ui_->laOperacao->text() == U("Operação") ? U("Exceto Op.") : U("Operação"));
}
