// The cost and sale-price calculation on the user's work rows of a real database: insertion, the steps of the
// calculation, spreading, the defaults row, the saved simulations and the write-backs to the register.
#include "BancoCatalogo.h"
#include "core/uSessao.h"
#include "products/uCalculoCusto.h"
#include <QDateTime>
#include <cmath>
#include <functional>

namespace {

// Fixture for a session with one TCalculoCusto. The usual path is to register a product, put its
// work row in with Insere, set c.op, run Calcula and read the ACEM14MC columns back with Col. The
// options live in c.op for the whole case, so a case that needs another setting later has to
// change it back itself.
class CalculoCusto : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        LinhasCalculoCusto();
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // The defaults are read from the table's DEFAULT row, so this has to follow the base
        // set-up. A case that changes that row afterwards must call CarregaPadrao again, as
        // Precificacao does.
        c.CarregaPadrao();
    }
    // A row as the callers insert it: unit value, discount, IPI, ICMS purchase and sale, margin.
    void Insere(const QString& produto, double quantidade, double valor, double desconto = 0, double ipi = 0,
                double icmsCompra = 0, double icmsVenda = 0, double margem = 0)
    {
        // Each call asks for a new sequence number, since rows are numbered across the whole table
        // and not per user. The zeros and empty strings stand in for the document, operation and
        // reduction arguments; cases that need those call the insertion directly.
        c.InserirProdutoTabelaTemporariaCalculoCustos(produto, IbUserName, TCalculoCusto::SequenciaProdutoTabelaTempoaria(),
                                                      quantidade, valor, desconto, ipi, icmsCompra, icmsVenda, margem,
                                                      0, 0, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, {}, 0,
                                                      true);
        // The insertion leaves its rows uncommitted. Without this commit the reads made through
        // Valor and Coluna, outside the session's transaction, would not find them.
        dmGlobal->ConfirmaRetendo();
    }
    // The example row: "Valor" 100, 10 % discount, IPI 10, ICMS 12 in and 18 out, margin 30.
    void Exemplo()
    {
        Produto("P1", "PRODUTO UM", "PCO_VENDA, MARGEM_LUCRO, PCO_CUSTO", "120, 25, 85");
        Insere("P1", 1, 100, 10, 10, 12, 18, 30);
    }
    double Col(const QString& coluna, const QString& produto = "P1", int faixa = -1)
    {
        return Valor("select " + coluna + " from ACEM14MC where MCUSUARIO = '" + IbUserName.toUpper() +
                     "' and PRCODIGO = '" + produto + "'" +
                     (faixa >= 0 ? QString(" and PXCODIGO = %1").arg(faixa) : QString()))
            .toDouble();
    }
    // For runs that must succeed. A refused calculation raises db::EAbort, which is not caught
    // here and fails the case, so the refusal cases call CalcularProdutoTabelaTempoaria
    // themselves.
    TotaisCalculoCusto Calcula()
    {
        TotaisCalculoCusto t;
        EXPECT_TRUE(c.CalcularProdutoTabelaTempoaria(t));
        return t;
    }
    TCalculoCusto c;
};

// The expected figures are written to four decimals while the columns keep more, for example
// 142.73196 against 142.7320, so an exact comparison would fail.
constexpr double eps = 0.0001;

