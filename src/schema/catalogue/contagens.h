#pragma once
// Stock counts: counts, count sheets and counted products.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEM16CT;
extern const TableDef ACEM16CTIT;
extern const TableDef ACEM16CTDT;

void CriarTabelaContagem(Esquema& e);
void CriarTabelaContagemItem(Esquema& e);
void CriarTabelaContagemDetalhe(Esquema& e);

} // namespace schema
