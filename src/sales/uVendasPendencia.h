#pragma once
// The pending-order window ("Pendência de Pedido de Vendas "): a second order (operation "00000") beside the
// open one, whose number the open order keeps in NUMERO_O_COM; its items are typed straight into the grid and
// its header totals follow them. The window's statements run on the main transaction, which the caller commits.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmVendasPendencia; }
namespace ui { class DBGrid; class StatusPanels; }

class TfmVendasPendencia final : public ui::Form {
public:
    explicit TfmVendasPendencia(QWidget* parent = nullptr);
    ~TfmVendasPendencia() override;

    db::Query quPendencia;        // the pending order's items, with the product's description
    db::UpdateSQL usPendencia;

    // A new pending order for the customer (numbered with the seller given), loaded; its number. A failure:
    // "Não foi possível inserir pedido de pendência." and a silent abort.
    QString AbrePendencia(const QString& cliente, const QString& vendedor, const QString& representante,
                          const QString& tabela, const QString& transportadora);
    bool CarregarPendencia(const QString& numero, const QString& cliente);
    // The pending order's header totals (the order totals of the sales rules) and the status bar.
    void CalculaPedido(const QString& numero);
    void sbLevaClick();
    void ProcuraProduto();        // F9 and the code column's ellipsis
    QString Numero() const { return numero_; }
    ui::DBGrid& Grade();
    ui::StatusPanels& Rodape();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void PreparaPendencia();
    void LigaCampos(db::DataSet& ds);
    void CODIGOValidate(db::Field& campo);
    void TotalDoItem(db::Field& campo);
    void quPendenciaBeforePost(db::DataSet& ds);
    void MostraCabecalho(const QString& cliente);
    QString numero_, cliente_;
    std::unique_ptr<Ui::TfmVendasPendencia> ui_;
};
extern TfmVendasPendencia* fmVendasPendencia;

// The product's discount under the company's AT_PRECO_VENDA scheme ("2" by the customer's line, the product's
// group, the operation kind and its own discount; "1" by group); any other scheme keeps it.
double DescontoPendencia(const QString& esquema, const QString& ramo, const QString& grupo, const QString& tipo,
                         double desconto);

// "A&brir Pendência" of the order window: the open order (saved) gets its pending window, created or loaded.
void AbrirPendenciaPedido();
