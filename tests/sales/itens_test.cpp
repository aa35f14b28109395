// Order items typed through their fields and posted through quVendaItem: the product entry with its refusals,
// the commission, the kit availability, the item's operation, the prices and discounts, the quantity and value
// typing and the item save.
#include "BancoVendas.h"
#include "core/uDataModProdutos.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisa.h"
#include "support/OutraEstacao.h"
#include <QWidget>
#include <QApplication>
#include <QTimer>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QList>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

namespace {

// Fixture for one order, 00042, whose items are typed through the shared data module. Helpers
// write rows by SQL, load them, type fields and read back what was stored, so a case can tell what
// is in the dataset from what reached the database.
class Itens : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
        // the template's company record lists the products per customer; these items need no list
        Empresa("CLAPENASPERMITIDO = 'N'");
    }
    // Two operations, of which '1' is flagged in OFCREDITO, a payment-term table and product P1.
    // The price 10.456 has three decimals on purpose: 10.46 shows a rounded price and 10.456 an
    // untouched one.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP, OFCREDITO) values ('1', '2', 'S')",
            "insert into AFVC0901 (COD_OP, TIPO_OP) values ('2', '2')",
            "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')", SqlProduto("P1", 10.456)};
    }
    // rLimitePedido is a global that the credit cases set; -1 means no limit. It has to go back
    // before the next case, or that case would be checked against a leftover limit.
    void TearDown() override
    {
        rLimitePedido = -1;
        BancoVendas::TearDown();
    }
    // The extra columns and values are pasted after the fixed ones, so both must start with a
    // comma and match in number. QString::number keeps six significant digits, enough for 10.456,
    // but a longer price would be rounded.
    static QString SqlProduto(const QString& codigo, double preco, const QString& colunas = {}, const QString& valores = {})
    {
        return "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA" + colunas + ") values ('" + codigo +
               "', 'Produto " + codigo + "', " + QString::number(preco) + ", 'UN'" + valores + ")";
    }
    void Produto(const QString& codigo, double preco, const QString& colunas = {}, const QString& valores = {})
    {
        Executa(SqlProduto(codigo, preco, colunas, valores));
    }
    // Writes order 00042 for customer 00001 with operation 1 and loads it. Rows changed by SQL
    // afterwards are not in the loaded datasets, which is why several cases call
    // CarregaPedidoVenda again. The extra columns follow the same leading-comma rule as
    // SqlProduto.
    void Pedido(const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO" +
                colunas + ") values ('00042', '01', '0', '00001', '1', '01', current_date" + valores + ")");
        Vendas().CarregaPedidoVenda("00042");
    }
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // A new item with its product typed.
    void NovoItem(const QString& produto)
    {
        // SetText goes the way of a user's typing, so the product lookup and its refusals run
        // inside this call. A refusal may leave the dataset out of insert mode.
        I().Append();
        Campo("CODIGO").SetText(produto);
    }
    // Reads the stored row through SQL and not the dataset field, so it shows what Post really
    // wrote. cod is the item's number in the order and defaults to the first.
    double Gravado(const QString& coluna, int cod = 1)
    {
        return Valor("select " + coluna + " from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = " + QString::number(cod))
            .toDouble();
    }
    // Counts the items of every order in the table, so cases that also write another order must
    // include those rows in the expected number.
    int ItensGravados() { return Valor("select count(*) from AVEC85IT").toInt(); }
};

// ---------------------------------------------------------------- product entry
TEST_F(Itens, SemPedidoNaoInsere)
{
    // Loading an empty number leaves the module without an order, and the refusal comes already at
    // Append, before a product can be typed.
    Vendas().CarregaPedidoVenda({});
    EXPECT_THROW(I().Append(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe os dados do pedido.");
}

TEST_F(Itens, ProdutoDigitadoEGravado)
{
    // The product carries a discount of 3 %, a cost and both taxes, so the checks show which of
    // them the entry copies: IPI and ICMS are taken, and the discount stays 0.
    Executa("update ACEC1101 set DESCONTO = 3, PCO_CUSTO = 4, AIQ_IPI = 10, PERCENTUAL_ICMS = 18 where CODIGO = 'P1'");
    Pedido();
    // Typed in lower case on purpose: the code is found and stored as the register writes it.
    NovoItem("p1");
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "Produto P1");
    EXPECT_EQ(Campo("VEITENTREGA").DisplayText(), "Imediata");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.46);        // Trunc2Casas of the sale price
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 10.46);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 0);         // no scheme: the computed discount
    EXPECT_DOUBLE_EQ(Campo("IPI").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(Campo("ICMS").AsFloat(), 18);
    // The unit value with IPI: 10.46 x 1.10 = 11.506, not rounded to cents.
    EXPECT_NEAR(Campo("VEITVALORUNITARIOIPI").AsFloat(), 11.506, 1e-9);
    Campo("QUANTIDADE").SetText("3");
    I().Post();
    EXPECT_EQ(ItensGravados(), 1);
    EXPECT_EQ(Valor("select COD from AVEC85IT").toInt(), 1);
    // 3 x 10.46 = 31.38; the 10 % IPI is kept out of the item's total.
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT"), 31.38);
    EXPECT_EQ(Valor("select VEITORDEM from AVEC85IT").toInt(), 1);
}

// The returned sale and the warranty document typed on an item are stored as six digits, the form the documents
// and their serial numbers are compared in.
TEST_F(Itens, DocumentosDigitadosComSeisDigitos)
{
    // Short numbers are padded with zeros on the left and surrounding blanks are dropped: "15"
    // becomes 000015 and " 7 " becomes 000007.
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetText("1");
    Campo("VEITREFERENCIADOCUMENTO").SetText("15");
    Campo("VEITGARANTIADOCUMENTO").SetText(" 7 ");
    I().Post();
    EXPECT_EQ(Valor("select VEITREFERENCIADOCUMENTO || '/' || VEITGARANTIADOCUMENTO from AVEC85IT").toString(),
              "000015/000007");
}

// The maker's code typed on the item finds the active product that carries it.
// A new item's stock location by OFVERIFICA: the customer's own location, or the operation's.
TEST_F(Itens, LocalDoClienteOuDaOperacao)
{
    // Location 07 belongs to the customer through CLCODIGO, and 05 is reached through the
    // operation's LECODIGO, so the code on the item tells which way was taken.
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, CLCODIGO) values ('07', 'Loja da Ana', '00001')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('05', 'Depósito')");
    Executa("update AFVC0901 set LECODIGO = '05' where COD_OP = '1'");
    Pedido();
    // 'C' takes the customer's location, 'L' and 'A' the operation's, and 'N' fills in nothing.
    const struct {
        const char* modo;
        const char* local;
    } casos[] = {{"C", "07"}, {"L", "05"}, {"A", "05"}, {"N", ""}};
    for (const auto& c : casos) {
        Empresa(QString("OFVERIFICA = '%1'").arg(c.modo));
        I().Append();
        EXPECT_EQ(Campo("LECODIGO").AsString(), c.local) << c.modo;
        // The location is chosen at Append, so the item is dropped before the next option is
        // tried.
        I().Cancel();
    }
    // an operation without a location leaves the item's location alone
    Executa("update AFVC0901 set LECODIGO = null where COD_OP = '1'");
    Empresa("OFVERIFICA = 'L'");
    I().Append();
    EXPECT_EQ(Campo("LECODIGO").AsString(), "");
    I().Cancel();
}

// Under PVDESCONTOPRCL "H" a product with quantity bands opens them as it is typed; the band picked gives
// its discount (with the payment-term table's), quantity, unit value and total. Without bands nothing opens.
TEST_F(Itens, FaixaDeQuantidadeAoDigitarOProduto)
{
    Produto("PQ", 10);
    // The band sells 12 units for 90 with a discount of 5 %. The table's 2 % is added to that,
    // giving the 7 checked below.
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DADESCRICAO, DAVALOR, DAQUANTIDADE, "
            "DADESCONTO) values ('PQ', 1, 'Q', 'CAIXA 12', 90, 12, 5)");
    Executa("update AFVT0101 set DESCONTO = 2 where CODIGO = '01'");
    Empresa("PVDESCONTOPRCL = 'H', PVDESCACRESCTV = 'A'");
    Pedido();
    int janelas = 0;
    // The search window is modal and blocks inside SetText, so nothing after that call could close
    // it. The timer keeps firing in the window's own event loop, counts the window and confirms it
    // with mrOk.
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&janelas] {
        if (auto* f = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget())) {
            ++janelas;
            f->SetModalResult(ui::mrOk);
        }
    });
    // Must be running before the product is typed; otherwise the modal window would wait for a
    // user and the case would hang.
    vigia.start();
    NovoItem("PQ");
    EXPECT_EQ(janelas, 1);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 12);
    // 90 / 12, less the payment-term table's 2 % that the later price rule takes off the value
    EXPECT_NEAR(Campo("VALOR").AsFloat(), 7.35, 1e-9);
    I().Cancel();
    NovoItem("P1");
    // Stopped after P1 is typed, so a window wrongly opened for it would still have been closed
    // and counted.
    vigia.stop();
    EXPECT_EQ(janelas, 1) << "a product without bands opens no list";
    I().Cancel();
}

