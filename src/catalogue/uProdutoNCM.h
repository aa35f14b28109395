#pragma once
// "NCM - Nomenclatura Comum do Mercosul": a grid over the auxiliary module's NCM dataset from which one code
// is chosen by a double click and its confirmation; also opened by name through the auxiliary dispatcher.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoNCM; }
namespace ui { class DBGrid; }

class TfmProdutoNCM final : public ui::Form {
public:
    explicit TfmProdutoNCM(QWidget* parent = nullptr);
    ~TfmProdutoNCM() override;
    ui::DBGrid& Grade();
    void dbgdNCMDblClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<Ui::TfmProdutoNCM> ui_;
};
extern TfmProdutoNCM* fmProdutoNCM;

// True whether chosen or cancelled; the code takes NCCODIGO of the chosen row only when confirmed.
bool SelecionaNCM(QString& codigo);
