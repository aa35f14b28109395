// The split of a document into receivable instalments: the division and its roundings, the due dates of the
// payment-term tables, the sequences, the credits consumed first, and the refusals that leave nothing of the
// split behind.
#include "BancoFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

// Splits documents into receivable instalments and compares the rows stored in ACRC5001 with
// expected values and dates. SetUp writes the company modes, operations and payment-term tables; a
// test then adjusts them by SQL, takes its arguments from Args and runs them through Divide, and
// Parcelas reads the result back as one line of text. The company row is held by an open dataset,
// so a test that changes a mode by plain SQL has to reopen it before splitting. Numbering goes on
// after the stored sequences, so a test that reuses the document number after a successful split
// empties ACRC5001 first. Refusals are judged by the last message on tela and the number of rows
// left.
class Desdobra : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the statements below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        Executa("update EA set CRDESDOBRASEMCENTAVO = 'N', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'S', "
                "CRPREVISAOCX = 'N', CRCONTACORRENTE = 'N', AT_PRECO_VENDA = 'N' where CODIGO = '01'");
        Executa("update AUGC0301 set CODIGO_REPRESENTACAO = '00003' where CODIGO_CLIENTE = '00001'");
        // Operations 510 and 520 may generate instalments; 530 below is the one that refuses them,
        // which RecusasAntesDeEscreverNadaFica relies on.
        Executa("update AFVC0901 set OFGERARPARCELAS = 'S', TIPO_OP = '2' where COD_OP in (510, 520)");
        Executa("insert into AFVC0901 (COD_OP, OFGERARPARCELAS, TIPO_OP) values (530, 'N', '2')");
        Executa("insert into AFVC0901 (COD_OP, OFGERARPARCELAS, TIPO_OP) values (570, 'S', '7')");
        Tabela("T3", 3);
        Tabela("T4", 4);
        Tabela("T1", 1, "DIA__INICIAL = '0', TVQUITARPARCELA = null");
        // An open dataset keeps the row it has already read; closing and opening it makes the
        // modes updated above visible to the split.
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    void Tabela(const QString& codigo, int vezes, const QString& atribuicao = {})
    {
        // By default the first instalment falls 30 days after the document and the others 30 days
        // apart.
        Executa(QString("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, "
                        "TVQUITARPARCELA) values ('%1', 'Tabela %1', %2, '30', '30', 'A')")
                    .arg(codigo)
                    .arg(vezes));
        // The extra assignments run as a second statement on the same row, so they can also
        // replace a default given above, as T1 does with its initial day.
        if (!atribuicao.isEmpty())
            Executa("update AFVT0101 set " + atribuicao + " where CODIGO = '" + codigo + "'");
    }
    // The fixture's split: document 000100 of 00001 in "01", 10/01/2024, operation 510, no series.
    static ArgumentosDesdobra Args(double valor, const QString& tabela)
    {
        // The value and the document total start out equal, and both operation codes are 510. A
        // test changes the returned copy where it needs something else.
        ArgumentosDesdobra a;
        a.valor = valor;
        a.totalDocumento = valor;
        a.tabela = tabela;
        a.documento = "000100";
        a.cliente = "00001";
        a.filial = "01";
        a.dataDocumento = QDateTime(QDate(2024, 1, 10), QTime(0, 0));
        a.operacaoDocumento = "510";
        a.operacao = "510";
        return a;
    }
    // The stored instalments of 000100 in sequence order: "value due" each.
    QString Parcelas(const QString& extra = "DATA_VENCIMENTO")
    {
        // The inner query sorts the rows before they are joined, and the numeric cast fixes two
        // decimals. The name in extra is pasted into the SQL, so it must be a date column of
        // ACRC5001. A null date becomes '-', because concatenating a null would make the whole
        // entry null and drop it from the list. Rows of the credit band, from 1000 up, are listed
        // too.
        return Valor("select list(t, ' | ') from (select cast(SEQUENCIA as integer) || ':' || "
                     "trim(cast(cast(VALOR_DOCUMENTO as numeric(15,2)) as varchar(20))) || ' ' || "
                     "coalesce(cast(cast(" + extra + " as date) as varchar(10)), '-') t from ACRC5001 "
                     "where NUMERO_DOCUMENTO = '000100' and CODIGO_CLIENTE = '00001' order by SEQUENCIA)")
            .toString();
    }
    // Counts the whole table, not just document 000100, so a row left under any number shows up.
    int Titulos() { return Valor("select count(*) from ACRC5001").toInt(); }
    void Divide(const ArgumentosDesdobra& a)
    {
        // When the split throws, Confirma is skipped and the exception goes on to the test, which
        // has to deal with it.
        F().DesdobraContasReceber(a);
        Confirma();
    }
};

