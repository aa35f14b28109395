// Controls bound to dataset fields, over an in-memory dataset.
#include "support/TextoNoTeste.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include <QFocusEvent>
#include <QLineEdit>
#include <stdexcept>
#include <QTest>
#include <gtest/gtest.h>
#include <exception>
#include <memory>
#include <utility>
#include <vector>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Binds each kind of data control to in-memory tables and checks both directions of the traffic: a
// row move, cancel or close reaches the control, and typing, clicking or choosing puts the dataset
// into edit and reaches the field. The fixture builds two tables, clientes as the edited data and
// cidades as the lookup list, both left on their first row. A text control holds what was typed as
// pending until focus leaves it or Post() collects it, while check boxes, radio buttons and combos
// write at once. Focus events are sent by hand, because the controls of these tests are not shown
// in a window.
class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AddCliente() fills just four of these fields. NASCIMENTO, LIMITE, FONE, TIPO and OBS
        // stay null in both rows, and several tests start from that null.
        clientes.AddField("CODIGO", db::FieldType::ftInteger);
        clientes.AddField("NOME", db::FieldType::ftString, 40);
        clientes.AddField("ATIVO", db::FieldType::ftString, 1);
        clientes.AddField("CIDADE", db::FieldType::ftInteger);
        clientes.AddField("NASCIMENTO", db::FieldType::ftDate);
        clientes.AddField("LIMITE", db::FieldType::ftFloat);
        clientes.AddField("FONE", db::FieldType::ftString, 20);
        clientes.AddField("TIPO", db::FieldType::ftString, 1);
        clientes.AddField("OBS", db::FieldType::ftMemo);
        clientes.CreateDataSet();
        AddCliente(1, "ANA", "S", 10);
        AddCliente(2, "BRUNO", "N", 20);
        // Appending leaves the table on BRUNO, so this goes back to ANA, the row the tests expect
        // a new control to show.
        clientes.First();

        cidades.AddField("CODIGO", db::FieldType::ftInteger);
        cidades.AddField("NOME", db::FieldType::ftString, 30);
        cidades.CreateDataSet();
        // Only the first element spells out std::pair: that gives the list its element type, and
        // the plain braces after it convert to the same type.
        for (auto [codigo, nome] : {std::pair{10, "Curitiba"}, {20, "Londrina"}, {30, "Maringá"}}) {
            cidades.Append();
            cidades.FieldByName("CODIGO").SetAsInteger(codigo);
            cidades.FieldByName("NOME").SetAsString(nome);
            cidades.Post();
        }
        // The lookup tests compare RecNo() with 1 to prove that filling a combo does not move this
        // table, so it has to start on its first row.
        cidades.First();
    }

    // Appends and posts one row. It leaves the table on the new row, so the caller chooses the
    // current row afterwards.
    void AddCliente(int codigo, const char* nome, const char* ativo, int cidade)
    {
        clientes.Append();
        clientes.FieldByName("CODIGO").SetAsInteger(codigo);
        clientes.FieldByName("NOME").SetAsString(nome);
        clientes.FieldByName("ATIVO").SetAsString(ativo);
        clientes.FieldByName("CIDADE").SetAsInteger(cidade);
        clientes.Post();
    }

    // Plays the user tabbing out. sendEvent() delivers the event before it returns, so the field
    // can be checked on the next line, with no event loop and no visible window.
    static void Leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }

    // The counterpart of Leave(): makes a control take its editing form, or pick up a changed
    // mask, without a real change of focus.
    static void Enter(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &in);
    }

    db::MemTable clientes{"cdsClientes"};
    // The name is more than a label: the form test finds this table through the dynamic property
    // "cdsCidades".
    db::MemTable cidades{"cdsCidades"};
};

TEST_F(Controls, EditFollowsTheDatasetAndTypingEditsIt)
{
    ui::DBEdit edNome(&clientes, "NOME");
    EXPECT_EQ(edNome.Text(), "ANA");
    clientes.Next();
    EXPECT_EQ(edNome.Text(), "BRUNO");

    // With the old text selected, the first key replaces it, so the result is BRUNA and not
    // BRUNOBRUNA.
    edNome.selectAll();
    QTest::keyClicks(&edNome, "BRUNA");
    EXPECT_EQ(clientes.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(clientes.FieldByName("NOME").AsString(), "BRUNO");   // written on leaving or posting
    // The edit never loses focus here, so Post() itself has to collect the pending BRUNA before it
    // stores the row.
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("NOME").AsString(), "BRUNA");
    EXPECT_EQ(clientes.State(), db::DataSetState::dsBrowse);
}

