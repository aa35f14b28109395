// The scripted interaction double: it records what was shown, answers from its script and fails loudly
// on a prompt nobody expected.
#include "Print.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedInteraction.h"
#include <gtest/gtest.h>

namespace {

TEST(ScriptedInteraction, RecordsMessagesAndAnswersInOrder)
{
    ui::ScriptedInteraction ask;
    ask.AnswerQuestion("Não", "gravar").AnswerText("abc").AnswerNumber(12.5).AnswerDate(QDate(2026, 1, 2))
        .AnswerPeriod(QDate(2026, 1, 1), QDate(2026, 1, 31)).AnswerPassword("segredo").AnswerSaveFile("/tmp/x.txt");

    ui::interaction().Message(ui::MessageKind::Warning, "Campo obrigatório.");
    EXPECT_EQ(ui::interaction().Question("Deseja gravar?", {"Sim", "Não"}), "Não");
    EXPECT_EQ(ui::interaction().PromptText("Título", "Nome:"), std::optional<QString>("abc"));
    EXPECT_EQ(ui::interaction().PromptNumber("Título", "Valor:"), std::optional<double>(12.5));
    EXPECT_EQ(ui::interaction().PromptDate("Título", "Data:"), std::optional<QDate>(QDate(2026, 1, 2)));
    const auto period = ui::interaction().PromptPeriod("Período");
    ASSERT_TRUE(period);
    EXPECT_EQ(period->second, QDate(2026, 1, 31));
    EXPECT_EQ(ui::interaction().PromptPassword("Senha", "Senha:"), std::optional<QString>("segredo"));
    EXPECT_EQ(ui::interaction().SaveFileName("Salvar"), "/tmp/x.txt");

    EXPECT_EQ(ask.Pending(), 0);
    EXPECT_TRUE(ask.Failures().isEmpty());
    EXPECT_EQ(ask.MessageTexts(), QStringList{"Campo obrigatório."});
    EXPECT_EQ(ask.Messages().first().messageKind, ui::MessageKind::Warning);
    ASSERT_EQ(ask.History().size(), 8);
    EXPECT_EQ(ask.History()[1].buttons, (QStringList{"Sim", "Não"}));
    EXPECT_EQ(ask.History()[6].answer.toString(), "***");   // a typed secret is not kept
}

TEST(ScriptedInteraction, CancelGivesNothing)
{
    ui::ScriptedInteraction ask;
    ask.Cancel(ui::PromptKind::Text).Cancel(ui::PromptKind::Question).Cancel(ui::PromptKind::OpenFile);
    EXPECT_FALSE(ui::interaction().PromptText("T", "Nome:"));
    EXPECT_EQ(ui::interaction().Question("Continuar?", {"Sim", "Não"}), "");
    EXPECT_EQ(ui::interaction().OpenFileName("Abrir"), "");
}

struct Unexpected {
    const char* name;
    std::function<void(ui::ScriptedInteraction&)> script;
    std::function<void()> code;
    const char* failure;
};

TEST(ScriptedInteraction, FailsOnWhatWasNotScripted)
{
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
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.failure)) << c.name << ": " << e.what();
        }
        EXPECT_EQ(seen.size(), 1) << c.name;
        EXPECT_EQ(ask.Failures(), seen) << c.name;
        ask.Clear();
    }
}

TEST(ScriptedInteraction, FailureInsideAGuardedHandlerIsStillRecorded)
{
    ui::ScriptedInteraction ask;
    QStringList handled;
    ui::SetApplicationExceptionHandler([&](const std::exception& e) { handled << e.what(); });
    ui::Guard([] { ui::interaction().PromptNumber("T", "Quantidade:"); });
    ui::SetApplicationExceptionHandler(nullptr);
    ASSERT_EQ(ask.Failures().size(), 1);
    EXPECT_TRUE(ask.Failures().first().contains("Quantidade:"));
    EXPECT_EQ(handled.size(), 1);
}

TEST(ScriptedInteraction, PutsThePreviousServiceBack)
{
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

TEST(ScriptedInteraction, UnusedAnswersAreReported)
{
    QStringList seen;
    {
        ui::ScriptedInteraction ask;
        ask.OnFailure = [&](const QString& why) { seen << why; };
        ask.AnswerQuestion("Sim");
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.first().contains("never asked"));
}

} // namespace
