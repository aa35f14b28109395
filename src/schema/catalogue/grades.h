#pragma once
// Product characteristics and grids: the price-range factor per group, the characteristics and their types,
// the characteristic tree from which child products are made, predefined grids, subgroups, the triggers that
// keep child products, compositions and phases equal to the parent's in grid mode "M", and the per-user
// stock projection of one product.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEC11PXGR, AUGC11CAR, AUGC11CT, ACEC11CP, AUGC11GR, AUGC11GRIT, ACEC12SG, ACEC11PE;
extern const ProcedureDef SPACEC11PE_INSERE;
extern const TriggerDef TR_ACEC11CP_CARACT_1, TR_AGPC03CM_CARACT1, TR_AGPC02FS_CARACT_1;

void CriarTabelaACEC11PXGR(Esquema& e);
void CriarTabelaAUGC11CAR(Esquema& e);
void CriarTabelaAUGC11CT(Esquema& e);
void CriarTabelaACEC11CP(Esquema& e);
void CriarTabelaAUGC11GR(Esquema& e);
void CriarTabelaAUGC11GRIT(Esquema& e);
void CriarTabelaACEC12SG(Esquema& e);
void CriarTabelaACEC11PE(Esquema& e);      // and the projection procedure when it creates the table
void CriarSTPACEC11PE_INSERE(Esquema& e);  // when missing; never replaced

// The grid-copy triggers read ACEC11CP.PRCODIGONOVO and PRCODIGOPAI and the referring columns of the
// compositions and phases, which the 2017 step adds before it calls them.
void AtualizaTriggerTR_ACEC11CP_CARACT_1(Esquema& e);
void AtualizaTriggerTR_AGPC03CM_CARACT1(Esquema& e);
void AtualizaTriggerTR_AGPC02FS_CARACT_1(Esquema& e);

} // namespace schema
