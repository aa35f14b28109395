// Item entry, discounts, typing, save, checks and stock cases beside those of the item tests, each expected value
// worked out by hand beside it.
#include "BancoVendas.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "finance/uLimiteCredito.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <exception>

namespace {

// Exercises the order item dataset from a new row to its deletion: defaults, product data, prices,
// discounts, save checks and stock. The base fixture opens order 00042 for one customer, and
// derived fixtures add settings for saving and for stock on top of it. Tests change company
// options or table rows, reload the order where the dataset must see the change, then set fields
// and post as the entry window would. Refusals arrive as exceptions together with messages on the
// fake screen, whose answers are queued in advance. Item fields depend on the loaded order, so a
// load comes before any item is added.
class CasosItens : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE, CLIE) values ('00001', 'Ana', 'SP', '1', '123')");
        // Puts the options that steer item entry at a plain starting point, so a case turns on
        // only the one it is about.
        Empresa("ACEITA_NEGATIVO = 'S', UGDESABILITARESERVA = 'A', UGOFERECEKIT = 'N', PVDESCONTOPRCL = null, "
                "AT_PRECO_VENDA = null, PVTRUNCAVALOR = null, PVPCOANTERIOR = null, PVCONTACOMISSAO = null, "
                "PVUSUARIOVENDEDOR = null, NFBLOQUEARUFOPERACAO = null, PVIMPOSTO = null, PRCADASTRO = null, "
                "UGESPECIFICOEMPRESA = 0, LECODIGOPREF = null, LOCALESTOQUE = null, PRGRUPODESCONTO = null");
        // Comes last, because the order refers to the customer written above.
        Pedido("00042");
    }
    QStringList LinhasFixas() const override
    {
        // The operations differ where the tests need it: 2 takes the product's ICMS and IPI, 3
        // uses its own ICMS of 7 and no IPI, and 4 leaves those columns unset. Product P1 costs 10
        // and has 100 in stock.
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ASSUME_ICMS_SN, VAL_ITEM_IPI, ICMS) values "
            "(2, '2', 'VENDA', 'S', 'S', 12)",
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ASSUME_ICMS_SN, VAL_ITEM_IPI, ICMS) values "
            "(3, '2', 'VENDA B', 'N', 'N', 7)",
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (4, '2', 'VENDA C')",
            "insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('01', 'A VISTA', 1, '0')",
            SqlProduto("P1", "PCO_VENDA, ESTOQUE, PERCENTUAL_ICMS, AIQ_IPI", "10, 100, 18, 5")};
    }
    static QString SqlProduto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        // The extra columns and values are lists without a leading comma, which is added here.
        // Both must have the same number of entries, or both must be empty.
        return "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA" + (colunas.isEmpty() ? QString() : ", " + colunas) +
               ") values ('" + codigo + "', 'Produto " + codigo + "', 'UN'" + (valores.isEmpty() ? QString() : ", " + valores) +
               ")";
    }
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        Executa(SqlProduto(codigo, colunas, valores));
    }
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        // Unlike the product helper, this one pastes the extra columns and values as they are, so
        // both texts must begin with a comma. The issue date is set three days back to make it
        // differ from today.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO, BAIXA" + colunas + ") values ('" + numero + "', '01', '0', '00001', '2', '01', "
                "current_date - 3, 'F'" + valores + ")");
        Vendas().CarregaPedidoVenda(numero);
    }
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // A new item with the product typed (the entry's failure path may end the insert).
    void NovoItem(const QString& produto)
    {
        I().Append();
        // Setting the product runs the whole product entry, which may refuse it with an abort.
        // That abort is swallowed here, so a caller cannot assume that the insert is still open
        // and has to look at the dataset's state or the screen.
        try {
            Campo("CODIGO").SetAsString(produto);
        } catch (const db::EAbort&) {
        }
    }
    void Cancela()
    {
        // A refused product may already have ended the insert. The check makes this usable after
        // either outcome.
        if (I().State() != db::DataSetState::dsBrowse)
            I().Cancel();
    }
};

