#pragma once
// The station's database paths in "ArqCam.ini": the main, the postal-code and the report viewer's database.
#include "platform/ui/Form.h"
#include <memory>

class QLineEdit;
namespace Ui { class TfmCaminhoDB; }

class TfmCaminhoDB final : public ui::Form {
public:
    explicit TfmCaminhoDB(QWidget* parent = nullptr);
    ~TfmCaminhoDB() override;
    QLineEdit *edCaminho = nullptr, *edCEP = nullptr, *edCPrev = nullptr;

    void SpeedButton1Click();
    void sbPesqCEPClick();
    void sbPesqCPrevClick();
    void bbOKClick();
    void bbCancelarClick();

private:
    void FormCreate();
    std::unique_ptr<Ui::TfmCaminhoDB> ui_;
};
extern TfmCaminhoDB* fmCaminhoDB;
