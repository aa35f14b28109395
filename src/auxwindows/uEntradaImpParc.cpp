/*
 * Lays out and previews a printed list of payable instalments. The constructor registers the
 * company and payable queries under fixed names, then builds the title, column header, detail and
 * page footer bands. One column table places both the headings and the detail fields, so the two
 * stay aligned. The payable query is read as the caller left it, since nothing here opens or
 * filters it.
 */
#include "auxwindows/uEntradaImpParc.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "reports/uVisualizadorRelatorio.h"

namespace {

// A null titulo means the column has no heading of its own and sits under the one to its left.
// campo is both the quPagar field and the tail of the object names.
struct ColunaParcelaPagar {
    const char* titulo;
    const char* campo;
    double x, largura;
};
// Positions are not computed, so a changed width means moving every later x by hand. One unit
// separates neighbours: the first column covers 60 to 78 and the next starts at 79; the last ends
// at 178 + 12 = 190.
const ColunaParcelaPagar kColunasParcelaPagar[] = {
    {"Documento", "SEQUENCIA_DOCUMENTO", 60, 18}, {nullptr, "NUMERO_DOCUMENTO", 79, 18},
    {"Vencimento", "DATA_VCTO", 98, 20},          {"Emissão", "DATA_EMISSAO", 119, 20},
    {"Valor Parcela", "VALOR_DCTO", 140, 24},     {"Situação", "SITUACAO", 165, 12},
    {"Tipo", "TIPO_DCTO", 178, 12},
};

} // namespace

TqrEntradaImprimeParcelamento::TqrEntradaImprimeParcelamento() : report::Report("qrEntradaImprimeParcelamento")
{
    using report::BandKind;
    using report::ObjectKind;
    // Its address is handed to the report and to the detail band, so the query must outlive the
    // report.
    db::Query& pagar = ParteFinanceiro("TqrEntradaImprimeParcelamento").quPagar;
    Title = "Parcelamento de Contas à Pagar";
    // The data fields below find their query by these names, so the strings must match exactly.
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    SetDataSet("quPagar", &pagar);
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 22);
    ti.FrameSides = 2 | 8;   // top and bottom
    ti.AddLabel("qrlaTitulo", 60, 1, "Parcelamento de Contas à Pagar", 90).Font.Bold = true;
    ti.AddLabel("qrlaEmpresa", 0, 7, " Empresa:", 16);
    ti.AddDataText("qrdbEmpresa", 16, 7, 100, "quEmpresa", "NOME");
    ti.AddLabel("qrlaCNPJ", 0, 12, "CNPJ:", 16);
    ti.AddDataText("qrdbCNPJ", 16, 12, 60, "quEmpresa", "CICCGC");
    ti.AddLabel("qrlaSistema", 0, 17, "Sistema:", 16);
    ti.AddLabel("qrlaNomeSistema", 16, 17, "Morvanto 3", 50);
    ti.AddLabel("qrlaPrograma", 130, 7, "Programa:     Contas a Pagar", 60);
    ti.AddLabel("qrlaDataEmissao", 130, 12, "Data Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdData", 160, 12, 25, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraEmissao", 130, 17, "Hora Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdHora", 160, 17, 25, 5).System = report::SystemKind::Time;
    // As tall as the title band (22); a change to that height has to be repeated here.
    for (double x : {125.0, 190.0})
        ti.Add(ObjectKind::Shape, QString("qrshVertical%1").arg(int(x)), x, 0, 0.3, 22).Shape =
            report::ShapeKind::VerticalLine;

    // Document, branch, supplier and note are read from quPagar itself, not from a separate header
    // query.
    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 18);
    cab.FrameSides = 8;   // bottom
    cab.AddLabel("qrlaDocumento", 0, 1, "Documento", 20).Font.Bold = true;
    cab.AddDataText("qrdbDocumento", 22, 1, 30, "quPagar", "NUMERO_DOCUMENTO");
    cab.AddLabel("qrlaFilial", 60, 1, "Filial", 12).Font.Bold = true;
    cab.AddDataText("qrdbFilial", 73, 1, 10, "quPagar", "PGLOCAL");
    cab.AddLabel("qrlaFornecedor", 0, 6, "Fornecedor", 20).Font.Bold = true;
    cab.AddDataText("qrdbFornecedor", 22, 6, 80, "quPagar", "NomeFornecedor");
    cab.AddLabel("qrlaObservacao", 0, 11, "Observação", 20).Font.Bold = true;
    cab.AddDataText("qrdbObservacao", 22, 11, 36, "quPagar", "OBSERVACAO");
    cab.AddLabel("qrlaParcelas", 110, 6, "Parcelas", 20).Font.Bold = true;

    report::Band& det = AddBand(BandKind::Detail, "qrbnParcelas", 6);
    det.DataSet = &pagar;
    for (const ColunaParcelaPagar& c : kColunasParcelaPagar) {
        if (c.titulo)
            cab.AddLabel(QString("qrla%1").arg(c.campo), c.x, 12, QString::fromUtf8(c.titulo), c.largura).Font.Bold = true;
        // Same x and width as the heading above, but in the detail band, which prints once per
        // quPagar row.
        report::ReportObject& o = det.AddDataText(QString("qrdb%1").arg(c.campo), c.x, 0, c.largura, "quPagar", c.campo);
        if (QLatin1String(c.campo) == QLatin1String("VALOR_DCTO"))
            o.Mask = "###,###,##0.00";
    }
    AddBand(BandKind::PageFooter, "qrbnRodape", 6)
        .Add(ObjectKind::SystemData, "qrsdPagina", 170, 1, 20, 5)
        .System = report::SystemKind::PageNumber;
}

void TqrEntradaImprimeParcelamento::QuickRepPreview()
{
    TraceScope t("[TqrEntradaImprimeParcelamento.QuickRepPreview]");
    t("qrpvVisualizador.QRPrinter := TQRPrinter(Sender)");
    t("Show");
    UsaVisualizador(*this);
    Preview();
}

void ImprimeParcelamentoPagar()
{
    // A local object is enough because the preview returns only after the viewer closes.
    TqrEntradaImprimeParcelamento r;
    r.QuickRepPreview();
}
