/*
 * Parses a mask string into a flat list of items, one per position of the edit text, and answers
 * every later question by walking that list beside a string. Index i therefore means the same
 * position in the edit text and in items_. The constructor fills the list and the const methods
 * just read it. EditText turns a stored value into the shown text and Text turns shown text back
 * into a value. QtInputMask and DateTimeFormat translate the same list into Qt's input mask and
 * date format languages.
 */
#include "EditMask.h"
#include <QStringList>
#include <algorithm>
#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>

namespace ui {

namespace {
bool IsSlotLetter(QChar c)
{
    // The list is spaced out for reading, so it contains a space too; the second test keeps a
    // space in a mask a literal.
    return QStringLiteral("0 9 # L l A a C c").contains(c) && c != QLatin1Char(' ');
}

// Splits at unescaped semicolons.
QStringList SplitParts(const QString& mask)
{
    // One empty part from the start keeps parts.last() valid and gives an empty mask an empty
    // body.
    QStringList parts{QString()};
    for (int i = 0; i < mask.size(); ++i) {
        if (mask[i] == QLatin1Char('\\') && i + 1 < mask.size()) {
            parts.last() += mask[i];
            // The backslash is copied along with its character: "\;" does not end the part, and
            // the constructor still sees the escape and decodes it.
            parts.last() += mask[++i];
        } else if (mask[i] == QLatin1Char(';')) {
            parts << QString();
        } else {
            parts.last() += mask[i];
        }
    }
    return parts;
}
} // namespace

EditMask::EditMask(const QString& mask)
{
    QStringList parts = SplitParts(mask);
    const QString body = parts.value(0);
    // A missing or empty part leaves the member's default, and any text other than "0" keeps the
    // literals.
    if (parts.size() > 1 && !parts[1].isEmpty())
        saveLiterals_ = parts[1] != QLatin1String("0");
    if (parts.size() > 2 && !parts[2].isEmpty())
        blank_ = parts[2][0];
    Case letterCase = Case::None;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == QLatin1Char('!')) {
            // The "!" takes no position and holds for the whole mask, wherever it stands in the
            // body.
            leadingBlanks_ = true;
        } else if (c == QLatin1Char('<') && i + 1 < body.size() && body[i + 1] == QLatin1Char('>')) {
            // The pair is tested ahead of the lone "<" and ">", which would read it as lower case
            // and then upper case.
            letterCase = Case::None;
            ++i;
        } else if (c == QLatin1Char('>')) {
            letterCase = Case::Upper;
        } else if (c == QLatin1Char('<')) {
            letterCase = Case::Lower;
        } else if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            // An escaped slot letter becomes a literal: "\0" shows a plain 0. A backslash that
            // ends the body has nothing to escape and is kept as a literal itself.
            items_.push_back({false, body[++i], false, Case::None});
        } else if (c == QLatin1Char('_')) {
            items_.push_back({false, QLatin1Char(' '), false, Case::None});
        } else if (IsSlotLetter(c)) {
            const bool required = c == QLatin1Char('0') || c == QLatin1Char('L') || c == QLatin1Char('A') ||
                                  c == QLatin1Char('C');
            // The case in force is copied into the slot, so a later ">" or "<" affects just the
            // slots after it.
            items_.push_back({true, c, required, letterCase});
        } else {
            items_.push_back({false, c, false, Case::None});
        }
    }
}

int EditMask::SlotCount() const
{
    return int(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.slot; }));
}

bool EditMask::Fits(const Item& item, QChar c)
{
    switch (item.ch.toLatin1()) {
    case '0':
    case '9': return c.isDigit();
    case '#': return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    case 'L':
    case 'l': return c.isLetter();
    case 'A':
    case 'a': return c.isLetterOrNumber();
    // The C and c slots arrive here and take anything but a null character.
    default: return !c.isNull();
    }
}

QChar EditMask::Converted(const Item& item, QChar c)
{
    if (item.letterCase == Case::Upper)
        return c.toUpper();
    if (item.letterCase == Case::Lower)
        return c.toLower();
    return c;
}

