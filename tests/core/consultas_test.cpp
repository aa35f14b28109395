// Lookups and statements: the answer on a row, on no row and on a failing statement.
#include "NucleoTeste.h"
#include <functional>
#include <string>
#include <QDate>
#include <QString>

namespace {

// Runs the data module's lookups, commands and dataset verbs against a real test database and
// checks both the answer and what is left behind: error rows, trace, messages and transaction
// state. A table of cases wraps each lookup as a function from a situation to text, so one
// parameterised test can put them all through a row, no row and a refused statement. The remaining
// tests call the data module directly, after connecting where they need the database. They share
// the fixture's customer table, with codes 00001, 00002 and 00007, so an expected count or code
// changes when those rows do.
enum class Situacao { Linha, SemLinha, Falha };

// The condition of each situation: a row, no row, a statement the server refuses.
QString Condicao(Situacao s)
{
    switch (s) {
    // Code 00002 is BRUNO, with VALOR 20.25 and QTDE 7, which is where the expected answers of the
    // table come from.
    case Situacao::Linha: return "where CODIGO = '00002'";
    case Situacao::SemLinha: return "where CODIGO = 'XXXXX'";
    // An unknown column makes the server refuse the statement itself; a condition that is merely
    // false would give the no-row situation instead.
    case Situacao::Falha: return "where COLUNA_QUE_NAO_EXISTE = 1";
    }
    return {};
}

// One lookup under test. Answers of every type are turned into text, so that string, integer and
// decimal routines fit the same table.
struct CasoConsulta {
    const char* nome;
    const char* tag;                                          // the routine's name in the trace and error row
    std::function<QString(TdmGlobal&, Situacao)> chamar;
    const char* naLinha;
    const char* semLinha;                                     // also the neutral answer of a failure
};

// Joins the connected fixture with the case table, so a test body has both the data module and
// GetParam().
class Consultas : public NucleoTeste, public ::testing::WithParamInterface<CasoConsulta> {};

// The three situations run one after another on the same connection, the failure last. A lookup
// must answer a failure as it answers no row, so only the error row and the trace tell the two
// apart.
TEST_P(Consultas, LinhaSemLinhaEFalha)
{
    const CasoConsulta& c = GetParam();
    Conectar();
    // Set before the calls, because the failure branch reads the trace they leave.
    bGravaLog = true;
    for (Situacao s : {Situacao::Linha, Situacao::SemLinha, Situacao::Falha}) {
        // Puts the situation's number in a failure message: 0 a row, 1 no row, 2 a refused
        // statement.
        SCOPED_TRACE(int(s));
        // Counted again for each situation, so the difference below belongs to this one call.
        const int erros = Linhas("ARQLOGEXCEPT");
        const QString r = c.chamar(*dm, s);
        EXPECT_EQ(r, QString::fromUtf8(s == Situacao::Linha ? c.naLinha : c.semLinha));
        if (s == Situacao::Falha) {
            EXPECT_EQ(Linhas("ARQLOGEXCEPT"), erros + 1) << "one error row";
            // The highest EXCCODIGO is taken as the newest error row, so the check relies on these
            // codes growing.
            EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc").toString(),
                      c.tag);
            const QString trace = LerTrace();
            EXPECT_TRUE(trace.contains(QString(";([%1]);").arg(c.tag))) << trace.toStdString();
            EXPECT_TRUE(trace.contains(" EXCEPTION--> "));
        } else {
            EXPECT_EQ(Linhas("ARQLOGEXCEPT"), erros);
        }
    }
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << "lookups report without showing";
}

