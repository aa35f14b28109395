/*
 * Generates the SQL of database triggers that spread header amounts over item rows, and installs
 * them through Esquema. Each trigger is one row of a case table pointing to a description of its
 * header; Texto merges the two into trigger text, and Definicoes turns the rows into definitions
 * that are built once and then found by name. The AtualizaTrigger functions go through that
 * lookup, so a name they pass must be in one of the two tables. The older ISSQN pair and the
 * discount credit are hand-written definitions, run as scripts by their own functions.
 */
#include "rateio.h"
#include "texto_gerado.h"
#include "schema/Esquema.h"
#include <stdexcept>
#include <initializer_list>
#include <vector>
#include <QString>

namespace schema {
namespace {

// Where a header's items are and how the header says the spread is on.
struct Cabecalho {
    const char* tabela;
    const char* itens;
    // Placed straight after WHERE and often followed by further AND conditions, so it must hold
    // nothing but terms joined by AND; a bare OR would let rows of other headers in.
    const char* ligacao;      // items of the header, over alias I
    const char* total;        // item value
    // Its minimum is read into an INTEGER variable, so the column must hold values that convert to
    // one.
    const char* ordem;        // first item takes the remainder
    // Item column matched against ACEC1101.CODIGO to find out whether the item is a service.
    const char* produto;
    // A whole statement with its own semicolon. The trigger goes on only when it leaves 'S' in
    // LIGADO; NULL, another letter or a SELECT that finds no row ends it.
    const char* chave;        // the switch, read into LIGADO
};

// The switch comes from the EA row of the order's VELOCAL, so it is set per location and not per
// order.
const Cabecalho PEDIDO{"AVEC8501", "AVEC85IT", "I.NUMERO_PEDIDO = NEW.NUMERO_PEDIDO", "TOTAL_UNIT", "COD", "CODIGO",
                       "SELECT PVIMPOSTO FROM EA WHERE CODIGO = NEW.VELOCAL INTO :LIGADO;"};
const Cabecalho COMPRA{"ACOC8001", "ACOC80IT", "I.NUMERO_PEDIDO = NEW.NUMERO_PEDIDO", "VALOR_TOTAL", "SEQ", "CODIGO",
                       "SELECT OCTOTALITEM FROM EA WHERE CODIGO = NEW.LOCAL_PEDIDO INTO :LIGADO;"};
// An item belongs to its document through five columns, and some are named differently on the two
// sides (SERIE against SERIE_DOC). The switch is a column of the document itself, so no other
// table is read. The older ISSQN discount trigger uses the same link.
const Cabecalho DOCUMENTO{"ACEM1401", "ACEM14IT",
                          "I.DOCUMENTO = NEW.DOCUMENTO AND I.SERIE = NEW.SERIE_DOC AND I.MELOCAL = NEW.LOCAL_DOC"
                          " AND I.COD_CLI = NEW.COD_CLI AND I.COD_OP = NEW.OPERACAO_DOC",
                          "VALOR_TOTAL_UNIT", "SEQUENCIA", "CODIGOPRODUTO", "LIGADO = NEW.MECALCULOAUTOMATICO;"};
// A quotation's revisions are stored side by side: each revision spreads its own values over its own items.
const Cabecalho ORCAMENTO{"AVEC85OR", "AVEC85ORIT",
                          "I.NUMERO_PEDIDO = NEW.NUMERO_PEDIDO AND I.NUMERO_REVISAO = NEW.NUMERO_REVISAO",
                          "TOTAL_UNIT", "COD", "CODIGO", "SELECT PVIMPOSTO FROM EA WHERE CODIGO = NEW.VELOCAL INTO :LIGADO;"};

// One trigger to generate: which header, which amount, and the item column that receives the
// share.
struct Rateio {
    const char* nome;
    const Cabecalho* cabecalho;
    const char* valor;        // header value
    const char* rateado;      // item share
    // When false, items whose product has COM_FAB_S_FS = '7' get no share.
    bool servicos;            // services share too
    // Goes both into the trigger body as a comment and into the TriggerDef, so the two cannot
    // differ.
    const char* marca;
};

const Rateio RATEIOS[] = {
    {"TR_AVEC8501RATEIOFRETE", &PEDIDO, "AUX1", "VEITFRETERATEADO", false, "VERSAO_TR:3.13"},
    {"TR_AVEC8501RATEIODESCONTO", &PEDIDO, "DESCONTO_GERAL", "VEITDESCONTORATEADO", true, "VERSAO_TR:3.14"},
    {"TR_ACOC8001RATEIOFRETE", &COMPRA, "VALOR_FRETE", "OCITFRETERATEADO", false, "VERSAO_TR:1.01"},
    {"TR_ACEM1401RATEIODESPESAS", &DOCUMENTO, "DESPESAS", "MEITDESPESASRATEADO", false, "VERSAO_TR:3.14"},
    {"TR_ACEM1401RATEIOSEGURO", &DOCUMENTO, "VALOR_SEGURO", "MEITSEGURORATEADO", false, "VERSAO_TR:3.14"},
    {"TR_ACEM1401RATEIOFRETE", &DOCUMENTO, "FRETE", "MEITFRETERATEADO", false, "VERSAO_TR:3.14"},
    {"TR_ACEM1401RATEIODESCONTO", &DOCUMENTO, "DESCONTO_GERAL", "MEITDESCONTORATEADO", true, "VERSAO_TR:3.14"},
};

const Rateio RATEIOS_ORCAMENTO[] = {
    {"TR_AVEC85ORRATEIODESCONTO", &ORCAMENTO, "DESCONTO_GERAL", "VEITDESCONTORATEADO", false, "VERSAO_TR:3.12"},
    {"TR_AVEC85ORRATEIOFRETE", &ORCAMENTO, "AUX1", "VEITFRETERATEADO", false, "VERSAO_TR:3.12"},
};

// Shares rounded to the cent (half away from zero, in double precision: no integer cast, so no amount is
// too large); the difference left by the rounding, itself to the cent, goes to the first sharing item, so
// that the shares add up to the header value.
QString Texto(const Rateio& r)
{
    const Cabecalho& c = *r.cabecalho;
    // Extra condition choosing the items that share. With NOT EXISTS, an item whose product is
    // missing from ACEC1101 still shares. The product column is filled in here, so no placeholder
    // is left when this text is inserted below.
    const QString partilham = r.servicos ? QString()
        : QString(" AND NOT EXISTS(SELECT 1 FROM ACEC1101 P WHERE P.CODIGO = I.%1 AND P.COM_FAB_S_FS = '7')")
              .arg(c.produto);
    // The first arg call fills %1 to %9 and leaves %10 and %11 to the second. Example: 10.00 over
    // three items of 1.00 gives TOTAL 3 and shares of 3.33; SOMA is 9.99, so the first item gets
    // the missing 0.01 and ends at 3.34. If TOTAL is null or not positive, RAZAO stays NULL, the
    // shares become NULL and the remainder step is skipped. A header value of zero, below zero or
    // NULL sets the shares to 0, touching only rows that are not 0 yet.
    return QString(R"(
CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE AFTER INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE LIGADO VARCHAR(1);
DECLARE VARIABLE TOTAL DOUBLE PRECISION;
DECLARE VARIABLE RAZAO DOUBLE PRECISION;
DECLARE VARIABLE SOMA DOUBLE PRECISION;
DECLARE VARIABLE PRIMEIRO INTEGER;
BEGIN
  --%3
  LIGADO = NULL;
  %4
  IF (COALESCE(LIGADO, '') <> 'S') THEN EXIT;
  IF (NEW.%5 > 0) THEN
  BEGIN
    TOTAL = NULL;
    RAZAO = NULL;
    SELECT SUM(I.%6) FROM %7 I WHERE %8 INTO :TOTAL;
    IF (TOTAL > 0) THEN RAZAO = NEW.%5 / TOTAL;
    UPDATE %7 I SET I.%9 = ROUND(I.%6 * :RAZAO, 2)
     WHERE %8%10;
    SOMA = NULL;
    SELECT SUM(ROUND(I.%9, 2)) FROM %7 I WHERE %8%10 INTO :SOMA;
    IF (ROUND(NEW.%5 - SOMA, 2) <> 0) THEN
    BEGIN
      PRIMEIRO = NULL;
      SELECT MIN(I.%11) FROM %7 I WHERE %8%10 INTO :PRIMEIRO;
      UPDATE %7 I SET I.%9 = ROUND(I.%9 + ROUND(NEW.%5 - :SOMA, 2), 2)
       WHERE %8 AND I.%11 = :PRIMEIRO;
    END
  END
  ELSE
    UPDATE %7 I SET I.%9 = 0 WHERE %8 AND (I.%9 <> 0 OR I.%9 IS NULL);
END)")
        .arg(r.nome, c.tabela, r.marca, c.chave, r.valor, c.total, c.itens, c.ligacao, r.rateado)
        .arg(partilham, c.ordem);
}

// Takes a half-open range, so both case tables can use it whatever their length. TextoGerado keeps
// the characters alive, because the QString returned by Texto is gone at the end of the statement.
std::vector<TriggerDef> Definicoes(const Rateio* inicio, const Rateio* fim)
{
    std::vector<TriggerDef> v;
    for (const Rateio* r = inicio; r != fim; ++r)
        v.emplace_back(r->nome, r->cabecalho->tabela, r->marca, TextoGerado(Texto(*r)));
    return v;
}

} // namespace

const std::vector<TriggerDef>& TriggersRateio()
{
    // Built on the first call and constant afterwards, so references to its elements stay valid
    // until the program ends.
    static const std::vector<TriggerDef> defs = Definicoes(std::begin(RATEIOS), std::end(RATEIOS));
    return defs;
}

const std::vector<TriggerDef>& TriggersRateioOrcamento()
{
    static const std::vector<TriggerDef> defs =
        Definicoes(std::begin(RATEIOS_ORCAMENTO), std::end(RATEIOS_ORCAMENTO));
    return defs;
}

// Looks through both lists by exact name and returns a reference into them. For
// TR_ACEM1401RATEIODESCONTO it finds the rounded version; the ISSQN definition of the same name is
// in neither list.
const TriggerDef& TriggerRateio(const char* nome)
{
    for (const auto* lista : {&TriggersRateio(), &TriggersRateioOrcamento()})
        for (const TriggerDef& t : *lista)
            if (qstrcmp(t.name, nome) == 0)
                return t;
    // An unknown name is a programming error and stops the update here, before anything is created
    // for it.
    throw std::out_of_range(nome);
}

namespace {
// Creates the triggers in the order given. If a name is unknown, those before it have already been
// handed to Esquema.
void Criar(Esquema& e, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        e.Criar(TriggerRateio(n));
}
} // namespace

void AtualizaTriggerRateioFreteAVEC8501(Esquema& e) { Criar(e, {"TR_AVEC8501RATEIOFRETE"}); }
void AtualizaTriggerRateioDESCONTOAVEC8501(Esquema& e) { Criar(e, {"TR_AVEC8501RATEIODESCONTO"}); }
void AtualizaTriggerRateioFreteACOC8001(Esquema& e) { Criar(e, {"TR_ACOC8001RATEIOFRETE"}); }
void AtualizaTriggerRateio(Esquema& e)
{
    Criar(e, {"TR_ACEM1401RATEIODESPESAS", "TR_ACEM1401RATEIOSEGURO", "TR_ACEM1401RATEIOFRETE",
              "TR_ACEM1401RATEIODESCONTO"});
}

// ---- the older discount spread with the item's ISSQN, and the discount credit ----------------------------

// The item keeps its ISSQN base before the discount, so that a new discount starts again from it.
const TriggerDef TR_ACEM14ITRATEIODESCONTOISSQN{"TR_ACEM14ITRATEIODESCONTOISSQN", "ACEM14IT", nullptr, R"(
CREATE TRIGGER TR_ACEM14ITRATEIODESCONTOISSQN FOR ACEM14IT ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.MEITBASEISSQN <> OLD.MEITBASEISSQN OR NEW.MEITBASEISSQNORIGINAL = 0
      OR NEW.MEITBASEISSQNORIGINAL IS NULL) THEN
    NEW.MEITBASEISSQNORIGINAL = NEW.MEITBASEISSQN;
  IF (NEW.MEITBASEISSQN > 0 AND NEW.MEITDESCONTORATEADO > 0 AND NEW.ISSQN_ITEM > 0) THEN
  BEGIN
    NEW.MEITBASEISSQN = NEW.MEITBASEISSQNORIGINAL - NEW.MEITDESCONTORATEADO;
    NEW.MEITVALORISSQN = (NEW.ISSQN_ITEM / 100.00) * (NEW.MEITBASEISSQNORIGINAL - NEW.MEITDESCONTORATEADO);
  END
END)", Creator{"CriarTriggerRateioDescontoGeralISSQN"}};

