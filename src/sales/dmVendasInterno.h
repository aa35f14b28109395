#pragma once
// What only the sales folder shares between its files.
#include "sales/dmVendasCampos.h"
#include "platform/db/db.h"
#include <QString>
#include <vector>

namespace vendas {

// Declares the persistent fields of a dataset from its field table.
void DeclaraCampos(db::DataSet& ds, const std::vector<CampoVenda>& campos);

// Freight charged to the customer by the operation's OFSOMARFRETE and the order's freight mode.
bool RetornaFreteCobrar(const QString& operacao, const QString& frete);

} // namespace vendas
