// Business time of an order's situation: the day clipped to the span, weekends and holidays left out.
#include "reportcentres/uTempoSituacao.h"
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Takes the day before the month, so M(4, 3, 10, 0) is 4 March 2024 at 10:00, while QDate wants
// the month first.
QDateTime M(int d, int m, int h, int min) { return QDateTime(QDate(2024, m, d), QTime(h, min)); }

// The two expected values are text as FormataDuracao gives it, with whole days split off: 39 h 30
// min reads "1d 15:30:00".
struct CasoTempo {
    const char* nome;
    QDateTime inicio, fim;
    const char* fora;
    const char* util;
};

class TempoSituacao : public ::testing::TestWithParam<CasoTempo> {};

TEST_P(TempoSituacao, ForaEDentroDoExpediente)
{
    const CasoTempo& c = GetParam();
    // 13/03/2024 is a holiday; weekends are off by the business hours themselves.
    const DiaUtilFn diaUtil = [](const QDate& d) { return d != QDate(2024, 3, 13); };
    // The off-hours figure is also an input of CalcularTempoUtil, so a wrong value here can fail
    // both checks.
    const double fora = CalcularTempoForaExpediente(c.inicio, c.fim, diaUtil);
    EXPECT_EQ(FormataDuracao(fora), c.fora);
    EXPECT_EQ(FormataDuracao(CalcularTempoUtil(c.inicio, c.fim, fora)), c.util);
}

// Where the end follows the start, the two expected values add up to the whole span. "noite" lasts
// 17 h: 15:30 off, from 17:30 to 09:00, and 1:30 worked. A reversed span gives zero for both.
INSTANTIATE_TEST_SUITE_P(Casos, TempoSituacao, ::testing::Values(
    CasoTempo{"mesmo_dia", M(4, 3, 10, 0), M(4, 3, 10, 45), "0d 00:00:00", "0d 00:45:00"},
    CasoTempo{"antes_das_nove", M(4, 3, 8, 0), M(4, 3, 9, 20), "0d 01:00:00", "0d 00:20:00"},
    CasoTempo{"almoco", M(4, 3, 11, 30), M(4, 3, 13, 30), "0d 01:00:00", "0d 01:00:00"},
    CasoTempo{"noite", M(4, 3, 17, 0), M(5, 3, 10, 0), "0d 15:30:00", "0d 01:30:00"},
    CasoTempo{"fim_de_semana", M(8, 3, 17, 0), M(11, 3, 10, 0), "2d 15:30:00", "0d 01:30:00"},
    CasoTempo{"comeca_no_sabado", M(9, 3, 10, 0), M(11, 3, 10, 0), "1d 23:00:00", "0d 01:00:00"},
    CasoTempo{"feriado", M(12, 3, 17, 0), M(14, 3, 10, 0), "1d 15:30:00", "0d 01:30:00"},
    CasoTempo{"fim_antes_do_inicio", M(5, 3, 10, 0), M(4, 3, 10, 0), "0d 00:00:00", "0d 00:00:00"}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
