/*
 * Shows a web address in a modal window: SelecionarSite builds the form, publishes it in fmSite
 * and navigates before entering the modal loop, and the destructor withdraws the pointer.
 */
#include "admin/uSite.h"
#include "ui_uSite.h"
#include "admin/uServicosEmpresa.h"
#include "core/uSessao.h"
#include "platform/ui/StatusPanels.h"
#include "platform/ui/WebView.h"
#include "shared/uTesteAutomatizado.h"

TfmSite* fmSite = nullptr;

TfmSite::TfmSite(QWidget* parent) : ui::Form("fmSite", parent), ui_(std::make_unique<Ui::TfmSite>())
{
    ui_->setupUi(this);
    WebBrowser = ui_->WebBrowser;
    sbInfo = ui_->sbInfo;
    sbInfo->AddPanel(60, QString::fromUtf8("Atenção"));
    sbInfo->AddPanel(700);
    SaveLayoutOnClose = false;
    SetStayOnTop(true);
    resize(790, 560);
}

TfmSite::~TfmSite()
{
    // A later window may have taken over the global; only the window it still points to may clear
    // it.
    if (fmSite == this)
        fmSite = nullptr;
}

void SelecionarSite(const QString& caption, const QString& endereco, const QString& informacao)
{
    TraceScope t("[SelecionarSite]");
    std::unique_ptr<TfmSite> f(new TfmSite());
    fmSite = f.get();
    f->SetCaption(caption);
    f->WebBrowser->Navigate(endereco);
    if (!informacao.isEmpty()) {
        f->sbInfo->Panels(1).SetText(informacao);
        f->sbInfo->show();
    }
    f->ShowModal();
}

namespace {
// Initialising this constant makes the registration, so no start-up routine has to call it.
const bool siteRegistrado = [] {
    RegistrarJanelaTeste("TfmSite", fmSite);
    return true;
}();
} // namespace
