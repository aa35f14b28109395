// Order totals, the item total by every rounding rule, the calculated fields, the simulation check and the queue
// refusals beside those of the totals and queue tests, each figure worked out by hand beside it.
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

// Keeps one order, 00042, whose total the cases build on: items 60 + 40, IPI 3, AUX1 15 and
// expense 7, less the discount of 10, make 115. Changing any of these figures shifts the expected
// values of most totals cases below.
class CasosTotais : public BancoVendas {
public:
    // Adds to the base rows the operation, the payment term and the two products that order 00042
    // refers to. The weights differ between net and gross, and between P1 and P2, so that a mix-up
    // shows in the weight sums.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, OFSOMARFRETE) values (2, '2', 'VENDA', '5102', 'S')",
            "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, PESO_MERCADORIA, PESO_BRUTO) values "
            "('P1', 'Um', 10, 8, 0.5, 0.75)",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PESO_MERCADORIA, PESO_BRUTO) values "
            "('P2', 'Dois', 10, 1, 2)"};
    }
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE) values ('00001', 'Ana', 'SP', '1')");
        // PVMARKUPCOLORIR = 0 and PVLIBERATOTALITEM = null are the neutral start: no fixed cost,
        // and every item counted. Cases switch on what they study.
        Empresa("PVIMPOSTO = null, PRCADASTRO = 'R', PVCONTACOMISSAO = 'N', NFPESOQUANTIDADE = null, "
                "PVLIBERATOTALITEM = null, NFDADOSRODAPE = null, GPITEMGENERICO = null, UGESPECIFICOEMPRESA = 0, "
                "PVMARKUPCOLORIR = 0, MODOPROCURAOPERACAO = null, PVMOSTRACMV = null");
        // 60,00 with IPI 5 % (3,00) and a cost of 8 x 6 = 48; 40,00 without IPI and a cost of 0,5 x 4 = 2
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "FRETE, AUX1, DESCONTO_GERAL, VEVALORDESPESA) values ('00042', '01', '0', '00001', '2', '01', '2', 15, "
                "10, 7)");
        // VEITCMV is a cost per unit, so it is multiplied by the quantity: 8 here, 0.5 on the next
        // item.
        Item(1, "P1", 6, 10, ", IPI, VEITCMV, VEITCOMISSAO", ", 5, 8, 10");
        Item(2, "P2", 4, 10, ", IPI, VEITCMV, VEITCOMISSAO", ", 0, 0.5, 0");
    }
    // Works on order 00042 only. The extra columns and values each begin with a comma and must
    // match in number; a column left out, such as IPI, stays null and adds nothing to the total.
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
    // The cases read the figures from the current row of quVenda and then call Cancel, which drops
    // whatever is still unposted, before they change options and load the order again. Reading
    // after the Cancel would no longer show the computed values.
    void Totaliza()
    {
        Vendas().CarregaPedidoVenda("00042");
        Vendas().PedidoVendaAtualizarTotalizador();
    }
};

TEST_F(CasosTotais, CustoFinanceiroEFixo)
{
    // The 5 becomes the fixed cost percentage. PRCADASTRO is taken off the 'R' that SetUp writes.
    Empresa("PRCADASTRO = null, PVMARKUPCOLORIR = 5");
    Executa("update AFVT0101 set TVCUSTOFINANCEIRO = 2");
    // With the extras at zero, the base for both percentages is just the items plus IPI, 103.
    Executa("update AVEC8501 set AUX1 = 0, DESCONTO_GERAL = 0, VEVALORDESPESA = 0");
    Totaliza();
    // 100 + 3 = 103; financial 2 % = 2,06; fixed 5 % = 5,15; profitability 0 - 2,06 - 5,15 = -7,21
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 103.0);
    // A tolerance is used because 2 % and 5 % of 103 have no exact binary form.
    EXPECT_NEAR(Campo("VEVALORCUSTOFINANCEIRO"), 2.06, 1e-9);
    EXPECT_NEAR(Campo("VEVALORCUSTOFIXO"), 5.15, 1e-9);
    EXPECT_NEAR(Campo("VEVALORRENTABILIDADE"), -7.21, 1e-9);
    // the percentages of the total: 2,06 x 100 / 103 = 2,0 exactly; 5,15 x 100 / 103 = 5
    EXPECT_NEAR(Campo("VEVALORCUSTOFINANCEIROPERC"), 2.0, 1e-9);
    EXPECT_NEAR(Campo("VEVALORCUSTOFIXOPERC"), 5.0, 1e-9);
    V().Cancel();
}

