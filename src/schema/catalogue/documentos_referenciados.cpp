/*
 * Defines two tables that link documents to each other, a third that tracks order items copied
 * from another order, and the triggers around them. The definitions are constant data, and the
 * functions at the end hand them to Esquema, which does the database work. Tracking needs several
 * objects together: a trigger on AVEC85IT writes rows to AVEC85ITRA, where a second trigger
 * numbers them from a generator. For that reason their creation order matters, while the two link
 * tables stand alone.
 */
#include "documentos_referenciados.h"
#include "schema/Esquema.h"

namespace schema {

// Each row joins two documents, and each document is identified by the same six values: the REFO
// columns for the origin and the REFD columns for the destination. Each set has its own index, so
// links can be searched from either end. Only REFCODIGO is mandatory, so the table itself accepts
// a row with an incomplete origin or destination.
const TableDef ACEM14REF{"ACEM14REF", Grants::Public, {
    {"REFCODIGO",        "INTEGER NOT NULL", "Identificador do Registro"},
    {"REFODOCUMENTO",    "VARCHAR(6)",       "FK do Documento de Origem"},
    {"REFOCOD_CLI",      "VARCHAR(5)",       "FK do Documento de Origem"},
    {"REFOSERIE_DOC",    "VARCHAR(2)",       "FK do Documento de Origem"},
    {"REFOOPERACAO_DOC", "VARCHAR(5)",       "FK do Documento de Origem"},
    {"REFOLOCAL_DOC",    "VARCHAR(2)",       "FK do Documento de Origem"},
    {"REFODATA",         "{TIMESTAMP}",      "FK do Documento de Origem"},
    {"REFDDOCUMENTO",    "VARCHAR(6)",       "FK do Documento de Destino"},
    {"REFDCOD_CLI",      "VARCHAR(5)",       "FK do Documento de Destino"},
    {"REFDSERIE_DOC",    "VARCHAR(2)",       "FK do Documento de Destino"},
    {"REFDOPERACAO_DOC", "VARCHAR(5)",       "FK do Documento de Destino"},
    {"REFDLOCAL_DOC",    "VARCHAR(2)",       "FK do Documento de Destino"},
    {"REFDDATA",         "{TIMESTAMP}",      "FK do Documento de Destino"},
    {"REFTIPO",          "VARCHAR(1)",       "Tipo do Vinculo: C-Conhecimento de Entrada"},
}, Form::Full, TestColumn{"REFCODIGO"}, PrimaryKey{"REFCODIGO"},
   Indexes{{{"IDX_ACEM14REF_VINCULO1", "REFODOCUMENTO, REFOCOD_CLI, REFOSERIE_DOC, REFOOPERACAO_DOC, REFOLOCAL_DOC, REFODATA"},
            {"IDX_ACEM14REF_VINCULO2", "REFDDOCUMENTO, REFDCOD_CLI, REFDSERIE_DOC, REFDOPERACAO_DOC, REFDLOCAL_DOC, REFDDATA"}}},
   Description{"Tabela para referenciar um documento a outro"}, FailureNotice{}};

// The six columns after DFRCODIGO identify the owning document and are mandatory, while everything
// about the referenced document may be null. DFRTIPO tells which of those optional columns apply:
// a row of type 5, for example, describes a cash register coupon through DFRMOD (2B, 2C or 2D),
// DFRECF and DFRCOO, whereas type 4 uses the key in DFRREFCTE.
const TableDef ACEM14DFR{"ACEM14DFR", Grants::PublicSysdbaSystemuser, {
    {"DFRCODIGO",       "INTEGER NOT NULL",     "PK Identificador do registro"},
    {"DFRDOCUMENTO",    "VARCHAR(6) NOT NULL",  "FK ACEM1401 Documento"},
    {"DFRCODCLI",       "VARCHAR(6) NOT NULL",  "FK ACEM1401 Código do cliente"},
    {"DFRSERIE_DOC",    "VARCHAR(6) NOT NULL",  "FK ACEM1401 Série do documento"},
    {"DFROPERACAO",     "VARCHAR(6) NOT NULL",  "FK ACEM1401 Operação"},
    {"DFRLOCAL",        "VARCHAR(6) NOT NULL",  "FK ACEM1401 Filial"},
    {"DFRDATA",         "{TIMESTAMP} NOT NULL", "FK ACEM1401 Data"},
    {"DFRNFEIDNOTA",    "VARCHAR(100)",         "FK Chave de acesso da NFe referenciada"},
    {"DFRTIPO",         "VARCHAR(1)",           "1 NFref 2 refNF 3 refNFP 4 refCTe 5 refECF"},
    {"DFRMOD",          "VARCHAR(2)",           "Tipo: 2 refNF modelo 01  Tipo: 3 refNFP modelo 04 NF de Produtor modelo 01 NF (v2.0)  Tipo: 5 refECF modelo 2B Cupom Fiscal emitido por maquina registradora (nao ECF)  modelo 2C Cupom Fiscal PDV modelo 2D Cupom Fiscal emitido por ECF v2.0"},
    {"DFRUF",           "VARCHAR(2)",           "Codigo da UF do emitente"},
    {"DFRAAMM",         "VARCHAR(4)",           "Ano e Mes de emissao da NF-e"},
    {"DFRCPFCNPJ",      "VARCHAR(14)",          "CNPJ do emitente"},
    {"DFRIE",           "VARCHAR(14)",          "IE do emitente"},
    {"DFRSERIE",        "VARCHAR(3)",           "Serie do Documento Fiscal"},
    {"DFRNF",           "VARCHAR(9)",           "Numero do Documento Fiscal"},
    {"DFRREFCTE",       "VARCHAR(100)",         "Chave de acesso do CTe referenciada"},
    {"DFRECF",          "VARCHAR(3)",           "Numero de ordem sequencial do ECF"},
    {"DFRCOO",          "VARCHAR(6)",           "Numero do Contador de Ordem de Operacao COO"},
    {"UGINSERIDOREG",   "{TIMESTAMP}",          "Data da insercao do registro"},
    {"UGMODIFICADOREG", "{TIMESTAMP}",          "Data da modificacao do registro"},
}, Form::Full, TestColumn{"DFRCODIGO"}, PrimaryKey{"DFRCODIGO"},
   Indexes{{{"IDX_ACEM14DFR_DFRCODIGO", "DFRCODIGO"}}}, StampTrigger::Yes,
   Description{"Tabela Armazena os documentos fiscais referenciados."}};

// The destination order number is as wide as the order's own number (AVEC85IT.NUMERO_PEDIDO), so that
// copying an item into any order never fails inside the tracking trigger.
const TableDef AVEC85ITRA{"AVEC85ITRA", Grants::Public, {
    {"ITRACODIGO",           "INTEGER NOT NULL"},
    {"VECODIGOORIGEM",       "VARCHAR(5)"},
    {"VECODIGODESTINO",      "VARCHAR(20)"},
    {"VEITSEQUENCIAORIGEM",  "INTEGER"},
    {"VEITSEQUENCIADESTINO", "INTEGER"},
}, Form::Classic, PrimaryKey{"ITRACODIGO", ""}};

// The code is always taken from the generator, whatever the row carried.
const TriggerDef AVEC85ITRANOVO{"AVEC85ITRANOVO", "AVEC85ITRA", nullptr, R"(
CREATE OR ALTER TRIGGER AVEC85ITRANOVO FOR AVEC85ITRA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.ITRACODIGO = GEN_ID(GEN_ITRACODIGO, 1);
END)", Creator{"CriarTabelaAVEC85ITRA"}};

// Copying item 7 of order 00100 into order 00200 as item 3 stores ('00100', '00200', 7, 3). Items
// with a null origin order leave no row, but an empty string is not null in Firebird and is
// tracked. ITRACODIGO is left out because AVEC85ITRANOVO fills it; without that trigger the NOT
// NULL column would reject the row and the item insert would fail with it. Later updates of the
// item do not touch the tracking row.
const TriggerDef AVEC85ITRASTREIO{"AVEC85ITRASTREIO", "AVEC85IT", nullptr, R"(
CREATE OR ALTER TRIGGER AVEC85ITRASTREIO FOR AVEC85IT ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.VEPEDIDOORIGEM IS NOT NULL) THEN
    INSERT INTO AVEC85ITRA (VECODIGOORIGEM, VECODIGODESTINO, VEITSEQUENCIAORIGEM, VEITSEQUENCIADESTINO)
    VALUES (NEW.VEPEDIDOORIGEM, NEW.NUMERO_PEDIDO, NEW.VEITSEQUENCIAITEMORIGEM, NEW.COD);
END)", Creator{"CriarTabelaAVEC85ITRA"}};

