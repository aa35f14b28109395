// The consistency step: brings an old database to the common base (early tables and columns, the primary keys
// that gained a location or sequence column, identifiers widened to INTEGER, a few triggers and procedures).
#include "Consistencia.h"
#include "Apoio.h"
#include "Atualizacao.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/pontuacao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <utility>
#include <vector>
#include <QString>
#include <QStringList>
#include <QByteArray>

namespace schema {

using namespace passos;

namespace {

// The column names here are reused by ColunasConsistencia, so a column added to this table also
// joins that list. AntesAtualizacaoDEFAULT creates the table only when it is missing, so editing
// this list changes nothing in a database that already has CADCOM.
const TableDef CADCOM{"CADCOM", Grants::None, {
    {"COD_CLI",         "VARCHAR(5) NOT NULL"},
    {"SEQUENCIA",       "INTEGER NOT NULL"},
    {"VENDEDOT",        "VARCHAR(5)"},
    {"DATA_SOLICITADA", "TIMESTAMP"},
    {"HORA_SOLICITADA", "TIMESTAMP"},
    {"DATA_VISITA",     "TIMESTAMP"},
    {"HORA_VISITA",     "TIMESTAMP"},
    {"TIPO_CONTATO",    "VARCHAR(20)"},
    {"PESSOA_CONTATO",  "VARCHAR(50)"},
    {"RESUMIDA",        "VARCHAR(100)"},
    {"OBSERVACAO",      "VARCHAR(800)"},
    {"CONTRATO",        "INTEGER"},
}, Form::Full, PrimaryKey{"COD_CLI, SEQUENCIA", ""}, Creator{"AtualizacaoDEFAULT"}};

// The eight columns go in as one group, tested by the first alone: once AFVC0901 has OFICMSFRETE
// the list is not applied again. A ninth entry would therefore not reach a database that already
// took the group.
const std::vector<ColunaPasso> colunasIcms = {
    {"AFVC0901", "ofICMSFrete varchar(1) default 'N'"},   {"AFVC0901", "ofICMSDesconto varchar(1) default 'N'"},
    {"AFVC0901", "ofICMSSeguro varchar(1) default 'N'"},  {"AFVC0901", "ofICMSOutros varchar(1) default 'N'"},
    {"AFVC0901", "ofIPIFrete varchar(1) default 'N'"},    {"AFVC0901", "ofIPIDesconto varchar(1) default 'N'"},
    {"AFVC0901", "ofIPISeguro varchar(1) default 'N'"},   {"AFVC0901", "ofIPIOutros varchar(1) default 'N'"},
};
// One gate for two tables: CorpoAtualizacaoDEFAULT tests only CLDATAALTERACAO on AUGC0301 before
// applying both entries.
const std::vector<ColunaPasso> colunasAlteracao = {
    {"AUGC0301", "CLDATAALTERACAO TIMESTAMP DEFAULT {NOW}"},
    {"AUGC0501", "FODATAALTERACAO TIMESTAMP DEFAULT {NOW}"},
};
// The mark of a finished run. CorpoAtualizacaoDEFAULT adds this column as its very last act and
// AtualizacaoDEFAULT skips the body while it exists. A run that ends early leaves it missing, so
// the next one starts the body again; each step must therefore bear being repeated.
const ColunaPasso sentinela{"ADEC01DEIT", "DEITREFERENCIADOCUMENTO VARCHAR (6)"};

// ---- the key rebuilds' own actions

void SoltarIndiceAfvcaliq(Esquema& e)
{
    if (e.VerificaExistenciaTabelaIndex("AFVCALIQ", "AFVCALIQ0"))
        Script(e, "DROP INDEX AFVCALIQ0");
}
// CODIGO is part of the new key, and Firebird refuses a primary key on a nullable column. A false
// answer makes Reconstruir skip the new key and put the old one back.
bool CodigoAfvcaliqObrigatorio(Esquema& e)
{
    return TornarObrigatorio(e, "AFVCALIQ", "CODIGO", "VerificarChavePrimariaAFVCALIQ");
}

// CAIXA is dropped and added again with its default; its values wait in a work column meanwhile.
void GuardarCaixa(Esquema& e)
{
    // Without CAIXA there is nothing to keep: Reconstruir adds the column next, with its default.
    if (!Existe(e, "ACEMAUX1", "CAIXA"))
        return;
    // The work column is nullable and has no default, so a null in it can only mean a row that was
    // not copied. Nulls of CAIXA are copied as '00' because the new CAIXA is NOT NULL.
    e.CriarCampoTabela("ACEMAUX1", "CAIXATMP VARCHAR(2)");
    if (!Existe(e, "ACEMAUX1", "CAIXATMP") || !Script(e, "UPDATE ACEMAUX1 SET CAIXATMP = COALESCE(CAIXA, '00')"))
        return;
    // CAIXA goes only after a count proves every row was copied. Numero answers below zero when
    // its query fails, so comparing with exactly 0 also keeps the column when the count itself
    // could not be made.
    if (Numero(e, "select count(*) from ACEMAUX1 where CAIXATMP is null") == 0)
        Script(e, "ALTER TABLE ACEMAUX1 DROP CAIXA");
}
// Runs after Reconstruir has added CAIXA again and before the key that contains it. The values
// must be back by then: with '00' in every row, lines that differ only in CAIXA would collide in
// the key CODIGO, SEQ, CAIXA.
bool DevolverCaixa(Esquema& e)
{
    // No work column means GuardarCaixa had nothing to keep, which is no obstacle to the key.
    if (!Existe(e, "ACEMAUX1", "CAIXATMP"))
        return true;
    // False here stops the new key while the values still sit in CAIXATMP, which is not dropped on
    // this path.
    if (!Existe(e, "ACEMAUX1", "CAIXA")
        || !Script(e, "UPDATE ACEMAUX1 SET CAIXA = CAIXATMP WHERE CAIXATMP IS NOT NULL"))
        return false;
    // The work column is the only other copy of the values, so it goes only when no row differs.
    // If it has to stay, the key is still allowed.
    if (Numero(e, "select count(*) from ACEMAUX1 where CAIXATMP is not null and CAIXA <> CAIXATMP") == 0)
        Script(e, "ALTER TABLE ACEMAUX1 DROP CAIXATMP");
    return true;
}

// Shown only when the rebuild is really due, after the old key is dropped: renumbering the items
// and building the new key can take long on a full table.
void AvisoChaveMovimento(Esquema& e) { e.Andamento("Criando Chave de Movimento. Aguarde um momento..."); }

// Rows equal on the six key columns: the first of each group keeps its sequence, the others take the table's
// highest sequence + 1, + 2, ...
bool RenumerarItensRepetidos(Esquema& e)
{
    // The grouping must name the same six columns as PK_ACEM14IT_LOCAL in ReconstrucoesChave; a
    // column missing from either side would let the check pass and the key fail.
    const int grupos = Numero(e, "select count(*) from (select 1 as X from ACEM14IT group by COD_CLI, COD_OP, DOCUMENTO, "
                                 "SEQUENCIA, SERIE, MELOCAL having count(*) > 1) G");
    // A negative count is a failed query, not a clean table, so the key is not attempted.
    if (grupos < 0)
        return false;
    if (grupos == 0)
        return true;
    // M starts at the highest sequence of the whole table, not of the group, so a new number
    // cannot meet an existing one. With a table maximum of 7 and three equal rows of sequence 1,
    // the row with the lowest RDB$DB_KEY keeps 1 and the others become 8 and 9. The rows are
    // addressed by RDB$DB_KEY because their key columns cannot tell them apart. SET TERM lets the
    // block keep its inner semicolons.
    Script(e, R"(SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE VARIABLE M INTEGER;
  DECLARE VARIABLE K CHAR(8) CHARACTER SET OCTETS;
BEGIN
  SELECT COALESCE(MAX(SEQUENCIA), 0) FROM ACEM14IT INTO :M;
  FOR SELECT A.RDB$DB_KEY FROM ACEM14IT A
      WHERE EXISTS (SELECT 1 FROM ACEM14IT B
                    WHERE B.COD_CLI = A.COD_CLI AND B.COD_OP = A.COD_OP AND B.DOCUMENTO = A.DOCUMENTO
                      AND B.SEQUENCIA = A.SEQUENCIA AND B.SERIE = A.SERIE AND B.MELOCAL = A.MELOCAL
                      AND B.RDB$DB_KEY < A.RDB$DB_KEY)
      ORDER BY A.COD_CLI, A.COD_OP, A.DOCUMENTO, A.SEQUENCIA, A.SERIE, A.MELOCAL, A.RDB$DB_KEY
      INTO :K DO
  BEGIN
    M = M + 1;
    UPDATE ACEM14IT SET SEQUENCIA = :M WHERE RDB$DB_KEY = :K;
  END
END^
SET TERM ; ^)");
    // Counted again instead of relying on the block: GROUP BY puts nulls together while the
    // block's "=" never matches them, so repeated rows with a null key column stay as they were
    // and the answer is false.
    return Numero(e, "select count(*) from (select 1 as X from ACEM14IT group by COD_CLI, COD_OP, DOCUMENTO, "
                     "SEQUENCIA, SERIE, MELOCAL having count(*) > 1) G") == 0;
}

// Runs only after the key of ACEM14IT was made or found. A primary key of any name on ACEC1101 is
// enough to leave that table alone.
void ChaveProdutos(Esquema& e)
{
    if (!Existe(e, "ACEC1101", "CODIGO") || !ChavePrimaria(e, "ACEC1101").isEmpty())
        return;
    if (TornarObrigatorio(e, "ACEC1101", "CODIGO", "VerificarChavePrimariaAcem14it"))
        Script(e, "ALTER TABLE ACEC1101  ADD CONSTRAINT PK_ACEC1101_CODIGO PRIMARY KEY(CODIGO); ");
}

// Runs on each pass of the body, even when the rebuild of ACPC6001 is not due, so it has to test
// for the table and the index itself.
void SoltarIndiceAcpc6001(Esquema& e)
{
    if (Existe(e, "ACPC6001") && e.VerificaExistenciaTabelaIndex("ACPC6001", "ACPC60010"))
        Script(e, "drop index ACPC60010; ");
}

// Runs on each pass, also when the key rebuild is closed or failed, hence its own test for
// RRCODIGO. The generator comes before the trigger because the trigger's text refers to it and
// would not compile without it.
void GatilhoRamo(Esquema& e)
{
    if (!Existe(e, "AUGC03RR", "RRCODIGO"))
        return;
    if (!e.ExisteGenerator("GEN_rrCODIGO"))
        Script(e, "create generator GEN_rrCODIGO;");
    if (!e.ExisteTrigger("TR_RRCODIGO", "AUGC03RR"))
        e.CriarTrigger("TR_RRCODIGO", "AUGC03RR", "NEW.RRCODIGO = Gen_ID(GEN_rrCODIGO, 1);", "BEFORE INSERT ");
}
// Called inside the rebuild, before RRCODIGO is added. GatilhoRamo makes the same generator when
// the rebuild is not due; both test first, so whichever runs second does nothing.
void GeradorRamo(Esquema& e)
{
    if (!e.ExisteGenerator("GEN_rrCODIGO"))
        Script(e, "create generator GEN_rrCODIGO;");
}

// The returns and their items take the location into their keys; items take the highest location of their
// return. Every value of deLocal is kept through a work column.
bool ChavesDevolucao(Esquema& e)
{
    // The row for this routine names no key, so Reconstruir neither drops nor adds one: the keys
    // of both tables are handled here. For the same reason the false returned has no effect on the
    // caller.
    if (!Existe(e, "ADEC01DE"))
        return false;
    // The constraints are found by table, not by name, so a key under any name is removed before
    // the columns it may hold are changed.
    for (const char* t : {"ADEC01DEIT", "ADEC01DE"})
        if (const QString chave = ChavePrimaria(e, t); !chave.isEmpty())
            Script(e, "ALTER TABLE " + QString(t) + " DROP CONSTRAINT " + chave);
    // A DELOCAL that is already NOT NULL can join the key as it is, so its values are not moved.
    const bool obrigatorio = Numero(e, "select count(*) from rdb$relation_fields where rdb$relation_name = 'ADEC01DE' "
                                       "and rdb$field_name = 'DELOCAL' and rdb$null_flag = 1") == 1;
    // An existing work column means an earlier run already started the move; copying again could
    // overwrite the kept values with the default of a recreated DELOCAL.
    if (Existe(e, "ADEC01DE", "DELOCAL") && !obrigatorio && !Existe(e, "ADEC01DE", "DELOCALTMP")) {
        e.CriarCampoTabela("ADEC01DE", "deLocalTmp VarChar(2)");
        // The drop depends on the copy having succeeded and on a count that finds no value left
        // behind; otherwise DELOCAL stays.
        if (Script(e, "UPDATE ADEC01DE SET DELOCALTMP = DELOCAL")
            && Numero(e, "select count(*) from ADEC01DE where DELOCAL is not null and DELOCALTMP is null") == 0)
            Script(e, "ALTER TABLE ADEC01DE DROP DELOCAL");
    }
    e.CriarCampoTabela("ADEC01DE", "deLocal VarChar(2) Default '01' Not Null");
    // Also brings back the values of a run that stopped after dropping DELOCAL. Rows that had no
    // location are not restored and rely on the column default: '02' and null end as '02' and
    // '01'.
    if (Existe(e, "ADEC01DE", "DELOCALTMP")
        && Script(e, "UPDATE ADEC01DE SET DELOCAL = DELOCALTMP WHERE DELOCALTMP IS NOT NULL")
        && Numero(e, "select count(*) from ADEC01DE where DELOCALTMP is not null and DELOCAL <> DELOCALTMP") == 0)
        Script(e, "ALTER TABLE ADEC01DE DROP DELOCALTMP");
    e.CriarCampoTabela("ADEC01DEIT", "deLocal VarChar(2) Default '01' Not Null");
    // Must come before the keys, since DELOCAL is part of the items' key. If return 15 exists at
    // '01' and '03', its items take '03'; items whose return is not found keep their own value
    // through COALESCE.
    Script(e, "UPDATE ADEC01DEIT IT SET IT.DELOCAL = COALESCE((SELECT MAX(D.DELOCAL) FROM ADEC01DE D "
              "WHERE D.DECODIGO = IT.DECODIGO), IT.DELOCAL)");
    bool ok = Script(e, "ALTER TABLE ADEC01DE ADD CONSTRAINT PK_ADEC01DE PRIMARY KEY (DELOCAL, DECODIGO)");
    // The statement stands before "&& ok" so that the items' key is tried even when the key of the
    // returns was refused. One refusal is enough for the notice below.
    ok = Script(e, "ALTER TABLE ADEC01DEIT ADD CONSTRAINT PK_ADEC01DEIT PRIMARY KEY (DELOCAL, DECODIGO, DEITSEQUENCIA)")
         && ok;
    if (!ok)
        e.MostraAviso("Chave não adicionada! Verifique se PK_ADEC01DE já existe.");
    return false;   // the keys are made here
}

// AGCODIGO from CODIGO when every code converts to a distinct number, otherwise the rows numbered in CODIGO order.
bool PreencherCodigoAgenda(Esquema& e)
{
    const bool temCodigo = Existe(e, "AUGC3301", "CODIGO");
    // With no null left, the codes were given by an earlier pass and are not touched, so a
    // repeated run does not renumber.
    if (Numero(e, "select count(*) from AUGC3301 where AGCODIGO is null") > 0) {
        // The order of the tests matters: the CAST runs only when every code is an optional minus
        // sign and digits, at most 9 characters long, which fits an INTEGER. A single blank, null
        // or longer code sends the whole table to the numbering below.
        bool convertido = temCodigo
                          && Numero(e, "select count(*) from AUGC3301 where CODIGO is null or char_length(trim(CODIGO)) "
                                       "> 9 or trim(CODIGO) not similar to '[-]?[0-9]+'") == 0
                          && Script(e, "UPDATE AUGC3301 SET AGCODIGO = CAST(TRIM(CODIGO) AS INTEGER) WHERE AGCODIGO IS NULL");
        // Different texts can give one number: "007" and "7" both become 7, so the count is 2, the
        // distinct count 1, and the difference 1 rejects the conversion.
        if (convertido)
            convertido = Numero(e, "select count(*) - count(distinct AGCODIGO) from AUGC3301") == 0
                         && Numero(e, "select count(*) from AUGC3301 where AGCODIGO is null") == 0;
        // Numbers every row from 1, including those the conversion had filled, so the two schemes
        // are never mixed. RDB$DB_KEY settles the order between equal codes, and orders alone when
        // CODIGO is already gone.
        if (!convertido)
            Script(e, QString(R"(SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE VARIABLE N INTEGER = 0;
  DECLARE VARIABLE K CHAR(8) CHARACTER SET OCTETS;
BEGIN
  FOR SELECT RDB$DB_KEY FROM AUGC3301 ORDER BY %1 INTO :K DO
  BEGIN
    N = N + 1;
    UPDATE AUGC3301 SET AGCODIGO = :N WHERE RDB$DB_KEY = :K;
  END
END^
SET TERM ; ^)").arg(temCodigo ? "CODIGO, RDB$DB_KEY" : "RDB$DB_KEY"));
    }
    return TornarObrigatorio(e, "AUGC3301", "AGCODIGO", "VerificarChavePrimariaAugc3301");
}
// Runs only once PK_AUGC3301 is in place, because dropping CODIGO loses the source of AGCODIGO for
// good.
void LimparAgenda(Esquema& e)
{
    if (e.VerificaExistenciaTabelaIndex("AUGC3301", "AUGC33010"))
        Script(e, "drop index augc33010; ");
    if (Existe(e, "AUGC3301", "CODIGO") && Numero(e, "select count(*) from AUGC3301 where AGCODIGO is null") == 0)
        Script(e, "ALTER TABLE AUGC3301 drop CODIGO; ");
    // CLCODIGO is the column that closes this rebuild, so it is added last. If the key was
    // refused, this function is not reached, the column stays missing, and the next pass tries
    // again.
    e.CriarCampoTabela("AUGC3301", "CLCODIGO VARCHAR(5)");
}

// Only rows without a number get one, counting on from the highest: with 1, 2 and 5 present, two
// null rows become 6 and 7. When the column is new MAX is null, so COALESCE makes the numbering
// start at 1.
bool NumerarRetencoes(Esquema& e)
{
    if (Numero(e, "select count(*) from AUGC16RT where RTCODIGO is null") > 0)
        Script(e, R"(SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE VARIABLE N INTEGER;
  DECLARE VARIABLE K CHAR(8) CHARACTER SET OCTETS;
BEGIN
  SELECT COALESCE(MAX(RTCODIGO), 0) FROM AUGC16RT INTO :N;
  FOR SELECT RDB$DB_KEY FROM AUGC16RT WHERE RTCODIGO IS NULL INTO :K DO
  BEGIN
    N = N + 1;
    UPDATE AUGC16RT SET RTCODIGO = :N WHERE RDB$DB_KEY = :K;
  END
END^
SET TERM ; ^)");
    return TornarObrigatorio(e, "AUGC16RT", "RTCODIGO", "VerificarChavePrimariaAUGC16RT");
}

} // namespace

// The rows run in this order. Each one's third value is the gate: the rebuild is due while that
// column is missing from the table. The reference stays valid for the life of the program.
const std::vector<Reconstrucao>& ReconstrucoesChave()
{
    // After the key's columns come up to four optional actions, in this order: one run on every
    // pass, one after the old key is dropped, one before the new key (false forbids it) and one
    // after it. A last name, given for ACEM14IT, reopens the rebuild when the column exists but
    // that key does not.
    static const std::vector<Reconstrucao> lista = {
        {"VerificarChavePrimariaAFVCALIQ", "AFVCALIQ", "CHAVE", {"CHAVE INTEGER  default 0  NOT NULL"},
         "PK_AFVCALIQ", "CODIGO, CHAVE", nullptr, SoltarIndiceAfvcaliq, CodigoAfvcaliqObrigatorio},
        {"VerificarChavePrimariaAcemAux", "ACEMAUX1", "FILIAL",
         {"FILIAL VARCHAR(2) ", "CAIXA VARCHAR(2) DEFAULT '00' NOT NULL  "}, "PK_ACEMAUX1", "CODIGO, SEQ, CAIXA",
         nullptr, GuardarCaixa, DevolverCaixa},
        {"VerificarChavePrimariaAcec11BL", "ACEC11BL", "BLLOCAL", {"BLLOCAL VARCHAR(2) default '01' not null "},
         "PK_ACEC11BL", "BLLOCAL, BLCODIGOPRODUTO, BLDATA"},
        {"VerificarChavePrimariaAcem14it", "ACEM14IT", "MELOCAL", {"MELOCAL varchar(2) default '01' not null "},
         "PK_ACEM14IT_LOCAL", "COD_CLI, COD_OP, DOCUMENTO, SEQUENCIA, SERIE, MELOCAL", nullptr, AvisoChaveMovimento,
         RenumerarItensRepetidos, ChaveProdutos, "PK_ACEM14IT_LOCAL"},
        {"VerificarChavePrimariaAcpc6001", "ACPC6001", "PGLOCAL", {"PGLOCAL varchar(2) default '01' not null "},
         "PK_ACPC6001_LOCAL", "PGLOCAL, LOCAL, CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO",
         SoltarIndiceAcpc6001},
        {"VerificarChavePrimariaAugc03RR", "AUGC03RR", "RRCODIGO",
         {"ANCODIGO SMALLINT default 0 not null ", "RRCODIGO INTEGER default 0 not null "},
         "PK_AUGC03RR_RELACAORAMO", "RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO", GatilhoRamo, GeradorRamo},
        {"VerificarChavePrimariaADEC01DE", "ADEC01DEIT", "DELOCAL", {}, nullptr, nullptr, nullptr, nullptr,
         ChavesDevolucao},
        {"VerificarChavePrimariaAugc3301", "AUGC3301", "CLCODIGO", {"AGCODIGO INTEGER "}, "PK_AUGC3301", "AGCODIGO",
         nullptr, nullptr, PreencherCodigoAgenda, LimparAgenda},
        {"VerificarChavePrimariaARQCHE01", "ARQCHE01", "CHSEQUENCIA", {"CHSEQUENCIA INTEGER default 0 Not Null "},
         "PK_ARQCHE01", "NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA"},
        {"VerificarChavePrimariaAUGC16RT", "AUGC16RT", "RTCODIGO", {"RTCODIGO INTEGER "}, "PK_AUGC16RT",
         "RTCODIGO, FOCODIGO, RCCODIGO", nullptr, nullptr, NumerarRetencoes},
    };
    return lista;
}

namespace {

// Drop the current key, add the columns, add the new key; a key the server refuses is reported and the old
// one put back, so the table is never left without its key.
void Reconstruir(Esquema& e, const Reconstrucao& r)
{
    Rastro t(e, QString("TfmAtualizacao.") + r.rotina);
    // A missing table is never due. The second test covers a run that added the gate column but
    // did not get as far as the key.
    const bool abrir = Existe(e, r.tabela)
                       && (!Existe(e, r.tabela, r.portao)
                           || (r.chavePortao && !e.VerificaExistenciaTabelaChavePrimaria(r.tabela, r.chavePortao)));
    if (abrir) {
        // The name and columns of the old key are read before the drop, as the system tables no
        // longer hold them afterwards and they are needed to put it back.
        const QString antiga = ChavePrimaria(e, r.tabela);
        const QStringList colunasAntigas = antiga.isEmpty() ? QStringList() : e.ColunasDaChave(r.tabela, antiga);
        // A row without a key of its own, such as the one for ADEC01DE, keeps the present key here
        // and leaves the matter to its action.
        if (!antiga.isEmpty() && r.chave)
            Script(e, "ALTER TABLE " + QString(r.tabela) + " DROP CONSTRAINT " + antiga);
        // Needs the key gone first: GuardarCaixa drops a column, which Firebird refuses while a
        // constraint uses it.
        if (r.aposRemover)
            r.aposRemover(e);
        for (const char* c : r.colunas)
            e.CriarCampoTabela(r.tabela, c);
        // Called after the columns exist, because these actions fill or number them. False skips
        // the new key and leads to the restore below.
        bool ok = !r.antesChave || r.antesChave(e);
        if (r.chave) {
            if (ok && e.VerificaExistenciaTabelaChavePrimaria(r.tabela, r.chave))
                ok = true;
            else if (ok)
                ok = Script(e, "ALTER TABLE " + QString(r.tabela) + " ADD CONSTRAINT " + r.chave + " PRIMARY KEY ("
                                   + r.colunasChave + ")");
            // The old key returns only if the table has none now and all its columns still exist,
            // since an action may have removed one of them.
            if (!ok && !antiga.isEmpty() && ChavePrimaria(e, r.tabela).isEmpty()
                && ExistemTodas(e, r.tabela, colunasAntigas))
                Script(e, "ALTER TABLE " + QString(r.tabela) + " ADD CONSTRAINT " + antiga + " PRIMARY KEY ("
                              + colunasAntigas.join(", ") + ")");
            if (ok && r.aposChave)
                r.aposChave(e);
        }
    }
    // Outside the gate on purpose: GatilhoRamo and SoltarIndiceAcpc6001 must also act on databases
    // whose key is already right.
    if (r.sempre)
        r.sempre(e);
}

// A column the server will not change in place (a number into text) moves through a work column.
void MoverPorColunaDeTrabalho(Esquema& e, const QString& tabela, const QString& campo, const QString& tipo)
{
    // Cutting the name to 27 characters and adding 4 gives 31 at most, the longest identifier
    // Firebird 3 and earlier accept.
    const QString tmp = campo.left(27) + "_TMP";
    e.CriarCampoTabela(tabela, tmp + " " + tipo);
    // On any failure up to here the original column is untouched. The count catches values that
    // did not reach the work column.
    if (!Existe(e, tabela, tmp) || !Script(e, "UPDATE " + tabela + " SET " + tmp + " = " + campo)
        || Numero(e, "select count(*) from " + tabela + " where " + campo + " is not null and " + tmp + " is null") != 0)
        return;
    if (!Script(e, "ALTER TABLE " + tabela + " DROP " + campo))
        return;
    e.CriarCampoTabela(tabela, campo + " " + tipo);
    // If the copy back fails or is incomplete, the work column stays, because it then holds the
    // only full set of values.
    if (Script(e, "UPDATE " + tabela + " SET " + campo + " = " + tmp)
        && Numero(e, "select count(*) from " + tabela + " where " + tmp + " is not null and " + campo + " is null") == 0)
        Script(e, "ALTER TABLE " + tabela + " DROP " + tmp);
}

// A foreign key that points at a key being widened: the server keeps the key's type while it exists.
struct ChaveEstrangeira {
    // Both column lists are texts joined by ", " and run in parallel: the second name in one
    // refers to the second in the other. AlargarColuna relies on that to find the column to widen,
    // and on the stored rules to write the constraint again.
    QString nome, tabela, colunas, referida, colunasReferidas, atualizar, excluir;
};

// The order by field position is essential, since the lists of the two indexes are matched by
// position. A read error is reported and the names read so far are returned.
QStringList SegmentosIndice(Esquema& e, const QString& indice)
{
    QStringList l;
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("select trim(rdb$field_name) from rdb$index_segments where rdb$index_name = :I "
                     "order by rdb$field_position");
        q.ParamByName("I").SetAsString(indice);
        q.Open();
        for (; !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        q.Close();
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("SegmentosIndice", &ex);
    }
    return l;
}

// Takes the constraints into a list and closes that query before asking for the index columns of
// each. Foreign keys to the same table that do not refer to the given column are left out, so they
// are not dropped for nothing. Names are compared in upper case, as the system tables keep them.
std::vector<ChaveEstrangeira> ChavesQueApontam(Esquema& e, const QString& tabela, const QString& campo)
{
    std::vector<ChaveEstrangeira> l;
    struct Linha { QString nome, tabela, atualizar, excluir, indice, indiceReferido; };
    std::vector<Linha> linhas;
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("select trim(rc.rdb$constraint_name), trim(rc.rdb$relation_name), trim(f.rdb$update_rule), "
                     "trim(f.rdb$delete_rule), trim(rc.rdb$index_name), trim(pk.rdb$index_name) "
                     "from rdb$ref_constraints f "
                     "join rdb$relation_constraints rc on rc.rdb$constraint_name = f.rdb$constraint_name "
                     "join rdb$relation_constraints pk on pk.rdb$constraint_name = f.rdb$const_name_uq "
                     "where pk.rdb$relation_name = :T");
        q.ParamByName("T").SetAsString(tabela.toUpper());
        q.Open();
        for (; !q.Eof(); q.Next())
            linhas.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                              q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString()});
        q.Close();
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("ChavesQueApontam", &ex);
        return l;
    }
    for (const auto& x : linhas) {
        const QStringList referidas = SegmentosIndice(e, x.indiceReferido);
        if (!referidas.contains(campo.toUpper()))
            continue;
        l.push_back({x.nome, x.tabela, SegmentosIndice(e, x.indice).join(", "), tabela.toUpper(), referidas.join(", "),
                     x.atualizar, x.excluir});
    }
    return l;
}

