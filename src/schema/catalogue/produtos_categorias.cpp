/*
 * Defines product categories, their links to products, bar codes that stand for a quantity, and
 * display colours for margins, and passes each definition to Esquema::Criar through its own
 * function. Categories form a tree inside ACEC11CAT, and ACEC11CATPR ties products to any level of
 * it.
 */
#include "produtos_categorias.h"
#include "schema/Esquema.h"

namespace schema {

// A category whose CATCODIGOPAI names another one is its sub-category.
const TableDef ACEC11CAT{"ACEC11CAT", Grants::Public, {
    {"CATCODIGO",     "INTEGER NOT NULL",                "Identificador do Registro"},
    {"CATDESCRICAO",  "VARCHAR(100)",                    "Descricao da Categoria"},
    {"CATOBSERVACAO", "BLOB SUB_TYPE 0 SEGMENT SIZE 80", "Observacao da Categoria"},
    {"CATCODIGOPAI",  "INTEGER",                         "FK referente a propria tabela para ver se é uma SubCategoria"},
}, Form::Full, TestColumn{"CATCODIGO"}, PrimaryKey{"CATCODIGO"},
   Indexes{{{"IDX_ACEC11CAT_CATDESCRICAO", "CATDESCRICAO"}, {"IDX_ACEC11CAT_CATCODIGOPAI", "CATCODIGOPAI"}}},
   Description{"Tabela para Cadastro de Categorias dos Produtos"}, FailureNotice{}};

// A product may appear in several categories. The key is CODIGO alone, so it does not reject the
// same PRCODIGO and CATCODIGO pair twice; check before inserting.
const TableDef ACEC11CATPR{"ACEC11CATPR", Grants::Public, {
    {"CODIGO",    "INTEGER NOT NULL", "Identificador do Registro"},
    {"PRCODIGO",  "VARCHAR(11)",      "PK Referente ao Codigo do Produto"},
    {"CATCODIGO", "INTEGER",          "FK Referente ao Codigo da Categoria"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO"},
   Indexes{{{"IDX_ACEC11CATPR_PRCODIGO", "PRCODIGO"}, {"IDX_ACEC11CATPR_CATCODIGO", "CATCODIGO"}}},
   Description{"Tabela para Vinculo de Categorias X Produtos"}, FailureNotice{}};

// A bar code with CBQQUANTIDADE 12 stands for twelve units, so two of them sold mean 24 units of
// PRCODIGO. CBQEAN is text, which keeps leading zeros.
const TableDef ACEC11CBQ{"ACEC11CBQ", Grants::PublicSysdbaSystemuser, {
    {"CBQCODIGO",     "INTEGER NOT NULL", "Chave primaria"},
    {"PRCODIGO",      "VARCHAR(11)",      "FK ACEC1101 - Codigo do Produto"},
    {"CBQEAN",        "VARCHAR(50)",      "codigo de barras"},
    {"CBQQUANTIDADE", "DOUBLE PRECISION", "Quantidade de unidades do produto neste código de barras"},
}, Form::Full, TestColumn{"CBQCODIGO"}, PrimaryKey{"CBQCODIGO"},
   Indexes{{{"IDX_ACEC11CBQ_PRCODIGO", "PRCODIGO"}, {"IDX_ACEC11CBQ_CBQEAN", "CBQEAN"}}},
   Description{"Tabela para armazenamento de Codigo de Barras X Quantidade"}};

// The key constraint is named after its column, not after the table.
const TableDef AUGC12ML{"AUGC12ML", Grants::Public, {
    {"CODIGO", "INTEGER NOT NULL", "Código"},
    {"MARGEM", "DOVALOR",          "Margem"},
    {"COR",    "VARCHAR(20)",      "Cor"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO", "PK_CODIGO"},
   Description{"Tabela para armazenamento da cor de exibicao de cada margem"}, FailureNotice{}};

void CriarTabelaACEC11CAT(Esquema& e) { e.Criar(ACEC11CAT); }
void CriarTabelaACEC11CATPR(Esquema& e) { e.Criar(ACEC11CATPR); }
void CriarTabelaACEC11CBQ(Esquema& e) { e.Criar(ACEC11CBQ); }
// Constraint names are unique across the database, so PK_CODIGO cannot be used for the key of
// another table with a CODIGO column, such as ACEC11CATPR.
void CriarTabelaAUGC12ML(Esquema& e) { e.Criar(AUGC12ML); }

} // namespace schema
