#pragma once
// Unit cost of one document item: value less discount plus its share of every tax and expense of the line.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const ProcedureDef SPCUSTOMEDIO;
// Rewrites the procedure on every call (its caller calls it only when it is missing).
void CriarSTPSPCUSTOMEDIO(Esquema& e);

} // namespace schema
