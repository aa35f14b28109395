#pragma once
// The sibling packages' entries that the sales order calls, gathered in one table: package, entry, the
// arguments in order and what the caller relies on. While a package is missing its stand-in answers and the
// caller goes on (a window entry says once that the package is not installed).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace vendas {

struct EntradaPacote {
    const char* pacote;
    const char* entrada;
    QStringList argumentos;     // names, in the order they are passed
    const char* retorno;        // what the caller relies on
};
const std::vector<EntradaPacote>& EntradasPacotes();

// Calls an entry of the table with its arguments in order (var parameters written back into them).
QVariant ChamaEntrada(const QString& entrada, QVariantList& argumentos);
QVariant ChamaEntrada(const QString& entrada, QVariantList&& argumentos);

} // namespace vendas
