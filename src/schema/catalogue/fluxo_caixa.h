#pragma once
// Cash flow: targets and reconciliation histories per account, and the views other modules read.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACXC90MP, ACXC90HS;
// Offered to other modules under these names.
extern const ViewDef V_CXMENSAL, V_CXRECMEDATRASO, V_CXPAGMEDATRASO;
void CriarTabelaACXC90MP(Esquema& e);
void CriarTabelaACXC90HS(Esquema& e);
void CriarViewFluxoMensal(Esquema& e);         // V_CXMensal
void CriarViewMediaAtraso(Esquema& e);         // v_CXRecMedAtraso, v_CXPagMedAtraso

} // namespace schema
