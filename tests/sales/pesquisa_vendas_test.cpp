// The order search on a real database: the item search's conditions as a table of cases, the undelivered
// items imported into the open order from the order window's import menu (balance refused, balance written,
// measures copied), the popup commands that select, merge and call the serial-number package, and the row
// colours and the legend as a table.
#include "BancoVendas.h"
#include "core/uJanelasModulo.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "support/OutraEstacao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusPanels.h"
#include "platform/report/Report.h"
#include "reports/uVisualizadorRelatorio.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasImportacao.h"
#include "platform/os/Station.h"
#include "platform/ui/MessageHook.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>

namespace {

// Holds the customers, products, operation and payment term that the search joins to, and helpers
// that write orders and items straight into the tables. Cases drive TfmPesquisaVendas by calling
// its click handlers, then compare its two datasets, the tables or the last message shown.
class PesquisaVendas : public BancoVendas {
public:
    void SetUp() override
    {
        // The base class comes first: the inserts below need its open database.
        BancoVendas::SetUp();
        // the customers' credit date is the day's: their rows are written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        // The doubled quote stores O'Brien, the name the quoted-text case of the item search looks
        // for.
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'O''Brien Ltda', 'SP')");
        Empresa("CLAPENASPERMITIDO = 'N'");
    }
    QStringList LinhasFixas() const override
    {
        // Pedido and Item write these same codes: operation 1, term 01 and products P1 and P2. The
        // base rows are kept and these are added after them.
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')",
            "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'Parafuso', 10, 'UN')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P2', 'Arruela', 5, 'UN')"};
    }
    void TearDown() override
    {
        // The order window goes before the database it works on. Deleting a null pointer does
        // nothing, so cases that open no window need no check.
        delete fmVendas;
        // Objects released with deleteLater wait for an event loop, and none runs between cases,
        // so their deletion is forced here while the database is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This is a global, so it is put back before the next case starts.
        rLimitePedido = -1;
        BancoVendas::TearDown();
    }
    // Writes a header dated today with AUX2 0, an order; a case that needs a quotation sets AUX2
    // to 1 afterwards.
    void Pedido(const QString& numero, const QString& cliente = "00001")
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, "
                        "TABELA_VENCIMENTO, DATA_EMISSAO) values ('%1', '01', '0', '%2', '1', '01', current_date)")
                    .arg(numero, cliente));
    }
    // An item with its delivery columns: total to deliver and delivered so far.
    void Item(const QString& numero, int cod, const QString& produto, double total, double entregue,
              const QString& serie = {})
    {
        // The quantity and the total to deliver are the same value, and the price is fixed at 10:
        // a total of 3 with 1 delivered gives TOTAL_UNIT 30 and an open balance of 2. An empty
        // serial becomes null, and quotes in it are doubled. The serial is filled in last, so
        // nothing in it can be taken for a place marker.
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                        "VEITENTREGATOTAL, VEITENTREGAQUANTIDADE, VEITNUMEROSERIE) values ('%1', %2, '%3', %4, 10, %5, "
                        "%4, %6, %7)")
                    .arg(numero)
                    .arg(cod)
                    .arg(produto)
                    .arg(total)
                    .arg(total * 10)
                    .arg(entregue)
                    .arg(serie.isEmpty() ? QString("null") : "'" + QString(serie).replace("'", "''") + "'"));
    }
    // Gives one "a/b" text per row in the dataset's current order. It walks to the end, so a
    // caller that needs a certain row has to Locate it again.
    static QStringList Linhas(db::Query& q, const char* a, const char* b)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(a).AsString() + "/" + q.FieldByName(b).AsString();
        return r;
    }
};

// Money in both lists keeps its cents as the grid shows it: an order of 350 reads "350,00", an item of 10
// "10,00", never "350" or "10".
TEST_F(PesquisaVendas, ValoresComCentavosNasDuasListas)
{
    Pedido("00001");
    Item("00001", 1, "P1", 35, 0);
    // Item writes no header totals, so the order's total is set by hand to match 35 × 10.
    Executa("update AVEC8501 set VALOR_TOTAL = 350, DESCONTO_GERAL = 0 where NUMERO_PEDIDO = '00001'");
    TfmPesquisaVendas p;
    p.DefineCriterio({});
    p.bbOkClick();
    ASSERT_TRUE(p.Consulta().Locate("NUMERO_PEDIDO", "00001"));
    EXPECT_EQ(p.Consulta().FieldByName("VALOR_TOTAL").DisplayText(), "350,00");
    EXPECT_EQ(p.Consulta().FieldByName("DESCONTO_GERAL").DisplayText(), "0,00");
    // Switches the same window from the order list to the item list, which has its own dataset and
    // field formats.
    p.PesquisarPorItem();
    ASSERT_TRUE(p.Itens().Locate("NUMERO_PEDIDO", "00001"));
    EXPECT_EQ(p.Itens().FieldByName("VALOR").DisplayText(), "10,00");
    EXPECT_EQ(p.Itens().FieldByName("TOTAL_UNIT").DisplayText(), "350,00");
}

