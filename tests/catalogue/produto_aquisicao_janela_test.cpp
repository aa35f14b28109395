// The calculation window as the pricing clerk uses it: opened as "Cálculo de Preços" opens it, products taken
// from the product search, calculated, priced, printed; closing it leaves only other users' rows.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAquisicao.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/report/Export.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uRelatorio.h"
#include "support/TestDatabase.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QMenu>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// The window is not modal, so the tests work on it directly through the global pointer. The
// searches and questions it opens do block, and their answers or steps are queued before the click
// that brings them up. Working rows in ACEM14MC are kept per user, and the row of PRECO2 shows
// that no step touches someone else's.
class JanelaAquisicao : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        LinhasCalculoCusto();
        // another user's row of the same product stays through everything this user does
        Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORVENDA) values ('PRECO2', 'A1', 3, 5)");
    }
    void TearDown() override
    {
        // The window goes before the base class takes the database down, because its queries use
        // that connection. Deleting null is harmless, for the cases that open no window or have
        // already closed it.
        delete fmProdutoAquisicao;
        BancoCatalogo::TearDown();
    }
    TfmProdutoAquisicao& AbreCalculo()
    {
        AbrirJanelaModulo("TfmProdutoAquisicao", ModoJanela::PrimeiroUso, "Cálculo de Preços");
        EXPECT_NE(fmProdutoAquisicao, nullptr);
        return *fmProdutoAquisicao;
    }
    // Looks under the global pointer, so it can be used only while the window is open.
    template <class W = QWidget> W* C(const char* nome) { return fmProdutoAquisicao->findChild<W*>(nome); }
    // The rows carry the user name in capitals and SQL compares text by case, so the name is
    // raised before it goes into a condition.
    QString Usuario() const { return IbUserName.toUpper(); }
};

// "Incluir" > "Documento": the entry document picked in its search gives the calculation its keys and its total.
TEST_F(JanelaAquisicao, DocumentoDeEntradaTrazSeuTotal)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
            "values (120, '01', '01', '00002', 1102, current_date, 26.4)");
    AbreCalculo();
    bool escolheu = false;
    // Queued before the click because the document search is modal: the click does not return
    // until it closes, and this runs inside its event loop.
    QTimer::singleShot(0, [&escolheu] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        escolheu = w->objectName() == "fmPesquisaDocumentosEntrada";
        // The document is dated today, so the range is wide enough to hold whatever day the test
        // runs.
        w->findChild<QLineEdit*>("edDataInicial")->setText("01/01/20");
        w->findChild<QLineEdit*>("edDataFinal")->setText("31/12/40");
        w->findChild<QRadioButton*>("rgOnde1")->setChecked(true);
        auto* documento = w->findChild<QLineEdit*>("edDocumento");
        documento->setText("000120");
        // Sent to the field itself. No other step picks the document or closes the search, so this
        // key has to do both.
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(documento, &f3);
    });
    // The first text is the button to press and the second a piece of the question it answers. The
    // same question leads to the product search when the answer is "Pesquisa".
    tela->AnswerQuestion("Documento", "Deseja efetuar pesquisa de produtos");
    C<QPushButton>("bbIncluir")->click();
    EXPECT_TRUE(escolheu);
    EXPECT_NEAR(C<ui::NumberEdit>("edValorTotal")->AsFloat(), 26.4, 1e-9) << "the document's total, not zero";
}