TEST_F(Desdobra, TresParcelasComVencimentosEPrevisao)
{
    // 100.00 / 3 gives 33.33 and leaves 0.01, which mode "N" puts on the first instalment. The
    // dates are 10/01 + 30 = 09/02, + 30 = 10/03 (February 2024 has 29 days) and + 30 = 09/04.
    Divide(Args(100.00, "T3"));
    EXPECT_EQ(Parcelas(), "1:33.34 2024-02-09 | 2:33.33 2024-03-10 | 3:33.33 2024-04-09");
    // The forecast is the day after the due date, moved to Monday if that is a weekend day: Friday
    // 09/02 gives Monday 12/02, Sunday 10/03 gives Monday 11/03, Tuesday 09/04 gives Wednesday
    // 10/04.
    EXPECT_EQ(Parcelas("CRDATAPREVISAO"), "1:33.34 2024-02-12 | 2:33.33 2024-03-11 | 3:33.33 2024-04-10");
    EXPECT_EQ(Parcelas("CRVENCIMENTOORIGINAL"), Parcelas());
    // With distinct, a single entry in the result proves that the three rows agree. PAG10 holds
    // the whole 100 of the document rather than the instalment's share, and 00003 is the
    // representative SetUp gave the customer.
    EXPECT_EQ(Valor("select list(distinct CODIGO_VENDEDOR || '/' || TVCODIGO || '/' || cast(PAG10 as integer) || '/' || "
                    "coalesce(SITUACAO_DOCUMENTO, '') || '/' || TIPO_DOCUMENTO) from ACRC5001")
                  .toString()
                  .trimmed(),
              "00003/T3/100/ /2");
}

TEST_F(Desdobra, ArredondamentoPorModo)
{
    struct Caso {
        const char* modo;
        double valor;
        const char* tabela;
        const char* opcoes;
        const char* parcelas;
    };
    // "U" cuts the shares to cents and the last takes the rest: 200.00 gives 66.66, 66.66, 66.68.
    // "S" uses whole units and the first takes the rest: 68, 66, 66. "N" rounds and corrects the
    // first, downwards too: 3 x 66.67 = 200.01, so it drops to 66.66. DP_DOC is the first
    // instalment's percentage: 30 % of 1000.00 leaves 700.00 / 3 = 233.33, and the missing cent
    // makes it 300.01. The "Q" dates equal 30-day steps counted from 16/01, the "M" dates steps
    // counted from 01/02.
    const Caso casos[] = {
        {"U", 100.00, "T3", nullptr, "1:33.33 2024-02-09 | 2:33.33 2024-03-10 | 3:33.34 2024-04-09"},
        {"S", 100.00, "T3", nullptr, "1:34.00 2024-02-09 | 2:33.00 2024-03-10 | 3:33.00 2024-04-09"},
        {"N", 200.00, "T3", nullptr, "1:66.66 2024-02-09 | 2:66.67 2024-03-10 | 3:66.67 2024-04-09"},
        {"U", 200.00, "T3", nullptr, "1:66.66 2024-02-09 | 2:66.66 2024-03-10 | 3:66.68 2024-04-09"},
        {"S", 200.00, "T3", nullptr, "1:68.00 2024-02-09 | 2:66.00 2024-03-10 | 3:66.00 2024-04-09"},
        {"N", 1000.00, "T4", "DP_DOC = 30",
         "1:300.01 2024-02-09 | 2:233.33 2024-03-10 | 3:233.33 2024-04-09 | 4:233.33 2024-05-09"},
        {"N", 1000.00, "T4", "DP_DOC = 40",
         "1:400.00 2024-02-09 | 2:200.00 2024-03-10 | 3:200.00 2024-04-09 | 4:200.00 2024-05-09"},
        {"N", 100.00, "T3", "TVDIAFIXO = 15", "1:33.34 2024-02-15 | 2:33.33 2024-03-15 | 3:33.33 2024-04-15"},
        {"N", 100.00, "T3", "TVTIPOESPECIFICO = 'Q'", "1:33.34 2024-02-15 | 2:33.33 2024-03-16 | 3:33.33 2024-04-15"},
        {"N", 100.00, "T3", "TVTIPOESPECIFICO = 'M'", "1:33.34 2024-03-02 | 2:33.33 2024-04-01 | 3:33.33 2024-05-01"},
    };
    for (const Caso& c : casos) {
        // Rows of the previous case would push the new sequences to 4 and beyond.
        Executa("delete from ACRC5001");
        Executa(QString("update EA set CRDESDOBRASEMCENTAVO = '%1' where CODIGO = '01'").arg(c.modo));
        // Clears the options in all tables, since a case sets only its own and would otherwise
        // inherit those of the case before.
        Executa("update AFVT0101 set DP_DOC = 0, TVDIAFIXO = 0, TVTIPOESPECIFICO = null");
        if (c.opcoes)
            Executa(QString("update AFVT0101 set %1 where CODIGO = '%2'").arg(c.opcoes, c.tabela));
        // The mode was changed by plain SQL, so the company dataset must read its row again before
        // the split.
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
        Divide(Args(c.valor, c.tabela));
        EXPECT_EQ(Parcelas(), c.parcelas) << c.modo << " " << c.valor << " " << (c.opcoes ? c.opcoes : "");
    }
}