// ---------------------------------------------------------------- the item search
TEST_F(PesquisaVendas, PesquisaPorItemPorCondicao)
{
    Pedido("00001");
    Pedido("00002", "00002");
    // The three items cover the balance conditions: 3 open with a serial number, fully delivered,
    // and partly delivered with 3 of 4 open.
    Item("00001", 1, "P1", 3, 0, "AB'12");
    Item("00001", 2, "P2", 2, 2);
    Item("00002", 1, "P1", 4, 1);
    Executa("update AVEC8501 set AUX2 = '1' where NUMERO_PEDIDO = '00002'");
    // A case starts from default criteria, changes them through ajusta and lists the rows expected
    // as order/sequence.
    struct Caso {
        const char* nome;
        std::function<void(CriterioPesquisaVendas&)> ajusta;
        std::function<void(TfmPesquisaVendas&)> pesquisa;   // empty: the item search
        QStringList esperados;
    };
    // Product and customer texts match in part and in any letter case. Field 6, used for the
    // seller elsewhere, reads the product in the item search, so "arru" finds Arruela. The balance
    // condition is tried both from the criteria and from the menu, and must give the same two
    // rows. In descending product order Parafuso comes before Arruela.
    const Caso casos[] = {
        {"todos", [](CriterioPesquisaVendas&) {}, {}, {"00001/1", "00001/2", "00002/1"}},
        {"produto", [](CriterioPesquisaVendas& c) { c.campo = 5; c.texto = "paraf"; }, {}, {"00001/1", "00002/1"}},
        {"vendedor_le_produto", [](CriterioPesquisaVendas& c) { c.campo = 6; c.texto = "arru"; }, {}, {"00001/2"}},
        {"cliente_com_aspas", [](CriterioPesquisaVendas& c) { c.texto = "o'brien"; c.tipo = 3; }, {}, {"00002/1"}},
        {"orcamento", [](CriterioPesquisaVendas& c) { c.tipo = 1; }, {}, {"00002/1"}},
        {"apenas_saldo_marcado", [](CriterioPesquisaVendas& c) { c.apenasSaldo = true; }, {}, {"00001/1", "00002/1"}},
        {"apenas_saldo_menu", [](CriterioPesquisaVendas&) {}, [](TfmPesquisaVendas& p) { p.miApenasComSaldoClick(); },
         {"00001/1", "00002/1"}},
        {"apenas_entregues_menu", [](CriterioPesquisaVendas&) {},
         [](TfmPesquisaVendas& p) { p.miApenasEntreguesClick(); }, {"00001/2"}},
        {"serie_contendo_com_aspas", [](CriterioPesquisaVendas& c) { c.numeroSerie = "b'1"; }, {}, {"00001/1"}},
        {"serie_igual_como_digitada", [](CriterioPesquisaVendas& c) { c.modo = 3; c.numeroSerie = "AB'12"; }, {},
         {"00001/1"}},
        {"decrescente_por_produto", [](CriterioPesquisaVendas& c) { c.ordem = 5; c.ordenacao = 1; }, {},
         {"00001/1", "00002/1", "00001/2"}},
    };
    // One window serves all the cases, so a condition left over from the previous search, such as
    // a menu choice, would show up as wrong rows in the next.
    TfmPesquisaVendas p;
    for (const Caso& c : casos) {
        CriterioPesquisaVendas cr;
        c.ajusta(cr);
        // The statement is also built apart from the window to show that typed text does not
        // become part of the SQL: neither the customer's name nor the serial with its quote may
        // appear in it.
        const SQLPesquisaVendas s = MontaSQLPesquisaVendasItens(cr);
        EXPECT_FALSE(s.sql.contains("brien", Qt::CaseInsensitive) || s.sql.contains("AB'", Qt::CaseInsensitive))
            << c.nome;
        p.DefineCriterio(cr);
        if (c.pesquisa)
            c.pesquisa(p);
        else
            p.PesquisarPorItem();
        EXPECT_TRUE(p.ItensVisiveis()) << c.nome;
        QStringList achados = Linhas(p.Itens(), "NUMERO_PEDIDO", "COD");
        // Row order is compared just in the descending case; elsewhere the rows are sorted first,
        // so those cases do not depend on the default order.
        if (!QString(c.nome).startsWith("decrescente"))
            achados.sort();
        EXPECT_EQ(achados, c.esperados) << c.nome;
    }
    // the open balance and its value come with every row
    p.DefineCriterio({});
    p.PesquisarPorItem();
    ASSERT_TRUE(p.Itens().Locate("NUMERO_PEDIDO", "00002"));
    // The balance is 4 - 1 = 3, and its value is 3 × 10 = 30.
    EXPECT_DOUBLE_EQ(p.Itens().FieldByName("VEITENTREGASALDO").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(p.Itens().FieldByName("VEITENTREGASALDOVALOR").AsFloat(), 30);
}

TEST_F(PesquisaVendas, SerieDaUnidadePelaTabelaDeNumerosDeSerie)
{
    Pedido("00001");
    Pedido("00002");
    // Both items hold the same product and no serial of their own, so the order code in the serial
    // table is the only thing that tells them apart.
    Item("00001", 1, "P1", 1, 0);
    Item("00002", 1, "P1", 1, 0);
    Executa("insert into AUGC50NS (nsCodigo, nsNumero, prCodigo, veCodigo) values (1, 'SN-77', 'P1', '00002')");
    // With this setting the serial is looked up in AUGC50NS instead of on the item, and the number
    // found comes back in MEITNUMEROSERIE.
    Empresa("UGNSPORUNIDADE = 'S'");
    CriterioPesquisaVendas cr;
    // A lower-case fragment must still find SN-77.
    cr.numeroSerie = "sn-7";
    TfmPesquisaVendas p;
    p.DefineCriterio(cr);
    p.PesquisarPorItem();
    EXPECT_EQ(Linhas(p.Itens(), "NUMERO_PEDIDO", "MEITNUMEROSERIE"), QStringList{"00002/SN-77"});
}

// ---------------------------------------------------------------- selection, merge, serial numbers
TEST_F(PesquisaVendas, FiltrarSelecionadosUnirENumeroSerie)
{
    for (const char* n : {"00001", "00002", "00003"})
        Pedido(n);
    Item("00003", 1, "P1", 1, 0);
    TfmPesquisaVendas p;
    p.bbOkClick();
    ASSERT_EQ(p.Consulta().RecordCount(), 3);
    // nothing selected: nothing left
    p.miFiltrarSelecionadosClick();
    EXPECT_EQ(p.Consulta().RecordCount(), 0);
    // The filter left the list empty, so the search is run again to bring the three orders back
    // before rows are selected.
    p.bbOkClick();
    for (const char* n : {"00001", "00003"}) {
        // SelectRow takes the current record's bookmark, so the cursor must stand on the order
        // first.
        ASSERT_TRUE(p.Consulta().Locate("NUMERO_PEDIDO", n));
        p.Grade().SelectRow(p.Consulta().GetBookmark(), true);
    }
    p.miFiltrarSelecionadosClick();
    QStringList achados = Linhas(p.Consulta(), "NUMERO_PEDIDO", "CODIGO_CLIENTE");
    // The rows were selected as 00001 and then 00003, yet 00003 comes first: the filter keeps the
    // list's sort, not the order of selection.
    EXPECT_EQ(achados, (QStringList{"00003/00001", "00001/00001"}));   // the number's own sort kept

    // a merge needs two orders
    p.Grade().ClearSelectedRows();
    // Exactly one row is selected, the highest count that must still be refused.
    p.Grade().SelectRow(p.Consulta().GetBookmark(), true);
    p.miUnirPedidosClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Selecione mais de um pedido para realizar união."));

    // the serial numbers of the current item, through the sibling package
    siblings::Recorder gravador;
    // The recorder has to exist before the menu command: it takes the call in place of the
    // package, answers 0 and keeps the arguments.
    gravador.AnswerWith("Mor3Out70", "AbreNumeroSerie", 0.0);
    // Linhas left the cursor at the end of the list, so the order that owns the item is located
    // again.
    ASSERT_TRUE(p.Consulta().Locate("NUMERO_PEDIDO", "00003"));
    p.bbMostrarItensClick();
    ASSERT_TRUE(p.ItensVisiveis());
    p.miMostrarNumeroSerieClick();
    const auto chamadas = gravador.CallsOf("Mor3Out70", "AbreNumeroSerie");
    ASSERT_EQ(chamadas.size(), 1);
    // The arguments go by position, with the product first and the order second. The count of 21
    // is checked as well, since an added or dropped argument would shift the ones after it.
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "P1");
    EXPECT_EQ(chamadas[0].args.value(1).toString(), "00003");
    EXPECT_EQ(chamadas[0].args.size(), 21);

    // the item's order, searched by number, is the window's answer
    p.miAbrirPedidoClick();
    // Opening the order leaves the item list, narrows the order list to that number and closes the
    // window's question with OK, so a caller that waits for the answer finds 00003 as the current
    // row.
    EXPECT_FALSE(p.ItensVisiveis());
    EXPECT_EQ(Linhas(p.Consulta(), "NUMERO_PEDIDO", "CODIGO_CLIENTE"), QStringList{"00003/00001"});
    EXPECT_EQ(p.GetModalResult(), ui::mrOk);
}

