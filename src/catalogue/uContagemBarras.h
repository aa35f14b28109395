#pragma once
// "Contagem" by bar-code reader: each read adds (or sets) a quantity on the product's item of the current
// count detail.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TFmContagemBarras; }
class QCheckBox;
class QLabel;
class QLineEdit;
namespace ui { class NumberEdit; }

class TFmContagemBarras final : public ui::Form {
public:
    explicit TFmContagemBarras(QWidget* parent = nullptr);
    ~TFmContagemBarras() override;
    void LbCampoClick();
    void EdCodigoExit();
    void EdQuantidadeExit();
    void BtOkClick();
    QLabel& Campo();
    QLineEdit& Codigo();
    ui::NumberEdit& Quantidade();
    QCheckBox& Somar();
    QCheckBox& Fixa();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TFmContagemBarras> ui_;
};
// Null while the window is closed; the count's position rule reads it.
extern TFmContagemBarras* FmContagemBarras;

// Shows the window modally over the count window and frees it when it closes, also after a failure.
void AbrirContagemBarras();
