// The rules of a movement pair that need no database: the direction of the values, the default history and
// the month-end date of an accounting entry.
#include "finance/uRegrasCaixa.h"
#include <QDate>
#include <QString>
#include <gtest/gtest.h>

namespace {

using namespace financeiro;

TEST(RegrasCaixa, LadoDaEntradaEDaSaida)
{
    // Each case feeds one pair of values to both functions, since an insertion and an update may
    // treat the same pair differently.
    struct Caso {
        const char* nome;
        bool contaBanco, partidaBanco;
        const char* despesaPartida;
        double entrada, saida;
        double entradaGravada, saidaGravada;   // insertion
        double entradaAtualizada, saidaAtualizada;   // update
    };
    // Between two banks 100/0 becomes 0/100 in both functions. A "T" expense, in either letter
    // case, swaps on insertion alone. In the last row insertion turns 2.00495 into 2.01, where a
    // single rounding to two places would give 2.00, while the update leaves the digits untouched.
    const Caso casos[] = {
        {"dois bancos trocam", true, true, "N", 100, 0, 0, 100, 0, 100},
        {"banco e caixa mantem", true, false, "N", 100, 0, 100, 0, 100, 0},
        {"caixa e banco mantem", false, true, "N", 0, 40, 0, 40, 0, 40},
        {"tarifa troca so na insercao", true, false, "T", 0, 15, 15, 0, 0, 15},
        {"tarifa em minusculas", false, false, "t", 0, 15, 15, 0, 0, 15},
        {"centavo arredondado na insercao", false, false, "", 10.005, 2.00495, 10.01, 2.01, 10.005, 2.00495},
    };
    for (const Caso& c : casos) {
        const ValoresCaixa i = ValoresInsercao(c.contaBanco, c.partidaBanco, c.despesaPartida, c.entrada, c.saida);
        EXPECT_DOUBLE_EQ(i.entrada, c.entradaGravada) << c.nome;
        EXPECT_DOUBLE_EQ(i.saida, c.saidaGravada) << c.nome;
        // The update takes no expense type, so it cannot tell a "T" movement from another and
        // keeps its sides.
        const ValoresCaixa a = ValoresAtualizacao(c.contaBanco, c.partidaBanco, c.entrada, c.saida);
        EXPECT_DOUBLE_EQ(a.entrada, c.entradaAtualizada) << c.nome;
        EXPECT_DOUBLE_EQ(a.saida, c.saidaAtualizada) << c.nome;
    }
}

TEST(RegrasCaixa, HistoricoPadrao)
{
    struct Caso {
        const char* padrao;
        const char* esperado;
    };
    // Markers match in any letter case and are replaced wherever they occur, and outer blanks are
    // trimmed. A pattern that is empty or all blanks yields the fallback history.
    const Caso casos[] = {
        {"Pagto #NRONOTA# - #NOMECLIENTE/FORNECEDOR#", "Pagto 001234 - Papelaria Sul"},
        {"  pagto #nronota#  ", "pagto 001234"},
        {"#NroNota#/#NroNota#", "001234/001234"},
        {"   ", "qualquer"},
        {"", "qualquer"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(HistoricoComPadrao(c.padrao, "qualquer", "001234", "Papelaria Sul"), QString::fromUtf8(c.esperado))
            << c.padrao;
    // The flag picks whose default pattern applies: true takes the other account's, false the
    // account's own.
    EXPECT_EQ(PadraoInsercao(true, "da conta", "da outra"), "da outra");
    EXPECT_EQ(PadraoInsercao(false, "da conta", "da outra"), "da conta");
}

TEST(RegrasCaixa, FimDoMesDoLancamentoContabil)
{
    // The result is one month on, less a day: 1 March gives 1 April, then 31 March. Where the next
    // month is shorter the day is cut first, so 31 January 2023 goes to 28 February and then to
    // the 27th.
    EXPECT_EQ(DataFimDoMes(QDate(2024, 3, 1)), QDate(2024, 3, 31));
    EXPECT_EQ(DataFimDoMes(QDate(2023, 1, 31)), QDate(2023, 2, 27));
    EXPECT_EQ(DataFimDoMes(QDate(2024, 1, 31)), QDate(2024, 2, 28));
    EXPECT_EQ(DataFimDoMes(QDate(2024, 12, 15)), QDate(2025, 1, 14));
}

} // namespace