TEST_F(Desdobra, DiaDaSemanaDoClienteETipoDaEntrada)
{
    // Day 2 is Monday and day 6 is Friday. Friday 09/02 moves to 12/02, Sunday 10/03 to 11/03 and
    // Tuesday 09/04 to 15/04. The 30 days are counted from the unmoved date: from 12/02 the second
    // would reach 13/03 and land on 18/03.
    Executa("update AUGC0301 set CLDIASEMANA = '2' where CODIGO_CLIENTE = '00001'");
    Executa("update AFVT0101 set TVDIASEMANA = '6' where CODIGO = 'T3'");
    Divide(Args(100.00, "T3"));
    // the customer's Monday wins over the table's Friday
    EXPECT_EQ(Parcelas(), "1:33.34 2024-02-12 | 2:33.33 2024-03-11 | 3:33.33 2024-04-15");
    EXPECT_EQ(Parcelas("CRDATAPREVISAO"), "1:33.34 2024-02-13 | 2:33.33 2024-03-12 | 3:33.33 2024-04-16");
    Executa("delete from ACRC5001");
    // With the customer's Monday still set, the first due date checked at the end would move from
    // 09/02 to 12/02.
    Executa("update AUGC0301 set CLDIASEMANA = null where CODIGO_CLIENTE = '00001'");
    // With type "P" and a down payment of 30 %, only the first instalment gets document type 7;
    // the other three keep type 2.
    Executa("update AFVT0101 set DP_DOC = 30, TVTIPOESPECIFICO = 'P' where CODIGO = 'T4'");
    Divide(Args(1000.00, "T4"));
    EXPECT_EQ(Valor("select list(trim(TIPO_DOCUMENTO), ',') from (select TIPO_DOCUMENTO from ACRC5001 "
                    "order by SEQUENCIA)")
                  .toString(),
              "7,2,2,2");
    EXPECT_EQ(Parcelas().section(" | ", 0, 0), "1:300.01 2024-02-09");
}

TEST_F(Desdobra, ContinuaAposAsParcelasGravadas)
{
    // Without the overwrite flag, stored instalments are kept and the new ones are numbered after
    // the highest of them, here 4 to 6.
    for (int s = 1; s <= 3; ++s)
        Titulo("00001", "000100", s, "01", "VALOR_DOCUMENTO = 10, DATA_VENCIMENTO = '2024-01-01'");
    Divide(Args(100.00, "T3"));
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer), ',') from (select SEQUENCIA from ACRC5001 "
                    "order by SEQUENCIA)")
                  .toString(),
              "1,2,3,4,5,6");
}