TEST_F(CasosTotais, ItensCanceladosEColecaoFechadaFora)
{
    // Items 3 and 4 each carry one reason for being left out: a delivery mark 'C' and the
    // closed-collection note. Neither has IPI, so they bring in exactly 20 and 30.
    Item(3, "P2", 1, 20, ", VEITENTREGA", ", 'C'");
    Item(4, "P2", 1, 30, ", OBS", ", 'COLECAO FECHADA'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL"), 165.0);   // every item counts: 115 + 20 + 30
    V().Cancel();
    // Both options change together and both items drop out, 165 - 20 - 30 = 115, so this case does
    // not tell which option removes which item.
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
    // With 'Q' the product weights are ignored and the quantities are summed, 6 + 4 = 10, for net
    // and gross alike.
    Empresa("NFPESOQUANTIDADE = 'Q'");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VEPESOLIQUIDO"), 10.0);
    EXPECT_DOUBLE_EQ(Campo("VEPESOBRUTO"), 10.0);
    V().Cancel();
    Empresa("NFPESOQUANTIDADE = 'M'");
    // Under 'M' the weights stored on the order must survive. 1.25 and 2.5 differ from the results
    // of both other modes, so any recalculation would show.
    Executa("update AVEC8501 set VEPESOLIQUIDO = 1.25, VEPESOBRUTO = 2.5");
    Totaliza();
    EXPECT_DOUBLE_EQ(Campo("VEPESOLIQUIDO"), 1.25);
    EXPECT_DOUBLE_EQ(Campo("VEPESOBRUTO"), 2.5);
    V().Cancel();
}

// ---------------------------------------------------------------- the item total
struct CasoTotalItem {
    // Becomes the suffix of the test name, so it has to be unique in the table and hold only
    // letters, digits and underscores.
    const char* nome;
    // Quantity, unit value and discount; the discount is a percentage, so 10 on 10.555 leaves
    // 9.4995.
    double q, v, d;
    const char* trunca;      // PVTRUNCAVALOR
    const char* unitarioNF;  // VALORUNITARIONF
    const char* nfe;
    double esperado;
};
// Needs no database: the calculation works on the ItemTotal alone, so the base is the plain
// parameterised test and not BancoVendas.
class CasosTotalItem : public ::testing::TestWithParam<CasoTotalItem> {};

TEST_P(CasosTotalItem, Total)
{
    const CasoTotalItem& c = GetParam();
    ItemTotal it;
    it.quantidade = c.q;
    it.valor = c.v;
    it.desconto = c.d;
    // Together with nfQtdeImpressa = "N" below, this makes the real quantity count and not the
    // printed one, which leaves the rounding rule as the only thing that varies.
    it.opcaoManual = "N";
    it.truncaValor = c.trunca;
    it.valorUnitarioNF = c.unitarioNF;
    it.nfe = c.nfe;
    it.nfQtdeImpressa = "N";
    // The tolerance is far below the 0.001 that separates 30.999 from 31.00, so a wrong rounding
    // rule cannot slip through.
    EXPECT_NEAR(CalculaValorTotalUnitarioPed(it), c.esperado, 1e-9);
}

