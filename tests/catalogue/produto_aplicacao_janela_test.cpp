// The product search by application as a parts clerk uses it: opened by the product picker of every item
// line, searched by manufacturer code or by type and model, a row confirmed or its similars shown.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAplicacao.h"
#include "core/uSessao.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "products/uPesquisaProdutos.h"
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Every case works against a modal search: the call that opens it does not return until the window
// closes, so the steps inside the window are queued first with NaJanela and run from a timer while
// the call waits. The rows give one manufacturer code shared by two products and one application
// row, so a search by code finds 2 and a search by type and model finds 1.
class JanelaAplicacao : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into ACEC17PN (PNCODIGO, PNCODIGOSINONIMO, PNDESCRICAO) values (1, 1, 'FILTRO')");
        Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (1, 'GOL')");
        Produto("P0001", "FILTRO OLEO", "PRDESCRICAOCOMERCIAL, PRCODIGOFORNECEDOR", "'FILTRO DE OLEO MOTOR', 'AB123'");
        Produto("P0002", "FILTRO OLEO B", "PRDESCRICAOCOMERCIAL", "'FILTRO OLEO B'");
        // Both products answer to AB123 here, though only P0001 carries it as its supplier code.
        // This pair is what the searches by code and the similars count as 2.
        Executa("insert into ACEC11PRPR (PRCODIGO, PRPRSEQUENCIA, PRPRCODIGOFABRICANTE) values ('P0001', 1, 'AB123')");
        Executa("insert into ACEC11PRPR (PRCODIGO, PRPRSEQUENCIA, PRPRCODIGOFABRICANTE) values ('P0002', 2, 'AB123')");
        // P0002 gets no application row, so "FILTRO" with "GOL" leads to P0001 alone.
        Executa("insert into ACEC11PRAP (PRCODIGO, PRAPSEQUENCIA, PNCODIGO, ENCODIGO) values ('P0001', 1, 1, 1)");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Empresa("PRAPLICACAO = 'S', UGALTERACOLUNA = 'N'");
    }
    // While the search is open: `faz` runs, then the window closes with `resultado`.
    void NaJanela(std::function<void(TfmProdutoAplicacao&)> faz, int resultado)
    {
        // The window does not exist yet when this is called, so the timer polls until it does. One
        // call serves one opening: a case that opens the search again has to queue its steps
        // again.
        auto* timer = new QTimer;
        timer->setInterval(10);
        // The parameters are captured by value because this function has returned by the time the
        // timer fires. What `faz` itself captures by reference lives in the test body, which is
        // still waiting in the call that opened the window.
        QObject::connect(timer, &QTimer::timeout, [timer, faz, resultado] {
            // The pointer can be set before the window is shown, so both are tested; acting
            // earlier would set the modal result of a window not yet on screen.
            if (!fmProdutoAplicacao || !fmProdutoAplicacao->isVisible())
                return;
            // Stopped before `faz` runs, so that an event loop started inside it cannot fire the
            // steps a second time. The timer is inside its own signal here, hence deleteLater and
            // not delete.
            timer->stop();
            timer->deleteLater();
            faz(*fmProdutoAplicacao);
            // The result comes last, since it ends the modal call. Anything a test wants to check
            // later has to be copied out in `faz`.
            fmProdutoAplicacao->SetModalResult(resultado);
        });
        timer->start();
    }
    // The lookup goes by object name and widget type together and gives null when either differs.
    // Callers use the pointer at once, so a widget renamed in the window has to be renamed here
    // too.
    template <class W> static W* C(TfmProdutoAplicacao& f, const char* nome) { return f.findChild<W*>(nome); }
};

