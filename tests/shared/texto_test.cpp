// Text, number and literal helpers: tables of cases.
#include "shared/uGlobal.h"
#include "core/uDataMod.h"
#include "platform/db/Errors.h"
#include "platform/ui/ScriptedInteraction.h"
#include <gtest/gtest.h>
#include <string>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

// One row of a text table. The strings are UTF-8 literals, so tests convert them with fromUtf8
// before comparing accented text.
struct CasoTexto { const char* nome; const char* entrada; const char* esperado; };

// Supplies the suffix of each generated test name; googletest needs it unique within the table and
// made of letters, digits or underscores.
std::string Nome(const ::testing::TestParamInfo<CasoTexto>& i) { return i.param.nome; }

} // namespace

class RemoveAcentoCasos : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(RemoveAcentoCasos, TrocaPelaTabela)
{
    EXPECT_EQ(RemoveAcento(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().esperado));
}

// Symbols turn into one blank each and only the ends are trimmed, so " - " leaves three blanks
// inside "Sao Paulo   SP" while a lone "-" ends up empty. Characters outside the table pass
// unchanged: ñ is replaced but Ñ is not.
INSTANTIATE_TEST_SUITE_P(Tabela, RemoveAcentoCasos, ::testing::Values(
    CasoTexto{"minusculas_a", "àâãá", "aaaa"},
    CasoTexto{"maiusculas_a", "ÀÂÃÁ", "AAAA"},
    CasoTexto{"ordinais_e_grau", "1º 2ª 30°", "1o 2a 30o"},
    CasoTexto{"e_i_o_u", "êéíôõóûúü", "eeiooouuu"},
    CasoTexto{"maiusculas_eiou", "ÊÉÍÔÕÓØÛÚÜ", "EEIOOOOUUU"},
    CasoTexto{"sobrescritos", "m²x³¹", "m2x31"},
    CasoTexto{"libra_e_paragrafo", "£§", "Lp"},
    CasoTexto{"cedilha_e_til", "Ação Çñ", "Acao Cn"},
    CasoTexto{"simbolos_viram_branco", "a^b~c´d\\e!f#g¨h*i¡j+k/l-m.n,o@p©q`r", "a b c d e f g h i j k l m n o p q r"},
    CasoTexto{"fora_da_tabela_ficam", "èìòùÑ'", "èìòùÑ'"},
    CasoTexto{"um_branco_vira_vazio", "-", ""},
    CasoTexto{"apara_as_pontas", "  São Paulo - SP. ", "Sao Paulo   SP"},
    CasoTexto{"vazio", "", ""}),
    Nome);

// Unlike RemoveAcento, which leaves a blank in place of punctuation, this one closes the gaps, so
// a formatted number comes out as bare digits.
TEST(Textos, RemoveMascaraAcentoTiraPontuacaoEBrancos)
{
    EXPECT_EQ(RemoveMascaraAcento("(11) 3456-7890"), "1134567890");
    EXPECT_EQ(RemoveMascaraAcento("12.345.678/0001-90"), "12345678000190");
    EXPECT_EQ(RemoveMascaraAcento(QString::fromUtf8("João Cabeça")), "JoaoCabeca");
}

TEST(Textos, SemCaracterEspecialEmMaiusculas)
{
    EXPECT_EQ(RetornaTextoSemCaracterEspecial(QString::fromUtf8("Pão de Açúcar")), "PAO DE ACUCAR");
    // è is replaced here, although RemoveAcento leaves it as it is.
    EXPECT_EQ(RetornaTextoSemCaracterEspecial(QString::fromUtf8("crème brûlée")), "CREME BRULEE");
    EXPECT_EQ(RetornaTextoSemCaracterEspecial(QString::fromUtf8("Nº 5")), "NO 5");
}

