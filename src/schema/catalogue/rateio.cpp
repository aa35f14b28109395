#include "rateio.h"
#include "texto_gerado.h"
#include "schema/Esquema.h"
#include <stdexcept>

namespace schema {
namespace {

// Where a header's items are and how the header says the spread is on.
struct Cabecalho {
    const char* tabela;
    const char* itens;
    const char* ligacao;      // items of the header, over alias I
    const char* total;        // item value
    const char* ordem;        // first item takes the remainder
    const char* produto;
    const char* chave;        // the switch, read into LIGADO
};

const Cabecalho PEDIDO{"AVEC8501", "AVEC85IT", "I.NUMERO_PEDIDO = NEW.NUMERO_PEDIDO", "TOTAL_UNIT", "COD", "CODIGO",
                       "SELECT PVIMPOSTO FROM EA WHERE CODIGO = NEW.VELOCAL INTO :LIGADO;"};
const Cabecalho COMPRA{"ACOC8001", "ACOC80IT", "I.NUMERO_PEDIDO = NEW.NUMERO_PEDIDO", "VALOR_TOTAL", "SEQ", "CODIGO",
                       "SELECT OCTOTALITEM FROM EA WHERE CODIGO = NEW.LOCAL_PEDIDO INTO :LIGADO;"};
const Cabecalho DOCUMENTO{"ACEM1401", "ACEM14IT",
                          "I.DOCUMENTO = NEW.DOCUMENTO AND I.SERIE = NEW.SERIE_DOC AND I.MELOCAL = NEW.LOCAL_DOC"
                          " AND I.COD_CLI = NEW.COD_CLI AND I.COD_OP = NEW.OPERACAO_DOC",
                          "VALOR_TOTAL_UNIT", "SEQUENCIA", "CODIGOPRODUTO", "LIGADO = NEW.MECALCULOAUTOMATICO;"};

struct Rateio {
    const char* nome;
    const Cabecalho* cabecalho;
    const char* valor;        // header value
    const char* rateado;      // item share
    bool servicos;            // services share too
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

// Shares rounded to the cent; the difference left by the rounding, itself to the cent, goes to the first
// sharing item, so that the shares add up to the header value.
QString Texto(const Rateio& r)
{
    const Cabecalho& c = *r.cabecalho;
    const QString partilham = r.servicos ? QString()
        : QString(" AND NOT EXISTS(SELECT 1 FROM ACEC1101 P WHERE P.CODIGO = I.%1 AND P.COM_FAB_S_FS = '7')")
              .arg(c.produto);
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
    UPDATE %7 I SET I.%9 = CAST(CAST(I.%6 * :RAZAO * 100 AS INTEGER) / 100.00 AS NUMERIC(15,2))
     WHERE %8%10;
    SOMA = NULL;
    SELECT SUM(CAST(I.%9 AS NUMERIC(15,2))) FROM %7 I WHERE %8%10 INTO :SOMA;
    IF (NEW.%5 - SOMA <> 0) THEN
    BEGIN
      PRIMEIRO = NULL;
      SELECT MIN(I.%11) FROM %7 I WHERE %8%10 INTO :PRIMEIRO;
      UPDATE %7 I SET I.%9 = CAST(I.%9 + CAST(NEW.%5 - :SOMA AS NUMERIC(15,2)) AS NUMERIC(15,2))
       WHERE %8 AND I.%11 = :PRIMEIRO;
    END
  END
  ELSE
    UPDATE %7 I SET I.%9 = 0 WHERE %8 AND (I.%9 <> 0 OR I.%9 IS NULL);
END)")
        .arg(r.nome, c.tabela, r.marca, c.chave, r.valor, c.total, c.itens, c.ligacao, r.rateado)
        .arg(partilham, c.ordem);
}

void Criar(Esquema& e, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        e.Criar(TriggerRateio(n));
}

} // namespace

const std::vector<TriggerDef>& TriggersRateio()
{
    static const std::vector<TriggerDef> defs = [] {
        std::vector<TriggerDef> v;
        for (const Rateio& r : RATEIOS)
            v.emplace_back(r.nome, r.cabecalho->tabela, r.marca, TextoGerado(Texto(r)));
        return v;
    }();
    return defs;
}

const TriggerDef& TriggerRateio(const char* nome)
{
    for (const TriggerDef& t : TriggersRateio())
        if (qstrcmp(t.name, nome) == 0)
            return t;
    throw std::out_of_range(nome);
}

void AtualizaTriggerRateioFreteAVEC8501(Esquema& e) { Criar(e, {"TR_AVEC8501RATEIOFRETE"}); }
void AtualizaTriggerRateioDESCONTOAVEC8501(Esquema& e) { Criar(e, {"TR_AVEC8501RATEIODESCONTO"}); }
void AtualizaTriggerRateioFreteACOC8001(Esquema& e) { Criar(e, {"TR_ACOC8001RATEIOFRETE"}); }
void AtualizaTriggerRateio(Esquema& e)
{
    Criar(e, {"TR_ACEM1401RATEIODESPESAS", "TR_ACEM1401RATEIOSEGURO", "TR_ACEM1401RATEIOFRETE",
              "TR_ACEM1401RATEIODESCONTO"});
}

} // namespace schema
