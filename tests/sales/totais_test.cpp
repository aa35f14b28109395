// Order totals to the cent: the item total by the company's rounding rule, the header totals of one order
// under the freight, tax, profitability and weight options, and the situation text.
#include "BancoVendas.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasSomasItens.h"
#include "platform/db/db.h"
#include <QString>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>
#include <string>

namespace {

// ---------------------------------------------------------------- item total
struct CasoItem {
    const char* nome;
    // Quantity, unit value and discount percentage, as handed to the calculation.
    double q, v, d;
    // The rounding letter; the cases use "T", "C", "A" and none.
    const char* trunca;
    const char* unitarioNF;
    const char* nfe;
    int especifico;
    double percCond;
    // Expected results: the returned total first, then the outputs left in the ItemTotal.
    double total, bruto, unitario, desconto, condicional;
};

class ItemTotalCasos : public ::testing::TestWithParam<CasoItem> {};

// The ItemTotal carries both the inputs and the outputs: the call returns the total and writes
// gross value, discounted unit value, discount and conditional discount into the same object.
TEST_P(ItemTotalCasos, ArredondaComoARegraDaEmpresa)
{
    const CasoItem& c = GetParam();
    ItemTotal it;
    it.quantidade = c.q;
    it.valor = c.v;
    it.desconto = c.d;
    it.truncaValor = c.trunca;
    it.valorUnitarioNF = c.unitarioNF;
    it.nfe = c.nfe;
    it.especificoEmpresa = c.especifico;
    it.percDescCond = c.percCond;
    const double total = CalculaValorTotalUnitarioPed(it);
    // results that no rule rounds are compared to four places
    EXPECT_NEAR(total, c.total, 0.00005);
    EXPECT_NEAR(it.valorBruto, c.bruto, 0.00005);
    EXPECT_NEAR(it.valorComDesconto, c.unitario, 0.00005);
    EXPECT_NEAR(it.valorDesconto, c.desconto, 0.00005);
    EXPECT_NEAR(it.valorDescCond, c.condicional, 0.00005);
}

// 1.5 x 3.333 is 4.9995, which "T" rounds to 5.00 and "C" cuts to 4.99. With "A" and "5" the unit
// value is rounded before it is multiplied: 3.335 less 10 % is 3.0015, so 3.00 and a total of
// 9.00; the gross 10.005 becomes 10.01 and the discount is the difference, 1.01. A conditional
// discount is reported apart: 5 % of 30.00 is 1.50 and the total stays 30.00.
INSTANTIATE_TEST_SUITE_P(
    Casos, ItemTotalCasos,
    ::testing::Values(CasoItem{"desconto_simples", 3, 10.00, 10, "", "", "", 0, 0, 27.00, 30.00, 9.00, 3.00, 0},
                      CasoItem{"trunca_T", 1.5, 3.333, 0, "T", "", "", 0, 0, 5.00, 5.00, 3.333, 0, 0},
                      CasoItem{"corta_C", 1.5, 3.333, 0, "C", "", "", 0, 0, 4.99, 5.00, 3.333, 0, 0},
                      CasoItem{"nfe_arredonda", 1.5, 3.333, 0, "", "", "S", 0, 0, 5.00, 5.00, 3.333, 0, 0},
                      CasoItem{"A_unitario_5", 3, 3.335, 10, "A", "5", "", 0, 0, 9.00, 10.01, 3.00, 1.01, 0},
                      CasoItem{"cliente_22", 3, 3.333, 10, "", "", "", 22, 0, 9.999, 10.00, 2.9997, 0.00, 0},
                      CasoItem{"condicionado", 3, 10.00, 0, "", "", "", 0, 5, 30.00, 30.00, 10.00, 0, 1.50}),
    [](const auto& i) { return std::string(i.param.nome); });

// A total typed by the user wins over the calculation: 12.34 is returned although 3 x 10 is 30.
TEST(ItemTotal, TotalDigitadoFicaENadaMaisEEscrito)
{
    ItemTotal it;
    it.quantidade = 3;
    it.valor = 10;
    it.totalAtual = 12.34;
    it.totalAlterado = "S";
    // A value the calculation would not produce, so that any write to the outputs is noticed.
    // saidasEscritas tells the caller that the outputs were not filled in.
    it.valorBruto = -1;
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(it), 12.34);
    EXPECT_FALSE(it.saidasEscritas);
    EXPECT_DOUBLE_EQ(it.valorBruto, -1);
}

// The item's 5.00 spread over 2 taxable units is 2.5 each. A taxable quantity of zero gives 0
// instead of a division, and since the same object is used again, the 2.5 must be overwritten and
// not left over.
TEST(ItemTotal, ValorUnitarioTributavel)
{
    ItemTotal it;
    it.quantidade = 1;
    it.valor = 5;
    it.quantidadeTrib = 2;
    CalculaValorTotalUnitarioPed(it);
    EXPECT_DOUBLE_EQ(it.valorUnitTrib, 2.5);
    it.quantidadeTrib = 0;
    CalculaValorTotalUnitarioPed(it);
    EXPECT_DOUBLE_EQ(it.valorUnitTrib, 0);
}

