// The module's entries: the automated-test trigger, the window dispatcher and the host program SISTEMA.
#include "BancoShared.h"
#include "shared/uGlobal.h"
#include "shared/uModulo.h"
#include "shared/uPrincipal.h"
#include "platform/os/os.h"
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <optional>
#include <QDate>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QString Sistema() { return qEnvironmentVariable("MOR3_BUILD_DIR") + "/bin/SISTEMA"; }

} // namespace

// The child re-runs this test alone (threadsafe death tests): it finds the folder in the environment.
TEST(EntradasDoModulo, TesteAutomatizadoGravaADataETerminaComZero)
{
    std::optional<QTemporaryDir> propria;
    QString pasta = qEnvironmentVariable("MOR3_PASTA_TESTEBPL");
    if (pasta.isEmpty()) {
        propria.emplace();
        pasta = propria->path();
        qputenv("MOR3_PASTA_TESTEBPL", pasta.toLocal8Bit());
    }
    sCaminhoSistema = pasta + '/';
    SetFuncaoEncerramento(nullptr);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DispararRotinasTesteAutomatizado(true), ::testing::ExitedWithCode(0), "");
    qunsetenv("MOR3_PASTA_TESTEBPL");
    EXPECT_EQ(LerLinhasArquivo(pasta + "/Testebpl.txt"), QStringList{QDate::currentDate().toString("dd/MM/yyyy")});
}

TEST(EntradasDoModulo, ShowJanelaUgSoConheceAJanelaPrincipal)
{
    ui::ScriptedInteraction tela;
    ShowJanelaUg("fmVendas");
    EXPECT_EQ(tela.LastMessage(), "Janela não encontrada!");
    ASSERT_EQ(JanelaPrincipal(), nullptr);
    ShowJanelaUg("fmPrincipal");
    QMainWindow* primeira = JanelaPrincipal();
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_EQ(primeira->objectName(), "fmPrincipal");
    ShowJanelaUg("fmPrincipal");
    EXPECT_EQ(JanelaPrincipal(), primeira);   // created only when missing
    delete primeira;
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    EXPECT_EQ(tela.MessageTexts().size(), 1);
}

TEST(EntradasDoModulo, EncerrarProgramaTerminaNaHoraComZero)
{
    SetFuncaoEncerramento(nullptr);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EncerrarPrograma(), ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------- the host program

TEST(ProgramaSISTEMA, CarregaOModuloEMostraAJanelaPrincipal)
{
    QTemporaryDir pasta;
    const QString banco = pasta.filePath("dados.fdb");
    ASSERT_TRUE(BancoShared::CopiaModelo(banco));
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(GravarLinhasArquivo(pasta.filePath("ArqCam.ini"), {banco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));

    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("QT_QPA_PLATFORM", "offscreen");
    amb.insert("MOR3_PASTA_SISTEMA", pasta.path());
    amb.insert("MOR3_FECHAR_APOS_EXIBIR", "1");
    // the login on the command line (the password from the environment): no login window to answer
    amb.insert("MOR3_SENHA", "masterkey");
    p.setProcessEnvironment(amb);
    p.start(Sistema(), {"-open", "SYSDBA", "-", "01"});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    const QString erros = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << erros.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << erros.toStdString();
    EXPECT_TRUE(saida.contains("fmPrincipal exibida")) << saida.toStdString() << erros.toStdString();
}

TEST(ProgramaSISTEMA, SemOModuloTerminaComUm)
{
    QTemporaryDir pasta;
    const QString copia = pasta.filePath("SISTEMA");
    ASSERT_TRUE(QFile::copy(Sistema(), copia));
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(amb);
    p.start(copia, {});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("libMor3Ug70.so"));
}