QString EditMask::EditText(const QString& value) const
{
    // The result has one character per item. A position whose character is absent, a space or
    // unfit for its slot simply keeps the blank put here.
    QString out(items_.size(), blank_);
    if (saveLiterals_) {
        // The value carries the literals: fill each run of slots up to its literal, so that "1/2/03" still
        // lands day, month and year in their places (right-aligned in the run when "!" asks for leading blanks).
        int j = 0;
        int i = 0;
        while (i < items_.size()) {
            if (!items_[i].slot) {
                out[i] = items_[i].ch;
                // The value's literal is stepped over when present but not demanded, so "010203"
                // fills "99/99/99" as "01/02/03" too.
                if (j < value.size() && value[j] == items_[i].ch)
                    ++j;
                ++i;
                continue;
            }
            int runEnd = i;
            while (runEnd < items_.size() && items_[runEnd].slot)
                ++runEnd;
            // A null stop marks a last run that no literal closes; it then ends with its slots or
            // with the value.
            const QChar stop = runEnd < items_.size() ? items_[runEnd].ch : QChar();
            QString run;
            while (j < value.size() && run.size() < runEnd - i && !(stop.unicode() && value[j] == stop))
                run += value[j++];
            // With "!99/99/99" the run "1" in two slots gets offset 1, so "1/2/03" shows as
            // "_1/_2/03"; without "!" it shows as "1_/2_/03".
            const int offset = leadingBlanks_ ? int(runEnd - i - run.size()) : 0;
            for (int k = 0; k < run.size(); ++k) {
                const Item& item = items_[i + offset + k];
                if (run[k] != QLatin1Char(' ') && Fits(item, run[k]))
                    out[i + offset + k] = Converted(item, run[k]);
            }
            i = runEnd;
        }
        return out;
    }
    // Without literals the value is the typed characters in order.
    const int slotTotal = SlotCount();
    // The unused slots are skipped at the front: "!9999;0" with the value "12" skips 2 of 4 slots
    // and shows "__12".
    const int skip = leadingBlanks_ ? std::max(0, slotTotal - int(value.size())) : 0;
    int j = 0;
    int slot = 0;
    for (int i = 0; i < items_.size(); ++i) {
        if (!items_[i].slot) {
            out[i] = items_[i].ch;
            continue;
        }
        // The slot counter must advance for skipped slots as well, so its test comes first.
        if (slot++ < skip || j >= value.size())
            continue;
        // The character is used up even when it does not fit, which keeps those after it in their
        // own slots.
        const QChar c = value[j++];
        if (c != QLatin1Char(' ') && Fits(items_[i], c))
            out[i] = Converted(items_[i], c);
    }
    return out;
}

QString EditMask::Text(const QString& editText) const
{
    QString out;
    for (int i = 0; i < items_.size(); ++i) {
        // Edit text shorter than the mask counts as blank from its end on.
        const QChar c = i < editText.size() ? editText[i] : blank_;
        if (!items_[i].slot) {
            if (saveLiterals_)
                out += items_[i].ch;
        } else {
            // An inner blank becomes a space instead of vanishing, so "1_2" gives "1 2" and
            // EditText can put both characters back in the same slots.
            out += (c == blank_ || c.isNull()) ? QLatin1Char(' ') : c;
        }
    }
    if (!saveLiterals_) {
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
    }
    return out;
}

bool EditMask::IsBlank(const QString& editText) const
{
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].slot && i < editText.size() && editText[i] != blank_ && editText[i] != QLatin1Char(' '))
            return false;
    return true;
}

bool EditMask::IsComplete(const QString& editText) const
{
    // Optional slots are passed over, so a mask without required slots counts as complete whatever
    // it holds.
    for (int i = 0; i < items_.size(); ++i) {
        if (!items_[i].slot || !items_[i].required)
            continue;
        if (i >= editText.size() || editText[i] == blank_ || editText[i] == QLatin1Char(' '))
            return false;
    }
    return true;
}