// ---------------------------------------------------------------- undelivered items into the open order
TEST_F(PesquisaVendas, ImportaItemNaoEntregueDoMenuDoPedido)
{
    Pedido("00001");
    Pedido("00002");
    Pedido("00003", "00002");           // another customer's: never offered
    Item("00001", 1, "P1", 3, 0);
    Item("00001", 2, "P2", 2, 2);        // delivered
    Item("00003", 1, "P1", 5, 0);
    // Each text fills the measure's code and its three measures; both rows belong to item 1 of
    // order 00001.
    for (const char* linha : {"1, 2, 3, 4", "2, 5, 6, 7"})
        Executa(QString("insert into AVEC85VEME (VEMECODIGO, VEMEMEDIDA1, VEMEMEDIDA2, VEMEMEDIDA3, VEITCODIGO, "
                        "VECODIGO, PRCODIGO, NUMERO_PEDIDO, COD) values (%1, 1, '00001', 'P1', '00001', 1)")
                    .arg(linha));
    Executa("insert into ACEC1401 (CODIGO) values ('001')");   // the items' default stock location
    AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido Vendas && Orçamento");
    ASSERT_NE(fmVendas, nullptr);
    // Order 00002 is the open one and receives the import; 00001, of the same customer, is the
    // source.
    Vendas().CarregaPedidoVenda("00002");
    ASSERT_EQ(Vendas().quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00002");

    bool abriu = false;
    // The search window is modal and holds up sbSaldoClick until it closes, so the steps inside it
    // are queued beforehand and run in its own event loop.
    QTimer::singleShot(0, [&] {
        if (!fmPesquisaVendas)
            return;
        // Shows that the steps really ran; if the window had not opened, the checks in here would
        // be skipped without a failure.
        abriu = true;
        TfmPesquisaVendas& p = *fmPesquisaVendas;
        EXPECT_TRUE(p.windowTitle().endsWith(QString::fromUtf8(" - Itens não-entregues do Cliente: Ana Lima")));
        EXPECT_TRUE(p.ItensVisiveis());
        // The delivered item 00001/2 and the other customer's 00003/1 are both left out.
        EXPECT_EQ(Linhas(p.Itens(), "NUMERO_PEDIDO", "COD"), QStringList{"00001/1"});
        // 5 is more than the open balance of 3. The refused import runs under Guard, so that its
        // exception does not travel through Qt's event loop.
        tela->AnswerNumber(5);
        ui::Guard([&] { p.miImportarItemClick(); });
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Quantidade é maior que o total requerido no pedido de origem!"));
        EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00002'").toInt(), 0);
        // Exactly the balance is the largest quantity accepted.
        tela->AnswerNumber(3);
        p.miImportarItemClick();
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
        p.PesquisarPorItem();   // its balance is used up
        EXPECT_EQ(p.Itens().RecordCount(), 0);
        // Ends the modal loop; without it sbSaldoClick would not return.
        p.SetModalResult(ui::mrCancel);
    });
    // The answer is queued before the click, because the import menu is put to the user as a
    // question.
    tela->AnswerQuestion(QString::fromUtf8("7)Ñ-Entregue"));
    sbSaldoClick();
    ASSERT_TRUE(abriu);
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00001' and COD = 1")
                         .toDouble(),
                     3);
    // The new item asks for 3 and has 3 to deliver with nothing delivered yet, so it starts its
    // own balance. The last two parts are the source's order and sequence.
    EXPECT_EQ(Valor("select CODIGO || '/' || cast(QUANTIDADE as integer) || '/' || cast(VEITENTREGATOTAL as integer) "
                    "|| '/' || cast(coalesce(VEITENTREGAQUANTIDADE, 0) as integer) || '/' || VEPEDIDOORIGEM || '/' || "
                    "VEITSEQUENCIAORIGEM from AVEC85IT where NUMERO_PEDIDO = '00002'")
                  .toString(),
              "P1/3/3/0/00001/1");
    // The copied measures are keyed by the new item's own sequence, so it is read from the table
    // and not assumed.
    const int cod = Valor("select COD from AVEC85IT where NUMERO_PEDIDO = '00002'").toInt();
    // The three measures are joined without a separator, so 2, 3 and 4 read as 234. Both of the
    // source's rows must have come along.
    EXPECT_EQ(Valor(QString("select list(VEMECODIGO || ':' || cast(VEMEMEDIDA1 as integer) || cast(VEMEMEDIDA2 as "
                            "integer) || cast(VEMEMEDIDA3 as integer), ',') from (select * from AVEC85VEME where "
                            "VECODIGO = '00002' and VEITCODIGO = %1 and PRCODIGO = 'P1' order by VEMECODIGO)")
                        .arg(cod))
                  .toString(),
              "1:234,2:567");
}

