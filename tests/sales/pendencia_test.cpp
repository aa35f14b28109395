// Orders and items written by statements, and the balance order of a return.
#include "BancoVendas.h"
#include "support/OutraEstacao.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

// Adds one helper to the BancoVendas fixture: it inserts an order header through the sales data
// module and returns the number it was given. The cases then change rows with direct SQL, call the
// data module, and read the tables back with Valor, so what is checked is what reached the
// database.
class Construtores : public BancoVendas {
public:
    // Without an argument the date is a null QDateTime, so the order has no delivery date. The
    // returned number is the key for the items and queries that follow.
    QString NovoPedido(const QDateTime& entrega = {})
    {
        PedidoNovo p;
        p.cliente = "00001";
        p.vendedor = "00003";
        p.operacao = "00001";
        p.filial = "01";
        p.dataEntrega = entrega;
        return Vendas().InserirPedidoVenda(p);
    }
};

TEST_F(Construtores, PedidoNumeradoComOVendedorEEntregaAntigaNula)
{
    Empresa("PVNUMERO = 'V'");
    // The number is the branch 01, the seller 00003 and a counter of 13 digits. The 1901 date must
    // be stored as null, while the 2026 date further down must survive, which shows that not every
    // date is dropped.
    const QString n = NovoPedido(QDateTime(QDate(1901, 1, 1), QTime(0, 0)));
    EXPECT_EQ(n, "01000030000000000001");   // the seller scheme numbers it: the seller is passed on
    EXPECT_TRUE(Valor("select DATA_ENTREGA from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").isNull());
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toString(), "0");
    const QString m = NovoPedido(QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
    EXPECT_EQ(Valor("select extract(day from DATA_ENTREGA) from AVEC8501 where NUMERO_PEDIDO = '" + m + "'").toInt(), 4);
}

// The next number of the scheme is held by another station's order not committed yet (the numbering cannot
// see it): the order takes the one after it instead of being refused.
TEST_F(Construtores, NumeroQueOutraEstacaoAindaNaoConfirmouPassaAoSeguinte)
{
    Empresa("PVNUMERO = 'V'");
    // A second connection to the same database file. Its insert stays uncommitted until Confirma,
    // so NovoPedido below runs while number 1 is taken but not visible.
    OutraEstacao outra(caminhoBanco);
    outra.Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('01000030000000000001', "
                  "'00001', '01')");
    EXPECT_EQ(NovoPedido(), "01000030000000000002");
    // The other order is confirmed before the count, so both rows, numbers 1 and 2, must be there.
    outra.Confirma();
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 2);
}

TEST_F(Construtores, ItemDePendenciaEOTotalDoCabecalhoComFreteEIPI)
{
    Empresa("PVNUMERO = '1', PRCADASTRO = 'R', PVCONTACOMISSAO = 'N'");
    // The freight flag belongs to operation 00001, the one NovoPedido writes in the header.
    // Without this row the 15.00 of freight would have no operation asking for it to be added.
    Executa("insert into AFVC0901 (COD_OP, OFSOMARFRETE) values ('00001', 'S')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, AIQ_IPI, PERCENTUAL_ICMS, PRCMV) "
            "values ('P1', 'Parafuso', 'UNID', 10, 10, 18, 4)");
    const QString n = NovoPedido();
    // The freight goes into the header before the items, because inserting an item is what brings
    // VALOR_TOTAL up to date.
    Executa("update AVEC8501 set AUX1 = 15 where NUMERO_PEDIDO = '" + n + "'");
    ItemNovo i;
    i.produto = "P1";
    i.pedido = n;
    i.quantidade = 2;
    // No price is set on the item: it comes from the product's PCO_VENDA, so 2 × 10 gives the
    // TOTAL_UNIT of 20 checked below.
    i.precoProduto = true;
    i.observacao = "uma observação com mais de vinte e cinco letras";
    EXPECT_EQ(Vendas().InseriProdutoPendencia(i), 1);
    EXPECT_EQ(Vendas().InseriProdutoPendencia(i), 2);
    // A pending item cuts its texts: the unit UNID to two characters and the note to 25, counted
    // in characters and not in UTF-8 bytes. InserirPedidoVendaItem, tested further down, keeps
    // UNID whole.
    EXPECT_EQ(Valor("select VEITUNIDADE || '|' || OBS from AVEC85IT where COD = 1").toString(),
              QString::fromUtf8("UN|uma observação com mais d"));
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where COD = 1").toDouble(), 20);
    // 2 × 20.00 + IPI 2 × 2.00 + freight 15.00: the header's own totals, not only the items' sum
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toDouble(), 59.00);
}