// The rule as the system tables keep it, as the statement writes it.
QString Regra(const QString& r) { return r == "RESTRICT" ? QString("NO ACTION") : r; }

// Widens the column; the foreign keys that point at it are taken off, their columns widened alike, and put back.
void AlargarColuna(Esquema& e, const QString& tabela, const QString& campo, const Alargamento& a)
{
    // Read in full before the first drop: once a constraint is gone, its columns and rules can no
    // longer be looked up.
    const auto estrangeiras = ChavesQueApontam(e, tabela, campo);
    for (const auto& f : estrangeiras)
        Script(e, "ALTER TABLE " + f.tabela + " DROP CONSTRAINT " + f.nome);
    // The type tests read the catalogue held by the engine, so it is discarded before and after
    // the change; otherwise the old type could still be answered.
    e.DescartarCatalogo();
    e.AlteraTipoCampo(tabela, campo, a.caracteres, a.tipo, a.tamanho);
    e.DescartarCatalogo();
    for (const auto& f : estrangeiras) {
        // Finds the pointing column by position: for references "A, B" and columns "X, Y",
        // widening B gives index 1 and so Y.
        const int i = f.colunasReferidas.split(", ").indexOf(campo.toUpper());
        const QString coluna = f.colunas.split(", ").value(i);
        // A column already widened, by an earlier run or through another constraint, is not
        // altered again.
        if (!coluna.isEmpty() && e.VerificaTipoCampo(f.tabela, coluna) != a.tipo) {
            e.AlteraTipoCampo(f.tabela, coluna, a.caracteres, a.tipo, a.tamanho);
            e.DescartarCatalogo();
        }
        // Comes after both sides were widened, because Firebird requires matching types on the two
        // ends of a foreign key.
        Script(e, "ALTER TABLE " + f.tabela + " ADD CONSTRAINT " + f.nome + " FOREIGN KEY (" + f.colunas
                      + ") REFERENCES " + f.referida + " (" + f.colunasReferidas + ") ON UPDATE "
                      + Regra(f.atualizar) + " ON DELETE " + Regra(f.excluir));
    }
}

