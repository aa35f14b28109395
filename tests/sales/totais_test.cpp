// Order totals to the cent: the item total by the company's rounding rule, the header totals of one order
// under the freight, tax, profitability and weight options, and the situation text.
#include "BancoVendas.h"
#include "sales/dmVendas.h"
#include <QString>
#include <cmath>
#include <utility>
#include <vector>
#include <string>

namespace {

// ---------------------------------------------------------------- item total
struct CasoItem {
    const char* nome;
    double q, v, d;
    const char* trunca;
    const char* unitarioNF;
    const char* nfe;
    int especifico;
    double percCond;
    double total, bruto, unitario, desconto, condicional;
};

class ItemTotalCasos : public ::testing::TestWithParam<CasoItem> {};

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

TEST(ItemTotal, TotalDigitadoFicaENadaMaisEEscrito)
{
    ItemTotal it;
    it.quantidade = 3;
    it.valor = 10;
    it.totalAtual = 12.34;
    it.totalAlterado = "S";
    it.valorBruto = -1;
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(it), 12.34);
    EXPECT_FALSE(it.saidasEscritas);
    EXPECT_DOUBLE_EQ(it.valorBruto, -1);
}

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
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, FRETE, DESCONTO_GERAL, AUX1, VEVALORDESPESA, VELOCAL) "
                "values ('0000000001', '00001', '" + frete + "', 5.00, 15.00, 2.50, '01')");
        if (!comItens)
            return;
        const char* itens[] = {"(1, 'P1', 2, 10, 20.00, 10, 18, 6.00)", "(2, 'P2', 1, 30, 30.00, 0, 12, 20.00)",
                               "(3, 'P3', 3, 1.1666, 3.50, 4, 0, 1.00)"};
        for (const char* i : itens)
            Executa(QString("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS, VEITCMV, "
                            "NUMERO_PEDIDO) values ") + QString(i).chopped(1) + ", '0000000001')");
    }
    double Campo(const char* c) { return Vendas().quVenda.FieldByName(c).AsFloat(); }
    void Totaliza()
    {
        Vendas().CarregaPedidoVenda("0000000001");
        Vendas().PedidoVendaAtualizarTotalizador();
    }
};

struct CasoTotal {
    const char* nome;
    const char* empresa;     // company options beside PRCADASTRO 'R', PVCONTACOMISSAO 'N'
    const char* somarFrete;
    const char* frete;
    const char* itens;       // statements on the items, ";"-separated
    std::vector<std::pair<const char*, double>> esperado;
};

class TotaisCasos : public TotaisPedido, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(TotaisCasos, ValoresDoCabecalho)
{
    const CasoTotal& c = GetParam();
    const QString empresa = c.empresa;
    Empresa(QString("PVCONTACOMISSAO = 'N'") + (empresa.contains("PRCADASTRO") ? "" : ", PRCADASTRO = 'R'") +
            (empresa.isEmpty() ? "" : ", ") + empresa);
    Pedido(c.somarFrete, c.frete);
    for (const QString& s : QString(c.itens).split(';', Qt::SkipEmptyParts))
        Executa(s);
    Totaliza();
    EXPECT_EQ(Vendas().quVenda.State(), db::DataSetState::dsEdit);
    for (const auto& [coluna, valor] : c.esperado)
        EXPECT_NEAR(Campo(coluna), valor, 0.00005) << coluna;
}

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

TEST_F(TotaisPedido, SemImpostoCompletoNaoTocaSubstituicao)
{
    Empresa("PRCADASTRO = 'R', PVCONTACOMISSAO = 'N', PVIMPOSTO = 'N'");
    Pedido("S", "1");
    Executa("update AVEC8501 set VEVALORSUBST = 9.99");
    for (const QString& st : QString(ipiItens).split(';'))
        Executa(st);
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VEVALORSUBST"), 9.99);
    EXPECT_NEAR(Campo("VALOR_TOTAL"), 68.14, 0.00005);
}

TEST_F(TotaisPedido, SemItensComFreteCobrado)
{
    Empresa("PRCADASTRO = null, PVCONTACOMISSAO = 'N'");
    Pedido("S", "1", false);
    Totaliza();
    EXPECT_NEAR(Campo("VALOR_TOTAL"), 12.50, 0.00005);
    EXPECT_NEAR(Campo("VEVALORCONTRIBUICAOPERC"), -20.00, 0.00005);   // F = 100 / 12.50
}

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

TEST_F(TotaisPedido, CustoFinanceiroZeroNaoGuardaODaTabelaAnterior)
{
    Empresa("PRCADASTRO = null, PVCONTACOMISSAO = 'N'");
    Pedido("N", "1");
    Executa("insert into AFVT0101 (CODIGO, TVCUSTOFINANCEIRO) values ('01', 3)");
    Executa("insert into AFVT0101 (CODIGO, TVCUSTOFINANCEIRO) values ('02', 0)");
    Executa("update AVEC8501 set TABELA_VENCIMENTO = '01'");
    Totaliza();
    EXPECT_NEAR(Campo("VEVALORCUSTOFINANCEIRO"), 53.14 * 0.03, 0.00005);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADE"), -16.59, 0.00005);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADEPERC"), -31.21, 0.00005);
    Vendas().quVenda.FieldByName("TABELA_VENCIMENTO").SetAsString("02");
    Vendas().PedidoVendaAtualizarTotalizador();
    EXPECT_DOUBLE_EQ(Campo("VEVALORCUSTOFINANCEIRO"), 0);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADE"), -15.00, 0.00005);
}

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
    const auto original = Vendas().quVenda.OnCalcFields;
    Vendas().quVenda.OnCalcFields = [&](db::DataSet& ds) {
        ++calculos;
        original(ds);
    };
    Vendas().dsvendaDataChange = [&](db::DataSet&) { ++janela; };
    calculos = 0;
    Vendas().PedidoVendaAtualizarTotalizador();
    EXPECT_EQ(janela, 1);
    EXPECT_GE(calculos, 1);
    EXPECT_LE(calculos, 2);   // the one call at the end, and at most the dataset's own after it
    Vendas().dsvendaDataChange = nullptr;
}

// ---------------------------------------------------------------- situation text
struct CasoInfo {
    const char* nome;
    const char* operacao;
    const char* impresso;
    const char* destino;
    const char* esperado;
};

class InfoCasos : public BancoVendas, public ::testing::WithParamInterface<CasoInfo> {};

TEST_P(InfoCasos, TextoDaSituacao)
{
    const CasoInfo& c = GetParam();
    Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, IMPRESSO_NF, VECODIGODESTINO, VELOCAL) values "
                    "('0000000009', '%1', %2, %3, '01')")
                .arg(c.operacao, *c.impresso ? QString("'%1'").arg(c.impresso) : "null",
                     *c.destino ? QString("'%1'").arg(c.destino) : "null"));
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO) values "
            "('000123', 'F1', '01', '00001', '00001', '2026-01-02', '0000000009')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO) values "
            "('000100', '1', '01', '00001', '00001', '2026-01-01', '0000000009')");
    Vendas().CarregaPedidoVenda("0000000009");
    EXPECT_EQ(Vendas().quVenda.FieldByName("Info").AsString(), QString::fromUtf8(c.esperado));
}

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