// The grid window's pending-items picker reaches the item builder through its service table.
TEST_F(Construtores, ItemPendenteDaJanelaDeGradePeloServico)
{
    Empresa("PVNUMERO = '1'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA) values ('P1', 'Parafuso', 'UNID', 10)");
    const QString n = NovoPedido();
    // The service is a replaceable function entry, so it is checked for being set before it is
    // called.
    ASSERT_TRUE(ServicosPesquisa().InseriProdutoPendencia);
    EXPECT_TRUE(ServicosPesquisa().InseriProdutoPendencia(n, -1, "P1", 3, 10, QString::fromUtf8("Pendência")));
    // The 3 passed to the service lands in QUANTIDADE and the 10 in DESCONTO; swapping the two
    // arguments would show here.
    EXPECT_EQ(Valor("select CODIGO || '|' || cast(QUANTIDADE as integer) || '|' || cast(DESCONTO as integer) || '|' || OBS "
                    "from AVEC85IT where NUMERO_PEDIDO = '" +
                    n + "'")
                  .toString(),
              QString::fromUtf8("P1|3|10|Pendência"));
}

TEST_F(Construtores, ItemDoPedidoComTotalDoItem)
{
    Empresa("PVNUMERO = '1'");
    // The product has no sale price here, since the item brings its own; its OFCODIGO is what ends
    // up in the item's VEITCFOP.
    Executa("insert into ACEC1101 (CODIGO, UNIDADE_MEDIDA, OFCODIGO) values ('P1', 'UNID', '05102')");
    const QString n = NovoPedido();
    ItemNovo i;
    i.produto = "P1";
    i.pedido = n;
    i.quantidade = 3;
    i.preco = 10;
    // The discount is a percentage: 3 × 10 is 30 gross, 10 % of that is 3, and the item's total is
    // 27.
    i.desconto = 10;
    // Asks for the message with product, order and quantity that the last check of this case
    // compares.
    i.aviso = true;
    Vendas().InserirPedidoVendaItem(i);
    EXPECT_EQ(Valor("select VEITUNIDADE || '|' || VEITCFOP from AVEC85IT").toString(), "UNID|05102");
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT").toDouble(), 27);
    EXPECT_DOUBLE_EQ(Valor("select VEITVALORBRUTOITEM from AVEC85IT").toDouble(), 30);
    EXPECT_DOUBLE_EQ(Valor("select VEITVALORDESCONTO from AVEC85IT").toDouble(), 3);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Produto código \"P1\" inserido no pedido nº ") + n +
                                       ". \nQuantidade Inserida :3. ");
}

// One typed text and the document numbers read from it; an empty list means that the text is
// refused.
struct CasoDocumento {
    const char* texto;
    QStringList documentos;
};

TEST(DocumentosDoSaldo, SoNumerosDeAteSeisDigitos)
{
    // Accepted numbers have six digits, bare or quoted: five digits bare and seven digits quoted
    // both give nothing. One bad element empties the whole list, so '000001','00000A' does not
    // return 000001 alone.
    const CasoDocumento casos[] = {{"12345", {}},
                                   {"000001", {"000001"}},
                                   {"'000001','000002'", {"000001", "000002"}},
                                   {"'000001') or (1=1", {}},
                                   {"'000001','00000A'", {}},
                                   {"'0000001'", {}},
                                   {"abcdef", {}}};
    for (const CasoDocumento& c : casos)
        EXPECT_EQ(TdmVendas::DocumentosDoTexto(c.texto), c.documentos) << c.texto;
}