TEST_F(CasosItens, PadroesDoItemNovo)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCOMISSAO) values ('00007', 'Vend', 'V', 4)");
    Executa("update AVEC8501 set CODIGO_VENDEDOR = '00007'");
    // Location 009 belongs to branch 02 and is written first, so it would be picked if the branch
    // were ignored. Of the two in branch 01, 005 is expected.
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('009', 'Outra', '02')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('005', 'Loja', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('007', 'Loja 2', '01')");
    Empresa("PVUSUARIOVENDEDOR = 'C', LOCALESTOQUE = 'S', PVPARCIALUNICO = 'S'");
    // The seller was written to the order's row after the first load, so the order is read again
    // before the item takes its defaults from it.
    Vendas().CarregaPedidoVenda("00042");
    I().Append();
    // The item takes the order's issue date, three days back, and not the current day.
    EXPECT_EQ(Campo("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(Campo("AOCODIGO").AsInteger(), 0);
    EXPECT_EQ(Campo("VEITLIBERAPRODUCAO").AsString(), "S");
    EXPECT_EQ(Campo("VEITENTREGA").AsString(), "I");
    for (const char* c : {"VEITFOTO", "VEITTOTALALTERADO", "VEITENCOMENDACONF", "VEITENCOMENDASIT", "VEITQUANTIDADEALTERADA"})
        EXPECT_EQ(Campo(c).AsString(), "N") << c;
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 1.0);          // ACEITA_NEGATIVO "S"
    EXPECT_DOUBLE_EQ(Campo("VEITENTREGATOTAL").AsFloat(), 1.0);    // and PVPARCIALUNICO "S"
    EXPECT_EQ(Campo("LECODIGO").AsString(), "005");                // the branch's first location
    EXPECT_EQ(Campo("FOCODIGOVENDEDOR").AsString(), "00007");
    // The commission comes from the seller's own record, reached through the seller on the order.
    EXPECT_DOUBLE_EQ(Campo("VEITCOMISSAO").AsFloat(), 4.0);
    I().Cancel();
}

TEST_F(CasosItens, DadosDoProdutoNoItem)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G01', 'Grupo Um')");
    // The values are chosen to be told apart: price 20, cost 8, stock 50 with 5 reserved, ICMS 18
    // and IPI 10. The discount of 3 is there to show that it does not survive.
    Produto("P2", "PCO_VENDA, PCO_CUSTO, ESTOQUE, QTDE_PRODUCAO, PERCENTUAL_ICMS, AIQ_IPI, GRUPO, OFCODIGO, DESCONTO",
            "20, 8, 50, 5, 18, 10, 'G01', '4', 3");
    NovoItem("P2");
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "Produto P2");
    EXPECT_EQ(Campo("VEITUNIDADE").AsString(), "UN");
    EXPECT_EQ(Campo("GRCODIGO").AsString(), "G01");
    EXPECT_EQ(Campo("DESCRICAOGRUPO").AsString(), "Grupo Um");
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE").AsFloat(), 45.0);            // 50 less 5 reserved
    EXPECT_DOUBLE_EQ(Campo("RESERVADO").AsFloat(), 5.0);
    EXPECT_DOUBLE_EQ(Campo("VEITCUSTO").AsFloat(), 8.0);
    EXPECT_DOUBLE_EQ(Campo("ICMS").AsFloat(), 18.0);               // the operation assumes the product's ICMS
    EXPECT_DOUBLE_EQ(Campo("IPI").AsFloat(), 10.0);                // VAL_ITEM_IPI not "N"
    // the product's discount is taken, then replaced by the computed one (AT_PRECO_VENDA empty: 0)
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 0.0);
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 20.0);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 20.0);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORUNITARIOIPI").AsFloat(), 22.0);   // 20 x 1,10
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "4");                  // the product's operation
    I().Cancel();
    // an operation that does not assume the product's ICMS gives its own; no IPI under VAL_ITEM_IPI "N" (the
    // operation's, not the order table's column of the same name)
    Executa("update AVEC8501 set OPERACAO = '3'");
    // The operation was changed in the table only, so the order is loaded again for the new item
    // to follow operation 3.
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    EXPECT_DOUBLE_EQ(Campo("ICMS").AsFloat(), 7.0);
    EXPECT_DOUBLE_EQ(Campo("IPI").AsFloat(), 0.0);
    // With no IPI the price including it equals the plain price of 20, where operation 2 gave 22.
    EXPECT_DOUBLE_EQ(Campo("VEITVALORUNITARIOIPI").AsFloat(), 20.0);
    I().Cancel();
}

