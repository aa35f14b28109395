// The tax arithmetic by tables, without a database: each row is an item (or a document) as the routines hand it
// to the engine, and the amounts as the callers store them.
#include "fiscal/uImpostos.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

using namespace impostos;

namespace {

// The engine calls take a label as their last argument. No expected value here depends on its
// text, as the message checks look at the start of a message or at a field inside it.
const QString tagTeste = "[Teste]";

// Shared fixture of all the tests. Engine calls never receive tela as an argument, yet their
// messages are read back from it, so it has to exist before the first call. A new one for each
// test means that a message count starts from zero and a message from one row cannot satisfy
// another.
class Calculo : public ::testing::Test {
protected:
    void SetUp() override { tela = std::make_unique<ui::ScriptedInteraction>(); }
    // bDetectarErroSQL is a global, so a test that turns it on would change which messages later
    // tests in the same process see. Resetting it here rather than in the test body also covers a
    // body that an ASSERT ended early.
    void TearDown() override { bDetectarErroSQL = false; }
    std::unique_ptr<ui::ScriptedInteraction> tela;
};

// One expected amount. campo must be a key of the map that the matching Campos overload builds,
// and the pointer is only kept, not copied, so it has to point to a string literal or something
// else that outlives the table.
struct Valor {
    const char* campo;
    double esperado;
};

// Compares only the fields a row lists; a field left out is not checked at all, so a row that
// cares about a zero must say so. The function must return void because ASSERT_NE does a plain
// return.
void Confere(const std::map<std::string, double>& obtidos, const std::vector<Valor>& esperados)
{
    for (const Valor& v : esperados) {
        auto it = obtidos.find(v.campo);
        // A misspelt key would otherwise dereference end(). The return leaves Confere only, which
        // skips the remaining fields of that row; the callers do nothing after it.
        ASSERT_NE(it, obtidos.end()) << v.campo;
        // The tolerance only absorbs binary representation error. Where Campos has rounded to
        // cents, a difference of 0.01 still fails.
        EXPECT_NEAR(it->second, v.esperado, 1e-9) << v.campo;
    }
}

// ---------------------------------------------------------------- rates
struct CasoPercentuais {
    const char* nome;
    // Passed on as the third argument of CalculaPercentuais. The same operation can give another
    // rate by direction: with VAL_ITEM_IPI "S" and TIPO_OP "1", the row with false expects IPI 5
    // and the one with true expects 8.
    bool entrada;
    // Changes the defaults of TEST_P rather than building the whole input, so a row shows just
    // what sets it apart. Changes to the third argument have an effect only if the row also
    // switches the calculation per item on.
    std::function<void(EntradaPercentuais&, ConfigPercentuais&, OperacaoItemPercentuais&)> prepara;
    std::vector<Valor> esperado;
};

// Campos is overloaded for each result type, so that every table can use the same Confere and the
// short keys in its rows. Nothing is rounded in this overload, since rates are compared as the
// engine returns them.
std::map<std::string, double> Campos(const SaidaPercentuais& s)
{
    return {{"IPI", s.rPercentualIPI}, {"ICMS", s.rPercentualICMS}, {"RED", s.rItRedICMS}, {"MVA", s.rItSubst},
            {"ST", s.rPercentualSubstICMS}};
}

// Calculo brings the message capture and the reset of the global flag, WithParamInterface brings
// GetParam. The class has no state of its own, and gtest builds a new object for each row.
class Percentuais : public Calculo, public ::testing::WithParamInterface<CasoPercentuais> {};

// Runs one row: defaults, then the row's changes, then the operation of the item if the
// calculation per item applies, then the engine. The first two steps must keep this order, or the
// defaults would overwrite the row.
TEST_P(Percentuais, DecideAsAliquotas)
{
    const CasoPercentuais& c = GetParam();
    EntradaPercentuais e;
    e.rIPIItem = 10;
    // The order's 18 and the header's 12 differ on purpose of the check: the result tells which
    // source was taken. With sAssumeICMS "S" the rows expect 18 and reduction 0; with "n" they
    // expect 12 and the header's reduction of 60.
    e.rICMSPedido = 18;
    e.rICMSCabecalho = 12;
    e.rItRedICMSCabecalho = 60;
    e.sCodigoProduto = "P1";
    e.sAssumeICMS = "S";
    e.sTipoTributacao = "T";
    e.sCodOpDoc = "1";
    ConfigPercentuais cfg;
    cfg.rMVADocumento = 40;
    cfg.rSubstDocumento = 18;
    OperacaoItemPercentuais op;
    op.ASSUME_ICMS_SN = "S";
    c.prepara(e, cfg, op);
    // The test depends on fields that prepara sets, and op is copied as it stands at this point,
    // so this has to come after the row's changes. For a row without calculation per item,
    // operacaoItem stays empty and whatever it wrote to op has no effect.
    if (PorItem(e.sCalculaPorItem, e.sCodOpIt))
        cfg.operacaoItem = op;
    Confere(Campos(CalculaPercentuais(e, cfg, c.entrada, tagTeste)), c.esperado);
}

// Sets both fields that PorItem looks at. One is not enough: the row
// por_item_desligado_ignora_operacao gives only sCodOpIt and still expects the order's 18 instead
// of the operation's 4.
void PorItemLigado(EntradaPercentuais& e) { e.sCalculaPorItem = "S"; e.sCodOpIt = "2"; }

// Rows that list all five rates pin the whole decision, the others only the rate they are about.
// In por_item_reducao_mva the reduction is a percentage of the MVA and not points taken off it: 40
// × (1 − 0.30) = 28, not 10. Series "03" takes the receipt rate of 7 only when one is configured
// and the direction is false; otherwise 18 stays.
INSTANTIATE_TEST_SUITE_P(Tabela, Percentuais, ::testing::Values(
    CasoPercentuais{"servico", false, [](auto& e, auto&, auto&) { e.sServico = "S"; },
                    {{"IPI", 0}, {"ICMS", 0}, {"RED", 0}, {"MVA", 0}, {"ST", 0}}},
    CasoPercentuais{"imune_com_inscricao_gp", false,
                    [](auto& e, auto&, auto&) { e.sProdutoImune = "S"; e.sClienteInscricaoGP = "123"; },
                    {{"IPI", 0}, {"ICMS", 0}, {"RED", 0}, {"MVA", 0}, {"ST", 0}}},
    CasoPercentuais{"imune_sem_inscricao_gp", false, [](auto& e, auto&, auto&) { e.sProdutoImune = "S"; },
                    {{"IPI", 10}, {"ICMS", 18}, {"RED", 0}, {"MVA", 40}, {"ST", 18}}},
    CasoPercentuais{"tributacao_isenta", false, [](auto& e, auto&, auto&) { e.sTipoTributacao = "I"; },
                    {{"IPI", 10}, {"ICMS", 0}, {"RED", 0}, {"MVA", 0}, {"ST", 0}}},
    CasoPercentuais{"cabecalho_nao_assume", false, [](auto& e, auto&, auto&) { e.sAssumeICMS = "n"; },
                    {{"IPI", 10}, {"ICMS", 12}, {"RED", 60}, {"MVA", 40}, {"ST", 18}}},
    CasoPercentuais{"parceiro_isento", false,
                    [](auto& e, auto& c, auto&) {
                        // Both conditions are needed together: the flag "C" and a state
                        // registration that reads as exempt. The lower case text here and the
                        // upper case one in the rows for entries are both accepted. The rate then
                        // comes from PERCENTUAL_ICMS, 17 in place of the order's 18.
                        c.sIsentoIEDocumento = "C";
                        e.sInscricaoEstadual = "isento";
                        c.PERCENTUAL_ICMS = 17;
                    },
                    {{"IPI", 10}, {"ICMS", 17}, {"RED", 0}, {"MVA", 40}, {"ST", 18}}},
    CasoPercentuais{"por_item_reducao_mva", false,
                    [](auto& e, auto&, auto& op) { PorItemLigado(e); op.OFICMSSUBSTBASE = 40; op.OFPERCREDUCAOMVA = 30; },
                    {{"MVA", 28}, {"ICMS", 18}}},
    CasoPercentuais{"por_item_fcp_na_st", false,
                    [](auto& e, auto&, auto& op) {
                        // The FCP rate is added to the ST rate of the operation: 18 + 2 = 20.
                        PorItemLigado(e);
                        op.OFSOMARFCPNOICMS = "S";
                        op.OFICMSALIQCPDEST = 2;
                        op.OFICMSSUBST = 18;
                    },
                    {{"ST", 20}}},
    CasoPercentuais{"por_item_fcp_no_icms_da_operacao", false,
                    [](auto& e, auto&, auto& op) {
                        // Here the operation does not assume the order's ICMS, so the rate is its
                        // own plus the FCP, 12 + 2 = 14, and the reduction is PERC_CALC. The row
                        // gives no ST rate and expects 0, neither the document's 18 nor the FCP's
                        // 2 alone.
                        PorItemLigado(e);
                        op.OFSOMARFCPNOICMS = "S";
                        op.OFICMSALIQCPDEST = 2;
                        op.ASSUME_ICMS_SN = "N";
                        op.icms = 12;
                        op.PERC_CALC = 70;
                    },
                    {{"ICMS", 14}, {"RED", 70}, {"ST", 0}}},
    CasoPercentuais{"por_item_serie_03_cupom", false,
                    [](auto& e, auto& c, auto&) { PorItemLigado(e); e.sSerie = "03"; c.PRICMSCUPOMFISCAL = 7; },
                    {{"ICMS", 7}}},
    CasoPercentuais{"por_item_serie_03_sem_aliquota_de_cupom", false,
                    [](auto& e, auto&, auto&) { PorItemLigado(e); e.sSerie = "03"; }, {{"ICMS", 18}}},
    CasoPercentuais{"por_item_ipi_do_produto_saida", false,
                    [](auto& e, auto& c, auto& op) {
                        // The two product rates differ so that the choice shows. TIPO_OP "1" leads
                        // to AIQ_IPI, 5; the next row changes only TIPO_OP to "5" and gets
                        // PRIPIENTRADA, 8.
                        PorItemLigado(e);
                        op.VAL_ITEM_IPI = "S";
                        op.TIPO_OP = "1";
                        c.AIQ_IPI = 5;
                        c.PRIPIENTRADA = 8;
                    },
                    {{"IPI", 5}}},
    CasoPercentuais{"por_item_ipi_do_produto_entrada", false,
                    [](auto& e, auto& c, auto& op) {
                        PorItemLigado(e);
                        op.VAL_ITEM_IPI = "S";
                        op.TIPO_OP = "5";
                        c.AIQ_IPI = 5;
                        c.PRIPIENTRADA = 8;
                    },
                    {{"IPI", 8}}},
    CasoPercentuais{"por_item_sem_ipi", false,
                    [](auto& e, auto&, auto& op) { PorItemLigado(e); op.VAL_ITEM_IPI = "N"; }, {{"IPI", 0}}},
    // tax kind "I" is zeroed, then the item operation sets the item's rate again (kept as the routine does)
    CasoPercentuais{"por_item_isento_recebe_aliquota", false,
                    [](auto& e, auto&, auto&) { PorItemLigado(e); e.sTipoTributacao = "I"; }, {{"ICMS", 18}}},
    CasoPercentuais{"por_item_desligado_ignora_operacao", false,
                    [](auto& e, auto&, auto& op) {
                        // The operation is filled in with a rate of 4 but never attached, because
                        // sCalculaPorItem is left unset. Expecting 18 and MVA 40 shows that the
                        // values of the order and the document stand.
                        e.sCodOpIt = "2";
                        op.ASSUME_ICMS_SN = "N";
                        op.icms = 4;
                    },
                    {{"ICMS", 18}, {"MVA", 40}}},
    CasoPercentuais{"entrada_ipi_de_entrada", true,
                    [](auto& e, auto& c, auto& op) {
                        // Same operation and product as por_item_ipi_do_produto_saida, but with
                        // entrada true: PRIPIENTRADA is taken although TIPO_OP is "1".
                        PorItemLigado(e);
                        op.VAL_ITEM_IPI = "S";
                        op.TIPO_OP = "1";
                        c.AIQ_IPI = 5;
                        c.PRIPIENTRADA = 8;
                    },
                    {{"IPI", 8}}},
    CasoPercentuais{"entrada_sem_ipi_mantem_o_do_item", true,
                    [](auto& e, auto&, auto& op) { PorItemLigado(e); op.VAL_ITEM_IPI = "N"; }, {{"IPI", 10}}},
    CasoPercentuais{"entrada_fornecedor_isento_pela_operacao_do_item", true,
                    [](auto& e, auto& c, auto& op) {
                        // For an entry with calculation per item it is the item operation's
                        // OFISENTOIE that counts, and the rate becomes PRICMSENTRADA. The next row
                        // sets the document's flag instead, with the same registration, and keeps
                        // 18.
                        PorItemLigado(e);
                        op.OFISENTOIE = "C";
                        e.sInscricaoEstadual = "ISENTO";
                        c.PRICMSENTRADA = 4;
                    },
                    {{"ICMS", 4}}},
    CasoPercentuais{"entrada_fornecedor_isento_pela_operacao_do_documento", true,
                    [](auto& e, auto& c, auto&) {
                        PorItemLigado(e);
                        c.sIsentoIEDocumento = "C";
                        e.sInscricaoEstadual = "ISENTO";
                        c.PRICMSENTRADA = 4;
                    },
                    {{"ICMS", 18}}},
    CasoPercentuais{"entrada_sem_serie_03", true,
                    [](auto& e, auto& c, auto&) { PorItemLigado(e); e.sSerie = "03"; c.PRICMSCUPOMFISCAL = 7; },
                    {{"ICMS", 18}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// A negative ICMS rate is reported only while bDetectarErroSQL is on. The same input runs twice,
// first silent and then with one message, so the flag alone explains the difference.
TEST_F(Calculo, ItemNaoTributadoAvisaSoComDepuracao)
{
    EntradaPercentuais e;
    e.rICMSPedido = -1;
    CalculaPercentuais(e, {}, false, tagTeste);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    bDetectarErroSQL = true;
    CalculaPercentuais(e, {}, false, tagTeste);
    // Stops the test if there is no message, since the two checks below read the last one. The
    // count of 1 also confirms that the first call left nothing behind.
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith("icms menor que 0 ou Produto Imune"));
    // The number in the message has a decimal comma and two places, so this check also fixes the
    // formatting.
    EXPECT_TRUE(tela->LastMessage().contains(" rICMSPedido= -1,00"));
}

// ---------------------------------------------------------------- ISSQN
struct CasoISSQN {
    const char* nome;
    std::function<void(EntradaISSQN&, ConfigISSQN&)> prepara;
    // The rate is compared as it comes, base and value after rounding to cents.
    double taxa, base, valor;
};
class ISSQN : public Calculo, public ::testing::WithParamInterface<CasoISSQN> {};

// The deduction comes off before the rate is applied: 1000 − 100 = 900, and 900 × 5 % = 45. The
// rows change the source of the rate or suppress the result.
TEST_P(ISSQN, TaxaBaseValor)
{
    const CasoISSQN& c = GetParam();
    EntradaISSQN e;
    e.rISSQNItem = 5;
    e.rValorTotal = 1000;
    e.rValorDeducao = 100;
    e.sCodigoProduto = "S1";
    ConfigISSQN cfg;
    c.prepara(e, cfg);
    const SaidaISSQN s = CalculaISSQN(e, cfg, tagTeste);
    EXPECT_DOUBLE_EQ(s.rPercentualISSQN, c.taxa);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rBaseISSQN), c.base);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rValorISSQN), c.valor);
}

