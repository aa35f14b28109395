// The acquisition-cost and sale-price calculation on work rows written straight into ACEM14MC: the apportioning
// of freight and expenses, the CMV, the break-even and sale prices, the rounding, the spreading of a typed tax
// total, the filling from the register, the saved simulations and the write-back to the products; every
// figure worked out by hand beside its case.
#include "BancoCatalogo.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "products/uCalculoCusto.h"
#include <gtest/gtest.h>

namespace {

template <class F> void AcaoK(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}

class CalculoCego : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        LinhasCalculoCusto();
        c.CarregaPadrao();
        for (const char* p : {"A1", "A2", "A3"})
            Produto(p, QString("PRODUTO ") + p, "PCO_CUSTO, PCO_VENDA, TIPO_SUB_TRIB", "10, 20, 'T'");
    }
    // A work row of the user (sequence + 100: the table numbers its rows as a whole and the reserved rows hold
    // 0 to 2): purchase value, quantity, margin, sale ICMS %, and further columns.
    void Linha(const QString& produto, int sequencia, double valor, double quantidade, double margem = 0,
               double icmsSaida = 0, const QString& colunas = {}, const QString& valores = {})
    {
        Executa(QString("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO, MCQUANTIDADE, "
                        "MCMARGEMPER, MCICMSSAIPER, MCDESCONTOPER, MCPIS, MCCOFINS, MCIR, MCCSLL, MCIS, MCOUTROS, "
                        "MCCOMISSAOPER, MCFRETE, MCSEGURO, MCDESPESAS, MCIPIVAL, MCIPIPER, MCICMSENTVAL, MCICMSENTPER, "
                        "MCCREDPISVAL, MCCREDPISPER, MCISSPER, MCDESPESAUNITARIA, MCIMPIMPOSTO, PXCODIGO%1) values "
                        "('%2', '%3', %4, %5, %6, %7, %8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0%9)")
                    .arg(colunas.isEmpty() ? QString() : ", " + colunas, c.Usuario(), produto)
                    .arg(sequencia + 100)
                    .arg(valor, 0, 'f', 4)
                    .arg(quantidade, 0, 'f', 4)
                    .arg(margem, 0, 'f', 4)
                    .arg(icmsSaida, 0, 'f', 4)
                    .arg(valores.isEmpty() ? QString() : ", " + valores));
    }
    double Col(const QString& coluna, int sequencia)
    {
        return Valor(QString("select %1 from ACEM14MC where MCUSUARIO = '%2' and MCSEQUENCIA = %3")
                         .arg(coluna, c.Usuario())
                         .arg(sequencia + 100))
            .toDouble();
    }
    // On the session's own transaction (the insertion leaves its rows to the caller's commit).
    QString ValorDm(const QString& sql)
    {
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quValorCego");
        q.SetSQLText(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    bool Calcula()
    {
        TotaisCalculoCusto t;
        bool ok = false;
        AcaoK([&] { ok = c.CalcularProdutoTabelaTempoaria(t); });
        totais = t;
        return ok;
    }
    TCalculoCusto c;
    TotaisCalculoCusto totais;
};

// ---------------------------------------------------------------- apportioning

TEST_F(CalculoCego, FreteComoValorOuPercentual)
{
    // T = 100 x 2 = 200; freight 50 as a value: 100 x 50 / 200 = 25 per unit (line share 50)
    Linha("A1", 1, 100, 2);
    c.op.frete = 50;
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCFRETE", 1), 25, 1e-6);
    EXPECT_NEAR(Col("MCCMV", 1), 125, 1e-6);
    // 10 %: 10 per unit
    c.op.frete = 10;
    c.op.fretePercentual = true;
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCFRETE", 1), 10, 1e-6);
}

TEST_F(CalculoCego, DespesasPeloValorDeCompra)
{
    // T = 400; expenses 40: 100 x 40 / 400 = 10 and 300 x 40 / 400 = 30
    Linha("A1", 1, 100, 1);
    Linha("A2", 2, 300, 1);
    c.op.outrasDespesas = 40;
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCDESPESAS", 1), 10, 1e-6);
    EXPECT_NEAR(Col("MCDESPESAS", 2), 30, 1e-6);
}

// Three band rows of one product: the total counts the product once, each row gets the whole unit share.
TEST_F(CalculoCego, FaixasContamOProdutoUmaVez)
{
    Linha("A1", 1, 100, 1, 0, 0, "MCFAIXACOMPLEMENTAR", "'N'");
    Linha("A1", 2, 100, 1, 0, 0, "MCFAIXACOMPLEMENTAR", "'S'");
    Linha("A1", 3, 100, 1, 0, 0, "MCFAIXACOMPLEMENTAR", "'S'");
    c.op.frete = 50;   // T = 100: 100 x 50 / 100
    ASSERT_TRUE(Calcula());
    for (int s = 1; s <= 3; ++s)
        EXPECT_NEAR(Col("MCFRETE", s), 50, 1e-6) << s;
}

TEST_F(CalculoCego, CompraZeradaRecusada)
{
    Linha("A1", 1, 0, 1, 30);
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor de compra do(s) produto(s) inválido(s)."));
    EXPECT_NEAR(Col("MCVALORVENDA", 1), 0, 1e-9);
}

// ---------------------------------------------------------------- prices

struct CasoPrecoCego {
    const char* nome;
    double icms, margem;
    bool efetiva;
    double venda, pe, lucro;
};

class PrecoCego : public CalculoCego, public ::testing::WithParamInterface<CasoPrecoCego> {};

TEST_P(PrecoCego, VendaEPontoDeEquilibrio)
{
    const CasoPrecoCego& k = GetParam();
    Linha("A1", 1, 100, 1, k.margem, k.icms);
    c.op.margemLucroEfetiva = k.efetiva;
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCCMV", 1), 100, 1e-6);
    EXPECT_NEAR(Col("MCVALORVENDA", 1), k.venda, 1e-6);
    EXPECT_NEAR(Col("MCPE", 1), k.pe, 1e-6);
    EXPECT_NEAR(Col("MCLUCROREAL", 1), k.lucro, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrecoCego,
    ::testing::Values(
        // margin 30, no sale percentages: CMV x 1.3, break-even = CMV, profit 30
        CasoPrecoCego{"margem30", 0, 30, false, 130, 100, 30},
        // effective margin 30: CMV / 0.7; profit = sale x 30 %
        CasoPrecoCego{"margem30_efetiva", 0, 30, true, 100 / 0.7, 100, 100 / 0.7 * 0.3},
        // TAX 0.2, margin 0: sale = break-even = CMV / 0.8, no profit
        CasoPrecoCego{"imposto20", 20, 0, false, 125, 125, 0},
        // TAX 0.2, margin 10: 100 x 1.1 / 0.8 = 137.5; profit = 137.5 - 125
        CasoPrecoCego{"imposto20_margem10", 20, 10, false, 137.5, 125, 12.5}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CalculoCego, ArredondamentoDoPrecoDeVenda)
{
    struct Caso {
        int modo;
        double compra, esperado;
    };
    int s = 0;
    for (const Caso& k : {Caso{3, 12.49, 12}, Caso{3, 12.51, 13}, Caso{4, 123.4, 120}, Caso{4, 9.6, 10}})
        Linha("A1", ++s, k.compra, 1);
    // one mode per run: the rows of the other mode are recalculated too, so each case reads its own run
    s = 0;
    for (const Caso& k : {Caso{3, 12.49, 12}, Caso{3, 12.51, 13}, Caso{4, 123.4, 120}, Caso{4, 9.6, 10}}) {
        ++s;
        c.op.arredondamento = k.modo;
        ASSERT_TRUE(Calcula());
        EXPECT_NEAR(Col("MCVALORVENDA", s), k.esperado, 1e-9) << k.modo << " " << k.compra;
    }
}

// "Fixar Valor Venda": the typed sale stays; the margin follows it and the break-even price.
TEST_F(CalculoCego, VendaFixada)
{
    Linha("A1", 1, 100, 1, 0, 0, "MCVALORVENDA", "150");
    c.op.fixarValorVenda = true;
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCVALORVENDA", 1), 150, 1e-9);
    EXPECT_NEAR(Col("MCLUCROREAL", 1), 50, 1e-6);
    EXPECT_NEAR(Col("MCMARGEMPER", 1), 50, 1e-6);   // 150 x 100 / 100 - 100
}

// Totals times the quantities.
TEST_F(CalculoCego, Totais)
{
    Linha("A1", 1, 100, 2, 0, 20);   // sale 125 each, ICMS 25 each
    Linha("A2", 2, 40, 1, 0, 20);    // sale 50, ICMS 10
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(totais.valorTotal, 300, 1e-6);
    EXPECT_NEAR(totais.icmsSaida, 60, 1e-6);
    EXPECT_NEAR(totais.lucroLiquido, 0, 1e-6);
}

// A typed ICMS total spread by purchase value: 30 over 100 and 200 gives 10 and 20, and the CMV takes the credit.
TEST_F(CalculoCego, RateioDoICMSDigitado)
{
    Linha("A1", 1, 100, 1);
    Linha("A2", 2, 200, 1);
    Executa("update ACEM14MC set MCVALORCOMPRA = MCVALORCOMPRASEMDESCONTO where MCUSUARIO = '" + c.Usuario() + "'");
    c.RateioValorImpostos("MCICMSENTVAL", 30);
    EXPECT_NEAR(Col("MCICMSENTVAL", 1), 10, 1e-6);
    EXPECT_NEAR(Col("MCICMSENTVAL", 2), 20, 1e-6);
    EXPECT_NEAR(Col("MCCMV", 1), 90, 1e-6);
    EXPECT_NEAR(Col("MCCMV", 2), 180, 1e-6);
}

// ---------------------------------------------------------------- the work rows

// One row per product, or one per price band with "Atualiza Preço Por Faixa"; discount and IPI values on the
// purchase value.
TEST_F(CalculoCego, InsercaoDeProdutoEFaixas)
{
    c.op.atualizaPrecoFaixa = true;
    // without bands: one row, band 0
    c.InserirProdutoTabelaTemporariaCalculoCustos("A1", c.Usuario(), TCalculoCusto::SequenciaProdutoTabelaTempoaria(), 1,
                                                   200, 10, 5, 12, 18, 30, 0, 0, "", "", "", "", "", 0, 0, 0, 0, 0, 0,
                                                   0, 0, "", 0, "", 0, true);
    EXPECT_EQ(ValorDm("select count(*) || '|' || max(PXCODIGO) || '|' || coalesce(max(MCFAIXACOMPLEMENTAR), 'null') from "
                    "ACEM14MC where PRCODIGO = 'A1' and MCUSUARIO = '" + c.Usuario() + "'")
                  ,
              "1|0|null");
    // 200 less 10 % = 180; discount value 20; IPI 5 % of 180 = 9; ICMS 12 % of 180 = 21.6
    EXPECT_EQ(ValorDm("select cast(MCVALORCOMPRA as numeric(15,2)) || '|' || cast(MCDESCONTOVAL as numeric(15,2)) || '|' || "
                    "cast(MCIPIVAL as numeric(15,2)) || '|' || cast(MCICMSENTVAL as numeric(15,2)) from ACEM14MC where "
                    "PRCODIGO = 'A1'")
                  ,
              "180.00|20.00|9.00|21.60");

    // three bands: three rows "N", "S", "S" with each band's price, margin and percentages
    for (int b = 1; b <= 3; ++b) {
        Executa(QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXPIS, PXCOFINS, PXICMS) values (%1, 'FAIXA %1', %2, "
                        "%3, %4)")
                    .arg(b)
                    .arg(b)
                    .arg(b * 2)
                    .arg(b * 3));
        Executa(QString("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR, PDMARGEM) values ('A2', %1, %1, "
                        "%2, %3)")
                    .arg(b)
                    .arg(10 * b)
                    .arg(5 * b));
    }
    c.InserirProdutoTabelaTemporariaCalculoCustos("A2", c.Usuario(), TCalculoCusto::SequenciaProdutoTabelaTempoaria(), 1,
                                                   100, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "", 0, 0, 0, 0, 0, 0, 0,
                                                   0, "", 0, "", 0, true);
    EXPECT_EQ(ValorDm("select list(PXCODIGO || ':' || MCFAIXACOMPLEMENTAR || ':' || cast(MCVALORVENDA as integer) || ':' || "
                    "cast(MCMARGEMPER as integer) || ':' || cast(MCPIS as integer) || ':' || cast(MCCOFINS as integer) || "
                    "':' || cast(MCICMSSAIPER as integer), ' ') from (select * from ACEM14MC where PRCODIGO = 'A2' order "
                    "by MCSEQUENCIA)")
                  ,
              "1:N:10:5:1:2:3 2:S:20:10:2:4:6 3:S:30:15:3:6:9");
    EXPECT_EQ(ValorDm("select count(distinct MCSEQUENCIA) - count(*) from ACEM14MC"), "0");
}

// Each user keeps their own rows; clearing one user's rows leaves the others'.
TEST_F(CalculoCego, UsuariosSeparados)
{
    Linha("A1", 10, 100, 1);
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO, MCQUANTIDADE) values "
            "('OUTRO', 'A1', 111, 50, 1)");
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Valor("select MCVALORVENDA from ACEM14MC where MCUSUARIO = 'OUTRO'").toDouble(), 0, 1e-9);
    EXPECT_EQ(TCalculoCusto::SequenciaProdutoTabelaTempoaria(), 112);
    c.LimparTabelaPesquisa();
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = '" + c.Usuario() + "'"), 0);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'OUTRO'"), 1);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'DEFAULT'"), 1);
}

