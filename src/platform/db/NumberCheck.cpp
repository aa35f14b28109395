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

NumberLimit ColumnLimit(Database& database, const QString& table, const QString& column)
{
    static QMutex guard;
    static std::map<QString, NumberLimit> known;
    const QString key = database.DatabaseName + '|' + table.toUpper() + '|' + column.toUpper();
    {
        QMutexLocker lock(&guard);
        if (const auto it = known.find(key); it != known.end())
            return it->second;
    }
    NumberLimit limit;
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
    if (found) {
        QMutexLocker lock(&guard);
        known[key] = limit;
    }
    return limit;
}

QString NumberProblem(double value, const NumberLimit& limit)
{
    if (!std::isfinite(value))
        return "não é um número";
    if (limit.whole && value != std::trunc(value))
        return "não é um número inteiro";
    if (std::abs(value) > limit.maximum) {
        if (limit.textWidth > 0)
            return QString("não cabe na coluna de %1 caracteres").arg(limit.textWidth);
        return QString("passa do limite da coluna (%1)").arg(FormatFloat(limit.whole ? "#,##0" : "#,##0.##", limit.maximum));
    }
    return {};
}

QString NumberMessage(double value, const QString& text, const NumberLimit& limit, const QString& where)
{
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
