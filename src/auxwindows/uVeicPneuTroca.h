#pragma once
// "Troca de Pneus": the tyre change, whose work is not settled yet; only its layout is kept.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TfmVeicPneuTroca; }

class TfmVeicPneuTroca final : public ui::Form {
public:
    explicit TfmVeicPneuTroca(QWidget* parent = nullptr);
    ~TfmVeicPneuTroca() override;

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmVeicPneuTroca> ui_;
};
extern TfmVeicPneuTroca* fmVeicPneuTroca;
