// The data corrections of the manual upgrade window, on small fixtures: the rows before and after, the notices,
// and a failure that leaves every row as it was.
#include "BancoEsquema.h"
#include "schema/upgrade/Correcoes.h"
#include "schema/upgrade/Quadros.h"
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

using namespace schema;

namespace teste {
namespace {

// Compared as the whole list of notices, so a run must give this one notice and no other.
constexpr const char* SUCESSO = "Operação efetuada com sucesso!";
// Only the start of the notice; the cause that follows differs from failure to failure, so it is
// checked with startsWith.
constexpr const char* FALHA_CAUSA = "Não foi possível executar o comando.\rCausa do Erro: ";

// Each test writes its rows through copia, runs one numbered line of the upgrade through e() and
// reads the rows back. The notices of the run gather in avisos. Telefones and Lotes derive from
// this class to share the helpers.
class Correcoes : public BancoEsquema {
protected:
    // The window runs the line; lines from 60 on ask nothing first.
    void Linha(int linha)
    {
        // Tests run a line more than once, and each set of expectations is about the last run
        // alone.
        avisos.clear();
        // A failed ASSERT leaves only this helper; the test that called it goes on to its own
        // expectations.
        ASSERT_TRUE(ExecutarLinhaAtualizacao(e(), linha));
    }
    QString Data(const QString& sql)
    {
        // Two kinds of nothing stay apart: a null cell reads "-", while a query that finds no row
        // reads "sem linha".
        const auto c = Celulas(sql, "-");
        return c.isEmpty() ? QString("sem linha") : c.front().front();
    }
    void Documento(int numero, const QString& serie, const QString& saida, const QString& operacaoP = "")
    {
        // The number fills %1 first, then one call fills the three texts together, so a percent
        // sign inside a text is not taken for a place marker. %3 and %4 bring their own quotes
        // because either can be the word null: a null QString for saida, an empty one for
        // operacaoP.
        copia->Exec(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA_SAIDA,"
                            " OPERACAOP) values (%1, '%2', '01', 'C1', 5102, %3, %4)")
                        .arg(numero).arg(serie, saida.isNull() ? "null" : "'" + saida + "'",
                             operacaoP.isEmpty() ? "null" : "'" + operacaoP + "'"));
    }
    QString Saida(int documento)
    {
        // Looks up by number alone, so a test must not use the same document number in two series.
        return Data(QString("select MEDATASAIDA from ACEM1401 where DOCUMENTO = %1").arg(documento));
    }
};

// ---- lines 89 and 102: the exit date from its text

TEST_P(Correcoes, DataDeSaidaEmUmComandoELinhaALinha)
{
    Documento(1, "1", "15/03/24");
    Documento(2, "1", "1/3/24");
    Documento(3, "1", " 1/ 3/24");
    Documento(4, "1", "15/03/2024");
    Documento(5, "AC", "15/03/24");
    Documento(6, "1", "31/02/24");    // reads as no date: the one statement of line 89 fails whole

    Linha(89);
    EXPECT_EQ(avisos, QStringList{"Não foi possível realizar comando"});
    EXPECT_EQ(Saida(1), "-") << "nothing written by a failed statement";

    copia->Exec("update ACEM1401 set DATA_SAIDA = '31/2/24' where DOCUMENTO = 6");
    Linha(89);
    EXPECT_EQ(avisos, QStringList{SUCESSO});
    EXPECT_EQ(Saida(1), "2024-03-15");
    EXPECT_EQ(Saida(2), "-") << "fewer than 8 characters";
    EXPECT_EQ(Saida(3), "-") << "a blank among the 8";
    EXPECT_EQ(Saida(4), "-") << "a four-digit year is left to the row-by-row correction";
    EXPECT_EQ(Saida(5), "2024-03-15") << "line 89 takes every series";

    copia->Exec("update ACEM1401 set MEDATASAIDA = null where DOCUMENTO = 5");
    QList<QPair<int, int>> barra;
    // Records each progress call as position and maximum, so the test can check the number of rows
    // listed and the closing call.
    e().Ctx().Progresso = [&barra](int posicao, int maximo) { barra << qMakePair(posicao, maximo); };
    Linha(102);
    EXPECT_EQ(Saida(2), "2024-03-01");
    EXPECT_EQ(Saida(3), "2024-03-01") << "blanks removed first";
    EXPECT_EQ(Saida(4), "2024-03-15");
    EXPECT_EQ(Saida(5), "-") << "series AC keeps no exit date";
    EXPECT_EQ(Saida(6), "-");
    // All failures of a run share one notice. The count of one further down shows that document 6
    // is the only one in it, and that document 5 is left out without a word.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("Procedimento executado com sucesso.\r Não foi possível ajustar o documento 6(31/2/24), pois "))
        << avisos[0].toStdString();
    EXPECT_EQ(avisos[0].count("Não foi possível"), 1);
    ASSERT_GE(barra.size(), 3);
    EXPECT_EQ(barra.front(), qMakePair(0, 4 + 2)) << "four rows listed, maximum rows + 2";
    EXPECT_EQ(barra.back(), qMakePair(0, 0)) << "hidden at the end";

    // a second run takes up only the row still without a date
    barra.clear();
    Linha(102);
    EXPECT_EQ(barra.front(), qMakePair(0, 1 + 2));
}

// ---- line 103: birth dates, two-digit years by the century window

TEST_P(Correcoes, DataDeNascimento)
{
    struct Caso { const char* codigo; const char* texto; const char* esperado; };
    // A two-digit year is read in the 2000s unless that lies after today: 60 would be 2060 and
    // becomes 1960. A four-digit year is taken as written, with blanks allowed inside the text.
    // The result for 49 rests on today being before 2049.
    const std::vector<Caso> casos = {
        {"00001", "10/05/60", "1960-05-10"},
        {"00002", "01/01/49", "1949-01-01"},     // 2049 would be after today
        {"00003", "02/ 3/2001", "2001-03-02"},
        {"00004", "  /  /  ", "-"},
        {"00005", "32/13/99", "-"},
    };
    // %1 stands twice in the statement and both are filled, so client 00005 is named "Cliente
    // 00005", the name the notice is expected to show.
    for (const auto& c : casos)
        copia->Exec(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, DATA_NASCIMENTO) values ('%1', 'Cliente %1', '%2')")
                        .arg(c.codigo, c.texto));
    Linha(103);
    for (const auto& c : casos)
        EXPECT_EQ(Data(QString("select CLDATANASCIMENTO from AUGC0301 where CODIGO_CLIENTE = '%1'").arg(c.codigo)),
                  c.esperado) << c.codigo;
    // Clients 00004 and 00005 both end without a date, yet the first one named is 00005: a mask
    // with only blanks between the slashes counts as not filled in, not as a failure.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("Procedimento executado com sucesso.\r Não foi possível ajustar a data de "
                                     "nascimento do cliente 00005-Cliente 00005(32/13/99), pois "))
        << avisos[0].toStdString();
}

