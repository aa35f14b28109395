#pragma once
// The sales-order pickers on the grid window: a customer's last purchases of a product, the items of a base
// order, the customer's orders at a glance, the pending orders, and the rooms of a quotation.
#include <QString>

void MostrarUltimaComprasCliente(const QString& cliente, const QString& produto);
// The keys (Cod) of the rows marked, in list order, joined by ","; true when confirmed.
bool RetornaItemSelecionado(const QString& pedido, QString& itens);
void SelecionaVendasRapidaClientes(const QString& cliente, const QString& nome);
bool SelecionaPedidosPendentesCliente(QString& naoUsado, const QString& cliente);
int MostrarAmbientesPedido(const QString& pedido);
int MostrarAmbientesCadastro();
