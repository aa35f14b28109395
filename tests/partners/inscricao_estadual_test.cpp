// The state registration of every state, with the examples the states publish for their rules; the
// invalid number of each row is the valid one with its last check digit changed.
#include "BancoParceiros.h"
#include "partners/uInscricaoEstadual.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

// Tests the registration check at two levels. ConsisteInscricaoEstadual works on a number and a
// state and returns 0 for valid, 1 for a number the state's rule refuses and 2 for parameters it
// cannot use. The table runs a valid and an invalid number through it for each rule, and a
// separate test covers empty input, unknown states and prefixes. ValidaInscricaoEstadual, called
// on the fixture's data module, turns the outcome into a message or a plain true or false.
struct CasoIE {
    const char* nome;
    const char* uf;
    const char* valida;
    const char* invalida;
};
class InscricaoEstadual : public ::testing::TestWithParam<CasoIE> {};

TEST_P(InscricaoEstadual, ValidaEInvalida)
{
    const CasoIE& c = GetParam();
    // The table keeps the numbers as they are usually written, and TiraPontoBarra is applied
    // before the check.
    EXPECT_EQ(ConsisteInscricaoEstadual(TiraPontoBarra(c.valida), c.uf), 0) << c.valida;
    EXPECT_EQ(ConsisteInscricaoEstadual(TiraPontoBarra(c.invalida), c.uf), 1) << c.invalida;
}

// A state with several rules has a row for each: BA appears with eight and with nine digits, RN
// with nine and ten, RO with nine and fourteen. The row name becomes the test name, so it may hold
// only letters, digits and underscores. In SP_rural the digit that changes is the one before the
// slash, 3 to 4.
INSTANTIATE_TEST_SUITE_P(
    Estados, InscricaoEstadual,
    ::testing::Values(
        CasoIE{"AC", "AC", "01.004.823/001-12", "01.004.823/001-13"},
        CasoIE{"AL", "AL", "24000004-8", "24000004-7"},
        CasoIE{"AP_primeira_faixa", "AP", "03.012.345-9", "03.012.345-8"},
        CasoIE{"AM", "AM", "99.999.999-0", "99.999.999-1"},          // the rule's own worked case
        CasoIE{"BA_8_modulo10", "BA", "123456-63", "123456-64"},
        CasoIE{"BA_8_modulo11", "BA", "612345-57", "612345-58"},
        CasoIE{"BA_9_digitos", "BA", "1000003-06", "1000003-07"},
        CasoIE{"CE", "CE", "06000001-5", "06000001-6"},
        CasoIE{"DF", "DF", "07.300001.001-09", "07.300001.001-08"},
        CasoIE{"ES", "ES", "999.99999-0", "999.99999-1"},
        CasoIE{"GO", "GO", "10.987.654-7", "10.987.654-8"},
        CasoIE{"MA", "MA", "12.000.038-5", "12.000.038-6"},
        CasoIE{"MT", "MT", "0013000001-9", "0013000001-8"},
        CasoIE{"MS", "MS", "28312345-1", "28312345-0"},              // the rule's own worked case
        CasoIE{"MG_zero_inserido", "MG", "062.307.904/0081", "062.307.904/0082"},
        CasoIE{"PA", "PA", "15-999999-5", "15-999999-6"},
        CasoIE{"PB", "PB", "06000001-5", "06000001-4"},
        CasoIE{"PR", "PR", "123.45678-50", "123.45678-51"},
        CasoIE{"PE_efisco", "PE", "0321418-40", "0321418-41"},
        CasoIE{"PE_antiga", "PE", "18.1.001.0000004-9", "18.1.001.0000004-8"},
        CasoIE{"PI", "PI", "01234567-9", "01234567-8"},
        CasoIE{"RJ", "RJ", "99.999.99-3", "99.999.99-4"},
        CasoIE{"RN_9", "RN", "20.040.040-1", "20.040.040-2"},
        CasoIE{"RN_10", "RN", "20.0.040.040-0", "20.0.040.040-1"},
        CasoIE{"RS", "RS", "224/3658792", "224/3658793"},
        CasoIE{"RO_nova", "RO", "0000000062521-3", "0000000062521-4"},
        CasoIE{"RO_antiga", "RO", "101.62521-3", "101.62521-4"},
        CasoIE{"RR", "RR", "24006628-1", "24006628-2"},
        CasoIE{"SC", "SC", "251.040.852", "251.040.853"},
        CasoIE{"SP", "SP", "110.042.490.114", "110.042.490.115"},
        CasoIE{"SP_rural", "SP", "P-01100424.3/002", "P-01100424.4/002"},
        CasoIE{"SE", "SE", "27123456-3", "27123456-4"},
        CasoIE{"TO_antiga", "TO", "29.01.022783-6", "29.01.022783-7"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(InscricaoEstadualLimites, ParametrosEPrefixos)
{
    EXPECT_EQ(ConsisteInscricaoEstadual("", "SP"), 2);
    EXPECT_EQ(ConsisteInscricaoEstadual("110042490114", ""), 2);
    EXPECT_EQ(ConsisteInscricaoEstadual("110042490114", "XX"), 2);
    // A text without digits is a refused number, result 1, and not an unusable parameter.
    EXPECT_EQ(ConsisteInscricaoEstadual("ISENTO", "SP"), 1);
    EXPECT_EQ(ConsisteInscricaoEstadual("250000048", "AL"), 1);     // Alagoas begins with 24
    // Both Tocantins numbers come from the valid 29010227836 of the table: this one lacks its last
    // digit, and the next has type 05 in place of 01.
    EXPECT_EQ(ConsisteInscricaoEstadual("2901022783", "TO"), 1);    // Tocantins: neither 9 nor 11 digits
    EXPECT_EQ(ConsisteInscricaoEstadual("29050227836", "TO"), 1);   // type 05 does not exist
}

class ValidaIE : public BancoParceiros {};

TEST_F(ValidaIE, ComESemMensagens)
{
    // With messages on, the return value is not the verdict: it is true for an invalid number and
    // even for the unknown state XX, and only the text tells them apart. An empty number shows its
    // message and then throws EAbort.
    EXPECT_TRUE(P().ValidaInscricaoEstadual("110.042.490.115", "SP", true));
    EXPECT_EQ(tela->LastMessage(), "Inscrição inválida para SP");
    EXPECT_TRUE(P().ValidaInscricaoEstadual("110.042.490.114", "SP", true));
    EXPECT_EQ(tela->LastMessage(), "Inscrição válida para SP");
    EXPECT_TRUE(P().ValidaInscricaoEstadual("110042490114", "XX", true));
    EXPECT_EQ(tela->LastMessage(), "Parâmetros inválidos");
    EXPECT_THROW(P().ValidaInscricaoEstadual("", "SP", true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "UF ou Inscrição Estadual inválidos!");
    // Empties the history, so that the last check covers only the silent calls. There the return
    // value is the verdict, and an empty number gives false instead of an exception.
    tela->Clear();
    EXPECT_FALSE(P().ValidaInscricaoEstadual("224/3658793", "RS", false));
    EXPECT_FALSE(P().ValidaInscricaoEstadual("", "RS", false));
    EXPECT_TRUE(P().ValidaInscricaoEstadual("224/3658792", "RS", false));
    EXPECT_TRUE(tela->History().isEmpty());
}

} // namespace
