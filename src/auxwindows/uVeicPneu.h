#pragma once
// "Controle de Pneus": the tyres with their supplier, dimension, brand and model.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmVeicPneu; }

class TfmVeicPneu final : public TfmCadastroOut {
public:
    explicit TfmVeicPneu(QWidget* parent = nullptr);
    ~TfmVeicPneu() override;
    void sbFornecedorClick();
    // A register search whose code goes to the tyre's column.
    void Escolhe(TTipoPesquisa tipo, const char* resposta, const char* campo);

protected:
    QWidget* PrimeiroCampo() override;
    void FormActivate() override;
    void FormDeactivate() override;
private:
    std::unique_ptr<Ui::TfmVeicPneu> ui_;
};
extern TfmVeicPneu* fmVeicPneu;
