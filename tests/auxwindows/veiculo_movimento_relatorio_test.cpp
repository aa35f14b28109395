// The vehicle movement report on a real database: the question, the period, the filter row and the movements
// of the vehicle in odometer order with their elapsed times and totals.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uVeiculo.h"
#include "platform/report/Report.h"
#include <QApplication>
#include <QDate>
#include <QTimer>
#include <memory>

namespace {

// Runs the report routine with queued answers and then examines both what it shows and what it
// prints. The routine's preview is modal and would block the test, so a timer closes it. The
// routine leaves its data loaded in dmOut, and the test builds the report a second time over that
// data to read its page texts. That second build therefore has to come after
// RelatorioMovimentoVeiculo.
class VeiculoMovimentoRelatorio : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'M', 'JOAO MOTORISTA')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS, EVCONTROLE) values "
                "(1, 'V', 'ABC-1234', 'CARGO 816', 'D', 'K')");
        // Entry 1 has the higher odometer, so sorting by entry number would print the two March
        // trips the wrong way round. Entry 3 falls outside March, and entry 4 is inside it but of
        // kind 'A'.
        Entrada(1, "2024-03-10", "07:00", "07:45", 1120, 1200, "M", "null");
        Entrada(2, "2024-03-05", "08:00", "09:30", 1000, 1120, "M", "'00007'");
        Entrada(3, "2024-04-02", "08:00", "09:00", 1200, 1300, "M", "null");
        Entrada(4, "2024-03-06", "08:00", "09:00", 1300, 1400, "A", "null");
    }
    void Entrada(int n, const char* dia, const char* saida, const char* chegada, int km1, int km2, const char* tipo,
                 const char* motorista)
    {
        // The driver's marker has no quotes around it, so that the caller can pass either null or
        // an already quoted code.
        Executa(QString("insert into ACOC81PM (PMCODIGO, PMDATA, PMHORASAIDA, PMHORAENTRADA, PMODOMETRO, "
                        "PMDESTINOODOMETRO, PMID, EVCODIGO, FOCODIGOMOTORISTA, PMDESTINOTIPO) values (%1, '%2', "
                        "'%2 %3', '%2 %4', %5, %6, '%7', 1, %8, 'F')")
                    .arg(n).arg(dia, saida, chegada).arg(km1).arg(km2).arg(tipo, motorista));
    }
};

TEST_F(VeiculoMovimentoRelatorio, MovimentosDoPeriodoComOsTotais)
{
    tela->AnswerQuestion("Movimento", "Deseja extrair relatório com dados de Movimento do Veículo?");
    tela->AnswerDate(QDate(2024, 3, 1)).AnswerDate(QDate(2024, 3, 31));
    bool mostrou = false;
    QTimer vigia;
    vigia.setInterval(20);
    // Fires inside the preview's own event loop, every 20 ms, and closes whichever modal window is
    // active; the flag proves that one really appeared.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            mostrou = true;
            w->close();
        }
    });
    vigia.start();
    RelatorioMovimentoVeiculo(1);
    vigia.stop();
    EXPECT_TRUE(mostrou);
    // the same report over what the routine loaded
    std::unique_ptr<report::Report> r = RelatorioVeiculosMovimento();
    r->Prepare();
    QStringList paginas;
    for (int i = 0; i < r->Prepared().PageCount(); ++i)
        paginas << r->Prepared().PageTexts(i);
    const QString texto = paginas.join("\n");
    db::MemTable& f = dmOut->cdsFiltrosRelatorio;
    ASSERT_EQ(f.RecordCount(), 1);
    EXPECT_EQ(f.FieldByName("TITULO_RELATORIO").AsString(), "Relatório (Movimento)");
    EXPECT_EQ(f.FieldByName("SUBTITULO_RELATORIO").AsString(), "Veículo: ABC-1234 - CARGO 816");
    EXPECT_EQ(f.FieldByName("FILTROS_RELATORIO").AsString(), "Data de 01/03/2024 à 31/03/2024");
    // The times are arrival minus departure, 09:30 - 08:00 and 07:45 - 07:00, and the total is 120
    // + 80 = 200 km.
    for (const char* t : {"05/03/2024", "10/03/2024", "01:30", "00:45", "JOAO MOTORISTA", "TOTAL >>", "200",
                          "Total Registros: ", "Página:", "Emissão:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("02/04/2024"));
    EXPECT_FALSE(texto.contains("06/03/2024"));
    EXPECT_LT(texto.indexOf("05/03/2024"), texto.indexOf("10/03/2024"));   // odometer order
}

TEST_F(VeiculoMovimentoRelatorio, SairNaoImprimeNada)
{
    tela->AnswerQuestion("Sair", "Deseja extrair relatório");
    RelatorioMovimentoVeiculo(1);   // a window shown would wait here
    // Nothing left in the queue shows that the question was really asked and answered.
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace
