// The dated steps of February to June 2003: the personal contacts, the stock subtraction procedure, the cost
// centres, the first production tables, the cities' freight columns, the fiscal book's message code, the order
// items' auxiliary columns, the returned items' quantity sold, the correction letters, the small-company tax
// tables, the alternative product descriptions and the bid tables. A table is dropped to be made anew only
// while it holds no row.
#include "PassosManuais.h"
#include "Apoio.h"
#include "Quadros.h"
#include "platform/db/Errors.h"
#include "platform/db/Script.h"
#include <exception>
#include <utility>
#include <vector>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

// The procedure is created with a body that only exits and then altered to the real one, so on a
// base that already has it the CREATE is refused and the ALTER is not reached. SET TERM moves the
// terminator to ^ because the bodies hold semicolons of their own. With ESTOQUE at 10 and
// RQUANTIDADE at 3 the row ends at 7; a null ESTOQUE stays null, and a code that matches no row
// changes nothing.
const char* const SPSUBTRAIESTOQUE = R"(COMMIT;
SET AUTODDL OFF;
SET TERM ^ ;
CREATE PROCEDURE SPSUBTRAIESTOQUE (SCODIGO VARCHAR(11), RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  EXIT;
END^
ALTER PROCEDURE SPSUBTRAIESTOQUE (SCODIGO VARCHAR(11), RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  UPDATE ACEC1101 SET ESTOQUE = ESTOQUE - :RQUANTIDADE WHERE CODIGO = :SCODIGO;
END^
SET TERM ; ^
SET AUTODDL ON;
COMMIT;
)";

inline constexpr const char* ERRO_16042003 =
    "Erro! Atualização não foi realizada, ou já tenha sido executada nesse banco de dados. ";

// The restart frame for a script: each definition committed as it goes (so the rows can be copied into a
// column just added), the notice and a restart, or the error notice.
bool QuadroReinicioScript(Esquema& e, const QString& script, const QString& sucesso, const QString& erro)
{
    // Declared outside the try so that the handler can still read which statement failed.
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    try {
        // The scripts carry marks such as {TIMESTAMP} and {NOW}, which are not SQL; they have to
        // pass through Dialeto before they run.
        s.ExecuteScript(e.Dialeto(script));
    } catch (const db::EAbort&) {
        // Caught ahead of the general handler, so an abort goes up to the caller with neither a
        // report nor a notice from here.
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("QuadroReinicio", &ex, s.FailedStatement);
        // Statements before the failing one may already be committed, so what the catalogue
        // remembers can be out of date. It is dropped before the error notice because that notice
        // may itself leave the function.
        e.DescartarCatalogo();
        e.MostraErro(erro);
        return false;
    }
    e.MostraAviso(sucesso);
    // Reconectar is an optional hook of the context, hence the test. The catalogue is dropped
    // after it, so that later lookups read the base as the script and the new connection left it.
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
    e.DescartarCatalogo();
    return true;
}

} // namespace

void Atualizacao19022003(Esquema& e, bool)
{
    QuadroReinicioScript(e, SPSUBTRAIESTOQUE, SUCESSO_REINICIO_2, ERRO_ATUALIZACAO);
}

void Atualizacao20032003(Esquema& e, bool)
{
    e.CriarCampoTabela("AUGC1601", "FreteValor DOUBLE PRECISION");
    e.CriarCampoTabela("AUGC1601", "FreteTipo VARCHAR(1)");
}

