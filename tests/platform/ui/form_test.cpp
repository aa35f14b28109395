// The window base, the guard on every Qt entry and the guarded timer.
#include "support/TextoNoTeste.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/StatusPanels.h"
#include "platform/ui/Timer.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <exception>
#include <memory>
#include <stdexcept>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Collects what reaches the application's exception handler while it lives.
struct HandlerSpy {
    // Messages in the order they arrive, each taken as db::ExceptionMessage gives it. A silent
    // abort leaves nothing here, so an empty list means no failure was reported.
    QStringList seen;
    HandlerSpy()
    {
        // The handler captures this spy, so it must not stay installed once the spy is gone; the
        // destructor takes care of that.
        ui::SetApplicationExceptionHandler([this](const std::exception& e) { seen << db::ExceptionMessage(e); });
    }
    // Clears the handler instead of putting back an earlier one. Spies therefore do not nest:
    // after an inner one dies, the outer one hears nothing more.
    ~HandlerSpy() { ui::SetApplicationExceptionHandler(nullptr); }
};

// A small form whose buttons abort, fail and confirm. It records the keys and shows it gets, and
// its overrides read consumeF8 and allowClose on each call, so a test can change the answer while
// the form is open.
class TfmTeste : public ui::Form {
public:
    explicit TfmTeste(QWidget* parent = nullptr) : ui::Form("fmTeste", parent)
    {
        setWindowTitle("Teste");
        // Given a parent but no layout here; LooseChildrenArePlacedAndStylesApply expects it
        // inside ClientLayout() once the form is shown.
        edNome = new QLineEdit(this);
        btAbortar = AddButton("&Abortar");
        btFalhar = AddButton("&Falhar");
        // Has a modal result and no click handler, so a ShowModal that returns mrOk got it from
        // the button alone.
        btOk = AddButton("&OK", ui::mrOk);
        ui::OnClick(btAbortar, this, [] { db::Abort(); });
        ui::OnClick(btFalhar, this, [] { throw db::EDatabaseError("Falha ao gravar."); });
    }
    QLineEdit* edNome;
    QPushButton* btAbortar;
    QPushButton* btFalhar;
    QPushButton* btOk;
    // Every key handed to FormKeyDown, consumed or not.
    QList<int> keys;
    bool consumeF8 = true;
    bool allowClose = true;
    int shows = 0;

protected:
    // Records the key before deciding, so a key it lets through is seen too. Returning true keeps
    // the key from the focused control: by default F8 stops here and A goes on to the edit.
    bool FormKeyDown(QKeyEvent* e) override
    {
        keys << e->key();
        return consumeF8 && e->key() == Qt::Key_F8;
    }
    bool FormCloseQuery() override { return allowClose; }
    // Counts every show, also the second one of the same form, which the load hook does not
    // repeat.
    void FormShow() override { ++shows; }
};
// Filled by CreateForm and ShowForm and shared by the tests below. Each of them must leave it
// null, or the next would get the earlier form instead of a new one.
TfmTeste* fmTeste = nullptr;

// Carries out the pending deleteLater() calls at once, for all objects, without running any other
// kind of event. A form freed on close still exists until this runs.
void DeleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Guard, SilentAbortStaysQuietOtherFailuresReachTheHandler)
{
    HandlerSpy spy;
    TfmTeste form;
    form.Show();
    form.btAbortar->click();
    EXPECT_TRUE(spy.seen.isEmpty());
    EXPECT_TRUE(form.isVisible());
    form.btFalhar->click();
    EXPECT_EQ(spy.seen, QStringList{"Falha ao gravar."});
    EXPECT_TRUE(form.isVisible());     // the window stays open
}

