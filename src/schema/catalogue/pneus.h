/*
 * Lets other code refer to the five tyre tables and create each one without seeing their columns.
 */
#pragma once
// Tyre tables.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AUGC21EL, AUGC22EP, AUGC25EI, AUGC26ES, AUGC27EC;
void CriarTabelaAUGC21EL(Esquema& e);
void CriarTabelaAUGC22EP(Esquema& e);
void CriarTabelaAUGC25EI(Esquema& e);
void CriarTabelaAUGC26ES(Esquema& e);
void CriarTabelaAUGC27EC(Esquema& e);

} // namespace schema
