// Quotation header totals, weights and profitability, and the inputs of the item taxes.
#include "BancoOrcamento.h"
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Fixture of the header tests: rows are written by SQL, then the module loads quotation 00042 and
// computes, and the results are read from its open datasets. What is inserted after the load is
// not seen until the next one. Its helpers are public because the case tables below call them from
// lambdas outside the class.
class Totais : public BancoOrcamento {
public:
    void SetUp() override
    {
        BancoOrcamento::SetUp();
        // With OFSOMARFRETE "N" the freight in AUX1 stays out of VALOR_TOTAL; cases pick this
        // operation through OPERACAO = '00002'.
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS, OFSOMARFRETE) "
                "values ('00002', '1', 'VENDA SEM FRETE', 18, 'N')");
    }
    // Items A (100, IPI 10, ICMS 18, CMV 40) and B (50, 0, 12, 20) of quotation 00042 revision 1.
    void DoisItens(const QString& cabecalho = "DESCONTO_GERAL = 10, AUX1 = 20, VEVALORDESPESA = 5")
    {
        Revisao("00042", 1, cabecalho);
        Item("00042", 1, 1, "P1", 1, 100,
             "IPI = 10, ICMS = 18, VEITCMV = 40, VEITVALORBRUTOITEM = 100, VEITVALORDESCONTO = 0");
        Item("00042", 1, 2, "P2", 1, 50, "IPI = 0, ICMS = 12, VEITCMV = 20, VEITVALORBRUTOITEM = 50, VEITVALORDESCONTO = 0");
    }
    // Reads the loaded header row, so it sees computed totals that have not been saved.
    double Campo(const char* nome) { return O().quOrcamento.FieldByName(nome).AsFloat(); }
    // The load has to come first: the rows were changed by SQL behind the dataset's back, and the
    // recalculation works on what is loaded. The header is not saved here.
    void Atualiza()
    {
        O().CarregaOrcamento("00042");
        O().OrcamentoAtualizaTotal();
    }
};

// One row of the totals table: prepara writes the quotation and the company settings before the
// load, and esperado lists just the fields that case is about. The map's keys compare as pointers,
// not as text, so it serves to be walked through, not to be searched by field name.
struct CasoTotal {
    // Becomes the suffix of the test's name, so it must be unique within the table and made of
    // letters, digits and underscores.
    const char* nome;
    std::function<void(Totais&)> prepara;
    std::map<const char*, double> esperado;
};

class TotaisCabecalho : public Totais, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(TotaisCabecalho, SomaOsItensNoCabecalho)
{
    GetParam().prepara(*this);
    Atualiza();
    // The small tolerance absorbs binary noise in sums such as 176.05; a cent of difference still
    // fails.
    for (const auto& [campo, valor] : GetParam().esperado)
        EXPECT_NEAR(Campo(campo), valor, 1e-9) << campo;
}

