#pragma once
// Accounting: DLPA/DMPL statements, SPED profiles and events, fixed-asset period balances.
#include "schema/Definicoes.h"
#include <vector>

namespace schema {
class Esquema;

extern const TableDef ACBC01DLPA, ACBM01DLPA, ACBMITDLPA, AUGC80SP, AUGC80SE, AAFC84PZ;
extern const std::vector<ColumnDef> AUGC80SP_CAMPOS;     // columns AUGC80SP gains at every call
void CriarTabelaACBC01DLPA(Esquema& e);
void CriarTabelaACBM01DLPA(Esquema& e);
void CriarTabelaACBMITDLPA(Esquema& e);
void DeletaTR_ACBC01DLPA_GENDLPASEQUENCIA(Esquema& e);
void DeletaTR_ACBM01DLPA_GENDLSEQUENCIA(Esquema& e);
void DeletaTR_ACBMITDLPA_GENDLITSEQUENCIA(Esquema& e);
void CriarTabelaAUGC80SP(Esquema& e);
void CriarTabelaAUGC80SE(Esquema& e);
void CriarTabelaAAFC84PZ(Esquema& e);

} // namespace schema