TEST(Textos, PequenosAjudantes)
{
    EXPECT_EQ(RetornaParteNumerica("CEP 01310-100"), "01310100");
    EXPECT_EQ(RetornaZeroDireita("12", 5), "12000");
    // The length is a minimum: a longer value comes back whole, not cut to 3.
    EXPECT_EQ(RetornaZeroDireita("123456", 3), "123456");
    EXPECT_TRUE(TextoIn("55", sModelosNFPermitidos));
    EXPECT_TRUE(VerificaInsModelosNFPermitidos(QString::fromUtf8("1 - Carnê")));
    EXPECT_FALSE(TextoIn("1b", sModelosNFPermitidos));   // exact, case-sensitive
    EXPECT_EQ(FormatStr("00.000-000", "01310100"), "01.310-100");
    // Digits replace the zeros of the mask from left to right: 1, 1 and 9 are used up and the last
    // three zeros remain.
    EXPECT_EQ(FormatStr("(00) 0000", "119"), "(11) 9000");   // the mask stays where the value ends
    EXPECT_EQ(RetornaTextoPelaTagXML("<a><cep>01310</cep></a>", "cep"), "01310");
    // The third argument is what comes back when the tag is absent.
    EXPECT_EQ(RetornaTextoPelaTagXML("<a></a>", "cep", "anterior"), "anterior");
    EXPECT_EQ(RetornaHTML("a < b\rlinha 2"), "<html><body>a &lt; b<BR>linha 2</body></html>");
    EXPECT_EQ(RetornaCor("verde"), QColor(0, 128, 0));
    EXPECT_EQ(RetornaCor("LARANJA"), QColor(255, 128, 0));
    // A name that gives no other colour yields black, not an invalid QColor.
    EXPECT_EQ(RetornaCor("roxo"), QColor(0, 0, 0));
}

// The sequence runs 0 to 9, then A to Z. Lower case is accepted but the answer is upper case, and
// Z has no successor, which is reported as an empty string.
TEST(Textos, ProximaLetraDosCodigos)
{
    EXPECT_EQ(RetornaProximaLetra("0"), "1");
    EXPECT_EQ(RetornaProximaLetra("8"), "9");
    EXPECT_EQ(RetornaProximaLetra("9"), "A");
    EXPECT_EQ(RetornaProximaLetra("a"), "B");
    EXPECT_EQ(RetornaProximaLetra("Y"), "Z");
    EXPECT_EQ(RetornaProximaLetra("Z"), "");
}

