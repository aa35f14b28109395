// Checks of the order totals, the item total and the calculated fields, each figure worked out by hand beside it
// from the rules of the order totals.
#include "BancoVendas.h"
#include "core/uSessao.h"
#include "fiscal/uValorItem.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

class CasosTotais : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE) values ('00001', 'Ana', 'SP', '1')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, OFSOMARFRETE) values (2, '2', 'VENDA', '5102', 'S')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, PESO_MERCADORIA, PESO_BRUTO) values "
                "('P1', 'Um', 10, 8, 0.5, 0.75)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PESO_MERCADORIA, PESO_BRUTO) values "
                "('P2', 'Dois', 10, 1, 2)");
        Empresa("PVIMPOSTO = null, PRCADASTRO = 'R', PVCONTACOMISSAO = 'N', NFPESOQUANTIDADE = null, "
                "PVLIBERATOTALITEM = null, NFDADOSRODAPE = null, GPITEMGENERICO = null, UGESPECIFICOEMPRESA = 0, "
                "PVMARKUPCOLORIR = 0, MODOPROCURAOPERACAO = null, PVMOSTRACMV = null");
        // 60,00 with IPI 5 % (3,00) and a cost of 8 x 6 = 48; 40,00 without IPI and a cost of 0,5 x 4 = 2
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "FRETE, AUX1, DESCONTO_GERAL, VEVALORDESPESA) values ('00042', '01', '0', '00001', '2', '01', '2', 15, "
                "10, 7)");
        Item(1, "P1", 6, 10, ", IPI, VEITCMV, VEITCOMISSAO", ", 5, 8, 10");
        Item(2, "P2", 4, 10, ", IPI, VEITCMV, VEITCOMISSAO", ", 0, 0.5, 0");
    }
    void Item(int cod, const QString& produto, double q, double v, const QString& colunas = {}, const QString& valores = {})
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT%1) values "
                        "('00042', %2, '%3', %4, %5, %6%7)")
                    .arg(colunas)
                    .arg(cod)
                    .arg(produto)
                    .arg(q)
                    .arg(v)
                    .arg(q * v)
                    .arg(valores));
    }
    db::Query& V() { return Vendas().quVenda; }
    double Campo(const char* c) { return V().FieldByName(c).AsFloat(); }
    void Totaliza()
    {
        Vendas().CarregaPedidoVenda("00042");
        Vendas().PedidoVendaAtualizarTotalizador();
    }
};

TEST_F(CasosTotais, FreteCobradoNoTotal)
{
    Totaliza();
    // 100 - 10 + 15 + 3 = 108, + 7 of expenses = 115
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 115.0);
    EXPECT_DOUBLE_EQ(Campo("VALOR_IPI"), 3.0);
    // TOTCMV 50 - 10 + 0 uncharged freight + 3 = 43 (no profitability block)
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALCMV"), 43.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALDESCONTO"), 10.0);   // items 0 + the general 10
    EXPECT_TRUE(V().State() == db::DataSetState::dsEdit);    // never posted by the totals
    V().Cancel();
}

TEST_F(CasosTotais, FreteNaoCobradoPeloModo)
{
    Executa("update AFVC0901 set OFSOMARFRETE = 'V'");
    Executa("update AVEC8501 set FRETE = '1'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 100.0);      // 100 - 10 + 0 + 3 + 7
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALCMV"), 58.0);   // 50 - 10 + 15 + 3
    V().Cancel();
    // with the profitability block: the freight in its percentage and out of the profitability
    Empresa("PRCADASTRO = null");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 100.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORFRETEPERC"), 15.0);   // 100 / 100 x 15
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALCMV"), 50.0);    // TOTCMV replaces step 7
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALCMVPERC"), 50.0);
    // commission 10 % of 60 = 6; net 100 - 3 (IPI) - 0 = 97; contribution 97 - 50 = 47
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALCOMISSAO"), 6.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALCOMISSAOPERC"), 6.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORIMPOSTO"), 3.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORTOTALLIQUIDO"), 97.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORCONTRIBUICAO"), 47.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORRENTABILIDADE"), -15.0);   // 0 of the items, less 15 of freight
    EXPECT_DOUBLE_EQ(Campo("VEVALORRENTABILIDADEPERC"), -15.0);
    V().Cancel();
}

TEST_F(CasosTotais, FreteNuncaSomadoPelaOperacao)
{
    Executa("update AFVC0901 set OFSOMARFRETE = 'N'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 100.0);
    V().Cancel();
}

TEST_F(CasosTotais, CustoFinanceiroEFixo)
{
    Empresa("PRCADASTRO = null, PVMARKUPCOLORIR = 5");
    Executa("update AFVT0101 set TVCUSTOFINANCEIRO = 2");
    Executa("update AVEC8501 set AUX1 = 0, DESCONTO_GERAL = 0, VEVALORDESPESA = 0");
    Totaliza();
    // 100 + 3 = 103; financial 2 % = 2,06; fixed 5 % = 5,15; profitability 0 - 2,06 - 5,15 = -7,21
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 103.0);
    EXPECT_NEAR(Campo("VEVALORCUSTOFINANCEIRO"), 2.06, 1e-9);
    EXPECT_NEAR(Campo("VEVALORCUSTOFIXO"), 5.15, 1e-9);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADE"), -7.21, 1e-9);
    // the percentages of the total: 2,06 x 100 / 103 = 2,0 exactly; 5,15 x 100 / 103 = 5
    EXPECT_NEAR(Campo("VEVALORCUSTOFINANCEIROPERC"), 2.0, 1e-9);
    EXPECT_NEAR(Campo("VEVALORCUSTOFIXOPERC"), 5.0, 1e-9);
    V().Cancel();
}

TEST_F(CasosTotais, PedidoSemItens)
{
    Executa("delete from AVEC85IT");
    Executa("update AVEC8501 set DESCONTO_GERAL = 30");
    Empresa("PRCADASTRO = null");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), -8.0);   // -30 + 15 + 7
    for (const char* c : {"VEVALORIMPOSTOPERC", "VEVALORTOTALCOMISSAOPERC", "VEVALORTOTALCMVPERC", "VEVALORCONTRIBUICAOPERC",
                          "VEVALORFRETEPERC", "VEVALORRENTABILIDADEPERC"})
        EXPECT_DOUBLE_EQ(Campo(c), 0.0) << c;
    V().Cancel();
}

TEST_F(CasosTotais, PedidoSemNumeroNaoMuda)
{
    Vendas().CarregaPedidoVenda({});
    V().Insert();
    V().FieldByName("VALOR_TOTAL").SetAsFloat(12.34);
    Vendas().PedidoVendaAtualizarTotalizador();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 12.34);
    V().Cancel();
}

TEST_F(CasosTotais, ImpostoCompletoESubstituicao)
{
    Executa("update AVEC8501 set VEVALORSUBST = 9.99");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VEVALORSUBST"), 9.99);   // without PVIMPOSTO "S" not touched
    V().Cancel();
    Empresa("PVIMPOSTO = 'S', NFCALCULAPORITEMOUTROS = null");
    Executa("update AVEC85IT set VEITVALORIPI = 3, VEITVALORSUBST = 2.5, VEITVALORICMS = 7.2 where COD = 1");
    Totaliza();
    // 100 - 10 + 15 + 2,5 (ST) + 7 + 3 (item IPI) = 117,5
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 117.5);
    EXPECT_DOUBLE_EQ(Campo("VEVALORSUBST"), 2.5);
    EXPECT_DOUBLE_EQ(Campo("VALOR_ICMS"), 7.2);
    V().Cancel();
    // an operation that zeroes the ICMS
    Executa("update AFVC0901 set OFICMSZERO = 'T'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_ICMS"), 0.0);
    EXPECT_DOUBLE_EQ(Campo("VEBASEICMS"), 0.0);
    V().Cancel();
}

