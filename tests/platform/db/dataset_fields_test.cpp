// Field assignment rules, conversions and display formats.
#include "dataset_support.h"
#include "platform/db/FieldFormat.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QTime>
#include <QVariant>

using namespace db;

namespace {

// Runs f and returns the text of the database error it raises, so a test can compare messages in
// one line. If nothing is raised, the fixed answer makes the comparison fail visibly; exceptions
// of other types pass through.
std::string Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EDatabaseError& e) {
        return e.Message().toStdString();
    }
    return "(no error)";
}

class FieldRules : public ::testing::Test {
protected:
    void SetUp() override { dbtest::MakeTable(t, {{1, "Ana", 10}, {2, "Bruno", 20}}); }
    MemTable t;
    // Looks the field up on each call and returns a reference, so a test can set its handlers and
    // properties as well as its value.
    Field& Nome() { return t.FieldByName("NOME"); }
};

TEST_F(FieldRules, RefusedOnValidateKeepsTheOldValue)
{
    QString seen;
    // Runs while the new value is already readable in the field, before it is accepted. Throwing
    // refuses it.
    Nome().OnValidate = [&](Field& f) {
        seen = f.AsString();   // the proposed value, as the classic components show it
        if (f.AsString().startsWith("X"))
            throw EDatabaseError("Nome inválido");
    };
    int changes = 0;
    Nome().OnChange = [&](Field&) { ++changes; };
    t.Edit();
    EXPECT_EQ(Message([&] { Nome().SetAsString("Xavier"); }), "Nome inválido");
    EXPECT_EQ(seen, "Xavier");
    EXPECT_EQ(Nome().AsString(), "Ana");
    // OnChange is for accepted values, so the refused one did not reach it, nor did it mark the
    // row as modified.
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(t.Modified());
    Nome().SetAsString("Beatriz");
    EXPECT_EQ(Nome().AsString(), "Beatriz");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(t.Modified());
    t.Post();
    EXPECT_EQ(Nome().AsString(), "Beatriz");
}

// A validation that gives up the edit and fills the dataset again (a rule that loads another record in place of
// the one being typed) leaves the new rows as they are, whether it then refuses the value or not.
TEST(FieldValidation, ValidationThatRefillsTheDataSetLeavesTheNewRows)
{
    for (const bool refuses : {true, false}) {
        SCOPED_TRACE(refuses ? "refused" : "accepted");
        MemTable t;
        dbtest::MakeTable(t, {{1, "Ana", 10}});
        // The reference is used again after the handler closes and rebuilds the data set, so the
        // field object has to outlive that.
        Field& nome = t.FieldByName("NOME");
        int changes = 0;
        nome.OnChange = [&](Field&) { ++changes; };
        bool refilling = false;
        nome.OnValidate = [&](Field&) {
            // The refill assigns NOME itself, which calls this handler again. The exchange returns
            // false the first time and true after that, so the inner call returns at once instead
            // of refilling without end.
            if (std::exchange(refilling, true))
                return;
            // The edit is given up first, so that Close finds nothing pending; CreateDataSet then
            // opens an empty table for the new row.
            t.Cancel();
            t.Close();
            t.CreateDataSet();
            t.Append();
            t.FieldByName("ID").SetAsInteger(9);
            t.FieldByName("NOME").SetAsString("Zeca");
            t.Post();
            if (refuses)
                throw EDatabaseError("outro registro");
        };
        t.Edit();
        if (refuses)
            EXPECT_EQ(Message([&] { nome.SetAsString("Xavier"); }), "outro registro");
        else
            nome.SetAsString("Xavier");
        // The handler has posted its own row, so the assignment that triggered it must neither
        // write Xavier over Zeca nor put back the old value or state.
        EXPECT_EQ(t.State(), DataSetState::dsBrowse);
        EXPECT_EQ(t.RecordCount(), 1);
        EXPECT_EQ(nome.AsString(), "Zeca");
        EXPECT_EQ(t.FieldByName("ID").AsInteger(), 9);
        EXPECT_EQ(changes, 1);   // the new row's own assignment only
    }
}

