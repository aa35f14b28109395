#pragma once
// Point of sale of the NFC-e: sale in progress, payment groupings, product operations, till openings and movements.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACRCAUXNFCE, ACEMAUXNFCE, AFVT01AG, ACEMAUXNFCE2, AFVC09PR, ACXM8001, ACXM80MV;
void CriarTabelaACRCAUXNFCE(Esquema& e);
void CriarTabelaACEMAUXNFCE(Esquema& e);
void CriarTabelaAFVT01AG(Esquema& e);
void CriarTabelaACEMAUXNFCE2(Esquema& e);
void CriarTabelaAFVC09PR(Esquema& e);
void CriarTabelaACXM8001(Esquema& e);
void CriarTabelaACXM80MV(Esquema& e);

} // namespace schema