TEST_F(Controls, LeavingTheEditWritesTheFieldAndEscapeDropsThePendingText)
{
    ui::DBEdit edNome(&clientes, "NOME");
    edNome.selectAll();
    QTest::keyClicks(&edNome, "ANITA");
    // Leaving writes ANITA into the field but does not post. The row is still being edited, which
    // is why Cancel() below can bring back ANA.
    Leave(&edNome);
    EXPECT_EQ(clientes.FieldByName("NOME").AsString(), "ANITA");
    clientes.Cancel();
    EXPECT_EQ(edNome.Text(), "ANA");

    edNome.selectAll();
    QTest::keyClicks(&edNome, "X");
    // Escape comes before the text was written, so X exists only in the control. The Post() that
    // follows must find nothing pending and keep ANA.
    QTest::keyClick(&edNome, Qt::Key_Escape);
    EXPECT_EQ(edNome.Text(), "ANA");
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("NOME").AsString(), "ANA");
}

TEST_F(Controls, TextGoesThroughTheFieldsTextHandlers)
{
    db::Field& ativo = clientes.FieldByName("ATIVO");
    // The display flag separates the two texts of one value: a stored S reads "Sim" when shown and
    // "S" when edited.
    ativo.OnGetText = [](db::Field& f, QString& text, bool display) {
        text = display ? (f.AsString() == "S" ? "Sim" : "Não") : f.AsString();
    };
    // Turns whatever was typed into the stored code by its first letter: "nao" gives "n", then
    // "N", which the display side shows as "Não".
    ativo.OnSetText = [](db::Field& f, const QString& text) { f.SetAsString(text.left(1).toUpper()); };
    ui::DBEdit edAtivo(&clientes, "ATIVO");
    EXPECT_EQ(edAtivo.Text(), "Sim");           // DisplayText while not focused
    edAtivo.selectAll();
    QTest::keyClicks(&edAtivo, "nao");
    // Post() passes the pending text through OnSetText instead of storing it as typed; the three
    // letters "nao" would not fit this one-character field.
    clientes.Post();
    EXPECT_EQ(ativo.AsString(), "N");
    EXPECT_EQ(edAtivo.Text(), "Não");
}

TEST_F(Controls, UpperEditAndReadOnlyField)
{
    ui::DBUpperEdit edNome(&clientes, "NOME");
    edNome.selectAll();
    // Typed in lower case on purpose: the upper case in the field must come from the control,
    // since the field has no text handler here.
    QTest::keyClicks(&edNome, "carla");
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("NOME").AsString(), "CARLA");

    // Set after the control was bound, so the edit has to respect the field's current flag and not
    // one read at construction. The key must neither change the text nor start an edit.
    clientes.FieldByName("NOME").ReadOnly = true;
    clientes.Next();
    edNome.selectAll();
    QTest::keyClicks(&edNome, "z");
    EXPECT_EQ(clientes.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(edNome.Text(), "BRUNO");
}

TEST_F(Controls, AnEditRefusedByBeforeEditLeavesTheRowAlone)
{
    QStringList reported;
    // The key press runs inside Qt's event delivery, through which an exception must not travel.
    // The control therefore has to hand the error to this handler, and the test reads the message
    // from the list.
    ui::SetApplicationExceptionHandler([&](const std::exception& e) { reported << db::ExceptionMessage(e); });
    // Throwing from BeforeEdit vetoes the change to edit state, as a locked record would. The
    // typed Z must then vanish from the control too, or it would show text the row can never
    // receive.
    clientes.BeforeEdit = [](db::DataSet&) { throw db::EDatabaseError("Registro bloqueado."); };
    ui::DBEdit edNome(&clientes, "NOME");
    QTest::keyClicks(&edNome, "Z");
    EXPECT_EQ(clientes.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(edNome.Text(), "ANA");
    EXPECT_EQ(reported, QStringList{"Registro bloqueado."});
    // The handler captures the local list by reference and is set for the whole application, so it
    // has to be removed before the list goes out of scope.
    ui::SetApplicationExceptionHandler(nullptr);
}

TEST_F(Controls, MaskedEditOfTheField)
{
    // The middle part, 0, keeps the mask's literals out of the value: the field stores 4133334444
    // while the edit shows (41)3333-4444.
    clientes.FieldByName("FONE").EditMask = "(99)9999-9999;0;_";
    ui::DBEdit edFone(&clientes, "FONE");
    EXPECT_EQ(edFone.EditText(), "(__)____-____");
    // Typing fills the blanks from the cursor onwards and the literals are skipped, so the test
    // starts at the very beginning of the mask.
    edFone.setCursorPosition(0);
    QTest::keyClicks(&edFone, "4133334444");
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("FONE").AsString(), "4133334444");
    EXPECT_EQ(edFone.EditText(), "(41)3333-4444");
}

