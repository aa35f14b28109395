// The Debian package as a user gets it: unpacked (dpkg-deb -x), its desktop entry's Exec line run offscreen in a
// new home, which makes the demo database with the try-it rows; then the journey's first steps on it (the customer,
// the product, a new order for the customer) from the command line and the station file. The installed tree ends
// as it was unpacked, checksum for checksum, and what the program wrote is in the home's XDG folders. Its Depends
// hold runtime packages only. Debian's own files are there and valid, and the launcher's options answer before
// anything runs. As root, on a machine whose Firebird server runs, two new accounts start it one after the other on
// a display and both reach the login, each with a demo database of its own; the server's account makes a database
// in the server's folder with the server's lock folder. Runs as the CTest entry pacote/instalado, after pacote/deb
// has made the package.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/Protect.h"
#include "support/TelaComGerenciador.h"
#include "support/TestDatabase.h"
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Roda(const QString& programa, const QStringList& argumentos, int* codigo = nullptr,
             const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment(),
             const QByteArray& entrada = {})
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!entrada.isEmpty()) {
        p.write(entrada);
        p.closeWriteChannel();
    }
    if (!p.waitForFinished(300000))
        p.kill();
    if (codigo)
        *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// Every path of the tree with its kind, mode and, for a file, its SHA-256.
QStringList Listagem(const QString& raiz)
{
    QStringList linhas;
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QFileInfo info(caminho);
        QString linha = QDir(raiz).relativeFilePath(caminho) + " " + QString::number(int(info.permissions()), 16);
        if (info.isSymLink())
            linha += " -> " + info.symLinkTarget();
        else if (info.isFile()) {
            QFile f(caminho);
            f.open(QIODevice::ReadOnly);
            linha += " " + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        } else
            linha += " /";
        linhas << linha;
    }
    linhas.sort();
    return linhas;
}

QStringList Arquivos(const QString& pasta)
{
    QStringList r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    return r;
}

class PacoteInstalado : public ::testing::Test {
protected:
    void SetUp() override
    {
        deb = qEnvironmentVariable("MOR3_PACOTE_DEB");
        if (deb.isEmpty() || !QFileInfo::exists(deb))
            GTEST_SKIP() << "sem o pacote: a entrada pacote/instalado do CTest o testa depois de pacote/deb o fazer "
                            "(ou MOR3_PACOTE_DEB=arquivo.deb)";
        raiz = pasta.filePath("raiz");
        casa = pasta.filePath("casa");
        int codigo = 0;
        const QString saida = Roda("dpkg-deb", {"-x", deb, raiz}, &codigo);
        ASSERT_EQ(codigo, 0) << saida.toStdString();
    }
    // The home of a user who never ran the program, offscreen, nobody at the screen.
    QProcessEnvironment Ambiente() const
    {
        QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"MOR3_PASTA_SISTEMA", "MOR3_DESASSISTIDO", "DISPLAY", "WAYLAND_DISPLAY"})
            a.remove(v);
        a.insert("HOME", casa);
        a.insert("XDG_CONFIG_HOME", casa + "/.config");
        a.insert("XDG_DATA_HOME", casa + "/.local/share");
        a.insert("XDG_STATE_HOME", casa + "/.local/state");
        a.insert("QT_QPA_PLATFORM", "offscreen");
        a.insert("MOR3_FECHAR_APOS_EXIBIR", "1");
        a.insert("MOR3_SENHA", "masterkey");
        a.insert("MOR3_CAPTURA_PRINCIPAL", pasta.filePath("principal.png"));
        return a;
    }
    // The desktop entry's Exec line, its program found in the unpacked tree, with the arguments given.
    QString Exec(const QStringList& argumentos, int* codigo)
    {
        QFile entrada(raiz + "/usr/share/applications/mor3ug70.desktop");
        EXPECT_TRUE(entrada.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(entrada.readAll());
        const auto m = QRegularExpression("^Exec=(.+)$", QRegularExpression::MultilineOption).match(texto);
        EXPECT_TRUE(m.hasMatch());
        QStringList linha = m.captured(1).trimmed().split(' ', Qt::SkipEmptyParts);
        linha.removeIf([](const QString& a) { return a.startsWith('%'); });
        const QString programa = linha.takeFirst();
        const QString instalado = raiz + (programa.startsWith('/') ? programa : "/usr/bin/" + programa);
        return Roda(instalado, linha + argumentos, codigo, Ambiente());
    }

    QTemporaryDir pasta;
    QString deb, raiz, casa;
};

