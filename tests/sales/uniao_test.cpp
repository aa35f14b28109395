// The merge of orders: destination modes, item numbering, kept sources, combined items, the delivery text,
// and a failure that leaves every order as it was.
#include "BancoVendas.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "support/OutraEstacao.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace {

// Each test writes orders straight into the tables, opens a query shaped like the search grid over
// them, passes bookmarks of the chosen rows to UnirPedidos and reads the tables back. The settings
// given to Empresa before the merge choose the destination mode and what becomes of the sources,
// so they differ from test to test. The query stays in the fixture during the merge, because the
// bookmarks refer to its rows. Results come back as short texts, so one comparison checks
// numbering, products and quantities together. The failure tests use a second connection holding a
// row that the merge needs.
class Uniao : public BancoVendas {
public:
    // Every order gets a general discount of 1 and an expense of 2, so a merge of two must show 2
    // and 4 if it sums them. The texts are pasted into the SQL as they are and must not contain an
    // apostrophe. Item numbers start at 1 in each order, in the order of the list.
    void Pedido(const QString& numero, const QString& cliente, double frete, const QString& entregue,
                const QStringList& itens)
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR, AUX1, "
                "DESCONTO_GERAL, VEVALORDESPESA, ENTREGUE, VEPROJETO) values ('" + numero + "', '01', '0', '" + cliente +
                "', '00003', " + QString::number(frete) + ", 1, 2, '" + entregue + "', 'PRJ')");
        int cod = 0;
        for (const QString& i : itens) {
            const QStringList p = i.split(':');   // product:quantity:value
            // The item "P1:2:10" becomes quantity 2, value 10 and total 20. Quantity and value go
            // in without quotes, so decimals need a point, as in "5.5". The three-text arg fills
            // %2 to %4 in one pass, after the number has taken %1.
            Executa(QString("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values "
                            "(%1, '%2', %3, %4, %5, '%6')")
                        .arg(++cod)
                        .arg(p[0], p[1], p[2])
                        .arg(p[1].toDouble() * p[2].toDouble())
                        .arg(numero));
        }
    }
    // The order search's rows, one per order; the selected ones by their row numbers (1-based).
    QList<db::Bookmark> Grade(const QList<int>& linhas)
    {
        // A new query replaces the one from an earlier call, so bookmarks taken before this line
        // must not be used after it.
        grade = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quGradeUniao");
        // Cod is null in each row, which stands for a whole order; the item-by-item test puts the
        // item number there. Sorting by order number is what lets a test name its orders by row: 1
        // is the lowest number.
        grade->SetSQLText("select NUMERO_PEDIDO, cast(null as integer) as Cod, CODIGO_CLIENTE, CODIGO_VENDEDOR, AUX1, "
                          "VEVALORDESPESA, DESCONTO_GERAL, ENTREGUE, VEOBSERVACAOPAGAMENTO, VEOBSERVACAOOC from AVEC8501 "
                          "order by NUMERO_PEDIDO");
        grade->Open();
        // All rows are fetched first, so that SetRecNo can reach any selected row.
        grade->FetchAll();
        QList<db::Bookmark> marcados;
        for (int l : linhas) {
            grade->SetRecNo(l);
            marcados << grade->GetBookmark();
        }
        return marcados;
    }
    void Une(const QList<int>& linhas, bool excluir = false)
    {
        // The bookmarks are taken in a statement of their own because Grade also creates the
        // query. Were it called inside the argument list, *grade could be evaluated first, as C++
        // leaves the order of arguments open.
        const QList<db::Bookmark> m = Grade(linhas);
        Vendas().UnirPedidos(*grade, m, excluir, false, false);
    }
    // Gives the items as "COD:CODIGO:QUANTIDADE" separated by spaces, for instance "1:P1:2
    // 2:P2:1". The inner select sorts by COD before the texts are joined, and the cast keeps
    // decimals out of the comparison.
    QString Linhas(const QString& pedido)
    {
        return Valor("select list(COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer), ' ') from (select * from "
                     "AVEC85IT where NUMERO_PEDIDO = '" + pedido + "' order by COD)")
            .toString();
    }
    // The column text goes into the select unchanged, so an expression such as coalesce(ENTREGUE,
    // '') works as well as a plain name.
    QString Cabecalho(const QString& pedido, const QString& coluna)
    {
        return Valor("select " + coluna + " from AVEC8501 where NUMERO_PEDIDO = '" + pedido + "'").toString();
    }
    std::unique_ptr<db::Query> grade;
};

// The numbers have the same width, so they sort as text in the order the row numbers assume. The
// third is a source order in one test and, in another, the number that the merge gives to the new
// order.
const QString um = "0000000001", dois = "0000000002", tres = "0000000003";

