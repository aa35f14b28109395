// Purchase requests on a real database: numbering of requests and their items, the item total by calculation
// mode, the request totals, and the refusal once an order was made.
#include "BancoRegrasProdutos.h"
#include "products/dmCompras.h"
#include <QString>
#include <string>

namespace {

class Solicitacoes : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, PRIPIENTRADA, PRICMSENTRADA, "
                "UNIDADE_MEDIDA) values ('P1', 'PARAFUSO', 10, 6, 10, 12, 'UN')");
    }
    TdmCompras& C() { return *dmCompras(); }
    db::Query& Cab() { return C().quSolictCompra; }
    db::Query& Itens() { return C().quSolicitCompraItem; }
    void NovaSolicitacao()
    {
        C().CarregarSolicitacaoCompras(-1);
        Cab().Insert();
        Cab().Post();
        C().CarregaCompraItemSolicitacao(Cab().FieldByName("NUMERO_PEDIDO").AsInteger());
    }
    void NovoItem(double q, double d, double ipi)
    {
        Itens().Append();
        Itens().FieldByName("CODIGO").SetText("p1");
        Itens().FieldByName("QUANTIDADE").SetAsFloat(q);
        Itens().FieldByName("DESCONTO").SetAsFloat(d);
        Itens().FieldByName("IPI").SetAsFloat(ipi);
        Itens().Post();
    }
};

TEST_F(Solicitacoes, PrimeiraSolicitacaoEItensNumeradosDentroDela)
{
    Empresa("I_CC = '1'");
    NovaSolicitacao();
    EXPECT_EQ(Cab().FieldByName("NUMERO_PEDIDO").AsInteger(), 1);
    EXPECT_EQ(Valor("select BAIXADO || SOAPROVADO || SOCOTACAOSELECIONADA || LOCAL_PEDIDO || AUX2 from ACOC8001SO")
                  .toString(),
              "PNN01VENDA");
    EXPECT_EQ(Cab().FieldByName("BAIXADO").DisplayText(), "Pendente");
    for (int i = 0; i < 3; ++i)
        NovoItem(1, 0, 0);
    EXPECT_EQ(Valor("select list(SEQ, ',') from (select SEQ from ACOC80ITSO order by SEQ)").toString(), "1,2,3");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_UNITARIO from ACOC80ITSO where SEQ = 1").toDouble(), 10)
        << "a request keeps the sale price";
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOCUMENTO from ACOC8001SO").toDouble(), 30);
    Itens().Append();
    EXPECT_THROW(Itens().Post(), db::EAbort) << "no product: silent";
}

struct CasoTotalSolicitacao {
    const char* nome;
    const char* modo;
    double q, d, ipi, total, totalIPI;
};
class TotalSolicitacao : public Solicitacoes, public ::testing::WithParamInterface<CasoTotalSolicitacao> {};

TEST_P(TotalSolicitacao, ItemEIPIDaSolicitacao)
{
    const CasoTotalSolicitacao& c = GetParam();
    Empresa(QString("OCTOTALITEM = '%1'").arg(c.modo));
    NovaSolicitacao();
    NovoItem(c.q, c.d, c.ipi);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from ACOC80ITSO").toDouble(), c.total);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_IPI from ACOC8001SO").toDouble(), c.totalIPI);
}

INSTANTIATE_TEST_SUITE_P(Casos, TotalSolicitacao,
                         ::testing::Values(CasoTotalSolicitacao{"liquido", "L", 2, 10, 10, 19.80, 1.98},
                                           CasoTotalSolicitacao{"ipi_ao_centavo", "S", 10, 0, 3.333, 100.00, 3.33}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Solicitacoes, CodigoNoFornecedorSoEscolheOProdutoQuandoOItemNaoTemCodigo)
{
    Executa("update ACEC1101 set PRATIVO = 'S', PRCODIGOFORNECEDOR = 'AB-1' where CODIGO = 'P1'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRATIVO, PRCODIGOFORNECEDOR) values ('P2', 'PORCA', 'S', 'CD-2')");
    NovaSolicitacao();
    Itens().Append();
    Itens().FieldByName("PRCODIGOFORNECEDOR").SetAsString("cd-2");
    EXPECT_EQ(Itens().FieldByName("CODIGO").AsString(), "P2");
    EXPECT_EQ(Itens().FieldByName("DESCRICAOPRODUTO").AsString(), "PORCA");
    Itens().FieldByName("PRCODIGOFORNECEDOR").SetAsString("AB-1");
    EXPECT_EQ(Itens().FieldByName("CODIGO").AsString(), "P2") << "a product already chosen stays";
    Itens().Cancel();
}

TEST_F(Solicitacoes, QuantidadeInvalidaESolicitacaoComOrdemGerada)
{
    NovaSolicitacao();
    Itens().Append();
    Itens().FieldByName("CODIGO").SetText("P1");
    Itens().FieldByName("QUANTIDADE").SetAsFloat(0);
    EXPECT_ANY_THROW(Itens().Post());
    EXPECT_EQ(tela->LastMessage(), "Quantidade Inválida");
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, OCCOTACAOORIGEM) values (3, '01', 5)");
    C().CarregarCompras(3);
    Itens().FieldByName("QUANTIDADE").SetAsFloat(1);
    EXPECT_ANY_THROW(Itens().Post());
    EXPECT_EQ(tela->LastMessage(), "Não é possivel alterar solicitação que já tem ordem gerada.");
    EXPECT_EQ(Conta("ACOC80ITSO"), 0);
}

} // namespace
