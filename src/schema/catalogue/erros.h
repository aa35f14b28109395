#pragma once
// Error table of the system's error handler.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ARQLOGEXCEPT;
void CriarTabelaARQLOGEXCEPT(Esquema& e);

} // namespace schema
