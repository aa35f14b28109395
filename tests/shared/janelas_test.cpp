// The small shared windows: progress, message list, long-text notice, confirmation, start-up splash, the
// trace reader and the automated window test.
#include "BancoShared.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"
#include <QList>
#include <QSize>
#include "shared/uAvisoExtenso.h"
#include "shared/uMensagens.h"
#include "shared/uModulo.h"
#include "shared/uPrincipalLog.h"
#include "shared/uProgresso.h"
#include "shared/uTelaConfirmacao.h"
#include "shared/uTesteAutomatizado.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QWidget>

namespace {

// Runs pending events, then delivers the deferred deletions by hand, because processEvents alone
// does not guarantee them. Without the second call a window released with deleteLater could still
// be found among the top-level widgets.
void Processa()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Qt dialogs instead of the fixture's double, for the windows that only show under them.
class SemDuble {
public:
    // The current service is saved before it is cleared, and the destructor puts it back however
    // the scope is left, including by an exception or a failed ASSERT.
    SemDuble() : anterior_(&ui::interaction()) { ui::SetInteraction(nullptr); }
    ~SemDuble() { ui::SetInteraction(anterior_); }
private:
    // Borrowed, not owned: the fixture's double must outlive this object.
    ui::Interaction* anterior_;
};

// Hidden windows are found too, so a null result means the window is gone and not merely out of
// sight. With equal names the first one found is returned.
QWidget* JanelaDeNome(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome)
            return w;
    return nullptr;
}

} // namespace

using Janelas = BancoShared;

// ---------------------------------------------------------------- progress and message list

TEST_F(Janelas, ProgressoPelaInterfaceDeNiveis)
{
    IBarraProgresso& pg = ui::CreateForm(fmProgresso);
    pg.PGDefineNiveis(2);
    // Position 10 is the maximum of level 1, and the flags choose what is added to its text. The
    // counter flag is what gives "(4 de 10)" below.
    pg.PGIniciaFaseManual("Atualizando Dados", 10, 1, pgPercentual | pgContador);
    pg.PGIniciaFaseManual("Serviço", 3, 2, pgTexto);
    pg.PGAtiva();
    EXPECT_TRUE(fmProgresso->isVisible());
    EXPECT_EQ(fmProgresso->windowModality(), Qt::ApplicationModal) << "no second run starts while it shows";
    EXPECT_EQ(fmProgresso->Niveis(), 2);
    // An empty text keeps the phase's own text, so only the counter part changes with the
    // position.
    pg.PGAtualizaFaseManual("", 4, 1);
    EXPECT_EQ(fmProgresso->PosicaoNivel(1), 4);
    EXPECT_EQ(fmProgresso->TextoNivel(1), "Atualizando Dados (4 de 10)");
    // Level 2 was started with the text flag alone, so its new text appears without a counter.
    pg.PGAtualizaFaseManual("Serviço 2", 2, 2);
    EXPECT_EQ(fmProgresso->TextoNivel(2), "Serviço 2");
    fmProgresso->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-progresso.png");
    pg.PGAtualizaFaseManual("", 99, 1);
    EXPECT_EQ(fmProgresso->PosicaoNivel(1), 10) << "never past the phase's maximum";
    pg.PGAtualizaFaseManual("Terceiro nível", 1, 3);
    EXPECT_EQ(fmProgresso->Niveis(), 3) << "a level above the count is added";

    fmProgresso->btCancelar->click();
    EXPECT_TRUE(fmProgresso->AbortRequested());
    pg.PGDesativa();
    EXPECT_FALSE(fmProgresso->isVisible());
    pg.PGAtiva();
    EXPECT_FALSE(fmProgresso->AbortRequested()) << "a new run starts without the old request";
    pg.PGDesativa();
    // The global pointer goes back to null with the form, so it can be tested for existence. The
    // pg reference must not be used after this.
    delete fmProgresso;
    EXPECT_EQ(fmProgresso, nullptr);
}

