#pragma once
// Production resources and their use by production phases.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AUGC19CR, AGPC02FSCR;
void CriarTabelaAUGC19CR(Esquema& e);
void CriarTabelaAGPC02FSCR(Esquema& e);

} // namespace schema
