/*
 * Builds a one-record register window on TfmCadastroOut, adding the layout, two registrations by
 * class name and the control that PrimeiroCampo gives the base.
 */
#include "auxwindows/uVeicDimensao.h"
#include "ui_uVeicDimensao.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"

TfmVeicDimensao* fmVeicDimensao = nullptr;

namespace {

const bool registradaVeicDimensao = [] {
    RegistrarJanelaModulo("TfmVeicDimensao", fmVeicDimensao);
    RegistrarJanelaTeste("TfmVeicDimensao", fmVeicDimensao);
    return true;
}();

} // namespace

TfmVeicDimensao::TfmVeicDimensao(QWidget* parent)
    : TfmCadastroOut("fmVeicDimensao", "TfmVeicDimensao", parent), ui_(std::make_unique<Ui::TfmVeicDimensao>())
{
    (void)registradaVeicDimensao;
    ui_->setupUi(this);
    // Comes after setupUi, so the controls of the layout already exist when the base class
    // prepares the window.
    Prepara();
}

TfmVeicDimensao::~TfmVeicDimensao() = default;

QWidget* TfmVeicDimensao::PrimeiroCampo() { return ui_->dbedDescricao; }