// A missing column is nothing to widen: only a column present with another type opens the group.
void Alargar(Esquema& e, const Alargamento& a)
{
    // Type 0 stands for a column that does not exist. With a wanted type of 8, a column of type 7
    // opens the group, while 8 or 0 does not.
    bool abre = false;
    for (const auto& [t, c] : a.abre) {
        const int tipo = e.VerificaTipoCampo(t, c);
        abre = abre || (tipo != 0 && tipo != a.tipo);
    }
    if (!abre)
        return;
    // Another user is told that an update is pending and the abort leaves the step before this
    // group changes anything. The mark column is not written then, so the work is still due at the
    // next run.
    if (!e.UsuarioMestre()) {
        e.MostraAviso(AVISO_ATUALIZACAO_PENDENTE);
        throw db::EAbort();
    }
    const QString texto = a.tipo == 37 ? QString("VARCHAR(%1)").arg(a.caracteres) : QString("INTEGER");
    // Every column is tested for itself, because the group may be partly widened from an earlier
    // run or lack some of the tables.
    for (const auto& [t, c] : a.colunas) {
        const int tipo = e.VerificaTipoCampo(t, c);
        if (tipo == 0 || tipo == a.tipo)
            continue;
        AlargarColuna(e, t, c, a);
        // Only the change into text has this second way, tried when the column still shows another
        // type after the direct change.
        if (a.tipo == 37 && e.VerificaTipoCampo(t, c) != a.tipo)
            MoverPorColunaDeTrabalho(e, t, c, texto);
    }
}