// A label's click: the left button only, on its release, its double click or either, and guarded.
TEST(Guard, LabelClickRunsOnTheKindAskedGuarded)
{
    // The expected number of handler runs, 0 or 1, for a left release, a left double click and a
    // right release.
    struct Caso {
        ui::MouseClick tipo;
        int soltoEsquerdo, duploEsquerdo, soltoDireito;
    };
    const Caso casos[] = {{ui::MouseClick::Click, 1, 0, 0},
                          {ui::MouseClick::DoubleClick, 0, 1, 0},
                          {ui::MouseClick::Either, 1, 1, 0}};
    for (const Caso& c : casos) {
        HandlerSpy spy;
        QLabel rotulo("Cliente");
        int vezes = 0;
        ui::OnMouseClick(&rotulo, [&] {
            // Counted before the throw, so a run is known even though each one ends in a failure.
            ++vezes;
            throw db::EDatabaseError("rótulo");
        }, c.tipo);
        // Sends one event straight to the label and returns how often the handler ran for it. The
        // count goes back to zero each time, so for Either the release and the double click give 1
        // each, not 1 and 2.
        auto envia = [&](QEvent::Type tipo, Qt::MouseButton botao) {
            QMouseEvent e(tipo, QPointF(1, 1), QPointF(1, 1), botao, botao, {});
            QCoreApplication::sendEvent(&rotulo, &e);
            const int n = vezes;
            vezes = 0;
            return n;
        };
        // No press comes before it: the release alone must be enough.
        EXPECT_EQ(envia(QEvent::MouseButtonRelease, Qt::LeftButton), c.soltoEsquerdo);
        EXPECT_EQ(envia(QEvent::MouseButtonDblClick, Qt::LeftButton), c.duploEsquerdo);
        EXPECT_EQ(envia(QEvent::MouseButtonRelease, Qt::RightButton), c.soltoDireito);
        EXPECT_EQ(spy.seen.size(), c.soltoEsquerdo + c.duploEsquerdo);   // each failure reached the handler
    }
}

TEST(Guard, HandlerIsReadAndPutBack)
{
    HandlerSpy spy;
    // Kept in a local so that the spy's handler can be installed again after another has taken its
    // place.
    const ui::ExceptionHandler installed = ui::ApplicationExceptionHandler();
    ASSERT_TRUE(bool(installed));
    QStringList other;
    ui::SetApplicationExceptionHandler([&](const std::exception& e) { other << db::ExceptionMessage(e); });
    ui::Guard([] { throw db::EDatabaseError("no outro"); });
    // Also ends the use of the handler that refers to the local list, before that list goes out of
    // scope.
    ui::SetApplicationExceptionHandler(installed);
    ui::Guard([] { throw db::EDatabaseError("de volta"); });
    EXPECT_EQ(other, QStringList{"no outro"});
    EXPECT_EQ(spy.seen, QStringList{"de volta"});
}

TEST(Guard, ReturnsWhetherTheActionRan)
{
    HandlerSpy spy;
    EXPECT_TRUE(ui::Guard([] {}));
    EXPECT_FALSE(ui::Guard([] { throw db::EAbort(); }));
    EXPECT_FALSE(ui::Guard([] { throw std::runtime_error("x"); }));
    EXPECT_FALSE(ui::Guard([] { throw 42; }));
    // Of the three failures only two are reported: the abort is silent, while the thrown int,
    // which is no std::exception, still has to reach a handler that takes one.
    EXPECT_EQ(spy.seen.size(), 2);
}

TEST(Guard, AHandlerThatFailsDoesNotEscape)
{
    // Here the handler itself throws while a failure is being reported. Guard must hold that
    // second exception back too and still answer false.
    ui::SetApplicationExceptionHandler([](const std::exception&) { throw std::runtime_error("again"); });
    EXPECT_FALSE(ui::Guard([] { throw std::runtime_error("x"); }));
    // No spy clears it in this test; left in place, the throwing handler would serve the tests
    // that follow.
    ui::SetApplicationExceptionHandler(nullptr);
}

TEST(Guard, ConnectPassesTheSignalArguments)
{
    HandlerSpy spy;
    QLineEdit edit;
    QString got;
    // The handler takes the signal's text as its own argument, and its exception must end in the
    // guard instead of passing through Qt's signal code.
    ui::Connect(&edit, &QLineEdit::textChanged, &edit, [&](const QString& text) {
        got = text;
        if (text == "x")
            throw db::EDatabaseError("Texto inválido.");
    });
    // setText emits textChanged before it returns, and only when the text differs, so each call
    // here gives one run and no event loop is needed.
    edit.setText("abc");
    EXPECT_EQ(got, "abc");
    edit.setText("x");
    EXPECT_EQ(spy.seen, QStringList{"Texto inválido."});
}

