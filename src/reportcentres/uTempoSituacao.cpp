/*
 * Counts the seconds of a span that fall in the two business periods of each working day, then
 * derives the time outside them, the useful time left and the text that shows a duration.
 */
#include "reportcentres/uTempoSituacao.h"
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kDia = 86400;

// The business periods of a day, as seconds from midnight.
constexpr std::pair<int, int> kExpediente[] = {{9 * 3600, 12 * 3600}, {13 * 3600, 17 * 3600 + 1800}};

} // namespace

qint64 SegundosUteis(const QDateTime& inicio, const QDateTime& fim, const DiaUtilFn& diaUtil)
{
    if (!inicio.isValid() || !fim.isValid() || fim <= inicio) return 0;
    qint64 total = 0;
    // From Friday 16:00 to Monday 10:00, Friday adds 5400 s and Monday 3600 s, 9000 in all. Days 6
    // and 7 are the weekend, and an empty diaUtil skips no other day.
    for (QDate d = inicio.date(); d <= fim.date(); d = d.addDays(1)) {
        if (d.dayOfWeek() >= 6 || (diaUtil && !diaUtil(d))) continue;
        const QDateTime meiaNoite(d, QTime(0, 0));
        const qint64 a = std::max<qint64>(0, meiaNoite.secsTo(inicio));
        const qint64 b = std::min<qint64>(kDia, meiaNoite.secsTo(fim));
        for (const auto& [de, ate] : kExpediente)
            total += std::max<qint64>(0, std::min<qint64>(b, ate) - std::max<qint64>(a, de));
    }
    return total;
}

double CalcularTempoForaExpediente(const QDateTime& inicio, const QDateTime& fim, const DiaUtilFn& diaUtil)
{
    if (!inicio.isValid() || !fim.isValid() || fim <= inicio) return 0;
    return double(inicio.secsTo(fim) - SegundosUteis(inicio, fim, diaUtil)) / kDia;
}

double CalcularTempoUtil(const QDateTime& inicio, const QDateTime& fim, double fora)
{
    if (!inicio.isValid() || !fim.isValid()) return 0;
    const qint64 s = inicio.secsTo(fim) - std::llround(fora * kDia);
    return s > 0 ? double(s) / kDia : 0.0;
}

QString FormataDuracao(double dias)
{
    // Rounds to whole seconds before splitting, so 1.25 days is 108000 s and shows as "1d
    // 06:00:00"; a negative duration shows as zero.
    const qint64 s = std::max<qint64>(0, std::llround(dias * kDia));
    const qint64 resto = s % kDia;
    return QString("%1d %2:%3:%4")
        .arg(s / kDia)
        .arg(resto / 3600, 2, 10, QChar('0'))
        .arg(resto % 3600 / 60, 2, 10, QChar('0'))
        .arg(resto % 60, 2, 10, QChar('0'));
}