// Goes through the general product picker, not the application search itself, which shows that
// PRAPLICACAO = 'S' leads the picker to this window. It is opened twice: by code and confirmed,
// then by type and model and cancelled.
TEST_F(JanelaAplicacao, OPickerDeProdutosAbreAPesquisaPorAplicacao)
{
    QString titulo, abaCodigo, abaAplicacao, status;
    QStringList ordens;
    int linhasCodigo = 0, linhasAplicacao = 0;
    NaJanela(
        [&](TfmProdutoAplicacao& f) {
            titulo = f.windowTitle();
            C<QLineEdit>(f, "edCodigoFabricante")->setText("AB123");
            f.PesquisarProdutoAplicacao(f.quPesquisa);
            abaCodigo = C<QTabWidget>(f, "pcResultado")->currentWidget()->objectName();
            // The count is read after every row has been fetched, so it does not depend on how
            // many the grid has loaded.
            f.quPesquisa.FetchAll();
            linhasCodigo = f.quPesquisa.RecordCount();
            status = C<QLabel>(f, "laStatusRegistros")->text();
            // Confirming returns the current row. With two products found, the cursor is placed on
            // P0001 so that the expected code does not rest on the order of the result.
            f.quPesquisa.Locate("CODIGO", "P0001");
        },
        ui::mrOk);
    QString codigo, descricao;
    // Five different starting values: one that is overwritten, or swapped with its neighbour, can
    // be told from one left alone. The sale price goes in as 8 and has to come back as 8.
    double custo = 7, venda = 8, icms = 9, ipi = 10, desconto = 11;
    EXPECT_TRUE(SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false));
    EXPECT_EQ(titulo, "Pesquisa de Produto");
    EXPECT_EQ(abaCodigo, "tsPorCodigo");
    EXPECT_EQ(linhasCodigo, 2);
    EXPECT_EQ(status, "Foram Encontrados 2 Registros ");
    EXPECT_EQ(codigo, "P0001");
    EXPECT_EQ(descricao, "FILTRO OLEO");
    EXPECT_EQ(venda, 8) << "the price variables as they were";
    // The global pointer is back to null once the call returns, which the next opening and the
    // polling in NaJanela both rely on.
    EXPECT_EQ(fmProdutoAplicacao, nullptr);

    NaJanela(
        [&](TfmProdutoAplicacao& f) {
            C<QComboBox>(f, "dblcTipo")->setCurrentText("FILTRO");
            C<QComboBox>(f, "dblcModelo")->setCurrentText("GOL");
            f.PesquisarProdutoAplicacao(f.quPesquisa);
            abaAplicacao = C<QTabWidget>(f, "pcResultado")->currentWidget()->objectName();
            f.quPesquisa.FetchAll();
            linhasAplicacao = f.quPesquisa.RecordCount();
            f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produto-aplicacao.png");   // for a person to look at
            // a clerk's title click sorts the result by the column's source, or by the joined name's alias
            const QString usuario = IbUserName;
            // The sort is tried under another user name, which is put back before the double click
            // so that the rest of the case runs as the usual user.
            IbUserName = "BALCAO";
            auto* grade = C<ui::DBGrid>(f, "dbgdProdutoAplicacaoPorAplic");
            // Columns are found by field name and not by position, so the grid's column order may
            // change without touching the test.
            for (const char* coluna : {"PRCODIGOFORNECEDOR", "ENDESCRICAO"})
                for (int i = 0; i < grade->ColumnCount(); ++i)
                    if (grade->Columns(i).FieldName == coluna) {
                        f.ReordenaAplicacao(i);
                        const QString sql = f.quPesquisa.SQLText();
                        // Takes what follows the last "order by": 8 characters and the blank after
                        // them make the 9. For a statement ending in "order by ENDESCRICAO" with
                        // one row open the entry is "ENDESCRICAO;1". The count shows that the
                        // reordered statement was opened again and still finds the row.
                        ordens << sql.mid(sql.lastIndexOf("order by", -1, Qt::CaseInsensitive) + 9).simplified() +
                                      ";" + QString::number(f.quPesquisa.RecordCount());
                    }
            IbUserName = usuario;
            // its double click shows the products sharing the code instead of closing
            f.dbgdPorAplicDblClick();
            abaCodigo = C<QTabWidget>(f, "pcResultado")->currentWidget()->objectName();
        },
        ui::mrCancel);
    EXPECT_FALSE(SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false));
    EXPECT_EQ(abaAplicacao, "tsPorAplicacao");
    EXPECT_EQ(linhasAplicacao, 1);
    // The product's own column is sorted with its table prefix, while the model name, which comes
    // from a joined table, is sorted by its bare alias.
    EXPECT_EQ(ordens, (QStringList{"Prod.PRCODIGOFORNECEDOR;1", "ENDESCRICAO;1"}));
    EXPECT_EQ(abaCodigo, "tsPorCodigo");
}