TEST_F(CasosItens, PrecoTruncadoOuArredondado)
{
    // The third decimal is what makes the options differ: 10.456 is either kept whole or brought
    // to two decimals.
    Produto("P4", "PCO_VENDA", "10.456");
    struct Caso { const char* opcao; double esperado; };
    // "U" keeps it; "A" rounds to the cent (10,46); any other truncates by Trunc2Casas (written with two
    // decimals and read back: 10,46)
    const Caso casos[] = {{"U", 10.456}, {"A", 10.46}};
    for (const Caso& c : casos) {
        Empresa(QString("PVTRUNCAVALOR = '%1'").arg(c.opcao));
        // Loads the order again after each change of option, then types the product so that its
        // price passes through the option once more.
        Vendas().CarregaPedidoVenda("00042");
        NovoItem("P4");
        // Compares with a small tolerance, since a rounded decimal need not have the same binary
        // value as the literal.
        EXPECT_NEAR(Campo("VALOR").AsFloat(), c.esperado, 1e-9) << c.opcao;
        Cancela();
    }
}

// ---------------------------------------------------------------- discounts
struct CasoDescontoCalculado {
    const char* nome;
    const char* esquema;     // AT_PRECO_VENDA
    const char* ramo;        // the customer's line of business
    const char* operacao;    // 2: kind "2", 6: kind "4", 7: kind "1"
    const char* grupo;
    double descontoProduto;
    double esperado;
};
// Joins the item fixture with a parameter, so each row of the table below runs as a test of its
// own, with a fresh SetUp.
class CasosDescontoCalculado : public CasosItens, public ::testing::WithParamInterface<CasoDescontoCalculado> {};

TEST_P(CasosDescontoCalculado, Esquema)
{
    const CasoDescontoCalculado& c = GetParam();
    // The two operations and three groups below exist for the case table. Only group P01 is of
    // product type "P", which the case named peca relies on.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (6, '4')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (7, '1')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, TIPO_PRODUTO) values ('003', 'Tres', 'N')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, TIPO_PRODUTO) values ('009', 'Nove', 'N')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, TIPO_PRODUTO) values ('P01', 'Peca', 'P')");
    // There is no where clause, as the fixture has a single customer.
    Executa(QString("update AUGC0301 set RAMO = '%1'").arg(c.ramo));
    Empresa(QString("AT_PRECO_VENDA = '%1'").arg(c.esquema));
    Vendas().CarregaPedidoVenda({});
    // Customer, operation, payment table, group, product discount and product are all passed in,
    // so a case needs no item on an order.
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", c.operacao, "01", c.grupo, c.descontoProduto, "P1"), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosDescontoCalculado, ::testing::Values(
    CasoDescontoCalculado{"um_023_53", "1", "023", "2", "009", 53, 50},
    CasoDescontoCalculado{"um_ramo_002", "1", "002", "2", "009", 0, 20},
    CasoDescontoCalculado{"um_tipo1_43", "1", "010", "7", "009", 43, 30},
    CasoDescontoCalculado{"um_tipo4_43", "1", "010", "6", "009", 43, 27},
    CasoDescontoCalculado{"um_50", "1", "010", "2", "009", 50, 35},
    CasoDescontoCalculado{"um_outro", "1", "010", "2", "009", 12, 0},
    CasoDescontoCalculado{"dois_007_tipo2", "2", "007", "2", "009", 0, 27},
    CasoDescontoCalculado{"dois_007_peca", "2", "007", "2", "P01", 0, 35},
    CasoDescontoCalculado{"dois_007_tipo1", "2", "007", "7", "009", 0, 30}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosItens, DescontoDaColecaoNoRamo1)
{
    Empresa("AT_PRECO_VENDA = '5'");
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO, DESCONTO_NA_COLECAO) values ('045', 'Verao', 15)");
    Executa("update AUGC0301 set RAMO = '1'");
    // The product row names no collection. The link to collection 045 is in the product code
    // itself, which ends in those digits.
    Produto("COL045", "PCO_VENDA", "1");
    Vendas().CarregaPedidoVenda({});
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "", 0, "COL045"), 15.0);
    Executa("update AUGC0301 set RAMO = '2'");
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "", 0, "COL045"), 20.0);
}

