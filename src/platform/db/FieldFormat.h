#pragma once
// Display formats of the classic components, shown in the Brazilian locale ("1.234,56", "dd/mm/yy"),
// and the text parsing that field assignment accepts. Pure functions: safe from any thread.
#include <QDateTime>
#include <QString>
#include <optional>
#include <QVariant>

namespace db {

// Delphi-style number format: "0", "#", "." (decimal point, shown as ","), "," (thousands, shown as "."),
// quoted literals, up to three sections "positive;negative;zero". Halves round away from zero.
// An empty format gives the general form with a decimal comma ("1234,5").
QString FormatFloat(const QString& format, double value);
// Format patterns of the classic Format function, with Brazilian separators: "%[width][.precision]X" where X is
// n (grouped number), m (currency: symbol + grouped number), f (fixed), g (general), d (integer), s (text);
// "%%" is a percent sign, other text is kept. "%2.2n" 1234.5 -> "1.234,50"; "%2.2m" -> "R$ 1.234,50".
// A text value is read as ParseNumber reads it ("1.234,5" is 1234.5).
QString FormatPattern(const QString& pattern, const QVariant& value, const QString& currencySymbol = "R$ ");
// Delphi-style date format: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz, "/" ":",
// quoted literals; m after h means minutes. Month and day names in Portuguese.
QString FormatDateTime(const QString& format, const QDateTime& value);

// value rounded to the given decimals, halves away from zero (taken on its 15 significant digits,
// so 1.005 gives 1.01 as the user reads it).
double RoundTo(double value, int decimals);
// The value with exactly `decimals` decimals and a decimal point, no grouping ("-1234.50").
QString FixedPointText(double value, int decimals);
// Shortest text with a decimal point and no grouping ("1234.5", "0.1", "1000000").
QString PlainNumberText(double value);

// Number typed by a user or written by code: "1.234,56" and "1234,56" (Brazilian), "1234.56" (decimal
// point), "1.234.567" (grouping only). Empty or invalid text gives nothing.
std::optional<double> ParseNumber(const QString& text);
// Integer text, allowing Brazilian grouping ("1.234"). Empty or invalid gives nothing.
std::optional<qint64> ParseInteger(const QString& text);
// "dd/mm/yyyy", "dd/mm/yy", "yyyy-mm-dd", each optionally followed by "hh:nn[:ss[.zzz]]"; or a time alone
// when timeAlone. Invalid gives an invalid QDateTime.
QDateTime ParseDateTime(const QString& text, bool timeAlone = false);

} // namespace db