// The first text of a case becomes the end of the test's name, so it must be unique here and hold
// only letters, digits and underscores. The second may repeat: both CarregaDado cases report under
// the same routine name.
INSTANTIATE_TEST_SUITE_P(
    Casos, Consultas,
    ::testing::Values(
        CasoConsulta{"CarregaDado", "CarregaDado",
                     [](TdmGlobal& d, Situacao s) { return d.CarregaDado("NOME", "CLIENTE_TESTE", Condicao(s)); }, "BRUNO", ""},
        CasoConsulta{"CarregaDado_na_query_dada", "CarregaDado",
                     [](TdmGlobal& d, Situacao s) { return d.CarregaDado("NOME", "CLIENTE_TESTE", Condicao(s), &d.quTmp); },
                     "BRUNO", ""},
        CasoConsulta{"CarregaNumero", "CarregaNumero",
                     [](TdmGlobal& d, Situacao s) {
                         // QString::number writes a floating value with six significant digits and
                         // no trailing zeros: 20.25 gives "20.25" and zero gives "0". A longer
                         // value in the fixture would come out rounded.
                         return QString::number(d.CarregaNumero("VALOR", "CLIENTE_TESTE", Condicao(s)));
                     },
                     "20.25", "0"},
        CasoConsulta{"CarregaNumeroInteiro", "CarregaNumeroInteiro",
                     [](TdmGlobal& d, Situacao s) {
                         return QString::number(d.CarregaNumeroInteiro("QTDE", "CLIENTE_TESTE", Condicao(s)));
                     },
                     "7", "0"},
        CasoConsulta{"CarregaVariosDados", "CarregaVariosDados",
                     [](TdmGlobal& d, Situacao s) {
                         // The row situation has its own condition, matching two rows, so that the
                         // separator shows. It stands only between values, and one space ends the
                         // text; with no rows that space is the whole answer. The order by keeps
                         // ANA ahead of BRUNO.
                         return d.CarregaVariosDados("NOME", "CLIENTE_TESTE",
                                                     s == Situacao::Linha ? "where QTDE > 2 order by CODIGO" : Condicao(s),
                                                     nullptr, ";");
                     },
                     "ANA D'AVILA;BRUNO ", " "},
        CasoConsulta{"CarregaVariosDadosAspas", "CarregaVariosDadosAspas",
                     [](TdmGlobal& d, Situacao s) {
                         // Each value comes back as a SQL literal with its inner quote doubled:
                         // D'AVILA becomes D''AVILA.
                         return d.CarregaVariosDadosAspas("NOME", "CLIENTE_TESTE",
                                                          s == Situacao::Linha ? "where QTDE > 2 order by CODIGO" : Condicao(s),
                                                          ",");
                     },
                     "'ANA D''AVILA','BRUNO' ", " "},
        CasoConsulta{"ContadorDados", "ContadorDados",
                     [](TdmGlobal& d, Situacao s) {
                         // This routine takes a column and a value rather than a whole condition,
                         // so the failure has to come from the column name and the empty result
                         // from the value.
                         const QString coluna = s == Situacao::Falha ? "COLUNA_QUE_NAO_EXISTE" : "NOME";
                         // The lower-case "bruno" must count the row stored as BRUNO; this call
                         // passes true as its last argument.
                         return QString::number(
                             d.ContadorDados(coluna, "CLIENTE_TESTE", s == Situacao::SemLinha ? "ninguem" : "bruno", "", true));
                     },
                     "1", "0"},
        CasoConsulta{"MaximoDado", "MaximoDado",
                     [](TdmGlobal& d, Situacao s) {
                         // Company 99 has no rows, where SQL's max gives null; the routine must
                         // turn that into 0.
                         const QString coluna = s == Situacao::Falha ? "COLUNA_QUE_NAO_EXISTE" : "QTDE";
                         return QString::number(d.MaximoDado(coluna, "CLIENTE_TESTE", "LOCAL_EMPRESA",
                                                             s == Situacao::SemLinha ? "99" : "01"));
                     },
                     "7", "0"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NucleoTeste, ContadorDadosEscreveOValorComoLiteral)
{
    Conectar();
    // a quote in the value stays inside the literal
    EXPECT_EQ(dm->ContadorDados("NOME", "CLIENTE_TESTE", "ANA D'AVILA"), 1);
    // Pasted in raw, this value would add a condition true for every row and count 3. Kept as one
    // text it matches no name.
    EXPECT_EQ(dm->ContadorDados("NOME", "CLIENTE_TESTE", "x' or '1'='1"), 0);
    EXPECT_EQ(dm->ContadorDados("NOME", "CLIENTE_TESTE", ""), 3) << "no value: every row";
    // The last argument is SQL text that brings its own "and", narrowing the rows already chosen
    // by the value.
    EXPECT_EQ(dm->ContadorDados("LOCAL_EMPRESA", "CLIENTE_TESTE", "01", "and QTDE > 5"), 1);
}

TEST_F(NucleoTeste, ExecutaSQLComitaGravaEDeixaATransacaoPrincipalAberta)
{
    Conectar();
    // Leaves a row pending on the main transaction, to see what the committing call does with it.
    ASSERT_TRUE(dm->ExecutaSQL("insert into CLIENTE_TESTE (CODIGO, NOME) values ('00010', 'PRINCIPAL')"));
    // Linhas does not see the pending row, so it still counts the fixture's three.
    EXPECT_EQ(Linhas("CLIENTE_TESTE"), 3) << "ExecutaSQL commits nothing";
    ASSERT_TRUE(dm->ExecutaSQLComita("insert into CLIENTE_TESTE (CODIGO, NOME) values ('00011', 'AO LADO')"));
    // The main transaction's work is committed yet it stays active, while the side transaction
    // that ran the statement is finished.
    EXPECT_TRUE(dm->IBTransaction1.InTransaction());
    EXPECT_FALSE(dm->Trans_up.InTransaction());
    EXPECT_EQ(Valor("select NOME from CLIENTE_TESTE where CODIGO = '00011'").toString(), "AO LADO");
    EXPECT_EQ(Valor("select NOME from CLIENTE_TESTE where CODIGO = '00010'").toString(), "PRINCIPAL")
        << "the main transaction was commit-retained first";
    EXPECT_EQ(dm->quExec.GetTransaction(), &dm->IBTransaction1) << "quExec is back on its own transaction";
}

TEST_F(NucleoTeste, ExecutaSQLComitaQueFalhaDesfazENaoLevanta)
{
    Conectar();
    const int erros = Linhas("ARQLOGEXCEPT");
    // Code 00001 is taken, so the server refuses the insert. The caller gets false, not an
    // exception.
    EXPECT_FALSE(dm->ExecutaSQLComita("insert into CLIENTE_TESTE (CODIGO, NOME) values ('00001', 'REPETIDO')"));
    EXPECT_FALSE(dm->Trans_up.InTransaction());
    // quExec must return to the main transaction on the failing path too; otherwise later
    // statements through it would run on the side one.
    EXPECT_EQ(dm->quExec.GetTransaction(), &dm->IBTransaction1);
    EXPECT_EQ(Linhas("ARQLOGEXCEPT"), erros + 1);
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc").toString(),
              "ExecutaSQLComita");
    // the next call works on a clean transaction
    EXPECT_TRUE(dm->UpdateCampoCommit("CLIENTE_TESTE", "NOME", "'NOVO'", "where CODIGO = '00001'"));
    EXPECT_EQ(Valor("select NOME from CLIENTE_TESTE where CODIGO = '00001'").toString(), "NOVO");
}

// The value of UpdateCampo is bound: written as a SQL literal it is stored as its text, and a value that
// tries to close the literal and write another column stays one text.
TEST_F(NucleoTeste, UpdateCampoLigaOValor)
{
    Conectar();
    // The outer quotes go and each doubled quote becomes one: 'D''AVILA' is stored as D'AVILA. A
    // value without quotes, such as 7, is stored as it stands.
    struct { const char* valor; const char* gravado; } casos[] = {
        {"'D''AVILA'", "D'AVILA"},
        {"'X'', NOME = ''Y'", "X', NOME = 'Y"},
        {"7", "7"},
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(dm->UpdateCampoCommit("CLIENTE_TESTE", "NOME", c.valor, "where CODIGO = '00001'"));
        EXPECT_EQ(Valor("select NOME from CLIENTE_TESTE where CODIGO = '00001'").toString(), QString::fromUtf8(c.gravado));
    }
    // The bare word null is the exception to storing a value as its text: it empties the column.
    EXPECT_TRUE(dm->UpdateCampoCommit("CLIENTE_TESTE", "VALOR", "null", "where CODIGO = '00001'"));
    EXPECT_TRUE(Valor("select VALOR from CLIENTE_TESTE where CODIGO = '00001'").isNull());
    EXPECT_EQ(Valor("select count(*) from CLIENTE_TESTE where NOME = 'Y'").toInt(), 0);
}

TEST_F(NucleoTeste, ComandosDeAtualizacaoEExclusao)
{
    Conectar();
    EXPECT_TRUE(dm->UpdateCampoValorCommit("CLIENTE_TESTE", "VALOR", 99.75, "where CODIGO = '00002'"));
    EXPECT_DOUBLE_EQ(Valor("select VALOR from CLIENTE_TESTE where CODIGO = '00002'").toDouble(), 99.75);
    // Only the result is checked here, since the next call deletes this very row.
    EXPECT_TRUE(dm->UpdateCampoData("CLIENTE_TESTE", "NOME", QDate(2026, 12, 25), "where CODIGO = '00007'"));
    EXPECT_TRUE(dm->DeletaRegistrosCommit("CLIENTE_TESTE", " where CODIGO = '00007'"));
    EXPECT_EQ(Linhas("CLIENTE_TESTE"), 2);
    // A refused delete is reported as false and does not raise.
    EXPECT_FALSE(dm->DeletaRegistros("TABELA_QUE_NAO_EXISTE", ""));
}

TEST_F(NucleoTeste, ScriptParaNoErroEGuardaOQueRodou)
{
    Conectar();
    // The second statement fails on a table that does not exist, so the third must not run.
    EXPECT_FALSE(dm->ExecutaScriptSQL("insert into CLIENTE_TESTE (CODIGO) values ('00020');\n"
                                      "insert into NAO_EXISTE (X) values (1);\n"
                                      "insert into CLIENTE_TESTE (CODIGO) values ('00021');"));
    // One row means 00020 was kept and 00021 never inserted; 2 would mean the script went on, 0
    // that its first statement was undone. The count goes through the data module's own query, as
    // Linhas misses uncommitted rows.
    EXPECT_EQ(dm->CarregaNumeroInteiro("count(*)", "CLIENTE_TESTE", "where CODIGO in ('00020', '00021')", &dm->quTmp), 1);
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc").toString(),
              "ExecutaScriptSQL");
}

