// Catalogue rules read from their outcomes: the next product code, the serial-number picker, the markup
// simulator, the ABC curve, the weekly projection and the variants. Each expected figure is worked out beside
// its case.
#include "BancoCatalogo.h"
#include "RegistroProduto.h"
#include "catalogue/uCaracteristicas.h"
#include "catalogue/uNumeroSerie.h"
#include "catalogue/uProdutoArvoreVariantes.h"
#include "products/uDmUG.h"
#include "catalogue/uProdutoMarkup.h"
#include "catalogue/uProdutoProjecao.h"
#include <QDate>
#include <functional>

namespace {

// Any exception counts as a refusal, whatever its type, so an error with another cause also
// returns true. A caller should check the stored data as well, as the characteristic test at the
// end does.
bool RecusouCat(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (...) {
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the next product code

class CodigoConferencia : public RegistroProduto {};

TEST_F(CodigoConferencia, CodigoReservado999NaoConta)
{
    // scheme "4": 0003 and the reserved 999 present: 0004, not 1000
    Empresa("PRGRUPOPREFIXO = '4', PRUSAGENERATOR = 'N'");
    Produto("0003", "TRES");
    Produto("999", "RESERVADO");
    AbreSimplificado();
    Comandos().ProximoCodigo();
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "0004");
    // Drops the record ProximoCodigo left pending, so nothing of it is posted.
    Q().Cancel();
}

// ProximoCodigo is called with the dataset in edit state and must leave it in insert state, with 7
// + 1 padded to six digits: 000008. The record being edited keeps its own code.
TEST_F(CodigoConferencia, ProdutoEmEdicaoComecaUmNovo)
{
    Empresa("PRGRUPOPREFIXO = 'M'");
    Produto("000007", "SETE");
    AbreSimplificado();
    Q().Close();
    Q().Open();
    Q().Edit();
    Comandos().ProximoCodigo();
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "000008");
    Q().Cancel();
    // Read from the table rather than from the dataset, so a new code posted over the old record
    // would show here.
    EXPECT_EQ(Valor("select CODIGO from ACEC1101 where DESCRICAO = 'SETE'").toString(), "000007");
}

// Here the product code is the integration code followed by P. The first call finds the
// integration code empty and asks; the second finds 120 typed in and builds 120P from it, not 11P
// from the greatest plus 1.
TEST_F(CodigoConferencia, ArvoreDoCliente53PeloCodigoDeIntegracao)
{
    Empresa("UGESPECIFICOEMPRESA = 53, PRGRADE = 'M'");
    Produto("9P", "NOVE", "PRCODIGOINTEGRACAO", "'9'");
    AbreArvore();
    // no integration code yet: "Automático" takes the greatest (9) plus 1
    tela->AnswerQuestion("Automático", "Código incremental não informado.");
    Comandos().ProximoCodigo();
    // Zero pending answers proves the question was really asked. The answer has to be queued
    // before the call, because the question comes up inside it.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Q().FieldByName("PRCODIGOINTEGRACAO").AsString(), "10");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "10P");
    Q().FieldByName("PRCODIGOINTEGRACAO").SetAsString("120");
    Comandos().ProximoCodigo();
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "120P");
    Q().Cancel();
}

// ---------------------------------------------------------------- the serial-number picker

class SeriesConferencia : public BancoCatalogo {
public:
    ParametrosNumerosSerie Automatico()
    {
        ParametrosNumerosSerie p;
        p.produto = "P1";
        p.automatico = true;
        return p;
    }
};

// Two spaces count as no product, even in automatic mode. Comparing the whole message list also
// rules out a second message.
TEST_F(SeriesConferencia, ProdutoEmBrancoRecusado)
{
    ParametrosNumerosSerie p = Automatico();
    p.produto = "  ";
    EXPECT_EQ(SelecionaNumerosSerie(p), 0);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Código do Produto inválido!"});
}

// ---------------------------------------------------------------- the markup simulator

struct ConfCasoCmv {
    // Becomes the last part of the test name, so GoogleTest needs it unique within the suite and
    // made of letters, digits and underscores.
    const char* nome;
    // Percentages, filled by position in the case list: changing the order of these fields
    // silently changes the meaning of every case.
    double icms, pisCofins, ipi, frete, despesas, encargos, outros;
    double cmv;
};

class CmvMarkup : public ::testing::TestWithParam<ConfCasoCmv> {};

// With a price of 100 each percentage reads directly as an amount.
TEST_P(CmvMarkup, CustoDaMercadoriaVendida)
{
    const ConfCasoCmv& c = GetParam();
    EntradaMarkup e;
    e.preco = 100;
    e.icms = c.icms;
    e.pisCofins = c.pisCofins;
    e.ipi = c.ipi;
    e.frete = c.frete;
    e.despesas = c.despesas;
    e.encargos = c.encargos;
    e.outros = c.outros;
    EXPECT_NEAR(EfetuarCalculoMarkup(e).cmv, c.cmv, 1e-9);
}

