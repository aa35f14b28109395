// Under a real window manager (openbox on Xvfb): the program started as the desktop starts it shows its splash,
// which stays on top, and then asks for the login; the login box is the topmost window, above the splash.
#include "BancoShared.h"
#include "support/TelaComGerenciador.h"
#include "shared/uGlobal.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A property of a window of the display this run is on, as xprop prints it ("" when it could not be read).
QString Propriedade(quint64 janela, const char* nome)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(janela), "-notype", nome});
    if (!xprop.waitForFinished(5000)) {
        xprop.kill();
        xprop.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).section('=', 1).trimmed();
}

TEST(LoginNaTela, CaixaDeLoginAcimaDoSplash)
{
    if (!test::NaTelaComGerenciador())
        GTEST_SKIP() << "runs on the display the window-manager test starts";
    QTemporaryDir pasta, casa;
    ASSERT_TRUE(pasta.isValid() && casa.isValid());
    const QString banco = pasta.filePath("dados.fdb");
    ASSERT_TRUE(BancoShared::CopiaModelo(banco));
    ASSERT_TRUE(GravarLinhasArquivo(pasta.filePath("ArqCam.ini"), {banco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    const QString sistema = QDir(qEnvironmentVariable("MOR3_BUILD_DIR")).filePath("bin/SISTEMA");
    ASSERT_TRUE(QFileInfo(sistema).isExecutable()) << sistema.toStdString();

    QProcess programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MOR3_PASTA_SISTEMA", pasta.path());
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        env.insert(v, casa.path());
    for (const char* v : {"MOR3_TELA_COM_GERENCIADOR", "MOR3_SENHA", "MOR3_DESASSISTIDO", "MOR3_FECHAR_APOS_EXIBIR"})
        env.remove(v);
    programa.setProcessEnvironment(env);
    programa.setProcessChannelMode(QProcess::MergedChannels);
    programa.start(sistema, {});
    ASSERT_TRUE(programa.waitForStarted(10000));
    struct Encerra {
        QProcess& p;
        ~Encerra()
        {
            p.terminate();
            if (!p.waitForFinished(10000)) {
                p.kill();
                p.waitForFinished(5000);
            }
        }
    } encerra{programa};

    // the login box and the splash, as the window manager lists them
    quint64 login = 0, splash = 0;
    QList<quint64> pilha;
    for (QDeadlineTimer prazo(60000); !prazo.hasExpired() && programa.state() == QProcess::Running && !login;) {
        QThread::msleep(200);
        pilha = test::EmpilhamentoJanelas();
        for (quint64 j : pilha) {
            if (Propriedade(j, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_SPLASH"))
                splash = j;
            else if (Propriedade(j, "_NET_WM_NAME").startsWith("\"Login"))
                login = j;
        }
    }
    QStringList vistas;
    for (quint64 j : pilha)
        vistas << Propriedade(j, "_NET_WM_NAME") + " " + Propriedade(j, "_NET_WM_WINDOW_TYPE");
    ASSERT_NE(login, 0u) << "no login box came up: " << vistas.join(" | ").toStdString() << "\n"
                         << QString::fromLocal8Bit(programa.readAll()).toStdString();
    ASSERT_NE(splash, 0u) << "the splash is shown while the login is asked";
    // the manager restacks right after mapping: read once it has settled
    QThread::msleep(500);
    pilha = test::EmpilhamentoJanelas();
    EXPECT_EQ(pilha.value(pilha.size() - 1), login) << "the login box is the topmost window";
    EXPECT_GT(pilha.indexOf(login), pilha.indexOf(splash)) << "the login box is above the splash";
}

// The test binary runs the test above again on a display of its own with openbox.
TEST(GerenciadorJanelas, LoginAcimaDoSplashComOpenbox) { test::RodaComGerenciador("LoginNaTela.*", 180000); }

} // namespace