// ---------------------------------------------------------------- header totals
class TotaisPedido : public BancoVendas {
public:
    // The order 0000000001 with three items, general discount 5.00, freight 15.00, expenses 2.50.
    void Pedido(const QString& somarFrete, const QString& frete, bool comItens = true)
    {
        Executa("insert into AFVC0901 (COD_OP, OFSOMARFRETE) values ('00001', '" + somarFrete + "')");
        // FRETE holds the freight type, while the amount, 15.00, is in AUX1.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, FRETE, DESCONTO_GERAL, AUX1, VEVALORDESPESA, VELOCAL) "
                "values ('0000000001', '00001', '" + frete + "', 5.00, 15.00, 2.50, '01')");
        // Header alone, for the tests of an order without items.
        if (!comItens)
            return;
        // The items add up to 53.50. IPI is 10 % of 20.00 plus 4 % of 3.50, so 2.14; ICMS is 18 %
        // of 20.00 plus 12 % of 30.00, so 7.20. The order total is then 53.50 + 2.14 - 5.00 + 2.50
        // = 53.14, or 68.14 when the freight is added.
        const char* itens[] = {"(1, 'P1', 2, 10, 20.00, 10, 18, 6.00)", "(2, 'P2', 1, 30, 30.00, 0, 12, 20.00)",
                               "(3, 'P3', 3, 1.1666, 3.50, 4, 0, 1.00)"};
        // chopped(1) takes off the closing bracket so that the order number can be appended as the
        // last column.
        for (const char* i : itens)
            Executa(QString("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS, VEITCMV, "
                            "NUMERO_PEDIDO) values ") + QString(i).chopped(1) + ", '0000000001')");
    }
    // Reads the header record in the dataset, where the totals are put, and not the stored row.
    double Campo(const char* c) { return Vendas().quVenda.FieldByName(c).AsFloat(); }
    // Loads the order afresh, so statements run before this call are seen, and then calculates the
    // totals into the header.
    void Totaliza()
    {
        Vendas().CarregaPedidoVenda("0000000001");
        Vendas().PedidoVendaAtualizarTotalizador();
    }
};

// One order under one set of options, with the header columns worth checking for it; columns not
// listed are not compared.
struct CasoTotal {
    const char* nome;
    const char* empresa;     // company options beside PRCADASTRO 'R', PVCONTACOMISSAO 'N'
    const char* somarFrete;
    const char* frete;
    const char* itens;       // statements on the items, ";"-separated
    // Column name and expected value. A list, because the cases check different columns.
    std::vector<std::pair<const char*, double>> esperado;
};

class TotaisCasos : public TotaisPedido, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(TotaisCasos, ValoresDoCabecalho)
{
    const CasoTotal& c = GetParam();
    const QString empresa = c.empresa;
    // PRCADASTRO 'R' is added unless the case sets that column itself, which would name it twice
    // in one statement. The comma goes in just when the case has options of its own.
    Empresa(QString("PVCONTACOMISSAO = 'N'") + (empresa.contains("PRCADASTRO") ? "" : ", PRCADASTRO = 'R'") +
            (empresa.isEmpty() ? "" : ", ") + empresa);
    Pedido(c.somarFrete, c.frete);
    // Run after the items exist and before they are loaded. SkipEmptyParts lets a case without
    // statements run none.
    for (const QString& s : QString(c.itens).split(';', Qt::SkipEmptyParts))
        Executa(s);
    Totaliza();
    // The totals are left in the open edit: calculating does not post the header, so saving it
    // remains with the caller.
    EXPECT_EQ(Vendas().quVenda.State(), db::DataSetState::dsEdit);
    for (const auto& [coluna, valor] : c.esperado)
        EXPECT_NEAR(Campo(coluna), valor, 0.00005) << coluna;
}