TEST_F(Desdobra, RecusasAntesDeEscreverNadaFica)
{
    struct Caso {
        const char* operacao;
        const char* tabela;
        double valor;
        const char* opcoes;
        const char* mensagem;
    };
    // Each row breaks one condition. Table "ZZ" does not exist, and a missing table and a zero
    // value share one message. In the last row the closing semicolon adds no fifth day:
    // '0;30;60;90;' counts as 4 against 3 instalments.
    const Caso casos[] = {
        {"530", "T3", 100, nullptr, "Operação/Transação configurada para não gerar parcelamento!"},
        {"510", "ZZ", 100, nullptr, "Tabela de vencimento não informada ou documento com valor zerado"},
        {"510", "T3", 0, nullptr, "Tabela de vencimento não informada ou documento com valor zerado"},
        {"510", "T3", 100, "QUANTAS_VEZES = 0", "Tabela de Vencimento cadastrado com 0 (Zero) número de vezes."},
        {"510", "T3", 400, "VALOR_MINIMO = 500",
         "Parcelamento da venda Abortado! Valor a ser parcelado é menor que o valor mínimo estabelecido no cadastro "
         "dessa tabela de vencimento."},
        {"510", "T3", 90, "TVMANUAL = 'S', TVMANUALDIAS = '0;30;60;90;'",
         "Tabela de vencimento com 4 dias manuais para 3 parcelas. Parcelamento cancelado."},
    };
    for (const Caso& c : casos) {
        // Two neighbouring cases expect the same text, so the earlier message has to go or it
        // could satisfy the later case.
        tela->Clear();
        // Puts T3 back to a table that can be split, so that the case fails for its own reason and
        // not for one left by the previous case.
        Executa("update AFVT0101 set QUANTAS_VEZES = 3, VALOR_MINIMO = 0, TVMANUAL = 'N', TVMANUALDIAS = null "
                "where CODIGO = 'T3'");
        if (c.opcoes)
            Executa(QString("update AFVT0101 set %1 where CODIGO = 'T3'").arg(c.opcoes));
        ArgumentosDesdobra a = Args(c.valor, c.tabela);
        // Only this code changes while operacaoDocumento stays 510, so it is the one that decides
        // whether instalments are allowed.
        a.operacao = c.operacao;
        try {
            // An EAbort is accepted but not required; any other exception fails the test. What
            // counts is the message and the empty table.
            Divide(a);
        } catch (const db::EAbort&) {
        }
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem)) << c.mensagem;
        EXPECT_EQ(Titulos(), 0) << c.mensagem;
    }
}

TEST_F(Desdobra, FalhaDeUmaParcelaDesfazAsAnteriores)
{
    // From 01/03, the first instalment falls on 31/03, which exists. The next one falls in April,
    // which has no day 31, so the failure comes when one instalment has already been handled.
    Executa("update AFVT0101 set TVDIAFIXO = 31 where CODIGO = 'T3'");
    ArgumentosDesdobra a = Args(100.00, "T3");
    a.dataDocumento = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    EXPECT_ANY_THROW(Divide(a));
    EXPECT_TRUE(tela->LastMessage().startsWith(
        "Falha na inserção da parcela nº \"2\" do documento \"000100\" cliente código \"00001\"\r"))
        << tela->LastMessage().toStdString();
    EXPECT_TRUE(tela->LastMessage().contains("Dia fixo 31 não existe no mês de vencimento 04/2024."));
    // The exception kept Divide from reaching its own Confirma, so it is called here before
    // counting; a first instalment left behind would then make the count 1.
    Confirma();
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(Desdobra, DiasManuaisEDiaInvalido)
{
    // Manual days are each counted from the document date, not from the previous instalment: 10/01
    // + 0, + 30 = 09/02, + 60 = 10/03. Added one after another they would end on 09/04.
    Executa("update AFVT0101 set TVMANUAL = 'S', TVMANUALDIAS = '0;30;60;' where CODIGO = 'T3'");
    Divide(Args(90.00, "T3"));
    EXPECT_EQ(Parcelas(), "1:30.00 2024-01-10 | 2:30.00 2024-02-09 | 3:30.00 2024-03-10");
    Executa("delete from ACRC5001");
    // The manual list is switched off so that the split depends on the variable day, which is not
    // a number here.
    Executa("update AFVT0101 set TVMANUAL = 'N', TVMANUALDIAS = null, DIA_VARIAVEIL = 'x' where CODIGO = 'T3'");
    EXPECT_ANY_THROW(Divide(Args(90.00, "T3")));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Dia Variável da Tabela de Vencimento Inválido"));
    Confirma();
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(Desdobra, CreditoConsumidoAntesDasParcelas)
{
    Titulo("00001", "000903", 1, "01",
           "VALOR_DOCUMENTO = 40, SITUACAO_DOCUMENTO = 'C', TIPO_DOCUMENTO = 'CR', DATA_VENCIMENTO = '2024-01-01'");
    ArgumentosDesdobra a = Args(100.00, "T3");
    a.usarCreditos = true;
    Divide(a);
    // The consumed credit no longer exists under its own number; it is now the paid row at
    // sequence 1000 of the document.
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000903'").toInt(), 0);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || '/' || cast(VALOR_PAGO as numeric(15,2)) from ACRC5001 "
                    "where NUMERO_DOCUMENTO = '000100' and SEQUENCIA = 1000")
                  .toString(),
              "*/40.00");
    // The instalments divide what the credit left: 100.00 - 40.00 = 60.00, or 20.00 each. The
    // fourth entry of the list is the credit row, so only the first three are compared.
    EXPECT_EQ(Parcelas().section(" | ", 0, 2), "1:20.00 2024-02-09 | 2:20.00 2024-03-10 | 3:20.00 2024-04-09");
}

