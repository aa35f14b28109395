// The scripted interaction double: it records what was shown, answers from its script and fails loudly
// on a prompt nobody expected.
#include "support/TextoNoTeste.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedInteraction.h"
#include <gtest/gtest.h>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <QColor>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Runs ui::ScriptedInteraction through ui::interaction(), the way application code prompts, and
// compares the answers and records with the script. Constructing a double makes it the current
// service, and destroying it puts the former one back, so a double has to be alive while the
// prompts run. Prompts take the queued answers in order. A prompt that does not fit the next
// answer throws std::logic_error and is listed in Failures(), and an answer still queued at
// destruction is reported too. Two tests share the table type Unexpected to try the refusals.
TEST(ScriptedInteraction, RecordsMessagesAndAnswersInOrder)
{
    ui::ScriptedInteraction ask;
    // The second argument of AnswerQuestion is a fragment the question has to contain: "gravar" is
    // found in "Deseja gravar?", so the answer is given.
    ask.AnswerQuestion("Não", "gravar").AnswerText("abc").AnswerNumber(12.5).AnswerDate(QDate(2026, 1, 2))
        .AnswerPeriod(QDate(2026, 1, 1), QDate(2026, 1, 31)).AnswerPassword("segredo").AnswerSaveFile("/tmp/x.txt");

    // A message takes no answer from the queue, but it does go into the history.
    ui::interaction().Message(ui::MessageKind::Warning, "Campo obrigatório.");
    EXPECT_EQ(ui::interaction().Question("Deseja gravar?", {"Sim", "Não"}), "Não");
    EXPECT_EQ(ui::interaction().PromptText("Título", "Nome:"), std::optional<QString>("abc"));
    EXPECT_EQ(ui::interaction().PromptNumber("Título", "Valor:"), std::optional<double>(12.5));
    EXPECT_EQ(ui::interaction().PromptDate("Título", "Data:"), std::optional<QDate>(QDate(2026, 1, 2)));
    const auto period = ui::interaction().PromptPeriod("Período");
    // ASSERT and not EXPECT: the test must stop here on an empty optional, because the next check
    // dereferences it.
    ASSERT_TRUE(period);
    EXPECT_EQ(period->second, QDate(2026, 1, 31));
    EXPECT_EQ(ui::interaction().PromptPassword("Senha", "Senha:"), std::optional<QString>("segredo"));
    EXPECT_EQ(ui::interaction().SaveFileName("Salvar"), "/tmp/x.txt");

    EXPECT_EQ(ask.Pending(), 0);
    EXPECT_TRUE(ask.Failures().isEmpty());
    EXPECT_EQ(ask.MessageTexts(), QStringList{"Campo obrigatório."});
    EXPECT_EQ(ask.Messages().first().messageKind, ui::MessageKind::Warning);
    // One message and seven prompts make eight entries in call order: index 0 is the message, 1
    // the question, 6 the password and 7 the file name.
    ASSERT_EQ(ask.History().size(), 8);
    EXPECT_EQ(ask.History()[1].buttons, (QStringList{"Sim", "Não"}));
    EXPECT_EQ(ask.History()[6].answer.toString(), "***");   // a typed secret is not kept
}

