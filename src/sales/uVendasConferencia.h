#pragma once
// The bar-code conference of a sales order ("Conferência de Pedido de Vendas"): each scan adds to the item's
// conferred quantity (AUX2), the rows coloured by their state, the units still missing shown below; the
// conferred quantity of an item may become its partial delivery, and the order's weights may be stored.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmVendasConferencia; }
namespace ui { class DBGrid; }
class QLineEdit;
class QLabel;
class QCheckBox;

class TfmVendasConferencia final : public ui::Form {
public:
    explicit TfmVendasConferencia(QWidget* parent = nullptr);
    ~TfmVendasConferencia() override;

    db::Query quConfVendasItem;
    db::UpdateSQL usConfVendasItem;

    void CarregaPedidoVenda(const QString& numero, bool bNovaConferencia);
    void IncrementaProdutoConferido(const QString& codigo);
    void LimparConferencia();
    void AtualizarPeso();
    void EmitirRelatorio();

    ui::DBGrid& Grade();
    QLineEdit& CodigoBarras();
    QLabel& Situacao();
    QCheckBox& PedirQuantidade();
    QCheckBox& AtualizaPeso();
    QLineEdit& PesoLiquido();
    QLineEdit& PesoBruto();
    QLineEdit& Volume();

protected:
    void FormClose(ui::CloseAction& action) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int Restantes();
    void MostraRestantes(int restantes, bool depoisDeLeitura);
    void LeCodigo();
    QString numero_;
    bool lendo_ = false;
    std::unique_ptr<Ui::TfmVendasConferencia> ui_;
};
extern TfmVendasConferencia* fmVendasConferencia;

// The conference window on the order, modally, freed afterwards.
void MostraConferenciaPedido(const QString& numero, bool bNovaConferencia);
