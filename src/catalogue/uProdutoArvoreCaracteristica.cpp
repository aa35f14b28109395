// The characteristic-tree product register: its form, registered for the main window's item "Produto".
#include "catalogue/uProdutoArvoreCaracteristica.h"
#include "catalogue/uProdutoArvoreVariantesInterno.h"
#include "core/uJanelasModulo.h"
#include "ui_uProdutoArvoreCaracteristica.h"

TfmProdutoArvoreCaracteristica* fmProdutoArvoreCaracteristica = nullptr;

namespace {
const bool registradaTfmProdutoArvoreCaracteristica = [] {
    RegistrarJanelaModulo("TfmProdutoArvoreCaracteristica", fmProdutoArvoreCaracteristica);
    return true;
}();
} // namespace

TfmProdutoArvoreCaracteristica::TfmProdutoArvoreCaracteristica(QWidget* parent)
    : TfmRegistroProduto("fmProdutoArvoreCaracteristica", "Controle de Produtos & Serviços", TipoJanelaProduto::Arvore, parent), ui_(std::make_unique<Ui::TfmProdutoArvoreCaracteristica>())
{
    (void)registradaTfmProdutoArvoreCaracteristica;
    ui_->setupUi(this);
    Inicia();
    new TArvoreVariantes(*this);   // the tree, the workers and the insertion page, owned by the window
}

TfmProdutoArvoreCaracteristica::~TfmProdutoArvoreCaracteristica() = default;
