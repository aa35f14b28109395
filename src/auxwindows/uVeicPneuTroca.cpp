/*
 * Shows the bare layout of a window kept on top of the others, and keeps its window configuration
 * through dmGlobal between openings.
 */
#include "auxwindows/uVeicPneuTroca.h"
#include "ui_uVeicPneuTroca.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "shared/uTesteAutomatizado.h"

TfmVeicPneuTroca* fmVeicPneuTroca = nullptr;

namespace {

// no menu item nor dispatcher name opens it: only the window test
const bool registradaPneuTroca = [] {
    RegistrarJanelaModulo("TfmVeicPneuTroca", fmVeicPneuTroca);
    RegistrarJanelaTeste("TfmVeicPneuTroca", fmVeicPneuTroca);
    return true;
}();

} // namespace

TfmVeicPneuTroca::TfmVeicPneuTroca(QWidget* parent)
    : ui::Form("fmVeicPneuTroca", parent), ui_(std::make_unique<Ui::TfmVeicPneuTroca>())
{
    (void)registradaPneuTroca;
    ui_->setupUi(this);
    SetCaption("Troca de Pneus");
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    // dmGlobal may be null here; the window then opens with the settings given above.
    if (dmGlobal)
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

TfmVeicPneuTroca::~TfmVeicPneuTroca() = default;

void TfmVeicPneuTroca::FormClose(ui::CloseAction& action)
{
    // Saves with the same arguments the constructor loads with, so both calls must change
    // together.
    if (dmGlobal)
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    action = ui::CloseAction::caFree;
}
