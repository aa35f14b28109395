#pragma once
// The partial payments of the title shown in the receivables register ("Parcelamento de Pagamento"): nine
// slots whose total becomes the paid value.
#include "platform/ui/Form.h"
#include <QEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmReceberParcelamento; }

class TfmReceberParcelamento final : public ui::Form {
public:
    explicit TfmReceberParcelamento(QWidget* parent = nullptr);
    ~TfmReceberParcelamento() override;
    void bbOkClick();
    void bbCancelarClick();
    QString NomeCliente() const;

protected:
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

private:
    void FormActivate();
    std::unique_ptr<Ui::TfmReceberParcelamento> ui_;
};
extern TfmReceberParcelamento* fmReceberParcelamento;
