/*
 * Turns numbers and dates into text and reads typed text back, in Brazilian conventions: dot for
 * grouping, comma for decimals, day before month. Numeric output rests on ScaledDigits, which
 * yields the rounded decimal digits of a magnitude as one integer text; SplitScaled then cuts it
 * at the decimal point, and the callers add sign, grouping and literals. Working on decimal digits
 * makes the rounding follow the number as people read it, not its binary neighbour. The parsers
 * report bad input through an empty optional or an invalid QDateTime and do not raise.
 */
#include "FieldFormat.h"
#include <QLocale>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <optional>
#include <vector>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QTime>
#include <QVariant>

namespace db {

namespace {

// The digits through Qt's text of the number: its rounding of an exact tie at the fifteenth digit is the
// one every stored figure was made with.
QString ScaledDigitsQt(double value, int decimals)
{
    const double a = std::fabs(value);
    if (!std::isfinite(a) || a == 0)
        return "0";
    // Going through 15 digits first hides binary noise: 1.005 is stored slightly below that
    // figure, yet reads 1.00500000000000 here and so rounds up to 1.01.
    const QString e = QString::number(a, 'e', 14);   // d.dddddddddddddde+XX: the 15 significant digits
    const int epos = e.indexOf('e');
    QString digits = e.left(epos);
    digits.remove('.');
    const int exponent = e.mid(epos + 1).toInt();
    // For 12.345 with 2 decimals the exponent is 1, so keep is 4: the digits "1234" stay and the
    // following 5 rounds them to "1235".
    const int keep = exponent + decimals + 1;         // digits at integer positions after scaling
    // The number is longer than its known digits, so the remaining places are zeros.
    if (keep >= digits.size())
        return digits + QString(keep - digits.size(), '0');
    // The value is under a tenth of the last place: 0.0004 with 2 decimals gives keep = -1.
    if (keep < 0)
        return "0";
    const bool up = digits[keep] >= '5';
    QString kept = digits.left(keep);
    if (up) {
        int i = kept.size() - 1;
        // The carry runs left through nines: 9.995 with 2 decimals keeps "999", turns it into
        // "000" and gains a leading 1, giving "1000". With keep = 0 the same path turns an empty
        // text into "1", as for 0.005.
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0)
            kept.prepend('1');
        else
            kept[i] = QChar(kept[i].unicode() + 1);
    }
    while (kept.size() > 1 && kept[0] == '0')
        kept.remove(0, 1);
    // Nothing is kept when keep is 0 and the first digit rounds down, as for 0.004 with 2
    // decimals.
    return kept.isEmpty() ? QString("0") : kept;
}

// The 15 significant digits of a > 0 (finite) and its decimal exponent, as Qt's "e" text with 14 decimals
// gives them, without that text's cost: both are the exact value correctly rounded, and they differ only on an
// exact tie at the fifteenth digit (the 17-digit text then ends in "50"), which is left to Qt.
bool QuinzeDigitos(double a, char (&digits)[15], int& exponent)
{
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 16);
    // In this 17-digit text, positions 16 and 17 hold the last two digits, after one digit, the
    // point and fourteen decimals. A "50" there may be a tie, so that case is not decided here.
    if (r.ec != std::errc() || buf[16] != '5' || buf[17] != '0') {
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
        // Checks the layout that the fixed offsets below depend on: digit, point, fourteen
        // decimals, then "e" at position 16.
        if (r.ec != std::errc() || r.ptr - buf < 18 || buf[16] != 'e')
            return false;
        digits[0] = buf[0];
        std::memcpy(digits + 1, buf + 2, 14);
        const char* e = buf + 17;
        // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
        if (*e == '+')
            ++e;
        return std::from_chars(e, r.ptr, exponent).ec == std::errc();
    }
    return false;
}

