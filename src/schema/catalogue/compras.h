#pragma once
// Purchasing: item quantities by branch, purchase requests, simple purchase quotations.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACOC80OCFL;
extern const TableDef ACOC8001SO;
extern const TableDef ACOC80ITSO;
extern const TableDef ACOC8001CO;
extern const TableDef ACOC80COIT;

void CriarTabelaCompraItemPorFilial(Esquema& e);
void CriarTabelaCotacaoCompraSimples(Esquema& e);
void CriarTabelaCotacaoCompraSimplesItem(Esquema& e);
void CriarTabelaACOC80SO(Esquema& e);

} // namespace schema
