// The product analysis as a buyer reads it before a reorder: one bearing sold, returned, bought and ordered over
// three years, searched from the main menu's window and from the routine other windows call.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAnalise.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QProcess>
#include <QRadioButton>

namespace {

// Seeds one product with dated sales, returns, purchases and orders, then works the product
// analysis window through its named controls and checks the monthly figures, detail pages and
// printed chart. Janela opens the window on first use and keeps it in the global fmProdutoAnalise;
// the helpers that find controls, search and read months all go through it. Options have to be set
// before Pesquisa, which fills in product and period and clicks the search button. Detail pages
// load into the shared query dm->quTmp, so it holds the rows of the page last shown.
class Analise : public BancoCatalogo {
protected:
    // Seed dates and search periods both start from the current year, so the expected figures do
    // not depend on when the tests run.
    int Y = QDate::currentDate().year();
    QString D(int dia, int mes, int ano) const { return QDate(ano, mes, dia).toString("yyyy-MM-dd"); }
    // Raised by every Item call, so items never share a sequence number within a test.
    int seq = 0;
    // An item: document, series, operation, partner, date, quantity, value, BAIXA and the referenced item's keys.
    void Item(int doc, const QString& serie, int op, const QString& parceiro, const QString& data, double qtde,
              double valor, const QString& baixa = "S", const QString& referencia = {})
    {
        // A non-empty referencia adds five columns and must bring five ready-quoted SQL values in
        // their order: document, series, location, operation and partner. When it is empty, both
        // placeholders vanish. The unit price is the value divided by the quantity, or 0 when
        // there is no quantity to divide by.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_OP, COD_CLI, SEQUENCIA, CODIGOPRODUTO,"
                        " DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, VALOR_UNITARIOPRODUTO, BAIXA%1)"
                        " values (%2, '%3', '01', %4, '%5', %6, 'P0100', '%7', %8, %9, %10, '%11'%12)")
                    .arg(referencia.isEmpty() ? "" : ", MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, "
                                                     "MEITREFERENCIALOCAL, MEITREFERENCIAOFCODIGO, MEITREFERENCIACLCODIGO")
                    .arg(doc).arg(serie).arg(op).arg(parceiro).arg(++seq).arg(data).arg(qtde).arg(valor)
                    .arg(qtde > 0 ? valor / qtde : 0)
                    .arg(baixa)
                    .arg(referencia.isEmpty() ? "" : ", " + referencia));
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // The cost of 6 and weight of 2 turn quantities into the cost and weight measures: 12
        // units give 72 and 24.
        Produto("P0100", "ROLAMENTO 6205", "PCO_CUSTO, PESO_MERCADORIA, ESTOQUE_MINIMO, QTDE_PRODUCAO", "6, 2, 15, 3");
        for (const char* op : {"(5102, '1', 'VENDA')", "(1202, 'D', 'DEVOLUCAO')", "(5917, 'A', 'REMESSA CONSIG')",
                               "(1918, 'B', 'RETORNO CONSIG')"})
            Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ") + op);
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        // S1 and S2 make up January of this year: 5 + 7 = 12 units, worth 50 + 70 = 120.
        Item(1, "1", 5102, "00001", D(10, 1, Y), 5, 50);                                          // S1
        // Dated February but pointing at S1. When returns are counted it is taken off January, the
        // month of the sale, leaving 11 units worth 110.
        Item(2, "1", 1202, "00001", D(3, 2, Y), 1, 10, "S", "'000001', '1', '01', 5102, '00001'");        // R1
        Item(3, "NF", 5102, "00001", D(20, 1, Y), 7, 70);                                         // S2
        Item(4, "1", 5102, "00001", D(12, 1, Y - 1), 2, 20);                                      // S3
        Item(5, "1", 5102, "00001", D(15, 3, Y - 2), 4, 40);                                      // S4
        // Large quantities on purpose: if X1, with series AC, or K1, with BAIXA 'C', were counted,
        // the month's total would be far off.
        Item(6, "AC", 5102, "00001", D(25, 3, Y - 1), 100, 1000);                                 // X1
        Item(7, "1", 5102, "00001", D(26, 1, Y), 50, 500, "C");                                   // K1
        Item(900, "1", 1102, "00002", D(5, 1, Y), 10, 60);                                        // C1
        // Order 10 is open with 10 ordered and 4 received, so 6 are still to come. Order 11 has 5
        // outstanding but status F, and must not count.
        Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO, BAIXADO) values (10, '%1', 'O')").arg(D(2, 1, Y)));
        Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO, BAIXADO) values (11, '%1', 'F')").arg(D(2, 1, Y)));
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (10, 1, 'P0100', 10, 4)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (11, 1, 'P0100', 5, 0)");
    }
    void TearDown() override
    {
        delete fmProdutoAnalise;
        BancoCatalogo::TearDown();
    }
    TfmProdutoAnalise& Janela()
    {
        // Opens a window only when the global is null, so a test can delete the window and get a
        // new one from the next call.
        if (!fmProdutoAnalise)
            AbrirJanelaModulo("TfmProdutoAnalise", ModoJanela::PrimeiroUso, "Análise de Movimentação");
        EXPECT_NE(fmProdutoAnalise, nullptr);
        return *fmProdutoAnalise;
    }
    // Looking up a control also opens the window if there is none yet. A wrong name or type fails
    // the test with the name in the message.
    template <class W> W* C(const char* nome)
    {
        W* w = Janela().findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Touches only product and period, so series, operation types, branch and check boxes keep
    // what the test put there.
    void Pesquisa(const QDate& de, const QDate& ate)
    {
        C<QLineEdit>("edCodProd")->setText("P0100");
        C<ui::DateEdit>("edDe")->SetDate(de);
        C<ui::DateEdit>("edAte")->SetDate(ate);
        C<QPushButton>("bbPesquisar")->click();
    }
    // Covers three whole calendar years, enough for the optional third-year column.
    void Pesquisa() { Pesquisa(QDate(Y - 2, 1, 1), QDate(Y, 12, 31)); }
    // Reads month n from row n, so the table must hold one row per month starting with January. It
    // moves the table's cursor, so checks on the current row have to come before it.
    double Mes(db::MemTable& t, int mes, const char* campo)
    {
        t.First();
        for (int i = 1; i < mes; ++i)
            t.Next();
        return t.FieldByName(campo).AsFloat();
    }
    double Vendas(int mes, const char* campo = "ValorAtual") { return Mes(Janela().cdsSintetico, mes, campo); }
    // Picks by position among the group's buttons: 0 quantity, 1 value, 2 cost, 3 weight.
    void Medida(int i) { C<QGroupBox>("rgCalculo")->findChildren<QRadioButton*>()[i]->setChecked(true); }
};

