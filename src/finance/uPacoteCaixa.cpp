/*
 * Turns typed calls into calls on entries of a sibling package, which are found by name and take
 * their arguments as a list of variants. Each wrapper packs its arguments by position and hands
 * them to the local Chama, which adds the package name and passes them to pacotes::Chama. That
 * function makes the call and decides whether the package answered. Only after a true answer do
 * the wrappers copy changed list items and the result into the caller's variables.
 */
#include "finance/uPacoteCaixa.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include <QVariant>
#include <QVariantList>

namespace pacotes {

bool Chama(const QString& pacote, const QString& entrada, QVariantList& a, QVariant* resultado)
{
    // Kept because the call works on `a` itself; without an answer, the copy undoes whatever was
    // changed in it.
    const QVariantList antes = a;
    const QVariant r = siblings::Call(pacote, entrada, a);
    // A valid result counts as an answer even when the entry is not registered. The other way
    // round, a registered entry that returns nothing has still answered.
    const bool respondeu = siblings::HasEntry(pacote, entrada) || r.isValid();
    if (!respondeu) {
        a = antes;
        Log("[" + pacote + "." + entrada + "]", pacote + " não instalado: " + entrada);
        return false;
    }
    if (resultado)
        *resultado = r;
    return true;
}

} // namespace pacotes

namespace pacotecaixa {

namespace {

const QString pacote = QStringLiteral("Mor3Cxa70");

// Three of the entries show a window of the package (their names do not say it).
const struct DeclaraJanelas {
    // The constructor of this static object runs while the program loads, so the kinds are
    // declared before normal calls reach these entries.
    DeclaraJanelas()
    {
        for (const char* e : {"GeraCarneContasReceber", "SelecionaCXJurosDespesa", "SelecionaReceberEnt"})
            siblings::DeclareKind(e, siblings::EntryKind::Window);
    }
} declaraJanelas;

bool Chama(const QString& entrada, QVariantList& a, QVariant* resultado = nullptr)
{
    return pacotes::Chama(pacote, entrada, a, resultado);
}

} // namespace

// The returned bool says that the entry answered, not that the posting succeeded: the entry's own
// result is not asked for here.
bool BaixarContasReceber(const QString& documento, int sequencia, const QString& cliente, double valorPago,
                         const QDateTime& data, const QString& filial, double desconto, double juros, bool modo)
{
    QVariantList a{documento, sequencia, cliente, valorPago, data, filial, desconto, juros, modo};
    return Chama("BaixarContasReceber", a);
}

bool BaixarContasPagar(const QString& documento, const QString& sequencia, const QString& fornecedor,
                       double valorPago, const QDateTime& data, const QString& filial, double desconto, double juros,
                       bool modo, const QString& detalhe)
{
    QVariantList a{documento, sequencia, fornecedor, valorPago, data, filial, desconto, juros, modo, detalhe};
    return Chama("BaixarContasPagar", a);
}

bool GeraCarneContasReceber()
{
    QVariantList a;
    return Chama("GeraCarneContasReceber", a);
}

bool InformaDespesaVeiculo(bool& aceito)
{
    QVariantList a;
    QVariant r;
    // `aceito` is left untouched without an answer, so the caller must test the return value
    // before reading it.
    if (!Chama("InformaDespesaVeiculo", a, &r))
        return false;
    aceito = r.toBool();
    return true;
}

bool InformaDespesaVeiculoAutomatico(const QString& conta, const QString& contaPartida, int& veiculo,
                                     int& itemVeiculo, double& kmInicial, double& kmFinal, double& minutoInicial,
                                     double& minutoFinal, double& litros)
{
    QVariantList a{conta, contaPartida, veiculo, itemVeiculo, kmInicial, kmFinal, minutoInicial, minutoFinal, litros};
    if (!Chama("InformaDespesaVeiculoAutomatico", a))
        return false;
    // Positions 0 and 1 are inputs only; 2 to 8 come back in the order they were packed. Changing
    // the list above means changing these indexes as well.
    veiculo = a.value(2).toInt();
    itemVeiculo = a.value(3).toInt();
    kmInicial = a.value(4).toDouble();
    kmFinal = a.value(5).toDouble();
    minutoInicial = a.value(6).toDouble();
    minutoFinal = a.value(7).toDouble();
    litros = a.value(8).toDouble();
    return true;
}

bool SelecionaCXJurosDespesa(QString& contaJuros, QString& contaDespesa, double& valorJuros, double excesso,
                             double& valorDespesa, bool& confirmado)
{
    QVariantList a{contaJuros, contaDespesa, valorJuros, excesso, valorDespesa};
    QVariant r;
    if (!Chama("SelecionaCXJurosDespesa", a, &r))
        return false;
    contaJuros = a.value(0).toString();
    contaDespesa = a.value(1).toString();
    valorJuros = a.value(2).toDouble();
    // Position 3 is `excesso`, which is only sent, so the read-back goes from 2 to 4.
    valorDespesa = a.value(4).toDouble();
    confirmado = r.toBool();
    return true;
}

bool SelecionaReceberEnt(const QString& documento, const QString& cliente, const QString& filial,
                         const QString& serie, const QString& pedido)
{
    QVariantList a{documento, cliente, filial, serie, pedido};
    return Chama("SelecionaReceberEnt", a);
}

} // namespace pacotecaixa