TEST_F(Janelas, ProgressoDaCamadaDeJanelasUsaAJanelaDoModulo)
{
    ui::ProgressWindow& p = ui::progress();
    // The test never calls CreateForm: the window layer sees to it that the module's window exists
    // once a run has started.
    p.Start(3, "Exportando");
    ASSERT_NE(fmProgresso, nullptr);
    EXPECT_TRUE(fmProgresso->isVisible());
    // A step without text still moves the bar, so this one and the next bring it to 2.
    p.Step();
    p.Step("Quase");
    EXPECT_EQ(fmProgresso->PosicaoNivel(1), 2);
    EXPECT_EQ(fmProgresso->TextoNivel(1), "Quase");
    EXPECT_FALSE(p.AbortRequested());
    fmProgresso->btCancelar->click();
    EXPECT_TRUE(p.AbortRequested());
    p.Finish();
    EXPECT_FALSE(fmProgresso->isVisible());
    delete fmProgresso;
}

// A routine steps thousands of times between two repaints: each step counts, and is heard by the interaction
// service, and the bar and its text on the screen take the count at the next repaint (some 100 ms later).
TEST_F(Janelas, PassosEntreDuasPinturasContamTodos)
{
    ui::ProgressWindow& p = ui::progress();
    p.Start(5000, "Importando...");
    ASSERT_NE(fmProgresso, nullptr);
    QProgressBar* barra = fmProgresso->findChild<QProgressBar*>();
    ASSERT_NE(barra, nullptr);
    // Moves heard so far are counted first, because starting the run may already have been
    // reported. Only the difference of 3000 belongs to the loop.
    const qsizetype ouvidos = tela->Progress().size();
    for (int i = 0; i < 3000; ++i)
        p.Step();
    EXPECT_EQ(fmProgresso->PosicaoNivel(1), 3000);
    ASSERT_EQ(tela->Progress().size(), ouvidos + 3000) << "every step is a move";
    EXPECT_EQ(tela->Progress().back().position, 3000);
    // Waits past the repaint interval, so that the next step is sure to draw. Without the wait the
    // bar could still show an older count than 3001.
    QThread::msleep(120);
    p.Step("Carregando 3001º produto...");
    EXPECT_EQ(barra->value(), 3001) << "the repaint shows the count";
    EXPECT_EQ(fmProgresso->TextoNivel(1), "Carregando 3001º produto...");
    bool mostrado = false;
    // Any label of the window may carry the text. TextoNivel alone would not prove it reached the
    // screen, since it can be ahead of the last repaint.
    for (const QLabel* l : fmProgresso->findChildren<QLabel*>())
        mostrado = mostrado || l->text() == "Carregando 3001º produto...";
    EXPECT_TRUE(mostrado) << "the repaint shows the text";
    p.Finish();
    delete fmProgresso;
}

TEST_F(Janelas, ListaDeMensagensPelaInterface)
{
    // Creating the form does not show it; the first message does.
    IListaMensagens& lista = ui::CreateForm(fmMensagens);
    EXPECT_FALSE(fmMensagens->isVisible());
    lista.LMAdicionaMensagem("Pedido 000123 sem itens.");
    EXPECT_TRUE(fmMensagens->isVisible()) << "adding a line shows the list";
    lista.LMAdicionaMensagem("Cliente 00002 bloqueado.");
    EXPECT_EQ(fmMensagens->Mensagens(), (QStringList{"Pedido 000123 sem itens.", "Cliente 00002 bloqueado."}));
    fmMensagens->btLimpar->click();
    EXPECT_TRUE(fmMensagens->Mensagens().isEmpty());
    delete fmMensagens;
    EXPECT_EQ(fmMensagens, nullptr);
}

// ---------------------------------------------------------------- notice and confirmation windows