// Shares its trigger name with the generated discount trigger, so the database holds only one of
// them at a time. It must run BEFORE, since it assigns NEW columns. Its UPDATE fires the item
// trigger above, which recomputes each item's ISSQN, and only then are the sums read back.
// Example: a base of 100 with a share of 10 becomes 90; a later share of 20 gives 80, because the
// item starts again from its stored original.
const TriggerDef TR_ACEM1401RATEIODESCONTO_ISSQN{"TR_ACEM1401RATEIODESCONTO", "ACEM1401", nullptr, TextoGerado(
    QString(R"(
CREATE TRIGGER TR_ACEM1401RATEIODESCONTO FOR ACEM1401 ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE TOTAL DOUBLE PRECISION;
DECLARE VARIABLE RAZAO DOUBLE PRECISION;
DECLARE VARIABLE BASE DOUBLE PRECISION;
DECLARE VARIABLE VALOR DOUBLE PRECISION;
BEGIN
  IF (NEW.DESCONTO_GERAL > 0) THEN
  BEGIN
    TOTAL = NULL;
    RAZAO = NULL;
    SELECT SUM(I.VALOR_TOTAL_UNIT) FROM ACEM14IT I WHERE %1 INTO :TOTAL;
    IF (TOTAL > 0) THEN RAZAO = NEW.DESCONTO_GERAL / TOTAL;
    UPDATE ACEM14IT I SET I.MEITDESCONTORATEADO = I.VALOR_TOTAL_UNIT * :RAZAO WHERE %1;
    SELECT SUM(I.MEITBASEISSQN), SUM(I.MEITVALORISSQN) FROM ACEM14IT I WHERE %1 INTO :BASE, :VALOR;
    NEW.MEBASEISSQN = BASE;
    NEW.METOTALISSQN = VALOR;
  END
END)").arg(DOCUMENTO.ligacao)), Creator{"CriarTriggerRateioDescontoGeralISSQN"}};

// A discount below the price band's base earns half the difference; one above it costs the whole difference.
const TriggerDef TRACEM14IT_CREDITODESCONTO{"TRACEM14IT_CREDITODESCONTO", "ACEM14IT", nullptr, R"(
CREATE OR ALTER TRIGGER TRACEM14IT_CREDITODESCONTO FOR ACEM14IT ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE FAIXA INTEGER;
DECLARE VARIABLE BASE DOUBLE PRECISION;
BEGIN
  IF (INSERTING OR NEW.VALOR_TOTAL_UNIT <> OLD.VALOR_TOTAL_UNIT
      OR (NEW.VALOR_TOTAL_UNIT IS NULL AND OLD.VALOR_TOTAL_UNIT IS NOT NULL)
      OR (NEW.VALOR_TOTAL_UNIT IS NOT NULL AND OLD.VALOR_TOTAL_UNIT IS NULL)) THEN
  BEGIN
    FAIXA = NULL;
    BASE = NULL;
    SELECT PXCODIGO FROM AVEC85IT WHERE NUMERO_PEDIDO = NEW.VECODIGO AND COD = NEW.VEITSEQUENCIA INTO :FAIXA;
    SELECT PXDESCONTO FROM ACEC11PX WHERE PXCODIGO = :FAIXA INTO :BASE;
    IF (NEW.DESCONTOPRODUTO < BASE) THEN
      NEW.MEITDESCONTOCREDITO = ((NEW.VALOR_UNITARIOPRODUTO * NEW.QUNATIDADEPRODUTO)
                                 * ((BASE - NEW.DESCONTOPRODUTO) / 100.00)) / 2;
    ELSE IF (NEW.DESCONTOPRODUTO > BASE) THEN
      NEW.MEITDESCONTOCREDITO = (NEW.VALOR_UNITARIOPRODUTO * NEW.QUNATIDADEPRODUTO)
                                * ((BASE - NEW.DESCONTOPRODUTO) / 100.00);
    ELSE
      NEW.MEITDESCONTOCREDITO = 0;
  END
END)", Creator{"CriarTriggerCalculoCreditoDesconto"}};

namespace {

// The trigger body contains semicolons, so the terminator becomes ^ while it is sent and is set
// back afterwards. With comitar the script commits itself; otherwise the caller must commit.
QString ScriptDoGatilho(const TriggerDef& t, bool comitar)
{
    return "SET TERM ^ ;\n" + QString(t.text).trimmed() + "\n^\n" + (comitar ? "COMMIT WORK ^\n" : "")
           + "SET TERM ; ^";
}

} // namespace

void CriarTriggerRateioDescontoGeralISSQN(Esquema& e)
{
    Rastro r(e, "CriarTriggerRateioDescontoGeralISSQN");
    if (!e.ExisteTrigger(TR_ACEM14ITRATEIODESCONTOISSQN.name, "ACEM14IT"))
        e.ExecutaScriptSQL(ScriptDoGatilho(TR_ACEM14ITRATEIODESCONTOISSQN, true));
    // The definition says plain CREATE TRIGGER, which Firebird refuses for an existing name, so
    // any trigger of that name goes first, the rounded version included.
    if (e.ExisteTrigger(TR_ACEM1401RATEIODESCONTO_ISSQN.name, "ACEM1401"))
        e.ExecutaScriptSQL("DROP TRIGGER TR_ACEM1401RATEIODESCONTO;");
    if (e.ExecutaScriptSQL(ScriptDoGatilho(TR_ACEM1401RATEIODESCONTO_ISSQN, true)))
        e.MostraAviso("Operação efetuada com sucesso!");
    e.DescartarCatalogo();
}

// The script does not commit, so CommitRetaining follows when it succeeds. Worked values for the
// trigger: 2 units at 100.00 with a band base of 10 give a credit of 6.00 at 4% discount (200 * 6%
// / 2) and -8.00 at 14%. With no band found BASE is NULL, both comparisons fail and the credit is
// 0.
void CriarTriggerCalculoCreditoDesconto(Esquema& e)
{
    Rastro r(e, "CriarTriggerCalculoCreditoDesconto");
    if (e.ExecutaScriptSQL("SET NAMES ISO8859_1;\n" + ScriptDoGatilho(TRACEM14IT_CREDITODESCONTO, false)))
        e.CommitRetaining();
}

} // namespace schema
