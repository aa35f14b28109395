// Printing: the PDF where no printer exists, the options of the printer set-up reaching QPrinter, raw jobs
// to files and to a CUPS queue of a cupsd the test starts itself.
#include "ApoioRelatorio.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/report/Printing.h"
#include "platform/report/Trace.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QStandardPaths>
#include <QThread>
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QByteArray>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <memory>

using namespace report;

namespace {

class Impressao : public apoio::RelatorioTeste {
protected:
    std::unique_ptr<db::MemTable> t;
    Report r{"rlImpressao"};
    void SetUp() override
    {
        os::SetSettingsFolder(dir.path());
        os::SetProgramFolder(dir.path());
        QList<QVariantList> rows;
        for (int i = 1; i <= 4; ++i) rows << QVariantList{QString("Folha %1").arg(i)};
        t = apoio::Tabela("quFolhas", {"NOME:S"}, rows);
        Band& d = r.AddBand(BandKind::Detail, "bnD", 250);
        d.DataSet = t.get();
        d.AddDataText("dtNome", 0, 0, 60, "", "NOME");
        r.Prepare();
    }
    void TearDown() override { os::SetSettingsFolder({}); }
    QByteArray Le(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

const QByteArray kEscapes = QByteArray("\x1bW1") + "CUPOM DUPLO" + QByteArray("\x1bW0") + "\r\nlinha \xe7\r\n\f";

TEST_F(Impressao, SemImpressoraGravaPdfNaPastaEAvisa)
{
    if (!os::PrinterNames().isEmpty()) GTEST_SKIP() << "há impressoras nesta estação";
    ui::ScriptedInteraction dlg;
    ui::PrintOptions o;
    o.ShowDialog = true;
    ui::PrintOptions resposta;
    resposta.Copies = 2;
    resposta.FromPage = 2;
    resposta.ToPage = 3;
    dlg.AnswerPrinter(resposta);
    os::WriteSetting("Relatorios/PastaImpressao", Caminho("saida"));
    const PrintResult p = r.Print(o);
    EXPECT_EQ(p.kind, PrintResult::Kind::PdfFile);
    EXPECT_FALSE(p.Printed());
    EXPECT_TRUE(p.file.startsWith(Caminho("saida") + "/rlImpressao_")) << p.file.toStdString();
    EXPECT_EQ(apoio::Info(p.file).pages, 2);                          // pages 2-3 only
    EXPECT_TRUE(apoio::Texto(p.file).contains("Folha 2"));
    EXPECT_EQ(dlg.LastMessage(), "Nenhuma impressora instalada. O relatório foi gravado em " + p.file + ".");
    dlg.Cancel(ui::PromptKind::Printer);
    EXPECT_EQ(r.Print(o).kind, PrintResult::Kind::Cancelled);
}

TEST_F(Impressao, DuasImpressoesSemImpressoraNoMesmoSegundoGuardamAsDuas)
{
    if (!os::PrinterNames().isEmpty()) GTEST_SKIP() << "há impressoras nesta estação";
    ui::ScriptedInteraction dlg;
    os::WriteSetting("Relatorios/PastaImpressao", Caminho("saida2"));
    ui::PrintOptions o;
    QStringList arquivos;
    for (int i = 0; i < 3; ++i) arquivos << r.Print(o).file;   // well inside one second
    arquivos.removeDuplicates();
    EXPECT_EQ(arquivos.size(), 3);
    for (const QString& f : arquivos) EXPECT_EQ(apoio::Info(f).pages, 4) << f.toStdString();
}

TEST_F(Impressao, OpcoesDoDialogoChegamAoQPrinter)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    ui::PrintOptions o;
    o.Copies = 2;
    o.FromPage = 2;
    o.ToPage = 3;
    o.Duplex = 1;
    o.Grey = true;
    ApplyOptions(printer, o, QSizeF(297, 210));
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer.fromPage(), 2);
    EXPECT_EQ(printer.toPage(), 3);
    EXPECT_EQ(printer.colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(printer.pageLayout().pageSize().size(QPageSize::Millimeter).width(), 210, 0.5);
    o.PaperWidth = 80;
    o.PaperLength = 200;
    ApplyOptions(printer, o, QSizeF(297, 210));
    EXPECT_NEAR(printer.pageLayout().fullRect(QPageLayout::Millimeter).height(), 200, 0.5);
}

TEST_F(Impressao, TextoCruParaArquivoComOsBytesExatos)
{
    const QString saida = Caminho("lp0");
    os::WriteSetting("Impressoras/Dispositivos", QString("LPT1=file:%1;\\\\CAIXA\\TERMICA=file:%1.b").arg(saida));
    RawPrinter::Send("lpt1", kEscapes);
    EXPECT_EQ(Le(saida), kEscapes);
    RawPrinter::Send("\\\\caixa\\termica", kEscapes);
    EXPECT_EQ(Le(saida + ".b"), kEscapes);
    try {
        RawPrinter::Send("LPT9", kEscapes);
        ADD_FAILURE();
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(), "Impressora LPT9 não encontrada.");
    }
}

// A cupsd of the test's own, listening on a socket in a temporary folder, with a raw queue whose output lands
// in a file. CUPS 2.4 runs nothing for a raw job on a "file:" device, so the queue uses a small backend of the
// test ("arquivo:") that copies the job into the file; FileDevice stays on as asked.
class CupsProprio {
public:
    QTemporaryDir dir;
    QProcess cupsd;
    QString socket, device;
    bool ok = false;
    QString why;
    explicit CupsProprio(const QString& queue)
    {
        const QString bin = QFileInfo::exists("/usr/sbin/cupsd") ? "/usr/sbin/cupsd" : QStandardPaths::findExecutable("cupsd");
        if (bin.isEmpty() || QStandardPaths::findExecutable("lpadmin").isEmpty()) { why = "cupsd ausente"; return; }
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        for (const char* d : {"spool", "cache", "state", "tmp", "log", "ppd", "bin/backend", "dev"}) QDir(dir.path()).mkpath(d);
        for (const char* d : {"spool", "cache", "state", "tmp", "log", "dev"}) QFile::setPermissions(dir.filePath(d), QFileDevice::Permissions(0x7777));
        for (const char* d : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"})
            QFile::link(QString("/usr/lib/cups/") + d, dir.filePath(QString("bin/") + d));
        Grava("bin/backend/arquivo", "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nout=\"${DEVICE_URI#arquivo:}\"\n"
                                     "if [ -n \"$6\" ]; then cat \"$6\" > \"$out\"; else cat > \"$out\"; fi\n");
        QFile::setPermissions(dir.filePath("bin/backend/arquivo"), QFileDevice::Permissions(0x7555));
        socket = dir.filePath("cups.sock");
        device = dir.filePath("dev/saida.prn");
        Grava("cupsd.conf", QString("Listen %1\nLogLevel warn\n<Location />\n Order allow,deny\n Allow all\n</Location>\n"
                                    "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n").arg(socket));
        Grava("cups-files.conf", QString("FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                         "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                         "ServerBin %1/bin\nDataDir /usr/share/cups\n").arg(dir.path()));
        cupsd.start(bin, {"-f", "-c", dir.filePath("cupsd.conf"), "-s", dir.filePath("cups-files.conf")});
        if (!cupsd.waitForStarted(5000)) { why = "cupsd não iniciou"; return; }
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(socket) && t.elapsed() < 10000) QThread::msleep(50);
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        QProcess admin;
        admin.start("lpadmin", {"-p", queue, "-E", "-v", "arquivo:" + device});
        admin.waitForFinished(20000);
        if (admin.exitCode() != 0) { why = "lpadmin: " + QString::fromLocal8Bit(admin.readAllStandardError()); return; }
        QProcess padrao;                               // the default printer of this server
        padrao.start("lpadmin", {"-d", queue});
        padrao.waitForFinished(10000);
        QProcess enable;
        enable.start("cupsenable", {queue});
        enable.waitForFinished(10000);
        QProcess accept;
        accept.start("cupsaccept", {queue});
        accept.waitForFinished(10000);
        ok = true;
    }
    ~CupsProprio()
    {
        qunsetenv("CUPS_SERVER");
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate();
            if (!cupsd.waitForFinished(5000)) cupsd.kill();
            cupsd.waitForFinished(2000);
        }
    }
    // The device file once the job has arrived (waits up to 30 s).
    QByteArray Recebido(int minimo = 1)
    {
        QElapsedTimer t;
        t.start();
        QByteArray b;
        while (t.elapsed() < 30000) {
            QFile f(device);
            if (f.open(QIODevice::ReadOnly)) b = f.readAll();
            if (b.size() >= minimo) {
                QThread::msleep(300);
                QFile g(device);
                if (g.open(QIODevice::ReadOnly)) b = g.readAll();
                return b;
            }
            QThread::msleep(100);
        }
        return b;
    }
    void Limpa() { QFile::remove(device); }

private:
    void Grava(const char* name, const QString& text)
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    }
};