// The message code moves through a work column. Every code must fit the three characters before anything moves;
// a column is dropped only once the other holds every value; a work column a failed run left is finished from.
void Atualizacao16042003(Esquema& e, bool)
{
    // The two flags tell how far an earlier run got. Only CODIGO_MSG: nothing is pending. Only
    // CODMSGTMP: the original was dropped and the values live in the work column alone. Both: a
    // run stopped between adding one column and dropping the other. A base where the step already
    // finished looks like the first case and goes through the whole move again with the same
    // values.
    const bool temCodigo = Existe(e, "ALFM2001", "CODIGO_MSG");
    const bool temTemporaria = Existe(e, "ALFM2001", "CODMSGTMP");
    if (!temCodigo && !temTemporaria) {
        e.MostraErro(ERRO_16042003);
        return;
    }
    // Lengths are taken after trimming, as the copy below trims too: 'AB' with trailing blanks
    // counts 2 and passes, 'ABCD' counts 4 and stops the step. Null codes are not counted. This
    // has to come before the first ALTER, while leaving still costs nothing.
    if (temCodigo && Numero(e, "select count(*) from ALFM2001 where char_length(trim(CODIGO_MSG)) > 3") != 0) {
        // There is no exception to report here, so null goes in its place and the reason travels
        // as the text; the notice that follows is the general one.
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao16042003", nullptr,
                             "ALFM2001.CODIGO_MSG tem códigos com mais de três caracteres; nada foi alterado.");
        e.MostraErro(ERRO_16042003);
        return;
    }
    // each statement committed as it goes, so the rows can be copied into a column just added; a copy that
    // left a value behind stops the run before the drop that follows it
    bool ok = true;
    // Once ok is false every later call does nothing, so the statements below can be written as a
    // plain sequence: if adding the work column fails, neither the copy nor the drop is tried.
    auto passo = [&](const QString& sql) {
        if (ok && !Script(e, sql))
            ok = false;
    };
    // Counts the rows whose value did not arrive. "is distinct from" treats a null copy as
    // different, where <> would give unknown and miss it: 'A1' copied as null counts 1 and clears
    // ok, while a null source is left out. Both uses of %1 take the source column. Each call must
    // stand between a copy and the drop of its source.
    auto copiado = [&](const char* de, const char* para) {
        if (ok && Numero(e, QString("select count(*) from ALFM2001 where %1 is not null and %2 is distinct from "
                                    "trim(%1)").arg(de, para)) != 0) {
            e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao16042003", nullptr,
                                 QString("ALFM2001: cópia de %1 em %2 incompleta; nada foi excluído.").arg(de, para));
            ok = false;
        }
    };
    // A work column left by an earlier run is used again; adding it a second time would fail and
    // stop everything after it.
    if (!temTemporaria)
        passo("ALTER TABLE ALFM2001 ADD codmsgtmp VARCHAR(3)");
    if (temCodigo) {
        // The WHERE protects a resumed run. If the earlier one stopped just after adding
        // codigo_msg back, that column is all null and the values are only in codmsgtmp; an update
        // without the condition would overwrite them with nulls.
        passo("UPDATE ALFM2001 SET codmsgtmp = trim(codigo_msg) WHERE codigo_msg IS NOT NULL");
        copiado("codigo_msg", "codmsgtmp");
        passo("ALTER TABLE ALFM2001 DROP codigo_msg");
    }
    // By now codigo_msg is absent either way: dropped just above, or already missing when the step
    // began.
    passo("ALTER TABLE ALFM2001 ADD codigo_msg VARCHAR(3)");
    // No condition is needed in this direction, since the column was just added and holds nothing
    // to lose.
    passo("UPDATE ALFM2001 SET codigo_msg = codmsgtmp");
    copiado("codmsgtmp", "codigo_msg");
    passo("ALTER TABLE ALFM2001 DROP codmsgtmp");
    // Done before the result is looked at, because a run that failed halfway has changed the
    // columns too.
    e.DescartarCatalogo();
    // Nothing is undone on failure. The columns stay as the last good statement left them, and the
    // next run reads its starting point from the two flags.
    if (!ok) {
        e.MostraErro(ERRO_16042003);
        return;
    }
    e.MostraAviso(SUCESSO_REINICIO_2);
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
    e.DescartarCatalogo();
}

// Two scripts, each in its own handler, each stopping at its first failing column.
void Atualizacao22052003(Esquema& e, bool)
{
    // The split decides what a failure costs. With Aux5 already present, the first script adds
    // Aux4, stops at Aux5 and does not try Aux6; the second still starts at Aux7.
    const QStringList scripts = {
        "ALTER TABLE AVEC85IT ADD Aux4 DOUBLE PRECISION;\nALTER TABLE AVEC85IT ADD Aux5 DOUBLE PRECISION;\n"
        "ALTER TABLE AVEC85IT ADD Aux6 DOUBLE PRECISION;",
        "ALTER TABLE AVEC85IT ADD Aux7 DOUBLE PRECISION;\nALTER TABLE AVEC85IT ADD Aux8 DOUBLE PRECISION;\n"
        "ALTER TABLE AVEC85IT ADD Aux9 DOUBLE PRECISION;\nALTER TABLE AVEC85IT ADD Obs2 VARCHAR(100);\n"
        "ALTER TABLE AVEC85IT ADD Obs3 VARCHAR(100);",
    };
    for (const QString& script : scripts)
        QuadroPorObjeto(e, "Erro! Não foi possível criar campo: ", [&] {
            db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
            try {
                s.ExecuteScript(script);
            } catch (...) {
                // Columns added before the failing one may be in the table, so the catalogue is
                // dropped on this path as well, and the same exception goes on to the frame that
                // gives the notice.
                e.DescartarCatalogo();
                throw;
            }
            e.DescartarCatalogo();
        });
}

