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
#include <utility>

namespace db { class DataSet; }
struct ArgumentosDesdobra;        // finance/dmFinanceiro.h
struct ArgumentosDesdobraPagar;   // finance/uParcelasPagar.h

struct TServicosVendas {
    using Rotina = std::function<QVariant(QVariantList& argumentos)>;
    // ---- the split of a document into receivables and payables (the finance part's): message and abort while
    // empty
    std::function<void(const ArgumentosDesdobra& argumentos)> DesdobraContasReceber;
    std::function<void(const ArgumentosDesdobraPagar& argumentos)> DesdobraContasPagar;
    // release of a credit limit by another user: false (the refusal stands) while empty; it must not roll
    // the main transaction back
    std::function<bool(const QString& cliente, double valor)> ValidaLimCredPorUsuario;
    // ---- invoicing windows and pickers: placeholder window / message and abort while empty
    // SelecionaDocumentoSaida/SelecionaDocumentoEntrada fill arguments 0-6 (number, series, operation, partner,
    // branch, total, date) and answer true when confirmed; TfmVendasSaldo opens the consignment balance (or brings
    // it forward).
    Rotina TfmNotaFiscal, SelecionaDocumentoSaida, SelecionaDocumentoEntrada, SelecionaDocumentoEntradaMultiplaItem,
        TfmVendasSaldo;
    // ---- the order's stock reservation (the fiscal rules', filled by the sales part; the queue tests fail it)
    std::function<void(const QString& pedido, bool verificar)> AtualizaReservaEstoque;
    // ---- finance window: the step is skipped with a trace line while empty
    // (document, customer, branch): the settlement window on the document's titles
    std::function<void(const QString& documento, const QString& cliente, const QString& filial)> TfmReceberAcerto;
    // (customer, issue from, issue to): the settlement window non-modal on the customer's open titles, searched
    std::function<void(const QString& cliente, const QDate& de, const QDate& ate)> TfmReceberAcertoPesquisa;
    // ---- product windows: message and abort while empty
    // (description): the product search by description under PRCADASTRO "D" into the order item's product
    std::function<bool(const QString& descricao)> SelecionaProdutoDescricao;
    // ---- reports: the quick order print behind "pve15" (the sales report centre's)
    std::function<void(const QString& pedido)> RelatorioPve15;
    // ---- the layout editor of a personalised layout (identifier), filled by the sales data module
    std::function<void(int identificador)> SelecionaConfiguracao;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("DesdobraContasReceber", DesdobraContasReceber);
        v("DesdobraContasPagar", DesdobraContasPagar);
        v("ValidaLimCredPorUsuario", ValidaLimCredPorUsuario);
        v("TfmNotaFiscal", TfmNotaFiscal);
        v("SelecionaDocumentoSaida", SelecionaDocumentoSaida);
        v("SelecionaDocumentoEntrada", SelecionaDocumentoEntrada);
        v("SelecionaDocumentoEntradaMultiplaItem", SelecionaDocumentoEntradaMultiplaItem);
        v("TfmVendasSaldo", TfmVendasSaldo);
        v("AtualizaReservaEstoque", AtualizaReservaEstoque);
        v("TfmReceberAcerto", TfmReceberAcerto);
        v("TfmReceberAcertoPesquisa", TfmReceberAcertoPesquisa);
        v("SelecionaProdutoDescricao", SelecionaProdutoDescricao);
        v("RelatorioPve15", RelatorioPve15);
        v("SelecionaConfiguracao", SelecionaConfiguracao);
    }
};
TServicosVendas& ServicosVendas();

// The member's answer, or the message and the silent abort while it is empty.
QVariant ChamaServicoVendas(const TServicosVendas::Rotina& rotina, const QString& nome, QVariantList argumentos = {});
template <class... P, class... A>
void ChamaServicoVendas(const std::function<void(P...)>& rotina, const QString& nome, A&&... argumentos)
{
    if (!rotina)
        RotinaNaoDisponivel(nome);
    rotina(std::forward<A>(argumentos)...);
}