// A source whose balance cannot be written (here another station holds its item) keeps the import out of the order.
TEST_F(PesquisaVendas, ImportaItemSemGravarSaldoNaoFicaNoPedido)
{
    Pedido("00001");
    Pedido("00002");
    Item("00001", 1, "P1", 3, 0);
    Executa("insert into ACEC1401 (CODIGO) values ('001')");
    OutraEstacao outra(caminhoBanco);
    // Setting the quantity to itself changes no data but locks the row for as long as the other
    // station's transaction stays open.
    outra.Executa("update AVEC85IT set QUANTIDADE = QUANTIDADE where NUMERO_PEDIDO = '00001' and COD = 1");
    errosEsperados = 1;
    AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido Vendas && Orçamento");
    ASSERT_NE(fmVendas, nullptr);
    Vendas().CarregaPedidoVenda("00002");
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        if (!fmPesquisaVendas)
            return;
        abriu = true;
        // 2 is within the balance of 3, so the quantity check passes and the failure comes from
        // writing the locked source.
        tela->AnswerNumber(2);
        ui::Guard([&] { fmPesquisaVendas->miImportarItemClick(); });
        // Comes after Guard, so the window closes even though the import failed and the call below
        // can return.
        fmPesquisaVendas->SetModalResult(ui::mrCancel);
    });
    SelecionaVendaItemNaoEntregue("00001", "Ana Lima");
    ASSERT_TRUE(abriu);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00002'").toInt(), 0);
    // The item must be gone from the data module's dataset too, not just from the table, or the
    // open order would still show it.
    EXPECT_EQ(Vendas().quVendaItem.RecordCount(), 0);
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00001'").toDouble(), 0);
    EXPECT_NE(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Outside the undelivered use no quantity is asked: the item comes whole and its source is left as it was.
TEST_F(PesquisaVendas, ImportaItemDaPesquisaPorItemInteiro)
{
    Pedido("00001");
    Pedido("00002");
    // With 1 of 3 already delivered, importing the whole quantity gives 3 and importing the
    // balance would give 2, so the two can be told apart.
    Item("00001", 1, "P1", 3, 1);
    Executa("insert into ACEC1401 (CODIGO) values ('001')");
    AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido Vendas && Orçamento");
    ASSERT_NE(fmVendas, nullptr);
    Vendas().CarregaPedidoVenda("00002");
    TfmPesquisaVendas p;
    CriterioPesquisaVendas c;
    // Field 0 with mode 3 finds the order number as an exact match, which leaves the single item
    // of 00001.
    c.campo = 0;
    c.modo = 3;
    c.texto = "00001";
    p.DefineCriterio(c);
    p.PesquisarPorItem();
    ASSERT_EQ(p.Itens().RecordCount(), 1);
    // No AnswerNumber comes before this call, since no quantity is asked for here.
    p.miImportarItemClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // The item is copied as it stands, so the delivered quantity of 1 comes along with the 3,
    // unlike an undelivered import, which starts at 0.
    EXPECT_EQ(Valor("select cast(QUANTIDADE as integer) || '/' || cast(VEITENTREGAQUANTIDADE as integer) || '/' || "
                    "VEPEDIDOORIGEM from AVEC85IT where NUMERO_PEDIDO = '00002'")
                  .toString(),
              "3/1/00001");
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00001'").toDouble(), 1);
}

TEST_F(PesquisaVendas, ItemNaoEntregueSemClienteRecusa)
{
    AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido Vendas && Orçamento");
    ASSERT_NE(fmVendas, nullptr);
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        abriu = fmPesquisaVendas != nullptr;
        // Should the window open after all, it is cancelled, so the case fails on its check
        // instead of waiting for a user.
        if (fmPesquisaVendas)
            fmPesquisaVendas->SetModalResult(ui::mrCancel);
    });
    ui::Guard([] { SelecionaVendaItemNaoEntregue("", ""); });
    EXPECT_FALSE(abriu);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Cliente Inválido. Selecione um cliente no pedido de venda corrente!"));
}

