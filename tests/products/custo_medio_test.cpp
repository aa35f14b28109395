// The average cost of an entry in its four modes, its change log and the history lookups it starts from.
#include "BancoCustos.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Checks the average cost returned for an entry against hand calculations, along with the log rows
// it leaves and the lookups of earlier costs. Flags in the call choose the mode: considered cost,
// PEPS, stock value, or the general average. The helpers build a history from a zero stock count,
// an earlier entry and the current one, and the calculation then works from those rows. The
// product's stored average is shared state: a call that changes it also sets the starting point of
// the next call's log.
const QDate diaCusto = QDate(2026, 3, 10);
const QTime horaCusto = QTime(10, 0);

class CustoMedio : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        Operacao(10, "5");
        Operacao(20, "1");
        Local("001", "01");
        Local("002", "02");
        Local("003", "03");
    }
    // considered-cost mode for an entry of `q` units at the considered cost `c`, at the day and hour above
    double Considerado(double q, double c, const QString& local = {})
    {
        // The total passed is q x c, so the value and the considered cost agree; the flag before
        // the second c selects this mode.
        return C().RetornaCustoMedioProduto("P1", diaCusto, q, q * c, true, false, local, false, 0, true, c, horaCusto, "01");
    }
    void EntradaAnterior(double q, double custoMedio)
    {
        // A count of zero well before both entries makes the past position depend on the items
        // alone.
        Balanco("P1", 0, diaCusto.addDays(-60));
        Documento(1, 10);
        Item(1, 10, "P1", q, q * custoMedio, diaCusto.addDays(-9), QTime(9, 0),
             "MEITCUSTOMEDIO = " + QString::number(custoMedio));
    }
    void EntradaAtual(double q, double total)
    {
        // EntradaAnterior has already written the count when it ran first, so it is added only if
        // no item exists yet. Call EntradaAnterior before this method, or the count is written
        // twice.
        if (Conta("ACEM14IT", "where SERIE = 'AC'") == 0)
            Balanco("P1", 0, diaCusto.addDays(-60));
        Documento(2, 10);
        Item(2, 10, "P1", q, total, diaCusto, horaCusto);
    }
    int Logs(const QString& condicao = {}) { return Conta("ACEC11LOG", condicao); }
};

TEST_F(CustoMedio, CustoConsideradoPondeaEstoqueAnteriorEGravaOLog)
{
    Produto("P1", "PRCUSTOMEDIO = 5");
    Posicao("P1", "001", 20);
    EntradaAnterior(10, 5);
    EntradaAtual(10, 70);
    ASSERT_EQ(Logs(), 0);
    // Ten units at 5 and ten at 7 average 6. The log takes its quantity from the stock position of
    // 20 instead, so the difference of 1 is worth 20 there.
    EXPECT_DOUBLE_EQ(Considerado(10, 7), 6.00);
    ASSERT_EQ(Logs(), 1);
    EXPECT_EQ(Logs("where ACFILIAL = '01' and ACPRODUTO = 'P1' and QUANTIDADE = 20 and CUSTOMEDIOANTERIOR = 5 and "
                   "CUSTOMEDIOATUAL = 6 and DIFERENCA = 1 and DIFERENCATOTAL = 20"),
              1);
}

struct CasoConsiderado {
    const char* nome;
    double anterior;       // units of the earlier entry (0: none); a negative one is an exit
    double custoAnterior;  // its average cost
    double esperado;
};

class CustoConsiderado : public CustoMedio, public ::testing::WithParamInterface<CasoConsiderado> {};

TEST_P(CustoConsiderado, PosicaoPassadaEUltimoCusto)
{
    const CasoConsiderado& c = GetParam();
    Produto("P1");
    if (c.anterior > 0) {
        EntradaAnterior(c.anterior, c.custoAnterior);
    } else if (c.anterior < 0) {
        EntradaAnterior(2, c.custoAnterior);
        Documento(3, 20);
        // Turns the earlier entry of 2 into the negative position asked for: for -4 the exit is 2
        // + 4 = 6 units.
        Item(3, 20, "P1", 2 - c.anterior, 0, diaCusto.addDays(-5), QTime(9, 0));
    }
    EntradaAtual(10, 70);
    // An earlier stock with a cost of zero is left out of the average: ten units at 0 and ten at 7
    // give 7, not 3.50.
    EXPECT_DOUBLE_EQ(Considerado(10, 7), c.esperado);
}

