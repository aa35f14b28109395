#pragma once
// "Cadastro de Marca": the tyre and vehicle brands.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmVeicMarca; }

class TfmVeicMarca final : public TfmCadastroOut {
public:
    explicit TfmVeicMarca(QWidget* parent = nullptr);
    ~TfmVeicMarca() override;

protected:
    QWidget* PrimeiroCampo() override;


private:
    std::unique_ptr<Ui::TfmVeicMarca> ui_;
};
extern TfmVeicMarca* fmVeicMarca;
