/*
 * Prints the location report: plate, situation, model, contract, departure date and protocol
 * number. The rows come from the same statement as the other vehicle reports, so the same filters
 * apply, and Prepara must open the query before the report is shown. Situation, contract, date and
 * protocol are not in that statement; LinhaLocalizacaoVeiculo looks them up while the lines print.
 */
#include "auxwindows/uVeiculoRelatorioImpLoc.h"
#include "auxwindows/uTituloRelatorioOut.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "reports/uVisualizadorRelatorio.h"

TqrVeiculoRelatorioImpLoc::TqrVeiculoRelatorioImpLoc()
    : report::Report("qrVeiculoRelatorioImpLoc"),
      quVeiculo(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVeiculo")
{
    using report::BandKind;
    using report::ObjectKind;
    Title = "Relatório de Veículos e Equipamentos";
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    SetDataSet("quVeiculo", &quVeiculo);
    BandaTituloOut(*this, 22, "Relatório de Veículos e Equipamentos", 50, 100, 140, "qrlaVeiculos", "Veículos");

    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnTitulos", 6);
    const std::pair<const char*, double> titulos[] = {{"Placa", 0},     {"Situação", 25},   {"Veículo", 55},
                                                      {"Contrato", 110}, {"Data Saída", 135}, {"PMC", 165}};
    for (const auto& [t, x] : titulos)
        cab.AddLabel(QString("qrla") + QString::fromUtf8(t).left(4), x, 1, QString::fromUtf8(t), 28).Font.Bold = true;
    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
    det.DataSet = &quVeiculo;
    det.AddDataText("qrtePlaca", 0, 0, 24, "quVeiculo", "EVPLACA");
    // This label and the three others with empty text are placeholders that BeforePrint finds by
    // name; renaming one means changing its lookup too.
    det.AddLabel("qrteSituacao", 25, 0, {}, 28);
    det.AddDataText("qrteVeiculo", 55, 0, 54, "quVeiculo", "EVMODELO");
    det.AddLabel("qrteContrato", 110, 0, {}, 24);
    det.AddLabel("qrteDataSaida", 135, 0, {}, 28);
    det.AddLabel("qrtePMC", 165, 0, {}, 24);
    // Runs for every detail line and overwrites all four labels, so no value of the previous line
    // remains. Each call costs two further queries.
    det.BeforePrint = [this](report::Band&, bool&) {
        const LocalizacaoVeiculo l = LinhaLocalizacaoVeiculo(quVeiculo.FieldByName("EVCODIGO").AsInteger());
        FindObject("qrteSituacao")->Text = l.situacao;
        // Padded to six digits: contract 42 prints as "000042", and a vehicle without an open
        // contract shows "000000". The protocol number follows the same rule, while a missing date
        // prints blank.
        FindObject("qrteContrato")->Text = QString("%1").arg(l.contrato, 6, 10, QChar('0'));
        FindObject("qrteDataSaida")->Text = l.saida.isValid() ? l.saida.toString("dd/MM/yyyy") : QString();
        FindObject("qrtePMC")->Text = QString("%1").arg(l.pmc, 6, 10, QChar('0'));
    };
    report::Band& rod = AddBand(BandKind::Summary, "qrbnRodape", 6);
    rod.AddLabel("qrlaTotalRegistros", 0, 1, "Total de Registros", 34).Font.Bold = true;
    report::ReportObject& conta = rod.Add(ObjectKind::Expression, "qrexTotalRegistros", 36, 1, 20, 5);
    conta.Text = "Count";
    conta.Mask = "0";
    UsaVisualizador(*this);
}

// The query is closed before its text is replaced, so the report can be prepared again with
// another filter.
void TqrVeiculoRelatorioImpLoc::Prepara(const FiltroVeiculoRelatorio& f)
{
    const QString sql = SQLRelatorioVeiculo(f);
    if (bDetectarErroSQL)
        MostraAviso("Relatório com Filtro: " + sql);
    quVeiculo.Close();
    quVeiculo.SetSQLText(sql);
    quVeiculo.Open();
}
