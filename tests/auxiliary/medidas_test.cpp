// Item measures on a real database: the row numbers per order item and over the whole document table, the
// customer-7 total, and the document item's measure window with its total and position file.
#include "BancoOut.h"
#include "auxiliary/uDataOutRegistros.h"
#include "core/uArquivoGravavel.h"
#include "core/uSessao.h"
#include "sales/dmVendas.h"
#include "platform/ui/StatusPanels.h"
#include "search/uPesquisa.h"
#include "shared/uGlobal.h"

namespace {

// Fixture that posts measure rows through the module's datasets, so that their own events number
// the rows and work out totals. The helpers leave the row number unset on purpose, and the tests
// read the outcome back from the tables. Each test loads or opens the measure dataset before
// adding rows.
class Medidas : public BancoOut {
protected:
    void MedidaVenda(const QString& pedido, int item, double m1)
    {
        db::Query& q = O().quVendaItemMed;
        q.Insert();
        q.FieldByName("VECODIGO").SetAsString(pedido);
        q.FieldByName("VEITCODIGO").SetAsInteger(item);
        q.FieldByName("PRCODIGO").SetAsString("P1");
        q.FieldByName("VEMEMEDIDA1").SetAsFloat(m1);
        q.Post();
    }
    // The six text keys are the same for all rows, so only the measures and the total vary. The
    // total passed in is kept for an ordinary customer and replaced for customer 7.
    void MedidaNota(double m1, double m2, double m3, double total)
    {
        db::Query& q = O().quMovItemMed;
        q.Insert();
        for (const auto& [c, v] : {std::pair{"MEITDOCUMENTO", "000010"}, std::pair{"MEITLOCAL", "01"},
                                   std::pair{"MEITSERIE", "1"}, std::pair{"MEITOPCODIGO", "00001"},
                                   std::pair{"MEITCLCODIGO", "C0001"}, std::pair{"MEITPRCODIGO", "P1"}})
            q.FieldByName(c).SetAsString(v);
        q.FieldByName("MEITSEQUENCIA").SetAsInteger(1);
        q.FieldByName("MEMEMEDIDA1").SetAsFloat(m1);
        q.FieldByName("MEMEMEDIDA2").SetAsFloat(m2);
        q.FieldByName("MEMEMEDIDA3").SetAsFloat(m3);
        q.FieldByName("MEMEMEDIDATOTAL").SetAsFloat(total);
        q.Post();
    }
};

TEST_F(Medidas, NumeradasPorPedidoEItem)
{
    // The dataset is loaded for one item only, yet rows of other items and orders are posted
    // through it: the number must follow the keys of the row, not those of the load.
    O().CarregaVendaItemMedida("000001", "P1", 1);
    MedidaVenda("000001", 1, 2);
    MedidaVenda("000001", 1, 3);
    MedidaVenda("000001", 2, 4);
    MedidaVenda("000002", 1, 5);
    // Numbering restarts with each order and item: item 1 of the first order gets 1 and 2, while
    // its item 2 and the other order start again at 1.
    EXPECT_EQ(Coluna("select VECODIGO || ':' || VEITCODIGO || ':' || VEMECODIGO from AVEC85VEME "
                     "order by VECODIGO, VEITCODIGO, VEMECODIGO"),
              QStringList({"000001:1:1", "000001:1:2", "000001:2:1", "000002:1:1"}));
}

TEST_F(Medidas, ONumeroDoDocumentoEhDaTabelaInteiraEOCliente7CalculaOTotal)
{
    O().CarregaNotaItemMedida("000010", "00001", "C0001", "01", "1", "P1", 1);
    MedidaNota(1, 1, 1, 2.5);
    MedidaNota(1, 1, 1, 5);
    // Leaves only row 2. Counting rows and adding one would give 2 again and collide, whereas the
    // highest number plus one gives 3.
    Executa("delete from ACEM14MEME where MEMECODIGO = 1");
    Empresa("UGESPECIFICOEMPRESA = 7");
    // The total is passed as 0 and must be worked out: 2000 x 1000 x 3 / 1,000,000 = 6.
    MedidaNota(2000, 1000, 3, 0);
    EXPECT_EQ(Coluna("select MEMECODIGO || ':' || cast(MEMEMEDIDATOTAL as numeric(9,2)) from ACEM14MEME order by 1"),
              QStringList({"2:5.00", "3:6.00"}))
        << "the highest number + 1; for customer 7 the three measures / 1,000,000";
}

TEST_F(Medidas, JanelaDoItemDaNotaMostraOTotalEGuardaAPosicao)
{
    O().CarregaNotaItemMedida("000010", "00001", "C0001", "01", "1", "P1", 1);
    MedidaNota(1, 1, 1, 2.5);
    MedidaNota(1, 1, 1, 5);
    // Closed so that the window's entry has to load the rows itself, and so that the closed state
    // checked at the end is its own doing.
    O().quMovItemMed.Close();
    QString titulo, total;
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        total = dynamic_cast<TfmPesquisa*>(w)->stInformacao->Panels(0).Text();
    });
    siblings::Call("Mor3Out70", "AbreNotaItemMedida",
                   {QString("000010"), QString("00001"), QString("C0001"), QString("01"), QString("1"), QString("P1"), 1});
    EXPECT_EQ(titulo, "Medidas do Item");
    // 2.5 + 5 = 7.5, shown with two decimals and a decimal comma.
    EXPECT_EQ(total, "Total: 7,50");
    EXPECT_FALSE(O().quMovItemMed.Active());
    EXPECT_EQ(fmPesquisa, nullptr);
    const QStringList linhas = LerLinhasArquivo(ArquivoProgramaGravavel("fmPesquisa_NotaItemMedida.ini"));
    // The position file holds a heading line followed by the top and the left of the window.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], "[Posição da Janela de Medidas do Item da Nota Fiscal]");
}