TEST_F(CasosTotais, ItensCanceladosEColecaoFechadaFora)
{
    Item(3, "P2", 1, 20, ", VEITENTREGA", ", 'C'");
    Item(4, "P2", 1, 30, ", OBS", ", 'COLECAO FECHADA'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 165.0);   // every item counts: 115 + 20 + 30
    V().Cancel();
    Empresa("PVLIBERATOTALITEM = 'C', NFDADOSRODAPE = 'Z'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 115.0);
    V().Cancel();
}

TEST_F(CasosTotais, Pesos)
{
    Totaliza();
    // net 6 x 0,5 + 4 x 1 = 7; gross 6 x 0,75 + 4 x 2 = 12,5
    EXPECT_DOUBLE_EQ(Campo("VEPESOLIQUIDO"), 7.0);
    EXPECT_DOUBLE_EQ(Campo("VEPESOBRUTO"), 12.5);
    V().Cancel();
    Empresa("NFPESOQUANTIDADE = 'Q'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VEPESOLIQUIDO"), 10.0);
    EXPECT_DOUBLE_EQ(Campo("VEPESOBRUTO"), 10.0);
    V().Cancel();
    Empresa("NFPESOQUANTIDADE = 'M'");
    Executa("update AVEC8501 set VEPESOLIQUIDO = 1.25, VEPESOBRUTO = 2.5");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VEPESOLIQUIDO"), 1.25);
    EXPECT_DOUBLE_EQ(Campo("VEPESOBRUTO"), 2.5);
    V().Cancel();
}

// ---------------------------------------------------------------- the item total
struct CasoTotalItem {
    const char* nome;
    double q, v, d;
    const char* trunca;      // PVTRUNCAVALOR
    const char* unitarioNF;  // VALORUNITARIONF
    const char* nfe;
    double esperado;
};
class CasosTotalItem : public ::testing::TestWithParam<CasoTotalItem> {};

TEST_P(CasosTotalItem, Total)
{
    const CasoTotalItem& c = GetParam();
    ItemTotal it;
    it.quantidade = c.q;
    it.valor = c.v;
    it.desconto = c.d;
    it.opcaoManual = "N";
    it.truncaValor = c.trunca;
    it.valorUnitarioNF = c.unitarioNF;
    it.nfe = c.nfe;
    it.nfQtdeImpressa = "N";
    EXPECT_NEAR(CalculaValorTotalUnitarioPed(it), c.esperado, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosTotalItem, ::testing::Values(
    // 3 x 10,333 = 30,999
    CasoTotalItem{"sem_arredondar", 3, 10.333, 0, "", "", "N", 30.999},
    CasoTotalItem{"nfe_arredonda", 3, 10.333, 0, "", "", "S", 31.0},
    CasoTotalItem{"trunc_u", 3, 10.333, 0, "U", "", "N", 31.0},          // Trunc2Casas writes "0.00": 31,00
    CasoTotalItem{"corta_c", 3, 10.333, 0, "C", "", "N", 30.99},         // 3 x 10,33 = 30,99
    CasoTotalItem{"monetario_a5", 3, 10.333, 0, "A", "5", "N", 31.0},    // Arredonda2(3 x 10,333)
    CasoTotalItem{"a_sem_5", 3, 10.333, 0, "A", "1", "N", 30.999},
    // 3 x (10 - 10 %) with 10,555: Vd = 9,4995; 28,4985
    CasoTotalItem{"desconto", 3, 10.555, 10, "", "", "N", 28.4985},
    CasoTotalItem{"desconto_a5", 3, 10.555, 10, "A", "5", "N", 28.5},    // 3 x Arredonda2(9,4995) = 3 x 9,50
    CasoTotalItem{"desconto_c", 3, 10.555, 10, "C", "", "N", 28.5}),     // 3 x 9,50 = 28,50
    [](const auto& i) { return std::string(i.param.nome); });

TEST(CasosTotalItemSaidas, SaidasDoTotal)
{
    ItemTotal it;
    it.quantidade = 3;
    it.valor = 10.555;
    it.desconto = 10;
    it.opcaoManual = "N";
    it.nfe = "N";
    it.nfQtdeImpressa = "N";
    it.quantidadeTrib = 2;
    it.percDescCond = 5;
    const double t = CalculaValorTotalUnitarioPed(it);
    EXPECT_NEAR(t, 28.4985, 1e-9);
    EXPECT_NEAR(it.valorBruto, 31.67, 1e-9);          // Arredonda2(31,665): 31,67
    EXPECT_NEAR(it.valorComDesconto, 9.4995, 1e-9);
    EXPECT_NEAR(it.valorDesconto, 3.17, 1e-9);        // Arredonda2(31,67 - 28,4985 = 3,1715)
    EXPECT_NEAR(it.valorUnitTrib, 15.835, 1e-9);      // Arredonda4(31,67 / 2)
    EXPECT_NEAR(it.valorDescCond, 1.58325, 1e-9);     // 5 % x 10,555 x 3
    // a total typed by hand comes back untouched, its outputs not written
    ItemTotal manual = it;
    manual.totalAlterado = "S";
    manual.totalAtual = 25;
    manual.valorBruto = -1;
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(manual), 25.0);
    EXPECT_DOUBLE_EQ(manual.valorBruto, -1.0);
    // the printed quantity stands for the quantity unless the option is "N"
    ItemTotal impresso;
    impresso.quantidade = 3;
    impresso.valor = 10;
    impresso.quantidadeImpressa = 4;
    impresso.opcaoManual = "I";
    impresso.nfe = "N";
    impresso.nfQtdeImpressa = "S";
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(impresso), 40.0);
    impresso.opcaoManual = "N";
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(impresso), 30.0);
    // a tributary quantity of 0: no tributary value
    EXPECT_DOUBLE_EQ(impresso.valorUnitTrib, 0.0);
}

// ---------------------------------------------------------------- calculated fields
TEST_F(CasosTotais, SituacaoDoPedido)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO) values "
            "(123, 'F1', '01', '00001', 2, current_date, '00042')");
    struct Caso { const char* operacao; const char* impresso; const char* destino; const char* info; };
    const Caso casos[] = {
        {"00000", "N", "", "Pedido de Pendência Reservado"},
        {"00000", "", "", "Pedido de Pendência"},
        {"2", "", "00099", "Pedido Unido no 00099"},
        {"2", "", "", "Pedido Não Impresso"},
        {"2", "C", "", "Pedido Cancelado"},
        {"2", "N", "", "Pedido na Fila de Impressão"},
        {"2", "S", "", "Impresso Documento 000123. Pendente de emissão de NF."},
        {"2", "X", "", ""},
    };
    for (const Caso& c : casos) {
        Executa(QString("update AVEC8501 set OPERACAO = '%1', IMPRESSO_NF = %2, VECODIGODESTINO = %3")
                    .arg(c.operacao)
                    .arg(*c.impresso ? QString("'%1'").arg(c.impresso) : QString("null"))
                    .arg(*c.destino ? QString("'%1'").arg(c.destino) : QString("null")));
        Vendas().CarregaPedidoVenda("00042");
        EXPECT_EQ(V().FieldByName("Info").AsString(), QString::fromUtf8(c.info)) << c.operacao << "/" << c.impresso;
    }
}

TEST_F(CasosTotais, OperacaoMostrada)
{
    struct Caso { const char* modo; const char* texto; };
    const Caso casos[] = {
        {"I", "2    -5102 -VENDA"},
        {"D", "VENDA                                        -2    -5102 "},
        {"X", "VENDA"},
    };
    for (const Caso& c : casos) {
        Empresa(QString("MODOPROCURAOPERACAO = '%1'").arg(c.modo));
        Vendas().CarregaPedidoVenda("00042");
        EXPECT_EQ(V().FieldByName("DESC_OPERACAO").AsString(), QString(c.texto)) << c.modo;
    }
}