// The mark inside the text decides whether a database gets it: VerificarTriggerAUGC50NS leaves
// alone a trigger that carries it, so a change to the body needs a new mark in both places. An
// operation code "00005" is looked up as 5; one that is not 1 to 9 digits finds no row and ends as
// 'N', unless the series is 'AC', which gives 'E'.
const char* const TEXTO_AUGC50NS = R"(CREATE OR ALTER TRIGGER TR_NSMOVIMENTOSALVO_V3 FOR AUGC50NS
ACTIVE BEFORE INSERT OR UPDATE POSITION 5
AS
BEGIN
  /* VERSAO_TR:3.2 */
  IF (COALESCE(TRIM(NEW.OFCODIGO), '') <> '') THEN
  BEGIN
    NEW.NSMOVIMENTO = NULL;
    /* the operation by its integer value: "5", "00005" and " 5" are one code */
    SELECT FIRST 1 TIPO_OP FROM AFVC0901
      WHERE COD_OP = (CASE WHEN TRIM(NEW.OFCODIGO) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(NEW.OFCODIGO) AS INTEGER) END)
      INTO NEW.NSMOVIMENTO;
    IF (NEW.NSMOVIMENTO IN ('5', 'A', 'D') OR NEW.MESERIE = 'AC') THEN
      NEW.NSMOVIMENTO = 'E';
    ELSE IF (NEW.NSMOVIMENTO IN ('1', '2', '3', '4', '6', '7', '8', '9', 'B')) THEN
      NEW.NSMOVIMENTO = 'S';
    /* any other kind ('0', 'C') stays as the operation has it */
  END
  IF (NEW.NSMOVIMENTO IS NULL) THEN
    NEW.NSMOVIMENTO = 'N';
