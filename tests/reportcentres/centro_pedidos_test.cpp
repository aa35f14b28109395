// The sales-order report centre on real orders: the report chosen in the tree, the grid's rows and totals, the
// print through the module's templates, the filters and the export.
#include "ModeloRelatorios.h"
#include "core/uJanelasModulo.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "products/uPesquisaProdutos.h"
#include "reportcentres/uVendasRelatorios64.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace {

using teste::SessaoCentro;

// Every test starts with a fresh session on the two fixture orders, 0000000101 and 0000000102.
class CentroPedidos : public SessaoCentro {
protected:
    void SetUp() override { Abre(teste::FixturePedidos()); }
    QStringList Coluna(int coluna)
    {
        QStringList r;
        for (int i = 1; i <= LinhasGrade(); ++i) r << LinhaGrade(i).value(coluna);
        return r;
    }
    // Runs of spaces and line breaks become one space, so phrases that the PDF splits, such as
    // "GERAL>> 17,00", can be searched as plain text.
    QString Texto(const QString& pdf) { return apoio::Texto(pdf).simplified(); }
};

// Opens the window the way the menu does, not through Centro(), and follows one report from the
// tree to the printed page.
TEST_F(CentroPedidos, PorPedidoDoMenuAGradeEAoPdf)
{
    AbrirJanelaModulo("TfmVendasRelatorios64", ModoJanela::PrimeiroUso, "Relatórios Sobre Pedidos");
    ASSERT_TRUE(fmVendasRelatorios64);
    EXPECT_EQ(fmVendasRelatorios64->windowTitle(), QString::fromUtf8("Relatórios de Pedidos"));
    TfmVendasRelatorios64* primeira = fmVendasRelatorios64;
    // A second opening in this mode must bring back the same window instead of creating another.
    AbrirJanelaModulo("TfmVendasRelatorios64", ModoJanela::PrimeiroUso, "Relatórios Sobre Pedidos");
    EXPECT_EQ(fmVendasRelatorios64, primeira);
    // Hands the window to the fixture: Centro() then reuses it instead of creating a second one,
    // and TearDown deletes it.
    centro = fmVendasRelatorios64;

    Escolhe("Por Pedido");
    EXPECT_EQ(centro->sRelatorioSelecionado, "Por Pedido");
    EXPECT_EQ(centro->findChild<QPlainTextEdit*>("meRelatorioDescricao")->toPlainText(),
              "Relatório de Pedidos (por Nro. do Pedido)");
    EXPECT_TRUE(centro->findChild<QPushButton*>("btVisualizar")->isEnabled());
    ui::DBGrid* g = centro->Grade();
    EXPECT_EQ(g->Columns(0).Title, "Pedido");
    EXPECT_EQ(g->Columns(14).Title, "Tp. Pagamento");
    EXPECT_FALSE(g->Columns(15).Visible);

    Periodo("01/03/24", "31/03/24");
    Pesquisa();
    // Eight rows: a blank one, two items and a total for the first order, one item and a total for
    // the second, another blank one and the grand total.
    ASSERT_EQ(LinhasGrade(), 8);
    // The order's own data appears only on its first item. The open quantity is ordered less
    // delivered (10 - 4 = 6), and the item total takes off the discount but leaves out the
    // freight: 1000 - 5 = 995. The price column is summed as it stands, 100 + 1234.50 = 1334.50,
    // without regard to quantity. The grand total is 7167.50 + 200 = 7367.50.
    const QStringList esperado[] = {
        {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"0000000101", "04/03/2024", "10/03/2024", "(P1) PARAFUSO", "10,00", "4,00", "6,00", "100,00", "0,00", "5,00",
         "995,00", "", "ALFA COMERCIO", "CARLOS", "30 DIAS", ""},
        {"", "", "", "(P2) PORCA", "5,00", "0,00", "5,00", "1.234,50", "0,00", "0,00", "6.172,50", "", "", "", "", ""},
        {"TOTAL >>", "", "", "", "15,00", "4,00", "11,00", "1.334,50", "", "", "7.167,50", "7.167,50", "", "", "", ""},
        {"0000000102", "05/03/2024", "", "(P1) PARAFUSO", "2,00", "2,00", "0,00", "100,00", "0,00", "0,00", "200,00", "",
         "BETA LTDA", "DANIELA", "30 DIAS", ""},
        {"TOTAL >>", "", "", "", "2,00", "2,00", "0,00", "100,00", "", "", "200,00", "200,00", "", "", "", ""},
        {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"GERAL>>", "", "", "", "17,00", "6,00", "11,00", "1.434,50", "", "", "7.367,50", "7.367,50", "", "", "", ""},
    };
    for (int i = 0; i < 8; ++i) EXPECT_EQ(LinhaGrade(i + 1), esperado[i]) << "linha " << i + 1;

    const QString pdf = PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); }, "nro.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = Texto(pdf);
    for (const char* s : {"Relatório de Pedidos", "por Nº do Pedido", "Empresa: EMPRESA TESTE LTDA",
                          "CNPJ: 12.345.678/0001-90", "Período de: 01/03/2024 a: 31/03/2024", "0000101", "0000102",
                          "TOTAL >>", "GERAL>>", "7.367,50", "Página:1/1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // The order's total row shows the amount in two columns, so the text must hold it exactly
    // twice.
    EXPECT_EQ(t.count("7.167,50"), 2) << t.toStdString();
}

} // namespace