// ---------------------------------------------------------------- colours and legend
TEST(CoresPesquisaVendas, UmaRegraPorSituacao)
{
    // One row state with its options and the two colours expected for its cells.
    struct Caso {
        const char* nome;
        LinhaCorPesquisaVendas linha;
        OpcoesCorPesquisaVendas opcoes;
        QColor fundo, texto;
    };
    // Starts from a default row, sets the printed mark and lets the case change what else matters.
    // An empty function means no further change.
    auto linha = [](const char* impresso, std::function<void(LinhaCorPesquisaVendas&)> ajusta = {}) {
        LinhaCorPesquisaVendas l;
        l.impresso = impresso;
        if (ajusta)
            ajusta(l);
        return l;
    };
    // Each set of options differs from the default in one field, so a change of colour can be
    // traced to that field.
    OpcoesCorPesquisaVendas padrao, esquemaO, esquemaI, parcial, situacao;
    esquemaO.esquema = "O";
    esquemaI.esquema = "I";
    parcial.parcial = true;
    situacao.colorirSituacao = true;
    // A default QColor is invalid and equals the colour of an untouched CellStyle, so it stands
    // for a cell left as it was.
    const QColor nenhuma;
    // Several cases fix which rule wins: cancelled beats unproduced, and the situation's own
    // colour beats cancelled once that option is on. Others show that a rule needs all its parts:
    // series F without a document gives no colour, and an open balance turns red just under the
    // partial option.
    const Caso casos[] = {
        {"cancelado", linha("C"), padrao, Qt::black, Qt::white},
        {"cancelado_nao_produzido", linha("C", [](auto& l) { l.saldoProduzir = 2; }), esquemaI, Qt::black, Qt::white},
        {"nao_impresso", linha(""), padrao, QColor(226, 226, 226), nenhuma},
        {"nao_impresso_roxo", linha(""), esquemaO, QColor(128, 0, 128), Qt::white},
        {"fila", linha("N"), padrao, QColor(202, 228, 255), nenhuma},
        {"fila_verde", linha("N"), esquemaO, Qt::green, Qt::white},
        {"impresso_serie_f", linha("S", [](auto& l) { l.serie = "F"; l.documento = "12"; }), padrao,
         QColor(255, 255, 168), nenhuma},
        {"impresso_sem_documento", linha("S", [](auto& l) { l.serie = "F"; }), padrao, nenhuma, nenhuma},
        {"producao", linha("", [](auto& l) { l.producao = 7; }), padrao, QColor(255, 234, 213), nenhuma},
        {"pendencia", linha("", [](auto& l) { l.operacao = "00000"; }), padrao, QColor(255, 223, 223), nenhuma},
        {"saldo_aberto", linha("S", [](auto& l) { l.saldo = 1; }), parcial, Qt::red, Qt::white},
        {"saldo_sem_parcial", linha("S", [](auto& l) { l.saldo = 1; }), padrao, nenhuma, nenhuma},
        {"outra_situacao", linha("", [](auto& l) { l.situacao = 3; }), padrao, nenhuma, nenhuma},
        {"cor_da_situacao", linha("C", [](auto& l) { l.corSituacao = Qt::cyan; }), situacao, Qt::cyan, Qt::black},
        {"produzir_aberto", linha("S", [](auto& l) { l.saldoProduzir = 2; }), esquemaI, QColor(0, 191, 139),
         Qt::white},
    };
    for (const Caso& c : casos) {
        // The style is new for each case, because CorPedidoPesquisa can leave it untouched and an
        // earlier colour would then be read again.
        ui::CellStyle e;
        CorPedidoPesquisa(c.linha, c.opcoes, e);
        EXPECT_EQ(e.Background, c.fundo) << c.nome;
        EXPECT_EQ(e.Foreground, c.texto) << c.nome;
    }
    // The third legend entry depends on the options: red stands for a pending order by default and
    // for an open balance under the partial option, as in the row colours above.
    EXPECT_EQ(LegendaPesquisaVendas(padrao).value(2), QString::fromUtf8("Vermelho - Pedido de Pendência"));
    EXPECT_EQ(LegendaPesquisaVendas(parcial).value(2), "Vermelho - Pedido com Saldo Aberto");
    EXPECT_EQ(LegendaPesquisaVendas(esquemaO).size(), 5);
    EXPECT_EQ(LegendaPesquisaVendas(esquemaO).value(4), "Branco - Pedido Impresso");
    EXPECT_EQ(LegendaPesquisaVendas(esquemaI).value(3), "Verde - Pedido Produzido");
}

