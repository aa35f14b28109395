// A common user changes the own password from the main window, on the loopback server.
#include "principal_fixture.h"
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <exception>
#include <functional>
#include <QByteArray>
#include <QDir>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace {

// Changes a password through the main window on a real server, then tries to connect with the old
// and the new one to see which holds. The window is built on the embedded copy, whose connections
// must close before the server opens the same file. The session then reconnects as a user created
// for the test, and a BeforeConnect hook stands for the login by supplying the password and noting
// each user name. Without a server in the environment the test is skipped.
class SenhaTeste : public PrincipalTeste {};

bool AlgumArquivoContem(const QString& pasta, const QByteArray& texto)
{
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that cannot be opened counts as not holding the text.
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto))
            return true;
    }
    return false;
}

TEST_F(SenhaTeste, UsuarioComumTrocaASuaSenhaSemASenhaDoAdministrador)
{
    const QByteArray servidor = qgetenv("MOR3_FB_SERVER");
    if (servidor.isEmpty())
        GTEST_SKIP() << "MOR3_FB_SERVER not set";
    const QString caminho = QString::fromLatin1(servidor) + ":" + copia->Path();
    // Server users are shared by all its databases, so the process id keeps simultaneous runs
    // apart.
    const QString nome = QString("MOR3S%1").arg(QCoreApplication::applicationPid());
    auto comoAdministrador = [&](const QString& sql) {
        db::Database b;
        b.DatabaseName = caminho;
        b.Params = {"user_name=SYSDBA", "password=" + qEnvironmentVariable("MOR3_FB_PASSWORD"), "lc_ctype=ISO8859_1"};
        b.Open();
        b.ExecuteImmediate(sql);
        b.Close();
    };
    // the window first, on the embedded copy; then the server opens the file alone
    TfmPrincipal& j = Janela();
    dm->quEmpresa.Close();
    dm->Database1.Close();
    copia->Db().Close();
    // A user left behind under the same name would make the creation fail; when there is none the
    // drop throws, which is expected.
    try {
        comoAdministrador("drop user " + nome);
    } catch (const std::exception&) {
    }
    comoAdministrador("create user " + nome + " password 'velha-1'");
    // Drops the user even when an ASSERT leaves the test early. The error is swallowed because an
    // exception leaving a destructor ends the program.
    struct Remove {
        std::function<void()> fn;
        ~Remove() { fn(); }
    } remove{[&] {
        try {
            comoAdministrador("drop user " + nome);
        } catch (const std::exception&) {
        }
    }};
    // Uses a connection of its own, so trying a password does not disturb the session's.
    auto conecta = [&](const QString& senha) {
        db::Database b;
        b.DatabaseName = caminho;
        b.Params = {"user_name=" + nome, "password=" + senha, "lc_ctype=ISO8859_1"};
        try {
            b.Open();
        } catch (const std::exception&) {
            return false;
        }
        b.Close();
        return true;
    };

    IbUserName = nome;
    IbPassword = "velha-1";
    dm->Database1.DatabaseName = caminho;
    // what the login gives when the connection starts again
    QString senhaDoLogin = "velha-1";
    QStringList usuariosDoLogin;
    dm->Database1.BeforeConnect = [&](db::Database& b) {
        usuariosDoLogin << IbUserName;
        IbPassword = senhaDoLogin;
        b.Params = {"user_name=" + IbUserName, "password=" + IbPassword, "lc_ctype=ISO8859_1"};
    };
    dm->Database1.Open();
    // Forgets the first connection, so the list holds just the reconnections: one for each of the
    // two attempts, hence the name twice at the end.
    usuariosDoLogin.clear();
    bGravaLog = true;

    // a wrong current password changes nothing, and the connection starts again as the same user
    tela->AnswerQuestion("Sim").AnswerPassword("errada").AnswerPassword("nova-2").AnswerPassword("nova-2");
    Executar("miPrincOutroUsuarios");
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_TRUE(conecta("velha-1"));

    // Set before the menu item runs, because the reconnection happens inside that call, when the
    // server already expects the new password.
    senhaDoLogin = "nova-2";
    tela->AnswerQuestion("Sim").AnswerPassword("velha-1").AnswerPassword("nova-2").AnswerPassword("nova-2");
    Executar("miPrincOutroUsuarios");
    EXPECT_TRUE(tela->MessageTexts().join("|").contains("Operação efetuada com sucesso!"));
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_TRUE(conecta("nova-2"));
    EXPECT_FALSE(conecta("velha-1"));
    EXPECT_EQ(usuariosDoLogin.join(","), nome + "," + nome) << "the login never comes back as the administrator";
    EXPECT_TRUE(tela->Pending() == 0);
    bGravaLog = false;
    // Proves that a trace exists; with none, the two searches below would pass without having
    // looked at anything.
    ASSERT_TRUE(AlgumArquivoContem(pasta.path(), "AlterarSenhaUsuario")) << "the change was traced";
    EXPECT_FALSE(AlgumArquivoContem(pasta.path(), "nova-2")) << "no password in the trace or any file";
    EXPECT_FALSE(AlgumArquivoContem(pasta.path(), "velha-1"));
    (void)j;
}

} // namespace
