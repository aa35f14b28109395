// The quotation window offscreen on a real database: opened as the menu's "Orçamento" answer opens it, a
// quotation typed, saved, found and stepped through; the layout by company options, the number change and its
// refusals, the generated-order label and the revision it forbids, the hot keys' exact modifiers, the search's
// statements and the listing by product code.
#include "JanelaOrcamentoTeste.h"
#include "support/DesdobraGravado.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "followup/uDmRelOut.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "quotations/uOrcamento.h"
#include "quotations/uPesquisaOrcamento.h"
#include "quotations/uOrcamentoEstoque.h"
#include "sales/dmVendas.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "sales/uVendasEstoque.h"
#include "sales/uVendasImpressao.h"
#include "catalogue/uProdutoAquisicao.h"
#include "core/uPrincipal.h"
#include "platform/ui/Edits.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// Adds to the shared fixture the two things these tests repeat: reading the number of the
// quotation on screen and acting inside the modal search. A modal window holds its caller until it
// closes, so whatever a test wants done in it has to be queued before the call that opens it.
class JanelaOrcamento : public JanelaOrcamentoTeste {
public:
    // The number is compared as text, leading zeros included: "00042" and "42" are two different
    // answers here.
    QString Numero() { return C().FieldByName("NUMERO_PEDIDO").AsString(); }
    // Runs `acao` once the modal search shows.
    void NaPesquisa(std::function<void(TfmPesquisaOrcamento&)> acao)
    {
        // The timer does not run at this point; it fires from the event loop that the modal search
        // starts. NaPesquisa therefore comes before the call that opens the search, and the action
        // has to end by setting the modal result, or the search stays open and the test hangs. The
        // action itself is copied into the timer, but what it captures by reference must live
        // until the search returns.
        QTimer::singleShot(0, [this, acao] {
            // A null pointer means the timer fired from some other event loop, with no search
            // open. The failure is recorded and the action skipped, since it would work on a
            // window that does not exist.
            if (!fmPesquisaOrcamento) {
                ADD_FAILURE() << "no search window";
                return;
            }
            // The action runs from inside Qt's event dispatch, through which an exception must not
            // travel; Guard stands between the two.
            ui::Guard([&] { acao(*fmPesquisaOrcamento); });
            (void)this;
        });
    }
};

// ---------------------------------------------------------------- the user's road
TEST_F(JanelaOrcamento, MenuAbreDigitaGravaPesquisaENavega)
{
    TfmOrcamento& f = Abre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Orçamento"));
    // A window just opened stands on a new quotation in insert state, so a test can type at once
    // without asking for a new one.
    EXPECT_EQ(C().State(), db::DataSetState::dsInsert);
    // The count matters to tests that address columns by position, such as the PVCOMPLETO test
    // with Columns(18) to Columns(32). Whoever adds or removes a column has to go over those
    // indexes too.
    EXPECT_EQ(f.Itens().ColumnCount(), 35);
    EXPECT_EQ(f.Itens().toolTip(), "F9 - Pesquisa Produtos / F2 - Para ver Foto");
    EXPECT_EQ(f.Paginas().currentWidget()->objectName(), "tsTotalizador");

    C().FieldByName("CODIGO_CLIENTE").SetText("00001");
    I().Append();
    I().FieldByName("CODIGO").SetText("P1");
    I().FieldByName("QUANTIDADE").SetText("3");
    // The key goes to an ordinary edit and not to the window, as it does when a user is typing;
    // the window has to pick it up from there. The test posts neither the header nor the item, so
    // F8 alone has to save both.
    ui::SendKey(f.findChild<QLineEdit*>("dbedEntregues"), Qt::Key_F8);
    EXPECT_EQ(Conta("AVEC85OR"), 1);
    EXPECT_EQ(Numero(), "00001");
    EXPECT_EQ(Valor("select NUMERO_REVISAO from AVEC85OR").toInt(), 1);
    // No price was typed. A total of 30 for a quantity of 3 means that choosing P1 brought a unit
    // price of 10 with it.
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85ORIT").toDouble(), 30);
    EXPECT_EQ(C().State(), db::DataSetState::dsBrowse);
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-orcamento.png");   // for a person to look at

    // a new one, then the saved one found by its number, on the revision chosen
    f.bbnovoClick();
    EXPECT_EQ(C().State(), db::DataSetState::dsInsert);
    // These rows are written behind the open window, which stands on a new quotation meanwhile.
    // Only the search's own statement can bring them in.
    Revisao("00042", 1);
    Revisao("00042", 2);
    NaPesquisa([](TfmPesquisaOrcamento& p) {
        CriterioPesquisaOrcamento c;
        // Typed without its zeros, "42" still finds the stored "00042". The quotation 00001 saved
        // above does not match, which leaves exactly the two revisions.
        c.texto = "42";
        p.DefineCriterio(c);
        p.bbOKClick();
        EXPECT_EQ(p.Consulta().RecordCount(), 2);   // one row per revision, newest number first
        // The row under the cursor at mrOk decides which revision opens. Moving to revision 1
        // shows that the choice is carried over: had the window simply taken the newest, it would
        // stand on 2.
        p.Consulta().Locate("NUMERO_REVISAO", 1);
        p.SetModalResult(ui::mrOk);
    });
    f.bbPesquisarClick();
    EXPECT_EQ(Numero(), "00042");
    EXPECT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 1);
    // Both revisions are loaded even though one was chosen; the choice only sets where the cursor
    // stands.
    EXPECT_EQ(C().RecordCount(), 2);

    // previous and next by number
    Revisao("00050", 1);
    // The numbers stored are now 00001, 00042 in two revisions, and 00050. The steps go by number
    // and not by row: one step back from 00042 lands on 00001, not on the other revision of 00042.
    f.sbProxClick();
    EXPECT_EQ(Numero(), "00050");
    f.sbAntClick();
    EXPECT_EQ(Numero(), "00042");
    f.sbAntClick();
    EXPECT_EQ(Numero(), "00001");
}

// Saving without a customer is refused in silence: no message, no row, and the window stays in
// insert state so that typing can go on.
TEST_F(JanelaOrcamento, SalvarSemClienteNaoGravaNada)
{
    TfmOrcamento& f = Abre();
    // Opening the window may already have left something in the history. It is emptied so that the
    // check below sees what salvar alone produced.
    tela->Clear();
    f.salvar();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Conta("AVEC85OR"), 0);
    EXPECT_EQ(C().State(), db::DataSetState::dsInsert);
}

TEST_F(JanelaOrcamento, PesquisaFechadaSemOkNaoMudaONumero)
{
    Abre();
    // The number and the revision are passed in and written back only on a choice. The starting
    // values "X" and 7 match nothing stored, so any write to them would show.
    QString numero = "X";
    int revisao = 7;
    NaPesquisa([](TfmPesquisaOrcamento& p) { p.SetModalResult(ui::mrCancel); });
    EXPECT_FALSE(SelecionaOrcamento(numero, revisao));
    EXPECT_EQ(numero, "X");
    EXPECT_EQ(revisao, 7);
}