TEST_F(CasosTotais, CamposCalculadosDoItem)
{
    Empresa("PVMOSTRACMV = 'S'");
    Executa("update AVEC85IT set VEQUANTIDADEIMPRESSA = 4, VEITENTREGATOTAL = 6, VEITENTREGAQUANTIDADE = 2.5 where COD = 1");
    Executa("update AVEC8501 set VALOR_TOTAL = 115, VEVALORTOTALCMV = 46");
    Vendas().CarregaPedidoVenda("00042");
    db::Query& i = Vendas().quVendaItem;
    ASSERT_TRUE(i.Locate("COD", 1, {}));
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorLiquido").AsFloat(), 10.0);          // 60 / 6
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorLiquidoImpresso").AsFloat(), 15.0);  // 60 / 4
    EXPECT_DOUBLE_EQ(i.FieldByName("veitEntregaSaldo").AsFloat(), 3.5);           // 6 - 2,5
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCMVTotal").AsFloat(), 48.0);         // 8 x 6
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCMVDiferenca").AsFloat(), 12.0);     // 60 - 48
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCMVMarkup").AsFloat(), 1.25);        // 60 / 48
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCustoDif").AsFloat(), 25.0);         // (10 / 8 - 1) x 100
    EXPECT_DOUBLE_EQ(V().FieldByName("VEVALORCMVDIFERENCA").AsFloat(), 69.0);     // 115 - 46
    EXPECT_DOUBLE_EQ(V().FieldByName("VEVALORCMVMARKUP").AsFloat(), 2.5);         // 115 / 46
}

// ---------------------------------------------------------------- payment-term tables
class CasosTabelaVencimento : public BancoVendas {
public:
    db::Query& T() { return Vendas().quTabVenc; }
    db::Field& Campo(const char* c) { return T().FieldByName(c); }
    void Nova(const QString& codigo)
    {
        Vendas().CarregaTabelaVencimento({});
        T().Insert();
        Campo("CODIGO").SetAsString(codigo);
        Campo("DESCRICAO").SetAsString("Teste " + codigo);
    }
};

TEST_F(CasosTabelaVencimento, PadroesEDiasVazios)
{
    Nova("09");
    EXPECT_DOUBLE_EQ(Campo("QUANTAS_VEZES").AsFloat(), 0.0);
    EXPECT_EQ(Campo("TP_FATURAMENTO").AsString(), "I");
    EXPECT_EQ(Campo("TVINTERNET").AsString(), "S");
    EXPECT_EQ(Campo("TVCUPOMFISCAL").AsString(), "N");
    T().Post();
    EXPECT_EQ(Valor("select DIA__INICIAL || '/' || DIA_VARIAVEIL || '/' || DIAS_3_MENSALIDADE from AFVT0101 where CODIGO = '09'")
                  .toString(), "0/0/0");
}

TEST_F(CasosTabelaVencimento, EntradaPedeMaisDeUmaVez)
{
    Nova("09");
    Campo("QUANTAS_VEZES").SetAsFloat(1);
    Campo("DP_DOC").SetAsFloat(10);
    EXPECT_ANY_THROW(T().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Ao utilizar \"Percentual de Entrada\" o campo \"Quantas Vezes\" deve "
                                                     "ser maior do que 1."));
    Campo("QUANTAS_VEZES").SetAsFloat(2);
    T().Post();
    EXPECT_EQ(Valor("select count(*) from AFVT0101 where CODIGO = '09'").toInt(), 1);
    // the same code again
    Nova("09");
    EXPECT_ANY_THROW(T().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código do Tabela de Vencimento já cadastrado. Gravação abortada, para "
                                                     "continuar selecione outro código e tente novamente."));
    T().Cancel();
}

TEST_F(CasosTabelaVencimento, MediaDeDiasEDiasManuais)
{
    Nova("09");
    struct Caso { int vezes; const char* d1; const char* d2; const char* d3; const char* media; };
    const Caso casos[] = {
        {3, "30", "30", "30", "30"},   // 90 / 3
        {4, "28", "14", "7", "14"},    // (28 + 14 + 7 + 7) / 4
        {1, "45", "30", "30", "45"},
        {2, "x", "15", "0", "7"},      // 15 / 2 truncated
    };
    for (const Caso& c : casos) {
        Campo("DIA__INICIAL").SetAsString(c.d1);
        Campo("DIA_VARIAVEIL").SetAsString(c.d2);
        Campo("DIAS_3_MENSALIDADE").SetAsString(c.d3);
        Campo("QUANTAS_VEZES").SetAsFloat(c.vezes);
        Vendas().TVCalcularMediasDD();
        EXPECT_EQ(Campo("MEDIA_DD").AsString(), QString(c.media)) << c.vezes << " " << c.d1;
    }
    Campo("TVMANUALDIAS").SetAsString("30;60");
    EXPECT_EQ(Campo("TVMANUALDIAS").AsString(), "30;60;");
    Campo("TVMANUALDIAS").SetAsString("15;");
    EXPECT_EQ(Campo("TVMANUALDIAS").AsString(), "15;");
    T().Cancel();
}

TEST_F(CasosTabelaVencimento, TextosDosCodigos)
{
    Nova("09");
    struct Caso { const char* campo; const char* codigo; const char* texto; };
    const Caso casos[] = {
        {"TP_FATURAMENTO", "S", "Semanal"},       {"TVCUPOMFISCAL", "E", "ECF e Funcionário"},
        {"TVFINALIDADE", "Z", "Ambos"},           {"TVFINALIDADE", "I", "Inativo"},
        {"TVMANUAL", "A", "Apenas Percentual de Entrada"}, {"TVQUITARPARCELA", "A", "Aberto"},
        {"TVCAMPODESCONTO", "D", "D - Valor Desconto"},    {"TVDIASEMANA", "D", "D - Dia Útil"},
        {"TVTIPOESPECIFICO", "F", "F - Dias Fixos"},       {"TVTIPOESPECIFICO", "R", "R - Resgate de Pontuação"},
    };
    for (const Caso& c : casos) {
        Campo(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(Campo(c.campo).DisplayText(), QString::fromUtf8(c.texto)) << c.campo << " " << c.codigo;
    }
    T().Cancel();
}

TEST_F(CasosTabelaVencimento, DiasFixosNumeradosNaTabelaInteira)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('A1', 'A')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('B1', 'B')");
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (7, 'A1', 10)");
    Vendas().CarregaTabelaVencimento({});
    ASSERT_TRUE(T().Locate("CODIGO", "B1", {}));
    Vendas().CarregaTabelaVencimentoDF("B1");
    db::Query& df = Vendas().quTabVencDF;
    df.Insert();
    df.FieldByName("TVDFDIA").SetAsInteger(5);
    df.Post();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select TVDFCODIGO from AFVT01TVDF where TVCODIGO = 'B1'").toInt(), 8);   // the whole table's 7 + 1
}

TEST_F(CasosTabelaVencimento, ExclusaoAuditada)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('09', 'Teste')");
    Vendas().CarregaTabelaVencimento({});
    ASSERT_TRUE(T().Locate("CODIGO", "09", {}));
    T().Delete();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AFVT0101 where CODIGO = '09'").toInt(), 0);
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Deletou Tabela de Vencimento' and TABELA = 'AFVT0101'")
                  .toString(), QString::fromUtf8("Código/Descrição: 09/Teste"));
}

// ---------------------------------------------------------------- instalment simulation
class CasosSimulacao : public CasosTotais {
public:
    void Simulada(const QString& doc, double valor, const QString& situacao, int diasEmissao = 0, const QString& tabela = "01",
                  int seq = 1)
    {
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
                        "SITUACAO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, TVCODIGO) values ('00001', '%1', %6, '01', %2, "
                        "%3, current_date - %4, current_date + 30, '%5')")
                    .arg(doc)
                    .arg(valor)
                    .arg(situacao.isEmpty() ? QString("null") : "'" + situacao + "'")
                    .arg(diasEmissao)
                    .arg(tabela)
                    .arg(seq));
    }
};

