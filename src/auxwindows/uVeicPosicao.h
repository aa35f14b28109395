#pragma once
// "Cadastro de Posição": the wheel positions, one record at a time.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmVeicPosicao; }

class TfmVeicPosicao final : public TfmCadastroOut {
public:
    explicit TfmVeicPosicao(QWidget* parent = nullptr);
    ~TfmVeicPosicao() override;

protected:
    QWidget* PrimeiroCampo() override;


private:
    std::unique_ptr<Ui::TfmVeicPosicao> ui_;
};
extern TfmVeicPosicao* fmVeicPosicao;