END)";

} // namespace

// CorpoAtualizacaoDEFAULT uses these groups by index, 0 to 3 and then 4, so a group inserted or
// moved here needs the same change there. In each row the first list only decides whether the
// group is due; the last one names the columns to widen. The second group, for example, tests
// AVEC8501 alone and changes seven tables.
const std::vector<Alargamento>& AlargamentosConsistencia()
{
    static const std::vector<Alargamento> lista = {
        {{{"ACEM14MC", "MCSEQUENCIA"}}, 8, 4, "", {{"ACEM14MC", "MCSEQUENCIA"}}},
        {{{"AVEC8501", "OPCODIGO"}}, 8, 4, "",
         {{"AVEC8501", "OPCODIGO"}, {"ACEM14IT", "OPCODIGO"}, {"AGPC10OP", "OPCODIGO"}, {"AGPC10OPCM", "OPCODIGO"},
          {"AGPC10OPFS", "OPCODIGO"}, {"AGPC10OPFU", "OPCODIGO"}, {"AGPC10OPIT", "OPCODIGO"}}},
        {{{"AUGC3701", "ANCODIGO"}}, 8, 4, "",
         {{"AUGC3701", "ANCODIGO"}, {"AUGC03RR", "ANCODIGO"}, {"AVEC8501", "ANCODIGO"}, {"ACEM1401", "ANCODIGO"},
          {"ACOC8001", "ANCODIGOVENDEDOR"}, {"AVEC8501", "ANCODIGOCONTATO"}, {"AVEC8501", "ANCODIGOCOBRANCA"},
          {"AVEC8501", "ANCODIGOENTREGA"}, {"AVEC8501", "ANCODIGOREQUISITANTE"}, {"AVEC8501", "ANCODIGOAPROVADOR"},
          {"AVEC8501", "ANCODIGOGERENTE"}}},
        {{{"AUGC80ECIC", "ICCEPINICIAL"}}, 37, 9, "9",
         {{"AUGC80ECIC", "ICCEPINICIAL"}, {"AUGC80ECIC", "ICCEPFINAL"}, {"AUGC80ECIC", "ICCEPCONSULTA"}}},
        // the fifth group runs after the fiscal-book trigger
        {{{"AATC05AC", "ACCODIGO"}, {"AATC05ACIT", "ACCODIGO"}}, 8, 4, "",
         {{"AATC05AC", "ACCODIGO"}, {"AATC05ACIT", "ACCODIGO"}, {"AATC05ACEV", "ACCODIGO"}, {"AATC05ACEV", "EVCODIGO"},
          {"AATC05ACVI", "ACCODIGOPRINCIPAL"}, {"AATC05ACVI", "ACCODIGOCOMPLEMENTO"}, {"AATC03CO", "ACCODIGO"}}},
    };
    return lista;
}