TEST_F(NucleoTeste, ExistenciaDeTabelaCampoIndiceEChave)
{
    Conectar();
    // Firebird keeps unquoted names in upper case, so names passed in lower case must still be
    // found.
    EXPECT_TRUE(dm->VerificaExistenciaTabelaCampo("cliente_teste", "nome"));
    // A blank field name asks about the table alone.
    EXPECT_TRUE(dm->VerificaExistenciaTabelaCampo("CLIENTE_TESTE", " "));
    EXPECT_FALSE(dm->VerificaExistenciaTabelaCampo("CLIENTE_TESTE", "NAO_HA"));
    EXPECT_TRUE(dm->VerificaExistenciaTabelaIndex("ARQLOGEXCEPT", "idx_arqlogexcept_excdata"));
    EXPECT_FALSE(dm->VerificaExistenciaTabelaIndex("ARQLOGEXCEPT", "NAO_HA"));
    EXPECT_TRUE(dm->VerificaExistenciaTabelaChavePrimaria("ARQLOGEXCEPT", "PK_ARQLOGEXCEPT"));
    EXPECT_FALSE(dm->VerificaExistenciaTabelaChavePrimaria("NOTA_TESTE", ""));
}

TEST_F(NucleoTeste, CodigoCadastralDisponivel)
{
    Conectar();
    // The highest code is 7, so the next is 8, written to the width of the mask: "00008".
    EXPECT_EQ(dm->CodigoCadastralDisponivel("CODIGO", "CLIENTE_TESTE", "00000", 99999), "00008");
    // With true as the last argument the first gap is taken instead: 1 and 2 are used, so 3.
    EXPECT_EQ(dm->CodigoCadastralDisponivel("CODIGO", "CLIENTE_TESTE", "00000", 99999, "", true), "00003");
    // past the bound the lowest free number
    EXPECT_EQ(dm->CodigoCadastralDisponivel("CODIGO", "CLIENTE_TESTE", "00000", 7), "00003");
    // With a bound of 2 neither the next code, 8, nor the lowest free one, 3, fits, so the action
    // is aborted after a message.
    EXPECT_THROW(dm->CodigoCadastralDisponivel("CODIGO", "CLIENTE_TESTE", "0", 2), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível localizar código disponível!\n")));
}

TEST_F(NucleoTeste, RegistroAnteriorProximo)
{
    Conectar();
    EXPECT_EQ(dm->RegistroAnteriorProximo("CLIENTE_TESTE", "CODIGO", ">", "CODIGO", "00001"), "00002");
    // Going back gives the nearest code below, 00002, not the first one of the table. The codes
    // are padded with zeros, so their text order is also their number order.
    EXPECT_EQ(dm->RegistroAnteriorProximo("CLIENTE_TESTE", "CODIGO", "<", "CODIGO", "00007"), "00002");
    // Past the last row the answer is empty, not an error; an empty starting code, below, gives
    // the first row.
    EXPECT_EQ(dm->RegistroAnteriorProximo("CLIENTE_TESTE", "CODIGO", ">", "CODIGO", "00007"), "");
    EXPECT_EQ(dm->RegistroAnteriorProximo("CLIENTE_TESTE", "CODIGO", ">", "CODIGO", ""), "00001");
}

TEST_F(NucleoTeste, VerbosDoDataSetComCommitRetendo)
{
    Conectar();
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quCliente");
    q.SetSQLText("select * from CLIENTE_TESTE order by CODIGO");
    db::UpdateSQL us;
    us.InsertSQL = {"insert into CLIENTE_TESTE (CODIGO, NOME, VALOR, QTDE) values (:CODIGO, :NOME, :VALOR, :QTDE)"};
    // OLD_CODIGO is the key as it was before the edit, so the row is still found when the edit
    // changes CODIGO itself.
    us.ModifySQL = {"update CLIENTE_TESTE set NOME = :NOME, VALOR = :VALOR, QTDE = :QTDE where CODIGO = :OLD_CODIGO"};
    us.DeleteSQL = {"delete from CLIENTE_TESTE where CODIGO = :OLD_CODIGO"};
    q.UpdateObject = &us;
    // Runs as the new row is created, so VALOR and QTDE hold zero rather than null before anything
    // is typed.
    q.OnNewRecord = [](db::DataSet& ds) { TdmGlobal::ZerarNumericField(ds); };
    q.Open();
    dm->InserirRegistro(q);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 0);
    EXPECT_FALSE(q.FieldByName("QTDE").IsNull());
    q.FieldByName("CODIGO").SetAsString("00030");
    q.FieldByName("NOME").SetAsString("NOVO");
    dm->SalvarAlteracoes(q);
    EXPECT_TRUE(dm->IBTransaction1.InTransaction());
    EXPECT_EQ(Valor("select NOME from CLIENTE_TESTE where CODIGO = '00030'").toString(), "NOVO") << "commit-retained";
    // a post the server refuses: reported, then "Falha ao Salvar Alterações." ends the action
    dm->InserirRegistro(q);
    // Repeats an existing code, so the server refuses the post.
    q.FieldByName("CODIGO").SetAsString("00001");
    EXPECT_THROW(dm->SalvarAlteracoes(q), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Falha ao Salvar Alterações.\n")));
    // The refused row has to be dropped before the dataset can be searched and used again.
    dm->CancelarAlteracoes(q);
    ASSERT_TRUE(q.Locate("CODIGO", "00030"));
    // The answer is set before the call, because the question is asked inside ExcluirRegistro.
    // "Não" must leave the row in place.
    tela->AnswerQuestion("Não");
    dm->ExcluirRegistro(q);
    EXPECT_TRUE(q.Locate("CODIGO", "00030"));
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja excluir o registro?");
    dm->ExcluirRegistro(q);
    EXPECT_FALSE(q.Locate("CODIGO", "00030"));
    // Row 00030 was added with QTDE zero and is deleted again, so the sum is that of the fixture's
    // three rows. Summing walks the dataset, and the next check wants it back on the first row.
    EXPECT_DOUBLE_EQ(TdmGlobal::LacoDeSoma(q, "QTDE"), 11);
    EXPECT_EQ(q.RecNo(), 1);
}

} // namespace

