// The one check of a number read from a file: finite, and held by its column, whose limit comes from the
// database's own description of it.
#include "platform/db/NumberCheck.h"
#include "platform/db/Errors.h"
#include "support/GrafiasNaoFinitas.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

TEST(ConfereNumero, FinitoECabeNaColuna)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double valor;
        db::NumberLimit limite;
        const char* problema;
    } casos[] = {
        {12.5, db::NumberLimit::Any(), ""},
        {-1e300, db::NumberLimit::Any(), ""},
        {std::nan(""), db::NumberLimit::Any(), "não é um número"},
        {inf, db::NumberLimit::Any(), "não é um número"},
        {-inf, db::NumberLimit::Integer(32), "não é um número"},
        {32767, db::NumberLimit::Integer(16), ""},
        {32768, db::NumberLimit::Integer(16), "passa do limite da coluna (32.767)"},
        {-2147483647, db::NumberLimit::Integer(32), ""},
        {2147483648.0, db::NumberLimit::Integer(32), "passa do limite da coluna (2.147.483.647)"},
        {2.5, db::NumberLimit::Integer(64), "não é um número inteiro"},
        {99999, db::NumberLimit::Text(5), ""},
        {100000, db::NumberLimit::Text(5), "não cabe na coluna de 5 caracteres"},
        {1e20, db::NumberLimit::Text(40), "não cabe na coluna de 40 caracteres"},   // no exponent in a text
    };
    for (const auto& c : casos)
        EXPECT_EQ(db::NumberProblem(c.valor, c.limite), QString::fromUtf8(c.problema)) << c.valor;
    EXPECT_EQ(db::NumberMessage(std::nan(""), " nan ", db::NumberLimit::Any(), "de Quantidade na linha 3 do arquivo"),
              QString::fromUtf8("O valor \"nan\" de Quantidade na linha 3 do arquivo não é um número."));
    EXPECT_TRUE(db::NumberMessage(3, "3", db::NumberLimit::Any(), "x").isEmpty());
    EXPECT_DOUBLE_EQ(db::CheckNumber(3, "3", db::NumberLimit::Integer(16), "x"), 3);
    EXPECT_THROW(db::CheckNumber(inf, "inf", db::NumberLimit::Any(), "x"), db::EDatabaseError);
}

// Every spelling of a value that is not finite or beyond the double range, and none of the texts that are numbers or
// no number at all.
TEST(ConfereNumero, GrafiasNaoFinitasRecusadasPeloTexto)
{
    for (const QString& g : test::GrafiasNaoFinitas()) {
        EXPECT_TRUE(db::NonFiniteText(g)) << g.toStdString();
        EXPECT_TRUE(db::NonFiniteText(" " + g + " ")) << g.toStdString();
        EXPECT_EQ(db::NonFiniteMessage(g, "da linha 4 do arquivo"),
                  "O valor \"" + g + "\" da linha 4 do arquivo " + QString::fromUtf8("não é um número."));
        EXPECT_THROW(db::CheckNumberText(g, "x"), db::EDatabaseError) << g.toStdString();
        // whatever value the reader made of it (0 for text that is no number)
        EXPECT_FALSE(db::NumberMessage(0, g, db::NumberLimit::Any(), "x").isEmpty()) << g.toStdString();
    }
    for (const char* t : {"", "0", "12,50", "-1.234,56", "1e308", "-1.7e308", "1e-999", "abc", "infinito", "nanico",
                          "in f", "1e", "e999", "12e3x", "nan(", "--inf", "1.5.6"})
        EXPECT_FALSE(db::NonFiniteText(QString::fromUtf8(t))) << t;
    EXPECT_EQ(db::CheckNumberText("12,5", "x"), "12,5");
}

TEST(ConfereNumero, LimiteDaColunaPeloBanco)
{
    auto banco = test::TestDatabase::CopyOf(test::ModeloNovoBanco(3).arquivo, 3);
    db::Database& d = banco->Db();
    const struct {
        const char* tabela;
        const char* coluna;
        double maximo;
        bool inteiro;
        int largura;
    } casos[] = {
        {"EA", "UGMULTADIAS", 32767, true, 0},                         // SMALLINT
        {"ACEM14IT", "SEQUENCIA", 2147483647, true, 0},                 // INTEGER
        {"ACEM14IT", "AUX2", 1e15 - 1, false, 20},                      // VARCHAR(20)
        {"AVEC85IT", "QUANTIDADE", std::numeric_limits<double>::max(), false, 0},   // DOUBLE PRECISION
        {"AVEC85IT", "NAO_EXISTE", std::numeric_limits<double>::max(), false, 0},
    };
    for (const auto& c : casos) {
        const db::NumberLimit l = db::ColumnLimit(d, c.tabela, c.coluna);
        EXPECT_DOUBLE_EQ(l.maximum, c.maximo) << c.coluna;
        EXPECT_EQ(l.whole, c.inteiro) << c.coluna;
        EXPECT_EQ(l.textWidth, c.largura) << c.coluna;
    }
}

} // namespace
