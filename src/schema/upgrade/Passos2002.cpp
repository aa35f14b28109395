// The dated steps of November 2002 to January 2003: the cheque file's destination, the minimum margin, the bank
// return layouts, the stock inventory, the invoice-printing switches and the first stock procedures.
#include "PassosManuais.h"
#include "Apoio.h"
#include "Quadros.h"
#include "platform/db/Errors.h"
#include "platform/db/Script.h"
#include <exception>
#include <vector>
#include <QString>
#include <QStringList>

namespace schema {

namespace {

// The release password of the minimum margin is kept in its protected form, which needs the room.
const QStringList colunas26122002 = {
    "ALTER TABLE EA ADD MARGEMMINIMA DOUBLE PRECISION",
    "ALTER TABLE AUGC01 ADD MARGEMMINIMA DOUBLE PRECISION",
    "ALTER TABLE EA ADD MARGEMMINIMASENHA VARCHAR(200)",
    "ALTER TABLE AUGC01 ADD MARGEMMINIMASENHA VARCHAR(200)",
};

// The plain CREATE of the empty body fails when the procedure already exists, so this script suits
// only a database without it. The {TIMESTAMP} markers are not SQL, so the text goes through
// Dialeto before it runs. The result is one row in every case: a product with no 'AC' movement
// gives three nulls, because the variables are cleared first and SUSPEND follows the select
// unconditionally.
const char* const SPULTIMOBALANCO_1 = R"(COMMIT;
SET AUTODDL OFF;
SET TERM ^ ;
CREATE PROCEDURE SPULTIMOBALANCO (SCODIGOPRODUTO VARCHAR(11))
RETURNS (DHORABALANCO {TIMESTAMP}, DDATABALANCO {TIMESTAMP}, RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  EXIT;
END^
ALTER PROCEDURE SPULTIMOBALANCO (SCODIGOPRODUTO VARCHAR(11))
RETURNS (DHORABALANCO {TIMESTAMP}, DDATABALANCO {TIMESTAMP}, RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  DHORABALANCO = NULL;
  DDATABALANCO = NULL;
  RQUANTIDADE = NULL;
  SELECT FIRST 1 DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO FROM ACEM14IT
  WHERE UPPER(CODIGOPRODUTO) = UPPER(:SCODIGOPRODUTO) AND UPPER(SERIE) = 'AC' AND (BAIXA = 'S' OR BAIXA IS NULL)
  ORDER BY DATA DESC, HORAMOVIMENTO DESC
  INTO :DDATABALANCO, :DHORABALANCO, :RQUANTIDADE;
  SUSPEND;
END^
SET TERM ; ^
SET AUTODDL ON;
COMMIT;
)";

// ---- 26012003: the entries and sales after a product's last balance, and the balance itself
const char* const MARCA_SP = "SP_VERSAO:2.00";

// One template serves entries and sales: %1 is the procedure name and %2 the quoted list of
// operation types. Movements count only when strictly later than the balance: with a balance on
// the 10th at 14:00, one of the 10th at 14:00 is left out, while one at 15:00 or on the 11th is
// summed. QUANTIDADE is null, not zero, when nothing matches, and so also when the balance date
// passed in is null. The version mark in the body must stay equal to MARCA_SP.
const char* const SPENTRADA = R"(SET TERM ^ ;
CREATE OR ALTER PROCEDURE %1 (CODIGO VARCHAR(11), DATABALANCO {TIMESTAMP}, HORABALANCO {TIMESTAMP})
RETURNS (QUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  /*SP_VERSAO:2.00*/
  SELECT SUM(I.QUNATIDADEPRODUTO) FROM ACEM14IT I JOIN AFVC0901 O ON O.COD_OP = I.COD_OP
  WHERE I.CODIGOPRODUTO = :CODIGO AND COALESCE(I.BAIXA, '') <> 'C' AND O.TIPO_OP IN (%2)
    AND COALESCE(I.SERIE, '') <> 'AC'
    AND ((I.DATA = :DATABALANCO AND I.HORAMOVIMENTO > :HORABALANCO) OR I.DATA > :DATABALANCO)
  INTO :QUANTIDADE;
  SUSPEND;
END^
SET TERM ; ^
GRANT SELECT ON ACEM14IT TO PROCEDURE %1;
GRANT SELECT ON AFVC0901 TO PROCEDURE %1;
GRANT EXECUTE ON PROCEDURE %1 TO PUBLIC;
GRANT EXECUTE ON PROCEDURE %1 TO SYSDBA;
GRANT EXECUTE ON PROCEDURE %1 TO SYSTEMUSER;
)";

// Replaces the procedure of 05012003 under the same name, but with other output names and the
// quantity first, so a caller reading by position depends on which version is installed. The code
// is now compared exactly, without UPPER, and a row counts unless its BAIXA is 'C', where the
// earlier text took only 'S' or null.
const char* const SPBALANCO = R"(SET TERM ^ ;
CREATE OR ALTER PROCEDURE SPULTIMOBALANCO (CODIGO VARCHAR(11))
RETURNS (QUANTIDADE DOUBLE PRECISION, DATABALANCO {TIMESTAMP}, HORABALANCO {TIMESTAMP})
AS
BEGIN
  /*SP_VERSAO:2.00*/
  QUANTIDADE = NULL;
  DATABALANCO = NULL;
  HORABALANCO = NULL;
  SELECT FIRST 1 QUNATIDADEPRODUTO, DATA, HORAMOVIMENTO FROM ACEM14IT
  WHERE CODIGOPRODUTO = :CODIGO AND SERIE = 'AC' AND COALESCE(BAIXA, '') <> 'C'
  ORDER BY DATA DESC, HORAMOVIMENTO DESC
  INTO :QUANTIDADE, :DATABALANCO, :HORABALANCO;
  SUSPEND;
END^
SET TERM ; ^
GRANT SELECT ON ACEM14IT TO PROCEDURE SPULTIMOBALANCO;
GRANT EXECUTE ON PROCEDURE SPULTIMOBALANCO TO PUBLIC;
GRANT EXECUTE ON PROCEDURE SPULTIMOBALANCO TO SYSDBA;
GRANT EXECUTE ON PROCEDURE SPULTIMOBALANCO TO SYSTEMUSER;
)";

struct ProcedimentoEstoque {
    const char* nome;
    const char* tipos;      // the operation types it sums (the balance takes none)
    const char* falha;      // followed by the error
};
// The balance stays last because its mark closes the gate of Atualizacao26012003: an abort in an
// earlier row leaves it unwritten, and the next run tries again.
const std::vector<ProcedimentoEstoque> procedimentosEstoque = {
    {"SPENTRADAMERCADORIA", "'5', 'A', 'D'", "Erro na STP de Entrada de Mercadoria! "
                            "Atualização não foi realizada, ou já tenha sido executada nesse banco de dados.\r"},
    {"SPSAIDAMERCADORIA", "'1', '2', '3', '4', '6', '7', '8', '9', 'B'", "Erro na STP de Saída de Mercadoria! "
                            "Atualização não foi realizada, ou já tenha sido executada nesse banco de dados.\r"},
    {"SPULTIMOBALANCO", nullptr, "Erro na STP de Balanço de Mercadoria! "
                            "Atualização não foi realizada, ou já tenha sido executada nesse banco de dados.\r"},
};

// Writes one procedure unless it already carries the current mark, then commits. An ordinary
// failure is logged, shown to the user and ends this call without the commit, and the caller's
// loop goes on to the next row.
void ProcedimentoDeEstoque(Esquema& e, const ProcedimentoEstoque& p)
{
    if (!e.ExisteProcedureVersao(p.nome, MARCA_SP)) {
        // A null type list selects the balance text, which has no placeholders. For
        // SPENTRADAMERCADORIA the filter becomes O.TIPO_OP IN ('5', 'A', 'D').
        const QString texto = p.tipos ? QString(SPENTRADA).arg(p.nome, p.tipos) : QString(SPBALANCO);
        db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
        try {
            s.ExecuteScript(e.Dialeto(texto));
            e.DescartarCatalogo();
        } catch (const db::EAbort&) {
            // An abort is passed on without a message, so it ends the whole step instead of moving
            // on to the next procedure.
            throw;
        } catch (const std::exception& ex) {
            e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao26012003", &ex, " EXCEPTION --> 1:" + s.FailedStatement);
            e.MostraAviso(QString::fromUtf8(p.falha) + e.TratarExcecao(ex));
            return;
        }
    }
    e.CommitRetaining();
}

} // namespace

void Atualizacao06112002(Esquema& e, bool)
{
    // Unquoted names are stored in upper case, so these are the same DUPLICATA_SEQUENCIA,
    // CODIGODESTINO and NOMEDESTINO that the finance step lists for ARQCHE01.
    QuadroReinicio(e, {"ALTER TABLE ARQCHE01 ADD Duplicata_Sequencia VARCHAR(02)",
                       "ALTER TABLE ARQCHE01 ADD CodigoDestino VARCHAR(5)",
                       "ALTER TABLE ARQCHE01 ADD NomeDestino VARCHAR(50)"}, SUCESSO_REINICIO_1);
}

void Atualizacao16122002(Esquema& e, bool)
{
    // The key allows one layout row per bank code, and a position left out of an insert is stored
    // as 0.
    QuadroReinicio(e, {"CREATE TABLE AUGC09RE (Codigo_Banco VARCHAR(03) NOT NULL, PosDoc INTEGER DEFAULT 0, "
                       "PosSit INTEGER DEFAULT 0, PosValPg INTEGER DEFAULT 0, PosDtPg INTEGER DEFAULT 0, "
                       "PosNum INTEGER DEFAULT 0, PosJuros INTEGER DEFAULT 0, PosDesc INTEGER DEFAULT 0, "
                       "PosSeq INTEGER DEFAULT 0, NomeArquivo VARCHAR(100), PRIMARY KEY (Codigo_Banco))"},
                   SUCESSO_REINICIO_2);
}

void Atualizacao26122002(Esquema& e, bool)
{
    // At 200 characters the password column of EA already has the width AlargarSegredos asks for,
    // so its search for narrower columns passes over it.
    QuadroReinicio(e, colunas26122002, SUCESSO_REINICIO_1);
}

void Atualizacao27122002(Esquema& e, bool)
{
    // The key is product plus full timestamp, so a product may have several rows on one day but
    // not two at the same instant.
    QuadroReinicio(e, {"CREATE TABLE ACEC11BL (blCodigoProduto VARCHAR(11) NOT NULL, blData TIMESTAMP NOT NULL, "
                       "blPrecoMedio DOUBLE PRECISION DEFAULT 0, blPrecoCusto DOUBLE PRECISION DEFAULT 0, "
                       "blQuantidade DOUBLE PRECISION DEFAULT 0, PRIMARY KEY (blCodigoProduto, blData))"},
                   SUCESSO_REINICIO_2);
}

void Atualizacao05012003(Esquema& e, bool)
{
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    try {
        s.ExecuteScript(e.Dialeto(SPULTIMOBALANCO_1));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        // Logged under the name QuadroReinicio although this step runs its script directly. The
        // return below skips the success notice and the reconnection.
        e.TratarExcecaoBanco("QuadroReinicio", &ex, s.FailedStatement);
        e.MostraErro(ERRO_ATUALIZACAO);
        return;
    }
    e.MostraAviso(SUCESSO_REINICIO_2);
    // The reconnection is an optional callback. The catalogue is dropped after it, so that what is
    // read next comes from the renewed connection.
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
    e.DescartarCatalogo();
}

void Atualizacao07012003(Esquema& e, bool)
{
    QuadroReinicio(e, {"ALTER TABLE EA ADD ProdutosPorNotaFiscal INTEGER",
                       "ALTER TABLE AUGC01 ADD ProdutosPorNotaFiscal INTEGER",
                       "ALTER TABLE EA ADD ValorUnitarioNF INTEGER",
                       "ALTER TABLE AUGC01 ADD ValorUnitarioNF INTEGER"}, SUCESSO_REINICIO_1);
}

void Atualizacao14012003(Esquema& e, bool)
{
    QuadroReinicio(e, {"ALTER TABLE EA ADD ImprimirComplProdNF VARCHAR(1)",
                       "ALTER TABLE AUGC01 ADD ImprimirComplProdNF VARCHAR(1)",
                       "ALTER TABLE EA ADD BloqDiasAtraso INTEGER",
                       "ALTER TABLE AUGC01 ADD BloqDiasAtraso INTEGER"}, SUCESSO_REINICIO_1);
}

// Only the balance procedure, written last, tells whether the three are current.
void Atualizacao26012003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao26012003]");
    if (e.ExisteProcedureVersao("SPULTIMOBALANCO", MARCA_SP))
        return;
    if (e.Ctx().Cursor)
        e.Ctx().Cursor(true);
    // Restores the cursor from a destructor, so it also happens when an abort leaves the loop
    // below by exception.
    struct Restaura {
        Esquema& e;
        ~Restaura()
        {
            if (e.Ctx().Cursor)
                e.Ctx().Cursor(false);
        }
    } restaura{e};
    for (const auto& p : procedimentosEstoque)
        ProcedimentoDeEstoque(e, p);
}

} // namespace schema