namespace {

TEST_F(NucleoTeste, CamposCriadosEmTempoDeExecucao)
{
    Conectar();
    auto q = dm->CriarIbQuery();
    ASSERT_TRUE(q);
    q->SetSQLText("select CODIGO, NOME, VALOR from CLIENTE_TESTE where CODIGO = :CODIGO");
    q->ParamByName("CODIGO").SetAsString("00002");
    // VALOR is created by hand before the query opens, with its label and format; CompletaQuery
    // then adds the fields still lacking, CODIGO and NOME, and leaves this one as it was.
    EXPECT_TRUE(dm->CriarTField("VALOR", "CLIENTE_TESTE", "Valor", "###,##0.00", *q));
    EXPECT_FALSE(dm->CriarTField("VALOR", "CLIENTE_TESTE", "Valor", "", *q)) << "an existing field is kept";
    dm->CompletaQuery(*q);
    EXPECT_TRUE(TdmGlobal::ExisteTField("CODIGO", *q));
    EXPECT_TRUE(TdmGlobal::ExisteTField("NOME", *q));
    q->Open();
    EXPECT_EQ(q->FieldByName("VALOR").DisplayLabel, "Valor");
    EXPECT_EQ(q->FieldByName("VALOR").DisplayFormat, "###,##0.00");
    EXPECT_EQ(q->FieldByName("VALOR").Origin, "CLIENTE_TESTE.VALOR");
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR").AsFloat(), 20.25);
    // Also false, but unlike the field that already exists this one shows a message.
    EXPECT_FALSE(dm->CriarTField("NAO_HA", "CLIENTE_TESTE", "", "", *q));
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao criar campo\n"));
}

TEST_F(NucleoTeste, AbreQueryMoveByFicaNaPrimeiraLinha)
{
    Conectar();
    // The move of 2 must not show in the final position: the query ends on row 1.
    dm->AbreQueryMoveBy("select CODIGO from CLIENTE_TESTE order by CODIGO", dm->quTmp, 2);
    EXPECT_TRUE(dm->quTmp.Active());
    EXPECT_EQ(dm->quTmp.RecNo(), 1);
    // A statement that cannot be opened is shown to the user, and no exception reaches the caller.
    dm->AbreQueryMoveBy("select NAO_HA from CLIENTE_TESTE", dm->quTmp, 1);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Ocorreu um problema ao abrir os dados.\n")));
}

} // namespace