// The first order already holds items 1 and 2, so items 1 and 2 of the second become 3 and 4
// there.
TEST_F(Uniao, DoisPedidosNoPrimeiroNumeramOsItensEmSeguida)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 5, "A", {"P1:2:10", "P2:1:5"});
    Pedido(dois, "00001", 7, "B", {"P3:1:3", "P4:4:1"});
    Une({1, 2});
    EXPECT_EQ(Linhas(um), "1:P1:2 2:P2:1 3:P3:1 4:P4:4");
    // Only the moved items have a COD above 2. Each must still carry its old sequence and its old
    // order, which gives "1/0000000002 2/0000000002".
    EXPECT_EQ(Valor("select list(VEITSEQUENCIAORIGEM || '/' || VEPEDIDOORIGEM, ' ') from (select * from AVEC85IT "
                    "where COD > 2 order by COD)").toString(),
              "1/" + dois + " 2/" + dois);
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '" + dois + "'").toInt(), 0);
    // expenses and general discount summed; the freight only under the freight options
    EXPECT_DOUBLE_EQ(Cabecalho(um, "VEVALORDESPESA").toDouble(), 4);
    EXPECT_DOUBLE_EQ(Cabecalho(um, "DESCONTO_GERAL").toDouble(), 2);
    EXPECT_DOUBLE_EQ(Cabecalho(um, "AUX1").toDouble(), 5);
    // Each delivery text is joined with a space before it, the first one too, hence the leading
    // space.
    EXPECT_EQ(Cabecalho(um, "ENTREGUE"), " A B");
    // The project is not among the grid's columns, so it cannot have come from the selected rows.
    EXPECT_EQ(Cabecalho(um, "VEPROJETO"), "PRJ");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// A selection of one row is accepted and moves nothing. The delivery text still gains its leading
// space, and VALOR_TOTAL, which Pedido leaves out, gets a value because the totals are worked out
// again. The order must not be marked as having gone into another one.
TEST_F(Uniao, UmSoPedidoMudaApenasTextosETotais)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 5, "A", {"P1:2:10", "P2:1:5"});
    Une({1});
    EXPECT_EQ(Linhas(um), "1:P1:2 2:P2:1");
    EXPECT_EQ(Cabecalho(um, "ENTREGUE"), " A");
    EXPECT_EQ(Cabecalho(um, "VECODIGODESTINO"), "");
    EXPECT_GT(Cabecalho(um, "VALOR_TOTAL").toDouble(), 0);
}

// Mode '4' puts the result in a new order, which takes the next number, 0000000003. Both sources
// keep their items here although PVDELETAUNIDO is 'S', the value that removes the second order
// when the first is the destination.
TEST_F(Uniao, NovoGuardaAsOrigensComoCopias)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = '4', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 5, "A", {"P1:2:10", "P2:1:5"});
    Pedido(dois, "00001", 7, "B", {"P3:1:3"});
    Une({1, 2});
    EXPECT_EQ(Linhas(tres), "1:P1:2 2:P2:1 3:P3:1");
    EXPECT_EQ(Linhas(um), "1:P1:2 2:P2:1");
    EXPECT_EQ(Linhas(dois), "1:P3:1");
    // In a kept source the link points the other way: VEPEDIDOORIGEM holds the order the item went
    // to, not the one it came from.
    EXPECT_EQ(Valor("select list(VEPEDIDOORIGEM, ' ') from AVEC85IT where NUMERO_PEDIDO = '" + dois + "'").toString(), tres);
    EXPECT_EQ(Cabecalho(dois, "VECODIGODESTINO"), tres);
}

// Same product and same value add up in quantity: 2 + 3 = 5 pieces of P1 at 10, total 50. The
// combined lines are numbered after the 1 already used in the first order, so the result starts at
// 2 and the old item 1 is gone.
TEST_F(Uniao, MesmoProdutoEValorViraUmItem)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'S', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 0, "", {"P1:2:10"});
    Pedido(dois, "00001", 0, "", {"P1:3:10", "P2:1:4"});
    // The answer has to be queued before the merge, which asks for the destination while it runs.
    tela->AnswerQuestion("Primeiro", "Deseja salvar no primeiro");
    Une({1, 2});
    EXPECT_EQ(Linhas(um), "2:P1:5 3:P2:1");
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where CODIGO = 'P1'").toDouble(), 50);
}

