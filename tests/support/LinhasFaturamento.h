#pragma once
// The rows an invoice run needs, shared by the invoicing tests and the many-station tests: the company
// parameters under which a queued order becomes plain numbered invoices (no electronic invoice, no packing
// list, every optional rule off), the customer "00001", the exit operation 2 and the payment term "01".
#include <QString>
#include <QStringList>

namespace test {

// The assignments of the company row (EA) for an invoice run.
QString EmpresaFaturamento();
// The customer, the operation and the payment term, as statements.
QStringList LinhasFaturamento();
// For the receivables rules themselves to split an invoice: the company's assignments and the payment term
// "01" in two instalments 30 days apart.
QString EmpresaReceber();
QString TabelaDuasParcelas();
// A product of stock 100 at 10,00 (extra columns and values as SQL texts, each starting with ", ").
QString ProdutoFaturamento(const QString& codigo, const QString& colunas = {}, const QString& valores = {});
// A queued order of the customer "00001" under operation 2 and term "01", in branch "01".
QString PedidoFaturamento(const QString& numero, const QString& colunas = {}, const QString& valores = {});
QString ItemFaturamento(const QString& numero, int cod, const QString& produto, double quantidade, double valor,
                        const QString& colunas = {}, const QString& valores = {});

} // namespace test
