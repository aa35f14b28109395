#pragma once
// "Cadastro de Modelo": the models with their brand, validity, origin and class, and their items.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmVeicModelo; }

class TfmVeicModelo final : public TfmCadastroOut {
public:
    explicit TfmVeicModelo(QWidget* parent = nullptr);
    ~TfmVeicModelo() override;
    void bbItensModeloClick();
    void FormClose(ui::CloseAction& action) override;

protected:
    QWidget* PrimeiroCampo() override;
    void FormActivate() override;

private:
    std::unique_ptr<Ui::TfmVeicModelo> ui_;
};
extern TfmVeicModelo* fmVeicModelo;