// The window reads the row's columns and its calculated balance for the colours and shows the legend.
TEST_F(PesquisaVendas, GradeColoreEPoeLegenda)
{
    Pedido("00001");
    Item("00001", 1, "P1", 3, 1);
    // The order is marked as printed, so the grey of an unprinted row does not apply and the red
    // below comes from the balance of 3 - 1 = 2.
    Executa("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = '00001'");
    Empresa("PVPARCIALUNICO = 'S'");
    TfmPesquisaVendas p;
    p.bbOkClick();
    ASSERT_EQ(p.Consulta().RecordCount(), 1);
    EXPECT_DOUBLE_EQ(p.Consulta().FieldByName("veSaldo").AsFloat(), 2);
    ui::CellStyle e;
    // The colour handler is called directly for the first row, so the check does not need the grid
    // to be painted.
    p.Grade().OnCellColor(0, p.Grade().Columns(0), e);
    EXPECT_EQ(e.Background, QColor(Qt::red));
    auto* barra = p.findChild<ui::StatusPanels*>("stbPesquisaVendas");
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->Panels(2).Text(), "Vermelho - Pedido com Saldo Aberto");
    p.show();
    QCoreApplication::processEvents();
    // The result of the save is not checked, so the picture does not decide whether the case
    // passes.
    p.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-pesquisa-vendas.png");   // for a person to look at
}

