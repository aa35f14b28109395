// Step 03022010: the products' NCM code (9999.99.99, for the electronic invoice) follows their fiscal
// classification through a trigger, and the existing products can be filled once. The classification code is
// a number and the product keeps it as text: a text that is no number matches no classification (the product
// is saved with a null NCM) instead of refusing the product.
#include "PassosManuais.h"
#include "Apoio.h"
#include "platform/db/Errors.h"
#include "platform/db/Script.h"
#include <exception>
#include <QString>
#include <QStringList>

namespace schema {

namespace {

const char* const TRANSFERE_NCM = R"(SET NAMES ISO8859_1;
SET TERM ^ ;
CREATE TRIGGER TRANSFERE_NCM FOR ACEC1101 ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS
DECLARE VARIABLE smcn VARCHAR(15);
BEGIN
  smcn = NULL;
  SELECT FIRST 1 NUMERO_CF FROM AFVC1201 WHERE CODIGO = CASE WHEN TRIM(NEW.CLASSIFICACAO_FISCAL) SIMILAR TO '[0-9]{1,9}'
    THEN CAST(TRIM(NEW.CLASSIFICACAO_FISCAL) AS INTEGER) END INTO :smcn;
  IF (smcn IS NULL) THEN
    NEW.NCCODIGO = NULL;
  ELSE
    NEW.NCCODIGO = SUBSTRING(smcn FROM 1 FOR 4) || '.' || SUBSTRING(smcn FROM 5 FOR 2) || '.' ||
                   SUBSTRING(smcn FROM 7 FOR 2);
END^
SET TERM ; ^
)";

const char* const ATUALIZA_NCM = R"(UPDATE ACEC1101 P SET P.NCCODIGO = (SELECT SUBSTRING(C.NUMERO_CF FROM 1 FOR 4) || '.' ||
  SUBSTRING(C.NUMERO_CF FROM 5 FOR 2) || '.' || SUBSTRING(C.NUMERO_CF FROM 7 FOR 2) FROM AFVC1201 C
  WHERE C.CODIGO = CASE WHEN TRIM(P.CLASSIFICACAO_FISCAL) SIMILAR TO '[0-9]{1,9}'
    THEN CAST(TRIM(P.CLASSIFICACAO_FISCAL) AS INTEGER) END ROWS 1);
)";

} // namespace

void Atualizacao03022010(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao03022010]");
    try {
        if (!e.ExisteTrigger("TRANSFERE_NCM", "ACEC1101")) {
            db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
            s.ExecuteScript(TRANSFERE_NCM);
            e.CommitRetaining();
            e.DescartarCatalogo();
        }
        if (e.MostraPergunta("Deseja executar Update atualização campo NCM (ACEC1101)?", {"Sim", "Não"}) != "Sim")
            return;
        db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
        s.ExecuteScript(ATUALIZA_NCM);
        e.CommitRetaining();
        e.MostraAviso("Comando executado com sucesso!");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.MostraAviso("Erro: " + e.TratarExcecao(ex));
    }
}

} // namespace schema