// The IPI amounts repeat what the rates give, 2.14 in all, so the totals of the tests that use
// these statements can differ from the plain order by the substitution of 1.05 alone.
const char* const ipiItens = "update AVEC85IT set VEITVALORIPI = 2.00, VEITVALORSUBST = 1.05 where COD = 1;"
                             "update AVEC85IT set VEITVALORIPI = 0 where COD = 2;"
                             "update AVEC85IT set VEITVALORIPI = 0.14 where COD = 3";

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisCasos,
    ::testing::Values(
        CasoTotal{"frete_cobrado", "", "S", "1", "",
                  {{"VALOR_TOTAL", 68.14}, {"VALOR_IPI", 2.14}, {"VALOR_ICMS", 7.20}, {"VEVALORTOTALCMV", 32.14}}},
        CasoTotal{"frete_nao_cobrado", "", "N", "1", "", {{"VALOR_TOTAL", 53.14}, {"VEVALORTOTALCMV", 47.14}}},
        CasoTotal{"ver_tipo_frete_1", "", "V", "1", "", {{"VALOR_TOTAL", 53.14}}},
        CasoTotal{"ver_tipo_frete_2", "", "V", "2", "", {{"VALOR_TOTAL", 68.14}}},
        CasoTotal{"rentabilidade", "PRCADASTRO = null", "N", "1", "",
                  {{"VALOR_TOTAL", 53.14},
                   {"VEVALORTOTALCMV", 35.00},
                   {"VEVALORRENTABILIDADE", -15.00},
                   {"VEVALORRENTABILIDADEPERC", -28.22}}},
        CasoTotal{"imposto_completo", "PVIMPOSTO = 'S'", "S", "1", ipiItens, {{"VALOR_TOTAL", 69.19}}},
        CasoTotal{"imposto_subtraido_do_item", "PVIMPOSTO = 'S', NFCALCULAPORITEMOUTROS = 'I'", "S", "1",
                  "update AVEC85IT set VEITVALORIPI = 2.00, VEITVALORSUBST = 1.05, VEITPISSUB = 0.65 where COD = 1;"
                  "update AVEC85IT set VEITVALORIPI = 0 where COD = 2;"
                  "update AVEC85IT set VEITVALORIPI = 0.14 where COD = 3",
                  {{"VALOR_TOTAL", 68.54}}},
        // 69.195 rounds half away from zero to the cent, not down
        CasoTotal{"imposto_meio_centavo", "PVIMPOSTO = 'S'", "S", "1",
                  "update AVEC85IT set VEITVALORIPI = 2.00, VEITVALORSUBST = 1.055 where COD = 1;"
                  "update AVEC85IT set VEITVALORIPI = 0 where COD = 2;"
                  "update AVEC85IT set VEITVALORIPI = 0.14 where COD = 3",
                  {{"VALOR_TOTAL", 69.20}, {"VEVALORSUBST", 1.055}}},
        CasoTotal{"peso_pela_quantidade", "NFPESOQUANTIDADE = 'Q'", "S", "1", "",
                  {{"VEPESOLIQUIDO", 6}, {"VEPESOBRUTO", 6}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// With PVIMPOSTO 'N' the substitution is neither written nor added.
TEST_F(TotaisPedido, SemImpostoCompletoNaoTocaSubstituicao)
{
    Empresa("PRCADASTRO = 'R', PVCONTACOMISSAO = 'N', PVIMPOSTO = 'N'");
    Pedido("S", "1");
    // A marker already in the header. It has to survive although the items carry 1.05, and the
    // total must hold neither of the two amounts.
    Executa("update AVEC8501 set VEVALORSUBST = 9.99");
    for (const QString& st : QString(ipiItens).split(';'))
        Executa(st);
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VEVALORSUBST"), 9.99);
    EXPECT_NEAR(Campo("VALOR_TOTAL"), 68.14, 0.00005);
}

// Freight 15.00 plus expenses 2.50 less the discount 5.00 leaves 12.50 without a single item. The
// factor is then 8, and -20.00 is -2.50 times 8.
TEST_F(TotaisPedido, SemItensComFreteCobrado)
{
    Empresa("PRCADASTRO = null, PVCONTACOMISSAO = 'N'");
    Pedido("S", "1", false);
    Totaliza();
    EXPECT_NEAR(Campo("VALOR_TOTAL"), 12.50, 0.00005);
    EXPECT_NEAR(Campo("VEVALORCONTRIBUICAOPERC"), -20.00, 0.00005);   // F = 100 / 12.50
}

// Here the total is 2.50 - 5.00, a negative amount. The percentages have no sensible base then,
// and each of the six checked must be 0.
TEST_F(TotaisPedido, SemItensSemFreteTodoPercentualZero)
{
    Empresa("PRCADASTRO = null, PVCONTACOMISSAO = 'N'");
    Pedido("N", "1", false);
    Totaliza();
    EXPECT_NEAR(Campo("VALOR_TOTAL"), -2.50, 0.00005);
    for (const char* c : {"VEVALORIMPOSTOPERC", "VEVALORTOTALCOMISSAOPERC", "VEVALORTOTALCMVPERC",
                          "VEVALORCONTRIBUICAOPERC", "VEVALORFRETEPERC", "VEVALORRENTABILIDADEPERC"})
        EXPECT_DOUBLE_EQ(Campo(c), 0) << c;
}

// Guards against a financial cost that stays behind when the payment table changes to one whose
// rate is zero.
TEST_F(TotaisPedido, CustoFinanceiroZeroNaoGuardaODaTabelaAnterior)
{
    Empresa("PRCADASTRO = null, PVCONTACOMISSAO = 'N'");
    Pedido("N", "1");
    Executa("insert into AFVT0101 (CODIGO, TVCUSTOFINANCEIRO) values ('01', 3)");
    Executa("insert into AFVT0101 (CODIGO, TVCUSTOFINANCEIRO) values ('02', 0)");
    Executa("update AVEC8501 set TABELA_VENCIMENTO = '01'");
    Totaliza();
    // 3 % of 53.14 is 1.5942. It is taken from the profitability, which goes from -15.00 to
    // -16.59.
    EXPECT_NEAR(Campo("VEVALORCUSTOFINANCEIRO"), 53.14 * 0.03, 0.00005);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADE"), -16.59, 0.00005);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADEPERC"), -31.21, 0.00005);
    // Changed in the open record and calculated again without reloading, because a reload could
    // clear the old cost and hide the mistake this test looks for.
    Vendas().quVenda.FieldByName("TABELA_VENCIMENTO").SetAsString("02");
    Vendas().PedidoVendaAtualizarTotalizador();
    EXPECT_DOUBLE_EQ(Campo("VEVALORCUSTOFINANCEIRO"), 0);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADE"), -15.00, 0.00005);
}

// Without an order number the calculation returns before it touches the record, so the dataset
// stays in browse state. Asked directly with an empty header, it gives an empty list of values.
TEST_F(TotaisPedido, PedidoSemNumeroNadaMuda)
{
    Vendas().CarregaPedidoVenda("");
    Vendas().PedidoVendaAtualizarTotalizador();
    EXPECT_EQ(Vendas().quVenda.State(), db::DataSetState::dsBrowse);
    CabecalhoTotais semNumero;
    EXPECT_TRUE(Vendas().CalculaTotaisPedido(semNumero).Lista().empty());
}

TEST_F(TotaisPedido, CalculadosChamadosUmaVezAoFim)
{
    Empresa("PRCADASTRO = 'R', PVCONTACOMISSAO = 'N'");
    Pedido("S", "1");
    Vendas().CarregaPedidoVenda("0000000001");
    int calculos = 0, janela = 0;
    // The dataset's own handler is kept and called from the counting one, so the calculated fields
    // still get their values during the test.
    const auto original = Vendas().quVenda.OnCalcFields;
    Vendas().quVenda.OnCalcFields = [&](db::DataSet& ds) {
        ++calculos;
        original(ds);
    };
    Vendas().dsvendaDataChange = [&](db::DataSet&) { ++janela; };
    // Counting starts here, leaving out any call made while the handlers were being put in place.
    calculos = 0;
    Vendas().PedidoVendaAtualizarTotalizador();
    // The window is told once for the whole set of totals, not once per column written.
    EXPECT_EQ(janela, 1);
    EXPECT_GE(calculos, 1);
    EXPECT_LE(calculos, 2);   // the one call at the end, and at most the dataset's own after it
    // The handler refers to a local counter, so it is taken off before that counter goes out of
    // scope.
    Vendas().dsvendaDataChange = nullptr;
}

// Each item's IPI is rounded to the cent, half away from zero on its decimal value, before the sum: the order
// being typed (its kept sums) and any other order (the aggregate statements) alike. The cases are values whose
// binary form lies just under the half cent.
struct CasoIPI {
    const char* nome;
    std::vector<std::pair<double, double>> itens;   // TOTAL_UNIT, IPI %
    // Expected IPI of the whole order, and the order total that includes it.
    double ipi, total;
};

class IPIDoPedido : public TotaisPedido, public ::testing::WithParamInterface<CasoIPI> {};

TEST_P(IPIDoPedido, CadaItemArredondadoAoCentavo)
{
    const CasoIPI& c = GetParam();
    Empresa("PRCADASTRO = 'R', PVCONTACOMISSAO = 'N'");
    Executa("insert into AFVC0901 (COD_OP, OFSOMARFRETE) values ('00001', 'S')");
    // Discount, freight and expenses are zero, so the total is the items plus their IPI and
    // nothing else.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, FRETE, DESCONTO_GERAL, AUX1, VEVALORDESPESA, VELOCAL) "
            "values ('0000000001', '00001', '1', 0, 0, 0, '01')");
    int cod = 0;
    // Written with two fixed places, so the database receives the decimal 21.35 and not the binary
    // value just under it. The amount fills both VALOR and TOTAL_UNIT, as the quantity is 1.
    for (const auto& [total, ipi] : c.itens)
        Executa(QString("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS, NUMERO_PEDIDO) "
                        "values (%1, 'P1', 1, %2, %2, %3, 0, '0000000001')")
                    .arg(++cod)
                    .arg(total, 0, 'f', 2)
                    .arg(ipi, 0, 'f', 2));
    Totaliza();
    EXPECT_NEAR(Campo("VALOR_IPI"), c.ipi, 0.00005);
    EXPECT_NEAR(Campo("VALOR_TOTAL"), c.total, 0.00005);
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    // The same order summed by the statements, with both narrowing options off, must reach the
    // same IPI as the header did.
    EXPECT_NEAR(vendas::SomasPorAgregado(q, "0000000001", false, false).Soma("TOTALIPI"), c.ipi, 0.00005);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IPIDoPedido,
    ::testing::Values(
        // 21,35 x 10 % = 2,135 -> 2,14; total 21,35 + 2,14
        CasoIPI{"meio_centavo_10", {{21.35, 10}}, 2.14, 23.49},
        // 4,10 x 15 % = 0,615 -> 0,62; total 4,10 + 0,62
        CasoIPI{"meio_centavo_15", {{4.10, 15}}, 0.62, 4.72},
        // two items, each rounded before the sum: 0,505 -> 0,51 twice = 1,02 (not 1,01); total 20,20 + 1,02
        CasoIPI{"dois_itens", {{10.10, 5}, {10.10, 5}}, 1.02, 21.22},
        // 13,25 x 18 % = 2,385 -> 2,39 and 30,00 x 10 % = 3,00; total 43,25 + 5,39
        CasoIPI{"com_item_inteiro", {{13.25, 18}, {30.00, 10}}, 5.39, 48.64}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- sums kept between item saves
// An order of 300 items with values of many sizes and places (the order of the additions shows in the last
// bits), cancelled items, closed-collection lines, an operation that zeroes the ICMS, an operation and products
// that are not registered, products with weights. The sums kept for the order being typed must be the
// aggregate statements' own to the last bit, whatever changed the order: items saved or deleted through the
// dataset (read one by one), statements behind it, the operation or a product changed, a freed slot reused.
class SomasGuardadas : public BancoVendas {
public:
    // The one order of this fixture; some statements below repeat its number as text and must be
    // changed with it.
    static constexpr const char* kPedido = "0000000300";

    void SetUp() override
    {
        BancoVendas::SetUp();
        // An object of the test's own, apart from the sums Vendas() keeps. It learns of saved
        // items through the ItemAlterado calls made here, and its count of full reads starts with
        // this test.
        somas_ = std::make_unique<vendas::SomasItensPedido>(*dm);
        Empresa("CLAPENASPERMITIDO = 'N', PRCADASTRO = 'R', PVCONTACOMISSAO = 'N'");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana', 'SP')");
        // Operation 1 keeps the ICMS and operation 2 zeroes it. Items may also name operation 9,
        // which is not registered until a test inserts it.
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFICMSZERO) values (1, '2', 'N')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFICMSZERO) values (2, '2', 'T')");
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, DATA_EMISSAO) "
                        "values ('%1', '01', '0', '00001', '1', current_date)").arg(kPedido));
        // One statement run with new parameters for each product.
        db::Query p(&dm->Database1, &dm->IBTransaction1);
        p.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, PESO_MERCADORIA, PESO_BRUTO) "
                     "values (:C, 'Produto', :V, 'UN', :L, :B)");
        for (int i = 1; i <= 40; ++i) {   // P41 to P45 are not registered
            p.ParamByName("C").SetAsString(QString("P%1").arg(i));
            p.ParamByName("V").SetAsFloat(Aleatorio(2));
            p.ParamByName("L").SetAsFloat(Aleatorio(3));
            p.ParamByName("B").SetAsFloat(Aleatorio(3));
            p.ExecSQL();
        }
        for (int cod = 1; cod <= 300; ++cod)
            InsereItem(cod);
        // Commits the rows and keeps the transaction going, so that the tests start from committed
        // data.
        dm->IBTransaction1.CommitRetaining();
        Vendas().CarregaPedidoVenda(kPedido);
    }
    void TearDown() override
    {
        // somas_ was built on dm, so it is released before the base class takes its own objects
        // down.
        somas_.reset();
        BancoVendas::TearDown();
    }

    // A value of some ten thousandths to some hundred millions with up to four places, from a fixed sequence.
    double Aleatorio(int casas)
    {
        // Unsigned overflow wraps by definition, so the same seed gives the same values on every
        // run. A call added or moved shifts all the values after it.
        semente_ = semente_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper bits are used because the low bits of such a generator repeat in short cycles.
        const std::uint64_t r = semente_ >> 33;
        const double grandeza[] = {0.0001, 0.37, 100, 100000, 100000000};
        // Scaled by one of five magnitudes and rounded to the wanted places. The 0.01 at the end
        // keeps a value that rounded to zero above zero.
        return std::round(double(r % 100000) / 100.0 * grandeza[r % 5] * std::pow(10, casas)) / std::pow(10, casas) + 0.01;
    }

    // The item's number decides its kind, so a test can pick one by COD and know whether it is
    // cancelled, in a closed collection or without an operation. The amounts come from the running
    // sequence and depend on the order of the calls.
    void InsereItem(int cod)
    {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS, VEITCMV, "
                     "VEITVALORICMS, VEITBASEICMS, VEITVALORIPI, VEITVALORSUBST, VEITPIS, VEITPISSUB, VEITCOMISSAO, "
                     "VEITVALORRENTABILIDADE, VEITVALORDESCONTO, VEITENTREGA, OBS, VEITCFOP) values (:N, :COD, :P, :Q, "
                     ":V, :T, :IPI, :ICMS, :CMV, :VICMS, :BICMS, :VIPI, :VST, :PIS, :PISSUB, :COM, :REN, :DESC, :ENT, "
                     ":OBS, :OP)");
        q.ParamByName("N").SetAsString(kPedido);
        q.ParamByName("COD").SetAsInteger(cod);
        // The remainder plus one runs from 1 to 45, so items whose remainder is 40 or more point
        // to the unregistered P41 to P45.
        q.ParamByName("P").SetAsString(QString("P%1").arg(cod % 45 + 1));
        q.ParamByName("Q").SetAsFloat(Aleatorio(3));
        q.ParamByName("V").SetAsFloat(Aleatorio(4));
        q.ParamByName("T").SetAsFloat(Aleatorio(2));
        q.ParamByName("IPI").SetAsFloat(double(cod % 27) / 2);
        q.ParamByName("ICMS").SetAsFloat(double(cod % 19));
        // The places vary from 0 to 4 with the item, so the additions mix amounts of different
        // precision.
        for (const char* c : {"CMV", "VICMS", "BICMS", "VIPI", "VST", "PIS", "REN", "DESC"})
            q.ParamByName(c).SetAsFloat(Aleatorio(cod % 5));
        // nulls where the aggregate skips them
        if (cod % 4 == 0)
            q.ParamByName("PISSUB").SetAsFloat(Aleatorio(2));
        if (cod % 3 == 0)
            q.ParamByName("COM").SetAsFloat(double(cod % 7));
        // Marks a cancelled item, which the first narrowing option leaves out.
        if (cod % 7 == 0)
            q.ParamByName("ENT").SetAsString("C");
        if (cod % 11 == 0)
            q.ParamByName("OBS").SetAsString("COLECAO FECHADA");
        // Multiples of 13 keep a null operation. Among the others the test for 5 comes first: item
        // 85 divides by 5 and 17 and gets "2", item 34 gets the unregistered "9", and item 65, a
        // multiple of 13, gets none.
        if (cod % 13 != 0)
            q.ParamByName("OP").SetAsString(cod % 5 == 0 ? "2" : cod % 17 == 0 ? "9" : "1");
        q.ExecSQL();
    }

    // The kept sums against the aggregate statements, under the four ways the options narrow the items.
    void Confere(const char* passo)
    {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        for (const bool cancelados : {false, true})
            for (const bool colecao : {false, true}) {
                // Asked under four option pairs in turn, so the object has to answer for options
                // other than those of the call before.
                const vendas::SomasItens guardadas = somas_->Calcula(kPedido, cancelados, colecao, true);
                const vendas::SomasItens agregado = vendas::SomasPorAgregado(q, kPedido, cancelados, colecao);
                // Compared with EXPECT_EQ and no tolerance: adding the same numbers in another
                // order can change the last bits, and that must fail.
                for (const vendas::TermoSoma& t : vendas::TermosSomas())
                    EXPECT_EQ(guardadas.Soma(t.nome), agregado.Soma(t.nome))
                        << passo << ": " << t.nome << (cancelados ? " sem cancelados" : "") << (colecao ? " sem coleção" : "");
            }
    }

    std::uint64_t semente_ = 7;
    std::unique_ptr<vendas::SomasItensPedido> somas_;
};

