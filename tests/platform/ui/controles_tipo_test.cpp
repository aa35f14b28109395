// The edits over every kind of field a window binds them to, with and without masks and display formats, on a
// column of a real database: the value stored shows as the user reads it, what the user types through the keys
// is stored, and what the field cannot hold as typed (a date that is none, a number out of range, a text longer
// than the column) is refused at the control with a Portuguese message naming the field, the field keeping its
// value.
#include "support/TextoNoTeste.h"
#include "platform/db/db.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Takes a table of cases through one data-bound edit each: a literal is selected as the column
// type under test, shown, replaced by keys the field accepts, and then by input it must refuse.
// The temporary database is made once for the suite and shared, while each case opens its own
// query and window. Values are stored when the focus leaves the edit, and refusals arrive as
// exceptions at the application handler, which SetUp installs to collect their texts and TearDown
// removes.
enum class Controle { Edit, Maiusculas, Numero };

// The rows of casos fill these fields by position, so a field added or moved here changes the
// meaning of every row. An empty digitado or ruim skips that half of the test.
struct CasoControle {
    const char* nome;
    const char* tipo;        // the column's SQL type
    const char* guardado;    // the value it holds, as SQL ("null" for none)
    Controle controle;
    const char* mascara;     // the field's edit mask ("" none)
    const char* formato;     // the field's display format ("" none)
    const char* mostrado;    // what the control shows of it, not focused
    const char* digitado;    // the keys typed (over the whole text; into a mask from its first position)
    const char* esperado;    // the field's AsString afterwards
    // What the control shows once it is left again. It may differ from the keys: "15/03/2026"
    // typed under the format dd/mm/yy is shown as "15/03/26".
    const char* mostradoDepois;
    const char* ruim;        // a value the field cannot hold as typed; "colar:" pastes it
    const char* recusa;      // the message that refuses it
};

// The messages name the field by this label and not by its column name CAMPO; the refusal texts in
// the table repeat it word for word.
const char* const rotulo = "Campo Testado";

