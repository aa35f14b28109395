// AtualizacaoBase: a database made by an older program (or an older scripts/newdb) gets what the base of this
// program holds and it lacks (tables, columns, generators, procedures), its order links as wide as its order
// number and its secret columns as wide as their protected form. The generator GEN_ESQUEMABASE keeps the digest
// of the base the database was last brought to, so an up-to-date connection reads one value; a program whose
// base grows brings every older database to it at its first connection.
#include "Alinhamento.h"
#include "Apoio.h"
#include "Atualizacao.h"
#include "Passos2017e2018.h"
#include "Tamanhos.h"
#include "schema/base/Base.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include <QString>
#include <exception>

namespace schema {

namespace {

constexpr const char* GERADOR_ASSINATURA = "GEN_ESQUEMABASE";

// The digest the database was brought to, kept as the generator's description; empty when it never was (or
// cannot be read). A direct read: an up-to-date connection asks the catalogue snapshot nothing more.
QString AssinaturaGravada(Esquema& e)
{
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("select cast(rdb$description as varchar(40)) from rdb$generators where rdb$generator_name = :G");
        q.ParamByName("G").SetAsString(GERADOR_ASSINATURA);
        q.Open();
        const QString v = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
        q.Close();
        return v;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao.AtualizacaoBase", &ex);
        return {};
    }
}

// Base columns that an older database may hold as text where the module reads a number: converted when every
// value is one, else kept and said.
struct ColunaInteira {
    const char* tabela;
    const char* campo;
    const char* temporaria;
    const char* aviso;
};
const ColunaInteira colunasInteiras[] = {
    {"AFVC0901", "CTA_CONTABIL", "tmpCtaContabil",
     "A conta contábil das operações (AFVC0901.CTA_CONTABIL) tem valores que não são números inteiros; nada foi "
     "alterado."},
};

} // namespace

void AtualizacaoBase(Esquema& e, bool force)
{
    Rastro r(e, "AtualizacaoBase");
    const QString assinatura = QString::number(base::AssinaturaBase());
    if (force || AssinaturaGravada(e) != assinatura) {
        base::CompletarBase(e);
        for (const ColunaInteira& c : colunasInteiras)
            passos::TextoParaInteiro(e, c.tabela, c.campo, c.temporaria, "TfmAtualizacao.AtualizacaoBase",
                                     QString::fromUtf8(c.aviso));
        IgualarTamanhoNumeroPedido(e);
        IgualarTamanhoTabelaVencimento(e);
        passos1718::AlargarSegredos(e);
        e.DescartarCatalogo();
        if (!e.ExisteGenerator(GERADOR_ASSINATURA))
            e.ExecutaSQLComita(QString("CREATE GENERATOR %1").arg(GERADOR_ASSINATURA));
        e.ExecutaSQLComita(QString("COMMENT ON SEQUENCE %1 IS '%2'").arg(GERADOR_ASSINATURA, assinatura));
    }
    // the last of the run, after every step: what a step skips because the column exists comes to a new
    // database's declarations here
    AlinharSeModeloMudou(e);
}

namespace {
const DefinePasso registroBase{"AtualizacaoBase", &AtualizacaoBase};
} // namespace

} // namespace schema
