// The pieces of the run that a table of cases shows best: the series, the line values, the discount ratio,
// the volumes and the lines per invoice.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"

namespace {

using Regras = BancoNotaFiscal;

// Checks single rules of the invoice run, several through tables of cases that pair settings or
// order columns with the values expected. Some tests call a rule alone, such as SerieNotaFiscal or
// RazaoDesconto; the others write an order, generate it with Gera and read the result from
// ACEM1401 and ACEM14IT. Settings and order columns must be written before the search or the run
// that uses them.
struct CasoSerie {
    const char* nome;
    const char* empresa;
    const char* pedido;     // assignment on the order, or ""
    const char* servicos;   // services filter
    bool apenasServicos;
    const char* serie;
};

class Series : public BancoNotaFiscal, public ::testing::WithParamInterface<CasoSerie> {};

TEST_P(Series, SerieDasNotasDoPedido)
{
    const CasoSerie& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    // An empty assignment would leave "set where", which is not valid SQL, so the update is
    // skipped and the order keeps the fixture's values.
    if (*c.pedido)
        Executa(QString("update AVEC8501 set ") + c.pedido + " where NUMERO_PEDIDO = '00042'");
    Pesquisa("00042");
    EXPECT_EQ(regras->SerieNotaFiscal(c.servicos, c.apenasServicos), c.serie);
}

// The cases also fix which setting wins: NFE gives E1 unless UGSERIENFE names another series, and
// NFSERIE = '02' counts alone but gives way to E1 when NFE is on.
INSTANTIATE_TEST_SUITE_P(Casos, Series, ::testing::Values(
    CasoSerie{"padrao", "", "", "", false, "01"},
    CasoSerie{"nfe", "NFE = 'S'", "", "", false, "E1"},
    CasoSerie{"nfe_serie_empresa", "NFE = 'S', UGSERIENFE = 'E3'", "", "", false, "E3"},
    CasoSerie{"serie_do_pedido", "UGESCOLHESERIE = 'S'", "VESERIENF = '02'", "", false, "02"},
    CasoSerie{"nfse_servicos", "NFSE = 'S'", "", "", true, "S1"},
    CasoSerie{"nfserie", "NFSERIE = '02'", "", "", false, "02"},
    CasoSerie{"nfserie_nao_troca_eletronica", "NFSERIE = '02', NFE = 'S'", "", "", false, "E1"},
    CasoSerie{"contrato", "ATSERIECONTRATO = 'CT'", "ACCODIGO = 7", "", false, "CT"},
    CasoSerie{"recibo", "ATNOTARECIBO = 'S'", "VERECIBO = 'S'", "", false, "RC"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The results fit first / (second + first - third): 10 / (90 + 10 - 0) = 0.1 and 10 / (90 + 10 -
// 10) = 10 / 90. With 10, 0, 10 that base is 0, and the ratio must be 0 instead of a division by
// zero.
TEST(RazaoDesconto, SemBaseParaRatearFicaZero)
{
    EXPECT_DOUBLE_EQ(TRegrasNotaFiscal::RazaoDesconto(10, 90, 0), 0.1);
    EXPECT_DOUBLE_EQ(TRegrasNotaFiscal::RazaoDesconto(10, 90, 10), 10.0 / 90.0);
    EXPECT_DOUBLE_EQ(TRegrasNotaFiscal::RazaoDesconto(10, 0, 10), 0);
    EXPECT_DOUBLE_EQ(TRegrasNotaFiscal::RazaoDesconto(0, 90, 10), 0);
}

// The first four numbers go into the order line as given, with total not derived from the others;
// the last three are what the invoice line must hold.
struct CasoValor {
    const char* nome;
    const char* empresa;
    double valor, quantidade, desconto, total;
    const char* item;   // extra item columns assignment, or ""
    double unitario, descontoLinha, totalLinha;
};

class ValoresDaLinha : public BancoNotaFiscal, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValoresDaLinha, UnitarioDescontoETotalDaLinha)
{
    const CasoValor& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    Pedido("00050");
    Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS, DESCONTO, "
                    "VEITOPCAOMANUAL) values ('00050', 1, 'P1', %1, %2, %3, 18, %4, 'N')")
                .arg(c.quantidade)
                .arg(c.valor)
                .arg(c.total)
                .arg(c.desconto));
    if (*c.item)
        Executa(QString("update AVEC85IT set ") + c.item + " where NUMERO_PEDIDO = '00050'");
    ASSERT_TRUE(Gera("00050"));
    EXPECT_DOUBLE_EQ(Valor("select VALOR_UNITARIOPRODUTO from ACEM14IT").toDouble(), c.unitario);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTOPRODUTO from ACEM14IT").toDouble(), c.descontoLinha);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL_UNIT from ACEM14IT").toDouble(), c.totalLinha);
}

