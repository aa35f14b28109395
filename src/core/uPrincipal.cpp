// The registered main window, its services to the floors below it and the host's unattended check.
#include "core/uPrincipal.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>
#include <QCoreApplication>
#include <QMainWindow>
#include <QObject>
#include <QString>

namespace {

FabricaJanelaPrincipal& Fabrica()
{
    // Built on the first call, so a registration made while the module loads finds it ready
    // whatever the order in which static objects start.
    static FabricaJanelaPrincipal f;
    return f;
}

ServicoJanelaPrincipal& Servico()
{
    static ServicoJanelaPrincipal s;
    return s;
}

// Unattended checks of the host ask the window to end the program once it is on the screen, after a
// picture of it when MOR3_CAPTURA_PRINCIPAL names the file.
class FechaAposExibir : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            // The filter takes itself off at the first show, so hiding and showing the window
            // again schedules nothing more.
            alvo->removeEventFilter(this);
            auto* janela = qobject_cast<QWidget*>(alvo);
            const QString captura = qEnvironmentVariable("MOR3_CAPTURA_PRINCIPAL");
            // The show event arrives before the window has painted, so the work waits for the
            // event loop: 0 ms when no picture is asked, 500 ms to let the contents be drawn
            // first. Quitting from the loop also matters because a quit asked before it runs has
            // no effect.
            QTimer::singleShot(captura.isEmpty() ? 0 : 500, qApp, [janela, captura] {
                if (janela && !captura.isEmpty() && !janela->grab().save(captura))
                    std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(captura));
                std::printf("fmPrincipal exibida\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // False lets the window handle its own show event as usual.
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
    // Read before Criar runs, since Criar also returns a window that already exists; without it
    // each later call would install another filter.
    const bool existia = JanelaPrincipal() != nullptr;
    QMainWindow* janela = Fabrica().Criar ? Fabrica().Criar() : nullptr;
    if (janela && !existia && qEnvironmentVariableIsSet("MOR3_FECHAR_APOS_EXIBIR"))
        janela->installEventFilter(new FechaAposExibir(janela));
    return janela;
}

void RegistrarServicoJanelaPrincipal(ServicoJanelaPrincipal servico)
{
    Servico() = std::move(servico);
}

bool ExecutarItemPrincipal(const QString& item)
{
    // The window is tested first, so a registered service is not called while there is no window;
    // an empty function also answers false.
    return JanelaPrincipal() && Servico().ExecutarItem && Servico().ExecutarItem(item);
}

bool ItemPrincipalVisivel(const QString& item)
{
    return JanelaPrincipal() && Servico().ItemVisivel && Servico().ItemVisivel(item);
}

bool DispararAcaoPrincipal(const QString& item)
{
    QAction* acao = JanelaPrincipal() && Servico().Acao ? Servico().Acao(item) : nullptr;
    if (acao)
        acao->trigger();
    // True says that an action was found and triggered, not that its work succeeded.
    return acao != nullptr;
}

void TextoStatusPrincipal(int painel, const QString& texto)
{
    if (JanelaPrincipal() && Servico().TextoStatus)
        Servico().TextoStatus(painel, texto);
}