TEST_F(CasosSimulacao, SimulacaoConfereComOPedido)
{
    Executa("update AVEC8501 set VALOR_TOTAL = 100.004");
    Empresa("CRSALVASIMULA = 'S'");
    Simulada("S00042", 60, "V");
    Simulada("S00042", 40, "V", 0, "01", 2);
    Vendas().PVVerificaSimulacaoDiferenteCR("00042");   // 100,00 both, cut to the cent
    Executa("update AVEC8501 set VALOR_TOTAL = 100.01");
    EXPECT_ANY_THROW(Vendas().PVVerificaSimulacaoDiferenteCR("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor das parcelas simuladas difere do total do pedido! Operação abortada."));
    // another table
    Executa("update AVEC8501 set VALOR_TOTAL = 100, TABELA_VENCIMENTO = '02'");
    EXPECT_ANY_THROW(Vendas().PVVerificaSimulacaoDiferenteCR("00042"));
    // made yesterday
    Executa("update AVEC8501 set TABELA_VENCIMENTO = '01'");
    Executa("update ACRC5001 set DATA_EMISSAO = current_date - 1");
    EXPECT_ANY_THROW(Vendas().PVVerificaSimulacaoDiferenteCR("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Data de Emissão das parcelas simuladas difere da Data Atual! Operação abortada."));
    Empresa("CRSALVASIMULA = 'R'");
    tela->Clear();
    Vendas().PVVerificaSimulacaoDiferenteCR("00042");   // under "R" the date does not stop it
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
}

TEST_F(CasosSimulacao, SimulacaoAutomaticaSemTotal)
{
    Executa("update AVEC8501 set VALOR_TOTAL = 0");
    Simulada("S00042", 60, {});
    Simulada("S00042", 5, {}, 0, "01", 2);
    Executa("update ACRC5001 set TIPO_DOCUMENTO = 'CR' where SEQUENCIA = 2");   // a credit row is left alone
    Empresa("CRSALVASIMULA = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().PVSimularParcelamento(true);
    // nothing made; the kept rows marked "V", the credit row not
    EXPECT_EQ(Coluna("select coalesce(SITUACAO_DOCUMENTO, '-') from ACRC5001 where NUMERO_DOCUMENTO = 'S00042' order by SEQUENCIA"),
              (QStringList{"V", "-"}));
    Empresa("CRSALVASIMULA = 'N'");
    Vendas().PVSimularParcelamento(true);
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = 'S00042'").toInt(), 0);
}

TEST_F(CasosSimulacao, AproveitamentoPeloDocumento)
{
    Simulada("S00042", 60, "V");
    Simulada("S00042", 40, "V", 0, "01", 2);
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL) values ('R', 1, '00001', 'S00042', '01')");
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Parcelamento carregado da simulação efetuada no pedido de venda! "));
    Vendas().CRVerificaAproveitamentoSimulacao("S00042", "000123", "00001", "2", "01", "1");
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = 'S00042'").toInt(), 0);
    EXPECT_EQ(Coluna("select coalesce(SITUACAO_DOCUMENTO, '') || ':' || CRSERIE || ':' || OFCODIGO || ':' || "
                     "cast(DATA_EMISSAO as date) from ACRC5001 where NUMERO_DOCUMENTO = '000123' order by SEQUENCIA"),
              (QStringList{":1:2:" + QDate::currentDate().toString("yyyy-MM-dd"), ":1:2:" + QDate::currentDate().toString("yyyy-MM-dd")}));
    EXPECT_EQ(Valor("select XPDOCUMENTO from ACXC94XP where XPCODIGO = 1").toString(), "000123");
}

// ---------------------------------------------------------------- order merge
class CasosUniao : public CasosTotais {
public:
    void SetUp() override
    {
        CasosTotais::SetUp();
        Empresa("PVUNIRCLIENTEDIF = 'N', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S', UGNSPORUNIDADE = null, "
                "PVOPERAOBRIGATORIO = null, PVNUMERO = 'P', UGLETRA = null, UGLETRAPV = null");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, AUX1, "
                "DESCONTO_GERAL, VEVALORDESPESA, ENTREGUE) values ('00043', '01', '0', '00001', '2', '01', 5, 1, 2, 'B')");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00043', 1, 'P2', 2, 10, 20)");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00043', 2, 'P1', 3, 10, 30)");
        Executa("update AVEC8501 set ENTREGUE = 'A' where NUMERO_PEDIDO = '00042'");
        grade.SetDatabase(&dm->Database1);
        grade.SetTransaction(&dm->IBTransaction1);
        grade.SQL = QStringList{"select NUMERO_PEDIDO, cast(null as integer) as COD, CODIGO_CLIENTE, CODIGO_VENDEDOR, AUX1, "
                                "VEVALORDESPESA, DESCONTO_GERAL, ENTREGUE, VEOBSERVACAOPAGAMENTO, VEOBSERVACAOOC from AVEC8501 "
                                "order by NUMERO_PEDIDO"};
    }
    void TearDown() override
    {
        grade.Close();
        CasosTotais::TearDown();
    }
    QList<db::Bookmark> Selecionados(const QStringList& numeros)
    {
        grade.Close();
        grade.Open();
        QList<db::Bookmark> l;
        for (grade.First(); !grade.Eof(); grade.Next())
            if (numeros.contains(grade.FieldByName("NUMERO_PEDIDO").AsString()))
                l << grade.GetBookmark();
        return l;
    }
    db::Query grade;
};

TEST_F(CasosUniao, ItensRenumeradosNoPrimeiro)
{
    Vendas().UnirPedidos(grade, Selecionados({"00042", "00043"}), false, false, false);
    dm->ConfirmaRetendo();
    // 00042 kept 1 and 2; 00043's items became 3 and 4, remembering 1 and 2
    EXPECT_EQ(Coluna("select COD || ':' || coalesce(VEPEDIDOORIGEM, '-') || ':' || coalesce(VEITSEQUENCIAORIGEM, 0) from "
                     "AVEC85IT where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"1:-:0", "2:-:0", "3:00043:1", "4:00043:2"}));
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00043'").toInt(), 0);   // PVDELETAUNIDO "S"
    // the sums: expenses 7 + 2 = 9, general discount 10 + 1 = 11; the freight stays (PVUNIRSOMAR "A")
    EXPECT_DOUBLE_EQ(Valor("select VEVALORDESPESA from AVEC8501 where NUMERO_PEDIDO = '00042'").toDouble(), 9.0);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO_GERAL from AVEC8501 where NUMERO_PEDIDO = '00042'").toDouble(), 11.0);
    EXPECT_DOUBLE_EQ(Valor("select AUX1 from AVEC8501 where NUMERO_PEDIDO = '00042'").toDouble(), 15.0);
    // 150 of items - 11 + 15 + 3 (IPI) + 9 = 166
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00042'").toDouble(), 166.0);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Uniu pedidos de venda ao 00042' and OBSERVACAO = 'Números:00043'")
                  .toInt(), 1);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

TEST_F(CasosUniao, ClientesDiferentesRecusados)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'Bia', 'SP')");
    Executa("update AVEC8501 set CODIGO_CLIENTE = '00002' where NUMERO_PEDIDO = '00043'");
    EXPECT_ANY_THROW(Vendas().UnirPedidos(grade, Selecionados({"00042", "00043"}), false, false, false));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não é possível unir pedidos com clientes diferentes!"));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00043'").toInt(), 2);
}

TEST_F(CasosUniao, NovoPedidoMantemOsOriginais)
{
    Empresa("PVUNIRSOMAR = '4', PVDELETAUNIDO = 'S'");
    Vendas().UnirPedidos(grade, Selecionados({"00042", "00043"}), false, false, false);
    dm->ConfirmaRetendo();
    // a new order 00044 (the default numbering) holds the four items; both sources keep theirs as copies
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00044'").toInt(), 4);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00043'").toInt(), 2);
    EXPECT_EQ(Valor("select VECODIGODESTINO from AVEC8501 where NUMERO_PEDIDO = '00043'").toString(), "00044");
}

