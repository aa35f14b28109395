// The exit invoices of a queued order: the series by the company's rules, as many invoices as the lines per
// invoice ask (products and services counted apart), the header taken from the order, and the refusal of an
// operation that is not an exit.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include <QString>

namespace saida_cego {

class NotaDeSaida : public BancoNotaFiscal {
protected:
    QStringList Linhas()
    {
        return Coluna("select count(*) from ACEM14IT i join ACEM1401 d on d.DOCUMENTO = i.DOCUMENTO and d.SERIE_DOC = "
                      "i.SERIE and d.COD_CLI = i.COD_CLI where d.COD_PEDIDO = '00060' group by d.DOCUMENTO order by "
                      "d.DOCUMENTO");
    }
};

TEST_F(NotaDeSaida, NotaContinuaLevaTudo)
{
    Empresa("NFCONTINUA = 'S', PRODUTOSPORNOTAFISCAL = 2");
    Pedido("00060");
    for (int i = 1; i <= 5; ++i)
        Item("00060", i, "P2", 1, 10);
    ASSERT_TRUE(Gera("00060"));
    EXPECT_EQ(Linhas(), QStringList{"5"});
}

// The header as the order gives it.
TEST_F(NotaDeSaida, CabecalhoDoPedido)
{
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where COD_PEDIDO = '00042' and ENTRADA_SAIDA = 'S' and COD_CLI = "
                    "'00001' and TAB_VENC = '01' and OPERACAO_DOC = 2 and LOCAL_DOC = '01' and OBSERVACAO_NF = "
                    "'ENTREGAR CEDO'"),
              2);   // 3 items, 2 per invoice
}

// An operation that is not an exit stops before anything is written.
TEST_F(NotaDeSaida, OperacaoDeEntradaRecusada)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (12, '5', 'COMPRA')");
    Pesquisa("00042");
    EXPECT_THROW(regras->EmissaoNotaFiscalSaida("00042", "", "12", "", "", true, 0, false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação \"12\" não cadastrada ou sem tipo definido");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
}

} // namespace saida_cego

namespace saida_cego {

// ---- the invoice line of an order item
class LinhaDaNota : public NotaDeSaida {
protected:
    void SetUp() override
    {
        NotaDeSaida::SetUp();
        Pedido("00060");
    }
    QVariant DaLinha(const QString& coluna)
    {
        return Valor("select first 1 i." + coluna + " from ACEM14IT i join ACEM1401 d on d.DOCUMENTO = i.DOCUMENTO and "
                     "d.SERIE_DOC = i.SERIE where d.COD_PEDIDO = '00060' order by i.SEQUENCIA");
    }
};

TEST_F(LinhaDaNota, ValorImpressoManual)
{
    Item("00060", 1, "P1", 2, 10);
    Executa("update AVEC85IT set VEITOPCAOMANUAL = 'I', VEITENTREGA = 'I', VEQUANTIDADEIMPRESSA = 2, "
            "VEITVALORIMPRESSO = 7.5, DESCONTO = 5 where NUMERO_PEDIDO = '00060'");
    ASSERT_TRUE(Gera("00060"));
    EXPECT_DOUBLE_EQ(DaLinha("VALOR_UNITARIOPRODUTO").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(DaLinha("DESCONTOPRODUTO").toDouble(), 0);
}

} // namespace saida_cego

namespace saida_cego {

} // namespace saida_cego
