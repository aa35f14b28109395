// The registered main window and the host's unattended check.
#include "shared/uPrincipal.h"
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace {

FabricaJanelaPrincipal& Fabrica()
{
    static FabricaJanelaPrincipal f;
    return f;
}

// Unattended checks of the host ask the window to end the program once it is on the screen.
class FechaAposExibir : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            std::printf("fmPrincipal exibida\n");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
            alvo->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void RegistrarJanelaPrincipal(FabricaJanelaPrincipal fabrica)
{
    Fabrica() = std::move(fabrica);
}

QMainWindow* JanelaPrincipal()
{
    return Fabrica().Atual ? Fabrica().Atual() : nullptr;
}

QMainWindow* CriarJanelaPrincipal()
{
    const bool existia = JanelaPrincipal() != nullptr;
    QMainWindow* janela = Fabrica().Criar ? Fabrica().Criar() : nullptr;
    if (janela && !existia && qEnvironmentVariableIsSet("MOR3_FECHAR_APOS_EXIBIR"))
        janela->installEventFilter(new FechaAposExibir(janela));
    return janela;
}
