#pragma once
// Price history of products and positions, situation history of sales orders.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEC11HP;
extern const TableDef AATC01ASHS;
extern const TriggerDef TR_ACEC1101_HP;
extern const TriggerDef TR_ACEC11PO_HP;
extern const TriggerDef TR_AVEC8501_SH;

void CriarTabelaACECE11HP(Esquema& e);
void CriarTabelaAATC01ASHS(Esquema& e);
void CriarTriggerTR_ACEC1101_HP(Esquema& e);
void CriarTriggerTR_ACEC11PO_HP(Esquema& e);
void CriarTriggerTR_AVEC8501_SITUACAO_HISTORICO(Esquema& e);

} // namespace schema