TEST_F(PacoteInstalado, DependeSoDoQueRoda)
{
    int codigo = 0;
    const QString campos = Roda("dpkg-deb", {"-f", deb, "Depends", "Recommends"}, &codigo);
    ASSERT_EQ(codigo, 0) << campos.toStdString();
    const QString setup = qEnvironmentVariable("MOR3_SOURCE_DIR") + "/scripts/setup";
    const QStringList execucao = Roda(setup, {"--list", "runtime"}).split('\n', Qt::SkipEmptyParts);
    const QStringList fora = Roda(setup, {"--list", "build"}).split('\n', Qt::SkipEmptyParts) +
                             Roda(setup, {"--list", "test"}).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(execucao.isEmpty());
    QStringList pacotes;
    for (const QString& linha : campos.split('\n', Qt::SkipEmptyParts))
        for (const QString& d : linha.section(':', 1).split(',', Qt::SkipEmptyParts))
            pacotes << d.trimmed().section(' ', 0, 0);
    ASSERT_GT(pacotes.size(), 10) << campos.toStdString();
    for (const QString& p : pacotes) {
        EXPECT_FALSE(fora.contains(p)) << p.toStdString() << ": a build or test package";
        EXPECT_FALSE(p.endsWith("-dev")) << p.toStdString();
        // the libraries dpkg-shlibdeps found are runtime by nature; every other one is on the runtime list
        EXPECT_TRUE(p.startsWith("lib") || execucao.contains(p)) << p.toStdString() << " is not on the runtime list";
    }
    for (const char* p : {"firebird3.0-server-core", "libfbclient2", "libqt6widgets6", "qt6-qpa-plugins"})
        EXPECT_TRUE(pacotes.contains(p)) << p;
}