// ---------------------------------------------------------------- set-up by the company options
TEST_F(JanelaOrcamento, AbasEColunasPeloPVCOMPLETO)
{
    // What each value opens up: "A" shows every tab and column checked here, "C" the same without
    // the summary tab, "N" the totals tab alone.
    struct Caso { const char* valor; bool resumo, outras, completas; };
    for (const Caso& c : {Caso{"A", true, true, true}, Caso{"C", false, true, true}, Caso{"N", false, false, false}}) {
        SCOPED_TRACE(c.valor);
        // The option is set before the window opens, because the window arranges its tabs and
        // columns from it at that moment. Each case therefore needs a window of its own.
        Empresa(QString("PVCOMPLETO = '%1'").arg(c.valor));
        TfmOrcamento& f = Abre();
        QTabWidget& p = f.Paginas();
        // A page name that is not found gives index -1, which QTabWidget reports as not visible. A
        // renamed page therefore looks like a hidden one and fails only in the cases that expect
        // it to be shown.
        auto visivel = [&p](const char* nome) { return p.isTabVisible(p.indexOf(p.findChild<QWidget*>(nome))); };
        EXPECT_TRUE(visivel("tsTotalizador"));
        EXPECT_EQ(visivel("tsResumo"), c.resumo);
        for (const char* aba : {"tsCliente", "tsDadosEntrega", "tsOutrosDados"})
            EXPECT_EQ(visivel(aba), c.outras) << aba;
        for (int i : {18, 23, 25, 29, 31, 32})
            EXPECT_EQ(f.Itens().Columns(i).Visible, c.completas) << i;
        EXPECT_FALSE(f.Itens().Columns(24).Visible);   // "Seq." only under PVLOCALIZACAO "Q"
        f.close();
        // Qt carries out a deferred delete when control returns to the event loop, and this loop
        // of cases never returns there. Sending the event by hand frees the window now, which
        // clears fmOrcamento and lets the next Abre build a fresh one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fmOrcamento, nullptr);
        // the grid's saved layout would win over the next case's options, as it does for a user
        for (QDirIterator i(pasta.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
            if (const QString arquivo = i.next(); arquivo.contains("dbgdOrcamentoItens", Qt::CaseInsensitive))
                QFile::remove(arquivo);
    }
}

// ---------------------------------------------------------------- number change
TEST_F(JanelaOrcamento, NovoNumeroRecusadoOuMovendoTodasAsRevisoes)
{
    // Each quotation stands for one situation: 00010 is free to move and has two revisions with an
    // item each, 00011 only occupies a number, 00012 has produced an order, and 00013 has a note
    // attached.
    Revisao("00010", 1);
    Revisao("00010", 2);
    Item("00010", 1, 1, "P1", 1, 10);
    Item("00010", 2, 1, "P1", 2, 10);
    Revisao("00011", 1);
    Revisao("00012", 1, "PDNUMERO_PEDIDO = '00007'");
    Revisao("00013", 1);
    Executa("insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA, OBTEXTO) values ('V', '00013', -1, 'nota')");
    struct Caso { const char* atual; const char* novo; const char* recusa; };
    // The first four cases fail on the new number itself: six digits, nothing at all, a letter in
    // it, a number already in use. The last two offer a usable number and fail on the old one,
    // because an order or a note refers to it.
    for (const Caso& c : {Caso{"00010", "123456", "Número inválido"}, Caso{"00010", "", "Número inválido"},
                          Caso{"00010", "1A", "Número inválido"}, Caso{"00010", "00011", "Número inválido"},
                          Caso{"00012", "00020", "Não é possível alterar o número: o orçamento possui registros vinculados."},
                          Caso{"00013", "00021", "Não é possível alterar o número: o orçamento possui registros vinculados."}}) {
        SCOPED_TRACE(c.novo);
        EXPECT_EQ(RenumeraOrcamento(c.atual, c.novo), QString::fromUtf8(c.recusa));
    }
    // A refusal must come before any row is moved, so both revisions still carry the old number
    // after six failed attempts.
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00010'"), 2);
    // An empty answer means success; otherwise the text is the refusal to show. The number is
    // stored as given, "777" and not "00777", and both revisions move together with their items.
    EXPECT_EQ(RenumeraOrcamento("00010", "777"), QString());
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '777'"), 2);
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '777'"), 2);
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '00010'"), 0);
}

// Goes through the window rather than calling RenumeraOrcamento directly: the question, the
// request for a number, and the display that follows the change.
TEST_F(JanelaOrcamento, DuploCliqueNoNumeroPerguntaEConfirma)
{
    Revisao("00010", 1);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00010");
    // Both answers are queued before the double click, because the dialogs hold the call until
    // they are answered. The question is recognised by a part of its text, and the number typed
    // next is 00099.
    tela->AnswerQuestion("Sim", "alterar o número do orçamento").AnswerText("00099");
    f.dbedNumPedDblClick();
    EXPECT_EQ(Numero(), "00099");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// ---------------------------------------------------------------- the generated order
TEST_F(JanelaOrcamento, PedidoGeradoMostraORotuloEImpedeNovaRevisao)
{
    // Only the older revision carries an order number, while the newer one has none. The label and
    // the refusal must still name the order: a generated order binds the whole quotation and not
    // just the revision it came from.
    Revisao("00030", 1, "PDNUMERO_PEDIDO = '00007'");
    Revisao("00030", 2);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00030");
    // The quotation was loaded by the test and not by the window's own search, so the label is
    // refreshed here explicitly.
    f.AtualizaPedidoGerado();
    EXPECT_EQ(f.Info().text(), "Gerou pedido: 00007");
    tela->Clear();
    f.btnNovaRevisaoClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Este orçamento gerou pedido nº: 00007 e não pode gerar nova revisão."));
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00030'"), 2);

    // a quotation of no order gets its new revision, shown first
    Revisao("00031", 1);
    Item("00031", 1, 1, "P1", 1, 10);
    O().CarregaOrcamento("00031");
    f.AtualizaPedidoGerado();
    EXPECT_TRUE(f.Info().text().isEmpty());
    f.btnNovaRevisaoClick();
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00031'"), 2);
    // The new revision takes the next number, 1 + 1 = 2, and is the current row straight away,
    // with no further load by the test.
    EXPECT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 2);
}

// ---------------------------------------------------------------- hot keys
TEST_F(JanelaOrcamento, TeclasPelosModificadoresExatos)
{
    TfmOrcamento& f = Abre();
    QLineEdit* obs = f.findChild<QLineEdit*>("dbedEntregues");
    tela->Clear();
    ui::SendKey(obs, Qt::Key_1, Qt::ShiftModifier | Qt::ControlModifier);   // no row: the key passes on
    ui::SendKey(obs, Qt::Key_F11);                                          // consumed, nothing shown
    // A held modifier makes it a different key, so Alt+F4 must not set off anything bound to F4
    // alone.
    ui::SendKey(obs, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(tela->History().isEmpty());
    // Shift+1 is found by its digit whatever symbol the layout gives
    tela->AnswerQuestion("Cancelar", "Deseja calcular valor manual");
    ui::SendKey(obs, Qt::Key_Exclam, Qt::ShiftModifier);
    // Pending counts the queued answers that nobody asked for. Zero is the proof that the question
    // came up, since a key that did nothing would leave the answer waiting.
    EXPECT_EQ(tela->Pending(), 0);
}

// Ctrl+1, Shift+Ctrl+2 and Ctrl+5 fill the price calculation window with one work row per item.
TEST_F(JanelaOrcamento, CalculoDeCustoDosItens)
{
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCPIS, MCCOFINS, MCCREDPISPER) "
            "values ('DEFAULT', 'DEFAULT', 0, 1.65, 7.6, 9.25)");
    // The CMV of 6 differs from the item price of 10. It comes back below as the purchase value
    // and as the CMV, and a mix-up of cost and price would show at once.
    Executa("update ACEC1101 set PRCMV = 6, MARGEM_LUCRO = 30 where CODIGO = 'P1'");
    Executa("update AFVC0901 set CON_REV = 'C' where COD_OP = '00001'");
    // VALOR_TOTAL is 100 while the items add up to 2 x 10 + 1 x 20 = 40, so the total shown in the
    // price window tells which of the two was taken. AUX1 = 7 comes back as the freight.
    Revisao("00120", 1, "VALOR_TOTAL = 100, AUX1 = 7, OPERACAO = '00001', VELOCAL = '01'");
    Item("00120", 1, 1, "P1", 2, 10, "DESCONTO = 5");
    Item("00120", 1, 2, "P2", 1, 20);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00120");
    CriarJanelaPrincipal();
    ASSERT_TRUE(ItemPrincipalVisivel("miPrincProdutosCalculoPreco"));
    // The price window is held by a global pointer and can outlive the key that opened it. The
    // destructor removes it whichever way the test ends from here on; deleting a null pointer does
    // nothing.
    struct Desfaz {
        ~Desfaz() { delete fmProdutoAquisicao; }
    } desfaz;
    // What one run saw in the price window. The numbers start at -1, which no expectation below
    // holds, so a run in which the window was never read fails. fixarVenda, fixarCMV and avaliacao
    // start opposite to what the first run expects.
    struct Visto {
        int linhas = -1;
        double compra = -1, desconto = -1, venda = -1, total = -1, frete = -1, cmv = -1;
        QString documento;
        bool fixarVenda = false, fixarCMV = true, avaliacao = true, consumo = true;
    };
    // Sends one hot key and returns what the price window then showed. SendKey does not come back
    // until that modal window closes, so the reading and the closing are left to a timer started
    // beforehand.
    auto tecla = [&](Qt::KeyboardModifiers m, int k) {
        Visto v;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the closed window is freed
        // If the window is still there from the run before, its work rows are cleared. Otherwise
        // the second run's count of 2 could include the first run's rows.
        if (fmProdutoAquisicao)
            fmProdutoAquisicao->LimparTabelaPesquisa();
        // Polls every 10 ms instead of firing once, since the price window may take a while to
        // become the active modal window. The timer is on the heap because it ends itself from its
        // own signal; v can be captured by reference because the function waits in SendKey
        // meanwhile.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, &v] {
            auto* janela = dynamic_cast<ui::Form*>(QApplication::activeModalWidget());
            if (!janela || janela != fmProdutoAquisicao)
                return;
            // Stopped before anything is read, so no second tick can enter while the first is
            // still at work. It is freed with deleteLater because this code is running inside its
            // signal.
            timer->stop();
            timer->deleteLater();
            TfmProdutoAquisicao& c = *fmProdutoAquisicao;
            // All rows are fetched before counting, so that the count does not depend on how many
            // the grid happened to need.
            c.quPesqCalc.FetchAll();
            v.linhas = c.quPesqCalc.RecordCount();
            c.quPesqCalc.Locate("PRCODIGO", "P1");
            v.compra = c.quPesqCalc.FieldByName("MCVALORCOMPRASEMDESCONTO").AsFloat();
            v.desconto = c.quPesqCalc.FieldByName("MCDESCONTOPER").AsFloat();
            v.venda = c.quPesqCalc.FieldByName("MCVALORVENDA").AsFloat();
            v.cmv = c.quPesqCalc.FieldByName("MCCMV").AsFloat();
            v.total = c.findChild<ui::NumberEdit*>("edValorTotal")->AsFloat();
            v.frete = c.findChild<ui::NumberEdit*>("edFrete")->AsFloat();
            v.documento = c.findChild<QLabel*>("laDocumento")->text();
            v.fixarVenda = c.Opcao("Fixar Valor Venda");
            v.fixarCMV = c.Opcao("Fixar CMV");
            v.avaliacao = c.Opcao(QString::fromUtf8("Avaliação de Valor da Venda"));
            v.consumo = c.Opcao("Consumo (Base ICMS Com IPI)");
            // Closing the window is what lets SendKey return. Cancel leaves the quotation's prices
            // unconfirmed.
            c.SetModalResult(ui::mrCancel);
        });
        timer->start();
        ui::SendKey(f.findChild<QLineEdit*>("dbedEntregues"), k, m);
        return v;
    };
    // Ctrl+5: no discounts, the items' gross sum as total (Ctrl+1 is the same with discounts and VALOR_TOTAL)
    const Visto a = tecla(Qt::ControlModifier, Qt::Key_5);
    EXPECT_EQ(a.linhas, 2);
    EXPECT_DOUBLE_EQ(a.compra, 6);   // the product's CMV as purchase value
    EXPECT_DOUBLE_EQ(a.desconto, 0);
    EXPECT_DOUBLE_EQ(a.venda, 10);
    EXPECT_DOUBLE_EQ(a.total, 40);
    EXPECT_DOUBLE_EQ(a.frete, 7);
    EXPECT_EQ(a.documento, "Pedido Venda: 00120");
    EXPECT_TRUE(a.fixarVenda);
    EXPECT_FALSE(a.fixarCMV);
    EXPECT_FALSE(a.avaliacao);

    // Shift+2 reaches the program as the symbol the keyboard layout gives, here "@". The hot key
    // has to recognise the digit 2 behind it, as it does for "!" and 1.
    const Visto e = tecla(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_At);   // the sale evaluation
    EXPECT_EQ(e.linhas, 2);
    EXPECT_DOUBLE_EQ(e.desconto, 5);
    EXPECT_DOUBLE_EQ(e.total, 0);
    EXPECT_DOUBLE_EQ(e.cmv, 6);
    EXPECT_TRUE(e.fixarCMV);
    EXPECT_TRUE(e.avaliacao);
    EXPECT_TRUE(e.consumo);
}