// The base case is 150 of items + 10 IPI - 10 discount + 20 freight + 5 expenses = 175, with ICMS
// 18 + 6 = 24. When the operation does not charge the freight, the total loses those 20 (155) and
// the CMV total takes them as a cost (60 becomes 80). The later cases change one rule at a time
// against these figures.
INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisCabecalho,
    ::testing::Values(
        CasoTotal{"frete_cobrado", [](Totais& t) { t.DoisItens(); },
                  {{"VALOR_TOTAL", 175}, {"VALOR_ICMS", 24}, {"VALOR_IPI", 10}, {"VEVALORTOTALCMV", 60},
                   {"VEVALORTOTALDESCONTO", 10}, {"VEVALORTOTALBRUTOITEM", 150}}},
        CasoTotal{"frete_nao_cobrado",
                  [](Totais& t) { t.DoisItens("DESCONTO_GERAL = 10, AUX1 = 20, VEVALORDESPESA = 5, OPERACAO = '00002'"); },
                  {{"VALOR_TOTAL", 155}, {"VEVALORTOTALCMV", 80}}},
        CasoTotal{"sem_ipi_cobrado",
                  [](Totais& t) {
                      // 150 - 10 + 20 = 160, with expenses and IPI at zero.
                      t.DoisItens("DESCONTO_GERAL = 10, AUX1 = 20, VEVALORDESPESA = 0");
                      t.Executa("update AVEC85ORIT set IPI = 0");
                  },
                  {{"VALOR_TOTAL", 160}}},
        CasoTotal{"sem_ipi_nao_cobrado",
                  [](Totais& t) {
                      // The same sum without the freight: 150 - 10 = 140.
                      t.DoisItens("DESCONTO_GERAL = 10, AUX1 = 20, VEVALORDESPESA = 0, OPERACAO = '00002'");
                      t.Executa("update AVEC85ORIT set IPI = 0");
                  },
                  {{"VALOR_TOTAL", 140}}},
        CasoTotal{"impostos_por_item",
                  [](Totais& t) {
                      // Under PVIMPOSTO "S" the taxes come from the amounts stored on the items.
                      // The amounts written below equal what the percentages give (10; 18 and 6),
                      // so the total must stay at 175.
                      t.Empresa("PVIMPOSTO = 'S'");
                      t.DoisItens();
                      t.Executa("update AVEC85ORIT set VEITVALORIPI = 10, VEITVALORICMS = 18 where COD = 1");
                      t.Executa("update AVEC85ORIT set VEITVALORIPI = 0, VEITVALORICMS = 6 where COD = 2");
                  },
                  {{"VALOR_TOTAL", 175}, {"VALOR_IPI", 10}, {"VALOR_ICMS", 24}}},
        CasoTotal{"impostos_por_item_com_st",
                  [](Totais& t) {
                      t.Empresa("PVIMPOSTO = 'S'");
                      t.DoisItens();
                      // The substitution tax of one item is added on top: 175 + 1.05 = 176.05.
                      t.Executa("update AVEC85ORIT set VEITVALORIPI = 10, VEITVALORICMS = 18, VEITVALORSUBST = 1.05 "
                                "where COD = 1");
                      t.Executa("update AVEC85ORIT set VEITVALORIPI = 0, VEITVALORICMS = 6 where COD = 2");
                  },
                  {{"VALOR_TOTAL", 176.05}, {"VEVALORSUBST", 1.05}}},
        CasoTotal{"retencoes_descontadas",
                  [](Totais& t) {
                      t.Empresa("PVIMPOSTO = 'S', NFCALCULAPORITEMOUTROS = 'I'");
                      t.DoisItens();
                      // The withheld PIS is taken off after the substitution tax is added: 176.05
                      // - 0.65 = 175.40. The other withholdings are zero, so that one amount
                      // explains the difference.
                      t.Executa("update AVEC85ORIT set VEITVALORIPI = 10, VEITVALORICMS = 18, VEITVALORSUBST = 1.05, "
                                "VEITPISSUB = 0.65, VEITIRSUB = 0, VEITINSSSUB = 0, VEITCSLLSUB = 0, VEITCOFINSSUB = 0 "
                                "where COD = 1");
                      t.Executa("update AVEC85ORIT set VEITVALORIPI = 0, VEITVALORICMS = 6 where COD = 2");
                  },
                  {{"VALOR_TOTAL", 175.40}}},
        CasoTotal{"cancelados_fora",
                  [](Totais& t) {
                      t.Empresa("PVLIBERATOTALITEM = 'C'");
                      t.DoisItens();
                      // A cancelled item worth 4 x 7.5 = 30, of a product that has weight. Total
                      // and weights must equal those of the two live items, 175, 3 and 3.7;
                      // counting it would raise all three.
                      t.Item("00042", 1, 3, "P1", 4, 7.5, "VEITENTREGA = 'C'");
                  },
                  {{"VALOR_TOTAL", 175}, {"VEPESOLIQUIDO", 3}, {"VEPESOBRUTO", 3.7}}},
        CasoTotal{"ipi_arredondado_por_item",
                  [](Totais& t) {
                      t.Revisao("00042", 1);
                      // The IPI is 1.6665, so a sum without rounding would give 34.9965 and not
                      // 35.00.
                      t.Item("00042", 1, 1, "P1", 1, 33.33, "IPI = 5");
                  },
                  {{"VALOR_TOTAL", 35.00}, {"VALOR_IPI", 1.67}}},
        CasoTotal{"pesos", [](Totais& t) { t.DoisItens(); }, {{"VEPESOLIQUIDO", 3}, {"VEPESOBRUTO", 3.7}}},
        CasoTotal{"pesos_pela_quantidade",
                  [](Totais& t) {
                      // Under "Q" the quantities stand for both weights: 1 + 1 = 2, net and gross
                      // alike.
                      t.Empresa("NFPESOQUANTIDADE = 'Q'");
                      t.DoisItens();
                  },
                  {{"VEPESOLIQUIDO", 2}, {"VEPESOBRUTO", 2}}},
        CasoTotal{"pesos_mantidos",
                  [](Totais& t) {
                      t.Empresa("NFPESOQUANTIDADE = 'M'");
                      // Under "M" the typed weights survive the recalculation; the items would
                      // have given 3 and 3.7.
                      t.DoisItens("VEPESOLIQUIDO = 9, VEPESOBRUTO = 11");
                  },
                  {{"VEPESOLIQUIDO", 9}, {"VEPESOBRUTO", 11}}},
        CasoTotal{"sem_itens",
                  [](Totais& t) {
                      t.Empresa("PRCADASTRO = ''");
                      // A header with no items has a total of 0, which is also the divisor of the
                      // percentages: they must come out as 0 and not fail on the division.
                      t.Revisao("00042", 1);
                  },
                  {{"VALOR_TOTAL", 0}, {"VEVALORIMPOSTOPERC", 0}, {"VEVALORTOTALCMVPERC", 0},
                   {"VEVALORCONTRIBUICAOPERC", 0}, {"VEVALORFRETEPERC", 0}, {"VEVALORRENTABILIDADEPERC", 0}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// A save stores the totals over the stored items and the header as it stands: a discount, freight or expense
// typed last, with no item saved after it, is in the stored total. Two items of 100,00 and 50,00, no IPI.
struct CasoGravado {
    const char* nome;
    const char* coluna;
    // A QVariant because the edited column may hold an amount or a code such as "00002", whose
    // leading zeros must survive.
    QVariant digitado;
    double total;
};

class TotalGravado : public Totais, public ::testing::WithParamInterface<CasoGravado> {};

// The stored total starts at 170 (150 + 20), which differs from what each case expects, so a save
// that kept the old total would fail. The test never calls the recalculation itself: saving the
// header has to trigger it.
TEST_P(TotalGravado, SalvarGuardaOTotalPeloCabecalhoComoEsta)
{
    DoisItens("DESCONTO_GERAL = 0, AUX1 = 20, VEVALORDESPESA = 0, VALOR_TOTAL = 170");
    // Without this, item 1's IPI of 10 % would add 10 to the expected totals.
    Executa("update AVEC85ORIT set IPI = 0");
    O().CarregaOrcamento("00042");
    db::Query& c = O().quOrcamento;
    c.Edit();
    c.FieldByName(GetParam().coluna).SetValue(GetParam().digitado);
    dm->SalvarAlteracoes(c);
    // Checked in the table and then in the open dataset, since the window goes on showing the
    // latter after the save.
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC85OR where NUMERO_PEDIDO = '00042'").toDouble(),
                     GetParam().total);
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalGravado,
    ::testing::Values(CasoGravado{"desconto_geral", "DESCONTO_GERAL", 10, 160},   // 150 - 10 + 20
                      CasoGravado{"frete_nao_cobrado", "OPERACAO", "00002", 150}, // 150, the freight not charged
                      CasoGravado{"frete_mudado", "AUX1", 35, 185},               // 150 + 35
                      CasoGravado{"despesas", "VEVALORDESPESA", 4.5, 174.5}),     // 4,50 + (150 + 20)
    [](const auto& i) { return std::string(i.param.nome); });

// Each item's IPI is rounded to the cent, half away from zero on its decimal value, before the sum, in both
// dialects (values whose binary form lies just under the half cent; dialect 1's cast did not round at all).
struct CasoIPI {
    const char* nome;
    std::vector<std::pair<double, double>> itens;   // unit value (quantity 1), IPI %
    // Expected VALOR_IPI and VALOR_TOTAL of the header.
    double ipi, total;
};

class IPIDaRevisao : public Totais, public ::testing::WithParamInterface<std::tuple<int, CasoIPI>> {
public:
    void SetUp() override
    {
        // Set before the inherited set-up runs, so that the set-up already finds the dialect of
        // this case.
        dialeto = std::get<0>(GetParam());
        Totais::SetUp();
    }
};

TEST_P(IPIDaRevisao, CadaItemArredondadoAoCentavo)
{
    const CasoIPI& c = std::get<1>(GetParam());
    Revisao("00042", 1);
    // Items are numbered from 1 in the order of the case; the product may repeat, the number
    // within the revision may not.
    int cod = 0;
    for (const auto& [valor, ipi] : c.itens) {
        ++cod;
        Item("00042", 1, cod, "P1", 1, valor, QString("IPI = %1").arg(ipi, 0, 'f', 2));
    }
    Atualiza();
    // The tolerance is far below half a cent: an unrounded 2.135 against 2.14 fails, while binary
    // noise passes.
    EXPECT_NEAR(Campo("VALOR_IPI"), c.ipi, 0.00005);
    EXPECT_NEAR(Campo("VALOR_TOTAL"), c.total, 0.00005);
    // no CMV, discount or freight: the IPI alone
    EXPECT_NEAR(Campo("VEVALORTOTALCMV"), c.ipi, 0.00005);
    O().quOrcamento.Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IPIDaRevisao,
    ::testing::Combine(
        ::testing::Values(3, 1),
        ::testing::Values(
            // 21,35 x 10 % = 2,135 -> 2,14; total 21,35 + 2,14
            CasoIPI{"meio_centavo_10", {{21.35, 10}}, 2.14, 23.49},
            // 4,10 x 15 % = 0,615 -> 0,62; total 4,10 + 0,62
            CasoIPI{"meio_centavo_15", {{4.10, 15}}, 0.62, 4.72},
            // 33,33 x 5 % = 1,6665 -> 1,67; total 33,33 + 1,67
            CasoIPI{"quatro_casas", {{33.33, 5}}, 1.67, 35.00},
            // each rounded before the sum: 0,505 -> 0,51 twice = 1,02 (not 1,01); total 20,20 + 1,02
            CasoIPI{"dois_itens", {{10.10, 5}, {10.10, 5}}, 1.02, 21.22},
            // 13,25 x 18 % = 2,385 -> 2,39 and 30,00 x 10 % = 3,00; total 43,25 + 5,39
            CasoIPI{"com_item_inteiro", {{13.25, 18}, {30.00, 10}}, 5.39, 48.64})),
    [](const auto& i) {
        // The same cases run under both dialects, so the dialect goes into the name to keep it
        // unique, as in "dois_itens_d1".
        return std::string(std::get<1>(i.param).nome) + "_d" + std::to_string(std::get<0>(i.param));
    });

// The total is 150 - 10 + 60 = 200, the freight of 20 not being charged, and the percentages are
// taken over it: taxes 24 are 12 %, freight 20 is 10 %. Down the chain, 200 - 24 = 176 net and 176
// - 60 of CMV = 116 of contribution. The two halves that follow check that costs no longer due are
// cleared.
TEST_F(Totais, RentabilidadeDaRevisao)
{
    // PVMARKUPCOLORIR acts here as the fixed cost percentage: 5 % of 200 = 10.
    Empresa("PRCADASTRO = '', PVMARKUPCOLORIR = 5");
    // 2 % of the total of 200 gives the financial cost of 4, which must replace the 99 planted in
    // the header below.
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TVCUSTOFINANCEIRO) values ('01', 'A PRAZO', 2)");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TVCUSTOFINANCEIRO) values ('02', 'A VISTA', 0)");
    DoisItens("DESCONTO_GERAL = 10, AUX1 = 20, VEVALORDESPESA = 60, OPERACAO = '00002', TABELA_VENCIMENTO = '01', "
              "VEPIS = 0, VECOFINS = 0, VECSLL = 0, VEIR = 0, VEINSS = 0, VEVALORSUBST = 0, "
              "VEVALORCUSTOFINANCEIRO = 99");
    Executa("update AVEC85ORIT set IPI = 0, VEITCOMISSAO = 0");
    Executa("update AVEC85ORIT set VEITVALORRENTABILIDADE = 30, VEITVALORICMSRENTABILIDADE = 18 where COD = 1");
    Executa("update AVEC85ORIT set VEITVALORRENTABILIDADE = 15, VEITVALORICMSRENTABILIDADE = 6 where COD = 2");
    Atualiza();
    const std::vector<std::pair<const char*, double>> esperado = {
        {"VALOR_TOTAL", 200},          {"VEVALORIMPOSTO", 24},          {"VEVALORIMPOSTOPERC", 12},
        {"VEVALORTOTALLIQUIDO", 176},  {"VEVALORTOTALCMV", 60},         {"VEVALORTOTALCMVPERC", 30},
        {"VEVALORCONTRIBUICAO", 116},  {"VEVALORCONTRIBUICAOPERC", 58}, {"VEVALORCUSTOFINANCEIRO", 4},
        {"VEVALORCUSTOFINANCEIROPERC", 2}, {"VEVALORFRETEPERC", 10},    {"VEVALORCUSTOFIXO", 10},
        {"VEVALORCUSTOFIXOPERC", 5},   {"VEVALORRENTABILIDADE", 11},    {"VEVALORRENTABILIDADEPERC", 5.5}};
    for (const auto& [campo, valor] : esperado)
        EXPECT_NEAR(Campo(campo), valor, 1e-9) << campo;

    // a table without financial cost leaves none behind
    O().quOrcamento.FieldByName("TABELA_VENCIMENTO").SetAsString("02");
    // Recalculated without a reload, which would bring back table 01 from the database. The 4
    // computed before is still in the header, so a zero proves it was cleared.
    O().OrcamentoAtualizaTotal();
    EXPECT_EQ(Campo("VEVALORCUSTOFINANCEIRO"), 0);
    EXPECT_EQ(Campo("VEVALORCUSTOFINANCEIROPERC"), 0);
    // Drops the unsaved totals and the changed payment table before the header is loaded again.
    O().quOrcamento.Cancel();

    // nor a company without fixed cost
    Empresa("PVMARKUPCOLORIR = 0");
    // Leftovers planted in the stored row: the recalculation has to overwrite them with zero, not
    // merely skip the fixed cost.
    Executa("update AVEC85OR set VEVALORCUSTOFIXO = 99, VEVALORCUSTOFIXOPERC = 9");
    Atualiza();
    EXPECT_EQ(Campo("VEVALORCUSTOFIXO"), 0);
    EXPECT_EQ(Campo("VEVALORCUSTOFIXOPERC"), 0);
    O().quOrcamento.Cancel();
}

