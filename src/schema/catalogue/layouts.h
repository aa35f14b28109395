#pragma once
// Replacing a table of an older layout without losing its rows.
#include "schema/Definicoes.h"
#include <QString>
#include <functional>

namespace schema {
class Esquema;

// The old table's expression for a column of the new layout; "" leaves the column to its default.
using OrigemColuna = std::function<QString(const QString& coluna)>;

// Carries the rows of the existing table `def.name` into the layout of `def`: copies them into the work
// table <name>_ANT, drops the old table only when the copy holds every row, creates `def`, copies the rows
// back and drops the work table only when every row came back. Any failure leaves the rows in one of the
// two tables, with a notice. Answers true when the new layout holds the rows.
bool SubstituirLayout(Esquema& e, const TableDef& def, const OrigemColuna& origem);

// Finishes a replacement an earlier run left half-way (rows still in <name>_ANT); nothing when none is left.
void RetomarLayout(Esquema& e, const TableDef& def);

// Rows of a table; -1 when it cannot be counted.
int ContarLinhas(Esquema& e, const QString& tabela);

} // namespace schema