// ---------------------------------------------------------------- the search's statements
TEST_F(JanelaOrcamento, PesquisaPorNumeroClienteEData)
{
    Revisao("00012", 1);
    Revisao("00120", 1);
    Revisao("00300", 1);
    Revisao("00400", 1);
    Executa("update AVEC85OR set CODIGO_CLIENTE = '99999' where NUMERO_PEDIDO = '00400'");   // no such customer
    Item("00400", 1, 1, "P1", 1, 10);
    QVariantMap valores;
    // Runs a statement in a query of its own and returns the numbers in the order they came. The
    // builder is called as the argument, so it has filled valores before this body starts to bind
    // from it.
    auto linhas = [this, &valores](const QString& sql) {
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quTeste");
        q.SetSQLText(sql);
        for (auto v = valores.cbegin(); v != valores.cend(); ++v)
            q.ParamByName(v.key()).SetValue(v.value());
        // Cleared once bound: a name left over would be looked for in the next statement, which
        // may have no such parameter.
        valores.clear();
        q.Open();
        QStringList n;
        for (; !q.Eof(); q.Next())
            n << q.FieldByName("NUMERO_PEDIDO").AsString();
        return n;
    };
    CriterioPesquisaOrcamento c;
    c.texto = "12";
    // "12" is matched anywhere in the number, so 00120 and 00012 both qualify while 00300 does
    // not. The highest number comes first.
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(c, &valores)), (QStringList{"00120", "00012"}));
    c.texto = "";
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(c, &valores)).size(), 3) << "the quotation of no customer is not listed";
    c.modo = 3;
    c.texto = "012";
    EXPECT_TRUE(linhas(MontaSQLPesquisaOrcamento(c, &valores)).isEmpty());
    // The criterion stays the same and only the company option changes. "012" occurs in both 00012
    // and 00120, yet just 00012 is expected: with this option the text has to stand at the end of
    // the number.
    Empresa("UGESPECIFICOEMPRESA = 5");
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(c, &valores)), (QStringList{"00012"}));
    // items of a quotation whose customer is missing are still found
    CriterioPesquisaOrcamento i;
    // An empty criterion restricts nothing, and 00400 is the only quotation given an item, so it
    // is the one row expected. The search by header leaves it out for want of a customer.
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamentoItens(i, false, false, {}, &valores)), (QStringList{"00400"}));
    // the typed text is bound: a quote is a letter like any other
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00777', 'O''BRIEN LTDA')");
    Executa("update AVEC85OR set CODIGO_CLIENTE = '00777' where NUMERO_PEDIDO = '00300'");
    CriterioPesquisaOrcamento n;
    n.campo = 1;
    // Lower case finds the name stored in capitals. Were the apostrophe pasted into the statement,
    // it would end the literal early and the database would reject the text.
    n.texto = "o'b";
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(n, &valores)), (QStringList{"00300"}));
    // a date bound as a date
    Executa("update AVEC85OR set DATA_EMISSAO = '2024-02-28' where NUMERO_PEDIDO = '00120'");
    CriterioPesquisaOrcamento e;
    e.campo = 2;
    // The two-digit year is read as 2024, since the row was stored with 2024-02-28.
    e.texto = "28/02/24";
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(e, &valores)), (QStringList{"00120"}));
    // a date that is no date
    CriterioPesquisaOrcamento d;
    d.campo = 2;
    d.texto = "31/02/26";
    // The exception comes from building the statement, before there is a query to open. The map of
    // values may be left out, as here.
    EXPECT_ANY_THROW(MontaSQLPesquisaOrcamento(d));
}

// Two kinds of bad date in one open search. "xx" is not in the format at all and gets the general
// hint; 31/02/26 has the right shape but names a day February does not have, so the message
// repeats it. After either, the query stays closed and the window remains usable.
TEST_F(JanelaOrcamento, DataInvalidaNaPesquisaAvisaSemAbrir)
{
    Abre();
    NaPesquisa([this](TfmPesquisaOrcamento& p) {
        CriterioPesquisaOrcamento c;
        c.campo = 2;
        c.texto = "xx";
        p.DefineCriterio(c);
        p.bbOKClick();
        EXPECT_FALSE(p.Consulta().Active());
        EXPECT_EQ(tela->LastMessage(), "Falha ao realizar pesquisa\nInforme a data no formato dd/mm/aa.");
        c.texto = "31/02/26";
        p.DefineCriterio(c);
        p.bbOKClick();
        EXPECT_FALSE(p.Consulta().Active());
        EXPECT_EQ(tela->LastMessage(),
                  "Falha ao realizar pesquisa\nData inválida: 31/02/26. Informe a data no formato dd/mm/aa.");
        // The search is left by cancelling, since SelecionaOrcamento waits for it and there is no
        // row to choose.
        p.SetModalResult(ui::mrCancel);
    });
    QString n;
    int r = 0;
    SelecionaOrcamento(n, r);
}