TEST_F(JanelaAplicacao, ConfirmarSemPesquisaEOsAvisos)
{
    // Confirming with no search made counts as no choice: the result is false and the caller's two
    // strings keep "X" and "Y".
    NaJanela([](TfmProdutoAplicacao&) {}, ui::mrOk);
    QString codigo = "X", descricao = "Y";
    EXPECT_FALSE(SelecionaProdutoAplicacao(codigo, descricao));
    EXPECT_EQ(codigo, "X");
    EXPECT_EQ(descricao, "Y");

    // The second call is made while the first window is still open. It has to abort with the
    // notice instead of opening another, and EXPECT_THROW catches the exception here, before it
    // could travel out through Qt's event loop.
    NaJanela(
        [&](TfmProdutoAplicacao&) {
            QString c, d;
            EXPECT_THROW(SelecionaProdutoAplicacao(c, d), db::EAbort);
            EXPECT_EQ(tela->LastMessage(), "Janela de pesquisa de produto já está aberta!");
        },
        ui::mrCancel);
    // This call opens the window in which the queued steps run; its result does not matter.
    SelecionaProdutoAplicacao(codigo, descricao);

    // No steps are queued because no window is expected: a code without similars aborts before one
    // is shown.
    EXPECT_THROW(MostrarSimilaridadeProduto("ZZZ"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Esse produto não possui similaridade.");
    EXPECT_EQ(fmProdutoAplicacao, nullptr);

    int linhas = 0;
    // The steps make no search of their own. The two rows are already there when the window
    // appears, both for code AB123.
    NaJanela(
        [&](TfmProdutoAplicacao& f) {
            f.quPesquisa.FetchAll();
            linhas = f.quPesquisa.RecordCount();
        },
        ui::mrOk);
    EXPECT_TRUE(MostrarSimilaridadeProduto("AB123"));
    EXPECT_EQ(linhas, 2);

    // "AUTOMÁTICA" searches the code at once; "SERVIÇO" ticks "Apenas Serviço"
    bool servico = false;
    NaJanela([&](TfmProdutoAplicacao& f) { servico = C<QCheckBox>(f, "ckServico")->isChecked(); }, ui::mrCancel);
    // The code is emptied so that the word in the description is the one thing passed in. Both
    // strings serve as input as well as output.
    codigo.clear();
    descricao = "SERVIÇO";
    SelecionaProdutoAplicacao(codigo, descricao);
    EXPECT_TRUE(servico);
    // -1 stands for a search that was not made, which keeps it apart from one that ran and found
    // nothing.
    NaJanela([&](TfmProdutoAplicacao& f) { linhas = f.PesquisaFeita() ? f.quPesquisa.RecordCount() : -1; },
             ui::mrCancel);
    codigo = "AB123";
    descricao = "AUTOMÁTICA";
    SelecionaProdutoAplicacao(codigo, descricao);
    EXPECT_EQ(linhas, 2);
}

TEST_F(JanelaAplicacao, VariasLinhasEscolhidas)
{
    NaJanela(
        [](TfmProdutoAplicacao& f) {
            C<QLineEdit>(f, "edCodigoFabricante")->setText("AB123");
            f.PesquisarProdutoAplicacao(f.quPesquisa);
            f.GradeResultado().SelectAllRows();
        },
        ui::mrOk);
    // The old entry shows that the list is emptied before the chosen codes go in; otherwise
    // "velho" would be a third code.
    QStringList codigos{"velho"}, descricoes;
    EXPECT_TRUE(SelecionaMultiplosProdutoAplicacao(codigos, descricoes));
    // Sorted first, so the check covers which rows were taken and not the order in which the grid
    // gives them.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"P0001", "P0002"}));
    EXPECT_EQ(descricoes.size(), 2);
    // Confirming with no search behaves differently here than in the single choice: the result is
    // true, and the lists come back empty.
    NaJanela([](TfmProdutoAplicacao&) {}, ui::mrOk);
    EXPECT_TRUE(SelecionaMultiplosProdutoAplicacao(codigos, descricoes));
    EXPECT_TRUE(codigos.isEmpty());
}

TEST_F(JanelaAplicacao, ItemCotadoEOrdemDeCompra)
{
    // The price has three decimals on purpose. Read back with two it is 12.35 in both TOTAL_UNIT
    // and VALOR, and the quantity of 3 does not multiply either of them.
    Executa("update ACEC1101 set PCO_VENDA = 12.345, DESCONTO = 5, PERCENTUAL_ICMS = 18, AIQ_IPI = 10 where CODIGO = 'P0001'");
    NaJanela(
        [&](TfmProdutoAplicacao& f) {
            C<QLineEdit>(f, "edCodigo")->setText("P0001");
            f.PesquisarProdutoAplicacao(f.quPesquisa);
            // Answers to prompts are queued before the call that asks. The first insertion gets 3;
            // the second has its prompt cancelled and is still written, with quantity 1.
            tela->AnswerNumber(3);
            f.InserirProdutoCorrenteAplicacao();
            tela->Cancel(ui::PromptKind::Number);
            f.InserirProdutoCorrenteAplicacao();
            EXPECT_THROW(f.InserirOrdemCompra(), db::EAbort);
            EXPECT_EQ(tela->LastMessage(), "Não há ordem de compra aberta!");
        },
        ui::mrCancel);
    QString c, d;
    SelecionaProdutoAplicacao(c, d);
    // The cast fixes the text at two decimals, so the comparison does not depend on how the
    // database writes a floating number.
    auto n = [](const char* c) { return QString("cast(%1 as numeric(15,2))").arg(c); };
    // Each row is joined into one string. In SQL a null in any part makes the whole string null,
    // so a column left unfilled would show up as an empty row.
    EXPECT_EQ(Coluna("select LXID || ';' || COD || ';' || " + n("QUANTIDADE") + " || ';' || " + n("TOTAL_UNIT") +
                     " || ';' || " + n("VALOR") + " || ';' || " + n("DESCONTO") + " || ';' || " + n("ICMS") +
                     " || ';' || " + n("IPI") + " || ';' || NUMERO_PEDIDO || ';' || CLCODIGO from AVEC85LX order by COD"),
              (QStringList{"C;1;3.00;12.35;12.35;5.00;18.00;10.00;00000;00000",
                           "C;2;1.00;12.35;12.35;5.00;18.00;10.00;00000;00000"}))
        << "a cancelled quantity is 1";
}

// PrimeiroFoco may return null when no field claims the focus, so null gets a text of its own that
// can be compared.
QString Nome(QWidget* w) { return w ? w->objectName() : QString("(nenhum)"); }

TEST_F(JanelaAplicacao, TeclasDaLinhaEPrimeiroFoco)
{
    QString foco[4];   // names: the window is freed when the search returns
    bool alternou = true;
    NaJanela(
        [&](TfmProdutoAplicacao& f) {
            // The key goes straight to the window and is handled before the call returns, so its
            // effect can be checked without running the event loop.
            auto tecla = [&f](int k) {
                QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
                QCoreApplication::sendEvent(&f, &e);
            };
            tecla(Qt::Key_F3);   // no search yet: nothing
            C<QLineEdit>(f, "edCodigo")->setText("P0001");
            f.PesquisarProdutoAplicacao(f.quPesquisa);
            tecla(Qt::Key_F3);
            tecla(Qt::Key_F5);

            // the first blue caption takes the focus; none blue: "Tipo Produto" under "Tabulação Fixa"
            foco[0] = Nome(f.PrimeiroFoco());
            C<QCheckBox>(f, "ckTabulacaoFixa")->setChecked(true);
            foco[1] = Nome(f.PrimeiroFoco());
            auto* ano = C<QLabel>(f, "laAno");
            auto* linha = C<QLabel>(f, "laLinha");
            // Outside customisation mode the click on the caption has to change nothing, so the
            // first focus is still the one in foco[1].
            f.AlternaCorRotulo(ano);
            alternou = Nome(f.PrimeiroFoco()) != foco[1];   // only in screen-customisation mode
            // A global switch that other cases share, so it is set back before the window closes.
            bModoDraveControlAtivo = true;
            f.AlternaCorRotulo(linha);
            // The line's caption is switched on first and the year's second, yet the year wins:
            // the window's own order decides, not the order of the clicks. Switching the year off
            // again then leaves the line.
            f.AlternaCorRotulo(ano);
            foco[2] = Nome(f.PrimeiroFoco());
            f.AlternaCorRotulo(ano);
            foco[3] = Nome(f.PrimeiroFoco());
            bModoDraveControlAtivo = false;
        },
        ui::mrCancel);
    QString c, d;
    SelecionaProdutoAplicacao(c, d);
    // The size is asserted before the entry is indexed. One call also proves that the F3 pressed
    // before the search left no trace.
    ASSERT_EQ(Chamadas("Mor3Prd70", "AbrirProdutoMovimentoItem").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "AbrirProdutoMovimentoItem")[0].args, (QVariantList{"P0001", "", ""}));
    ASSERT_EQ(Chamadas("Mor3Prd70", "PesquisaProdutoLocal").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "PesquisaProdutoLocal")[0].args, QVariantList{"P0001"});
    EXPECT_EQ(foco[0], "(nenhum)");
    EXPECT_EQ(foco[1], "dblcTipo");
    EXPECT_FALSE(alternou);
    EXPECT_EQ(foco[2], "edAno") << "the year comes before the line";
    EXPECT_EQ(foco[3], "dblcLinha");
}