TEST_F(PacoteInstalado, MenuDoDesktopAbreOBancoDeDemonstracaoEGuardaTudoNaCasaDoUsuario)
{
    const QStringList antes = Listagem(raiz);
    for (const char* f : {"usr/bin/mor3ug70", "usr/lib/mor3ug70/SISTEMA", "usr/lib/mor3ug70/libMor3Ug70.so",
                          "usr/lib/mor3ug70/newdb", "usr/lib/mor3ug70/Mor3Ug70.pacote",
                          "usr/share/applications/mor3ug70.desktop",
                          "usr/share/icons/hicolor/scalable/apps/mor3ug70.svg",
                          "usr/share/icons/hicolor/48x48/apps/mor3ug70.png",
                          "usr/share/mor3ug70/ajuda/guia-do-balconista.html",
                          "usr/share/mor3ug70/ajuda/guia-do-instalador.html",
                          "usr/share/mor3ug70/ajuda/telas/jornada/06-pedido.png",
                          "usr/share/mor3ug70/modelos/impressao/qrNotaFiscalImpressao.json"})
        EXPECT_TRUE(QFileInfo::exists(raiz + "/" + f)) << f;

    // the first start from the menu: the demo database with its try-it rows, the station file, the main window
    int codigo = -1;
    QString saida = Exec({"-open", "SYSDBA", "-", "01", "-LIGALOG"}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("fmPrincipal exibida")) << saida.toStdString();
    EXPECT_TRUE(QFileInfo(pasta.filePath("principal.png")).size() > 0);
    const QString config = casa + "/.config/mor3ug70/", dados = casa + "/.local/share/mor3ug70/",
                  estado = casa + "/.local/state/mor3ug70/";
    const QString banco = dados + "demo/DEMO.FDB";
    ASSERT_TRUE(QFileInfo::exists(banco));
    QStringList estacao;
    {
        QFile f(config + "ArqCam.ini");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        estacao = QString::fromLatin1(f.readAll()).split("\r\n");
    }
    EXPECT_EQ(estacao.value(0), banco);

    // the journey's first steps: the company customer, then the product, from the command line; then a new order
    // for the consumer, which the station file's line 16 asks for right after connecting
    saida += Exec({"-open", "SYSDBA", "-", "01", "AUGC0301", "00001", "-LIGALOG"}, &codigo);
    EXPECT_EQ(codigo, 0) << saida.toStdString();
    saida += Exec({"-open", "SYSDBA", "-", "01", "ACEC1101", "00001", "-LIGALOG"}, &codigo);
    EXPECT_EQ(codigo, 0) << saida.toStdString();
    while (estacao.size() < 17)
        estacao << QString();
    estacao[16] = "00003";
    // the try-it company keeps quotations, so the order window would first ask "Vendas" or "Orçamento", which an
    // unattended start answers as cancelled: this step is the order's road
    test::ExecOn(banco, "update EA set UGCONTROLEORCAMENTO = 'N'");
    test::FechaConexoes(banco);
    {
        QFile f(config + "ArqCam.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(estacao.join("\r\n").toLatin1() + "\r\n");
    }
    saida += Exec({"-open", "SYSDBA", "-", "01", "-LIGALOG"}, &codigo);
    EXPECT_EQ(codigo, 0) << saida.toStdString();

    QString traces;
    for (const QString& t : Arquivos(estado + "SqlQuery")) {
        QFile f(estado + "SqlQuery/" + t);
        f.open(QIODevice::ReadOnly);
        traces += QString::fromUtf8(f.readAll());
    }
    EXPECT_TRUE(traces.contains("Código: AUGC0301; Chave: 00001")) << "the customer's window on its record";
    EXPECT_TRUE(traces.contains("Código: ACEC1101; Chave: 00001")) << "the product's window on its record";
    EXPECT_TRUE(traces.contains("TfmClienteJuridica")) << "the company customer opens as a legal entity";
    EXPECT_TRUE(traces.contains("TfmProduto"));
    EXPECT_TRUE(traces.contains("TfmVendas")) << "the new order of the station file's customer";

    // the try-it rows are there, on top of the demo's
    EXPECT_EQ(test::ScalarOn(banco, "select count(*) from AUGC0301 where CODIGO_CLIENTE in ('00001', '00002', '00003')")
                  .toInt(), 3);
    EXPECT_EQ(test::ScalarOn(banco, "select count(*) from ACEC1101 where ESTOQUE > 0 and PCO_VENDA > 0").toInt(), 5);
    EXPECT_EQ(test::ScalarOn(banco, "select count(*) from AFVC0901 where COD_OP between 1 and 7").toInt(), 7);
    test::FechaConexoes(banco);

    EXPECT_EQ(Listagem(raiz), antes) << "the installed tree changed";
    EXPECT_FALSE(Arquivos(casa).isEmpty());
    for (const QString& f : Arquivos(casa))
        EXPECT_TRUE(f.startsWith(".config/") || f.startsWith(".local/share/") || f.startsWith(".local/state/"))
            << f.toStdString() << " outside the XDG folders";
    EXPECT_FALSE(Arquivos(estado + "SqlQuery").isEmpty());
}

// Debian's files: the copyright in the machine-readable format, the changelog and the manual page compressed, the
// AppStream metadata that appstreamcli accepts, the Portuguese names of the menu entry; no maintainer script
// (CPack's only called ldconfig, which a private library does not need); gbak recommended, not required.
TEST_F(PacoteInstalado, TrazOsArquivosDoDebian)
{
    const QString doc = raiz + "/usr/share/doc/mor3ug70/";
    QFile copyright(doc + "copyright");
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    const QString direitos = QString::fromUtf8(copyright.readAll());
    EXPECT_TRUE(direitos.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    EXPECT_TRUE(direitos.contains("\nFiles: *\n")) << direitos.toStdString();
    int codigo = -1;
    const QString versao = Roda("dpkg-deb", {"-f", deb, "Version"}, &codigo).trimmed();
    ASSERT_EQ(codigo, 0);
    const QString historico = Roda("sh", {"-c", "zcat \"$0\" | dpkg-parsechangelog -l- -S Version", doc + "changelog.gz"},
                                   &codigo).trimmed();
    EXPECT_EQ(codigo, 0) << historico.toStdString();
    EXPECT_EQ(historico, versao) << "the changelog's last entry is the package's version";

    const QString manual = raiz + "/usr/share/man/man1/mor3ug70.1.gz";
    QProcessEnvironment semAvisos = QProcessEnvironment::systemEnvironment();
    semAvisos.insert("MANWIDTH", "80");
    semAvisos.insert("LC_ALL", "C.UTF-8");
    const QString pagina = Roda("man", {"--warnings", "-E", "UTF-8", "-l", manual}, &codigo, semAvisos);
    EXPECT_EQ(codigo, 0) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QString::fromUtf8("gestão comercial"))) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains("warning")) << pagina.toStdString();

    if (QStandardPaths::findExecutable("appstreamcli").isEmpty())
        ADD_FAILURE() << "appstreamcli is missing (scripts/setup installs appstream)";
    else {
        const QString metadados = Roda("appstreamcli", {"validate", "--no-net",
                                                        raiz + "/usr/share/metainfo/br.com.mor3ug70.mor3ug70.metainfo.xml"},
                                       &codigo);
        EXPECT_EQ(codigo, 0) << metadados.toStdString();
    }
    QFile entrada(raiz + "/usr/share/applications/mor3ug70.desktop");
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    const QString menu = QString::fromUtf8(entrada.readAll());
    EXPECT_TRUE(menu.contains(QString::fromUtf8("\nName[pt_BR]=Mor3Ug70 Gestão Comercial\n")));
    EXPECT_TRUE(menu.contains("\nComment[pt_BR]="));

    const QString controle = Roda("dpkg-deb", {"-I", deb}, &codigo);
    EXPECT_FALSE(controle.contains("postinst")) << controle.toStdString();
    EXPECT_FALSE(controle.contains("postrm")) << controle.toStdString();
    const QString campos = Roda("dpkg-deb", {"-f", deb, "Maintainer", "Depends", "Recommends"}, &codigo);
    EXPECT_FALSE(campos.contains("localhost")) << campos.toStdString();
    const QString depende = campos.section("Depends:", 1).section("Recommends:", 0, 0);
    EXPECT_FALSE(depende.contains("firebird3.0-utils")) << depende.toStdString();
    EXPECT_TRUE(campos.section("Recommends:", 1).contains("firebird3.0-utils")) << campos.toStdString();
}

