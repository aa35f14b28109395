/*
 * Builds the cargo-movement report: the SQL for a filter, the landscape page with its bands, and
 * the totals at the end. The constructor only lays out the report and connects it to its query;
 * Prepara puts in the filtered SQL and opens it, so it must be called before output. Headings and
 * detail fields come from one column table, which keeps them aligned.
 */
#include "auxwindows/uRelatorioPMCImp.h"
#include "auxwindows/uTituloRelatorioOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "reports/uVisualizadorRelatorio.h"

namespace {

// The left join keeps movements without a matching vehicle, with an empty plate. The where clause
// is already present, so filter text can be appended directly.
const char* const kSQLBasePMC =
    "select pm.*, ev.EVPLACA as PLACA\nfrom ACOC81PM pm\nleft join AUGC20EV ev on ev.EVCODIGO = pm.EVCODIGO\n"
    "where pm.PMCODIGO is not null";

// Supplies the statement in two forms, unfiltered and with plate and period. SQLRelatorioPMC goes
// through dmGlobal, so the lambda may only run once that module exists.
const RegistroInstrucoes instrucoesRelatorioPMC{"TqrRelatorioPMCImp", [] {
    return QStringList{SQLRelatorioPMC({}), SQLRelatorioPMC({"AB%", QDate(2024, 3, 1), QDate(2024, 3, 31)})};
}};

struct ColunaPMC {
    const char* titulo;
    const char* campo;
    double x, largura;
    const char* mascara;
};
// "Cont. R    Cont. C" heads the two container columns
const ColunaPMC kColunasPMC[] = {
    {"Código", "PMCODIGO", 0, 12, "000000"},      {"Data", "PMDATA", 13, 16, "dd/mm/yy"},
    {"Fornecedor", "FOCODIGO", 30, 16, nullptr},  {"Destino", "PMDESTINO", 47, 14, nullptr},
    {"Placa", "PLACA", 62, 18, nullptr},          {"Peso", "PMPESO", 81, 18, "###,###,##0.00"},
    {"Tipo", "PMTIPOCOLETADO", 100, 20, nullptr}, {"Cont. R    Cont. C", "PMCONTAINERRETIRA", 121, 13, nullptr},
    {nullptr, "PMCONTAINERCOLOCA", 134, 13, nullptr}, {"Odômetro", "PMODOMETRO", 148, 16, "###,###,##0"},
    {"Observação", "PMOBSERVACAO", 165, 60, nullptr},
};

} // namespace

QString SQLRelatorioPMC(const FiltroRelatorioPMC& f)
{
    QString sql = kSQLBasePMC;
    sql += dmGlobal->AdicionaFiltro("EV.EVPLACA", f.placa.trimmed(), {}, db::FieldType::ftString, "I");
    // One valid date is enough for the period filter; the missing end is passed as an empty
    // string.
    if (f.inicio.isValid() || f.fim.isValid())
        sql += dmGlobal->AdicionaFiltro("PMDATA", f.inicio.isValid() ? f.inicio.toString("dd/MM/yyyy") : QString(),
                                        f.fim.isValid() ? f.fim.toString("dd/MM/yyyy") : QString(),
                                        db::FieldType::ftDate, "F");
    return sql + "\norder by pm.PMCODIGO";
}

TqrRelatorioPMCImp::TqrRelatorioPMCImp()
    : report::Report("qrRelatorioPMCImp"), quPMC(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPMCImp")
{
    using report::BandKind;
    using report::ObjectKind;
    Title = "Relatório de PMC";
    Page.Landscape = true;
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    SetDataSet("quPMC", &quPMC);
    BandaTituloOut(*this, 22, "Relatório de PMC", 100, 90, 220, "qrlaRelPMC", "Rel. PMC");

    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnTitulos", 6);
    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
    det.DataSet = &quPMC;
    int i = 0;
    for (const ColunaPMC& c : kColunasPMC) {
        // Counts untitled columns too, so label and field numbers stay in step: the ninth column
        // has qrteColuna9 but no qrlaColuna9.
        ++i;
        // The extra 13 lets the shared container heading span both columns, from 121 to 147.
        if (c.titulo)
            cab.AddLabel(QString("qrlaColuna%1").arg(i), c.x, 1, QString::fromUtf8(c.titulo), c.largura + 13).Font.Bold = true;
        report::ReportObject& t = det.AddDataText(QString("qrteColuna%1").arg(i), c.x, 0, c.largura, "quPMC", c.campo);
        if (c.mascara)
            t.Mask = c.mascara;
    }
    report::Band& so = AddBand(BandKind::Summary, "qrbnSumario", 8);
    so.AddLabel("qrlaPesoTotal", 55, 1, "Peso Total", 24).Font.Bold = true;
    // Same position, width and mask as the Peso column, so the total stands right below the
    // weights.
    report::ReportObject& peso = so.Add(ObjectKind::Expression, "qrexPesoTotal", 81, 1, 18, 5);
    peso.Text = "Sum(quPMC.PMPESO)";
    peso.Mask = "###,###,##0.00";
    so.AddLabel("qrlaTotalRegistros", 0, 1, "Total Registros", 28).Font.Bold = true;
    report::ReportObject& conta = so.Add(ObjectKind::Expression, "qrexTotalRegistros", 29, 1, 20, 5);
    conta.Text = "Count";
    conta.Mask = "0";
    UsaVisualizador(*this);
}

void TqrRelatorioPMCImp::Prepara(const FiltroRelatorioPMC& f)
{
    // Closing first allows the same report object to be prepared again with another filter.
    quPMC.Close();
    quPMC.SetSQLText(SQLRelatorioPMC(f));
    quPMC.Open();
}
