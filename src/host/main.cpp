// The host program: loads the module beside it and runs the event loop.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSocketNotifier>
#include <cstdio>
#include <csignal>
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QLatin1String>
#include <QString>
#include <QObject>

namespace {

// SIGTERM and SIGINT reach the event loop through a socket pair: the handler only writes one byte.
int sinalPar[2] = {-1, -1};

void AoSinal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(sinalPar[0], &c, 1);
}

void InstalaSinais(void* modulo)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sinalPar) != 0)
        return;
    auto* aviso = new QSocketNotifier(sinalPar[1], QSocketNotifier::Read, qApp);
    QObject::connect(aviso, &QSocketNotifier::activated, qApp, [modulo] {
        char c;
        [[maybe_unused]] const auto n = ::read(sinalPar[1], &c, 1);
        using Fim = void (*)();
        if (auto fim = reinterpret_cast<Fim>(dlsym(modulo, "EncerrarPorSinal")))
            fim();
        QCoreApplication::exit(0);
    });
}

void TomaSinais()
{
    if (sinalPar[0] < 0)
        return;
    struct sigaction sa {};
    sa.sa_handler = AoSinal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // the embedded web page draws through a context it shares with the windows: asked before the application exists
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // the desktop entry and the icon the package installs (the icon carried inside when no theme has it)
    QGuiApplication::setDesktopFileName(QStringLiteral("mor3ug70"));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("mor3ug70"), QIcon(QStringLiteral(":/mor3ug70.svg"))));
    // without a display nobody can answer a window: the module runs unattended
    if (QApplication::platformName() == QLatin1String("offscreen"))
        qputenv("MOR3_DESASSISTIDO", "1");
    const QString lib = QDir(QCoreApplication::applicationDirPath()).filePath("libMor3Ug70.so");
    void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        std::fprintf(stderr, "SISTEMA: não foi possível carregar %s: %s\n", qPrintable(lib), dlerror());
        return 1;
    }
    using Entry = void (*)(bool, bool);
    auto configuracoes = reinterpret_cast<Entry>(dlsym(handle, "ConfiguracoesIniciais"));
    if (!configuracoes) {
        std::fprintf(stderr, "SISTEMA: entrada ConfiguracoesIniciais não encontrada em %s\n", qPrintable(lib));
        return 1;
    }
    InstalaSinais(handle);
    TomaSinais();
    configuracoes(false, true);
    // taken again once connected: the engine's client library installs handlers of its own when it attaches
    TomaSinais();
    return app.exec();
}