// --version and --help answer and end before anything runs: no demo database, no station file, no folder in the
// home. --credencial turns the password it reads into the station's protected credential, which only the key of
// the account that ran it opens.
TEST_F(PacoteInstalado, AsOpcoesDoComandoRespondemAntesDeTudo)
{
    const QString comando = raiz + "/usr/bin/mor3ug70";
    int codigo = -1;
    const QString versao = Roda("dpkg-deb", {"-f", deb, "Version"}, &codigo).trimmed();
    EXPECT_EQ(Roda(comando, {"--version"}, &codigo, Ambiente()).trimmed(), "mor3ug70 " + versao);
    EXPECT_EQ(codigo, 0);
    const QString ajuda = Roda(comando, {"--help"}, &codigo, Ambiente());
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(ajuda.startsWith("Uso: mor3ug70")) << ajuda.toStdString();
    EXPECT_TRUE(ajuda.contains("--version")) << ajuda.toStdString();
    EXPECT_FALSE(QFileInfo::exists(casa)) << "the options ran nothing else";

    // the credential is standard output's one line (what Qt may say on standard error comes before it)
    const QString credencial = Roda(comando, {"--credencial"}, &codigo, Ambiente(), "segredo da consulta\n")
                                   .trimmed().section('\n', -1);
    ASSERT_EQ(codigo, 0) << credencial.toStdString();
    EXPECT_TRUE(os::IsProtected(credencial)) << credencial.toStdString();
    EXPECT_FALSE(credencial.contains("segredo"));
    os::SetProtectionKeyFile(casa + "/.config/Drave/Mor3Ug70.key");
    EXPECT_EQ(os::Unprotect(credencial), "segredo da consulta");
    os::SetProtectionKeyFile({});
}