TEST_F(Janelas, AvisoExtensoNaJanelaPropriaComOsDialogosDoQt)
{
    // With the double installed the notice would go to it as a message, as the next test shows,
    // and the window would never open.
    SemDuble qt;
    QString titulo, rotulo, texto;
    bool lido = false;
    // Queued before the call below, which blocks in the window's own event loop. The timer runs
    // inside that loop and its click on OK lets the call return. If no window is there, lido stays
    // false and the ASSERT reports it, instead of a null pointer being used here.
    QTimer::singleShot(0, [&] {
        lido = fmAvisoExtenso != nullptr;
        if (!lido)
            return;
        // The texts are copied while the window exists, since it is freed by the time the call
        // ends.
        titulo = fmAvisoExtenso->windowTitle();
        rotulo = fmAvisoExtenso->lbRotulo->text();
        texto = fmAvisoExtenso->meTexto->toPlainText();
        fmAvisoExtenso->btOK->click();
    });
    EXPECT_THROW(MostraAvisoExtenso("SQL", "select *\nfrom EA\nwhere CODIGO = '01'", true, "Confirmação"), db::EAbort)
        << "the abort the call asks for comes after the window";
    ASSERT_TRUE(lido);
    EXPECT_EQ(titulo, "Confirmação");
    EXPECT_EQ(rotulo, "SQL");
    EXPECT_EQ(texto, "select *\nfrom EA\nwhere CODIGO = '01'");
    EXPECT_EQ(fmAvisoExtenso, nullptr);
}

TEST_F(Janelas, AvisoExtensoComODubleVaiParaODuble)
{
    // With false as the third argument the call returns normally. The double receives label and
    // text as one message, with a blank line between them.
    MostraAvisoExtenso("SQL", "select 1 from rdb$database", false, "Confirmação");
    ASSERT_EQ(tela->Messages().size(), 1);
    EXPECT_EQ(tela->LastMessage(), "SQL\n\nselect 1 from rdb$database");
    EXPECT_EQ(tela->Messages()[0].title, "Confirmação");
}

TEST_F(Janelas, TelaDeConfirmacaoDevolveOBotaoEscolhido)
{
    {
        // Limited to this block, so that the scripted answer further down reaches the double
        // again.
        SemDuble qt;
        QStringList botoes;
        QTimer::singleShot(0, [&] {
            if (!fmTelaConfirmacao)
                return;
            for (QPushButton* b : fmTelaConfirmacao->botoes)
                botoes << b->text();
            fmTelaConfirmacao->botoes[1]->click();
        });
        EXPECT_EQ(MostraTelaConfirmacao("Atualizar o preço?", {"Sim", "Não", "Todos"}), QString::fromUtf8("Não"));
        EXPECT_EQ(botoes, (QStringList{"Sim", "Não", "Todos"}));
        // Each call opens a new window and needs its own timer. This one closes it without a
        // click, which gives an empty string instead of a button's text.
        QTimer::singleShot(0, [] {
            if (fmTelaConfirmacao)
                fmTelaConfirmacao->Close();
        });
        EXPECT_EQ(MostraTelaConfirmacao("Atualizar o preço?", {"Sim", "Não"}), "") << "closed without a choice";
    }
    // The answer has to be queued before the question is asked. "Atualizar" is a part of the
    // question's text.
    tela->AnswerQuestion("Todos", "Atualizar");
    EXPECT_EQ(MostraTelaConfirmacao("Atualizar o preço?", {"Sim", "Não", "Todos"}), "Todos");
    bDesligarMensagens = true;
    EXPECT_EQ(MostraTelaConfirmacao("Atualizar o preço?", {"Sim", "Não"}), "Sim") << "messages off: the first";
    // The flag is global, so it is turned off again before other tests run.
    bDesligarMensagens = false;
    EXPECT_TRUE(tela->Failures().isEmpty());
}

// ---------------------------------------------------------------- start-up splash

