#pragma once
// The card brands register ("Cadastro de Bandeiras") over quBandeira, with the brand list of the web service.
#include "platform/ui/Form.h"
#include <QEvent>
#include <QWidget>
#include <memory>

namespace Ui { class TfmBandeira; }

class TfmBandeira final : public ui::Form {
public:
    explicit TfmBandeira(QWidget* parent = nullptr);
    ~TfmBandeira() override;

    void bbNovoClick();
    void sbProxCodClick();
    void sbAnteriorProximoClick(bool proximo);
    // Appends the brands of the web list whose name is not registered yet.
    void sbCargaWebClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* e) override;

private:
    std::unique_ptr<Ui::TfmBandeira> ui_;
};
extern TfmBandeira* fmBandeira;