// A first start that fails before the program runs ends with SISTEMA's report (a window where there is a screen,
// standard error always), never silently: a demo database that cannot be made names the file and newdb's reason,
// and a data folder that cannot be made names it. Nothing half-made is left.
TEST_F(PacoteInstalado, UmaPrimeiraAberturaQueFalhaDizPorque)
{
    // newdb's work file taken by a folder: the demo database cannot be made
    const QString demo = casa + "/.local/share/mor3ug70/demo/";
    ASSERT_TRUE(QDir().mkpath(demo + "DEMO.FDB.demo/ocupado"));
    int codigo = -1;
    QString saida = Exec({}, &codigo);
    EXPECT_EQ(codigo, 1) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("Não foi possível criar o banco de demonstração ") + demo + "DEMO.FDB"))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("Não foi possível criar o banco de dados"))) << "newdb's own reason";
    EXPECT_FALSE(QFileInfo::exists(demo + "DEMO.FDB"));
    EXPECT_FALSE(QFileInfo::exists(casa + "/.config/mor3ug70/ArqCam.ini")) << "no station file naming nothing";

    // the data folder is a file: its folders cannot be made
    ASSERT_TRUE(QDir(casa + "/.local/share/mor3ug70").removeRecursively());
    QFile bloqueio(casa + "/.local/share/mor3ug70");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    saida = Exec({}, &codigo);
    EXPECT_EQ(codigo, 1) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("Não foi possível criar as pastas"))) << saida.toStdString();
}

// ---------------------------------------------------------------- two accounts beside the Firebird server

bool ServidorOuvindo()
{
    QTcpSocket s;
    s.connectToHost("127.0.0.1", 3050);
    return s.waitForConnected(2000);
}

// The window of that title on the display (Qt adds " — " and the application's name), mapped and viewable; false
// when none is.
bool JanelaVisivel(const QString& display, const QString& titulo)
{
    QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
    a.insert("DISPLAY", display);
    const QString arvore = Roda("xwininfo", {"-root", "-tree"}, nullptr, a);
    static const QRegularExpression linha(R"re(^\s*(0x[0-9a-f]+) "([^"]*)")re", QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(arvore); it.hasNext();) {
        const auto m = it.next();
        if ((m.captured(2) == titulo || m.captured(2).startsWith(titulo + QString::fromUtf8(" — "))) &&
            Roda("xwininfo", {"-id", m.captured(1)}, nullptr, a).contains("Map State: IsViewable"))
            return true;
    }
    return false;
}

// An account of the machine made for the test, removed with its home when the test ends.
struct ContaDeTeste {
    QString nome, casa;
    ContaDeTeste(const QString& n, const QString& c) : nome(n), casa(c)
    {
        Roda("useradd", {"--create-home", "--home-dir", casa, "--shell", "/bin/sh", nome}, &criada);
    }
    ~ContaDeTeste()
    {
        if (criada == 0)
            Roda("userdel", {"--remove", nome});
    }
    int criada = -1;
};

TEST_F(PacoteInstalado, DuasContasAbremOProgramaUmaDepoisDaOutraComOServidorRodando)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: it makes two accounts with useradd and starts the program as each with runuser";
    if (!ServidorOuvindo())
        GTEST_SKIP() << "no Firebird server on 127.0.0.1:3050 (scripts/fbserver start)";
    for (const char* p : {"useradd", "userdel", "runuser", "xwininfo"})
        if (QStandardPaths::findExecutable(p).isEmpty())
            GTEST_SKIP() << p << " is missing";
    test::TelaComGerenciador tela;
    if (tela.Display().isEmpty())
        GTEST_SKIP() << "no display: " << tela.Falha().toStdString();
    // the unpacked tree within reach of the new accounts
    ::chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    const struct stat travasAntes = [] {
        struct stat st {};
        ::stat("/tmp/firebird", &st);
        return st;
    }();
    const QString comando = raiz + "/usr/bin/mor3ug70";
    for (const char* letra : {"a", "b"}) {
        const QString nome = QString("mor3t%1%2").arg(::getpid()).arg(letra);
        SCOPED_TRACE(nome.toStdString());
        ContaDeTeste conta(nome, pasta.filePath("casa-" + QString(letra)));
        ASSERT_EQ(conta.criada, 0) << "useradd " << nome.toStdString();
        // the menu's start: the account's own environment, the display, nothing of this test's
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("runuser", {"-u", nome, "--", "env", "-i", "HOME=" + conta.casa, "USER=" + nome, "LOGNAME=" + nome,
                            "PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8", "DISPLAY=" + tela.Display(), comando});
        QElapsedTimer relogio;
        relogio.start();
        bool login = false;
        while (!login && relogio.elapsed() < 240000 && p.state() != QProcess::NotRunning) {
            p.waitForFinished(500);
            login = JanelaVisivel(tela.Display(), "Login");
        }
        const qint64 segundos = relogio.elapsed() / 1000;
        p.terminate();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(10000);
        }
        const QString saida = QString::fromLocal8Bit(p.readAll());
        EXPECT_TRUE(login) << "no visible login after " << segundos << " s:\n" << saida.toStdString();
        const QString banco = conta.casa + "/.local/share/mor3ug70/demo/DEMO.FDB";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(banco).constData(), &st), 0) << saida.toStdString();
        EXPECT_EQ(st.st_uid, ::getpwnam(QFile::encodeName(nome).constData())->pw_uid) << "the account's own database";
        QFile estacao(conta.casa + "/.config/mor3ug70/ArqCam.ini");
        ASSERT_TRUE(estacao.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLatin1(estacao.readLine()).trimmed(), banco);
    }
    struct stat travasDepois {};
    ::stat("/tmp/firebird", &travasDepois);
    EXPECT_EQ(travasDepois.st_uid, travasAntes.st_uid) << "the server's lock folder is left as it was";
}