// A user given by the inserting program stays.
const TriggerDef TR_ACEM14ITSALVAUSUARIO{"TR_ACEM14ITSALVAUSUARIO", "ACEM14IT", nullptr, R"(
CREATE OR ALTER TRIGGER TR_ACEM14ITSALVAUSUARIO FOR ACEM14IT ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF ((NEW.MEITUSUARIO IS NULL) OR (NEW.MEITUSUARIO = '')) THEN
    SELECT USER FROM RDB$DATABASE INTO NEW.MEITUSUARIO;
END)", Creator{"CriarTriggerSalvaUsuarioAcem14it"}};

void CriarTabelaACEM14REF(Esquema& e) { e.Criar(ACEM14REF); }
void CriarTabelaACEM14DFR(Esquema& e) { e.Criar(ACEM14DFR); }

// Works from the table outwards: AVEC85ITRA, the generator, the trigger that uses both, and last
// the trigger on AVEC85IT that feeds the table.
void CriarTabelaAVEC85ITRA(Esquema& e)
{
    Rastro r(e, "CriarTabelaAVEC85ITRA");
    e.Criar(AVEC85ITRA);
    // An AVEC85ITRANOVO already in place skips this whole block, so a changed body in its
    // definition does not reach such a database from here.
    if (!e.ExisteTrigger("AVEC85ITRANOVO", "AVEC85ITRA")) {
        // Tested apart from the trigger, because a run that stopped between the two leaves the
        // generator behind, and creating it twice is an error.
        if (!e.ExisteGenerator("GEN_ITRACODIGO")) {
            e.ExecutaScriptSQL("CREATE GENERATOR GEN_ITRACODIGO;");
            // The trigger body names the generator, so the generator is committed before the
            // trigger is compiled.
            e.CommitRetaining();
        }
        e.Criar(AVEC85ITRANOVO);
    }
    // Stays outside the block above, so it is also requested when the numbering trigger already
    // existed. It comes last so that no item is tracked before its row can get a number.
    e.Criar(AVEC85ITRASTREIO);
}

// Success is told only when the trigger is in place afterwards.
void CriarTriggerSalvaUsuarioAcem14it(Esquema& e)
{
    Rastro r(e, "CriarTriggerSalvaUsuarioAcem14it");
    e.Criar(TR_ACEM14ITSALVAUSUARIO);
    // Asks the database by trigger and table name and does not compare the body. An exception
    // leaving Criar skips both messages.
    if (e.ExisteTrigger("TR_ACEM14ITSALVAUSUARIO", "ACEM14IT"))
        e.MostraAviso("Operação efetuada com sucesso!");
    else
        e.MostraAviso("FALHA ao criar TR_ACEM14ITSALVAUSUARIO.");
}

} // namespace schema