// Some rows rest on details. In data_vazia_na_mascara the keys 3102 overwrite only the start of
// "01/02/49", so the refusal quotes '31/02/49'. In data_hora_segundos_de_um_digito a lone 4 in the
// seconds is read as 40. A time typed alone into a timestamp gets the date 30/12/1899. In
// inteiro_fora_da_faixa the largest integer, 2147483647, is accepted and the next one refused.
// Numbers are typed and shown with a decimal comma, but esperado has a point: "1234,5" is stored
// as 1234.5 and shown as "1.234,50".
const CasoControle casos[] = {
    // dates
    {"data_sem_mascara", "date", "'2026-12-29'", Controle::Edit, "", "", "29/12/2026", "15/03/2026", "15/03/2026",
     "15/03/2026", "31/02/2026", "'31/02/2026' não é uma data válida para o campo 'Campo Testado'."},
    {"data_formato_curto", "date", "'2026-12-29'", Controle::Edit, "", "dd/mm/yy", "29/12/26", "15/03/2026",
     "15/03/2026", "15/03/26", "3/15/2026", "'3/15/2026' não é uma data válida para o campo 'Campo Testado'."},
    {"data_mascara", "date", "'2026-12-29'", Controle::Edit, "!99/99/99;1;_", "dd/mm/yy", "29/12/26", "150326",
     "15/03/2026", "15/03/26", "310226", "'31/02/26' não é uma data válida para o campo 'Campo Testado'."},
    {"data_mascara_ano_inteiro", "date", "'2026-12-29'", Controle::Edit, "!99/99/9999;1;_", "", "29/12/2026",
     "01021949", "01/02/1949", "01/02/1949", "99999999", "'99/99/9999' não é uma data válida para o campo 'Campo Testado'."},
    {"data_vazia_na_mascara", "date", "null", Controle::Edit, "!99/99/99;1;_", "", "__/__/__", "010249", "01/02/2049",
     "01/02/49", "3102", "'31/02/49' não é uma data válida para o campo 'Campo Testado'."},
    // date and time
    {"data_hora_mascara", "timestamp", "'2026-12-29 05:05:00'", Controle::Edit, "!99/99/99 99:99;1;_",
     "dd/mm/yy hh:mm", "29/12/26 05:05", "2912261530", "29/12/2026 15:30:00", "29/12/26 15:30", "2912262561",
     "'29/12/26 25:61' não é uma data válida para o campo 'Campo Testado'."},
    {"data_hora_segundos_de_um_digito", "timestamp", "'2026-12-29 05:05:00'", Controle::Edit,
     "!99/99/99 99:99:9;1;_", "", "29/12/26 05:05:0", "15032614304", "15/03/2026 14:30:40", "15/03/26 14:30:4",
     "29122625610", "'29/12/26 25:61:0' não é uma data válida para o campo 'Campo Testado'."},
    {"data_hora_sem_hora_digitada", "timestamp", "null", Controle::Edit, "!99/99/99 99:99;1;_", "dd/mm/yy hh:mm",
     "__/__/__ __:__", "020326", "02/03/2026", "02/03/26 00:00", "3102261000",
     "'31/02/26 10:00' não é uma data válida para o campo 'Campo Testado'."},
    {"data_hora_sem_mascara", "timestamp", "'2026-12-29 05:05:00'", Controle::Edit, "", "dd/mm/yy hh:mm",
     "29/12/26 05:05", "29/12/2026 15:30", "29/12/2026 15:30:00", "29/12/26 15:30", "29/12/2026 15h",
     "'29/12/2026 15h' não é uma data válida para o campo 'Campo Testado'."},
    {"hora_mascara_sobre_data_hora", "timestamp", "'2026-05-10 08:00:00'", Controle::Edit, "!99:99:99;1;_",
     "hh:nn:ss", "08:00:00", "093000", "30/12/1899 09:30:00", "09:30:00", "256100",
     "'25:61:00' não é uma hora válida para o campo 'Campo Testado'."},
    {"hora_minutos_sobre_data_hora", "timestamp", "null", Controle::Edit, "!99:99;1;_", "", "__:__", "0930",
     "30/12/1899 09:30:00", "09:30", "0977", "'09:77' não é uma hora válida para o campo 'Campo Testado'."},
    // time
    {"hora_sem_formato", "time", "'14:35:20'", Controle::Edit, "", "", "14:35:20", "09:15:00", "09:15:00", "09:15:00",
     "25:00", "'25:00' não é uma hora válida para o campo 'Campo Testado'."},
    {"hora_formato", "time", "'14:35:20'", Controle::Edit, "", "hh:nn", "14:35", "09:15", "09:15:00", "09:15",
     "9h15", "'9h15' não é uma hora válida para o campo 'Campo Testado'."},
    {"hora_mascara", "time", "'14:35:20'", Controle::Edit, "!99:99;1;_", "hh:nn", "14:35", "0930", "09:30:00", "09:30",
     "2400", "'24:00' não é uma hora válida para o campo 'Campo Testado'."},
    // whole numbers
    {"inteiro", "integer", "1234", Controle::Edit, "", "", "1234", "77", "77", "77", "12a",
     "'12a' não é um número inteiro válido para o campo 'Campo Testado'."},
    {"inteiro_fora_da_faixa", "integer", "5", Controle::Edit, "", "", "5", "2147483647", "2147483647", "2147483647",
     "2147483648",
     "2147483648 não é um valor válido para o campo 'Campo Testado'. Os valores permitidos vão de -2147483648 a "
     "2147483647."},
    {"inteiro_na_edicao_de_numero", "integer", "1234", Controle::Numero, "", "", "1.234,00", "15", "15", "15,00", "7,5",
     "'7,5' não é um número inteiro válido para o campo 'Campo Testado'."},
    {"pequeno", "smallint", "12", Controle::Edit, "", "", "12", "-32768", "-32768", "-32768", "99999",
     "99999 não é um valor válido para o campo 'Campo Testado'. Os valores permitidos vão de -32768 a 32767."},
    {"pequeno_na_edicao_de_numero", "smallint", "12", Controle::Numero, "", "", "12,00", "30", "30", "30,00", "99999",
     "99999 não é um valor válido para o campo 'Campo Testado'. Os valores permitidos vão de -32768 a 32767."},
    // fractions and money
    {"real", "double precision", "2.5", Controle::Numero, "", "", "2,50", "1234,5", "1234.5", "1.234,50", "-",
     "'-' não é um valor numérico válido para o campo 'Campo Testado'."},
    {"real_formato", "double precision", "2.5", Controle::Numero, "", "###,##0.000", "2,500", "0,5", "0.5", "0,500",
     ".", "'.' não é um valor numérico válido para o campo 'Campo Testado'."},
    {"real_no_edit", "double precision", "2.5", Controle::Edit, "", ",0.00", "2,50", "1.234,56", "1234.56", "1.234,56",
     "1,2x", "'1,2x' não é um valor numérico válido para o campo 'Campo Testado'."},
    {"dinheiro", "numeric(15,2)", "1234.5", Controle::Numero, "", "###,###,##0.00", "1.234,50", "0,1", "0.1", "0,10",
     ",", "',' não é um valor numérico válido para o campo 'Campo Testado'."},
    {"numero_em_texto_curto", "varchar(1)", "'1'", Controle::Numero, "", "", "1,00", "7", "7", "7,00", "1234,56",
     "'1234,56' não cabe no campo 'Campo Testado': ele aceita no máximo 1 caractere."},
    // texts
    {"texto", "varchar(5)", "'ABC'", Controle::Edit, "", "", "ABC", "Caixa", "Caixa", "Caixa", "colar:Caixas",
     "'Caixas' não cabe no campo 'Campo Testado': ele aceita no máximo 5 caracteres."},
    {"texto_em_maiusculas", "varchar(10)", "'ABC'", Controle::Maiusculas, "", "", "ABC", "rua nova", "RUA NOVA",
     "RUA NOVA", "colar:avenida central", "'avenida central' não cabe no campo 'Campo Testado': ele aceita no máximo "
     "10 caracteres."},
    {"texto_mascara_sem_literais", "varchar(8)", "'90020008'", Controle::Edit, "99999-999;0;_", "", "90020-008",
     "01310100", "01310100", "01310-100", "", ""},
    {"texto_mascara_maior_que_o_campo", "varchar(10)", "null", Controle::Edit, "(99)9999-9999;1;_", "",
     "(__)____-____", "", "", "(__)____-____", "5130001000",
     "'(51)3000-1000' não cabe no campo 'Campo Testado': ele aceita no máximo 10 caracteres."},
    {"placa_maiusculas", "varchar(8)", "'ABC-1234'", Controle::Edit, ">LLL-0000;1;_", "", "ABC-1234", "xyz9876",
     "XYZ-9876", "XYZ-9876", "", ""},
};