// A table of fixed days ("F") moves each due date to the next listed day, in the next month when none is left;
// the original due date and the forecast keep the computed date.
TEST_F(Desdobra, TabelaDeDiasFixos)
{
    // The days are inserted with 20 before 5, so the right answer cannot come from taking the rows
    // in the order they were stored.
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (1, 'T3', 20)");
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (2, 'T3', 5)");
    struct Caso {
        QDate data, esperado;
    };
    // days 5 and 20: the 12th goes to the 20th, the 25th to the 5th of the next month, a listed day stays
    const Caso casos[] = {{QDate(2024, 3, 12), QDate(2024, 3, 20)}, {QDate(2024, 3, 25), QDate(2024, 4, 5)},
                          {QDate(2024, 3, 20), QDate(2024, 3, 20)}, {QDate(2024, 12, 31), QDate(2025, 1, 5)},
                          {QDate(2024, 3, 5), QDate(2024, 3, 5)}};
    for (const Caso& c : casos)
        EXPECT_EQ(F().TVRetornarDiaFixoVencimento("T3", c.data), c.esperado) << c.data.toString("dd/MM/yyyy").toStdString();
    // a table without listed days has no date to give
    EXPECT_ANY_THROW(F().TVRetornarDiaFixoVencimento("T4", QDate(2024, 3, 12)));

    // 10/01 + 15 = 25/01 -> 05/02; + 30 = 24/02 -> 05/03; + 30 = 25/03 -> 05/04
    Executa("update AFVT0101 set TVTIPOESPECIFICO = 'F', DIA__INICIAL = '15' where CODIGO = 'T3'");
    // The next step starts from the computed date, not the moved one: counted from 05/02, the
    // second instalment would reach 06/03 and go to 20/03 instead of 05/03.
    Divide(Args(90.00, "T3"));
    EXPECT_EQ(Parcelas(), "1:30.00 2024-02-05 | 2:30.00 2024-03-05 | 3:30.00 2024-04-05");
    EXPECT_EQ(Parcelas("CRVENCIMENTOORIGINAL"), "1:30.00 2024-01-25 | 2:30.00 2024-02-24 | 3:30.00 2024-03-25");
    // Thursday 25/01 -> Friday; Saturday 24/02 -> Monday 26/02; Monday 25/03 -> Tuesday
    EXPECT_EQ(Parcelas("CRDATAPREVISAO"), "1:30.00 2024-01-26 | 2:30.00 2024-02-26 | 3:30.00 2024-03-26");
}