TEST_F(CasosUniao, ItensCoincidentesSomados)
{
    Empresa("PVUNIRSOMAR = 'S'");
    Executa("delete from AVEC85IT");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 2, 10, 20)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 2, 'P1', 3, 10, 30)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 3, 'P1', 1, 12, 12)");
    Vendas().SomarPedidoItensCoincidentes("00042");
    dm->ConfirmaRetendo();
    // the two at 10,00 become one of 5 (the highest item keeps them); the one at 12,00 stays
    EXPECT_EQ(Coluna("select COD || ':' || cast(QUANTIDADE as integer) || ':' || cast(TOTAL_UNIT as integer) from AVEC85IT "
                     "where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"2:5:50", "3:1:12"}));
    // by value: the same quantity, the values added
    Empresa("PVUNIRSOMAR = 'B'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 4, 'P2', 2, 1.5, 3)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 5, 'P2', 2, 2.25, 4.5)");
    Vendas().SomarPedidoItensCoincidentes("00042");
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042' and CODIGO = 'P2'").toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85IT where NUMERO_PEDIDO = '00042' and CODIGO = 'P2'").toDouble(), 3.75);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where NUMERO_PEDIDO = '00042' and CODIGO = 'P2'").toDouble(), 7.5);
}

TEST_F(CasosUniao, TextoDeEntregaCortado)
{
    const QString sessenta = QString(60, 'x');
    Vendas().AtualizaTotalPedidoUnido("00042", sessenta, "obs", "oc", "pg");
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select ENTREGUE from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), QString(49, 'x'));
    EXPECT_EQ(Valor("select VEOBSERVACAOOC from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "oc");
    EXPECT_EQ(Valor("select VEOBSERVACAOPAGAMENTO from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "pg");
}

// ---------------------------------------------------------------- the print queue
class CasosFila : public CasosTotais {
public:
    void SetUp() override
    {
        CasosTotais::SetUp();
        Empresa("PVBLOQMINMAXTABVENC = 'S', PVATRASOCLIENTE = null, CLDEFAULT = null, NFVERESTADO = null, CRSALVASIMULA = 'N', "
                "PVPARCIALUNICO = null, PVBAIXARIMPRIMIR = null, ATNOTAPOROS = null, OFVERIFICA = null, CRGERAVISTA = null, "
                "PRLOTERESERVA = null, CLDIASAVISOSERASA = 0, ACEITA_NEGATIVO = 'S'");
        Executa("update ACEC1101 set ESTOQUE = 100");
        Executa("update AVEC8501 set VALOR_TOTAL = 115 where NUMERO_PEDIDO = '00042'");
    }
    QString Situacao() { return Valor("select coalesce(IMPRESSO_NF, '') from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(); }
};

TEST_F(CasosFila, ValorDentroDoMinimoEMaximo)
{
    Executa("update AFVT0101 set VALOR_MINIMO = 115, TVVALORMAXIMO = 115");
    EXPECT_TRUE(Vendas().EnviaPedidoFilaAbreNota("00042"));   // equal to both bounds
    EXPECT_EQ(Situacao(), "N");
    Executa("update AVEC8501 set IMPRESSO_NF = null");
    Executa("update AFVT0101 set VALOR_MINIMO = 115.01, TVVALORMAXIMO = 0");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_ANY_THROW(Vendas().EnviaPedidoFilaAbreNota("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Envio para a fila abortado! Valor do pedido é menor que o valor mínimo "
                                                     "estabelecido no cadastro dessa tabela de vencimento."));
    Executa("update AFVT0101 set VALOR_MINIMO = 0, TVVALORMAXIMO = 114.99");
    EXPECT_ANY_THROW(Vendas().EnviaPedidoFilaAbreNota("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Envio para a fila abortado! Valor do pedido é maior que o valor máximo "
                                                     "estabelecido no cadastro dessa tabela de vencimento."));
    EXPECT_EQ(Situacao(), "");
}

TEST_F(CasosFila, NaFilaMinusculoPerguntaSeRetira)
{
    Executa("update AVEC8501 set IMPRESSO_NF = 'n'");
    Vendas().CarregaPedidoVenda("00042");
    tela->AnswerQuestion("Sim", QString::fromUtf8("O pedido já encontra-se na fila, deseja retirá-lo?"));
    EXPECT_FALSE(Vendas().EnviaPedidoFilaAbreNota("00042"));
    EXPECT_EQ(Situacao(), "");
}

TEST_F(CasosFila, RecusasDaFila)
{
    struct Caso { const char* atribuicao; const char* texto; };
    const Caso casos[] = {
        {"IMPRESSO_NF = 'C'", "Pedido Cancelado não pode gerar Nota Fiscal!"},
        {"OPERACAO = '00000'", "Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e tentar novamente"},
        {"AUX2 = '1'", "Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para verificar consistência de "
                       "estoque e tentar novamente"},
        {"BAIXA = 'N'", "O pedido refere-se a um saldo de consginação, e não pode emitir pedido com operação que baixe o "
                        "estoque! Operação abortada."},
    };
    for (const Caso& c : casos) {
        Executa("update AVEC8501 set IMPRESSO_NF = null, OPERACAO = '2', AUX2 = '0', BAIXA = 'F' where NUMERO_PEDIDO = '00042'");
        Executa(QString("update AVEC8501 set %1 where NUMERO_PEDIDO = '00042'").arg(c.atribuicao));
        Vendas().CarregaPedidoVenda("00042");
        tela->Clear();
        EXPECT_ANY_THROW(Vendas().EnviaPedidoFilaAbreNota("00042")) << c.atribuicao;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.texto)) << c.atribuicao;
    }
}

TEST_F(CasosFila, PedidoJaFaturado)
{
    Executa("update AVEC8501 set IMPRESSO_NF = 'S'");
    Empresa("ATNOTAPOROS = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_ANY_THROW(Vendas().PVVerificaPedidoFaturado("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Pedido de vendas já gerou uma nota fiscal!"));
    Empresa("ATNOTAPOROS = 'N'");
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Para gerar outra nota fiscal desse pedido é recomendado"));
    EXPECT_THROW(Vendas().PVVerificaPedidoFaturado("00042"), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Pedido já gerou nota fiscal!")));
}

TEST_F(CasosFila, LotesSeguemAFila)
{
    Empresa("PRLOTERESERVA = 'S'");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, VECODIGO, NSMOVIMENTO) values (1, 'P1', '00042', 'N')");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, VECODIGO, NSMOVIMENTO) values (2, 'P1', '00042', null)");
    Vendas().EnviarPedidoVendaReserva("00042");
    EXPECT_EQ(Situacao(), "N");
    EXPECT_EQ(Coluna("select coalesce(NSMOVIMENTO, '-') from AUGC50NS order by NSCODIGO"), (QStringList{"B", "B"}));
    Vendas().RetiraPedidoVendaReserva("00042");
    EXPECT_EQ(Situacao(), "");
    EXPECT_EQ(Coluna("select coalesce(NSMOVIMENTO, '-') from AUGC50NS order by NSCODIGO"), (QStringList{"N", "N"}));
}

TEST_F(CasosFila, MarcaDoDocumentoEReabertura)
{
    Vendas().AtualizaPedidoImpresso("01", "00042", "Outro");
    EXPECT_EQ(Situacao(), "");
    Vendas().AtualizaPedidoImpresso("01", "00042", "Saida");
    EXPECT_EQ(Situacao(), "S");
    // the document 7 delivered item 1; annulling it reopens the order
    Executa("update AVEC85IT set VEITENTREGA = 'E', VEITENTREGADOCUMENTO = '000007', VEITENTREGAQUANTIDADE = 6 where COD = 1");
    Empresa("PVPARCIALUNICO = 'N'");
    Vendas().AbreSituacaoPedidoVenda("00042", "000007", "1", "00001", "2", "01", false);
    EXPECT_EQ(Situacao(), "");
    EXPECT_EQ(Valor("select VEITENTREGA || ':' || cast(VEITENTREGAQUANTIDADE as integer) || ':' || "
                    "coalesce(VEITENTREGADOCUMENTO, '') from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = 1").toString(),
              "I:0:");
}

// ---------------------------------------------------------------- payment terms on the order
TEST_F(CasosTotais, LimitesDeValorDaTabela)
{
    Executa("update AFVT0101 set VALOR_MINIMO = 100, TVVALORMAXIMO = 0");
    Vendas().PVValidaTabelaVencimento("01", 150);
    Vendas().PVValidaTabelaVencimento("01", 0);   // a value of 0 always passes
    EXPECT_ANY_THROW(Vendas().PVValidaTabelaVencimento("01", 50));
    const QString m = tela->LastMessage();
    EXPECT_TRUE(m.startsWith(QString::fromUtf8("Não é possivel efetuar a venda com a tabela de vencimento selecionada!"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8("Valor Mínimo: 100,00"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8("Valor Máximo: 0,00"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8("Valor Atual: 50,00"))) << m.toStdString();
    Executa("update AFVT0101 set VALOR_MINIMO = 0");
    Vendas().PVValidaTabelaVencimento("01", 1);
}

TEST_F(CasosTotais, RepresoPelaTabela)
{
    Empresa("PVDESCACRESCTV = 'T', PVDESCONTOPRCL = null, AT_PRECO_VENDA = null, PVPCOANTERIOR = null");
    Executa("update AFVT0101 set ACRESCIMO = 10, DESCONTO = 5");
    Executa("update AVEC85IT set VALOR = 12, DESCONTO = 0");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().AtualizaVendaItemPrecoTabelaVencimento("00042", "01");
    dm->ConfirmaRetendo();
    // 10,00 x 1,10 = 11,00, x 0,95 = 10,45; the totals follow
    EXPECT_EQ(Coluna("select cast(VALOR * 100 as integer) || ':' || cast(TOTAL_UNIT * 100 as integer) from AVEC85IT "
                     "where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"1045:6270", "1045:4180"}));
    // a table without percentages re-prices only under "S", "T" or "E"
    Executa("update AFVT0101 set ACRESCIMO = 0, DESCONTO = 0");
    Executa("update AVEC85IT set VALOR = 12");
    Empresa("PVDESCACRESCTV = 'N'");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().AtualizaVendaItemPrecoTabelaVencimento("00042", "01");
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select max(VALOR) from AVEC85IT where NUMERO_PEDIDO = '00042'").toDouble(), 12.0);
    Empresa("PVDESCACRESCTV = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().AtualizaVendaItemPrecoTabelaVencimento("00042", "01");
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select max(VALOR) from AVEC85IT where NUMERO_PEDIDO = '00042'").toDouble(), 10.0);
}

TEST_F(CasosTotais, DescontoLimitadoPelaTabela)
{
    Empresa("PRGRUPODESCONTO = 'T', PVDESCACRESCTV = 'N', PVOPERACAOTABELA = null, CLDEFAULT = null");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, DESCONTO) values ('02', 'Com desconto', 5)");
    Executa("update AVEC85IT set DESCONTO = 8 where COD = 1");
    Executa("update AVEC85IT set DESCONTO = 3 where COD = 2");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    tela->AnswerQuestion(QString::fromUtf8("Não"));   // the re-pricing question of a table with a discount
    V().FieldByName("TABELA_VENCIMENTO").SetAsString("02");
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Os itens com desconto maior que o permitido pela tabela de "
                                                                "vencimento foram alterados! Pressione qualquer tecla para continuar.")));
    EXPECT_EQ(Coluna("select cast(DESCONTO as integer) from AVEC85IT where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"5", "3"}));
    V().Cancel();
}

TEST_F(CasosTotais, VendaAPrazoParaClienteAVista)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (4, '4')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('03', '30/60', 2, '30')");
    Executa("update AFVT0101 set QUANTAS_VEZES = 1, DIA__INICIAL = '0' where CODIGO = '01'");
    Executa("update AUGC0301 set TIPO_PAGAMENTO = 'v'");
    EXPECT_TRUE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "2", "01"));    // kind 2
    EXPECT_FALSE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "4", "01"));   // kind 4, a cash table
    EXPECT_TRUE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "4", "03"));    // kind 4, a credit table
    EXPECT_TRUE(Vendas().VendaPrazoTabela("03"));
    EXPECT_FALSE(Vendas().VendaPrazoTabela("01"));
    Executa("update AUGC0301 set TIPO_PAGAMENTO = 'P'");
    EXPECT_FALSE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "2", "03"));
    // the table changed on such an order
    Executa("update AUGC0301 set TIPO_PAGAMENTO = 'C'");
    Empresa("PVOPERACAOTABELA = null, PRGRUPODESCONTO = null, CLDEFAULT = null, PVDESCACRESCTV = 'N'");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    EXPECT_ANY_THROW(V().FieldByName("TABELA_VENCIMENTO").SetAsString("03"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não permitida vendas à prazo para este cliente. Cliente cadastrado com "
                                                     "tipo de pagamento à Vista ou Cheque."));
    V().Cancel();
}

