#pragma once
// "PMC - Protocolo de Movimento de Cargas": one entry of the cargo-movement protocol at a time, with its
// supplier, destination, vehicle, times, odometers and containers.
#include "auxwindows/uCadastroOut.h"
#include <memory>

namespace Ui { class TfmPMC; }
namespace ui { class DBLookupComboBox; class DBEdit; }

class TfmPMC final : public TfmCadastroOut {
public:
    explicit TfmPMC(QWidget* parent = nullptr);
    ~TfmPMC() override;

    void sbFornecedorClick();
    void sbDestinoClick();
    void sbPlacaClick();
    void sbContainerClick(const char* campo);
    void bbImprimirClick();
    ui::DBLookupComboBox& DestinoCliente();
    ui::DBLookupComboBox& DestinoFornecedor();
    ui::DBEdit& Codigo();

protected:
    QWidget* PrimeiroCampo() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void MostraDestino();
    void CodigoEditavel();
    std::unique_ptr<Ui::TfmPMC> ui_;
    std::unique_ptr<AoMudarRegistro> aoMudar_;
    std::unique_ptr<db::DataSetObserver> estado_;
};
extern TfmPMC* fmPMC;
