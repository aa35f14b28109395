/*
 * Runs chosen tests of this same binary again, in a child process on a private X display with a
 * window manager, and gives those tests the means to read the manager's stacking order.
 * RodaComGerenciador, in the parent, starts Xvfb and then openbox, launches the child with a
 * filter and judges its exit code and output. The child knows where it is by an environment mark.
 * There the waiting functions alternate between processing Qt events and asking xprop for the root
 * window's list, since the manager acts asynchronously.
 */
#include "TelaComGerenciador.h"
#include "VigiaModal.h"
#include "platform/ui/Form.h"
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

namespace test {

namespace {

const char* const kMarcaNaTela = "MOR3_TELA_COM_GERENCIADOR";

// An empty `display` keeps the process's own DISPLAY, as the child's queries need. When xprop
// doesn't start or finish within 10 seconds the result is empty, which callers read as no answer
// yet.
QString Xprop(const QString& display, const QStringList& argumentos)
{
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    xprop.setProcessEnvironment(env);
    xprop.start("xprop", argumentos);
    if (!xprop.waitForFinished(10000)) {
        xprop.kill();
        xprop.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

void Encerra(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

} // namespace

bool TelaComGerenciador::XvfbInstalado() { return !QStandardPaths::findExecutable("Xvfb").isEmpty(); }

// display_ is set only at the very end, so an empty Display() means the start failed and Falha()
// holds the reason.
TelaComGerenciador::TelaComGerenciador()
{
    if (!XvfbInstalado()) {
        falha_ = "Xvfb não instalado";
        return;
    }
    if (QStandardPaths::findExecutable("openbox").isEmpty() || QStandardPaths::findExecutable("xprop").isEmpty()) {
        falha_ = "openbox ou xprop não instalado (scripts/setup)";
        return;
    }
    // the server writes the number of the display it found free on the descriptor given, its output here
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    QString numero;
    // One 20-second allowance covers both the server's start and the manager's.
    QDeadlineTimer prazo(20000);
    while (!prazo.hasExpired() && xvfb_.state() != QProcess::NotRunning) {
        xvfb_.waitForReadyRead(200);
        // The number may arrive in pieces, so they are joined until the line break shows it is
        // whole: "9" then "9\n" gives display ":99".
        numero += QString::fromLatin1(xvfb_.readAllStandardOutput());
        if (numero.contains('\n'))
            break;
    }
    numero = numero.trimmed();
    if (numero.isEmpty()) {
        falha_ = "Xvfb não informou o display: " + QString::fromLocal8Bit(xvfb_.readAllStandardError());
        Encerra(xvfb_);
        return;
    }
    const QString display = ":" + numero;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    openbox_.setProcessEnvironment(env);
    openbox_.setProcessChannelMode(QProcess::MergedChannels);
    openbox_.start("openbox", {"--sm-disable"});
    // the manager is up once it names itself on the root window
    while (!prazo.hasExpired() && openbox_.state() != QProcess::NotRunning) {
        if (Xprop(display, {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
            break;
        QThread::msleep(100);
    }
    if (openbox_.state() == QProcess::NotRunning || prazo.hasExpired()) {
        falha_ = "openbox não iniciou: " + QString::fromLocal8Bit(openbox_.readAll());
        Encerra(openbox_);
        Encerra(xvfb_);
        return;
    }
    display_ = display;
}

TelaComGerenciador::~TelaComGerenciador()
{
    // The manager is a client of the server, so it goes first, while its display still exists.
    Encerra(openbox_);
    Encerra(xvfb_);
}

int TelaComGerenciador::RodaNaTela(const QString& filtro, QString& saida, int esperaMs) const
{
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert(kMarcaNaTela, "1");
    // Inherited shard settings could leave the chosen test out of the child's run, and the filter
    // is given on the command line instead.
    for (const char* v : {"GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "WAYLAND_DISPLAY"})
        env.remove(v);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filtro});
    const bool terminou = filho.waitForFinished(esperaMs);
    if (!terminou) {
        filho.kill();
        filho.waitForFinished();
    }
    saida = QString::fromLocal8Bit(filho.readAll());
    // -1 marks a timeout or a crash, apart from the exit codes the test run itself returns.
    if (!terminou || filho.exitStatus() != QProcess::NormalExit)
        return -1;
    return filho.exitCode();
}

void RodaComGerenciador(const QString& filtro, int esperaMs)
{
    if (!TelaComGerenciador::XvfbInstalado())
        GTEST_SKIP() << "Xvfb is not installed";
    TelaComGerenciador tela;
    ASSERT_FALSE(tela.Display().isEmpty()) << tela.Falha().toStdString();
    QString saida;
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(tela.RodaNaTela(filtro, saida, esperaMs), 0) << saida.toStdString();
    // what the run on the display printed, for a person measuring it (MOR3_TELA_SAIDA=1)
    if (qEnvironmentVariableIsSet("MOR3_TELA_SAIDA"))
        std::printf("%s\n(%lld ms on the display)\n", qPrintable(saida), qint64(relogio.elapsed()));
    EXPECT_TRUE(saida.contains("[  PASSED  ]")) << saida.toStdString();
    // A skipped test still leaves exit code 0, so without this check a child that skipped its work
    // would count as a success.
    EXPECT_FALSE(saida.contains("[  SKIPPED ]")) << saida.toStdString();
}

bool NaTelaComGerenciador()
{
    return qEnvironmentVariableIsSet(kMarcaNaTela) && qEnvironmentVariable("QT_QPA_PLATFORM") == "xcb";
}

QList<quint64> EmpilhamentoJanelas()
{
    // "_NET_CLIENT_LIST_STACKING: window id # 0x400003, 0x600007"
    const QString lido = Xprop({}, {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
    QList<quint64> janelas;
    static const QRegularExpression id("0x[0-9a-fA-F]+");
    // The cut at '#' drops the property's name; a reply without '#', as when the property is
    // missing, gives an empty list. The order is bottom to top, so "0x400003, 0x600007" becomes
    // 4194307 and, above it, 6291463.
    for (auto m = id.globalMatch(lido.section('#', 1)); m.hasNext();)
        janelas << m.next().captured().toULongLong(nullptr, 16);
    return janelas;
}

bool EsperaGerenciadas(const QList<quint64>& janelas, int esperaMs)
{
    AtendendoJanela atendendo;   // a box waits for the manager here, not for an answer
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        // The windows belong to this thread, so its events must run for them to be shown and
        // answer the manager.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QList<quint64> pilha = EmpilhamentoJanelas();
        bool todas = true;
        for (quint64 j : janelas)
            todas = todas && pilha.contains(j);
        if (todas)
            return true;
        // Tested after the look at the stack, so even a wait of 0 checks once.
        if (relogio.elapsed() > esperaMs)
            return false;
        QThread::msleep(50);
    }
}

bool EsperaAtiva(QWidget& janela, int esperaMs)
{
    AtendendoJanela atendendo;
    QElapsedTimer relogio;
    relogio.start();
    // Only top-level windows become active, hence the comparison with window() when a child widget
    // is passed.
    while (QApplication::activeWindow() != janela.window()) {
        if (relogio.elapsed() > esperaMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

// 0 is the bottom of the stack; -1 means the manager doesn't list the window.
int PosicaoNaPilha(quint64 janela) { return int(EmpilhamentoJanelas().indexOf(janela)); }

bool EsperaAcima(quint64 acima, quint64 abaixo, int esperaMs)
{
    AtendendoJanela atendendo;
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QList<quint64> pilha = EmpilhamentoJanelas();
        const int c = int(pilha.indexOf(acima)), b = int(pilha.indexOf(abaixo));
        // Both must be listed: a missing lower window has index -1, and 0 > -1 would pass for
        // being above it.
        if (c >= 0 && b >= 0 && c > b)
            return true;
        if (relogio.elapsed() > esperaMs)
            return false;
        QThread::msleep(50);
    }
}

// `abre` must block until its modal box closes: the timer fires inside the box's own event loop,
// measures and answers it, and writes to this function's locals.
PilhaDaCaixa EmpilhamentoDaCaixa(QWidget& janela, const std::function<void()>& abre)
{
    PilhaDaCaixa p;
    bool visto = false;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        // A guarded pointer, because the waits below process events and the box may be destroyed
        // meanwhile.
        QPointer<QWidget> caixa = QApplication::activeModalWidget();
        if (!caixa || visto)
            return;
        visto = true;
        timer->stop();
        // deleteLater, since the timer is still emitting the signal that runs this code.
        timer->deleteLater();
        p.titulo = caixa->windowTitle();
        if (EsperaGerenciadas({caixa->winId(), janela.winId()})) {
            // the manager restacks right after mapping: the order is read once the box stands above, or when it
            // stayed below for the whole wait
            EsperaAcima(caixa->winId(), janela.winId());
            p.janela = PosicaoNaPilha(janela.winId());
            p.caixa = PosicaoNaPilha(caixa->winId());
        }
        if (!caixa)
            return;
        // A ui::Form closes by its modal result, a plain QDialog by done(); a modal widget of
        // another kind is left open.
        if (auto* f = dynamic_cast<ui::Form*>(caixa.data()))
            f->SetModalResult(ui::mrOk);
        else if (auto* d = qobject_cast<QDialog*>(caixa.data()))
            d->done(QDialog::Accepted);
    });
    timer->start(20);
    abre();
    return p;
}

JanelaNoTopo::JanelaNoTopo(const QString& titulo, int largura, int altura) : ui::Form("fmNoTopo")
{
    SetCaption(titulo);
    SetStayOnTop(true);
    // The edit is a child of the form, so Qt deletes it with the window.
    Add(new QLineEdit(this));
    resize(largura, altura);
}

} // namespace test