void Atualizacao23052003(Esquema& e, bool)
{
    // The result is not looked at, as nothing after it in this step depends on the column.
    Script(e, "ALTER TABLE ADEC01DEIT ADD deitQuantidadeVendida DOUBLE PRECISION");
}

// ---- 06022003: the personal contacts, then the first performance indexes

namespace {

// The generators come first, so on a base that already has Gen_ALSequencia the script stops at its
// first statement and does not reach the table. The indexes must follow the table they are built
// on.
const char* const CONTATOS_2003 = R"(CREATE GENERATOR Gen_ALSequencia;
CREATE GENERATOR GEN_ANCODIGO;
CREATE TABLE AUGC3701 (
  ANCodigo SMALLINT NOT NULL,
  ANNome VARCHAR(70),
  ANFuncao VARCHAR(30),
  ANData {TIMESTAMP},
  ANVinculoCodigo VARCHAR(5),
  ANVinculoCategoria CHAR(1),
  PRIMARY KEY (ANCodigo));
CREATE INDEX ANDataAugc3701X ON AUGC3701 (ANData);
CREATE INDEX ANNomeAugc3701X ON AUGC3701 (ANNome);
)";

// One row fills the three places of the CREATE INDEX text in this order. The last text goes
// between the parentheses as it stands.
struct IndiceSimples {
    const char* nome;
    const char* tabela;
    const char* colunas;
};
// Index names are unique in the whole base, not per table, which is why the table is part of each
// name: DESCRICAO of ACEC1201 and a like column of AFVC0901 need two different ones. The rows are
// run from the top.
const IndiceSimples indices06022003[] = {
    {"DataAcem14itX", "ACEM14IT", "DATA"},
    {"HoraAcem14itX", "ACEM14IT", "HORAMOVIMENTO"},
    {"ValidadeAcem14itX", "ACEM14IT", "BAIXA"},
    {"TipoOperacaoAfvc0901X", "AFVC0901", "TIPO_OP"},
    {"ClienteAvec8501X", "AVEC8501", "CODIGO_CLIENTE"},
    {"EmissaoAvec8501X", "AVEC8501", "DATA_EMISSAO"},
    {"DescricaoAcec1201X", "ACEC1201", "DESCRICAO"},
    {"DescricaoAfvc0901X", "AFVC0901", "DESC_OP_NF"},
};

// One script, each definition committed as it goes; raises at its first failing statement.
void ExecutaScript2003(Esquema& e, const QString& script)
{
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    try {
        s.ExecuteScript(e.Dialeto(script));
    } catch (...) {
        // The exception is passed on untouched, with no notice here: each caller chooses how to
        // report it. The catalogue goes first because part of the script may have been committed.
        e.DescartarCatalogo();
        throw;
    }
    // Closes the work of the script while keeping the transaction usable for the next step.
    e.CommitRetaining();
    e.DescartarCatalogo();
}

void IndicesDe06022003(Esquema& e)
{
    for (const auto& i : indices06022003) {
        // Each index is a script of its own, so the report below can carry the exact statement
        // that failed.
        const QString sql = QString("CREATE INDEX %1 ON %2 (%3);").arg(i.nome, i.tabela, i.colunas);
        try {
            ExecutaScript2003(e, sql);
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& ex) {
            e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao06022003", &ex, sql);
            e.MostraAviso("Erro na criação de índices! Atualização não foi realizada, ou já tenha sido executada "
                          "nesse banco de dados.");
            // The first refusal ends the list: the indexes already made stay, the rows after it
            // are not tried, and a single notice is shown instead of one per row.
            return;
        }
    }
}

} // namespace