// ---------------------------------------------------------------- item tax inputs
class ImpostoItem : public Totais {
public:
    // A (50 x 2, ICMS 18) and B (TOTAL_UNIT 50, ICMS 0), freight 30 and general discount 15.
    void Prepara(const QString& itemA = {})
    {
        Revisao("00042", 1, "AUX1 = 30, DESCONTO_GERAL = 15");
        // The extra assignments win over the quantity and price passed here, which is how a case
        // turns 2 x 50 into 3 x 3.333.
        Item("00042", 1, 1, "P1", 2, 50, itemA.isEmpty() ? QString("ICMS = 18") : "ICMS = 18, " + itemA);
        Item("00042", 1, 2, "P2", 1, 50, "ICMS = 0");
        O().CarregaOrcamento("00042");
    }
    // The inputs are computed for the item under the cursor, hence the Locate. They are returned
    // by value, so a first result stays valid after moving to another item.
    EntradaImpostoOrc Entradas(int cod)
    {
        EXPECT_TRUE(O().quOrcamentoItem.Locate("COD", cod));
        return O().EntradasImpostoItem();
    }
};

// Item B has no ICMS: it is left out of the base, which falls from 150 to 100, and its own inputs
// are zero.
TEST_F(ImpostoItem, BaseDoFreteIntegralSoDosItensComICMS)
{
    Empresa("NFFRETEINTEGRAL = 'S'");
    Prepara();
    const EntradaImpostoOrc a = Entradas(1), b = Entradas(2);
    EXPECT_DOUBLE_EQ(a.baseFrete, 100);
    EXPECT_DOUBLE_EQ(a.valorItem, 100);
    EXPECT_DOUBLE_EQ(b.baseFrete, 0);
    EXPECT_DOUBLE_EQ(b.valorItem, 0);
}

