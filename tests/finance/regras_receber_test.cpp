// The receivable rules that need no database: the division of a split, the due-date calendar, the payment
// type of an operation, the situation after a write-off, the compound interest and a return on one title.
#include "finance/uRegrasReceber.h"
#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace regrasreceber;

TEST(RegrasReceber, DivisaoPorModo)
{
    struct Caso {
        double valor;
        int vezes;
        const char* modo;
        double entrada;
        const char* manual;
        double parcela, quebra;
        bool naUltima;
    };
    const Caso casos[] = {
        {100.00, 3, "", 0, "", 33.33, 0.01, false},
        {100.00, 3, "U", 0, "", 33.33, 0.01, true},
        {100.00, 3, "S", 0, "", 33.00, 1.00, false},
        {200.00, 3, "", 0, "", 66.67, -0.01, false},
        {200.00, 3, "U", 0, "", 66.66, 0.02, true},
        {200.00, 3, "S", 0, "", 66.00, 2.00, false},
        {1000.00, 4, "", 30, "", 233.33, 66.68, false},   // the first takes the down payment's share
        {1000.00, 4, "", 40, "", 200.00, 200.00, false},
        {1000.00, 4, "", 30, "A", 250.00, 0, false},     // the portions are written apart
        {80.00, 1, "U", 0, "", 80.00, 0, true},
    };
    for (const Caso& c : casos) {
        const Divisao d = DivideValor(c.valor, c.vezes, c.modo, c.entrada, c.manual);
        EXPECT_NEAR(d.parcela, c.parcela, 1e-9) << c.valor << " " << c.modo << " " << c.entrada;
        EXPECT_NEAR(d.quebra, c.quebra, 1e-9) << c.valor << " " << c.modo << " " << c.entrada;
        EXPECT_EQ(d.naUltima, c.naUltima) << c.modo;
    }
}

TEST(RegrasReceber, ModosConhecidosEDesconhecido)
{
    EXPECT_STREQ(ModoDesdobramento("U").texto, "U - Arredondamento Última Parcela");
    EXPECT_TRUE(ModoDesdobramento("5").efeito & ItensTipo6);
    EXPECT_TRUE(ModoDesdobramento("5").efeito & SeparaNaQuebra);
    EXPECT_EQ(ModoDesdobramento("Z").efeito, 0u);
    EXPECT_EQ(ModoDesdobramento("").efeito, 0u);
}

TEST(RegrasReceber, CalendarioDosVencimentos)
{
    // the special base shift
    EXPECT_EQ(DeslocaBase(QDate(2024, 1, 10), "Q"), QDate(2024, 1, 16));
    EXPECT_EQ(DeslocaBase(QDate(2024, 1, 15), "Q"), QDate(2024, 2, 1));
    EXPECT_EQ(DeslocaBase(QDate(2024, 1, 30), "Q"), QDate(2024, 2, 1));
    EXPECT_EQ(DeslocaBase(QDate(2024, 1, 31), "Q"), QDate(2024, 1, 31));   // kept as it stands
    EXPECT_EQ(DeslocaBase(QDate(2024, 12, 10), "M"), QDate(2025, 1, 1));
    EXPECT_EQ(DeslocaBase(QDate(2024, 1, 10), "F"), QDate(2024, 1, 10));
    // fixed day, also a day the month lacks
    EXPECT_EQ(DiaDoMes(QDate(2024, 2, 9), 15), QDate(2024, 2, 15));
    try {
        DiaDoMes(QDate(2024, 4, 30), 31);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Dia fixo 31 não existe no mês de vencimento 04/2024."));
    }
    // 1 Sunday ... 7 Saturday; 09/02/2024 is a Friday
    EXPECT_EQ(ProximoDiaSemana(QDate(2024, 2, 9), 6), QDate(2024, 2, 9));
    EXPECT_EQ(ProximoDiaSemana(QDate(2024, 2, 9), 2), QDate(2024, 2, 12));
    EXPECT_EQ(ProximoDiaSemana(QDate(2024, 2, 9), 1), QDate(2024, 2, 11));
    // the forecast date skips the weekend
    EXPECT_EQ(DataPrevisao(QDate(2024, 2, 9)), QDate(2024, 2, 12));    // Friday → Monday
    EXPECT_EQ(DataPrevisao(QDate(2024, 2, 10)), QDate(2024, 2, 12));   // Saturday → Monday
    EXPECT_EQ(DataPrevisao(QDate(2024, 3, 10)), QDate(2024, 3, 11));   // Sunday → Monday
    EXPECT_EQ(DataPrevisao(QDate(2024, 4, 9)), QDate(2024, 4, 10));
}

TEST(RegrasReceber, DiasDaTabela)
{
    int dias = -1;
    EXPECT_TRUE(LeDias(" 30", dias));
    EXPECT_EQ(dias, 30);
    EXPECT_FALSE(LeDias("3a", dias));
    EXPECT_FALSE(LeDias("", dias));
    EXPECT_EQ(DiasManuais("0;15;30;"), (QList<int>{0, 15, 30}));
    EXPECT_EQ(DiasManuais("0; 30"), (QList<int>{0, 30}));
    EXPECT_THROW(DiasManuais("0;x;30;"), std::runtime_error);
}

TEST(RegrasReceber, TipoSituacaoEJuros)
{
    EXPECT_EQ(TipoPelaOperacao("4", "2"), "4");
    EXPECT_EQ(TipoPelaOperacao("1", "2"), "7");
    EXPECT_EQ(TipoPelaOperacao("2", "BO"), "2");
    EXPECT_EQ(TipoPelaOperacao("7", "2"), "8");
    EXPECT_EQ(TipoPelaOperacao("6", "BO"), "BO");
    EXPECT_EQ(SituacaoAposBaixa(250, 50), "P");
    EXPECT_EQ(SituacaoAposBaixa(300, 0), "*");
    EXPECT_EQ(SituacaoAposBaixa(0, 300), " ");
    EXPECT_NEAR(JurosCompostoDiario(1000, 0.01, 2), 20.10, 0.005);
    EXPECT_NEAR(JurosCompostoDiario(1000, 0.001, 30), 30.44, 0.005);
    EXPECT_EQ(JurosCompostoDiario(1000, 0.01, 0), 0);
}

TEST(RegrasReceber, DevolucaoAbsorvidaPeloTitulo)
{
    struct Caso {
        double documento, pago, devolvido, restante;
        double devolucao, sobra;
    };
    const Caso casos[] = {
        {250, 0, 0, 300, 250, 50},
        {250, 0, 0, 50, 50, 0},
        {100, 60, 0, 80, 40, 40},    // the paid part is not open to a return
        {100, 0, 20, 90, 100, 10},   // nor what was returned before
        {100, 100, 0, 30, 0, 30},
    };
    for (const Caso& c : casos) {
        const Devolucao d = DevolveNoTitulo(c.documento, c.pago, 0, 0, c.devolvido, c.restante);
        EXPECT_DOUBLE_EQ(d.devolucao, c.devolucao) << c.documento << "/" << c.pago << "/" << c.restante;
        EXPECT_DOUBLE_EQ(d.restante, c.sobra) << c.documento << "/" << c.pago << "/" << c.restante;
    }
}

} // namespace
