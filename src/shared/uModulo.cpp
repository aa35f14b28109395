// The module's entries: start-up, data modules, the window dispatcher and the automated test trigger.
#include "shared/uModulo.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/db/EngineFolders.h"
#include "platform/os/os.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Style.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/Translations.h"
#include "platform/ui/UnattendedInteraction.h"
#include "shared/uGlobal.h"
#include "core/uPrincipal.h"
#include "shared/uReci.h"
#include "shared/uTesteAutomatizado.h"
#include "platform/ui/Timer.h"
#include "ui_uSplash.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <exception>
#include <QCoreApplication>
#include <QDate>
#include <QIODevice>
#include <QLatin1String>
#include <QMainWindow>
#include <QString>
#include <QWidget>

namespace {

// The start-up splash: the product picture, the progress text, the gauge and, in the full layout, the
// blinking notice of an unstable version.
class TSplashForm : public QWidget, public Ui::TSplashForm {
public:
    explicit TSplashForm(bool compacto)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          tiTempo(this, 500, false)
    {
        setupUi(this);
        tiTempo.setObjectName("tiTempo");
        setAttribute(Qt::WA_TranslucentBackground);   // the yellow background is the transparent colour
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFixedSize(383, 206);
        gaProgesso->setRange(0, 0);
        tiTempo.OnTimer = [this] { tiTempoTimer(); };
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setApplicationDisplayName(imLogo->toolTip());
            if (const QScreen* tela = QGuiApplication::primaryScreen())
                move(tela->availableGeometry().center() - rect().center());
            // the active window, when there is one, owns the splash's window
            if (QWidget* ativa = QApplication::activeWindow()) {
                winId();
                if (windowHandle() && ativa->windowHandle())
                    windowHandle()->setTransientParent(ativa->windowHandle());
            }
        }
        if (!compacto) {
            paVersaoNE->show();
            tiTempo.SetEnabled(true);
        }
    }
    void Status(const QString& texto)
    {
        paAndamento->setText(texto);
        Log("[SplashForm]", texto);
    }
    void tiTempoTimer()
    {
        if (!paVersaoNE->isHidden())
            laVersaoNE->setVisible(laVersaoNE->isHidden());
    }
    ui::Timer tiTempo;
};

TSplashForm* SplashForm = nullptr;
// The window that was active when the progress showed: it is the active one again when the progress goes,
// as the rules that run under it read the active window's name.
QPointer<QWidget> janelaSobSplash;

void FechaSplash()
{
    if (SplashForm) {
        // freed now: a long click shows and hides it once per item, and a later delete waits for the click's end
        SplashForm->close();
        delete std::exchange(SplashForm, nullptr);
    }
    if (QWidget* w = janelaSobSplash.data(); w && w->isVisible() && QApplication::activeWindow() != w &&
                                             qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
    }
    janelaSobSplash.clear();
}