// In the first case the taxes come off the price together: 100 - 18 - 9,25 = 72,75; taking one
// after the other would give 74,415. In the second, IPI, expenses, charges and others add up to 6
// %, and the freight of 10 % applies on top of that sum; adding all five would give only 116.
INSTANTIATE_TEST_SUITE_P(
    Casos, CmvMarkup,
    ::testing::Values(ConfCasoCmv{"icms_pis_cofins", 18, 9.25, 0, 0, 0, 0, 0, 72.75},
                      // 100 x (1 + 0,06) x 1,10 - 0 = 116,60
                      ConfCasoCmv{"acrescimos", 0, 0, 1, 10, 2, 2, 1, 116.6}),
    [](const auto& i) { return std::string(i.param.nome); });

// Each line divides the price by what is left after all expenses so far: 10 % gives 111,11 and 20
// % gives 125. Applying the second 10 % to the first result would give 123,46 instead.
TEST(MarkupConferencia, LinhasDeDespesaAcumulam)
{
    EntradaMarkup e;
    e.preco = 100;
    e.despesasLinhas = {10, 10};
    e.margens = {5};
    const ResultadoMarkup r = EfetuarCalculoMarkup(e);
    ASSERT_EQ(r.despesas.size(), 2u);
    EXPECT_NEAR(r.despesas[0].preco, 100 / 0.9, 1e-9);
    EXPECT_NEAR(r.despesas[1].preco, 100 / 0.8, 1e-9);
}

TEST(MarkupConferencia, PrecoNegativoViraPositivo)
{
    // expenses 50 % and margin 60 %: m = 1,1; 100 x (1 + 1,1 / -0,1) = -1000, shown 1000
    EntradaMarkup e;
    e.preco = 100;
    e.despesasLinhas = {50};
    e.margens = {60};
    const ResultadoMarkup r = EfetuarCalculoMarkup(e);
    ASSERT_EQ(r.margens.size(), 1u);
    EXPECT_NEAR(r.margens[0].preco, 1000, 1e-6);
}

// ---------------------------------------------------------------- the ABC curve and the projection

struct ConfCasoABC {
    const char* nome;
    // Share of each row, in block order. The shares need not add up to 100: the second case
    // reaches 110 and the third 114.
    std::vector<double> percs;
    double la, lb, lc, ld, le;
    QStringList curvas;
};

class CurvaABC : public ::testing::TestWithParam<ConfCasoABC> {};

// The classifier fills curve and running total in place. Rows go in with zero and an empty curve,
// so what is compared comes from the call.
TEST_P(CurvaABC, ClassesDoBloco)
{
    const ConfCasoABC& c = GetParam();
    std::vector<LinhaCurvaABC> bloco;
    for (double p : c.percs)
        bloco.push_back({p, 0, {}});
    ClassificaCurvaABC(bloco, c.la, c.lb, c.lc, c.ld, c.le);
    QStringList curvas;
    double acumulado = 0;
    for (size_t i = 0; i < bloco.size(); ++i) {
        curvas << bloco[i].curva;
        acumulado += c.percs[i];
        EXPECT_NEAR(bloco[i].acumulado, acumulado, 1e-9) << i;
    }
    EXPECT_EQ(curvas, c.curvas);
}

