#pragma once
// The interest due on an open receivable on a reference date. Its rule belongs to the receivable rules,
// which fill the routine; while it is empty the interest is 0 (traced), so that an estimate still prints
// its fine.
#include <QDate>
#include <QString>
#include <functional>

using RotinaJurosReceber = std::function<double(const QDate& referencia, const QDate& vencimento, double valor,
                                                double pago, const QString& situacao)>;
RotinaJurosReceber& RotinaRetornaContaReceberJuros();

// 0 when nothing is due; a failure is reported and gives 0.
double RetornaContaReceberJuros(const QDate& referencia, const QDate& vencimento, double valor, double pago,
                                const QString& situacao);
