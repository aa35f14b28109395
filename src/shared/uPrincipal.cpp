// The main window until its menus come: a plain window with the system's name.
#include "shared/uPrincipal.h"
#include <QLabel>
#include <QTimer>
#include <cstdio>

TfmPrincipal* fmPrincipal = nullptr;

namespace {

const char* const tituloSistema = "Mor3Ug70 - Gestão Empresarial";

// Unattended checks of the host ask the window to close itself once it is on the screen.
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

TfmPrincipal::TfmPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("fmPrincipal");
    setWindowTitle(QString::fromUtf8(tituloSistema));
    auto* aviso = new QLabel(QString::fromUtf8("Os menus do sistema serão disponibilizados em breve."), this);
    aviso->setAlignment(Qt::AlignCenter);
    setCentralWidget(aviso);
    resize(800, 600);
    if (qEnvironmentVariableIsSet("MOR3_FECHAR_APOS_EXIBIR"))
        installEventFilter(new FechaAposExibir(this));
}

TfmPrincipal::~TfmPrincipal()
{
    if (fmPrincipal == this)
        fmPrincipal = nullptr;
}

TfmPrincipal* CriarFmPrincipal()
{
    if (!fmPrincipal) {
        fmPrincipal = new TfmPrincipal();
        fmPrincipal->setAttribute(Qt::WA_DeleteOnClose);
    }
    return fmPrincipal;
}