TEST_F(CasosItens, PrecoAbaixoRecusadoPeloGrupo)
{
    Empresa("REPOUSO = 'T'");
    // The two groups hold different rules: "N" leaves the price free to rise under this option,
    // while "P" fixes it in both directions.
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRTIPOVENDA) values ('G01', 'Grupo', 'N')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRTIPOVENDA) values ('G02', 'Fixo', 'P')");
    Produto("P2", "PCO_VENDA, GRUPO", "10, 'G01'");
    Produto("P3", "PCO_VENDA, GRUPO", "10, 'G02'");
    NovoItem("P2");
    // SetText takes the text as a user types it, with a decimal comma. 9,50 is below the product's
    // 10, so it is refused and the field keeps 10.
    EXPECT_ANY_THROW(Campo("VALOR").SetText("9,50"));
    // the refusal's own message, then the notice (a refusal has no further text to add)
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Nos Dados da Empresa está configurado para não permitir "
                                                                "alteração de valor para menos!")));
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Valor Unitário Inválido."))) << tela->LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.0);
    Campo("VALOR").SetText("12,00");   // above is allowed
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 12.0);
    Cancela();
    NovoItem("P3");
    // The same 12,00 that passed for group G01 is refused here, so it is the group and not the
    // amount that decides.
    EXPECT_ANY_THROW(Campo("VALOR").SetText("12,00"));
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.0);
    Cancela();
}

TEST_F(CasosItens, PrecoComFreteDeRedespacho)
{
    Empresa("UGFRETE = '4', CASASVALORUNITARIO = null");
    // The rate is found by carrier and redispatch code together, so the order below has to carry
    // both "00009" and "R1".
    Executa("insert into AUGC16RT (FOCODIGO, RCCODIGO, RTVALOR, RTCODIGO) values ('00009', 'R1', 3, 1)");
    // The 2 % financial cost joins the 3 % rate to make the 5 % divided out of the typed price.
    // The original price leaves out only the 3 %.
    Executa("update AVEC8501 set RCCODIGOREDESPACHO = 'R1', CODIG_TRANSPORTADORA = '00009', VEVALORCUSTOFINANCEIROPERC = 2");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("VALOR").SetText("95,00");
    // 95 / (1 - 5 %) = 100; the original price 100 x (1 - 3 %) = 97
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 100.0);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 97.0);
    Cancela();
}

TEST_F(CasosItens, UnidadeSemFracao)
{
    Executa("insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('01', 'UN', 'N')");   // found by its name
    Empresa("UGCONTROLEFRACAO = 'S'");
    NovoItem("P1");
    // The unit does not allow fractions, so 2,5 is cut to 2 with a message. The entry goes on and
    // nothing is thrown.
    Campo("QUANTIDADE").SetText("2,5");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 2.0);
    EXPECT_FALSE(tela->Messages().isEmpty());
    Cancela();
}

TEST_F(CasosItens, QuantidadeJaLancada)
{
    // The three rows separate the rules: 3 at location 001, 2 at 002, and a negative row at 001
    // that must not lower the sum. Counting it would give 2 where 3 is expected.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, LECODIGO) values ('00042', 1, 'P1', 3, 10, 30, '001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, LECODIGO) values ('00042', 2, 'P1', 2, 10, 20, '002')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, LECODIGO) values ('00042', 3, 'P1', -1, 10, -10, '001')");
    Vendas().CarregaPedidoVenda("00042");
    // Makes item 2 the current one, which the method must leave out of its own sum.
    I().Locate("COD", 2, {});
    I().Edit();
    EXPECT_DOUBLE_EQ(Vendas().PVItemQuantidadeJaLancada(), 3.0);   // the other items above 0
    // This option narrows the sum to the current item's location. The option is read at the call,
    // as the order is not loaded again.
    Empresa("UGDESABILITARESERVA = 'E'");
    EXPECT_DOUBLE_EQ(Vendas().PVItemQuantidadeJaLancada(), 0.0);   // location 002 only: none other
    I().Cancel();
}