// The silent abort's own text, appended by a caller as the cause of an action a message already ended, never
// reaches a box; a box with nothing else to say is not shown.
TEST(ScriptedInteraction, OTextoDoAbortNuncaChegaAUmaCaixa)
{
    // The separator before the abort text goes with it, be it a line break, a space and a line
    // break, or a colon and a space; the sentence's own full stop stays. A message without that
    // text passes unchanged.
    const struct {
        const char* mostrado;
        const char* visto;   // "" = no box
    } casos[] = {
        {"Falha ao salvar cliente\nOperation aborted", "Falha ao salvar cliente"},
        {"Não foi possível Atualizar Reserva de Estoque. \nOperation aborted",
         "Não foi possível Atualizar Reserva de Estoque."},
        {"Falha ao Pesquisar Cliente: Operation aborted", "Falha ao Pesquisar Cliente"},
        {"Operation aborted", ""},
        {"Registro gravado.", "Registro gravado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mostrado);
        // A fresh double for each row, so MessageTexts() holds at most that row's message.
        ui::ScriptedInteraction ask;
        ui::interaction().Message(ui::MessageKind::Information, QString::fromUtf8(c.mostrado));
        // An empty visto expects an empty list, not a list with one empty string: no message may
        // have been recorded at all.
        EXPECT_EQ(ask.MessageTexts(), *c.visto ? QStringList{QString::fromUtf8(c.visto)} : QStringList{});
        EXPECT_EQ(ui::WithoutAbortText(QString::fromUtf8(c.mostrado)), QString::fromUtf8(c.visto));
    }
}

TEST(ScriptedInteraction, CancelGivesNothing)
{
    ui::ScriptedInteraction ask;
    // A cancel is queued like an answer and keeps its place: the first colour prompt gets red and
    // only the second is cancelled.
    ask.Cancel(ui::PromptKind::Text).Cancel(ui::PromptKind::Question).Cancel(ui::PromptKind::OpenFile)
        .AnswerColor(Qt::red).Cancel(ui::PromptKind::Color);
    EXPECT_FALSE(ui::interaction().PromptText("T", "Nome:"));
    // Question and the file prompts return a plain string, so a cancel comes back as an empty one;
    // the prompts that return an optional come back empty instead.
    EXPECT_EQ(ui::interaction().Question("Continuar?", {"Sim", "Não"}), "");
    EXPECT_EQ(ui::interaction().OpenFileName("Abrir"), "");
    EXPECT_EQ(ui::interaction().PromptColor("Cor"), std::optional<QColor>(QColor(Qt::red)));
    EXPECT_FALSE(ui::interaction().PromptColor("Cor"));
}

// One refusal: script loads the double, code then makes the prompt, and failure is a fragment that
// the exception's text has to contain.
struct Unexpected {
    const char* name;
    std::function<void(ui::ScriptedInteraction&)> script;
    std::function<void()> code;
    const char* failure;
};

TEST(ScriptedInteraction, FailsOnWhatWasNotScripted)
{
    // In order: an empty queue, an answer of another kind, a button that is not among those
    // offered, and a question without the expected fragment ("Excluir?" has no "gravar").
    const Unexpected cases[] = {
        {"nothing scripted", [](auto&) {}, [] { ui::interaction().Question("Excluir?", {"Sim", "Não"}); },
         "unexpected question"},
        {"another kind", [](auto& a) { a.AnswerText("x"); },
         [] { ui::interaction().Question("Excluir?", {"Sim", "Não"}); }, "expected a text prompt"},
        {"no such button", [](auto& a) { a.AnswerQuestion("Talvez"); },
         [] { ui::interaction().Question("Excluir?", {"Sim", "Não"}); }, "has no button"},
        {"other question", [](auto& a) { a.AnswerQuestion("Sim", "gravar"); },
         [] { ui::interaction().Question("Excluir?", {"Sim", "Não"}); }, "does not contain"},
    };
    for (const Unexpected& c : cases) {
        ui::ScriptedInteraction ask;
        QStringList seen;
        ask.OnFailure = [&](const QString& why) { seen << why; };
        c.script(ask);
        try {
            c.code();
            // Reached only when the prompt returned without throwing; the row's name tells which
            // case it was.
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.failure)) << c.name << ": " << e.what();
        }
        // One refusal must reach OnFailure exactly once, and with the same text that Failures()
        // keeps.
        EXPECT_EQ(seen.size(), 1) << c.name;
        EXPECT_EQ(ask.Failures(), seen) << c.name;
        // seen is declared after ask and so is destroyed first. OnFailure writes to seen, so the
        // double must have nothing left to report when its destructor runs.
        ask.Clear();
    }
}