// The actions of TdmGlobal.PreparaSplashForm: "Mostrar" (the number is the gauge's total), "Incrementar",
// "Atualizar" (text when given, total when the number is above 0), "Inc" or "Avancar" (text when given, the
// gauge at the number) and "Ocultar".
void PreparaSplash(int numero, const QString& texto, const QString& acao)
{
    auto eh = [&acao](const char* nome) { return acao.trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; };
    // a loop that steps the gauge per row repaints it once it moved 2 % of its range and 100 ms went by (a
    // slow loop at least every second): painting each step cost more than the rows themselves
    static QElapsedTimer ultimaPintura;
    static int valorPintado = 0;
    // "Avancar" is taken as "Inc" (the gauge at the number): a step too, not an unknown action
    // that repainted the panel at every row and never moved the gauge
    const bool avanca = eh("Avancar");
    const bool passo = eh("Incrementar") || eh("Inc") || avanca;
    const auto pintaPasso = [] {
        if (!SplashForm || !ultimaPintura.isValid())
            return true;
        const qint64 ms = ultimaPintura.elapsed();
        if (ms >= 1000)
            return true;
        if (ms < 100)
            return false;
        const QProgressBar* g = SplashForm->gaProgesso;
        const qint64 faixa = qint64(g->maximum()) - g->minimum();
        return faixa <= 0 || std::abs(qint64(g->value()) - valorPintado) * 50 >= faixa;
    };
    const bool pinta = !passo || pintaPasso();
    if (pinta)
        QCoreApplication::processEvents();
    if (eh("Ocultar")) {
        FechaSplash();
        return;
    }
    if (!SplashForm)
        SplashForm = new TSplashForm(true);
    SplashForm->paProgesso->show();
    QProgressBar* g = SplashForm->gaProgesso;
    // the gauge repaints itself at once on each visible step; between paintings it only marks itself dirty
    struct SemPintura {
        QWidget* w;
        ~SemPintura()
        {
            if (w)
                w->setUpdatesEnabled(true);
        }
    } semPintura{pinta ? nullptr : g};
    if (!pinta)
        g->setUpdatesEnabled(false);
    if (eh("Mostrar")) {
        if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != SplashForm)
            janelaSobSplash = ativa;
        g->setRange(0, std::max(numero, 0));
        g->setValue(0);
        SplashForm->Status(texto);
        SplashForm->show();
        SplashForm->raise();
    } else if (eh("Incrementar")) {
        if (g->maximum() > 0 && g->value() < g->maximum())
            g->setValue(std::max(g->value(), 0) + 1);
        if (!texto.isEmpty())
            SplashForm->Status(texto);
    } else if (eh("Atualizar")) {
        if (!texto.isEmpty())
            SplashForm->Status(texto);
        if (numero > 0)
            g->setMaximum(numero);
    } else if (eh("Inc") || avanca) {
        if (!texto.isEmpty())
            SplashForm->Status(texto);
        if (numero > g->maximum())
            g->setMaximum(numero);
        g->setValue(std::max(numero, 0));
    }
    if (pinta) {
        SplashForm->repaint();
        ultimaPintura.start();
        valorPintado = g->value();
    }
}

const bool splashRegistrado = [] {
    RegistrarSplash(PreparaSplash);
    return true;
}();

void CriarDataModules()
{
    if (!dmGlobal) {
        auto* dm = new TdmGlobal(qApp);
        dmGlobal = dm;
        dm->DataModuleCreate();
    }
    if (!dmReci)
        dmReci = new TdmReci(qApp);
}

} // namespace

QWidget* MostrarSplash(bool compacto)
{
    if (!SplashForm)
        SplashForm = new TSplashForm(compacto);
    SplashForm->show();
    return SplashForm;
}

extern "C" void ConfiguracoesIniciais(bool compactSplash, bool showSplash)
{
    // the embedded engine's lock and temporary folders of this user, before anything attaches
    const db::EngineFolders pastasMotor = db::PrepareEngineFolders();
    // before the first trace: an installed tree writes its traces in the user's folders
    EscolhePastasEstacao();
    TraceScope t("[ConfiguracoesIniciais]");
    // nobody answers a window in this run: every message to standard error, every question cancelled
    static ui::UnattendedInteraction desassistida;
    if (ExecucaoDesassistida())
        ui::SetInteraction(&desassistida);
    // the one message hook of the application: the general mode until a window asks for another
    ui::InstallMessageHook();
    // Qt's own buttons and dialogs speak the system's language
    if (!ui::InstallQtTranslations())
        t("Traduções do Qt (qtbase_pt_BR) não encontradas: os textos do Qt ficam em inglês");
    // the forms' design font and their desktop habits, before the first window
    ui::ApplyFormStyle();
    ui::ApplyFormFont();
    if (!pastasMotor.failure.isEmpty()) {
        MostraAviso("Falha ao iniciar o sistema.\nNão foi possível preparar o banco de dados: " + pastasMotor.failure + ".");
        EncerrarPrograma(SaidaEtapaInicio);
        return;
    }
    try {
        if (showSplash && !SplashForm) {
            MostrarSplash(compactSplash);
            SplashForm->Status("Carregando janela principal...");
        }
        CriarJanelaPrincipal();
        if (SplashForm)
            SplashForm->Status("Conectando ao banco de dados...");
        CriarDataModules();
        FechaSplash();
        if (QMainWindow* principal = JanelaPrincipal())
            principal->show();
    } catch (const std::exception& e) {
        FechaSplash();
        if (!OperacaoAbortada(e)) {
            TratarExcecaoBanco("ConfiguracoesIniciais", e);
            MostraAviso("Falha ao iniciar o sistema.\n" + TraduzirExcecao(e));
        }
        // a start that did not finish never leaves the program running without its main window
        if (!ProgramaEncerrado())
            EncerrarPrograma(SaidaEtapaInicio);
    }
}

