/*
 * Decides whether a number fits the column it is meant for and words the refusal in Portuguese. A
 * NumberLimit comes from a bit size, a text width, a field's type or the database's system tables,
 * and NumberProblem tests a value against it. Text is examined separately, since spellings such as
 * "inf" or "1e400" have to be refused whatever value was read from them. NumberMessage joins both
 * tests and returns the sentence; CheckNumber throws it instead.
 */
#include "NumberCheck.h"
#include "Database.h"
#include "Errors.h"
#include "Field.h"
#include "FieldFormat.h"
#include "Query.h"
#include "Transaction.h"
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>
#include <utility>

namespace db {

NumberLimit NumberLimit::Integer(int bits)
{
    NumberLimit l;
    l.whole = true;
    l.maximum = bits <= 16 ? 32767.0 : bits <= 32 ? 2147483647.0 : 9223372036854775807.0;
    return l;
}

// A width of 5 gives 10^5 - 1 = 99999. Zero or a negative width leaves the default maximum and a
// textWidth of 0, which also keeps NumberProblem from using its column-width message.
NumberLimit NumberLimit::Text(int width)
{
    NumberLimit l;
    l.textWidth = width > 0 ? width : 0;
    // as many digits as the column has characters, and never so many that the text would need an exponent
    if (l.textWidth > 0)
        l.maximum = std::pow(10.0, std::min(l.textWidth, 15)) - 1;
    return l;
}

NumberLimit NumberLimit::ForField(const Field& f)
{
    switch (f.DataType) {
    case FieldType::ftSmallint: return Integer(16);
    case FieldType::ftInteger: return Integer(32);
    case FieldType::ftLargeint: return Integer(64);
    case FieldType::ftBCD: {
        NumberLimit l;
        // The value is taken as a 64-bit integer scaled by a power of ten, so with Scale 2 the
        // bound is about 92233720368547758.
        l.maximum = 9223372036854775807.0 / std::pow(10.0, f.Scale);
        return l;
    }
    case FieldType::ftString:
    case FieldType::ftFixedChar: return Text(f.Size);
    default: return Any();
    }
}

namespace {

// The system tables' description of a column: type, scale, precision and characters.
NumberLimit LimitFromType(int type, int scale, int precision, int characters)
{
    switch (type) {
    case 14: case 37: return NumberLimit::Text(characters);        // CHAR, VARCHAR
    case 10: {                                                    // FLOAT
        NumberLimit l;
        l.maximum = std::numeric_limits<float>::max();
        return l;
    }
    case 7: case 8: case 16: {                                    // SMALLINT, INTEGER, BIGINT (NUMERIC in them)
        NumberLimit l = NumberLimit::Integer(type == 7 ? 16 : type == 8 ? 32 : 64);
        // A negative scale counts decimals. Precision 9 with scale -2 gives 10^7 - 0.01 =
        // 9999999.99; when the precision is 0, the integer's own range is divided instead, so 32
        // bits with scale -2 give 21474836.47.
        if (scale < 0) {
            l.whole = false;
            l.maximum = precision > 0 && precision + scale < 19 ? std::pow(10.0, precision + scale) - std::pow(10.0, scale)
                                                                : l.maximum / std::pow(10.0, -scale);
        }
        return l;
    }
    default: return NumberLimit::Any();                           // DOUBLE PRECISION and the rest
    }
}

} // namespace

// Looks the column up once and remembers its limit for the life of the process, so a later change
// to the column is not seen. Names are upper-cased both in the key and in the query.
NumberLimit ColumnLimit(Database& database, const QString& table, const QString& column)
{
    static QMutex guard;
    static std::map<QString, NumberLimit> known;
    const QString key = database.DatabaseName + '|' + table.toUpper() + '|' + column.toUpper();
    {
        // The lock covers only the map, not the query. Two threads may therefore both query a new
        // column; they store the same key, and the second write simply replaces the first.
        QMutexLocker lock(&guard);
        if (const auto it = known.find(key); it != known.end())
            return it->second;
    }
    NumberLimit limit;
    // A transaction of its own, so the lookup neither joins nor ends one the caller has open.
    Transaction t(&database);
    t.Params = {"read", "read_committed", "rec_version", "nowait"};
    Query q(&database, &t);
    q.SetSQLText("select f.RDB$FIELD_TYPE, coalesce(f.RDB$FIELD_SCALE, 0), coalesce(f.RDB$FIELD_PRECISION, 0), "
                 "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) from RDB$RELATION_FIELDS r join RDB$FIELDS f "
                 "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :T and r.RDB$FIELD_NAME = :C");
    q.ParamByName("T").SetAsString(table.toUpper());
    q.ParamByName("C").SetAsString(column.toUpper());
    t.StartTransaction();
    q.Open();
    const bool found = !q.Eof();
    if (found)
        limit = LimitFromType(q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(),
                              q.Fields(3).AsInteger());
    q.Close();
    t.Commit();
    // An unknown column gets the default limit but is not remembered, so it is found once it
    // exists.
    if (found) {
        QMutexLocker lock(&guard);
        known[key] = limit;
    }
    return limit;
}

// Empty result means the value fits. The finite test has to come first: NaN compares false with
// any maximum and would otherwise pass a limit that allows fractions.
QString NumberProblem(double value, const NumberLimit& limit)
{
    if (!std::isfinite(value))
        return "não é um número";
    if (limit.whole && value != std::trunc(value))
        return "não é um número inteiro";
    if (std::abs(value) > limit.maximum) {
        if (limit.textWidth > 0)
            return QString("não cabe na coluna de %1 caracteres").arg(limit.textWidth);
        // For a 16-bit column the bound reads "32.767".
        return QString("passa do limite da coluna (%1)").arg(FormatFloat(limit.whole ? "#,##0" : "#,##0.##", limit.maximum));
    }
    return {};
}

namespace {

bool Digit(QChar c) { return c >= u'0' && c <= u'9'; }

// A numeral with digits, at most ',' and '.' among them and an optional exponent, whose size passes the double
// range: the last mark is read as the decimal one and the others as group marks, the smallest value any reader
// makes of it, so what overflows here overflows in every reader.
bool Overflows(QStringView t)
{
    // The sign is skipped and not copied, as only the size matters.
    qsizetype i = 0;
    QString c;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype lastMark = -1;
    int digits = 0;
    const qsizetype start = i;
    for (; i < t.size() && (Digit(t[i]) || t[i] == u'.' || t[i] == u','); ++i) {
        if (Digit(t[i]))
            ++digits;
        else
            lastMark = i;
    }
    if (digits == 0)
        return false;
    // "1.234,5e400" becomes "1234.5e400": the earlier mark is dropped and the last one turns into
    // the point.
    for (qsizetype k = start; k < i; ++k)
        if (Digit(t[k]))
            c += t[k];
        else if (k == lastMark)
            c += u'.';
    if (i < t.size()) {
        if (t[i] != u'e' && t[i] != u'E')
            return false;
        c += u'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            c += t[i++];
        const qsizetype expStart = i;
        for (; i < t.size() && Digit(t[i]); ++i)
            c += t[i];
        // An exponent without digits, or anything after it, means this is no numeral, so it is not
        // reported as overflowing.
        if (i == expStart || i != t.size())
            return false;
    }
    const QByteArray ascii = c.toLatin1();
    // strtod returns infinity when the numeral is too large; one too small ends near zero and
    // stays finite.
    return !std::isfinite(std::strtod(ascii.constData(), nullptr));
}

} // namespace

// True for text that spells an infinity or NaN, signed or not, in any letter case, and for
// numerals beyond the double range. Empty text and ordinary words give false, so this is no test
// for valid numbers.
bool NonFiniteText(QStringView text)
{
    QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (Overflows(t))
        return true;
    if (t.front() == u'+' || t.front() == u'-')
        t = t.mid(1).trimmed();
    if (t.compare(u"inf", Qt::CaseInsensitive) == 0 || t.compare(u"infinity", Qt::CaseInsensitive) == 0 ||
        t.compare(u"nan", Qt::CaseInsensitive) == 0)
        return true;
    // "nan(…)": the payload C readers take after the word
    return t.size() >= 5 && t.first(4).compare(u"nan(", Qt::CaseInsensitive) == 0 && t.back() == u')';
}

QString NonFiniteMessage(const QString& text, const QString& where)
{
    if (!NonFiniteText(text))
        return {};
    return "O valor \"" + text.trimmed() + "\"" + (where.isEmpty() ? QString() : " " + where) + " não é um número.";
}

// Hands back the argument itself so the call can sit inside an expression; the reference lives
// only as long as the string passed in.
const QString& CheckNumberText(const QString& text, const QString& where)
{
    const QString message = NonFiniteMessage(text, where);
    if (!message.isEmpty())
        throw EDatabaseError(message);
    return text;
}

QString NumberMessage(double value, const QString& text, const NumberLimit& limit, const QString& where)
{
    // The text goes first, because a value read from "1e400" need not show what was typed. With
    // 70000 and a 16-bit limit the text passes, and the result is: O valor "70000" passa do limite
    // da coluna (32.767).
    if (QString spelled = NonFiniteMessage(text, where); !spelled.isEmpty())
        return spelled;
    const QString problem = NumberProblem(value, limit);
    if (problem.isEmpty())
        return {};
    return "O valor \"" + text.trimmed() + "\"" + (where.isEmpty() ? QString() : " " + where) + " " + problem + ".";
}

double CheckNumber(double value, const QString& text, const NumberLimit& limit, const QString& where)
{
    const QString message = NumberMessage(value, text, limit, where);
    if (!message.isEmpty())
        throw EDatabaseError(message);
    return value;
}

} // namespace db
