/*
 * Calls one billing entry and one accounting entry by name through pacotes::Chama, packing the
 * arguments by position and unpacking the answer only when there is one.
 */
#include "finance/uPacoteFaturamento.h"
#include "finance/uPacoteCaixa.h"
#include <QVariant>
#include <QVariantList>

namespace pacotefaturamento {

bool IncrementaNossoNumero(const QString& banco, QString& novoUltimoNumero, bool autorizado, const QDate& vencimento,
                           QString& numero)
{
    QVariantList a{banco, novoUltimoNumero, autorizado, vencimento, numero};
    if (!pacotes::Chama("Mor3Fat70", "IncrementaNossoNumero", a))
        return false;
    // Positions 1 and 4 match the list above; the other three are inputs, so their changes are not
    // read back.
    novoUltimoNumero = a.value(1).toString();
    numero = a.value(4).toString();
    return true;
}

} // namespace pacotefaturamento

namespace pacotecontabil {

double LFRetornaValorRetidoImposto(const QString& documento, const QString& emitente, const QString& sequencia,
                                   const QString& filial, const QString& tipo)
{
    QVariantList a{documento, emitente, sequencia, filial, tipo};
    QVariant r;
    if (!pacotes::Chama("Mor3Ctb70", "LFRetornaValorRetidoImposto", a, &r))
        return 0;
    return r.toDouble();
}

} // namespace pacotecontabil