void Atualizacao06022003(Esquema& e, bool)
{
    // the indexes follow whatever the contacts' frame ended with (its error notice may end the action)
    try {
        QuadroReinicioScript(e, CONTATOS_2003, SUCESSO_REINICIO_2, ERRO_ATUALIZACAO);
    } catch (const db::EAbort&) {
        // Both ordinary endings of the frame, success and false, reach the call after the handler.
        // Only an abort would skip it, so the indexes are made here before the abort goes on.
        IndicesDe06022003(e);
        throw;
    }
    IndicesDe06022003(e);
}

// ---- 25022003: the cost centres
// A table holding rows is the table the step would make: it is kept, and the creation reports it exists.
void Atualizacao25022003(Esquema& e, bool)
{
    // The existence test must stay first, as the count needs a table to read. A missing table is
    // simply created, an empty one is dropped and created, and one with a single row is kept,
    // after which the CREATE below is refused and the error notice shown. A refused DROP ends the
    // same way.
    if (Existe(e, "AUGC19CC") && Numero(e, "select count(*) from AUGC19CC") == 0)
        Script(e, "DROP TABLE AUGC19CC");
    QuadroReinicioScript(e, R"(CREATE TABLE AUGC19CC (
  CCCODIGO INTEGER NOT NULL,
  CCDESCRICAO VARCHAR(50),
  CCVALORMAXIMO DOUBLE PRECISION,
  CCValorMedio DOUBLE PRECISION,
  CCRATEIOPERCENTUAL DOUBLE PRECISION,
  PRIMARY KEY (CCCODIGO));
)", SUCESSO_REINICIO_2, ERRO_ATUALIZACAO);
}

// ---- 07022003: the obsolete tables out, the first production tables in