// ---- line 82: the pending-order reference

TEST_P(Correcoes, ReferenciaDaPendencia)
{
    // The four rows cover a number of five characters, which is copied, one of six, which is not,
    // a row whose reference is already filled and must keep it, and a row with no number.
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, NUMERO_O_COM) values ('1', '12345')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, NUMERO_O_COM) values ('2', '123456')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, NUMERO_O_COM, VECODIGOPENDENCIA) values ('3', '777', '99')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO) values ('4')");
    Linha(82);
    EXPECT_EQ(avisos, QStringList{SUCESSO});
    EXPECT_EQ(Linhas("select NUMERO_PEDIDO, coalesce(VECODIGOPENDENCIA, '-') from AVEC8501 order by 1"),
              "1 12345, 2 -, 3 99, 4 -");
}

// ---- line 95: telephones

class Telefones : public Correcoes {
protected:
    void SetUp() override
    {
        // The framework calls only the most derived SetUp, so the base one has to be called here,
        // before copia is used.
        Correcoes::SetUp();
        copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE, TELEFONE1, TELEFONE2) values ('00001', '(11)98765-4321', '(11) 3333-4444')");
        copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE, TELEFONE1) values ('00002', '11 98765432')");
        // Both partners have code 00001 and differ only in FTIPO. An update that looked for the
        // code alone would write one partner's number over the other's.
        copia->Exec("insert into AUGC0501 (FCOD, FTIPO, FFONE1) values ('00001', 'F', '(21)2222-3333')");
        copia->Exec("insert into AUGC0501 (FCOD, FTIPO, FFONE1) values ('00001', 'O', '(31)O''Neil')");
        copia->Exec("insert into AUGC3701 (ANCODIGO, ANTELEFONE) values (1, '(11)9876-5432')");
    }
    QString Clientes()
    {
        // The backup of TELEFONE1 is read beside the number, so one comparison shows both the new
        // form and the text kept from before.
        return Linhas("select CODIGO_CLIENTE, coalesce(TELEFONE1, '-'), coalesce(TELEFONE1_BACKUP, '-'),"
                      " coalesce(TELEFONE2, '-') from AUGC0301 order by 1", " | ");
    }
};