// The digits of |value| * 10^decimals rounded half away from zero, as a decimal integer (into `out`, at least
// 15 + max(0, exponent + decimals + 1) chars); returns its length, 0 when only Qt's text can say.
int ScaledDigitsChars(double value, int decimals, std::string& out)
{
    const double a = std::fabs(value);
    // Zero, infinities and NaN all give "0", so the callers need no test of their own.
    if (!std::isfinite(a) || a == 0) {
        out = "0";
        return 1;
    }
    char digits[15];
    int exponent = 0;
    // A length of 0 is free to mean "ask Qt", because the other exits leave at least one digit in
    // out.
    if (!QuinzeDigitos(a, digits, exponent))
        return 0;
    const int keep = exponent + decimals + 1;         // digits at integer positions after scaling
    // Same steps as ScaledDigitsQt from here on; a change to the rounding in one must be made in
    // the other, or results would depend on which path a value takes.
    if (keep >= 15) {
        out.assign(digits, 15);
        out.append(size_t(keep - 15), '0');
        return int(out.size());
    }
    if (keep < 0) {
        out = "0";
        return 1;
    }
    out.assign(digits, size_t(keep));
    if (digits[keep] >= '5') {
        // When keep is 0 the loop does not run and i stays -1, so rounding up inserts the single
        // digit "1".
        int i = keep - 1;
        while (i >= 0 && out[size_t(i)] == '9') {
            out[size_t(i)] = '0';
            --i;
        }
        if (i < 0)
            out.insert(out.begin(), '1');
        else
            ++out[size_t(i)];
    }
    const size_t first = out.find_first_not_of('0');
    // Also reached with an empty text, when keep is 0 and the value rounds down.
    if (first == std::string::npos)
        out = "0";
    else
        out.erase(0, first);
    return int(out.size());
}

// The digits of |value| * 10^decimals rounded half away from zero, as a decimal integer text.
QString ScaledDigits(double value, int decimals)
{
    std::string s;
    // Takes the fast path first and falls back to Qt's text for the possible ties.
    if (ScaledDigitsChars(value, decimals, s) == 0)
        return ScaledDigitsQt(value, decimals);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

bool AllZero(const QString& digits)
{
    for (QChar c : digits)
        if (c != '0')
            return false;
    return true;
}

// Splits scaled digits into integer and fraction parts.
void SplitScaled(const QString& scaled, int decimals, QString& integer, QString& fraction)
{
    QString s = scaled;
    // Pads so that at least one integer digit remains: "5" with 2 decimals becomes "005", which
    // splits into "0" and "05".
    if (s.size() <= decimals)
        s = QString(decimals + 1 - s.size(), '0') + s;
    integer = s.left(s.size() - decimals);
    fraction = s.right(decimals);
}

QString Group(const QString& integer, QChar separator)
{
    QString out;
    const int n = integer.size();
    for (int i = 0; i < n; ++i) {
        // A separator goes in where the digits left are a multiple of three: "1234567" gives
        // "1.234.567". The i > 0 test prevents a leading one.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += integer[i];
    }
    return out;
}

// Sections of a format, split at ";" outside quotes.
QStringList Sections(const QString& format)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        // Quotes stay in the section text, because FormatSection needs them to recognise literals.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            cur += c;
        } else if (c == ';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last section is added even when empty, so the list has at least one entry and
    // FormatFloat can use sections[0] unchecked.
    out << cur;
    return out;
}

// One piece of a parsed section. The placeholder matters for Digit tokens and the text for Literal
// ones; a Point carries neither.
struct Token {
    enum Kind { Digit, Point, Literal } kind;
    QChar placeholder;   // '0' or '#'
    QString text;
};