TEST(ScriptedInteraction, FailureInsideAGuardedHandlerIsStillRecorded)
{
    ui::ScriptedInteraction ask;
    QStringList handled;
    ui::SetApplicationExceptionHandler([&](const std::exception& e) { handled << e.what(); });
    // Nothing is scripted, so the prompt throws; Guard hands the exception to the application
    // handler instead of letting it out. The code under test may thus swallow the error, and the
    // double's own list is what still shows it.
    ui::Guard([] { ui::interaction().PromptNumber("T", "Quantidade:"); });
    // The handler captures the local handled by reference, so it has to be removed before the test
    // returns.
    ui::SetApplicationExceptionHandler(nullptr);
    ASSERT_EQ(ask.Failures().size(), 1);
    EXPECT_TRUE(ask.Failures().first().contains("Quantidade:"));
    EXPECT_EQ(handled.size(), 1);
}

TEST(ScriptedInteraction, PutsThePreviousServiceBack)
{
    // Addresses are compared, so each check is about which object is current. Leaving the inner
    // scope must give back outer, not the service found at the start.
    ui::Interaction* before = &ui::interaction();
    {
        ui::ScriptedInteraction outer;
        {
            ui::ScriptedInteraction inner;
            EXPECT_EQ(&ui::interaction(), &inner);
        }
        EXPECT_EQ(&ui::interaction(), &outer);
    }
    EXPECT_EQ(&ui::interaction(), before);
}

// A progress window tells each move; the stop is pressed at the move asked for (counted from the request), once,
// and a window that is shown but not modal is recorded as such.
TEST(ScriptedInteraction, HearsTheProgressWindowAndPressesItsStopOnce)
{
    ui::ScriptedInteraction ui;
    QWidget janela;
    janela.setObjectName("fmBarra");
    EXPECT_FALSE(ui.ProgressAdvanced(&janela, "antes", 0, 3)) << "no stop asked";
    // Counting starts here: "antes" is already recorded but does not count, so "um" is move 1 and
    // "dois" is move 2, where ProgressAdvanced returns true.
    ui.StopProgressAt(2);
    janela.show();
    EXPECT_FALSE(ui.ProgressAdvanced(&janela, "um", 1, 3));
    EXPECT_TRUE(ui.ProgressAdvanced(&janela, "dois", 2, 3));
    EXPECT_FALSE(ui.ProgressAdvanced(&janela, "tres", 3, 3)) << "pressed once";
    // The move made before the request is recorded as well, which puts "dois" at index 2.
    ASSERT_EQ(ui.Progress().size(), 4);
    EXPECT_EQ(ui.Progress()[2].window, "fmBarra");
    EXPECT_EQ(ui.Progress()[2].text, "dois");
    EXPECT_EQ(ui.Progress()[2].position, 2);
    EXPECT_EQ(ui.Progress()[2].maximum, 3);
    EXPECT_FALSE(ui.Progress()[0].modal) << "hidden";
    EXPECT_FALSE(ui.Progress()[1].modal) << "shown, not modal";
    // Qt applies a change of modality only when the window is shown again, hence the hide before
    // it and the show after it.
    janela.hide();
    janela.setWindowModality(Qt::ApplicationModal);
    janela.show();
    ui.ProgressAdvanced(&janela, "modal", 3, 3);
    EXPECT_TRUE(ui.Progress().last().modal);
    ui.Clear();
    EXPECT_TRUE(ui.Progress().isEmpty());
}

TEST(ScriptedInteraction, UnusedAnswersAreReported)
{
    // Declared outside the double's scope because the report comes from the destructor, which
    // still writes to this list.
    QStringList seen;
    {
        ui::ScriptedInteraction ask;
        ask.OnFailure = [&](const QString& why) { seen << why; };
        ask.AnswerQuestion("Sim");
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.first().contains("never asked"));
}

