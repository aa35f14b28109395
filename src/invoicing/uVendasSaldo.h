#pragma once
// "Carregar Saldo de Consignação": the consignment exits and their returns chosen by the user, and the balance
// (sent minus returned, product by product) written as a new sales order.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <vector>
#include <QWidget>

namespace Ui { class TfmVendasSaldo; }
namespace ui { class DBGrid; class StatusPanels; }

// The key of a chosen document.
struct ChaveDocumentoSaldo {
    QString documento, serie, cliente, operacao, filial;
};

class TfmVendasSaldo final : public ui::Form {
public:
    explicit TfmVendasSaldo(QWidget* parent = nullptr);
    ~TfmVendasSaldo() override;

    // With the flag the exit document joins the selection, otherwise it becomes the only one; the list is reloaded.
    void SaldoInserirSaida(bool adicionar, const QString& documento, const QString& serie, const QString& cliente,
                           const QString& operacao, const QString& filial);
    void SaldoInserirEntrada(bool adicionar, const QString& documento, const QString& serie, const QString& cliente,
                             const QString& operacao, const QString& filial);
    void dbgdSaidaDblClick();
    void dbgdEntradaDblClick();
    void bbCalcularSaldoClick();
    void bbConfirmarClick();
    void bbCancelarClick();
    void bbSairClick();
    QString Pedido() const { return pedido_; }

    db::Query quSaida, quEntrada;
    ui::StatusPanels& StatusSaida();
    ui::StatusPanels& StatusEntrada();
    ui::StatusPanels& StatusPedido();

protected:
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void CarregaLista(db::Query& q, const std::vector<ChaveDocumentoSaldo>& chaves, bool entrada);
    void RemovePedido();
    void Audita(const QString& acao);
    std::vector<ChaveDocumentoSaldo> saidas_, entradas_;
    QString pedido_;            // the order this window created and has not confirmed
    bool confirmado_ = false;
    std::unique_ptr<Ui::TfmVendasSaldo> ui_;
};
extern TfmVendasSaldo* fmVendasSaldo;

// The condition over the chosen documents ("1=0" when none) with one parameter group per document, named
// prefix + field + index; the item form compares ACEM14IT's columns.
QString CondicaoDocumentosSaldo(const std::vector<ChaveDocumentoSaldo>& chaves, const QString& alias, bool item,
                                const QString& prefixo);
void ParametrosDocumentosSaldo(db::Query& q, const std::vector<ChaveDocumentoSaldo>& chaves, const QString& prefixo);

// The sales order's consignment import: the window is created once and brought forward afterwards.
void AbreVendasSaldo();