TEST_F(Uniao, TextoDeEntregaCortadoOuNaObservacao)
{
    // two orders of 29 characters each: " " + 29 + " " + 29 = 60 characters
    const QString a(29, 'a'), b(29, 'b'), longo = " " + a + " " + b;
    // The same two orders are merged twice, and only UGESPECIFICOEMPRESA changes: with 0 the
    // joined text is cut to fit the order, with 43 it goes whole into the note.
    for (int cliente : {0, 43}) {
        // Both passes run in one database with the same order numbers, so the rows of the first
        // pass must go before the second writes its own.
        Executa("delete from AVEC85IT");
        Executa("delete from AVEC8501");
        Executa("delete from AVEC85VO");
        Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S', UGESPECIFICOEMPRESA = " + QString::number(cliente));
        Pedido(um, "00001", 0, a, {"P1:1:1"});
        Pedido(dois, "00001", 0, b, {"P2:1:1"});
        Une({1, 2});
        if (cliente == 43) {
            // The column must hold nothing at all here, not a cut copy; the coalesce makes null
            // and empty compare alike.
            EXPECT_EQ(Cabecalho(um, "coalesce(ENTREGUE, '')"), "");
            EXPECT_TRUE(Valor("select cast(VOTEXTO as varchar(200)) from AVEC85VO where VECODIGO = '" + um + "'")
                            .toString()
                            .contains(longo));
        } else {
            // What remains of the 60 characters is the space, the 29 of the first text, the second
            // space and the first 18 of the other: 1 + 29 + 1 + 18 = 49.
            EXPECT_EQ(Cabecalho(um, "ENTREGUE"), longo.left(49));
        }
    }
}

// With PVUNIRCLIENTEDIF at 'N', customers 00001 and 00002 in one selection stop the merge with a
// message and EAbort. The second order still holding its item shows that nothing was moved before
// the refusal.
TEST_F(Uniao, ClientesDiferentesRecusados)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVUNIRCLIENTEDIF = 'N'");
    Pedido(um, "00001", 0, "", {"P1:1:1"});
    Pedido(dois, "00002", 0, "", {"P2:1:1"});
    EXPECT_THROW(Une({1, 2}), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não é possível unir pedidos com clientes diferentes!"));
    EXPECT_EQ(Linhas(dois), "1:P2:1");
}

TEST_F(Uniao, FalhaNoSegundoDeixaTodosComoEstavam)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 0, "A", {"P1:1:1"});
    Pedido(dois, "00001", 0, "B", {"P2:1:1"});
    Pedido(tres, "00001", 0, "C", {"P6:1:1"});
    // the third order's item cannot go into the first, after the second's went in: another station holds the line it
    // takes there
    OutraEstacao outra(caminhoBanco);
    // The first order has one item and the second order's item becomes number 2, so the third
    // order's would be number 3, the one held here. With another count of items above, this row
    // would no longer be in the way.
    outra.Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO) values ('" + um + "', 3, 'P6')");
    errosEsperados = 1;
    EXPECT_THROW(Une({1, 2, 3}), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível unir os pedidos; nenhum pedido foi alterado.")));
    // Item 2 had already been inserted when the third order failed, so its absence shows the undo.
    // The other station's item 3 does not appear in this reading either.
    EXPECT_EQ(Linhas(um), "1:P1:1");
    EXPECT_EQ(Linhas(dois), "1:P2:1");
    EXPECT_EQ(Linhas(tres), "1:P6:1");
    // A source left as it was must not name a destination.
    EXPECT_EQ(Cabecalho(dois, "coalesce(VECODIGODESTINO, '')"), "");
}

TEST_F(Uniao, ObservacaoQueNaoGravaDesfazAUniaoEGuardaAsDasOrigens)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 0, "A", {"P1:1:1"});
    Pedido(dois, "00001", 0, "B", {"P2:1:1"});
    Executa("insert into AVEC85VO (VECODIGO, VOTEXTO) values ('" + um + "', 'entregar de manhã')");
    Executa("insert into AVEC85VO (VECODIGO, VOTEXTO) values ('" + dois + "', 'portão azul')");
    // the destination's joined note cannot be written: another station holds the destination's note
    OutraEstacao outra(caminhoBanco);
    // Setting the note to its own value changes no text, but the pending update keeps other
    // transactions from writing that row.
    outra.Executa("update AVEC85VO set VOTEXTO = VOTEXTO where VECODIGO = '" + um + "'");
    errosEsperados = 1;
    EXPECT_THROW(Une({1, 2}), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível unir os pedidos; nenhum pedido foi alterado.")))
        << tela->LastMessage().toStdString();
    EXPECT_EQ(Linhas(um), "1:P1:1");
    EXPECT_EQ(Linhas(dois), "1:P2:1");
    // Both notes must be back as two separate rows, that of the source included, although a merge
    // that succeeds with these settings removes the source order.
    EXPECT_EQ(Valor("select list(cast(VOTEXTO as varchar(100)), '|') from (select * from AVEC85VO order by VECODIGO)")
                  .toString(),
              QString::fromUtf8("entregar de manhã|portão azul"));
}

