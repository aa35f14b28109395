#pragma once
// The one check of a number read from a file or a paste, run after its reader's own clean-up ("12.50" read with
// a comma, "1.234,56" with a point, a divisor applied): a value that is not finite ("nan", "inf", an exponent too
// large) or that the column it goes to cannot hold is refused with a message that names where it was read.
#include <QString>
#include <QStringView>
#include <limits>

namespace db {

class Database;
class Field;

// What a column holds of a number.
struct NumberLimit {
    double maximum = std::numeric_limits<double>::max();   // |value| at most
    bool whole = false;                                     // integer columns take no fraction
    int textWidth = 0;                                      // a number kept as text: its characters (0: none)

    // DOUBLE PRECISION: every finite value.
    static NumberLimit Any() { return {}; }
    // A whole number of the storage of SMALLINT (16), INTEGER (32) or BIGINT (64 bits).
    static NumberLimit Integer(int bits);
    // A number written as text into a column of `width` characters (digits, sign and decimal comma).
    static NumberLimit Text(int width);
    // From a dataset field's type, size and scale.
    static NumberLimit ForField(const Field& field);
};

// The column's limit from the database's system tables, read once per database, table and column; a column the
// tables do not know takes Any().
NumberLimit ColumnLimit(Database& database, const QString& table, const QString& column);

// Why the value does not fit ("não é um número", "não é um número inteiro", "passa do limite da coluna (32.767)",
// "não cabe na coluna de 11 caracteres"); empty when it fits.
QString NumberProblem(double value, const NumberLimit& limit);

// Raises EDatabaseError "O valor "<text>" <where> <problem>." when the value does not fit (where: "de Quantidade
// na linha 3 do arquivo", "da linha 205 do layout"); returns the value.
double CheckNumber(double value, const QString& text, const NumberLimit& limit, const QString& where);

// The message CheckNumber raises; empty when the value fits. A text NonFiniteText takes is refused whatever value
// the reader made of it.
QString NumberMessage(double value, const QString& text, const NumberLimit& limit, const QString& where);

// The rule every reader of a file or a paste applies to a number's text before its own reading: whether the text
// spells a value that is not finite or lies beyond the range of a double, in any case, with either sign and blanks
// around it ("inf", "-Infinity", "+NaN", "nan(0x7ff)", "1e999", "-1,5E400"). Such a text is refused, never read as
// a number nor as the 0 a reader gives text that is no number; what a reader does with other text stays its own.
bool NonFiniteText(QStringView text);
// "O valor "<text>" <where> não é um número." for such a text; empty otherwise.
QString NonFiniteMessage(const QString& text, const QString& where);
// Raises EDatabaseError with that message for such a text; returns the text.
const QString& CheckNumberText(const QString& text, const QString& where);

} // namespace db