TEST_F(Analise, OMenuAbreVazioEAPesquisaPreencheOsNumerosEOsMeses)
{
    TfmProdutoAnalise& f = Janela();
    EXPECT_EQ(f.windowTitle(), "Análise Detalhada da Movimentação");
    EXPECT_TRUE(C<QLineEdit>("edCodProd")->text().isEmpty());
    C<QLineEdit>("edCodProd")->setText("P0100");
    // The exit handler is called directly; it looks up the description for the code just set.
    f.edCodProdExit();
    EXPECT_EQ(C<QLineEdit>("edDescProd")->text(), "ROLAMENTO 6205");
    Pesquisa();
    const QString mesAtual = QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(QDate::currentDate().month()).toUpper();
    // Checked before Vendas, which would move the cursor away from the row the search left
    // current.
    EXPECT_EQ(f.cdsSintetico.FieldByName("Periodo").AsString(), mesAtual) << "both tables end on the current month";
    EXPECT_EQ(f.cdsSinteticoCompra.FieldByName("Periodo").AsString(), mesAtual);
    EXPECT_NEAR(C<ui::NumberEdit>("edEstoqueMinimo")->AsFloat(), 15, 1e-4);
    EXPECT_NEAR(C<ui::NumberEdit>("edReservado")->AsFloat(), 3, 1e-4);
    EXPECT_NEAR(C<ui::NumberEdit>("edQuantidadeOC")->AsFloat(), 6, 1e-4);
    ASSERT_EQ(f.cdsSintetico.RecordCount(), 12);
    EXPECT_NEAR(Vendas(1), 12, 1e-4);
    // The February return is not a sale, so with returns left out the month stays at 0.
    EXPECT_NEAR(Vendas(2), 0, 1e-4);
    EXPECT_NEAR(Vendas(1, "ValorAnterior"), 2, 1e-4);
    EXPECT_NEAR(Vendas(3, "ValorAnterior"), 0, 1e-4) << "the stock count series 'AC' is left out";
    EXPECT_NEAR(Mes(f.cdsSinteticoCompra, 1, "ValorAtual"), 10, 1e-4);
    f.cdsSintetico.First();
    EXPECT_EQ(f.cdsSintetico.FieldByName("Periodo").AsString(), "JANEIRO");
    EXPECT_EQ(f.cdsSintetico.FieldByName("Data").DisplayText(), "JANEIRO");
    ASSERT_FALSE(f.RotulosGrafico().isEmpty());
    // All of the year's sales fall in January, which therefore holds the whole share.
    EXPECT_EQ(f.RotulosGrafico()[0][0], "100,00 %");
    // the detail page of purchases lists C1
    ASSERT_NE(C<ui::DBGrid>("dbgdProdutoAnaliseCompras")->DataSet(), nullptr);
    // Purchases are the page already showing after the search, so its rows are in the shared query
    // without changing tabs.
    EXPECT_EQ(dm->quTmp.RecordCount(), 1);
    EXPECT_NEAR(dm->quTmp.FieldByName("QUNATIDADEPRODUTO").AsFloat(), 10, 1e-4);
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produto-analise.png");   // for a person to look at
}

