#pragma once
// The operations on a receivable title that the receivables register starts: they work on the current row of
// quReceber (or on the keys they are given), ask through the interaction service and need no window open.
#include <QDate>
#include <QString>
#include <functional>

namespace db { class DataSet; }

namespace receber {

// What the register does before a tool that must start from a saved row (its save question).
using Salvar = std::function<void()>;

// "&Baixar": settles the title shown from its paid value (discount, interest, credit, a credit instalment),
// then offers the seller's commission payable.
void CRBaixarTitulo();

// The instalments copied from the title at a fixed day interval; the count of new instalments.
int CRGerarMultiplasParcelas(const Salvar& salvar);
// The instalments of the balance left after a partial payment.
void CRGerarParcelasSaldo();
// A new document split by a due-date table (F6).
void CRDesdobraNovoDocumento();

// F7: the document value corrected by the currency's monthly averages (reference date: the payment date).
void CalculaIGPM(const QDate& referencia);
// F4: the document value and "% Outros" recomputed from the title's fiscal operation (left in edit state).
void CalcularImpostoCFOPContas();

// The partial-payment slots summed into the paid value, the payment date and the situation, and posted;
// false when the title is already paid (nothing computed).
bool CRCalculaTotalPagoParcial();

// The estimated interest plus fine of an open title on the reference date.
double CRJurosEstimado(const QDate& referencia, const QDate& vencimento, double valor, double pago,
                       const QString& situacao);

} // namespace receber