TEST_F(Medidas, JanelaDoItemDoPedidoLeEGuardaAPosicao)
{
    // The heading here is a dummy and the line after it is the top, 40. Finding the real heading
    // at the end proves that the file was written again on closing.
    SalvarLinhasTXT(ArquivoProgramaGravavel("fmPesquisa_VendaItemMedida.ini"), {"[x]", "40", "30"});
    QString titulo;
    int topo = 0;
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        // The top is read while the window is open, since it is gone when the call returns.
        topo = w->y();
    });
    AbreVendaItemMedida("000001", "P1", 1);
    EXPECT_EQ(titulo, "Medidas do Produto");
    EXPECT_EQ(topo, 40);
    EXPECT_FALSE(O().quVendaItemMed.Active());
    EXPECT_EQ(LerLinhasArquivo(ArquivoProgramaGravavel("fmPesquisa_VendaItemMedida.ini")).value(0),
              "[Posição da Janela de Medidas do Item do Pedido de Vendas]");
}

// Customer 7 starts a new row of the current order item with its product's length, width and diameter.
TEST_F(Medidas, Cliente7ComecaComAsMedidasDoProduto)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana', 'SP')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, DATA_EMISSAO) values ('00042', '01', "
            "'00001', current_date)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, "
            "'P1', 1, 10, 10)");
    Executa("update ACEC1101 set PRCOMPRIMENTO = 2000, PRLARGURA = 1000, PRDIAMETRO = 3 where CODIGO = 'P1'");
    Empresa("UGESPECIFICOEMPRESA = 7");
    // The product's measures are taken for the current order item, so the order must be loaded
    // before the measure row is inserted; the assertion below makes sure that an item is there.
    dmVendas()->CarregaPedidoVenda("00042");
    ASSERT_FALSE(dm->DataSetPorNome("quVendaItem")->IsEmpty());
    O().CarregaVendaItemMedida("00042", "P1", 1);
    db::Query& q = O().quVendaItemMed;
    // Insert alone fills the keys and the measures; nothing is typed before Post, so the total
    // saved comes from the product: 2000 x 1000 x 3 / 1,000,000 = 6.
    q.Insert();
    EXPECT_EQ(q.FieldByName("VECODIGO").AsString() + "/" + q.FieldByName("VEITCODIGO").AsString() + "/" +
                  q.FieldByName("PRCODIGO").AsString(),
              "00042/1/P1");
    EXPECT_DOUBLE_EQ(q.FieldByName("VEMEMEDIDA1").AsFloat(), 2000);
    EXPECT_DOUBLE_EQ(q.FieldByName("VEMEMEDIDA3").AsFloat(), 3);
    q.Post();
    EXPECT_DOUBLE_EQ(Valor("select VEMEMEDIDATOTAL from AVEC85VEME").toDouble(), 6);
    EXPECT_EQ(q.FieldByName("VEMEMEDIDA1").DisplayFormat, "###,###,##0.000");
}

} // namespace