TEST_F(Janelas, SplashSegueAsAcoesDoPreparaSplashForm)
{
    // The arguments are a number, a text and the action's name. For Mostrar the number is the
    // gauge's maximum.
    dmGlobal->PreparaSplashForm(10, "Atualizando estrutura", "Mostrar");
    QWidget* splash = JanelaDeNome("SplashForm");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    auto* gauge = splash->findChild<QProgressBar*>("gaProgesso");
    auto* status = splash->findChild<QLabel*>("paAndamento");
    ASSERT_TRUE(gauge && status);
    EXPECT_EQ(gauge->maximum(), 10);
    EXPECT_EQ(status->text(), "Atualizando estrutura");
    // Incrementar adds one and does not take its number as a position: two calls with 0 bring the
    // gauge to 2.
    dmGlobal->PreparaSplashForm(0, "", "Incrementar");
    dmGlobal->PreparaSplashForm(0, "Tabela ACEC1101", "Incrementar");
    EXPECT_EQ(gauge->value(), 2);
    EXPECT_EQ(status->text(), "Tabela ACEC1101");
    // Atualizar takes its number as the new maximum, 20 instead of 10, and an empty text keeps the
    // last one.
    dmGlobal->PreparaSplashForm(20, "", "Atualizar");
    EXPECT_EQ(gauge->maximum(), 20);
    EXPECT_EQ(status->text(), "Tabela ACEC1101") << "no text: the text stays";
    // Inc sets the position to the number given, from 2 straight to 7, unlike Incrementar.
    dmGlobal->PreparaSplashForm(7, "Índices", "Inc");
    EXPECT_EQ(gauge->value(), 7);
    EXPECT_EQ(status->text(), "Índices");
    dmGlobal->PreparaSplashForm(9, "Item 9 de 20", "Avancar");   // the loops' spelling of the same step
    EXPECT_EQ(gauge->value(), 9);
    EXPECT_EQ(status->text(), "Item 9 de 20");
    dmGlobal->PreparaSplashForm(0, "", "Ocultar");
    // The splash is looked up only after pending deletions have run, or it might still be listed.
    Processa();
    EXPECT_EQ(JanelaDeNome("SplashForm"), nullptr);
    dmGlobal->PreparaSplashForm(0, "Reserva", "Incrementar");
    ASSERT_NE(JanelaDeNome("SplashForm"), nullptr) << "every action but Ocultar creates it when missing";
    // Hidden again so that no splash is left for the next test.
    dmGlobal->PreparaSplashForm(0, "", "Ocultar");
    Processa();
}

// The full layout blinks the unstable-version notice every 500 ms; the compact one never shows it, and
// its ticks change nothing.
TEST_F(Janelas, SplashCompletoPiscaOAvisoEOCompactoNao)
{
    for (const bool compacto : {false, true}) {
        QWidget* splash = MostrarSplash(compacto);
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->size(), QSize(383, 206));
        EXPECT_EQ(QApplication::applicationDisplayName(), "Dravento Morvanto 3");
        auto* painel = splash->findChild<QWidget*>("paVersaoNE");
        auto* aviso = splash->findChild<QLabel*>("laVersaoNE");
        // Looked up by name and then cast. A missing object or one of another type gives null,
        // which the ASSERT below catches.
        auto* tempo = dynamic_cast<ui::Timer*>(splash->findChild<QObject*>("tiTempo"));
        ASSERT_TRUE(painel && aviso && tempo);
        EXPECT_EQ(splash->findChild<QLabel*>("paAndamento")->text(), QString::fromUtf8("Verificando Permissão..."));
        EXPECT_EQ(aviso->text(), QString::fromUtf8("Versão Não Estabilizada!"));
        EXPECT_EQ(splash->findChild<QLabel*>("laVersaoNEAviso")->text(),
                  QString::fromUtf8("Uso exclusivo para testes e aprovação de customização."));
        EXPECT_EQ(tempo->Interval(), 500);
        EXPECT_EQ(tempo->Enabled(), !compacto);
        // The notice sits in a panel that the compact layout hides as a whole, so the label needs
        // no hiding of its own.
        EXPECT_EQ(painel->isHidden(), compacto);
        QList<bool> visivel;
        for (int i = 0; i < 3; ++i) {
            // Ticks are fired by hand, so the result does not depend on waiting 500 ms for each
            // one.
            tempo->Fire();
            visivel << !aviso->isHidden();
        }
        // The label starts shown, so three ticks in the full layout give hidden, shown, hidden. In
        // the compact layout isHidden reads the label's own flag, which the ticks leave alone, so
        // it counts as shown three times even though its panel is hidden.
        EXPECT_EQ(visivel, compacto ? (QList<bool>{true, true, true}) : (QList<bool>{false, true, false}));
        dmGlobal->PreparaSplashForm(0, "", "Ocultar");
        Processa();
    }
}

