// The Debian package as a user gets it: unpacked (dpkg-deb -x), its desktop entry's Exec line run offscreen in a
// new home, which makes the demo database with the try-it rows; then the journey's first steps on it (the customer,
// the product, a new order for the customer) from the command line and the station file. The installed tree ends
// as it was unpacked, checksum for checksum, and what the program wrote is in the home's XDG folders. Its Depends
// hold runtime packages only. Runs as the CTest entry pacote/instalado, after pacote/deb has made the package.
#include "support/TestDatabase.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Roda(const QString& programa, const QStringList& argumentos, int* codigo = nullptr,
             const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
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

} // namespace
