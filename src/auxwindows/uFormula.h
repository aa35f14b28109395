#pragma once
// "Cadastro de Fórmulas" (fmFormula): the register of the calculation formulas (AUGC55CF) over the auxiliary
// module's quFormula, with the legend of the formula syntax.
#include "platform/ui/Form.h"
#include <QStringList>
#include <memory>

namespace Ui { class TfmFormula; }
class QListWidget;

// The legend's entries, in the order shown.
const QStringList& LegendaFormula();

class TfmFormula final : public ui::Form {
public:
    explicit TfmFormula(QWidget* parent = nullptr);
    ~TfmFormula() override;

    QListWidget& Legenda();
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbAnteriorClick();
    void sbProximoClick();
    void sbPesquisaClick();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmFormula> ui_;
};
extern TfmFormula* fmFormula;
