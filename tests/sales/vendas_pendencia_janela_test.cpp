// The pending-order window offscreen on a real database: the pending order created beside the open one, the
// item rules typed into its grid (code, collection price, discount schemes, item total), its header totals
// and the status bar.
#include "BancoVendas.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasPendencia.h"
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QString>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh database fixture and a fresh window over it. The rows seeded in SetUp are
// the inputs behind the worked figures below, so changing a price, rate or RAMO here changes the
// expected totals and discounts.
class JanelaPendencia : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // The status bar texts are compared literally, as in "R$ 1.234,56", so the comma decimal
        // and dot grouping are fixed before the window is built instead of being taken from the
        // machine.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana Lima', 'SP', '003')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, DESCONTO) values "
                "('P1', 'Produto P1', 10, 'UN', 0)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, DESCONTO, PERCENTUAL_ICMS, AIQ_IPI) "
                "values ('P2', 'Produto P2', 10, 'UN', 0, 10, 5)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, DESCONTO, PERCENTUAL_ICMS, AIQ_IPI) "
                "values ('P3', 'Produto P3', 5, 'UN', 0, 18, 0)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, DESCONTO, PERCENTUAL_ICMS, AIQ_IPI) "
                "values ('P4', 'Produto P4', 4.10, 'UN', 0, 0, 15)");
        // Neutral starting settings. A test overrides a single one after the window already exists
        // and still sees its effect, so these values must not be cached when the window is
        // constructed.
        Empresa("CLAPENASPERMITIDO = 'N', PVNUMERO = null, AT_PRECO_VENDA = null");
        janela = std::make_unique<TfmVendasPendencia>();
        fmVendasPendencia = janela.get();
    }
    void TearDown() override
    {
        // The window goes before the base teardown because its query works on the test's database.
        // No event loop runs here, so objects released with deleteLater are flushed explicitly by
        // the next line.
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoVendas::TearDown();
    }
    // Valid only while janela holds a window; after janela.reset() this would dereference null.
    db::Query& Q() { return janela->quPendencia; }
    // Enters one item the way the grid does: the code goes through SetText, so its field rules run
    // ("p1" is stored as "P1"), and Post completes the row.
    void Digita(const QString& codigo, double quantidade, double desconto = -1)
    {
        Q().Append();
        Q().FieldByName("CODIGO").SetText(codigo);
        // A negative discount leaves the field untouched, so whatever the item rules put there
        // remains. Zero is different: it is written as an explicit 0 %.
        if (desconto >= 0)
            Q().FieldByName("DESCONTO").SetAsFloat(desconto);
        Q().FieldByName("QUANTIDADE").SetAsFloat(quantidade);
        Q().Post();
    }
    std::unique_ptr<TfmVendasPendencia> janela;
};

TEST_F(JanelaPendencia, CriaComOVendedorEGravaOItemComSeuTotal)
{
    const QString numero = janela->AbrePendencia("00001", "V0001", "", "", "");
    ASSERT_FALSE(numero.isEmpty());
    // A retaining commit keeps the transaction context open, so the window's query can go on to
    // take the item entered below.
    dm->IBTransaction1.CommitRetaining();
    // The three columns are joined into one value; in SQL a null in one of them makes the whole
    // result null, so a missing column fails the comparison too.
    EXPECT_EQ(Valor("select OPERACAO || '/' || AUX2 || '/' || CODIGO_VENDEDOR from AVEC8501 where NUMERO_PEDIDO = '" +
                    numero + "'").toString(),
              "00000/0/V0001");
    EXPECT_EQ(janela->findChild<QLabel*>("laCliente")->text(), "Ana Lima");
    Digita("p1", 2, 10);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select CODIGO from AVEC85IT").toString(), "P1");
    // TOTAL_UNIT holds the whole row's net amount, not a unit price: 2 x 10,00 less 10 % gives 18.
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT").toDouble(), 18);
    // 2 x 10,00 = 20,00 less its discount 2 x 10,00 x 10 % = 2,00
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501").toDouble(), 18);
    EXPECT_DOUBLE_EQ(Valor("select coalesce(DESCONTO_GERAL, 0) from AVEC8501").toDouble(), 2);
    EXPECT_EQ(janela->Rodape().Panels(0).Text(), "Total de Itens 1");
}

