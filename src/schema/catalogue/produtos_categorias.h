#pragma once
// Product categories, bar codes by quantity and margin colours.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEC11CAT, ACEC11CATPR, ACEC11CBQ, AUGC12ML;
void CriarTabelaACEC11CAT(Esquema& e);
void CriarTabelaACEC11CATPR(Esquema& e);
void CriarTabelaACEC11CBQ(Esquema& e);
void CriarTabelaAUGC12ML(Esquema& e);

} // namespace schema