TEST_F(FieldRules, RequiredFieldRefusesThePostAfterBeforePost)
{
    Nome().Required = true;
    // When a label is set, the error names the label and not the field name.
    Nome().DisplayLabel = "Nome do cliente";
    t.Append();
    t.FieldByName("ID").SetAsInteger(3);
    EXPECT_EQ(Message([&] { t.Post(); }), "Field 'Nome do cliente' must have a value");
    // The refused row stays in insert mode, so the same row can be posted again below.
    EXPECT_EQ(t.State(), DataSetState::dsInsert);
    // BeforePost may still fill the field: the check comes after it, as in the classic components.
    t.BeforePost = [](DataSet& ds) {
        if (ds.FieldByName("NOME").IsNull())
            ds.FieldByName("NOME").SetAsString("Padrão");
    };
    t.Post();
    EXPECT_EQ(t.State(), DataSetState::dsBrowse);
    EXPECT_EQ(Nome().AsString(), "Padrão");
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(FieldRules, AssignmentOutsideEditAndReadOnlyFieldsAreRefused)
{
    // The table is browsing here, and an assignment does not start an edit by itself.
    EXPECT_EQ(Message([&] { Nome().SetAsString("Z"); }), "Dataset not in edit or insert mode");
    Nome().ReadOnly = true;
    t.Edit();
    // ReadOnly holds even in edit mode, and the value stays as it was.
    EXPECT_EQ(Message([&] { Nome().SetAsString("Z"); }), "Field 'NOME' cannot be modified");
    EXPECT_EQ(Nome().AsString(), "Ana");
    t.Cancel();
    EXPECT_EQ(Message([&] { t.FieldByName("NADA"); }), "Field 'NADA' not found");
    EXPECT_EQ(Message([&] { t.Post(); }), "Dataset not in edit or insert mode");
}

TEST_F(FieldRules, CancelAfterEditRestoresAndCancelAfterInsertRemoves)
{
    t.Next();
    t.Edit();
    Nome().SetAsString("Outro");
    t.FieldByName("VALOR").Clear();
    // One Cancel restores both changed fields of the row, including the one that was cleared.
    t.Cancel();
    EXPECT_EQ(Nome().AsString(), "Bruno");
    EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), 20);
    t.Insert();   // before Bruno
    Nome().SetAsString("Novo");
    // Insert puts the new row in the place of the current one: Bruno was row 2, so the new row is
    // 2 and Bruno moves to 3 until the Cancel.
    EXPECT_EQ(t.RecNo(), 2);
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(Nome().AsString(), "Bruno");
    t.Append();
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 2);
    // Cancelling an Append goes back to the row that was current before it.
    EXPECT_EQ(Nome().AsString(), "Bruno");
}

TEST_F(FieldRules, OldValueIsTheValueAsPosted)
{
    t.Edit();
    Nome().SetAsString("Alterado");
    // Stays at the stored value however the field is edited; Post then makes the new value the old
    // one.
    EXPECT_EQ(Nome().OldValue().toString(), "Ana");
    t.Post();
    EXPECT_EQ(Nome().OldValue().toString(), "Alterado");
    t.Append();
    // A new row has never been stored, so there is no old value at all, shown by an invalid
    // QVariant.
    EXPECT_FALSE(Nome().OldValue().isValid());
    t.Cancel();
}

TEST_F(FieldRules, TextIsCutToSizeAndEmptyTextIsNull)
{
    t.Edit();
    Nome().SetAsString(QString(40, 'a'));
    // The field holds 30 characters, so 40 are cut down without an error.
    EXPECT_EQ(Nome().AsString().size(), 30);
    Nome().SetAsString("");
    EXPECT_TRUE(Nome().IsNull());
    t.Cancel();
}