TEST_F(SomasGuardadas, IguaisAoAgregadoSejaQualForAMudanca)
{
    db::Query& itens = Vendas().quVendaItem;
    Confere("primeira leitura");
    // The check asked for the sums four times, yet the order was read whole once.
    EXPECT_EQ(somas_->LeiturasCompletas(), 1);

    // items saved and deleted through the dataset are read again one by one
    itens.Locate("COD", 20);
    itens.Edit();
    // Typed text, with the decimal comma a user would enter.
    itens.FieldByName("QUANTIDADE").SetText("7,125");
    itens.Post();
    // Told after the Post, when the row already holds its new values.
    somas_->ItemAlterado(kPedido, 20);
    itens.Last();
    itens.Append();
    itens.FieldByName("CODIGO").SetText("P3");
    itens.FieldByName("QUANTIDADE").SetText("2");
    itens.Post();
    // The number was not typed in this test, so it is read back from the saved record.
    somas_->ItemAlterado(kPedido, itens.FieldByName("COD").AsInteger());
    itens.Locate("COD", 33);
    itens.Tag = 9;   // no deletion password
    itens.Delete();
    // Set back, so that later deletions in this dataset do not go through without the password by
    // accident.
    itens.Tag = 0;
    somas_->ItemAlterado(kPedido, 33);
    Confere("itens do dataset");
    // Still one: a changed, an added and a deleted item were dealt with singly.
    EXPECT_EQ(somas_->LeiturasCompletas(), 1);

    // what changed the order otherwise is found by its record versions
    const char* const mudancas[] = {
        "update AVEC85IT set VEITVALORICMS = VEITVALORICMS * 3, VEITENTREGA = 'C' where NUMERO_PEDIDO = '0000000300' "
        "and COD between 100 and 110",
        "update AFVC0901 set OFICMSZERO = 'T' where COD_OP = 1",
        "insert into AFVC0901 (COD_OP, TIPO_OP, OFICMSZERO) values (9, '2', 'T')",
        "update ACEC1101 set PESO_BRUTO = 12.5 where CODIGO = 'P7'",
        "insert into ACEC1101 (CODIGO, DESCRICAO, PESO_MERCADORIA) values ('P41', 'Novo', 3.25)",
        "delete from AVEC85IT where NUMERO_PEDIDO = '0000000300' and mod(COD, 9) = 0",
    };
    int leituras = 1;
    // Nothing is announced through ItemAlterado here, so the object must notice each change
    // itself. The exact count also shows that one change costs one full read, even though Confere
    // asks four times.
    for (const char* sql : mudancas) {
        Executa(sql);
        Confere(sql);
        EXPECT_EQ(somas_->LeiturasCompletas(), ++leituras) << sql;
    }

    // the deleted rows' slots, once collected, are taken by new items: the record order is not the items' order
    Vendas().quVenda.Close();
    // A full commit, not a retaining one, ends the old snapshot; while it lived, the server would
    // have to keep the deleted rows for it.
    dm->IBTransaction1.Commit();
    // Firebird clears deleted rows when a later transaction passes over them. Counting the whole
    // table visits them all, and each round runs in a transaction of its own.
    for (int i = 0; i < 3; ++i) {
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        c.SetSQLText("select count(*) from AVEC85IT");
        c.Open();
        c.Close();
        dm->IBTransaction1.Commit();
    }
    // Forty new items with numbers above all the existing ones, so one that lands in a freed slot
    // stands out of order.
    for (int cod = 400; cod < 440; ++cod)
        InsereItem(cod);
    dm->IBTransaction1.CommitRetaining();
    {
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        // Left without an order by on purpose of the check: the rows come as the server finds
        // them.
        c.SetSQLText("select COD from AVEC85IT where NUMERO_PEDIDO = '0000000300'");
        c.Open();
        bool reaproveitadas = false;
        // A number smaller than the one before it means that a newer item sits in an earlier slot.
        for (int anterior = 0; !c.Eof(); c.Next()) {
            reaproveitadas = reaproveitadas || c.Fields(0).AsInteger() < anterior;
            anterior = c.Fields(0).AsInteger();
        }
        // Makes sure the situation really arose; without it the comparison that follows would
        // prove nothing about reused slots.
        EXPECT_TRUE(reaproveitadas);
    }
    Confere("vagas reaproveitadas");

    // a row the current transaction wrote, written again by it before the next call
    db::Query u(&dm->Database1, &dm->IBTransaction1);
    // Adds to the stored value, so running the same statement twice gives two different totals.
    u.SetSQLText("update AVEC85IT set TOTAL_UNIT = TOTAL_UNIT + 0.07 where NUMERO_PEDIDO = '0000000300' and COD = 401");
    u.ExecSQL();
    Confere("primeira escrita da transação");
    // Firebird's record version is the number of the transaction that wrote the row, so the second
    // write leaves it the same as the first. The sums must still pick up the further 0.07.
    u.ExecSQL();
    Confere("segunda escrita da transação");
    dm->IBTransaction1.CommitRetaining();
}

