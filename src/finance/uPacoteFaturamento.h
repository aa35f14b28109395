#pragma once
// The entries of the sibling billing ("Mor3Fat70") and accounting ("Mor3Ctb70") packages that the receivable
// rules call, one typed wrapper each, arguments in the package's order. Each answers whether the package
// answered; while it is not installed the call is traced and the var parameters stay as they were.
#include <QDate>
#include <QString>

namespace pacotefaturamento {

// The next "nosso número" of the bank: the bank's new last number and the generated number.
bool IncrementaNossoNumero(const QString& banco, QString& novoUltimoNumero, bool autorizado, const QDate& vencimento,
                           QString& numero);

} // namespace pacotefaturamento

namespace pacotecontabil {

// The tax withheld on the title (kind "R" receivable, "P" payable); 0 when none or the package is missing.
double LFRetornaValorRetidoImposto(const QString& documento, const QString& emitente, const QString& sequencia,
                                   const QString& filial, const QString& tipo);

} // namespace pacotecontabil