// Formats one section in two passes: it splits the section into tokens and counts the slots, then
// rounds the number to those slots and writes it through the tokens. withSign is false for a
// section that expresses the sign by itself, such as "(0.00)".
QString FormatSection(const QString& section, double value, bool withSign)
{
    std::vector<Token> tokens;
    bool grouping = false, havePoint = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == '"' || c == '\'') {
            // An unclosed quote takes the rest of the section as literal text.
            const int end = section.indexOf(c, i + 1);
            const QString lit = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
            tokens.push_back({Token::Literal, QChar(), lit});
            i = end < 0 ? section.size() : end;
        } else if (c == '0' || c == '#') {
            tokens.push_back({Token::Digit, c, {}});
        } else if (c == '.' && !havePoint) {
            havePoint = true;
            tokens.push_back({Token::Point, QChar(), {}});
        } else if (c == ',') {
            // A comma anywhere in the section switches grouping on and is not printed at its own
            // position.
            grouping = true;
        } else {
            tokens.push_back({Token::Literal, QChar(), QString(c)});
        }
    }
    // For "#,##0.00" this gives intSlots 4, minInt 1, fracSlots 2 and minFrac 2. From the first
    // "0" onward every integer slot is mandatory, while minFrac is the position of the last "0"
    // after the point.
    int intSlots = 0, minInt = 0, fracSlots = 0, minFrac = 0;
    bool afterPoint = false, seenZero = false;
    for (const Token& t : tokens) {
        if (t.kind == Token::Point)
            afterPoint = true;
        else if (t.kind == Token::Digit) {
            if (afterPoint) {
                ++fracSlots;
                if (t.placeholder == '0')
                    minFrac = fracSlots;
            } else {
                ++intSlots;
                if (t.placeholder == '0')
                    seenZero = true;
                if (seenZero)
                    ++minInt;
            }
        }
    }
    // A section without placeholders is plain text, and the number does not appear in it.
    if (intSlots == 0 && fracSlots == 0) {
        QString out;
        for (const Token& t : tokens)
            out += t.text;
        return out;
    }
    QString integer, fraction;
    const QString scaled = ScaledDigits(value, fracSlots);
    SplitScaled(scaled, fracSlots, integer, fraction);
    // The sign is dropped when the rounded digits are all zero, so -0.001 under "0.00" shows
    // "0,00".
    const bool negative = withSign && value < 0 && !AllZero(scaled);
    // Optional decimals lose their trailing zeros: 1.5 under "0.00#" goes from "500" to "50" and
    // shows "1,50".
    while (fraction.size() > minFrac && fraction.endsWith('0'))
        fraction.chop(1);
    // A lone zero is removed and then restored only if the format demands it: 0.5 shows ",50"
    // under "#.00" and "0,50" under "0.00".
    if (integer == "0")
        integer.clear();
    if (integer.size() < minInt)
        integer = QString(minInt - integer.size(), '0') + integer;

    QString out;
    // The minus goes before leading literals as well, so it does not end up between a prefix and
    // the digits.
    if (negative)
        out += '-';
    int firstDigit = -1, lastIntDigit = -1;
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[size_t(i)].kind == Token::Point)
            break;
        if (tokens[size_t(i)].kind == Token::Digit) {
            if (firstDigit < 0)
                firstDigit = i;
            lastIntDigit = i;
        }
    }
    if (grouping) {
        // The number flows as one block: literals before it, the grouped integer, the fraction, literals after.
        bool placed = false;
        int fracUsed = 0;
        afterPoint = false;
        for (const Token& t : tokens) {
            if (t.kind == Token::Literal) {
                out += t.text;
            } else if (t.kind == Token::Point) {
                afterPoint = true;
                // Covers a section with no integer slot before the point; the integer part must
                // still be written.
                if (!placed) {
                    out += Group(integer, '.');
                    placed = true;
                }
                // The comma depends on decimals that remain, so 5 under ",0.##" shows "5" with no
                // dangling comma.
                if (!fraction.isEmpty())
                    out += ',';
            } else if (!afterPoint) {
                // The first integer slot writes the whole grouped number and the later ones write
                // nothing: 1234567.5 under ",0.00" gives "1.234.567,50".
                if (!placed) {
                    out += Group(integer, '.');
                    placed = true;
                }
            } else {
                // Slots whose zeros were chopped find no digit left and stay empty.
                if (fracUsed < fraction.size())
                    out += fraction[fracUsed];
                ++fracUsed;
            }
        }
        return out;
    }
    // Positional: integer digits fill the placeholders from the right; the first one takes any excess.
    int slotFromRight = intSlots;
    int fracUsed = 0;
    afterPoint = false;
    const int n = integer.size();
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& t = tokens[size_t(i)];
        if (t.kind == Token::Literal) {
            out += t.text;
        } else if (t.kind == Token::Point) {
            afterPoint = true;
            if (!fraction.isEmpty())
                out += ',';
        } else if (!afterPoint) {
            // For 1234567 under "000-000" there are six slots and n is 7. The first slot gets pos
            // = 7 - 1 - 5 = 1, so it writes the excess "1" and then its own "2"; the result is
            // "1234-567".
            --slotFromRight;                           // index of this slot counted from the right
            const int pos = n - 1 - slotFromRight;     // digit of `integer` it shows
            if (i == firstDigit && pos > 0)
                out += integer.left(pos);
            // A negative pos is an optional slot with no digit to show.
            if (pos >= 0)
                out += integer[pos];
        } else {
            if (fracUsed < fraction.size())
                out += fraction[fracUsed];
            ++fracUsed;
        }
    }
    Q_UNUSED(lastIntDigit);
    return out;
}

