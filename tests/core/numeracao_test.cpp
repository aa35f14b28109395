// The next number of a text scheme, as a save takes it when another station holds the one it drew.
#include "core/uNumeracao.h"
#include <gtest/gtest.h>
#include <QString>

namespace {

TEST(NumeroSeguinte, UltimosDigitosComALarguraGuardada)
{
    const struct {
        const char* numero;
        const char* seguinte;
    } casos[] = {
        {"0000000042", "0000000043"}, {"PED00000000000000009", "PED00000000000000010"}, {"B0041", "B0042"},
        {"01-00000000000000009", "01-00000000000000010"}, {"B41", "B42"}, {"7", "8"}, {"X12-A", "X13-A"},
        {"01000030000000000001", "01000030000000000002"}, {"09999999999999999999", "10000000000000000000"},
        {"B9999", ""},   // the letter's numbers are over: no number of the same width
        {"ABC", ""},      {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroSeguinte(c.numero), QString(c.seguinte)) << c.numero;
}

} // namespace
