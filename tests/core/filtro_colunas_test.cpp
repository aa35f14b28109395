// Filter conditions that travel as text into a statement: only comparisons of known columns with values pass,
// and the cost work table is filled only through such a filter.
#include "BancoModelo.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "schema/Esquema.h"
#include "schema/catalogue/custo_venda.h"
#include <string>
#include <QSet>
#include <QString>

namespace {

// A condition as a caller would append it to a statement, and whether CondicaoSomenteColunas must
// accept it.
struct CasoCondicao {
    const char* condicao;
    bool aceita;
};

// Needs no database: the check works on the text alone, so these cases do not derive from
// BancoModelo.
class CondicaoColunas : public ::testing::TestWithParam<CasoCondicao> {};

TEST_P(CondicaoColunas, SoComparacoesDasColunas)
{
    // The names carry their table alias and are written in upper case, while accepted cases use
    // "pd.DESCRICAO" and "px.pxcodigo", so the comparison must ignore case. PD.PCO_CUSTO is left
    // out so that one case can show a column outside the set being refused.
    const QSet<QString> colunas{"PD.CODIGO", "PD.GRUPO", "PD.DESCRICAO", "FX.PXDESCRICAO", "PX.PXCODIGO"};
    EXPECT_EQ(CondicaoSomenteColunas(GetParam().condicao, colunas), GetParam().aceita);
}

// What the filter builders write passes (quotes doubled, by-word conditions in parentheses); anything that
// could read or change something else does not.
INSTANTIATE_TEST_SUITE_P(
    Casos, CondicaoColunas,
    ::testing::Values(CasoCondicao{"", true}, CasoCondicao{"  ", true},
                      CasoCondicao{" and pd.DESCRICAO like 'ABC%'", true},
                      CasoCondicao{" and pd.DESCRICAO containing 'D''AGUA'", true},
                      CasoCondicao{" and fx.PXDESCRICAO = 'x' and px.pxcodigo = 2", true},
                      CasoCondicao{" and (pd.DESCRICAO containing 'A' and pd.DESCRICAO containing 'B')", true},
                      CasoCondicao{" and PD.GRUPO in ('01', '02') or not PD.CODIGO starting with 'X'", true},
                      CasoCondicao{" and PD.CODIGO is not null and PD.GRUPO between '01' and '09'", true},
                      CasoCondicao{" and pd.CODIGO = -1.5", true},
                      CasoCondicao{"pd.CODIGO = 'x'", false},                    // no connector
                      CasoCondicao{" or 1=1", false},                            // no column
                      CasoCondicao{" and pd.CODIGO = 'x'; delete from ACEC1101", false},
                      CasoCondicao{" and pd.CODIGO = 'x' -- ", false},
                      CasoCondicao{" and pd.CODIGO = 'x' /* */", false},
                      CasoCondicao{" and pd.CODIGO = 'x", false},                // open quote
                      CasoCondicao{" and pd.CODIGO in (select USERNOME from AUGC01USER)", false},
                      CasoCondicao{" and upper(pd.DESCRICAO) = 'X'", false},     // a function
                      CasoCondicao{" and pd.PCO_CUSTO > 0", false},              // a column not named
                      CasoCondicao{" and pd.CODIGO = pd.CODIGO || 'x'", false},
                      CasoCondicao{" and \"PD\".CODIGO = 'x'", false},
                      CasoCondicao{" and (pd.CODIGO = 'x'", false},
                      CasoCondicao{" and pd.CODIGO = 'x' union select 1 from rdb$database", false}));

// Gives each test a database with the cost procedure and two products: P1 without a price band and
// P2 tied to band 7. The two therefore leave different rows in the work table.
class CustoPorFiltro : public BancoModelo {
protected:
    void SetUp() override
    {
        // Must come first, because the lines below use dm and run statements on its database.
        BancoModelo::SetUp();
        schema::Contexto c;
        c.Database1 = &dm->Database1;
        c.IBTransaction1 = &dm->IBTransaction1;
        c.Trans_up = &dm->Trans_up;
        schema::Esquema e(c);
        schema::CriarStoredProcedureCMV(e);
        // In Firebird a new procedure becomes usable at commit. The retaining form commits while
        // keeping the transaction open for the inserts that follow.
        dm->IBTransaction1.CommitRetaining();
        Executa("insert into ACEC1101 (CODIGO, GRUPO, DESCRICAO) values ('P1', '01', 'PARAFUSO D''AGUA')");
        Executa("insert into ACEC1101 (CODIGO, GRUPO, DESCRICAO) values ('P2', '02', 'PORCA')");
        Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (7, 'ATACADO')");
        Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (1, 'P2', 7)");
    }
    // Shows the work table as one text, such as "P1/0 P2/7": product, slash, band, in a fixed
    // order so it can be compared directly. A row without a band shows 0, and an empty table gives
    // an empty text.
    QString Linhas()
    {
        Confirma();
        return Valor("select list(PRCODIGO || '/' || coalesce(PXCODIGO, 0), ' ') from (select PRCODIGO, PXCODIGO "
                     "from ACEM14MCSP order by PRCODIGO, PXCODIGO)").toString();
    }
};

TEST_F(CustoPorFiltro, FiltroDeColunasDoProdutoEDasFaixas)
{
    // The flag before the filter asks for the table to be emptied first. The filter is in lower
    // case with a doubled quote, and "containing" ignores case, so it finds PARAFUSO D'AGUA and
    // only P1 is written.
    dm->InsereSPACEM14MCSP({}, {}, {}, {}, {}, {}, 1, true, " and pd.DESCRICAO containing 'd''agua'");
    EXPECT_EQ(Linhas(), "P1/0");
    // the bands' own description filters through its alias
    dm->InsereSPACEM14MCSP({}, {}, {}, {}, {}, {}, 1, true, " and fx.PXDESCRICAO = 'ATACADO'");
    // P1 from the first call is gone because this call emptied the table again; only P2 has the
    // band ATACADO.
    EXPECT_EQ(Linhas(), "P2/7");
    // With the flag false the new row joins the one already there, and the first argument picks
    // the product without a filter.
    dm->InsereSPACEM14MCSP("P1", {}, {}, {}, {}, {}, 1, false, {});
    EXPECT_EQ(Linhas(), "P1/0 P2/7");
}

TEST_F(CustoPorFiltro, EsvaziarTiraSoAsLinhasDoUsuario)
{
    dm->InsereSPACEM14MCSP("P1", {}, {}, {}, {}, {}, 1, true, {});
    // Hands the P1 row to another user, so the next emptying has a row that it must leave alone.
    Executa("update ACEM14MCSP set MCUSUARIO = 'PRECO2'");
    dm->InsereSPACEM14MCSP("P2", {}, {}, {}, {}, {}, 1, true, {});
    EXPECT_EQ(Linhas(), "P1/0 P2/7") << "another user's row stays";
    dm->InsereSPACEM14MCSP("P1", {}, {}, {}, {}, {}, 1, true, {});
    // One P1 is the other user's and the second is new. The P2 row, which belonged to the current
    // user, was removed by this last call.
    EXPECT_EQ(Linhas(), "P1/0 P1/0");
}

TEST_F(CustoPorFiltro, FiltroQueNaoSejaDeColunasNaoChegaAoBanco)
{
    // Leaves one known row, so that both an unwanted emptying and an unwanted insert would show at
    // the end.
    dm->InsereSPACEM14MCSP("P1", {}, {}, {}, {}, {}, 1, true, {});
    // The third filter starts with a valid comparison and adds an exists, so the whole text has to
    // be judged. The last one has an acceptable shape and differs by its length: 18 characters,
    // 990 and a closing quote make 1009.
    for (const QString& f : {QString(" or 1=1"), QString(" and pd.CODIGO in (select USERNOME from AUGC01USER)"),
                             QString(" and pd.CODIGO = 'P2' or exists (select 1 from rdb$database)"),
                             " and pd.CODIGO = '" + QString(990, 'x') + "'"}) {
        // Names the failing filter in the report, cut to 60 characters because of the long one.
        SCOPED_TRACE(f.left(60).toStdString());
        // The call asks for emptying, so the filter has to be refused before any row is deleted.
        EXPECT_THROW(dm->InsereSPACEM14MCSP({}, {}, {}, {}, {}, {}, 1, true, f), db::EDatabaseError);
    }
    EXPECT_EQ(Linhas(), "P1/0") << "a refused filter neither empties the table nor adds to it";
}

} // namespace
