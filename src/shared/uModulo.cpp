// The module's entries: start-up, data modules, the window dispatcher and the automated test trigger.
#include "shared/uModulo.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/MessageHook.h"
#include "shared/uGlobal.h"
#include "shared/uPrincipal.h"
#include "shared/uReci.h"
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The start-up splash until the designed one exists: the application's title and the progress text.
class TSplashForm : public QWidget {
public:
    explicit TSplashForm(bool compacto)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    {
        setObjectName("SplashForm");
        auto* layout = new QVBoxLayout(this);
        auto* logo = new QLabel("Mor3Ug70", this);
        logo->setToolTip(QString::fromUtf8("Mor3Ug70 - Gestão Empresarial"));
        logo->setAlignment(Qt::AlignCenter);
        layout->addWidget(logo);
        status = new QLabel(this);
        layout->addWidget(status);
        resize(420, compacto ? 160 : 260);
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setApplicationDisplayName(logo->toolTip());
    }
    void Status(const QString& texto)
    {
        status->setText(texto);
        Log("[SplashForm]", texto);
    }
private:
    QLabel* status = nullptr;
};

TSplashForm* SplashForm = nullptr;

void FechaSplash()
{
    if (SplashForm) {
        SplashForm->close();
        SplashForm->deleteLater();
        SplashForm = nullptr;
    }
}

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

// The program folder an installation may name in the environment (unattended checks of the host use it).
void PastaSistemaDoAmbiente()
{
    const QString pasta = qEnvironmentVariable("MOR3_PASTA_SISTEMA");
    if (pasta.isEmpty())
        return;
    os::SetProgramFolder(pasta);
    sCaminhoSistema = pasta.endsWith('/') ? pasta : pasta + '/';
}

} // namespace

extern "C" void ConfiguracoesIniciais(bool compactSplash, bool showSplash)
{
    PastaSistemaDoAmbiente();
    TraceScope t("[ConfiguracoesIniciais]");
    // the one message hook of the application: the general mode until a window asks for another
    ui::InstallMessageHook();
    try {
        if (showSplash && !SplashForm) {
            SplashForm = new TSplashForm(compactSplash);
            SplashForm->show();
            SplashForm->Status("Carregando janela principal...");
        }
        CriarFmPrincipal();
        if (SplashForm)
            SplashForm->Status("Conectando ao banco de dados...");
        CriarDataModules();
        FechaSplash();
        fmPrincipal->show();
    } catch (const std::exception& e) {
        FechaSplash();
        if (!OperacaoAbortada(e)) {
            TratarExcecaoBanco("ConfiguracoesIniciais", e);
            MostraAviso("Falha ao iniciar o sistema.\n" + TraduzirExcecao(e));
        }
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
        CriarFmPrincipal()->show();
        fmPrincipal->raise();
        return;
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
    // the automated test of the module's windows comes with the windows themselves
    t("Nenhuma janela registrada para o teste automatizado.");
}