// Under the same options call after call, the running sums are added again only from the first line that
// changed: an item changed in the middle, one added at the end and one deleted leave them the statements' own.
TEST_F(SomasGuardadas, MesmasOpcoesSomamDesdeALinhaMudada)
{
    db::Query& itens = Vendas().quVendaItem;
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    // First with all the items, then with cancelled and closed-collection ones left out together.
    for (const bool restrito : {false, true}) {
        // Sets the starting point under these options, so the steps below continue from kept sums
        // instead of starting anew.
        somas_->Calcula(kPedido, restrito, restrito, true);
        // Unlike Confere, it asks under one option pair, because changing the options between
        // calls would leave this path untested.
        const auto passo = [&](const char* p) {
            const vendas::SomasItens guardadas = somas_->Calcula(kPedido, restrito, restrito, true);
            const vendas::SomasItens agregado = vendas::SomasPorAgregado(q, kPedido, restrito, restrito);
            for (const vendas::TermoSoma& t : vendas::TermosSomas())
                EXPECT_EQ(guardadas.Soma(t.nome), agregado.Soma(t.nome))
                    << p << ": " << t.nome << (restrito ? " sem cancelados nem coleção" : "");
        };
        // Neither 151 nor 12 is a multiple of 7 or 11, so both items still count in the narrowed
        // round and a change to them shows in the sums.
        itens.Locate("COD", restrito ? 151 : 150);
        itens.Edit();
        itens.FieldByName("QUANTIDADE").SetText("3,5");
        itens.Post();
        somas_->ItemAlterado(kPedido, restrito ? 151 : 150);
        passo("item do meio");
        itens.Last();
        itens.Append();
        itens.FieldByName("CODIGO").SetText("P5");
        itens.FieldByName("QUANTIDADE").SetText("4");
        itens.Post();
        somas_->ItemAlterado(kPedido, itens.FieldByName("COD").AsInteger());
        passo("item no fim");
        // Near the start of the order, so almost all the running sums after it have to be added
        // again. The second round needs another item, as 10 is gone by then.
        itens.Locate("COD", restrito ? 12 : 10);
        itens.Tag = 9;   // no deletion password
        itens.Delete();
        itens.Tag = 0;
        somas_->ItemAlterado(kPedido, restrito ? 12 : 10);
        passo("item excluído");
    }
    // The first call read the order; neither the six changes nor the new options led to another
    // full read.
    EXPECT_EQ(somas_->LeiturasCompletas(), 1);
}

