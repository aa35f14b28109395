// A collection line expanded into the items of its products, in a document and in a purchase order.
#include "BancoDocumentos.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// C1 and C2 share collection 012, and their descriptions sort against their codes, "A PRIMEIRO"
// being C2. That tells an order by description from one by code. C3 belongs to 099 and must stay
// out of the expansion.
class Colecao : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(1, "TIPO_OP = '1'");
        Cliente("00001");
        Produto("C1", "DESCRICAO = 'B SEGUNDO', COD_EMB_COLECAO = '012', PCO_VENDA = 12, PCO_VDA_ANTERIOR = 10,"
                      " PCO_CUSTO = 6, PCO_MOEDA = 2, DESCONTO = 10");
        Produto("C2", "DESCRICAO = 'A PRIMEIRO', COD_EMB_COLECAO = '012', PCO_VENDA = 20, PCO_VDA_ANTERIOR = 15");
        Produto("C3", "COD_EMB_COLECAO = '099'");
    }
};

TEST_F(Colecao, ItensDoDocumentoNaOrdemDaDescricao)
{
    // Sequence 3 is the last one taken, so the items get 4 and 5 and the call returns 6. With
    // quantity 2 the totals come from PCO_VDA_ANTERIOR: 2 x 15 = 30 for C2 and 2 x 10 = 20 for C1,
    // where PCO_VENDA would give 40 and 24.
    const int proxima = Fiscal().BaixaEstoqueColecao("COL012", "000001", "01", "00001", "1", QDate(2026, 3, 10), 2,
                                                     3, 0, "00001", true, "COLECAO FECHADA", false, {}, "01");
    EXPECT_EQ(proxima, 6);
    EXPECT_EQ(Valor("select CODIGOPRODUTO from ACEM14IT where SEQUENCIA = 4").toString(), "C2");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL_UNIT from ACEM14IT where SEQUENCIA = 4").toDouble(), 30);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL_UNIT from ACEM14IT where SEQUENCIA = 5").toDouble(), 20);
    EXPECT_TRUE(bAtualizarEstoque);
    // no product: the next sequence only
    EXPECT_EQ(Fiscal().BaixaEstoqueColecao("COL555", "000001", "01", "00001", "1", QDate(2026, 3, 10), 2, 7, 0, {},
                                           false, {}, false, {}, "01"),
              8);
}

TEST_F(Colecao, PedidoDeCompraPelaBaseDePreco)
{
    QStringList chamadas;
    Fiscal().ItensCompra.Fechar = [&] { chamadas << "fechar"; };
    Fiscal().ItensCompra.Reabrir = [&] { chamadas << "reabrir"; };
    struct Caso {
        const char* base;
        double totalC1;
    };
    int pedido = 0;
    // C1 is ordered 3 times with its 10% discount: 3 x 10 x 0.9 = 27 on the former price, 16.2 on
    // cost 6, 5.4 on 2 and, with no base named, 32.4 on the sale price 12.
    for (const Caso& c : {Caso{"ANTERIOR", 27}, Caso{"CUSTO", 16.2}, Caso{"moeda", 5.4}, Caso{"", 32.4}}) {
        SCOPED_TRACE(c.base);
        Fiscal().AbreColecaoCompras("COL012", ++pedido, 0, 3, c.base);
        const QVariantMap r = Fiscal().Ler("select SEQ, VALOR_TOTAL, QUANTIDADE_RECEBIDA from ACOC80IT"
                                           " where NUMERO_PEDIDO = :P and CODIGO = 'C1'", {pedido});
        EXPECT_NEAR(r.value("VALOR_TOTAL").toDouble(), c.totalC1, 1e-9);
        EXPECT_EQ(r.value("SEQ").toInt(), 2);   // after "A PRIMEIRO"
        EXPECT_DOUBLE_EQ(r.value("QUANTIDADE_RECEBIDA").toDouble(), 0);
    }
    // Four orders, each closing the items once and reopening them once.
    EXPECT_EQ(chamadas.size(), 8);
    EXPECT_EQ(chamadas.value(0), "fechar");
    EXPECT_EQ(chamadas.value(1), "reabrir");
}

} // namespace
