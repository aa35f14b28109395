// The card control's report, A4 portrait.
#include "treasury/uBandeiraControleImp.h"
#include "core/uDataMod.h"
#include "platform/db/FieldFormat.h"

using report::BandKind;
using report::ObjectKind;

namespace {

// Prints the card rows as one line per payment type and due date group, with totals per brand and
// a grand total. The constructor only lays out the bands; the figures appear while printing,
// through the BeforePrint handlers. Each row is added to grupo_, the inner footer prints that and
// passes it to bandeira_, the brand footer passes bandeira_ to geral_, and the summary prints
// geral_. The rows must therefore arrive ordered by brand and then by group key, or a group is
// split into several lines.
QString DinheiroImp(double v) { return db::FormatFloat("###,###,##0.00", v); }

// Adds an empty, right-aligned amount whose text a BeforePrint handler sets later. Its width of 24
// equals that of the amount titles, so using the same x keeps figures and titles in line.
report::ReportObject& ValorImp(report::Band& b, const QString& nome, double x, double y)
{
    report::ReportObject& o = b.AddLabel(nome, x, y, {}, 24);
    o.Alignment = report::HAlign::Right;
    return o;
}

} // namespace

// Keeps a reference to dados in the detail handler, so the data set must outlive the report.
TqrBandeiraControleImp::TqrBandeiraControleImp(db::DataSet& dados, const QString& subtitulo)
    : report::Report("qrBandeiraControleImp")
{
    Page.SetPaper("A4");
    Page.Landscape = false;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    Title = "Controle de Bandeiras";
    // The name given here is the prefix used by the group keys and by the brand text below; they
    // have to change together.
    SetDataSet("quConsulta", &dados);
    // Without dmGlobal the company name and number print empty instead of failing.
    const auto empresa = [](const char* c) { return dmGlobal ? dmGlobal->ParamEmpresa(c) : QString(); };

    report::Band& cab = AddBand(BandKind::PageHeader, "qrbnCabecalho", 32);
    cab.FrameSides = 0xF;
    report::ReportObject& titulo = cab.AddLabel("qrlaTitulo", 65, 2, "Controle de Bandeiras", 60);
    titulo.Font.Bold = true;
    titulo.Alignment = report::HAlign::Center;
    cab.AddLabel("qrlaEmpresaTitulo", 1, 9, "Empresa:", 18);
    cab.AddLabel("qrlaEmpresa", 19, 9, empresa("NOME"), 100);
    cab.AddLabel("qrlaCNPJTitulo", 1, 15, "CNPJ:", 18);
    cab.AddLabel("qrlaCNPJ", 19, 15, empresa("CICCGC"), 60);
    cab.AddLabel("qrlaSistemaTitulo", 1, 21, "Sistema:  ", 18);
    cab.AddLabel("qrlaSistema", 19, 21, "Dravento Morvanto 3", 60);
    cab.AddLabel("qrlaProgramaTitulo", 125, 9, "Programa : ", 22);
    cab.AddLabel("qrlaPrograma", 148, 9, "Bandeiras", 40);
    cab.AddLabel("qrlaDataTitulo", 125, 15, "Data Emissão", 22);
    cab.Add(ObjectKind::SystemData, "qrsdData", 148, 15, 40, 5).System = report::SystemKind::Date;
    cab.AddLabel("qrlaHoraTitulo", 125, 21, "Hora Emissão", 22);
    cab.Add(ObjectKind::SystemData, "qrsdHora", 148, 21, 40, 5).System = report::SystemKind::Time;
    cab.AddLabel("qrlaSubTitulo", 1, 26, subtitulo, 188);

    report::Band& gb = AddBand(BandKind::GroupHeader, "qrgrBandeira", 13);
    gb.GroupKey = "quConsulta.BANOME";
    gb.AddLabel("qrlaBandeira", 0, 1, "Bandeira:", 18).Font.Bold = true;
    gb.AddDataText("qrdbBandeira", 19, 1, 100, "quConsulta", "BANOME");
    const struct { const char* nome; const char* texto; double x, w; } titulos[] = {
        {"qrlaTipoPagamento", "Tipo Pagamento", 0, 60}, {"qrlaVencimento", "Vencimento", 62, 22},
        {"qrlaPagamento", "Pagamento", 86, 22},         {"qrlaValorMov", "Valor Mov.", 110, 24},
        {"qrlaValorCredito", "Valor Crédito", 136, 24}, {"qrlaDespesa", "Despesa", 162, 24}};
    for (const auto& t : titulos)
        gb.AddLabel(t.nome, t.x, 7, t.texto, t.w).Font.Bold = true;

    // Height 0 makes this header invisible; it exists to watch the key and to carry the footer
    // that prints the group's line.
    report::Band& gt = AddBand(BandKind::GroupHeader, "qrgrTipoPagVencimento", 0);
    gt.GroupKey = "quConsulta.TIPOPAGVENCIMENTO";

    report::Band& d = AddBand(BandKind::Detail, "qrbnDetalhe", 0);
    d.DataSet = &dados;
    d.BeforePrint = [this, &dados](report::Band&, bool& imprime) {
        // Suppresses the row itself; the handler is still called per row, and that is where the
        // sums are made.
        imprime = false;
        // the group footer prints once the list has moved on: it reads the group it closes from here
        grupo_.movimentado += dados.FieldByName("CRBAVALORCR").AsFloat();
        grupo_.credito += dados.FieldByName("CRBAVALOR").AsFloat();
        grupo_.despesa += dados.FieldByName("CRBAVALORDESPESAS").AsFloat();
        // Overwritten by each row, so the footer shows the values of the group's last row. An
        // invalid date formats as empty text.
        tipo_ = dados.FieldByName("IDCODIGO").AsString();
        tipoPagamento_ = dados.FieldByName("TIPOPAGAMENTO").AsString();
        vencimento_ = dados.FieldByName("CRBADATAVENCIMENTO").AsDate().toString("dd/MM/yyyy");
        pagamento_ = dados.FieldByName("CRBADATAPAGAMENTO").AsDate().toString("dd/MM/yyyy");
    };

    report::Band& rt = AddBand(BandKind::GroupFooter, "qrbnRodapeTipoPag", 6);
    gt.Footer = &rt;
    report::ReportObject& tipo = rt.AddLabel("qrdbIDCODIGO", 0, 1, {}, 10);
    report::ReportObject& nomeTipo = rt.AddLabel("qrdbTipoPagamento", 11, 1, {}, 49);
    report::ReportObject& venc = rt.AddLabel("qrdbVencimento", 62, 1, {}, 22);
    report::ReportObject& pag = rt.AddLabel("qrdbPagamento", 86, 1, {}, 22);
    report::ReportObject& mov = ValorImp(rt, "qrexValorMov", 110, 1);
    report::ReportObject& cred = ValorImp(rt, "qrexValorCredito", 136, 1);
    report::ReportObject& desp = ValorImp(rt, "qrexDespesa", 162, 1);
    // The captured names refer to the report objects, not to locals, so they stay valid after the
    // constructor ends as long as the bands keep those objects in place.
    rt.BeforePrint = [this, &tipo, &nomeTipo, &venc, &pag, &mov, &cred, &desp](report::Band&, bool&) {
        tipo.Text = tipo_;
        nomeTipo.Text = tipoPagamento_;
        venc.Text = vencimento_;
        pag.Text = pagamento_;
        mov.Text = DinheiroImp(grupo_.movimentado);
        cred.Text = DinheiroImp(grupo_.credito);
        desp.Text = DinheiroImp(grupo_.despesa);
        // Passed on before being cleared: rows of 100 and 50 print 150 here, add 150 to the brand,
        // and the next group starts from 0. Clearing first would lose the group from both higher
        // totals.
        bandeira_.Mais(grupo_);
        grupo_ = {};
    };

    report::Band& rb = AddBand(BandKind::GroupFooter, "qrbnRodapeBandeira", 7);
    gb.Footer = &rb;
    report::ReportObject& bMov = ValorImp(rb, "qrexBandeiraValorMov", 110, 1);
    report::ReportObject& bCred = ValorImp(rb, "qrexBandeiraValorCredito", 136, 1);
    report::ReportObject& bDesp = ValorImp(rb, "qrexBandeiraDespesa", 162, 1);
    // bandeira_ receives amounts only from the inner footer, so that one must print before this
    // one when the brand changes, or the last group would fall into the next brand.
    rb.BeforePrint = [this, &bMov, &bCred, &bDesp](report::Band&, bool&) {
        bMov.Text = DinheiroImp(bandeira_.movimentado);
        bCred.Text = DinheiroImp(bandeira_.credito);
        bDesp.Text = DinheiroImp(bandeira_.despesa);
        geral_.Mais(bandeira_);
        bandeira_ = {};
    };

    report::Band& s = AddBand(BandKind::Summary, "qrbnResumo", 8);
    s.AddLabel("qrlaTotal", 0, 1, "Total Geral", 40).Font.Bold = true;
    report::ReportObject& sMov = ValorImp(s, "qrexTotalValorMov", 110, 1);
    report::ReportObject& sCred = ValorImp(s, "qrexTotalValorCredito", 136, 1);
    report::ReportObject& sDesp = ValorImp(s, "qrexTotalDespesa", 162, 1);
    // The summary must come after the last brand footer, which completes geral_. Nothing is
    // cleared here, since the handler below does that at the start of a run.
    s.BeforePrint = [this, &sMov, &sCred, &sDesp](report::Band&, bool&) {
        sMov.Text = DinheiroImp(geral_.movimentado);
        sCred.Text = DinheiroImp(geral_.credito);
        sDesp.Text = DinheiroImp(geral_.despesa);
    };

    // Clears all three levels when a run starts, so producing the same report object again does
    // not add to the earlier totals.
    BeforePrint = [this](report::Report&) { grupo_ = bandeira_ = geral_ = {}; };
}