// PRATIVO is set because the lookup takes active products. The match ignores case: "fab-9" finds
// FAB-9 and fills in the code and description. A maker's code that is not found aborts the
// assignment.
TEST_F(Itens, CodigoDoFabricante)
{
    Executa("update ACEC1101 set PRATIVO = 'S', PRCODIGOFORNECEDOR = 'FAB-9' where CODIGO = 'P1'");
    Pedido();
    I().Append();
    Campo("PRCODIGOFORNECEDOR").SetAsString("fab-9");
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "Produto P1");
    EXPECT_THROW(Campo("PRCODIGOFORNECEDOR").SetAsString("XYZ"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código no Fabricante Não Encontrado!");
}

struct CasoRecusaItem {
    const char* nome;
    const char* empresa;      // company options (an assignment list, "" for none)
    const char* produto;      // update of ACEC1101 for P1 ("" for none)
    const char* digitado;
    const char* mensagem;
};
// Itens already brings in the gtest base class, so the parameter comes through WithParamInterface;
// TestWithParam would bring that base in a second time.
class RecusaProduto : public Itens, public ::testing::WithParamInterface<CasoRecusaItem> {};

TEST_P(RecusaProduto, DeixaOItemSemCodigoENadaMuda)
{
    const CasoRecusaItem& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    if (*c.produto)
        Executa(QString("update ACEC1101 set %1 where CODIGO = 'P1'").arg(c.produto));
    // Written for every case, though just "tipo_8" moves the order to it, and the order is then
    // loaded again so that the module sees the change.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('8', '8')");
    Pedido();
    if (QString(c.nome) == "tipo_8") {
        Executa("update AVEC8501 set OPERACAO = '8'");
        Vendas().CarregaPedidoVenda("00042");
    }
    I().Append();
    Campo("CODIGO").SetText(c.digitado);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    // A refused product does not throw out of SetText: the message is shown and the new item is
    // cancelled. Browse state together with an empty dataset shows that no half-filled item is
    // left behind.
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);
    EXPECT_TRUE(I().IsEmpty());
    EXPECT_EQ(ItensGravados(), 0);
}
// Each case breaks one condition: a code not registered, an inactive product, an immune product
// for a customer without the registration, a product missing from the customer's list, an
// operation of type 8 with a product of another origin, and a text code where the company option
// searches by number.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaProduto,
    ::testing::Values(
        CasoRecusaItem{"desconhecido", "", "", "abc", "Produto não cadastrado."},
        CasoRecusaItem{"inativo", "", "PRATIVO = 'N'", "P1", "Produto está inativo."},
        CasoRecusaItem{"imune_sem_gp", "", "PRIMUNE = 'S'", "P1",
                   "Cliente não possui inscrição GP para venda de produtos com imunidade!"},
        CasoRecusaItem{"nao_permitido", "CLAPENASPERMITIDO = 'S'", "", "P1", "Produto não permitido para esse cliente."},
        CasoRecusaItem{"tipo_8", "PVCONTACOMISSAO = '8'", "COM_FAB_S_FS = '1'", "P1",
                   "Para operação/transação tipo 8 é permitida apenas venda de produtos de origem 6."},
        CasoRecusaItem{"cliente5_texto", "UGESPECIFICOEMPRESA = 5", "", "abc", "Produto não cadastrado."}),
    [](const auto& i) { return std::string(i.param.nome); });

// With this option the typed text is looked up as a number, so the leading zero of "0123" does not
// matter and the item gets the registered code 123.
TEST_F(Itens, Cliente5ProcuraPeloNumero)
{
    Empresa("UGESPECIFICOEMPRESA = 5");
    Produto("123", 7);
    Pedido();
    NovoItem("0123");
    EXPECT_EQ(Campo("CODIGO").AsString(), "123");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 7);
}

// The barcode row stands for a box of 12, so typing it fills in both the product and the quantity.
// The factor lives in the global rFatorCodigoBarras; the next Append must set it back to 0, or the
// plain code P1 typed afterwards would take 12 as well.
TEST_F(Itens, CodigoDeBarrasComQuantidade)
{
    Empresa("PRMULTCODBARRAS = 'S', I_ITENS_NF = '1'");
    Executa("insert into ACEC11CBQ (CBQCODIGO, PRCODIGO, CBQEAN, CBQQUANTIDADE) values (1, 'P1', '7890000000012', 12)");
    Pedido();
    NovoItem("7890000000012");
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 12);
    I().Post();
    I().Append();
    EXPECT_DOUBLE_EQ(rFatorCodigoBarras, 0);
    Campo("CODIGO").SetText("P1");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 0);
}

// Clearing the code still runs the end of the product entry, which works out the derived values
// from the price now on the item: with IPI 0 both become 20.
TEST_F(Itens, CodigoEmBrancoAindaFechaAEntrada)
{
    Pedido();
    NovoItem("P1");
    Campo("IPI").SetAsFloat(0);
    Campo("VALOR").SetAsFloat(20);
    Campo("CODIGO").Clear();
    EXPECT_DOUBLE_EQ(Campo("VEITVALORUNITARIOIPI").AsFloat(), 20);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 20);
}

// Commission percentages of the product, the parent group and the seller. A ceiling of 0 counts as
// not set, not as "no commission".
struct CasoComissao {
    double produto, grupoPai, vendedor, esperado;
};
class ComissaoTetos : public Itens, public ::testing::WithParamInterface<CasoComissao> {};

// The product sits in group 901, which has no commission of its own, so the ceiling has to be
// found through GRCODIGOPAI in group 900. The seller's ceiling comes from the seller on the order.
TEST_P(ComissaoTetos, MenorDoProdutoEDosTetos)
{
    const CasoComissao& c = GetParam();
    Empresa("PVCONTACOMISSAO = '1'");
    Executa(QString("insert into ACEC1201 (CODIGO, DESCRICAO, COMISSAO) values ('900', 'Pai', %1)").arg(c.grupoPai));
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRCODIGOPAI) values ('901', 'Filho', '900')");
    Executa(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCOMISSAO) values ('00007', 'Rui', 'V', %1)").arg(c.vendedor));
    Executa(QString("update ACEC1101 set COMISSAO = %1, GRUPO = '901' where CODIGO = 'P1'").arg(c.produto));
    Pedido(", CODIGO_VENDEDOR", ", '00007'");
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("VEITCOMISSAO").AsFloat(), c.esperado);
}
// 5 against the group's 3 gives 3; 5 against the seller's 4, with the group at 0, gives 4; a
// product's 2 is under both ceilings and stays.
INSTANTIATE_TEST_SUITE_P(Casos, ComissaoTetos,
                         ::testing::Values(CasoComissao{5, 3, 0, 3}, CasoComissao{5, 0, 4, 4}, CasoComissao{2, 3, 4, 2}));

// The kit can be made as often as its scarcest component allows: C1 gives 10 / 2 = 5 and C2 gives
// 7 / 3 = 2.33, so 2 whole kits are available. The kit has no stock of its own here.
TEST_F(Itens, KitPeloMenorComponente)
{
    Empresa("GPPESQPRODCALCULO = 'M'");
    Produto("KIT", 50, ", COM_FAB_S_FS", ", '2'");
    Executa("update ACEC1101 set UNIDADE_MEDIDA = 'CJ' where CODIGO = 'KIT'");
    Produto("C1", 1, ", ESTOQUE", ", 10");
    Produto("C2", 1, ", ESTOQUE", ", 7");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMGENERICO, CMCODIGO, CMQUANTIDADE) values ('KIT', 1, 'N', 'C1', 2)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMGENERICO, CMCODIGO, CMQUANTIDADE) values ('KIT', 2, 'N', 'C2', 3)");
    Pedido();
    NovoItem("KIT");
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE").AsFloat(), 2);
}

// The local stock of the item: the stock of the locations the product search shows (10 - 3 in location 001; 0 for a
// product without rows there), or the product's own stock (20) when the search shows none.
TEST_F(Itens, EstoqueLocalDosLocaisDaPesquisa)
{
    Executa("update ACEC1101 set ESTOQUE = 20 where CODIGO = 'P1'");
    Produto("P2", 5, ", ESTOQUE", ", 4");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '001', 10, 3)");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '002', 5, 0)");
    Pedido();
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE_LOCAL").AsFloat(), 20);
    I().Cancel();
    Empresa("PRMOSTRAESTOQUE = 'S'");
    // A global holding an SQL list, quotes included. It is emptied at the end of the case because
    // the fixture's TearDown does not reset it.
    sEstCodigoLocaisFilial = "'001'";
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE_LOCAL").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE_TOTAL").AsFloat(), 20);
    I().Cancel();
    NovoItem("P2");
    // A product without rows in the searched location must show a real 0 and not an empty field;
    // AsFloat alone might not tell the two apart.
    EXPECT_TRUE(!Campo("ESTOQUE_LOCAL").IsNull() && Campo("ESTOQUE_LOCAL").AsFloat() == 0);
    I().Cancel();
    sEstCodigoLocaisFilial.clear();
}

// A new item typed in the order's item grid starts on the grid's first column.
TEST_F(Itens, NovoItemNaPrimeiraColunaDaGrade)
{
    Pedido();
    QWidget janela;
    auto* grade = new ui::DBGrid(&I(), &janela);
    grade->setObjectName("dbgdVendaItens");
    janela.show();
    // The case needs the grid to hold the keyboard focus when Append runs, so the window is shown,
    // activated and its events processed before the focus is checked.
    QApplication::setActiveWindow(&janela);
    grade->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), grade);
    ASSERT_GT(grade->ColumnCount(), 3);
    // Starts away from the first column; from column 0 the check below would pass even if nothing
    // moved. The column count is asserted first so that index 3 exists.
    grade->setCurrentIndex(grade->model()->index(0, 3));
    I().Append();
    EXPECT_EQ(grade->CurrentColumnIndex(), 0);
    I().Cancel();
}