TEST(FieldDefaults, DefaultExpressionAppliesOnNewRowsBeforeOnNewRecord)
{
    MemTable t;
    // The expression is a quoted literal, so the field receives A without the quotes.
    t.AddField("SITUACAO", FieldType::ftString, 1).DefaultExpression = "'A'";
    t.AddField("QTDE", FieldType::ftInteger).DefaultExpression = "1";
    t.CreateDataSet();
    QString seenInNewRecord;
    // Reads the field inside the handler, which proves that the defaults were in place before it
    // ran.
    t.OnNewRecord = [&](DataSet& ds) { seenInNewRecord = ds.FieldByName("SITUACAO").AsString(); };
    t.Append();
    EXPECT_EQ(seenInNewRecord, "A");
    EXPECT_EQ(t.FieldByName("QTDE").AsInteger(), 1);
    EXPECT_FALSE(t.Modified());   // defaults alone do not make the row modified
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
}

// The row already exists when OnNewRecord runs, so a failure there must take it out again and
// return to browse.
TEST(FieldDefaults, OnNewRecordFailureRemovesTheNewRow)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}});
    t.OnNewRecord = [](DataSet&) { throw EDatabaseError("sem número"); };
    EXPECT_THROW(t.Append(), EDatabaseError);
    EXPECT_EQ(t.State(), DataSetState::dsBrowse);
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST(FieldEvents, GetTextAndSetTextHandlers)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}});
    Field& id = t.FieldByName("ID");
    // DisplayText asks with display set to true and Text with false, so the label is added for
    // showing but not for editing.
    id.OnGetText = [](Field& f, QString& text, bool display) {
        text = display ? QString("Cód. %1").arg(f.AsInteger()) : f.AsString();
    };
    // Takes over the reading of typed text: "#42" loses its mark and is stored as 42. The copy is
    // needed because remove changes the string and text is const.
    id.OnSetText = [](Field& f, const QString& text) { f.SetAsInteger(QString(text).remove("#").toInt()); };
    EXPECT_EQ(id.DisplayText(), "Cód. 1");
    EXPECT_EQ(id.Text(), "1");
    t.Edit();
    id.SetText("#42");
    EXPECT_EQ(id.AsInteger(), 42);
    t.Post();
}

// ---- conversions