namespace {


// Adds ways to find rows by content, because each list puts the order number in a different column
// and has its own heading rows.
class OutrasListas : public CentroPedidos {
protected:
    // Sets no period, so these tests run with whatever dates the centre holds.
    void Busca(const QString& relatorio)
    {
        Escolhe(relatorio);
        Pesquisa();
    }
    // Gives each order number once, in grid order. The prefix test drops headings, totals and
    // blank rows. The caller passes the column of the list on screen: 0 in "Por Pedido", 2 in "Por
    // Item" and "Por Vendedor".
    QStringList Pedidos(int colunaPedido)
    {
        QStringList r;
        for (int i = 1; i <= LinhasGrade(); ++i) {
            const QString p = LinhaGrade(i).value(colunaPedido);
            if (p.startsWith("000000") && !r.contains(p)) r << p;
        }
        return r;
    }
    // Finds the nth row whose first cell matches. The counter goes down only on a match, because
    // && stops before it otherwise. With no such row the list is empty, so the comparison in the
    // test fails instead of crashing.
    QStringList Linha(const QString& primeira, int ocorrencia = 1)
    {
        for (int i = 1; i <= LinhasGrade(); ++i)
            if (LinhaGrade(i).value(0) == primeira && --ocorrencia == 0) return LinhaGrade(i);
        return {};
    }
};

// This list sums undiscounted item totals. P1 joins both orders: 10 + 2 = 12 ordered, 4 + 2 = 6
// delivered, 1000 + 200 = 1200. The grand total is 1200 + 6172.50 = 7372.50, which is 5 above the
// 7367.50 of "Por Pedido" because the discount is not taken off here.
TEST_F(OutrasListas, PorItemTotaisPorProduto)
{
    Busca("Por Item");
    const QStringList p1 = Linha("(P1) PARAFUSO");
    EXPECT_EQ(p1.mid(1, 2), QStringList({"04/03/2024", "0000000101"}));
    EXPECT_EQ(Linha("TOTAL >>").mid(4, 6), QStringList({"12,00", "6,00", "6,00", "200,00", "", "1.200,00"}));
    EXPECT_EQ(Linha("TOTAL >>", 2).mid(4, 6), QStringList({"5,00", "0,00", "5,00", "1.234,50", "", "6.172,50"}));
    EXPECT_EQ(Linha("GERAL>>").mid(4, 6), QStringList({"17,00", "6,00", "11,00", "1.434,50", "", "7.372,50"}));
}

// Orders without a delivery date make a group of their own, with its total.
TEST_F(OutrasListas, PorEntregaComDataVaziaNoPrimeiroGrupo)
{
    Busca("Por Data de Entrega");
    ASSERT_GE(LinhasGrade(), 8);
    // Order 0000000102 has no delivery date, so its group comes first: row 2 is its item, row 3
    // its total, and row 4 starts the group of 10/03/2024.
    EXPECT_EQ(LinhaGrade(2).value(1), "0000000102");
    EXPECT_EQ(LinhaGrade(3).mid(0, 10),
              QStringList({"TOTAL >>", "", "", "", "2,00", "2,00", "0,00", "100,00", "", "200,00"}));
    EXPECT_EQ(LinhaGrade(4).value(0), "10/03/2024");
    EXPECT_EQ(Linha("TOTAL >>", 2).mid(4, 6), QStringList({"15,00", "4,00", "11,00", "1.334,50", "", "7.172,50"}));
    EXPECT_EQ(Linha("GERAL>>").mid(4, 6), QStringList({"17,00", "6,00", "11,00", "1.434,50", "", "7.372,50"}));
    const QString pdf = PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); }, "ent.pdf");
    const QString t = Texto(pdf);
    EXPECT_TRUE(t.contains("Relatório de Pedidos (por Entrega)")) << t.toStdString();
    EXPECT_TRUE(t.contains("Data de Entrega: 10/03/2024")) << t.toStdString();
    // 30/12/1899 is day zero of the date type, which is what an empty date would print as if it
    // were formatted like a real one.
    EXPECT_FALSE(t.contains("30/12/1899"));
}