// The sales-order situations fill "Situação"; the choice filters and, under UGCOLORIRSITUACAO, colours.
TEST_F(PesquisaVendas, SituacaoFiltraEColore)
{
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID, ASCOR) values (4, 'Separando', 'F', '$0000FF00')");
    // A situation with another ASID is not a sales-order one and must stay out of the choices.
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID) values (5, 'Cliente bloqueado', 'L')");
    Pedido("00001");
    Pedido("00002");
    Executa("update AVEC8501 set ASCODIGO = 4 where NUMERO_PEDIDO = '00002'");
    Empresa("UGCOLORIRSITUACAO = 'S'");
    TfmPesquisaVendas p;
    p.show();
    auto* situacao = p.findChild<QComboBox*>("cbSituacao");
    ASSERT_NE(situacao, nullptr);
    ASSERT_EQ(situacao->count(), 2);   // the empty choice and the sales-order one
    EXPECT_EQ(situacao->itemText(1), "Separando");
    CriterioPesquisaVendas c;
    // The criterion holds the situation's code, ASCODIGO 4, and not its position in the combo box,
    // which is 1.
    c.situacao = 4;
    p.DefineCriterio(c);
    p.bbOkClick();
    EXPECT_EQ(Linhas(p.Consulta(), "NUMERO_PEDIDO", "ASCODIGO"), QStringList{"00002/4"});
    ui::CellStyle e;
    p.Grade().OnCellColor(0, p.Grade().Columns(0), e);
    // The row takes the colour stored in ASCOR, with black text, as the situation case of the
    // colour table expects.
    EXPECT_EQ(e.Background, QColor(0, 255, 0));
    EXPECT_EQ(e.Foreground, QColor(Qt::black));
    p.close();
}

// The preview of the item grid totals its value and open balance under the subtitle of the typed text.
TEST_F(PesquisaVendas, VisualizaItensComTotaisESubtitulo)
{
    Pedido("00001");
    Item("00001", 1, "P1", 3, 1);
    TfmPesquisaVendas p;
    CriterioPesquisaVendas c;
    c.texto = "ana";
    p.DefineCriterio(c);
    p.PesquisarPorItem();
    ASSERT_EQ(p.Itens().RecordCount(), 1);
    QStringList vistos;
    // miVisualizarClick waits while the viewer is open, so a repeating timer looks for it every 20
    // ms, reads the texts and closes it.
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(w); v && v->isVisible()) {
                report::Report& r = v->Relatorio();
                // The texts are collected in this order, and the checks below go by the same
                // positions.
                for (const char* nome : {"qrlaSubTitulo", "QRExpr5", "QRExpr8"})
                    if (report::ReportObject* o = r.FindObject(nome))
                        vistos << o->Text;
                v->close();
            }
    });
    vigia.start();
    p.miVisualizarClick();
    vigia.stop();
    // The closed viewer is deleted here and not left waiting as a top-level window for later
    // cases.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(vistos.size(), 3) << vistos.join(" / ").toStdString();
    EXPECT_EQ(vistos[0], "Cliente: ana");
    // What is compared is the expression's text, so this shows which field is totalled and not the
    // sum itself.
    EXPECT_TRUE(vistos[1].contains("TOTAL_UNIT")) << vistos[1].toStdString();
    EXPECT_TRUE(vistos[2].contains("VEITENTREGASALDOVALOR")) << vistos[2].toStdString();
}