TEST(FieldConversions, EveryTypeReadsAndWrites)
{
    MemTable t;
    t.AddField("S", FieldType::ftString, 10);
    t.AddField("C", FieldType::ftFixedChar, 3);
    t.AddField("N", FieldType::ftBCD).Scale = 2;
    dbtest::OpenWith(t, {{"SI", FieldType::ftSmallint}, {"I", FieldType::ftInteger}, {"L", FieldType::ftLargeint},
                         {"F", FieldType::ftFloat}, {"D", FieldType::ftDate}, {"T", FieldType::ftTime},
                         {"DT", FieldType::ftDateTime}, {"M", FieldType::ftMemo}, {"B", FieldType::ftBlob},
                         {"BO", FieldType::ftBoolean}});
    t.Append();
    // The return type is spelled out because a lambda would otherwise return a Field by value, not
    // a reference.
    auto f = [&](const char* n) -> Field& { return t.FieldByName(n); };
    f("S").SetAsInteger(12);
    // The size counts characters, not bytes: size 3 leaves three letters, two of which take two
    // bytes each in UTF-8.
    f("C").SetAsString("Ação");
    f("SI").SetAsString("123");
    f("I").SetAsFloat(2.5);           // halves to even, as the classic Round
    // This is 2 to the power 53 plus 1, which a double cannot hold. It comes back intact only if
    // the value stays an integer all the way.
    f("L").SetAsString("9007199254740993");
    // Point for thousands and comma for decimals on the way in; AsString gives 1234.5, with a
    // decimal point and no grouping.
    f("F").SetAsString("1.234,5");
    // The double nearest to 1.005 lies just below it. The field must still round to 1.01, as the
    // decimal figure would.
    f("N").SetAsFloat(1.005);
    f("D").SetAsString("31/12/2024");
    f("T").SetAsString("08:30");
    f("DT").SetAsString("01/02/2025 13:45:10");
    f("M").SetAsString("Não\nSim");
    f("B").SetAsBytes(QByteArray("\x01\x02", 2));
    f("BO").SetAsString("S");
    t.Post();

    EXPECT_EQ(f("S").AsString(), "12");
    EXPECT_EQ(f("S").AsInteger(), 12);
    EXPECT_EQ(f("C").AsString(), "Açã");
    EXPECT_EQ(f("SI").AsInteger(), 123);
    EXPECT_EQ(f("I").AsInteger(), 2);
    EXPECT_EQ(f("L").AsLargeInt(), 9007199254740993LL);
    EXPECT_EQ(f("L").AsString(), "9007199254740993");
    EXPECT_DOUBLE_EQ(f("F").AsFloat(), 1234.5);
    EXPECT_EQ(f("F").AsString(), "1234.5");
    EXPECT_DOUBLE_EQ(f("N").AsFloat(), 1.01);
    EXPECT_EQ(f("N").AsString(), "1.01");
    EXPECT_EQ(f("D").AsDate(), QDate(2024, 12, 31));
    EXPECT_EQ(f("D").AsString(), "31/12/2024");
    EXPECT_DOUBLE_EQ(f("D").AsFloat(), 45657);   // days since 30/12/1899
    EXPECT_EQ(f("T").AsString(), "08:30:00");
    EXPECT_EQ(f("DT").AsString(), "01/02/2025 13:45:10");
    EXPECT_EQ(f("DT").AsDate(), QDate(2025, 2, 1));
    EXPECT_EQ(f("M").AsString(), "Não\nSim");
    EXPECT_EQ(f("B").AsBytes(), QByteArray("\x01\x02", 2));
    EXPECT_TRUE(f("BO").AsBoolean());
    EXPECT_EQ(f("BO").AsString(), "True");
    // Value carries the type that fits the field, so an integer field gives an Int and a BCD field
    // a Double.
    EXPECT_EQ(f("I").Value().typeId(), QMetaType::Int);
    EXPECT_EQ(f("N").Value().typeId(), QMetaType::Double);

    t.Edit();
    f("DT").SetAsDate(QDate(2025, 3, 4));
    // Assigning a date alone leaves the time at midnight, and the text then leaves the time out.
    EXPECT_EQ(f("DT").AsString(), "04/03/2025");
    // A single point followed by two digits is read as the decimal point, unlike the thousands
    // point in the integer text 1.234 further down.
    f("F").SetAsString("1234.56");
    EXPECT_DOUBLE_EQ(f("F").AsFloat(), 1234.56);
    // An invalid QVariant clears the field; a null then reads as empty text and as 0.
    f("N").SetValue(QVariant());
    EXPECT_TRUE(f("N").IsNull());
    EXPECT_EQ(f("N").AsString(), "");
    EXPECT_EQ(f("N").AsInteger(), 0);
    f("S").SetAsString("T");
    EXPECT_TRUE(f("S").AsBoolean());
    // The year-first form is accepted as well as day/month/year.
    f("D").SetAsString("2025-05-06");
    EXPECT_EQ(f("D").AsDate(), QDate(2025, 5, 6));
    f("I").SetAsString("1.234");
    EXPECT_EQ(f("I").AsInteger(), 1234);
    t.Cancel();
}