// The two options act independently on the P1 item of order 0000000101, worth 1000 with 10 of
// freight and 5 of discount: both give 985, freight alone 990, discount alone 995 and neither
// 1000.
TEST_F(OutrasListas, PorVendedorAbateFreteEDesconto)
{
    const struct { bool frete, desconto; const char* total; } casos[] = {
        {true, true, "985,00"}, {true, false, "990,00"}, {false, true, "995,00"}, {false, false, "1.000,00"}};
    for (const auto& c : casos) {
        // Going through another report makes the tree selection really change on every pass.
        // Choosing the item that is already current sends no change signal, and the options would
        // keep the checks of the previous case.
        Escolhe("Por Pedido");
        Escolhe("Por Vendedor");
        auto* opcoes = centro->findChild<QListWidget*>("cklsOpcoesRel");
        // A fatal check, because the lines below use items 0 and 1 without testing for null.
        ASSERT_EQ(opcoes->count(), 2);
        EXPECT_EQ(opcoes->item(0)->text(), "Abater Frete");
        EXPECT_EQ(opcoes->item(0)->checkState(), Qt::Unchecked);
        opcoes->item(0)->setCheckState(c.frete ? Qt::Checked : Qt::Unchecked);
        opcoes->item(1)->setCheckState(c.desconto ? Qt::Checked : Qt::Unchecked);
        Pesquisa();
        EXPECT_EQ(LinhaGrade(2).value(0), "(00010) CARLOS");
        EXPECT_EQ(LinhaGrade(2).value(11), c.total) << c.frete << c.desconto;
    }
}

// The kind and delivery-state filters, one table: which orders each keeps.
TEST_F(OutrasListas, TipoEEntregaFiltramOsPedidos)
{
    // Order 0000000102 is the one with IMPRESSO_NF 'C' and a delivered item, so each pair of
    // indices must split the two orders between them. Order 0000000101, with 4 of 10 delivered,
    // falls on the undelivered side.
    const struct { const char* combo; int indice; QStringList pedidos; int itens; } casos[] = {
        {"cbTipo", 4, {"0000000102"}, 1},
        {"cbTipo", 5, {"0000000101"}, 2},
        {"cbEntrega", 1, {"0000000102"}, 1},
        {"cbEntrega", 0, {"0000000101"}, 2},
    };
    for (const auto& c : casos) {
        Escolhe("Por Item");
        // Index -1 clears both combos, so the filter of the previous case can't combine with the
        // one being tested.
        centro->findChild<QComboBox*>("cbTipo")->setCurrentIndex(-1);
        centro->findChild<QComboBox*>("cbEntrega")->setCurrentIndex(-1);
        centro->findChild<QComboBox*>(c.combo)->setCurrentIndex(c.indice);
        Pesquisa();
        EXPECT_EQ(Pedidos(2), c.pedidos) << c.combo << c.indice;
    }
}

