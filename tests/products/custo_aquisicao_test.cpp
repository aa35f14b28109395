// The acquisition-cost loop of the price update: the unit cost with the document's amounts and the recoverable
// credit, the sale price by tax-based price formation or by markup, and the product update with its guards.
#include "BancoCustos.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Runs the price update on one entry document and compares the product's cost, CMV and sale price
// with figures worked out by hand. The set-up enters ten units for 100 with 10 of IPI and 12 % of
// ICMS, plus a DEFAULT row of sale tax rates. Each test alters those rows first, then picks an
// option letter and runs the update, and last reads the product row back. A run can mark the
// document as updated, so tests that run it twice queue the answer to the question this raises.
const QDate diaAquisicao = QDate(2026, 3, 10);

// The 9.80 expected in many tests is the unit CMV of the entry: 100 / 10 = 10, plus 1 of IPI, less
// the ICMS credit of 12 % on 10, which is 1.20.
class CustoAquisicao : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        Operacao(10, "5");
        Produto("P1", "PCO_VENDA = 11, PCO_CUSTO = 8, MARGEM_LUCRO = 30, PERCENTUAL_ICMS = 18");
        Documento(2, 10, "TOTAL_PRODUTOS = 100, TOTAL_IPI = 10, TOTAL_DOC = 110");
        Item(2, 10, "P1", 10, 100, diaAquisicao, QTime(10, 0), "TOTAL_IPI_ITEM = 10, IPI_ITEM = 10, ICMS_ITEM = 12");
        Executa("insert into ACEM14MC (MCSEQUENCIA, PRCODIGO, MCUSUARIO, MCPIS, MCCOFINS) "
                "values (1, 'DEFAULT', 'DEFAULT', 1.65, 7.6)");
    }
    void Atualiza(const QString& opcao)
    {
        Empresa("I_CE = '" + opcao + "'");
        AtualizaPrecos(2, 10);
    }
    double Prod(const char* coluna) { return Num(QString("select %1 from ACEC1101 where CODIGO = 'P1'").arg(coluna)); }
    // Sets up the two parts of a markup: the fixed percentage in the MARKUP row and one Margens
    // row of kind "M" for each margin. An empty list leaves just the fixed part.
    void Markup(double fixo, std::initializer_list<double> margens)
    {
        Executa(QString("insert into ACEM14MC (MCSEQUENCIA, PRCODIGO, MCUSUARIO, MCMARGEMPER) "
                        "values (2, 'MARKUP', 'MARKUP', %1)").arg(fixo));
        for (double m : margens)
            Executa(QString("insert into MARGENS (CDV, INDICE) values ('M', %1)").arg(m));
    }
};

TEST_F(CustoAquisicao, CalculoDeAquisicaoFormaOPrecoPelosImpostos)
{
    Atualiza("7");
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 9.80);
    // The sale taxes are 18 + 1.65 + 7.6 = 27.25 %, so the break-even price is 9.80 / 0.7275 =
    // 13.47. The product's margin of 30 % on top gives 17.51.
    EXPECT_DOUBLE_EQ(Prod("PRPRECOEQUILIBRIO"), 13.47);
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 17.51);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 10.00);
    EXPECT_DOUBLE_EQ(Prod("PRICMSENTRADA"), 12);
    EXPECT_DOUBLE_EQ(Prod("PRIPIENTRADA"), 10);
    EXPECT_DOUBLE_EQ(Prod("PCO_VDA_ANTERIOR"), 11);
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOANTERIOR"), 8);
    EXPECT_EQ(Valor("select cast(PRDATADOCUMENTOVENDA as date) from ACEC1101").toDate(), diaAquisicao);
    EXPECT_EQ(Valor("select MEPRECOATUALIZADO from ACEM1401 where DOCUMENTO = 2").toString(), "S");
}

TEST_F(CustoAquisicao, OpcaoESemPrecoDeVenda)
{
    Atualiza("E");
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 9.80);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 10.00);
    EXPECT_DOUBLE_EQ(Prod("PRICMSENTRADA"), 12);
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
    // The previous sale price is written even though this option leaves the sale price itself at
    // 11.
    EXPECT_DOUBLE_EQ(Prod("PCO_VDA_ANTERIOR"), 11);
    EXPECT_DOUBLE_EQ(Prod("PRPRECOEQUILIBRIO"), 0);
}

struct CasoCmvMedio {
    const char* nome;
    // Stock of the product with the entry's 10 units already in it, so the earlier stock is this
    // figure less 10.
    double posicao;
    double esperado;
};

class CmvMedio : public CustoAquisicao, public ::testing::WithParamInterface<CasoCmvMedio> {};

TEST_P(CmvMedio, PondeaOEstoqueAnteriorPeloCmvDoItem)
{
    Executa(QString("update ACEC1101 set ESTOQUE = %1 where CODIGO = 'P1'").arg(GetParam().posicao));
    // With the taxes at zero the entry costs 7 a unit, and MEITCMV gives the earlier stock its
    // cost of 5. For a stock of 20 that is (10 x 7 + 10 x 5) / 20 = 6; for 5 the earlier stock
    // would be -5, so the entry's 7 stands alone.
    Executa("update ACEM14IT set VALOR_UNITARIOPRODUTO = 7, VALOR_TOTAL_UNIT = 70, TOTAL_IPI_ITEM = 0, IPI_ITEM = 0, "
            "ICMS_ITEM = 0, MEITCMV = 5");
    Atualiza("A");
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), GetParam().esperado);
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
}