// A rule that gives the field another mask while the row stays (a tax number by the person's kind) reaches the
// edit when the user enters it.
TEST_F(Controls, MaskGivenByARuleReachesTheEditOnEntering)
{
    db::Field& fone = clientes.FieldByName("FONE");
    fone.EditMask = "99.999.999/9999-99;1;_";
    ui::DBEdit edFone(&clientes, "FONE");
    EXPECT_EQ(edFone.EditText(), "__.___.___/____-__");
    // Changing the mask changes neither row nor value, so nothing tells the edit about it. Enter()
    // is the moment at which it reads the mask again, going from 14 blanks to 11.
    fone.EditMask = "999.999.999-99;1;_";
    Enter(&edFone);
    EXPECT_EQ(edFone.EditText(), "___.___.___-__");
}

TEST_F(Controls, DateEditOfADateField)
{
    ui::DBDateEdit edNascimento(&clientes, "NASCIMENTO");
    EXPECT_EQ(edNascimento.Text(), "  /  /  ");
    edNascimento.setCursorPosition(0);
    // Only digits are typed, as the slashes belong to the mask: 01, 02 and 49 are read as day,
    // month and a two-digit year, giving 1 February 2049.
    QTest::keyClicks(&edNascimento, "010249");
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("NASCIMENTO").AsDate(), QDate(2049, 2, 1));
    EXPECT_EQ(edNascimento.Text(), "01/02/49");

    // Emptied, the date goes back to null; an impossible date is refused and stays pending.
    clientes.Edit();
    edNascimento.SetText("");
    // SetText() comes from code and not from the keyboard, so the test marks the link as modified
    // itself to make Post() collect the text.
    edNascimento.Link().SetModified();
    clientes.Post();
    EXPECT_TRUE(clientes.FieldByName("NASCIMENTO").IsNull());
    clientes.Edit();
    edNascimento.SetText("31/02/26");
    edNascimento.Link().SetModified();
    // 31 February cannot become a date, so collecting it throws and the post stops before the row
    // is stored. The dataset stays in edit, letting the user correct the text, until Cancel()
    // drops it.
    EXPECT_THROW(clientes.Post(), db::EDatabaseError);
    EXPECT_EQ(clientes.State(), db::DataSetState::dsEdit);
    clientes.Cancel();
}

TEST_F(Controls, NumberEditTypesWithACommaAndShowsTheDisplayFormat)
{
    ui::DBNumberEdit edLimite(&clientes, "LIMITE");
    clientes.Edit();
    clientes.FieldByName("LIMITE").SetAsFloat(1234.5);
    clientes.Post();
    // Outside editing the value has a thousands point and two decimals, 1.234,50. While editing,
    // the comma is the decimal sign, as the typing below uses it.
    EXPECT_EQ(edLimite.text(), "1.234,50");
    // The event is sent by hand because setFocus() on an edit that is not shown delivers none, and
    // the edit needs it to leave its display format.
    Enter(&edLimite);
    edLimite.setFocus();
    edLimite.selectAll();
    QTest::keyClicks(&edLimite, "2500,555");
    Leave(&edLimite);
    // 2500,555 is rounded to two decimals when the edit is left, so the field itself holds
    // 2500.56; the rounding is not just a matter of display.
    EXPECT_DOUBLE_EQ(clientes.FieldByName("LIMITE").AsFloat(), 2500.56);   // the edit's decimals
    clientes.Post();
    EXPECT_EQ(edLimite.text(), "2.500,56");
}

TEST_F(Controls, CheckBoxStoresSOrN)
{
    ui::DBCheckBox cbAtivo(&clientes, "ATIVO", "Ativo");
    EXPECT_TRUE(cbAtivo.isChecked());
    clientes.Next();
    EXPECT_FALSE(cbAtivo.isChecked());
    // The click stores S straight away, with neither Leave() nor Post(), unlike a text edit.
    cbAtivo.click();
    EXPECT_EQ(clientes.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(clientes.FieldByName("ATIVO").AsString(), "S");
    clientes.Post();

    cbAtivo.ValueChecked = "T";
    cbAtivo.ValueUnchecked = "F";
    // The box is still checked from the S stored above, so this click unchecks it and writes the
    // new unchecked value, F.
    cbAtivo.click();
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("ATIVO").AsString(), "F");
}

