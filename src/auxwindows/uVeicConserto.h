#pragma once
// "Lançamento de Consertos": the tyre repairs with their tyre, vehicle, driver and tyre life.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmVeicConserto; }

class TfmVeicConserto final : public TfmCadastroOut {
public:
    explicit TfmVeicConserto(QWidget* parent = nullptr);
    ~TfmVeicConserto() override;
    void sbMotoristaClick();
    void Escolhe(TTipoPesquisa tipo, const char* resposta, const char* campo);

protected:
    QWidget* PrimeiroCampo() override;
    void FormActivate() override;
    void FormDeactivate() override;
private:
    std::unique_ptr<Ui::TfmVeicConserto> ui_;
};
extern TfmVeicConserto* fmVeicConserto;