namespace {

// Each inner list is a group that ends at its first refused drop. If acbt2301 is refused, acec54bq
// stays and the work goes on with arqmudanca. tccusto stands in two groups, so it is still tried
// in the last one when the third ended before reaching it. No row count is taken for these tables:
// a name added here loses its data.
const std::vector<std::vector<const char*>> obsoletas2003 = {
    {"abxtemp", "acbc1601", "acbc2101", "acbc2501"},
    {"acbm1901", "acbt2301", "acec54bq"},
    {"arqmudanca", "arqmudit", "tccusto", "tecusto", "trecusto"},
    {"afpc3001", "afpc3002", "afpc300fd", "afpc30ft"},
    {"afpc3401", "afpc3501", "afpc3601", "afpc4401", "afpc4501"},
    {"afpm32", "afpm3301", "afpm4601", "afpt3901", "acu01", "acem1801", "afpc30fd", "afvcfont"},
    {"agpc7201", "agpc7401", "cdv", "fases", "ordprod", "tccusto", "temp", "tmatprod"},
};

// The order carries the script: the domains before the tables that use them, the tables before
// their indexes, the role before its grants. DOVALOR gives 0 to a column left out of an insert,
// but a null written explicitly stays null. On a base that already has DOCODIGOPRODUTO the first
// statement fails and nothing below it runs.
const char* const PRODUCAO_2003 = R"(CREATE DOMAIN DOCODIGOPRODUTO AS VARCHAR(11);
CREATE DOMAIN DOVALOR AS DOUBLE PRECISION DEFAULT 0;
CREATE TABLE AGPC02FS (
  PRCODIGO DOCODIGOPRODUTO NOT NULL,
  FSSEQUENCIA SMALLINT NOT NULL,
  CCCODIGO INTEGER NOT NULL,
  FSTIPO CHAR(1),
  FSTEMPOAQUECIMENTO DOVALOR,
  FSTEMPOINDIVIDUAL DOVALOR,
  FSTEMPOPRODUCAO DOVALOR,
  FSQUANTIDADE DOVALOR,
  FSCUSTO DOVALOR,
  PRIMARY KEY (PRCODIGO, FSSEQUENCIA));
CREATE TABLE AGPC03CM (
  PRCODIGO DOCODIGOPRODUTO NOT NULL,
  CMSEQUENCIA SMALLINT NOT NULL,
  CMCODIGO DOCODIGOPRODUTO NOT NULL,
  CMVALOR DOVALOR,
  CMQUANTIDADE DOVALOR,
  CMPESO DOVALOR,
  CMCALCULO DOVALOR,
  CMTOTAL DOVALOR,
  CMCodigoAlternativo DOCODIGOPRODUTO,
  CMObservacao VARCHAR(50),
  PRIMARY KEY (PRCODIGO, CMSEQUENCIA));
CREATE TABLE AGPC08CD (
  CDCODIGO SMALLINT NOT NULL,
  CDDESCRICAO VARCHAR(50),
  CDICMS DOVALOR,
  CDISSQN DOVALOR,
  CDIMPOSTOSIMPLES DOVALOR,
  CDCOMISSAO DOVALOR,
  CDIPI DOVALOR,
  CDFRETE DOVALOR,
  CDOUTROS DOVALOR,
  CDEVENTUAIS DOVALOR,
  CDTOTAL DOVALOR,
  PRIMARY KEY (CDCODIGO));
CREATE TABLE AGPC10OP (
  OPCODIGO SMALLINT NOT NULL,
  OPDATAINICIAL {TIMESTAMP},
  OPDATAFINAL {TIMESTAMP},
  OPOBSERVACAO BLOB SUB_TYPE TEXT SEGMENT SIZE 80,
  PRIMARY KEY (OPCODIGO));
CREATE TABLE AGPC10OPIT (
  OPCODIGO SMALLINT NOT NULL,
  PRCODIGO DOCODIGOPRODUTO NOT NULL,
  OPITSEQUENCIA SMALLINT NOT NULL,
  OPITQUANTIDADE DOVALOR,
  OPITQUANTIDADEPRODUZIDA DOVALOR,
  OPITDATAPREVISAO {TIMESTAMP},
  PRIMARY KEY (OPCODIGO, PRCODIGO, OPITSEQUENCIA));
CREATE INDEX CCODIGOX ON AGPC02FS (CCCODIGO);
CREATE INDEX FSSEQUENCIAX ON AGPC02FS (FSSEQUENCIA);
CREATE INDEX FSTIPOX ON AGPC02FS (FSTIPO);
CREATE INDEX PRFSCODIGOX ON AGPC02FS (PRCODIGO);
CREATE INDEX CDCODIGOX ON AGPC08CD (CDCODIGO);
CREATE INDEX CDDESCRICAOX ON AGPC08CD (CDDESCRICAO);
CREATE INDEX OPCODIGOX ON AGPC10OP (OPCODIGO);
CREATE INDEX OPDATAFINALX ON AGPC10OP (OPDATAFINAL);
CREATE INDEX OPDATAINICIALX ON AGPC10OP (OPDATAINICIAL);
CREATE INDEX OPITDATAPREVISAOX ON AGPC10OPIT (OPITDATAPREVISAO);
CREATE ROLE PRODUCAO;
GRANT REFERENCES ON AGPC02FS TO PRODUCAO;
GRANT DELETE, INSERT, SELECT, UPDATE ON AGPC02FS TO PRODUCAO WITH GRANT OPTION;
GRANT DELETE, INSERT, SELECT, UPDATE, REFERENCES ON AGPC08CD TO PRODUCAO;
GRANT DELETE, INSERT, SELECT, UPDATE, REFERENCES ON AGPC10OP TO PRODUCAO;
GRANT DELETE, INSERT, SELECT, UPDATE, REFERENCES ON AGPC10OPIT TO PRODUCAO;
GRANT PRODUCAO TO SYSDBA;
)";

// Switches the cursor hook on for as long as the object lives. The destructor switches it off on
// every way out of the scope, including an abort raised by the frame's notice; both calls are
// passed over when no hook is set.
struct EsperaProducao {
    Esquema& e;
    explicit EsperaProducao(Esquema& x) : e(x) { if (e.Ctx().Cursor) e.Ctx().Cursor(true); }
    ~EsperaProducao() { if (e.Ctx().Cursor) e.Ctx().Cursor(false); }
};

} // namespace

void Atualizacao07022003(Esquema& e, bool)
{
    // It needs a name: an unnamed temporary would be destroyed at the end of this line, before the
    // work begins.
    EsperaProducao espera(e);
    // a table of an earlier version that is gone already is passed over; a drop the server refuses ends its group
    for (const auto& grupo : obsoletas2003)
        for (const char* tabela : grupo)
            if (Existe(e, tabela) && !Script(e, QString("DROP TABLE %1").arg(tabela)))
                break;
    // Runs even when some group above ended early; the new tables do not wait for the old ones to
    // be gone.
    QuadroReinicioScript(e, PRODUCAO_2003, SUCESSO_REINICIO_2, ERRO_ATUALIZACAO);
}