// A table of explicit due dates writes its own instalments: as many as the consecutive dates filled, each its
// percentage of the value (or an equal share), the last one taking what the rounding left.
TEST_F(Desdobra, TabelaDeVencimentosVariaveis)
{
    struct Caso {
        const char* nome;
        double valor;
        const char* tabela;
        const char* parcelas;
    };
    // T3 still says three times in all cases, yet one and four instalments come out: the filled
    // dates decide the number, and the 30-day steps play no part.
    const Caso casos[] = {
        // 100 / 3 = 33.33, 33.33 and 33.33 + (100 - 99.99) = 33.34
        {"tres datas", 100.00,
         "VENCIMENTO_VAR1 = '15/02/2024', VENCIMENTO_VAR2 = '15/03/2024', VENCIMENTO_VAR3 = '15/04/2024'",
         "1:33.33 2024-02-15 | 2:33.33 2024-03-15 | 3:33.34 2024-04-15"},
        // the second date empty: only the first counts
        {"segunda vazia", 100.00, "VENCIMENTO_VAR1 = '15/02/2024', VENCIMENTO_VAR3 = '15/04/2024'", "1:100.00 2024-02-15"},
        // 50 %, 30 % and 20 % of 200.00
        {"percentuais", 200.00,
         "VENCIMENTO_VAR1 = '15/02/2024', VENCIMENTO_VAR2 = '15/03/2024', VENCIMENTO_VAR3 = '15/04/2024', "
         "PARCELA_VAR1 = 50, PARCELA_VAR2 = 30, PARCELA_VAR3 = 20",
         "1:100.00 2024-02-15 | 2:60.00 2024-03-15 | 3:40.00 2024-04-15"},
        // four dates, the fourth in its own date column: 20.00 / 4 = 5.00 each
        {"quatro datas", 20.00,
         "VENCIMENTO_VAR1 = '15/02/2024', VENCIMENTO_VAR2 = '15/03/2024', VENCIMENTO_VAR3 = '15/04/2024', "
         "TVVENCIMENTOVAR4 = '2024-05-15'",
         "1:5.00 2024-02-15 | 2:5.00 2024-03-15 | 3:5.00 2024-04-15 | 4:5.00 2024-05-15"},
    };
    for (const Caso& c : casos) {
        Executa("delete from ACRC5001");
        // A case fills only some of these columns, so dates and percentages of the previous one
        // must be emptied or they would add instalments or change the shares.
        Executa("update AFVT0101 set VENCIMENTO_VAR1 = null, VENCIMENTO_VAR2 = null, VENCIMENTO_VAR3 = null, "
                "TVVENCIMENTOVAR4 = null, PARCELA_VAR1 = 0, PARCELA_VAR2 = 0, PARCELA_VAR3 = 0 where CODIGO = 'T3'");
        Executa(QString("update AFVT0101 set %1 where CODIGO = 'T3'").arg(c.tabela));
        Divide(Args(c.valor, "T3"));
        EXPECT_EQ(Parcelas(), c.parcelas) << c.nome;
        // A single distinct entry shows that all rows of the case carry the same remark, origin
        // "N" and table, and the full value of the document in PAG10 whatever their own share is.
        EXPECT_EQ(Valor("select list(distinct trim(OBSERVACAO) || '/' || CRORIGEM || '/' || TVCODIGO || '/' || "
                        "cast(PAG10 as numeric(15,2))) from ACRC5001")
                      .toString(),
                  "Vcto.Var.Tab.:T3/N/T3/" + QString::number(c.valor, 'f', 2))
            << c.nome;
    }
}

// Overwriting a document with instalments 1 and 2, both questions answered "Sim": they go and the new
// instalments start at 1 again (100.00 in three: 33.34, 33.33, 33.33).
TEST_F(Desdobra, SobrescreverRecomecaNaPrimeira)
{
    for (int s : {1, 2})
        Titulo("00001", "000100", s, "01", "VALOR_DOCUMENTO = 70, DATA_VENCIMENTO = '2024-01-20'");
    // The answers are used in the order given, one for each of the two questions; a piece of the
    // question's text is enough to match it.
    tela->AnswerQuestion("Sim", "Deseja Sobreescrev").AnswerQuestion("Sim", "Tem certeza de que deseja continuar?");
    ArgumentosDesdobra a = Args(100.00, "T3");
    // This flag is what separates the case from ContinuaAposAsParcelasGravadas: without it the two
    // old rows would stay and the new ones would start at 3.
    a.sobrescrever = true;
    Divide(a);
    EXPECT_EQ(Parcelas(), "1:33.34 2024-02-09 | 2:33.33 2024-03-10 | 3:33.33 2024-04-09");
}