// ---------------------------------------------------------------- item save
class CasosGravacaoItem : public CasosItens {
public:
    void SetUp() override
    {
        CasosItens::SetUp();
        // Clears options that would bring in further checks or values at the save, so a refusal in
        // a test comes from the rule that the test turned on.
        Empresa("PVQUANTIDADE = null, PVOBRIGATORIOVALOR = null, PRDESCONTOPROMOCAO = null, PVPARCIALUNICO = null, "
                "CLDEFAULT = null, PVIMPEDIRVENDEDOROP = null, PVMEDIDAITEM = null");
        limiteAntes_ = rLimitePedido;
        // Starts each test from the same remainder, whatever an earlier test left in the module
        // variable.
        rLimitePedido = -1;
    }
    void TearDown() override
    {
        rLimitePedido = limiteAntes_;   // the module value other tests start from
        CasosItens::TearDown();
    }
    double limiteAntes_ = 0;
    // A new item of the product with quantity and value, posted; true when stored.
    bool Grava(const QString& produto, double quantidade, double valor = 10)
    {
        NovoItem(produto);
        // Browse state means that the product entry was refused and the insert is gone, so there
        // is nothing left to fill or post.
        if (I().State() == db::DataSetState::dsBrowse)
            return false;
        Campo("QUANTIDADE").SetAsFloat(quantidade);
        Campo("VALOR").SetAsFloat(valor);
        // Only an abort counts as a refusal; any other exception goes on and fails the test. After
        // a refused post the insert is still open, and the caller has to cancel it.
        try {
            I().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    QVariant Gravado(const QString& coluna, int cod = 1)
    {
        // Reads the table and not the dataset, so it shows what was really stored.
        return Valor(QString("select %1 from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = %2").arg(coluna).arg(cod));
    }
};

TEST_F(CasosGravacaoItem, ColunasDerivadas)
{
    Produto("P2", "PCO_VENDA, PESO_BRUTO", "10, 1.5");
    ASSERT_TRUE(Grava("P2", 4));
    // the product's weight is a column of the item's select: a saved item has it
    I().Edit();
    // Posting a second time, without a change by the test, is what lets the weight be worked out:
    // during the first post the item did not have the product's weight yet.
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("VEITPESOTOTAL").toDouble(), 6.0);          // 4 x 1,5
    EXPECT_DOUBLE_EQ(Gravado("VEITTOTALCALCULADO").toDouble(), 40.0);    // the total
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT").toDouble(), 40.0);
    EXPECT_EQ(Gravado("VEITORDEM").toInt(), 1);                          // a null order takes COD
    EXPECT_FALSE(Gravado("UGMODIFICADO").isNull());
}

TEST_F(CasosGravacaoItem, QuantidadeAcimaDoRequisitado)
{
    Empresa("PVPARCIALUNICO = 'S'");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(5);
    // The requested total is 4. A quantity of 5 breaks it alone, while the later 3 would pass but
    // for the 2 already delivered, as 3 + 2 = 5.
    Campo("VEITENTREGATOTAL").SetAsFloat(4);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), "Quantidade deve ser menor ou igual a quantidade total requisitada");
    Campo("QUANTIDADE").SetAsFloat(3);
    Campo("VEITENTREGAQUANTIDADE").SetAsFloat(2);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), "(Quantidade+Quantidade Entregue) deve ser menor ou igual a quantidade total requisitada");
    // A refused post must not end the insert, so that the user can correct the values and try
    // again.
    EXPECT_TRUE(I().State() == db::DataSetState::dsInsert);   // the typed values stay
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 3.0);
    Cancela();
}

TEST_F(CasosGravacaoItem, GrupoEOperacaoDoItem)
{
    NovoItem("P1");
    // No group has this code, so the save has to refuse it even though the product was accepted.
    Campo("GRCODIGO").SetAsString("ZZZ");
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Grupo não cadastrado!"));
    Cancela();
    Empresa("NFBLOQUEARUFOPERACAO = 'V'");
    NovoItem("P1");
    // Product entry may fill the item's operation, so it is emptied by hand to reach the first of
    // the two refusals. The code "99" then has a value but no operation behind it, which reaches
    // the second.
    Campo("VEITCFOP").Clear();
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi informada operação no Item.\rOperação Abortada."));
    Campo("VEITCFOP").SetAsString("99");
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação informada não cadastrada.\rOperação Abortada."));
    Cancela();
}

