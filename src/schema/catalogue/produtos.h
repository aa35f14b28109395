#pragma once
// Product register satellites: formulas, serial numbers, types, applications, supplier lines, similar products, identifiers, price bands and lists, sellers, languages, standard descriptions, check lists, fiscal guide values.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AUGC55CF;
extern const TableDef AUGC50NS;
extern const TableDef ACEC17PN;
extern const TableDef ACEC11PRAP;
extern const TableDef AUGC05LB;
extern const TableDef ACEC11PRPR;
extern const TableDef AUGC72ID;
extern const TableDef ACEC11PX;
extern const TableDef ACEC11PRFO;
extern const TableDef ACEC11LP;
extern const TableDef ACEC11LPIT;
extern const TableDef AUGC73LM;
extern const TableDef ACEC11DC;
extern const TableDef ACEC11DCIT;
extern const TableDef ACEC11DCMA;
extern const TableDef ACEC11CK;
extern const TableDef ACEC11PF;

void CriarTabelaCadastroFormula(Esquema& e);
void CriarTabelaNumeroSerie(Esquema& e);
void CriarTabelaTipoProduto(Esquema& e);
void CriarTabelaAplicacaoProduto(Esquema& e);
void CriarTabelaLinhaFornecedor(Esquema& e);
void CriarTabelaProdutoSimilar(Esquema& e);
void CriarTabelaIdentificadores(Esquema& e);
void CriarTabelaProdutoFaixaPreco(Esquema& e);
void CriarTabelaProdutoVendedor(Esquema& e);
void CriarTabelaACEC11LP(Esquema& e);
void CriarTabelaACEC11LPIT(Esquema& e);
void CriarTabelaIdiomasAUGC73LM(Esquema& e);
void CriarTabelaACEC11CK(Esquema& e);
void CriarTabelaACEC11PF(Esquema& e);
void CriarTabelaACEC11DC(Esquema& e);

} // namespace schema