QString EditMask::QtInputMask() const
{
    // These characters have a meaning in Qt's mask language and need a backslash to appear as
    // literals.
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
    QString out;
    Case current = Case::None;
    for (const Item& item : items_) {
        // Case marks are written just where a slot's case differs from the last one. Literals
        // carry no case and must not reset it. Qt's "!" switches case conversion off, unlike the
        // "!" of this mask language.
        if (item.slot && item.letterCase != current) {
            out += item.letterCase == Case::Upper ? QStringLiteral(">")
                 : item.letterCase == Case::Lower ? QStringLiteral("<")
                                                  : QStringLiteral("!");
            current = item.letterCase;
        }
        if (!item.slot) {
            if (qtSpecial.contains(item.ch))
                out += QLatin1Char('\\');
            out += item.ch;
            continue;
        }
        switch (item.ch.toLatin1()) {
        // The two digit codes swap: in Qt "9" is the required digit and "0" the optional one, so
        // "!99/99/99" becomes "00/00/00;_".
        case '0': out += QLatin1Char('9'); break;
        case '9': out += QLatin1Char('0'); break;
        case '#': out += QLatin1Char('#'); break;
        case 'L': out += QLatin1Char('A'); break;
        case 'l': out += QLatin1Char('a'); break;
        case 'A': out += QLatin1Char('N'); break;
        case 'a': out += QLatin1Char('n'); break;
        case 'C': out += QLatin1Char('X'); break;
        default: out += QLatin1Char('x'); break;
        }
    }
    if (out.isEmpty())
        return {};
    return out + QLatin1Char(';') + blank_;
}

QString EditMask::DateTimeFormat() const
{
    // runs of digit slots and the literal after each
    struct Run { int length; QChar after; };
    QVector<Run> runs;
    for (int i = 0; i < items_.size();) {
        if (!items_[i].slot) {
            ++i;
            continue;
        }
        int n = 0;
        // The inner loop also advances i, leaving it on the literal after the run. One slot that
        // is not a digit rules out a date or time.
        for (; i < items_.size() && items_[i].slot; ++i, ++n)
            if (items_[i].ch != QLatin1Char('0') && items_[i].ch != QLatin1Char('9'))
                return {};
        runs.push_back({n, i < items_.size() ? items_[i].ch : QChar()});
    }
    QString format;
    int next = 0;
    // Three runs joined by slashes make a date; anything else is tried as a time from the first
    // run.
    if (runs.size() >= 3 && runs[0].length == 2 && runs[0].after == QLatin1Char('/') && runs[1].length == 2 &&
        runs[1].after == QLatin1Char('/') && (runs[2].length == 2 || runs[2].length == 4)) {
        format = runs[2].length == 4 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy");
        next = 3;
        if (next < runs.size()) {
            if (runs[2].after != QLatin1Char(' '))
                return {};
            format += QLatin1Char(' ');
        }
    }
    // Runs left for the time. After a date none is fine but a single one is not: "!99/99/99 99:99"
    // has five runs, which leaves 2.
    const int horas = int(runs.size()) - next;   // hours and minutes at least, seconds at most
    if (format.isEmpty() ? horas < 2 : horas == 1)
        return {};
    static const char* const partes[] = {"hh", "mm", "ss"};
    for (int k = 0; next < runs.size(); ++next, ++k) {
        // the seconds may have one digit, their tens ("!99/99/99 99:99:9")
        const bool tamanho = runs[next].length == 2 || (k == 2 && runs[next].length == 1);
        if (k > 2 || !tamanho || (next + 1 < runs.size() && runs[next].after != QLatin1Char(':')))
            return {};
        if (k > 0)
            format += QLatin1Char(':');
        // A one-digit last run cuts "ss" to "s", keeping one format letter per slot.
        format += QLatin1String(partes[k]).left(runs[next].length);
    }
    // Equal lengths prove that no literal was left out. "(99:99)" builds "hh:mm", 5 letters
    // against 7 items, and gives "".
    return format.size() == items_.size() ? format : QString();
}

} // namespace ui