// The guide's server database: made by the server's account with the embedded engine while the server runs, in
// the server's folder, under the server's lock folder; the server then opens it.
TEST_F(PacoteInstalado, AContaDoServidorCriaOBancoNaPastaDoServidor)
{
    const QString dados = "/var/lib/firebird/3.0/data";
    const passwd* firebird = ::getpwnam("firebird");
    if (::geteuid() != 0 || !firebird || !QFileInfo(dados).isDir())
        GTEST_SKIP() << "needs root, the account firebird and " << dados.toStdString();
    if (!ServidorOuvindo() || qEnvironmentVariableIsEmpty("MOR3_FB_PASSWORD"))
        GTEST_SKIP() << "no Firebird server on 127.0.0.1:3050 with MOR3_FB_PASSWORD";
    ::chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    const QString banco = dados + QString("/MOR3-PACOTE-%1.FDB").arg(::getpid());
    struct Remove {
        QString f;
        ~Remove() { QFile::remove(f); }
    } remove{banco};
    const QString casa = QFile::decodeName(firebird->pw_dir);
    const bool cacheAntes = QFileInfo::exists(casa + "/.cache/mor3ug70");
    int codigo = -1;
    const QString saida = Roda("runuser", {"-u", "firebird", "--", "env", "-i", "HOME=" + casa, "PATH=/usr/bin:/bin",
                                           raiz + "/usr/lib/mor3ug70/newdb", banco, "--demo"}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_EQ(QFileInfo::exists(casa + "/.cache/mor3ug70"), cacheAntes) << "no lock folder of its own";
    db::Database servidor;
    servidor.DatabaseName = "127.0.0.1:" + banco;
    servidor.Params = {"user_name=SYSDBA", "password=" + qEnvironmentVariable("MOR3_FB_PASSWORD"), "lc_ctype=ISO8859_1"};
    ASSERT_NO_THROW(servidor.Open());
    db::Transaction t(&servidor);
    t.StartTransaction();
    db::Query q(&servidor, &t);
    q.SetSQLText("select count(*) from AFVT0101");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 4) << "the demo's payment terms, read through the server";
    q.Close();
    t.Commit();
    servidor.Close();
}

} // namespace
