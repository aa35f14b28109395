// The dated steps of February to June 2003 that touch no table a new database takes from them: the stock
// subtraction procedure, the cities' freight columns, the fiscal book's message code, the order items'
// auxiliary columns and the returned items' quantity sold.
#include "PassosManuais.h"
#include "Apoio.h"
#include "Quadros.h"
#include "platform/db/Errors.h"
#include "platform/db/Script.h"
#include <exception>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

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
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    try {
        s.ExecuteScript(e.Dialeto(script));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("QuadroReinicio", &ex, s.FailedStatement);
        e.DescartarCatalogo();
        e.MostraErro(erro);
        return false;
    }
    e.MostraAviso(sucesso);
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
    const bool temCodigo = Existe(e, "ALFM2001", "CODIGO_MSG");
    const bool temTemporaria = Existe(e, "ALFM2001", "CODMSGTMP");
    if (!temCodigo && !temTemporaria) {
        e.MostraErro(ERRO_16042003);
        return;
    }
    if (temCodigo && Numero(e, "select count(*) from ALFM2001 where char_length(trim(CODIGO_MSG)) > 3") != 0) {
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao16042003", nullptr,
                             "ALFM2001.CODIGO_MSG tem códigos com mais de três caracteres; nada foi alterado.");
        e.MostraErro(ERRO_16042003);
        return;
    }
    // each statement committed as it goes, so the rows can be copied into a column just added; a copy that
    // left a value behind stops the run before the drop that follows it
    bool ok = true;
    auto passo = [&](const QString& sql) {
        if (ok && !Script(e, sql))
            ok = false;
    };
    auto copiado = [&](const char* de, const char* para) {
        if (ok && Numero(e, QString("select count(*) from ALFM2001 where %1 is not null and %2 is distinct from "
                                    "trim(%1)").arg(de, para)) != 0) {
            e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao16042003", nullptr,
                                 QString("ALFM2001: cópia de %1 em %2 incompleta; nada foi excluído.").arg(de, para));
            ok = false;
        }
    };
    if (!temTemporaria)
        passo("ALTER TABLE ALFM2001 ADD codmsgtmp VARCHAR(3)");
    if (temCodigo) {
        passo("UPDATE ALFM2001 SET codmsgtmp = trim(codigo_msg) WHERE codigo_msg IS NOT NULL");
        copiado("codigo_msg", "codmsgtmp");
        passo("ALTER TABLE ALFM2001 DROP codigo_msg");
    }
    passo("ALTER TABLE ALFM2001 ADD codigo_msg VARCHAR(3)");
    passo("UPDATE ALFM2001 SET codigo_msg = codmsgtmp");
    copiado("codmsgtmp", "codigo_msg");
    passo("ALTER TABLE ALFM2001 DROP codmsgtmp");
    e.DescartarCatalogo();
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
                e.DescartarCatalogo();
                throw;
            }
            e.DescartarCatalogo();
        });
}

void Atualizacao23052003(Esquema& e, bool)
{
    Script(e, "ALTER TABLE ADEC01DEIT ADD deitQuantidadeVendida DOUBLE PRECISION");
}

} // namespace schema