TEST(ScriptedInteraction, AnswersTheNewerPromptsAndKeepsNoSecret)
{
    ui::ScriptedInteraction ask;
    // Each prompt below takes the next answer, so this chain has to stay in the order of the
    // calls. The two selection answers differ: one names rows by their text, the other by index.
    ask.AnswerTexts({"a", "b"}).AnswerLogin("maria", "segredo").AnswerMaskedText("ABC-1234")
        .AnswerSelectionTexts({"30", "10"}).AnswerSelection({1}).AnswerChecks({"01", "03"});
    EXPECT_EQ(ui::interaction().PromptTexts("T", {"A:", "B:"}), std::optional<QStringList>(QStringList({"a", "b"})));
    const auto login = ui::interaction().PromptLogin("Liberação");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->second, "segredo");
    EXPECT_EQ(ui::interaction().PromptMaskedText("T", "Placa:", "AAA-9999;1;_"), std::optional<QString>("ABC-1234"));
    const QList<QStringList> rows{{"10", "x"}, {"20", "y"}, {"30", "z"}};
    // "30" is in row 2 and "10" in row 0, yet the result is 0, 2: the rows come back in list
    // order, not in the order scripted. The last argument lets several rows be chosen.
    EXPECT_EQ(ui::interaction().PromptSelection("T", "Itens", {"C", "N"}, rows, true),
              std::optional<QList<int>>(QList<int>({0, 2})));
    EXPECT_EQ(ui::interaction().PromptSelection("T", "Itens", {"C", "N"}, rows, false),
              std::optional<QList<int>>(QList<int>({1})));
    // Only "02" starts checked and the script wants "01" and "03", so item 0 goes on, item 1 goes
    // off and item 2 goes on.
    QList<QPair<int, bool>> toggled;
    EXPECT_EQ(ui::interaction().PromptChecks("T", "Filiais", {"01", "02", "03"}, {"02"},
                                             [&](int i, bool on) { toggled << qMakePair(i, on); }),
              std::optional<QStringList>(QStringList({"01", "03"})));
    EXPECT_EQ(toggled, (QList<QPair<int, bool>>{{0, true}, {1, false}, {2, true}})) << "each change, in list order";
    // The caller received the real password above; the history keeps the user name and masks only
    // the secret.
    EXPECT_EQ(ask.History()[1].answer.toStringList(), (QStringList{"maria", "***"}));
    EXPECT_TRUE(ask.Failures().isEmpty());
}

TEST(ScriptedInteraction, RefusesAnswersThePromptCannotTake)
{
    // Here each answer is of the right kind, and its content is what does not fit: one text for
    // two edits, a row or item that is not in the list, or two rows where the last argument allows
    // one.
    const Unexpected cases[] = {
        {"texts count", [](auto& a) { a.AnswerTexts({"so um"}); },
         [] { ui::interaction().PromptTexts("T", {"A", "B"}); }, "2 edit(s)"},
        {"row not offered", [](auto& a) { a.AnswerSelectionTexts({"99"}); },
         [] { ui::interaction().PromptSelection("T", "Itens", {"C"}, {{"10"}}, true); }, "offers no row"},
        {"two rows for one", [](auto& a) { a.AnswerSelection({0, 1}); },
         [] { ui::interaction().PromptSelection("T", "Itens", {"C"}, {{"10"}, {"20"}}, false); }, "takes one row"},
        {"item not offered", [](auto& a) { a.AnswerChecks({"09"}); },
         [] { ui::interaction().PromptChecks("T", "Filiais", {"01"}, {}); }, "offers no item"},
    };
    for (const Unexpected& c : cases) {
        ui::ScriptedInteraction ask;
        c.script(ask);
        try {
            c.code();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.failure)) << c.name << ": " << e.what();
        }
    }
}

} // namespace