TEST(FieldConversions, InvalidTextIsRefusedWithTheClassicText)
{
    MemTable t;
    dbtest::OpenWith(t, {{"I", FieldType::ftInteger}, {"F", FieldType::ftFloat}, {"D", FieldType::ftDate},
                         {"SI", FieldType::ftSmallint}});
    t.Append();
    // The whole text has to be a number; the leading 12 is not taken on its own.
    EXPECT_EQ(Message([&] { t.FieldByName("I").SetAsString("12a"); }), "'12a' is not a valid integer value");
    EXPECT_EQ(Message([&] { t.FieldByName("F").SetAsString("x"); }), "'x' is not a valid floating point value");
    EXPECT_EQ(Message([&] { t.FieldByName("D").SetAsString("32/01/2024"); }), "'32/01/2024' is not a valid date");
    // Out of range is refused, not wrapped round to a negative number.
    EXPECT_EQ(Message([&] { t.FieldByName("SI").SetAsInteger(40000); }),
              "40000 is not a valid value for field 'SI'. The allowed range is -32768 to 32767");
    // A refused text leaves the field as it was, here still null.
    EXPECT_TRUE(t.FieldByName("I").IsNull());
    t.Cancel();
}

// ---- display formats

struct FormatCase {
    const char* name;
    FieldType type;
    QString format;
    QVariant value;
    QString expected;
};

class DisplayFormats : public ::testing::TestWithParam<FormatCase> {};

// Each case builds a one-field table, puts the value in an unposted new row and compares the text
// shown.
TEST_P(DisplayFormats, ShowsTheValueInTheBrazilianLocale)
{
    const FormatCase& c = GetParam();
    MemTable t;
    Field& f = t.AddField("X", c.type);
    f.DisplayFormat = c.format;
    t.CreateDataSet();
    t.Append();
    f.SetValue(c.value);
    EXPECT_EQ(f.DisplayText(), c.expected);
    t.Cancel();
}

// In a number format the comma asks for grouping and the point marks the decimals; the output
// swaps them, so 1234.5 with ,0.00 gives 1.234,50. Digits marked # are dropped when not needed.
// Ties round away from zero, and a negative that rounds to zero loses its sign. Sections are for
// positive, negative and zero: -5.5 takes the second and shows (5,50). A percent sign is plain
// text and does not multiply. Quoted text goes out as written. In date formats mm is the month,
// but after hh it means minutes.
const FormatCase kFormats[] = {
    {"Comma00", FieldType::ftFloat, ",0.00", 1234.5, "1.234,50"},
    {"CommaZeroMillions", FieldType::ftFloat, ",0.00", 1234567.891, "1.234.567,89"},
    {"HashGrouping", FieldType::ftFloat, "###,###,##0.00", 1234.56, "1.234,56"},
    {"HashGroupingSmall", FieldType::ftFloat, "###,###,##0.00", 0.5, "0,50"},
    {"ThreeDecimals", FieldType::ftFloat, "#,##0.000", 12.3456, "12,346"},
    {"HalfUp", FieldType::ftBCD, ",0.00", 2.675, "2,68"},
    {"HalfUpNegative", FieldType::ftFloat, ",0.00", -2.675, "-2,68"},
    {"NegativeGrouped", FieldType::ftFloat, "#,##0.00", -1234.5, "-1.234,50"},
    {"NegativeToZero", FieldType::ftFloat, "0.00", -0.001, "0,00"},
    {"Integer", FieldType::ftInteger, ",0", 1234567, "1.234.567"},
    {"OptionalDecimals", FieldType::ftFloat, "0.##", 3.1, "3,1"},
    {"OptionalDecimalsNone", FieldType::ftFloat, "0.##", 3.0, "3"},
    {"Prefix", FieldType::ftFloat, "R$ #,##0.00", 99.9, "R$ 99,90"},
    {"Percent", FieldType::ftFloat, "0.0%", 12.34, "12,3%"},
    {"Sections", FieldType::ftFloat, "0.00;(0.00);zero", -5.5, "(5,50)"},
    {"ZeroSection", FieldType::ftFloat, "0.00;(0.00);zero", 0.0, "zero"},
    {"Padded", FieldType::ftInteger, "000000", 42, "000042"},
    {"QuotedLiterals", FieldType::ftLargeint, "00\".\"000\".\"000\"/\"0000\"-\"00", qint64(12345678000190LL),
     "12.345.678/0001-90"},
    {"NoFormatFloat", FieldType::ftFloat, "", 1234.5, "1234,5"},
    {"NoFormatInteger", FieldType::ftInteger, "", 1234, "1234"},
    {"DateShort", FieldType::ftDate, "dd/mm/yy", QDate(2024, 3, 9), "09/03/24"},
    {"DateNoFormat", FieldType::ftDate, "", QDate(2024, 3, 9), "09/03/2024"},
    {"DateMonthName", FieldType::ftDate, "dd \"de\" mmmm \"de\" yyyy", QDate(2024, 3, 9), "09 de março de 2024"},
    {"TimeHM", FieldType::ftTime, "hh:mm", QTime(7, 5, 30), "07:05"},
    {"DateTimeHN", FieldType::ftDateTime, "dd/mm/yy hh:nn", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 1)),
     "31/12/24 23:59"},
    {"DateTimeNoFormatMidnight", FieldType::ftDateTime, "", QDateTime(QDate(2024, 12, 31), QTime(0, 0)),
     "31/12/2024"},
    {"DateTimeNoFormat", FieldType::ftDateTime, "", QDateTime(QDate(2024, 12, 31), QTime(8, 1, 2)),
     "31/12/2024 08:01:02"},
    {"BooleanNames", FieldType::ftBoolean, "Sim;Não", true, "Sim"},
};