class ControlesPorTipo : public ::testing::TestWithParam<CasoControle> {
public:
    static void SetUpTestSuite()
    {
        pasta = new QTemporaryDir;
        const QString arquivo = pasta->filePath("controles.fdb");
        // A failure here leaves banco null, and the check in SetUp then fails each case instead of
        // letting it use a missing database.
        ASSERT_TRUE(test::CopiaModeloNovo(arquivo));
        // release() hands the database to the static pointer, so TearDownTestSuite has to delete
        // it.
        banco = test::TestDatabase::CopyOf(arquivo, 3).release();
    }
    static void TearDownTestSuite()
    {
        // The database goes before the folder, since deleting the QTemporaryDir removes the file
        // the database works on.
        delete banco;
        banco = nullptr;
        delete pasta;
        pasta = nullptr;
        test::FechaConexoes();
    }

protected:
    void SetUp() override
    {
        ASSERT_NE(banco, nullptr);
        // The handler captures this fixture, so it is taken away in TearDown before the object is
        // destroyed. The list belongs to the fixture object and so starts empty for each case.
        ui::SetApplicationExceptionHandler([this](const std::exception& e) { recusas << db::ExceptionMessage(e); });
    }
    void TearDown() override { ui::SetApplicationExceptionHandler(nullptr); }

    // Types the keys into the control as a user does: a mask from its first position, other text over the whole.
    static void Digita(QLineEdit* e, const QString& teclas, bool mascarado)
    {
        // In a mask the keys replace one position after another and skip the separators, so
        // "150326" becomes 15/03/26. Without a mask the selection makes the first key replace the
        // old text.
        if (mascarado)
            e->setCursorPosition(0);
        else
            e->selectAll();
        QTest::keyClicks(e, teclas);
    }
    static void Cola(QLineEdit* e, const QString& texto)
    {
        // Pasting delivers the text in one piece, where keyClicks sends it character by character;
        // this is how six characters, "Caixas", are offered to a varchar(5). It goes through the
        // clipboard and Ctrl+V, as a user would do it.
        QGuiApplication::clipboard()->setText(texto);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    }

    static inline QTemporaryDir* pasta = nullptr;
    static inline test::TestDatabase* banco = nullptr;
    QStringList recusas;
};

