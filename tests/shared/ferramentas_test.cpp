// Dataset, list and grid helpers of the routine library.
#include "shared/uGlobal.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QListWidgetItem>
#include <QStringLiteral>

namespace {

// Each test gets its own empty two-field table. NOME is required and five characters wide, so a
// row that fills only CODIGO cannot be posted until a test turns Required off.
class FerramentasShared : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.AddField("CODIGO", db::FieldType::ftInteger).DisplayLabel = "Código";
        t.AddField("NOME", db::FieldType::ftString, 5).DisplayLabel = "Nome";
        t.Fields(1).Required = true;
        t.CreateDataSet();
    }
    ui::ScriptedInteraction tela;
    db::MemTable t{"mtTeste"};
};

TEST_F(FerramentasShared, CamposDaTabelaNaListaENome)
{
    QComboBox combo;
    combo.addItem("velho");
    // The stale item shows that the fill clears the combo first: two fields give 2 items, not 3.
    CarregaCamposTabela(&t, &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Código"));
    QListWidget lista;
    CarregaCamposTabela(&t, &lista);
    // This variant appends instead of clearing, so the two labels already there plus two more make
    // 4.
    CarregaCamposTabelaAdic(&t, &lista);
    EXPECT_EQ(lista.count(), 4);
    CarregaCamposTabela(nullptr, &lista);
    EXPECT_EQ(lista.count(), 0) << "no dataset: cleared, reported, nothing raised";
    EXPECT_EQ(GetFieldbyDisplay("Nome", t), "NOME");
    // The label must match in case: "nome" finds nothing and gives an empty name.
    EXPECT_EQ(GetFieldbyDisplay("nome", t), "");
    QStringList l{"a"};
    AdicionaListaPorArray({"b", "c"}, l);
    EXPECT_EQ(l, QStringList({"a", "b", "c"}));
}

TEST_F(FerramentasShared, RegistrosDaTabelaEmMemoria)
{
    AdicionaRegistroMemoryTable(t, 7, 0);
    EXPECT_EQ(t.RecordCount(), 0) << "NOME is required: the post fails, the notice shows, nothing is kept";
    EXPECT_EQ(tela.MessageTexts().size(), 1);
    EXPECT_TRUE(tela.MessageTexts().value(0).startsWith("Falha ao adicionar registro no MemoryTable"));
    t.Fields(1).Required = false;
    AdicionaRegistroMemoryTable(t, 7, 0);
    // The table has fields 0 and 1, so index 5 adds no row. It shows no notice either: the message
    // count is still 1 after the edit below with index 9.
    AdicionaRegistroMemoryTable(t, "X", 5);
    EXPECT_EQ(t.RecordCount(), 1) << "an index past the fields is only traced";
    EditaRegistroMemoryTable(t, "ANA", 1);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "ANA");
    EditaRegistroMemoryTable(t, "ANA", 9);
    EXPECT_EQ(tela.MessageTexts().size(), 1);

    // CODIGO is not required, so a row holding only NOME is kept and becomes the second record.
    AdicionaRegistroClientDataSet(t, "BIA", 1);
    EXPECT_EQ(t.RecordCount(), 2);
    // The MemoryTable helpers above return normally after a failure, while the ClientDataSet ones
    // show the notice and then raise EAbort, so a caller's remaining steps do not run.
    EXPECT_THROW(EditaRegistroClientDataSet(t, "abc", 0), db::EAbort) << "not a number: notice, then the action ends";
    // the notice, a line break, then the reason
    EXPECT_TRUE(tela.MessageTexts().last().startsWith("Falha ao editar ClientDataSet: \n"))
        << tela.MessageTexts().last().toStdString();
    // The failed edit must not leave the dataset in edit state, since the next call starts an
    // insert on the same table.
    EXPECT_EQ(t.State(), db::DataSetState::dsBrowse);
    EXPECT_THROW(AdicionaRegistroClientDataSet(t, "abc", 0), db::EAbort);
    EXPECT_TRUE(tela.MessageTexts().last().startsWith("Falha ao Inserir no ClientDataSet \n"))
        << tela.MessageTexts().last().toStdString();
}

TEST_F(FerramentasShared, ListaDeMarcarUmSoDoGrupo)
{
    QListWidget lista;
    for (const char* s : {"A", "B", "C", "D"}) {
        auto* i = new QListWidgetItem(s, &lista);
        i->setCheckState(Qt::Checked);
    }
    lista.setCurrentRow(1);
    // The helper takes the list's current row as the item to keep. Row 1 is in the group, so rows
    // 0 and 2 are unchecked and row 3 is left alone.
    CkListMarcarUnico(&lista, {0, 1, 2});
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(lista.item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista.item(3)->checkState(), Qt::Checked) << "outside the group";
    lista.item(0)->setCheckState(Qt::Checked);
    lista.setCurrentRow(3);
    // With row 3 current, which the group does not hold, the call changes nothing, so the mark
    // just put back on row 0 survives.
    CkListMarcarUnico(&lista, {0, 1, 2});
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Checked) << "the clicked item is not in the group";
}

TEST_F(FerramentasShared, ListasDeEscolhaDaGrade)
{
    db::MemTable e;
    e.AddField("ANTIPOENDERECO", db::FieldType::ftString, 10);
    e.AddField("ANUF", db::FieldType::ftString, 2);
    e.CreateDataSet();
    ui::DBGrid grade;
    grade.SetDataSet(&e);
    grade.AddColumn("ANTIPOENDERECO");
    grade.AddColumn("ANUF");
    SetPickList(grade);
    EXPECT_EQ(grade.Columns(0).PickList, QStringList({" ", "Rua", "Avenida", QStringLiteral("Praça"), "Alameda"}));
    // One entry comes before EX, and the other 27 run from AC on: 1 + 1 + 27 = 29.
    EXPECT_EQ(grade.Columns(1).PickList.size(), 29);
    EXPECT_EQ(grade.Columns(1).PickList.value(1), "EX");
    EXPECT_EQ(grade.Columns(1).PickList.value(2), "AC");
}

} // namespace
