#pragma once
// "Relatório de Veículos e Equipamentos": the selection of the vehicle reports and the choice of
// "Completo", "Resumido" or "Localização", previewed or printed.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TfmVeiculoRelatorio; }
struct FiltroVeiculoRelatorio;
class QComboBox;

class TfmVeiculoRelatorio final : public ui::Form {
public:
    explicit TfmVeiculoRelatorio(QWidget* parent = nullptr);
    ~TfmVeiculoRelatorio() override;
    FiltroVeiculoRelatorio Filtro() const;
    QComboBox& Campos();
    // Builds the chosen report; both report buttons stay disabled meanwhile, whatever happens.
    void Imprime(bool visualizar);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmVeiculoRelatorio> ui_;
};
extern TfmVeiculoRelatorio* fmVeiculoRelatorio;