// ---------------------------------------------------------------- prints
TEST_F(JanelaOrcamento, QuantidadesPorCodigoDuasPorLinha)
{
    Revisao("00060", 1);
    Item("00060", 1, 1, "A1", 100, 1);   // an older revision counts for nothing
    Revisao("00060", 2);
    int cod = 0;
    for (const char* p : {"A1", "B2", "C3", "D4", "E5"}) {
        ++cod;
        Item("00060", 2, cod, p, cod, 1);
    }
    Item("00060", 2, 6, "A1", 2.5, 1);
    QStringList linhas;
    orcamento::PVImpressaoTotalPorCodigo("00060", linhas);
    // One heading and five codes at two to a line make 1 + 3 = 4 lines. The check is an ASSERT
    // because the lines are read by index right after.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], QString::fromUtf8("Código       ") + "      Qtde.");
    // A1 appears twice in revision 2, with 1 and 2.5, and is printed once with 3.50. Had revision
    // 1 counted, its 100 would make it 103.50.
    EXPECT_EQ(linhas[1], "A1                  3,50    B2                  2,00");
    EXPECT_EQ(linhas[3], "E5                  5,00");
}

// The standard print's items carry the shelf position the company reads and come in the order its options give:
// with PVLOCALIZACAO "E" and stock locations in the branch, the greatest position among them; VLR_MVTO "L" still
// orders by the product's own.
TEST_F(JanelaOrcamento, ImpressaoPadraoPeloPosicionamentoDosLocais)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P3', 'Arruela', 1)");
    // own positions: P2 < P3 < P1; the branch's greatest: P3 (A-7) < P1 (B-2) < P2 (C-1)
    Executa("update ACEC1101 set PRPOSICIONAMENTO = case CODIGO when 'P1' then 'Z-3' when 'P2' then 'X-1' "
            "else 'Y-2' end");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'Loja', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L2', 'Deposito', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L9', 'Outra filial', '02')");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POPOSICIONAMENTO) values ('P1', 'L1', 'B-2')");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POPOSICIONAMENTO) values ('P1', 'L2', 'A-9')");
    // L9 belongs to branch 02. Its Z-9 is the greatest text of P1's three positions and would win
    // if the branch were not checked; within branch 01 the greatest is B-2, above A-9.
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POPOSICIONAMENTO) values ('P1', 'L9', 'Z-9')");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POPOSICIONAMENTO) values ('P2', 'L2', 'C-1')");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POPOSICIONAMENTO) values ('P3', 'L1', 'A-7')");
    Revisao("00080", 1);
    Item("00080", 1, 1, "P1", 1, 10);
    Item("00080", 1, 2, "P2", 1, 5);
    Item("00080", 1, 3, "P3", 1, 1);
    Abre("00080");
    struct Caso {
        const char* opcoes;
        const char* filialDosLocais;   // "02": the quotation's branch has no stock location
        QStringList itens;             // product:position, in print order
    };
    // In order: by the branch's positions, A-7, B-2, C-1. With VLR_MVTO "L" the same positions are
    // printed, but the order follows the products' own X-1, Y-2, Z-3. With no location in the
    // branch, the own positions serve for both. "Q" prints own positions in item order, and "P"
    // prints them sorted.
    for (const Caso& c : {Caso{"PVLOCALIZACAO = 'E', VLR_MVTO = 'N'", "01", {"P3:A-7", "P1:B-2", "P2:C-1"}},
                          Caso{"PVLOCALIZACAO = 'E', VLR_MVTO = 'L'", "01", {"P2:C-1", "P3:A-7", "P1:B-2"}},
                          Caso{"PVLOCALIZACAO = 'E', VLR_MVTO = 'N'", "02", {"P2:X-1", "P3:Y-2", "P1:Z-3"}},
                          Caso{"PVLOCALIZACAO = 'Q', VLR_MVTO = 'N'", "01", {"P1:Z-3", "P2:X-1", "P3:Y-2"}},
                          Caso{"PVLOCALIZACAO = 'P', VLR_MVTO = 'N'", "01", {"P2:X-1", "P3:Y-2", "P1:Z-3"}}}) {
        // Moving L1 and L2 to branch 02 leaves the quotation's branch without any location, which
        // is the third case. The other cases move them back.
        Executa(QString("update ACEC1401 set LEFILIAL = '%1' where CODIGO in ('L1', 'L2')").arg(c.filialDosLocais));
        Empresa(c.opcoes);
        orcamento::ImpressaoPadraoPedido(false, true);
        // The print form stays alive after the call with its item query open, and the loop below
        // reads that query for the order the items were printed in.
        ASSERT_NE(fmVendasImpressao, nullptr);
        QStringList itens;
        db::Query& q = fmVendasImpressao->qitem;
        for (q.First(); !q.Eof(); q.Next())
            itens << q.FieldByName("COD_PROD").AsString().trimmed() + ":" + q.FieldByName("PRPOSICIONAMENTO").AsString();
        EXPECT_EQ(itens, c.itens) << c.opcoes << " locations of branch " << c.filialDosLocais;
        // The form is removed and its pointer cleared, so that the next case builds a new one
        // under its own options and the ASSERT above speaks of that one.
        delete fmVendasImpressao;
        fmVendasImpressao = nullptr;
    }
}

} // namespace

namespace {
// The revision shown goes to the follow-up's revision print, its items only.
TEST_F(JanelaOrcamento, ImprimirMostraARevisaoNoOrcamento)
{
    Revisao("00070", 1);
    Revisao("00070", 2);
    Item("00070", 1, 1, "P1", 1, 10);
    Item("00070", 2, 1, "P1", 4, 10);
    Item("00070", 2, 2, "P2", 1, 5);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00070");
    // Loading stands on the newest revision, and the rest of the test relies on it. Revision 1 has
    // one item and revision 2 has two, so a count of 2 in the report means revision 2 alone; both
    // together would give 3.
    ASSERT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 2);
    QStringList vistos;
    QTimer vigia;
    vigia.setInterval(20);
    // The report viewer holds bbImprimirClick until it is closed, so a repeating timer looks for
    // it among the top-level windows, notes what it shows and presses its exit button.
    QObject::connect(&vigia, &QTimer::timeout, [&vistos] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(w); v && v->isVisible()) {
                vistos << v->LerRelatorio().Name + "|" + QString::number(DmRelOut()->quRelOrcamentoItem.RecordCount());
                v->bbSair->click();
            }
    });
    vigia.start();
    ui::Guard([&] { f.bbImprimirClick(); });
    vigia.stop();
    // A single entry says that exactly one viewer came up, with that report and that number of
    // items.
    EXPECT_EQ(vistos, QStringList{"frVendasOrcamento|2"});

    // a revision without items: the number is the header's
    Revisao("00071", 1);
    O().CarregaOrcamento("00071");
    vistos.clear();
    // The first handler is taken off before the second goes on. With both connected, the viewer
    // would be noted twice and the comparison below would fail.
    QObject::disconnect(&vigia, nullptr, nullptr, nullptr);
    QObject::connect(&vigia, &QTimer::timeout, [&vistos] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(w); v && v->isVisible()) {
                // The number is read from the header query, because the item query has no row to
                // take it from in this revision.
                vistos << DmRelOut()->quRelOrcamento.FieldByName("NUMERO_PEDIDO").AsString();
                v->bbSair->click();
            }
    });
    vigia.start();
    ui::Guard([&] { f.bbImprimirClick(); });
    vigia.stop();
    EXPECT_EQ(vistos, QStringList{"00071"});
}
} // namespace