QString GeneralText(double value, QChar decimal)
{
    QString s = PlainNumberText(value);
    if (decimal != '.')
        s.replace('.', decimal);
    return s;
}

const QLocale& Brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString NoDot(QString s)
{
    // Qt's Portuguese short day and month names may end in a dot, which the formatted date leaves
    // out.
    if (s.endsWith('.'))
        s.chop(1);
    return s;
}

QString Pad(int v, int width)
{
    // The width is a minimum; a longer number is not cut.
    return QString::number(v).rightJustified(width, '0');
}

} // namespace

// Fixed decimals with a dot and no grouping: 12.345 with 2 decimals gives "12.35". A value that
// rounds to zero loses its minus, so -0.004 gives "0.00".
QString FixedPointText(double value, int decimals)
{
    QString integer, fraction;
    const QString scaled = ScaledDigits(value, decimals);
    SplitScaled(scaled, decimals, integer, fraction);
    QString out = (value < 0 && !AllZero(scaled)) ? "-" : "";
    out += integer;
    if (decimals > 0)
        out += '.' + fraction;
    return out;
}

double RoundTo(double value, int decimals)
{
    // the rounded digits read back straight: the same decimal number, read with the same correct rounding
    std::string s;
    if (decimals < 0 || ScaledDigitsChars(value, decimals, s) == 0)
        return FixedPointText(value, decimals).toDouble();
    // Returning plain 0 keeps a small negative value from coming back as negative zero.
    if (s == "0")
        return 0;
    // Reading "1235e-2" yields the double nearest to 12.35; dividing or multiplying by a power of
    // ten could add an error of its own.
    s += 'e';
    s += std::to_string(-decimals);
    double r = 0;
    std::from_chars(s.data(), s.data() + s.size(), r);
    return value < 0 ? -r : r;
}

QString PlainNumberText(double value)
{
    if (!std::isfinite(value))
        return "0";
    // Fifteen digits hide binary noise, so 0.1 + 0.2 prints as "0.3". The "g" form turns to an
    // exponent below 0.0001 and from 1e15 up.
    QString s = QString::number(value, 'g', 15);
    if (s.contains('e')) {
        // Very large or very small: write it out in plain digits.
        s = QString::number(value, 'f', 15);
        if (s.contains('.')) {
            // 0.00001 arrives as "0.000010000000000" and leaves as "0.00001". Removing zeros only
            // when there is a point protects those of a whole number.
            while (s.endsWith('0'))
                s.chop(1);
            if (s.endsWith('.'))
                s.chop(1);
        }
    }
    return s;
}