// One combination of options and the January sales expected from it.
struct CasoMedida {
    const char* nome;
    int medida;
    bool devolucao;
    const char* serie;
    bool exceto;
    const char* tipos;
    double janeiro;
};
class MedidasAnalise : public Analise, public ::testing::WithParamInterface<CasoMedida> {};

TEST_P(MedidasAnalise, JaneiroDasVendas)
{
    const CasoMedida& c = GetParam();
    Janela();
    Medida(c.medida);
    C<QCheckBox>("ckDevolucao")->setChecked(c.devolucao);
    C<QLineEdit>("edSerie")->setText(c.serie);
    // The click turns the series list from the ones to include into the ones to leave out.
    if (c.exceto)
        Janela().laSerieClick();
    C<QLineEdit>("edTiposOp")->setText(c.tipos);
    // Run by hand before the search: the last case types 5 without quotes, a form LeListaAspas
    // refuses.
    Janela().edSerieExit(C<QLineEdit>("edTiposOp"));
    Pesquisa();
    EXPECT_NEAR(Vendas(1), c.janeiro, 1e-4);
}
// Returns take 1 unit off the 12: 11 units are worth 110, cost 11 × 6 = 66 and weigh 11 × 2 = 22.
// Series NF alone holds S2's 7 units; leaving it out keeps S1's 5. With weight and returns as
// well, that becomes (5 - 1) × 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    Casos, MedidasAnalise,
    ::testing::Values(CasoMedida{"qtde", 0, false, "", false, "", 12}, CasoMedida{"qtde_devolucao", 0, true, "", false, "", 11},
                      CasoMedida{"valor", 1, false, "", false, "", 120}, CasoMedida{"valor_devolucao", 1, true, "", false, "", 110},
                      CasoMedida{"custo", 2, false, "", false, "", 72}, CasoMedida{"custo_devolucao", 2, true, "", false, "", 66},
                      CasoMedida{"peso", 3, false, "", false, "", 24}, CasoMedida{"peso_devolucao", 3, true, "", false, "", 22},
                      CasoMedida{"serie_nf", 0, false, "'NF'", false, "", 7},
                      CasoMedida{"exceto_nf", 0, false, "'NF'", true, "", 5},
                      CasoMedida{"exceto_nf_peso_devolucao", 3, true, "'NF'", true, "", 8},
                      CasoMedida{"tipos_5_sem_aspas", 0, false, "", false, "5", 10}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Analise, TresAnosMostramATerceiraColunaEDesmarcadoEscondem)
{
    C<QCheckBox>("ck3Anos")->setChecked(true);
    Pesquisa();
    // The March sale of two years ago, S4, is the only one in that year.
    EXPECT_NEAR(Vendas(3, "Valor3ano"), 4, 1e-4);
    ASSERT_EQ(C<ui::DBGrid>("dbgdSintetico")->ColumnCount(), 4);
    // Column 0 is the period; the years follow from oldest to newest, so the third year goes in
    // first and shifts the others right.
    EXPECT_EQ(C<ui::DBGrid>("dbgdSintetico")->Columns(1).Title, QString::number(Y - 2));
    EXPECT_EQ(C<ui::DBGrid>("dbgdSintetico")->Columns(2).Title, QString::number(Y - 1));
    EXPECT_EQ(C<ui::DBGrid>("dbgdSintetico")->Columns(3).Title, QString::number(Y));
    EXPECT_EQ(C<QGroupBox>("gbVenda")->width(), 307);
    EXPECT_EQ(Janela().RotulosGrafico()[2].size(), 12);
    // Clearing the box is followed by a new search, after which the column, the extra width and
    // the chart labels are gone.
    C<QCheckBox>("ck3Anos")->setChecked(false);
    Pesquisa();
    EXPECT_EQ(C<ui::DBGrid>("dbgdSintetico")->ColumnCount(), 3);
    EXPECT_EQ(C<QGroupBox>("gbVenda")->width(), 230);
    EXPECT_TRUE(Janela().RotulosGrafico()[2].isEmpty());
}