// Follows one row through every step. The later cases reuse these figures, so a change to Exemplo
// or to the default rates shifts the expectations there as well.
TEST_F(CalculoCusto, OExemploDaInsercaoAoPreco)
{
    Exemplo();
    // The discount comes off first and the other values are taken on the remaining 90: IPI 10 % is
    // 9, ICMS 12 % is 10.8, and the 9.25 % PIS/COFINS credit is 8.325.
    EXPECT_NEAR(Col("MCVALORCOMPRA"), 90, eps);
    EXPECT_NEAR(Col("MCDESCONTOVAL"), 10, eps);
    EXPECT_NEAR(Col("MCIPIVAL"), 9, eps);
    EXPECT_NEAR(Col("MCICMSENTVAL"), 10.8, eps);
    EXPECT_NEAR(Col("MCCREDPISVAL"), 8.325, eps);
    const TotaisCalculoCusto t = Calcula();
    // CMV = 90 + 9 - 10.8 - 8.325 = 79.875: IPI adds to the cost, the two credits reduce it. The
    // margin value is 30 % of that.
    EXPECT_NEAR(Col("MCCMV"), 79.875, eps);
    EXPECT_NEAR(Col("MCMARGEMVAL"), 23.9625, eps);
    // The sale percentages are 18 + 1.65 + 7.6 = 27.25 %, so the break-even price is 79.875 /
    // 0.7275 = 109.7938 and the sale price 79.875 x 1.3 / 0.7275 = 142.7320.
    EXPECT_NEAR(Col("MCPE"), 109.7938, eps);
    EXPECT_NEAR(Col("MCVALORVENDA"), 142.7320, eps);
    EXPECT_NEAR(Col("MCICMSSAIVAL"), 25.6918, eps);
    // The real profit is the sale price less the break-even price, 142.7320 - 109.7938, and so is
    // larger than the margin value of 23.9625, which is taken on the CMV.
    EXPECT_NEAR(Col("MCLUCROREAL"), 32.9381, eps);
    EXPECT_NEAR(t.icmsSaida, 25.6918, eps);
    EXPECT_NEAR(t.icmsEntrada, 10.8, eps);
    EXPECT_NEAR(t.ipi, 9, eps);
    EXPECT_NEAR(t.lucroLiquido, 32.9381, eps);
    // PIS and COFINS are charged on the sale price: 1.65 % and 7.6 % of 142.7320. With a quantity
    // of 1 the totals equal the figures of the row.
    EXPECT_NEAR(t.pis, 2.3551, eps);
    EXPECT_NEAR(t.cofins, 10.8476, eps);
    EXPECT_NEAR(t.valorTotal, 142.7320, eps);
    // The 30 agrees with the profit over the break-even price, 32.9381 / 109.7938, and not with
    // the profit over the sale price, which would be about 23.
    EXPECT_NEAR(t.lucratividade, 30, eps);
    EXPECT_EQ(tela->LastMessage(), "");   // the window shows the success
}

struct CasoExemplo {
    const char* nome;
    // Run on c.op after the row has been inserted, so a variant can change what the calculation
    // does but not what the insertion stored.
    std::function<void(OpcoesCalculoCusto&)> opcoes;
    double venda, margemVal, lucro, pe, cmv, frete;
};

class ExemploVariantes : public CalculoCusto, public ::testing::WithParamInterface<CasoExemplo> {};