// ---------------------------------------------------------------- trace reader

TEST_F(Janelas, LeituraDeLogRecusaUsuarioComum)
{
    IbUserName = "JOAO";
    // Turned on first, so the test can tell that a refused call leaves the trace setting
    // untouched.
    bGravaLog = true;
    EXPECT_FALSE(MostraPrincipalLog());
    EXPECT_EQ(FmPrincipalLog, nullptr);
    EXPECT_TRUE(tela->History().isEmpty()) << "nothing is shown to another user";
    EXPECT_TRUE(bGravaLog);
    bGravaLog = false;
}

TEST_F(Janelas, LeituraDeLogMostraOAninhamentoEProcura)
{
    bGravaLog = true;
    {
        // The scopes are nested on purpose: the reader rebuilds this nesting as a tree. The marker
        // is written once in the inner routine, in a line of two parts, and once more in the outer
        // one.
        TraceScope externa("[TdmGlobal.Externa]");
        externa("primeira linha");
        {
            TraceScope interna("[TdmGlobal.Interna]");
            interna("linha com marcador-7731\ncontinuação da linha");
        }
        externa("marcador-7731 de novo");
    }
    // Taken before the reader opens, to compare with the file it chooses by itself.
    const QString arquivo = ArquivoLogAtual();
    ASSERT_FALSE(arquivo.isEmpty());
    IbUserName = "SYSDBA";
    // These start with values the checks below reject, so the test fails if the timer runs without
    // finding the window.
    bool gravandoDentro = true;
    QString aberto, caminhoDaInterna;
    int ocorrencias = -1;
    bool achou = false, naoAchou = true;
    QTimer::singleShot(0, [&] {
        if (!FmPrincipalLog)
            return;
        gravandoDentro = bGravaLog;
        aberto = FmPrincipalLog->ArquivoAberto();
        // The search ignores case: the file holds the marker in small letters. It stops at the
        // first hit, the line in the inner routine, and makes it the current item.
        achou = FmPrincipalLog->Localizar("MARCADOR-7731");
        if (QTreeWidgetItem* item = FmPrincipalLog->tvLog->currentItem())
            for (QTreeWidgetItem* i = item; i; i = i->parent())
                caminhoDaInterna.prepend(i->text(1) + "/");
        ocorrencias = FmPrincipalLog->Ocorrencias("marcador-7731");
        naoAchou = FmPrincipalLog->Localizar("texto que não está no arquivo");
        // The reader is modal, so MostraPrincipalLog returns only after this.
        FmPrincipalLog->Close();
    });
    EXPECT_TRUE(MostraPrincipalLog());
    EXPECT_FALSE(gravandoDentro) << "tracing is off while the reader is open";
    EXPECT_TRUE(bGravaLog) << "and as it was afterwards";
    EXPECT_EQ(aberto, arquivo) << "the run's own file comes first";
    EXPECT_TRUE(achou);
    EXPECT_EQ(caminhoDaInterna, "TdmGlobal.Externa/TdmGlobal.Interna/TdmGlobal.Interna/")
        << "the found line sits inside the inner routine, inside the outer one";
    EXPECT_EQ(ocorrencias, 2);
    EXPECT_FALSE(naoAchou);
    EXPECT_EQ(FmPrincipalLog, nullptr) << "freed after it closes";
    bGravaLog = false;
}

// ---------------------------------------------------------------- automated window test

