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
