#pragma once
// Helpers shared by the creators of the catalogue's newest tables.
#include "schema/Definicoes.h"
#include <QString>

namespace schema {
class Esquema;

// The completing form: a missing table is made with its key columns and key (and the rest of its
// definition); a table that exists gets, at every call, its table description, the listed columns it
// lacks, the grants again, the indexes it lacks and the stamp trigger its definition asks for.
void CriarCompletando(Esquema& e, const TableDef& def);

// "GRANT ALL ON <table> TO ..." statements for the grants of a definition.
QString ScriptConcessoes(const TableDef& def);

// Rows of a table that satisfy a condition written by the creator itself; 0 when it cannot count.
int ContarLinhas(Esquema& e, const QString& tabela, const QString& condicao);

} // namespace schema
