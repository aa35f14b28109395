// The guides the build makes from docs/: the clerk's guide that "Ajuda > Conteúdo e Índice" opens, with every
// picture it shows beside it; and the installer's nightly backup and its restore, run as the guide gives them
// (taken from its Markdown) against the loopback server, on a database made here.
#include "principal/uPrincipal.h"
#include "platform/os/Station.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QTcpSocket>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The guide's shell block whose text holds `marca`, written as an executable script.
QString Script(const QString& guia, const QString& marca, const QString& destino)
{
    static const QRegularExpression bloco("```sh\\n(.*?)```", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = bloco.globalMatch(guia); it.hasNext();) {
        const QString texto = it.next().captured(1);
        if (!texto.contains(marca))
            continue;
        QFile f(destino);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(texto.toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return destino;
    }
    return {};
}

int Roda(const QString& script, const QStringList& argumentos, const QStringList& ambiente, QString* saida)
{
    QProcess p;
    QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
    // as the administrator runs them: the machine's Firebird configuration, not the test process's own
    a.remove("FIREBIRD");
    for (const QString& v : ambiente)
        a.insert(v.section('=', 0, 0), v.section('=', 1));
    p.setProcessEnvironment(a);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(script, argumentos);
    p.waitForFinished(120000);
    *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(Guias, AjudaAbreOGuiaDoBalconistaComAsSuasFiguras)
{
    os::SetProgramFolder(qEnvironmentVariable("MOR3_BUILD_DIR") + "/bin");
    const QString guia = GuiaDoBalconista();
    os::SetProgramFolder({});
    EXPECT_EQ(guia, QDir::cleanPath(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ajuda/guia-do-balconista.html"));
    const QString html = Ler(guia);
    ASSERT_FALSE(html.isEmpty());
    for (const char* capitulo : {"O cadastro do cliente", "O orçamento", "O pedido", "A nota fiscal",
                                 "As contas a receber e a baixa", "A devolução", "Os relatórios do dia"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(capitulo))) << capitulo;
    static const QRegularExpression figura("<img src=\"([^\"]+)\"");
    int figuras = 0;
    for (auto it = figura.globalMatch(html); it.hasNext(); ++figuras) {
        const QString f = it.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(guia).dir().filePath(f))) << f.toStdString();
    }
    EXPECT_GE(figuras, 20);
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(guia).dir().filePath("guia-do-instalador.html")));
}

bool ServidorOuvindo()
{
    QTcpSocket s;
    s.connectToHost("127.0.0.1", 3050);
    return s.waitForConnected(2000);
}

// The SYSDBA password of the loopback server: the tests' variable, or the server's own file (root).
QString SenhaDoServidor()
{
    if (const QString senha = qEnvironmentVariable("MOR3_FB_PASSWORD"); !senha.isEmpty())
        return senha;
    const QString arquivo = Ler("/etc/firebird/3.0/SYSDBA.password");
    static const QRegularExpression linha("^ISC_PASSWORD=\"?([^\"\\n]*)\"?$", QRegularExpression::MultilineOption);
    return linha.match(arquivo).captured(1);
}

QVariant ValorNoServidor(const QString& banco, const QString& sql)
{
    db::Database d;
    d.DatabaseName = "127.0.0.1:" + banco;
    d.Params = {"user_name=SYSDBA", "password=" + SenhaDoServidor(), "lc_ctype=ISO8859_1"};
    d.Open();
    db::Transaction t(&d);
    t.StartTransaction();
    db::Query q(&d, &t);
    q.SetSQLText(sql);
    q.Open();
    const QVariant v = q.Fields(0).AsString();
    q.Close();
    t.Commit();
    d.Close();
    return v;
}

