/*
 * Builds a one-record register window on TfmCadastroOut; only the layout, the registration by
 * class name and the first field are its own.
 */
#include "auxwindows/uVeicPosicao.h"
#include "ui_uVeicPosicao.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"

TfmVeicPosicao* fmVeicPosicao = nullptr;

namespace {

const bool registradaVeicPosicao = [] {
    RegistrarJanelaModulo("TfmVeicPosicao", fmVeicPosicao);
    RegistrarJanelaTeste("TfmVeicPosicao", fmVeicPosicao);
    return true;
}();

} // namespace

TfmVeicPosicao::TfmVeicPosicao(QWidget* parent)
    : TfmCadastroOut("fmVeicPosicao", "TfmVeicPosicao", parent), ui_(std::make_unique<Ui::TfmVeicPosicao>())
{
    (void)registradaVeicPosicao;
    ui_->setupUi(this);
    // The layout must be in place first, since preparing the window comes after its controls are
    // created.
    Prepara();
}

TfmVeicPosicao::~TfmVeicPosicao() = default;

QWidget* TfmVeicPosicao::PrimeiroCampo() { return ui_->dbedDescricao; }
