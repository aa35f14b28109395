#pragma once
// Sales force and customers: seller hierarchy, flexible-price balance, visit routes, credit-limit groups, rooms of an order.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AUGC05VD;
extern const TableDef AVEC85ITDS;
extern const TableDef AUGC05FORO;
extern const TableDef AUGC03CLLC;
extern const TableDef AUGC74AM;
extern const TableDef AVEC85AMVE;

void CriarTabelaVendedoresDescendentes(Esquema& e);
void CriarTabelaFlexAVEC85ITDS(Esquema& e);
void CriarTabelaAUGC05FORO(Esquema& e);
void CriarTabelaAUGC03CLLC(Esquema& e);
void CriarTabelaAUGC74AM(Esquema& e);
void CriarTabelaAVEC85AM(Esquema& e);

} // namespace schema