TEST_F(Analise, ConsumoMedioPeloPeriodoEPelaFilial)
{
    Pesquisa(QDate(Y, 1, 1), QDate(Y, 1, 30));
    EXPECT_NEAR(C<ui::NumberEdit>("edConsumoMedio")->AsFloat(), 12, 1e-4);
    // December's 31 days plus 29 of January make 60, twice the 30 days of the first search. The
    // same 12 units therefore average 6.
    Pesquisa(QDate(Y - 1, 12, 1), QDate(Y, 1, 29));
    EXPECT_NEAR(C<ui::NumberEdit>("edConsumoMedio")->AsFloat(), 6, 1e-4);
    // The seeded items all belong to branch 01, so branch 02 has no consumption.
    C<QLineEdit>("edFilial")->setText("02");
    Pesquisa(QDate(Y, 1, 1), QDate(Y, 1, 30));
    EXPECT_NEAR(C<ui::NumberEdit>("edConsumoMedio")->AsFloat(), 0, 1e-4);
}

TEST_F(Analise, PaginasDeDetalhe)
{
    Pesquisa();
    // a purchase returned in full leaves the purchases page when returns are counted
    Item(901, "1", 1202, "00002", D(6, 1, Y), 10, 60, "S", "'000900', '1', '01', 1102, '00002'");
    C<QCheckBox>("ckDevolucao")->setChecked(true);
    // Reloads the current page with the return and the ticked box taken into account, without a
    // new search.
    Janela().pcDetalheChange();
    EXPECT_EQ(dm->quTmp.RecordCount(), 0);
    // Changing the tab is enough to load its rows. Order 11 is left out because its status is F.
    C<QTabWidget>("pcDetalhe")->setCurrentWidget(C<QWidget>("tsOCAberto"));
    EXPECT_EQ(dm->quTmp.RecordCount(), 1);
    EXPECT_EQ(dm->quTmp.FieldByName("NUMERO_PEDIDO").AsInteger(), 10);
    // consignment rows painted by their kind
    Item(910, "1", 5917, "00002", D(12, 1, Y), 1, 5);
    Item(911, "1", 1918, "00001", D(12, 1, Y), 1, 5);
    C<QTabWidget>("pcDetalhe")->setCurrentWidget(C<QWidget>("tsConsignacao"));
    ASSERT_EQ(dm->quTmp.RecordCount(), 2);
    ui::DBGrid& g = *C<ui::DBGrid>("dbgdProdutoAnaliseConsignacao");
    QStringList cores;
    // The colour handler is called directly, without painting. It judges the current record, so
    // the query is moved row by row and one background is collected for each.
    for (dm->quTmp.First(); !dm->quTmp.Eof(); dm->quTmp.Next()) {
        ui::CellStyle s;
        g.OnCellColor(0, g.Columns(0), s);
        cores << s.Background.name();
    }
    EXPECT_EQ(cores, (QStringList{QColor(213, 234, 255).name(), QColor(255, 196, 196).name()}));
}

TEST_F(Analise, LimitesDeEstoqueSoComOsDoisParametros)
{
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POMINIMO, POMAXIMO, POPOSICIONAMENTO) values ('P0100', '01', 5, 20, 'A1')");
    Janela().Show();
    EXPECT_FALSE(C<QTabWidget>("pcDetalhe")->isTabVisible(C<QTabWidget>("pcDetalhe")->indexOf(C<QWidget>("tsEstoqueMinMax"))));
    // The tab is shown or hidden for the settings in force, so the window is deleted and opened
    // again after the company row changes.
    delete fmProdutoAnalise;
    Empresa("PRSALVARPOSICAO = 'S', LOCALESTOQUE = 'S'");
    Janela().Show();
    EXPECT_TRUE(C<QTabWidget>("pcDetalhe")->isTabVisible(C<QTabWidget>("pcDetalhe")->indexOf(C<QWidget>("tsEstoqueMinMax"))));
    Pesquisa();
    C<QTabWidget>("pcDetalhe")->setCurrentWidget(C<QWidget>("tsEstoqueMinMax"));
    db::DataSet* ds = C<ui::DBGrid>("dbgdProdutoAnaliseEstoque")->DataSet();
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->FieldByName("POPOSICIONAMENTO").AsString(), "A1");
}