// An unknown location aborts and so does "e" (delivered) while the order has no invoice. A valid
// letter is raised to upper case, and a refused one leaves the earlier value: the field still
// holds "F" after "e" is turned down.
TEST_F(Itens, LocalEEntregaRecusados)
{
    Pedido();
    NovoItem("P1");
    EXPECT_THROW(Campo("LECODIGO").SetAsString("ZZ"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Local inválido");
    Campo("VEITENTREGA").SetText("f");
    EXPECT_EQ(Campo("VEITENTREGA").AsString(), "F");
    EXPECT_THROW(Campo("VEITENTREGA").SetText("e"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Só é possível escolher a opção entregue após emitir nota fiscal do pedido!");
    EXPECT_EQ(Campo("VEITENTREGA").AsString(), "F");
}

// The same letter reads differently by column: "C" is "Cancelado" for the delivery and "Cliente"
// for the promotion. An unknown code also depends on the column: "X" shows as blank in
// VEITOPCAOMANUAL, while "Z" in VEITAPROVACAO shows as itself.
TEST_F(Itens, TextosDasColunasCodificadas)
{
    Pedido();
    NovoItem("P1");
    const struct {
        const char* coluna;
        const char* codigo;
        const char* texto;
    } casos[] = {{"VEITENTREGA", "C", "Cancelado"},       {"VEITPROMOCAO", "C", "Cliente"},
                 {"VEITOPCAOMANUAL", "X", ""},            {"VEITOPCAOMANUAL", "I", "Impresso"},
                 {"VEITENCOMENDASIT", "P", "Pago"},       {"VEITENCOMENDACONF", "L", "Liberado"},
                 {"VEITAPROVACAO", "N", "Não Aprovado"},  {"VEITAPROVACAO", "Z", "Z"}};
    for (const auto& c : casos) {
        Campo(c.coluna).SetAsString(c.codigo);
        EXPECT_EQ(Campo(c.coluna).DisplayText(), QString::fromUtf8(c.texto)) << c.coluna << " " << c.codigo;
    }
}

// ---------------------------------------------------------------- the item's operation
struct CasoOperacao {
    // Case name; its first letter repeats the company rule under test.
    const char* nome;
    const char* regra;             // NFBLOQUEARUFOPERACAO
    const char* excecoes;          // rows of AFVC09OU: "cliente|uf|uforigem|local|operacao;..." ("" a null)
    // Operation set on the product itself; an empty text leaves the product without one.
    const char* operacaoProduto;
    const char* regraFiscalPedido; // OFREGRAFISCAL of the order's operation
    const char* esperado;
};
class OperacaoDoItem : public Itens, public ::testing::WithParamInterface<CasoOperacao> {};

// The company is in PR, the customer in SP and the order in branch 01 with operation 1. An
// exception row counts when the columns it fills match these values, and a result of "1" means
// that the order's own operation was kept.
TEST_P(OperacaoDoItem, PelaRegraDaEmpresa)
{
    const CasoOperacao& c = GetParam();
    Empresa(QString("NFBLOQUEARUFOPERACAO = '%1', ESTADO = 'PR'").arg(c.regra));
    for (const char* op : {"5101", "5102", "6101", "7000"})
        Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP) values ('%1', '2')").arg(op));
    // Set before the order is loaded and the product typed, because the item's operation is worked
    // out during the product entry.
    Executa(QString("update AFVC0901 set OFREGRAFISCAL = '%1' where COD_OP = '1'").arg(c.regraFiscalPedido));
    if (*c.operacaoProduto)
        Executa(QString("update ACEC1101 set OFCODIGO = '%1' where CODIGO = 'P1'").arg(c.operacaoProduto));
    // Rows are split by ";" with empty parts skipped, so "" writes none. The split by "|" keeps
    // empty parts, so v has five entries: "|SP||01|6101" gives no customer, state SP, no origin,
    // branch 01 and operation 6101. The operation must be filled in, as it goes into quotes
    // without the null test.
    for (const QString& linha : QString(c.excecoes).split(';', Qt::SkipEmptyParts)) {
        const QStringList v = linha.split('|');
        auto valor = [](const QString& s) { return s.isEmpty() ? QString("null") : "'" + s + "'"; };
        Executa("insert into AFVC09OU (OUCODIGO, PRCODIGO, OUID, OUMOVIMENTO, CLCODIGO, OUUF, OUUFORIGEM, OULOCAL, OFCODIGO) "
                "values (next value for GEN_OUCODIGO, 'P1', 'P', 'S', " +
                valor(v[0]) + ", " + valor(v[1]) + ", " + valor(v[2]) + ", " + valor(v[3]) + ", '" + v[4] + "')");
    }
    Pedido();
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), c.esperado);
}
// Under "C" an exception for branch 02 is passed over because the order is in 01, and the
// product's own operation 7000 is used when set. Under "P" the order's operation must have
// OFREGRAFISCAL 'S', or the customer's exception has no effect. Under "U" two rows match state SP
// in the last case, and the one that also names the origin PR wins with 5101 over 6101.
INSTANTIATE_TEST_SUITE_P(
    Casos, OperacaoDoItem,
    ::testing::Values(CasoOperacao{"C_sem_excecao", "C", "", "", "S", "1"},
                      CasoOperacao{"C_cliente_outra_filial", "C", "00001|||02|5101", "", "S", "1"},
                      CasoOperacao{"C_cliente_filial", "C", "00001|||01|5101", "", "S", "5101"},
                      CasoOperacao{"C_produto", "C", "", "7000", "S", "7000"},
                      CasoOperacao{"P_sem_regra_fiscal", "P", "00001||||5101", "", "N", "1"},
                      CasoOperacao{"P_cliente", "P", "00001||||5101", "", "S", "5101"},
                      CasoOperacao{"P_estado", "P", "|SP|||5102", "", "S", "5102"},
                      CasoOperacao{"U_so_destino", "U", "|SP||01|6101;|RJ|MG|01|5101", "", "S", "6101"},
                      CasoOperacao{"U_origem_destino", "U", "|SP||01|6101;|SP|PR|01|5101", "", "S", "5101"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The path of the rule: product P1 has classification 5, the header row joins that classification
// to the origin state SP, and its line for the destination RJ gives operation 101 and MGCODIGO
// 007. A mismatch in one of those keys would leave the item without this result.
TEST_F(Itens, OperacaoDoItemPelaRegraFiscalDaClassificacao)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'R', ESTADO = 'SP', NFTRANSACAO = null");
    Executa("update AUGC0301 set ESTADO = 'RJ', PESSOA_FISICAOUJURIDICA = 'J' where CODIGO_CLIENTE = '00001'");
    Executa("update AFVC0901 set OFREGRAFISCAL = 'S' where COD_OP = '1'");
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF) values (5, '84713012')");
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = '5' where CODIGO = 'P1'");
    Executa("insert into AFVC10OR (ORCODIGO, ORID, FLCODIGO, ORUFORIGEM) values (1, 'C', 5, 'SP')");
    Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, MGCODIGO) values (1, 1, 'RJ',"
            " '101', '007')");
    Pedido();
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "101");
    EXPECT_EQ(Campo("MGCODIGO").AsString(), "007");
}

TEST_F(Itens, MargemDoCliente20ComOsImpostosDaUltimaCompra)
{
    Empresa("UGESPECIFICOEMPRESA = 20");
    Pedido();
    NovoItem("P1");
    // Sets the inputs afresh before reading the margin, so the second call works with the purchase
    // inserted in between and not with the values of the first.
    auto margem = [this] {
        Campo("VEITCUSTO").SetAsFloat(10);
        Campo("VEITVALORIPI").SetAsFloat(0);
        Campo("VEITVALORSUBST").SetAsFloat(0);
        Campo("VEITVALORCOMDESCONTO").SetAsFloat(50);
        return Campo("MARGEM_LUCRO").AsFloat();
    };
    EXPECT_NEAR(margem(), 75.80, 1e-9);   // 100 - 12.10 x 100 / 50
    // A purchase of P1 with IPI 2.50 and ST 3.00. They join the 12.10 of the first check: 12.10 +
    // 5.50 = 17.60, and 100 - 17.60 x 100 / 50 = 64.80.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('500', '5')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values"
            " (7, '01', '01', '00001', 500, '2026-03-05')");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, DATA,"
            " TOTAL_IPI_ITEM, MEITVALORSUBST) values (7, '01', '00001', 500, '01', 1, 'P1', '2026-03-05', 2.50, 3.00)");
    EXPECT_NEAR(margem(), 64.80, 1e-9);   // the last purchase's IPI and ST: 5.50
}

