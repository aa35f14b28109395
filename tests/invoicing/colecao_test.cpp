// A collection sold as one line: its components follow it on the invoice, numbered on from it, in the order of
// their descriptions, with the collection's quantity and their own prices.
#include "BancoNotaFiscal.h"

namespace {

using Colecao = BancoNotaFiscal;

TEST_F(Colecao, ComponentesSeguemALinhaDaColecao)
{
    Produto("COL123");
    Produto("CB", ", COD_EMB_COLECAO", ", '123'");
    Produto("CA", ", COD_EMB_COLECAO", ", '123'");
    Produto("CX", ", COD_EMB_COLECAO", ", '999'");
    Executa("update ACEC1101 set PCO_VENDA = 4, PCO_CUSTO = 2 where CODIGO = 'CA'");
    Pedido("00045");
    Item("00045", 1, "COL123", 2, 50.00);
    ASSERT_TRUE(Gera("00045"));
    const char* esperadas[] = {"COL123 2 100.00 ", "CA 2 8.00 COLECAO FECHADA 1", "CB 2 20.00 COLECAO FECHADA 1"};
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(Valor(QString("select trim(CODIGOPRODUTO) || ' ' || cast(QUNATIDADEPRODUTO as integer) || ' ' || "
                                "cast(VALOR_TOTAL_UNIT as numeric(15, 2)) || ' ' || coalesce(trim(OBSERVACAO_PRODUTO), '') "
                                "|| coalesce(' ' || MEITSEQUENCIAITEMORIGEM, '') from ACEM14IT where SEQUENCIA = %1")
                          .arg(s))
                      .toString(),
                  esperadas[s])
            << s;
    EXPECT_EQ(Conta("select ESTOQUE from ACEC1101 where CODIGO = 'CA'"), 98);
}

} // namespace

namespace {

// A discounted line of a closed-collection group takes, under PRGRUPODESCONTO "I", a line of no quantity worth the
// order line's AUX2 percentage of it; without that percentage nothing is added.
TEST_F(Colecao, GrupoDeDescontoGanhaLinhaSemQuantidade)
{
    Empresa("PRGRUPODESCONTO = 'I', PRODUTOSPORNOTAFISCAL = 10");
    struct Caso {
        const char* pedido;
        double aux2;
        int linhas;
    } casos[] = {{"00046", 20, 3}, {"00047", 0, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido);
        Executa("delete from ACEM14IT");
        Pedido(c.pedido);
        Item(c.pedido, 1, "P1", 2, 50.00, ", VEITCOMISSAO, AUX2", QString(", 3, %1").arg(c.aux2));
        Executa(QString("update AVEC85IT set DESCONTO = 10 where NUMERO_PEDIDO = '%1'").arg(c.pedido));
        Item(c.pedido, 2, "P2", 1, 5.00);
        ASSERT_TRUE(Gera(c.pedido));
        EXPECT_EQ(Conta("select count(*) from ACEM14IT"), c.linhas);
        if (c.linhas == 3) {
            EXPECT_EQ(Valor("select trim(CODIGOPRODUTO) || ' ' || cast(QUNATIDADEPRODUTO as integer) || ' ' || "
                            "cast(VALOR_TOTAL_UNIT as numeric(15, 2)) || ' ' || trim(OBSERVACAO_PRODUTO) || ' ' || "
                            "cast(MEITCOMISSAOPER as numeric(15, 2)) || ' ' || VEITSEQUENCIA from ACEM14IT where "
                            "SEQUENCIA = 1")
                          .toString(),
                      "P1 0 20.00 COLECAO FECHADA 3.00 1");
            EXPECT_EQ(Valor("select trim(CODIGOPRODUTO) from ACEM14IT where SEQUENCIA = 2").toString(), "P2");
        }
    }
}

} // namespace
