// Planning quantities: in transit, returned, the estimate for a number of stock days and the batch of
// minimum and maximum stocks.
#include "BancoDocumentos.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Checks stock planning figures for one product, with sales, returns and purchase order lines
// written straight to the tables. Estimates are compared as returned, while the minimum and
// maximum stocks are read back from the product row. The batch takes its options and dates from
// answers queued on tela, in the order in which it asks for them.
class Planejamento : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(1, "TIPO_OP = '1'");
        Operacao(4, "TIPO_OP = 'D', OFORIGEMDEVOLUCAO = 'C'");
        Operacao(5, "TIPO_OP = 'D', OFORIGEMDEVOLUCAO = 'F'");
        Produto("P1");
    }
    QString Dia(const QDate& d) const { return d.toString("dd/MM/yyyy"); }
    // Fixes the product, the 30 stock days and the other switches, so a test varies only the
    // dates, the returns and the open orders.
    double Estimada(const QString& de, const QString& ate, bool devolucoes = false, bool ocAberta = false)
    {
        return Fiscal().CalculaQuantidadeEstimada("P1", de, ate, 30, 0, false, false, false, false, ocAberta, {},
                                                  false, false, false, devolucoes, false);
    }
    double Campo(const QString& coluna)
    {
        return Valor("select " + coluna + " from ACEC1101 where CODIGO = 'P1'").toDouble();
    }
};

TEST_F(Planejamento, EstimativaPelasVendasDoPeriodo)
{
    const QDate d1(2026, 4, 1), d30(2026, 4, 30);
    Item("P1", 1, "01", 40, d1, QTime(9, 0));
    Item("P1", 1, "01", 20, d30, QTime(18, 0));
    Item("P1", 1, "01", 99, d30, QTime(9, 0), "BAIXA = 'C'");      // cancelled
    Item("P1", 4, "01", 6, d30, QTime(9, 0));                      // returned by a customer
    Item("P1", 5, "01", 8, d30, QTime(9, 0));                      // returned to a supplier: not a return
    // 40 + 20 = 60 sold in 30 days, projected over 30 stock days, gives 60. The sale at 18:00
    // shows that the last day counts in full. With returns it is 60 - 6 = 54.
    EXPECT_DOUBLE_EQ(Estimada(Dia(d1), Dia(d30)), 60);
    EXPECT_DOUBLE_EQ(Estimada(Dia(d1), Dia(d30), true), 54);
    EXPECT_DOUBLE_EQ(Estimada(Dia(d30), Dia(d1)), 0);              // end before start
    EXPECT_DOUBLE_EQ(Estimada("  /  /    ", Dia(d30)), 0);
    EXPECT_THROW(Estimada("31/02/2026", Dia(d30)), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Data Inválida");

    // an over-received order item adds nothing in transit but lowers the open quantity
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA, OCITBAIXADO)"
            " values (1, 1, 'P1', 10, 4, 'O')");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (1, 2, 'P1', 5, 9)");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXADO) values (1, 3, 'P1', 7, 'C')");
    EXPECT_DOUBLE_EQ(Fiscal().RetornaProdutoQuantidadeTransito("P1"), 6);
    // In transit is 10 - 4 = 6, with the over-received line counted as 0. The open quantity also
    // takes its 5 - 9 = -4 and the 7 of the line marked 'C', so 60 - 9 = 51.
    EXPECT_DOUBLE_EQ(Estimada(Dia(d1), Dia(d30), false, true), 60 - (6 - 4 + 7));
}

TEST_F(Planejamento, MinimoEMaximoDoLote)
{
    // sales of 60 over the 30 days up to today
    const QDate hoje = QDate::currentDate(), inicio = hoje.addDays(-29);
    Item("P1", 1, "01", 60, inicio, QTime(9, 0));
    tela->AnswerQuestion("Sim", "Deseja calcular estoque Máximo?").AnswerNumber(50)
        .AnswerQuestion("Sim", "Deseja calcular estoque Mínimo?").AnswerNumber(10)
        .AnswerDate(inicio).AnswerDate(hoje);
    Fiscal().ProdutoCalcularEstoqueMinimoMaximo({}, false, true, false, false);
    // The percentages are added to the estimate of 60: 10% gives a minimum of 66 and 50% a maximum
    // of 90.
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE_MINIMO"), 66);
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE_MAXIMO"), 90);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com Sucesso!");

    // the fixed minimum ends today and doubles the estimate
    tela->AnswerDate(inicio);
    // Only the start date is queued here; 60 doubled gives 120.
    Fiscal().ProdutoCalcularEstoqueMinimoMaximo("P1", false, false, true, true);
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE_MINIMO"), 120);

    // a unit without fractions: 7.5 becomes 7
    Executa("insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values (1, 'UN', 'N')");
    Executa("update ACEC1101 set UNIDADE_MEDIDA = 'UN' where CODIGO = 'P1'");
    // The single sale becomes 7.5, so the estimate is 7.5 as well. Refusing the percentage leaves
    // it unchanged until the unit cuts off the fraction.
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 7.5");
    tela->AnswerQuestion("Não", "Deseja calcular estoque Mínimo?").AnswerDate(inicio).AnswerDate(hoje);
    Fiscal().ProdutoCalcularEstoqueMinimoMaximo("P1", false, false, false, true);
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE_MINIMO"), 7);
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace
