#pragma once
// "Cadastro de Dimensão": the tyre dimensions, one record at a time.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmVeicDimensao; }

class TfmVeicDimensao final : public TfmCadastroOut {
public:
    explicit TfmVeicDimensao(QWidget* parent = nullptr);
    ~TfmVeicDimensao() override;

protected:
    QWidget* PrimeiroCampo() override;


private:
    std::unique_ptr<Ui::TfmVeicDimensao> ui_;
};
extern TfmVeicDimensao* fmVeicDimensao;