TEST_F(CasosGravacaoItem, ProdutoRepetidoNaEntrada)
{
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, 10, 10)");
    Empresa("PRODUTOREPETIDO = 'A', PVABREOC = 'P'");
    Vendas().CarregaPedidoVenda("00042");
    // Empties the screen's history, so the check below sees only what the new item causes.
    tela->Clear();
    NovoItem("P1");
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");   // accepted without a question
    EXPECT_TRUE(tela->History().isEmpty());
    Cancela();
    // PVABREOC stays at "P" from the step before, so this also shows that "N" refuses a repeated
    // product even with that option on.
    Empresa("PRODUTOREPETIDO = 'N'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto já inserido!")));
    Cancela();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 1);
    // "Somar": the first row's quantity grows by the number typed
    Empresa("PRODUTOREPETIDO = 'A', PVABREOC = null");
    Vendas().CarregaPedidoVenda("00042");
    // Two answers are queued in the order they are asked for: first the choice to add up, then the
    // number. The stored 1 plus the typed 4 gives 5.
    tela->AnswerQuestion("Somar", QString::fromUtf8("Produto já inserido! Deseja continuar?")).AnswerNumber(4);
    NovoItem("P1");
    Cancela();
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = 1").toDouble(), 5.0);
    // Adding up changes the existing row and leaves no second one for the same product.
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 1);
}

TEST_F(CasosGravacaoItem, TetosDoGrupoEForaDoEstado)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO) values ('G01', 'Grupo', '10')");
    // The group's discount is a text column, so it can hold something that is not a number, as
    // this row does.
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO) values ('G02', 'Torto', 'abc')");
    Executa("update AUGC0301 set CLDESCONTO = 2");
    Produto("P2", "PCO_VENDA, GRUPO", "10, 'G01'");
    // The option holds the hash of the password and not the password itself, so the test builds it
    // with the same function.
    Empresa("MARGEMMINIMASENHA = '" + os::HashPassword("mg", 1000) + "', AT_PRECO_VENDA = null");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    // A discount equal to the ceiling passes without a password, and no answer is queued for it.
    // Only 12 against 10 asks for one.
    Vendas().VerificaGrupoDescontoMaximo("G01", 10);   // not above
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(Vendas().VerificaGrupoDescontoMaximo("G01", 12));
    // The wrong password adds a message after the prompt, so the prompt is the last entry but one
    // in the history.
    EXPECT_EQ(tela->History()[tela->History().size() - 2].title, "Senha para desconto");
    EXPECT_EQ(tela->History()[tela->History().size() - 2].text,
              QString::fromUtf8("Desconto concedido excede o limite do grupo \"G01\" que é de 10 %."));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    // a group discount that is no number: the notice, and the discount is not let through
    errosEsperados = 1;
    EXPECT_THROW(Vendas().VerificaGrupoDescontoMaximo("G02", 12), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Falha ao verificar desconto máximo pelo grupo.")));
    // out of state: 2 (customer) + 10 (group) = 12
    Vendas().VerificaDescontoVendaItemForaEstado(12);
    // Cancelling the prompt counts as a refusal, like a wrong password. 12 equals the ceiling and
    // passed above, while 12.5 exceeds it.
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Vendas().VerificaDescontoVendaItemForaEstado(12.5), db::EAbort);
    EXPECT_EQ(tela->History().last().title, "Senha para Desconto");
    EXPECT_EQ(tela->History().last().text, QString::fromUtf8("Desconto excedeu o máximo do grupo+cliente de 12 %"));
    Cancela();
    // an order in RS never has the out-of-state ceiling
    Executa("update AUGC0301 set ESTADO = 'RS'");
    // The customer's state changed in the table, so the order is loaded again before the check.
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    tela->Clear();
    // The same item would have stopped above 12 before. Now 50 passes, and the empty history shows
    // that no password was asked for.
    Vendas().VerificaDescontoVendaItemForaEstado(50);
    EXPECT_TRUE(tela->History().isEmpty());
    Cancela();
}

