// The cargo-movement list on a real database: every kind of entry, the plate compared with the user's
// wildcards and always as a quoted value, the period, and the totals of the print.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uPMC.h"
#include "auxwindows/uRelatorioPMC.h"
#include "auxwindows/uRelatorioPMCImp.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

// Stores three cargo movements for three vehicles and checks which of them the report selects and
// what weights it adds up. Codigos prepares the report's query without opening any window, for the
// filter checks. The other case goes through the windows: the protocol window opens the filter
// window, which prints to the preview.
class PmcRelatorio : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO) values (1, 'V', 'ABC-1234', 'CARGO 816')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO) values (3, 'V', 'XYZ-9999', 'STRADA')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO) values (4, 'V', 'ABD-5678', 'UNO')");
        Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, FOCODIGO, PMDESTINO, PMPESO, PMID, "
                "PMCONTAINERRETIRA, PMDESTINOTIPO) values (1, '2024-03-01', 1, '00003', '00001', 1000, 'M', '9', 'C')");
        Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, PMPESO, PMID, PMDESTINOTIPO) values "
                "(2, '2024-03-05', 4, 500, 'A', 'F')");
        Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, PMPESO, PMID, PMDESTINOTIPO) values "
                "(3, '2024-04-10', 3, 250, 'I', 'F')");
    }
    void TearDown() override
    {
        // The filter window was opened from the protocol window and is closed first. Both checks
        // are needed because the case that uses only Codigos opens neither.
        if (fmRelatioPMC)
            fmRelatioPMC->Close();
        if (fmPMC)
            fmPMC->Close();
        // Runs deletions that were posted for later. With no event loop running, such objects
        // would otherwise outlive the base's TearDown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoJanelas::TearDown();
    }
    QStringList Codigos(const FiltroRelatorioPMC& f)
    {
        TqrRelatorioPMCImp r;
        r.Prepara(f);
        QStringList c;
        // Starts reading where Prepara leaves the query, on its first row, so the codes come out
        // in the report's own order.
        for (; !r.quPMC.Eof(); r.quPMC.Next())
            c << r.quPMC.FieldByName("PMCODIGO").AsString();
        return c;
    }
};

TEST_F(PmcRelatorio, PlacaComCoringasEPeriodoNarram)
{
    // An empty plate or a default QDate sets no condition. "AB%" takes both ABC-1234 and ABD-5678,
    // and the March period drops movement 3, dated 10 April.
    struct Caso {
        FiltroRelatorioPMC filtro;
        QStringList codigos;
    } casos[] = {
        {{}, {"1", "2", "3"}},
        {{"AB%", {}, {}}, {"1", "2"}},
        {{{}, QDate(2024, 3, 1), QDate(2024, 3, 31)}, {"1", "2"}},
        {{"XYZ-9999", {}, {}}, {"3"}},
        {{"AB' or '1'='1", {}, {}}, {}},   // a quoted value: no row, no error
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Codigos(c.filtro), c.codigos) << c.filtro.placa.toStdString();
}

TEST_F(PmcRelatorio, AJanelaDoProtocoloAbreOFiltroEAImpressaoSomaOsPesos)
{
    ShowJanelaOut("fmPMC");
    ASSERT_NE(fmPMC, nullptr);
    fmPMC->findChild<QAbstractButton*>("bbImprimir")->click();
    ASSERT_NE(fmRelatioPMC, nullptr);
    TfmRelatioPMC& j = *fmRelatioPMC;
    EXPECT_EQ(j.windowTitle(), "Relatório de PMC");
    Retrato(j, "pmc_relatorio");
    const QString texto = TextosDoVisualizador([&] { j.findChild<QAbstractButton*>("bbVisualizar")->click(); }).join("\n");
    // The total is 1000 + 500 + 250 = 1750, printed with a point for thousands and a comma for
    // decimals.
    for (const char* t : {"Relatório de PMC", "Rel. PMC", "Cont. R    Cont. C", "Peso Total", "1.750,00",
                          "Total Registros", "ABD-5678"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    j.findChild<QLineEdit*>("edDataInicial")->setText("01/03/24");
    j.findChild<QLineEdit*>("edDataFinal")->setText("31/03/24");
    EXPECT_EQ(j.Filtro().inicio, QDate(2024, 3, 1));
    EXPECT_EQ(j.Filtro().fim, QDate(2024, 3, 31));
    // With the April movement outside the period, 1000 + 500 = 1500 remains.
    const QString marco = TextosDoVisualizador([&] { j.Imprime(true); }).join("\n");
    EXPECT_TRUE(marco.contains("1.500,00")) << marco.toStdString();
}

} // namespace
