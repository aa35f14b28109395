// Production from orders: when an item enters production and with what quantity, one line per item kept
// across saves, a production order per call under "Z", and the components of composed items.
#include "BancoVendas.h"
#include "support/OutraEstacao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace {

// Runs the production rules of Vendas() against a test database: the tests seed rows with Executa,
// set company options with Empresa, call an entry point and compare the resulting rows as text.
// Producao seeds order 0000000005 with one item of 5 MESA. Linha drives the step for a single
// item, while other tests reach the same AGPC10OPIT lines by posting the item or by calls for the
// whole order. Compostos extends the fixture with a composition of MESA and looks at the item rows
// instead. Pedido comes first in the tests, because the later calls name the order it inserts.
class Producao : public BancoVendas {
public:
    // The operation code picks one of two seeded AFVC0901 rows that differ in OFCUPOMFISCAL: 00001
    // has N and 00002 has H. It is stored on the order, so a test changes the rule by argument
    // alone.
    void Pedido(const QString& operacao = "00001")
    {
        Empresa("PVNUMERO = '1'");
        Executa("insert into AFVC0901 (COD_OP, OFCUPOMFISCAL, TIPO_OP) values ('00001', 'N', '1')");
        Executa("insert into AFVC0901 (COD_OP, OFCUPOMFISCAL, TIPO_OP) values ('00002', 'H', '1')");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('0000000005', "
                "'01', '0', '00001', '" + operacao + "')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, ESTOQUE) values ('MESA', 'Mesa', '2', -2)");
        Executa("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values (1, 'MESA', 5, "
                "10, 50, '0000000005')");
    }
    // Returns the out parameter, which starts empty, so "" means that the call gave no production
    // order number. Stock is an argument here, with the same -2 as the seeded product row.
    QString Linha(double quantidade, const QString& tipoPedido = "0", double estoque = -2)
    {
        QString ordem;
        Vendas().AtualizaVendaItemOrdemProducao("MESA", "0000000005", "2", "1", tipoPedido, quantidade, 0, estoque, 0,
                                                {}, {}, ordem);
        return ordem;
    }
    QString Linhas()
    {
        return Valor("select list(OPCODIGO || ':' || OPITSEQUENCIA || ':' || cast(OPITQUANTIDADE as integer), ' ') from "
                     "(select * from AGPC10OPIT order by OPCODIGO, OPITSEQUENCIA)")
            .toString();
    }
};

TEST_F(Producao, OrcamentoNuncaEntraEmProducao)
{
    Pedido();
    // Quantity and stock are the same as in the next test, which does produce, so the order type
    // "1" alone stops this one.
    EXPECT_EQ(Linha(5, "1"), "");
    EXPECT_EQ(Valor("select count(*) from AGPC10OP").toInt(), 0);
}

TEST_F(Producao, EstoqueNegativoProduzTudo)
{
    Pedido();
    // The line takes the item's 5, not 7: the missing 2 in stock are not added to it.
    EXPECT_EQ(Linha(5), "00001");
    EXPECT_EQ(Linhas(), "1:1:5");
    EXPECT_EQ(Valor("select VECODIGO || '|' || CLCODIGO from AGPC10OP").toString(), "0000000005|00001");
    // a stock that covers the item gives no line
    Executa("delete from AGPC10OPIT");
    // The delete above removed the line but not its AGPC10OP header. With 8 in stock against 5
    // ordered, the call must neither return that header's number nor write the line again.
    EXPECT_EQ(Linha(5, "0", 8), "");
    EXPECT_EQ(Linhas(), "");
}

TEST_F(Producao, SalvarDuasVezesGuardaUmaLinhaComOsTotais)
{
    Pedido();
    Linha(5);
    // Sets the printed and produced totals by hand between the two saves. The second save has to
    // change 5 to 7 on the same line and still leave 2 and 1; deleting and inserting the line
    // afresh would lose them.
    Executa("update AGPC10OPIT set OPITQTDEPRODTOTALIMPRESSA = 2, OPITQUANTIDADEPRODUZIDATOTAL = 1");
    EXPECT_EQ(Linha(7), "00001");
    EXPECT_EQ(Linhas(), "1:1:7");
    EXPECT_EQ(Valor("select cast(OPITQTDEPRODTOTALIMPRESSA as integer) || '|' || cast(OPITQUANTIDADEPRODUZIDATOTAL as "
                    "integer) from AGPC10OPIT").toString(),
              "2|1");
}

