#pragma once
// The index catalogue: the secondary indexes the module wants for speed. A new database is made with all of them;
// an older one gets them on request (never at connection), with every inactive user index activated again and the
// statistics of every index recomputed.
#include "schema/Esquema.h"
#include <QStringList>
#include <vector>

namespace schema {

struct IndiceCatalogo {
    const char* tabela;
    const char* nome;
    const char* colunas;     // or the expression of a computed index
    bool descendente;
    bool computado;
    bool unico = false;
};
// In catalogue order; two names come twice (ascending first: that one is made). The legacy list first, then the
// module's own (IndicesDoModulo).
const std::vector<IndiceCatalogo>& CatalogoIndices();
// The indexes the module's own one-row work needs that the legacy list lacks: the orders of a customer, the titles
// by due date, the queued orders, the highest number of a series and branch, the searches by a typed prefix
// of a name, code or description (on the very expression those searches compare), a customer's tax number as
// typed (the repeated-number checks of a save), the customers' codes and the orders' numbers from the highest
// down (the next free code, the next order number), the titles by their document and by a typed customer code,
// the documents a settlement moved and the orders of a day.
const std::vector<IndiceCatalogo>& IndicesDoModulo();

void CriaIndices(Esquema& e);
// The catalogue's indexes a database lacks, made without the window's progress or the statistics run (a new
// database: every table empty).
void CriarIndicesCatalogo(Esquema& e);
// The catalogue's indexes on existing tables that the database lacks (by name), in catalogue order.
QStringList IndicesCatalogoFaltantes(Esquema& e);

// The engine chooses its plans by the statistics each index was last measured with, and measures them only when
// the index is made or activated (or on request): an index made on an empty table reads as empty while its table
// grows, and the plans it then gets read whole tables. The registers a station's one-row work walks (customers,
// products, orders, documents, receivables) that hold more than twice the rows their key was last measured with,
// and more than a thousand more; empty when none does.
QStringList TabelasCresceram(Esquema& e);
// Measures every user index again, each on a commit of its own; a failure is traced and the next one goes on.
// Answers how many were measured.
int RecalculaEstatisticas(Esquema& e);
void AtivarTodosIndices(Esquema& e);

// The window's link: with another user connected, asks first ("Não" runs nothing); then the catalogue and a
// reconnection.
void AtualizarIndicesCatalogo(Esquema& e);

} // namespace schema
