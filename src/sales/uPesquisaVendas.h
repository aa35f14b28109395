#pragma once
// The sales-order search ("Pesquisa Pedido de Venda"): orders and quotations by a text, a column, a kind and
// further filters, on a read-only transaction of its own; every typed text is bound, never written into the
// statement.
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QVariantList>
#include <memory>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class TfmPesquisaVendas; }
namespace ui { class DBGrid; }

// What the selection panel holds (indexes of the radio groups as the window lists them; -1: none chosen).
struct CriterioPesquisaVendas {
    QString texto, filial;
    int campo = 1;       // "Número do pedido", "Cliente", "Data de Emissão", "Data de Entrega", "Observação",
                         // "Comprador", "Vendedor"
    int ordem = 0;       // "Número do pedido" .. "Comprador"
    int modo = 0;        // "Contendo", "Começando com", "Terminando com", "Igual"
    int tipo = 2;        // "Pedido de Vendas", "Orçamento", "Ambos", "Outros", "Pedido Não Impresso",
                         // "Fila de Impressão", "Impresso Documento", "Pedido Cancelado"
    bool mostrarDocumentos = false, apenasSaldo = false;
    int situacao = 0;    // 0: any
    QString ordemCompra, operacao;
    int unidos = 2;      // "Ocultar Ped. Origem", "Ocultar Ped. Destino", "Mostrar Todos"
    int ordenacao = -1;  // "Crescente", "Decrescente"
};
// The statement and its values in the order of its "?"; `erro` is the refusal of a text that cannot be searched.
struct SQLPesquisaVendas {
    QString sql;
    QVariantList valores;
    QString erro;
};
SQLPesquisaVendas MontaSQLPesquisaVendas(const CriterioPesquisaVendas& c);

class TfmPesquisaVendas final : public ui::Form {
public:
    explicit TfmPesquisaVendas(QWidget* parent = nullptr);
    ~TfmPesquisaVendas() override;

    CriterioPesquisaVendas Criterio() const;
    void DefineCriterio(const CriterioPesquisaVendas& c);
    void bbOkClick();             // the order search
    void bbMostrarItensClick();   // the items of the current result order
    db::Query& Consulta() { return quConsulta; }
    db::Query& Itens() { return quAux; }
    ui::DBGrid& Grade();
    QString PedidoAtual() const;

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    void FormClose(ui::CloseAction& action) override;

private:
    db::Transaction trConsulta;
    db::Query quConsulta, quAux;
    SQLPesquisaVendas ultima_;
    std::unique_ptr<Ui::TfmPesquisaVendas> ui_;
};
extern TfmPesquisaVendas* fmPesquisaVendas;

// The modal order search: true with the number of the order chosen.
bool SelecionaVenda(QString& numero);