// The rules differ in what they round. "C" rounds the unit value first: 10.333 becomes 10.33, and
// 9.4995 becomes 9.50 where a cut would give 9.49 and 28.47. "A" acts only with "5": without a
// discount it rounds the product, since 3 x 10.33 would be 30.99 and not 31.00. In the discounted
// "A" row, rounding the unit or the product gives 28.50 either way.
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
    // The total is the return value, while the other figures are written into the same struct, so
    // each check below depends on this call having run.
    const double t = CalculaValorTotalUnitarioPed(it);
    EXPECT_NEAR(t, 28.4985, 1e-9);
    // 31.665 has no exact binary form, so this also pins that Arredonda2 takes such a half
    // upwards.
    EXPECT_NEAR(it.valorBruto, 31.67, 1e-9);          // Arredonda2(31,665): 31,67
    EXPECT_NEAR(it.valorComDesconto, 9.4995, 1e-9);
    EXPECT_NEAR(it.valorDesconto, 3.17, 1e-9);        // Arredonda2(31,67 - 28,4985 = 3,1715)
    EXPECT_NEAR(it.valorUnitTrib, 15.835, 1e-9);      // Arredonda4(31,67 / 2)
    // Based on the full unit value, not on the discounted 9.4995, and left unrounded.
    EXPECT_NEAR(it.valorDescCond, 1.58325, 1e-9);     // 5 % x 10,555 x 3
    // a total typed by hand comes back untouched, its outputs not written
    ItemTotal manual = it;
    // This flag makes totalAtual win over quantity, value and discount, which would still give
    // 28.4985.
    manual.totalAlterado = "S";
    manual.totalAtual = 25;
    // -1 is a marker the calculation could not produce from these inputs; finding it afterwards
    // proves the early return.
    manual.valorBruto = -1;
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(manual), 25.0);
    EXPECT_DOUBLE_EQ(manual.valorBruto, -1.0);
    // the printed quantity stands for the quantity unless the option is "N"
    ItemTotal impresso;
    impresso.quantidade = 3;
    impresso.valor = 10;
    impresso.quantidadeImpressa = 4;
    // With "I" the printed 4 units count, 4 x 10 = 40.
    impresso.opcaoManual = "I";
    impresso.nfe = "N";
    impresso.nfQtdeImpressa = "S";
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(impresso), 40.0);
    // nfQtdeImpressa stays "S", so opcaoManual = "N" alone brings back the real quantity, 3 x 10 =
    // 30.
    impresso.opcaoManual = "N";
    EXPECT_DOUBLE_EQ(CalculaValorTotalUnitarioPed(impresso), 30.0);
    // a tributary quantity of 0: no tributary value
    EXPECT_DOUBLE_EQ(impresso.valorUnitTrib, 0.0);
}