namespace {
// ---------------------------------------------------------------- item operations
TEST_F(JanelaOrcamento, DescontoGeralSimplesAcumulativoEOpcao3)
{
    // d1 and d2 are the percentages expected on P1, which starts at 5, and on P2, which starts at
    // none. The simple discount replaces: 10 and 10. The cumulative one adds: 5 + 10 = 15 and 0 +
    // 10 = 10. Company option 3 replaces even though accumulation was asked for.
    struct Caso { const char* nome; bool acumula; int especifico; double d1, d2; };
    for (const Caso& c : {Caso{"simples", false, 0, 10, 10}, Caso{"acumulativo", true, 0, 15, 10},
                          Caso{"opcao3", true, 3, 10, 10}}) {
        SCOPED_TRACE(c.nome);
        // Each case writes quotation 00080 again, so the rows of the case before go first, items
        // ahead of their headers.
        Executa("delete from AVEC85ORIT");
        Executa("delete from AVEC85OR");
        Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.especifico));
        Revisao("00080", 1);
        Item("00080", 1, 1, "P1", 1, 100, "DESCONTO = 5");
        Item("00080", 1, 2, "P2", 1, 100);
        TfmOrcamento& f = Abre();
        O().CarregaOrcamento("00080");
        f.VendaItemDescontoPercentualGeral(c.acumula, 10);
        EXPECT_EQ(Coluna("select cast(DESCONTO as integer) from AVEC85ORIT order by COD"),
                  (QStringList{QString::number(c.d1), QString::number(c.d2)}));
        EXPECT_EQ(Coluna("select VEITINFORMACAO from AVEC85ORIT order by COD"), (QStringList{"% Desc.: 10,00", "% Desc.: 10,00"}));
        // The header gets 10 percent of 100 for each of two items, 20 in all. The figure is the
        // same in the three cases, also where P1's own percentage ends at 15.
        EXPECT_DOUBLE_EQ(Valor("select VEVALORDESCONTOITEM from AVEC85OR").toDouble(), 20);
        f.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Of the items with the same code, the last one survives and takes the summed quantity: 1 + 2 + 3
// = 6 under item 4. Items 1 and 3 go, P2 is left alone, and the gap in the numbering is not
// closed.
TEST_F(JanelaOrcamento, UnirRepetidosDeixaOUltimoComAsSomas)
{
    Revisao("00082", 1);
    Item("00082", 1, 1, "P1", 1, 10);
    Item("00082", 1, 2, "P2", 1, 5);
    Item("00082", 1, 3, "P1", 2, 10);
    Item("00082", 1, 4, "P1", 3, 10);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00082");
    tela->AnswerQuestion("Sim", "unir itens repetidos");
    f.UnirProdutoIguaisPedido("00082");
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85ORIT order by COD"),
              (QStringList{"2:P2:1", "4:P1:6"}));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // Checked without loading again: the open window itself must have dropped to two rows, and not
    // just the table.
    EXPECT_EQ(I().RecordCount(), 2);
}

// Only the shown revision's items count and change; an older revision keeps its item.
TEST_F(JanelaOrcamento, UnirRepetidosSoNaRevisaoMostrada)
{
    Revisao("00085", 1);
    Item("00085", 1, 1, "P1", 4, 10);
    Revisao("00085", 2);
    // No code repeats within revision 2; P1 repeats only across revisions. If both were weighed
    // together, P1 would end with 4 + 1 = 5.
    Item("00085", 2, 1, "P1", 1, 10);
    Item("00085", 2, 2, "P2", 5, 10);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00085");
    tela->AnswerQuestion("Sim", "unir itens repetidos");
    f.UnirProdutoIguaisPedido("00085");
    EXPECT_EQ(Coluna("select NUMERO_REVISAO || ':' || COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) "
                     "from AVEC85ORIT order by NUMERO_REVISAO, COD"),
              (QStringList{"1:1:P1:4", "2:1:P1:1", "2:2:P2:5"}));
}

// The copy is numbered after the highest item, 7 + 1 = 8. It does not fill the gap after 3, and
// the original keeps its place and quantity.
TEST_F(JanelaOrcamento, DuplicarCriaASequenciaSeguinte)
{
    Revisao("00083", 1);
    Item("00083", 1, 3, "P1", 2, 10);
    Item("00083", 1, 7, "P2", 1, 5);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00083");
    tela->AnswerQuestion("Sim", "duplicar item corrente");
    f.PVDuplicarItemCorrente("00083", 3);
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85ORIT order by COD"),
              (QStringList{"3:P1:2", "7:P2:1", "8:P1:2"}));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// The copy takes the shown revision's item and its measure rows, numbered above every revision's items.
TEST_F(JanelaOrcamento, DuplicarCopiaAsMedidasNaRevisaoMostrada)
{
    Revisao("00084", 1);
    Item("00084", 1, 4, "P2", 1, 5);
    Revisao("00084", 2);
    Item("00084", 2, 3, "P1", 2, 10);
    Item("00084", 2, 7, "P2", 1, 5);
    // The measure rows are written with the quotation's number and the item's number but no
    // revision. An item number used in two revisions would share them, which is why the copy needs
    // a number that no revision has.
    for (int m : {1, 2})
        Executa(QString("insert into AVEC85VEME (VEMECODIGO, VEITCODIGO, VECODIGO, NUMERO_PEDIDO, COD, PRCODIGO, VEMEMEDIDA1) "
                        "values (%1, 3, '00084', '00084', 3, 'P1', %2)").arg(m).arg(m * 10));
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00084");
    ASSERT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 2);
    tela->AnswerQuestion("Sim", "duplicar item corrente");
    f.PVDuplicarItemCorrente("00084", 3);
    EXPECT_EQ(Coluna("select NUMERO_REVISAO || ':' || COD || ':' || CODIGO from AVEC85ORIT where COD = 8"),
              (QStringList{"2:8:P1"}));
    // Under the new item 8 the measures keep their own numbers and values, 1 with 10 and 2 with
    // 20.
    EXPECT_EQ(Coluna("select VEMECODIGO || ':' || cast(VEMEMEDIDA1 as integer) from AVEC85VEME where VEITCODIGO = 8 "
                     "order by VEMECODIGO"),
              (QStringList{"1:10", "2:20"}));
}

// The amount typed is a rate per unit: 2.5 x (3 + 2) = 12.5. Item prices play no part in it.
TEST_F(JanelaOrcamento, FreteEstimadoPelaQuantidade)
{
    Revisao("00084", 1);
    Item("00084", 1, 1, "P1", 3, 10);
    Item("00084", 1, 2, "P2", 2, 5);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00084");
    tela->AnswerNumber(2.5);
    f.PVCalculoFreteEstimadoCorrente();
    EXPECT_DOUBLE_EQ(Valor("select VEFRETEESTIMADO from AVEC85OR").toDouble(), 12.5);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!\rValor Calculado: 12,50"));
}
} // namespace

