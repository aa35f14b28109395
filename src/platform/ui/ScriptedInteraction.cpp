/*
 * Stands in for the person at the screen: a test queues answers in advance, and each prompt takes
 * the next one instead of opening a dialog. The Answer methods and Cancel append to the script
 * through Push, while the prompts record what was shown in the history and then call Take, which
 * checks that the front answer fits. Any mismatch goes to Fail, which throws. Messages and
 * progress steps are only recorded and use up no answer. Answers must be queued in the order the
 * code will ask for them.
 */
#include "ScriptedInteraction.h"
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <functional>
#include <optional>
#include <utility>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace ui {

// Names a kind for the failure texts. The switch has no default case, so compilers that warn about
// unhandled enumerators can point out a kind added later; the last return covers values outside
// the enumeration.
QString PromptKindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Message: return "message";
    case PromptKind::Question: return "question";
    case PromptKind::Text: return "text prompt";
    case PromptKind::Password: return "password prompt";
    case PromptKind::Number: return "number prompt";
    case PromptKind::Date: return "date prompt";
    case PromptKind::Period: return "period prompt";
    case PromptKind::OpenFile: return "open-file dialog";
    case PromptKind::SaveFile: return "save-file dialog";
    case PromptKind::Texts: return "texts prompt";
    case PromptKind::Login: return "login prompt";
    case PromptKind::MaskedText: return "masked text prompt";
    case PromptKind::Selection: return "selection";
    case PromptKind::Checks: return "check list";
    case PromptKind::Printer: return "printer set-up";
    case PromptKind::Color: return "colour dialog";
    }
    return "prompt";
}

// Remembers the service in use before installing itself, so that the destructor can put it back;
// the initializer has to run before SetInteraction, or it would remember this object.
ScriptedInteraction::ScriptedInteraction() : previous_(&interaction())
{
    SetInteraction(this);
}

ScriptedInteraction::~ScriptedInteraction()
{
    // Restores the earlier service only while this one is still in use; a service installed later
    // stays in place.
    if (&interaction() == this)
        SetInteraction(previous_ == this ? nullptr : previous_);
    // Answers left over mean the code asked less than the test expected. This calls OnFailure
    // directly and not Fail, because an exception leaving a destructor would end the program.
    if (!script_.empty() && OnFailure)
        OnFailure(QString("%1 scripted answer(s) never asked for (next: %2)")
                      .arg(script_.size())
                      .arg(PromptKindName(script_.front().kind)));
}