TEST_F(Itens, TrocaDaOperacaoDoPedidoLevaOsItensDela)
{
    Empresa("ACEITA_NEGATIVO = 'S'");   // the items are short; the company sells them anyway
    Pedido();
    // Items 1 and 2 carry operation 1 and item 3 already has 2, so the final count of 3 covers
    // both the changed items and the one that needed no change.
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITCFOP) values "
                        "('00042', %1, 'P1', 1, 10, 10, '%2')")
                    .arg(i)
                    .arg(i == 3 ? "2" : "1"));
    Vendas().CarregaPedidoVenda("00042");
    Vendas().quVenda.Edit();
    Vendas().quVenda.FieldByName("OPERACAO").SetAsString("2");
    // The second text is part of the expected question. Pending at 0 afterwards shows that the
    // question was asked and the answer used up.
    tela->AnswerQuestion("Sim", "alterar operação dos itens");
    Vendas().PVVerificaAlteracaoOperacaoItem();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where VEITCFOP = '2'").toInt(), 3);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where VEITCFOP = '1'").toInt(), 0);
    // The header edit is dropped while the items keep operation 2, which sets up the mismatch that
    // the comparison below must refuse.
    Vendas().quVenda.Cancel();
    // the order still says operation 1 while no item carries it
    EXPECT_THROW(Vendas().PVComparaOperacaoItemCabecalho("00042", {}), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não há itens inseridos com operação selecionada no pedido de vendas!");
}

// ---------------------------------------------------------------- prices
TEST_F(Itens, Promocao)
{
    const QDate hoje = QDate::currentDate();
    // The arguments are price, end and start, in that order: a third argument of tomorrow gives
    // false because the promotion has not begun. Null dates set no bound, both bounds include the
    // day itself, and a price of 0 means no promotion.
    EXPECT_TRUE(TdmVendas::ProdutoEmPromocao(5, QDateTime(), QDateTime()));
    EXPECT_FALSE(TdmVendas::ProdutoEmPromocao(5, QDateTime(), QDateTime(hoje.addDays(1), QTime(0, 0))));
    EXPECT_FALSE(TdmVendas::ProdutoEmPromocao(0, QDateTime(), QDateTime()));
    EXPECT_TRUE(TdmVendas::ProdutoEmPromocao(5, QDateTime(hoje, QTime(0, 0)), QDateTime(hoje, QTime(0, 0))));
    Pedido();
    const QDateTime inicio(hoje.addDays(-5), QTime(0, 0));
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, VEITPROMOCAO, DATA_EMISSAO) values "
            "('00042', 1, 'P1', 9, 5, 'S', current_date)");
    // The second argument is the quantity allowed at the promotional price. With 9 sold since the
    // start the price applies, rounded from 5.555 to 5.56; at 10 the allowance is used up and the
    // result is 0, meaning no promotional price.
    EXPECT_DOUBLE_EQ(Vendas().RetornaValorProdutoEmPromocao("P1", 10, 5.555, inicio), 5.56);
    Executa("update AVEC85IT set QUANTIDADE = 10");
    EXPECT_DOUBLE_EQ(Vendas().RetornaValorProdutoEmPromocao("P1", 10, 5.555, inicio), 0);
}

struct CasoPreco {
    const char* nome;
    const char* empresa;
    const char* preparo;       // statements separated by ";"
    const char* pedido;        // update of the order ("" none)
    const char* produto;
    // Unit value and discount percentage expected on the item right after the product is typed,
    // before a quantity is given.
    double valor, desconto;
    const char* promocao;      // VEITPROMOCAO expected
};
class PrecoDoItem : public Itens, public ::testing::WithParamInterface<CasoPreco> {};

// The company options and product rows must be in place before the order is loaded, and the
// order's own update needs a second load. The price is settled as the product is typed, so nothing
// is posted here.
TEST_P(PrecoDoItem, NaEntrada)
{
    const CasoPreco& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    // The text is cut at each ";", so a statement in the table cannot contain one, not even inside
    // a literal.
    for (const QString& s : QString(c.preparo).split(';', Qt::SkipEmptyParts))
        Executa(s);
    Pedido();
    if (*c.pedido) {
        Executa(QString("update AVEC8501 set %1").arg(c.pedido));
        Vendas().CarregaPedidoVenda("00042");
    }
    NovoItem(c.produto);
    EXPECT_NEAR(Campo("VALOR").AsFloat(), c.valor, 1e-9);
    EXPECT_NEAR(Campo("DESCONTO").AsFloat(), c.desconto, 1e-9);
    EXPECT_EQ(Campo("VEITPROMOCAO").AsString(), c.promocao);
}
// A band of branch 02 is ignored for an order of branch 01, and the price stays at 10.456. In the
// customer's row a discount of 10 wins over its price of 50; with discount 0 the 50 is taken. The
// term table adds first and then takes off: 10 x 1.10 x 0.95 = 10.45. The collection sums its
// products' earlier prices: 4.444 + 3.333 = 7.777, so 7.78. The last case is 45.55 less 10 % =
// 40.995, rounded to 41.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrecoDoItem,
    ::testing::Values(
        CasoPreco{"promocao_em_vigor", "",
                  "update ACEC1101 set PRPRECOPROMOCIONAL = 8.5, PRQUANTIDADEPROMOCAO = 0 where CODIGO = 'P1'", "", "P1", 8.5,
                  0, "S"},
        CasoPreco{"promocao_amanha", "",
                  "update ACEC1101 set PRPRECOPROMOCIONAL = 8.5, PRINICIOPROMOCAO = current_date + 1 where CODIGO = 'P1'", "",
                  "P1", 10.46, 0, ""},
        CasoPreco{"faixa_de_outra_filial", "PVDESCONTOPRCL = 'P'",
                  "update AUGC0301 set CLFAIXAVENDA = 'OURO';insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXLOCAL) values "
                  "(3, 'OURO', '02');insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO, PDFAIXAVENDA, PDVALOR) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P1', 3, "
                  "'OURO', 7)",
                  "", "P1", 10.456, 0, ""},
        CasoPreco{"faixa_da_filial", "PVDESCONTOPRCL = 'P'",
                  "update AUGC0301 set CLFAIXAVENDA = 'OURO';insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXLOCAL) values "
                  "(3, 'OURO', '01');insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO, PDFAIXAVENDA, PDVALOR) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P1', 3, "
                  "'OURO', 7)",
                  "", "P1", 7, 0, ""},
        CasoPreco{"cliente_com_desconto", "PVDESCONTOPRCL = 'S'",
                  "insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, CLCODIGO, PDDESCONTO, PDVALOR) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P1', '00001', 10, 50)", "", "P1",
                  10.46, 10, "C"},
        CasoPreco{"cliente_sem_desconto", "PVDESCONTOPRCL = 'S'",
                  "insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, CLCODIGO, PDDESCONTO, PDVALOR) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P1', '00001', 0, 50)", "", "P1",
                  50, 0, "C"},
        CasoPreco{"tabela_acrescimo_e_desconto", "",
                  "update ACEC1101 set PCO_VENDA = 10 where CODIGO = 'P1';update AFVT0101 set ACRESCIMO = 10, DESCONTO = 5",
                  "", "P1", 10.45, 0, ""},
        CasoPreco{"colecao_preco_anterior", "",
                  "insert into ACEC1301 (CODIGO, MARCA) values ('123', 'Verao');insert into ACEC1101 (CODIGO, DESCRICAO, "
                  "PCO_VENDA, PCO_VDA_ANTERIOR, COD_EMB_COLECAO) values ('COL123', 'Colecao', 1, 1, null);insert into "
                  "ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_VDA_ANTERIOR, COD_EMB_COLECAO) values ('A1', 'a', 5, 4.444, "
                  "'123');insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_VDA_ANTERIOR, COD_EMB_COLECAO) values "
                  "('A2', 'b', 5, 3.333, '123')",
                  "BAIXA = 'T'", "COL123", 7.78, 0, ""},
        CasoPreco{"faixa_menos_desconto_cliente", "PVDESCONTOPRCL = 'I'",
                  "update AUGC0301 set PXCODIGO = 4, CLDESCONTO = 10;insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO, PDVALOR) "
                  "values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P1', 4, 45.55)",
                  "", "P1", 41.0, 0, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// Four decimals without the option set, and two when CASASVALORUNITARIO is '2'. The value is
// rounded, not cut: 1.23456 gives 1.2346.
TEST_F(Itens, ArredondaValorUnitario)
{
    EXPECT_DOUBLE_EQ(Vendas().ArredondaValorUnitario(1.23456), 1.2346);
    Empresa("CASASVALORUNITARIO = '2'");
    EXPECT_DOUBLE_EQ(Vendas().ArredondaValorUnitario(1.23456), 1.23);
}

// P1 is priced in currency 02, whose one quotation row is for January 2000, so the current rate is
// missing. As with a refused product, the new item is cancelled and the dataset goes back to
// browse.
TEST_F(Itens, CotacaoQueFaltaDeixaOItemSemProduto)
{
    Empresa("PVDESCONTOPRCL = 'M'");
    Executa("update ACEC1101 set MOMOEDA = '02' where CODIGO = 'P1'");
    Executa("insert into AGPC7601 (ANO_MES, MOEDA) values ('200001', '02')");
    Pedido();
    NovoItem("P1");
    EXPECT_TRUE(tela->LastMessage().startsWith("Cotação da moeda não informada"));
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);
    EXPECT_TRUE(I().IsEmpty());
}

// ---------------------------------------------------------------- discounts
struct CasoDescontoItem {
    // Short label: the branch of business (r), group (g) or scheme (e), then the operation type or
    // product discount that matters to the case.
    const char* nome;
    const char* esquema;
    const char* ramo;
    const char* grupo;
    const char* tipo;          // TIPO_OP of the order's operation
    // The product's own discount goes in, and the discount worked out by the scheme is expected
    // back.
    double produto, esperado;
};
class DescontoCalculado : public Itens, public ::testing::WithParamInterface<CasoDescontoItem> {};

// Calls the calculation directly with no order loaded, so the result depends on the arguments and
// on the rows updated here, not on an item or an earlier order.
TEST_P(DescontoCalculado, PeloEsquema)
{
    const CasoDescontoItem& c = GetParam();
    Empresa(QString("AT_PRECO_VENDA = '%1'").arg(c.esquema));
    Executa(QString("update AUGC0301 set RAMO = '%1'").arg(c.ramo));
    Executa(QString("update AFVC0901 set TIPO_OP = '%1' where COD_OP = '1'").arg(c.tipo));
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "1", "01", c.grupo, c.produto, "P1"), c.esperado);
}
// Scheme 1 depends on thresholds and on the operation: for business 023 a product discount of 47
// gives 35 and 45 gives 0; group 003 gives 27 for type 4 and 30 for type 1. Scheme 0 hands back
// the product's own 12.5, and a scheme without rules, such as 3, gives 0.
INSTANTIATE_TEST_SUITE_P(Casos, DescontoCalculado,
                         ::testing::Values(CasoDescontoItem{"r023_d47", "1", "023", "010", "2", 47, 35},
                                           CasoDescontoItem{"r023_d45", "1", "023", "010", "2", 45, 0},
                                           CasoDescontoItem{"g003_tipo4", "1", "010", "003", "4", 0, 27},
                                           CasoDescontoItem{"g003_tipo1", "1", "010", "003", "1", 0, 30},
                                           CasoDescontoItem{"g009_tipo2_d43", "1", "010", "009", "2", 43, 20},
                                           CasoDescontoItem{"e2_outros", "2", "010", "009", "2", 0, 20},
                                           CasoDescontoItem{"zero_produto", "0", "010", "009", "2", 12.5, 12.5},
                                           CasoDescontoItem{"outro_esquema", "3", "010", "009", "2", 12.5, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Under scheme 2 the order's first item decides: its 12 replaces the 20 that the same group and
// operation get without an order. The row is written after the order is loaded, so the calculation
// must read it from the database.
TEST_F(Itens, Esquema2PeloPrimeiroItem)
{
    Empresa("AT_PRECO_VENDA = '2'");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, DESCONTO) values ('00042', 1, 'P1', 1, 10, 12)");
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "1", "01", "009", 0, "P1"), 12);
}

