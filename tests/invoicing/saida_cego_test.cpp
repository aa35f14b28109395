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

struct CasoSerie {
    const char* nome;
    const char* empresa;
    const char* apenasServico;   // the services filter
    bool soServicos;
    const char* serie;
};
class SerieDaNota : public NotaDeSaida, public ::testing::WithParamInterface<CasoSerie> {};

TEST_P(SerieDaNota, PelasRegrasDaEmpresa)
{
    const auto& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    Pesquisa("00042");
    EXPECT_EQ(regras->SerieNotaFiscal(c.apenasServico, c.soServicos), c.serie);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, SerieDaNota,
    ::testing::Values(CasoSerie{"padrao", "", "", false, "01"},
                      CasoSerie{"nfe", "NFE = 'S'", "", false, "E1"},
                      CasoSerie{"nfe_serie_propria", "NFE = 'S', UGSERIENFE = 'E2'", "", false, "E2"},
                      CasoSerie{"nfe_nao_cede_a_nfserie", "NFE = 'S', NFSERIE = '05'", "", false, "E1"},
                      CasoSerie{"nfserie", "NFSERIE = '05'", "", false, "05"},
                      CasoSerie{"nfse_sem_serie", "NFSE = 'S', SERIENFSE = null", "S", false, "S1"},
                      CasoSerie{"nfse_so_servicos", "NFSE = 'S', SERIENFSE = 'S3'", "", true, "S3"},
                      CasoSerie{"nfe_com_servicos_na_nfe", "NFE = 'S', NFDADOSRODAPE = 'P'", "S", true, "E1"}),
    [](const auto& i) { return std::string(i.param.nome); });

// 25 products at 19 per invoice: two invoices of 19 and 6 lines, one series.
TEST_F(NotaDeSaida, VinteECincoItensEmDuasNotas)
{
    Empresa("PRODUTOSPORNOTAFISCAL = 19");
    Pedido("00060");
    for (int i = 1; i <= 25; ++i)
        Item("00060", i, "P1", 1, 10);
    ASSERT_TRUE(Gera("00060"));
    EXPECT_EQ(Linhas(), (QStringList{"19", "6"}));
    EXPECT_EQ(Conta("select count(distinct SERIE_DOC) from ACEM1401 where COD_PEDIDO = '00060'"), 1);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00060'").toString() == "N", false);
}

TEST_F(NotaDeSaida, NotaContinuaLevaTudo)
{
    Empresa("NFCONTINUA = 'S', PRODUTOSPORNOTAFISCAL = 2");
    Pedido("00060");
    for (int i = 1; i <= 5; ++i)
        Item("00060", i, "P2", 1, 10);
    ASSERT_TRUE(Gera("00060"));
    EXPECT_EQ(Linhas(), QStringList{"5"});
}