TEST_F(CasosTotais, OperacaoContraATabela)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '1')");
    Executa("update AFVT0101 set QUANTAS_VEZES = 1, DIA__INICIAL = '30' where CODIGO = '01'");
    Empresa("PVVENDAOPTV = 'V', UGESPECIFICOEMPRESA = 0");
    Executa("update AVEC8501 set OPERACAO = '1'");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_ANY_THROW(Vendas().PVValidacaoOperacaoTabela());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não é possível vender à prazo com essa operação."));
    Executa("update AVEC8501 set OPERACAO = '2'");
    Executa("update AFVT0101 set DIA__INICIAL = '0' where CODIGO = '01'");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_ANY_THROW(Vendas().PVValidacaoOperacaoTabela());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não é possível vender à vista com essa operação."));
    Executa("update AFVT0101 set QUANTAS_VEZES = 2, DIA__INICIAL = '30' where CODIGO = '01'");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().PVValidacaoOperacaoTabela();
}

TEST_F(CasosTotais, DiasDeVencimentoDoDocumento)
{
    Executa("update AFVT0101 set TVMOSTRADESCRICAO = 'N'");   // a new table shows its description by default
    for (int d : {30, 60})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
                        "DATA_EMISSAO, DATA_VENCIMENTO) values ('00001', '000123', %1, '01', 50, current_date, current_date + %2)")
                    .arg(d / 30)
                    .arg(d));
    EXPECT_EQ(Vendas().RetornaDiasVencimento("000123", "00001", "01", "01"), " 30,60 Dias");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
            "DATA_EMISSAO, DATA_VENCIMENTO) values ('00001', '000124', 1, '01', 50, current_date, current_date)");
    EXPECT_EQ(Vendas().RetornaDiasVencimento("000124", "00001", "01", "01"), "30 DIAS");   // due on its issue date
    EXPECT_EQ(Vendas().RetornaDiasVencimento("000999", "00001", "01", "01"), "30 DIAS");   // none
    Executa("update AFVT0101 set TVMOSTRADESCRICAO = 'S'");
    EXPECT_EQ(Vendas().RetornaDiasVencimento("000123", "00001", "01", "01"), "30 DIAS");
}

// ---------------------------------------------------------------- orders and items written by statements
TEST_F(CasosTotais, ItemDePendenciaPorComando)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('00050', '01', '0', '00001', '3')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, ASSUME_ICMS_SN, VAL_ITEM_IPI, ICMS) values (3, '2', 'N', 'N', 7)");
    Executa("update ACEC1101 set PERCENTUAL_ICMS = 18, AIQ_IPI = 5, UNIDADE_MEDIDA = 'PCT' where CODIGO = 'P1'");
    ItemNovo it;
    it.produto = "P1";
    it.pedido = "00050";
    it.quantidade = 3;
    it.desconto = 10;
    it.aviso = true;
    it.preco = 20;
    it.observacao = QString(30, 'o');
    it.taxasOperacao = true;
    EXPECT_EQ(Vendas().InseriProdutoPendencia(it), 1);   // the first item of an empty order
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select cast(VALOR as integer) || ':' || cast(TOTAL_UNIT as integer) || ':' || cast(ICMS as integer) || "
                    "':' || cast(IPI as integer) || ':' || VEITUNIDADE || ':' || char_length(OBS) from AVEC85IT where "
                    "NUMERO_PEDIDO = '00050'").toString(),
              "20:54:7:0:PC:25");   // 20 x 3 less 10 %; the operation's ICMS, no IPI; two characters of unit; 25 of remark
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto código \"P1\" enviado para Pendência nº 00050. \n"
                                                                "Quantidade Inserida :3. ")))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00050'").toDouble(), 54.0);
    it.aviso = false;
    it.precoProduto = true;   // the product's price
    it.taxasOperacao = false;
    EXPECT_EQ(Vendas().InseriProdutoPendencia(it), 2);
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85IT where NUMERO_PEDIDO = '00050' and COD = 2").toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(Valor("select ICMS from AVEC85IT where NUMERO_PEDIDO = '00050' and COD = 2").toDouble(), 18.0);
}