TEST_F(Construtores, SaldoDeDevolucaoComDocumentoInvalido)
{
    // Both texts give an empty list in the DocumentosDoSaldo cases above; here the same refusal
    // has to stop the whole operation.
    for (const char* texto : {"12345", "'000001') or (1=1"}) {
        // The reply is queued before the call, because InserirPedidoSaldo asks for the document
        // while it runs.
        tela->AnswerText(texto);
        EXPECT_THROW(Vendas().InserirPedidoSaldo("000009", "01", "00001", "1"), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Documento Inválido"));
    }
    // The refusal comes before any header is written, so neither attempt leaves an order behind.
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
}

TEST_F(Construtores, ObservacaoAdicionalCopiadaESubstituida)
{
    Vendas().InserirObservacaoAdicionalTabela("P1", "0", "P", "texto do produto");
    // Copies the note from the product's key (P1, 0, P) to the key of item 3 of the order
    // (0000000001, 3, V).
    Vendas().ImportaObservacaoAdicional("P1", "0", "P", "0000000001", "3", "V");
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select cast(OBTEXTO as varchar(100)) from AUGC70OB where OBID = 'V' and OBSEQUENCIA = 3").toString(),
              "texto do produto");
    // Writing to a key that already has a note replaces it, so the count stays at 1 instead of
    // growing to 2.
    Vendas().InserirObservacaoAdicionalTabela("0000000001", "3", "V", "outro");
    EXPECT_EQ(Valor("select count(*) from AUGC70OB where OBID = 'V'").toInt(), 1);
}

} // namespace

namespace {

// Builds on Construtores with a quotation of known stock and lines, so each case can state exactly
// which quantities stay, move to a pending order or go to a balance order.
class Pendencias : public Construtores {
public:
    // A given pendenciaAntiga is written as the quotation's pending order number, but no order
    // with that number is created.
    void Orcamento(const QString& pendenciaAntiga = {})
    {
        Empresa("PVNUMERO = '1'");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, QTDE_PRODUCAO) values ('P1', 'Um', 3, 0)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, QTDE_PRODUCAO) values ('P2', 'Dois', -1, 0)");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, VECODIGOPENDENCIA) values "
                "('0000000005', '01', '1', '00001', " + (pendenciaAntiga.isEmpty() ? "null" : "'" + pendenciaAntiga + "'") +
                ")");
        // Stock is 3 for P1 and -1 for P2. Each line is measured against the stock by itself: 2
        // fits, 5 is short by 2, and P2 goes whole as 4, not as 5. The closing bracket is chopped
        // below so that the order number can be added as the last column.
        const char* itens[] = {"(1, 'P1', 2, 10, 20)", "(2, 'P1', 5, 10, 50)", "(3, 'P2', 4, 5, 20)"};
        for (const char* i : itens)
            Executa(QString("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values ") +
                    QString(i).chopped(1) + ", '0000000005')");
    }
    // Gives the lines as text such as "1:P1:2 2:P1:3", meaning sequence, product and quantity. The
    // inner select is ordered because LIST itself promises no order.
    QString Linhas(const QString& pedido)
    {
        return Valor("select list(COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer), ' ') from (select * from "
                     "AVEC85IT where NUMERO_PEDIDO = '" + pedido + "' order by COD)")
            .toString();
    }
};

TEST_F(Pendencias, SoALinhaQueFaltaMudaEEstoqueNegativoVaiInteiro)
{
    Orcamento();
    const QString p = Vendas().InserirOrcamentoPendencia("0000000005");
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(Linhas("0000000005"), "1:P1:2 2:P1:3");   // the short line keeps 5 - 2; the other line is untouched
    EXPECT_EQ(Linhas(p), "1:P1:2 2:P2:4");
    // AUX2 goes from 1 to 0, so the quotation becomes an order, and it now points to the pending
    // order made from it.
    EXPECT_EQ(Valor("select AUX2 || '|' || VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '0000000005'").toString(),
              "0|" + p);
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '" + p + "'").toString(), "00000");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! Gerado Pedido de Pendência Nº: ") + p);
}

