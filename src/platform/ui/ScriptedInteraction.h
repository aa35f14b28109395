#pragma once
// A double of the interaction service for tests: records every message and prompt, answers prompts from a
// queue given in advance, and fails (std::logic_error, plus the OnFailure callback) on a prompt it was not
// told to expect. It installs itself while it lives and puts the previous service back on destruction.
#include "Interaction.h"
#include <QVariant>
#include <deque>
#include <vector>
#include <functional>
#include <optional>
#include <utility>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

enum class PromptKind { Message, Question, Text, Password, Number, Date, Period, OpenFile, SaveFile, Texts, Login,
                        MaskedText, Selection, Checks, Printer, Color };

// One thing the code showed or asked.
struct Shown {
    PromptKind kind;
    MessageKind messageKind = MessageKind::Information;   // for messages
    QString text;                                          // message, question or label
    QString title;
    QStringList buttons;                                   // for questions
    QStringList items;                                     // labels, rows (first column), items, the mask or the text offered; a save dialog's folder or name and filter
    QVariant answer;                                       // what the double answered (null when cancelled)
};

// One move of a progress window: its name, text and bar, and whether it was the modal window on top then.
struct ProgressShown {
    QString window;
    QString text;
    int position = 0, maximum = 0;
    bool modal = false;
};

class ScriptedInteraction : public Interaction {
public:
    ScriptedInteraction();
    ~ScriptedInteraction() override;

    // ---- the script (answers are used in order; each must match the kind of prompt asked)
    // Answers the next question with this caption; when textContains is given the question must contain it.
    ScriptedInteraction& AnswerQuestion(const QString& caption, const QString& textContains = {});
    ScriptedInteraction& AnswerText(const QString& value);
    ScriptedInteraction& AnswerPassword(const QString& value);
    ScriptedInteraction& AnswerNumber(double value);
    ScriptedInteraction& AnswerDate(const QDate& value);
    ScriptedInteraction& AnswerPeriod(const QDate& from, const QDate& to);
    ScriptedInteraction& AnswerOpenFile(const QString& path);
    ScriptedInteraction& AnswerSaveFile(const QString& path);
    ScriptedInteraction& AnswerTexts(const QStringList& values);          // one per label, in order
    ScriptedInteraction& AnswerLogin(const QString& user, const QString& password);
    ScriptedInteraction& AnswerMaskedText(const QString& value);          // the text as the edit gives it back
    ScriptedInteraction& AnswerSelection(const QList<int>& rows);         // row indexes
    // Rows chosen by the text of their first column (each must be offered).
    ScriptedInteraction& AnswerSelectionTexts(const QStringList& firstColumn);
    // The items ticked when confirmed: every mark that changes is toggled first, in list order, as a user's
    // clicks would (each must be offered).
    ScriptedInteraction& AnswerChecks(const QStringList& ticked);
    // The printer set-up dialog: the options as the user leaves them.
    ScriptedInteraction& AnswerPrinter(const PrintOptions& options);
    ScriptedInteraction& AnswerColor(const QColor& color);
    ScriptedInteraction& Cancel(PromptKind kind);          // the next prompt of that kind is cancelled
    // What the user does inside the prompt answered last (types in its grid, changes rows): runs when that
    // prompt is shown, before its answer is given.
    ScriptedInteraction& Meanwhile(std::function<void()> typing);

    // The stop of the progress window is pressed at its n-th move from now (1 = when it shows); 0 = never.
    ScriptedInteraction& StopProgressAt(int move);

    // ---- what happened
    const QList<ProgressShown>& Progress() const { return progress_; }   // every move of a progress window
    const QList<Shown>& History() const { return history_; }
    QList<Shown> Messages() const;                        // only the messages
    QStringList MessageTexts() const;
    QString LastMessage() const;                          // "" when none
    int Pending() const { return int(script_.size()); }   // answers not used yet
    const QStringList& Failures() const { return failures_; }
    void Clear();                                         // forgets history, script and failures

    // Called with the text of each failure before it is thrown (a test can ADD_FAILURE here).
    std::function<void(const QString&)> OnFailure;
    // A walk over many commands: with the script empty, a prompt is cancelled and a question answered "Não" (or
    // "Cancelar", else its last button) instead of failing; each is still recorded.
    bool CancelUnscripted = false;

    void Message(MessageKind kind, const QString& text, const QString& title = {}) override;
    QString Question(const QString& text, const QStringList& buttons, const QString& title = {}) override;
    std::optional<QString> PromptText(const QString& title, const QString& label, const QString& initial = {}) override;
    std::optional<QString> PromptPassword(const QString& title, const QString& label) override;
    std::optional<double> PromptNumber(const QString& title, const QString& label, double initial = 0,
                                       int decimals = 2) override;
    std::optional<QDate> PromptDate(const QString& title, const QString& label, const QDate& initial = {}) override;
    std::optional<std::pair<QDate, QDate>> PromptPeriod(const QString& title, const QDate& from = {},
                                                        const QDate& to = {}) override;
    std::optional<QStringList> PromptTexts(const QString& title, const QStringList& labels,
                                           const QStringList& initial = {}) override;
    std::optional<std::pair<QString, QString>> PromptLogin(const QString& title) override;
    std::optional<QString> PromptMaskedText(const QString& title, const QString& label, const QString& mask,
                                            const QString& initial = {}) override;
    std::optional<QList<int>> PromptSelection(const QString& title, const QString& label, const QStringList& headers,
                                              const QList<QStringList>& rows, bool multiple,
                                              int current = -1) override;
    std::optional<QStringList> PromptChecks(const QString& title, const QString& label, const QStringList& items,
                                            const QStringList& checked,
                                            const std::function<void(int, bool)>& toggled = {}) override;
    std::optional<QColor> PromptColor(const QString& title, const QColor& initial = {}) override;
    QString OpenFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) override;
    QString SaveFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) override;
    bool SelectPrinter(PrintOptions& options) override;
    bool ProgressAdvanced(QWidget* window, const QString& text, int position, int maximum) override;

private:
    struct Reply {
        PromptKind kind{};
        QVariant value{};      // null = cancel
        QString textContains{};
        std::function<void()> meanwhile{};
    };
    ScriptedInteraction& Push(PromptKind kind, QVariant value, QString textContains = {});
    // Takes the next reply for a prompt of this kind or fails.
    Reply Take(PromptKind kind, const QString& text);
    [[noreturn]] void Fail(const QString& why);

    Interaction* previous_;
    std::deque<Reply> script_;
    std::vector<PrintOptions> printerAnswers_;
    QList<Shown> history_;
    QStringList failures_;
    QList<ProgressShown> progress_;
    int stopAt_ = 0;   // index into progress_ + 1 of the move that presses the stop
};

QString PromptKindName(PromptKind kind);

} // namespace ui
