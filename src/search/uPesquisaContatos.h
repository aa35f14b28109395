#pragma once
// The contacts and agenda registers on the grid window.
#include <QString>

// The company's holiday calendar (AGID "F"): F8 adds Saturdays and Sundays, F9 every day of a period.
void SelecionaAgendaFeriado();
// The weekly visit schedule of a salesperson (AGID "V"); an empty code warns and aborts.
void SelecionaAgendaVendedor(const QString& vendedor);

// The pickers of what hangs off one customer: buyers, delivery and billing places (contacts of the kinds
// "C", "L", "1") and the customers linked to a main customer. True when a row was confirmed; the key is set
// only then. An empty customer code warns "Código do Cliente Inválido" and aborts.
bool SelecionaContatoCliente(const QString& cliente, int& contato);
bool SelecionaContatoClienteEntrega(const QString& cliente, int& contato);
bool SelecionaContatoClienteCobranca(const QString& cliente, int& contato);
bool SelecionaClienteVinculado(const QString& principal, QString& vinculado);
// The due-date tables of a link (identifier, link code, link kind), edited in place.
void MostraClientesXTabelasVencimento(const QString& id, const QString& codigo, const QString& tipo);
// The lines of business of a personal contact; a code of zero or below warns "Código do Contato" and aborts.
bool SelecionaRamoContato(int contato);
