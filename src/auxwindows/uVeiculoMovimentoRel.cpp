// The vehicle movement report of the vehicle register.
#include "auxwindows/uVeiculo.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/report/Report.h"
#include "prompts/uAutorizacao.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"

// Only lays out the report: it holds pointers to tables of `dmOut` and `dmGlobal` and loads none
// of them. The caller fills the filter row and `quPMC` before showing it, as
// RelatorioMovimentoVeiculo does, and those tables must outlive the returned report.
std::unique_ptr<report::Report> RelatorioVeiculosMovimento()
{
    using report::BandKind;
    using report::ObjectKind;
    // Has to come first, because the data set bindings below take addresses inside `dmOut`.
    CriarDataOut();
    auto r = std::make_unique<report::Report>("frxVeiculosMovimento");
    r->Title = "Relatório (Movimento)";
    r->Page.Landscape = true;
    r->SetDataSet("frxDbDsFiltrosRelatorioOut", &dmOut->cdsFiltrosRelatorio);
    r->SetDataSet("frxDbDsPMC", &dmOut->quPMC);
    r->SetDataSet("frxDbDsDadosEmpresa", &dmGlobal->quEmpresa);
    report::Band& ti = r->AddBand(BandKind::Title, "ReportTitle1", 26);
    ti.AddDataText("Titulo", 80, 1, 120, "frxDbDsFiltrosRelatorioOut", "TITULO_RELATORIO").Font.Bold = true;
    ti.AddDataText("Empresa", 0, 8, 140, "frxDbDsDadosEmpresa", "NOME");
    ti.AddDataText("CNPJ", 0, 13, 60, "frxDbDsDadosEmpresa", "CICCGC");
    ti.AddDataText("Subtitulo", 80, 13, 140, "frxDbDsFiltrosRelatorioOut", "SUBTITULO_RELATORIO");
    ti.AddDataText("Filtros", 80, 19, 140, "frxDbDsFiltrosRelatorioOut", "FILTROS_RELATORIO");
    // A null `titulo` means the column prints under the heading of the column before it; a null
    // `mascara` leaves the value unmasked.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
        const char* mascara;
    };
    // Columns are placed by hand, from x = 0 to 277 (210 + 67 for the observation), so widening
    // one means moving those to its right.
    const Coluna colunas[] = {
        {"Data/Hora Saída", "PMDATA", 0, 20, "dd/mm/yyyy"}, {nullptr, "PMHORASAIDA", 20, 10, "hh:nn"},
        {"KM Saída", "PMODOMETRO", 31, 18, "###,###,##0"},  {"Percorrido Min", "PercorridoMin", 50, 22, nullptr},
        {"Cód.", "FOCODIGOMOTORISTA", 73, 12, nullptr},     {"Nome Motorista", "NOMEMOTORISTA", 86, 50, nullptr},
        {"Percorrido KM", "PercorridoKM", 137, 22, "###,###,##0"},
        {"Data/Hora Entrada", "PMDATAENTRADA", 160, 20, "dd/mm/yyyy"}, {nullptr, "PMHORAENTRADA", 180, 10, "hh:nn"},
        {"KM Chegada", "PMDESTINOODOMETRO", 191, 18, "###,###,##0"}, {"Observação", "PMOBSERVACAO", 210, 67, nullptr},
    };
    report::Band& cab = r->AddBand(BandKind::ColumnHeader, "Header1", 6);
    report::Band& det = r->AddBand(BandKind::Detail, "MasterData1", 5);
    det.DataSet = &dmOut->quPMC;
    int i = 0;
    // Heading and field share the column number. The hour columns are 2 and 9, so "Campo2" and
    // "Campo9" exist without a "Titulo2" or "Titulo9". Headings are 10 wider than their field:
    // "Data/Hora Saída" gets 30 and so spans the date (0 to 20) and the hour (20 to 30).
    for (const Coluna& c : colunas) {
        ++i;
        if (c.titulo)
            cab.AddLabel(QString("Titulo%1").arg(i), c.x, 1, QString::fromUtf8(c.titulo), c.largura + 10).Font.Bold = true;
        report::ReportObject& o = det.AddDataText(QString("Campo%1").arg(i), c.x, 0, c.largura, "frxDbDsPMC", c.campo);
        if (c.mascara)
            o.Mask = c.mascara;
    }
    report::Band& so = r->AddBand(BandKind::Summary, "Footer1", 8);
    so.AddLabel("Total", 110, 1, "TOTAL >>", 25).Font.Bold = true;
    // Sits at x = 137 with width 22, the same as the "Percorrido KM" column, so the total falls
    // under the values it adds.
    report::ReportObject& km = so.Add(ObjectKind::Expression, "SomaKM", 137, 1, 22, 5);
    km.Text = "Sum(frxDbDsPMC.PercorridoKM)";
    km.Mask = "###,###,##0";
    so.AddLabel("Registros", 0, 1, "Total Registros: ", 30).Font.Bold = true;
    report::ReportObject& conta = so.Add(ObjectKind::Expression, "ContaRegistros", 31, 1, 15, 5);
    conta.Text = "Count";
    conta.Mask = "0";
    report::Band& rod = r->AddBand(BandKind::PageFooter, "PageFooter1", 6);
    report::ReportObject& pagina = rod.Add(ObjectKind::SystemData, "Pagina", 220, 1, 50, 5);
    pagina.System = report::SystemKind::PageOfTotal;
    pagina.Text = "Página: ";
    report::ReportObject& emissao = rod.Add(ObjectKind::SystemData, "Emissao", 0, 1, 70, 5);
    emissao.System = report::SystemKind::DateTime;
    emissao.Text = "Emissão: ";
    UsaVisualizador(*r);
    return r;
}