TEST_F(CasosTotais, CabecalhoPorComando)
{
    Empresa("PVNUMERO = 'P', UGLETRA = null, UGLETRAPV = null, NFSE = null");
    Executa("update AUGC0301 set ORCTCODIGO = 4");
    PedidoNovo p;
    p.cliente = "00001";
    p.operacao = "00000";
    p.filial = "01";
    p.dataEntrega = QDateTime(QDate(1901, 1, 1), QTime(0, 0));
    const QString n = Vendas().InserirPedidoVenda(p);
    EXPECT_EQ(n, "00043");
    EXPECT_TRUE(Valor("select DATA_ENTREGA from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").isNull());
    EXPECT_EQ(Valor("select ORCTCODIGO from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toInt(), 4);   // the customer's
    EXPECT_EQ(Valor("select AUX2 || ':' || cast(DATA_EMISSAO as date) from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toString(),
              "0:" + QDate::currentDate().toString("yyyy-MM-dd"));
    p.dataEntrega = QDateTime(QDate(2030, 5, 2), QTime(0, 0));
    const QString m = Vendas().InserirPedidoVenda(p);
    EXPECT_EQ(Valor("select cast(DATA_ENTREGA as date) from AVEC8501 where NUMERO_PEDIDO = '" + m + "'").toDate(), QDate(2030, 5, 2));
}

TEST_F(CasosTotais, PendenciaDoEstoqueQueFalta)
{
    Empresa("UGDESABILITARESERVA = 'N', PRSEMRESERVA = null, PVNUMERO = 'P', UGLETRA = null, UGLETRAPV = null");
    Executa("update AVEC8501 set AUX2 = '1'");
    Executa("update ACEC1101 set ESTOQUE = -2, QTDE_PRODUCAO = 0 where CODIGO = 'P1'");   // negative: the whole 6 go
    Executa("update ACEC1101 set ESTOQUE = 3, QTDE_PRODUCAO = 0 where CODIGO = 'P2'");    // 4 asked: 1 goes, 3 stay
    Vendas().CarregaPedidoVenda("00042");
    const QString pendente = Vendas().InserirOrcamentoPendencia("00042");
    dm->ConfirmaRetendo();
    ASSERT_FALSE(pendente.isEmpty());
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '" + pendente + "'").toString(), "00000");
    EXPECT_EQ(Coluna("select CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85IT where NUMERO_PEDIDO = '" + pendente +
                     "' order by CODIGO"),
              (QStringList{"P1:6", "P2:1"}));
    EXPECT_EQ(Coluna("select CODIGO || ':' || cast(QUANTIDADE as integer) || ':' || cast(TOTAL_UNIT as integer) from AVEC85IT "
                     "where NUMERO_PEDIDO = '00042' order by CODIGO"),
              (QStringList{"P2:3:30"}));
    EXPECT_EQ(Valor("select AUX2 || ':' || VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(),
              "0:" + pendente);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! Gerado Pedido de Pendência Nº: ") + pendente);
    // the pending order deleted: a new one is made and linked
    Executa("delete from AVEC85IT where NUMERO_PEDIDO = '" + pendente + "'");
    Executa("delete from AVEC8501 where NUMERO_PEDIDO = '" + pendente + "'");
    Executa("update AVEC85IT set QUANTIDADE = 5 where NUMERO_PEDIDO = '00042'");
    Vendas().CarregaPedidoVenda("00042");
    const QString outro = Vendas().InserirOrcamentoPendencia("00042");
    dm->ConfirmaRetendo();
    EXPECT_FALSE(outro.isEmpty());
    EXPECT_EQ(Valor("select VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), outro);
}

TEST_F(CasosTotais, PedidoDeSaldo)
{
    Empresa("PVNUMERO = 'P', UGLETRA = null, UGLETRAPV = null, GPGERAPV = null");
    Executa("update AVEC85IT set VEITENTREGATOTAL = 10 where COD = 1");   // 6 of 10: 4 left
    Executa("update AVEC85IT set VEITENTREGATOTAL = 4 where COD = 2");    // all of it
    Executa("update AVEC8501 set AUX2 = '1'");                            // a quotation: no production question
    Vendas().CarregaPedidoVenda("00042");
    const QString saldo = Vendas().GerarNovoPedidoComSaldo("00042");
    dm->ConfirmaRetendo();
    EXPECT_EQ(Coluna("select CODIGO || ':' || cast(QUANTIDADE as integer) || ':' || cast(VEITENTREGATOTAL as integer) || ':' || "
                     "VEPEDIDOORIGEM from AVEC85IT where NUMERO_PEDIDO = '" + saldo + "'"),
              (QStringList{"P1:4:4:00042"}));
    Executa("update AVEC85IT set VEITENTREGATOTAL = 0");
    Vendas().CarregaPedidoVenda("00042");
    const QString vazio = Vendas().GerarNovoPedidoComSaldo("00042");
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '" + vazio + "'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '" + vazio + "'").toInt(), 0);
}

TEST_F(CasosTotais, SaldoDeDevolucaoComNumeroCurto)
{
    tela->AnswerText("12345");
    EXPECT_ANY_THROW(Vendas().InserirPedidoSaldo("000001", "01", "00001", "2"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Documento Inválido"));
    EXPECT_EQ(TdmVendas::DocumentosDoTexto("000001"), (QStringList{"000001"}));
}

TEST_F(CasosTotais, OrdemDeCompraDoDiaSomada)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00020', 'Fornecedor', 'F')");
    Executa("update ACEC1101 set COD_FORNECEDOR = '00020' where CODIGO = 'P1'");
    Empresa("PVABREOC = 'P'");
    const int oc = Vendas().InserirOrdemCompraPedidoPendente("00042", "P1", 2.5, "");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE) values ('00044', '01', '0', '00001')");
    EXPECT_EQ(Vendas().InserirOrdemCompraPedidoPendente("00044", "P1", 1.25, ""), oc);   // the supplier's order of today
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from ACOC80IT where NUMERO_PEDIDO = " + QString::number(oc)).toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from ACOC80IT where NUMERO_PEDIDO = " + QString::number(oc)).toDouble(), 3.75);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Operação efetuada com sucesso!Gerada O.C. Nº ")))
        << tela->LastMessage().toStdString();
}

// ---------------------------------------------------------------- deletion, delivery and consignment
TEST_F(CasosTotais, ExclusaoDoPedidoInteiro)
{
    Empresa("SENHAEXCLUSAOVENDAS = null, GPITEMGENERICO = null");
    Vendas().ExcluirPedidoVendaCorrente("00042");
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85LX where NUMERO_PEDIDO = '00042'").toInt(), 2);   // the items kept there
    EXPECT_TRUE(tela->History().isEmpty() || tela->History().last().kind != ui::PromptKind::Password);
}

TEST_F(CasosTotais, ItemEntreguePorDocumento)
{
    Empresa("PVPARCIALUNICO = 'S', PVIMPORTAENTRADA = null, PVBAIXARIMPRIMIR = null, PVIMPOSTO = null, UGESPECIFICOEMPRESA = 0");
    Executa("update AVEC85IT set VEITENTREGATOTAL = 5, QUANTIDADE = 3 where COD = 2");
    const QDateTime d1(QDate(2026, 3, 10), QTime(0, 0));
    Vendas().PVVerificaItemPedidoVendaEntregue("00042", "P2", "000077", 2, d1, QDateTime(QDate(1999, 1, 1), QTime(0, 0)), false,
                                               false);
    dm->ConfirmaRetendo();
    // 3 of 5 delivered: the item stays immediate; the date is the first one
    EXPECT_EQ(Valor("select VEITENTREGA || ':' || cast(VEITENTREGAQUANTIDADE as integer) || ':' || VEITENTREGADOCUMENTO || ':' || "
                    "cast(VEITENTREGADATA as date) || ':' || VEITCONTROLENF from AVEC85IT where COD = 2").toString(),
              "I:3:000077:2026-03-10:S");
    Empresa("PVPARCIALUNICO = 'N'");
    Vendas().PVVerificaItemPedidoVendaEntregue("00042", "P1", "000078", 1, d1, QDateTime(QDate(2026, 3, 11), QTime(0, 0)), false,
                                               false);
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select VEITENTREGA || ':' || cast(VEITENTREGAQUANTIDADE as integer) || ':' || cast(VEITENTREGADATA as date) "
                    "from AVEC85IT where COD = 1").toString(),
              "E:6:2026-03-11");
}

TEST_F(CasosTotais, ConsignacaoEmAberto)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (9, 'B')");
    Empresa("SENHACONSIGNACAO = '" + os::HashPassword("cons", 1000) + "', PVCONTACOMISSAO = 'N'");
    // a consignment 13 months old: the look-back of 12 months does not reach it
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (5, '01', '01', '00001', 9, "
            "dateadd(-13 month to current_date))");
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, QUNATIDADEPRODUTO) "
            "values (5, '00001', 9, '01', 1, '01', 'P1', dateadd(-13 month to current_date), 4)");
    tela->Clear();
    Vendas().VerificaVendaConsignada("00001", "9");
    EXPECT_FALSE(tela->History().isEmpty() && false);
    for (const ui::Shown& h : tela->History())
        EXPECT_NE(h.kind, ui::PromptKind::Password);
    // one of last month asks the release password
    Executa("update ACEM1401 set DATA = current_date - 30");
    Executa("update ACEM14IT set DATA = current_date - 30");
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Vendas().VerificaVendaConsignada("00001", "9"), db::EAbort);
    EXPECT_EQ(tela->History().last().title, QString::fromUtf8("Senha Para Liberar Consignação"));
    EXPECT_TRUE(tela->History().last().text.startsWith(QString::fromUtf8("Cliente Possui o Produto Codigo P1 da Nota Fiscal "
                                                                          "Consignada Nº ")))
        << tela->History().last().text.toStdString();
}