TEST_F(Uniao, AuditoriaQueNaoGravaEAvisada)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 0, "A", {"P1:1:1"});
    Pedido(dois, "00001", 0, "B", {"P2:1:1"});
    // the merge's own record comes after the destination's change record ("Alterou Pedido de Venda"): the number it
    // takes is held by a row already there
    Executa("insert into ARQLOG (ID_SEQUENCIA, ACAO) select gen_id(Gen_ALSequencia, 0) + 2, 'ocupado' from RDB$DATABASE");
    errosEsperados = 1;
    // No exception is expected: a failed audit record adds a warning to the success message, and
    // the merge stays.
    Une({1, 2});
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!\rAtenção: o registro desta união no "
                                                     "histórico de alterações não pôde ser gravado."));
    EXPECT_EQ(Linhas(um), "1:P1:1 2:P2:1");
}

// The order-item search's rows: one per item, the merge item by item.
TEST_F(Uniao, ItemAItemMantemNaOrigemACopiaDoItemMovido)
{
    // With 'M' an item that moves also stays in its source as a copy.
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'M'");
    Pedido(um, "00001", 0, "A", {"P1:1:1", "P2:1:1"});
    Pedido(dois, "00001", 0, "B", {"P3:1:1", "P4:2:1"});
    grade = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quGradeItens");
    // Cod carries the item number here, so each row stands for one item. The sort gives rows 1 and
    // 2 to the first order's items and rows 3 and 4 to the second's.
    grade->SetSQLText("select p.NUMERO_PEDIDO, it.COD as Cod, p.CODIGO_CLIENTE, p.CODIGO_VENDEDOR, p.AUX1, "
                      "p.VEVALORDESPESA, p.DESCONTO_GERAL, p.ENTREGUE, p.VEOBSERVACAOPAGAMENTO, p.VEOBSERVACAOOC from "
                      "AVEC85IT it join AVEC8501 p on p.NUMERO_PEDIDO = it.NUMERO_PEDIDO order by p.NUMERO_PEDIDO, it.COD");
    grade->Open();
    grade->FetchAll();
    QList<db::Bookmark> m;
    for (int linha : {1, 4}) {   // the first order's first item and the second order's second item
        grade->SetRecNo(linha);
        m << grade->GetBookmark();
    }
    // Called directly because Une passes false for the fourth argument, which is true in this
    // item-by-item merge. The chosen item of the first order is already in the destination and
    // must not appear twice.
    Vendas().UnirPedidos(*grade, m, false, true, false);
    EXPECT_EQ(Linhas(um), "1:P1:1 2:P2:1 3:P4:2");
    // the copy left in the source is the item that moved, found by the link it carries
    EXPECT_EQ(Linhas(dois), "1:P3:1 2:P4:2");
    // The copy names its counterpart: item 3 of order 0000000001, where P4 now is.
    EXPECT_EQ(Valor("select VEITSEQUENCIAORIGEM || '/' || VEPEDIDOORIGEM from AVEC85IT where NUMERO_PEDIDO = '" + dois +
                    "' and COD = 2").toString(),
              "3/" + um);
}

// Mode 'B' joins items of the same product and quantity by adding their values: 10 + 5.5 = 15.5,
// the quantity stays 2, and the total is 31. The selects below need no condition because a single
// item is left.
TEST_F(Uniao, PorValorSomaOsValoresDosItensDeMesmaQuantidade)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'B', PVDELETAUNIDO = 'S'");
    Pedido(um, "00001", 0, "", {"P1:2:10"});
    Pedido(dois, "00001", 0, "", {"P1:2:5.5"});
    tela->AnswerQuestion("Primeiro", "Deseja salvar no primeiro");
    Une({1, 2});
    EXPECT_EQ(Linhas(um), "2:P1:2");
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85IT").toDouble(), 15.5);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT").toDouble(), 31);
}

TEST_F(Uniao, ObservacoesENumerosDeSerieSeguemOItem)
{
    Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S', UGNSPORUNIDADE = 'L'");
    Pedido(um, "00001", 0, "", {"P1:1:1"});
    Pedido(dois, "00001", 0, "", {"P2:1:1", "P3:1:1"});
    // The note and the serial number both belong to item 2 of the second order, P3. As that item
    // becomes number 3 of the first order, both must change order and sequence together, or they
    // would point at an order that no longer exists.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('" + dois + "', 'V', 2, 'do P3')");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, VEITSEQUENCIA) values (1, '77', 'P3', '" +
            dois + "', 2)");
    Une({1, 2});
    EXPECT_EQ(Linhas(um), "1:P1:1 2:P2:1 3:P3:1");
    EXPECT_EQ(Valor("select OBCODIGO || '/' || OBSEQUENCIA from AUGC70OB").toString(), um + "/3");
    EXPECT_EQ(Valor("select VECODIGO || '/' || VEITSEQUENCIA from AUGC50NS").toString(), um + "/3");
}

} // namespace
