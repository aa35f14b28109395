#pragma once
// "Relatório de PMC": the period and plate the cargo-movement list narrows by, previewed or printed.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TfmRelatioPMC; }
struct FiltroRelatorioPMC;

class TfmRelatioPMC final : public ui::Form {
public:
    explicit TfmRelatioPMC(QWidget* parent = nullptr);
    ~TfmRelatioPMC() override;
    FiltroRelatorioPMC Filtro() const;
    void sbPlacaClick();
    void Imprime(bool visualizar);

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmRelatioPMC> ui_;
};
extern TfmRelatioPMC* fmRelatioPMC;