// The data module's datasets by name: its own and those of its parts.
namespace {

// Needs no connection: the lookup by name returns the address of the dataset itself, not a copy,
// and null for a name nobody registered.
TEST(DataSetsPorNome, ProprioEDasPartesSemDiferencaDeCaixa)
{
    TdmGlobal dm;
    EXPECT_EQ(dm.DataSetPorNome("quEmpresa"), &dm.quEmpresa);
    EXPECT_EQ(dm.DataSetPorNome("QUEMPRESA"), &dm.quEmpresa);
    EXPECT_EQ(dm.DataSetPorNome("quGrupo"), nullptr);
    // Two different objects with one name, to show that removal goes by the object and not by the
    // name alone.
    db::MemTable grupo("quGrupo"), outro("quGrupo");
    dm.RegistrarDataSet(grupo);
    EXPECT_EQ(dm.DataSetPorNome("qugrupo"), &grupo);
    // only the dataset registered under the name takes it away
    dm.RemoverDataSet(outro);
    EXPECT_EQ(dm.DataSetPorNome("quGrupo"), &grupo);
    dm.RemoverDataSet(grupo);
    EXPECT_EQ(dm.DataSetPorNome("quGrupo"), nullptr);
}

} // namespace

namespace {

// A shared list opened on its own statement: the one it had when registered, whatever another window left it;
// already open on it (what its BeforeOpen adds included) it is not opened again, and a row being typed stays.
TEST_F(NucleoTeste, ListaCompartilhadaAbreNaSuaPropriaInstrucao)
{
    Conectar();
    db::UpdateSQL grava;   // editable, so that a row can be being typed
    grava.ModifySQL = {"update CLIENTE_TESTE set CODIGO = :CODIGO where CODIGO = :OLD_CODIGO"};
    db::Query lista(&dm->Database1, &dm->IBTransaction1, "quListaTeste");
    lista.UpdateObject = &grava;
    lista.SetSQLText("select CODIGO from CLIENTE_TESTE order by CODIGO");
    int aberturas = 0;
    // Counts the openings and changes the statement as it opens, so the text of an open list
    // differs from the registered one. The test for the mark keeps it from being added again at
    // each opening.
    lista.BeforeOpen = [&aberturas](db::DataSet& ds) {
        ++aberturas;
        // The cast holds because this handler is set only on lista, which is a Query.
        auto& q = static_cast<db::Query&>(ds);
        if (!q.SQLText().contains("/* lista */"))
            q.SetSQLText(q.SQLText() + " /* lista */");
    };
    // The own statement is the text at this moment, before any opening has added the mark to it.
    dm->RegistrarDataSet(lista);
    EXPECT_EQ(dm->InstrucaoPropria(lista), "select CODIGO from CLIENTE_TESTE order by CODIGO");

    // another window's statement, left closed and left open
    for (bool aberta : {false, true}) {
        lista.Close();
        lista.SetSQLText("select CODIGO from CLIENTE_TESTE where LOCAL_EMPRESA = '02'");
        // In the open case the list is active but on the wrong rows, so being open is not enough
        // reason to leave it alone.
        if (aberta)
            lista.Open();
        dm->AbreComInstrucaoPropria(lista);
        ASSERT_TRUE(lista.Active());
        // Three rows can only come from the registered statement, which has no filter by company.
        EXPECT_EQ(lista.RecordCount(), 3) << (aberta ? "left open" : "left closed");
    }
    // on its own already: not opened again
    const int antes = aberturas;
    // The text now carries the mark, yet it must still count as the list's own; comparing it with
    // the registered text alone would open the list again each time.
    dm->AbreComInstrucaoPropria(lista);
    EXPECT_EQ(aberturas, antes);
    // a row being typed is not thrown away
    lista.Edit();
    lista.FieldByName("CODIGO").SetAsString("00009");
    dm->AbreComInstrucaoPropria(lista);
    // Reopening would lose both the edit state and the typed code, so both are checked.
    EXPECT_EQ(lista.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(lista.FieldByName("CODIGO").AsString(), "00009");
    // Gives up the typed code, so it is never written to the table.
    lista.Cancel();
    // a dataset not registered under its name has no own statement
    dm->RemoverDataSet(lista);
    EXPECT_TRUE(dm->InstrucaoPropria(lista).isEmpty());
}

} // namespace