INSTANTIATE_TEST_SUITE_P(Casos, DisplayFormats, ::testing::ValuesIn(kFormats),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DisplayFormatsNull, NullShowsEmpty)
{
    MemTable t;
    t.AddField("X", FieldType::ftFloat).DisplayFormat = ",0.00";
    t.CreateDataSet();
    t.Append();
    // A null is shown as nothing, not as 0,00, whatever the format.
    EXPECT_EQ(t.FieldByName("X").DisplayText(), "");
    EXPECT_EQ(t.FieldByName("X").Text(), "");
    t.Cancel();
}

TEST(EditText, NumbersUseTheDecimalCommaAndAcceptBothForms)
{
    MemTable t;
    Field& f = t.AddField("X", FieldType::ftBCD);
    f.Scale = 2;
    t.CreateDataSet();
    t.Append();
    f.SetText("1.234,56");
    // Edit text has a decimal comma but no grouping, whereas AsString keeps the point.
    EXPECT_EQ(f.Text(), "1234,56");
    EXPECT_EQ(f.AsString(), "1234.56");
    // Feeding the edit text back must give the same value, as happens when a user leaves a box
    // unchanged.
    f.SetText(f.Text());
    EXPECT_DOUBLE_EQ(f.AsFloat(), 1234.56);
    // Applies to Text, the form for editing, so 3 is now offered as 3,00.
    f.EditFormat = "0.00";
    f.SetAsFloat(3);
    EXPECT_EQ(f.Text(), "3,00");
    f.SetText("");
    EXPECT_TRUE(f.IsNull());
    t.Cancel();
}

