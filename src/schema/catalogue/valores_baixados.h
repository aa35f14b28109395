#pragma once
// How much of one receivable or payable instalment was settled between two dates.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const ProcedureDef SP_ACRC5001_DATABASE;
extern const ProcedureDef SP_ACPC6001_DATABASE;

void CriaSPDataBase(Esquema& e);

} // namespace schema
