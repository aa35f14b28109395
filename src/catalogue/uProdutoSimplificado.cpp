// The simplified product register: its form, registered for the main window's item "Cadastro".
#include "catalogue/uProdutoSimplificado.h"
#include "core/uJanelasModulo.h"
#include "ui_uProdutoSimplificado.h"

TfmProdutoSimplificado* fmProdutoSimplificado = nullptr;

namespace {
const bool registradaTfmProdutoSimplificado = [] {
    RegistrarJanelaModulo("TfmProdutoSimplificado", fmProdutoSimplificado);
    return true;
}();
} // namespace

TfmProdutoSimplificado::TfmProdutoSimplificado(QWidget* parent)
    : TfmRegistroProduto("fmProdutoSimplificado", "Cadastro de Produtos & Serviços", TipoJanelaProduto::Simplificado, parent), ui_(std::make_unique<Ui::TfmProdutoSimplificado>())
{
    (void)registradaTfmProdutoSimplificado;
    ui_->setupUi(this);
    Inicia();
}

TfmProdutoSimplificado::~TfmProdutoSimplificado() = default;