TEST_F(Pendencias, PendenciaExcluidaDaLugarAUmaNova)
{
    // No order 0000000099 exists, so the link is stale: it must not block the split, and the new
    // number overwrites it.
    Orcamento("0000000099");
    const QString p = Vendas().InserirOrcamentoPendencia("0000000005");
    EXPECT_NE(p, "0000000099");
    EXPECT_EQ(Valor("select VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '0000000005'").toString(), p);
}

TEST_F(Pendencias, FalhaDeixaTudoComoEstava)
{
    Orcamento();
    // the pending item of P2 (quantity 4) cannot be written, after P1's went in and its source line changed: another
    // station is writing the line it takes in the new order
    OutraEstacao outra(caminhoBanco);
    // ProximoNumeroVendas gives the number the pending order is about to take, so this uncommitted
    // row sits exactly on its item 2.
    outra.Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO) values ('" +
                  Vendas().ProximoNumeroVendas("01", "0", {}) + "', 2, 'P2')");
    errosEsperados = 1;
    EXPECT_THROW(Vendas().InserirOrcamentoPendencia("0000000005"), db::EAbort);
    EXPECT_EQ(Linhas("0000000005"), "1:P1:2 2:P1:5 3:P2:4");
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
}

TEST_F(Pendencias, SaldoSoDosItensComTotalRequisitadoMaior)
{
    Orcamento();
    Executa("update AVEC85IT set VEITENTREGATOTAL = 5 where COD = 1");   // 5 requested, 2 invoiced
    Executa("update AVEC85IT set VEITENTREGATOTAL = 5 where COD = 2");   // 5 requested, 5 invoiced
    tela->AnswerQuestion("Não", "Ordem de Produção");
    const QString s = Vendas().GerarNovoPedidoComSaldo("0000000005");
    EXPECT_EQ(Linhas(s), "1:P1:3");
    EXPECT_EQ(Valor("select VEPEDIDOORIGEM from AVEC85IT where NUMERO_PEDIDO = '" + s + "'").toString(), "0000000005");
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = '" + s + "'").toString(), "00001");
}

TEST_F(Pendencias, SaldoOfereceAOrdemDeProducaoDosItens)
{
    Orcamento();
    // With no stock and this product type, P1 qualifies for the production order that the question
    // offers.
    Executa("update ACEC1101 set ESTOQUE = 0, COM_FAB_S_FS = '2' where CODIGO = 'P1'");
    Executa("update AVEC85IT set VEITENTREGATOTAL = 5 where COD = 1");
    tela->AnswerQuestion("Sim", "Ordem de Produção");
    const QString s = Vendas().GerarNovoPedidoComSaldo("0000000005");
    // The production order is tied to the new balance order, not to the source, and asks for the
    // balance of 3.
    EXPECT_EQ(Valor("select list(it.PRCODIGO || ':' || cast(it.OPITQUANTIDADE as integer)) from AGPC10OPIT it join "
                    "AGPC10OP op on op.OPCODIGO = it.OPCODIGO where op.VECODIGO = '" + s + "'").toString(),
              "P1:3");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! OP gerada Nº 00001"));
}

TEST_F(Pendencias, PorLocalSemLocalOItemQueOEstoqueServeFicaInteiro)
{
    Orcamento();
    Empresa("UGDESABILITARESERVA = 'E'");
    Executa("update AVEC85IT set LECODIGO = null");
    // every item is read under "E": the line of 2 that the stock of 3 serves stays whole, never a negative pending item
    const QString p = Vendas().InserirOrcamentoPendencia("0000000005");
    EXPECT_EQ(Linhas("0000000005"), "1:P1:2 2:P1:3");
    EXPECT_EQ(Linhas(p), "1:P1:2 2:P2:4");
}

} // namespace
