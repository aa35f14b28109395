#pragma once
// "Pcc01 - Ordem de Compra": a buyer types a purchase order or quotation over the purchasing datasets
// (quCompra, quCompraItem), prints and searches orders, forecasts their payables, links them to the cargo
// protocol and the entry document. Two classes share the form and the handlers: TfmCompras (fmCompras) and
// TfmComprasTorlan (fmComprasTorlan), the one the main menu opens.
#include "platform/ui/Form.h"
#include "platform/db/db.h"
#include <QString>
#include <memory>

namespace Ui { class TfmCompras; }
namespace ui { class DBGrid; struct GridColumn; }
class QAction;
class QMenu;
class QObject;

// The payable document of an order: "1" and the number in six digits.
QString DocumentoPagarOrdem(int pedido);
// The payable forecast of the order open in quCompra (asks to show it when it exists).
void GerarPrevisaoContasPagar();
// The cargo-movement protocol of the order open in quCompra: a new entry with the items' quantity, or its own.
void ImprimirPMCOrdem();
// The next free order number (the highest plus one; 1 on an empty table).
int ProximoNumeroOrdem();

class TfmCompras : public ui::Form {
public:
    explicit TfmCompras(QWidget* parent = nullptr) : TfmCompras("fmCompras", "TfmCompras", parent) {}
    ~TfmCompras() override;

    db::DataSet& Compra() const;
    db::DataSet& Itens() const;
    ui::DBGrid& Grade();
    QWidget& NumeroPedido();
    QMenu& Popup();
    bool FiltroEnterAtivo() const { return filtroEnter_ != nullptr; }
    // Return moves to the next control while the window lives (after products were inserted).
    void AtivaEnterComoTab();

    // the buttons and menu items (one row each in the action table)
    void btNovoClick();
    void btSalvarClick();
    void btCancelarClick();
    void btExcluirClick();
    void btImprimirClick();
    void sbAnteriorClick();
    void sbProximoClick();
    void ProcuraNumero();
    void sbPesquisaOCClick();
    void sbPesqFornecedorClick();
    void sbPesqResponsavelClick();
    void sbPesqCondicaoClick();
    void sbPesqCentroCustoClick();
    void sbObservacaoClick();
    void sbPrevisaoClick();
    void sbContatoClick();
    void sbPMCClick();
    void sbNFEntradaClick();
    void sbPlacaClick();
    void miPrecoClick(QAction* item);
    void miAnaliseProdutoClick();
    void PesquisaInsereProduto();
    void PesquisaProdutoPreco();
    void salvaritem();

protected:
    TfmCompras(const QString& nome, const QString& classe, QWidget* parent);
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString Tag(const char* rotina) const { return "[" + classe_ + "." + rotina + "]"; }
    void Ativa();
    void Desativa();
    void TrocaUnidade(bool alterar);
    void Edita();
    void dbgdItensEditButtonClick(ui::GridColumn& coluna);
    QString classe_;
    std::unique_ptr<Ui::TfmCompras> ui_;
    db::Query* motorista_ = nullptr;
    QMenu* popup_ = nullptr;
    std::unique_ptr<QObject> filtroEnter_;
    std::unique_ptr<db::DataSetObserver> dsCompra_;   // the header's data change
};

class TfmComprasTorlan final : public TfmCompras {
public:
    explicit TfmComprasTorlan(QWidget* parent = nullptr) : TfmCompras("fmComprasTorlan", "TfmComprasTorlan", parent) {}
};

extern TfmCompras* fmCompras;
extern TfmComprasTorlan* fmComprasTorlan;
