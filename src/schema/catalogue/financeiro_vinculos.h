#pragma once
// Links of receivables and payables: cheques, due-date tables per partner, bank-return work rows, loyalty points.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ARQCHE01CO, AUGC03CLTV, ACRC50BX, AUGC03VP;
void CriaTabelaARQCHE01CO(Esquema& e);
void CriarTabelaAUGC03CLTV(Esquema& e);
void CriarTabelaACRC50BX(Esquema& e);
void CriarTabelaAUGC03VP(Esquema& e);

} // namespace schema
