#pragma once
// Service orders: technician tree, trip and extra expenses, cost formation, the full service-order view.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AATC06ATDC, AATC01AV, AATC01AX, AATC08AF;
extern const ViewDef V_OSCOMPLETA;
void CriarTabelaAATC06ATDC(Esquema& e);
void CriarTabelaAATC01AV(Esquema& e);
void CriarTabelaAATC01AX(Esquema& e);
void CriarTabelaATCusto(Esquema& e);                    // AATC08AF
void CriarTabelaVirtualOrdemServico(Esquema& e);        // V_OSCOMPLETA and its report registration

} // namespace schema