TEST_F(Analise, EntradasRecusadas)
{
    EXPECT_THROW(SelecionaAnaliseProduto("", "01/01/25", "31/01/25"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione um produto válido!");
    // Must come before the first control lookup, which would open the window itself. The refused
    // call has to leave none behind.
    EXPECT_EQ(fmProdutoAnalise, nullptr);
    C<QPushButton>("bbPesquisar")->click();
    EXPECT_EQ(tela->LastMessage(), "Selecione um produto válido");
    EXPECT_EQ(Janela().cdsSintetico.RecordCount(), 0);
    C<QLineEdit>("edSerie")->setText("'1,'2");
    Pesquisa();
    EXPECT_EQ(tela->LastMessage(), "Lista inválida: informe os valores entre aspas simples, separados por vírgula.");
    EXPECT_EQ(Janela().cdsSintetico.RecordCount(), 0);
    // Reads as the values 1 and NF, which again gives 5 + 7 = 12.
    C<QLineEdit>("edSerie")->setText("'1',,'NF'");
    Pesquisa();
    EXPECT_NEAR(Vendas(1), 12, 1e-4) << "empty values are skipped";
    C<QLineEdit>("edSerie")->clear();
    // Clears the rows of the successful search, so a count of 0 afterwards shows that the refused
    // one added nothing.
    Janela().cdsSintetico.EmptyTable();
    // 31 February is typed as text and the button clicked directly, because Pesquisa would
    // overwrite the field with a valid date.
    C<ui::DateEdit>("edDe")->setText("31/02/25");
    C<QPushButton>("bbPesquisar")->click();
    EXPECT_EQ(tela->LastMessage(), "Valor não trata-se de um tipo data");
    EXPECT_EQ(Janela().cdsSintetico.RecordCount(), 0);
}

// A doubled quote stands for one quote inside a value, and an empty text is a valid list with no
// values. Unquoted values, unbalanced quotes and a missing comma are refused.
TEST_F(Analise, ListasEntreAspas)
{
    struct {
        const char* texto;
        bool ok;
        QStringList valores;
    } casos[] = {{"'1','2'", true, {"1", "2"}}, {"'1',,'2'", true, {"1", "2"}}, {"'O''RING'", true, {"O'RING"}},
                 {"'1,'2", false, {}}, {"1", false, {}}, {"", true, {}}, {"'a' 'b'", false, {}}};
    for (const auto& c : casos) {
        QStringList v;
        EXPECT_EQ(LeListaAspas(c.texto, v), c.ok) << c.texto;
        // The values are compared only for accepted lists; what a refused one leaves in v is not
        // part of the check.
        if (c.ok) {
            EXPECT_EQ(v, c.valores) << c.texto;
        }
    }
}

TEST_F(Analise, AbertaPorOutrasJanelasJaPesquisadaEImprimeOGrafico)
{
    // The dates go in as day/month/two-digit-year text. The window comes up already searched, so
    // January is read without calling Pesquisa.
    SelecionaAnaliseProduto("P0100", QDate(Y, 1, 1).toString("dd/MM/yy"), QDate(Y, 12, 31).toString("dd/MM/yy"));
    ASSERT_NE(fmProdutoAnalise, nullptr);
    EXPECT_EQ(C<QLineEdit>("edDescProd")->text(), "ROLAMENTO 6205");
    EXPECT_NEAR(Vendas(1), 12, 1e-4);
    const QString pdf = Janela().bbRelClick();
    ASSERT_FALSE(pdf.isEmpty());
    QProcess texto;
    // Needs the external pdftotext program; the dash sends the text to standard output. If it
    // cannot start or takes over 30 seconds, the test stops here.
    texto.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(conteudo.contains("Gráfico de Vendas Por Período")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("JANEIRO"));
}

} // namespace
