#pragma once
// The characteristic-tree product register "Controle de Produtos & Serviços" of a company that keeps its
// variants as a tree of characteristics (PRGRADE "M"): the parent product's pages and, on "Multiplas
// Caracteristicas", the selected variant's pages bound to quProdutosCaract. The tree and the variant
// generation come in through the characteristic tree's hooks (GanchosArvore()).
#include "catalogue/uProdutoComandos.h"
#include <memory>

namespace Ui { class TfmProdutoArvoreCaracteristica; }

class TfmProdutoArvoreCaracteristica final : public TfmRegistroProduto {
public:
    explicit TfmProdutoArvoreCaracteristica(QWidget* parent = nullptr);
    ~TfmProdutoArvoreCaracteristica() override;

private:
    std::unique_ptr<Ui::TfmProdutoArvoreCaracteristica> ui_;
};
extern TfmProdutoArvoreCaracteristica* fmProdutoArvoreCaracteristica;