namespace {
// The first item takes over the whole quantity of the collection, 1 + 2 + 3 = 6, with a total of 6
// x 10 = 60. The others keep their figures and are marked as closed in OBS.
TEST_F(JanelaOrcamento, TotaisNoPrimeiroItemDaColecao)
{
    // This operation differs from the one the quotation starts with, for which the option is
    // refused. The test shows both sides by changing the operation in between.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, OFCUPOMFISCAL) values ('00002', '1', 'COLECAO', 'L')");
    Revisao("00090", 1);
    Item("00090", 1, 1, "P1", 1, 10);
    Item("00090", 1, 2, "P2", 2, 10);
    Item("00090", 1, 3, "P1", 3, 10);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00090");
    f.PVTotalizaPrimeiroItem();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Opção não disponível para essa operação."));
    Executa("update AVEC85OR set OPERACAO = '00002'");
    // The operation was changed directly in the table, so the quotation is loaded again for the
    // window to work with the new one.
    O().CarregaOrcamento("00090");
    f.PVTotalizaPrimeiroItem();
    // A null OBS would turn the whole concatenated text into null, hence the coalesce: the first
    // item shows an empty remark at the end.
    EXPECT_EQ(Coluna("select cast(QUANTIDADE as integer) || ':' || cast(VALOR as integer) || ':' || "
                     "cast(TOTAL_UNIT as integer) || ':' || coalesce(OBS, '') from AVEC85ORIT order by COD"),
              (QStringList{"6:10:60:", "2:10:20:COLECAO FECHADA", "3:10:30:COLECAO FECHADA"}));
}

// The new operation is not passed in the call. It comes from AOSBPV.TXT in the test's folder, so
// the file must be written and closed before the operation is exchanged.
TEST_F(JanelaOrcamento, OperacaoSemBaixaEmTodasAsRevisoes)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00009', 'C', 'SEM BAIXA')");
    Revisao("00091", 1);
    Revisao("00091", 2);
    QFile arquivo(pasta.filePath("AOSBPV.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("00009\r\n");
    arquivo.close();
    Abre();
    orcamento::PVTrocarOperacaoSemBaixa("00091");
    // One entry per revision: both headers change, although the call names just the quotation.
    EXPECT_EQ(Coluna("select OPERACAO from AVEC85OR where NUMERO_PEDIDO = '00091'"), (QStringList{"00009", "00009"}));
}
} // namespace

namespace {
// What the stock cannot cover is moved, not copied: P1 leaves the quotation and turns up in a new
// order with its full quantity of 10.
TEST_F(JanelaOrcamento, FaltaDeEstoqueVaiParaUmPedidoNovo)
{
    Revisao("00095", 1, "AUX2 = '0'");
    Item("00095", 1, 1, "P1", 10, 10);   // nothing in stock: the whole line goes
    Item("00095", 1, 2, "P2", 0, 5);     // no quantity: stays
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00095");
    tela->AnswerQuestion("Sim", "sem quantidades suficiente em estoque");
    ui::Guard([&] { f.PVGeraPedidoQuantidadeFaltante("00095"); });
    EXPECT_EQ(Coluna("select CODIGO from AVEC85ORIT where NUMERO_PEDIDO = '00095'"), QStringList{"P2"});
    EXPECT_EQ(Conta("AVEC8501"), 1);
    EXPECT_EQ(Coluna("select CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85IT"), QStringList{"P1:10"});
    EXPECT_TRUE(tela->LastMessage().contains("Itens: 1")) << tela->LastMessage().toStdString();

    // nothing missing any more: no order is left behind
    tela->AnswerQuestion("Sim", "sem quantidades suficiente em estoque");
    // What remains is P2 with quantity 0, which is not a shortage. The count of orders must stay
    // at 1, so an order prepared for this run may not be left behind empty.
    ui::Guard([&] { f.PVGeraPedidoQuantidadeFaltante("00095"); });
    EXPECT_EQ(Conta("AVEC8501"), 1);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi necessário gerar novo pedido!"));
}
} // namespace

namespace {
// ---------------------------------------------------------------- the stock update
TEST_F(JanelaOrcamento, EstoqueGeraODocumentoUmaVez)
{
    // AUX2 = '0' sets this quotation apart from 00101, whose default kind is refused by the stock
    // update. 00102 has that kind too, but no items, and is refused for that reason.
    Revisao("00100", 1, "AUX2 = '0', TABELA_VENCIMENTO = ''");
    Item("00100", 1, 1, "P1", 2, 10);
    Revisao("00101", 1);   // kind "1": a quotation proper
    Item("00101", 1, 1, "P1", 1, 10);
    Revisao("00102", 1, "AUX2 = '0'");
    Abre();
    struct Caso { const char* numero; const char* mensagem; };
    for (const Caso& c : {Caso{"00102", "Pedido de venda não possui itens!"},
                          Caso{"00101", "Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para "
                                        "verificar consistência de estoque e tentar novamente"}}) {
        SCOPED_TRACE(c.numero);
        tela->Clear();
        bool feito = true;
        ui::Guard([&] { feito = orcamento::Estoque(c.numero, OpcoesEstoque{}); });
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    }
    // Neither refusal may leave a stock document. Checking it here also makes sure that the count
    // of 1 below belongs to 00100.
    EXPECT_EQ(Conta("ACEM1401"), 0);

    tela->Clear();
    // Starts as false because a call that is broken off inside Guard never assigns its result.
    bool feito = false;
    ui::Guard([&] { feito = orcamento::Estoque("00100", OpcoesEstoque{}); });
    EXPECT_TRUE(feito) << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEM1401", "where COD_PEDIDO = '00100'"), 1);
    EXPECT_EQ(Conta("ACEM14IT"), 1);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC85OR where NUMERO_PEDIDO = '00100'").toString(), "S");
    EXPECT_FALSE(Valor("select MEDOCUMENTOATUALIZADO from AVEC85OR where NUMERO_PEDIDO = '00100'").toString().isEmpty());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Atualização efetuada com sucesso!"));
    // The first run left IMPRESSO_NF at "S" and MEDOCUMENTOATUALIZADO filled. The second must stop
    // at its message and leave the single document as it is.
    tela->Clear();
    ui::Guard([&] { orcamento::Estoque("00100", OpcoesEstoque{}); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Pedido já foi atualizado no estoque!"));
    EXPECT_EQ(Conta("ACEM1401"), 1);
}
} // namespace

namespace {
// The next serial number follows the highest number, not the highest text.
TEST_F(JanelaOrcamento, NumeroDeSerieSeguePeloMaiorNumero)
{
    // As text, both "9" and "A7" come after "10"; as a number, 10 is the highest and A7 is none.
    // The item starting at 10 has a quantity of 2, so it uses up 10 and 11, and the next one is
    // 12.
    Revisao("00110", 1);
    Item("00110", 1, 1, "P1", 1, 10, "VEITNUMEROSERIE = '9'");
    Item("00110", 1, 2, "P1", 2, 10, "VEITNUMEROSERIE = '10'");
    Item("00110", 1, 3, "P1", 1, 10, "VEITNUMEROSERIE = 'A7'");
    TfmOrcamento& f = Abre();
    EXPECT_EQ(f.RetornaNumeroSerieVenda("P1"), "12");
}
} // namespace

namespace {
// The tracking mail stops at a customer without mail and at a quotation without tracking code.
TEST_F(JanelaOrcamento, EmailDeRastreamentoPedeEmailECodigo)
{
    Revisao("00120", 1);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00120");
    // The mail address is looked at first and the tracking code second. Both are missing here, and
    // the message names the address.
    f.sbEmailClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Email não encontrado."));
    Executa("update AUGC0301 set EMAIL = 'cliente@exemplo.com.br' where CODIGO_CLIENTE = '00001'");
    // The address was written to the table after the quotation was loaded. The click has to read
    // the customer again to get past the first check and reach the second.
    f.sbEmailClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código para Rastreamento não informado."));
}

// "&Imprimir"'s menu offers the four prints; its items run them.
TEST_F(JanelaOrcamento, MenuDeImpressoesNoImprimir)
{
    Revisao("00120", 1);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00120");
    QStringList textos;
    for (QAction* a : f.MenuImprimir().actions())
        textos << a->text();
    EXPECT_EQ(textos, (QStringList{QString::fromUtf8("Impressão da Revisão"), QString::fromUtf8("Impressão Padrão"),
                                   QString::fromUtf8("Impressão Rápida"), "Enviar Rastreamento por E-mail"}));
    // The last entry is the tracking mail. For a customer without an address it ends in a message,
    // so the menu can be tried without a report viewer to close.
    f.MenuImprimir().actions().last()->trigger();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Email não encontrado."));
}
} // namespace

namespace {
// Joining quotations copies the other's items of the chosen revision into the destination's newest revision,
// as one unit, and leaves the others as they were; a quotation that produced an order is not joined.
TEST_F(JanelaOrcamento, UnirOrcamentosCopiaOsItensParaAUltimaRevisao)
{
    // Four items in all, which the refusals below must leave untouched. P2 is in both quotations,
    // so the result shows whether equal products are merged or kept apart.
    Revisao("00201", 1);
    Item("00201", 1, 1, "P1", 1, 10);
    Revisao("00201", 2);
    Item("00201", 2, 1, "P1", 2, 10);
    Item("00201", 2, 2, "P2", 1, 20);
    Revisao("00202", 1, "DESCONTO_GERAL = 5");
    Item("00202", 1, 1, "P2", 3, 20);
    Revisao("00203", 1, "PDNUMERO_PEDIDO = '00050'");

    tela->Clear();
    EXPECT_FALSE(orcamento::UnirOrcamentos({{"00201", 1}, {"00201", 2}}));   // one quotation twice
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Selecione mais de um pedido para realizar união."));
    EXPECT_FALSE(orcamento::UnirOrcamentos({{"00201", 2}, {"00203", 1}}));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Este orçamento gerou pedido nº: 00050 e não pode ser unido."));
    // The union asks for confirmation, and cancelling leads to the same false as a refusal. The
    // count after it covers all three attempts so far.
    tela->AnswerQuestion("Cancelar", "Tem certeza que deseja unir");
    EXPECT_FALSE(orcamento::UnirOrcamentos({{"00201", 2}, {"00202", 1}}));
    EXPECT_EQ(Conta("AVEC85ORIT"), 4);

    // The answer picks the quotation that receives the items: the first in the list, 00201.
    tela->AnswerQuestion("Primeiro", "Tem certeza que deseja unir");
    bool unido = false;
    ui::Guard([&] { unido = orcamento::UnirOrcamentos({{"00201", 2}, {"00202", 1}}); });
    EXPECT_TRUE(unido) << tela->LastMessage().toStdString();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // The item from 00202 is added as number 3 beside the P2 already there, and VEPEDIDOORIGEM
    // tells where it came from. Items that were in the destination before have no origin.
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) || ':' || coalesce(VEPEDIDOORIGEM, '') from AVEC85ORIT "
                     "where NUMERO_PEDIDO = '00201' and NUMERO_REVISAO = 2 order by COD"),
              QStringList({"1:P1:2:", "2:P2:1:", "3:P2:3:00202"}));
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '00201' and NUMERO_REVISAO = 1"), 1);
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '00202'"), 1);   // the other stays
    // 00201 was written without a general discount, so the 5 found here was brought over from
    // 00202.
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO_GERAL from AVEC85OR where NUMERO_PEDIDO = '00201' and NUMERO_REVISAO = 2").toDouble(), 5);
}
} // namespace

