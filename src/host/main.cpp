// The host program: loads the module beside it and runs the event loop. "--version" and "--help" answer before
// anything else runs; a start that fails before the module takes over says why in a window of its own.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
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

constexpr const char* kAjuda =
    "Uso: mor3ug70 [opções do Mor3Ug70]\n"
    "Mor3Ug70 Gestão Comercial: cadastros, orçamentos, pedidos, notas fiscais, estoque e contas a receber\n"
    "e a pagar da empresa, sobre um banco Firebird local ou de um servidor.\n"
    "\n"
    "  --version      mostra a versão e sai\n"
    "  --help         mostra esta ajuda e sai\n"
    "  --credencial   lê a senha de um usuário do Mor3Ug70 e mostra a credencial protegida que a linha 12 do\n"
    "                 ArqCam.ini de uma estação que entra sozinha guarda (só esta conta deste computador a usa)\n"
    "\n"
    "Na primeira vez, o usuário sem arquivo da estação (~/.config/mor3ug70/ArqCam.ini) recebe um banco de\n"
    "demonstração em ~/.local/share/mor3ug70/demo. Os guias do balconista e do instalador estão em\n"
    "/usr/share/mor3ug70/ajuda; o manual, em \"man mor3ug70\".\n";

// A start that fails here: on standard error and, where there is a screen, in a window.
int FalhaInicio(const QString& texto)
{
    std::fprintf(stderr, "mor3ug70: %s\n", qPrintable(texto));
    if (QApplication::platformName() != QLatin1String("offscreen") && qEnvironmentVariableIsEmpty("MOR3_DESASSISTIDO"))
        QMessageBox::critical(nullptr, QStringLiteral("Mor3Ug70"), texto);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QLatin1String opcao(argc > 1 ? argv[1] : "");
    if (opcao == QLatin1String("--version")) {
        std::printf("mor3ug70 %s\n", MOR3_VERSAO);
        return 0;
    }
    if (opcao == QLatin1String("--help")) {
        std::fputs(kAjuda, stdout);
        return 0;
    }
    // the module beside this program (before the application exists: from the kernel's link)
    const QString lib =
        QDir(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath()).filePath("libMor3Ug70.so");
    if (opcao == QLatin1String("--credencial")) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);   // the module brings the web engine along
        QCoreApplication app(argc, argv);
        using Credencial = int (*)();
        void* modulo = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_GLOBAL);
        auto credencial = modulo ? reinterpret_cast<Credencial>(dlsym(modulo, "ProtegeCredencialEstacao")) : nullptr;
        if (!credencial) {
            std::fprintf(stderr, "mor3ug70: não foi possível carregar %s: %s\n", qPrintable(lib), dlerror());
            return 1;
        }
        return credencial();
    }
    // the embedded web page draws through a context it shares with the windows: asked before the application exists
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // the desktop entry and the icon the package installs (the icon carried inside when no theme has it)
    QGuiApplication::setDesktopFileName(QStringLiteral("mor3ug70"));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("mor3ug70"), QIcon(QStringLiteral(":/mor3ug70.svg"))));
    // without a display nobody can answer a window: the module runs unattended
    if (QApplication::platformName() == QLatin1String("offscreen"))
        qputenv("MOR3_DESASSISTIDO", "1");
    // the launcher's report of a first start that failed before this program could run
    if (argc == 3 && opcao == QLatin1String("--falha-inicio"))
        return FalhaInicio(QString::fromLocal8Bit(argv[2]));
    void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle)
        return FalhaInicio(QString("Não foi possível carregar o módulo %1: %2").arg(lib, QString::fromLocal8Bit(dlerror())));
    using Entry = void (*)(bool, bool);
    auto configuracoes = reinterpret_cast<Entry>(dlsym(handle, "ConfiguracoesIniciais"));
    if (!configuracoes)
        return FalhaInicio("Entrada ConfiguracoesIniciais não encontrada em " + lib + ".");
    InstalaSinais(handle);
    TomaSinais();
    configuracoes(false, true);
    // taken again once connected: the engine's client library installs handlers of its own when it attaches
    TomaSinais();
    return app.exec();
}
