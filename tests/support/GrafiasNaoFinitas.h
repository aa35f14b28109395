#pragma once
// The spellings of a value that is not finite or lies beyond the range of a double, in every case and with either
// sign: what every reader of a file or a paste refuses, naming the line, whatever it makes of other text.
#include <QStringList>

namespace test {

inline const QStringList& GrafiasNaoFinitas()
{
    static const QStringList grafias{"inf",     "INF",       "-inf",      "+Inf",     "Infinity", "-Infinity",
                                     "+INFINITY", "iNfInItY", "nan",       "NaN",      "-nan",     "+NaN",
                                     "nan(123)", "NaN(0x7ff)", "1e999",    "-1e999",   "1E+400",   "1,5e999",
                                     "-2.5E400", "1.000e400"};
    return grafias;
}

} // namespace test