// Item A is 100 of the 150 in the base, so it bears two thirds of each amount: 30 x 100 / 150 = 20
// of freight and 15 x 100 / 150 = 10 of discount.
TEST_F(ImpostoItem, RateiosDoFreteEDoDesconto)
{
    Prepara();
    const EntradaImpostoOrc a = Entradas(1);
    EXPECT_DOUBLE_EQ(a.baseFrete, 150);
    EXPECT_DOUBLE_EQ(a.rateioFrete, 20);
    EXPECT_DOUBLE_EQ(a.rateioDesconto, 10);
}

// For company 22 the item's discount is ignored and 2 x 50 stays 100; otherwise it gives 90. The
// other pair multiplies 3 x 3.333 = 9.999, kept as it is or brought to the cent, 10.00, under
// PVTRUNCAVALOR "S".
TEST_F(ImpostoItem, ValorDoItemPeloDescontoEPeloCorte)
{
    struct Caso {
        const char* empresa;
        const char* item;
        double valor;
    };
    const Caso casos[] = {
        {"UGESPECIFICOEMPRESA = 22", "DESCONTO = 10", 100},
        {"UGESPECIFICOEMPRESA = 0", "DESCONTO = 10", 90},
        {"PVTRUNCAVALOR = ''", "VALOR = 3.333, QUANTIDADE = 3", 9.999},
        {"PVTRUNCAVALOR = 'S'", "VALOR = 3.333, QUANTIDADE = 3", 10.00},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.empresa) + " " + c.item);
        // Prepara inserts the same quotation number and revision in each round, so the rows of the
        // previous round have to go first. The company settings of earlier rounds are not put
        // back.
        Executa("delete from AVEC85ORIT");
        Executa("delete from AVEC85OR");
        Empresa(c.empresa);
        Prepara(c.item);
        EXPECT_NEAR(Entradas(1).valorItem, c.valor, 1e-9);
    }
}

