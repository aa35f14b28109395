#pragma once
// Sales quotations: headers and items keyed by quotation number and revision, so that every revision stays
// stored beside the others, with the general discount and the freight of a revision spread over its items.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AVEC85OR;
extern const TableDef AVEC85ORIT;

// Both tables, their keys, indexes, descriptions, grants and stamps, and the two spreading triggers.
void CriarTabelaAVEC85OR(Esquema& e);

} // namespace schema
