#pragma once
// "Cadastro de Intervalos de CEP" (fmCadIntervaloCep): the postal-code intervals of the freight registers, each
// with its carrier and delivery days; from an interval its own weight-band table.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TfmCadIntervaloCep; }
namespace ui { class DBGrid; }

class TfmCadIntervaloCep final : public ui::Form {
public:
    explicit TfmCadIntervaloCep(QWidget* parent = nullptr);
    ~TfmCadIntervaloCep() override;

    ui::DBGrid& Intervalos();
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void FOCODIGODblClick();
    void ICDIASENTREGADblClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmCadIntervaloCep> ui_;
};
extern TfmCadIntervaloCep* fmCadIntervaloCep;