TEST_F(Producao, ZAbreUmaOrdemPorChamada)
{
    Pedido();
    Empresa("GPINSUMOPORPRODUTO = 'Z'");
    EXPECT_EQ(Linha(5), "00001");
    // The same call for the same item gets a second number here, whereas without "Z" a repeated
    // save stays on 00001.
    EXPECT_EQ(Linha(5), "00002");
    EXPECT_EQ(Valor("select count(*) from AGPC10OP").toInt(), 2);
}

TEST_F(Producao, OperacaoHNaoGeraOrdem)
{
    Pedido("00002");
    EXPECT_EQ(Linha(5), "");
    EXPECT_EQ(Valor("select count(*) from AGPC10OP").toInt(), 0);
}

TEST_F(Producao, NumeroDeSerieDaLinhaPeloPacoteDeProducao)
{
    Pedido();
    Empresa("GPGERANS = 'L'");
    // The recorder has to exist before Linha runs, since it is what the call list is read from
    // afterwards.
    siblings::Recorder gravador;
    Linha(3.7);
    const auto chamadas = gravador.CallsOf("Mor3Pro70", "OPInserirNumeroSerie");
    // A fatal check, because the next line indexes the first call.
    ASSERT_EQ(chamadas.size(), 1);
    // The quantity 3.7 reaches the package as 3: it is cut, not rounded to 4.
    EXPECT_EQ(chamadas[0].args, (QVariantList{"1", "MESA", 3, 0, dm->FilialAtual(), 0, 0, 0, 0, 1}));
}

TEST_F(Producao, ItemDeVendasDoPedidoTodo)
{
    Pedido();
    // Takes just the order number, so the quantity 5 comes from the stored item row and not from
    // the caller.
    Vendas().InserirVendaItemOrdemProducao("0000000005");
    EXPECT_EQ(Linhas(), "1:1:5");
}

// Under GPGERAPV "S" the item's save itself writes its production line.
TEST_F(Producao, GravarOItemEscreveALinhaDeProducao)
{
    Pedido();
    Empresa("GPGERAPV = 'S'");
    Vendas().CarregaPedidoVenda("0000000005");
    db::Query& it = Vendas().quVendaItem;
    // Stops the test if the row is not found; otherwise the edit below would fall on whatever row
    // is current.
    ASSERT_TRUE(it.Locate("COD", 1));
    it.Edit();
    // 6 differs from the seeded 5, so the production line proves that it was written from the
    // edited value.
    it.FieldByName("QUANTIDADE").SetAsFloat(6);
    it.Post();
    EXPECT_EQ(Linhas(), "1:1:6");
    EXPECT_TRUE(bool(it.AfterPost)) << "the after-post rule is back after the production step";
}

TEST_F(Producao, OrdemPorComandosPerguntaAntesDeSobrescrever)
{
    Pedido();
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Ana')");
    // PARAF carries COM_FAB_S_FS '1' where MESA has '2'. The order then has two items, yet the
    // expected result is a single line, for MESA.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('PARAF', 'Parafuso', '1')");
    Executa("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values (2, 'PARAF', 3, "
            "1, 3, '0000000005')");
    // This call returns the bare number "1", while the step behind Linha returns it padded as
    // "00001".
    EXPECT_EQ(Vendas().GeraOrdemProducaoVenda("0000000005"), "1");
    EXPECT_EQ(Linhas(), "1:1:5");
    EXPECT_EQ(Valor("select OPCODIGO from AVEC8501 where NUMERO_PEDIDO = '0000000005'").toInt(), 1);
    Executa("update AVEC85IT set QUANTIDADE = 9 where COD = 1");
    // The answer is queued before the call that asks, and is tied to part of the question's text.
    // Refusing raises EAbort and leaves the line at 5 although the item already says 9.
    tela->AnswerQuestion(QString::fromUtf8("Não"), "deseja sobreescrever");
    EXPECT_THROW(Vendas().GeraOrdemProducaoVenda("0000000005"), db::EAbort);
    EXPECT_EQ(Linhas(), "1:1:5");
    tela->AnswerQuestion("Sim", "deseja sobreescrever");
    Vendas().GeraOrdemProducaoVenda("0000000005");
    EXPECT_EQ(Linhas(), "1:1:9");
}