// For a price of 100 and a total of 90, VALORUNITARIONF = 5 puts 90 on the line with no discount,
// while 1 keeps 100 and shows the 10. A printed value replaces the order's own: 2 x 7.50 = 15, not
// 20. A negative discount is absorbed in the unit price: 21 / 2 = 10.50.
INSTANTIATE_TEST_SUITE_P(Casos, ValoresDaLinha, ::testing::Values(
    CasoValor{"sem_percentual", "VALORUNITARIONF = 5", 100, 1, 10, 90, "", 90, 0, 90},
    CasoValor{"mostra_desconto", "VALORUNITARIONF = 1", 100, 1, 10, 90, "", 100, 10, 90},
    CasoValor{"valor_impresso", "", 10, 2, 0, 20,
              "VEITOPCAOMANUAL = 'I', VEITENTREGA = 'I', VEQUANTIDADEIMPRESSA = 2, VEITVALORIMPRESSO = 7.50", 7.50, 0, 15},
    CasoValor{"desconto_negativo", "", 10, 2, -5, 21, "", 10.50, 0, 21}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Regras, UnidadeCortadaEmQuatroCaracteres)
{
    LinhaNotaFiscal l;
    l.filial = "01";
    l.movimento = "SemBX";
    l.documento = "000010";
    l.cliente = "00001";
    l.serie = "01";
    l.operacao = "2";
    l.data = QDate::currentDate();
    l.produto = "P1";
    l.unidade = "CAIXA";
    l.quantidade = 1;
    l.valorUnitario = 5;
    l.totalLinha = 5;
    // The line is inserted without a run, so the test opens the unit itself. With movimento
    // "SemBX" the item is still marked BAIXA = 'S', but the stock must stay at 100.
    dm->UmaUnidade("SP_TESTE_LINHA", [&] { regras->InseriItemNotaFiscal(l); });
    EXPECT_EQ(Valor("select UNIDADE_MEDIDA from ACEM14IT where CODIGOPRODUTO = 'P1'").toString(), "CAIX");
    EXPECT_EQ(Valor("select BAIXA from ACEM14IT where CODIGOPRODUTO = 'P1'").toString(), "S");
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 100);
}

TEST_F(Regras, VolumesDoItem)
{
    double v = 0;
    // 10 over 3 is 3.33, and the part left over needs a volume of its own, hence 4. v is reset
    // before the second call so that its 0 comes from the 'Z' setting.
    regras->NFCarregaVolumeItem(3, 10, "D", v, 0, {}, {}, "N");
    EXPECT_DOUBLE_EQ(v, 4);
    Empresa("NFDIVIDEVOLUME = 'Z'");
    v = 0;
    regras->NFCarregaVolumeItem(3, 10, "D", v, 0, {}, {}, "N");
    EXPECT_DOUBLE_EQ(v, 0);
}

struct CasoLimite {
    const char* nome;
    const char* empresa;
    int itens;
    std::vector<int> linhas;   // lines per invoice, in order
};