// libcups keeps the server it first talked to for the life of the process, so the queue is tested in a
// process of its own that starts its cupsd before anything asks for printers.
TEST(ImpressaoCups, FilaCupsRecebeTextoCruEImpressao)
{
    if (!qEnvironmentVariableIsEmpty("MOR3_CUPS_FILHO")) GTEST_SKIP();
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MOR3_CUPS_FILHO", "1");
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Impressao.FilaCupsNoProcessoProprio"});
    ASSERT_TRUE(filho.waitForFinished(180000));
    const QString saida = QString::fromLocal8Bit(filho.readAllStandardOutput());
    if (saida.contains("[  SKIPPED ]")) GTEST_SKIP() << saida.section("Skipped", 1).toStdString();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test")) << saida.toStdString();
}

TEST_F(Impressao, FilaCupsNoProcessoProprio)
{
    if (qEnvironmentVariableIsEmpty("MOR3_CUPS_FILHO")) GTEST_SKIP() << "roda no processo de ImpressaoCups";
    CupsProprio cups("TESTE_RAW");
    if (!cups.ok) GTEST_SKIP() << cups.why.toStdString();
    os::WriteSetting("Impressoras/Dispositivos", "LPT1=cups:TESTE_RAW");
    RawPrinter::Send("LPT1", kEscapes);
    EXPECT_EQ(cups.Recebido(kEscapes.size()), kEscapes);
    cups.Limpa();
    RawPrinter::Send("teste_raw", kEscapes);                     // an installed queue, not in the setting
    EXPECT_EQ(cups.Recebido(kEscapes.size()), kEscapes);
    cups.Limpa();
    QStringList traco;
    const auto antes = SetTraceHandler([&](const QString& l) { traco << l; });
    EXPECT_EQ(os::DefaultPrinterName(), "TESTE_RAW");
    EXPECT_EQ(ResolvePrinter("NAO_INSTALADA"), "TESTE_RAW");
    EXPECT_EQ(traco.filter("NAO_INSTALADA").size(), 1);
    SetTraceHandler(antes);
    ui::PrintOptions o;
    o.Printer = "teste_raw";
    const PrintResult p = r.Print(o);
    EXPECT_EQ(p.kind, PrintResult::Kind::Printer);
    EXPECT_TRUE(p.Printed());
    EXPECT_EQ(p.pages, 4);
    EXPECT_TRUE(cups.Recebido(100).startsWith("%PDF"));
}

} // namespace
