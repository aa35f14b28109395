/*
 * Passes text through a mask, a letter case or a number format on its way into and out of line
 * edits. MaskEdit keeps Qt's input mask and its own parsed mask in step, and DateEdit adds dates
 * on top of it by way of ParseDate and FormatDate. NumberEdit swaps between a typing text and a
 * display text as the focus comes and goes. Both base edits report user typing to UserEdited and
 * every text change to OnChange through the guard.
 */
#include "Edits.h"
#include "Guard.h"
#include "platform/db/FieldFormat.h"
#include <QFocusEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <optional>
#include <QDate>
#include <QLatin1Char>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStringLiteral>
#include <QWidget>

namespace ui {

namespace {
// Changes typed letters to the edit's case, for unmasked edits.
class CaseValidator : public QValidator {
public:
    CaseValidator(CharCase charCase, QObject* parent) : QValidator(parent), case_(charCase) {}
    State validate(QString& input, int&) const override
    {
        // QValidator may rewrite its input, and the line edit takes the result. Anything but Upper
        // is lowered, so SetCharCase installs no validator for Normal.
        input = case_ == CharCase::Upper ? input.toUpper() : input.toLower();
        return Acceptable;
    }
private:
    CharCase case_;
};
} // namespace

QDate ParseDate(const QString& text)
{
    // The groups are day, month and year; a year of one or three digits does not match.
    static const QRegularExpression re(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    // "49" gives 2049 and "50" gives 1950.
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    // QDate itself turns an impossible day such as 31/02/2024 into an invalid date.
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

QString FormatDate(const QDate& date, bool fullYear)
{
    if (!date.isValid())
        return {};
    return date.toString(fullYear ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy"));
}

// ---- MaskEdit

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt emits textEdited for the user's changes and not for setText, so showing a value from code
    // does not count as typing.
    connect(this, &QLineEdit::textEdited, this, [this] { UserEdited(); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            Guard(OnChange);
    });
}

void MaskEdit::SetEditMask(const QString& mask)
{
    if (mask == maskText_)
        return;
    // The value must be read while the old mask is still in force; it is then laid out again under
    // the new one.
    const QString value = Text();
    maskText_ = mask;
    mask_ = ui::EditMask(mask);
    // Both masks have to describe the same positions, because displayText() is read by the index
    // of mask_.
    setInputMask(mask_.QtInputMask());
    SetText(value);
}

void MaskEdit::SetCharCase(CharCase charCase)
{
    charCase_ = charCase;
    setValidator(charCase == CharCase::Normal ? nullptr : new CaseValidator(charCase, this));
    if (charCase != CharCase::Normal && !IsMasked())
        setText(charCase == CharCase::Upper ? text().toUpper() : text().toLower());
}

QString MaskEdit::EditText() const
{
    // With an input mask, text() drops the blank characters and with them the positions;
    // displayText() keeps them.
    return IsMasked() ? displayText() : text();
}

QString MaskEdit::Text() const
{
    return IsMasked() ? mask_.Text(displayText()) : text();
}

void MaskEdit::SetText(const QString& value)
{
    if (!IsMasked()) {
        setText(charCase_ == CharCase::Upper ? value.toUpper()
                : charCase_ == CharCase::Lower ? value.toLower()
                                               : value);
        return;
    }
    // Qt keeps a blank character where it stands (a space would shift the characters that follow).
    setText(mask_.EditText(value));
}

bool MaskEdit::ValidateEdit() const
{
    return !IsMasked() || mask_.IsValid(displayText());
}

// ---- DateEdit

DateEdit::DateEdit(QWidget* parent) : MaskEdit(parent)
{
    // Every slot is optional, so ValidateEdit accepts a half-typed date; Date() tells whether it
    // is a real one.
    SetEditMask(QStringLiteral("!99/99/99;1;_"));
}

QDate DateEdit::Date() const
{
    return ParseDate(Text());
}

void DateEdit::SetDate(const QDate& date)
{
    SetText(FormatDate(date));
}

// ---- NumberEdit

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    // Two forms may be typed: points for thousands with a decimal comma ("1.234,56"), or a plain
    // decimal point ("1234.56").
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(^-?[\d.]*,?\d*$|^-?\d*\.?\d*$)")),
                                                 this));
    connect(this, &QLineEdit::textEdited, this, [this] { UserEdited(); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            Guard(OnChange);
    });
}

std::optional<double> NumberEdit::Value() const
{
    if (auto v = db::ParseNumber(text()))
        return v;
    // a display format with text around the number (" ,0.00 %") shows it back without that text
    QString t = text().trimmed();
    // "12,50 %" loses " %" here. A text with no digit ends up empty and gives no value. The loop
    // below spares a leading minus or comma, so "-5" and ",5" survive.
    while (!t.isEmpty() && !t.back().isDigit())
        t.chop(1);
    while (!t.isEmpty() && !t.front().isDigit() && t.front() != QLatin1Char('-') && t.front() != QLatin1Char(','))
        t.remove(0, 1);
    return t.isEmpty() ? std::nullopt : db::ParseNumber(t);
}

bool NumberEdit::IsValid() const
{
    return text().trimmed().isEmpty() || Value().has_value();
}

QString NumberEdit::EditingText(double value) const
{
    QString s = db::FixedPointText(db::RoundTo(value, Decimals), Decimals);
    // Zeros are stripped just behind a decimal point: "3.50" becomes "3.5" and "3.00" becomes "3",
    // while a whole "100" keeps its zeros.
    if (!DecimalsAlwaysShown && s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString NumberEdit::ShownText(double value) const
{
    return DisplayFormat.isEmpty() ? EditingText(value) : db::FormatFloat(DisplayFormat, value);
}

void NumberEdit::ShowValue(std::optional<double> value, bool editing)
{
    if (!value)
        setText({});
    else
        setText(editing ? EditingText(*value) : ShownText(*value));
}

void NumberEdit::SetValue(std::optional<double> value)
{
    ShowValue(value, hasFocus());
}

void NumberEdit::focusInEvent(QFocusEvent* event)
{
    // Unreadable text stays as typed, and a read-only edit keeps its display format. The swap
    // comes before the base call, so a select-all done there on focus covers the new text.
    if (const auto v = Value(); v && !isReadOnly())
        ShowValue(v, true);
    QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event)
{
    // The base class emits editingFinished here, so its handlers still see the typed text. Value()
    // is read afterwards and picks up a value they set.
    QLineEdit::focusOutEvent(event);
    if (const auto v = Value())
        ShowValue(v, false);
}

} // namespace ui