class LinhasPorNota : public BancoNotaFiscal, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(LinhasPorNota, PedidoDivididoEmNotas)
{
    const CasoLimite& c = GetParam();
    Empresa(c.empresa);
    Pedido("00060");
    for (int i = 1; i <= c.itens; ++i)
        Item("00060", i, "P1", 1, 1.00);
    ASSERT_TRUE(Gera("00060"));
    QStringList contagens;
    for (int n : c.linhas)
        contagens << QString::number(n);
    EXPECT_EQ(Valor("select list(N, ',') from (select count(*) as N from ACEM14IT group by DOCUMENTO order by DOCUMENTO)")
                  .toString(),
              contagens.join(","));
    EXPECT_EQ(Conta("select count(distinct SERIE) from ACEM14IT"), 1);
    // The highest SEQUENCIA is one less than the number of lines, as the numbering starts at 0: 19
    // lines end at 18.
    EXPECT_EQ(Conta("select max(SEQUENCIA) from ACEM14IT where DOCUMENTO = 1"), c.linhas[0] - 1);
}

// A limit of 0 does not mean unlimited: 20 items still split at 19. Only NFCONTINUA keeps all 25
// on one invoice.
INSTANTIATE_TEST_SUITE_P(Casos, LinhasPorNota, ::testing::Values(
    CasoLimite{"dezenove", "PRODUTOSPORNOTAFISCAL = 19", 25, {19, 6}},
    CasoLimite{"continua", "PRODUTOSPORNOTAFISCAL = 19, NFCONTINUA = 'S'", 25, {25}},
    CasoLimite{"sem_limite", "PRODUTOSPORNOTAFISCAL = 0", 20, {19, 1}}),
    [](const auto& i) { return std::string(i.param.nome); });

// Services and products are counted apart, so an invoice with both limits at 2 holds four lines.
// The third of each kind goes to the second invoice, services first on both.
TEST_F(Regras, ServicosEProdutosNoLimiteDeCadaTipo)
{
    Empresa("PRODUTOSPORNOTAFISCAL = 2, NFSERVICOPORNF = 2");
    for (const char* s : {"S1", "S2", "S3"})
        Produto(s);
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO starting with 'S'");
    Pedido("00061");
    int cod = 1;
    for (const char* p : {"S1", "S2", "S3", "P1", "P2", "P3"})
        Item("00061", cod++, p, 1, 1.00);
    ASSERT_TRUE(Gera("00061"));
    EXPECT_EQ(Valor("select list(CODIGOPRODUTO, ',') from (select CODIGOPRODUTO from ACEM14IT where DOCUMENTO = 1 order "
                    "by SEQUENCIA)")
                  .toString(),
              "S1,S2,P1,P2");
    EXPECT_EQ(Valor("select list(CODIGOPRODUTO, ',') from (select CODIGOPRODUTO from ACEM14IT where DOCUMENTO = 2 order "
                    "by SEQUENCIA)")
                  .toString(),
              "S3,P3");
}

TEST_F(Regras, FreteSomadoOuNaoAoTotal)
{
    Pedido("00070");
    Executa("update AVEC8501 set AUX1 = 10 where NUMERO_PEDIDO = '00070'");
    Item("00070", 1, "P1", 3, 10.00);
    ASSERT_TRUE(Gera("00070"));
    EXPECT_DOUBLE_EQ(Valor("select FRETE from ACEM1401").toDouble(), 10);
    // 3 x 10.00 of goods plus the freight of 10.
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401").toDouble(), 40);
}

TEST_F(Regras, OperacaoQueZeraIcmsDoDocumento)
{
    Executa("update AFVC0901 set OFICMSZERO = 'T' where COD_OP = 2");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_ICMS from ACEM1401 where DOCUMENTO = 1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor("select BCI from ACEM1401 where DOCUMENTO = 1").toDouble(), 0);
}

} // namespace