QString FormatFloat(const QString& format, double value)
{
    // Without a format the number has a decimal comma, no grouping and as many decimals as it
    // needs.
    if (format.isEmpty())
        return GeneralText(value, ',');
    const QStringList sections = Sections(format);
    // The negative section gets the magnitude and no automatic minus: -5 under "0.00;(0.00)" shows
    // "(5,00)". If that section is absent or empty, the first one is used with a minus.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return FormatSection(sections[1], -value, false);
    if (sections.size() >= 3 && !sections[2].isEmpty()) {
        // The zero section applies to what the first section would show as zero.
        const QString first = FormatSection(sections[0], value, true);
        bool nonZero = false;
        // The test is on the shown digits, not on the value: 0.004 under "0.00;;-" would show
        // "0,00", so it takes the third section and prints "-".
        for (QChar c : first)
            if (c.isDigit() && c != '0')
                nonZero = true;
        if (!nonZero)
            return FormatSection(sections[2], 0, false);
        return first;
    }
    return FormatSection(sections[0], value, true);
}

QString FormatDateTime(const QString& format, const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    // Tells minutes from months: in "dd/mm/yyyy hh:mm" the first mm follows a day and the second
    // an hour.
    bool lastWasHour = false;
    const int n = format.size();
    for (int i = 0; i < n;) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        int run = 1;
        // Runs ignore case, so "DD" and "dd" mean the same.
        while (i + run < n && format[i + run].toLower() == lc)
            ++run;
        // Quoted text is copied without its quotes, and the position jumps past the closing one,
        // so letters inside it are not read as codes.
        if (c == '"' || c == '\'') {
            const int end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (lc == 'd') {
            // Five or more letters give the full numeric date. The recursion ends there, because
            // that inner format has no run of d longer than two.
            if (run == 1) out += QString::number(date.day());
            else if (run == 2) out += Pad(date.day(), 2);
            else if (run == 3) out += NoDot(Brazil().dayName(date.dayOfWeek(), QLocale::ShortFormat));
            else if (run == 4) out += Brazil().dayName(date.dayOfWeek(), QLocale::LongFormat);
            else out += FormatDateTime("dd/mm/yyyy", value);
            lastWasHour = false;
        } else if (lc == 'm') {
            // Three or more letters mean a month name even right after an hour.
            if (lastWasHour && run <= 2)
                out += run == 1 ? QString::number(time.minute()) : Pad(time.minute(), 2);
            else if (run == 1) out += QString::number(date.month());
            else if (run == 2) out += Pad(date.month(), 2);
            else if (run == 3) out += NoDot(Brazil().monthName(date.month(), QLocale::ShortFormat));
            else out += Brazil().monthName(date.month(), QLocale::LongFormat);
            lastWasHour = false;
        } else if (lc == 'y') {
            out += run <= 2 ? Pad(date.year() % 100, 2) : Pad(date.year(), 4);
            lastWasHour = false;
        } else if (lc == 'h') {
            out += run == 1 ? QString::number(time.hour()) : Pad(time.hour(), 2);
            lastWasHour = true;
        } else if (lc == 'n') {
            out += run == 1 ? QString::number(time.minute()) : Pad(time.minute(), 2);
            lastWasHour = false;
        } else if (lc == 's') {
            out += run == 1 ? QString::number(time.second()) : Pad(time.second(), 2);
            lastWasHour = false;
        } else if (lc == 'z') {
            out += run >= 3 ? Pad(time.msec(), 3) : QString::number(time.msec());
            lastWasHour = false;
        } else {
            // Separators leave lastWasHour as it is; otherwise the ":" in "hh:mm" would turn the
            // minutes into a month.
            out += QString(run, c);
        }
        i += run;
    }
    return out;
}