// The pending order is numbered without the seller: under the seller's numbering it gets no number of the
// seller's and is not created.
TEST_F(JanelaPendencia, NumeraSemOVendedor)
{
    Empresa("PVNUMERO = 'V'");
    // The seller is passed here and creation is still refused, with the message shown before
    // EAbort is thrown.
    EXPECT_THROW(janela->AbrePendencia("00001", "V0001", "", "", ""), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Nessa opção é obrigatório informar o vendedor.")));
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where OPERACAO = '00000'").toInt(), 0);
    tela->Clear();
}

struct ItemDigitado {
    const char* codigo;
    double quantidade, desconto;
};

// One order and its expected header: the amounts are in currency, while desconto here is the
// summed amount, unlike the percentage in ItemDigitado. nome becomes part of the test name, so it
// must be unique and use only letters, digits and underscores.
struct CasoTotais {
    const char* nome;
    std::vector<ItemDigitado> itens;
    double total, desconto, icms, ipi;
    const char* rodape;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoTotais.
void PrintTo(const CasoTotais& c, std::ostream* os) { *os << c.nome; }

// The fixture already descends from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TotaisDaPendencia : public JanelaPendencia, public ::testing::WithParamInterface<CasoTotais> {};

// The header totals of the pending order over its items: discount = quantity x value x discount %, total =
// quantity x value less that discount, ICMS = quantity x (value + its IPI) x ICMS %, IPI = quantity x value x
// IPI %; the status bar shows the count and the total.
TEST_P(TotaisDaPendencia, CabecalhoPelosItens)
{
    const CasoTotais& c = GetParam();
    const QString numero = janela->AbrePendencia("00001", "", "", "", "");
    for (const ItemDigitado& i : c.itens)
        Digita(i.codigo, i.quantidade, i.desconto);
    dm->IBTransaction1.CommitRetaining();
    const QString onde = " from AVEC8501 where NUMERO_PEDIDO = '" + numero + "'";
    // The tolerance absorbs binary rounding but is finer than the fourth decimal place, so an IPI
    // of 1,845 rounded to 1,85 would fail.
    EXPECT_NEAR(Valor("select VALOR_TOTAL" + onde).toDouble(), c.total, 0.00001);
    EXPECT_NEAR(Valor("select DESCONTO_GERAL" + onde).toDouble(), c.desconto, 0.00001);
    EXPECT_NEAR(Valor("select VALOR_ICMS" + onde).toDouble(), c.icms, 0.00001);
    EXPECT_NEAR(Valor("select VALOR_IPI" + onde).toDouble(), c.ipi, 0.00001);
    // The panel counts rows, not units: 2 of P2 and 3 of P3 show 2.
    EXPECT_EQ(janela->Rodape().Panels(0).Text(), "Total de Itens " + QString::number(c.itens.size()));
    EXPECT_EQ(janela->Rodape().Panels(1).Text(), QString::fromUtf8(c.rodape));
}

// P2 carries both rates, so it exercises ICMS over a base that includes IPI; P3 has ICMS alone and
// P4 IPI alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisDaPendencia,
    ::testing::Values(
        // 2 x 10,00 at 10 % discount, ICMS 10 %, IPI 5 %: discount 2,00; total 20 - 2 = 18,00;
        // ICMS 2 x (10 + 0,50) x 10 % = 2,10; IPI 2 x 10 x 5 % = 1,00.
        CasoTotais{"um_item", {{"P2", 2, 10}}, 18.00, 2.00, 2.10, 1.00, "Valor Total R$ 18,00"},
        // and 3 x 5,00 without discount, ICMS 18 %, no IPI: discount 2,00; total 20 + 15 - 2 = 33,00;
        // ICMS 2,10 + 3 x 5 x 18 % = 2,10 + 2,70 = 4,80; IPI 1,00.
        CasoTotais{"dois_itens", {{"P2", 2, 10}, {"P3", 3, 0}}, 33.00, 2.00, 4.80, 1.00, "Valor Total R$ 33,00"},
        // 3 x 4,10 at IPI 15 %: IPI 3 x 4,10 x 15 % = 1,845, written as a currency value (four places), not
        // brought to the cent; total 12,30 (the IPI is not in it); no discount, no ICMS.
        CasoTotais{"ipi_em_quatro_casas", {{"P4", 3, 0}}, 12.30, 0.00, 0.00, 1.845, "Valor Total R$ 12,30"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaPendencia, NumeroLongoAvisaCarregaETemTotais)
{
    // The header starts with a total of 0, so the 1234.56 read at the end can only come from
    // recalculating over the item while loading.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, OPERACAO, AUX2, VALOR_TOTAL) values "
            "('123456', '00001', '00000', '0', 0)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, DESCONTO) values "
            "('123456', 1, 'P1', 1, 1234.56, 1234.56, 0)");
    // The six-character number brings up the message, yet loading continues and returns true: here
    // it is a warning, not a refusal.
    EXPECT_TRUE(janela->CarregarPendencia("123456", "00001"));
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Número Inválido.")));
    EXPECT_EQ(Q().RecordCount(), 1);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501").toDouble(), 1234.56);
    EXPECT_EQ(janela->Rodape().Panels(1).Text(), "Valor Total R$ 1.234,56");
}

// The code "COL" plus "123" selects the products whose COD_EMB_COLECAO is 123. The price is their
// sum, 10 + 15 = 25, not the 1 stored on the collection's own row.
TEST_F(JanelaPendencia, CodigoDeColecaoEmMaiusculasComOPrecoDaColecao)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('COL123', 'Colecao', 1, 'UN')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('C1', 'Camisa', 10, '123')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('C2', 'Calca', 15, '123')");
    janela->AbrePendencia("00001", "", "", "", "");
    Digita("col123", 1);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "COL123");
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR").AsFloat(), 25);
}