// Another station's production order, written a moment ago and not committed yet, holds the next number: the
// order's production order takes the one after it.
TEST_F(Producao, OrdemPorComandosDepoisDaDeOutraEstacao)
{
    Pedido();
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('PARAF', 'Parafuso', '1')");
    OutraEstacao outra(caminhoBanco);
    // This row stays uncommitted until Confirma, so a query on the test's own connection can't see
    // it. Taking max(OPCODIGO) + 1 there would give 1 again and collide, hence the expected 2.
    outra.Executa("insert into AGPC10OP (OPCODIGO) values (1)");
    EXPECT_EQ(Vendas().GeraOrdemProducaoVenda("0000000005"), "2");
    outra.Confirma();
    EXPECT_EQ(Linhas(), "2:1:5");
}

TEST_F(Producao, SeriesSeguidasAPartirDaInicial)
{
    Pedido();
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Ana')");
    Executa("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values (2, 'MESA', 3, "
            "10, 30, '0000000005')");
    Vendas().CarregaPedidoVenda("0000000005");
    tela->AnswerQuestion("Sim", QString::fromUtf8("número de série"));
    // The item of 5 uses 1000 to 1004 and its row keeps just the first number, so the next item
    // starts at 1000 + 5 = 1005.
    tela->AnswerNumber(1000);
    Vendas().GeraNumeroSeriePedidoVenda();
    // one serial per unit: the second item starts after the first one's five
    EXPECT_EQ(Valor("select list(VEITNUMEROSERIE, ' ') from (select * from AVEC85IT order by COD)").toString(),
              "1000 1005");
}

TEST_F(Producao, SerieInicialCanceladaDeixaOsItensSemNumero)
{
    Pedido();
    Vendas().CarregaPedidoVenda("0000000005");
    tela->AnswerQuestion("Sim", QString::fromUtf8("número de série"));
    tela->Cancel(ui::PromptKind::Number);
    Vendas().GeraNumeroSeriePedidoVenda();
    // The question was accepted but the number prompt was cancelled: the column must stay null,
    // not become 0 or an empty text.
    EXPECT_TRUE(Valor("select VEITNUMEROSERIE from AVEC85IT").isNull());
}

TEST_F(Producao, AoSalvarSoOPedidoGeraOrdem)
{
    Pedido();
    Executa("update AVEC8501 set AUX2 = '1'");
    Vendas().CarregaPedidoVenda("0000000005");
    Vendas().GeraPedidoVendaOrdemProducao();   // a quotation: no question, no production order
    EXPECT_EQ(Valor("select count(*) from AGPC10OP").toInt(), 0);
    Executa("update AVEC8501 set AUX2 = '0'");
    // The update went straight to the table, so the order is loaded again; the next call has no
    // argument and works on the loaded record, which still held '1'.
    Vendas().CarregaPedidoVenda("0000000005");
    tela->AnswerQuestion("Sim", "Ordem de Produção");
    Vendas().GeraPedidoVendaOrdemProducao();
    EXPECT_EQ(Linhas(), "1:1:5");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! OP gerada Nº 00001"));
}

// Adds two components to MESA whose CMSEQUENCIA and CMORDENACAO run in opposite directions: TAMPO
// is 1 and 2, PE is 2 and 1. The tests expect PE first, which agrees with CMORDENACAO and not with
// the order of insertion.
class Compostos : public Producao {
public:
    void Composicao()
    {
        Pedido();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('PE', 'Pé')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('TAMPO', 'Tampo')");
        Executa("insert into AGPC03CM (PRCODIGO, CMCODIGO, CMQUANTIDADE, CMVALOR, CMSEQUENCIA, CMORDENACAO) values "
                "('MESA', 'TAMPO', 1, 30, 1, 2)");
        Executa("insert into AGPC03CM (PRCODIGO, CMCODIGO, CMQUANTIDADE, CMVALOR, CMSEQUENCIA, CMORDENACAO) values "
                "('MESA', 'PE', 4, 5, 2, 1)");
    }
    // Gives COD:CODIGO:QUANTIDADE for the rows of the one order, sorted by COD, so it shows both
    // which items exist and the numbers they were given.
    QString Itens()
    {
        return Valor("select list(COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer), ' ') from (select * from "
                     "AVEC85IT where NUMERO_PEDIDO = '0000000005' order by COD)")
            .toString();
    }
};