// Every queued answer passes through here. A null value stands for a cancelled prompt, and an
// empty textContains accepts any text. Returning *this lets a test chain its answers in one
// expression.
ScriptedInteraction& ScriptedInteraction::Push(PromptKind kind, QVariant value, QString textContains)
{
    script_.push_back({kind, std::move(value), std::move(textContains), {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::AnswerQuestion(const QString& caption, const QString& textContains)
{
    return Push(PromptKind::Question, caption, textContains);
}
ScriptedInteraction& ScriptedInteraction::AnswerText(const QString& value) { return Push(PromptKind::Text, value); }
ScriptedInteraction& ScriptedInteraction::AnswerPassword(const QString& value)
{
    return Push(PromptKind::Password, value);
}
ScriptedInteraction& ScriptedInteraction::AnswerNumber(double value) { return Push(PromptKind::Number, value); }
ScriptedInteraction& ScriptedInteraction::AnswerDate(const QDate& value) { return Push(PromptKind::Date, value); }
ScriptedInteraction& ScriptedInteraction::AnswerColor(const QColor& color) { return Push(PromptKind::Color, color); }
ScriptedInteraction& ScriptedInteraction::AnswerPeriod(const QDate& from, const QDate& to)
{
    // The order counts: PromptPeriod reads element 0 as the start and element 1 as the end.
    return Push(PromptKind::Period, QVariantList{from, to});
}
ScriptedInteraction& ScriptedInteraction::AnswerOpenFile(const QString& path)
{
    return Push(PromptKind::OpenFile, path);
}
ScriptedInteraction& ScriptedInteraction::AnswerSaveFile(const QString& path)
{
    return Push(PromptKind::SaveFile, path);
}
ScriptedInteraction& ScriptedInteraction::AnswerTexts(const QStringList& values)
{
    return Push(PromptKind::Texts, values);
}
ScriptedInteraction& ScriptedInteraction::AnswerLogin(const QString& user, const QString& password)
{
    return Push(PromptKind::Login, QStringList{user, password});
}
ScriptedInteraction& ScriptedInteraction::AnswerPrinter(const PrintOptions& options)
{
    // The options are kept in a list of their own and the script carries only their index, so the
    // first printer answer is queued as 0 and the second as 1. Entries must not be removed from
    // the list while an answer still refers to them.
    printerAnswers_.push_back(options);
    return Push(PromptKind::Printer, int(printerAnswers_.size() - 1));
}

bool ScriptedInteraction::SelectPrinter(PrintOptions& options)
{
    // The entry goes into the history before Take runs, here and in the other prompts, so a prompt
    // that fails for lack of a fitting answer can still be seen there.
    history_ << Shown{PromptKind::Printer, MessageKind::Information, options.Printer, {}, {}, {}, {}};
    Reply reply = Take(PromptKind::Printer, options.Printer);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return false;
    // Overwrites all of the caller's options, not just the printer; on a cancel they are left
    // untouched.
    options = printerAnswers_.at(size_t(reply.value.toInt()));
    return true;
}

ScriptedInteraction& ScriptedInteraction::AnswerMaskedText(const QString& value)
{
    return Push(PromptKind::MaskedText, value);
}
// Rows are wrapped in a map under "rows", and AnswerSelectionTexts uses "texts", so
// PromptSelection can tell indexes from captions. An empty list is still an answer, confirming
// with no row chosen, unlike Cancel.
ScriptedInteraction& ScriptedInteraction::AnswerSelection(const QList<int>& rows)
{
    QVariantList list;
    for (int r : rows)
        list << r;
    return Push(PromptKind::Selection, QVariantMap{{"rows", list}});
}
// Chooses rows by the text of their first column, which keeps a test valid when the row order
// changes.
ScriptedInteraction& ScriptedInteraction::AnswerSelectionTexts(const QStringList& firstColumn)
{
    return Push(PromptKind::Selection, QVariantMap{{"texts", firstColumn}});
}
ScriptedInteraction& ScriptedInteraction::AnswerChecks(const QStringList& ticked)
{
    return Push(PromptKind::Checks, ticked);
}
// The null value makes the matching prompt return its cancelled result: std::nullopt, "" for
// questions and file dialogs, false for the printer.
ScriptedInteraction& ScriptedInteraction::Cancel(PromptKind kind) { return Push(kind, QVariant()); }
// Attaches an action to the answer queued last, run when that answer is taken and before the
// prompt returns. It lets a test do something while the prompt would be open. A second call for
// the same answer replaces the first action.
ScriptedInteraction& ScriptedInteraction::Meanwhile(std::function<void()> typing)
{
    if (script_.empty())
        Fail("Meanwhile needs an answer before it");
    script_.back().meanwhile = std::move(typing);
    return *this;
}

// Counts from the steps already recorded: with 5 in the list, StopProgressAt(2) sets the target to
// 7, so the second step from now reports the stop. Zero or a negative number disarms it.
ScriptedInteraction& ScriptedInteraction::StopProgressAt(int move)
{
    stopAt_ = move > 0 ? int(progress_.size()) + move : 0;
    return *this;
}

bool ScriptedInteraction::ProgressAdvanced(QWidget* window, const QString& text, int position, int maximum)
{
    ProgressShown p;
    // Only the name is copied, so the record stays readable after the window is gone.
    p.window = window ? window->objectName() : QString();
    p.text = text;
    p.position = position;
    p.maximum = maximum;
    // modal: nothing else of the application takes a click while it shows
    p.modal = window && window->isVisible() && QApplication::activeModalWidget() == window;
    progress_ << p;
    // The step has just been added, so the size is its number counted from 1. The target is reset
    // before returning, which makes the stop happen once.
    if (stopAt_ > 0 && int(progress_.size()) == stopAt_) {
        stopAt_ = 0;
        return true;
    }
    return false;
}

// Returns copies, oldest first, of the plain messages; questions and prompts are left out.
QList<Shown> ScriptedInteraction::Messages() const
{
    QList<Shown> out;
    for (const Shown& s : history_)
        if (s.kind == PromptKind::Message)
            out << s;
    return out;
}

QStringList ScriptedInteraction::MessageTexts() const
{
    QStringList out;
    for (const Shown& s : Messages())
        out << s.text;
    return out;
}

QString ScriptedInteraction::LastMessage() const
{
    const auto messages = Messages();
    return messages.isEmpty() ? QString() : messages.last().text;
}

// Drops queued answers and records but keeps the printer options, OnFailure and the installed
// service. Later printer answers still get the right index, since it is taken from the size of
// that list. The stop target must go too, because it is counted against the progress list emptied
// here.
void ScriptedInteraction::Clear()
{
    script_.clear();
    history_.clear();
    failures_.clear();
    progress_.clear();
    stopAt_ = 0;
}

// Never returns normally: it notes the reason, tells OnFailure and throws. Callers depend on that,
// since the lines after a Fail assume the check passed; Take, for one, would otherwise read the
// front of an empty script. The reason is stored first, so it remains in the list even when the
// code under test catches the exception.
void ScriptedInteraction::Fail(const QString& why)
{
    failures_ << why;
    if (OnFailure)
        OnFailure(why);
    throw std::logic_error(why.toStdString());
}

// Hands out the next answer after checking its kind and, if one was given, the text it must find
// in the prompt. A failed check throws before the answer is removed, so it stays at the front of
// the script.
ScriptedInteraction::Reply ScriptedInteraction::Take(PromptKind kind, const QString& text)
{
    // Cancelling applies only once the script is used up; a queued answer of the wrong kind still
    // fails.
    if (script_.empty() && CancelUnscripted)
        return Reply{kind, QVariant(), {}};
    if (script_.empty())
        Fail(QString("unexpected %1: \"%2\"").arg(PromptKindName(kind), text));
    Reply reply = script_.front();
    if (reply.kind != kind)
        Fail(QString("expected a %1 but the code showed a %2: \"%3\"")
                 .arg(PromptKindName(reply.kind), PromptKindName(kind), text));
    if (!reply.textContains.isEmpty() && !text.contains(reply.textContains))
        Fail(QString("the %1 \"%2\" does not contain \"%3\"").arg(PromptKindName(kind), text, reply.textContains));
    // Removed before the action runs, so a prompt that the action itself brings up takes the
    // following answer and not this one again. That is also why reply is a copy: the front element
    // no longer exists here.
    script_.pop_front();
    if (reply.meanwhile)
        reply.meanwhile();
    return reply;
}

// What the boxes on the screen would show (WithoutAbortText), so that a test sees what a user reads.
void ScriptedInteraction::Message(MessageKind kind, const QString& message, const QString& title)
{
    const QString text = WithoutAbortText(message);
    // A text that is empty after the trimming leaves no entry, just as no box would be shown.
    if (!text.isEmpty())
        history_ << Shown{PromptKind::Message, kind, text, title, {}, {}, {}};
}

QString ScriptedInteraction::Question(const QString& question, const QStringList& buttons, const QString& title)
{
    const QString text = WithoutAbortText(question);
    history_ << Shown{PromptKind::Question, MessageKind::Information, text, title, buttons, {}, {}};
    // With no script left, a question gets the most negative button it offers: "Não", else
    // "Cancelar", else the last one. For buttons "Sim", "Não", "Cancelar" the result is "Não". A
    // question without buttons goes on to Take, whose null reply gives "".
    if (script_.empty() && CancelUnscripted && !buttons.isEmpty()) {
        const QString caption = buttons.contains("Não")        ? QString("Não")
                                : buttons.contains("Cancelar") ? QString("Cancelar")
                                                               : buttons.last();
        history_.last().answer = caption;
        return caption;
    }
    Reply reply = Take(PromptKind::Question, text);
    const QString caption = reply.value.toString();
    // The caption must equal one of the buttons exactly, including case, so a test cannot choose
    // what a user could not press. A cancel carries no caption and skips the check.
    if (!reply.value.isNull() && !buttons.contains(caption))
        Fail(QString("the question \"%1\" has no button \"%2\" (buttons: %3)").arg(text, caption, buttons.join(", ")));
    history_.last().answer = reply.value;
    return reply.value.isNull() ? QString() : caption;
}

std::optional<QString> ScriptedInteraction::PromptText(const QString& title, const QString& label, const QString& initial)
{
    // The proposed text is kept in the entry, so a test can check what the edit started with.
    history_ << Shown{PromptKind::Text, MessageKind::Information, label, title, {}, {initial}, {}};
    Reply reply = Take(PromptKind::Text, label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.toString();
}

std::optional<QString> ScriptedInteraction::PromptPassword(const QString& title, const QString& label)
{
    history_ << Shown{PromptKind::Password, MessageKind::Information, label, title, {}, {}, {}};
    Reply reply = Take(PromptKind::Password, label);
    // A typed secret is not kept in the history.
    if (reply.value.isNull())
        return std::nullopt;
    // Set only for a real answer; after a cancel the entry's answer stays empty.
    history_.last().answer = QStringLiteral("***");
    return reply.value.toString();
}

std::optional<double> ScriptedInteraction::PromptNumber(const QString& title, const QString& label, double, int)
{
    history_ << Shown{PromptKind::Number, MessageKind::Information, label, title, {}, {}, {}};
    Reply reply = Take(PromptKind::Number, label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.toDouble();
}

std::optional<QColor> ScriptedInteraction::PromptColor(const QString& title, const QColor&)
{
    // This prompt has no label, so the title serves as the text that textContains and the failure
    // messages refer to; periods, logins and file dialogs do the same.
    history_ << Shown{PromptKind::Color, MessageKind::Information, title, title, {}, {}, {}};
    Reply reply = Take(PromptKind::Color, title);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.value<QColor>();
}

std::optional<QDate> ScriptedInteraction::PromptDate(const QString& title, const QString& label, const QDate&)
{
    history_ << Shown{PromptKind::Date, MessageKind::Information, label, title, {}, {}, {}};
    Reply reply = Take(PromptKind::Date, label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.toDate();
}

std::optional<std::pair<QDate, QDate>> ScriptedInteraction::PromptPeriod(const QString& title, const QDate&,
                                                                         const QDate&)
{
    history_ << Shown{PromptKind::Period, MessageKind::Information, title, title, {}, {}, {}};
    Reply reply = Take(PromptKind::Period, title);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    const QVariantList pair = reply.value.toList();
    return std::make_pair(pair.value(0).toDate(), pair.value(1).toDate());
}

std::optional<QStringList> ScriptedInteraction::PromptTexts(const QString& title, const QStringList& labels,
                                                           const QStringList&)
{
    history_ << Shown{PromptKind::Texts, MessageKind::Information, labels.join(" / "), title, {}, labels, {}};
    // Labels "Name" and "City" are matched as "Name / City", so textContains can look for either
    // one.
    Reply reply = Take(PromptKind::Texts, labels.join(" / "));
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    const QStringList values = reply.value.toStringList();
    // One text per edit is required, so a caller may index the result by label without checking
    // its size.
    if (values.size() != labels.size())
        Fail(QString("the texts prompt \"%1\" has %2 edit(s), the answer %3 text(s)")
                 .arg(labels.join(" / ")).arg(labels.size()).arg(values.size()));
    return values;
}

std::optional<std::pair<QString, QString>> ScriptedInteraction::PromptLogin(const QString& title)
{
    history_ << Shown{PromptKind::Login, MessageKind::Information, title, title, {}, {}, {}};
    Reply reply = Take(PromptKind::Login, title);
    if (reply.value.isNull())
        return std::nullopt;
    const QStringList pair = reply.value.toStringList();
    // the user is kept, the typed secret is not
    history_.last().answer = QStringList{pair.value(0), QStringLiteral("***")};
    return std::make_pair(pair.value(0), pair.value(1));
}

std::optional<QString> ScriptedInteraction::PromptMaskedText(const QString& title, const QString& label,
                                                             const QString& mask, const QString&)
{
    // The mask is recorded but not applied: the scripted text comes back exactly as queued, so a
    // test has to write it in the form the mask would give.
    history_ << Shown{PromptKind::MaskedText, MessageKind::Information, label, title, {}, {mask}, {}};
    Reply reply = Take(PromptKind::MaskedText, label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.toString();
}

std::optional<QList<int>> ScriptedInteraction::PromptSelection(const QString& title, const QString& label,
                                                               const QStringList&, const QList<QStringList>& rows,
                                                               bool multiple, int)
{
    QStringList first;
    // Only the first column is kept, for the history and for finding rows by text; value(0) gives
    // an empty text for a row without columns.
    for (const QStringList& row : rows)
        first << row.value(0);
    history_ << Shown{PromptKind::Selection, MessageKind::Information, label, title, {}, first, {}};
    // Falls back to the title when there is no label, so textContains still has something to
    // match.
    Reply reply = Take(PromptKind::Selection, label.isEmpty() ? title : label);
    if (reply.value.isNull())
        return std::nullopt;
    const QVariantMap answer = reply.value.toMap();
    QList<int> chosen;
    if (answer.contains("texts")) {
        for (const QString& text : answer.value("texts").toStringList()) {
            // Finds the first row with that text, so of several rows with equal first columns only
            // the first can be chosen this way; use AnswerSelection for the others.
            const int row = int(first.indexOf(text));
            if (row < 0)
                Fail(QString("the selection \"%1\" offers no row \"%2\"").arg(label, text));
            chosen << row;
        }
    } else {
        for (const QVariant& v : answer.value("rows").toList()) {
            const int row = v.toInt();
            if (row < 0 || row >= rows.size())
                Fail(QString("the selection \"%1\" has no row %2").arg(label).arg(row));
            chosen << row;
        }
    }
    // Gives the row order that the interface promises and drops repeats: an answer of 2, 0, 2
    // becomes 0, 2. The sort must come first, as std::unique only removes equal neighbours.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    // Checked after the repeats are gone, so naming the same row twice still counts as one.
    if (!multiple && chosen.size() > 1)
        Fail(QString("the selection \"%1\" takes one row, the answer %2").arg(label).arg(chosen.size()));
    QVariantList kept;
    for (int r : chosen)
        kept << r;
    // Stores the final indexes, so the history looks the same whether the answer was given by row
    // or by text.
    history_.last().answer = kept;
    return chosen;
}

std::optional<QStringList> ScriptedInteraction::PromptChecks(const QString& title, const QString& label,
                                                             const QStringList& items, const QStringList& checked,
                                                             const std::function<void(int, bool)>& toggled)
{
    history_ << Shown{PromptKind::Checks, MessageKind::Information, label, title, {}, items, {}};
    Reply reply = Take(PromptKind::Checks, label.isEmpty() ? title : label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    const QStringList ticked = reply.value.toStringList();
    for (const QString& t : ticked)
        if (!items.contains(t))
            Fail(QString("the check list \"%1\" offers no item \"%2\"").arg(label, t));
    QStringList result;
    for (int i = 0; i < items.size(); ++i) {
        const bool now = ticked.contains(items[i]);
        // Reports only marks that differ from the starting state. With items A, B, C, A checked at
        // first and C as the answer, it calls toggled(0, false) and toggled(2, true) and returns
        // just C. Calls come in list order, whatever order the answer was written in.
        if (now != checked.contains(items[i]) && toggled)
            toggled(i, now);
        if (now)
            result << items[i];
    }
    return result;
}

QString ScriptedInteraction::OpenFileName(const QString& title, const QString&, const QString&)
{
    history_ << Shown{PromptKind::OpenFile, MessageKind::Information, title, title, {}, {}, {}};
    Reply reply = Take(PromptKind::OpenFile, title);
    history_.last().answer = reply.value;
    // A cancel is a null value, which toString turns into the empty string the interface uses for
    // it.
    return reply.value.toString();
}

QString ScriptedInteraction::SaveFileName(const QString& title, const QString& folder, const QString& filter)
{
    // Folder and filter are kept, in that order, so a test can check the proposed name and file
    // types. The scripted path is returned as it is, with no extension added.
    history_ << Shown{PromptKind::SaveFile, MessageKind::Information, title, title, {}, {folder, filter}, {}};
    Reply reply = Take(PromptKind::SaveFile, title);
    history_.last().answer = reply.value;
    return reply.value.toString();
}

} // namespace ui