// ---------------------------------------------------------------- calculated fields
TEST_F(CasosTotais, SituacaoDoPedido)
{
    // Ties document 123 to the order through COD_PEDIDO. It exists during every case, yet only the
    // 'S' case names it, padded to 000123: the state comes from the order's own columns and not
    // from the existence of a document.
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
    // The cases also fix the precedence: operation 00000 is looked at before the print mark, and a
    // destination order wins over "not printed". An unknown mark such as 'X' gives an empty text,
    // not an error.
    for (const Caso& c : casos) {
        // An empty string in the table stands for SQL null, so the quotes are added only when
        // there is a value.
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
    // The padding belongs to the expected text: the operation code and the nature are each filled
    // to five characters, as in "2    " and "5102 ". 'I' puts the codes first, 'D' the
    // description, and the other mode tried shows the description alone.
    struct Caso { const char* modo; const char* texto; };
    const Caso casos[] = {
        {"I", "2    -5102 -VENDA"},
        {"D", "VENDA                                        -2    -5102 "},
        {"X", "VENDA"},
    };
    for (const Caso& c : casos) {
        // Set before the order is loaded, so the calculated text is built under the new mode.
        Empresa(QString("MODOPROCURAOPERACAO = '%1'").arg(c.modo));
        Vendas().CarregaPedidoVenda("00042");
        EXPECT_EQ(V().FieldByName("DESC_OPERACAO").AsString(), QString(c.texto)) << c.modo;
    }
}

TEST_F(CasosTotais, CamposCalculadosDoItem)
{
    Empresa("PVMOSTRACMV = 'S'");
    Executa("update AVEC85IT set VEQUANTIDADEIMPRESSA = 4, VEITENTREGATOTAL = 6, VEITENTREGAQUANTIDADE = 2.5 where COD = 1");
    // Total and cost are written straight to the order and the totalizer is not run, so the header
    // fields are checked against known stored figures.
    Executa("update AVEC8501 set VALOR_TOTAL = 115, VEVALORTOTALCMV = 46");
    Vendas().CarregaPedidoVenda("00042");
    db::Query& i = Vendas().quVendaItem;
    // ASSERT stops the case here if the item is missing; otherwise the checks below would read
    // whichever row happened to be current.
    ASSERT_TRUE(i.Locate("COD", 1, {}));
    // The net unit value comes from the stored item total divided by the quantity, and the printed
    // one below from the same total divided by the printed quantity.
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorLiquido").AsFloat(), 10.0);          // 60 / 6
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorLiquidoImpresso").AsFloat(), 15.0);  // 60 / 4
    EXPECT_DOUBLE_EQ(i.FieldByName("veitEntregaSaldo").AsFloat(), 3.5);           // 6 - 2,5
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCMVTotal").AsFloat(), 48.0);         // 8 x 6
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCMVDiferenca").AsFloat(), 12.0);     // 60 - 48
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCMVMarkup").AsFloat(), 1.25);        // 60 / 48
    // The 8 is both PCO_CUSTO of P1 and VEITCMV of this item, so this figure does not tell which
    // of the two is read.
    EXPECT_DOUBLE_EQ(i.FieldByName("veitValorCustoDif").AsFloat(), 25.0);         // (10 / 8 - 1) x 100
    EXPECT_DOUBLE_EQ(V().FieldByName("VEVALORCMVDIFERENCA").AsFloat(), 69.0);     // 115 - 46
    EXPECT_DOUBLE_EQ(V().FieldByName("VEVALORCMVMARKUP").AsFloat(), 2.5);         // 115 / 46
}

// ---------------------------------------------------------------- payment-term tables
class CasosTabelaVencimento : public BancoVendas {
public:
    db::Query& T() { return Vendas().quTabVenc; }
    db::Field& Campo(const char* c) { return T().FieldByName(c); }
    // Leaves a new row in insert state. The caller has to finish with Cancel, or the unposted row
    // stays pending in the dataset.
    void Nova(const QString& codigo)
    {
        // The dataset has to be open before Insert; the empty argument asks for no particular
        // code.
        Vendas().CarregaTabelaVencimento({});
        T().Insert();
        Campo("CODIGO").SetAsString(codigo);
        Campo("DESCRICAO").SetAsString("Teste " + codigo);
    }
};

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
    // The field holds the short code and DisplayText gives the wording. The same letter reads
    // differently by field: 'D' is a discount value in one and a working day in another, so the
    // texts cannot share one list.
    for (const Caso& c : casos) {
        Campo(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(Campo(c.campo).DisplayText(), QString::fromUtf8(c.texto)) << c.campo << " " << c.codigo;
    }
    // Drops the inserted row, so no half-filled payment term is stored.
    T().Cancel();
}

// ---------------------------------------------------------------- instalment simulation
class CasosSimulacao : public CasosTotais {
public:
    // One instalment of customer 00001. diasEmissao moves the issue date back from today, and seq
    // tells the instalments of one document apart. An empty situacao is stored as null. Each arg
    // call fills the lowest number left, so %6 takes seq although it stands early in the text.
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
    // The simulated document is "S" followed by the order number; the check receives only 00042
    // and has to find these rows from it. The two instalments add up to 60 + 40 = 100.
    Simulada("S00042", 60, "V");
    Simulada("S00042", 40, "V", 0, "01", 2);
    Vendas().PVVerificaSimulacaoDiferenteCR("00042");   // 100,00 both, cut to the cent
    // One cent is enough to refuse: 100.01 against 100.00, where 100.004 still passed.
    Executa("update AVEC8501 set VALOR_TOTAL = 100.01");
    EXPECT_ANY_THROW(Vendas().PVVerificaSimulacaoDiferenteCR("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor das parcelas simuladas difere do total do pedido! Operação abortada."));
    // another table
    Executa("update AVEC8501 set VALOR_TOTAL = 100, TABELA_VENCIMENTO = '02'");
    EXPECT_ANY_THROW(Vendas().PVVerificaSimulacaoDiferenteCR("00042"));
    // made yesterday
    Executa("update AVEC8501 set TABELA_VENCIMENTO = '01'");
    // The total and the payment term agree again at this point, so the date is the only difference
    // left to cause the refusal.
    Executa("update ACRC5001 set DATA_EMISSAO = current_date - 1");
    EXPECT_ANY_THROW(Vendas().PVVerificaSimulacaoDiferenteCR("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Data de Emissão das parcelas simuladas difere da Data Atual! Operação abortada."));
    Empresa("CRSALVASIMULA = 'R'");
    // Earlier refusals left messages behind; without this the empty check below would fail for the
    // wrong reason.
    tela->Clear();
    Vendas().PVVerificaSimulacaoDiferenteCR("00042");   // under "R" the date does not stop it
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
}

// ---------------------------------------------------------------- the print queue
class CasosFila : public CasosTotais {
public:
    void SetUp() override
    {
        // Has to come first: it stores the order and products that the updates below change, and
        // sets options of its own.
        CasosTotais::SetUp();
        Empresa("PVBLOQMINMAXTABVENC = 'S', PVATRASOCLIENTE = null, CLDEFAULT = null, NFVERESTADO = null, CRSALVASIMULA = 'N', "
                "PVPARCIALUNICO = null, PVBAIXARIMPRIMIR = null, ATNOTAPOROS = null, OFVERIFICA = null, CRGERAVISTA = null, "
                "PRLOTERESERVA = null, CLDIASAVISOSERASA = 0, ACEITA_NEGATIVO = 'S'");
        // Plenty against the 6 and 4 units ordered, so lack of stock does not interfere with the
        // queue cases.
        Executa("update ACEC1101 set ESTOQUE = 100");
        Executa("update AVEC8501 set VALOR_TOTAL = 115 where NUMERO_PEDIDO = '00042'");
    }
    // Null and empty both come back as "", which is how the cases recognise an order that is not
    // in the queue.
    QString Situacao() { return Valor("select coalesce(IMPRESSO_NF, '') from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(); }
};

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
        // All four columns are put back before each case, so a refusal can only come from the one
        // assignment that follows.
        Executa("update AVEC8501 set IMPRESSO_NF = null, OPERACAO = '2', AUX2 = '0', BAIXA = 'F' where NUMERO_PEDIDO = '00042'");
        Executa(QString("update AVEC8501 set %1 where NUMERO_PEDIDO = '00042'").arg(c.atribuicao));
        Vendas().CarregaPedidoVenda("00042");
        // Cleared so that the text compared below belongs to this case and not to the one before.
        tela->Clear();
        EXPECT_ANY_THROW(Vendas().EnviaPedidoFilaAbreNota("00042")) << c.atribuicao;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.texto)) << c.atribuicao;
    }
}

