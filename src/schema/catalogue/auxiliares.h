#pragma once
// Users and audit: company-parameter change log, per-branch key enabling, users.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef EALOGPARAMS;
extern const TableDef AUGC02HL;
extern const TableDef AUGC01USER;

void CriaTabelaEALOGPARAMS(Esquema& e);
void CriarTabelaAUGC02HL(Esquema& e);
void CriarTabelaAUGC01USER(Esquema& e);

} // namespace schema