// Seller 00099 has no record. "Por Pedido" must still list the order, with a blank name, while
// "Por Vendedor" leaves it out.
TEST_F(OutrasListas, VendedorSemCadastroPedidosUnidosESituacao)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL, AUX2, "
            "VALOR_TOTAL) values ('0000000103', '2024-03-06', '00001', '00099', '01', '0', 50)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
            "('0000000103', 1, 'P1', 1, 50, 50)");
    Busca("Por Pedido");
    EXPECT_EQ(Pedidos(0), QStringList({"0000000101", "0000000102", "0000000103"}));
    EXPECT_EQ(Linha("0000000103").value(13), "");
    Busca("Por Vendedor");
    EXPECT_EQ(Pedidos(2), QStringList({"0000000101", "0000000102"}));
    // Removes the extra order so that the second half sees just the two from the fixture.
    Executa("delete from AVEC85IT where NUMERO_PEDIDO = '0000000103'");
    Executa("delete from AVEC8501 where NUMERO_PEDIDO = '0000000103'");

    // Makes 0000000102 an order merged into 0000000101. Index 0 then hides the merged order, 1
    // shows only it, and 2 shows both.
    Executa("update AVEC8501 set VECODIGODESTINO = '0000000101' where NUMERO_PEDIDO = '0000000102'");
    auto* unidos = centro->findChild<QComboBox*>("cbPedidoUnido");
    EXPECT_EQ(unidos->currentText(), "Mostrar Todos");
    const struct { int indice; QStringList pedidos; } unidosCasos[] = {
        {0, {"0000000101"}}, {1, {"0000000102"}}, {2, {"0000000101", "0000000102"}}};
    for (const auto& c : unidosCasos) {
        unidos->setCurrentIndex(c.indice);
        // On the first pass this also moves from "Por Vendedor" to "Por Pedido", so the
        // merged-order choice has to survive a change of report.
        Busca("Por Pedido");
        EXPECT_EQ(Pedidos(0), c.pedidos) << c.indice;
    }
}

// The situation stays selected for both searches: "Por Pedido" obeys it and keeps one order, while
// "Por Item" ignores it and shows both.
TEST_F(OutrasListas, SituacaoSoFiltraPorPedido)
{
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID) values (1, 'ABERTO', 'F')");
    Executa("update AVEC8501 set ASCODIGO = 1 where NUMERO_PEDIDO = '0000000101'");
    delete centro;
    centro = nullptr;
    // The window is created only now, with the situation row already committed. No centre was open
    // before this point, so the delete above has nothing to remove.
    Centro();
    auto* situacao = centro->findChild<ui::DBLookupComboBox*>("dblcSituacao");
    situacao->SetKeyValue(1);
    EXPECT_EQ(situacao->currentText(), "ABERTO");
    Busca("Por Pedido");
    EXPECT_EQ(Pedidos(0), QStringList({"0000000101"}));
    Busca("Por Item");
    EXPECT_EQ(Pedidos(2), QStringList({"0000000101", "0000000102"}));
}