TEST_F(Controls, LookupComboStoresTheKeyOfTheChosenRow)
{
    ui::DBLookupComboBox cbCidade(&clientes, "CIDADE", &cidades, "CODIGO", "NOME");
    ASSERT_EQ(cbCidade.count(), 3);
    EXPECT_EQ(cbCidade.currentText(), "Curitiba");
    EXPECT_EQ(cidades.RecNo(), 1);                // the list is read without moving it
    // setCurrentIndex() from code does not emit activated(), which Qt reserves for a choice by the
    // user. The combo writes the field on that signal, so the test emits it itself.
    cbCidade.setCurrentIndex(2);
    emit cbCidade.activated(2);
    EXPECT_EQ(clientes.State(), db::DataSetState::dsEdit);
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("CIDADE").AsInteger(), 30);
    clientes.Next();
    EXPECT_EQ(cbCidade.currentText(), "Londrina");

    // The list follows its dataset.
    cidades.Append();
    cidades.FieldByName("CODIGO").SetAsInteger(40);
    cidades.FieldByName("NOME").SetAsString("Cascavel");
    cidades.Post();
    EXPECT_EQ(cbCidade.count(), 4);
    // No Edit() is called first: setting the key has to start the edit of BRUNO's row by itself,
    // and the Post() then stores 40.
    cbCidade.SetKeyValue(40);
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("CIDADE").AsInteger(), 40);
    EXPECT_EQ(cbCidade.currentText(), "Cascavel");
}

TEST_F(Controls, LookupComboShowsSeveralListFields)
{
    // blanks around the names and a name the list lacks are what the windows' option texts give
    ui::DBLookupComboBox cbCidade(&clientes, "CIDADE", &cidades, "CODIGO", "NOME ; CODIGO;SIGLA");
    ASSERT_EQ(cbCidade.count(), 3);
    EXPECT_EQ(cbCidade.itemText(0), "Curitiba - 10");
    cbCidade.SetKeyValue(30);
    EXPECT_EQ(clientes.FieldByName("CIDADE").AsInteger(), 30);
}

// A text field keyed on a numeric list column finds its row by the number ("00020" is 20).
TEST_F(Controls, LookupComboMatchesATextCodeToANumericKey)
{
    db::MemTable pedidos;
    pedidos.AddField("CIDADE", db::FieldType::ftString, 5);
    pedidos.CreateDataSet();
    pedidos.Append();
    // As text, "00020" equals none of the keys 10, 20 and 30; compared as a number it is 20, so
    // Londrina is found.
    pedidos.FieldByName("CIDADE").SetAsString("00020");
    pedidos.Post();
    ui::DBLookupComboBox cbCidade(&pedidos, "CIDADE", &cidades, "CODIGO", "NOME");
    EXPECT_EQ(cbCidade.currentText(), "Londrina");
    pedidos.Edit();
    pedidos.FieldByName("CIDADE").SetAsString("2");
    // The number 2 is no key, though the text "2" begins the key 20. No item may be chosen here,
    // which shows that the match is on the whole value.
    EXPECT_EQ(cbCidade.currentIndex(), -1);
    pedidos.Cancel();
}

// A window's own disabling of a bound control survives the dataset's edits, posts and reloads; the disabling
// of a closed dataset goes when it opens again.
TEST_F(Controls, BoundControlKeepsTheWindowsDisabling)
{
    ui::DBLookupComboBox cbCidade(&clientes, "CIDADE", &cidades, "CODIGO", "NOME");
    ui::DBComboBox cbAtivo(&clientes, "ATIVO");
    ui::DBCheckBox ckAtivo(&clientes, "ATIVO", "Ativo");
    // Two causes can disable a control, the window and a closed dataset, and they must be
    // remembered apart. The controls start enabled, then the window switches them off.
    for (QWidget* w : std::initializer_list<QWidget*>{&cbCidade, &cbAtivo, &ckAtivo}) {
        EXPECT_TRUE(w->isEnabled());
        w->setEnabled(false);
    }
    clientes.Edit();
    clientes.FieldByName("NOME").SetAsString("ANA MARIA");
    clientes.Post();
    // Close and open is the hardest case: on opening, the control lifts the disabling caused by
    // the closed dataset but has to keep the one set by the window.
    clientes.Close();
    clientes.Open();
    for (QWidget* w : std::initializer_list<QWidget*>{&cbCidade, &cbAtivo, &ckAtivo})
        EXPECT_FALSE(w->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{&cbCidade, &cbAtivo, &ckAtivo})
        w->setEnabled(true);
    // The reverse case: the window now allows the controls, so closing alone disables them and
    // opening alone brings them back.
    clientes.Close();
    for (QWidget* w : std::initializer_list<QWidget*>{&cbCidade, &cbAtivo, &ckAtivo})
        EXPECT_FALSE(w->isEnabled());
    clientes.Open();
    for (QWidget* w : std::initializer_list<QWidget*>{&cbCidade, &cbAtivo, &ckAtivo})
        EXPECT_TRUE(w->isEnabled());
}

