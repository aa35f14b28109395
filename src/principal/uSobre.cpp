/*
 * Builds the about window in the constructor and lets FormCreate replace the picture and the
 * company name where the installation or the open company record has its own. The window is
 * registered under its class name during static initialisation, through the shared fmSobre
 * pointer.
 */
#include "principal/uSobre.h"
#include "ui_uSobre.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "shared/uTesteAutomatizado.h"
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

TfmSobre* fmSobre = nullptr;

TfmSobre::TfmSobre(QWidget* parent) : ui::Form("fmSobre", parent), ui_(std::make_unique<Ui::TfmSobre>())
{
    // The labels exist only after setupUi, so the two pointers are taken after it and FormCreate,
    // which writes through both, runs last.
    ui_->setupUi(this);
    imLogo = ui_->imLogo;
    laEmpresa = ui_->laEmpresa;
    DefaultCloseAction = ui::CloseAction::caFree;
    SaveLayoutOnClose = false;
    SetStayOnTop(true);
    SetClientSize(421, 210);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    FormCreate();
}

TfmSobre::~TfmSobre() = default;

void TfmSobre::FormCreate()
{
    TraceScope t("[TfmSobre.FormCreate]");
    // a file that is not a picture leaves the built-in one
    const QString arquivo = ArquivoPrograma("sobre.bmp");
    QPixmap figura;
    if (QFileInfo::exists(arquivo) && figura.load(arquivo)) {
        // centred and proportional, within the picture's room of the window
        const QSize espaco(405, 140);
        // Only a larger picture is scaled: 810 x 140 becomes 405 x 70, while 200 x 100 keeps its
        // size.
        imLogo->setPixmap(figura.width() > espaco.width() || figura.height() > espaco.height()
                              ? figura.scaled(espaco, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : figura);
        imLogo->setAlignment(Qt::AlignCenter);
    }
    // Without an open company record the label keeps the form's own text.
    if (dmGlobal && dmGlobal->quEmpresa.Active())
        laEmpresa->setText(dmGlobal->quEmpresa.FieldByName("NOME").AsString());
}

namespace {
const bool janelaSobreRegistrada = [] {
    RegistrarJanelaModulo("TfmSobre", fmSobre);
    RegistrarJanelaTeste("TfmSobre", fmSobre);
    return true;
}();
} // namespace