// Scheme E takes the customer's own discount of 7. Once the product has a promotional price, the
// discount is 0, so the two reductions are not added together.
TEST_F(Itens, EsquemaEPromocaoNaoTemDesconto)
{
    Empresa("AT_PRECO_VENDA = 'E'");
    Executa("update AUGC0301 set CLDESCONTO = 7");
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "1", "01", "", 0, "P1"), 7);
    Executa("update ACEC1101 set PRPRECOPROMOCIONAL = 3 where CODIGO = 'P1'");
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "1", "01", "", 0, "P1"), 0);
}

// Three discounts compete: 3 on the customer, 5 on the customer's product row and 8 on the
// customer's group row. The 8 would be the largest, but its validity ended yesterday, so 5 wins
// and is also kept as the item's original discount.
TEST_F(Itens, MaiorDescontoSoDasLinhasEmVigor)
{
    Empresa("AT_PRECO_VENDA = 'S'");
    Executa("update ACEC1101 set GRUPO = '010' where CODIGO = 'P1'");
    Executa("update AUGC0301 set CLDESCONTO = 3");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PDID, PRCODIGO, CLCODIGO, PDDESCONTO) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P', 'P1', '00001', 5)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PDID, PRCODIGO, CLCODIGO, PDDESCONTO, PDVALIDADEINICIAL, PDVALIDADEFINAL) values "
            "((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'G', '010', '00001', 8, current_date - 10, current_date - 1)");
    Pedido();
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(Campo("VEITDESCORIGINAL").AsFloat(), 5);
}

TEST_F(Itens, CadeiaG)
{
    Empresa("AT_PRECO_VENDA = 'G'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO, GRDESCONTOINICIO, GRDESCONTOFIM) values ('010', 'G', 10, "
            "current_date - 1, current_date + 1)");
    Executa("update ACEC1101 set GRUPO = '010', PCO_VENDA = 100 where CODIGO = 'P1'");
    // The customer's 5 % on the group joins the group's own 10 %, in force from yesterday to
    // tomorrow, to make the 15 % taken off the value.
    Executa("insert into ACEC11PD (PDSEQUENCIA, PDID, PRCODIGO, CLCODIGO, PDDESCONTO) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'G', '010', '00001', 5)");
    Executa("update AFVT0101 set DESCONTO = 2");
    // The region row is matched by the customer's state, SP. Its 3 % goes into the discount and
    // not into the value: 1 - 0.98 x 0.97 = 0.0494, the 4.94 checked below.
    Executa("insert into AUGC1601 (CODIGO, RCID, NOME, RCDESCONTO) values ('1', 'R', 'SP', 3)");
    Pedido();
    NovoItem("P1");
    // 100, the table's 2 % first, then 15 % off; the discount is the table's and the region's together
    EXPECT_NEAR(Campo("VALOR").AsFloat(), 98 * 0.85, 1e-9);
    EXPECT_NEAR(Campo("DESCONTO").AsFloat(), 4.94, 1e-4);
}

TEST_F(Itens, DescontoPeloValorEDigitado)
{
    Pedido();
    NovoItem("P1");
    Campo("VALOR").SetAsFloat(25);
    Campo("QUANTIDADE").SetAsFloat(4);
    // A discount typed as an amount is turned into a percentage of value times quantity: 10 of 25
    // x 4 = 100 is 10 %, and the total falls to 90. Value and quantity must be set first, since
    // the percentage depends on them.
    Campo("VEITVALORDESCONTO").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(Campo("TOTAL_UNIT").AsFloat(), 90);
    EXPECT_THROW(Campo("DESCONTO").SetText("dez"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor %s inválido.");
    // The refused text must leave the earlier percentage in place.
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 10);
}

// ---------------------------------------------------------------- quantity and value typing
TEST_F(Itens, QuantidadeInsuficientePergunta)
{
    Empresa("ACEITA_NEGATIVO = 'A', UGDESABILITARESERVA = 'A'");
    // Of the 7 in stock, 2 are reserved for production, so 5 can be sold. The order already holds
    // 3 in its first item.
    Executa("update ACEC1101 set ESTOQUE = 7, QTDE_PRODUCAO = 2 where CODIGO = 'P1'");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00042', 1, 'P1', 3, 10)");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    // 3 + 1 = 4 fits within the 5, so no question comes. It also gives the field a value to fall
    // back on.
    Campo("QUANTIDADE").SetText("1");
    tela->AnswerQuestion("Não");
    // 3 already in the order plus the 3 typed make 6, over the 5 available. The 1 typed before is
    // replaced, not added, or the total would read 7. Answering "Não" aborts the typing and the
    // field keeps 1.
    EXPECT_THROW(Campo("QUANTIDADE").SetText("3"), db::EAbort);
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(tela->History().last().text,
              "Quantidade insuficiente disponível de \"Produto P1\". Total do produto disponível: 5,00.\rQuantidade "
              "Reservada: 2.\rTotal Lançado no Pedido: 6.\rDeseja continuar?");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 1);
}

// AUX2 '1' makes the order a quotation, which takes nothing from stock, so the same company option
// that asks in the case above stays silent although P1 has no stock.
TEST_F(Itens, QuantidadeEmOrcamentoNaoPergunta)
{
    Empresa("ACEITA_NEGATIVO = 'A'");
    Pedido();
    Executa("update AVEC8501 set AUX2 = '1'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetText("3");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 3);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Itens, QuantidadeComSenhaGravaALiberacao)
{
    // The company row holds a hash, so the password typed in the answer is given in plain text and
    // compared by hashing.
    Empresa("ACEITA_NEGATIVO = 'C', UGDESABILITARESERVA = 'A', SENHAMORREL = '" + os::HashPassword("libera", 1000) + "'");
    Executa("update ACEC1101 set ESTOQUE = 5 where CODIGO = 'P1'");
    Pedido();
    NovoItem("P1");
    // The answers are used in this order: the question about the shortage first, then the password
    // box.
    tela->AnswerQuestion("Sim").AnswerPassword("libera");
    Campo("QUANTIDADE").SetText("6");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 6);
    // The log keeps just the part that was missing: 6 typed less 5 in stock is 1,00.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Liberação de Estoque Indisponível com senha'").toString(),
              "Qtde Liberada: 1,00");
}

// A text that is not a number aborts the typing, and the field goes back to 2 instead of becoming
// 0 or empty.
TEST_F(Itens, QuantidadeQueNaoENumeroMantemAAnterior)
{
    Empresa("ACEITA_NEGATIVO = 'S'");   // the situation change itself checks no stock
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetText("2");
    EXPECT_THROW(Campo("QUANTIDADE").SetText("x"), db::EAbort);
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 2);
}

