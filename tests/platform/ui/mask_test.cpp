// The classic edit-mask semantics, as a table of cases, and the masked edits that type with them.
#include "support/TextoNoTeste.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Edits.h"
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <QDate>
#include <QString>

namespace {

// Checks how an edit mask turns a field's value into the text shown and back again, first on
// ui::EditMask alone and then through the edits that use it. A mask has up to three parts split by
// semicolons: the pattern, 1 or 0 for keeping or dropping the literals in the text given back, and
// the blank character. The MaskCase rows feed one parameterised test; the later tests cover the
// translation to Qt's mask language, typing by key clicks and dates.
struct MaskCase {
    const char* name;
    const char* mask;
    const char* value;     // the field's text put in the edit
    const char* editText;  // what the edit shows
    const char* text;      // what the edit gives back
    bool valid;            // blank or every required position filled
};

// The fixture holds no state; it only carries the row type for TEST_P.
class Mask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(Mask, ShowsAndGivesBack)
{
    const MaskCase& c = GetParam();
    const ui::EditMask mask(QString::fromUtf8(c.mask));
    // Text and IsValid are given the shown text, not the raw value, so each row follows the way an
    // edit goes: value in, display, value out.
    const QString shown = mask.EditText(QString::fromUtf8(c.value));
    EXPECT_EQ(shown, QString::fromUtf8(c.editText));
    EXPECT_EQ(mask.Text(shown), QString::fromUtf8(c.text));
    EXPECT_EQ(mask.IsValid(shown), c.valid);
}

// With "!" each group fills from the right, so "1/2/26" shows "_1/_2/26"; without it, "1_/2_/26".
// A refused character leaves its position blank: "a1b" under LLL shows "a_b" and gives back "a b".
// With literals kept, blanks come back as spaces; with literals dropped, trailing blanks vanish,
// as in "123__-___" giving "123". Both 0 and 9 take digits, but only 0 is required, so that text
// fails one mask and passes the other. The row names become test names, so they must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Mask, ::testing::Values(
    MaskCase{"data_vazia_le_brancos", "!99/99/99;1;_", "", "__/__/__", "  /  /  ", true},
    MaskCase{"data_completa", "!99/99/99;1;_", "16/12/26", "16/12/26", "16/12/26", true},
    MaskCase{"exclamacao_brancos_a_esquerda", "!99/99/99;1;_", "1/2/26", "_1/_2/26", " 1/ 2/26", true},
    MaskCase{"sem_exclamacao_brancos_a_direita", "99/99/99;1;_", "1/2/26", "1_/2_/26", "1 /2 /26", true},
    MaskCase{"hora", "!99:99;1;_", "08:30", "08:30", "08:30", true},
    MaskCase{"sem_literais_tira_os_literais", "(99)9999-9999;0;_", "1133334444", "(11)3333-4444", "1133334444", true},
    MaskCase{"com_literais_guarda_os_literais", "(99)9999-9999;1;_", "(11)3333-4444", "(11)3333-4444", "(11)3333-4444", true},
    MaskCase{"sem_literais_vazio_e_vazio", "(99)9999-9999;0;_", "", "(__)____-____", "", true},
    MaskCase{"cep_sem_literais", "00000-000;0;_", "12345678", "12345-678", "12345678", true},
    MaskCase{"obrigatorio_incompleto", "00000-000;0;_", "123", "123__-___", "123", false},
    MaskCase{"opcional_incompleto_vale", "99999-999;0;_", "123", "123__-___", "123", true},
    MaskCase{"placa_maiusculas", ">LLL-0000;1;_", "abc-1234", "ABC-1234", "ABC-1234", true},
    MaskCase{"placa_sem_o_literal_no_valor", ">LLL-0000;1;_", "abc1234", "ABC-1234", "ABC-1234", true},
    MaskCase{"letra_recusa_digito", "LLL;0;_", "a1b", "a_b", "a b", false},
    MaskCase{"minusculas", "<lll;0;_", "ABC", "abc", "abc", true},
    MaskCase{"sem_conversao", "<>aaa;0;_", "AbC", "AbC", "AbC", true},
    MaskCase{"alfanumerico", "AAA;0;_", "a1!", "a1_", "a1", false},
    MaskCase{"digito_ou_sinal", "#99;0;_", "-12", "-12", "-12", true},
    MaskCase{"qualquer_caractere", "Cc;0;_", "x", "x_", "x", true},
    MaskCase{"barra_invertida_literal", "\\099;1;_", "012", "012", "012", true},
    MaskCase{"barra_invertida_sem_literais", "\\099;0;_", "12", "012", "12", true},
    MaskCase{"sublinhado_no_corpo_e_espaco", "99_99;1;*", "12 34", "12 34", "12 34", true},
    MaskCase{"outro_caractere_branco", "99:99;1;*", "", "**:**", "  :  ", true},
    MaskCase{"branco_padrao", "99;1", "", "__", "  ", true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(MaskQt, TranslatesToTheQtMaskLanguage)
{
    // The digit codes swap meaning: the optional 9 here is Qt's 0, and the required 0 is Qt's 9.
    // The leading "!" and the literals flag are left out, so alignment and the text given back
    // cannot come from Qt's mask.
    EXPECT_EQ(ui::EditMask("!99/99/99;1;_").QtInputMask(), "00/00/00;_");
    EXPECT_EQ(ui::EditMask(">LLL-0000;1;_").QtInputMask(), ">AAA-9999;_");
    EXPECT_EQ(ui::EditMask("(99)9999-9999;0;*").QtInputMask(), "(00)0000-0000;*");
    // The backslash has to survive, since A is a mask letter in Qt as well; with no blank
    // character given, "_" is used.
    EXPECT_EQ(ui::EditMask("\\A99").QtInputMask(), "\\A00;_");
    EXPECT_EQ(ui::EditMask("").QtInputMask(), "");
}

TEST(MaskEdit, EmptyDateReadsBackBlanks)
{
    ui::MaskEdit edit;
    edit.SetEditMask("!99/99/99;1;_");
    EXPECT_EQ(edit.Text(), "  /  /  ");
    EXPECT_EQ(edit.EditText(), "__/__/__");
    edit.SetText("16/12/26");
    EXPECT_EQ(edit.Text(), "16/12/26");
    // Setting the text aligns it as the mask asks, so single digits come back with a space on
    // their left.
    edit.SetText("1/2/26");
    EXPECT_EQ(edit.Text(), " 1/ 2/26");
}

TEST(MaskEdit, TypingSkipsTheLiterals)
{
    ui::MaskEdit edit;
    edit.SetEditMask("(99)9999-9999;0;_");
    edit.show();
    edit.setFocus();
    // Typing starts on the "(" literal; the ten digits must step over it, the ")" and the "-" by
    // themselves.
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "1133334444");
    EXPECT_EQ(edit.Text(), "1133334444");
    EXPECT_EQ(edit.EditText(), "(11)3333-4444");
}

TEST(MaskEdit, UpperEditTurnsTypingToCapitals)
{
    ui::UpperEdit edit;
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, "sao paulo");
    // The text read back is in capitals too, not just its display.
    EXPECT_EQ(edit.Text(), "SAO PAULO");
}

struct DateCase {
    const char* text;
    QDate date;
};

TEST(DateEdit, TwoDigitYearsPivotAtFifty)
{
    // 49 becomes 2049 and 50 becomes 1950, while a four-digit year is taken as written. A day that
    // does not exist, blanks and letters all give a null QDate.
    const DateCase cases[] = {
        {"01/02/49", QDate(2049, 2, 1)}, {"01/02/50", QDate(1950, 2, 1)}, {"31/12/00", QDate(2000, 12, 31)},
        {"15/06/2026", QDate(2026, 6, 15)}, {"31/02/26", QDate()}, {"  /  /  ", QDate()}, {"ab/cd/ef", QDate()},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(ui::ParseDate(c.text), c.date) << c.text;

    ui::DateEdit edit;
    EXPECT_TRUE(edit.IsBlank());
    EXPECT_EQ(edit.Text(), "  /  /  ");
    edit.SetDate(QDate(2026, 12, 16));
    EXPECT_EQ(edit.Text(), "16/12/26");
    EXPECT_EQ(edit.Date(), QDate(2026, 12, 16));
    // A null date empties the edit back to the blank text it had when new.
    edit.SetDate(QDate());
    EXPECT_EQ(edit.Text(), "  /  /  ");
}

} // namespace
