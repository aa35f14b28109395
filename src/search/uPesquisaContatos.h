#pragma once
// The contacts and agenda registers on the grid window.
#include <QString>

namespace ui {
class DBGrid;
}

// The personal contacts of one owner (link category "C", "F", "FI", "U", "N", "O" and partner code) in
// quAniversariante: a register window ("Cadastro de Contatos"), or the caller's own grid set up without a
// window (grade given, mostrarJanela false; the rows stay open for it). With escolher the result is the
// contact under the cursor or, under UGENVIOEMAIL "S", the e-mails of the selected rows ("a;b"); "" else.
// An empty partner code is refused with "Código inválido".
QString AbreContato(const QString& categoria, const QString& codigo, ui::DBGrid* grade, bool mostrarJanela,
                    bool escolher);
// The same for the other packages: the phone masks follow UGTIRAMASCARA and the e-mails are listed as
// stored, each followed by ";".
QString AbreContatoSelecao(const QString& categoria, const QString& codigo, ui::DBGrid* grade, bool mostrarJanela,
                           bool escolher);
// The business contacts (CADCOM, quContato) of a partner code and origin ("C", "F", "O").
void AbreContatoNegocio(const QString& origem, const QString& codigo, ui::DBGrid* grade, bool mostrarJanela);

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