TEST(NumberText, RoundingIsExactToTheCent)
{
    EXPECT_EQ(FixedPointText(1.005, 2), "1.01");
    EXPECT_EQ(FixedPointText(0.125, 2), "0.13");
    EXPECT_EQ(FixedPointText(-0.125, 2), "-0.13");
    // The carry runs through each digit and adds a new one in front.
    EXPECT_EQ(FixedPointText(999.995, 2), "1000.00");
    EXPECT_EQ(FixedPointText(0.0049, 2), "0.00");
    EXPECT_EQ(FixedPointText(1e-20, 2), "0.00");
    EXPECT_EQ(FixedPointText(123456789012.345, 2), "123456789012.35");
    EXPECT_DOUBLE_EQ(RoundTo(2.675, 2), 2.68);
    // The sum is slightly more than 0.3 in binary; the text leaves out that noise beyond the
    // fifteenth digit.
    EXPECT_EQ(PlainNumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(PlainNumberText(1e6), "1000000");
    // Several points can only be grouping, so this is 1234567; several commas have no such reading
    // and give no value.
    EXPECT_EQ(ParseNumber("1.234.567").value(), 1234567);
    EXPECT_FALSE(ParseNumber("1,2,3").has_value());
}

// The rounding as Qt's 15-digit text of the number gives it, the way every stored figure was rounded: the quick
// path must agree with it on every value, ties at the fifteenth digit and carries included.
QString FixedPointTextByQt(double value, int decimals)
{
    // Works on the size of the number and puts the sign back at the end. Zero and non-finite
    // values skip the block below and keep the single digit 0.
    const double a = std::fabs(value);
    QString digits = "0";
    if (std::isfinite(a) && a != 0) {
        // Fourteen decimals in exponent form give 15 significant digits: 1.005 becomes
        // 1.00500000000000e+00, which hides the binary error that puts it below the tie.
        const QString e = QString::number(a, 'e', 14);
        QString d = e.left(e.indexOf('e')).remove('.');
        // How many of the 15 digits stand before the cut. For 1.005 and 2 decimals it is 0 + 2 + 1
        // = 3, so "100" is kept and the next digit, 5, rounds it up to "101". For 0.0049 it is 0,
        // and for 1e-20 it is negative, so nothing is kept.
        const int keep = e.mid(e.indexOf('e') + 1).toInt() + decimals + 1;
        // The cut lies at or beyond the last known digit, so there is nothing to round and zeros
        // fill the places up to it.
        if (keep >= d.size())
            digits = d + QString(keep - d.size(), '0');
        else if (keep >= 0) {
            QString kept = d.left(keep);
            if (d[keep] >= '5') {
                int i = kept.size() - 1;
                // Carries over nines from the right: 999.995 keeps "99999", which turns into
                // "00000" with i at -1, and the 1 put in front gives 1000.00. An empty kept also
                // ends at -1, so 0.005 becomes the single digit 1.
                for (; i >= 0 && kept[i] == '9'; --i)
                    kept[i] = '0';
                if (i < 0) kept.prepend('1');
                else kept[i] = QChar(kept[i].unicode() + 1);
            }
            while (kept.size() > 1 && kept[0] == '0')
                kept.remove(0, 1);
            digits = kept.isEmpty() ? "0" : kept;
        }
    }
    // Makes sure one digit is left before the point: "1" with 2 decimals is padded to "001" and
    // comes out as 0.01.
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), '0') + digits;
    // The minus is written only if some digit is not zero, so -0.001 gives 0.00 and not -0.00.
    QString out = value < 0 && digits.count('0') != digits.size() ? "-" : "";
    out += digits.left(digits.size() - decimals);
    if (decimals > 0)
        out += '.' + digits.right(decimals);
    return out;
}

TEST(NumberText, QuickRoundingAgreesWithQtsDigitsOnEveryValue)
{
    // Chosen by hand for the hard spots: ties, ties at the fifteenth digit, carries, both zeros,
    // and numbers far too small or too large for the decimals asked.
    std::vector<double> values{0.0, -0.0, 0.5, 2.675, 1.005, -0.125, 999.995, 9.9999999999999995, 0.1 + 0.2,
                               123456789012344.5, 123456789012345.5, 12345678901234.25, -123456789012344.5,
                               1234567890123445.0, 1e-20, 1e300, 4.35, 0.285, 1.15, 100.0 / 3, 5e-324,
                               999999999999999.4, 0.0049999999999999999};
    // A fixed start, so each run tests the same numbers and a failure can be repeated. It must not
    // be zero, or the shifts below would produce nothing but zeros.
    std::uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 5000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Whole cents from -10000000.00 to 10000000.00, the range of ordinary money figures.
        const double cents = double(std::int64_t(x % 2000000001) - 1000000000) / 100.0;
        // Dropping 11 bits leaves 53, which a double holds exactly; the power of two, from -100 to
        // 19, then spreads the sizes widely.
        const double any = std::ldexp(double(x >> 11), int(x % 120) - 100);
        // Adding half a cent puts a value on or beside a tie at 2 decimals, where a quick path is
        // most likely to go wrong.
        values.insert(values.end(), {cents, cents * 1.1, cents / 3, any, -any, cents + 0.005});
    }
    for (double v : values)
        for (int d : {0, 2, 4, 6, 10}) {
            const QString esperado = FixedPointTextByQt(v, d);
            ASSERT_EQ(FixedPointText(v, d), esperado) << v << " " << d;
            const double r = RoundTo(v, d);
            const double e = esperado.toDouble();
            // Since 0.0 equals -0.0, the sign bit is compared as well: a negative value that
            // rounds to zero must come back as plain zero.
            ASSERT_TRUE(r == e && std::signbit(r) == std::signbit(e)) << v << " " << d;
        }
}

} // namespace