TEST_F(CasosGravacaoItem, ExclusaoDeItemImportadoDevolveOSaldo)
{
    Empresa("PVCONTACOMISSAO = 'C', SENHAEXCLUSAOVENDAS = null");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE) values ('00041', '01', '0', '00001')");
    // The origin item has 7.75 of its 10 already delivered, and the 2.5 of the item below is part
    // of that.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGAQUANTIDADE) values "
            "('00041', 4, 'P1', 10, 10, 100, 7.75)");
    // The last two columns tie this item to item 4 of order 00041. The deletion finds the row to
    // give back to through them.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEPEDIDOORIGEM, "
            "VEITSEQUENCIAORIGEM) values ('00042', 1, 'P1', 2.5, 10, 25, '00041', 4)");
    Vendas().CarregaPedidoVenda("00042");
    // Goes through the dataset, as a plain SQL delete would skip the dataset's own deletion steps.
    // The origin's delivered quantity drops by the deleted 2.5, from 7.75 to 5.25.
    I().Delete();
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00041'").toDouble(), 5.25);
}

TEST_F(CasosGravacaoItem, ReservaSoComPedidoNaFila)
{
    Empresa("UGDESABILITARESERVA = 'A'");
    // The 77 matches no quantity in the test, so if saving the item recalculated or increased the
    // reservation, the value would change.
    Executa("update ACEC1101 set QTDE_PRODUCAO = 77 where CODIGO = 'P1'");
    ASSERT_TRUE(Grava("P1", 2));   // an open order: the reservation is not touched
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(), 77.0);
}

// ---------------------------------------------------------------- stock availability
class CasosEstoqueItem : public CasosGravacaoItem {
public:
    void SetUp() override
    {
        CasosGravacaoItem::SetUp();
        Produto("P2", "PCO_VENDA, ESTOQUE, QTDE_PRODUCAO", "10, 6, 0");   // 6 available
        // Negative stock is not accepted here, which is what gives the availability checks
        // something to refuse. The other options are cleared so that they do not add notices or
        // questions.
        Empresa("ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'N', PRSEMRESERVA = null, PRAVISALOCAL = null, "
                "PVINTEGRAPENDENCIA = null, PVABREOC = null, I_PEDIDOS = null, OFVERIFICA = null");
        Vendas().CarregaPedidoVenda("00042");
    }
    QString Pendente() { return Valor("select VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(); }
};

TEST_F(CasosEstoqueItem, PedidoInteiroAntesDaBaixa)
{
    // Written straight to the table, since the entry would check the stock itself. The order then
    // asks for 10 where 6 are available.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P2', 10, 10, 100)");
    // The first flag decides how a shortage is handled: true refuses the order outright, while
    // false, used below, asks what to do with the item.
    EXPECT_ANY_THROW(Vendas().VerificaPedidoVendaQuantidadeEstoque("00042", true, false, false));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Produto P2 - Produto P2 não possui estoque suficiente. \r"
                                                     "Quantidade do pedido: 10,00\rQuantidade Disponível: 6,00\r"
                                                     "Operação Abortada!"));
    tela->AnswerQuestion("Excluir Item", QString::fromUtf8("Produto P2 - Produto P2 não possui estoque suficiente. Deseja Continuar?"));
    // The queued answer has the item removed, so the check ends without an exception and the order
    // is left without items.
    Vendas().VerificaPedidoVendaQuantidadeEstoque("00042", false, false, false);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 0);
    tela->Clear();
    // A blank order number gives a notice and no exception, so a caller learns nothing from the
    // call itself.
    Vendas().VerificaPedidoVendaQuantidadeEstoque(" ", false, false, false);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível efetuar verificação de estoque!"));
}

// ---------------------------------------------------------------- discount ceilings and floors
TEST_F(CasosGravacaoItem, TetoPorTipoDeVendedorSemLinha)
{
    Empresa("UGESPECIFICOEMPRESA = 23, ACEITA_NEGATIVO = 'S'");
    // Ties the seller to the logged-in user and gives it type "E". No ceiling is stored for that
    // type, and the absence counts as a ceiling of 0, not as no limit.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO, FOVENDEDORTIPO) values ('00007', 'Eu', 'V', 'SYSDBA', 'E')");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    // Half a percent is enough to be refused, since any discount above 0 exceeds the ceiling.
    Campo("DESCONTO").SetAsFloat(0.5);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação Abortada!\r Desconto máximo permitido para este produto por "
                                                     "este vendedor é de: 0 %"));
    Campo("DESCONTO").SetAsFloat(0);
    // After the refusal the same insert is still open. With no discount it must post, and an
    // exception here would fail the test.
    I().Post();
}

} // namespace
