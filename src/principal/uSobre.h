#pragma once
// The about window of the help menu: the product picture (an installation's "sobre.bmp" in its place), the
// product line and the logged-in branch's company name.
#include "platform/ui/Form.h"
#include <memory>

class QLabel;
namespace Ui { class TfmSobre; }

class TfmSobre final : public ui::Form {
public:
    explicit TfmSobre(QWidget* parent = nullptr);
    ~TfmSobre() override;
    QLabel* imLogo = nullptr;
    QLabel* laEmpresa = nullptr;

private:
    void FormCreate();
    std::unique_ptr<Ui::TfmSobre> ui_;
};
extern TfmSobre* fmSobre;