TEST_F(Compostos, QuantidadeZeroDaAsQuantidadesDaComposicao)
{
    Composicao();
    // The last argument multiplies the composition, and 0 means its own quantities: 4 PE and 1
    // TAMPO. The 5 units of the MESA row do not enter into it.
    EXPECT_TRUE(Vendas().PVItemCarregaCompostos("0000000005", "MESA", "", "", 1, 0));
    EXPECT_EQ(Itens(), "1:MESA:5 2:PE:4 3:TAMPO:1");
    // The component points back to its parent by order number, item sequence and product code;
    // these are what ties the rows together once they sit side by side in AVEC85IT.
    EXPECT_EQ(Valor("select VEPEDIDOORIGEM || '|' || VEITSEQUENCIAITEMORIGEM || '|' || VEITCODIGOGENERICO from AVEC85IT "
                    "where COD = 2").toString(),
              "0000000005|1|MESA");
    // a second run replaces the components
    EXPECT_TRUE(Vendas().PVItemCarregaCompostos("0000000005", "MESA", "", "", 1, 2));
    // Factor 2 gives 4 x 2 = 8 and 1 x 2 = 2. The components keep COD 2 and 3, with no leftovers
    // from the first run.
    EXPECT_EQ(Itens(), "1:MESA:5 2:PE:8 3:TAMPO:2");
}

TEST_F(Compostos, DSubstituiOItemPelosComponentes)
{
    Composicao();
    Empresa("GPITEMGENERICO = 'D', PVDESCACRESCTV = 'N'");
    EXPECT_TRUE(Vendas().PVItemCarregaCompostos("0000000005", "MESA", "", "", 1, 1));
    // The MESA row is gone, but the components keep 2 and 3: the freed COD 1 is not taken over.
    EXPECT_EQ(Itens(), "2:PE:4 3:TAMPO:1");
}

TEST_F(Compostos, PercentuaisDaTabelaNoPrecoDosComponentes)
{
    Composicao();
    Empresa("GPITEMGENERICO = 'D', PVDESCACRESCTV = 'T'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, ACRESCIMO, DESCONTO) values ('07', 'T', 10, 5)");
    // The percentages are found through the table code on the order, so it must be set before the
    // components are loaded.
    Executa("update AVEC8501 set TABELA_VENCIMENTO = '07'");
    // The discount applies to the already increased price. A single net 5 % would give 31.50 and
    // 5.25 instead.
    EXPECT_TRUE(Vendas().PVItemCarregaCompostos("0000000005", "MESA", "", "", 1, 1));
    // 30.00 + 10 % = 33.00, then - 5 % = 31.35; 5.00 -> 5.50 -> 5.23 (5.225 half away from zero)
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85IT where CODIGO = 'TAMPO'").toDouble(), 31.35);
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85IT where CODIGO = 'PE'").toDouble(), 5.23);
}

TEST_F(Compostos, SemComposicaoNadaAcontece)
{
    Pedido();
    // MESA is on the order but has no AGPC03CM rows; the answer is false, not an exception.
    EXPECT_FALSE(Vendas().PVItemCarregaCompostos("0000000005", "MESA", "", "", 1, 1));
}

TEST_F(Compostos, GenericoGanhaLinhasDeColecaoFechada)
{
    Composicao();
    Vendas().PVItemInseriComposicaoAutomatica("0000000005", "MESA", "00001", 1);
    EXPECT_EQ(Itens(), "1:MESA:5 2:PE:4 3:TAMPO:1");
    // COD > 1 leaves out the parent row. Both component rows give the same text, so the list needs
    // no sorting.
    EXPECT_EQ(Valor("select list(OBS || '/' || VEITCODIGOGENERICO || '/' || VEITSEQUENCIAGENERICO, ' ') from AVEC85IT "
                    "where COD > 1").toString(),
              "COLECAO FECHADA/MESA/1 COLECAO FECHADA/MESA/1");
}

} // namespace