namespace {

// The window that must pass: fields on two tabs and one outside them, none of which raises
// anything. Its constructor counts instances, so a test can tell how often the window was created.
class TfmJanelaBoa : public ui::Form {
public:
    TfmJanelaBoa() : ui::Form("fmJanelaBoa")
    {
        auto* abas = new QTabWidget(this);
        abas->addTab(new QLineEdit, "Dados");
        abas->addTab(new QLineEdit, "Outros");
        Add(abas);
        edNome = new QLineEdit(this);
        Add(edNome);
        ++criadas;
    }
    QLineEdit* edNome;
    static int criadas;
};
// The count is kept between tests, so a test must compare it with the value it read at its own
// start.
int TfmJanelaBoa::criadas = 0;
TfmJanelaBoa* fmJanelaBoa = nullptr;

class TfmJanelaFalha : public ui::Form {
public:
    TfmJanelaFalha() : ui::Form("fmJanelaFalha") { Add(new QLineEdit(this)); }
protected:
    // Fails while the window is being shown, after its construction has succeeded.
    void FormShow() override { throw db::EDatabaseError("Falha ao abrir a janela de teste."); }
};
TfmJanelaFalha* fmJanelaFalha = nullptr;

// A control whose leaving rule fails, as a field validation would.
class EdicaoQueFalha : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
protected:
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        // The exception must not pass out of a Qt event handler. Guard catches it and hands it to
        // the application's exception handler, and that is where the automated test has to pick it
        // up.
        ui::Guard([] { throw db::EDatabaseError("Valor inválido no campo."); });
    }
};
// The second field is there to take the focus. Without another control to move to, the first one
// would not be left and its rule would not run.
class TfmCampoFalha : public ui::Form {
public:
    TfmCampoFalha() : ui::Form("fmCampoFalha")
    {
        Add(new EdicaoQueFalha(this));
        Add(new QLineEdit(this));
    }
};
TfmCampoFalha* fmCampoFalha = nullptr;

} // namespace

TEST_F(Janelas, TestaFormContaEListaAsJanelasQueFalham)
{
    QStringList doManipulador;
    // Installed before the test object exists, to show that failures during the test do not reach
    // this handler and that it works again afterwards.
    ui::SetApplicationExceptionHandler([&](const std::exception& e) { doManipulador << db::ExceptionMessage(e); });
    TFmTesteAutomatizado teste;
    // The second argument says whether the window is freed after its test: true clears the
    // pointer, false leaves the window hidden for the caller.
    teste.TestaForm(fmJanelaBoa, true);
    EXPECT_EQ(fmJanelaBoa, nullptr) << "freed after the test";
    EXPECT_EQ(teste.Falhas(), 0);
    teste.TestaForm(fmJanelaFalha, true);
    teste.TestaForm(fmCampoFalha, false);
    ASSERT_NE(fmCampoFalha, nullptr) << "kept when asked to";
    EXPECT_FALSE(fmCampoFalha->isVisible());
    // Covers the two ways a factory can fail: by raising, reported with the reason after
    // "criação:", and by returning null, which raises nothing and still has to count as a failure.
    teste.TestaJanela("TfmQueNaoAbre", [] () -> QWidget* { throw std::runtime_error("sem memória"); }, true);
    teste.TestaJanela("TfmNula", [] { return static_cast<QWidget*>(nullptr); }, true);

    // Five windows were tried: the good one, the two failing forms and the two factories. All but
    // the good one fail, which gives 4.
    EXPECT_EQ(teste.Testadas(), 5);
    ASSERT_EQ(teste.Falhas(), 4) << teste.ListaFalhas().join(" | ").toStdString();
    EXPECT_TRUE(teste.ListaFalhas()[0].contains("TfmJanelaFalha")) << teste.ListaFalhas()[0].toStdString();
    EXPECT_TRUE(teste.ListaFalhas()[0].contains("Falha ao abrir a janela de teste."));
    EXPECT_TRUE(teste.ListaFalhas()[1].contains("Valor inválido no campo."));
    EXPECT_EQ(teste.ListaFalhas()[2], QString::fromUtf8("TfmQueNaoAbre: criação: sem memória"));
    EXPECT_EQ(teste.ListaFalhas()[3], QString::fromUtf8("TfmNula: a janela não foi criada"));
    EXPECT_EQ(teste.lbFalhas->count(), 4) << "listed in the test window";
    EXPECT_TRUE(teste.lbResumo->text().contains("Falhas: 4"));
    EXPECT_GT(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 0) << "each failure in the error table too";

    EXPECT_FALSE(bDesligarMensagens) << "messages come back on";
    ui::Guard([] { throw db::EDatabaseError("depois do teste"); });
    // Exactly one entry: the three raised failures above went to the test's list instead.
    EXPECT_EQ(doManipulador, QStringList{"depois do teste"}) << "the application's handler is back";
    // The handler refers to the local list, so it must be removed before that list goes out of
    // scope.
    ui::SetApplicationExceptionHandler(nullptr);
    // Kept by the false above, so this test has to free it.
    delete fmCampoFalha;
}

