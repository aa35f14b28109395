/*
 * Supplies the form and first field of a registration window whose behaviour comes from
 * TfmCadastroOut, and registers it by class name.
 */
#include "auxwindows/uProdutoEmbalagem.h"
#include "ui_uProdutoEmbalagem.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"

TfmProdutoEmbalagem* fmProdutoEmbalagem = nullptr;

namespace {

const bool registradaProdutoEmbalagem = [] {
    RegistrarJanelaModulo("TfmProdutoEmbalagem", fmProdutoEmbalagem);
    RegistrarJanelaTeste("TfmProdutoEmbalagem", fmProdutoEmbalagem);
    return true;
}();

} // namespace

TfmProdutoEmbalagem::TfmProdutoEmbalagem(QWidget* parent)
    : TfmCadastroOut("fmProdutoEmbalagem", "TfmProdutoEmbalagem", parent), ui_(std::make_unique<Ui::TfmProdutoEmbalagem>())
{
    (void)registradaProdutoEmbalagem;
    // The widgets must exist before Prepara runs, since dbedDescricao, which PrimeiroCampo
    // returns, is created here.
    ui_->setupUi(this);
    Prepara();
}

TfmProdutoEmbalagem::~TfmProdutoEmbalagem() = default;

QWidget* TfmProdutoEmbalagem::PrimeiroCampo() { return ui_->dbedDescricao; }