namespace {

// Fields are found by name in any case and with blanks around it, also after a rename or a new field.
TEST(FieldNames, FoundInAnyCaseAfterRenamesAndNewFields)
{
    MemTable t;
    // The references are compared after more fields are added, so adding a field must not move
    // those already there.
    Field& codigo = t.AddField("Codigo", FieldType::ftInteger);
    Field& nome = t.AddField("Nome", FieldType::ftString, 20);
    EXPECT_EQ(t.FindField(" codigo "), &codigo);
    EXPECT_EQ(t.FindField("NOME"), &nome);
    EXPECT_EQ(t.FindField("Ausente"), nullptr);
    // The name is changed by plain assignment, yet the next lookup must already miss the old name
    // and find the new one.
    nome.FieldName = "Apelido";
    EXPECT_EQ(t.FindField("nome"), nullptr);
    EXPECT_EQ(t.FindField("APELIDO"), &nome);
    // The name freed by the rename can be used again, and must now lead to the new field and not
    // the renamed one.
    Field& outro = t.AddField("Nome", FieldType::ftString, 20);
    EXPECT_EQ(t.FindField("nome"), &outro);
    EXPECT_EQ(t.FindField("apelido"), &nome);
    // a name written in the code and the same name as a string find the same field
    Field& situacao = t.AddField("Situação", FieldType::ftString, 1);
    // Looks each name up as plain text and as a QString. The list includes accents in both cases,
    // outer blanks, a missing name and an empty one, and both ways must agree on each.
    for (const char* n : {"codigo", " CODIGO", "apelido", "nome", "SITUAÇÃO", "situação ", "Ausente", ""})
        EXPECT_EQ(t.FindField(n), t.FindField(QString::fromUtf8(n))) << n;
    EXPECT_EQ(t.FindField("SITUAÇÃO"), &situacao);
    // the same text asked again, a field renamed in between, and other text at the same address
    const char* const escrito = "APELIDO";
    EXPECT_EQ(t.FindField(escrito), &nome);
    nome.FieldName = "Alcunha";
    // The pointer and the text are the same as two lines above, so an answer remembered for that
    // text must be dropped when a field is renamed.
    EXPECT_EQ(t.FindField(escrito), nullptr);
    char texto[8] = "NOME";
    EXPECT_EQ(t.FindField(texto), &outro);
    // New text in the same buffer, so an answer remembered by address alone would wrongly give the
    // field found before. The 7 bytes of "codigo" with its end mark fit the 8.
    std::strcpy(texto, "codigo");
    EXPECT_EQ(t.FindField(texto), &codigo);
    EXPECT_EQ(Message([&] { t.FieldByName("Ausente"); }), "Field 'Ausente' not found");
    t.ClearFields();
    // After the fields are cleared, a name that was found earlier must give nothing, not a
    // leftover answer.
    EXPECT_EQ(t.FindField("codigo"), nullptr);
}

} // namespace
