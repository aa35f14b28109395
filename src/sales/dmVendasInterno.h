#pragma once
// What only the sales folder shares between its files.
#include "sales/dmVendasCampos.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

class TdmGlobal;

namespace vendas {

// Declares the persistent fields of a dataset from its field table.
void DeclaraCampos(db::DataSet& ds, const std::vector<CampoVenda>& campos);

// Freight charged to the customer by the operation's OFSOMARFRETE and the order's freight mode.
bool RetornaFreteCobrar(const QString& operacao, const QString& frete);

// Statements of the sales rules on the main transaction, each "?" a parameter bound in order (an empty text
// binds null). Failures reach the caller: the rules that must not take a failed read for a value use them.
void Executa(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});
// The first column of the first row; a null QVariant when there is no row.
QVariant Valor(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});
// Opens the query on the statement with its values bound.
void Abre(db::Query& q, const QString& sql, const QVariantList& valores = {});

// "###,###,###,###,##0.00" as the messages of the sales rules show amounts.
QString TextoMoeda(double valor);

} // namespace vendas