// Asks for the period, writes the single filter row, loads the protocol entries and only then
// builds and shows the report.
void RelatorioMovimentoVeiculo(int veiculo)
{
    TraceScope t("[TfmVeiculo.RelatorioMovimento]");
    // The chosen caption comes back as text and is reused in the title, giving "Relatório
    // (Movimento)". Any other answer leaves before a table is touched.
    const QString resposta =
        MostraPergunta("Deseja extrair relatório com dados de Movimento do Veículo?", {"Movimento", "Sair"});
    if (resposta != "Movimento")
        return;
    // Both limits start at today and go back to today when their prompt is refused, so refusing
    // both reports the current day alone.
    QDate inicio = QDate::currentDate(), fim = QDate::currentDate();
    if (!SelecionaData("Filtro Por Data", "Informe a data inicial:", inicio))
        inicio = QDate::currentDate();
    if (!SelecionaData("Filtro Por Data", "Informe a data final:", fim))
        fim = QDate::currentDate();
    CriarDataOut();
    // The same two strings feed the SQL condition and the printed filter line, so the paper states
    // the period that was queried.
    const QString de = inicio.toString("dd/MM/yyyy"), ate = fim.toString("dd/MM/yyyy");
    const QString condicao = dmGlobal->AdicionaFiltro("pm.PmData", de, ate, db::FieldType::ftDate, "F");
    const QString onde = "where EVCODIGO = " + QString::number(veiculo);
    db::MemTable& filtros = dmOut->cdsFiltrosRelatorio;
    // The memory table is opened once and then reused. Emptying it before the append keeps exactly
    // one row, so headings of an earlier run cannot show up.
    if (!filtros.Active())
        filtros.Open();
    filtros.EmptyTable();
    filtros.Append();
    filtros.FieldByName("TITULO_RELATORIO").SetAsString("Relatório (" + resposta + ")");
    filtros.FieldByName("SUBTITULO_RELATORIO")
        .SetAsString("Veículo: " + dmGlobal->CarregaDado("EVPLACA", "AUGC20EV", onde) + " - " +
                     dmGlobal->CarregaDado("EVMODELO", "AUGC20EV", onde));
    filtros.FieldByName("FILTROS_RELATORIO").SetAsString("Data de " + de + " à " + ate);
    filtros.Post();
    dmOut->CarregaPMC(0, 0, veiculo, "M", "PMODOMETRO", condicao);
    // The report is owned here and is destroyed when this function returns.
    std::unique_ptr<report::Report> r = RelatorioVeiculosMovimento();
    ExibirRelatorioFR(*r);
}