// Under this option an ordinary user may raise the price but not go below the base of 10.46. The
// user name is read when the value is typed, so changing IbUserName halfway is enough, and SYSDBA
// may go down to 1,00.
TEST_F(Itens, PrecoAbaixoDaBase)
{
    Empresa("REPOUSO = 'M'");
    IbUserName = "VENDEDOR";
    Pedido();
    NovoItem("P1");
    EXPECT_THROW(Campo("VALOR").SetText("9,00"), db::EAbort);
    // Asserted because the two texts are indexed below; a shorter list would be read out of range.
    ASSERT_EQ(tela->MessageTexts().size(), 2);
    EXPECT_EQ(tela->MessageTexts()[0],
              "Nos Dados da Empresa está configurado para não permitir alteração de valor para menos!");
    EXPECT_EQ(tela->MessageTexts()[1], "Valor Unitário Inválido.") << "the abort's own text never reaches the box";
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.46);
    Campo("VALOR").SetText("11,00");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 11);
    IbUserName = "SYSDBA";
    Campo("VALOR").SetText("1,00");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 1);
}

// The typed total rules the price: 30 / 4 = 7.5. The mark in VEITTOTALALTERADO records that the
// total was typed, and the stored total must still be 30 after the save works through the item
// again.
TEST_F(Itens, TotalDigitadoDaOPreco)
{
    Empresa("PVLIBERATOTALITEM = 'S'");
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetText("4");
    Campo("TOTAL_UNIT").SetAsFloat(30);
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 7.5);
    EXPECT_EQ(Campo("VEITTOTALALTERADO").AsString(), "S");
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT"), 30);
}

// ---------------------------------------------------------------- item save
TEST_F(Itens, QuantidadeZeroPelaOpcao)
{
    Pedido();
    // What an item without a quantity does on save: 'P' stores it with 1, 'N' refuses it and 'S'
    // stores it with 0.
    const struct {
        const char* opcao;
        bool grava;
        double quantidade;
    } casos[] = {{"P", true, 1}, {"N", false, 0}, {"S", true, 0}};
    // Counts just the items that were stored: the refused one takes no number, so the 'S' item is
    // number 2 and not 3.
    int cod = 0;
    for (const auto& c : casos) {
        Empresa(QString("PVQUANTIDADE = '%1'").arg(c.opcao));
        NovoItem("P1");
        if (!c.grava) {
            EXPECT_THROW(I().Post(), db::EAbort);
            EXPECT_EQ(tela->LastMessage(), "Quantidade deve ser maior que zero!");
            // After a refused Post the item is still open for editing and must be cancelled before
            // a new one is added.
            I().Cancel();
            continue;
        }
        I().Post();
        ++cod;
        EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE", cod), c.quantidade) << c.opcao;
    }
}

struct CasoCredito {
    const char* nome;
    // Limit given to the order and value of the new item; a limit of -1 turns the check off.
    double limite, item;
    const char* aux2;
    bool grava;
};
class CreditoDoItem : public Itens, public ::testing::WithParamInterface<CasoCredito> {};

// The order already has an item of 60, so the new item is tried against what is left of the limit.
// On a refusal the dataset aborts, and the count stays at the one existing item.
TEST_P(CreditoDoItem, ContraOLimite)
{
    const CasoCredito& c = GetParam();
    Pedido();
    Executa(QString("update AVEC8501 set AUX2 = '%1'").arg(c.aux2));
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, "
            "60, 60)");
    Vendas().CarregaPedidoVenda("00042");
    // Set after the order is loaded, so the case works with exactly this limit when the item is
    // posted.
    rLimitePedido = c.limite;
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("VALOR").SetAsFloat(c.item);
    if (c.grava) {
        I().Post();
        EXPECT_EQ(ItensGravados(), 2);
    } else {
        EXPECT_THROW(I().Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(),
                  "Não há mais Crédito para venda à prazo para o cliente!\rLimite de crédito disponível: 100,00");
        EXPECT_EQ(ItensGravados(), 1);
    }
}
// 60 + 40.01 = 100.01 goes over the limit of 100, while 60 + 40.00 reaches it exactly and is
// accepted. Without a limit, or with the order as a quotation (AUX2 '1'), even 4000 passes.
INSTANTIATE_TEST_SUITE_P(Casos, CreditoDoItem,
                         ::testing::Values(CasoCredito{"acima", 100, 40.01, "0", false},
                                           CasoCredito{"no_limite", 100, 40.00, "0", true},
                                           CasoCredito{"sem_limite", -1, 4000, "0", true},
                                           CasoCredito{"orcamento", 100, 4000, "1", true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The item of 150 is over the limit of 100, yet it is marked delivered in an order already
// invoiced, so it no longer uses credit. Editing nothing but its note must therefore not be
// refused.
TEST_F(Itens, EntregueDePedidoFaturadoNaoUsaCredito)
{
    Pedido(", IMPRESSO_NF", ", 'S'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA) values ('00042', 1, "
            "'P1', 1, 150, 150, 'E')");
    Vendas().CarregaPedidoVenda("00042");
    rLimitePedido = 100;
    I().Edit();
    Campo("OBS").SetAsString("revisto");
    I().Post();
    EXPECT_EQ(Valor("select OBS from AVEC85IT").toString(), "revisto");
}

// The product has promotion dates around today and no promotional price; the dates alone are
// enough for the save to clear the typed 5 %. Both the percentage and its amount are stored as 0,
// without a message.
TEST_F(Itens, DescontoZeradoNaPromocao)
{
    Empresa("PRDESCONTOPROMOCAO = 'S'");
    Executa("update ACEC1101 set PRINICIOPROMOCAO = current_date - 1, PRDATAPROMOCAO = current_date + 1 where CODIGO = 'P1'");
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(2);
    Campo("DESCONTO").SetAsFloat(5);
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("DESCONTO"), 0);
    EXPECT_DOUBLE_EQ(Gravado("VEITVALORDESCONTO"), 0);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Itens, OperacaoObrigatoriaNoItem)
{
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    // The option is turned on after the product entry, so the item still gets its operation the
    // usual way and the check runs at Post alone.
    Empresa("NFBLOQUEARUFOPERACAO = 'V'");
    Campo("VEITCFOP").Clear();
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi informada operação no Item.\rOperação Abortada.");
    // The refused Post leaves the item open, so the same item goes through all three tries: no
    // operation, one that is not registered and a valid one.
    Campo("VEITCFOP").SetAsString("999");
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação informada não cadastrada.\rOperação Abortada.");
    Campo("VEITCFOP").SetAsString("1");
    I().Post();
    EXPECT_EQ(ItensGravados(), 1);
}

// Position 1 is already taken by the first item. The save does not fail: it shows the message,
// puts back the earlier position 2 and stores the item.
TEST_F(Itens, OrdemRepetidaVoltaAAnterior)
{
    Pedido();
    // The single arg(i) fills both places marked %1, so the item's number and its position are the
    // same.
    for (int i = 1; i <= 2; ++i)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITORDEM) values "
                        "('00042', %1, 'P1', 1, 10, 10, %1)")
                    .arg(i));
    Vendas().CarregaPedidoVenda("00042");
    I().Last();
    I().Edit();
    Campo("VEITORDEM").SetAsInteger(1);
    I().Post();
    EXPECT_EQ(tela->LastMessage(), "Já existe um produto com esta ordenção!");
    EXPECT_EQ(Valor("select VEITORDEM from AVEC85IT where COD = 2").toInt(), 2);
}

TEST_F(Itens, FalhaDeConsultaNaoGravaOItem)
{
    // Tells the fixture that one error is expected, so the failure provoked on purpose is not
    // counted against the case.
    errosEsperados = 1;
    Empresa("ACEITA_NEGATIVO = 'S'");   // the situation change itself checks no stock
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    // the situation's stock lookup of the save fails (a situation number beyond what the situations' register
    // can hold): the item must not be stored unchecked
    Vendas().quVenda.Edit();
    Vendas().quVenda.FieldByName("ASCODIGO").SetAsInteger(70000);
    // The failed lookup has to stop the Post by throwing; an error that was only shown would let
    // the row through, and the count below would be 1.
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(ItensGravados(), 0);
}

// The printed quantity: typed with the thousands dots dropped under UGCONTROLEFRACAO "Q", and, under
// NFPERGUNTAVALORIMP "R", the question whether the manual value follows the normal or the printed value.
TEST_F(Itens, QuantidadeImpressaPerguntaOValorManual)
{
    Pedido();
    NovoItem("P1");
    // Set after the product is typed, as these options matter for the printed quantity and not for
    // the entry.
    Empresa("UGCONTROLEFRACAO = 'Q', NFPERGUNTAVALORIMP = 'R'");
    tela->AnswerQuestion("Impresso", "valor normal ou valor impresso");
    // Under "Q" the dot counts as a thousands mark and is dropped, so "1.234" is 1234 and not
    // 1.234. The answer "Impresso" is kept on the item as "I".
    Campo("VEQUANTIDADEIMPRESSA").SetText("1.234");
    EXPECT_DOUBLE_EQ(Campo("VEQUANTIDADEIMPRESSA").AsFloat(), 1234);
    EXPECT_EQ(Campo("VEITOPCAOMANUAL").AsString(), "I");
    Empresa("UGCONTROLEFRACAO = 'N'");
    tela->AnswerQuestion("Normal", "valor normal ou valor impresso");
    // Without "Q" the comma is the decimal mark and "2,5" is read as 2.5. The question comes
    // again, and the new answer replaces the "I" with "N".
    Campo("VEQUANTIDADEIMPRESSA").SetText("2,5");
    EXPECT_DOUBLE_EQ(Campo("VEQUANTIDADEIMPRESSA").AsFloat(), 2.5);
    EXPECT_EQ(Campo("VEITOPCAOMANUAL").AsString(), "N");
    EXPECT_EQ(tela->Pending(), 0);
    I().Cancel();
}

