#pragma once
// The equipment and check-item pickers of the assistance and contract modules on the grid window.
#include <QString>
#include <QStringList>

// The items of an order with their description and note; true with the current row's product, sequence
// and value.
bool SelecionaAssEquipamentosSolicitados(const QString& pedido, QString& produto, int& sequencia, double& valor);
// The active contract equipment of a customer; the list starts empty and holds the chosen codes in row order.
// An empty customer code warns and aborts.
bool SelecionaAssEquipamentoCliente(const QString& cliente, QStringList& equipamentos);
// The check items of a vehicle; true with the chosen code. A code of zero or below warns and aborts.
bool SelecionaItemVerificacao(int veiculo, int& item);