TEST(Timer, RunsItsHandlerThroughTheGuard)
{
    HandlerSpy spy;
    ui::Timer timer(nullptr, 5);
    int ticks = 0;
    // Set after the timer has started, yet no tick is missed: ticks are delivered only when the
    // event loop runs, in the wait below.
    timer.OnTimer = [&] {
        // Tick 1 does nothing, tick 2 fails and tick 3 stops the timer. Reaching 3 shows that a
        // failing handler does not stop later ticks.
        if (++ticks == 2)
            throw db::EDatabaseError("Falha no relógio.");
        if (ticks == 3)
            timer.SetEnabled(false);
    };
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 5000);
    EXPECT_EQ(spy.seen, QStringList{"Falha no relógio."});
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 5);
}

TEST(Timer, ATickDuringTheHandlerIsDropped)
{
    // Created disabled, so the handler runs only through the Fire() calls below.
    ui::Timer timer(nullptr, 1000, false);
    int runs = 0;
    timer.OnTimer = [&] {
        ++runs;
        timer.Fire();                  // as a nested event loop would deliver a tick
    };
    // The outer call runs the handler and the one inside it is dropped, so runs stays at 1. Were
    // it not dropped, the handler would call itself without end.
    timer.Fire();
    EXPECT_EQ(runs, 1);
}

TEST(Form, EscapeDoesNothingUnlessTheFormAsks)
{
    TfmTeste form;
    form.Show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.CloseOnEscape = true;
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // Escape leaves mrCancel even on a form opened with Show().
    EXPECT_EQ(form.GetModalResult(), ui::mrCancel);
}

TEST(Form, KeyPreviewSeesKeysFirstAndConsumesOnlyWhenItSays)
{
    TfmTeste form;
    form.KeyPreview = true;
    form.Show();
    // Sent to the edit, not to the form, so the form has to see the key before the focused child
    // handles it. A is recorded and typed; F8 is recorded and stops.
    QTest::keyClick(form.edNome, Qt::Key_A);
    QTest::keyClick(form.edNome, Qt::Key_F8);
    EXPECT_EQ(form.edNome->text(), "a");
    EXPECT_EQ(form.keys, (QList<int>{Qt::Key_A, Qt::Key_F8}));   // each key once, although it travels up
    // With the preview off FormKeyDown is not called: the list stays at two keys while the edit
    // still gets its "b".
    form.KeyPreview = false;
    QTest::keyClick(form.edNome, Qt::Key_B);
    EXPECT_EQ(form.keys.size(), 2);
    EXPECT_EQ(form.edNome->text(), "ab");
}

