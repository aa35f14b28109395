/*
 * Describes four tables that tie receivables, payables, partners and document items together, and
 * creates each with one Esquema::Criar call. The links are groups of ordinary columns that repeat
 * the key parts of the other table, with an index over each larger group so that the linked rows
 * can be found from either side. The descriptors declare no foreign keys, so deleting or
 * renumbering a linked record leaves these rows as they are, and the code that does so has to look
 * after them.
 */
#include "financeiro_vinculos.h"
#include "schema/Esquema.h"

namespace schema {

// The "Chave Estrangeira" columns are plain columns: the links are kept by the application.
const TableDef ARQCHE01CO{"ARQCHE01CO", Grants::Public, {
    {"CHCOCODIGO",            "INTEGER NOT NULL",  "Chave Primaria"},
    {"CHNUMERO_BANCO",        "VARCHAR(3)",        "Chave Estrangeira ARQCHE01"},
    {"CHAGENCIA",             "VARCHAR(4)",        "Chave Estrangeira ARQCHE01"},
    {"CHNUMERO_CHEQUE",       "VARCHAR(6)",        "Chave Estrangeira ARQCHE01"},
    {"CHSEQUENCIA",           "INTEGER DEFAULT 0", "Chave Estrangeira ARQCHE01"},
    {"CRCODIGO_CLIENTE",      "VARCHAR(5)",        "Chave Estrangeira ACRC5001"},
    {"CRNUMERO_DOCUMENTO",    "VARCHAR(6)",        "Chave Estrangeira ACRC5001"},
    {"CRSEQUENCIA",           "DOUBLE PRECISION",  "Chave Estrangeira ACRC5001"},
    {"CRCODIGO_FILIAL",       "VARCHAR(2)",        "Chave Estrangeira ACRC5001"},
    {"CPLOCAL",               "VARCHAR(1)",        "Chave Estrangeira ACPC6001"},
    {"CPCODIGO_FORNECEDOR",   "VARCHAR(5)",        "Chave Estrangeira ACPC6001"},
    {"CPNUMERO_DOCUMENTO",    "VARCHAR(7)",        "Chave Estrangeira ACPC6001"},
    {"CPSEQUENCIA_DOCUMENTO", "VARCHAR(2)",        "Chave Estrangeira ACPC6001"},
    {"CPPGLOCAL",             "VARCHAR(2)",        "Chave Estrangeira ACPC6001"},
    {"CHCOID",                "VARCHAR(1)",        "Identificador: P-Vinculo contas a Pagar;R-Vinculo contas a receber;"},
}, Form::Full, TestColumn{"CHCOCODIGO"}, PrimaryKey{"CHCOCODIGO"},
   Indexes{{{"IDX_ARQCHE01CO_ARQCHE", "CHNUMERO_BANCO, CHAGENCIA, CHNUMERO_CHEQUE, CHSEQUENCIA"},
            {"IDX_ARQCHE01CO_ACRC5001", "CRCODIGO_CLIENTE, CRNUMERO_DOCUMENTO, CRSEQUENCIA, CRCODIGO_FILIAL"},
            {"IDX_ARQCHE01CO_ACOC6001", "CPLOCAL, CPCODIGO_FORNECEDOR, CPNUMERO_DOCUMENTO, CPSEQUENCIA_DOCUMENTO, CPPGLOCAL"}}},
   StampTrigger::Yes, Description{"Cheques Correlacionados com contas a receber e ou a pagar"}, FailureNotice{},
   After{"GRANT ALL ON ARQCHE01CO TO SYSDBA;"}, Creator{"CriaTabelaARQCHE01CO"}};

// A partner is identified by CLTVCODVINCULO and CLTVTIPOVINCULO together: client 00010 and
// supplier 00010 share the code and differ in C or F. The index covers the code alone, so a query
// that leaves out the type can return rows of both. Besides the primary key nothing here is
// unique, so the same partner and due-date table can be stored twice unless the writer checks
// first.
const TableDef AUGC03CLTV{"AUGC03CLTV", Grants::Public, {
    {"CLTVCODIGO",      "INTEGER NOT NULL", "Chave Primaria"},
    {"CLTVCODVINCULO",  "VARCHAR(5)",       "Codigo do Vinculo(Cliente ou Fornecedor)"},
    {"CLTVTIPOVINCULO", "VARCHAR(1)",       "Tipo do Vinculo(C=Cliente;F=Fornecedor)"},
    {"TVCODIGO",        "VARCHAR(2)",       "Código Tabela de Vencimento"},
    {"CLTVID",          "VARCHAR(2)",       "Identificação do registro:CT=Cliente X Tabela de Vencimento"},
}, Form::Full, TestColumn{"CLTVCODIGO"}, PrimaryKey{"CLTVCODIGO"},
   Indexes{{{"IDX_AUGC03CLTV_CLTVCODVINCULO", "CLTVCODVINCULO"}, {"IDX_AUGC03CLTV_TVCODIGO", "TVCODIGO"}}},
   Description{"Clientes X Tabela de Vencimento"}, FailureNotice{}};

// A work table of one bank-return processing.
const TableDef ACRC50BX{"ACRC50BX", Grants::PublicSysdbaSystemuser, {
    {"NUMERO_DOCUMENTO", "VARCHAR(6) NOT NULL",  "Número do documento"},
    {"SEQUENCIA",        "SMALLINT NOT NULL",    "Sequência do documento"},
    {"SITUACAO",         "SMALLINT NOT NULL",    "Código de Ocorrência"},
    {"CRNOSSONUMERO",    "VARCHAR(20) NOT NULL", "Nosso Número do documento"},
    {"DATA_VENCIMENTO",  "{TIMESTAMP}",          "Data de Vencimento"},
}, Form::Full, TestColumn{"NUMERO_DOCUMENTO"},
   PrimaryKey{"NUMERO_DOCUMENTO, SEQUENCIA, SITUACAO, CRNOSSONUMERO"},
   Indexes{{{"IDX_ACRC50BX_NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO"}, {"IDX_ACRC50BX_SEQUENCIA", "SEQUENCIA"},
            {"IDX_ACRC50BX_SITUACAO", "SITUACAO"}, {"IDX_ACRC50BX_CRNOSSONUMERO", "CRNOSSONUMERO"},
            {"IDX_ACRC50BX_DATA_VENCIMENTO", "DATA_VENCIMENTO"}}},
   Description{"Tabela auxiliar que armazenará, temporariamente, os documentos contidos em um arquivo de retorno."}};

// Points come from a paid receivable (CR columns) or a document item (DOC columns); no key generator.
const TableDef AUGC03VP{"AUGC03VP", Grants::PublicSysdbaSystemuser, {
    {"VPCODIGO",          "INTEGER NOT NULL",    "Identificador do Registro"},
    {"VPPONTOSCREDITO",   "DOUBLE PRECISION",    "Valor em Pontos Creditado para o Cliente"},
    {"VPPONTOSDEBITO",    "DOUBLE PRECISION",    "Valor em Pontos Debitado do Cliente"},
    {"CLCODIGO",          "VARCHAR(5) NOT NULL", "FK AUGC0301 - Cliente beneficiado pelo sistema de pontuacao"},
    {"CRNUMERODOCUMENTO", "VARCHAR(6)",          "FK-ACRC5001"},
    {"CRCODCLI",          "VARCHAR(5)",          "FK-ACRC5001"},
    {"CRSEQUENCIA",       "DOUBLE PRECISION",    "FK-ACRC5001"},
    {"CRFILIAL",          "VARCHAR(2)",          "FK-ACRC5001"},
    {"DOCDOCUMENTO",      "VARCHAR(6)",          "FK-ACEM14IT"},
    {"DOCCODCLI",         "VARCHAR(5)",          "FK-ACEM14IT"},
    {"DOCSERIE",          "VARCHAR(2)",          "FK-ACEM14IT"},
    {"DOCOPERACAO",       "VARCHAR(5)",          "FK-ACEM14IT"},
    {"DOCLOCAL",          "VARCHAR(2)",          "FK-ACEM14IT"},
    {"DOCDATA",           "{TIMESTAMP}",         "FK-ACEM14IT"},
}, Form::Full, TestColumn{"VPCODIGO"}, PrimaryKey{"VPCODIGO"},
   Indexes{{{"IDX_AUGC03VP_CLCODIGO", "CLCODIGO"},
            {"IDX_AUGC03VP_VINCDOC", "DOCDOCUMENTO, DOCCODCLI, DOCSERIE, DOCOPERACAO, DOCLOCAL, DOCDATA"},
            {"IDX_AUGC03VP_VINCCR", "CRNUMERODOCUMENTO, CRCODCLI, CRSEQUENCIA, CRFILIAL"}}},
   Description{"Tabela para armazenamento de debitos e creditos de pontos - credito pode vir de um pagamento de conta ou diretamente de um faturamento - debito virá de um faturamento"},
   FailureNotice{}};

// CHCOID tells which half of a row is meant: P for the CP columns of a payable, R for the CR
// columns of a receivable. Both halves are nullable and the descriptor has no check on them, so
// the writer must fill the half that matches. One cheque can settle several titles, with one row
// for each.
void CriaTabelaARQCHE01CO(Esquema& e) { e.Criar(ARQCHE01CO); }
void CriarTabelaAUGC03CLTV(Esquema& e) { e.Criar(AUGC03CLTV); }
// The key has four parts, so the same document and sequence can appear once for each occurrence
// code, for example codes 2 and 6 in two rows. Repeating all four values is refused, which means
// that rows left from an earlier run can collide with the same return file loaded again.
void CriarTabelaACRC50BX(Esquema& e) { e.Criar(ACRC50BX); }
// Credits and debits sit in separate nullable columns. A balance has to treat null as zero,
// because in SQL 10 minus null is null and not 10. CLCODIGO is the one link that must be present.
void CriarTabelaAUGC03VP(Esquema& e) { e.Criar(AUGC03VP); }

} // namespace schema