TEST_F(Controls, RadioGroupComboAndMemo)
{
    ui::DBRadioGroup rgTipo(&clientes, "TIPO", "Tipo");
    // The first list is what the user sees and the second what the field stores, matched by
    // position. TIPO is null in the row, so no button is chosen at first.
    rgTipo.SetItems({"Física", "Jurídica"}, {"F", "J"});
    ui::DBComboBox cbAtivo(&clientes, "ATIVO");
    cbAtivo.SetItems({"Sim", "Não"}, {"S", "N"});
    ui::DBMemo mmObs(&clientes, "OBS");
    EXPECT_EQ(rgTipo.ItemIndex(), -1);
    EXPECT_EQ(cbAtivo.currentText(), "Sim");

    // Position 1 is the second button, "Jurídica", so the click stores J at once.
    static_cast<QAbstractButton*>(rgTipo.findChildren<QAbstractButton*>().at(1))->click();
    EXPECT_EQ(clientes.FieldByName("TIPO").AsString(), "J");
    cbAtivo.setCurrentIndex(1);
    emit cbAtivo.activated(1);
    // Text set into the memo counts as a change and waits like typed text; Post() writes it with
    // its line break kept.
    mmObs.setPlainText("linha 1\nlinha 2");
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("ATIVO").AsString(), "N");
    EXPECT_EQ(clientes.FieldByName("OBS").AsString(), "linha 1\nlinha 2");

    clientes.Next();
    EXPECT_EQ(mmObs.Text(), "");
    clientes.Prior();
    EXPECT_EQ(rgTipo.ItemIndex(), 1);
    EXPECT_EQ(mmObs.Text(), "linha 1\nlinha 2");
}

TEST_F(Controls, ComboFindsTheStoredCodeOfAFieldShownAsText)
{
    // a field whose text handler gives "Sim"/"Não" for every use still shows its item by the code it stores
    clientes.FieldByName("ATIVO").OnGetText = [](db::Field& f, QString& text, bool) {
        // The display flag is ignored, so even the edit text is "Sim" and never S. The combo must
        // look at the stored value itself to find S among its codes.
        text = f.AsString() == "S" ? "Sim" : "Não";
    };
    ui::DBComboBox cbAtivo(&clientes, "ATIVO");
    cbAtivo.SetItems({"Sim", "Não"}, {"S", "N"});
    EXPECT_EQ(cbAtivo.currentText(), "Sim");
    clientes.Next();
    EXPECT_EQ(cbAtivo.currentText(), "Não");
}