namespace {
// A stock update that fails on its second document item leaves nothing: no document, no items, no marks on the
// quotation; the retry then writes it all.
TEST_F(JanelaOrcamento, EstoqueQueFalhaNoSegundoItemNaoDeixaNada)
{
    Revisao("00130", 1, "AUX2 = '0', TABELA_VENCIMENTO = ''");
    Revisao("00130", 2, "AUX2 = '0', TABELA_VENCIMENTO = ''");
    // P1 comes first and is acceptable, so the update is already under way when P2 is refused.
    // Empty tables afterwards mean that the work was undone, not that it never began.
    Item("00130", 2, 1, "P1", 2, 10);
    Item("00130", 2, 2, "P2", 1, 20);
    Abre();
    errosEsperados = 1;
    tela->Clear();
    bool feito = false;   // the failure ends the action by the silent abort
    // the company writes off referenced products, and P2 names one by a code longer than a product's: the database
    // refuses P2's line
    Executa("update EA set PRBAIXAREFERENTE = 'S'");
    Executa("update ACEC1101 set PRCODIGOALTERNATIVO = 'REFERENTE-LONGO-20', PRQUANTIDADEREFERENTE = 1 where CODIGO = 'P2'");
    ui::Guard([&] { feito = orcamento::Estoque("00130", OpcoesEstoque{}); });
    EXPECT_FALSE(feito);
    // Only the beginning is compared, because the text after it is the database's own.
    EXPECT_TRUE(tela->LastMessage().startsWith(
        QString::fromUtf8("Não foi possível atualizar pedido de venda. Causa do Erro: \r")))
        << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEM1401"), 0);
    EXPECT_EQ(Conta("ACEM14IT"), 0);
    EXPECT_EQ(Conta("AVEC85OR", "where MEDOCUMENTOATUALIZADO is not null or IMPRESSO_NF = 'S'"), 0);

    // The cause is removed and the call repeated in the same session. The retry also shows that
    // the failed attempt left nothing behind that gets in the way.
    Executa("update ACEC1101 set PRCODIGOALTERNATIVO = null where CODIGO = 'P2'");
    tela->Clear();
    ui::Guard([&] { feito = orcamento::Estoque("00130", OpcoesEstoque{}); });
    EXPECT_TRUE(feito) << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEM1401", "where COD_PEDIDO = '00130'"), 1);
    EXPECT_EQ(Conta("ACEM14IT"), 2);
    // The document takes its items from revision 2 alone, but the mark goes on both headers of the
    // quotation.
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00130' and MEDOCUMENTOATUALIZADO is not null"), 2);
}
} // namespace

namespace {
// "&Cancelar" drops the pending edits of the items and the header; nothing reaches the tables.
TEST_F(JanelaOrcamento, CancelarDescartaAsEdicoesPendentes)
{
    Revisao("00140", 1, "CODIGO_CLIENTE = '00001'");
    Item("00140", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00140");
    // Both edits are left unposted, the situation in which the cancel button has something to
    // discard.
    C().Edit();
    C().FieldByName("ENTREGUE").SetAsString("texto que some");
    I().Edit();
    I().FieldByName("QUANTIDADE").SetAsFloat(7);
    f.findChild<QAbstractButton*>("bbCancelar")->click();
    EXPECT_EQ(C().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);
    EXPECT_TRUE(C().FieldByName("ENTREGUE").AsString().isEmpty());
    EXPECT_DOUBLE_EQ(I().FieldByName("QUANTIDADE").AsFloat(), 1);
    // The same is asked of the tables, because the datasets could show the old values while a
    // write had already gone through.
    EXPECT_TRUE(Valor("select ENTREGUE from AVEC85OR where NUMERO_PEDIDO = '00140'").toString().isEmpty());
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85ORIT where NUMERO_PEDIDO = '00140'").toDouble(), 1);

    // a new quotation typed and cancelled leaves no row
    f.bbnovoClick();
    C().FieldByName("CODIGO_CLIENTE").SetText("00001");
    f.findChild<QAbstractButton*>("bbCancelar")->click();
    EXPECT_EQ(C().State(), db::DataSetState::dsBrowse);
    // The one row is 00140 from the start of the test; the new quotation was dropped before it was
    // ever written.
    EXPECT_EQ(Conta("AVEC85OR"), 1);
}
} // namespace

namespace {
// "Filtrar Selecionados" lists the chosen quotations only (their numbers bound), none when nothing is chosen.
TEST_F(JanelaOrcamento, FiltrarSelecionadosListaSoOsEscolhidos)
{
    for (const char* n : {"00301", "00302", "00303"})
        Revisao(n, 1);
    Abre();
    // Read after the search has closed. The starting -1 cannot pass for either expected count, so
    // an action that never ran is noticed.
    int escolhidos = -1, nenhum = -1;
    NaPesquisa([&](TfmPesquisaOrcamento& p) {
        p.DefineCriterio(CriterioPesquisaOrcamento{});
        p.bbOKClick();
        db::Query& q = p.Consulta();
        for (const char* n : {"00301", "00303"}) {
            // Locate moves the cursor, and the mark is put on the row the cursor stands on. 00302
            // lies between the two and is passed over, so the filter cannot succeed by taking a
            // range.
            q.Locate("NUMERO_PEDIDO", n);
            p.Grade().SetCurrentRowSelected(true);
        }
        p.FiltrarPedidoSelecionado();
        q.FetchAll();
        escolhidos = q.RecordCount();
        // With no row marked, the filter must give an empty list; falling back to the unfiltered
        // one would show 3.
        p.Grade().ClearSelectedRows();
        p.FiltrarPedidoSelecionado();
        nenhum = q.RecordCount();
        p.SetModalResult(ui::mrCancel);
    });
    QString numero;
    int revisao = 0;
    SelecionaOrcamento(numero, revisao);
    EXPECT_EQ(escolhidos, 2);
    EXPECT_EQ(nenhum, 0);
}
} // namespace

namespace {
// Ctrl+O makes the service order from the sales order the quotation produced, not from one that only shares
// its number; without a generated order it says what to do first.
TEST_F(JanelaOrcamento, OrdemDeServicoDoPedidoGerado)
{
    // A sales order with the quotation's own number exists alongside, unconnected to it. Taking
    // that number for the generated order would find a record and make a service order for the
    // wrong sale.
    Revisao("00150", 1);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO) values ('00150', '00001', '01', '00001')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO) values ('00051', '00001', '01', '00001')");
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00150");
    QLineEdit* obs = f.findChild<QLineEdit*>("dbedEntregues");
    tela->Clear();
    ui::SendKey(obs, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Gere o pedido de venda do orçamento para criar a ordem de serviço."));
    EXPECT_EQ(Conta("AATC01AO"), 0);

    // The link is written straight to the table and the quotation is not loaded again, so the
    // key's action has to find it by itself.
    Executa("update AVEC85OR set PDNUMERO_PEDIDO = '00051' where NUMERO_PEDIDO = '00150'");
    ui::SendKey(obs, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Conta("AATC01AO", "where VECODIGO = '00150'"), 0);
    EXPECT_EQ(Conta("AATC01AO", "where VECODIGO = '00051'"), 1) << tela->LastMessage().toStdString();
}
} // namespace

