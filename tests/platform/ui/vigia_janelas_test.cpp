// No test waits for ever on a window: a modal form and a box that nobody answers fail their test within a few
// seconds, naming the window, and the test goes on to its end. The unanswered windows are opened in this binary run
// again (a test that fails on purpose has no place in the suite's own run).
#include "platform/ui/Form.h"
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const char* const kFilho = "MOR3_VIGIA_JANELAS_FILHO";

class JanelasSemResposta : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kFilho))
            GTEST_SKIP() << "opened only in the run VigiaJanelas starts";
    }
};

TEST_F(JanelasSemResposta, FormularioModal)
{
    ui::Form f("fmSemResposta");
    f.SetCaption("Janela Que Ninguém Responde");
    EXPECT_EQ(f.ShowModal(), ui::mrCancel) << "declined";
}

TEST_F(JanelasSemResposta, Caixa)
{
    QMessageBox caixa(QMessageBox::Question, "Pergunta Sem Resposta", "Continuar?", QMessageBox::Yes | QMessageBox::No);
    caixa.setObjectName("caixaSemResposta");
    caixa.setEscapeButton(QMessageBox::No);
    EXPECT_EQ(caixa.exec(), QMessageBox::No) << "declined";
}

TEST(VigiaJanelas, JanelaSemRespostaFalhaOTesteComOSeuNome)
{
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kFilho, "1");
    env.insert("MOR3_ESPERA_JANELA_MS", "1000");
    for (const char* v : {"GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHUFFLE"})
        env.remove(v);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=JanelasSemResposta.*"});
    // a generous bound on a busy machine: each window is declined once the watch has counted its wait
    const bool terminou = filho.waitForFinished(240000);
    if (!terminou) {
        filho.kill();
        filho.waitForFinished();
    }
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    ASSERT_TRUE(terminou) << "a window nobody answered kept its test waiting\n" << saida.toStdString();
    EXPECT_NE(filho.exitCode(), 0) << saida.toStdString();
    for (const char* nome : {"fmSemResposta", "Janela Que Ninguém Responde", "caixaSemResposta", "Pergunta Sem Resposta"})
        EXPECT_TRUE(saida.contains(QString::fromUtf8(nome))) << nome << "\n" << saida.toStdString();
    EXPECT_EQ(saida.count("no answer within"), 2) << saida.toStdString();
    EXPECT_TRUE(saida.contains("[  FAILED  ] JanelasSemResposta.FormularioModal")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("[  FAILED  ] JanelasSemResposta.Caixa")) << saida.toStdString();
}

} // namespace
