#pragma once
// "Últimas Compras do Cliente" (fmUltComprasCliente): every product the customer ever ordered with its last
// purchase; the ticked ones are added to the sales order as items.
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmUltComprasCliente; }
namespace ui { class DBGrid; }

// The rows of the customer's products (the fifteen fields), sorted on Rotatividade and description.
void PreencheUltimasCompras(db::MemTable& tabela, const QString& cliente);
// The difference rules of a row: Desconto or Acrescimo from UltimoValorPago and ValorIns.
void CalculaDiferencaUltimaCompra(db::DataSet& linha);
// The sum over ticked rows of the rounded QuantidadeIns × ValorIns.
double SubTotalUltimasCompras(db::MemTable& tabela);
// The ticked rows appended to the order's items (the order loaded when the number differs); a row the item
// rules refuse is traced and cancelled before the next.
void InsereUltimasCompras(db::MemTable& tabela, const QString& pedido);

class TfmUltComprasCliente final : public ui::Form {
public:
    explicit TfmUltComprasCliente(QWidget* parent = nullptr);
    ~TfmUltComprasCliente() override;

    db::MemTable cdsUltimasCompras{"cdsUltimasCompras"};
    ui::DBGrid& Grade();
    QString SubTotal() const;
    void btImportarClick();
    void AtualizaSubTotal();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmUltComprasCliente> ui_;
};
extern TfmUltComprasCliente* fmUltComprasCliente;

// Fills the list, shows it modally and adds the ticked products to the order when confirmed.
void UltimasCompras(const QString& pedido, const QString& cliente);