namespace {
// The production order of a quotation reads the quotation's own header and items, never the sales order that
// shares its number.
TEST_F(JanelaOrcamento, OrdemDeProducaoDoProprioOrcamento)
{
    Executa("update ACEC1101 set COM_FAB_S_FS = '2' where CODIGO = 'P2'");   // made here, no stock
    Empresa("GPGERAPV = 'A'");
    // Quotation and sales order share the number 00006 and differ in everything else: customer
    // 00001 against 00009, P2 with 5 against P1 with 1. The production order's customer and item
    // tell which was read.
    Revisao("00006", 1, "AUX2 = '0', CODIGO_CLIENTE = '00001'");
    Item("00006", 1, 1, "P2", 5, 20);
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00009', 'OUTRO')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO) values ('00006', '00009', '01', '00001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00006', 2, 'P1', 1, 10)");
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00006");
    tela->AnswerQuestion("Sim", "Tem certeza que deseja gerar Ordem de Produção");
    f.GeraPedidoVendaOrdemProducao("00006");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! OP gerada Nº 00001"));
    EXPECT_EQ(Coluna("select VECODIGO || ':' || CLCODIGO from AGPC10OP"), (QStringList{"00006:00001"}));
    EXPECT_EQ(Coluna("select PRCODIGO || ':' || cast(OPITQUANTIDADE as integer) from AGPC10OPIT"), (QStringList{"P2:5"}));
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85IT"), (QStringList{"2:P1:1"}));
}
} // namespace

namespace {
// The stock update of a quotation in the print queue takes the quotation out of the queue and records its points
// from its own header; a sales order of the same number, loaded in the sales datasets, stays as it was.
TEST_F(JanelaOrcamento, EstoqueRetiraDaFilaEPontuaPeloOrcamento)
{
    Empresa("AT_PRECO_VENDA = 'O'");
    // The sales order below carries the same number with another customer, another product and a
    // value of 999 instead of 30, so whatever is taken from it can be recognised.
    Revisao("00160", 1, "AUX2 = '0', TABELA_VENCIMENTO = '', IMPRESSO_NF = 'N', VALOR_TOTAL = 30");
    Item("00160", 1, 1, "P1", 3, 10);
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00009', 'OUTRO')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO, IMPRESSO_NF, VALOR_TOTAL) "
            "values ('00160', '00009', '01', '00001', 'N', 999)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00160', 1, 'P2', 1, 999)");
    Abre();
    // The sales order is loaded on purpose to be in the way: code that reaches for the sales
    // datasets would find a matching record there.
    dmVendas()->CarregaPedidoVenda("00160");
    // Two questions come one after the other, first that the quotation is in the queue and then
    // whether to take it out; both have to be answered for the update to go on.
    tela->AnswerQuestion("Sim", "Pedido já se encontra na fila de impressão");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja retirar da fila de impressão");
    bool feito = false;
    ui::Guard([&] { feito = orcamento::Estoque("00160", OpcoesEstoque{}); });
    EXPECT_TRUE(feito) << tela->LastMessage().toStdString();
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC85OR where NUMERO_PEDIDO = '00160'").toString(), "S");
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00160'").toString(), "N");
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("IMPRESSO_NF").AsString(), "N");
    // Browse state shows that the order's record was not left open for editing either, even if its
    // value looks unchanged.
    EXPECT_EQ(dmVendas()->quVenda.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Coluna("select VECODIGO || ':' || FCOD || ':' || cast(ITDSVALORCREDITO as integer) from AVEC85ITDS"),
              (QStringList{"00160:00001:30"}));
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00009' and coalesce(CLPONTUACAO, 0) <> 0"), 0);
}
} // namespace

namespace {
// "Simulação" of the payment-term link simulates the quotation's instalments, from its own header.
TEST_F(JanelaOrcamento, SimulacaoDoParcelamentoPeloOrcamento)
{
    Revisao("00170", 1, "TABELA_VENCIMENTO = '01', VALOR_TOTAL = 30, VELOCAL = '01'");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00009', 'OUTRO')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO, VALOR_TOTAL, TABELA_VENCIMENTO) "
            "values ('00170', '00009', '01', '00001', 999, '01')");
    // table 01: one instalment 30 days after today, written unpaid; the simulation kept to be read
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA) "
            "values ('01', 'Trinta dias', 1, '30', '30', 'A')");
    Empresa("CRSALVASIMULA = 'S'");
    TfmOrcamento& f = Abre();
    // The order of value 999 is loaded before the quotation of value 30, so both are in memory
    // when the simulation picks its header.
    dmVendas()->CarregaPedidoVenda("00170");
    O().CarregaOrcamento("00170");
    if (auto* tab = f.findChild<QWidget*>("dblcTabVenc"))
        tab->setEnabled(true);
    tela->AnswerQuestion(QString::fromUtf8("Simulação"), "Deseja abrir cadastro de tabelas de vencimento");
    // The simulation then offers to show the instalments. Declining keeps a further window from
    // opening; the result is read from the table.
    tela->AnswerQuestion("Não", "visualizar parcelamento");
    ui::Guard([&] { f.laTabVencClick(); });
    // the quotation's 30 (not the order's 999) for its customer 00001, as S + its number, in one instalment
    EXPECT_EQ(Coluna(ConsultaParcelas("S00170", {"CODIGO_CLIENTE", "TVCODIGO"})),
              QStringList{"1:30.00 " + DiaGravado(QDate::currentDate().addDays(30)) + "/00001/01"})
        << tela->LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(dmVendas()->quVenda.FieldByName("VALOR_TOTAL").AsFloat(), 999);
}
} // namespace

namespace {
// The stock check of the update weighs the quotation's own items (newest revision), not a sales order of the
// same number.
TEST_F(JanelaOrcamento, EstoqueConfereAsQuantidadesDoOrcamento)
{
    Empresa("NFCONFEREESTOQUE = 'A'");
    // Stock is 5. Revision 1 asks for 1 and so does the sales order of the same number, both of
    // which it covers; only revision 2 asks for too much, 8. A refusal is therefore possible only
    // if the newest revision was weighed.
    Executa("update ACEC1101 set ESTOQUE = 5 where CODIGO = 'P1'");
    Revisao("00180", 1, "AUX2 = '0', TABELA_VENCIMENTO = ''");
    Item("00180", 1, 1, "P1", 1, 10);
    Revisao("00180", 2, "AUX2 = '0', TABELA_VENCIMENTO = ''");
    Item("00180", 2, 1, "P1", 8, 10);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO) values ('00180', '00001', '01', '00001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00180', 1, 'P1', 1, 10)");
    Abre();
    bool feito = false;
    ui::Guard([&] { feito = orcamento::Estoque("00180", OpcoesEstoque{}); });
    EXPECT_FALSE(feito);
    EXPECT_TRUE(tela->LastMessage().startsWith("Produto P1")) << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEM1401"), 0);
}
} // namespace

namespace {
// Ctrl+G's revision loop saves the quotation's own items again (their rates from the product), leaving a loaded
// sales order of the same number as it was.
TEST_F(JanelaOrcamento, RevisaoDosItensNoProprioOrcamento)
{
    Executa("update ACEC1101 set AIQ_IPI = 10 where CODIGO = 'P1'");
    Revisao("00190", 1);
    // The item is stored with an IPI of 0 while the product now has 10. Saving the item again has
    // to bring the product's rate in.
    Item("00190", 1, 1, "P1", 2, 10, "IPI = 0");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO) values ('00190', '00001', '01', '00001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, IPI) values ('00190', 1, 'P1', 1, 10, 0)");
    Abre();
    dmVendas()->CarregaPedidoVenda("00190");
    O().CarregaOrcamento("00190");
    // The loop belongs to the sales module but is handed the datasets to work on. With a sales
    // order of the same number loaded in that module, it must keep to the ones it was given.
    ui::Guard([&] { dmVendas()->PVLacoGravacaoItem(C(), I()); });
    EXPECT_DOUBLE_EQ(Valor("select IPI from AVEC85ORIT where NUMERO_PEDIDO = '00190'").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Valor("select IPI from AVEC85IT where NUMERO_PEDIDO = '00190'").toDouble(), 0);
    EXPECT_EQ(dmVendas()->quVendaItem.State(), db::DataSetState::dsBrowse);
}
} // namespace