// More items saved between two calls than the server takes in one list of values (a file imported whole):
// the order is read once, whole, and the sums are the statements' own; the calls after it read nothing again.
TEST_F(SomasGuardadas, MaisItensSalvosQueUmaListaDoServidor)
{
    Confere("primeira leitura");
    // Numbers 1000 to 2699, which makes 1,700 items announced before the sums are asked for again.
    for (int cod = 1000; cod < 2700; ++cod) {
        InsereItem(cod);
        somas_->ItemAlterado(kPedido, cod);
        somas_->ItemAlterado(kPedido, cod);   // saved twice, counted once
    }
    Confere("1.700 itens salvos");
    // The first reading plus a single one for the whole batch.
    EXPECT_EQ(somas_->LeiturasCompletas(), 2);
    dm->IBTransaction1.CommitRetaining();
    for (int cod = 2700; cod < 2710; ++cod) {
        InsereItem(cod);
        somas_->ItemAlterado(kPedido, cod);
    }
    Confere("dez itens depois");
    // Ten further items are few enough to be read singly, so the count stands still.
    EXPECT_EQ(somas_->LeiturasCompletas(), 2);
}

// The header values of the order being typed, after items saved through the dataset, are the ones the
// aggregate statements give, and saving an item reads only that item.
TEST_F(SomasGuardadas, CabecalhoDoPedidoDigitadoIgualAoDasSentencas)
{
    Empresa("NFPESOQUANTIDADE = null, PVLIBERATOTALITEM = 'C'");
    db::Query& itens = Vendas().quVendaItem;
    // Brings the sums kept by Vendas() up to date first, so that the count taken next is a fair
    // starting point.
    Vendas().PedidoVendaAtualizarTotalizador();
    const int leituras = Vendas().LeiturasCompletasItens();
    itens.Last();
    for (int i = 0; i < 5; ++i) {
        itens.Append();
        itens.FieldByName("CODIGO").SetText(QString("P%1").arg(i + 1));
        itens.FieldByName("QUANTIDADE").SetText("3");
        itens.Post();
    }
    itens.Locate("COD", 50);
    itens.Edit();
    itens.FieldByName("QUANTIDADE").SetText("1,5");
    itens.Post();
    // Five items added and one changed, with no further full read of the order.
    EXPECT_EQ(Vendas().LeiturasCompletasItens(), leituras);
    // Taken while the order is still loaded; both calculations below use this same header, so a
    // difference can come from the item sums alone.
    const CabecalhoTotais cab = Vendas().CabecalhoAtual();
    const ValoresPedido guardadas = Vendas().CalculaTotaisPedido(cab);
    // Drops the totals waiting in the open edit before another order is loaded.
    Vendas().quVenda.Cancel();
    Vendas().CarregaPedidoVenda("");   // another order in the window: the statements sum this one
    const ValoresPedido sentencas = Vendas().CalculaTotaisPedido(cab);
    // Stops the test when the sizes differ, since the loop indexes both lists by the size of the
    // first.
    ASSERT_EQ(guardadas.Lista().size(), sentencas.Lista().size());
    for (size_t i = 0; i < guardadas.Lista().size(); ++i) {
        EXPECT_EQ(guardadas.Lista()[i].first, sentencas.Lista()[i].first);
        // Exact equality again: the header values must not depend on which of the two ways summed
        // the items.
        EXPECT_EQ(guardadas.Lista()[i].second, sentencas.Lista()[i].second) << guardadas.Lista()[i].first.toStdString();
    }
}