TEST_F(JanelaPendencia, ProdutoNaoCadastradoRecusado)
{
    janela->AbrePendencia("00001", "", "", "", "");
    Q().Append();
    // The refusal comes when the code is entered, before any Post; the Cancel below then drops the
    // row begun by Append.
    EXPECT_THROW(Q().FieldByName("CODIGO").SetText("XX"), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto não cadastrado.")));
    Q().Cancel();
}

// The fields follow the argument order of DescontoPendencia; d is the incoming discount, returned
// unchanged when no rule applies.
struct CasoDesconto {
    const char* nome;
    const char* esquema;
    const char* ramo;
    const char* grupo;
    const char* tipo;
    double d, esperado;
};
// The rule is a plain function of its arguments, so this suite needs neither the database nor the
// window.
class DescontoDaPendencia : public ::testing::TestWithParam<CasoDesconto> {};

TEST_P(DescontoDaPendencia, PrimeiraRegraQueServe)
{
    const CasoDesconto& c = GetParam();
    EXPECT_DOUBLE_EQ(DescontoPendencia(c.esquema, c.ramo, c.grupo, c.tipo, c.d), c.esperado);
}

// Under scheme 2 an incoming 43 depends on tipo: 1 gives 30, 2 gives 20 and 7 gives 27. An
// incoming 12 matches nothing and stays 12. Under scheme 1 group 001 gives 27 for tipo 2 and 30
// for tipo 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescontoDaPendencia,
    ::testing::Values(CasoDesconto{"ramo_003", "2", "003", "010", "1", 5, 20},
                      CasoDesconto{"grupo_e_tipo_2", "2", "010", "004", "2", 5, 27},
                      CasoDesconto{"d43_tipo_1", "2", "010", "010", "1", 43, 30},
                      CasoDesconto{"d43_tipo_2", "2", "010", "010", "2", 43, 20},
                      CasoDesconto{"d43_outro_tipo", "2", "010", "010", "7", 43, 27},
                      CasoDesconto{"d53", "2", "010", "010", "7", 53, 35},
                      CasoDesconto{"sem_regra", "2", "010", "010", "7", 12, 12},
                      CasoDesconto{"esquema1_001_tipo_2", "1", "", "001", "2", 5, 27},
                      CasoDesconto{"esquema1_001", "1", "", "001", "1", 5, 30},
                      CasoDesconto{"esquema1_002", "1", "", "002", "2", 5, 35},
                      CasoDesconto{"esquema1_outro", "1", "", "009", "2", 5, 5}),
    [](const auto& i) { return std::string(i.param.nome); });

// No discount is typed and P1 has 0 on file, so the 20 comes from scheme 2 meeting the client's
// RAMO 003.
TEST_F(JanelaPendencia, EsquemaDoisPeloRamoDoCliente)
{
    Empresa("AT_PRECO_VENDA = '2'");
    janela->AbrePendencia("00001", "", "", "", "");
    Digita("P1", 1);
    EXPECT_DOUBLE_EQ(Q().FieldByName("DESCONTO").AsFloat(), 20);
}

// The order window's button creates the pending order once and keeps its number in the open order.
TEST_F(JanelaPendencia, BotaoDoPedidoGuardaONumero)
{
    // The fixture's window is released first, so the one seen through fmVendasPendencia below is
    // the window opened by the call under test.
    janela.reset();
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO) values "
            "('00007', '01', '0', '00001', '1', '01')");
    Vendas().CarregaPedidoVenda("00007");
    QString visto;
    // AbrirPendenciaPedido blocks while its window is open. The timer is queued beforehand and
    // fires inside that window's event loop, where it reads the number and closes the window so
    // the call can return.
    QTimer::singleShot(0, [&] {
        if (fmVendasPendencia) {
            visto = fmVendasPendencia->Numero();
            fmVendasPendencia->Close();
        }
    });
    AbrirPendenciaPedido();
    EXPECT_FALSE(visto.isEmpty());
    // The open order keeps the link in NUMERO_O_COM, which must equal the number the window
    // showed.
    EXPECT_EQ(Valor("select NUMERO_O_COM from AVEC8501 where NUMERO_PEDIDO = '00007'").toString(), visto);
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '" + visto + "'").toString(), "00000");
}

} // namespace
