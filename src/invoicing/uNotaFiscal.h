#pragma once
// The invoicing window "Ruv50 - Emissão de Nota Fiscal": the print queues, the invoices generated since it
// opened and their additional header data. It lays out and binds; its rules are TRegrasNotaFiscal.
#include "invoicing/uNotaFiscalRegras.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmNotaFiscal; }
namespace ui { struct GridColumn; struct CellStyle; }
class QMenu;

class TfmNotaFiscal final : public ui::Form {
public:
    explicit TfmNotaFiscal(QWidget* parent = nullptr);
    ~TfmNotaFiscal() override;

    TRegrasNotaFiscal Regras;
    Ui::TfmNotaFiscal& Tela() { return *ui_; }
    QMenu& PopupNota() { return *puNota_; }
    QMenu& PopupVendas() { return *puVendas_; }

    void bbPesquisarClick();
    void bbGeraNotaClick();
    void bbSairClick();
    void miSairClick();
    void miRelRomaneioClick();   // "Relatório Romaneio" of the current invoice
    void bbOutrosDadosClick();   // the header box between the additional data and the taxes
    void OutrosDadosNotaFiscal();
    void HabilitacaoAlteracaoImpostos(bool bHabilitado);
    bool ImpostosVisiveis() const { return impostos_; }
    void LeFiltros();          // the filter controls into the rules
    void MostraEstado();       // the rules' state into the controls
    // The queue's grids: the shared title click (the order queue searched first when it is closed) and, in the
    // sales view, an order with a load sequence painted sky blue.
    void dbgdNotaFiscalPedidoTitleClick(ui::GridColumn& coluna);
    void dbgdItensPedidoTitleClick(ui::GridColumn& coluna);
    void dbgdNotaFiscalPedidoDrawColumnCell(ui::CellStyle& estilo);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void FormCreate();
    void Liga();
    void ColunasFila();
    void puNotaPopup();
    std::unique_ptr<Ui::TfmNotaFiscal> ui_;
    QMenu* puNota_ = nullptr;
    QMenu* puVendas_ = nullptr;
    bool filaDevolucao_ = false;
    bool impostos_ = false;
};
extern TfmNotaFiscal* fmNotaFiscal;

// The hand-over of the order window, the return window and the consignment settlement: the window shown, the
// queue of the kind (0 sales orders, 1 returns) searched for the number, its exact row located and "&Gerar Nota"
// pressed. Without such a row: "Pedido " + number + " não está na fila de impressão." and nothing generated.
void AbreNotaFiscal(int tipoFila, const QString& numero, const QString& filial = {});
