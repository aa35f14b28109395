/*
 * Describes three stock count tables and creates each with one call; a count (ACEM16CT) is reached
 * from its sheets by CTCODIGO, and a sheet from its products by CTDTCODIGO, with no foreign keys
 * declared.
 */
#include "contagens.h"
#include "schema/Esquema.h"

namespace schema {

const TableDef ACEM16CT{"ACEM16CT", Grants::Public, {
    {"CTCODIGO",       "INTEGER NOT NULL"},
    {"CTDATACADASTRO", "{TIMESTAMP}"},
    {"CTMOTIVO",       "VARCHAR(500)"},
}, Form::Full, TestColumn{"CTCODIGO"}, PrimaryKey{"CTCODIGO"}, FailureNotice{}, Creator{"CriarTabelaContagem"}};

// DIFERENCA is an ordinary stored column, so code that changes CONTAGEM or ESTOQUEATUAL must write
// it as well.
const TableDef ACEM16CTIT{"ACEM16CTIT", Grants::Public, {
    {"CTITCODIGO",   "INTEGER NOT NULL"},
    {"CTDTCODIGO",   "INTEGER"},
    {"PRCODIGO",     "VARCHAR(11)"},
    {"CONTAGEM",     "DOUBLE PRECISION"},
    {"ESTOQUEATUAL", "DOUBLE PRECISION"},
    {"DIFERENCA",    "DOUBLE PRECISION"},
}, Form::Full, TestColumn{"CTITCODIGO"}, PrimaryKey{"CTITCODIGO"}, FailureNotice{}, Creator{"CriarTabelaContagemItem"}};

// CTCODIGO may be null and carries no index in this definition.
const TableDef ACEM16CTDT{"ACEM16CTDT", Grants::Public, {
    {"CTDTCODIGO",       "INTEGER NOT NULL"},
    {"CTCODIGO",         "INTEGER"},
    {"CTDTDATA",         "{TIMESTAMP}"},
    {"CTDTNUMERO",       "INTEGER"},
    {"CTDTLOCALESTOQUE", "VARCHAR(3)"},
}, Form::Full, TestColumn{"CTDTCODIGO"}, PrimaryKey{"CTDTCODIGO"}, FailureNotice{}, Creator{"CriarTabelaContagemDetalhe"}};

void CriarTabelaContagem(Esquema& e) { e.Criar(ACEM16CT); }
void CriarTabelaContagemItem(Esquema& e) { e.Criar(ACEM16CTIT); }
void CriarTabelaContagemDetalhe(Esquema& e) { e.Criar(ACEM16CTDT); }

} // namespace schema
