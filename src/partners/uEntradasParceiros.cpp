/*
 * Forwards partner and product requests to two sibling packages by name: each public function
 * packs its arguments into a variant list and hands package, entry and list to one helper, which
 * logs the pair and makes the call.
 */
#include "partners/uEntradasParceiros.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <utility>

namespace parceiros {

namespace {

void ChamarEntrada(const char* pacote, const char* entrada, QVariantList&& args)
{
    // Logged before the call, so the trace names the entry even when the call raises.
    Log("[parceiros]", QString("%1.%2").arg(pacote, entrada));
    siblings::Call(pacote, entrada, std::move(args));
}

} // namespace

void ShowJanelaCep(const QString& janela) { ChamarEntrada("Mor3Cep70", "ShowJanelaCep", {janela}); }

void ContratoNovoAutomatico(const QString& cliente, const QString& contaCaixa)
{
    ChamarEntrada("Mor3Tec70", "ContratoNovoAutomatico", {cliente, contaCaixa});
}

void CtrAlteracaoPrecoProduto(const QString& produto, double novoPrecoVenda)
{
    ChamarEntrada("Mor3Tec70", "CtrAlteracaoPrecoProduto", {produto, novoPrecoVenda});
}

void AbreOrdemServicoCliente(const QString& cliente)
{
    ChamarEntrada("Mor3Tec70", "AbreOrdemServicoCliente", {cliente});
}

void CarregaContrato(int contrato) { ChamarEntrada("Mor3Tec70", "CarregaContrato", {contrato}); }

void ShowJanelaTec(const QString& janela, QObject* sender)
{
    // The variant holds the plain QObject pointer; ownership stays with the caller.
    ChamarEntrada("Mor3Tec70", "ShowJanelaTec", {janela, QVariant::fromValue(sender)});
}

} // namespace parceiros