// Lists the columns this step adds as plain columns or with CADCOM; those added by the key
// rebuilds are not included. The CADCOM entries carry just the name, while the others carry the
// full definition.
const std::vector<ColunaPasso>& ColunasConsistencia()
{
    static const std::vector<ColunaPasso> lista = [] {
        std::vector<ColunaPasso> l;
        for (const auto& c : CADCOM.columns)
            l.push_back({"CADCOM", c.name});
        l.insert(l.end(), colunasIcms.begin(), colunasIcms.end());
        l.insert(l.end(), colunasAlteracao.begin(), colunasAlteracao.end());
        l.push_back(sentinela);
        return l;
    }();
    return lista;
}

void VerificarTriggerAUGC50NS(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.VerificarTriggerAUGC50NS]");
    // an older text of the trigger (without this mark) is replaced
    if (e.ExisteTrigger("TR_NSMOVIMENTOSALVO_V3", "AUGC50NS") &&
        e.ExisteTriggerVersao("TR_NSMOVIMENTOSALVO_V3", "VERSAO_TR:3.2"))
        return;
    // the lot table and its movement column come with later steps; until then there is nothing to watch
    if (!Existe(e, "AUGC50NS", "NSMOVIMENTO")) {
        // Returning here is no failure: the trigger can be made by a later call, once the column
        // exists.
        r("AUGC50NS.NSMOVIMENTO não existe; nada a criar.");
        return;
    }
    // The triggers under earlier names go first; left in place they would fire on the same table
    // together with the new one.
    for (const char* antigo : {"TR_NSMOVIMENTOSALVO", "TR_NSMOVIMENTOSALVO_V1", "TR_NSMOVIMENTOSALVO_V2"})
        if (e.ExisteTrigger(antigo, "AUGC50NS"))
            Script(e, QString("DROP TRIGGER ") + antigo);
    // A refusal is only announced, and the step goes on.
    if (!Script(e, QString("SET TERM ^ ;\n") + TEXTO_AUGC50NS + "\n^\nSET TERM ; ^"))
        e.MostraAviso("Não foi possível criar Trigger TR_NSMOVIMENTOSALVO_V3!");
}

// Runs on every call, even when the mark column says the step is done. Both tests ask for a
// definite "no", so any other answer to the existence check changes nothing.
void AntesAtualizacaoDEFAULT(Esquema& e, bool)
{
    if (e.ExisteTabela("CADCOM") == Existencia::Nao)
        e.Criar(CADCOM);
    if (e.ExisteCampo("AFVC0901", "OFICMSFRETE") == Existencia::Nao)
        AplicarColunas(e, colunasIcms);
}

void AtualizacaoDEFAULT(Esquema& e, bool force)
{
    Rastro r(e, "AtualizacaoDEFAULT");
    AntesAtualizacaoDEFAULT(e, force);
    // With force the body runs even on a finished database, which again relies on its steps
    // testing what is already there.
    if (force || !Existe(e, sentinela.tabela, "DEITREFERENCIADOCUMENTO"))
        CorpoAtualizacaoDEFAULT(e, force);
}

