// The host program: loads the module beside it and runs the event loop.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>
#include <QCoreApplication>
#include <QFile>
#include <QString>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    configuracoes(false, true);
    return app.exec();
}
