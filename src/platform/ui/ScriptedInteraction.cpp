#include "ScriptedInteraction.h"
#include <stdexcept>

namespace ui {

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
    }
    return "prompt";
}

ScriptedInteraction::ScriptedInteraction() : previous_(&interaction())
{
    SetInteraction(this);
}

ScriptedInteraction::~ScriptedInteraction()
{
    if (&interaction() == this)
        SetInteraction(previous_ == this ? nullptr : previous_);
    if (!script_.empty() && OnFailure)
        OnFailure(QString("%1 scripted answer(s) never asked for (next: %2)")
                      .arg(script_.size())
                      .arg(PromptKindName(script_.front().kind)));
}

ScriptedInteraction& ScriptedInteraction::Push(PromptKind kind, QVariant value, QString textContains)
{
    script_.push_back({kind, std::move(value), std::move(textContains)});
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
ScriptedInteraction& ScriptedInteraction::AnswerPeriod(const QDate& from, const QDate& to)
{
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
ScriptedInteraction& ScriptedInteraction::Cancel(PromptKind kind) { return Push(kind, QVariant()); }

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

void ScriptedInteraction::Clear()
{
    script_.clear();
    history_.clear();
    failures_.clear();
}

void ScriptedInteraction::Fail(const QString& why)
{
    failures_ << why;
    if (OnFailure)
        OnFailure(why);
    throw std::logic_error(why.toStdString());
}

ScriptedInteraction::Reply ScriptedInteraction::Take(PromptKind kind, const QString& text)
{
    if (script_.empty())
        Fail(QString("unexpected %1: \"%2\"").arg(PromptKindName(kind), text));
    Reply reply = script_.front();
    if (reply.kind != kind)
        Fail(QString("expected a %1 but the code showed a %2: \"%3\"")
                 .arg(PromptKindName(reply.kind), PromptKindName(kind), text));
    if (!reply.textContains.isEmpty() && !text.contains(reply.textContains))
        Fail(QString("the %1 \"%2\" does not contain \"%3\"").arg(PromptKindName(kind), text, reply.textContains));
    script_.pop_front();
    return reply;
}

void ScriptedInteraction::Message(MessageKind kind, const QString& text, const QString& title)
{
    history_ << Shown{PromptKind::Message, kind, text, title, {}, {}};
}

QString ScriptedInteraction::Question(const QString& text, const QStringList& buttons, const QString& title)
{
    history_ << Shown{PromptKind::Question, MessageKind::Information, text, title, buttons, {}};
    Reply reply = Take(PromptKind::Question, text);
    const QString caption = reply.value.toString();
    if (!reply.value.isNull() && !buttons.contains(caption))
        Fail(QString("the question \"%1\" has no button \"%2\" (buttons: %3)").arg(text, caption, buttons.join(", ")));
    history_.last().answer = reply.value;
    return reply.value.isNull() ? QString() : caption;
}

std::optional<QString> ScriptedInteraction::PromptText(const QString& title, const QString& label, const QString&)
{
    history_ << Shown{PromptKind::Text, MessageKind::Information, label, title, {}, {}};
    Reply reply = Take(PromptKind::Text, label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.toString();
}

std::optional<QString> ScriptedInteraction::PromptPassword(const QString& title, const QString& label)
{
    history_ << Shown{PromptKind::Password, MessageKind::Information, label, title, {}, {}};
    Reply reply = Take(PromptKind::Password, label);
    // A typed secret is not kept in the history.
    if (reply.value.isNull())
        return std::nullopt;
    history_.last().answer = QStringLiteral("***");
    return reply.value.toString();
}

std::optional<double> ScriptedInteraction::PromptNumber(const QString& title, const QString& label, double, int)
{
    history_ << Shown{PromptKind::Number, MessageKind::Information, label, title, {}, {}};
    Reply reply = Take(PromptKind::Number, label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.toDouble();
}

std::optional<QDate> ScriptedInteraction::PromptDate(const QString& title, const QString& label, const QDate&)
{
    history_ << Shown{PromptKind::Date, MessageKind::Information, label, title, {}, {}};
    Reply reply = Take(PromptKind::Date, label);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    return reply.value.toDate();
}

std::optional<std::pair<QDate, QDate>> ScriptedInteraction::PromptPeriod(const QString& title, const QDate&,
                                                                         const QDate&)
{
    history_ << Shown{PromptKind::Period, MessageKind::Information, title, title, {}, {}};
    Reply reply = Take(PromptKind::Period, title);
    history_.last().answer = reply.value;
    if (reply.value.isNull())
        return std::nullopt;
    const QVariantList pair = reply.value.toList();
    return std::make_pair(pair.value(0).toDate(), pair.value(1).toDate());
}

QString ScriptedInteraction::OpenFileName(const QString& title, const QString&, const QString&)
{
    history_ << Shown{PromptKind::OpenFile, MessageKind::Information, title, title, {}, {}};
    Reply reply = Take(PromptKind::OpenFile, title);
    history_.last().answer = reply.value;
    return reply.value.toString();
}

QString ScriptedInteraction::SaveFileName(const QString& title, const QString&, const QString&)
{
    history_ << Shown{PromptKind::SaveFile, MessageKind::Information, title, title, {}, {}};
    Reply reply = Take(PromptKind::SaveFile, title);
    history_.last().answer = reply.value;
    return reply.value.toString();
}

} // namespace ui