std::optional<double> ParseNumber(const QString& text)
{
    QString s = text.trimmed();
    s.remove(' ');
    if (s.isEmpty())
        return std::nullopt;
    // With a comma present the dots are grouping: "1.234,56" becomes "1234.56". A single dot
    // without a comma is the decimal point, so "1.234" is 1.234 here although ParseInteger reads
    // it as 1234.
    if (s.contains(',')) {
        s.remove('.');
        s.replace(',', '.');
    } else if (s.count('.') > 1) {
        s.remove('.');
    }
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<qint64> ParseInteger(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    qint64 v = s.toLongLong(&ok);
    if (ok)
        return v;
    // Brazilian grouping: 1.234 or 1.234.567 (groups of three after the first).
    const QStringList parts = s.split('.');
    if (parts.size() < 2)
        return std::nullopt;
    // The groups after the first must have three characters, so "12.34" is refused rather than
    // read as 1234. A sign stays in the first group: "-1.234" gives -1234.
    for (int i = 1; i < parts.size(); ++i)
        if (parts[i].size() != 3)
            return std::nullopt;
    QString joined = parts.join(QString());
    v = joined.toLongLong(&ok);
    // Stray characters inside a group and values beyond 64 bits are caught here.
    if (!ok)
        return std::nullopt;
    return v;
}

// Reads a date with an optional time, or just a time when timeAlone is set; the two modes do not
// overlap, so callers that accept either form call it twice. Failure is an invalid QDateTime.
QDateTime ParseDateTime(const QString& text, bool timeAlone)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return {};
    auto parseTime = [](const QString& t) -> QTime {
        QStringList hms = t.split(':');
        if (hms.size() < 2 || hms.size() > 3)
            return {};
        // ok3 starts true because the seconds may be left out.
        bool ok1 = false, ok2 = false, ok3 = true;
        const int h = hms[0].toInt(&ok1), m = hms[1].toInt(&ok2);
        int sec = 0, ms = 0;
        if (hms.size() == 3) {
            QString secText = hms[2];
            const int dot = secText.indexOf(QRegularExpression("[.,]"));
            if (dot >= 0) {
                bool okMs = false;
                // The fraction is brought to three digits: "5" means 500 ms, and digits beyond the
                // third are cut, not rounded.
                ms = secText.mid(dot + 1).left(3).leftJustified(3, '0').toInt(&okMs);
                if (!okMs)
                    return {};
                secText = secText.left(dot);
            }
            sec = secText.toInt(&ok3);
        }
        if (!ok1 || !ok2 || !ok3)
            return {};
        // Out-of-range parts such as hour 25 make an invalid QTime, which the callers test for.
        return QTime(h, m, sec, ms);
    };
    if (timeAlone) {
        const QTime t = parseTime(s);
        // The date is the day zero that Field.cpp counts from, so a bare time converts to a pure
        // fraction of a day.
        return t.isValid() ? QDateTime(QDate(1899, 12, 30), t) : QDateTime();
    }
    const int space = s.indexOf(QRegularExpression("[ T]"));
    const QString datePart = space < 0 ? s : s.left(space);
    const QString timePart = space < 0 ? QString() : s.mid(space + 1).trimmed();
    QDate d;
    bool ok1 = false, ok2 = false, ok3 = false;
    if (datePart.contains('/')) {
        const QStringList p = datePart.split('/');
        if (p.size() != 3)
            return {};
        const int day = p[0].toInt(&ok1), month = p[1].toInt(&ok2);
        int year = p[2].toInt(&ok3);
        // The window goes by the length of the text: "49" is 2049 and "50" is 1950, but "0050"
        // stays the year 50.
        if (p[2].size() <= 2)
            year += year < 50 ? 2000 : 1900;   // two-digit years: the classic fifty-year window
        if (ok1 && ok2 && ok3)
            d = QDate(year, month, day);
    } else if (datePart.count('-') == 2) {
        // Dashes mean year first, slashes day first.
        const QStringList p = datePart.split('-');
        const int year = p[0].toInt(&ok1), month = p[1].toInt(&ok2), day = p[2].toInt(&ok3);
        if (ok1 && ok2 && ok3)
            d = QDate(year, month, day);
    }
    // Catches unknown layouts as well as impossible days such as 31/02.
    if (!d.isValid())
        return {};
    QTime t(0, 0);
    if (!timePart.isEmpty()) {
        t = parseTime(timePart);
        // A malformed time rejects the whole text instead of falling back to midnight.
        if (!t.isValid())
            return {};
    }
    return QDateTime(d, t);
}