// A field that shows its codes as texts and whose text rule reads those texts back (an order's kind) gets the
// chosen item's text from a combo of stored codes; a field that speaks its codes keeps getting the code.
TEST_F(Controls, ComboWritesTheCodeThroughTheFieldsTextRule)
{
    db::Field& tipo = clientes.FieldByName("TIPO");
    QStringList recebidos;
    tipo.OnGetText = [](db::Field& f, QString& text, bool) {
        text = f.AsString() == "J" ? "Jurídica" : f.AsString() == "F" ? "Física" : QString();
    };
    tipo.OnSetText = [&](db::Field& f, const QString& text) {
        recebidos << text;
        // Only the item texts are accepted. Were the combo to pass the code J, the field would
        // keep its old value and the check in the loop would fail.
        if (text == "Física" || text == "Jurídica")
            f.SetAsString(text.left(1) == "F" ? "F" : "J");
    };
    ui::DBComboBox cbTipo(&clientes, "TIPO");
    cbTipo.SetItems({"Física", "Jurídica"}, {"F", "J"});
    // Goes J, F, J, so each choice really changes the value and a write that did nothing would be
    // noticed.
    for (const auto& [indice, codigo] : {std::pair{1, "J"}, {0, "F"}, {1, "J"}}) {
        cbTipo.setCurrentIndex(indice);
        emit cbTipo.activated(indice);
        EXPECT_EQ(tipo.AsString(), codigo);
    }
    clientes.Post();
    EXPECT_EQ(tipo.AsString(), "J");
    // Three choices, three calls: the Post() above must not send the text through the rule a
    // second time.
    EXPECT_EQ(recebidos, (QStringList{"Jurídica", "Física", "Jurídica"}));

    // edit text of the code itself: the code goes to the rule
    db::Field& ativo = clientes.FieldByName("ATIVO");
    QStringList codigos;
    ativo.OnGetText = [](db::Field& f, QString& text, bool display) {
        // Here the edit text is the code itself, so choosing "Não" must hand "N" to the rule and
        // not the item's text.
        text = display ? (f.AsString() == "S" ? "Sim" : "Não") : f.AsString();
    };
    ativo.OnSetText = [&](db::Field& f, const QString& text) {
        codigos << text;
        f.SetAsString(text.toUpper());
    };
    ui::DBComboBox cbAtivo(&clientes, "ATIVO");
    cbAtivo.SetItems({"Sim", "Não"}, {"S", "N"});
    cbAtivo.setCurrentIndex(1);
    emit cbAtivo.activated(1);
    EXPECT_EQ(ativo.AsString(), "N");
    EXPECT_EQ(codigos, QStringList{"N"});
    clientes.Cancel();
}

// A combo whose first item is blank: an empty field shows that item, so ↓ moves on from it to the next ones
// instead of landing on it again and again.
TEST_F(Controls, ComboWithABlankFirstItemMovesByTheKeyboard)
{
    ui::DBComboBox cbTipo(&clientes, "TIPO");
    // The blank item has an empty code, which a null TIPO matches, so the combo starts at index 0
    // and not at -1.
    cbTipo.SetItems({"", "Física", "Jurídica"}, {"", "F", "J"});
    EXPECT_EQ(cbTipo.currentIndex(), 0);
    QStringList guardados;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&cbTipo, Qt::Key_Down);
        guardados << clientes.FieldByName("TIPO").AsString();
    }
    // The first Down goes from blank to F, the second to J, and the third stays on the last item.
    // Each key stores its value without the list being opened.
    EXPECT_EQ(guardados, (QStringList{"F", "J", "J"}));
    QTest::keyClick(&cbTipo, Qt::Key_Up);
    QTest::keyClick(&cbTipo, Qt::Key_Up);
    // Two steps up lead from J through F to the blank item, whose empty code is stored as null.
    EXPECT_TRUE(clientes.FieldByName("TIPO").IsNull());
    EXPECT_EQ(cbTipo.currentIndex(), 0);
    clientes.Cancel();
}

// An item may stand for several stored codes ("1;E"): a code a text rule stored from the item's text shows that
// item again; a hint item is no value, and choosing it leaves the field as it was.
TEST_F(Controls, ComboShowsTheItemOfEveryCodeItStandsForAndStoresNoHint)
{
    db::Field& tipo = clientes.FieldByName("TIPO");
    tipo.OnGetText = [](db::Field& f, QString& text, bool) { text = f.AsString() == "1" ? "1 - Pelo Emitente" : ""; };
    // The first letter of "Emitente" is E, while the display text knows only the code 1. The field
    // thus ends up with a code that its own text handler shows as empty.
    tipo.OnSetText = [](db::Field& f, const QString& text) { f.SetAsString(text.left(1)); };
    ui::DBComboBox cbFrete(&clientes, "TIPO");
    // The codes an item stands for are separated by semicolons: both 1 and E show "Emitente", both
    // 2 and D show "Destinatário".
    cbFrete.SetItems({"Emitente", "Destinatário"}, {"1;E", "2;D"});
    QTest::keyClick(&cbFrete, Qt::Key_Down);
    EXPECT_EQ(tipo.AsString(), "E");   // the item's text through the field's rule
    EXPECT_EQ(cbFrete.currentText(), "Emitente");
    clientes.Post();
    clientes.Next();
    clientes.Prior();
    EXPECT_EQ(cbFrete.currentText(), "Emitente");
    clientes.Edit();
    tipo.SetAsString("1");
    EXPECT_EQ(cbFrete.currentText(), "Emitente");
    clientes.Cancel();

    ui::DBComboBox cbNome(&clientes, "NOME");
    cbNome.HintItems = QStringList{"Use o Cadastro Para Adicionar Opções"};
    // The hint is the only item and ANA matches nothing, so the combo starts with no choice.
    cbNome.SetItems(cbNome.HintItems);
    EXPECT_EQ(cbNome.currentIndex(), -1);
    cbNome.setCurrentIndex(0);
    emit cbNome.activated(0);
    EXPECT_EQ(clientes.FieldByName("NOME").AsString(), "ANA");
    // Choosing the hint has to be undone in the control as well, and without putting the dataset
    // into edit.
    EXPECT_EQ(cbNome.currentIndex(), -1);
    EXPECT_EQ(clientes.State(), db::DataSetState::dsBrowse);
}

