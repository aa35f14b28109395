#pragma once
// The reminder lists on the grid window, most of them shown once after the connection, each under its
// company switch: orders waiting for invoicing, the salesperson's open receivables and expired quotations,
// service orders for a supervisor and for a technician, and contract items beyond the customer's age.
#include <QString>

void VerificaPedidoFaturamentoPorValor(const QString& filial);
void VerificaVendedorContasReceber(const QString& usuario);
void VerificaVendedorOrcamentosPendentes(const QString& usuario);
void VerificaOrdemServicoPendente(const QString& usuario);
void VerificaOrdemServicoInacabadaTecnico();
void MostrarContratoItemIdadeMaxima();