// The row that passes a limit still belongs to its class, and the sum restarts for the next one.
// In the second case 40 + 35 = 75 passes 70 and closes A; then 10 + 8 + 5 = 23 passes 20 and
// closes B. With LA zero every row is A, although LB and LC are set.
INSTANTIATE_TEST_SUITE_P(
    Casos, CurvaABC,
    ::testing::Values(
        ConfCasoABC{"la_zero_tudo_A", {50, 25, 15, 10}, 0, 20, 10, 0, 0, {"A", "A", "A", "A"}},
        // after C closes (S 11) nothing is D or E: the fallback is C
        ConfCasoABC{"sem_d_e_volta_a_C", {40, 35, 10, 8, 5, 4, 7, 1}, 70, 20, 10, 0, 0,
                    {"A", "A", "B", "B", "B", "C", "C", "C"}},
        // with LD 5 and LE 1: "C when LC < S" still holds once C is closed (S 7 > 5 gives C again), and D
        // stays open for the next row
        ConfCasoABC{"d_e", {70, 25, 10, 4, 3, 2}, 60, 20, 5, 5, 1, {"A", "B", "C", "D", "C", "D"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ProjecaoConferencia, SemanalFechaComSeteDias)
{
    // 1 and 6 May in one week, 8 May opens the next: Y 5 + 7 = 12, then 4
    const QDate d(2025, 5, 1);
    const auto linhas = MinimoQuadrado({{d, 5}, {d.addDays(5), 7}, {d.addDays(7), 4}}, Periodicidade::Semanal, 0);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_NEAR(linhas[0].y, 12, 1e-9);
    EXPECT_NEAR(linhas[1].y, 4, 1e-9);
    // The period is labelled with the day after its seven days. So 8 May labels the first line,
    // while the amount dated 8 May is counted in the second.
    EXPECT_EQ(linhas[0].periodo, d.addDays(7));
    EXPECT_EQ(linhas[1].periodo, d.addDays(14));
}

// ---------------------------------------------------------------- characteristics and variants

class VariantesConferencia : public BancoCatalogo {
public:
    // Types come first, then characteristics, groups and group items, since each row carries codes
    // of earlier ones. The counter runs on through both loops: colours get codes 1 to 3 and sizes
    // 4 to 7. Code and number differ on purpose of the checks: characteristic 1 has number 3.
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 2)");
        // G1 of type 1: numbers 3, 15, 7; G2 of type 2: four sizes
        int car = 1;
        for (const char* numero : {"3", "15", "7"})
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO) values (%1, 'COR%1', 1, '%2')")
                        .arg(car++)
                        .arg(numero));
        for (const char* numero : {"1", "2", "3", "4"})
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO) values (%1, 'TAM%1', 2, '%2')")
                        .arg(car++)
                        .arg(numero));
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (1, 'G1', 'CORES', 'S', 1)");
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (2, 'G2', 'TAMANHOS', 'S', 2)");
        // Item and characteristic share the same code; the first three go to group 1 and the other
        // four to group 2.
        for (int c = 1; c <= 7; ++c)
            Executa(QString("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITATIVO, GRITORDEM) values (%1, %2, %1, 'S', %1)")
                        .arg(c)
                        .arg(c <= 3 ? 1 : 2));
        Produto("000010", "CAMISA", "PRCODIGOINTEGRACAO", "'12'");
    }
    ConexaoVariantes Conexao() { return {&dm->Database1, &dm->IBTransaction1, 3}; }
};

// The simple code pads the product to six characters, letters included, and adds a dot and four
// digits. The intermediate base has exactly five: shorter codes are padded, longer ones cut, so
// products with the same first five characters share a base.
TEST(CodigosDeVariante, ModosSimplesEIntermediario)
{
    EXPECT_EQ(CodigoVarianteSimples("1234", 7), "001234.0007");
    EXPECT_EQ(CodigoVarianteSimples("AB", 1), "0000AB.0001");
    EXPECT_EQ(BaseIntermediario("12"), "00012");
    EXPECT_EQ(BaseIntermediario("1234567"), "12345");
    EXPECT_EQ(CodigoIntermediario("00012", "15"), "00012000015");
    EXPECT_EQ(CodigoVarianteIntermediario("00012", 12), "00012E0012");
}

TEST_F(VariantesConferencia, CodigoLongoDemaisNaoDeixaNada)
{
    // the 10,000th combination makes a 12-character code: the step fails and leaves nothing of it
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL) values (900, '000010', 2, 9999)");
    // Counted after the planted row, so that row is not taken for a leftover. Level 9999 makes the
    // next one 10000, and 000010.10000 has 12 characters where four digits would give 11.
    const int linhas = Conta("ACEC11CP"), produtos = Conta("ACEC1101");
    RetornoVariante r = InserirCaracteristicaThread(false, false, {1, 4}, "000010", {}, Conexao());
    EXPECT_EQ(r.resultado, ResultadoVariante::Falhou);
    EXPECT_EQ(Conta("ACEC11CP"), linhas);
    EXPECT_EQ(Conta("ACEC1101"), produtos);
    errosEsperados = Conta("ARQLOGEXCEPT");
}

TEST_F(VariantesConferencia, RenumerarCaracteristicaEmUsoRecusado)
{
    // Creates a variant from colour 1 and size 4, which puts characteristic 1 in use.
    InserirCaracteristicaThread(false, false, {1, 4}, "000010", {}, Conexao());
    bool recusou = false;
    // Registered before the window opens, because the modal call below does not return until it
    // closes. If the action did not run, recusou would stay false and the test would fail.
    NaJanelaModal([&](QWidget*) {
        recusou = RecusouCat([] {
            DmUG->QuCaracteristicas.Edit();
            DmUG->QuCaracteristicas.FieldByName("CARNUMERO").SetAsString("99");
            fmCaracteristicas->btSalvarClick();
        });
    });
    CadastraCaracteristica(1, 1);
    EXPECT_TRUE(recusou);
    EXPECT_EQ(Valor("select CARNUMERO from AUGC11CAR where CARCODIGO = 1").toString(), "3");
}

} // namespace