// The orderly end of a session asked by the system (SIGTERM, SIGINT): what the main window's close does,
// without any question: pending work committed, the connection closed, the engine shut down, exit code 0.
extern "C" void EncerrarPorSinal()
{
    Log("[EncerrarPorSinal]", "Encerramento pedido pelo sistema operacional.");
    try {
        if (dmGlobal && dmGlobal->Database1.Connected() && dmGlobal->IBTransaction1.InTransaction())
            dmGlobal->IBTransaction1.CommitRetaining();
    } catch (const std::exception& e) {
        Log("[EncerrarPorSinal]", db::ExceptionMessage(e));
    }
    // the engine's shutdown closes every attachment and its threads in one go
    db::ShutdownEngine();
    EncerrarPrograma(SaidaNormal);
}

// "mor3ug70 --credencial": the protected credential of a station that logs in by itself (line 12 of its station
// file), made from the password read on standard input (not shown while typed) with the key of the account that
// runs it, printed on standard output. Only that account, on that machine, can use it.
extern "C" int ProtegeCredencialEstacao()
{
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    termios antes {};
    if (terminal) {
        std::fputs("Senha do usuário do Mor3Ug70 que a estação usa: ", stderr);
        ::tcgetattr(STDIN_FILENO, &antes);
        termios sem = antes;
        sem.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &sem);
    }
    std::string senha;
    std::getline(std::cin, senha);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
        std::fputs("\n", stderr);
    }
    if (!senha.empty() && senha.back() == '\r')
        senha.pop_back();
    if (senha.empty()) {
        std::fputs("mor3ug70: nenhuma senha informada.\n", stderr);
        return 2;
    }
    try {
        std::printf("%s\n", qPrintable(os::Protect(QString::fromStdString(senha))));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mor3ug70: %s\n", e.what());
        return 1;
    }
}

extern "C" void CriarDataUg()
{
    TraceScope t("[CriarDataUg]");
    try {
        CriarDataModules();
    } catch (const std::exception& e) {
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("CriarDataUg", e);
    }
}

extern "C" void ShowJanelaUg(const char* windowName)
{
    const QString nome = QString::fromUtf8(windowName ? windowName : "");
    TraceScope t("[ShowJanelaUg]");
    t("Janela:" + nome);
    if (nome.compare("fmPrincipal", Qt::CaseInsensitive) == 0) {
        if (QMainWindow* principal = CriarJanelaPrincipal()) {
            principal->show();
            principal->raise();
            return;
        }
    }
    MostraAviso("Janela não encontrada!");
}

extern "C" void DispararRotinasTesteAutomatizado(bool gravarArquivo)
{
    TraceScope t("[DispararRotinasTesteAutomatizado]");
    if (gravarArquivo) {
        const QString pasta = sCaminhoSistema.isEmpty() ? os::ProgramFolder() + '/' : sCaminhoSistema;
        QFile f(pasta + "Testebpl.txt");
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            f.write(QDate::currentDate().toString("dd/MM/yyyy").toLatin1() + "\n");
            f.close();
        } else {
            Log("[DispararRotinasTesteAutomatizado]", "Não foi possível gravar " + f.fileName());
        }
        EncerrarPrograma();
        return;
    }
    // every window its subsystem registered, each created, shown, visited, closed and freed
    ui::ShowForm(FmTesteAutomatizado).TestaJanelasRegistradas();
    t(QString("Janelas testadas: %1; falhas: %2").arg(FmTesteAutomatizado->Testadas()).arg(FmTesteAutomatizado->Falhas()));
}