// ---------------------------------------------------------------- situation text
struct CasoInfo {
    const char* nome;
    const char* operacao;
    // An empty text here, as in destino, is stored as null.
    const char* impresso;
    const char* destino;
    const char* esperado;
};

class InfoCasos : public BancoVendas, public ::testing::WithParamInterface<CasoInfo> {};

TEST_P(InfoCasos, TextoDaSituacao)
{
    const CasoInfo& c = GetParam();
    // The operation is quoted in the statement itself, while the other two bring their own quotes,
    // so that they can also be a bare null.
    Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, IMPRESSO_NF, VECODIGODESTINO, VELOCAL) values "
                    "('0000000009', '%1', %2, %3, '01')")
                .arg(c.operacao, *c.impresso ? QString("'%1'").arg(c.impresso) : "null",
                     *c.destino ? QString("'%1'").arg(c.destino) : "null"));
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO) values "
            "('000123', 'F1', '01', '00001', '00001', '2026-01-02', '0000000009')");
    // The older document is inserted last, so taking the last row written, or the earliest date,
    // would give 000100 instead of the expected 000123.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO) values "
            "('000100', '1', '01', '00001', '00001', '2026-01-01', '0000000009')");
    Vendas().CarregaPedidoVenda("0000000009");
    // Info is not among the columns inserted above; its text is worked out from the loaded order
    // and its documents.
    EXPECT_EQ(Vendas().quVenda.FieldByName("Info").AsString(), QString::fromUtf8(c.esperado));
}

// Operation 00000 makes a pending order, reserved when IMPRESSO_NF is 'N'. For 00001 a destination
// decides first: "unido" and "nao_impresso" both have a null IMPRESSO_NF and differ by the
// destination alone. After that 'C', 'N' and 'S' select cancelled, queued and printed, and the
// printed text names the document of series F1, still waiting for its NF.
INSTANTIATE_TEST_SUITE_P(
    Casos, InfoCasos,
    ::testing::Values(CasoInfo{"pendencia_reservada", "00000", "N", "", "Pedido de Pendência Reservado"},
                      CasoInfo{"pendencia", "00000", "", "", "Pedido de Pendência"},
                      CasoInfo{"unido", "00001", "", "00002", "Pedido Unido no 00002"},
                      CasoInfo{"nao_impresso", "00001", "", "", "Pedido Não Impresso"},
                      CasoInfo{"cancelado", "00001", "C", "", "Pedido Cancelado"},
                      CasoInfo{"fila", "00001", "N", "", "Pedido na Fila de Impressão"},
                      CasoInfo{"impresso_serie_F", "00001", "S", "",
                               "Impresso Documento 000123. Pendente de emissão de NF."}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