TEST_F(ImpostoItem, ImpostosGravadosNoItem)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 2, 50, "ICMS = 18, IPI = 10");
    Executa("update ACEC1101 set PERCENTUAL_ICMS = 18, AIQ_IPI = 10 where CODIGO = 'P1'");
    // OFICMSSUBSTFE "S" is set on the operation so that the two null checks at the end mean
    // something: even with it on, a quotation item must not get the FE columns.
    Executa("update AFVC0901 set BASE_CALC_IPI = 'N', OFICMSSUBSTFE = 'S' where COD_OP = '00001'");
    // Both columns start as null, so that even a zero written there would be noticed.
    Executa("update AVEC85ORIT set VEITFEVALORSUBST = null, VEITFESUBST = null");
    O().CarregaOrcamento("00042");
    // The calculation writes into the fields of the current item, so the row is put in edit first;
    // the Cancel at the end discards the result.
    O().quOrcamentoItem.Edit();
    O().PVItemCalculaImpostoCorrenteOrc();
    auto v = [this](const char* c) { return O().quOrcamentoItem.FieldByName(c).AsFloat(); };
    // Both bases are 2 x 50 = 100, the IPI not entering the ICMS base, which gives 10 % = 10 and
    // 18 % = 18.
    EXPECT_DOUBLE_EQ(v("VEITBASEIPI"), 100);
    EXPECT_DOUBLE_EQ(v("VEITVALORIPI"), 10);
    EXPECT_DOUBLE_EQ(v("VEITBASEICMS"), 100);
    EXPECT_DOUBLE_EQ(v("VEITVALORICMS"), 18);
    // the move into the FE columns is for sales and document items only
    EXPECT_TRUE(O().quOrcamentoItem.FieldByName("VEITFEVALORSUBST").IsNull());
    EXPECT_TRUE(O().quOrcamentoItem.FieldByName("VEITFESUBST").IsNull());
    O().quOrcamentoItem.Cancel();
}

// With no item loaded there is no current row to calculate: the call must return without failing
// and without adding one.
TEST_F(ImpostoItem, ItemSemNumeroNaoMudaNada)
{
    Revisao("00042", 1);
    O().CarregaOrcamento("00042");
    ASSERT_TRUE(O().quOrcamentoItem.IsEmpty());
    O().PVItemCalculaImpostoCorrenteOrc();
    EXPECT_TRUE(O().quOrcamentoItem.IsEmpty());
}

} // namespace