TEST_P(Telefones, UmEspacoDepoisDoDDD)
{
    Linha(95);
    EXPECT_EQ(avisos, QStringList{SUCESSO});
    // "(11)98765-4321" loses its punctuation and gets a blank after the two digits of the area
    // code: "11 987654321". "11 98765432" already has that form, so it is not rewritten and gets
    // no backup.
    EXPECT_EQ(Clientes(), "00001 11 987654321 (11)98765-4321 11 33334444 | 00002 11 98765432 - -");
    EXPECT_EQ(Linhas("select FTIPO, FFONE1, FFONE1_BACKUP from AUGC0501 order by 1", " | "),
              "F 21 22223333 (21)2222-3333 | O 31 O'Neil (31)O'Neil")
        << "each partner keeps its own number; an apostrophe is only a character";
    EXPECT_EQ(Valor("select ANTELEFONE from AUGC3701 where ANCODIGO = 1"), "11 98765432");
    EXPECT_EQ(Valor("select ANTELEFONE_BACKUP from AUGC3701 where ANCODIGO = 1"), "(11)9876-5432");

    // A backup taken again now would hold "11 987654321" and the number as first typed would be
    // lost.
    Linha(95);
    EXPECT_EQ(Clientes(), "00001 11 987654321 (11)98765-4321 11 33334444 | 00002 11 98765432 - -")
        << "a second run changes nothing, backups included";
}

TEST_P(Telefones, FalhaNaoDeixaNadaPelaMetade)
{
    // 13 digits in a column of 13: the blank makes it too long, after the other rows were rewritten
    copia->Exec("update AUGC0301 set CLTELEFONEENTREGA = '1234567890123' where CODIGO_CLIENTE = '00002'");
    // Read after the long number is in place, so it is the state just before the run.
    const QString antes = Clientes();
    Linha(95);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(FALHA_CAUSA)) << avisos[0].toStdString();
    EXPECT_EQ(Clientes(), antes);
    // The number that does not fit is in AUGC0301, but the partners and AUGC3701 must be unchanged
    // too: the three tables are corrected together or not at all.
    EXPECT_EQ(Valor("select FFONE1 from AUGC0501 where FTIPO = 'F'"), "(21)2222-3333");
    EXPECT_EQ(Valor("select ANTELEFONE from AUGC3701 where ANCODIGO = 1"), "(11)9876-5432");
}

TEST_P(Telefones, SoMestreEComConfirmacao)
{
    const QString antes = Clientes();
    QStringList perguntas;
    // Answers "Não" to whatever is asked and keeps the question, so the test sees both what was
    // asked and that a refusal changes nothing.
    e().Ctx().MostraPergunta = [&perguntas](const QString& p, const QStringList&) { perguntas << p; return QString("Não"); };
    Linha(95);
    EXPECT_EQ(perguntas, QStringList{PERGUNTA_TELEFONE_9_DIGITOS});
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(Clientes(), antes);

    QStringList erros;
    perguntas.clear();
    e().Ctx().IbUserName = "VENDEDOR";
    e().Ctx().MostraErro = [&erros](const QString& t) { erros << t; };
    // The callback that records questions is still set, so the empty list below shows that the
    // user is checked before anything is asked.
    Linha(95);
    EXPECT_EQ(erros, QStringList{"Apenas o usuário administrador pode realizar essa alteração"});
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(Clientes(), antes);
}

// ---- line 97: fiscal classifications from the products' NCM codes

TEST_P(Correcoes, ClassificacaoFiscalDoNCM)
{
    const bool gatilho = Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TRANSFERE_NCM'") == 1;
    if (gatilho)
        copia->Exec("alter trigger TRANSFERE_NCM inactive");
    copia->Exec("delete from AFVC1201");
    // The highest code is 6, so the next classification gets 7. One number is stored without dots
    // and one with them, to show that a product's code matches either form.
    copia->Exec("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (5, '87654321', 'sem pontos')");
    copia->Exec("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (6, '1111.22.33', 'com pontos')");
    const QStringList produtos = {"'P1', '1234.56.78', null", "'P2', '8765.43.21', null", "'P3', '1111.22.33', null",
                                  "'P4', '    .  .  ', '7'", "'P5', '12345678', null"};
    for (const QString& p : produtos)
        copia->Exec("insert into ACEC1101 (CODIGO, NCCODIGO, CLASSIFICACAO_FISCAL) values (" + p + ")");
    if (gatilho)
        copia->Exec("alter trigger TRANSFERE_NCM active");

    Linha(97);
    EXPECT_EQ(avisos, QStringList{"Atualização da Classificacao Fiscal realizada com sucesso."});
    // "1234.56.78" without its dots is "12345678", the code P5 already has, so the two products
    // share new classification 7. "8765.43.21" finds 5 in the same way.
    EXPECT_EQ(Linhas("select cast(CODIGO as integer), NUMERO_CF, DESCRICAO_CF from AFVC1201 order by 1"),
              "5 87654321 sem pontos, 6 1111.22.33 com pontos, 7 12345678 12345678")
        << "one new classification for 1234.56.78 and 12345678";
    EXPECT_EQ(Linhas("select CODIGO, coalesce(CLASSIFICACAO_FISCAL, '-') from ACEC1101 where CODIGO in"
                     " ('P1', 'P2', 'P3', 'P4', 'P5') order by 1"),
              "P1 7, P2 5, P3 6, P4 7, P5 7") << "P4 has no code and keeps its classification";

    Linha(97);
    EXPECT_EQ(Inteiro("select count(*) from AFVC1201"), 3) << "nothing registered twice";
}