// ---------------------------------------------------------------- keys, the non-waiting use, the other commands
TEST_F(PesquisaVendas, TeclasEEscSoNoPontoDeVenda)
{
    TfmPesquisaVendas p;
    p.show();
    // hasFocus is true just for a widget of the active window, so the window is made active before
    // the keys are sent.
    QApplication::setActiveWindow(&p);
    auto* texto = p.findChild<QLineEdit*>("edTexto");
    // F11 moves from the text to the grid, and F12 takes the focus back.
    ui::SendKey(texto, Qt::Key_F11);
    EXPECT_TRUE(p.Grade().hasFocus());
    ui::SendKey(&p.Grade(), Qt::Key_F12);
    EXPECT_TRUE(texto->hasFocus());
    ui::SendKey(texto, Qt::Key_Escape);
    EXPECT_TRUE(p.isVisible());   // an ordinary station keeps the window
    // Under this executable name the same Escape closes the window. The name is cleared right
    // after the key, before the check, so no later case runs under it.
    os::SetExecutableName("NFCE");
    ui::SendKey(texto, Qt::Key_Escape);
    os::SetExecutableName({});
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PesquisaVendas, SemEsperaCarregaCadaPedidoNoModuloDeDados)
{
    Pedido("00001");
    Pedido("00002", "00002");
    Item("00002", 1, "P1", 1, 0);
    // This call returns at once with the window open, so the case goes on using it through the
    // global pointer.
    SelecionaVendaOnLine();
    ASSERT_NE(fmPesquisaVendas, nullptr);
    TfmPesquisaVendas& p = *fmPesquisaVendas;
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
    p.bbOkClick();
    // Moving to the order is enough to load its header and items into the data module; no button
    // is pressed.
    ASSERT_TRUE(p.Consulta().Locate("NUMERO_PEDIDO", "00002"));
    EXPECT_EQ(Vendas().quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00002");
    EXPECT_EQ(Vendas().quVendaItem.RecordCount(), 1);
    p.Close();   // frees itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The global pointer must be null again once the window is deleted, or the next use would
    // reach a window that is gone.
    EXPECT_EQ(fmPesquisaVendas, nullptr);
}

TEST_F(PesquisaVendas, ImportarItemSoComAJanelaDoPedidoEAtualizarEstoque)
{
    Pedido("00001");
    TfmPesquisaVendas p;
    auto* importar = p.findChild<QAction*>("miImportarItem");
    ASSERT_NE(importar, nullptr);
    p.bbOkClick();
    p.bbMostrarItensClick();
    EXPECT_FALSE(importar->isVisible());   // no order window
    // the stock update of the current order runs its checks
    ASSERT_TRUE(p.Consulta().Locate("NUMERO_PEDIDO", "00001"));
    p.bbOkClick();
    // Order 00001 was written without items, so the command has to stop with the message before it
    // touches the stock.
    ui::Guard([&] { p.miAtualizarEstoqueClick(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Pedido de venda não possui itens!"));
    AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido Vendas && Orçamento");
    ASSERT_NE(fmVendas, nullptr);
    // The item list is opened again, now that an order window exists, and the import command must
    // appear.
    p.bbMostrarItensClick();
    EXPECT_TRUE(importar->isVisible());
}

TEST_F(PesquisaVendas, ExportaTextoEMestreSob_CLDEFAULT_U)
{
    Pedido("00001");
    TfmPesquisaVendas p;
    p.bbOkClick();
    // The name has no extension; the export adds .txt, which is why the file is opened under the
    // longer name.
    const QString arquivo = pasta.filePath("pedidos");
    tela->AnswerSaveFile(arquivo);
    p.miExportarTextoClick();
    QFile f(arquivo + ".txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the first order's number, so no line of column titles comes before the
    // data.
    EXPECT_TRUE(f.readAll().startsWith("00001"));
    Empresa("CLDEFAULT = 'U'");
    // Under this setting a user other than SYSDBA is refused. The name is a global, so SYSDBA is
    // put back straight after the command for the cases that follow.
    IbUserName = "JOAO";
    ui::Guard([&] { p.miExportarExcelClick(); });
    IbUserName = "SYSDBA";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação permitida apenas usuário Mestre."));
}

} // namespace
