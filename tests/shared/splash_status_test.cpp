// The progress window of long loops: the rotating symbol, the lines, the remaining time, Esc, and the grid export
// that drives it.
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "shared/uSplashStatus.h"
#include "shared/uXls.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fixture for the splash tests. They all drive one global window, fmSplashStatus, which
// AtualizarSplashStatus opens on the first call, updates on later ones and frees when its last
// argument is true.
class SplashStatus : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Covers tests that end with the window still open; after a normal close the pointer is
        // null and delete does nothing.
        delete fmSplashStatus;
        // The clock and abort hooks installed by tests capture locals by reference, so they must
        // be dropped before another test can call them.
        DefinirRelogioSplash({});
        DefinirAbortoCentro({});
    }
    QString UltimaLinha() const { return fmSplashStatus->mePrompt->document()->lastBlock().text(); }
    void Tecla(int tecla)
    {
        // sendEvent delivers at once and leaves ownership with the caller, so the event can live
        // on the stack and its effect can be checked on return.
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(fmSplashStatus, &e);
    }
};

TEST_F(SplashStatus, SimboloGiraNoFimDaUltimaLinha)
{
    const QString linha = "Aguarde (Pressione <ESC> para Cancelar)...";
    AtualizarSplashStatus("Exportando", "|", 10, false);
    ASSERT_TRUE(fmSplashStatus);
    EXPECT_EQ(UltimaLinha(), linha + "...|");
    QString fins;
    for (int i = 0; i < 4; ++i) {
        AtualizarSplashStatus("Exportando", "|", 0, false);
        fins += UltimaLinha().right(1);
    }
    EXPECT_EQ(fins, "/-\\|");
    EXPECT_EQ(UltimaLinha(), linha + "...|");
    // The opening call counts too: 1 + 4 calls with a symbol put the bar at 5.
    EXPECT_EQ(fmSplashStatus->ProgressBar->value(), 5);
    AtualizarSplashStatus("  Outra etapa  ", "", 0, false);
    EXPECT_EQ(UltimaLinha(), "Outra etapa");
    EXPECT_EQ(fmSplashStatus->ProgressBar->value(), 5) << "a line does not advance the bar";
    AtualizarSplashStatus("Fim", "", 0, true);
    EXPECT_FALSE(fmSplashStatus) << "closing frees it";
}

TEST_F(SplashStatus, TempoRestante)
{
    QDateTime agora(QDate(2024, 3, 1), QTime(10, 0));
    // The lambda reads agora by reference, so changing the variable moves the window's clock
    // without waiting.
    DefinirRelogioSplash([&] { return agora; });
    AtualizarSplashStatus("Calculando", "", 10, false);
    fmSplashStatus->TimerTempoRestanteTimer();
    EXPECT_EQ(fmSplashStatus->LabelTempoRestante->text(), "") << "the bar at 0";
    for (int i = 0; i < 5; ++i) AtualizarSplashStatus("Calculando", "|", 0, false);
    // 5 of 10 steps in 30 seconds leave 5 more at the same pace, hence 00:00:30.
    agora = agora.addSecs(30);
    fmSplashStatus->TimerTempoRestanteTimer();
    EXPECT_EQ(fmSplashStatus->LabelTempoRestante->text(), "Tempo restante: 00:00:30");
    // Long runs: whole days counted, hours past 24 in full.
    EXPECT_EQ(TextoTempoRestante(20 * 3600, 5, 10), "Tempo restante: 20:00:00");
    EXPECT_EQ(TextoTempoRestante(25 * 3600, 5, 10), "Tempo restante: 25:00:00");
    // Together with the earlier 30 seconds this makes exactly 25 hours, past midnight, which must
    // not wrap to 01:00:00.
    agora = agora.addSecs(25 * 3600 - 30);
    fmSplashStatus->TimerTempoRestanteTimer();
    EXPECT_EQ(fmSplashStatus->LabelTempoRestante->text(), "Tempo restante: 25:00:00");
}

TEST_F(SplashStatus, EscPedeParadaEOutraTeclaDesfaz)
{
    bool centro = false;
    DefinirAbortoCentro([&](bool a) { centro = a; });
    AtualizarSplashStatus("Exportando", "", 3, false);
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(fmSplashStatus->bAbortar);
    EXPECT_TRUE(centro);
    // The stop request is not final: this key clears the flag and passes false to the hook as
    // well.
    Tecla(Qt::Key_A);
    EXPECT_FALSE(fmSplashStatus->bAbortar);
    EXPECT_FALSE(centro);
}

// Adds a 12-row table and its grid, so the bar's expected maximum is the row count.
class ExportacaoComSplash : public SplashStatus {
protected:
    void SetUp() override
    {
        t.AddField("ID", db::FieldType::ftInteger);
        t.AddField("NOME", db::FieldType::ftString, 20);
        t.CreateDataSet();
        for (int i = 1; i <= 12; ++i) {
            t.Append();
            t.FieldByName("ID").SetAsInteger(i);
            t.FieldByName("NOME").SetAsString("Linha " + QString::number(i));
            t.Post();
        }
        grade = std::make_unique<ui::DBGrid>(&t);
        grade->AddColumn("ID");
        grade->AddColumn("NOME");
        grade->ApplyColumns();
    }
    // The grid holds a pointer to t, so t is declared first and therefore destroyed last.
    db::MemTable t{"mtExporta"};
    std::unique_ptr<ui::DBGrid> grade;
    QTemporaryDir pasta;
};

TEST_F(ExportacaoComSplash, MostraAvancaEFecha)
{
    int maximo = -1, posicao = -1;
    QString texto;
    QTimer vigia;
    // GridToExcelFile returns only when the window is gone. A zero-interval timer looks at it
    // during the export, whenever the export lets events run.
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // Skipping ticks without a window keeps the last values seen before it closed; -1 would
        // mean it was never seen.
        if (!fmSplashStatus) return;
        maximo = fmSplashStatus->ProgressBar->maximum();
        posicao = fmSplashStatus->ProgressBar->value();
        texto = fmSplashStatus->mePrompt->toPlainText();
    });
    vigia.start();
    ASSERT_TRUE(GridToExcelFile(grade.get(), pasta.filePath("doze.xlsx")));
    EXPECT_EQ(maximo, 12);
    EXPECT_EQ(posicao, 12);
    EXPECT_TRUE(texto.contains("Exportando os Dados para Excel"));
    EXPECT_FALSE(fmSplashStatus) << "closed at the end";
}

TEST_F(ExportacaoComSplash, EscParaEGuardaOQueFoiGravado)
{
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (fmSplashStatus && fmSplashStatus->ProgressBar->value() == 5) Tecla(Qt::Key_Escape);
    });
    vigia.start();
    EXPECT_FALSE(GridToExcelFile(grade.get(), pasta.filePath("parcial.xlsx")));
    // A false result means the export was interrupted, not that there is no file.
    EXPECT_TRUE(QFile::exists(pasta.filePath("parcial.xlsx")));
    EXPECT_FALSE(fmSplashStatus);
}

} // namespace