// 3 products and 3 services at 2 of each per invoice: each invoice holds at most 2 of each.
TEST_F(NotaDeSaida, ProdutosEServicosContadosAParte)
{
    Empresa("PRODUTOSPORNOTAFISCAL = 2, NFSERVICOPORNF = 2");
    Produto("S1");
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'S1'");
    Pedido("00060");
    for (int i = 1; i <= 3; ++i)
        Item("00060", i, "P1", 1, 10);
    for (int i = 4; i <= 6; ++i)
        Item("00060", i, "S1", 1, 10);
    ASSERT_TRUE(Gera("00060"));
    const QStringList porNota = Coluna(
        "select sum(case when p.COM_FAB_S_FS = '7' then 1 else 0 end) || '/' || sum(case when p.COM_FAB_S_FS = '7' "
        "then 0 else 1 end) from ACEM14IT i join ACEM1401 d on d.DOCUMENTO = i.DOCUMENTO and d.SERIE_DOC = i.SERIE "
        "join ACEC1101 p on p.CODIGO = i.CODIGOPRODUTO where d.COD_PEDIDO = '00060' group by d.DOCUMENTO");
    int servicos = 0, produtos = 0;
    for (const QString& n : porNota) {
        const int s = n.section('/', 0, 0).toInt(), p = n.section('/', 1, 1).toInt();
        EXPECT_LE(s, 2) << n.toStdString();
        EXPECT_LE(p, 2) << n.toStdString();
        servicos += s;
        produtos += p;
    }
    EXPECT_EQ(servicos, 3);
    EXPECT_EQ(produtos, 3);
    EXPECT_EQ(porNota.size(), 2);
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

TEST_F(LinhaDaNota, DescontoNoUnitarioSobValorUnitario5)
{
    Empresa("VALORUNITARIONF = 5");
    Item("00060", 1, "P1", 1, 100);
    Executa("update AVEC85IT set DESCONTO = 10, TOTAL_UNIT = 90 where NUMERO_PEDIDO = '00060'");
    ASSERT_TRUE(Gera("00060"));
    EXPECT_DOUBLE_EQ(DaLinha("VALOR_UNITARIOPRODUTO").toDouble(), 90);
    EXPECT_DOUBLE_EQ(DaLinha("DESCONTOPRODUTO").toDouble(), 0);
    EXPECT_EQ(DaLinha("SEQUENCIA").toInt(), 0);   // the first line of an invoice
}

TEST_F(LinhaDaNota, DescontoMostradoSobValorUnitario1)
{
    Empresa("VALORUNITARIONF = 1");
    Item("00060", 1, "P1", 1, 100);
    Executa("update AVEC85IT set DESCONTO = 10, TOTAL_UNIT = 90 where NUMERO_PEDIDO = '00060'");
    ASSERT_TRUE(Gera("00060"));
    EXPECT_DOUBLE_EQ(DaLinha("VALOR_UNITARIOPRODUTO").toDouble(), 100);
    EXPECT_DOUBLE_EQ(DaLinha("DESCONTOPRODUTO").toDouble(), 10);
}

// An increase (negative discount): the unit value is the line total over the quantity.
TEST_F(LinhaDaNota, AcrescimoPeloTotalDaLinha)
{
    Empresa("VALORUNITARIONF = 1");
    Item("00060", 1, "P1", 2, 100);
    Executa("update AVEC85IT set DESCONTO = -5, TOTAL_UNIT = 210 where NUMERO_PEDIDO = '00060'");
    ASSERT_TRUE(Gera("00060"));
    EXPECT_DOUBLE_EQ(DaLinha("VALOR_UNITARIOPRODUTO").toDouble(), 105);
}

TEST_F(LinhaDaNota, ValorImpressoManual)
{
    Item("00060", 1, "P1", 2, 10);
    Executa("update AVEC85IT set VEITOPCAOMANUAL = 'I', VEITENTREGA = 'I', VEQUANTIDADEIMPRESSA = 2, "
            "VEITVALORIMPRESSO = 7.5, DESCONTO = 5 where NUMERO_PEDIDO = '00060'");
    ASSERT_TRUE(Gera("00060"));
    EXPECT_DOUBLE_EQ(DaLinha("VALOR_UNITARIOPRODUTO").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(DaLinha("DESCONTOPRODUTO").toDouble(), 0);
}

// The order's serial numbers move to the invoice: copies of status "D", the order's rows "I" (not by lot).
struct CasoSerial {
    const char* nome;
    const char* controle;
    const char* statusDoPedido;
};
class SeriaisDoPedido : public LinhaDaNota, public ::testing::WithParamInterface<CasoSerial> {};

TEST_P(SeriaisDoPedido, CopiadosParaANota)
{
    const auto& c = GetParam();
    Empresa(QString("UGNSPORUNIDADE = '%1', UGNSESPECIFICO = null").arg(c.controle));
    Item("00060", 1, "P1", 1, 10);
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, VEITSEQUENCIA, NSMOVIMENTO, NSSTATUS, "
            "NSQUANTIDADE) values (900, 'SN-1', 'P1', '00060', 1, 'N', 'D', 1)");
    ASSERT_TRUE(Gera("00060")) << tela->MessageTexts().join(" | ").toStdString();
    const QString documento = Valor("select max(DOCUMENTO) from ACEM1401 where COD_PEDIDO = '00060'").toString();
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where NSNUMERO = 'SN-1' and NSCODIGO <> 900 and NSSTATUS = 'D' and "
                    "CLCODIGO = '00001' and MESERIE = '01' and MELOCAL = '01' and OFCODIGO = '2' and "
                    "cast(MEDOCUMENTO as integer) = " + documento),
              1);
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 900").toString(), c.statusDoPedido);
}
INSTANTIATE_TEST_SUITE_P(Casos, SeriaisDoPedido,
                         ::testing::Values(CasoSerial{"por_unidade", "S", "I"}, CasoSerial{"por_lote", "L", "D"}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace saida_cego

namespace saida_cego {

// ---- after the last invoice of an order
TEST_F(NotaDeSaida, PedidoDeixaAFilaENotasListadas)
{
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "S");
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 0");
    EXPECT_EQ(regras->qnota.RecordCount(), 2);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO starting with 'Inseriu Nota Fiscal nº '"), 2);
}

// PVCONTACOMISSAO "E": the representative's customer gets a credit of the term's commission share.
TEST_F(NotaDeSaida, CreditoDoRepresentante)
{
    Empresa("PVCONTACOMISSAO = 'E'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, CLCODIGO) values ('R0001', 'REPRESENTANTE', 'R', '00001')");
    Executa("update AFVT0101 set PVCOMISSAO = 5 where CODIGO = '01'");
    Executa("update AVEC8501 set COD_REPRES = 'R0001', VALOR_TOTAL = 87.99, VECOMISSAOREP = 2 where NUMERO_PEDIDO = "
            "'00042'");
    Pesquisa("00042");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
    tela->AnswerQuestion("Não", "Deseja visualizar parcelamento?");   // the commission's payable
    regras->bbGeraNotaClick();
    // 5 % of 87,99 = 4,3995
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000042' and SITUACAO_DOCUMENTO = 'C' "
                    "and TIPO_DOCUMENTO = 'CR' and CODIGO_CLIENTE = '00001' and abs(VALOR_DOCUMENTO - 4.3995) < 0.006"),
              1)
        << Coluna("select NUMERO_DOCUMENTO || '|' || SITUACAO_DOCUMENTO || '|' || VALOR_DOCUMENTO from ACRC5001")
               .join(" ; ")
               .toStdString();
}

TEST_F(NotaDeSaida, RepresentanteSemClienteNaoGeraCredito)
{
    Empresa("PVCONTACOMISSAO = 'E'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('R0001', 'REPRESENTANTE', 'R')");
    Executa("update AFVT0101 set PVCOMISSAO = 5 where CODIGO = '01'");
    Executa("update AVEC8501 set COD_REPRES = 'R0001' where NUMERO_PEDIDO = '00042'");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where SITUACAO_DOCUMENTO = 'C'"), 0);
}

} // namespace saida_cego
