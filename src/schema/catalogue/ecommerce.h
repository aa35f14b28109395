#pragma once
// Web shop: packages, payment methods, postal-service freight quotation.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef EMBALAGENS;
extern const TableDef AUGC0901TV;
extern const TableDef AUGC80ECIC;
extern const TableDef AUGC80ECVS;
extern const TableDef AUGC80ECEA;
extern const TableDef AUGC80ECCF;

void CriarTabelaEmbalagemEcommerce(Esquema& e);
void CriarTabelaFormasPagEcommerce(Esquema& e);
void CriarTabelaCorreiosWebCommerce(Esquema& e);

} // namespace schema