// Typed quotes and SQL are searched as text.
TEST_F(OutrasListas, TextoComAspasNaoMudaAConsulta)
{
    Escolhe("Por Pedido");
    // Put straight into the SQL, this quote would end the literal early and break the statement,
    // while the client text below would make its condition true for every row.
    centro->findChild<ui::MaskEdit*>("edFilial")->SetText("0'");
    centro->findChild<ui::MaskEdit*>("edCodClienteDe")->SetText("0001' or '1'='1");
    Pesquisa();
    // No rows shows that the texts were compared as values, and the empty message list below shows
    // that the query ran without an error being reported.
    EXPECT_EQ(LinhasGrade(), 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

// The group text is the one from the printed page, which can differ from the grid: the seller
// shows as "(00010) CARLOS" in the grid and gets the label "Vendedor:" on paper.
TEST_F(OutrasListas, CadaListaImprimeSeuTitulo)
{
    const struct { const char* relatorio; const char* titulo; const char* grupo; } casos[] = {
        {"Por Cliente", "por Cliente", "(00001) ALFA COMERCIO"},
        {"Por Item", "Relatório de Pedidos (por Item)", "PARAFUSO"},
        {"Por Data de Emissão", "Relatório de Pedidos (por Emissão)", "Data de Emissão: 04/03/2024"},
        {"Por Vendedor", "Relatório de Pedidos (por Vendedor)", "Vendedor: (00010) CARLOS"},
    };
    for (const auto& c : casos) {
        Busca(c.relatorio);
        const QString t = Texto(PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); },
                                                  "lista.pdf"));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.titulo))) << c.relatorio << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.grupo))) << c.relatorio << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains("GERAL>>")) << c.relatorio;
    }
}

// The company's setting gives the decimals of the price. With 0 the price still shows two, as with
// 2, and with 3 it becomes 1.234,500.
TEST_F(OutrasListas, MascaraDoValorPelasCasasDoProduto)
{
    const struct { int casas; const char* preco; } casos[] = {{2, "1.234,50"}, {0, "1.234,50"}, {3, "1.234,500"}};
    for (const auto& c : casos) {
        // The company query is closed before the update and opened after it, so that its record is
        // read again with the new number of decimals.
        dm->quEmpresa.Close();
        Executa(QString("update EA set UGDECIMALVALORPROD = %1").arg(c.casas));
        dm->quEmpresa.Open();
        Busca("Por Pedido");
        EXPECT_EQ(LinhaGrade(3).value(7), c.preco) << c.casas;
    }
    // The last case, three decimals, is still in force, so the printed totals must follow it as
    // well.
    const QString t = Texto(PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); }, "m.pdf"));
    EXPECT_TRUE(t.contains("7.167,500")) << t.toStdString();
}

TEST_F(OutrasListas, ArvoreBotoesEFiltros)
{
    // A report is chosen before the root so that the filters have a state to keep, which the
    // edCodProdutoDe check below relies on.
    Escolhe("Por Item");
    Escolhe("Relatórios de Pedidos");
    EXPECT_EQ(centro->sRelatorioSelecionado, "<Selecione o Relatório Desejado>");
    for (const char* b : {"btPesquisar", "btImprimir", "btVisualizar", "btExportar"})
        EXPECT_FALSE(centro->findChild<QPushButton*>(b)->isEnabled()) << b;
    // isVisibleTo asks whether the widget would show if the window did, so the answer doesn't
    // depend on the window being on screen.
    EXPECT_FALSE(centro->Grade()->isVisibleTo(centro));
    EXPECT_FALSE(centro->findChild<QGroupBox*>("gbConfig")->isVisibleTo(centro));
    EXPECT_TRUE(centro->findChild<QWidget*>("edCodProdutoDe")->isEnabled());   // as the last report left it
    // This report takes no product filter, so the range and its search button are disabled, and
    // choosing "Por Item" must enable them again.
    Escolhe("Por Situação");
    for (const char* w : {"edCodProdutoDe", "edCodProdutoAte", "btPesqProduto"})
        EXPECT_FALSE(centro->findChild<QWidget*>(w)->isEnabled()) << w;
    Escolhe("Por Item");
    for (const char* w : {"edCodProdutoDe", "edCodProdutoAte", "btPesqProduto"})
        EXPECT_TRUE(centro->findChild<QWidget*>(w)->isEnabled()) << w;
    Pesquisa();
    EXPECT_GT(LinhasGrade(), 0);
    // Changing the report empties the grid, so rows of one list never stand under the columns of
    // another.
    Escolhe("Por Pedido");
    EXPECT_EQ(LinhasGrade(), 0);
}

