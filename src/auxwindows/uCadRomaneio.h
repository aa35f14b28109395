#pragma once
// "Cadastro do Romaneio" (fmCadRomaneio): a delivery manifest's carrier and date and its notes with their
// situations and reasons, over the auxiliary module's manifest datasets.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TfmCadRomaneio; }
namespace ui { class DBGrid; struct GridColumn; }

class TfmCadRomaneio final : public ui::Form {
public:
    explicit TfmCadRomaneio(QWidget* parent = nullptr);
    ~TfmCadRomaneio() override;

    ui::DBGrid& Notas();
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void bbImprimirClick();
    void sbAnteriorClick();
    void sbProximoClick();
    void sbPesquisaClick();
    void sbTransportadorClick();
    void AdicionarNotas();
    void DeletarRegistro();
    void dbgdNotasEditButtonClick(ui::GridColumn& coluna);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void Navega(const QString& direcao);
    std::unique_ptr<Ui::TfmCadRomaneio> ui_;
};
extern TfmCadRomaneio* fmCadRomaneio;