// A negative position counts as none, and with no stock the entry's own considered cost is the average.
INSTANTIATE_TEST_SUITE_P(Casos, CustoConsiderado, ::testing::Values(
    CasoConsiderado{"primeira_compra", 0, 0, 7.00},
    CasoConsiderado{"estoque_anterior", 10, 5, 6.00},
    CasoConsiderado{"posicao_negativa", -4, 5, 7.00},
    CasoConsiderado{"posicao_negativa_sem_custo", -4, 0, 7.00},
    CasoConsiderado{"custo_anterior_zero", 10, 0, 7.00}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CustoMedio, ClienteTrintaETresGuardaQuatroCasas)
{
    Produto("P1");
    EntradaAnterior(10, 5);
    EntradaAtual(10, 71.2345);
    // (50 + 71.2345) / 20 = 6.061725, kept to two decimals here and to four once the customer is
    // 33.
    EXPECT_DOUBLE_EQ(Considerado(10, 7.12345), 6.06);
    Empresa("UGESPECIFICOEMPRESA = 33");
    EXPECT_DOUBLE_EQ(Considerado(10, 7.12345), 6.0617);
}

TEST_F(CustoMedio, UmaSoEntradaTomaOCustoDeAbertura)
{
    Produto("P1", "PRCUSTOMEDIOCONVERSAO = 4.5");
    Posicao("P1", "001", 0);
    Executa("update ACEC11PO set POCUSTOMEDIOCONVERSAO = 3.25 where PRCODIGO = 'P1'");
    EntradaAtual(10, 70);
    Executa("update ACEM14IT set MEITCUSTOMEDIO = 7, LECODIGO = '001' where DOCUMENTO = 2");
    // Starting at -1 shows whether each result was really written, since 0 is a valid answer.
    double ultimo = -1, penultimo = -1, considerado = -1, penultimoConsiderado = -1;
    // One second past the entry's hour, so that the entry counts as history; asked at its exact
    // hour, it does not.
    RetornaUltimos2CustosMedioProduto("P1", {}, {}, diaCusto, QTime(10, 0, 1), ultimo, penultimo, considerado,
                                      penultimoConsiderado);
    EXPECT_DOUBLE_EQ(ultimo, 7);
    EXPECT_DOUBLE_EQ(penultimo, 4.5);
    RetornaUltimos2CustosMedioProduto("P1", {}, "001", diaCusto, QTime(10, 0, 1), ultimo, penultimo, considerado,
                                      penultimoConsiderado);
    // With a location given, the opening cost comes from that location's position row, 3.25,
    // instead of the product's 4.5.
    EXPECT_DOUBLE_EQ(penultimo, 3.25);
    // before the entry there is no history: the last cost is the opening one
    RetornaUltimos2CustosMedioProduto("P1", {}, {}, diaCusto, horaCusto, ultimo, penultimo, considerado, penultimoConsiderado);
    EXPECT_DOUBLE_EQ(ultimo, 4.5);
    EXPECT_DOUBLE_EQ(penultimo, 0);
}

TEST_F(CustoMedio, PepsSobreOEstoqueAtual)
{
    Produto("P1", "PRCUSTOMEDIO = 1");
    EntradaAnterior(10, 4);
    EntradaAtual(5, 50);
    Executa("update ACEM14IT set TOTAL_IPI_ITEM = 5 where DOCUMENTO = 2");
    // The stock is 10 + 5 = 15 units. The earlier ten are worth 40; the current five are worth 57,
    // which is their 50, the IPI of 5 and the 2 passed in the call.
    EXPECT_NEAR(C().RetornaCustoMedioProduto("P1", diaCusto, 5, 50, true, false, {}, true, 2, false, 0, horaCusto, "01"),
                97.0 / 15, 1e-9);
    // no stock left (and less than none): no cost
    for (double saida : {15.0, 18.0}) {
        Documento(int(saida), 20);
        // An hour after the entry: this mode looks at the stock as it is now, so a later exit
        // still empties it.
        Item(int(saida), 20, "P1", saida, 0, diaCusto, QTime(11, 0));
        EXPECT_DOUBLE_EQ(C().RetornaCustoMedioProduto("P1", diaCusto, 5, 50, true, false, {}, true, 2, false, 0, horaCusto, "01"),
                         0);
        // Removes the exit so that the next one starts from 15 units again: 15 leaves 0, 18 leaves
        // -3.
        Executa(QString("delete from ACEM14IT where DOCUMENTO = %1").arg(int(saida)));
    }
}

struct CasoValorEstoque {
    const char* nome;
    double estoque, custo, valor, quantidade;
    // Whether the entry's units are added to the stock in the divisor; its value is added either
    // way.
    bool somaEntrada;
    double esperado;
};

class ValorEstoque : public CustoMedio, public ::testing::WithParamInterface<CasoValorEstoque> {};

TEST_P(ValorEstoque, DivideOValorPeloEstoque)
{
    const CasoValorEstoque& c = GetParam();
    Produto("P1", QString("ESTOQUE = %1, PCO_CUSTO = %2, PRCUSTOMEDIO = 4.4").arg(c.estoque).arg(c.custo));
    // With 10 in stock at 3 and an entry of 5 for 50, the value is 30 + 50 = 80, over 15 units or
    // over 10. A stock of -5 gives 50 / 5 = 10, and with no stock and no entry the stored average
    // of 4.4 is returned.
    EXPECT_NEAR(C().RetornaCustoMedioProduto("P1", diaCusto, c.quantidade, c.valor, c.somaEntrada, false, {}, false, 0,
                                             false, 0, horaCusto, "01"),
                c.esperado, 1e-9);
}

// Without stock to spread over, the entry's unit cost (or the cost the product had) instead of the stock's
// value written as a cost.
INSTANTIATE_TEST_SUITE_P(Casos, ValorEstoque, ::testing::Values(
    CasoValorEstoque{"com_a_entrada", 10, 3, 50, 5, true, 80.0 / 15},
    CasoValorEstoque{"sem_a_entrada", 10, 3, 50, 5, false, 8.00},
    CasoValorEstoque{"estoque_negativo", -5, 3, 50, 5, false, 10.00},
    CasoValorEstoque{"sem_estoque_nem_entrada", 0, 3, 0, 0, false, 4.4}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CustoMedio, MediaGeralSemQuantidadeDaZero)
{
    Produto("P1", "PRCUSTOMEDIO = 4.4");
    EntradaAnterior(-5, 4);
    EntradaAtual(5, 50);
    // The quantities cancel out, -5 + 5 = 0, and the result is 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(C().RetornaCustoMedioProduto("P1", diaCusto, 5, 50, true, true, {}, false, 0, false, 0, horaCusto, "01"), 0);
    // Changes the quantity alone: the row keeps its value of -5 x 4 = -20, hence the negative term
    // in the sum below.
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 5 where DOCUMENTO = 1");
    EXPECT_DOUBLE_EQ(C().RetornaCustoMedioProduto("P1", diaCusto, 5, 50, true, true, {}, false, 0, false, 0, horaCusto, "01"),
                     (-20.0 + 50) / 10);
}

TEST_F(CustoMedio, LogPorFilialComEstoque)
{
    Produto("P1", "PRCUSTOMEDIO = 5");
    Posicao("P1", "001", 20);
    Posicao("P1", "002", 10);
    Posicao("P1", "003", 5, 5);
    EntradaAnterior(10, 5);
    EntradaAtual(10, 70);
    Considerado(10, 7);
    EXPECT_EQ(Logs(), 2);
    // The rows of one change carry the same ACDATA, so they can be read as a group.
    EXPECT_EQ(Valor("select count(distinct ACDATA) from ACEC11LOG").toInt(), 1);
    // Each branch is logged with its own stock: the average rose from 5 to 6, so 10 units make a
    // difference of 10.
    EXPECT_EQ(Logs("where ACFILIAL = '02' and QUANTIDADE = 10 and DIFERENCATOTAL = 10"), 1);
    EXPECT_EQ(Logs("where ACFILIAL = '03'"), 0);
    // the same cost again: nothing new
    Considerado(10, 7);
    EXPECT_EQ(Logs(), 2);
}

TEST_F(CustoMedio, DoisItensDoProdutoNaMesmaExecucaoGuardamDuasLinhas)
{
    Produto("P1", "ESTOQUE = 10, PCO_CUSTO = 3, PRCUSTOMEDIO = 3");
    Posicao("P1", "001", 10);
    EXPECT_DOUBLE_EQ(C().RetornaCustoMedioProduto("P1", diaCusto, 5, 50, false, false, {}, false, 0, false, 0, horaCusto, "01"), 8);
    // (10 x 3 + 70) / 10 = 10: the stock is still valued at PCO_CUSTO, not at the 8 just returned.
    // The log does start from that 8, and its row must not replace the first one.
    EXPECT_DOUBLE_EQ(C().RetornaCustoMedioProduto("P1", diaCusto, 5, 70, false, false, {}, false, 0, false, 0, horaCusto, "01"), 10);
    EXPECT_EQ(Logs(), 2);
    EXPECT_EQ(Logs("where CUSTOMEDIOANTERIOR = 8 and CUSTOMEDIOATUAL = 10"), 1);
}

TEST_F(CustoMedio, UltimoCustoDoPeriodoPelosQuatroPassos)
{
    Produto("P1");
    // Looks the cost up afresh on each call. The steps below bring in a row dated later than the
    // last one, 31 January, 20 February, 2 March and 5 March, and the newest is expected to win
    // whichever table holds it.
    auto periodo = [&] { return RetornaUltimoCustoMedioPeriodo("P1", "01", true, diaCusto, "000"); };
    EXPECT_DOUBLE_EQ(periodo(), 0);
    Executa("insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLLOCAL, LECODIGO, BLPRECOMEDIO) "
            "values ('P1', '2026-01-31', '01', '001', 2.5)");
    EXPECT_DOUBLE_EQ(periodo(), 2.5);
    EntradaAnterior(10, 3.333);
    Executa("update ACEM14IT set DATA = '2026-02-20' where DOCUMENTO = 1");
    EXPECT_DOUBLE_EQ(periodo(), 3.33);
    Executa("insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLLOCAL, LECODIGO, BLPRECOMEDIO) "
            "values ('P1', '2026-03-02', '01', '001', 4.25)");
    EXPECT_DOUBLE_EQ(periodo(), 4.25);
    Executa("update ACEM14IT set DATA = '2026-03-05' where DOCUMENTO = 1");
    EXPECT_DOUBLE_EQ(periodo(), 3.33);
    Empresa("UGESPECIFICOEMPRESA = 33");
    // For customer 33 the item's cost comes back with its third decimal, where the others get
    // 3.33.
    EXPECT_DOUBLE_EQ(periodo(), 3.333);
}

TEST_F(CustoMedio, CustoConsideradoDoItemPelaProcedure)
{
    Produto("P1");
    Documento(2, 10);
    Item(2, 10, "P1", 4, 40, diaCusto, horaCusto, "TOTAL_IPI_ITEM = 4.02");
    // (40 + 4.02) / 4 = 11.005, rounded up to 11.01. An item sequence that does not exist gives 0.
    EXPECT_DOUBLE_EQ(C().RetornaCustoMedioItemSP("2", "01", "00001", "10", "01", sequencia), 11.01);
    EXPECT_DOUBLE_EQ(C().RetornaCustoMedioItemSP("2", "01", "00001", "10", "01", 99), 0);
}

TEST_F(CustoMedio, CustoFixoDoMarkup)
{
    EXPECT_DOUBLE_EQ(C().RetornaCustoFixoMarkup(), 0);
    Executa("insert into ACEM14MC (MCSEQUENCIA, PRCODIGO, MCUSUARIO, MCMARGEMPER) values (1, 'MARKUP', 'MARKUP', 6)");
    Executa("insert into ACEM14MC (MCSEQUENCIA, PRCODIGO, MCUSUARIO, MCMARGEMPER) values (2, 'MARKUP', 'MARKUP', 4)");
    // Same product key but another user, so its 9 stays out of the sum: 6 + 4 = 10.
    Executa("insert into ACEM14MC (MCSEQUENCIA, PRCODIGO, MCUSUARIO, MCMARGEMPER) values (3, 'MARKUP', 'OUTRO', 9)");
    EXPECT_DOUBLE_EQ(C().RetornaCustoFixoMarkup(), 10);
}

} // namespace