// "readOnly" set on a bound edit (as a form does) keeps it read-only when the dataset goes into edit or
// insert, and typing changes nothing; clearing it gives the edit back.
TEST_F(Controls, ReadOnlyOfTheFormHoldsInEditAndInsert)
{
    ui::DBEdit edNome(&clientes, "NOME");
    ui::DBUpperEdit edFone(&clientes, "FONE");
    ui::DBDateEdit edNascimento(&clientes, "NASCIMENTO");
    ui::DBNumberEdit edLimite(&clientes, "LIMITE");
    ui::DBMemo mmObs(&clientes, "OBS");
    edNome.setReadOnly(true);
    edFone.setReadOnly(true);
    edNascimento.setReadOnly(true);
    edLimite.setReadOnly(true);
    mmObs.setReadOnly(true);
    // Reads the five flags anew at each call, so the same check serves before editing, in edit and
    // in insert.
    const auto somenteLeitura = [&] {
        return std::vector<bool>{edNome.isReadOnly(), edFone.isReadOnly(), edNascimento.isReadOnly(),
                                 edLimite.isReadOnly(), mmObs.isReadOnly()};
    };
    const std::vector<bool> todos(5, true);
    EXPECT_EQ(somenteLeitura(), todos);
    clientes.Edit();
    EXPECT_EQ(somenteLeitura(), todos);
    // The typed number must not even become pending: leaving the edit would otherwise write 100
    // into LIMITE, which is null in this row.
    QTest::keyClicks(&edLimite, "100");
    Leave(&edLimite);
    EXPECT_TRUE(clientes.FieldByName("LIMITE").IsNull());
    clientes.Cancel();
    clientes.Append();
    EXPECT_EQ(somenteLeitura(), todos);
    clientes.Cancel();

    // Once the form gives up its own setting, only the dataset and field decide, so entering edit
    // makes the control writable again.
    edLimite.setReadOnly(false);
    clientes.Edit();
    EXPECT_FALSE(edLimite.isReadOnly());
    clientes.Cancel();
}

TEST_F(Controls, TextCaptionShowsTheDisplayTextAndFollowsTheRow)
{
    clientes.FieldByName("ATIVO").OnGetText = [](db::Field& f, QString& text, bool display) {
        text = display ? (f.AsString() == "S" ? "Sim" : "Não") : f.AsString();
    };
    ui::DBText laAtivo(&clientes, "ATIVO");
    ui::DBText laNome(&clientes, "NOME");
    EXPECT_EQ(laAtivo.text(), "Sim");
    clientes.Next();
    EXPECT_EQ(laAtivo.text(), "Não");
    EXPECT_EQ(laNome.text(), "BRUNO");
    clientes.Edit();
    clientes.FieldByName("NOME").SetAsString("BRUNA");
    // A caption has nothing pending of its own: it shows the field's new value before the post and
    // returns to BRUNO on Cancel().
    EXPECT_EQ(laNome.text(), "BRUNA");
    clientes.Cancel();
    EXPECT_EQ(laNome.text(), "BRUNO");
    clientes.Close();
    EXPECT_EQ(laNome.text(), "");
}

TEST_F(Controls, ClosingTheDatasetEmptiesTheControls)
{
    ui::DBEdit edNome(&clientes, "NOME");
    ui::DBCheckBox cbAtivo(&clientes, "ATIVO", "Ativo");
    clientes.Close();
    EXPECT_EQ(edNome.Text(), "");
    // A text edit of a closed dataset turns read-only, whereas the check box is disabled.
    EXPECT_TRUE(edNome.isReadOnly());
    EXPECT_FALSE(cbAtivo.isEnabled());
}