TEST_F(CasosFila, PedidoJaFaturado)
{
    Executa("update AVEC8501 set IMPRESSO_NF = 'S'");
    // 'S' refuses a second invoice outright; 'N', tried further down, leaves the decision to the
    // user.
    Empresa("ATNOTAPOROS = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_ANY_THROW(Vendas().PVVerificaPedidoFaturado("00042"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Pedido de vendas já gerou uma nota fiscal!"));
    Empresa("ATNOTAPOROS = 'N'");
    // The answer has to be queued before the call that asks. "Não" ends in db::EAbort, the silent
    // abort, and not in an ordinary error.
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Para gerar outra nota fiscal desse pedido é recomendado"));
    EXPECT_THROW(Vendas().PVVerificaPedidoFaturado("00042"), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Pedido já gerou nota fiscal!")));
}

TEST_F(CasosFila, LotesSeguemAFila)
{
    Empresa("PRLOTERESERVA = 'S'");
    // One lot starts as 'N' and the other as null, to show that both are picked up whatever their
    // mark was.
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, VECODIGO, NSMOVIMENTO) values (1, 'P1', '00042', 'N')");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, VECODIGO, NSMOVIMENTO) values (2, 'P1', '00042', null)");
    Vendas().EnviarPedidoVendaReserva("00042");
    EXPECT_EQ(Situacao(), "N");
    // '-' stands for null, so a lot left unmarked would be seen.
    EXPECT_EQ(Coluna("select coalesce(NSMOVIMENTO, '-') from AUGC50NS order by NSCODIGO"), (QStringList{"B", "B"}));
    Vendas().RetiraPedidoVendaReserva("00042");
    EXPECT_EQ(Situacao(), "");
    // Leaving the queue sets 'N' on both lots; the one that began as null does not go back to
    // null.
    EXPECT_EQ(Coluna("select coalesce(NSMOVIMENTO, '-') from AUGC50NS order by NSCODIGO"), (QStringList{"N", "N"}));
}

