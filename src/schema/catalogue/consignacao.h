#pragma once
// Consignment: the temporary register of consigned documents, the settlement work table, vehicle consignments.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEM14MTIT, ACEM14MT, AUGC20EVCO;
void CriarTabelaACEM14MTIT(Esquema& e);
void CriarTabelaPesquisaConsignacao(Esquema& e);        // ACEM14MT
void CriarTabelaAUGC20EVCO(Esquema& e);

} // namespace schema