TEST(Textos, StrToRealComPontosDeMilhar)
{
    // Dots are dropped as thousands separators and the comma marks the decimals.
    EXPECT_DOUBLE_EQ(StrToReal("1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(StrToReal("-7,5"), -7.5);
    EXPECT_DOUBLE_EQ(StrToReal("abc"), -1);
    EXPECT_FALSE(StrToRealValido("abc").has_value());
    EXPECT_DOUBLE_EQ(StrToRealValido("-1").value(), -1);   // a typed -1 is told apart from a non-number
}

TEST(Textos, PegaValorColuna)
{
    EXPECT_EQ(PegaValorColuna("a;b;c", ";", 1), "a");
    EXPECT_EQ(PegaValorColuna("a;b;c", ";", 3), "c");
    // A column past the end and an empty column both give an empty string, so the result does not
    // tell them apart.
    EXPECT_EQ(PegaValorColuna("a;b;c", ";", 4), "");
    EXPECT_EQ(PegaValorColuna("a;;c", ";", 2), "");
    // Must exist before the failing call, since it records the message shown ahead of the EAbort.
    ui::ScriptedInteraction tela;
    EXPECT_THROW(PegaValorColuna("a;b", ";", 0), db::EAbort);
    EXPECT_EQ(tela.LastMessage(), "A primeira coluna deve ser de numero 1");
}

TEST(Textos, PegaParteChaveNFe)
{
    // The 44 digits split as 35, 2012, 12345678000190, model 55, series 001, number 000012345,
    // then 1, 00001234 and 5.
    const QString chave = "35201212345678000190550010000123451000012345";
    EXPECT_EQ(PegaParteChaveNFe(chave, 0), "001");
    EXPECT_EQ(PegaParteChaveNFe(chave, 1), "55");
    // The number loses its leading zeros, while the series above keeps them.
    EXPECT_EQ(PegaParteChaveNFe(chave, 2), "12345");
    // With a number of nine zeros nothing is left after stripping, so the result is empty and not
    // "0".
    EXPECT_EQ(PegaParteChaveNFe("35201212345678000190550010000000001000012345", 2), "");
    // Letters where the series should be give an empty string, not "XYZ".
    EXPECT_EQ(PegaParteChaveNFe("3520121234567800019055XYZ000012345", 0), "");
}

// ---------------------------------------------------------------- literals

TEST(Literais, StrToSQLDobraAsAspas)
{
    EXPECT_EQ(StrToSQL("D'Ávila"), QString::fromUtf8("'D''Ávila'"));
    // The leading quote is doubled, so the whole text stays inside one literal.
    EXPECT_EQ(StrToSQL("'; drop table EA; --"), "'''; drop table EA; --'");
    // Empty text becomes an empty literal, not null.
    EXPECT_EQ(StrToSQL(""), "''");
}

TEST(Literais, ValueToSQLComPontoDecimal)
{
    // Under this locale a locale-aware conversion would write 1234,5, which SQL would not read as
    // one number.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(ValueToSQL(1234.5), "1234.5");
    EXPECT_EQ(ValueToSQL(-0.01), "-0.01");
    EXPECT_EQ(ValueToSQL(100), "100");
    // Large values must be written out in full, without an exponent.
    EXPECT_EQ(ValueToSQL(1e15), "1000000000000000");
    EXPECT_EQ(ValueToSQL(0), "0");
    // Negative zero must lose its sign.
    EXPECT_EQ(ValueToSQL(-0.0), "0");
    EXPECT_EQ(ValueToSQL(-7), "-7");
    EXPECT_EQ(ValueToSQL(2.0000000001), "2.0000000001");
}

struct CasoData { const char* nome; QDate data; int dialeto; const char* esperado; };

class DateToSQLCasos : public ::testing::TestWithParam<CasoData> {};

TEST_P(DateToSQLCasos, NosDoisDialetos)
{
    EXPECT_EQ(DateToSQL(GetParam().data, GetParam().dialeto), GetParam().esperado);
}

// The order is month/day/year in both dialects; dialect 3 adds the cast. An invalid date becomes a
// bare null, without quotes or cast.
INSTANTIATE_TEST_SUITE_P(Tabela, DateToSQLCasos, ::testing::Values(
    CasoData{"dialeto1", QDate(2024, 3, 5), 1, "'03/05/2024'"},
    CasoData{"dialeto3", QDate(2024, 3, 5), 3, "cast('03/05/2024' as TIMESTAMP)"},
    CasoData{"fim_de_ano_dialeto1", QDate(1999, 12, 31), 1, "'12/31/1999'"},
    CasoData{"fim_de_ano_dialeto3", QDate(1999, 12, 31), 3, "cast('12/31/1999' as TIMESTAMP)"},
    CasoData{"data_invalida", QDate(), 3, "null"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Without a dialect argument DateToSQL reads the global iDialetoDB, so each check sets it first.
TEST(Literais, DateToSQLUsaODialetoDoBancoEDescartaAHora)
{
    iDialetoDB = 1;
    // One minute before midnight shows that the time is cut off and not rounded to the next day.
    EXPECT_EQ(DateToSQL(QDateTime(QDate(2024, 3, 5), QTime(23, 59))), "'03/05/2024'");
    iDialetoDB = 3;
    EXPECT_EQ(DateToSQL(QDate(2024, 3, 5)), "cast('03/05/2024' as TIMESTAMP)");
}

TEST(Literais, IifEscolheOValor)
{
    EXPECT_EQ(iif(true, "True", "False"), "True");
    EXPECT_EQ(iif(false, QString("a"), "b"), "b");
    // The expected value is worked out from the same global, so the check holds whatever dialect
    // an earlier test left behind.
    EXPECT_EQ(iif(iDialetoDB == 3, 10, 20), iDialetoDB == 3 ? 10 : 20);
}

// ---------------------------------------------------------------- versions

struct CasoVersao { const char* nome; const char* primeira; const char* segunda; bool maior; };

class VersaoMaiorCasos : public ::testing::TestWithParam<CasoVersao> {};

TEST_P(VersaoMaiorCasos, ComparaQuatroPartes)
{
    EXPECT_EQ(VersaoMaior(GetParam().primeira, GetParam().segunda), GetParam().maior);
}

// The comparison is strict and numeric, part by part: 10 beats 9 in "1.10" against "1.9". A
// missing part counts as -1, below an explicit 0, so "1.2.0" is greater than "1.2". Only four
// parts are read, which makes the two five-part versions equal.
INSTANTIATE_TEST_SUITE_P(Tabela, VersaoMaiorCasos, ::testing::Values(
    CasoVersao{"ultima_parte_maior", "1.0.0.1", "1.0.0.0", true},
    CasoVersao{"iguais_nao_e_maior", "4.00", "4.00", false},
    CasoVersao{"menor", "3.10", "4.00", false},
    CasoVersao{"inteiros_nao_texto", "1.10", "1.9", true},
    CasoVersao{"primeira_parte_decide", "2.0", "1.9.9.9", true},
    CasoVersao{"parte_ausente_conta_menos_um", "1.2", "1.2.0", false},
    CasoVersao{"parte_a_mais", "1.2.0", "1.2", true},
    CasoVersao{"parte_nao_numerica", "1.a.0.0", "1.0.0.0", false},
    CasoVersao{"quinta_parte_ignorada", "1.0.0.0.5", "1.0.0.0.1", false}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- amount in words

struct CasoExtenso { const char* nome; double valor; int moeda; const char* esperado; };

class ValorExtensoCasos : public ::testing::TestWithParam<CasoExtenso> {};

TEST_P(ValorExtensoCasos, PorExtenso)
{
    EXPECT_EQ(ValorExtenso(GetParam().valor, GetParam().moeda), QString::fromUtf8(GetParam().esperado));
}

// After "mil" the "e" appears when the rest is below 100 or a round hundred (1100, 1500), but not
// in 1234. Round millions take "de" before the currency, even with centavos after it. 10.005 goes
// up to 10.01. Currency 1 gives upper case, 3 lower case.
INSTANTIATE_TEST_SUITE_P(Tabela, ValorExtensoCasos, ::testing::Values(
    CasoExtenso{"zero", 0, 3, "zero reais"},
    CasoExtenso{"um_real", 1, 3, "um real"},
    CasoExtenso{"um_centavo", 0.01, 3, "um centavo"},
    CasoExtenso{"so_centavos", 0.5, 3, "cinquenta centavos"},
    CasoExtenso{"real_e_centavo", 1.01, 3, "um real e um centavo"},
    CasoExtenso{"dezesseis", 16, 3, "dezesseis reais"},
    CasoExtenso{"vinte_e_um", 21, 3, "vinte e um reais"},
    CasoExtenso{"cem", 100, 3, "cem reais"},
    CasoExtenso{"cento_e_um", 101, 3, "cento e um reais"},
    CasoExtenso{"mil", 1000, 3, "mil reais"},
    CasoExtenso{"mil_e_um", 1001, 3, "mil e um reais"},
    CasoExtenso{"mil_e_cem", 1100, 3, "mil e cem reais"},
    CasoExtenso{"mil_duzentos", 1234.56, 3, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
    CasoExtenso{"quase_dois_mil", 1999.99, 3, "mil novecentos e noventa e nove reais e noventa e nove centavos"},
    CasoExtenso{"milhao_redondo", 2000000, 3, "dois milhões de reais"},
    CasoExtenso{"um_milhao_e_centavo", 1000000.01, 3, "um milhão de reais e um centavo"},
    CasoExtenso{"milhao_e_mil", 1001000, 3, "um milhão e mil reais"},
    CasoExtenso{"milhao_quebrado", 1234567.89, 3,
                "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos"},
    CasoExtenso{"arredonda_ao_centavo", 10.005, 3, "dez reais e um centavo"},
    CasoExtenso{"nota_fiscal_maiusculas", 1500, 1, "MIL E QUINHENTOS REAIS"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ValorExtensoLinhas, QuebraSemPartirPalavrasEPreencheAUltima)
{
    // The last three arguments are the fill character, the line width and the number of lines.
    const QStringList l = ValorExtenso(1234.56, {}, {}, 3, '*', 30, 3);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], "mil duzentos e trinta e quatro");
    // The first line fits its 30 characters exactly. Here "centavos" would make 33, so it moves
    // down and the gap is padded with blanks; the fill character is used on the last line only.
    EXPECT_EQ(l[1], QString("reais e cinquenta e seis").leftJustified(30));
    EXPECT_EQ(l[2], "centavos " + QString(21, '*'));
}

TEST(ValorExtensoLinhas, LinhaNaoComecaComE)
{
    const QStringList l = ValorExtenso(1234, {}, {}, 3, ' ', 12, 4);
    // The "e" that would open the second line is dropped, not carried over. "trinta e quatro"
    // needs 15 characters, so it breaks after "e", and the unused fourth line is still returned,
    // filled to the width.
    EXPECT_EQ(l, (QStringList{"mil duzentos", "trinta e    ", "quatro reais", "            "}));
}

TEST(ValorExtensoLinhas, PrefixoSufixoEValorQueNaoCabeNaoSeCorta)
{
    const QStringList l = ValorExtenso(100, "(", ")", 3, ' ', 6, 1);
    ASSERT_EQ(l.size(), 1);
    // The text has 13 characters against a single line of 6; it is returned whole, since a
    // shortened amount would read as a different one.
    EXPECT_EQ(l[0], "( cem reais )");
}

TEST(Formulas, AvaliaAritmeticaSimples)
{
    EXPECT_DOUBLE_EQ(AvaliarExpressao("(2 + 3) * 4 / 5").value(), 4.0);
    EXPECT_DOUBLE_EQ(AvaliarExpressao("-(1.5) * 2").value(), -3.0);
    // Division by zero gives no value instead of infinity.
    EXPECT_FALSE(AvaliarExpressao("1 / 0").has_value());
    // Anything beyond plain arithmetic, such as a subquery, also gives no value.
    EXPECT_FALSE(AvaliarExpressao("1 + (select 1 from rdb$database)").has_value());
}
