// The per-product quantity list of the order prints.
#include "BancoOrcamento.h"
#include "sales/uVendasImpressao.h"

namespace {

class Impressao : public BancoOrcamento {};

TEST_F(Impressao, QuantidadePorCodigoSomaAsLinhasDoProduto)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('00001', '00001', '01')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00001', 1, 'P1', 2, 10)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00001', 2, 'P1', 3, 10)");
    QStringList linhas{"antes"};
    PVImpressaoTotalPorCodigo("00001", linhas);
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("Código       ") + "      Qtde.", "P1           " + QString("       5,00")}));
}

} // namespace
