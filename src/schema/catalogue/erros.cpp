/*
 * Describes the exception log as one constant table descriptor and passes it to Esquema::Criar,
 * which receives the columns, their descriptions, the key, the generator with its insert trigger
 * and the date index in that single object. A change to the table therefore goes into the
 * descriptor.
 */
#include "erros.h"
#include "schema/Esquema.h"

namespace schema {

// The identity trigger is a plain CREATE TRIGGER and the generator is created without a test of its own.
const TableDef ARQLOGEXCEPT{"ARQLOGEXCEPT", Grants::PublicSysdbaSystemuser, {
    {"EXCCODIGO",       "INTEGER NOT NULL",                   "Chave primaria"},
    {"EXCPROCEDIMENTO", "VARCHAR(80)",                        "Nome do procedimento que aconteceu a excecao"},
    {"EXCEXCECAO",      "BLOB SUB_TYPE 0 SEGMENT SIZE 80",    "Mensagem de excecao"},
    {"EXCUSUARIO",      "VARCHAR(50)",                        "Usuario logado"},
    {"EXCDATA",         "{TIMESTAMP}",                        "Data hora da ocorrencia"},
    {"EXCFILIAL",       "VARCHAR(2)",                         "Filial logada na hora da excecao"},
}, Form::Full, TestColumn{"EXCCODIGO"}, PrimaryKey{"EXCCODIGO"},
   Generator{"GEN_ARQLOGEXCEPT_ID", "arqlogexcept_bi", Generator::WhenNull, nullptr, false},
   Indexes{{{"IDX_ARQLOGEXCEPT_EXCDATA", "EXCDATA"}}},
   Description{"Tabela para armazenamento de excecoes dadas no sistema"},
   Creator{"CriarTabelaARQLOGEXCEPT"}};

// The Creator entry of ARQLOGEXCEPT repeats this function's name as text, so renaming one means
// renaming the other.
void CriarTabelaARQLOGEXCEPT(Esquema& e) { e.Criar(ARQLOGEXCEPT); }

} // namespace schema