// Each of the three buttons gives its own warning while nothing has been searched, even though a
// report is already chosen.
TEST_F(OutrasListas, SemDadosAvisaERapidaNaoImprime)
{
    Escolhe("Por Pedido");
    const struct { const char* botao; const char* aviso; } casos[] = {
        {"btVisualizar", "Aviso: não Existem Dados para Visualização."},
        {"btImprimir", "Aviso: Não Existem Dados para Impressão do Relatório!"},
        {"btExportar", "Aviso: Não Existem Dados para Exportação do Relatório!"}};
    for (const auto& c : casos) {
        centro->findChild<QPushButton*>(c.botao)->click();
        EXPECT_EQ(ui.LastMessage(), QString::fromUtf8(c.aviso));
    }
    Pesquisa();
    // Answers are registered before the click, because the dialog runs inside it. "Rápida" ends in
    // a message, and only "Normal" goes on to the viewer.
    ui.AnswerQuestion("Rápida", "Selecione o Tipo de Impressão Desejada.");
    centro->findChild<QPushButton*>("btImprimir")->click();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Aviso: \rNão disponível nesta versão!"));
    ui.AnswerQuestion("Normal");
    const QString pdf = PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btImprimir")->click(); }, "n.pdf");
    EXPECT_TRUE(Texto(pdf).contains("GERAL>>"));
}

TEST_F(OutrasListas, ExportaAGradeEmPlanilha)
{
    Busca("Por Pedido");
    const QString arquivo = Pasta() + "pedidos.xlsx";
    // The file name has to be waiting before the click, which asks for it. The test checks that a
    // file with some content was written and does not read its cells.
    ui.AnswerSaveFile(arquivo);
    centro->findChild<QPushButton*>("btExportar")->click();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_GT(QFile(arquivo).size(), 0);
}

} // namespace

namespace {

class Limites : public CentroPedidos {};

// The price bound is written with a decimal point without touching the station's number format.
TEST_F(Limites, PrecoEPeriodoSemDataInicial)
{
    // The lower bound is inclusive: with 100 both P1 items, priced exactly 100,00, stay in the
    // list beside the 1.234,50 of P2.
    Escolhe("Por Item");
    centro->findChild<ui::NumberEdit*>("ceValorIni")->SetValue(100.0);
    Pesquisa();
    QStringList pedidos;
    // Despite its name, the list collects prices (column 7), taken only from rows that have an
    // order number in column 2.
    for (int i = 1; i <= LinhasGrade(); ++i)
        if (LinhaGrade(i).value(2).startsWith("000")) pedidos << LinhaGrade(i).value(7);
    EXPECT_EQ(pedidos, QStringList({"100,00", "100,00", "1.234,50"}));
    EXPECT_EQ(centro->findChild<ui::NumberEdit*>("ceValorIni")->text(), "100,00");
    // Back to zero, so that the bound doesn't carry over into the "Por Pedido" part.
    centro->findChild<ui::NumberEdit*>("ceValorIni")->SetValue(0.0);

    Escolhe("Por Pedido");
    Periodo("", "31/03/24");
    Pesquisa();
    ASSERT_TRUE(oQueryPedidoPorNro);
    // A blank start date leaves an empty text between the two words, hence the two spaces. In the
    // PDF text they shrink to one, so the check there looks only for the end date.
    EXPECT_TRUE(oQueryPedidoPorNro->SQLText().contains("'Período de:  a: 31/03/2024' as PERIODO"))
        << oQueryPedidoPorNro->SQLText().toStdString();
    const QString t = Texto(PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); }, "p.pdf"));
    EXPECT_FALSE(t.contains("30/12/1899"));
    EXPECT_TRUE(t.contains("a: 31/03/2024"));
}

} // namespace