// Expands printf-like fields (%n, %m, %f, %g, %d, %s) in a pattern. There is one value, so each
// field in the pattern formats that same value.
QString FormatPattern(const QString& pattern, const QVariant& value, const QString& currencySymbol)
{
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') { out += pattern[i]; continue; }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') { out += '%'; ++i; continue; }
        int j = i + 1;
        bool left = false;
        if (j < pattern.size() && pattern[j] == '-') { left = true; ++j; }
        int width = 0, precision = -1;
        while (j < pattern.size() && pattern[j].isDigit()) width = width * 10 + pattern[j++].digitValue();
        if (j < pattern.size() && pattern[j] == '.') {
            precision = 0;
            ++j;
            while (j < pattern.size() && pattern[j].isDigit()) precision = precision * 10 + pattern[j++].digitValue();
        }
        // A field cut off by the end of the pattern is copied as it stands.
        if (j >= pattern.size()) { out += pattern.mid(i); break; }
        const QChar kind = pattern[j].toLower();
        // A text holds a number as it was shown ("1.234,56"), not in the C form toDouble reads.
        const double v = value.typeId() == QMetaType::QString ? ParseNumber(value.toString()).value_or(0.0)
                                                              : value.toDouble();
        QString piece;
        auto grouped = [&](int decimals) {
            const QString fixed = FixedPointText(std::abs(v), decimals);
            const int dot = fixed.indexOf('.');
            QString s = Group(dot < 0 ? fixed : fixed.left(dot), '.');
            if (dot >= 0) s += ',' + fixed.mid(dot + 1);
            // The sign comes from the rounded value, so -0.001 with 2 decimals prints "0,00"
            // without a minus.
            return (RoundTo(v, decimals) < 0 ? QString("-") : QString()) + s;
        };
        switch (kind.unicode()) {
        case 'n': piece = grouped(precision < 0 ? 2 : precision); break;
        case 'm': {
            const QString g = grouped(precision < 0 ? 2 : precision);
            // The minus moves ahead of the symbol: -5 with symbol "R$ " gives "-R$ 5,00".
            piece = g.startsWith('-') ? "-" + currencySymbol + g.mid(1) : currencySymbol + g;
            break;
        }
        case 'f': piece = FixedPointText(v, precision < 0 ? 2 : precision).replace('.', ','); break;
        case 'g': piece = GeneralText(v, ','); break;
        case 'd': {
            // llround takes halves away from zero, so 2.5 prints 3, whereas a field's integer
            // conversion would give 2.
            piece = QString::number(qint64(std::llround(v)));
            if (precision > 0 && piece.size() < precision) piece = piece.rightJustified(precision, '0');
            break;
        }
        // Uses the value's own text, not v; the precision is a maximum length here.
        case 's': piece = value.toString(); if (precision >= 0) piece = piece.left(precision); break;
        // An unknown letter leaves its field in the output unchanged.
        default: piece = pattern.mid(i, j - i + 1); break;
        }
        // The width pads short pieces and does not cut long ones.
        if (piece.size() < width) piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
        i = j;
    }
    return out;
}

} // namespace db