TEST_P(ExemploVariantes, PrecoEOsValoresDaLinha)
{
    const CasoExemplo& k = GetParam();
    Exemplo();
    k.opcoes(c.op);
    Calcula();
    EXPECT_NEAR(Col("MCVALORVENDA"), k.venda, eps);
    EXPECT_NEAR(Col("MCMARGEMVAL"), k.margemVal, eps);
    EXPECT_NEAR(Col("MCLUCROREAL"), k.lucro, eps);
    EXPECT_NEAR(Col("MCPE"), k.pe, eps);
    EXPECT_NEAR(Col("MCCMV"), k.cmv, eps);
    EXPECT_NEAR(Col("MCFRETE"), k.frete, eps);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExemploVariantes,
    ::testing::Values(
        CasoExemplo{"margem_efetiva", [](OpcoesCalculoCusto& o) { o.margemLucroEfetiva = true; }, 186.8421, 34.2321,
                    56.0526, 109.7938, 79.875, 0},
        CasoExemplo{"frete_20", [](OpcoesCalculoCusto& o) { o.frete = 20; }, 178.4708, 29.9625, 41.1856, 137.2852,
                    99.875, 20},
        CasoExemplo{"arredonda_10_reais", [](OpcoesCalculoCusto& o) { o.arredondamento = 4; }, 140, 23.9625,
                    32.9381, 109.7938, 79.875, 0},
        CasoExemplo{"arredonda_1_real", [](OpcoesCalculoCusto& o) { o.arredondamento = 3; }, 143, 23.9625, 32.9381,
                    109.7938, 79.875, 0},
        CasoExemplo{"arredonda_1_centavo", [](OpcoesCalculoCusto& o) { o.arredondamento = 1; }, 142.73, 23.9625,
                    32.9381, 109.7938, 79.875, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// One apportioning case: the lines to insert, the options, the column to read and the share
// expected on each line in the same order. Line i becomes product R(i+1).
struct CasoRateio {
    const char* nome;
    std::vector<std::pair<double, double>> linhas;   // value, quantity
    std::function<void(OpcoesCalculoCusto&)> opcoes;
    const char* coluna;
    std::vector<double> esperado;
};

class Rateio : public CalculoCusto, public ::testing::WithParamInterface<CasoRateio> {};

TEST_P(Rateio, CadaLinhaRecebeSuaParte)
{
    const CasoRateio& k = GetParam();
    for (size_t i = 0; i < k.linhas.size(); ++i) {
        const QString p = QString("R%1").arg(i + 1);
        Produto(p, "RATEIO");
        // The pair holds value then quantity, while Insere takes quantity first, hence the swapped
        // order.
        Insere(p, k.linhas[i].second, k.linhas[i].first);
    }
    k.opcoes(c.op);
    Calcula();
    for (size_t i = 0; i < k.esperado.size(); ++i)
        EXPECT_NEAR(Col(k.coluna, QString("R%1").arg(i + 1)), k.esperado[i], eps) << i;
}

// The base is the sum of value x quantity and the stored share is per unit: for {100, 2} the base
// is 200 and a freight of 50 gives 100 x 50 / 200 = 25. As a percentage, 10 is simply 10 % of the
// unit value. Expenses of 40 over 100 and 300 split into 10 and 30.
INSTANTIATE_TEST_SUITE_P(
    Casos, Rateio,
    ::testing::Values(
        CasoRateio{"frete_valor", {{100, 2}}, [](OpcoesCalculoCusto& o) { o.frete = 50; }, "MCFRETE", {25}},
        CasoRateio{"frete_percentual", {{100, 2}},
                   [](OpcoesCalculoCusto& o) {
                       o.frete = 10;
                       o.fretePercentual = true;
                   },
                   "MCFRETE", {10}},
        CasoRateio{"despesas_por_valor", {{100, 1}, {300, 1}}, [](OpcoesCalculoCusto& o) { o.outrasDespesas = 40; },
                   "MCDESPESAS", {10, 30}}),
    [](const auto& i) { return std::string(i.param.nome); });

// The three band rows repeat one purchase, so the base is 100 and each row carries the full 100 x
// 30 / 100 = 30. Summing the rows instead would give a base of 300 and 10 on each.
TEST_F(CalculoCusto, FaixasContamOProdutoUmaVezNoTotalDeCompra)
{
    Produto("F1", "COM FAIXAS");
    for (int f = 1; f <= 3; ++f) {
        Executa(QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (%1, 'FAIXA %1')").arg(f));
        Executa(QString("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('F1', %1, %1, 10)").arg(f));
    }
    // Must be set before Insere: it is the insertion that decides between one row and one row per
    // band.
    c.op.atualizaPrecoFaixa = true;
    Insere("F1", 1, 100);
    c.op.frete = 30;
    Calcula();
    EXPECT_EQ(Coluna("select cast(MCFRETE as numeric(9, 2)) from ACEM14MC where PRCODIGO = 'F1' order by PXCODIGO"),
              (QStringList{"30.00", "30.00", "30.00"}));
}

// A purchase total of zero leaves nothing to apportion by, so the run shows its message, raises
// EAbort and leaves the sale price at 0.
TEST_F(CalculoCusto, ComprasSemValorNaoSaoPrecificadas)
{
    Produto("Z1", "ZERO");
    Insere("Z1", 1, 0);
    TotaisCalculoCusto t;
    EXPECT_THROW(c.CalcularProdutoTabelaTempoaria(t), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor de compra do(s) produto(s) inválido(s).");
    EXPECT_NEAR(Col("MCVALORVENDA", "Z1"), 0, eps);
}

struct CasoPreco {
    const char* nome;
    double valor, icmsVenda, margem;
    bool efetiva;
    double venda, pe, lucro;
};

class Precificacao : public CalculoCusto, public ::testing::WithParamInterface<CasoPreco> {};

TEST_P(Precificacao, PrecoPontoDeEquilibrioELucro)
{
    const CasoPreco& k = GetParam();
    // With PIS, COFINS and the credit at zero, the CMV equals the typed value and the prices can
    // be checked by hand. The row must be changed and reloaded before Insere, because the rates
    // enter the work row at insertion.
    Executa("update ACEM14MC set MCPIS = 0, MCCOFINS = 0, MCCREDPISPER = 0 where MCUSUARIO = 'DEFAULT'");
    c.CarregaPadrao();
    Produto("C1", "CMV");
    Insere("C1", 1, k.valor, 0, 0, 0, k.icmsVenda, k.margem);
    c.op.margemLucroEfetiva = k.efetiva;
    Calcula();
    EXPECT_NEAR(Col("MCVALORVENDA", "C1"), k.venda, eps);
    EXPECT_NEAR(Col("MCPE", "C1"), k.pe, eps);
    EXPECT_NEAR(Col("MCLUCROREAL", "C1"), k.lucro, eps);
}

// With a cost of 50 and a margin of 30, the price is 50 x 1.3 = 65, or 50 / 0.7 = 71.4286 when the
// margin is effective. With ICMS 20 and no margin it is 80 / 0.8 = 100, equal to the break-even
// price, so the profit is 0.
INSTANTIATE_TEST_SUITE_P(Casos, Precificacao,
                         ::testing::Values(CasoPreco{"margem_30", 50, 0, 30, false, 65, 50, 15},
                                           CasoPreco{"margem_30_efetiva", 50, 0, 30, true, 71.4286, 50, 21.4286},
                                           CasoPreco{"icms_20_sem_margem", 80, 20, 0, false, 100, 100, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CalculoCusto, EntradasIndefinidasSaoRecusadasSemGravarNada)
{
    Produto("T1", "TAXAS");
    Insere("T1", 1, 100, 0, 0, 0, 60, 30);
    // ICMS 60 plus COFINS 40 makes exactly 100 %, the limit at which the divisor 1 - 1.00 becomes
    // zero. PIS is cleared so that the sum does not go past it.
    Executa("update ACEM14MC set MCCOFINS = 40, MCPIS = 0 where PRCODIGO = 'T1'");
    TotaisCalculoCusto t;
    EXPECT_THROW(c.CalcularProdutoTabelaTempoaria(t), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Os percentuais de venda do produto T1 somam 100% ou mais; não é possível "
                                   "calcular o preço.");
    EXPECT_NEAR(Col("MCVALORVENDA", "T1"), 0, eps);
    EXPECT_NEAR(Col("MCCMV", "T1"), 0, eps) << "the unit undoes the steps before the refusal";

    // T1 would be refused again in the next run, so it is removed to leave the quantity as the
    // sole cause.
    Executa("delete from ACEM14MC where PRCODIGO = 'T1'");
    Produto("Q0", "SEM QUANTIDADE");
    Insere("Q0", 0, 100, 10);
    EXPECT_THROW(c.CalcularProdutoTabelaTempoaria(t), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Quantidade inválida no produto Q0: informe uma quantidade maior que zero.");
    // The 90 was stored by the insertion and committed, so it survives the refusal; the CMV
    // belongs to the refused run and stays 0.
    EXPECT_NEAR(Col("MCVALORCOMPRA", "Q0"), 90, eps);
    EXPECT_NEAR(Col("MCCMV", "Q0"), 0, eps);
}

// RateioValorImpostos reprices the rows itself, with no call to Calcula: 40 over 100 and 300 gives
// 10 and 30, the CMV becomes 90 and 270, and the 20 % margin gives 108 and 324. With no sale
// percentages the break-even price equals the CMV.
TEST_F(CalculoCusto, RateioDeImpostoDigitadoComFreteNulo)
{
    Produto("S1", "UM");
    Produto("S2", "DOIS");
    Insere("S1", 1, 100, 0, 0, 0, 0, 20);
    Insere("S2", 1, 300, 0, 0, 0, 0, 20);
    // In SQL a sum with a null is null, so a freight not treated as zero would wipe out the CMV,
    // and Col would read it as 0.
    Executa("update ACEM14MC set MCFRETE = null, MCPIS = 0, MCCOFINS = 0 where PRCODIGO in ('S1', 'S2')");
    c.RateioValorImpostos("MCICMSENTVAL", 40);
    EXPECT_NEAR(Col("MCICMSENTVAL", "S1"), 10, eps);
    EXPECT_NEAR(Col("MCICMSENTVAL", "S2"), 30, eps);
    EXPECT_NEAR(Col("MCCMV", "S1"), 90, eps);
    EXPECT_NEAR(Col("MCCMV", "S2"), 270, eps);
    EXPECT_NEAR(Col("MCVALORVENDA", "S1"), 108, eps);
    EXPECT_NEAR(Col("MCVALORVENDA", "S2"), 324, eps);
    EXPECT_NEAR(Col("MCPE", "S1"), 90, eps);
}

TEST_F(CalculoCusto, DadosDaUltimaEntradaDoProduto)
{
    Produto("E1", "COMPRADO");
    Produto("E2", "NUNCA COMPRADO");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (500, '5')");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, DATA, "
            "QUNATIDADEPRODUTO, MEITFRETERATEADO, MEITDESPESASRATEADO, MEITSEGURORATEADO, MEITPISALIQ, MEITCOFINSALIQ, "
            "MEITVALORSUBST, MEITVALORSUBSTSELO, ICMS_ITEM, IPI_ITEM, MEITBASEICMS) values (1, '01', '00001', 500, '01', 1, "
            "'E1', '2026-03-05', 1, 1.5, 0.5, 0.25, 1.65, 7.6, 3, 1, 12, 5, 80)");
    // Read during the insertion, so it has to be on before both Insere calls.
    c.op.carregarDadosUltimaNF = true;
    Insere("E1", 1, 100, 0, 10, 18, 18, 20);
    Insere("E2", 1, 100, 0, 10, 18, 18, 20);
    // the last entry's rates and apportioned costs replace the typed ones; the values follow the rates
    EXPECT_NEAR(Col("MCCREDPISPER", "E1"), 9.25, eps);
    EXPECT_NEAR(Col("MCICMSENTPER", "E1"), 12, eps);
    // The sum of the entry's two substitution amounts, 3 + 1, on a unit value of 100.
    EXPECT_NEAR(Col("MCISSPER", "E1"), 4, eps);
    EXPECT_NEAR(Col("MCIPIPER", "E1"), 5, eps);
    EXPECT_NEAR(Col("MCIPIVAL", "E1"), 5, eps);
    EXPECT_NEAR(Col("MCICMSENTVAL", "E1"), 12, eps);
    EXPECT_NEAR(Col("MCFRETE", "E1"), 1.5, eps);
    EXPECT_NEAR(Col("MCDESPESAS", "E1"), 0.5, eps);
    EXPECT_NEAR(Col("MCSEGURO", "E1"), 0.25, eps);
    // The entry's base is copied as it stands and does not enter the ICMS value above: 12 is 12 %
    // of the value 100, where a base of 80 would give 9.6.
    EXPECT_NEAR(Col("MCICMSBASE", "E1"), 80, eps);
    // a product never bought keeps what was typed
    EXPECT_NEAR(Col("MCIPIPER", "E2"), 10, eps);
    EXPECT_NEAR(Col("MCICMSENTPER", "E2"), 18, eps);
}

TEST_F(CalculoCusto, InsercaoPorFaixaEMargemDoGrupo)
{
    Produto("B0", "SEM FAIXA");
    c.op.atualizaPrecoFaixa = true;
    Insere("B0", 1, 10);
    EXPECT_EQ(Conta("ACEM14MC", "where PRCODIGO = 'B0'"), 1);
    // A product without bands still gets one row, with the complementary-band mark left null
    // rather than "N".
    EXPECT_EQ(Valor("select MCFAIXACOMPLEMENTAR from ACEM14MC where PRCODIGO = 'B0'"), QVariant());

    Produto("B3", "TRES FAIXAS");
    const double valores[] = {10, 11, 12}, margens[] = {20, 25, 30}, icms[] = {18, 12, 7};
    for (int f = 1; f <= 3; ++f) {
        Executa(QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXICMS) values (%1, 'F%1', %2)")
                    .arg(f)
                    .arg(icms[f - 1]));
        Executa(QString("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR, PDMARGEM) values ('B3', %1, %1, %2, %3)")
                    .arg(f)
                    .arg(valores[f - 1])
                    .arg(margens[f - 1]));
    }
    Insere("B3", 1, 10);
    // The first band's row is marked "N" and the following ones "S". Price, margin and sale ICMS
    // come from each band and replace the zeros passed by Insere.
    EXPECT_EQ(Coluna("select MCFAIXACOMPLEMENTAR from ACEM14MC where PRCODIGO = 'B3' order by MCSEQUENCIA"),
              (QStringList{"N", "S", "S"}));
    EXPECT_EQ(Coluna("select PXCODIGO from ACEM14MC where PRCODIGO = 'B3' order by MCSEQUENCIA"),
              (QStringList{"1", "2", "3"}));
    EXPECT_NEAR(Col("MCVALORVENDA", "B3", 2), 11, eps);
    EXPECT_NEAR(Col("MCMARGEMPER", "B3", 3), 30, eps);
    EXPECT_NEAR(Col("MCICMSSAIPER", "B3", 1), 18, eps);

    // the group's margin when it is set, the margin given otherwise
    Executa("update ACEC1201 set GRMARGEMLUCRO = 35 where CODIGO = '001'");
    Produto("G1", "COM GRUPO", "GRUPO", "'001'");
    Produto("G2", "GRUPO SEM MARGEM", "GRUPO", "'234'");
    c.op.atualizaPrecoFaixa = false;
    Insere("G1", 1, 10, 0, 0, 0, 0, 30);
    Insere("G2", 1, 10, 0, 0, 0, 0, 30);
    EXPECT_NEAR(Col("MCMARGEMPER", "G1"), 35, eps);
    EXPECT_NEAR(Col("MCMARGEMPER", "G2"), 30, eps);
}

// The 60 passed as reduction is the part that remains, not the part taken off: 12 x 0.60 = 7.2 and
// 18 x 0.60 = 10.8. It applies here to the purchase rate and to the sale rate alike, with
// operation 1102 set to tax code 20.
TEST_F(CalculoCusto, ReducaoDoCST20NaFaixa)
{
    Executa("update AFVC0901 set COD_TRIB = '20' where COD_OP = 1102");
    Produto("R20", "REDUZIDO");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXICMS) values (1, 'F1', 18)");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('R20', 1, 1, 10)");
    c.op.atualizaPrecoFaixa = true;
    c.InserirProdutoTabelaTemporariaCalculoCustos("R20", IbUserName, TCalculoCusto::SequenciaProdutoTabelaTempoaria(),
                                                  1, 10, 0, 0, 12, 18, 0, 60, 0, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0,
                                                  0, 0, 0, {}, 0, "1102", 0, true);
    dmGlobal->ConfirmaRetendo();
    EXPECT_NEAR(Col("MCICMSENTPER", "R20"), 7.2, eps);
    EXPECT_NEAR(Col("MCICMSSAIPER", "R20"), 10.8, eps);
}

TEST_F(CalculoCusto, PadraoGravadoComDuasCasas)
{
    Executa("delete from ACEM14MC where MCUSUARIO = 'DEFAULT'");
    c.op.ratearST = true;
    ImpostosPadraoCalculo l;
    // One value that rounds up and one that rounds down show rounding to the nearest cent: 12.3456
    // gives 12.35, where truncation would give 12.34.
    l.pis = 12.3456;
    l.cofins = 12.344;
    c.GravarPadrao(l);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'DEFAULT'"), 1);
    EXPECT_NEAR(Valor("select MCPIS from ACEM14MC where MCUSUARIO = 'DEFAULT'").toDouble(), 12.35, 1e-9);
    EXPECT_NEAR(Valor("select MCCOFINS from ACEM14MC where MCUSUARIO = 'DEFAULT'").toDouble(), 12.34, 1e-9);
    // The flag comes from c.op and not from the ImpostosPadraoCalculo argument, and is stored as
    // the text "True".
    EXPECT_EQ(Valor("select MCRATEARST from ACEM14MC where MCUSUARIO = 'DEFAULT'").toString(), "True");
}

TEST_F(CalculoCusto, SimulacaoSalvaERecuperadaPeloProprioUsuario)
{
    Exemplo();
    Calcula();
    auto grade = dmGlobal->CriarIbQuery();
    c.AbreTabelaPesquisa(*grade);
    c.SalvarCalculo(*grade);
    c.SalvarCalculo(*grade);
    EXPECT_EQ(Conta("ACEM14MCRC", "where PRCODIGO = 'P1'"), 1);
    EXPECT_EQ(tela->LastMessage(), "Simulação de Custo Gravada.");
    // another user's copy is not taken
    Executa("insert into ACEM14MCRC (MCRCUSUARIO, PRCODIGO, MCRCSEQUENCIA, PXCODIGO, MCRCVALORVENDA) "
            "values ('PRECO2', 'P2', 900, 0, 77)");
    Produto("P2", "OUTRO");
    // The grid query is closed before its rows are cleared. The saved copy is in ACEM14MCRC, which
    // LimparTabelaPesquisa leaves alone, so the restore below still finds it.
    grade->Close();
    c.LimparTabelaPesquisa();
    c.op.carregarUltimaSimulacao = true;
    // The typed value 5 is ignored because a saved simulation exists; a price worked out from 5
    // would be far from 142.7320.
    Insere("P1", 1, 5);
    EXPECT_TRUE(c.bCustoRecuperado);
    EXPECT_NEAR(Col("MCVALORVENDA"), 142.7320, eps) << "the saved values back, under the current user";
    Insere("P1", 1, 5);
    EXPECT_EQ(Conta("ACEM14MC", "where PRCODIGO = 'P1'"), 1) << "already in the grid: nothing inserted";
    Insere("P2", 1, 5);
    // The flag follows the latest insertion. The one copy of P2 belongs to another user, so P2
    // goes in as a normal row with its typed value.
    EXPECT_FALSE(c.bCustoRecuperado);
    EXPECT_NEAR(Col("MCVALORCOMPRASEMDESCONTO", "P2"), 5, eps);
}

TEST_F(CalculoCusto, AtualizarVendaECusto)
{
    Exemplo();
    c.op.arredondamento = 1;
    Calcula();
    auto grade = dmGlobal->CriarIbQuery();
    c.AbreTabelaPesquisa(*grade);
    // Answers are queued before the call that asks the question, each matched by a part of its
    // text. Pending() at the end confirms that none was left unused.
    tela->AnswerQuestion("Não", "Margem de Lucro");
    c.SalvarNovoPrecoVenda(*grade, true, false);
    // The price rounded to the cent goes to the register and the old 120 moves to
    // PCO_VDA_ANTERIOR. Answering "Não" keeps the registered margin of 25; the second pass answers
    // "Sim" and stores the row's 30.
    EXPECT_NEAR(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'P1'").toDouble(), 142.73, 1e-9);
    EXPECT_NEAR(Valor("select PCO_VDA_ANTERIOR from ACEC1101 where CODIGO = 'P1'").toDouble(), 120, 1e-9);
    EXPECT_NEAR(Valor("select MARGEM_LUCRO from ACEC1101 where CODIGO = 'P1'").toDouble(), 25, 1e-9);
    EXPECT_FALSE(Valor("select PRDATANOVOVENDA from ACEC1101 where CODIGO = 'P1'").isNull());
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso! Foram atualizados 1 produtos");
    EXPECT_EQ(Conta("ARQLOG", "where ACAO = 'Alterou Preço Pelo Calculo de Custo'"), 1);

    tela->AnswerQuestion("Sim", "Margem de Lucro");
    c.SalvarNovoPrecoVenda(*grade, true, false);
    EXPECT_NEAR(Valor("select MARGEM_LUCRO from ACEC1101 where CODIGO = 'P1'").toDouble(), 30, 1e-9);

    tela->AnswerQuestion("Sim", "atualizar o CMV").AnswerQuestion("Sim", "ponto de equilíbrio");
    c.SalvarNovoPrecoVenda(*grade, false, true);
    // With "Sim" the cost receives the discounted purchase value of 90 and the CMV goes to its own
    // column. The old cost of 85 is kept, and the break-even price is stored to two decimals.
    EXPECT_NEAR(Valor("select PCO_CUSTO from ACEC1101 where CODIGO = 'P1'").toDouble(), 90, 1e-9);
    EXPECT_NEAR(Valor("select PRCUSTOANTERIOR from ACEC1101 where CODIGO = 'P1'").toDouble(), 85, 1e-9);
    EXPECT_NEAR(Valor("select PRCMV from ACEC1101 where CODIGO = 'P1'").toDouble(), 79.875, 1e-9);
    EXPECT_NEAR(Valor("select PRPRECOEQUILIBRIO from ACEC1101 where CODIGO = 'P1'").toDouble(), 109.79, 1e-9);

    // A marker value: "No Custo" writes the CMV into PCO_CUSTO in place of the purchase value and
    // must leave PRCMV alone, which the 1 makes visible.
    Executa("update ACEC1101 set PRCMV = 1 where CODIGO = 'P1'");
    tela->AnswerQuestion("No Custo", "atualizar o CMV").AnswerQuestion("Não", "ponto de equilíbrio");
    c.SalvarNovoPrecoVenda(*grade, false, true);
    EXPECT_NEAR(Valor("select PCO_CUSTO from ACEC1101 where CODIGO = 'P1'").toDouble(), 79.875, 1e-9);
    EXPECT_NEAR(Valor("select PRCMV from ACEC1101 where CODIGO = 'P1'").toDouble(), 1, 1e-9);

    // Copies one work column to one register column, rounded to two decimals, so 79.875 arrives as
    // 79.88. SalvarNovoPrecoVenda stored the same CMV unrounded.
    c.AtualizarCampoCadastro("MCCMV", "PRCMV", *grade);
    EXPECT_NEAR(Valor("select PRCMV from ACEC1101 where CODIGO = 'P1'").toDouble(), 79.88, 1e-9);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso! Foram atualizados 1 produtos");
    EXPECT_EQ(tela->Pending(), 0);
}

// On a band row the sale price and the CMV go to the band's record in ACEC11PD. The product keeps
// its own sale price of 50, but its purchase cost still changes from 40 to 100.
TEST_F(CalculoCusto, LinhaDeFaixaAtualizaAFaixaNaoOProduto)
{
    Produto("F2", "FAIXA", "PCO_VENDA, PCO_CUSTO", "50, 40");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (2, 'F2')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('F2', 1, 2, 10)");
    c.op.atualizaPrecoFaixa = true;
    Insere("F2", 1, 100, 0, 0, 0, 0, 20);
    Calcula();
    auto grade = dmGlobal->CriarIbQuery();
    c.AbreTabelaPesquisa(*grade);
    tela->AnswerQuestion("Não", "Margem de Lucro");
    c.SalvarNovoPrecoVenda(*grade, true, false);
    const double venda = Col("MCVALORVENDA", "F2");
    EXPECT_NEAR(Valor("select PDVALOR from ACEC11PD where PRCODIGO = 'F2'").toDouble(), venda, eps);
    EXPECT_NEAR(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'F2'").toDouble(), 50, eps);
    tela->AnswerQuestion("Sim", "atualizar o CMV").AnswerQuestion("Não", "ponto de equilíbrio");
    c.SalvarNovoPrecoVenda(*grade, false, true);
    EXPECT_NEAR(Valor("select PDCMV from ACEC11PD where PRCODIGO = 'F2'").toDouble(), Col("MCCMV", "F2"), eps);
    EXPECT_NEAR(Valor("select PCO_CUSTO from ACEC1101 where CODIGO = 'F2'").toDouble(), 100, eps);
}

TEST_F(CalculoCusto, DataDoDocumentoProtegePrecoMaisNovo)
{
    // Two documents on either side of the product's recorded date of 10 May. The insertion
    // arguments below have to match these rows in document, customer, operation, series and place
    // for the date to be found.
    Executa("insert into ACEM14IT (DOCUMENTO, SEQUENCIA, SERIE, COD_CLI, COD_OP, MELOCAL, CODIGOPRODUTO, DATA) "
            "values (10, 1, '1', '00002', 1102, '01', 'V1', '2025-05-01')");
    Executa("insert into ACEM14IT (DOCUMENTO, SEQUENCIA, SERIE, COD_CLI, COD_OP, MELOCAL, CODIGOPRODUTO, DATA) "
            "values (11, 1, '1', '00002', 1102, '01', 'V1', '2025-05-20')");
    Produto("V1", "DATADO", "PCO_VENDA, PRDATADOCUMENTOVENDA", "20, '2025-05-10'");
    c.op.verificarDataDocumento = true;
    // Document 10 is older than the recorded date, so the price stays at 20; document 11 is newer,
    // so its price is written and the recorded date moves to 20 May. The older one runs first,
    // while the original price is still there to be protected.
    for (const auto& [doc, esperado] : {std::pair{10, 20.0}, std::pair{11, 142.732}}) {
        // Removes the previous document's row, so that each round writes back one document's
        // price.
        c.LimparTabelaPesquisa();
        c.InserirProdutoTabelaTemporariaCalculoCustos("V1", IbUserName, TCalculoCusto::SequenciaProdutoTabelaTempoaria(),
                                                      1, 100, 10, 10, 12, 18, 30, 0, 0, QString::number(doc), "00002",
                                                      "1102", "1", "01", 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, {}, 0, true);
        Calcula();
        auto grade = dmGlobal->CriarIbQuery();
        c.AbreTabelaPesquisa(*grade);
        tela->AnswerQuestion("Não", "Margem de Lucro");
        c.SalvarNovoPrecoVenda(*grade, true, false);
        EXPECT_NEAR(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'V1'").toDouble(), esperado, eps) << doc;
    }
    EXPECT_EQ(Valor("select cast(PRDATADOCUMENTOVENDA as date) from ACEC1101 where CODIGO = 'V1'").toDate(),
              QDate(2025, 5, 20));
}

// The promotional price of 9 applies while the end date is later than today or is missing. On the
// last day itself, and after it, the normal price of 10 is used.
TEST_F(CalculoCusto, TodosEPromocao)
{
    const QDate hoje = QDate::currentDate();
    auto d = [](const QDate& x) { return "'" + x.toString("yyyy-MM-dd") + "'"; };
    Produto("PH", "HOJE", "PCO_VENDA, PRPRECOPROMOCIONAL, PRDATAPROMOCAO, PCO_CUSTO", "10, 9, " + d(hoje) + ", 5");
    Produto("PA", "AMANHA", "PCO_VENDA, PRPRECOPROMOCIONAL, PRDATAPROMOCAO, PCO_CUSTO",
            "10, 9, " + d(hoje.addDays(1)) + ", 5");
    Produto("PO", "ONTEM", "PCO_VENDA, PRPRECOPROMOCIONAL, PRDATAPROMOCAO, PCO_CUSTO",
            "10, 9, " + d(hoje.addDays(-1)) + ", 5");
    Produto("PV", "VAZIO", "PCO_VENDA, PRPRECOPROMOCIONAL, PCO_CUSTO", "10, 9, 5");
    // Fills the register up to 150 products; the 146 in group 001 are also what the typed
    // condition below has to select.
    for (int i = 0; i < 146; ++i)
        Produto(QString("X%1").arg(i, 3, 10, QChar('0')), "MAIS UM", "GRUPO", "'001'");
    EXPECT_EQ(c.IncluirTodos({}), 150);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = '" + IbUserName.toUpper() + "'"), 150);
    EXPECT_NEAR(Col("MCVALORVENDA", "PH"), 10, eps);
    EXPECT_NEAR(Col("MCVALORVENDA", "PA"), 9, eps);
    EXPECT_NEAR(Col("MCVALORVENDA", "PO"), 10, eps);
    EXPECT_NEAR(Col("MCVALORVENDA", "PV"), 9, eps);
    // Filling the user's rows must leave the three reserved rows in place, since the defaults are
    // loaded from one of them.
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO in ('DEFAULT', 'MARKUP', 'MARKUPDEF')"), 3);

    // a typed condition: only its products, read on a transaction that cannot write
    EXPECT_EQ(c.IncluirTodos("and grupo = '001'", {}, true), 146);
    // The condition is added to the query's text, so a second statement could follow it. The call
    // must raise an error, and the count afterwards shows that no product was deleted.
    EXPECT_THROW(c.IncluirTodos("and 1 = 1; delete from ACEC1101", {}, true), std::exception);
    EXPECT_EQ(Conta("ACEC1101"), 150);
}

} // namespace