void CorpoAtualizacaoDEFAULT(Esquema& e, bool)
{
    // The keys come before the widening further down, which changes columns that some of these
    // keys contain, such as ANCODIGO in AUGC03RR.
    for (const auto& rc : ReconstrucoesChave())
        Reconstruir(e, rc);
    VerificarTriggerAUGC50NS(e);

    // Only replaces a procedure that exists without the expected mark; a missing one is not
    // created here. The trigger below follows the same rule, unlike SPULTIMOBALANCOGERAL, which is
    // tested by its mark alone.
    if (e.ExisteProcedure("SPATUALIZAPOSICAOLOCAL") && !e.ExisteProcedureVersao("SPATUALIZAPOSICAOLOCAL", "VERSAO_STP:1.1"))
        CriarSTPSalvaEstoqueLocal(e, false);
    if (e.ExisteTrigger("TR_ACEM1401TRATAMODELO", "ACEM1401")
        && !e.ExisteTriggerVersao("TR_ACEM1401TRATAMODELO", "VERSAO_TR:1.3"))
        CriarTriggerAcem1401Modelo(e);
    // the invoice-answer table comes with a later step; its index is made there too
    if (Existe(e, "ACEM14NE") && !e.VerificaExistenciaTabelaIndex("ACEM14NE", "ACEM14NECOMPOSTO1X")) {
        e.ExecutaSQL("CREATE INDEX ACEM14NECOMPOSTO1X ON ACEM14NE (MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO);   ");
        e.CommitRetaining();
    }
    // The update trigger stands for the pair: it is made second, and only if the insert trigger
    // was created, so its presence means both were.
    if (!e.ExisteTrigger("TR_ACEC1101PRATIVOUPD", "ACEC1101")
        && e.CriarTrigger("TR_ACEC1101PRATIVOINS", "ACEC1101", "IF (NEW.PRATIVO IS NULL) THEN  NEW.PRATIVO = 'S' ; ",
                          "BEFORE INSERT POSITION 0"))
        e.CriarTrigger("TR_ACEC1101PRATIVOUPD", "ACEC1101", "IF (NEW.PRATIVO IS NULL) THEN  NEW.PRATIVO= 'S' ;",
                       "BEFORE UPDATE ");
    if (!e.ExisteProcedureVersao("SPULTIMOBALANCOGERAL", "VERSAO_STP:2.0"))
        CriarSTPBalancoGeral(e);

    const auto& grupos = AlargamentosConsistencia();
    for (size_t i = 0; i < 4; ++i)
        Alargar(e, grupos[i]);
    // The deletes use old.fmnfcodigo and run before the row itself goes, so its rows in alfm20nf
    // and alfm20it do not outlive it.
    if (!e.ExisteTrigger("TR_ALFM2001_EXMVTO", "ALFM2001")) {
        if (e.CriarTrigger("TR_ALFM2001_EXMVTO", "ALFM2001",
                           "delete from alfm20nf nf where nf.fmnfcodigo = old.fmnfcodigo; delete from alfm20it it "
                           "where it.fmnfcodigo = old.fmnfcodigo; ",
                           "BEFORE DELETE POSITION 0"))
            e.MostraAviso("Trigger criado TR_ALFM2001_EXMVTO!");
    }
    Alargar(e, grupos[4]);

    if (!Existe(e, "AUGC0301", "CLDATAALTERACAO"))
        AplicarColunas(e, colunasAlteracao);
    // Must remain the last statement: anything placed after it would be skipped for good if it
    // failed once.
    e.CriarCampoTabela(sentinela.tabela, sentinela.definicao);
}

// ---- the stamp triggers of the manual window

namespace {

// Overwrites whatever the statement supplied, unlike the two texts below, which fill in only what
// is null.
const char* const CARIMBO = "NEW.UGMODIFICADO = CURRENT_TIMESTAMP;";
const char* const CARIMBO_INSERCAO =
    "IF (NEW.UGINSERIDO IS NULL)   THEN  NEW.UGINSERIDO = CURRENT_TIMESTAMP ; IF (NEW.UGMODIFICADO IS NULL) THEN  "
    "NEW.UGMODIFICADO = CURRENT_TIMESTAMP ;";
// An update that sends null does not erase the stamp: if the old value was 10:00, it stays 10:00;
// if there was none, the current time is used. UGINSERIDO is filled last because it copies the
// UGMODIFICADO settled by the first two tests.
const char* const CARIMBO_NULO =
    "IF ((NEW.UGMODIFICADO IS NULL) AND (OLD.UGMODIFICADO IS NULL)) THEN NEW.UGMODIFICADO = CURRENT_TIMESTAMP; "
    "IF ((NEW.UGMODIFICADO IS NULL) AND (OLD.UGMODIFICADO IS NOT NULL)) THEN NEW.UGMODIFICADO = OLD.UGMODIFICADO; "
    "IF (NEW.UGINSERIDO IS NULL) THEN NEW.UGINSERIDO = NEW.UGMODIFICADO;";
const char* const ATUALIZACAO = "BEFORE UPDATE POSITION 0";
const char* const INSERCAO = "BEFORE INSERT ";

// A group runs while its guard trigger is missing; a row without a guard tests only itself.
struct GatilhoCarimbo {
    // Rows of one group must stand together in the list, since VerificarTriggerModificacao tests
    // the guard only when the number changes.
    int grupo;
    // In each guarded group the guard is also the last trigger created, so a group cut short still
    // lacks it and opens again. A row added after the guard would break this.
    const char* guarda;        // trigger whose absence opens the group (on the row's table unless given)
    const char* tabelaGuarda;
    const char* nome;
    const char* tabela;
    const char* evento;
    // The texts are held as bare pointers, so they must outlive the row: literals do, and built
    // names need lasting storage.
    const char* corpo;
};

std::vector<GatilhoCarimbo> GatilhosCarimbo()
{
    std::vector<GatilhoCarimbo> l;
    struct Par { const char* tabela; const char* salvo; const char* novo; };
    for (const Par& p : {Par{"ACEC1201", "TR_GRMODIFICASALVO", "TR_GRMODIFICANOVO"},
                         Par{"ACEC11PRPR", "TR_PRPRMODIFICASALVO", "TR_PRPRMODIFICANOVO"},
                         Par{"ACEC11PRAP", "TR_PRAPMODIFICASALVO", "TR_PRAPMODIFICANOVO"},
                         Par{"AUGC23EN", "TR_ENMODIFICASALVO", "TR_ENMODIFICANOVO"},
                         Par{"AUGC05LB", "TR_LBMODIFICASALVO", "TR_LBMODIFICANOVO"},
                         Par{"ACEC17PN", "TR_PNMODIFICASALVO", "TR_PNMODIFICANOVO"},
                         Par{"AUGC24ER", "TR_ERMODIFICASALVO", "TR_ERMODIFICANOVO"},
                         Par{"ACEC1301", "TR_EMMODIFICASALVO", "TR_EMMODIFICANOVO"}}) {
        // These pairs share one guard, the insert trigger of the last table, so if it exists none
        // of the eight tables is looked at.
        l.push_back({1, "TR_EMMODIFICANOVO", "ACEC1301", p.salvo, p.tabela, ATUALIZACAO, CARIMBO});
        l.push_back({1, "TR_EMMODIFICANOVO", "ACEC1301", p.novo, p.tabela, INSERCAO, CARIMBO});
    }
    static const QStringList insercao{"ACPC6001", "ACRC5001", "AVEC8501", "AVEC85IT", "ACEM1401", "ACEM14IT", "ACXM9201"};
    static const QStringList nulo{"ACRC5001", "AVEC8501", "AVEC85IT", "ACEM1401", "ACEM14IT", "ACXM9201", "ACPC6001"};
    static std::vector<QByteArray> nomes;   // the texts live as long as the rows
    // Filled once, in four blocks of seven: insert trigger names, null trigger names, then the
    // tables for each in the same order. Later calls reuse it, so the pointers handed out before
    // stay good.
    if (nomes.empty()) {
        for (const QString& t : insercao)
            nomes.push_back(("TR_" + t + "UGINSERIDO").toLatin1());
        for (const QString& t : nulo)
            nomes.push_back(("TR_" + t + "UGISNULL").toLatin1());
        for (const QString& t : insercao + nulo)
            nomes.push_back(t.toLatin1());
    }
    const size_t n = insercao.size();
    // For i = 0 this pairs entry 0, TR_ACPC6001UGINSERIDO, with entry 14, ACPC6001.
    for (size_t i = 0; i < n; ++i)
        l.push_back({2, nullptr, nullptr, nomes[i].constData(), nomes[2 * n + i].constData(), "BEFORE INSERT POSITION 0",
                     CARIMBO_INSERCAO});
    // For i = 0 this pairs entry 7, TR_ACRC5001UGISNULL, with entry 21, ACRC5001. The two table
    // lists differ in order, so each needs its own block.
    for (size_t i = 0; i < n; ++i)
        l.push_back({3, nullptr, nullptr, nomes[n + i].constData(), nomes[3 * n + i].constData(), ATUALIZACAO,
                     CARIMBO_NULO});
    l.push_back({4, nullptr, nullptr, "TR_VEITINSERIDO", "AVEC85IT", INSERCAO, CARIMBO});
    l.push_back({4, nullptr, nullptr, "TR_VEINSERIDO", "AVEC8501", INSERCAO, CARIMBO});
    l.push_back({5, "TR_FOINSERIDO", "AUGC0501", "TR_FOModificado", "AUGC0501", ATUALIZACAO, CARIMBO});
    l.push_back({5, "TR_FOINSERIDO", "AUGC0501", "TR_FOINSERIDO", "AUGC0501", INSERCAO, CARIMBO});
    for (const Par& p : {Par{"ACBC15PC", "TR_PCModificadoSalvo", "TR_PCModificadoNovo"},
                         Par{"ACBC21SC", "TR_SCModificadoSalvo", "TR_SCModificadoNovo"},
                         Par{"ACXC9001", "TR_XCMODIFICASALVO", "TR_XCMODIFICANOVO"}}) {
        l.push_back({6, "TR_XCMODIFICANOVO", "ACXC9001", p.salvo, p.tabela, ATUALIZACAO, CARIMBO});
        l.push_back({6, "TR_XCMODIFICANOVO", "ACXC9001", p.novo, p.tabela, INSERCAO, CARIMBO});
    }
    l.push_back({7, "TR_XMMODIFICADO", "ACXM9201", "TR_XMInserido", "ACXM9201", INSERCAO, CARIMBO});
    l.push_back({7, "TR_XMMODIFICADO", "ACXM9201", "TR_XMMODIFICADO", "ACXM9201", ATUALIZACAO, CARIMBO});
    for (const Par& p : {Par{"ACEC11DA", "TR_DAMODIFICASALVO", "TR_DAMODIFICANOVO"},
                         Par{"AFVC0901", "TR_OFMODIFICASALVO", "TR_OFMODIFICANOVO"},
                         Par{"AFVT0101", "TR_TVMODIFICASALVO", "TR_TVMODIFICANOVO"}}) {
        l.push_back({8, "TR_TVMODIFICANOVO", "AFVT0101", p.salvo, p.tabela, ATUALIZACAO, CARIMBO});
        l.push_back({8, "TR_TVMODIFICANOVO", "AFVT0101", p.novo, p.tabela, INSERCAO, CARIMBO});
    }
    for (const Par& p : {Par{"ACOC80IT", "TR_OCITMODIFICASALVO", "TR_OCITMODIFICANOVO"},
                         Par{"ACOC8001", "TR_OCMODIFICASALVO", "TR_OCMODIFICANOVO"}}) {
        l.push_back({9, "TR_OCMODIFICANOVO", "ACOC8001", p.salvo, p.tabela, ATUALIZACAO, CARIMBO});
        l.push_back({9, "TR_OCMODIFICANOVO", "ACOC8001", p.novo, p.tabela, INSERCAO, CARIMBO});
    }
    l.push_back({10, "TR_CHMODIFICANOVO", "ARQCHE01", "TR_CHMODIFICASALVO", "ARQCHE01", ATUALIZACAO, CARIMBO});
    l.push_back({10, "TR_CHMODIFICANOVO", "ARQCHE01", "TR_CHMODIFICANOVO", "ARQCHE01", INSERCAO, CARIMBO});
    return l;
}

} // namespace

