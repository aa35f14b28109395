#pragma once
// Technical assistance: contract item details, service-order statuses, customer equipment, projects, service times and defects, parts deliveries.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AATC05ACDT;
extern const TableDef AATC01AS;
extern const TableDef AATC03AECL;
extern const TableDef AATC01AQ;
extern const TableDef AATC01AAIT;
extern const TableDef AATC01AAAD;
extern const TableDef AUGC20EVGR;
extern const TableDef AATC01AOAD;
extern const TableDef AATC07AIENT;

void CriarTabelaDetalheItemContrato(Esquema& e);
void CriarTabelaCadastroSituacao(Esquema& e);
void CriarTabelaEquipamentoCliente(Esquema& e);
void CriarTabelaAtecProjeto(Esquema& e);
void CriarTabelaOSServicoItem(Esquema& e);
void CriarTabelaAATC01AAAD(Esquema& e);
void CriarTabelaAUGC20EVGR(Esquema& e);
void CriarTabelaAATC01AOAD(Esquema& e);
void CriarTabelaAATC07AIENT(Esquema& e);

} // namespace schema
