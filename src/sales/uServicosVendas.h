#pragma once
// The routines of subsystems that are not in the module yet, as the sales rules call them. Each member is
// filled by its subsystem when it lands (tests install their own). While a member is empty the caller
// shows "Rotina não disponível neste módulo: " + the routine's name and ends the action silently, having
// written nothing, unless the member's comment gives another answer.
#include "core/uJanelasModulo.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace db { class DataSet; }

struct TServicosVendas {
    using Rotina = std::function<QVariant(QVariantList& argumentos)>;
    // ---- receivables and payables: message and abort while empty
    Rotina DesdobraContasReceber, DesdobraContasPagar, MostraDesdobramento, RetornaLimiteCompras,
        RetornaCreditoDisponivelVendedor;
    // (customer) -> {largest days overdue, count of overdue receivables}; while empty the overdue check passes
    // over with a trace (every customer entry runs it)
    Rotina RetornaQtdeDiasAtraso;
    // (customer) -> the customer's available credit; while empty the quotation window takes the limit less the
    // open receivables
    Rotina RetornaLimiteCredito;
    // release of a credit limit by another user: false (the refusal stands) while empty; it must not roll
    // the main transaction back
    std::function<bool(const QString& cliente, double valor)> ValidaLimCredPorUsuario;
    // discount against the seller's credit: nothing while empty
    std::function<void(db::DataSet& item)> ValidaCreditoDesconto;
    // ---- invoicing windows and pickers: placeholder window / message and abort while empty
    // SelecionaDocumentoSaida/SelecionaDocumentoEntrada fill arguments 0-6 (number, series, operation, partner,
    // branch, total, date) and answer true when confirmed; TfmVendasSaldo opens the consignment balance (or brings
    // it forward).
    Rotina TfmNotaFiscal, SelecionaDocumentoSaida, SelecionaDocumentoEntrada, SelecionaDocumentoEntradaMultiplaItem,
        TfmVendasSaldo;
    // ---- stock rules and fiscal documents of this round (placeholder and abort while empty)
    // AtualizaReservaEstoque(order, check); ListaUltimasCompras(customer, count): skipped with a trace while
    // empty.
    std::function<void(const QString& pedido, bool verificar)> AtualizaReservaEstoque;
    Rotina ExcluirParcelaReceber;
    std::function<void(const QString& cliente, int quantidade)> ListaUltimasCompras;
    // ---- finance window: the step is skipped with a trace line while empty
    Rotina TfmReceberAcerto;
    // (customer, issue from, issue to): the settlement window non-modal on the customer's open titles, searched
    std::function<void(const QString& cliente, const QDate& de, const QDate& ate)> TfmReceberAcertoPesquisa;
    // ---- product windows: message and abort while empty
    Rotina SelecionaProdutoCodigoFabricante, SelecionaProdutoDescricao;
    // ---- reports: the report engine's own preview, the applier skipped, a placeholder for "pve15"
    Rotina VisualizaRelatorio, GridtoRelatorio, GridtoRelatorioComTotal, TqrRelatorio, AplicaPosicionamentoPagina,
        RelatorioPve15;
    // ---- the layout editor of a personalised layout (identifier), filled by the sales data module
    std::function<void(int identificador)> SelecionaConfiguracao;
};
TServicosVendas& ServicosVendas();

// The member's answer, or the message and the silent abort while it is empty.
QVariant ChamaServicoVendas(const TServicosVendas::Rotina& rotina, const QString& nome, QVariantList argumentos = {});