// ---------------------------------------------------------------- item checks
TEST_F(Itens, LimitesDeQuantidade)
{
    Empresa("PVLIMITARQUANTIDADE = 'S'");
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(2);
    I().Post();
    // Under 'S' the maximum is a warning: with no row for the customer it counts as 0, the message
    // is shown and the item is stored all the same.
    EXPECT_EQ(tela->LastMessage(), "Não é possível vender mais esse produto para o cliente Ana!\rMáximo : 0\rVendido: 0");
    EXPECT_EQ(ItensGravados(), 1);
    Empresa("PVLIMITARQUANTIDADE = 'M'");
    // Under 'M' the minimum refuses the item: exactly 3 is accepted, while 2.5 aborts the Post.
    // The final count of 2 is the warned item and the one with 3.
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, CLCODIGO, PDQUANTIDADEMINIMA) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P1', '00001', 3)");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(3);
    I().Post();
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(2.5);
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível vender mais essa quantidade para o cliente Ana!\rMínimo : 3");
    EXPECT_EQ(ItensGravados(), 2);
}

TEST_F(Itens, VendidoNoMesVaiDoPrimeiroAoUltimoDia)
{
    Empresa("PVLIMITARQUANTIDADE = 'S'");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, CLCODIGO, PDQUANTIDADEMAXIMA) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), 'P1', '00001', 100)");
    const QDate hoje = QDate::currentDate();
    // The first of this month plus one month less one day, which works for months of different
    // lengths: from 1 February 2024 it goes to 1 March and back to 29 February.
    const QDate ultimo = QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1);
    // Writes one outgoing document item for customer and product on the given day. The document
    // number must differ between calls to keep the rows apart.
    const auto saida = [this](int doc, const QDate& d, double q) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                        "QUNATIDADEPRODUTO) values (%1, '00001', '1', '01', 1, '01', 'P1', '%2', %3)")
                    .arg(doc)
                    .arg(d.toString("yyyy-MM-dd"))
                    .arg(q));
    };
    // Three sales around the edges of the month: the last day counts, the day after and the day
    // before the first do not. Their 1000 would show in the message if the range were off by a
    // day.
    saida(1, ultimo, 60);
    saida(2, ultimo.addDays(1), 1000);
    saida(3, QDate(hoje.year(), hoje.month(), 1).addDays(-1), 1000);
    Pedido();
    NovoItem("P1");
    // 60 sold this month plus 41 is 101, one over the maximum of 100. The message gives the 60
    // without the item being posted.
    Campo("QUANTIDADE").SetAsFloat(41);
    I().Post();
    EXPECT_EQ(tela->LastMessage(), "Não é possível vender mais esse produto para o cliente Ana!\rMáximo : 100\rVendido: 60");
}

TEST_F(Itens, EstoqueMinimoSoParaProdutos)
{
    Empresa("PRESTOQUEMINIMO = 'S'");
    Executa("update ACEC1101 set ESTOQUE_MINIMO = 5, ESTOQUE = 2 where CODIGO = 'P1'");
    // S1 has a minimum of 5 and no stock but is of type '7', which is left out of the check. P0 is
    // an ordinary product whose minimum of 0 means that none is set. Neither may bring up a
    // message.
    Produto("S1", 10, ", COM_FAB_S_FS, ESTOQUE_MINIMO", ", '7', 5");
    Produto("P0", 10, ", ESTOQUE_MINIMO", ", 0");
    Pedido();
    for (const char* p : {"S1", "P0"}) {
        NovoItem(p);
        Campo("QUANTIDADE").SetAsFloat(1);
        I().Post();
    }
    EXPECT_TRUE(tela->History().isEmpty());
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    I().Post();
    EXPECT_EQ(tela->LastMessage(), "Produto está abaixo do estoque Mínimo!");
    // The warning for P1 (2 in stock against a minimum of 5) does not stop the save, so all three
    // items are stored.
    EXPECT_EQ(ItensGravados(), 3);
}

TEST_F(Itens, SaldoDoDocumentoDeCredito)
{
    // The credit document is worth 100 and the first item has already used 60 of it, which leaves
    // 40.
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, OPERACAO_DOC, SERIE_DOC, LOCAL_DOC, TOTAL_DOC) values ('000100', "
            "'00001', '1', '01', '01', 100)");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITCREDOCUMENTO, "
            "VEITCRECLCODIGO, VEITCREOFCODIGO, VEITCRESERIE, VEITCRELOCAL) values ('00042', 1, 'P1', 1, 60, 60, '000100', "
            "'00001', '1', '01', '01')");
    Vendas().CarregaPedidoVenda("00042");
    // Types an item paid by that document. The five fields together identify it (number, customer,
    // operation, series and branch) and must equal those of the document's row for the balance to
    // be found.
    auto credito = [this](double valor) {
        NovoItem("P1");
        Campo("QUANTIDADE").SetAsFloat(1);
        Campo("VALOR").SetAsFloat(valor);
        for (const auto& [c, v] : {std::pair{"VEITCREDOCUMENTO", "000100"}, {"VEITCRECLCODIGO", "00001"},
                                   {"VEITCREOFCODIGO", "1"}, {"VEITCRESERIE", "01"}, {"VEITCRELOCAL", "01"}})
            Campo(c).SetAsString(v);
    };
    // One cent over the remaining 40 is refused; after the cancel, exactly 40.00 is accepted. The
    // refused item does not use up any of the balance.
    credito(40.01);
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Não há crédito disponível para compra desse item!\rCrédito: 100,00\rComprado: 60,00\rSaldo Restante:40,00");
    I().Cancel();
    credito(40.00);
    I().Post();
    EXPECT_EQ(ItensGravados(), 2);
}

// Bringing an item back from "C" (cancelled) asks for the password, and Pending at 0 shows that it
// was used. Moving on from "I" to "F" does not, so the history is cleared in between and must stay
// empty.
TEST_F(Itens, SenhaDeCancelamentoDoItem)
{
    Empresa("PVLIBERATOTALITEM = 'C', SENHAEXCLUSAOVENDAS = '" + os::HashPassword("cancela", 1000) + "'");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA) values ('00042', 1, "
            "'P1', 1, 10, 10, 'C')");
    Vendas().CarregaPedidoVenda("00042");
    I().Edit();
    Campo("VEITENTREGA").SetAsString("I");
    tela->AnswerPassword("cancela");
    I().Post();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select VEITENTREGA from AVEC85IT").toString(), "I");
    tela->Clear();
    I().Edit();
    Campo("VEITENTREGA").SetAsString("F");
    I().Post();
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Itens, ProdutoEValorRepetidos)
{
    Empresa("PRODUTOREPETIDO = 'C'");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, 10, "
            "10)");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    // Values are compared in cents: 10.004 counts as the 10.00 already in the order and is
    // refused, while 10.01 is a different price and passes.
    Campo("VALOR").SetAsFloat(10.004);
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Produto já inserido!");
    Campo("VALOR").SetAsFloat(10.01);
    I().Post();
    EXPECT_EQ(ItensGravados(), 2);
}

TEST_F(Itens, PromocaoNaoContaOProprioItemDuasVezes)
{
    // The promotion allows 10 units. The other order took 6 and this item 3.
    Executa("update ACEC1101 set PRQUANTIDADEPROMOCAO = 10, PRINICIOPROMOCAO = current_date - 3 where CODIGO = 'P1'");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITPROMOCAO, DATA_EMISSAO) "
            "values ('00041', 1, 'P1', 6, 5, 30, 'S', current_date)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITPROMOCAO, DATA_EMISSAO) "
            "values ('00042', 1, 'P1', 3, 5, 15, 'S', current_date)");
    Vendas().CarregaPedidoVenda("00042");
    I().Edit();
    // The item's new quantity replaces its stored one: 6 + 4 = 10 is within the allowance. Adding
    // the stored 3 as well would give 13 and bring up a message.
    Campo("QUANTIDADE").SetAsFloat(4);
    I().Post();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE"), 4);
}

TEST_F(Itens, RentabilidadeComICMSForaDoEstado)
{
    Empresa("PRCADASTRO = 'I', ESTADO = 'PR'");
    Executa("update ACEC1101 set PRFUNDAP = 'N' where CODIGO = 'P1'");
    Pedido();
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("VALOR").SetAsFloat(123.50);
    I().Post();
    // 1 % of 123.50 is 1.235, stored as 1.24. The net sale value is then 123.50 - 1.24 = 122.26,
    // so it uses the rounded amount.
    EXPECT_DOUBLE_EQ(Gravado("VEITVALORICMSRENTABILIDADE"), 1.24);
    EXPECT_NEAR(Gravado("VEITVALORVENDALIQUIDO"), 122.26, 1e-9);
}

TEST_F(Itens, TetoDoGrupoQueNaoSeLeRecusa)
{
    errosEsperados = 1;
    Empresa("PRGRUPODESCONTO = 'S'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO) values ('010', 'G', 5)");
    Executa("update ACEC1101 set GRUPO = '010' where CODIGO = 'P1'");
    Executa("update AUGC0301 set ESTADO = 'RS'");
    Pedido();
    NovoItem("P1");
    // 4 is under the group's ceiling of 5 and is accepted, which shows that the check works before
    // the ceiling is spoilt.
    Campo("DESCONTO").SetText("4");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 4);
    // the group's ceiling (a text column) turned into a word: it cannot be read as a number
    Executa("update ACEC1201 set DESCONTO = 'cinco' where CODIGO = '010'");
    // 6 is over the old ceiling too, so the start of the message matters: it must report that the
    // check failed, not that the discount is too high. The field goes back to 4.
    EXPECT_THROW(Campo("DESCONTO").SetText("6"), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao verificar desconto máximo pelo grupo.\r"));
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 4);
}

