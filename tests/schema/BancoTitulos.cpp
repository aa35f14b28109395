/*
 * Builds one more template per dialect, the usual one plus a set of ledger tables, triggers and
 * procedures, and opens a copy of it for each test of the fixture. PrepararTitulos() runs before
 * CriarObjetosTitulos(), so the extra columns and the generator are in place when the objects are
 * made. The template is reported good only when the starting one had no errors and the error table
 * is empty after the build.
 */
#include "BancoTitulos.h"
#include "platform/db/Errors.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/previsao_compensacao.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/razao_pagar.h"
#include "schema/catalogue/razao_receber.h"
#include "schema/catalogue/valores_baixados.h"
#include "schema/NovoBanco.h"
#include "support/ModeloNovoBanco.h"
#include <QFile>
#include <stdexcept>
#include <utility>
#include <QString>
#include <QStringList>

namespace teste {

void PrepararTitulos(schema::Esquema& e)
{
    // Table, then column name and type in one text. DOVALOR is used as a type, so the database
    // must already have that domain.
    static const std::pair<const char*, const char*> colunas[] = {
        {"ACRC5001", "IDCODIGO INTEGER"}, {"ACRC5001", "CRDATACAIXA DATE"},
        {"ACPC6001", "PGVALORDESPESA DOVALOR"},
        {"EA", "AV_BANDEIRA VARCHAR(1)"},
        {"AUGC0901", "BCCOMPENSACAO INTEGER"},
        {"ACEC1101", "XCCODIGO VARCHAR(6)"},
        {"ACXC94XP", "XPID CHAR(1)"}, {"ACXC94XP", "XCCODIGO VARCHAR(6)"}, {"ACXC94XP", "XPEMITENTE VARCHAR(5)"},
        {"ACXC94XP", "XPDOCUMENTO VARCHAR(7)"}, {"ACXC94XP", "XPLOCAL VARCHAR(2)"},
        {"ACXC94XP", "CPSEQUENCIA VARCHAR(2)"}, {"ACXC94XP", "CRSEQUENCIA DOVALOR"},
        {"ACXC94XP", "XPVALOR DOVALOR"}, {"ACXC94XP", "XPDATA DATE"}, {"ACXC94XP", "XPTIPO VARCHAR(1)"},
    };
    schema::CriarTabelaIdentificadores(e);   // the catalogue's table, which the upgrade chain does not create yet
    for (const auto& [tabela, definicao] : colunas)
        e.CriarCampoTabela(tabela, definicao);
    // Commits only when the generator was missing and its creation succeeded, so a repeated call
    // changes nothing.
    if (!e.ExisteGenerator("GEN_XPCODIGO") && e.ExecutaScriptSQL("CREATE GENERATOR GEN_XPCODIGO;"))
        e.CommitRetaining();
}

void CriarObjetosTitulos(schema::Esquema& e)
{
    using namespace schema;
    // Each table is created before the calls that add columns or triggers to it, as the server
    // rejects a trigger on a table it does not know.
    CriarTabelaACRC50LC(e);
    CriarTabelaACRC50LCLOG(e);
    CriarCamposRegistroACRC50LC(e);
    CriarTriggerTR_ACRC50LC_INC_EMISSAO(e);
    CriarTriggerTR_ACRC50LC_ALT_RECEBIMENTOS(e);
    CriarTriggerTR_ACRC50LC_EXC_RECEBIMENTOS(e);
    CriarTabelaACPC60LC(e);
    CriarCamposACPC60LC2017(e);
    CriarTriggerTR_ACPC60LC_INC_EMISSAO(e);
    CriarTriggerTR_ACPC60LC_ALT_RECEBIMENTOS(e);
    CriarTriggerTR_ACPC60LC_EXC_RECEBIMENTOS(e);
    CriarTabelasControlesPagamento(e);
    CriaTabelaACXM92ES(e);
    CriarCampoBCESPECIETITULO(e);
    CriarTabelaACRC50FA01(e);
    CriarTabelaACRC50FAIT(e);
    CriarTabelaAUGC09CL(e);
    AtualizaTrBandeira1_5(e);
    CriaSPDataBase(e);
    CriaSPPrevisaoDataCompensacao(e);
    CriaSPARVOREPRODUCAO(e);
}

static QString ModeloTitulos(int dialeto)
{
    return test::ModeloDoBuild("titulos", dialeto, [dialeto](const QString& arquivo) {
        auto copia = test::TestDatabase::CopyOf(Modelo(dialeto), dialeto);
        bool certo = test::ModeloNovoBanco(dialeto).errosRegistrados == 0;
        {
            db::Transaction t(&copia->Db(), "IBTransaction1");
            t.Params = QStringList{"read_committed", "rec_version", "nowait"};
            db::Transaction up(&copia->Db(), "Trans_up");
            up.Params = t.Params;
            schema::Contexto c;
            c.Database1 = &copia->Db();
            c.IBTransaction1 = &t;
            c.Trans_up = &up;
            c.iDialetoDB = dialeto;
            c.iVersaoFB = schema::GeracaoServidor(copia->Db().ServerVersion());
            c.IbUserName = "SYSDBA";
            QStringList rastro;
            c.Log = [&](const QString& tag, const QString& texto) { rastro << tag + " " + texto; };
            {
                // The engine is gone at the end of this block, before the transactions and the
                // database it points to.
                schema::Esquema e(c);
                PrepararTitulos(e);
                CriarObjetosTitulos(e);
                e.CommitRetaining();
            }
            if (t.InTransaction())
                t.Commit();
            const QString erros = copia->Scalar("select count(*) from ARQLOGEXCEPT").toString();
            // Counts the rows of ARQLOGEXCEPT as errors; on failure the message shows the last
            // 6000 characters of the trace.
            EXPECT_EQ(erros, "0") << rastro.join('\n').right(6000).toStdString();
            certo = certo && erros == "0";
        }
        // Closed first, because the database is then copied as an ordinary file.
        copia->Db().Close();
        if (!QFile::copy(copia->Path(), arquivo))
            throw std::runtime_error("could not keep the receivables template");
        return certo;
    });
}

void BancoTitulos::SetUp()
{
    // The base class's SetUp() is not called, so the usual template is not opened first and
    // AbrirCopia() finds nothing to release.
    AbrirCopia(ModeloTitulos(Dialeto()));
}

QStringList BancoTitulos::Linhas(const QString& sql)
{
    QStringList linhas;
    for (const QStringList& campos : Celulas(sql, "null"))
        linhas << campos.join('|');
    return linhas;
}

// An empty text means the statement ran. Only database errors become text; any other exception
// reaches the test.
QString BancoTitulos::Erro(const QString& sql)
{
    try {
        copia->Exec(sql);
    } catch (const db::EDatabaseError& e) {
        return e.Message();
    }
    return {};
}

} // namespace teste