void VerificarTriggerModificacao(Esquema& e)
{
    Rastro r(e, "TfmAtualizacao.VerificarTriggerModificacao");
    const auto lista = GatilhosCarimbo();
    // No row uses group 0, so the first row always counts as a change of group and gets its guard
    // tested.
    int grupo = 0;
    bool aberto = false, ultimo = false;
    for (const auto& g : lista) {
        if (g.grupo != grupo) {
            // Reached on the first row after group 1. The last result stays false when that group
            // was closed, so the notice appears only if its final trigger was made now.
            if (grupo == 1 && ultimo)
                e.MostraAviso("Triggers do ACEC1301, ACEC1201, ACEC11PRPR, ACEC11PRAP, AUGC23EN, AUGC05LB, ACEC17PN, "
                              "AUGC24ER criadas!");
            grupo = g.grupo;
            // Decided once per group, before its first trigger; testing again at each row would
            // close the group as soon as the guard was created.
            aberto = !g.guarda || !e.ExisteTrigger(g.guarda, g.tabelaGuarda);
            // The triggers of this group assign UGMODIFICADO and would not compile on a table
            // without it.
            if (aberto && grupo == 6)
                for (const char* t : {"ACBC15PC", "ACBC21SC", "ACXC9001"})
                    e.CriarCampoTabela(t, "UGMODIFICADO TIMESTAMP ");
        }
        if (!aberto || !Existe(e, g.tabela))
            continue;
        ultimo = e.CriarTrigger(g.nome, g.tabela, g.corpo, g.evento);
    }
    // The order matters: the commit must precede the reconnection, which closes the database, and
    // the catalogue read through the old connection is discarded last. A context without a
    // reconnect hook skips that part.
    e.CommitRetaining();
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
    e.DescartarCatalogo();
}

void CriarCamposUgOriginado(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CriarCamposUgOriginado]");
    // The column on ACPC6001 is added last of all, so its presence means the whole routine was
    // completed.
    if (Existe(e, "ACPC6001", "UGORIGINADO"))
        return;
    // ACBC15PC closes the list for the same reason: a run interrupted earlier leaves it without
    // the column, and the list is gone through again.
    if (!Existe(e, "ACBC15PC", "UGORIGINADO"))
        for (const char* t : {"acec1101", "acem1401", "acem14it", "avec8501", "avec85it", "acxm9201", "acxc9001",
                              "augc0301", "augc0501", "acrc5001", "ACBC15PC"})
            e.CriarCampoTabela(QString(t).toUpper(), "UGORIGINADO VARCHAR(2)");
    e.CriarCampoTabela("ACPC6001", "UGORIGINADO VARCHAR(2)");
}

} // namespace schema