TEST_F(JanelaAplicacao, SairDoFabricanteEstreitaLinhasEModelos)
{
    // Each list gets a row that has to go and one that has to stay: "LINHA LEVE" belongs to 00003
    // and "LINHA PESADA" to 00004, while "GOL" has no manufacturer and "UNO" has 00004.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00004', 'B', 'FABRICANTE QUATRO')");
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO, FOCODIGO) values (1, 'LINHA LEVE', '00003')");
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO, FOCODIGO) values (2, 'LINHA PESADA', '00004')");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO, FOCODIGO) values (2, 'UNO', '00004')");
    QStringList linhas, modelos, modelosFiltrados;
    QString linhaDepois;
    NaJanela(
        [&](TfmProdutoAplicacao& f) {
            auto itens = [](QComboBox* c) {
                QStringList l;
                // Starts at 1 to leave out the first entry of the list, so the results hold the
                // real choices only.
                for (int i = 1; i < c->count(); ++i)
                    l << c->itemText(i);
                return l;
            };
            auto* linha = C<QComboBox>(f, "dblcLinha");
            // A line of another manufacturer is chosen beforehand. Once the list is narrowed it is
            // no longer offered, and the selection has to become empty instead of keeping a line
            // that does not fit.
            linha->setCurrentText("LINHA LEVE");
            C<QComboBox>(f, "dblcFabricante")->setCurrentText("FABRICANTE QUATRO");
            // Setting the combo's text from code does not make the focus leave it, so the exit
            // step is called directly, and again after the box is ticked.
            f.SaiFabricante();
            linhas = itens(linha);
            linhaDepois = linha->currentText();
            modelos = itens(C<QComboBox>(f, "dblcModelo"));
            C<QCheckBox>(f, "ckFiltroModFab")->setChecked(true);
            f.SaiFabricante();
            modelosFiltrados = itens(C<QComboBox>(f, "dblcModelo"));
        },
        ui::mrCancel);
    QString c, d;
    SelecionaProdutoAplicacao(c, d);
    EXPECT_EQ(linhas, QStringList{"LINHA PESADA"});
    EXPECT_EQ(linhaDepois, "");
    EXPECT_EQ(modelos, (QStringList{"GOL", "UNO"})) << "models stay unless asked";
    EXPECT_EQ(modelosFiltrados, QStringList{"UNO"});
}