// ---- 30052003 to 14062003: per-object steps

namespace {

constexpr const char* ERRO_CAMPO_2003 = "Erro! Não foi possível criar campo: ";
constexpr const char* ERRO_TABELA_2003 = "Erro! Não foi possível criar tabela: ";

const char* const AUGC39CI_2003 = R"(CREATE TABLE AUGC39CI (
  ciCodigo SMALLINT NOT NULL,
  ClCodigo VARCHAR(5) NOT NULL,
  ciFilial VARCHAR(2) DEFAULT '01',
  ciTipo VARCHAR(1) DEFAULT 'S',
  ciDocumento VARCHAR(6),
  ciSerie VARCHAR(2),
  ciData {TIMESTAMP} DEFAULT {NOW},
  ciCodigoCorrecao VARCHAR(100),
  ciObservacao BLOB SUB_TYPE TEXT SEGMENT SIZE 80,
  PRIMARY KEY (ciCodigo));
)";

// Uses the DOVALOR domain, which PRODUCAO_2003 creates; on a base without it the CREATE TABLE is
// refused and the frame gives its notice.
const char* const ALFC29EF_2003 = R"(CREATE TABLE ALFC29EF (
  EFCodigo SMALLINT NOT NULL,
  efValorInicial DOVALOR,
  efValorFinal DOVALOR,
  efDesconto DOVALOR,
  PRIMARY KEY (efCodigo));
)";

// The key has three columns, so one PACodigo and egPeriodo can hold several rows that differ in
// egCodigo. Unquoted names ignore case, so paCodigo in the key is the PACodigo declared above.
// efCodigo has no foreign key to ALFC29EF, and this table can therefore be made without that one.
const char* const ALFC26EG_2003 = R"(CREATE TABLE ALFC26EG (
  PACodigo SMALLINT NOT NULL,
  egPeriodo {TIMESTAMP} NOT NULL,
  egCodigo SMALLINT NOT NULL,
  egMediaEmpregados INTEGER,
  egNumeroEmpregados1 INTEGER,
  egNumeroEmpregados2 INTEGER,
  egNumeroEmpregados3 INTEGER,
  egNumeroEmpregados4 INTEGER,
  egSaidasAnoAnterior DOVALOR,
  egSaidasMesReferencia DOVALOR,
  egEntradasComICMS DOVALOR,
  egEntradasSemICMS DOVALOR,
  egSaidasComICMS DOVALOR,
  egSaidasSemICMS DOVALOR,
  egCreditoPorEntrada DOVALOR,
  egCreditoPorEntradaExcluida DOVALOR,
  egCreditoCompensado DOVALOR,
  egCreditoOutros DOVALOR,
  egDebitoSaida DOVALOR,
  egDebitoResp DOVALOR,
  egDebitoOutros DOVALOR,
  egDebitoVenc DOVALOR,
  egDebitoProp DOVALOR,
  egAntesCreditoAnterior DOVALOR,
  egAntesAtualizacaoMonetaria DOVALOR,
  egAntesCreditoNaoCompensado DOVALOR,
  egAntesCreditoTransportar DOVALOR,
  egAntesDevedorICMS DOVALOR,
  efCodigo SMALLINT,
  egBeneficioDecreto DOVALOR,
  egBeneficioDesconto DOVALOR,
  egBeneficioOutros DOVALOR,
  egAposDevedorICMS DOVALOR,
  egAposDevedorDiferido DOVALOR,
  egAposAtualizacaoMonetaria DOVALOR,
  egAposICMSNaoCompensado DOVALOR,
  egAposICMSProprio DOVALOR,
  egAposICMSSubstituicao DOVALOR,
  egLivro INTEGER,
  egPagina INTEGER,
  PRIMARY KEY (paCodigo, egPeriodo, egCodigo));
)";

const char* const ACEC11DA_2003 = R"(CREATE TABLE ACEC11DA (
  prCodigo VARCHAR(11) NOT NULL,
  daSequencia SMALLINT NOT NULL,
  daDescricao VARCHAR(1000) NOT NULL,
  daCodigoEmitente VARCHAR(5),
  daIdentificador VARCHAR(1),
  daCodigoAlternativo VARCHAR(13),
  PRIMARY KEY (prCodigo, daSequencia));
)";

