/*
 * Defines three log tables as data and hands each to Esquema::Criar through a function of its own.
 * The tables do not refer to each other and can be created in any order. The cost log is
 * identified by what it records, while the other two use a number tied to a generator.
 */
#include "registros_alteracao.h"
#include "schema/Esquema.h"

namespace schema {

// The key is moment, branch and product, so two cost changes of one product in one branch need
// different timestamps; a second row with the same three values is refused. No generator is
// needed, but the writer must supply all three.
const TableDef ACEC11LOG{"ACEC11LOG", Grants::Public, {
    {"ACDATA",             "{TIMESTAMP} NOT NULL", "Data da movimentação do custo"},
    {"ACFILIAL",           "VARCHAR(2) NOT NULL",  "Filial"},
    {"ACPRODUTO",          "VARCHAR(11) NOT NULL", "Código do Produto"},
    {"QUANTIDADE",         "DOVALOR",              "Quantidade atual do produto em estoque"},
    {"CUSTOMEDIOANTERIOR", "DOVALOR",              "Custo médio calculado na penúltima entrada do produto"},
    {"CUSTOMEDIOATUAL",    "DOVALOR",              "Custo médio calculado na última entrada do produto"},
    {"DIFERENCA",          "DOVALOR",              "Diferença entre o Custo Médio Anterior e Atual"},
    {"DIFERENCATOTAL",     "DOVALOR",              "Diferença total entre o Custo Médio Anterior e Atual"},
}, Form::Full, TestColumn{"ACDATA"}, PrimaryKey{"ACDATA, ACFILIAL, ACPRODUTO", "PK_ACDATAACFILIALACPROD"},
   Description{"Tabela para Log de alterações no custo médio do produto"}, FailureNotice{}};

// One table serves the changes of many tables, which is why LOGTABELA names the source and is
// indexed along with the date. LOGALTERACAO is a binary blob (SUB_TYPE 0), so Firebird does not
// convert its character set and readers must know how it was written.
const TableDef AUGCLOG{"AUGCLOG", Grants::Public, {
    {"LOGCODIGO",           "INTEGER NOT NULL",                "Identificador do Registro"},
    {"LOGTABELA",           "VARCHAR(50)",                     "Tabela Alterada"},
    {"LOGALTERACAO",        "BLOB SUB_TYPE 0 SEGMENT SIZE 80", "Valores Alterados"},
    {"LOGDATAALTERACAO",    "{TIMESTAMP}",                     "Data da Alteracao"},
    {"LOGID",               "VARCHAR(1)",                      "Tipo de Acao"},
    {"LOGUSUARIOALTERACAO", "VARCHAR(100)",                    "Usuario que alterou"},
}, Form::Full, TestColumn{"LOGCODIGO"}, PrimaryKey{"LOGCODIGO"},
   Generator{"GEN_AUGCLOG_ID", "AUGCLOG_BI", Generator::WhenNull, nullptr, false},
   Indexes{{{"IDX_AUGCLOG_LOGTABELA", "LOGTABELA"}, {"IDX_AUGCLOG_LOGDATAALTERACAO", "LOGDATAALTERACAO"}}},
   Description{"Tabela para Log de alterações de campos especificos de cada tabela"}, FailureNotice{}};

// One row per sending attempt of the messaging agent.
const TableDef AUGC34MALOG{"AUGC34MALOG", Grants::PublicSysdbaSystemuser, {
    {"MALGCODIGO",   "INTEGER NOT NULL",  "Identificador do registro"},
    {"MACODIGO",     "SMALLINT NOT NULL", "FK AUGC02MA - Codigo do disparo do Email"},
    {"MAID",         "CHAR(1) NOT NULL",  "FK AUGC02MA -Id identifica o setor do MorSms de onde ira ser enviado"},
    {"MALGDATA",     "{TIMESTAMP}",       "Data do envio do E-mail."},
    {"MALGRETORNO",  "VARCHAR(8)",        "Retorno positivo ou negativo"},
    {"MALGMENSAGEM", "VARCHAR(500)",      "Mensagem de Erro."},
}, Form::Full, TestColumn{"MALGCODIGO"}, PrimaryKey{"MALGCODIGO"},
   Generator{"GEN_AUGC34MALOG_ID", "AUGC34MALOG_BI", Generator::WhenNull, nullptr, false}, StampTrigger::Yes,
   Description{"Tabela Armazena os resultados dos envios de E-mail do MorAgent."}};

// The definition is the only source of the table's layout; change a column there and not here.
void CriarTabelaACEC11LOG(Esquema& e) { e.Criar(ACEC11LOG); }
void CriarTabelaAUGCLOG(Esquema& e) { e.Criar(AUGCLOG); }
// LOGCODIGO and MALGCODIGO are paired with a generator in WhenNull mode, unlike the key of
// ACEC11LOG, which has none.
void CriarTabelaAUGC34MALOG(Esquema& e) { e.Criar(AUGC34MALOG); }

} // namespace schema