// ---- lines 100 and 101: the lot and serial rows

class Lotes : public Correcoes {
protected:
    void Serie(int codigo, const QString& numero, const QString& produto, const QString& documento,
               const QString& serie, const QString& status = "X")
    {
        // The date from 2000 marks a row the line did not touch; a row it tried to match and could
        // not ends up null. Operation, client and place are fixed to the values the document
        // fixtures use.
        copia->Exec(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO,"
                            " CLCODIGO, MELOCAL, NSSTATUS, MEDATA) values (%1, '%2', '%3', '%4', '%5', '5102', 'C1',"
                            " '01', '%6', '2000-01-01 10:00:00')")
                        .arg(codigo).arg(numero, produto, documento, serie, status));
    }
};

TEST_P(Lotes, DataDoDocumento)
{
    // DATA has no time of day and HORAMOVIMENTO has one, so the result shows which column the time
    // comes from.
    copia->Exec("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA,"
                " HORAMOVIMENTO) values (10, 'C1', 5102, '1', 1, '01', 'P1', '2024-03-15 00:00:00',"
                " '2024-03-15 14:35:20')");
    Serie(1, "L1", "P1", "10", "1");
    Serie(2, "L1", "P2", "10", "1");      // no item of that product
    Serie(3, "L1", "P1", "", "1");        // no document: untouched
    Serie(4, "L1", "P1", "A7", "1");      // a code that is not a number matches nothing
    Linha(100);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(Data("select MEDATA from AUGC50NS where NSCODIGO = 1"), "2024-03-15");
    // 14 hours and 35 minutes give 14 * 100 + 35 = 1435; the 20 seconds of the item are cut to 0.
    EXPECT_EQ(Inteiro("select extract(hour from MEDATA) * 100 + extract(minute from MEDATA) from AUGC50NS"
                      " where NSCODIGO = 1"), 1435);
    EXPECT_EQ(Inteiro("select cast(extract(second from MEDATA) as integer) from AUGC50NS where NSCODIGO = 1"), 0);
    EXPECT_EQ(Data("select MEDATA from AUGC50NS where NSCODIGO = 2"), "-");
    EXPECT_EQ(Data("select MEDATA from AUGC50NS where NSCODIGO = 3"), "2000-01-01");
    EXPECT_EQ(Data("select MEDATA from AUGC50NS where NSCODIGO = 4"), "-");
}

TEST_P(Lotes, Disponibilidade)
{
    Documento(20, "1", "01/01/24");
    Documento(21, "1", "01/01/24", "CA");
    Serie(1, "L1", "P1", "", "AC");       // the count
    Serie(2, "L1", "P1", "20", "1");      // after the count: available
    Serie(3, "L2", "P1", "20", "1");
    Serie(4, "L2", "P1", "21", "1");      // a cancelling document: no row of L2 is available
    Serie(5, "L3", "P1", "20", "1");      // never counted
    Serie(6, "L1", "P2", "", "AC");       // another product's count does not count for P1
    Linha(101);
    EXPECT_EQ(avisos, QStringList{SUCESSO});
    // Rows with D are available. Row 2 follows its lot's count in row 1, and row 5 belongs to a
    // lot with no count. Rows 1 and 6 are counts and stay as they were, and document 21 holds back
    // both rows of L2.
    EXPECT_EQ(Linhas("select NSCODIGO, NSSTATUS from AUGC50NS order by 1"), "1 X, 2 D, 3 X, 4 X, 5 D, 6 X");
}

// A suite runs only for the class it is instantiated with, so each derived fixture needs its own
// line or its tests would not run. The values are the SQL dialects of the database.
INSTANTIATE_TEST_SUITE_P(Dialetos, Correcoes, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Dialetos, Telefones, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Dialetos, Lotes, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace
} // namespace teste