unsigned Modo(const QString& caminho)
{
    struct stat st {};
    return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The guide's two scripts as it gives them, on a database of the loopback server: the nightly copy, readable only
// by the administrator who runs it (0600 in a folder made 0700, even one an older copy left 0755), then the restore,
// run as the administrator as the guide says, from that very copy into a new database the server then opens; a
// second restore onto it is refused. Without root the scripts get the password as the variables ISC_USER and
// ISC_PASSWORD (the guide's scripts read the server's password file only when they are not set).
TEST(Guias, CopiaDaNoiteERestauracaoDoGuiaDoInstalador)
{
    if (!ServidorOuvindo())
        GTEST_SKIP() << "no Firebird server on 127.0.0.1:3050 (scripts/fbserver start)";
    const bool administrador = ::geteuid() == 0;
    if (SenhaDoServidor().isEmpty())
        GTEST_SKIP() << "the server's SYSDBA password is unknown: set MOR3_FB_PASSWORD";
    QTemporaryDir pasta;
    ::chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    const QString guia = Ler(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/docs/guia-do-instalador.md");
    const QString copia = Script(guia, "mor3ug70-copia:", pasta.filePath("mor3ug70-copia"));
    const QString restaura = Script(guia, "mor3ug70-restaura:", pasta.filePath("mor3ug70-restaura"));
    ASSERT_FALSE(copia.isEmpty());
    ASSERT_FALSE(restaura.isEmpty());
    EXPECT_TRUE(guia.contains("sudo chmod 0755 /usr/local/sbin/mor3ug70-copia"));
    EXPECT_TRUE(guia.contains("sudo chmod 0755 /usr/local/sbin/mor3ug70-restaura"));
    EXPECT_TRUE(guia.contains("sudo /usr/local/sbin/mor3ug70-restaura /var/backups/mor3ug70/"))
        << "the guide runs the restore as the administrator";

    // the server's folder: the server's account writes there (the server may run as root or as firebird)
    const QString servidor = pasta.filePath("servidor");
    ASSERT_TRUE(QDir().mkpath(servidor));
    const passwd* firebird = ::getpwnam("firebird");
    const auto doServidor = [&](const QString& f, unsigned modo) {
        if (administrador && firebird) {
            EXPECT_EQ(::chown(QFile::encodeName(f).constData(), firebird->pw_uid, firebird->pw_gid), 0);
        }
        ::chmod(QFile::encodeName(f).constData(), administrador ? modo : 0777);
    };
    doServidor(servidor, 0770);
    const QString banco = servidor + "/EMPRESA.FDB";
    ASSERT_TRUE(test::CopiaModeloNovo(banco, {"insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('91', 'GUIA', 'N')"}));
    test::FechaConexoes(banco);
    doServidor(banco, 0660);
    const QStringList senha = administrador ? QStringList{}
                                            : QStringList{"ISC_USER=SYSDBA", "ISC_PASSWORD=" + SenhaDoServidor()};

    QString saida;
    const QString destino = pasta.filePath("copias");
    ASSERT_TRUE(QDir().mkpath(destino));
    ::chmod(QFile::encodeName(destino).constData(), 0755);   // as an older copy left it
    ASSERT_EQ(Roda(copia, {}, senha + QStringList{"BANCO=localhost:" + banco, "DESTINO=" + destino}, &saida), 0)
        << saida.toStdString();
    const QStringList copias = QDir(destino).entryList({"EMPRESA-*.fbk"}, QDir::Files);
    ASSERT_EQ(copias.size(), 1) << saida.toStdString();
    EXPECT_TRUE(QRegularExpression("^EMPRESA-\\d{4}-\\d{2}-\\d{2}\\.fbk$").match(copias[0]).hasMatch());
    EXPECT_TRUE(QDir(destino).entryList({"*.parcial"}, QDir::Files).isEmpty());
    const QString arquivo = QDir(destino).filePath(copias[0]);
    EXPECT_EQ(Modo(arquivo), 0600u) << "the copy is readable by its owner only";
    EXPECT_EQ(Modo(destino), 0700u);
    if (administrador) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
    }

    const QString novo = servidor + "/EMPRESA-RESTAURADO.FDB";
    ASSERT_EQ(Roda(restaura, {arquivo, "localhost:" + novo}, senha, &saida), 0) << saida.toStdString();
    EXPECT_EQ(ValorNoServidor(novo, "select DESCRICAO from UNMED where CODIGO = '91'").toString(), "GUIA");
    // the restore never writes over a database that exists
    EXPECT_NE(Roda(restaura, {arquivo, "localhost:" + novo}, senha, &saida), 0);
    // without the password, as a user who cannot read the server's file, it says why and restores nothing
    if (!administrador) {
        EXPECT_NE(Roda(restaura, {arquivo, "localhost:" + servidor + "/OUTRO.FDB"}, {}, &saida), 0);
        EXPECT_TRUE(saida.contains("rode como administrador")) << saida.toStdString();
    }
}

} // namespace
