#pragma once
// Returns and return items.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ADEC01DE, ADEC01DEIT;
void CriarTabelaADEC01DE(Esquema& e);
void CriarTabelaADEC01DEIT(Esquema& e);

} // namespace schema