TEST_F(JanelaAplicacao, InsercaoDeVariosProdutosNoDestino)
{
    // The target is a table in memory. Its field names are handed to SelecionaInseriProduto, which
    // writes the chosen products into whatever fields it is told.
    db::MemTable alvo("quAlvo");
    alvo.AddField("CODIGO", db::FieldType::ftString, 11);
    alvo.AddField("QUANTIDADE", db::FieldType::ftFloat);
    alvo.AddField("VALOR", db::FieldType::ftFloat);
    alvo.CreateDataSet();
    // Only queues the steps; the window opens in the SelecionaInseriProduto call that follows each
    // use.
    auto escolhe = [&](const char* fabricante) {
        NaJanela(
            [fabricante](TfmProdutoAplicacao& f) {
                C<QLineEdit>(f, "edCodigoFabricante")->setText(fabricante);
                f.PesquisarProdutoAplicacao(f.quPesquisa);
                f.GradeResultado().SelectAllRows();
            },
            ui::mrOk);
    };
    escolhe("AB123");
    EXPECT_TRUE(SelecionaInseriProduto("", &alvo, "QUANTIDADE", "CODIGO", "VALOR", "", false, true, "", ""));
    EXPECT_EQ(alvo.State(), db::DataSetState::dsBrowse) << "two products are posted";
    QStringList linhas;
    for (alvo.First(); !alvo.Eof(); alvo.Next())
        linhas << alvo.FieldByName("CODIGO").AsString() + ";" + alvo.FieldByName("QUANTIDADE").AsString() + ";" +
                      alvo.FieldByName("VALOR").AsString();
    linhas.sort();
    // Each product arrives with quantity 1 and value 1, as in "P0001;1;1".
    EXPECT_EQ(linhas, (QStringList{"P0001;1;1", "P0002;1;1"}));

    // A third product with a code of its own gives a search with exactly one row.
    Produto("P0003", "JUNTA", "PRCODIGOFORNECEDOR", "'JT1'");
    Executa("insert into ACEC11PRPR (PRCODIGO, PRPRSEQUENCIA, PRPRCODIGOFABRICANTE) values ('P0003', 3, 'JT1')");
    escolhe("JT1");
    EXPECT_TRUE(SelecionaInseriProduto("", &alvo, "QUANTIDADE", "CODIGO", "VALOR", "", false, true, "", ""));
    // With one product the new row is left open and unposted, so the caller can still fill in
    // other fields and has to post or cancel it.
    EXPECT_EQ(alvo.State(), db::DataSetState::dsInsert) << "a single product waits for the caller";
    EXPECT_EQ(alvo.FieldByName("CODIGO").AsString(), "P0003");
}

} // namespace