// Holidays are the agenda's rows of kind "F"; a weekend day is a working day here.
TEST_F(Desdobra, DiasUteisPelosFeriados)
{
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'F', '2024-02-13')");
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (2, 'A', '2024-02-14')");
    EXPECT_TRUE(F().DiaUtil(QDate(2024, 2, 11)));    // a Sunday without a holiday row
    EXPECT_FALSE(F().DiaUtil(QDate(2024, 2, 13)));
    EXPECT_TRUE(F().DiaUtil(QDate(2024, 2, 14)));    // an agenda row of another kind
    // Any day of the month can be passed, and the whole month is counted: the 20th still gives all
    // of February.
    EXPECT_EQ(F().DiasUteisMes(QDate(2024, 2, 20)), 28);   // 29 days of February 2024 less one holiday
    EXPECT_EQ(F().DiasUteisMes(QDate(2024, 3, 1)), 31);
}

} // namespace

// Every title of a split shows the names of its own codes (customer, branch, bank, operation), though a new
// title's defaults name another branch and bank first, and a name changed between two splits is read again.
TEST_F(Desdobra, NomesDasParcelasDeCadaDesdobramento)
{
    Executa("insert into EA (CODIGO, NOME) values ('02', 'Filial Centro')");
    Executa("insert into AUGC0901 (CODIGO_BANCO, NOME_BANCO) values ('001', 'Banco Um')");
    Executa("insert into AUGC0901 (CODIGO_BANCO, NOME_BANCO) values ('341', 'Banco Tres')");
    Executa("update AFVC0901 set DESC_OP_NF = 'Venda' where COD_OP = 510");
    Executa("update AFVC0901 set DESC_OP_NF = 'Venda a prazo' where COD_OP = 520");
    Executa("update AUGC0301 set NOME = 'Comercial Norte' where CODIGO_CLIENTE = '00001'");
    // SetUp turns the forecast off for the company; it is turned on here, and each split also asks
    // for it, so that the routine replaced below gets called.
    Empresa("CRPREVISAOCX = 'S'");
    // The name of branch 01 comes from the base fixture, so it is read rather than written into
    // the expected text.
    const QString matriz = Valor("select NOME from EA where CODIGO = '01'").toString();
    // each title as the forecast of its instalment sees it
    QStringList vistos;
    // Keeps a copy of the current routine so it can be put back at the end.
    const auto previsao = financeiro::RotinasPrevisaoRecibo().InserirCXPrevisao;
    financeiro::RotinasPrevisaoRecibo().InserirCXPrevisao =
        [&](const QString&, const QString&, const QString&, const QString&, const QString&, const QString&,
            const QString&, double, double, bool, const QString&, int, int) {
            // When the routine is called, the receivables dataset stands on the title of that
            // instalment, so its name fields can be read directly.
            db::DataSet& r = F().quReceber;
            QStringList nomes;
            for (const char* c : {"NOME", "FILIALNOME", "NOME_BANCO", "DESC_OP_NF"})
                nomes << r.FieldByName(c).AsString().trimmed();
            vistos << nomes.join('/');
        };
    struct Caso {
        const char* documento;
        const char* filial;
        const char* banco;
        const char* operacao;
        const char* nomeCliente;   // set before the split
        QString nomes;
    };
    // The second split changes branch, bank and operation, and keeps the customer code but renames
    // the customer, so names kept from the first split would show. "Venda a prazo" belongs to 520,
    // the code in operacao; operacaoDocumento is still 510.
    const Caso casos[] = {
        {"000100", "02", "341", "510", nullptr, "Comercial Norte/Filial Centro/Banco Tres/Venda"},
        {"000200", "01", "001", "520", "Comercial Norte Sul", "Comercial Norte Sul/" + matriz + "/Banco Um/Venda a prazo"},
    };
    for (const Caso& c : casos) {
        if (c.nomeCliente)
            Executa(QString("update AUGC0301 set NOME = '%1' where CODIGO_CLIENTE = '00001'").arg(c.nomeCliente));
        vistos.clear();
        ArgumentosDesdobra a = Args(100.00, "T3");
        a.documento = c.documento;
        a.filial = c.filial;
        a.banco = c.banco;
        a.operacao = c.operacao;
        a.previsao = true;
        Divide(a);
        // Three equal entries check two things: the routine ran once for each instalment, and the
        // names were right from the first title to the last.
        EXPECT_EQ(vistos.join(" | ").toStdString(), QStringList({c.nomes, c.nomes, c.nomes}).join(" | ").toStdString())
            << c.documento;
    }
    // The replacement refers to local variables of this test and must not stay installed after
    // they are gone.
    financeiro::RotinasPrevisaoRecibo().InserirCXPrevisao = previsao;
}