// One long session in which each step uses what the last one left: the rows brought in, their
// calculated price, the price written to the products, the report, and the clean-up on closing.
TEST_F(JanelaAquisicao, OCaminhoDoUsuario)
{
    Produto("A1", "PARAFUSO", "PCO_CUSTO, PCO_VENDA, MARGEM_LUCRO, PERCENTUAL_ICMS", "100, 120, 30, 18");
    Produto("A2", "PORCA", "PCO_CUSTO, PCO_VENDA, MARGEM_LUCRO", "50, 60, 30");
    TfmProdutoAquisicao& f = AbreCalculo();
    EXPECT_EQ(f.windowTitle(), "Cálculo de Custo de Aquisição e Venda de Produtos");
    EXPECT_EQ(C<QTabWidget>("pcOpcoes")->currentWidget()->objectName(), "tsSelecao");
    // The query is open and empty although PRECO2 already has a row for A1.
    EXPECT_TRUE(f.quPesqCalc.Active());
    EXPECT_TRUE(f.quPesqCalc.IsEmpty()) << "the user's rows only";
    EXPECT_TRUE(C<QCheckBox>("ckRatearST")->isChecked());
    EXPECT_TRUE(C<QCheckBox>("ckFreteValor")->isChecked());

    // "Incluir" > "Pesquisa": the two products confirmed in the search
    tela->AnswerQuestion("Pesquisa", "Deseja efetuar pesquisa de produtos");
    QTimer::singleShot(0, [] {
        ASSERT_NE(fmPesquisaProdutos, nullptr);
        fmPesquisaProdutos->Pesquisar("A", {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        fmPesquisaProdutos->Grade().SelectAllRows();
        fmPesquisaProdutos->SetModalResult(ui::mrOk);
    });
    C<QPushButton>("bbIncluir")->click();
    // Asserted, since the next lines read the current row. Cost, margin and sale price come from
    // the product's record: 100, 30 and 120 for A1.
    ASSERT_EQ(f.quPesqCalc.RecordCount(), 2);
    EXPECT_NEAR(f.quPesqCalc.FieldByName("MCVALORCOMPRASEMDESCONTO").AsFloat(), 100, 1e-6);
    EXPECT_NEAR(f.quPesqCalc.FieldByName("MCMARGEMPER").AsFloat(), 30, 1e-6);
    EXPECT_NEAR(f.quPesqCalc.FieldByName("MCVALORVENDA").AsFloat(), 120, 1e-6);

    C<QPushButton>("bbCalcular")->click();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    f.quPesqCalc.First();
    // Kept to compare with the product table once the prices have been written.
    const double venda = f.quPesqCalc.FieldByName("MCVALORVENDA").AsFloat();
    EXPECT_GT(venda, 100);
    // The field has to match the sum of this user's rows alone; the 5 in the row of PRECO2 would
    // show as a difference.
    EXPECT_NEAR(C<ui::NumberEdit>("edValorTotal")->AsFloat(),
                dmGlobal->CarregaNumero("sum(MCVALORVENDA)", "ACEM14MC", "where MCUSUARIO = '" + Usuario() + "'"),
                0.01);
    C<QTabWidget>("pcOpcoes")->setCurrentWidget(C<QWidget>("tsTotalizador"));
    f.grab().save(Pasta() + "fmProdutoAquisicao.png");
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produto-aquisicao.png");   // for a person to look at

    // Updating asks three questions, and each answer is matched by a piece of its text. All three
    // are queued before the click.
    tela->AnswerQuestion("Sim", "como novo preço de venda")
        .AnswerQuestion("Sim", "alterará os preços de venda")
        .AnswerQuestion("Sim", "Margem de Lucro");
    C<QPushButton>("bbAtualizarVenda")->click();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso! Foram atualizados 2 produtos");
    EXPECT_NEAR(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'A1'").toDouble(), venda, 1e-6);
    // The price replaced is kept: 120 moves to PCO_VDA_ANTERIOR when the calculated one takes its
    // place.
    EXPECT_NEAR(Valor("select PCO_VDA_ANTERIOR from ACEC1101 where CODIGO = 'A1'").toDouble(), 120, 1e-6);

    std::unique_ptr<TqrRelatorio> r = f.RelatorioCalculo();
    report::PreparedReport& pr = r->Prepare();
    report::ExportPdf(pr, Pasta() + "calculo.pdf");
    EXPECT_TRUE(QFile::exists(Pasta() + "calculo.pdf"));
    QString texto;
    // The text of all pages is joined, so a label may fall on any of them.
    for (int i = 0; i < pr.PageCount(); ++i)
        texto += pr.PageTexts(i).join('\n');
    for (const char* c : {"Cálculo de Custo de Produtos", "Pce14mc", "Faturamento", "Código", "Descrição", "Qtde.",
                          "Val.Compra", "CMV", "% Margem", "Val.Venda", "Pto. Equilíbrio", "Venda Cad.", "Preço Prom.",
                          "Total Venda:", "PARAFUSO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c))) << c;

    f.Close();
    // Closing only schedules the deletion, and no event loop runs between these lines to carry it
    // out. Without this call the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmProdutoAquisicao, nullptr);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = '" + Usuario() + "'"), 0);
    // The row of PRECO2 and the three of DEFAULT, MARKUP and MARKUPDEF outlive the closing.
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO in ('PRECO2', 'DEFAULT', 'MARKUP', 'MARKUPDEF')"), 4);
    TfmProdutoAquisicao& g = AbreCalculo();
    EXPECT_TRUE(g.quPesqCalc.IsEmpty());
    // No queued answer is left over, so each question expected above was really asked.
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(JanelaAquisicao, GradeDigitadaEOpcoes)
{
    Produto("D1", "DIGITADO", "PCO_CUSTO, MARGEM_LUCRO", "80, 30");
    TfmProdutoAquisicao& f = AbreCalculo();
    db::Query& q = f.quPesqCalc;
    // Appending already fills in the defaults, such as quantity 1 and PIS 1.65, before a code is
    // typed.
    q.Append();
    EXPECT_NEAR(q.FieldByName("MCQUANTIDADE").AsFloat(), 1, 1e-9);
    EXPECT_NEAR(q.FieldByName("MCPIS").AsFloat(), 1.65, 1e-9);
    // Setting the code looks the product up and fills cost and margin in the same row, before it
    // is posted.
    q.FieldByName("PRCODIGO").SetAsString("D1");
    EXPECT_NEAR(q.FieldByName("MCVALORCOMPRA").AsFloat(), 80, 1e-9);
    EXPECT_NEAR(q.FieldByName("MCVALORCOMPRASEMDESCONTO").AsFloat(), 80, 1e-9);
    EXPECT_NEAR(q.FieldByName("MCMARGEMPER").AsFloat(), 30, 1e-9);
    q.Post();
    C<QPushButton>("bbCalcular")->click();
    q.First();
    EXPECT_NEAR(q.FieldByName("MCVALORCOMPRA").AsFloat(), 80, 1e-6) << "the typed code's cost survives the calculation";

    // the popup's "Texto" writes the grid to the text file chosen
    QAction* texto = nullptr;
    for (QAction* a : f.Popup().actions())
        if (a->text() == "Texto")
            texto = a;
    ASSERT_NE(texto, nullptr);
    // The file name is queued first because the action asks for it as it runs.
    tela->AnswerSaveFile(Pasta() + "grade.txt");
    texto->trigger();
    QFile arquivo(Pasta() + "grade.txt");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(arquivo.readAll()).contains("D1"));

    // a typed sale value gives the profit and the margin
    q.Edit();
    // The cost and the rates go in before the sale value, as it is the change of the sale value
    // that works out the profit from them.
    q.FieldByName("MCCMV").SetAsFloat(100);
    q.FieldByName("MCICMSSAIPER").SetAsFloat(18);
    q.FieldByName("MCPIS").SetAsFloat(1.65);
    q.FieldByName("MCCOFINS").SetAsFloat(7.6);
    q.FieldByName("MCVALORVENDA").SetAsFloat(150);
    // 150 less the cost of 100 leaves 50; ICMS of 18% takes 27, and PIS with COFINS, 9.25%, takes
    // 13.875, leaving 9.125. The margin is taken over the cost, and as that is 100 both fields
    // show the same number.
    EXPECT_NEAR(q.FieldByName("MCLUCROREAL").AsFloat(), 9.125, 1e-6);
    EXPECT_NEAR(q.FieldByName("MCMARGEMPER").AsFloat(), 9.125, 1e-6);
    // Drops the edit, so these trial values do not reach the table.
    q.Cancel();

    // the "R$"/"%" pairs are exclusive; "Margem Lucro Efetiva" resets the general margin
    C<QCheckBox>("ckFretePerc")->setChecked(true);
    EXPECT_FALSE(C<QCheckBox>("ckFreteValor")->isChecked());
    // Given a value other than zero first, so that the reset can be seen.
    C<ui::NumberEdit>("edMargemGeral")->SetValue(12);
    C<QCheckBox>("ckMargemLucroEfetiva")->click();
    EXPECT_NEAR(C<ui::NumberEdit>("edMargemGeral")->AsFloat(), 0, 1e-9);
    C<QCheckBox>("ckSimularST")->click();
    auto* abas = C<QTabWidget>("pcOpcoes");
    EXPECT_TRUE(abas->isTabVisible(abas->indexOf(C<QWidget>("tsSimulacaoST"))));

    // "&Novo" clears the rows and keeps "Valor Total"
    C<ui::NumberEdit>("edValorTotal")->SetValue(500);
    C<QPushButton>("bbNovo")->click();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_NEAR(C<ui::NumberEdit>("edValorTotal")->AsFloat(), 500, 1e-9);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'PRECO2'"), 1);
}

TEST_F(JanelaAquisicao, UmaBaseAntigaGanhaAsColunasSemPerderLinhas)
{
    // an older layout: without the two sentinel columns of the upkeep and without the saved-calculation table
    Executa("alter table ACEM14MC drop MCCPMFPER");
    Executa("alter table ACEM14MC drop MCFUNDAPCMV");
    Executa("drop table ACEM14MCRC");
    // The connections are closed and the main one reopened, so the window meets the changed tables
    // as a new session would.
    test::FechaConexoes();
    dm->Database1.Close();
    dm->Database1.Open();
    AbreCalculo();
    // Reads the Firebird system table to see that opening the window put both columns back.
    EXPECT_EQ(Valor("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'ACEM14MC' and "
                    "RDB$FIELD_NAME in ('MCCPMFPER', 'MCFUNDAPCMV')")
                  .toInt(),
              2);
    // The count itself would fail if the table did not exist, so 0 shows that it was created
    // again, empty.
    EXPECT_EQ(Conta("ACEM14MCRC"), 0);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO in ('PRECO2', 'DEFAULT', 'MARKUP', 'MARKUPDEF')"), 4);
}

} // namespace