TEST(Form, EnterPressesOnlyTheDefaultButton)
{
    TfmTeste form;
    int clicks = 0;
    // A plain connection beside the button's own handler, which aborts silently; the count is the
    // only trace of the press.
    QObject::connect(form.btAbortar, &QPushButton::clicked, [&] { ++clicks; });
    form.Show();
    QTest::keyClick(form.edNome, Qt::Key_Return);
    // With no DefaultButton, Return presses nothing, although the form has three push buttons.
    EXPECT_EQ(clicks, 0);
    form.DefaultButton = form.btAbortar;
    QTest::keyClick(form.edNome, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(Form, ShowModalReturnsTheModalResult)
{
    TfmTeste form;
    // Queued before the call because ShowModal() blocks: the click is delivered by the modal loop
    // itself.
    QTimer::singleShot(0, form.btOk, &QPushButton::click);
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_FALSE(form.isVisible());
    // The same form runs a second time and is closed without a button. The mrOk of the first run
    // must not linger, so the result is mrCancel.
    QTimer::singleShot(0, &form, [&] { form.Close(); });
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
}

TEST(Form, ModalOpensInFrontOfAWindowThatStaysOnTop)
{
    TfmTeste janela;
    janela.SetStayOnTop(true);
    janela.Show();
    TfmTeste pesquisa;
    bool naFrente = false;
    // Looked at from inside the modal loop, since the hint is held only while the loop runs.
    QTimer::singleShot(0, &pesquisa, [&] {
        naFrente = pesquisa.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && pesquisa.isVisible();
        pesquisa.btOk->click();
    });
    EXPECT_EQ(pesquisa.ShowModal(), ui::mrOk);
    EXPECT_TRUE(naFrente);
    EXPECT_FALSE(pesquisa.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "only while it runs";
    janela.Close();
    // Set to true first, so that the check below fails if the lambda never runs.
    naFrente = true;
    QTimer::singleShot(0, &pesquisa, [&] {
        naFrente = pesquisa.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        pesquisa.btOk->click();
    });
    pesquisa.ShowModal();
    EXPECT_FALSE(naFrente) << "no window on top, no hint";
}

TEST(Form, FocusReturnsToThePreviousWindowOnClose)
{
    // A plain widget, not a ui::Form, so giving the focus back cannot depend on the window that
    // receives it.
    QWidget principal;
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    TfmTeste form;
    form.Show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Close();
    // Activation arrives through the event loop, so the check repeats until it holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), &principal);
}

TEST(Form, CloseQueryCanKeepTheFormOpen)
{
    TfmTeste form;
    form.Show();
    form.allowClose = false;
    form.Close();
    EXPECT_TRUE(form.isVisible());
    form.allowClose = true;
    form.Close();
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, CreatedOnFirstUseAndTheGlobalClearedWhenFreed)
{
    TfmTeste& first = ui::CreateForm(fmTeste);
    EXPECT_EQ(&first, fmTeste);
    EXPECT_EQ(&ui::CreateForm(fmTeste), &first);
    // With caFree, Close() only schedules the deletion. The global becomes null when the form is
    // really destroyed, hence DeleteDeferred() first; after that the reference `first` must not be
    // used.
    first.DefaultCloseAction = ui::CloseAction::caFree;
    first.Show();
    first.Close();
    DeleteDeferred();
    EXPECT_EQ(fmTeste, nullptr);

    ui::ShowForm(fmTeste);            // freed on close by ShowForm
    ASSERT_NE(fmTeste, nullptr);
    EXPECT_TRUE(fmTeste->isVisible());
    fmTeste->Close();
    DeleteDeferred();
    EXPECT_EQ(fmTeste, nullptr);
}

TEST(Form, AModalFormFreedOnCloseStillGivesItsResult)
{
    ui::CreateForm(fmTeste).DefaultCloseAction = ui::CloseAction::caFree;
    QTimer::singleShot(0, fmTeste->btOk, &QPushButton::click);
    // The result is still delivered although the close also asks for the form to be freed.
    EXPECT_EQ(fmTeste->ShowModal(), ui::mrOk);
    DeleteDeferred();
    EXPECT_EQ(fmTeste, nullptr);
}

// A caller that owns a modal form freed on close frees it itself once ShowModal returns. The close posts its
// freeing only then: posted inside the modal loop, it could run before exec() returned (as a pending freeing does
// when the handler that closed returns to the loop), and the caller freed the form a second time.
TEST(Form, AModalFormFreedOnCloseIsNotFreedUnderItsCaller)
{
    auto* form = new TfmTeste;
    form->DefaultCloseAction = ui::CloseAction::caFree;
    // Turns null by itself when the form is destroyed, so the test can ask whether it is alive
    // without touching freed memory.
    QPointer<TfmTeste> viva(form);
    bool vivaNoLaco = false;
    QTimer::singleShot(0, form, [&] {
        form->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // what the loop may do next
        vivaNoLaco = !viva.isNull();
    });
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    EXPECT_TRUE(vivaNoLaco) << "freed inside its own modal loop";
    ASSERT_FALSE(viva.isNull());
    std::unique_ptr<TfmTeste> dono(form);   // the caller's own freeing, as MostrarLembrete's
    // Qt drops the events still posted to an object when it is destroyed, so the DeleteDeferred()
    // that follows finds no second deletion to carry out.
    dono.reset();
    DeleteDeferred();
    EXPECT_TRUE(viva.isNull());

    // no caller frees it: it goes at the caller's loop
    form = new TfmTeste;
    form->DefaultCloseAction = ui::CloseAction::caFree;
    viva = form;
    QTimer::singleShot(0, form, [form] { form->Close(); });
    form->ShowModal();
    DeleteDeferred();
    EXPECT_TRUE(viva.isNull());
}

TEST(Form, LayoutHooksRunOnFirstShowAndOnClose)
{
    QStringList calls;
    // The hooks are static and serve every form, and these refer to a local list, so they are
    // cleared before the test ends.
    ui::Form::LoadLayoutHook = [&](ui::Form& f) { calls << "load " + f.EffectiveLayoutName(); };
    ui::Form::SaveLayoutHook = [&](ui::Form& f) { calls << "save " + f.EffectiveLayoutName(); };
    {
        TfmTeste form;
        // Takes precedence over the form's name: the hooks see "_Pesq_Cliente", not "fmTeste".
        form.LayoutName = "_Pesq_Cliente";
        form.Show();
        form.Close();
        // Shown again and then destroyed without a close. The expected list has one load and one
        // save, so neither a second show loads again nor destruction saves.
        form.Show();
        EXPECT_EQ(form.shows, 2);
    }
    ui::Form::LoadLayoutHook = nullptr;
    ui::Form::SaveLayoutHook = nullptr;
    EXPECT_EQ(calls, (QStringList{"load _Pesq_Cliente", "save _Pesq_Cliente"}));
}

TEST(Form, LooseChildrenArePlacedAndStylesApply)
{
    TfmTeste form;
    form.SetStayOnTop(true);
    form.SetToolWindow(true);
    form.Show();
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool is made of several bits, some shared with other window types, so the whole value is
    // compared; a test for non-zero would pass for a plain window.
    EXPECT_EQ(form.windowFlags() & Qt::Tool, Qt::Tool);
    EXPECT_NE(form.ClientLayout()->indexOf(form.edNome), -1);
    // Qt hides a visible window when its flags change, so the form has to show itself again.
    form.SetCloseBox(false);                 // changed while shown, the form stays shown
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    form.SetStayOnTop(false);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.Name(), "fmTeste");
    EXPECT_EQ(form.Caption(), "Teste");
}

TEST(Form, StatusPanelsByIndex)
{
    TfmTeste form;
    ui::StatusPanels* bar = form.StatusBar();
    bar->AddPanel(120, "Usuário: SYSDBA");
    bar->AddPanel(80);
    bar->Panels(1).SetText("Conectado");
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Panels(0).Text(), "Usuário: SYSDBA");
    EXPECT_EQ((*bar)[1].Text(), "Conectado");
    EXPECT_EQ(bar->Panels(0).Label()->maximumWidth(), 120);
    // Two panels give the valid indexes 0 and 1; an index equal to the count throws.
    EXPECT_THROW(bar->Panels(2), std::out_of_range);
    // the last panel reaches the bar's right edge, so a key hint longer than its width shows whole
    bar->Panels(1).SetText("F9 - Imagem do Grupo");
    form.resize(500, 200);
    // The window is laid out as if shown, without appearing on the screen, so the widths below are
    // real ones.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->Panels(0).Width(), 120);
    // right() is the last pixel inside the label, and a few pixels are allowed for the bar's own
    // edge.
    EXPECT_GE(bar->Panels(1).Label()->geometry().right(), bar->width() - 4);
    EXPECT_GE(bar->Panels(1).Width(), bar->Panels(1).Label()->fontMetrics().horizontalAdvance("F9 - Imagem do Grupo"));
    // a panel before the last keeps its width whatever its text (a long path does not push the others away)
    bar->Panels(0).SetText("/home/usuario/Documentos/Configurações/CfgEmailA.ini");
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->Panels(0).Width(), 120);
}