// Belongs right after the creation of the table, while it has no rows: what goes into datmp is not
// copied back. It leaves daDescricao as the last column and without the NOT NULL it was created
// with.
const char* const ACEC11DA_DESCRICAO = R"(ALTER TABLE ACEC11DA ADD datmp VARCHAR(400);
UPDATE ACEC11DA SET datmp = dadescricao;
ALTER TABLE ACEC11DA DROP dadescricao;
ALTER TABLE ACEC11DA ADD daDescricao VARCHAR(1000);
ALTER TABLE ACEC11DA DROP datmp;
)";

// The bid tables in their order of creation.
const std::vector<std::pair<const char*, const char*>> licitacoes2003 = {
    {"ACLC02LT", R"(CREATE TABLE ACLC02LT (
  ltCodigo SMALLINT NOT NULL,
  ltDescricao VARCHAR(30),
  CONSTRAINT PK_Aclc02lt PRIMARY KEY (ltCodigo));
)"},
    {"ACLC03LD", R"(CREATE TABLE ACLC03LD (
  ldCodigo SMALLINT NOT NULL,
  ldDescricao VARCHAR(50),
  ldValidade {TIMESTAMP},
  ldEmissao {TIMESTAMP},
  ldRenovacao VARCHAR(200),
  PRIMARY KEY (ldCodigo));
)"},
    {"ACLC01LI", R"(CREATE TABLE ACLC01LI (
  liCodigo INTEGER NOT NULL,
  clCodigo VARCHAR(5) NOT NULL,
  liNumero VARCHAR(30) NOT NULL,
  liDataAbertura {TIMESTAMP} DEFAULT {NOW},
  liDataEntrega {TIMESTAMP} DEFAULT {NOW},
  liHoraAbertura {TIMESTAMP},
  liHoraEntrega {TIMESTAMP},
  liDocumentos VARCHAR(1),
  liEntrega VARCHAR(100),
  liNumeroVias SMALLINT,
  liObservacaoImpostos VARCHAR(50),
  liFormulario VARCHAR(1),
  ltCodigo SMALLINT,
  liPropValAlgarismo VARCHAR(1),
  liPropValExtenso VARCHAR(1),
  liPropValTotal VARCHAR(1),
  liPropMarcas VARCHAR(1),
  liValidade VARCHAR(100),
  tvCodigo VARCHAR(2),
  pvCodigo VARCHAR(5),
  liOBSERVACAO BLOB SUB_TYPE TEXT SEGMENT SIZE 80,
  liValorTotal DOVALOR,
  liValorICMS DOVALOR,
  liValorIPI DOVALOR,
  liValorISSQN DOVALOR,
  liValorOutros DOVALOR,
  CONSTRAINT PK_Aclc01li PRIMARY KEY (LICODIGO),
  CONSTRAINT FK_Aclc01liTipoLicitacao FOREIGN KEY (ltCodigo) REFERENCES ACLC02LT (ltCODIGO)
    ON DELETE SET NULL ON UPDATE CASCADE,
  CONSTRAINT FK_Aclc01liTabVenc FOREIGN KEY (tvCodigo) REFERENCES AFVT0101 (CODIGO)
    ON DELETE SET NULL ON UPDATE CASCADE,
  CONSTRAINT FK_Aclc01liCliente FOREIGN KEY (clCodigo) REFERENCES AUGC0301 (CODIGO_cliente)
    ON DELETE SET NULL ON UPDATE CASCADE);
)"},
    {"ACLC01LILD", R"(CREATE TABLE ACLC01LILD (
  liCodigo INTEGER NOT NULL,
  ldCodigo SMALLINT NOT NULL,
  CONSTRAINT PK_Aclc01LiLd PRIMARY KEY (liCodigo, ldCodigo),
  CONSTRAINT FK_Aclc01lildLicitacao FOREIGN KEY (licodigo) REFERENCES ACLC01LI (liCODIGO)
    ON DELETE SET NULL ON UPDATE CASCADE,
  CONSTRAINT FK_Aclc01lildDocumentos FOREIGN KEY (ldCodigo) REFERENCES ACLC03LD (ldCodigo)
    ON DELETE SET NULL ON UPDATE CASCADE);
)"},
    {"ACLC01LIPR", R"(CREATE TABLE ACLC01LIPR (
  PrCodigo VARCHAR(11) NOT NULL,
  liCodigo INTEGER NOT NULL,
  liprSequencia INTEGER NOT NULL,
  daSequencia SMALLINT,
  liprMarca VARCHAR(50),
  liprQuantidade DOVALOR,
  liprIPI DOVALOR,
  liprICMS DOVALOR,
  liprValor DOVALOR,
  liprValorTotal DOVALOR,
  liprVencido VARCHAR(1) DEFAULT 'N',
  liprAmostra VARCHAR(1) DEFAULT 'N',
  CONSTRAINT PK_Aclc01LiPr PRIMARY KEY (liCodigo, prCodigo, liprSequencia));
)"},
};