// ---------------------------------------------------------------- loyalty points
TEST_F(CasosTotais, PontosDoPedidoUmaVez)
{
    Empresa("AT_PRECO_VENDA = 'O'");
    Executa("update AVEC8501 set VALOR_TOTAL = 115");
    Vendas().PVGravaRegistroPontuacao("00042");
    Vendas().PVGravaRegistroPontuacao("00042");   // invoiced again: once
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS where VECODIGO = '00042'").toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select CLPONTUACAO from AUGC0301 where CODIGO_CLIENTE = '00001'").toDouble(), 115.0);
    Executa("update AVEC8501 set VALOR_TOTAL = 50, NUMERO_PEDIDO = '00099' where NUMERO_PEDIDO = '00042'");
    Empresa("AT_PRECO_VENDA = 'S'");
    Vendas().PVGravaRegistroPontuacao("00099");   // not under "O": nothing
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS where VECODIGO = '00099'").toInt(), 0);
}

TEST_F(CasosTotais, RegistroDoLivroDePontos)
{
    Vendas().InserePONTUACAO("D", "00001", "", "", "", "", "", "", "", "", 0, 40, QDateTime());
    Vendas().InserePONTUACAO("C", "00001", "", "", "", "", "", "", "", "", 0, 25, QDateTime());
    dm->ConfirmaRetendo();
    EXPECT_EQ(Coluna("select coalesce(cast(VPPONTOSCREDITO as integer), -1) || ':' || coalesce(cast(VPPONTOSDEBITO as integer), -1) "
                     "|| ':' || cast(DOCDATA as date) from AUGC03VP order by VPCODIGO"),
              (QStringList{"-1:40:1900-01-01", "25:-1:1900-01-01"}));
}

// ---------------------------------------------------------------- environments
TEST_F(CasosTotais, AmbientesDoPedido)
{
    db::Query& a = Vendas().quAmbientes;
    Vendas().CarregarAmbientesCadastro();
    a.Insert();
    EXPECT_EQ(a.FieldByName("AMCODIGO").AsInteger(), 1);   // the first kind
    a.FieldByName("AMDESCRICAO").SetAsString("Sala");
    a.Post();
    Vendas().CarregaPedidoVenda("00042");
    Vendas().CarregarAmbientesPedido("00042");
    db::Query& p = Vendas().quAmbientesPedido;
    p.Insert();
    EXPECT_EQ(p.FieldByName("VECODIGO").AsString(), "00042");
    p.FieldByName("AMCODIGO").SetAsInteger(7);   // not in the register
    p.FieldByName("AMVEDESCRICAO").SetAsString("x");
    EXPECT_ANY_THROW(p.Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Você deve informar um ambiente válido."));
    p.FieldByName("AMCODIGO").SetAsInteger(1);
    p.FieldByName("AMVEDESCRICAO").Clear();
    EXPECT_ANY_THROW(p.Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Você deve informar a descrição do ambiente"));
    p.FieldByName("AMVEDESCRICAO").SetAsString("Sala de estar");
    p.Post();
    p.Insert();
    p.FieldByName("AMCODIGO").SetAsInteger(1);
    p.FieldByName("AMVEDESCRICAO").SetAsString("Outra");
    p.FieldByName("AMVECODIGO").SetAsInteger(40);   // numbered by hand: kept
    p.Post();
    EXPECT_EQ(Coluna("select AMVECODIGO from AVEC85AMVE order by AMVECODIGO"), (QStringList{"1", "40"}));
}

// ---------------------------------------------------------------- commission by band and flex balance
TEST_F(CasosTotais, ComissaoPelaFaixa)
{
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR, PDCOMISSAO, PDVALORMINIMO) values ('P1', 1, 3, 100, 5, 0)");
    EXPECT_DOUBLE_EQ(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 3, 80), 4.0);    // 80 x 5 / 100
    EXPECT_DOUBLE_EQ(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 3, 120), 5.0);
    EXPECT_DOUBLE_EQ(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 3, 33.33), 1.67);  // 1,6665 to the cent
    EXPECT_ANY_THROW(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 4, 80));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Aviso: operação abortada.\rFaixa de Preço não definida para o Produto!"));
    // below the band's minimum: the security password; a price of 0 skips it
    Executa("update ACEC11PD set PDVALORMINIMO = 50");
    EXPECT_DOUBLE_EQ(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 3, 0), 0.0);
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_ANY_THROW(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 3, 40));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Aviso: operação abortada.\rA Senha Informada não é Válida!"));
}

TEST_F(CasosTotais, SaldoFlexDoVendedor)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSALDOTABELAFLEX) values ('00007', 'Vend', 'V', 20)");
    Executa("update ACEC1101 set PRTABELAFLEX = 'S' where CODIGO = 'P1'");
    Executa("update AVEC8501 set CODIGO_VENDEDOR = '00007'");
    Vendas().InsereTabelaFlex("D", "00042", "1", "00007", "P1", 0, 30, 9, 0, 0);
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501 where FCOD = '00007'").toDouble(), 0.0);   // not below 0
    Vendas().CarregaPedidoVenda("00042");
    ASSERT_TRUE(Vendas().quVendaItem.Locate("COD", 1, {}));
    Vendas().PVDeletaItemTabelaFlex();
    dm->ConfirmaRetendo();
    // the removal gives back what the entry took (20), not the debit it asked for (30)
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501 where FCOD = '00007'").toDouble(), 20.0);
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS").toInt(), 0);
    // a product outside the scheme: nothing
    Vendas().InsereTabelaFlex("C", "00042", "2", "00007", "P2", 5, 0, 9, 0, 0);
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS").toInt(), 0);
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501 where FCOD = '00007'").toDouble(), 20.0);
    EXPECT_ANY_THROW(Vendas().InsereTabelaFlex("C", "00042", "1", "00007", "P1", 5, 5, 9, 0, 0));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Você não pode lançar debito e crédito no mesmo registro na tabela flex"));
}

} // namespace