TEST(ControlsLifetime, ControlsAndGridsOutliveTheirDataset)
{
    // Held by pointer because the test must destroy the table first; as plain locals, the controls
    // declared after it would go before it.
    auto lista = std::make_unique<db::MemTable>("cdsLista");
    lista->AddField("CODIGO", db::FieldType::ftInteger);
    lista->AddField("NOME", db::FieldType::ftString, 20);
    lista->CreateDataSet();
    lista->Append();
    lista->FieldByName("CODIGO").SetAsInteger(1);
    lista->FieldByName("NOME").SetAsString("Um");
    lista->Post();
    ui::DBEdit edNome(lista.get(), "NOME");
    // The same table is both the edited data and the list, so the combo has to let go of two links
    // when it dies.
    ui::DBLookupComboBox cbCodigo(lista.get(), "CODIGO", lista.get(), "CODIGO", "NOME");
    ui::DBGrid grid(lista.get());
    EXPECT_EQ(edNome.Text(), "Um");
    EXPECT_EQ(grid.model()->rowCount(), 1);
    lista.reset();                          // as a window's own table dies before its child widgets
    // The dying table must clear the pointers held by the controls, whose later calls and
    // destructors would otherwise reach freed memory.
    EXPECT_EQ(edNome.Link().DataSet(), nullptr);
    EXPECT_EQ(edNome.Text(), "");
    EXPECT_EQ(cbCodigo.count(), 0);
    EXPECT_EQ(grid.DataSet(), nullptr);
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

} // namespace

namespace {

// A form's controls as uic makes them: bare controls carrying dynamic properties, bound in one call.
TEST_F(Controls, FormBindsEveryControlByItsDynamicProperties)
{
    ui::Form form("fmCliente");
    auto* edNome = new ui::DBEdit(&form);
    // With no dataSet property the control takes the first dataset given to BindFields(), here
    // clientes. The name NOME exists in both tables, so ANA below proves which one was used.
    edNome->setProperty("dataField", "NOME");
    auto* ckAtivo = new ui::DBCheckBox(&form);
    ckAtivo->setProperty("dataField", "ATIVO");
    auto* edCidade = new ui::DBEdit(&form);
    edCidade->setProperty("dataSet", "cdsCidades");
    edCidade->setProperty("dataField", "NOME");
    auto* dbgdCidades = new ui::DBGrid(&form);
    dbgdCidades->setProperty("dataSet", "cdsCidades");
    auto* laCidade = new ui::DBText(&form);
    laCidade->setProperty("dataSet", "cdsCidades");
    laCidade->setProperty("dataField", "NOME");
    auto* livre = new ui::DBEdit(&form);   // no property: left alone

    // The controls start unbound and read their properties here, so the properties have to be set
    // before this call.
    form.BindFields({&clientes, &cidades});
    EXPECT_EQ(edNome->Text(), "ANA");
    EXPECT_EQ(laCidade->text(), "Curitiba");
    EXPECT_TRUE(ckAtivo->isChecked());
    EXPECT_EQ(edCidade->Text(), "Curitiba");
    EXPECT_EQ(dbgdCidades->DataSet(), &cidades);
    EXPECT_EQ(livre->Link().DataSet(), nullptr);
    clientes.Next();
    EXPECT_EQ(edNome->Text(), "BRUNO");
    EXPECT_FALSE(ckAtivo->isChecked());

    edNome->selectAll();
    QTest::keyClicks(edNome, "BRUNA");
    clientes.Post();
    EXPECT_EQ(clientes.FieldByName("NOME").AsString(), "BRUNA");
}

TEST_F(Controls, FormRefusesAControlNamingADatasetItDoesNotHave)
{
    // Two mistakes are covered: a data-aware edit naming a dataset that was not passed, and a
    // plain QLineEdit that carries a dataField but cannot be bound. An empty name means that no
    // dataSet property is set.
    const struct { const char* dataSet; bool dataAware; } casos[] = {{"cdsFornecedores", true}, {"", false}};
    for (const auto& c : casos) {
        ui::Form form("fmCliente");
        QWidget* w = c.dataAware ? static_cast<QWidget*>(new ui::DBEdit(&form)) : new QLineEdit(&form);
        w->setObjectName("edNome");
        w->setProperty("dataField", "NOME");
        if (*c.dataSet)
            w->setProperty("dataSet", c.dataSet);
        try {
            form.BindFields({&clientes});
            ADD_FAILURE() << "no error for " << c.dataSet;
        } catch (const std::runtime_error& e) {
            // The message has to name the control, so that the one at fault can be found among the
            // many of a form.
            EXPECT_TRUE(QString(e.what()).contains("edNome")) << e.what();
        }
    }
}

} // namespace
