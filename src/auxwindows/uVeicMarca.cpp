/*
 * Builds a register window whose working behaviour comes from TfmCadastroOut; the class itself
 * adds its layout, its registration and its first field.
 */
#include "auxwindows/uVeicMarca.h"
#include "ui_uVeicMarca.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"

TfmVeicMarca* fmVeicMarca = nullptr;

namespace {

// The lambda runs during static initialisation, so both registrations are made before any window
// is built.
const bool registradaVeicMarca = [] {
    RegistrarJanelaModulo("TfmVeicMarca", fmVeicMarca);
    RegistrarJanelaTeste("TfmVeicMarca", fmVeicMarca);
    return true;
}();

} // namespace

TfmVeicMarca::TfmVeicMarca(QWidget* parent)
    : TfmCadastroOut("fmVeicMarca", "TfmVeicMarca", parent), ui_(std::make_unique<Ui::TfmVeicMarca>())
{
    (void)registradaVeicMarca;
    ui_->setupUi(this);
    Prepara();
}

TfmVeicMarca::~TfmVeicMarca() = default;

QWidget* TfmVeicMarca::PrimeiroCampo() { return ui_->dbedDescricao; }