TEST_F(Janelas, DispararRotinasTesteAutomatizadoTestaAsJanelasRegistradas)
{
    // Only the windows of this folder run here: the others need a session (the caption test opens them in one).
    const QStringList base = {"TfmMensagens", "TfmProgresso", "TFmPrincipalLog"};
    std::vector<std::pair<QString, FabricaJanelaTeste>> outras;
    for (const QString& nome : JanelasTeste())
        if (!base.contains(nome)) {
            // The factory is fetched before the name is removed, since it is needed to register
            // the window again.
            outras.emplace_back(nome, FabricaJanelaTesteDe(nome));
            RemoverJanelaTeste(nome);
        }
    // The destructor registers the removed windows again on every way out, including a failed
    // ASSERT, which returns early. It is declared after the vector it refers to, so it is
    // destroyed first, while the vector is still valid.
    struct Repoe {
        std::vector<std::pair<QString, FabricaJanelaTeste>>& outras;
        ~Repoe() { for (auto& [nome, fabrica] : outras) RegistrarJanelaTeste(nome, fabrica); }
    } repoe{outras};
    // Read before the two windows of this test are registered, which explains the + 2 in the count
    // of tested windows.
    const QStringList doModulo = JanelasTeste();
    for (const QString& nome : base)
        EXPECT_TRUE(doModulo.contains(nome)) << nome.toStdString();
    const int antes = TfmJanelaBoa::criadas;
    RegistrarJanelaTeste("TfmJanelaBoa", fmJanelaBoa);
    RegistrarJanelaTeste("TfmJanelaFalha", fmJanelaFalha);
    DispararRotinasTesteAutomatizado(false);
    // Removed before the ASSERT below, so that a failure there does not leave these windows
    // registered for later tests.
    RemoverJanelaTeste("TfmJanelaBoa");
    RemoverJanelaTeste("TfmJanelaFalha");
    ASSERT_NE(FmTesteAutomatizado, nullptr);
    EXPECT_TRUE(FmTesteAutomatizado->isVisible()) << "the results stay on screen";
    EXPECT_EQ(FmTesteAutomatizado->Testadas(), doModulo.size() + 2);
    // The module's own windows must pass as well: the only failure allowed is the one planted
    // here.
    EXPECT_EQ(FmTesteAutomatizado->ListaFalhas(),
              QStringList{"TfmJanelaFalha: Falha ao abrir a janela de teste."})
        << FmTesteAutomatizado->ListaFalhas().join(" | ").toStdString();
    // The good window is created once per run, and the null pointers below show that each tested
    // window was freed.
    EXPECT_EQ(TfmJanelaBoa::criadas, antes + 1);
    EXPECT_EQ(fmJanelaBoa, nullptr);
    EXPECT_EQ(fmMensagens, nullptr);
    EXPECT_EQ(fmProgresso, nullptr);
    EXPECT_EQ(FmPrincipalLog, nullptr);
    EXPECT_EQ(codigoEncerramento, -1) << "false runs the test and does not end the program";
    // The run leaves its results window open, so the test deletes it.
    delete FmTesteAutomatizado;
}
