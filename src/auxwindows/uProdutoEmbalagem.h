#pragma once
// "Cadastro de Embalagens": the freight packagings with their measures, weights and price.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmProdutoEmbalagem; }

class TfmProdutoEmbalagem final : public TfmCadastroOut {
public:
    explicit TfmProdutoEmbalagem(QWidget* parent = nullptr);
    ~TfmProdutoEmbalagem() override;

protected:
    QWidget* PrimeiroCampo() override;


private:
    std::unique_ptr<Ui::TfmProdutoEmbalagem> ui_;
};
extern TfmProdutoEmbalagem* fmProdutoEmbalagem;