// The defaults row: kept to two decimals.
TEST_F(CalculoCego, LinhaPadraoComDuasCasas)
{
    Executa("delete from ACEM14MC where MCUSUARIO = 'DEFAULT'");
    ImpostosPadraoCalculo p;
    p.pis = 1.2345;
    p.cofins = 7.6;
    c.GravarPadrao(p);
    EXPECT_EQ(Valor("select cast(MCPIS as numeric(15,4)) || '|' || cast(MCCOFINS as numeric(15,4)) from ACEM14MC where "
                    "MCUSUARIO = 'DEFAULT' and PRCODIGO = 'DEFAULT' and MCSEQUENCIA = 0")
                  .toString(),
              "1.2300|7.6000");
}

// ---------------------------------------------------------------- simulations

// Saving twice keeps one copy per user, product and band; the restore brings the rows back in place of a new row.
TEST_F(CalculoCego, SimulacaoSalvaERecuperada)
{
    Linha("A1", 1, 100, 1, 30);
    ASSERT_TRUE(Calcula());
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesqCalcCego");
    c.AbreTabelaPesquisa(q);
    c.SalvarCalculo(q);
    c.SalvarCalculo(q);
    EXPECT_EQ(Conta("ACEM14MCRC", "where PRCODIGO = 'A1'"), 1);
    EXPECT_NEAR(Valor("select MCRCVALORVENDA from ACEM14MCRC where PRCODIGO = 'A1'").toDouble(), 130, 1e-6);
    q.Close();
    c.LimparTabelaPesquisa();
    c.op.carregarUltimaSimulacao = true;
    c.InserirProdutoTabelaTemporariaCalculoCustos("A1", c.Usuario(), TCalculoCusto::SequenciaProdutoTabelaTempoaria(), 1,
                                                   999, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "", 0, 0, 0, 0, 0, 0, 0,
                                                   0, "", 0, "", 0, true);
    EXPECT_TRUE(c.bCustoRecuperado);
    EXPECT_EQ(Valor("select list(cast(MCVALORCOMPRASEMDESCONTO as integer) || ':' || cast(MCVALORVENDA as integer), ' ') "
                    "from ACEM14MC where PRCODIGO = 'A1'")
                  .toString(),
              "100:130");
    // restored again while the rows are there: nothing inserted, still restored
    EXPECT_TRUE(c.RecuperaUltimaSimulacao("A1"));
    EXPECT_EQ(Conta("ACEM14MC", "where PRCODIGO = 'A1'"), 1);
}

