#pragma once
// Latest stock count of a product per location.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const ProcedureDef SPULTIMOBALANCOLOCAL;
void CriarSTP(Esquema& e);

} // namespace schema