TEST_F(CasosTotais, VendaAPrazoParaClienteAVista)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (4, '4')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('03', '30/60', 2, '30')");
    // One instalment on day 0 makes '01' a cash table, against '03' with two instalments starting
    // at 30 days.
    Executa("update AFVT0101 set QUANTAS_VEZES = 1, DIA__INICIAL = '0' where CODIGO = '01'");
    // The lower-case letter pins that the payment type is compared without regard to case.
    Executa("update AUGC0301 set TIPO_PAGAMENTO = 'v'");
    // Kind 2 counts as a credit sale even with the cash table, whereas for kind 4 the table
    // decides.
    EXPECT_TRUE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "2", "01"));    // kind 2
    EXPECT_FALSE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "4", "01"));   // kind 4, a cash table
    EXPECT_TRUE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "4", "03"));    // kind 4, a credit table
    EXPECT_TRUE(Vendas().VendaPrazoTabela("03"));
    EXPECT_FALSE(Vendas().VendaPrazoTabela("01"));
    Executa("update AUGC0301 set TIPO_PAGAMENTO = 'P'");
    // With type 'P' the answer is no even for kind 2 with the credit table, so the customer's type
    // comes before the other two conditions.
    EXPECT_FALSE(Vendas().VendaPrazoClienteOperacaoTabela("00001", "2", "03"));
    // the table changed on such an order
    Executa("update AUGC0301 set TIPO_PAGAMENTO = 'C'");
    Empresa("PVOPERACAOTABELA = null, PRGRUPODESCONTO = null, CLDEFAULT = null, PVDESCACRESCTV = 'N'");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    // The refusal comes from assigning the field, before any Post, which is why the order has to
    // be in edit state first.
    EXPECT_ANY_THROW(V().FieldByName("TABELA_VENCIMENTO").SetAsString("03"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não permitida vendas à prazo para este cliente. Cliente cadastrado com "
                                                     "tipo de pagamento à Vista ou Cheque."));
    V().Cancel();
}

} // namespace