INSTANTIATE_TEST_SUITE_P(Casos, CmvMedio, ::testing::Values(
    CasoCmvMedio{"estoque_anterior", 20, 6.00},
    CasoCmvMedio{"estoque_negativo_antes", 5, 7.00},
    // (10 x 7 + 3 x 5) / 13 = 6.538..., cut to the cent
    CasoCmvMedio{"corta_no_centavo", 13, 6.53}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoMarkup {
    // Becomes part of the test's name, so it must be unique and use letters, digits and
    // underscores only.
    const char* nome;
    const char* opcao;
    const char* produto;       // product columns
    double fixo;
    double margens[2];        // the Margens rows of kind "M"
    double venda;
};

class MarkupVenda : public CustoAquisicao, public ::testing::WithParamInterface<CasoMarkup> {};

TEST_P(MarkupVenda, PrecoPeloMarkup)
{
    const CasoMarkup& c = GetParam();
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRMARGEMLUCRO) values ('G1', 'GRUPO', 30)");
    Executa(QString("update ACEC1101 set %1 where CODIGO = 'P1'").arg(c.produto));
    Markup(c.fixo, {c.margens[0], c.margens[1]});
    Atualiza(c.opcao);
    // The fixed 10 % is added to the margin chosen. A product margin of 50 gives 9.80 / 0.40 =
    // 24.50; a margin of 25, absent from Margens, leaves the fixed part alone: 9.80 / 0.90 =
    // 10.89.
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), c.venda);
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 9.80);
}

// 9.80 / (1 - 40 %) = 16.33; "M" takes the margin of the product, or of its group, only when Margens has it
INSTANTIATE_TEST_SUITE_P(Casos, MarkupVenda, ::testing::Values(
    CasoMarkup{"maior_markup", "8", "MARGEM_LUCRO = 0", 10, {30, 20}, 16.33},
    CasoMarkup{"margem_do_grupo", "M", "MARGEM_LUCRO = 0, GRUPO = 'G1'", 10, {30, 50}, 16.33},
    CasoMarkup{"margem_do_produto", "M", "MARGEM_LUCRO = 50, GRUPO = 'G1'", 10, {30, 50}, 24.50},
    CasoMarkup{"margem_fora_da_tabela", "M", "MARGEM_LUCRO = 25", 10, {30, 50}, 10.89}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CustoAquisicao, SubstituicaoNaoCreditaEAcrescentaPorUnidade)
{
    Executa("update ACEM14IT set MEITVALORSUBST = 40");
    Atualiza("7");
    // 40 over ten units adds 4 to the 11 with IPI, and the ICMS credit of 1.20 is not taken: 15.
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 15.00);
}

TEST_F(CustoAquisicao, FreteDoConhecimentoSoNoCalculoDeAquisicao)
{
    Executa("update ACEM1401 set MEFRETEDOCUMENTO = '77', TRANSPORTADORA = '00002', FRETE = 500 where DOCUMENTO = 2");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, TOTAL_DOC) "
            "values (77, 'CN', '01', '00002', 10, 11)");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, TOTAL_DOC) "
            "values (77, 'CN', '02', '00002', 10, 11)");
    // Same number but another carrier: its 900 must stay out, while the two documents of carrier
    // 00002 count together, 11 + 11 = 22. The document's own FRETE of 500 is not used either.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, TOTAL_DOC) "
            "values (77, 'CN', '01', '00003', 10, 900)");
    Markup(0, {});
    Atualiza("8");
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 9.80);
    tela->AnswerQuestion("Sim", "Documento já atualizou preços");
    Atualiza("7");
    // 22 of freight over the document's 110: 2.20 a unit
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 12.00);
}

TEST_F(CustoAquisicao, DataValidadaProtegePrecoMaisNovo)
{
    Executa("update ACEM14MC set MCVALIDARDATA = 'True'");
    Executa("update ACEC1101 set PRDATADOCUMENTOVENDA = '2026-03-11'");
    Atualiza("7");
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 0);
    // A price dated the same day as the entry gives way; the one dated a day later held back the
    // CMV too, not just the sale price.
    Executa("update ACEC1101 set PRDATADOCUMENTOVENDA = '2026-03-10'");
    tela->AnswerQuestion("Sim", "Documento já atualizou preços");
    Atualiza("7");
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 17.51);
}

TEST_F(CustoAquisicao, ImpostosDeCemPorCentoNaoFormamPreco)
{
    // Together with the product's ICMS of 18 this makes exactly 100 %, which would leave a divisor
    // of zero.
    Executa("update ACEM14MC set MCPIS = 0, MCCOFINS = 0, MCOUTROS = 82");
    Atualiza("7");
    EXPECT_EQ(tela->LastMessage(),
              "Soma dos percentuais de venda igual ou acima de 100%: preço de venda do produto P1 não calculado.");
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 0);
}

TEST_F(CustoAquisicao, ItemSemQuantidadeFicaDeFora)
{
    // No unit cost can be worked out from zero units, so the product keeps its old figures.
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 0");
    Atualiza("7");
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 8);
}

} // namespace
