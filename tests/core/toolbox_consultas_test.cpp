// The toolbox's lookups and statements on the new-database template: the answer on a row, on no row and on
// a failing statement; values with apostrophes and "--" always reach the table as they were typed.
#include "BancoModelo.h"
#include "core/uSQL.h"
#include "platform/db/db.h"
#include "shared/uGlobal.h"
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <functional>
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QStringLiteral>

namespace {

// Runs the data module's lookups and statements against a real database, and its two text
// assemblers on a query that has no connection. BancoModelo supplies the database, the data module
// and the helpers: Executa seeds rows, Valor reads them back, and Erros and UltimoErro show which
// routine logged a failure. The lookup tests expect a failing statement to give an ordinary answer
// plus one error row, not an exception. The last tests write statement files to disk and check
// when such a file may replace a query's text.
enum class Caso { Linha, SemLinha, Falha };

QString CondicaoConta(Caso c)
{
    // The failing case names an unknown column, so the statement itself is rejected whatever rows
    // the table holds.
    switch (c) {
    case Caso::Linha: return "where CONTA = '1.01'";
    case Caso::SemLinha: return "where CONTA = 'XXXX'";
    case Caso::Falha: return "where COLUNA_QUE_NAO_EXISTE = 1";
    }
    return {};
}

class ToolboxBase : public BancoModelo {
protected:
    // The base fixture goes first because the inserts need the database it prepares. Account 1.01
    // gets two rows that differ in day, month and value, so order and sums show in the answers.
    // The 2.01 row must stay out: a lookup that lost its condition would sum 240.75 instead of
    // 230.25.
    void SetUp() override
    {
        BancoModelo::SetUp();
        Executa("insert into ACXC9301 (CONTA, DATA, VALOR) values ('1.01', '2026-03-31 10:20:00', 150.25)");
        Executa("insert into ACXC9301 (CONTA, DATA, VALOR) values ('1.01', '2026-04-01 00:00:00', 80)");
        Executa("insert into ACXC9301 (CONTA, DATA, VALOR) values ('2.01', '2026-04-01 00:00:00', 10.5)");
    }
};

struct CasoBusca {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* nome;
    const char* rotina;                                           // name of the error row
    // Turns whatever type the routine returns into text, so that one loop can compare them all.
    std::function<QString(TdmGlobal&, const QString& condicao)> chamar;
    const char* naLinha;
    const char* semLinha;                                         // also the answer after a failure
};

// ToolboxBase already brings the test fixture base, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class BuscasToolbox : public ToolboxBase, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(BuscasToolbox, LinhaSemLinhaEFalha)
{
    const CasoBusca& c = GetParam();
    for (Caso s : {Caso::Linha, Caso::SemLinha, Caso::Falha}) {
        SCOPED_TRACE(int(s));
        // Read again on each pass, so the check below counts only the rows logged by this one
        // call.
        const int erros = Erros();
        QString r;
        EXPECT_NO_THROW(r = c.chamar(*dm, CondicaoConta(s)));
        // No row and a failure give the same answer; only the error count tells them apart.
        EXPECT_EQ(r, QString::fromUtf8(s == Caso::Linha ? c.naLinha : c.semLinha));
        EXPECT_EQ(Erros(), erros + (s == Caso::Falha ? 1 : 0));
        if (s == Caso::Falha) {
            EXPECT_EQ(UltimoErro(), c.rotina);
        }
    }
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << "lookups report without showing";
}

// QString::number keeps six significant digits and drops trailing zeros, so 150.25 and 3 become
// "150.25;3".
QString Numeros(double a, double b) { return QString::number(a) + ";" + QString::number(b); }

INSTANTIATE_TEST_SUITE_P(
    Casos, BuscasToolbox,
    ::testing::Values(
        CasoBusca{"CarregaData", "CarregaData",
                  [](TdmGlobal& d, const QString& c) {
                      // The time is part of the format, so an answer cut down to the date would
                      // show 00:00 instead of 10:20.
                      return d.CarregaData("DATA", "ACXC9301", c + " order by DATA").toString("dd/MM/yyyy hh:mm");
                  },
                  "31/03/2026 10:20", ""},
        CasoBusca{"Carrega2Numero", "Carrega2Numero",
                  [](TdmGlobal& d, const QString& c) {
                      // Starting at -1 shows that the routine writes both outputs even without a
                      // row or after a failure: the expected answer is then "0;0", not "-1;-1".
                      double a = -1, b = -1;
                      d.Carrega2Numero("VALOR", "extract(month from DATA)", "ACXC9301", c + " order by DATA", nullptr,
                                       a, b);
                      return Numeros(a, b);
                  },
                  "150.25;3", "0;0"},
        CasoBusca{"CarregaNumeroDinamico", "CarregaNumero",
                  [](TdmGlobal& d, const QString& c) {
                      // 150.25 + 80 = 230.25. The error row carries the name CarregaNumero, not
                      // that of the routine called here.
                      return QString::number(
                          d.CarregaNumeroDinamico("sum(VALOR)", "ACXC9301", c, &d.Trans_up, &d.Database1));
                  },
                  "230.25", "0"},
        CasoBusca{"CarregaVariosDados2Col", "CarregaVariosDados2Col",
                  [](TdmGlobal& d, const QString& c) {
                      // Both rows are run together with the same separator that divides the
                      // columns, and three spaces close the text. Without a row those spaces are
                      // all that is left, so isEmpty on the raw answer is false.
                      return d.CarregaVariosDados2Col("CONTA, extract(day from DATA)", "ACXC9301", c + " order by DATA",
                                                      nullptr, ";");
                  },
                  "1.01;31;1.01;1   ", "   "},
        CasoBusca{"TotalRegistros", "TotalRegistros",
                  [](TdmGlobal&, const QString& c) { return QString::number(TotalRegistros("from ACXC9301 " + c)); },
                  "2", "0"},
        CasoBusca{"RetornaSQLCondicaoCampo", "RetornaSQLCondicaoCampo",
                  [](TdmGlobal& d, const QString& c) {
                      // Each row gives one parenthesised pair, and the "or" stands before the
                      // first pair too, so the result is meant to follow an existing condition.
                      // Numbers are quoted like text: day 31 becomes '31'.
                      return d.RetornaSQLCondicaoCampo("CONTA", "extract(day from DATA)", "X.CONTA", "X.DIA", "or", "=",
                                                       " ", "ACXC9301", c + " order by DATA");
                  },
                  "or (X.CONTA = '1.01' and X.DIA = '31') or (X.CONTA = '1.01' and X.DIA = '1')", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// The column lists of a table: a table with rows, an empty one and a missing one.
TEST_F(ToolboxBase, RetornarCamposNaOrdemDaTabelaSemOsExcluidos)
{
    // the first three columns of the table; the upgrade steps add more after them
    const QString resto = [&] {
        // section(',', 3) keeps everything from the fourth name on and is empty when the table has
        // just three columns.
        const QString todas = dm->RetornarCampos("ACXC9301", ",");
        return todas.section(',', 3);
    }();
    // Puts the extra columns back with the separator of the call under test: a tail of "A,B" after
    // "DATA" with "|" gives "DATA|A|B".
    const auto mais = [&](const QString& inicio, const QString& sep) {
        return resto.isEmpty() ? inicio : inicio + sep + QString(resto).replace(",", sep);
    };
    EXPECT_EQ(dm->RetornarCampos("ACXC9301", ", "), mais("CONTA, DATA, VALOR", ", "));
    // Excluded names match whatever their case.
    EXPECT_EQ(dm->RetornarCampos("ACXC9301", ",", "data"), mais("CONTA,VALOR", ","));
    // Spaces, a trailing comma and a name that is no column are tolerated in the exclusion list.
    EXPECT_EQ(dm->RetornarCampos("ACXC9301", ",", "X, CONTA, VALOR,"), mais("DATA", ","));
    EXPECT_EQ(dm->RetornarCampos("ACXC9301", ",", {}, 1), "CONTA,DATA") << "positions 0 to 1";
    EXPECT_EQ(dm->RetornarCamposVariosExceto("ACXC9301", "|", {"conta", "VALOR"}), mais("DATA", "|"));
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    // A last position of 0 gives the whole list here, not just the first column.
    EXPECT_EQ(RetornarCamposQu("ACXC9301", ";", "valor", 0, q), mais("CONTA;DATA", ";"));
    EXPECT_TRUE(dm->RetornarCampos("UNMED", ",").startsWith("CODIGO,DESCRICAO")) << "an empty table still names its columns";
    const int erros = Erros();
    EXPECT_EQ(dm->RetornarCampos("TABELA_QUE_NAO_EXISTE", ","), "");
    EXPECT_EQ(RetornarCamposQu("TABELA_QUE_NAO_EXISTE", ",", {}, 0, q), "");
    EXPECT_EQ(Erros(), erros + 2);
}

TEST_F(ToolboxBase, CarregaQueryAbreNaPrimeiraLinhaEFalhaFicaFechada)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quTeste");
    // In descending date order the 1 April row comes first, hence the value 80.
    dm->CarregaQuery("X.CONTA, X.VALOR", "ACXC9301 X", "where X.CONTA = '1.01' order by X.DATA desc", q);
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 80);
    dm->CarregaQuery("X.CONTA", "ACXC9301 X", "where X.CONTA = 'XXXX'", q);
    EXPECT_TRUE(q.Active() && q.IsEmpty());
    // The failure is not thrown. Active is what separates it from a search without rows, which
    // leaves the query open and empty.
    EXPECT_NO_THROW(dm->CarregaQuery("X.NADA", "ACXC9301 X", {}, q));
    EXPECT_FALSE(q.Active());
}

// ---------------------------------------------------------------- statements with typed values
const QString textoPerigoso = QStringLiteral("D'AVILA -- ' or 1=1");

TEST_F(ToolboxBase, InsertTableEEditTableGravamOTextoComoDigitado)
{
    ASSERT_TRUE(dm->InsertTable("UNMED", {"CODIGO", "DESCRICAO"}, {"CX", textoPerigoso}, nullptr, true));
    EXPECT_EQ(Valor("select DESCRICAO from UNMED where CODIGO = 'CX'").toString(), textoPerigoso)
        << "committed by the flag, seen from another connection";
    ASSERT_TRUE(dm->EditTable("UNMED", "where CODIGO = 'CX'", {"DESCRICAO"}, {"O'BRIEN --"}, &dm->quTmp, true));
    EXPECT_EQ(Valor("select DESCRICAO from UNMED where CODIGO = 'CX'").toString(), "O'BRIEN --");
    // Still one row: the edit changed the existing one.
    EXPECT_EQ(Valor("select count(*) from UNMED").toInt(), 1);

    const int erros = Erros();
    // CX is already stored, so the repeated key is refused. Each of these four calls must return
    // false and log one error row of its own.
    EXPECT_FALSE(dm->InsertTable("UNMED", {"CODIGO", "DESCRICAO"}, {"CX", "repetido"})) << "key violation";
    EXPECT_FALSE(dm->InsertTable("UNMED", {"CODIGO", "NAO_EXISTE"}, {"ZZ", "x"}));
    EXPECT_FALSE(dm->InsertTable("UNMED", {"CODIGO", "DESCRICAO"}, {"ZZ"})) << "fewer values than columns";
    EXPECT_FALSE(dm->EditTable("UNMED", "where NAO_EXISTE = 1", {"DESCRICAO"}, {"x"}));
    EXPECT_EQ(Erros(), erros + 4);
    EXPECT_EQ(UltimoErro(), "EditTable");
}

TEST_F(ToolboxBase, UpdatesPorParametroComApostrofo)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')");
    ASSERT_TRUE(dm->Update2Campos("AUGC0301", "NOME", textoPerigoso, "EMAIL", "o'hara@x.com",
                                  "where CODIGO_CLIENTE = '00001'"));
    // Update2Campos leaves its change pending, and Valor reads on another connection, so the
    // commit has to come before the reads.
    Confirma();
    EXPECT_EQ(Valor("select NOME from AUGC0301").toString(), textoPerigoso);
    EXPECT_EQ(Valor("select EMAIL from AUGC0301").toString(), "o'hara@x.com");

    ASSERT_TRUE(dm->UpdateCampoVariavelCommit("AUGC0301", "CIDADE_ENTREGA", "SANTA BÁRBARA D'OESTE",
                                              "where CODIGO_CLIENTE = '00001'"));
    EXPECT_EQ(Valor("select CIDADE_ENTREGA from AUGC0301").toString(), QStringLiteral("SANTA BÁRBARA D'OESTE"))
        << "committed at once";
    Executa("insert into ACXM9201 (CONTROLE, CONTA) values (1, '1.01')");
    // Nothing is confirmed between this call and the reads, so they pass only if the routine
    // commits by itself.
    ASSERT_TRUE(dm->Update2CampoValorCommit("ACXM9201", "VALOR_ENTRADA", "VALOR_SAIDA", 12.34, 5.5, "where CONTROLE = 1"));
    EXPECT_DOUBLE_EQ(Valor("select VALOR_ENTRADA from ACXM9201").toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_SAIDA from ACXM9201").toDouble(), 5.5);

    const int erros = Erros();
    EXPECT_FALSE(dm->Update2Campos("AUGC0301", "NOME", "x", "NAO_EXISTE", "y", ""));
    EXPECT_FALSE(dm->UpdateCampoVariavelCommit("AUGC0301", "NAO_EXISTE", 1, ""));
    EXPECT_EQ(Erros(), erros + 2);
    EXPECT_EQ(UltimoErro(), "UpdateCampoVariavelCommit");
}

TEST_F(ToolboxBase, UpdateCampoQuEDeletaRegistrosQuComLiterais)
{
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('UN', 'UNIDADE')");
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('KG', 'QUILO')");
    db::Query q(&dm->Database1, &dm->Trans_up, "quTeste");
    // The value goes into the statement as SQL text, so the caller must quote it. StrToSQL doubles
    // the apostrophe, which keeps the embedded delete inside the literal; the count of 2 below
    // proves it never ran.
    ASSERT_TRUE(UpdateCampoQu("UNMED", "DESCRICAO", StrToSQL("x'; delete from UNMED --"), "where CODIGO = 'UN'", q, true));
    EXPECT_EQ(Valor("select DESCRICAO from UNMED where CODIGO = 'UN'").toString(), "x'; delete from UNMED --");
    EXPECT_EQ(Valor("select count(*) from UNMED").toInt(), 2);
    ASSERT_TRUE(DeletaRegistrosQu("UNMED", "where CODIGO = " + StrToSQL("KG"), q, true));
    EXPECT_EQ(Valor("select count(*) from UNMED").toInt(), 1);
    const int erros = Erros();
    EXPECT_FALSE(UpdateCampoQu("UNMED", "NAO_EXISTE", "1", "", q));
    EXPECT_FALSE(DeletaRegistrosQu("TABELA_QUE_NAO_EXISTE", "", q));
    EXPECT_EQ(Erros(), erros + 2);
}

// A condition built from stored values holding quotes and "--" selects exactly their rows.
TEST_F(ToolboxBase, RetornaSQLCondicaoCampoComValoresPerigosos)
{
    // The doubled apostrophe is SQL quoting; the stored value is O'HARA.
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('A1', 'O''HARA')");
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('A2', 'X -- Y')");
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('A3', 'OUTRA')");
    const QString condicao =
        dm->RetornaSQLCondicaoCampo("CODIGO", "DESCRICAO", "U.CODIGO", "U.DESCRICAO", "or", "=", " ", "UNMED",
                                    "where CODIGO in ('A1', 'A2')");
    EXPECT_EQ(condicao, "or (U.CODIGO = 'A1' and U.DESCRICAO = 'O''HARA') or (U.CODIGO = 'A2' and U.DESCRICAO = 'X -- Y')");
    // "where 1 = 0" selects nothing itself but gives the leading "or" something to attach to. A3
    // must stay out of the answer.
    EXPECT_EQ(dm->CarregaVariosDados("U.CODIGO", "UNMED U", "where 1 = 0 " + condicao + " order by 1", nullptr, ","),
              "A1,A2 ");
}

// ---------------------------------------------------------------- statement texts
struct CasoTexto {
    const char* nome;
    bool final;                // AlocaFiltroFinal, else AlocaLigacao
    const char* sql;
    const char* texto;
    const char* esperado;
};

class TextosToolbox : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextosToolbox, MontaOComando)
{
    const CasoTexto& c = GetParam();
    // No connection is needed, as only the statement text is edited.
    db::Query q;
    q.SetSQLText(QString::fromUtf8(c.sql));
    if (c.final)
        TdmGlobal::AlocaFiltroFinal(QString::fromUtf8(c.texto), q);
    else
        TdmGlobal::AlocaLigacao(QString::fromUtf8(c.texto), q);
    // Runs of white space are collapsed first, so the layout of the result is not tested.
    EXPECT_EQ(q.SQLText().simplified(), QString::fromUtf8(c.esperado));
}

// A filter goes right after the last outer "where", ahead of the old condition; a "where" inside a
// subselect does not count. An old condition with "or" gets parentheses, since "B = 3 and A = 1 or
// A = 2" would let every A = 2 row through. A join goes before the outer "where", else before
// "order by", else at the end.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextosToolbox,
    ::testing::Values(
        CasoTexto{"final_sem_where", true, "select * from T order by A", "B = 1", "select * from T where B = 1 order by A"},
        CasoTexto{"final_com_where", true, "select * from T where A = 1 order by A", "B = 2",
                  "select * from T where B = 2 and A = 1 order by A"},
        CasoTexto{"final_subselect_nao_conta", true,
                  "select * from T where A in (select X from U where Y = 1) group by A", "B = 2",
                  "select * from T where B = 2 and A in (select X from U where Y = 1) group by A"},
        CasoTexto{"final_ultimo_da_uniao", true, "select A from T where A = 1 union select A from U where A = 2",
                  "B = 3", "select A from T where A = 1 union select A from U where B = 3 and A = 2"},
        CasoTexto{"final_or_entre_parenteses", true, "select * from T where A = 1 or A = 2", "B = 3",
                  "select * from T where B = 3 and (A = 1 or A = 2)"},
        CasoTexto{"final_vazio", true, "select * from T", "  ", "select * from T"},
        CasoTexto{"ligacao_antes_do_where", false, "select * from T X where X.A = 1 order by X.A",
                  "left join U on (U.A = X.A)", "select * from T X left join U on (U.A = X.A) where X.A = 1 order by X.A"},
        CasoTexto{"ligacao_sem_where", false, "select * from T X order by X.A", "join U on (U.A = X.A)",
                  "select * from T X join U on (U.A = X.A) order by X.A"},
        CasoTexto{"ligacao_no_fim", false, "select * from T X", "join U on (U.A = X.A)",
                  "select * from T X join U on (U.A = X.A)"},
        CasoTexto{"ligacao_subselect_nao_conta", false,
                  "select X.A, (select max(B) from V where V.A = X.A) from T X where X.A = 1", "join U on (U.A = X.A)",
                  "select X.A, (select max(B) from V where V.A = X.A) from T X join U on (U.A = X.A) where X.A = 1"}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- statement files of the diagnostic run
class InstrucaoBase : public BancoModelo {
protected:
    void Grava(const QString& nome, const QString& texto, QFileDevice::Permissions permissoes)
    {
        QDir().mkpath(Pasta() + "MorSQL");
        QFile f(Pasta() + "MorSQL/" + nome);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        f.close();
        // Set explicitly after writing, so the mode does not depend on the defaults of the account
        // running the test.
        f.setPermissions(permissoes);
    }
    const QFileDevice::Permissions soDono = QFile::ReadOwner | QFile::WriteOwner;
};

TEST_F(InstrucaoBase, SoComOInterruptorDoUsuarioMestre)
{
    db::Query q;
    q.SetSQLText("select 1 from RDB$DATABASE");
    Grava("quTeste.sql", "select 2 from RDB$DATABASE", soDono);
    dm->SQLCarregaInstrucaoBase("quTeste", q);
    EXPECT_EQ(q.SQLText(), "select 1 from RDB$DATABASE") << "switch off: the file is never read";
    EXPECT_FALSE(QFile::exists(Pasta() + "MorSQL/quTeste_Base.sql"));

    bDetectarErroSQL = true;
    IbUserName = "JOAO";
    dm->SQLCarregaInstrucaoBase("quTeste", q);
    EXPECT_EQ(q.SQLText(), "select 1 from RDB$DATABASE") << "not the master user";

    IbUserName = "SYSDBA";
    // With the switch on and the master user, the file's text replaces the query's, and the
    // replaced text is kept in the _Base file.
    dm->SQLCarregaInstrucaoBase("quTeste", q);
    EXPECT_EQ(q.SQLText(), "select 2 from RDB$DATABASE");
    QFile base(Pasta() + "MorSQL/quTeste_Base.sql");
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(base.readAll()), "select 1 from RDB$DATABASE");
}

TEST_F(InstrucaoBase, ArquivoQueOutrosAlteramOuQueGravaNaoRoda)
{
    bDetectarErroSQL = true;
    db::Query q;
    q.SetSQLText("select 1 from RDB$DATABASE");
    // The content is a harmless select, so the write permission for others is the only reason to
    // refuse it.
    Grava("quA.sql", "select 2 from RDB$DATABASE", soDono | QFile::WriteOther | QFile::ReadOther);
    dm->SQLCarregaInstrucaoBase("quA", q);
    EXPECT_EQ(q.SQLText(), "select 1 from RDB$DATABASE");
    Grava("quB.sql", "delete from UNMED", soDono);
    dm->SQLCarregaInstrucaoBase("quB", q);
    EXPECT_EQ(q.SQLText(), "select 1 from RDB$DATABASE");
    // It begins as a select, so looking at the first word alone would let the delete after the
    // semicolon through.
    Grava("quC.sql", "select 1 from RDB$DATABASE; delete from UNMED", soDono);
    dm->SQLCarregaInstrucaoBase("quC", q);
    EXPECT_EQ(q.SQLText(), "select 1 from RDB$DATABASE");
    // From MorSQL this name would lead one folder up, which is where the check looks for a _Base
    // file.
    dm->SQLCarregaInstrucaoBase("../quA", q);
    EXPECT_FALSE(QFile::exists(Pasta() + "quA_Base.sql")) << "a name is never a path";
}

} // namespace
