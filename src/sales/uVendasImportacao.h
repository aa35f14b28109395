#pragma once
// Imports into the open sales order (quVenda) from other documents: the option menu of the order window's
// "Carregar Saldo de Consignação ou Documento para Devolução" and the four imports the order itself writes.
// The document pickers are those of the service table: each fills its argument list with number, series,
// operation, partner, branch, value and date and answers true when a document was chosen.
#include <QString>

// The option menu and the action of the answer.
void sbSaldoClick();
void PVImportaConsignacao();
// The order becomes the return of the chosen entry document.
void PVImportaDevolucao();
// The items of the chosen exit document.
void PVImportaSaida();
// The header and items of another order (all or those chosen); the order becomes a pending order.
void PVImportaPedidoBase();

// The first item sequence of a copy into the order: 1 with no item, else the highest COD + 1.
int InicioSequenciaImportacao(const QString& pedido);
