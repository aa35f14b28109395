#pragma once
// The simplified product register "Cadastro de Produtos & Serviços": the product's head fields, its prices and
// taxes, and the pages the company parameters switch on. The form lays out and binds; the handlers are the
// registers' shared commands.
#include "catalogue/uProdutoComandos.h"
#include <memory>

namespace Ui { class TfmProdutoSimplificado; }

class TfmProdutoSimplificado final : public TfmRegistroProduto {
public:
    explicit TfmProdutoSimplificado(QWidget* parent = nullptr);
    ~TfmProdutoSimplificado() override;

private:
    std::unique_ptr<Ui::TfmProdutoSimplificado> ui_;
};
extern TfmProdutoSimplificado* fmProdutoSimplificado;