// ---------------------------------------------------------------- after-post, delete and re-save
TEST_F(Itens, ExclusaoDoItemLevaSeusDependentes)
{
    Empresa("PVCONTACOMISSAO = 'C', SENHAEXCLUSAOVENDAS = '" + os::HashPassword("apaga", 1000) + "'");
    Pedido();
    // The order of origin, with 7.5 marked as delivered to the orders made from it.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGAQUANTIDADE) values "
            "('00040', 1, 'P1', 10, 1, 10, 7.5)");
    // Of the three items, just the second points to item 1 of order 00040 through
    // VEITSEQUENCIAORIGEM; the others hold 0 there and must not matter to its balance.
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEPEDIDOORIGEM, "
                        "VEITSEQUENCIAORIGEM) values ('00042', %1, 'P1', 2.5, 1, 2.5, '00040', %2)")
                    .arg(i)
                    .arg(i == 2 ? 1 : 0));
    Executa("insert into AVEC85VEME (VEMECODIGO, NUMERO_PEDIDO, COD, VECODIGO, VEITCODIGO, PRCODIGO) values (1, '00042', 2, "
            "'00042', 2, 'P1')");
    Vendas().CarregaPedidoVenda("00042");
    // First and Next place the cursor on item 2, the one with the dependents.
    I().First();
    I().Next();
    tela->AnswerPassword("apaga");
    I().Delete();
    // One item of order 00040 and two of 00042 are left. The deleted 2.5 is taken from the
    // delivered quantity of the origin, 7.5 - 2.5 = 5, and the row in AVEC85VEME goes with the
    // item.
    EXPECT_EQ(ItensGravados(), 3);
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00040'").toDouble(), 5);
    EXPECT_EQ(Valor("select count(*) from AVEC85VEME").toInt(), 0);
    EXPECT_EQ(Valor("select ACAO from ARQLOG where ACAO starting with 'Deletou item'").toString(),
              "Deletou item P1 Seq 2 do pedido de venda 00042");
}

TEST_F(Itens, ExclusaoQueFalhaDeixaOsDependentes)
{
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, 10, "
            "10)");
    Executa("insert into AVEC85VEME (VEMECODIGO, NUMERO_PEDIDO, COD, VECODIGO, VEITCODIGO, PRCODIGO) values (1, '00042', 1, "
            "'00042', 1, 'P1')");
    // another station is changing the item: its delete is refused
    OutraEstacao outra(caminhoBanco);
    // Changes nothing in the row, but the open transaction holds it, so the delete from this
    // station runs into a conflict.
    outra.Executa("update AVEC85IT set QUANTIDADE = QUANTIDADE where NUMERO_PEDIDO = '00042' and COD = 1");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_THROW(I().Delete(), std::exception);
    // Commits whatever the failed delete may have left in the transaction, so the counts below
    // show what is really stored: if the dependent row had been removed before the item's delete
    // failed, it would be missing here.
    Vendas().Dm().IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AVEC85VEME").toInt(), 1);
    EXPECT_EQ(ItensGravados(), 1);
}

TEST_F(Itens, ExclusaoDoPedidoInteiroNaoPedeSenha)
{
    Empresa("SENHAEXCLUSAOVENDAS = '" + os::HashPassword("apaga", 1000) + "'");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, 10, "
            "10)");
    Vendas().CarregaPedidoVenda("00042");
    // A Tag of 9 on the item dataset marks the removal of the whole order, for which no password
    // is asked per item; the company does have one set. It must go back to 0 because the dataset
    // is shared and later deletes would skip the password too.
    I().Tag = 9;
    I().Delete();
    I().Tag = 0;
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(ItensGravados(), 0);
}

// The existing item C1 names P1 as its generic product, so it is a component of the item being
// typed. Saving P1 with a total of 2.5 to deliver writes that total as the component's quantity,
// in place of its 1.
TEST_F(Itens, ComponentesTomamATotalRequisitada)
{
    Empresa("GPITEMGENERICO = 'X'");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITCODIGOGENERICO) values "
            "('00042', 5, 'C1', 1, 1, 1, 'P1')");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("VEITENTREGATOTAL").SetAsFloat(2.5);
    I().Post();
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT where COD = 5").toDouble(), 2.5);
}

TEST_F(Itens, RevisaoDosItensInformaOQueFalha)
{
    errosEsperados = 1;
    Pedido();
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', %1, "
                        "'P1', 1, 10, 10)")
                    .arg(i));
    // another station is changing the second item: its re-save is refused
    OutraEstacao outra(caminhoBanco);
    // Holds item 2 in an open transaction, so the loop fails in the middle and has a good item
    // before and after it.
    outra.Executa("update AVEC85IT set QUANTIDADE = QUANTIDADE where NUMERO_PEDIDO = '00042' and COD = 2");
    Vendas().CarregaPedidoVenda("00042");
    auto* antes = &Vendas().quVenda.BeforePost;
    // Makes sure that a handler was there to begin with; otherwise the checks after the loop would
    // say nothing about it being kept.
    ASSERT_TRUE(bool(*antes));
    Vendas().PVLacoGravacaoItem();
    EXPECT_TRUE(tela->MessageTexts().join("|").contains(
        "Não foi possivel efetuar revisão do item de sequência 2 (P1 - Produto P1).\r"));
    // The order's handlers must still be in place after a failed item. Without them later saves of
    // the order would skip their checks and calculated fields.
    EXPECT_TRUE(bool(Vendas().quVenda.BeforePost));
    EXPECT_TRUE(bool(Vendas().quVenda.AfterPost));
    EXPECT_TRUE(bool(Vendas().quVenda.OnCalcFields));
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);
    EXPECT_DOUBLE_EQ(Vendas().quVenda.FieldByName("VALOR_TOTAL").AsFloat(), 30) << "the failed item's row still counts";
}

// The re-save of every item leaves the order's totals as each item's own save leaves them: the products' taxes
// taken by the items, and the same totals the order's items give summed afresh.
TEST_F(Itens, RevisaoDosItensDeixaOsTotaisDosItens)
{
    // The items are stored with both taxes at 0, so the taxes found after the loop can only have
    // come from the products.
    Executa("update ACEC1101 set AIQ_IPI = 10, PERCENTUAL_ICMS = 18 where CODIGO = 'P1'");
    Produto("P2", 5, ", AIQ_IPI, PERCENTUAL_ICMS", ", 5, 12");
    Pedido();
    // Values 10, 20, 30 and 40, with P1 in the odd items and P2 in the even ones. The %3 appears
    // twice, so a single argument fills both the unit value and the total.
    for (int i = 1; i <= 4; ++i)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS) "
                        "values ('00042', %1, '%2', 1, %3, %3, 0, 0)")
                    .arg(i)
                    .arg(i % 2 ? "P1" : "P2")
                    .arg(i * 10));
    Vendas().CarregaPedidoVenda("00042");
    Vendas().PVLacoGravacaoItem();
    db::DataSet& cab = Vendas().quVenda;
    EXPECT_DOUBLE_EQ(Gravado("IPI", 2), 5);
    EXPECT_DOUBLE_EQ(Gravado("ICMS", 3), 18);
    EXPECT_DOUBLE_EQ(cab.FieldByName("VALOR_IPI").AsFloat(), 7);      // 1 + 1 + 3 + 2
    EXPECT_DOUBLE_EQ(cab.FieldByName("VALOR_ICMS").AsFloat(), 14.4);  // 1.8 + 2.4 + 5.4 + 4.8
    // The items' 100 plus the 7 of IPI; ICMS is not added to the total.
    EXPECT_DOUBLE_EQ(cab.FieldByName("VALOR_TOTAL").AsFloat(), 107);
    const char* colunas[] = {"VALOR_TOTAL", "VALOR_IPI", "VALOR_ICMS", "VEBASEICMS", "VEBASEIPI",
                             "VEVALORTOTALBRUTOITEM", "VEVALORTOTALLIQUIDO", "VEVALORRENTABILIDADE"};
    // Copied before the totals are worked out again, because the next call writes over the same
    // fields.
    QList<double> revisados;
    for (const char* c : colunas)
        revisados << cab.FieldByName(c).AsFloat();
    Vendas().PedidoVendaAtualizarTotalizador();
    // Compared with EXPECT_EQ and not with a tolerance: both ways of summing must give the very
    // same double, or the order's totals would drift from one save to the next.
    for (int k = 0; k < int(std::size(colunas)); ++k)
        EXPECT_EQ(cab.FieldByName(colunas[k]).AsFloat(), revisados[k]) << colunas[k];
}

TEST_F(Itens, CondicaoTributariaRevisaOsItens)
{
    Pedido();
    // The stored total of 1 does not fit 2 x 10 on purpose, so a total of 20 shows that the item
    // was really saved again.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 2, "
            "10, 1)");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().quVenda.Edit();
    // The change of the field alone starts the revision of the items; the order itself is not
    // posted here.
    Vendas().quVenda.FieldByName("ORCTCODIGO").SetAsInteger(3);
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT"), 20);
}

} // namespace