// The phases build on one another: the refused input is entered over the value accepted before it,
// and that accepted value is the one the field must still hold at the end.
TEST_P(ControlesPorTipo, MostraGuardaERecusaNoControle)
{
    const CasoControle& c = GetParam();
    // the column as the database gives it; no update statement: nothing is written back
    db::Query q(&banco->Db(), &banco->Tr(), "quCampo");
    db::UpdateSQL semGravacao;
    q.UpdateObject = &semGravacao;
    // Casting a literal over RDB$DATABASE, Firebird's one-row system table, gives a field of the
    // exact column type without creating a table, for example cast('2026-12-29' as date) as CAMPO.
    q.SetSQLText(QString("select cast(%1 as %2) as CAMPO from RDB$DATABASE").arg(c.guardado, c.tipo));
    q.Open();
    db::Field& campo = q.FieldByName("CAMPO");
    // Label, mask and format are in place before the edit is created, so the first text it shows
    // already follows them.
    campo.DisplayLabel = QString::fromUtf8(rotulo);
    campo.EditMask = QString::fromUtf8(c.mascara);
    campo.DisplayFormat = QString::fromUtf8(c.formato);
    // Looks at the first character only: an empty mask starts with the terminator and gives false.
    const bool mascarado = *c.mascara;

    // Declared after the query, so it is destroyed first and its edits go before the data they are
    // bound to.
    ui::Form janela("fmControles");
    QLineEdit* controle = nullptr;
    switch (c.controle) {
    case Controle::Edit: controle = new ui::DBEdit(&q, "CAMPO", &janela); break;
    case Controle::Maiusculas: controle = new ui::DBUpperEdit(&q, "CAMPO", &janela); break;
    case Controle::Numero: controle = new ui::DBNumberEdit(&q, "CAMPO", &janela); break;
    }
    // A second place for the focus. It lets the tested edit be read while not focused, and gives
    // Tab somewhere to go when the typed value has to be stored.
    auto* outro = new QLineEdit(&janela);
    janela.Add(controle);
    janela.Add(outro);
    janela.show();
    janela.activateWindow();
    // Focus can only be relied on in an active window; without this wait hasFocus() below could
    // fail by timing alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    outro->setFocus(Qt::TabFocusReason);
    // displayText() includes the mask's separators and blanks, which is what the user sees: an
    // empty date reads "__/__/__", where text() would leave the blanks out.
    EXPECT_EQ(controle->displayText(), QString::fromUtf8(c.mostrado)) << "as stored";

    controle->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(controle->hasFocus());
    if (*c.digitado) {
        Digita(controle, QString::fromUtf8(c.digitado), mascarado);
        // Leaving the edit is what stores the text, so the field is read only after this key.
        QTest::keyClick(controle, Qt::Key_Tab);
        EXPECT_TRUE(recusas.isEmpty()) << recusas.join("\n").toStdString();
        EXPECT_FALSE(controle->hasFocus());
        // The field and the display are checked apart, because AsString ignores the display
        // format: a date shown as "15/03/26" has to be 15/03/2026 in the field.
        EXPECT_EQ(campo.AsString(), QString::fromUtf8(c.esperado)) << "as typed";
        EXPECT_EQ(controle->displayText(), QString::fromUtf8(c.mostradoDepois)) << "shown back";
    }
    if (*c.ruim) {
        // Taken after the accepted input, so it is normally the value in esperado and no longer
        // the one first selected.
        const QString antes = campo.AsString();
        // Leaves only the refusals of this phase in the list.
        recusas.clear();
        controle->setFocus(Qt::TabFocusReason);
        const QString ruim = QString::fromUtf8(c.ruim);
        // The prefix has six characters and mid(6) removes them: "colar:Caixas" pastes "Caixas".
        if (ruim.startsWith("colar:"))
            Cola(controle, ruim.mid(6));
        else
            Digita(controle, ruim, mascarado);
        QTest::keyClick(controle, Qt::Key_Tab);
        // The whole list is compared, so exactly one message must arrive; the same refusal
        // reported twice would fail. The text quotes what stood in the edit, with separators: the
        // keys 310226 are quoted as '31/02/26'.
        EXPECT_EQ(recusas, QStringList{QString::fromUtf8(c.recusa)});
        EXPECT_EQ(campo.AsString(), antes) << "the field keeps its value";
    }
    // Typing leaves the query in an editing state; the pending change is dropped here and the
    // query ends in browse state.
    if (q.State() != db::DataSetState::dsBrowse)
        q.Cancel();
}

// Each case takes its test name from nome, so googletest needs the names to be unique and made of
// letters, digits and underscores. A single case can then be run by that name.
INSTANTIATE_TEST_SUITE_P(Tabela, ControlesPorTipo, ::testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