TEST(Busy, CursorForAScope)
{
    {
        ui::BusyCursor busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // The inner block has ended, and with it the busy cursor: none may be left on Qt's stack of
    // override cursors.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Busy, ProgressWindowIsReplacedAndPutBack)
{
    // Does not override AbortRequested(), so the answer checked below is the one the base class
    // gives.
    struct Recorder : ui::ProgressWindow {
        QStringList seen;
        void Start(int total, const QString& text) override { seen << QString("Start %1 %2").arg(total).arg(text); }
        void Step(const QString& text) override { seen << "Step " + text; }
        void SetText(const QString& text) override { seen << "SetText " + text; }
        void Finish() override { seen << "Finish"; }
    } recorder;
    ui::ProgressWindow* previous = ui::SetProgressWindow(&recorder);
    ui::progress().Start(10, "Processando");
    ui::progress().Step("um");
    ui::progress().Finish();
    EXPECT_EQ(recorder.seen, (QStringList{"Start 10 Processando", "Step um", "Finish"}));
    EXPECT_FALSE(ui::progress().AbortRequested()) << "a window that cannot ask never stops the routine";
    // Returns the window it replaces, which must be the recorder. Putting the previous one back
    // matters because the recorder is a local and would be left dangling.
    EXPECT_EQ(ui::SetProgressWindow(previous), &recorder);
    EXPECT_NE(&ui::progress(), &recorder);
}

} // namespace