// ---------------------------------------------------------------- write-back

TEST_F(CalculoCego, AtualizarVendaSemMargem)
{
    Executa("update ACEC1101 set MARGEM_LUCRO = 7 where CODIGO = 'A1'");
    Linha("A1", 1, 100, 1, 30);
    ASSERT_TRUE(Calcula());
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesqCalcCego");
    c.AbreTabelaPesquisa(q);
    tela->AnswerQuestion("Não", "Deseja atualizar a Margem de Lucro?");
    AcaoK([&] { c.SalvarNovoPrecoVenda(q, true, false); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select cast(PCO_VENDA as numeric(15,2)) || '|' || cast(PCO_VDA_ANTERIOR as numeric(15,2)) || '|' || "
                    "cast(MARGEM_LUCRO as numeric(15,2)) || '|' || iif(PRDATANOVOVENDA is null, 'sem', 'com') from ACEC1101 "
                    "where CODIGO = 'A1'")
                  .toString(),
              "130.00|20.00|7.00|com");
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Operação efetuada com sucesso! Foram atualizados 1")))
        << tela->LastMessage().toStdString();
}

TEST_F(CalculoCego, AtualizarCustoNoCusto)
{
    Executa("update ACEC1101 set PRCMV = 3 where CODIGO = 'A1'");
    Linha("A1", 1, 100, 1);
    c.op.frete = 10;   // CMV 110
    ASSERT_TRUE(Calcula());
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesqCalcCego");
    c.AbreTabelaPesquisa(q);
    tela->AnswerQuestion("No Custo", "Deseja atualizar o CMV?").AnswerQuestion("Não", "ponto de equilíbrio");
    AcaoK([&] { c.SalvarNovoPrecoVenda(q, false, true); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select cast(PCO_CUSTO as numeric(15,2)) || '|' || cast(PRCUSTOANTERIOR as numeric(15,2)) || '|' || "
                    "cast(PRCMV as numeric(15,2)) from ACEC1101 where CODIGO = 'A1'")
                  .toString(),
              "110.00|10.00|3.00");
}

// ---------------------------------------------------------------- filling

// "Todos": every product; a promotion ending today keeps the sale price, one without date or in the future uses
// the promotional price.
TEST_F(CalculoCego, IncluirTodosComPromocao)
{
    Executa("update ACEC1101 set PRPRECOPROMOCIONAL = 15, PRDATAPROMOCAO = current_date where CODIGO = 'A1'");
    Executa("update ACEC1101 set PRPRECOPROMOCIONAL = 15, PRDATAPROMOCAO = null where CODIGO = 'A2'");
    Executa("update ACEC1101 set PRPRECOPROMOCIONAL = 15, PRDATAPROMOCAO = current_date + 5 where CODIGO = 'A3'");
    EXPECT_EQ(c.IncluirTodos(""), 3);
    EXPECT_EQ(Valor("select list(PRCODIGO || ':' || cast(MCVALORVENDA as integer), ' ') from (select * from ACEM14MC "
                    "where MCUSUARIO = '" + c.Usuario() + "' order by PRCODIGO)")
                  .toString(),
              "A1:20 A2:15 A3:15");
}

} // namespace
