#pragma once
// The processing companies (AUGC01PA) in six tabs over quEmpProc, and the activation of one of them for
// every station (global mode), for this station or for the branch (the station file "EmpProcA.ini").
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmEmpresaProcessada; }
class QWidget;

class TfmEmpresaProcessada final : public ui::Form {
public:
    explicit TfmEmpresaProcessada(QWidget* parent = nullptr);
    ~TfmEmpresaProcessada() override;

    void bbAtivarClick();
    void btProcurarCodigoClick();
    void btPesquisaClick();
    void btPesquisaConsolidadaClick();
    void dbedEmpConsolidadaDblClick();
    void btImportarPlanoClick();
    void btPrevisaoClick();
    void btRelatorioClick();
    void btContaClick(const QString& campo);
    void btNovoClick();
    void MoverRegistro(bool proximo);
    void dsEmpresaProcessadaDataChange();
    // Adds a consolidated company's code to PAEMPRESACONSOLIDADA.
    void AdicionaConsolidada(const QString& codigo);

    QString sCodigoAtivo;        // the active processing company while the window is open
    QString sNomeAtivo;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void FormCreate();
    void AtualizaLegenda(const QString& nome);
    std::unique_ptr<Ui::TfmEmpresaProcessada> ui_;
};
extern TfmEmpresaProcessada* fmEmpresaProcessada;