namespace {

class ImpressaoSemImpressora : public CentroPedidos {};

// "Imprimir" answered "Normal" shows the viewer; its print with no printer writes the PDF and says so.
TEST_F(ImpressaoSemImpressora, ImprimirGravaOPdfNaPasta)
{
    // With a printer installed the print would not take the path tested here, so the test is
    // skipped.
    if (!os::PrinterNames().isEmpty()) GTEST_SKIP() << "há impressoras nesta estação";
    // Sends the PDF to a folder of this session, so that the count of files below sees only what
    // this test printed.
    os::WriteSetting("Relatorios/PastaImpressao", Pasta() + "impressos");
    Escolhe("Por Pedido");
    Periodo("01/03/24", "31/03/24");
    Pesquisa();
    // The result of save isn't checked, so a picture that can't be written doesn't fail the test.
    centro->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-vendas-relatorios.png");   // for a person to look at
    ui.AnswerQuestion("Normal", "Selecione o Tipo de Impressão Desejada.");
    // The click on "btImprimir" doesn't return until the viewer is closed, so the timer has to
    // work the viewer from inside its event loop, looking for it every 10 ms.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(w); v && v->isVisible()) {
                // Stopped before the clicks, because they may run the event loop again and a
                // second tick would print twice.
                vigia.stop();
                v->bbImprimir->click();
                // Closing the viewer is what lets the click that opened it return.
                v->bbSair->click();
            }
    });
    vigia.start();
    centro->findChild<QPushButton*>("btImprimir")->click();
    const QStringList pdfs = QDir(Pasta() + "impressos").entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    const QString t = Texto(Pasta() + "impressos/" + pdfs.first());
    EXPECT_TRUE(t.contains("Período de: 01/03/2024 a: 31/03/2024"));
    EXPECT_TRUE(t.contains("GERAL>> 17,00"));
    bool avisado = false;
    // The notice may come among other messages, so all of them are looked at and only its
    // beginning is compared.
    for (const QString& m : ui.MessageTexts()) avisado |= m.startsWith("Nenhuma impressora instalada.");
    EXPECT_TRUE(avisado);
}

} // namespace

namespace {

class Seletores : public CentroPedidos {
protected:
    // Forwards to the shared helper, so that the tests can call it by its short name.
    static void EscolheProduto(const QString& descricao) { teste::EscolheProduto(descricao); }
};

// The picked code goes into "de" only while it is blank, and always into "até".
TEST_F(Seletores, ProdutoPreencheDeSoQuandoVazio)
{
    // The first pick finds both fields blank and fills both with P2. Then "de" is set to P1 by
    // hand, and the second pick must leave it alone.
    Escolhe("Por Item");
    auto* de = centro->findChild<ui::MaskEdit*>("edCodProdutoDe");
    auto* ate = centro->findChild<ui::MaskEdit*>("edCodProdutoAte");
    EscolheProduto("PORCA");
    // Calls the handler directly. It returns after the search window has closed, so the fields can
    // be read on the next line.
    centro->btPesqProdutoClick();
    EXPECT_EQ(de->Text(), "P2");
    EXPECT_EQ(ate->Text(), "P2");
    de->SetText("P1");
    EscolheProduto("PORCA");
    centro->btPesqProdutoClick();
    EXPECT_EQ(de->Text(), "P1");
    EXPECT_EQ(ate->Text(), "P2");
}

} // namespace

namespace {

class Paginas : public CentroPedidos {};

// Every page of a long list says its number and the total after "Página:".
TEST_F(Paginas, NumeracaoDeTodasAsPaginas)
{
    // Forty more orders of one item each, numbered 0000000500 to 0000000539. Each adds an item row
    // and a total row, about 80 in all, which is enough to pass two pages.
    for (int p = 500; p < 540; ++p) {
        const QString n = QString::number(p).rightJustified(10, '0');
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL, AUX2, "
                "VALOR_TOTAL) values ('" + n + "', '2024-03-06', '00001', '00010', '01', '0', 10)");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('" + n +
                "', 1, 'P1', 1, 10, 10)");
    }
    Escolhe("Por Pedido");
    Pesquisa();
    const QString pdf = PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); }, "longa.pdf");
    const int paginas = apoio::Info(pdf).pages;
    // With fewer pages the loop below would prove little about the numbering, so the test stops
    // here.
    ASSERT_GE(paginas, 3);
    const QString t = Texto(pdf);
    // The total is the page count read from the PDF itself, so a total printed before the last
    // page was known would not match.
    for (int i = 1; i <= paginas; ++i)
        EXPECT_TRUE(t.contains(QString("Página:%1/%2").arg(i).arg(paginas))) << i;
}

} // namespace