// The script runs inside the frame's callback, so a failure reaches the frame, which answers with
// the given notice and a result instead of ending the whole step. This lets a list of objects go
// on past one that exists already.
bool CriarObjeto2003(Esquema& e, const char* aviso, const QString& script)
{
    return QuadroPorObjeto(e, aviso, [&] { ExecutaScript2003(e, script); });
}

} // namespace

void Atualizacao30052003(Esquema& e, bool)
{
    // No existence test comes first: on a second run the creation is refused, the notice is shown
    // and the table stays as it was.
    CriarObjeto2003(e, ERRO_CAMPO_2003, AUGC39CI_2003);
}

void Atualizacao06062003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao06062003]");
    // Only a definite no leads to the creation, so a repeated run passes quietly instead of
    // showing the notice for an existing table.
    if (e.ExisteTabela("ALFC29EF") == Existencia::Nao)
        CriarObjeto2003(e, ERRO_TABELA_2003, ALFC29EF_2003);
}

void Atualizacao09062003(Esquema& e, bool)
{
    CriarObjeto2003(e, ERRO_TABELA_2003, ALFC26EG_2003);
}

void Atualizacao13062003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao13062003]");
    // Any answer but a definite no ends the step, which keeps the column script below away from a
    // table that was there before this run.
    if (e.ExisteTabela("ACEC11DA") != Existencia::Nao)
        return;
    CriarObjeto2003(e, ERRO_TABELA_2003, ACEC11DA_2003);
    // The base is asked again instead of relying on the creation's result, because the ALTERs
    // below need the table itself.
    if (!Existe(e, "ACEC11DA"))
        return;
    try {
        // Called without the per-object frame, so a failure lands in the handlers here: the table
        // is already usable, and the text goes to r without the creation notice.
        ExecutaScript2003(e, ACEC11DA_DESCRICAO);
        e.MostraAviso("Campo de descrição expandido com sucesso");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        r(QString(" EXCEPTION --> ") + e.TratarExcecao(ex));
    }
}

// The bids, their documents and products are made anew only from empty tables: a table holding rows is kept
// (its creation then reports that it exists).
void Atualizacao14062003(Esquema& e, bool)
{
    // Tables that refer come before those they refer to: ACLC01LILD has foreign keys to ACLC01LI
    // and ACLC03LD, and the server refuses to drop a table another one still references. ACLC02LT
    // is not in the list, so an existing one is kept even when empty.
    for (const char* tabela : {"ACLC01LILD", "ACLC01LIPR", "ACLC01LI", "ACLC03LD"})
        if (Existe(e, tabela) && Numero(e, QString("select count(*) from %1").arg(tabela)) == 0)
            QuadroPorObjeto(e, ERRO_TABELA_2003, [&] { ExecutaScript2003(e, QString("DROP TABLE %1;").arg(tabela)); });
    // Applies only where CADCOM exists and still lacks the column; the table itself is not created
    // here.
    if (Existe(e, "CADCOM") && !Existe(e, "CADCOM", "CONTRATO"))
        Script(e, "ALTER TABLE CADCOM ADD Contrato INTEGER");
    // Kept apart from the tables, so that on a second run an existing generator costs one notice
    // and the loop below still runs.
    CriarObjeto2003(e, ERRO_TABELA_2003, "CREATE GENERATOR GEN_liCodigo;");
    // The list puts the referred tables first: ACLC02LT before ACLC01LI, and ACLC03LD and ACLC01LI
    // before ACLC01LILD. Moving a row ahead of one it refers to would make its CREATE fail on an
    // empty base.
    for (const auto& t : licitacoes2003)
        CriarObjeto2003(e, ERRO_TABELA_2003, t.second);
}

} // namespace schema
