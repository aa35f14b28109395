#pragma once
// The routines of the floors above sales that the sales rules call. Each member is filled by its owner
// when its part starts (tests install their own). While a member is empty the caller
// shows "Rotina não disponível neste módulo: " + the routine's name and ends the action silently, having
// written nothing, unless the member's comment gives another answer.
#include "core/uJanelasModulo.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <utility>

namespace db { class DataSet; }

// A document an invoicing picker chose: its key (number, series, operation, partner, branch), total and date.
struct DocumentoSelecionado {
    QString numero, serie, operacao, parceiro, filial;
    double total = 0;
    QDateTime data;
};

struct TServicosVendas {
    // ---- invoicing windows and pickers: placeholder window / message and abort while empty
    // the invoice window generating the queued order's invoice
    std::function<void(const QString& pedido)> TfmNotaFiscal;
    // the exit and entry document pickers: true, with the document, when one was confirmed
    std::function<bool(DocumentoSelecionado& documento)> SelecionaDocumentoSaida, SelecionaDocumentoEntrada;
    // the entry document search importing the chosen items into the order
    std::function<bool(const QString& pedido)> SelecionaDocumentoEntradaMultiplaItem;
    // the consignment balance (brought forward when already open)
    std::function<void()> TfmVendasSaldo;
    // ---- finance window: the step is skipped with a trace line while empty
    // (document, customer, branch): the settlement window on the document's titles
    std::function<void(const QString& documento, const QString& cliente, const QString& filial)> TfmReceberAcerto;
    // ---- product windows: message and abort while empty
    // (description): the product search by description under PRCADASTRO "D" into the order item's product
    std::function<bool(const QString& descricao)> SelecionaProdutoDescricao;
    // ---- reports: the quick order print behind "pve15" (the sales report centre's)
    std::function<void(const QString& pedido)> RelatorioPve15;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("TfmNotaFiscal", TfmNotaFiscal);
        v("SelecionaDocumentoSaida", SelecionaDocumentoSaida);
        v("SelecionaDocumentoEntrada", SelecionaDocumentoEntrada);
        v("SelecionaDocumentoEntradaMultiplaItem", SelecionaDocumentoEntradaMultiplaItem);
        v("TfmVendasSaldo", TfmVendasSaldo);
        v("TfmReceberAcerto", TfmReceberAcerto);
        v("SelecionaProdutoDescricao", SelecionaProdutoDescricao);
        v("RelatorioPve15", RelatorioPve15);
    }
};
TServicosVendas& ServicosVendas();

// The member's answer, or the message and the silent abort while it is empty.
template <class R, class... P, class... A>
R ChamaServicoVendas(const std::function<R(P...)>& rotina, const QString& nome, A&&... argumentos)
{
    if (!rotina)
        RotinaNaoDisponivel(nome);
    return rotina(std::forward<A>(argumentos)...);
}
