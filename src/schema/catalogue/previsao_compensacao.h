#pragma once
// Clearing-date forecast of an amount in a bank account, and the production tree of a product.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const ProcedureDef SP_PREVDATACOMP;
extern const ProcedureDef SPARVOREPRODUCAO;

void CriaSPPrevisaoDataCompensacao(Esquema& e);
void CriaSPARVOREPRODUCAO(Esquema& e);

} // namespace schema
