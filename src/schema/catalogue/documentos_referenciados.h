#pragma once
// Documents referring to other documents, the tracking of imported order items and the item-user trigger.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEM14REF, ACEM14DFR, AVEC85ITRA;
extern const TriggerDef AVEC85ITRANOVO, AVEC85ITRASTREIO, TR_ACEM14ITSALVAUSUARIO;
void CriarTabelaACEM14REF(Esquema& e);
void CriarTabelaACEM14DFR(Esquema& e);
void CriarTabelaAVEC85ITRA(Esquema& e);
void CriarTriggerSalvaUsuarioAcem14it(Esquema& e);      // manual window only

} // namespace schema