// sCalculoISSQN "N" takes the item's rate and "D" the document's, 900 × 3 % = 27. An exempt
// product expects zero for the rate and for the base too, unlike the row where only the value is
// zero.
INSTANTIATE_TEST_SUITE_P(Tabela, ISSQN, ::testing::Values(
    CasoISSQN{"aliquota_do_item", [](auto& e, auto&) { e.sCalculoISSQN = "N"; }, 5, 900, 45},
    CasoISSQN{"aliquota_do_documento", [](auto& e, auto&) { e.sCalculoISSQN = "D"; e.rISSQNDocumento = 3; }, 3, 900, 27},
    CasoISSQN{"operacao_do_item_zera_valor",
              [](auto& e, auto& c) {
                  // The item operation's rate of 2 replaces the item's 5. With calculation type 1
                  // the base of 900 and the rate are still reported, but the value is 0 instead of
                  // 18.
                  e.sCalculaPorItem = "S";
                  e.sCodOpIt = "7";
                  c.OFISSQN = 2;
                  c.OFTIPOCALCISSQN = 1;
              },
              2, 900, 0},
    CasoISSQN{"produto_isento", [](auto&, auto& c) { c.sTipoSubTrib = "I"; }, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- IPI
struct CasoIPI {
    const char* nome;
    std::function<void(EntradaIPI&, ConfigIPI&)> prepara;
    // Both are compared after truncation to two places, not after the rounding that the other
    // tables use.
    double base, ipi;
};
class IPI : public Calculo, public ::testing::WithParamInterface<CasoIPI> {};

// The item makes up the whole document of 1000 by default, so a charge would fall on it in full.
// Rows that test an apportioned charge call ItemDe250 to make the item a part of the document.
TEST_P(IPI, BaseEValor)
{
    const CasoIPI& c = GetParam();
    EntradaIPI e;
    e.rValorTotal = 1000;
    e.rValorLiquidoItem = 1000;
    e.rTotalDocumento = 1000;
    e.rQuantidade = 10;
    // Naming an operation does not switch it on here: bPorItem in the configuration does. That is
    // why selo_sem_operacao_por_item expects no stamp tax though this code is set.
    e.sCodOpIt = "2";
    ConfigIPI cfg;
    c.prepara(e, cfg);
    const SaidaIPI s = CalculaBaseValorIPI(e, cfg, tagTeste);
    EXPECT_DOUBLE_EQ(Trunc2Casas(s.rItBaseIPI), c.base);
    EXPECT_DOUBLE_EQ(Trunc2Casas(s.rItValorIPI), c.ipi);
    // The running total has to grow by the untruncated item value, so that the cut cents do not
    // add up over the items. In acumula_nos_totais it goes from 7 to 107.
    EXPECT_DOUBLE_EQ(s.rTotalIPI, e.rTotalIPI + s.rItValorIPI);
    // None of the rows may bring up a message, not even the one with a document total of 0.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// Makes the item a quarter of the document, whose total stays 1000, with IPI at 10 %. A charge of
// 100 then adds 25 to the item's base. It sets only its own fields, so a row can call it first and
// add its charges afterwards.
void ItemDe250(EntradaIPI& e, ConfigIPI& c)
{
    e.rPercentualIPI = 10;
    e.rValorTotal = 250;
    e.rValorLiquidoItem = 250;
    c.bPorItem = true;
}

// The stamp is an amount per unit and not a percentage: 10 units × 0.35 = 3.50, with the base
// still 1000. For the charges, freight 100 gives 250 + 25 = 275, and a discount of 40 gives 250 −
// 10 = 240. With neither rate nor stamp the base is 0 as well.
INSTANTIATE_TEST_SUITE_P(Tabela, IPI, ::testing::Values(
    CasoIPI{"aliquota", [](auto& e, auto&) { e.rPercentualIPI = 10; }, 1000, 100},
    CasoIPI{"sem_aliquota_nem_selo", [](auto&, auto&) {}, 0, 0},
    CasoIPI{"selo_da_operacao",
            [](auto&, auto& c) { c.bPorItem = true; c.VAL_ITEM_IPI = "P"; c.rIPISelo = 0.35; }, 1000, 3.5},
    CasoIPI{"selo_sem_operacao_por_item", [](auto&, auto& c) { c.rIPISelo = 0.35; c.VAL_ITEM_IPI = "P"; }, 1000, 0},
    CasoIPI{"frete_proporcional",
            [](auto& e, auto& c) { ItemDe250(e, c); c.ofIPIFrete = "S"; e.rValorFrete = 100; }, 275, 27.5},
    CasoIPI{"frete_rateado_no_item",
            [](auto& e, auto& c) {
                // A freight share already on the item is taken in place of the computed one: 250 +
                // 30 = 280, not 275 and not 305.
                ItemDe250(e, c);
                c.ofIPIFrete = "S";
                e.rValorFrete = 100;
                e.rItValorFreteRateado = 30;
            },
            280, 28},
    CasoIPI{"desconto_proporcional",
            [](auto& e, auto& c) { ItemDe250(e, c); c.ofIPIDesconto = "S"; e.rValorDesconto = 40; }, 240, 24},
    CasoIPI{"seguro_e_outros",
            [](auto& e, auto& c) {
                // The two charges reach the base by different ways. Insurance of 40 is
                // apportioned, 40 × 250 / 1000 = 10, while the other charges come as a ready share
                // of 5. The base is 250 + 10 + 5 = 265.
                ItemDe250(e, c);
                c.ofIPISeguro = "S";
                c.ofIPIOutros = "S";
                e.rValorSeguro = 40;
                e.rItValorOutrosRateado = 5;
            },
            265, 26.5},
    // a document total of 0 gives the item no share: its own base stays, the IPI is computed on it
    CasoIPI{"total_do_documento_zero",
            [](auto& e, auto& c) {
                ItemDe250(e, c);
                c.ofIPIFrete = "S";
                e.rValorFrete = 100;
                e.rTotalDocumento = 0;
            },
            250, 25},
    CasoIPI{"acumula_nos_totais", [](auto& e, auto&) { e.rPercentualIPI = 10; e.rTotalIPI = 7; }, 1000, 100}),
    [](const auto& i) { return std::string(i.param.nome); });

// The share is item × charge / total: 250 × 100 / 1000 = 25. A charge of 0 gives 0, and so does a
// total of 0, which would otherwise be a division by zero.
TEST_F(Calculo, RetornaRateioSoComValorETotal)
{
    EXPECT_DOUBLE_EQ(RetornaRateio(250, 100, 1000), 25);
    EXPECT_DOUBLE_EQ(RetornaRateio(250, 0, 1000), 0);
    EXPECT_DOUBLE_EQ(RetornaRateio(250, 100, 0), 0);
}

// 2.675 and 1.005 have no exact binary form and are stored slightly below the half cent, so
// rounding the stored value strictly would lose a cent. The expected results follow the decimal
// figure as written. 75.006 is the ICMS of the row cst_20_reducao, 416.70 × 18 %.
TEST_F(Calculo, ArredondamentosDeQueTudoDepende)
{
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(2.675), 2.68);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(1.005), 1.01);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(75.006), 75.01);
    EXPECT_DOUBLE_EQ(Trunc2Casas(13.4707), 13.47);
}

// ---------------------------------------------------------------- ICMS, ST, FCP, DIFAL
struct CasoICMS {
    const char* nome;
    // The operation is a separate argument although it belongs to the configuration: the test
    // attaches it after this function has run, so a row need not deal with an empty operacaoItem.
    std::function<void(EntradaICMS&, ConfigICMS&, OperacaoItemICMS&)> prepara;
    std::vector<Valor> esperado;
};

// As the document run stores them: amounts through Arredonda2Monetario, rates as they come.
std::map<std::string, double> Campos(const SaidaICMS& s)
{
    // Rounding happens once, here, on the final amounts. CREDPERC goes through it too, while the
    // other rates are passed on unrounded.
    auto a = [](double v) { return Arredonda2Monetario(v); };
    // Three entries are not fields of the result. ICMSDEST is destination base × destination rate,
    // so it is 0 whenever the base is; ICMSDIF is the sum of both states' shares, added before
    // rounding; MOVIDA turns the flag into 1 or 0 so that it fits the map of numbers.
    return {{"BASE", a(s.rItBaseICMS)}, {"ICMS", a(s.rItValorICMS)}, {"BASEST", a(s.rItBaseSubst)},
            {"ST", a(s.rItValorSubst)}, {"CREDPERC", a(s.rCreditoICMSPerc)}, {"CRED", a(s.rCreditoICMSValor)},
            {"DESON", a(s.rValorDesoneracao)}, {"PERCDIF", s.rPercDifICMS}, {"ICMSOP", a(s.rValorICMSOperacao)},
            {"DIFERIDO", a(s.rValorICMSDif)}, {"UFDEST", a(s.rValorICMSDestino)}, {"UFREMET", a(s.rValorICMSOrigem)},
            {"BASEUFDEST", a(s.rBaseICMSUFDest)}, {"ALIQUFDEST", s.rAliqICMSUFDest},
            {"ALIQFCP", s.rAliqFCPUFDest}, {"FCP", a(s.rValorFCP)}, {"BASEFCP", a(s.rBaseFCP)},
            {"FCPST", a(s.rValorFCPST)}, {"BASEFCPST", a(s.rBaseFCPST)}, {"PERCFCPST", s.rPercFCPST},
            {"ICMSDEST", a(s.rBaseICMSUFDest * s.rAliqICMSUFDest / 100)},
            {"ICMSDIF", a(s.rValorICMSDestino + s.rValorICMSOrigem)},
            {"MOVIDA", s.bSubstituicaoMovida ? 1.0 : 0.0}};
}

// Neutral start for the ICMS rows: one item of 1000 in 10 units that is the whole document, 12 %,
// no reduction, no ST, no DIFAL. Own ICMS is therefore 120, the figure that the ST and DIFAL rows
// subtract.
void PadraoICMS(EntradaICMS& e, ConfigICMS& c, OperacaoItemICMS& op)
{
    e.rPercentualICMS = 12;
    e.rValorTotal = 1000;
    e.rQuantidade = 10;
    e.rValorTotalNFBruto = 1000;
    e.rValorTotalITBruto = 1000;
    e.sSomarBaseIPI = "N";
    e.sCodOpDoc = "1";
    e.sCodOpIt = "2";
    e.sCodigoProduto = "P1";
    op.BASE_CALC_IPI = "N";
    op.COD_TRIB = "00";
    // An explicit 0 switches the sharing off, which is not the same as leaving the field empty.
    // PadraoDIFAL empties it again.
    op.OFCALCULARPARTILHA = 0;
    c.UGCRT = "3";
    c.sICMSZeroItem = "C";
    c.sICMSZeroDocumento = "C";
    // The year decides the destination's part of the DIFAL. From 2019 on it is 100 %, so rows that
    // keep this date expect nothing for the state of origin.
    c.dDataReferencia = QDate(2020, 5, 4);
}

// DIFAL table: a non-taxpayer final consumer in another state, destination rate 18, type 1, sharing automatic.
void PadraoDIFAL(EntradaICMS& e, ConfigICMS& c, OperacaoItemICMS& op)
{
    // Must run after PadraoICMS, because it undoes the explicit 0 in OFCALCULARPARTILHA that was
    // set there. Called the other way round, the sharing would end up switched off.
    op.OFICMSALIQINTDEST = 18;
    op.OFCALCULARDIFAL = 1;
    op.OFCALCULARPARTILHA.reset();
    op.OFTIPOCALCBASEDIFAL = 1;
    c.bPartilhar = true;
    c.sUFOrigem = "SP";
    c.sUFDestino = "MG";
    e.bConsumidorFinal = true;
}

// One fixture for three tables: own ICMS, tax substitution and DIFAL. Each row of each table runs
// through the same TEST_P, so a change to PadraoICMS reaches all of them.
class ICMS : public Calculo, public ::testing::WithParamInterface<CasoICMS> {};

// Defaults, row, operation, engine, comparison, in that order. The operation is attached by
// default here, unlike in the rates test, where PorItem decides.
TEST_P(ICMS, ComoODocumentoGrava)
{
    const CasoICMS& c = GetParam();
    EntradaICMS e;
    ConfigICMS cfg;
    OperacaoItemICMS op;
    PadraoICMS(e, cfg, op);
    c.prepara(e, cfg, op);
    // Copies op after the row has changed it. The check leaves room for a row that attaches an
    // operation of its own, which would otherwise be overwritten.
    if (!cfg.operacaoItem)
        cfg.operacaoItem = op;
    // The row's name is part of the test data: this prefix makes the engine run without an
    // operation. If the row were renamed, its op with CST 30 and freight in the base would be
    // attached and the expected 1000 and 180 would no longer describe the case.
    if (std::string(c.nome).rfind("por_item_desligado", 0) == 0)
        cfg.operacaoItem.reset();
    Confere(Campos(CalculaBaseValorICMS(e, cfg, tagTeste)), c.esperado);
}

// rItRedICMS is the part of the base that remains, not the part cut off: 1000 × 41.67 % = 416.70.
// With CST 30 the own base is shown as 0 but the own ICMS of 120 is still computed, since the ST
// needs it: 1400 × 18 % − 120 = 132. In CST 51 the deferred part is 180 × 33.33 % = 59.99 and
// 120.01 remains, together again 180.
INSTANTIATE_TEST_SUITE_P(Proprio, ICMS, ::testing::Values(
    CasoICMS{"cst_00", [](auto& e, auto&, auto&) { e.rPercentualICMS = 18; }, {{"BASE", 1000}, {"ICMS", 180}}},
    CasoICMS{"cst_20_reducao", [](auto& e, auto&, auto& op) { e.rPercentualICMS = 18; op.COD_TRIB = "20"; e.rItRedICMS = 41.67; },
             {{"BASE", 416.70}, {"ICMS", 75.01}}},
    CasoICMS{"reducao_sem_parte_do_item",
             [](auto& e, auto&, auto& op) {
                 // The reduced base depends on the item's gross total. With that at 0 the result
                 // is 0, although rValorTotal is still 1000.
                 e.rPercentualICMS = 18;
                 op.COD_TRIB = "20";
                 e.rItRedICMS = 41.67;
                 e.rValorTotalITBruto = 0;
             },
             {{"BASE", 0}, {"ICMS", 0}}},
    CasoICMS{"reducao_com_ipi_na_base_conta_uma_vez",
             [](auto& e, auto&, auto& op) { e.rPercentualICMS = 18; e.rItRedICMS = 50; e.rItValorIPI = 100; op.BASE_CALC_IPI = "S"; },
             {{"BASE", 550}, {"ICMS", 99}}},
    CasoICMS{"ipi_na_base_sem_reducao",
             [](auto& e, auto&, auto& op) { e.rPercentualICMS = 18; e.rItValorIPI = 100; op.BASE_CALC_IPI = "S"; },
             {{"BASE", 1100}, {"ICMS", 198}}},
    CasoICMS{"frete_proporcional",
             [](auto& e, auto&, auto& op) {
                 // Both item totals are set to 500 so that the item is half of the document. Its
                 // part of the freight is 50, which gives 550 × 18 % = 99.
                 e.rPercentualICMS = 18;
                 op.OFICMSFRETE = "S";
                 e.rValorFrete = 100;
                 e.rValorTotal = 500;
                 e.rValorTotalITBruto = 500;
             },
             {{"BASE", 550}, {"ICMS", 99}}},
    CasoICMS{"desconto_rateado",
             [](auto& e, auto&, auto& op) {
                 // The item already carries a discount share of 20, which wins over the
                 // proportional 50: 500 − 20 = 480, and 480 × 18 % = 86.40.
                 e.rPercentualICMS = 18;
                 op.OFICMSDESCONTO = "S";
                 e.rValorDescontoGeral = 100;
                 e.rItValorDescontoRateado = 20;
                 e.rValorTotal = 500;
                 e.rValorTotalITBruto = 500;
             },
             {{"BASE", 480}, {"ICMS", 86.40}}},
    CasoICMS{"cst_30", [](auto& e, auto&, auto& op) { op.COD_TRIB = "30"; e.rItSubst = 40; e.rPercentualSubstICMS = 18; },
             {{"BASE", 0}, {"ICMS", 120}, {"BASEST", 1400}, {"ST", 132}}},
    CasoICMS{"cst_30_sem_icms",
             [](auto& e, auto&, auto& op) { op.COD_TRIB = "30"; e.rPercentualICMS = 0; e.rItSubst = 40; e.rPercentualSubstICMS = 18; },
             {{"BASE", 0}, {"ICMS", 0}, {"BASEST", 1400}, {"ST", 252}}},
    CasoICMS{"cst_51_diferimento",
             [](auto& e, auto&, auto& op) { e.rPercentualICMS = 18; op.COD_TRIB = "51"; op.OFPERCDIFERIMENTO = 33.33; },
             {{"ICMSOP", 180}, {"DIFERIDO", 59.99}, {"ICMS", 120.01}, {"PERCDIF", 33.33}}},
    CasoICMS{"desoneracao", [](auto& e, auto& c, auto&) { e.rPercentualICMS = 18; c.sICMSZeroItem = "D"; },
             {{"DESON", 180}, {"BASE", 0}, {"ICMS", 0}}},
    CasoICMS{"desoneracao_com_reducao_calcula_normal",
             [](auto& e, auto& c, auto&) { e.rPercentualICMS = 18; c.sICMSZeroItem = "D"; e.rItRedICMS = 50; },
             {{"BASE", 500}, {"ICMS", 90}, {"DESON", 0}}},
    CasoICMS{"nao_calcular_icms_da_operacao_do_item",
             [](auto& e, auto& c, auto& op) {
                 // ST and DIFAL are both fully configured here, so their zeros come from the "N"
                 // alone. Only the own base of 1000 survives. With "D" the tax would instead show
                 // up as DESON, as the row desoneracao expects, provided there is no reduction.
                 e.rPercentualICMS = 18;
                 c.sICMSZeroItem = "N";
                 e.rItSubst = 40;
                 e.rPercentualSubstICMS = 18;
                 PadraoDIFAL(e, c, op);
             },
             {{"BASE", 1000}, {"ICMS", 0}, {"ST", 0}, {"BASEST", 0}, {"UFDEST", 0}, {"ICMSDIF", 0}}},
    CasoICMS{"credito_da_operacao",
             [](auto& e, auto&, auto& op) { e.rPercentualICMS = 0; op.OFPERMITEICMSCREDITO = "N"; op.OFICMSCREDITO = 2.5; },
             {{"BASE", 1000}, {"ICMS", 0}, {"CREDPERC", 2.5}, {"CRED", 25}}},
    CasoICMS{"credito_da_empresa",
             [](auto& e, auto& c, auto& op) {
                 // Two credit rates are given to show which one is used. With OFPERMITEICMSCREDITO
                 // "S" it is the company's, 1000 × 1.25 % = 12.50; with "N", in the row above, the
                 // operation's 2.5 gives 25.
                 e.rPercentualICMS = 0;
                 op.OFPERMITEICMSCREDITO = "S";
                 op.OFICMSCREDITO = 2.5;
                 c.UGICMSCREDITO = 1.25;
             },
             {{"CREDPERC", 1.25}, {"CRED", 12.50}}},
    CasoICMS{"simples_sem_credito", [](auto& e, auto& c, auto&) { e.rPercentualICMS = 0; c.UGCRT = "1"; },
             {{"BASE", 0}, {"ICMS", 0}, {"CRED", 0}, {"BASEST", 0}, {"ST", 0}}},
    CasoICMS{"por_item_desligado_ignora_a_operacao",
             [](auto& e, auto&, auto& op) {
                 // Every field set on op would change the result if it were used: freight in the
                 // base, CST 30, a credit of 3 %. The expected values are those of a plain item at
                 // 18 %.
                 e.rPercentualICMS = 18;
                 op.OFICMSFRETE = "S";
                 op.COD_TRIB = "30";
                 op.OFICMSCREDITO = 3;
                 e.rValorFrete = 100;
             },
             {{"BASE", 1000}, {"ICMS", 180}, {"CRED", 0}, {"CREDPERC", 0}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// own base 1000, own ICMS 12 % = 120, MVA 40, ST 18, CST 10
void PadraoST(EntradaICMS& e, ConfigICMS&, OperacaoItemICMS& op)
{
    // ST base 1000 × 1.40 = 1400, and ST 1400 × 18 % = 252 less the own ICMS of 120 = 132. The
    // configuration parameter is unused and stands there so that the call has the same shape as
    // the other Padrao functions.
    op.COD_TRIB = "10";
    e.rItSubst = 40;
    e.rPercentualSubstICMS = 18;
}

// BASE_CALC_IPI "B" puts the IPI in the ST base only: (1000 + 50) × 1.40 = 1470. A reduction to 70
// % gives the base 980 for both reduction types, but the ST is 56.40 with "N" and 50.40 without
// it. A negative MVA lowers the base to 900 and the own ICMS is not subtracted: 162. An average
// burden of 10 % gives 1400 × 10 % = 140, with the base (140 + 120) / 18 % = 1444.44.
INSTANTIATE_TEST_SUITE_P(Substituicao, ICMS, ::testing::Values(
    CasoICMS{"padrao", [](auto& e, auto& c, auto& op) { PadraoST(e, c, op); }, {{"BASEST", 1400}, {"ST", 132}}},
    CasoICMS{"ipi_na_base_da_st",
             [](auto& e, auto& c, auto& op) { PadraoST(e, c, op); op.BASE_CALC_IPI = "B"; e.rItValorIPI = 50; },
             {{"BASE", 1000}, {"ICMS", 120}, {"BASEST", 1470}, {"ST", 144.60}}},
    CasoICMS{"reducao_da_st_normal",
             [](auto& e, auto& c, auto& op) { PadraoST(e, c, op); c.rItSubstRed = 70; op.OFICMSSUBSTREDTIPO = "N"; },
             {{"BASEST", 980}, {"ST", 56.40}}},
    CasoICMS{"reducao_da_st_proporcional",
             [](auto& e, auto& c, auto& op) { PadraoST(e, c, op); c.rItSubstRed = 70; },
             {{"BASEST", 980}, {"ST", 50.40}}},
    CasoICMS{"mva_negativa", [](auto& e, auto& c, auto& op) { PadraoST(e, c, op); e.rItSubst = -10; },
             {{"BASEST", 900}, {"ST", 162}}},
    CasoICMS{"carga_tributaria_media",
             [](auto& e, auto& c, auto& op) { PadraoST(e, c, op); op.OFCARGATRIBUTARIAMEDIA = 10; },
             {{"BASEST", 1444.44}, {"ST", 140}}},
    CasoICMS{"cst_70_reducao",
             [](auto& e, auto& c, auto& op) { PadraoST(e, c, op); op.COD_TRIB = "70"; e.rItRedICMS = 60; },
             {{"BASE", 600}, {"ICMS", 72}, {"BASEST", 840}, {"ST", 79.20}}},
    CasoICMS{"ipi_so_na_st_com_reducao",
             [](auto& e, auto& c, auto& op) {
                 // The reduction applies to the goods and not to the IPI, which enters the ST base
                 // whole: (600 + 50) × 1.40 = 910. The ST is 910 × 18 % = 163.80 less the reduced
                 // own ICMS of 72 = 91.80.
                 PadraoST(e, c, op);
                 op.BASE_CALC_IPI = "A";
                 e.rItValorIPI = 50;
                 e.rItRedICMS = 60;
             },
             {{"BASE", 600}, {"ICMS", 72}, {"BASEST", 910}, {"ST", 91.80}}},
    CasoICMS{"pauta_fiscal",
             [](auto& e, auto& c, auto& op) {
                 // The list price is per unit and takes the place of the item's value: 150 × 10
                 // units = 1500, then 1500 × 18 % − 120 = 150. The MVA is set to 0 after PadraoST
                 // so that it does not add to this.
                 PadraoST(e, c, op);
                 e.rItSubst = 0;
                 op.OFPAUTAFISCAL = "S";
                 c.rPFiscalValor = 150;
                 c.rPFiscalPerc = 100;
             },
             {{"BASEST", 1500}, {"ST", 150}}},
    CasoICMS{"pauta_abaixo_do_valor_unitario",
             [](auto& e, auto& c, auto& op) {
                 // A list price of 15 is below the unit value of 1000 / 10 = 100, so it is not
                 // used. The base stays 1000 and the ST is 180 − 120 = 60, not the result of a
                 // base of 150.
                 PadraoST(e, c, op);
                 e.rItSubst = 0;
                 op.OFPAUTAFISCAL = "S";
                 c.rPFiscalValor = 15;
                 c.rPFiscalPerc = 100;
             },
             {{"BASEST", 1000}, {"ST", 60}}},
    CasoICMS{"fcp_st",
             [](auto& e, auto& c, auto& op) {
                 // The FCP of the ST is what remains after the item's own FCP, just as with the
                 // ICMS: 1400 × 2 % = 28, less 1000 × 2 % = 20, gives 8. BASEST and ST stay as in
                 // the row padrao.
                 PadraoST(e, c, op);
                 op.OFPERCFCPST = 2;
                 op.OFICMSALIQCPDEST = 2;
             },
             {{"BASEST", 1400}, {"ST", 132}, {"BASEFCPST", 1400}, {"PERCFCPST", 2}, {"FCPST", 8}, {"BASEFCP", 1000},
              {"FCP", 20}}},
    CasoICMS{"simples_csosn_201",
             [](auto& e, auto& c, auto& op) {
                 // Own ICMS and ST stay as in the normal regime, and the credit of 1000 × 2 % = 20
                 // is reported beside them.
                 PadraoST(e, c, op);
                 c.UGCRT = "1";
                 op.OFICMSCREDITO = 2;
             },
             {{"BASE", 1000}, {"ICMS", 120}, {"CREDPERC", 2}, {"CRED", 20}, {"BASEST", 1400}, {"ST", 132}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// Type 1 works on one base: 1000 × 18 % = 180, less the own 120, leaves 60 to share. The three
// dated rows differ only in the year: 2017 gives the destination 60 %, 36 and 24; 2016 gives 40 %,
// 24 and 36; 2015 gives it nothing. The sum ICMSDIF stays 60 in all of them.
INSTANTIATE_TEST_SUITE_P(Difal, ICMS, ::testing::Values(
    CasoICMS{"tipo_1", [](auto& e, auto& c, auto& op) { PadraoDIFAL(e, c, op); },
             {{"BASEUFDEST", 1000}, {"ICMSDEST", 180}, {"UFDEST", 60}, {"UFREMET", 0}, {"ICMSDIF", 60}}},
    CasoICMS{"documento_de_2017",
             [](auto& e, auto& c, auto& op) { PadraoDIFAL(e, c, op); c.dDataReferencia = QDate(2017, 3, 1); },
             {{"BASEUFDEST", 1000}, {"ICMSDEST", 180}, {"UFDEST", 36}, {"UFREMET", 24}, {"ICMSDIF", 60}}},
    CasoICMS{"documento_de_2016",
             [](auto& e, auto& c, auto& op) { PadraoDIFAL(e, c, op); c.dDataReferencia = QDate(2016, 3, 1); },
             {{"UFDEST", 24}, {"UFREMET", 36}, {"ICMSDIF", 60}}},
    CasoICMS{"documento_de_2015",
             [](auto& e, auto& c, auto& op) { PadraoDIFAL(e, c, op); c.dDataReferencia = QDate(2015, 3, 1); },
             {{"UFDEST", 0}, {"UFREMET", 60}, {"ICMSDIF", 60}}},
    CasoICMS{"simples_2017_zera_origem",
             [](auto& e, auto& c, auto& op) {
                 // With UGCRT "1" the part of the origin, 24 in this year, is dropped and the sum
                 // shrinks to 36. The destination keeps its 36, though base and rate are reported
                 // as 0. The next row differs only in option 3 and expects the full result.
                 PadraoDIFAL(e, c, op);
                 c.UGCRT = "1";
                 c.dDataReferencia = QDate(2017, 3, 1);
                 op.OFOPCOESGERAIS = 0;
             },
             {{"BASEUFDEST", 0}, {"ICMSDEST", 0}, {"UFDEST", 36}, {"UFREMET", 0}, {"ICMSDIF", 36}, {"ALIQFCP", 0}}},
    CasoICMS{"simples_2017_opcao_3_mantem",
             [](auto& e, auto& c, auto& op) {
                 PadraoDIFAL(e, c, op);
                 c.UGCRT = "1";
                 c.dDataReferencia = QDate(2017, 3, 1);
                 op.OFOPCOESGERAIS = 3;
             },
             {{"BASEUFDEST", 1000}, {"ICMSDEST", 180}, {"UFDEST", 36}, {"UFREMET", 24}, {"ICMSDIF", 60}}},
    CasoICMS{"tipo_2_para_st",
             [](auto& e, auto& c, auto& op) {
                 // Without sharing, the difference goes to the ST fields and MOVIDA becomes 1. The
                 // own ICMS comes out of the base and the destination rate including FCP goes in:
                 // (1000 − 120) / (1 − 0.20) = 1100, and 1100 × 20 % − 120 = 100. ALIQUFDEST still
                 // shows 18 without the FCP.
                 PadraoDIFAL(e, c, op);
                 op.OFTIPOCALCBASEDIFAL = 2;
                 op.OFICMSALIQCPDEST = 2;
                 op.OFCALCULARPARTILHA = 0;
             },
             {{"BASEST", 1100}, {"ST", 100}, {"ALIQUFDEST", 18}, {"UFDEST", 0}, {"BASEUFDEST", 0}, {"BASEFCP", 1000},
              {"FCP", 20}, {"MOVIDA", 1}}},
    CasoICMS{"tipo_4_para_st",
             [](auto& e, auto& c, auto& op) {
                 // Type 4 grosses up by the difference of the rates only: 18 − 12 = 6, 1000 / 0.94
                 // = 1063.83, and 6 % of that is 63.83.
                 PadraoDIFAL(e, c, op);
                 op.OFTIPOCALCBASEDIFAL = 4;
                 op.OFCALCULARPARTILHA = 0;
             },
             {{"BASEST", 1063.83}, {"ST", 63.83}, {"ALIQUFDEST", 18}}},
    CasoICMS{"tipo_5_simples_para_st",
             [](auto& e, auto& c, auto& op) {
                 // The figures fit a base from which the credit of 2 % is taken first: (1000 − 20)
                 // / 0.82 = 1195.12. The difference of 6 points on it is 71.71.
                 PadraoDIFAL(e, c, op);
                 op.OFTIPOCALCBASEDIFAL = 5;
                 op.OFCALCULARPARTILHA = 0;
                 c.UGCRT = "1";
                 op.OFICMSCREDITO = 2;
             },
             {{"BASEST", 1195.12}, {"ST", 71.71}, {"CREDPERC", 2}, {"CRED", 20}}},
    CasoICMS{"tipo_7", [](auto& e, auto& c, auto& op) { PadraoDIFAL(e, c, op); op.OFTIPOCALCBASEDIFAL = 7; },
             {{"BASEUFDEST", 1073.17}, {"ICMSDEST", 193.17}, {"UFDEST", 73.17}, {"UFREMET", 0}, {"ICMSDIF", 73.17}}},
    CasoICMS{"beneficio_fiscal",
             [](auto& e, auto& c, auto& op) {
                 // The benefit of 20 % lowers both the base, 1000 to 800, and the difference, 60
                 // to 48.
                 PadraoDIFAL(e, c, op);
                 op.OFBENEFICIOFISCALDEST = 1;
                 op.OFPERCBENEFICIOFISCALDEST = 20;
             },
             {{"BASEUFDEST", 800}, {"ICMSDEST", 144}, {"UFDEST", 48}, {"UFREMET", 0}, {"ICMSDIF", 48}}},
    // no sharing for CST 10 from RS; the destination rate is still the item's
    CasoICMS{"cst_10_do_rs",
             [](auto& e, auto& c, auto& op) {
                 PadraoDIFAL(e, c, op);
                 op.COD_TRIB = "10";
                 c.sUFOrigem = "RS";
             },
             {{"BASEUFDEST", 1000}, {"ICMSDEST", 180}, {"UFDEST", 60}, {"UFREMET", 0}, {"ICMSDIF", 60},
              {"ALIQUFDEST", 18}}},
    CasoICMS{"contribuinte_difal_para_st",
             [](auto& e, auto& c, auto& op) {
                 // Only bPartilhar changes; OFCALCULARPARTILHA stays empty. The same 60 that
                 // tipo_1 gives to the destination state appears as ST on a base of 1000.
                 PadraoDIFAL(e, c, op);
                 c.bPartilhar = false;
             },
             {{"BASEST", 1000}, {"ST", 60}, {"ALIQUFDEST", 18}, {"MOVIDA", 1}, {"UFDEST", 0}}},
    // two bases with sharing: the interstate part is the item's own ICMS (120), not 12 % of the grossed-up base
    // (which would give 64.39)
    CasoICMS{"tipo_2_com_partilha",
             [](auto& e, auto& c, auto& op) { PadraoDIFAL(e, c, op); op.OFTIPOCALCBASEDIFAL = 2; },
             {{"BASEUFDEST", 1073.17}, {"ICMSDEST", 193.17}, {"UFDEST", 73.17}, {"UFREMET", 0}, {"ICMSDIF", 73.17}}},
    // type 7 with the IPI in the own base: 1100 × 0.88 / 0.82 = 1180.49, 212.49 − 132 = 80.49 (without the IPI the
    // base would be 1073.17 and the DIFAL 73.17)
    CasoICMS{"tipo_7_com_ipi_na_base",
             [](auto& e, auto& c, auto& op) {
                 PadraoDIFAL(e, c, op);
                 op.OFTIPOCALCBASEDIFAL = 7;
                 op.BASE_CALC_IPI = "S";
                 e.rItValorIPI = 100;
             },
             {{"BASE", 1100}, {"ICMS", 132}, {"BASEUFDEST", 1180.49}, {"ICMSDEST", 212.49}, {"UFDEST", 80.49},
              {"ICMSDIF", 80.49}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// Unlike the notice about an untaxed item, this message appears with bDetectarErroSQL off. The row
// mva_negativa checks the amounts of the same input but not the message.
TEST_F(Calculo, MvaNegativaMostraAFormulaATodos)
{
    EntradaICMS e;
    ConfigICMS c;
    OperacaoItemICMS op;
    PadraoICMS(e, c, op);
    PadraoST(e, c, op);
    // Has to follow PadraoST, which sets the MVA to 40. For the same reason op is attached only
    // after both Padrao functions have filled it.
    e.rItSubst = -10;
    c.operacaoItem = op;
    CalculaBaseValorICMS(e, c, tagTeste);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith("*** rItValorSubst["));
}

TEST_F(Calculo, AliquotaDeDestinoDe100NaoCalculaODifal)
{
    EntradaICMS e;
    ConfigICMS c;
    OperacaoItemICMS op;
    PadraoICMS(e, c, op);
    PadraoDIFAL(e, c, op);
    op.OFTIPOCALCBASEDIFAL = 2;
    // Neither rate is 100 by itself; it is the sum 98 + 2 that makes the divisor 1 − rate zero.
    // The type matters too, as type 2 grosses up the base, while type 1 in its row does not
    // divide.
    op.OFICMSALIQINTDEST = 98;
    op.OFICMSALIQCPDEST = 2;
    c.operacaoItem = op;
    // The calculation has to end with EAbort and not return a result, and the message must be
    // shown before that, as the next check reads it from tela.
    EXPECT_THROW(CalculaBaseValorICMS(e, c, tagTeste), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QStringLiteral("Alíquota interna do estado de destino de 100%: não é possível calcular o DIFAL."));
}

// Percentage of the DIFAL that goes to the destination state. The years up to 2015 and from 2019
// on are tested at the edges because the value stops changing there; 2026 stands for later years.
TEST_F(Calculo, PercentualDePartilhaPeloAno)
{
    EXPECT_EQ(PercentualPartilha(2015), 0);
    EXPECT_EQ(PercentualPartilha(2016), 40);
    EXPECT_EQ(PercentualPartilha(2017), 60);
    EXPECT_EQ(PercentualPartilha(2018), 80);
    EXPECT_EQ(PercentualPartilha(2019), 100);
    EXPECT_EQ(PercentualPartilha(2026), 100);
}

// ---------------------------------------------------------------- other taxes
struct CasoOutros {
    const char* nome;
    // As in the ICMS rows, op is attached after this has run. Here the attachment is
    // unconditional, so a row must change op itself and not cfg.operacaoItem, which gets
    // overwritten.
    std::function<void(EntradaOutros&, ConfigOutros&, OperacaoItemOutros&)> prepara;
    std::vector<Valor> esperado;
};

// For each tax the value is what was computed and the SUB entry what is withheld, and the two may
// differ. TOTAL is the document total after the withholdings.
std::map<std::string, double> Campos(const SaidaOutros& s)
{
    auto a = [](double v) { return Arredonda2Monetario(v); };
    return {{"PIS", a(s.rValorPIS)}, {"BASEPIS", a(s.rBasePIS)}, {"PISSUB", a(s.rPISSub)},
            {"COFINS", a(s.rValorCOFINS)}, {"BASECOFINS", a(s.rBaseCOFINS)}, {"COFINSSUB", a(s.rCOFINSSub)},
            {"CSLL", a(s.rValorCSLL)}, {"CSLLSUB", a(s.rCSLLSub)}, {"IRRF", a(s.rValorIRRF)},
            {"BASEIRRF", a(s.rItIRRFBase)}, {"IRRFSUB", a(s.rIRRFSub)}, {"INSS", a(s.rValorINSS)},
            {"BASEINSS", a(s.rItINSSBase)}, {"INSSSUB", a(s.rINSSSub)}, {"FUNRURAL", a(s.rValorFunrural)},
            {"TOTAL", a(s.rTotalDocumento)}, {"PISPERC", s.rItPISPerc}, {"COFINSPERC", s.rItCOFINSPerc},
            {"PISNC", a(s.rValorPISNC)}, {"COFINSNC", a(s.rValorCOFINSNC)}, {"PISNCPERC", s.rPercPISNC}};
}

class Outros : public Calculo, public ::testing::WithParamInterface<CasoOutros> {};

// Item and document are both 1000, so the loss in TOTAL can be compared directly with the withheld
// amounts. IPI, ICMS, freight and discount shares are all different from zero, so the choice of
// the PIS or COFINS base shows in the result.
TEST_P(Outros, ValoresBasesERetencoes)
{
    const CasoOutros& c = GetParam();
    EntradaOutros e;
    e.sCodigoProduto = "P1";
    e.sCalculaPorItem = "S";
    e.sCodOpIt = "2";
    e.sOrigemItem = "1";
    e.rValorTotalItem = 1000;
    e.rTotalDocumento = 1000;
    e.rItValorIPI = 100;
    e.rItValorICMS = 120;
    e.rFreteRateado = 60;
    e.rDescontoRateado = 20;
    e.sCodigoCliente = "C1";
    ConfigOutros cfg;
    OperacaoItemOutros op;
    // Only the rate is preset. While a row leaves OFCALCPIS unset no PIS is withheld, which is why
    // the other taxes can be tested on TOTAL alone.
    op.OFPIS = 1.65;
    c.prepara(e, cfg, op);
    cfg.operacaoItem = op;
    Confere(Campos(CalculaOutrosImpostosItem(e, cfg, tagTeste)), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Outros, ::testing::Values(
    CasoOutros{"pis_com_reducao_de_icms_subtraido",
               [](auto&, auto&, auto& op) { op.OFCALCPISBASE = "R"; op.OFCALCPIS = "S"; },
               {{"PIS", 16.83}, {"BASEPIS", 1020}, {"PISSUB", 16.83}, {"TOTAL", 983.17}, {"PISPERC", 1.65}}},
    CasoOutros{"pis_destacado", [](auto&, auto&, auto& op) { op.OFCALCPISBASE = "T"; op.OFCALCPIS = "D"; },
               {{"PIS", 16.50}, {"BASEPIS", 1000}, {"PISSUB", 0}, {"TOTAL", 1000}}},
    CasoOutros{"pis_abaixo_do_limite",
               [](auto& e, auto&, auto& op) {
                   // The limit stops the withholding but not the computation: 4000 × 1.65 % = 66
                   // is still reported, while PISSUB is 0 and the total stays whole.
                   op.OFCALCPISBASE = "T";
                   op.OFCALCPIS = "S";
                   op.OFPISACIMA = 5000;
                   e.rValorTotalItem = 4000;
                   e.rTotalDocumento = 4000;
               },
               {{"PIS", 66}, {"BASEPIS", 4000}, {"PISSUB", 0}, {"TOTAL", 4000}}},
    CasoOutros{"pis_venda_menos_custo",
               [](auto&, auto& c, auto& op) { op.OFCALCPISBASE = "V"; op.OFCALCPIS = "D"; c.Pco_Custo = 600; },
               {{"PIS", 6.60}, {"BASEPIS", 400}, {"PISSUB", 0}}},
    CasoOutros{"cofins_total_mais_ipi",
               [](auto&, auto&, auto& op) { op.OFCALCCOFINSBASE = "I"; op.OFCALCCOFINS = "D"; op.OFCOFINS = 7.6; },
               {{"COFINS", 83.60}, {"BASECOFINS", 1100}, {"COFINSSUB", 0}, {"COFINSPERC", 7.6}}},
    CasoOutros{"pis_subtrair_conta_do_total",
               [](auto&, auto&, auto& op) { op.OFCALCPISBASE = "T"; op.OFCALCPIS = "B"; },
               {{"PIS", 19.14}, {"BASEPIS", 1160}, {"PISSUB", 0}, {"TOTAL", 1000}}},
    // the total loses item × rate while the withheld value carries the complement (kept as it is)
    CasoOutros{"csll_administracao_federal",
               [](auto&, auto&, auto& op) { op.OFCALCCSLL = "S"; op.OFCSLL = 1; op.OFCUPOMFISCAL = "1"; },
               {{"CSLL", 11.60}, {"CSLLSUB", 11.60}, {"TOTAL", 990}}},
    // an IRRF of 9.00 is not charged: not withheld, and the document total keeps it
    CasoOutros{"irrf_abaixo_de_10_zerado",
               [](auto& e, auto&, auto& op) {
                   op.OFCALCIRRF = "S";
                   op.OFIRRF = 1.5;
                   op.OFCUPOMFISCAL = "R";
                   e.rValorTotalItem = 600;
                   e.rTotalDocumento = 600;
               },
               {{"IRRF", 0}, {"BASEIRRF", 0}, {"IRRFSUB", 0}, {"TOTAL", 600}}},
    CasoOutros{"irrf_subtraido", [](auto&, auto&, auto& op) { op.OFCALCIRRF = "S"; op.OFIRRF = 1.5; },
               {{"IRRF", 15}, {"BASEIRRF", 1000}, {"IRRFSUB", 15}, {"TOTAL", 985}}},
    CasoOutros{"inss_com_deducao_e_reducao",
               [](auto& e, auto&, auto& op) {
                   // Deduction and base reduction are both amounts, taken off before the rate:
                   // 1000 − 100 − 200 = 700, and 700 × 11 % = 77. The total loses the tax and not
                   // the reductions: 923.
                   op.OFCALCINSS = "S";
                   op.OFINSS = 11;
                   e.rValorDeducao = 100;
                   e.rReducaoBaseINSS = 200;
               },
               {{"INSS", 77}, {"BASEINSS", 700}, {"INSSSUB", 77}, {"TOTAL", 923}}},
    CasoOutros{"funrural", [](auto&, auto&, auto& op) { op.FUNRURAL = 1.5; }, {{"FUNRURAL", 15}, {"TOTAL", 985}}},
    CasoOutros{"funrural_mantido_no_total", [](auto&, auto& c, auto& op) { op.FUNRURAL = 1.5; c.CPOPCAO = "U"; },
               {{"FUNRURAL", 15}, {"TOTAL", 1000}}},
    CasoOutros{"classificacao_fiscal",
               [](auto& e, auto& c, auto& op) {
                   // With "G" the amounts use the rates of the fiscal classification, 100 × 7.6 %
                   // = 7.60, whereas COFINSPERC still shows the operation's 3. Different COFINS
                   // rates are what makes this visible.
                   op.OFCUPOMFISCAL = "G";
                   op.OFCOFINS = 3;
                   e.rValorTotalItem = 100;
                   c.FLCOFINS = 7.6;
                   c.FLPIS = 1.65;
               },
               {{"COFINS", 7.60}, {"BASECOFINS", 100}, {"PIS", 1.65}, {"BASEPIS", 100}, {"PISPERC", 1.65},
                {"COFINSPERC", 3}}},
    CasoOutros{"destaque_nao_cumulativo",
               [](auto& e, auto&, auto& op) {
                   // Two rates work on the same base: 1000 × 0.65 % = 6.50 as PIS and 1000 × 1.65
                   // % = 16.50 in the non-cumulative fields.
                   op.OFCALCPISBASE = "D";
                   op.OFCALCPIS = "D";
                   op.OFPIS = 0.65;
                   op.OFPERCPISDESQNAOCUMULATIVO = 1.65;
                   // Charges and IPI are set to zero so that the base is the bare item total.
                   e.rFreteRateado = 0;
                   e.rDescontoRateado = 0;
                   e.rItValorIPI = 0;
               },
               {{"PIS", 6.50}, {"BASEPIS", 1000}, {"PISNC", 16.50}, {"PISNCPERC", 1.65}}},
    CasoOutros{"servico_sem_pis",
               [](auto& e, auto&, auto& op) { e.sOrigemItem = "7"; op.OFSRVPIS = "N"; op.OFCALCPIS = "S"; op.OFCALCPISBASE = "T"; },
               {{"PIS", 0}, {"BASEPIS", 0}, {"TOTAL", 1000}}},
    CasoOutros{"servicos_do_mes_acima_de_5000",
               [](auto& e, auto& c, auto& op) {
                   // The limit is measured on the month's services, 4800 + 300 = 5100, above 5000.
                   // PIS then includes what earlier documents did not withhold: 300 × 1.65 % =
                   // 4.95, plus 79.20, gives 84.15. The row expects 79.20 to be withheld, and the
                   // total 300 − 79.20 = 220.80.
                   e.sOrigemItem = "7";
                   op.OFSRVPIS = "S";
                   op.OFCALCPISBASE = "T";
                   op.OFCALCPIS = "S";
                   op.OFPISACIMA = 5000;
                   e.rValorTotalItem = 300;
                   e.rTotalDocumento = 300;
                   c.NFTRANSACAO = "S";
                   c.servicoMes.rVendido = 4800;
                   c.servicoMes.rPISSemRetencao = 79.20;
               },
               {{"PIS", 84.15}, {"PISSUB", 79.20}, {"TOTAL", 220.80}}},
    CasoOutros{"servicos_do_mes_ate_5000",
               [](auto& e, auto& c, auto& op) {
                   // Only the earlier amounts differ from the row above. 4600 + 300 = 4900 stays
                   // within the limit, so the 75.90 of earlier documents is not brought in and
                   // nothing is withheld.
                   e.sOrigemItem = "7";
                   op.OFSRVPIS = "S";
                   op.OFCALCPISBASE = "T";
                   op.OFCALCPIS = "S";
                   op.OFPISACIMA = 5000;
                   e.rValorTotalItem = 300;
                   e.rTotalDocumento = 300;
                   c.NFTRANSACAO = "S";
                   c.servicoMes.rVendido = 4600;
                   c.servicoMes.rPISSemRetencao = 75.90;
               },
               {{"PIS", 4.95}, {"PISSUB", 0}, {"TOTAL", 300}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// Switches every tax on in the operation and attaches it, then turns the calculation per item off.
// The zeros can therefore only come from that switch and not from an empty configuration.
TEST_F(Calculo, SemCalculoPorItemNenhumOutroImposto)
{
    EntradaOutros e;
    e.sCalculaPorItem = "N";
    e.sCodOpIt = "2";
    e.rValorTotalItem = 1000;
    e.rTotalDocumento = 1000;
    ConfigOutros c;
    OperacaoItemOutros op;
    op.OFCALCPIS = op.OFCALCCOFINS = op.OFCALCCSLL = op.OFCALCIRRF = op.OFCALCINSS = "S";
    op.OFPIS = op.OFCOFINS = op.OFCSLL = op.OFIRRF = op.OFINSS = op.FUNRURAL = 5;
    op.OFCALCPISBASE = "D";
    op.OFPERCPISDESQNAOCUMULATIVO = 1.65;
    c.operacaoItem = op;
    const SaidaOutros s = CalculaOutrosImpostosItem(e, c, tagTeste);
    // Walks through the whole map instead of a list of fields, so a key added to Campos is checked
    // here without further work. Only the document total may differ from 0.
    for (const auto& [campo, valor] : Campos(s))
        EXPECT_EQ(valor, campo == "TOTAL" ? 1000 : 0) << campo;
}

// Checks the rates alone, without amounts. Origin "1" is treated as a product and "7" as a
// service, and a service gets a rate only if the operation's OFSRV switch for that tax is "S".
TEST_F(Calculo, PercentuaisDaOperacaoDoItem)
{
    OperacaoItemOutros op;
    op.OFCALCPIS = "S";
    op.OFPIS = 1.65;
    op.OFCALCCOFINS = "D";
    op.OFCOFINS = 7.6;
    // "A" is not among the values that yield a rate here, so CSLL is expected as 0 although OFCSLL
    // is 1.
    op.OFCALCCSLL = "A";
    op.OFCSLL = 1;
    op.OFCALCIRRF = "S";
    op.OFIRRF = 1.5;
    op.OFSRVIRRF = "S";
    const SaidaPercentuaisOutros produto = RetornaPercentuaisOutros("1", op, 0, 0);
    EXPECT_EQ(produto.rPIS, 1.65);
    EXPECT_EQ(produto.rCOFINS, 7.6);
    EXPECT_EQ(produto.rCSLL, 0);
    EXPECT_EQ(produto.rIRRF, 1.5);
    const SaidaPercentuaisOutros servico = RetornaPercentuaisOutros("7", op, 0, 0);
    EXPECT_EQ(servico.rPIS, 0);
    EXPECT_EQ(servico.rIRRF, 1.5);
    // With "G" the last two arguments, PIS and then COFINS, replace the operation's rates of 1.65
    // and 7.6. In the calls above they are 0 and have no influence.
    op.OFCUPOMFISCAL = "G";
    const SaidaPercentuaisOutros classificacao = RetornaPercentuaisOutros("1", op, 0.65, 3);
    EXPECT_EQ(classificacao.rPIS, 0.65);
    EXPECT_EQ(classificacao.rCOFINS, 3);
}

// ---------------------------------------------------------------- document level
TEST_F(Calculo, IcmsDoDocumentoPelaOperacao)
{
    // Services leave the base before the percentage is applied: (1000 − 200) × 60 % = 480, and 480
    // × 18 % = 86.40. The input object is reused from one call to the next, so each step changes
    // just one condition and the order of the steps matters.
    EntradaBCIeICMS e;
    e.sAssumeICMS = "N";
    e.rICMSOperacao = 18;
    e.rPercCalc = 60;
    e.rTotalDocumento = 1000;
    e.rValorServico = 200;
    SaidaBCIeICMS s = VerificaBCIeICMS(e, "C");
    EXPECT_DOUBLE_EQ(s.rBaseICMS, 480);
    EXPECT_DOUBLE_EQ(s.rValorICMS, 86.4);
    // "N" suppresses the value but keeps the base, while a rate of 0, further down, clears both.
    s = VerificaBCIeICMS(e, "N");
    EXPECT_DOUBLE_EQ(s.rBaseICMS, 480);
    EXPECT_DOUBLE_EQ(s.rValorICMS, 0);
    e.rICMSOperacao = 0;
    s = VerificaBCIeICMS(e, "C");
    EXPECT_DOUBLE_EQ(s.rBaseICMS, 0);
    EXPECT_DOUBLE_EQ(s.rValorICMS, 0);
    // Now the amounts already in the input are used instead of being computed from the total: the
    // base stays 10, and "N" still clears the 1.2.
    e.sAssumeICMS = "S";
    e.rBaseICMS = 10;
    e.rValorICMS = 1.2;
    s = VerificaBCIeICMS(e, "N");
    EXPECT_DOUBLE_EQ(s.rBaseICMS, 10);
    EXPECT_DOUBLE_EQ(s.rValorICMS, 0);
}

struct CasoDocumento {
    const char* nome;
    // There is no separate operation argument; it is the member op of the configuration and always
    // present.
    std::function<void(EntradaImpostoOperacao&, ConfigImpostoOperacao&)> prepara;
    std::vector<Valor> esperado;
};

// The result has the type of the input, so amounts that a row puts in come out again if no rule
// touches them. Nothing is rounded here: the cents that the rows expect have to come from the
// engine.
std::map<std::string, double> Campos(const EntradaImpostoOperacao& s)
{
    return {{"BASEICMS", s.rBaseICMS}, {"ICMS", s.rValorICMS}, {"BASEIPI", s.rBaseIPI}, {"IPI", s.rValorIPI},
            {"BASEST", s.rBaseSubst}, {"ST", s.rValorSubst}, {"TOTAL", s.v.rTotal}, {"PIS", s.v.rPIS},
            {"IRRF", s.v.rIRRF}, {"ISSQN", s.v.rISSQN}, {"FUNRURAL", s.v.rFunrural}};
}

class Documento : public Calculo, public ::testing::WithParamInterface<CasoDocumento> {};

// Both switches start as "N", so the operation is applied to the document as a whole. Each row
// starts from a total of 1000 and loads the sums of the items it needs.
TEST_P(Documento, ImpostosPelaOperacao)
{
    const CasoDocumento& c = GetParam();
    EntradaImpostoOperacao e;
    ConfigImpostoOperacao cfg;
    cfg.NFCALCULAPORITEM = "N";
    cfg.NFCALCULAPORITEMOUTROS = "N";
    e.v.rTotal = 1000;
    c.prepara(e, cfg);
    Confere(Campos(CalculaImpostoOperacao(e, cfg, tagTeste)), c.esperado);
}

// The total is the starting one plus ST and IPI, less what is withheld. In
// sem_bloco_mantem_a_st_dos_itens this is 1000 + 30 + 12.345 = 1042.345, expected as 1042.35.
// ISSQN "T" takes 1000 × 5 % = 50 off the total.
INSTANTIATE_TEST_SUITE_P(Tabela, Documento, ::testing::Values(
    CasoDocumento{"frete_na_maior_aliquota_dos_itens",
                  [](auto& e, auto& c) {
                      // The tax on the freight is added to that of the items and not recomputed on
                      // the new base: 150 + 100 × 18 % = 168, where 1100 × 18 % would give 198.
                      c.rMaiorICMSItem = 18;
                      c.op.OFICMSFRETE = "S";
                      e.rValorFrete = 100;
                      e.rBaseICMS = 1000;
                      e.rValorICMS = 150;
                  },
                  {{"BASEICMS", 1100}, {"ICMS", 168}}},
    CasoDocumento{"desconto_maior_que_as_bases",
                  [](auto& e, auto& c) {
                      // A discount larger than the bases. The ICMS base stops at 0 and the IPI
                      // base goes to 50 − 100 = −50, but neither tax becomes negative, so the
                      // total is not lowered by them.
                      e.rICMS = 18;
                      e.rIPI = 10;
                      c.op.OFICMSDESCONTO = "S";
                      c.op.OFIPIDESCONTO = "S";
                      e.rDescontoGeral = 100;
                      e.rBaseICMS = 50;
                      e.rValorICMS = 9;
                      e.rBaseIPI = 50;
                      e.rValorIPI = 5;
                  },
                  {{"BASEICMS", 0}, {"ICMS", 0}, {"BASEIPI", -50}, {"IPI", 0}, {"TOTAL", 1000}}},
    CasoDocumento{"pis_destacado",
                  [](auto&, auto& c) { c.op.OFCALCPIS = "D"; c.op.OFPIS = 1.65; }, {{"PIS", 16.5}, {"TOTAL", 1000}}},
    CasoDocumento{"pis_subtraido",
                  [](auto&, auto& c) { c.op.OFCALCPIS = "S"; c.op.OFPIS = 1.65; }, {{"PIS", 16.5}, {"TOTAL", 983.5}}},
    CasoDocumento{"irrf_de_servicos_abaixo_da_isencao",
                  [](auto& e, auto& c) {
                      // The exemption limit is compared with the service value, 500 against 666,
                      // so the tax of 7.50 is neither reported nor withheld.
                      c.op.OFCALCIRRF = "S";
                      c.op.OFIRRF = 1.5;
                      c.op.OFSRVIRRF = "S";
                      e.rValorServico = 500;
                      c.NFISENTOIR = 666;
                  },
                  {{"IRRF", 0}, {"TOTAL", 1000}}},
    // FUNRURAL replaces the running total (kept as it is)
    CasoDocumento{"funrural_substitui_o_total",
                  [](auto& e, auto& c) {
                      // The products and the starting total differ to show which one counts: 1000
                      // − 15 = 985, where the running total would give 1185.
                      c.op.FUNRURAL = 1.5;
                      e.rTotalProdutos = 1000;
                      e.v.rTotal = 1200;
                  },
                  {{"FUNRURAL", 15}, {"TOTAL", 985}}},
    CasoDocumento{"seguro_so_na_st",
                  [](auto& e, auto& c) {
                      // "A" brings the insurance into the ST base only: (1000 + 100) × 1.40 =
                      // 1540, and 1540 × 18 % − 180 = 97.20, which is then added to the total.
                      c.op.OFICMSSEGURO = "A";
                      c.op.BASE_CALC_IPI = "N";
                      c.op.OFICMSSUBST = 18;
                      c.op.OFICMSSUBSTBASE = 40;
                      e.rValorSeguro = 100;
                      e.rBaseICMS = 1000;
                      e.rValorICMS = 180;
                  },
                  {{"BASEST", 1540}, {"ST", 97.20}, {"TOTAL", 1097.20}}},
    // switch "I": the freight stands in the ICMS base (100, ICMS 18) and the freight block takes the ST on that
    // base, as the other blocks do: 100 x 1,4 = 140, 140 x 18 % - 18 = 7,20, in place of the items' 30 on 300
    CasoDocumento{"frete_icms_e_substituicao",
                  [](auto& e, auto& c) {
                      c.op.OFICMSFRETE = "I";
                      c.op.OFICMSSUBST = 18;
                      c.op.OFICMSSUBSTBASE = 40;
                      e.rICMS = 18;
                      e.rValorFrete = 100;
                      e.rValorSubst = 30;
                      e.rBaseSubst = 300;
                  },
                  {{"BASEICMS", 100}, {"ICMS", 18}, {"BASEST", 140}, {"ST", 7.20}, {"TOTAL", 1007.20}}},
    CasoDocumento{"sem_bloco_mantem_a_st_dos_itens",
                  [](auto& e, auto&) { e.rValorSubst = 30; e.rBaseSubst = 300; e.rValorIPI = 12.345; },
                  {{"BASEST", 300}, {"ST", 30}, {"TOTAL", 1042.35}}},
    CasoDocumento{"issqn_subtraido", [](auto& e, auto& c) { c.op.OFCALCISSQN = "T"; c.op.OFISSQN = 5; e.rValorServico = 1000; },
                  {{"ISSQN", 50}, {"TOTAL", 950}}},
    CasoDocumento{"issqn_com_desconto",
                  [](auto& e, auto& c) {
                      // "C" takes the general discount off the base, (1000 − 100) × 5 % = 45, and
                      // leaves the total alone, unlike "T".
                      c.op.OFCALCISSQN = "C";
                      c.op.OFISSQN = 5;
                      e.rValorServico = 1000;
                      e.rDescontoGeral = 100;
                  },
                  {{"ISSQN", 45}, {"TOTAL", 1000}}},
    CasoDocumento{"por_item_sem_frete_nem_st",
                  [](auto& e, auto& c) {
                      // With the calculation per item on, the freight and ST settings of the
                      // operation no longer apply at document level. The items' ST of 30 on 300 is
                      // kept and added to the total, and the ICMS base gets no freight.
                      c.NFCALCULAPORITEM = "S";
                      c.op.OFICMSFRETE = "A";
                      c.op.OFICMSSUBST = 18;
                      c.op.OFICMSSUBSTBASE = 40;
                      e.rICMS = 18;
                      e.rValorFrete = 100;
                      e.rValorSubst = 30;
                      e.rBaseSubst = 300;
                  },
                  {{"BASEICMS", 0}, {"BASEST", 300}, {"ST", 30}, {"TOTAL", 1030}}}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
