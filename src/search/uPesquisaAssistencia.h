#pragma once
// The equipment and check-item pickers of the assistance and contract modules on the grid window.
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

// The items of an order with their description and note; true with the current row's product, sequence
// and value.
bool SelecionaAssEquipamentosSolicitados(const QString& pedido, QString& produto, int& sequencia, double& valor);
// The active contract equipment of a customer; the list starts empty and holds the chosen codes in row order.
// An empty customer code warns and aborts.
bool SelecionaAssEquipamentoCliente(const QString& cliente, QStringList& equipamentos);
// The check items of a vehicle; true with the chosen code. A code of zero or below warns and aborts.
bool SelecionaItemVerificacao(int veiculo, int& item);
// The meter readings of a contract item and the franchise per meter group of a contract, edited in place over
// the caller's query, which is left closed with its edits posted; true when the window closed with OK.
bool SelecionaContadoresContrato(int item, db::Query& contadores);
bool FranquiaPorGrupoContrato(int contrato, db::Query& franquias);
