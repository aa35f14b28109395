// The dataset tree (nesting by parent key, orphans at the root, rebuilt as the rows change, bound by the
// form's properties) and the record navigator (buttons by position, the delete question, the click event
// after the action).
#include "support/TextoNoTeste.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DBTreeView.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QToolButton>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Arvore : public ::testing::Test {
protected:
    // Builds a chain of three levels, 1 over 5 over 7, and row 9, whose parent 42 does not exist.
    // The dataset must be created before Add can append.
    void SetUp() override
    {
        cat.AddField("CATCODIGO", db::FieldType::ftInteger);
        cat.AddField("CATCODIGOPAI", db::FieldType::ftInteger);
        cat.AddField("Descricao_Completa", db::FieldType::ftString, 60);
        cat.CreateDataSet();
        Add(1, 0, "1 - Casa");
        Add(5, 1, "5 - Ferramentas");
        Add(7, 5, "7 - Chaves");
        Add(9, 42, "9 - Sem pai");
    }
    void Add(int codigo, int pai, const char* texto)
    {
        cat.Append();
        cat.FieldByName("CATCODIGO").SetAsInteger(codigo);
        // A parent of 0 means none: the field is left unset, so the root row carries no parent key
        // at all.
        if (pai)
            cat.FieldByName("CATCODIGOPAI").SetAsInteger(pai);
        cat.FieldByName("Descricao_Completa").SetAsString(texto);
        cat.Post();
    }
    db::MemTable cat{"quProdCat"};
};

TEST_F(Arvore, AninhaPeloPaiExpandeTudoESegueOsDados)
{
    ui::DBTreeView t;
    // The key, the parent key and the text shown are given by field name, and the tree is filled
    // by this call.
    t.SetDataSet(&cat, "CATCODIGO", "CATCODIGOPAI", "Descricao_Completa");
    ASSERT_EQ(t.topLevelItemCount(), 2);   // "1 - Casa" and the row whose parent is missing
    EXPECT_EQ(t.topLevelItem(0)->text(0), "1 - Casa");
    EXPECT_EQ(t.topLevelItem(1)->text(0), "9 - Sem pai");
    // The ASSERT on the count above guards topLevelItem(0), and child gives null when there is no
    // such child, hence the check that follows.
    QTreeWidgetItem* ferramentas = t.topLevelItem(0)->child(0);
    ASSERT_NE(ferramentas, nullptr);
    EXPECT_EQ(ferramentas->child(0)->text(0), "7 - Chaves");
    EXPECT_TRUE(t.topLevelItem(0)->isExpanded() && ferramentas->isExpanded());
    // NodeCount covers all levels, so it is 4 where the top level has 2.
    EXPECT_EQ(t.NodeCount(), 4);

    // The row is nested under "1 - Casa", so the search must go below the top level.
    ASSERT_TRUE(t.SelectText("5 - Ferramentas"));
    EXPECT_EQ(t.CurrentText(), "5 - Ferramentas");
    EXPECT_EQ(t.CurrentKey().toInt(), 5);
    int cliques = 0;
    t.OnDblClick = [&] { ++cliques; };
    // The signal is emitted by hand in place of a real double click.
    emit t.itemDoubleClicked(t.currentItem(), 0);
    EXPECT_EQ(cliques, 1);

    // No call is made on the tree: posting the row is enough for it to gain a node, and closing
    // the dataset empties it.
    Add(11, 7, "11 - Fendas");
    EXPECT_EQ(t.NodeCount(), 5);
    cat.Close();
    EXPECT_EQ(t.NodeCount(), 0);
}

TEST_F(Arvore, OFormularioLigaArvoreENavegadorPelasPropriedades)
{
    ui::Form f("fmTeste");
    auto* t = new ui::DBTreeView(&f);
    // The properties hold plain names. BindFields then looks for "quProdCat" among the datasets it
    // is given, so they must be set before that call.
    t->setProperty("dataSet", "quProdCat");
    t->setProperty("keyField", "CATCODIGO");
    t->setProperty("parentField", "CATCODIGOPAI");
    t->setProperty("listField", "Descricao_Completa");
    auto* n = new ui::DBNavigator(&f);
    n->setProperty("dataSet", "quProdCat");
    f.BindFields({&cat});
    EXPECT_EQ(t->DataSet(), &cat);
    EXPECT_EQ(t->NodeCount(), 4);
    EXPECT_EQ(n->DataSet(), &cat);
}

TEST_F(Arvore, NavegadorMoveInsereEExcluiComOuSemPergunta)
{
    // It is not handed to the navigator; while it exists it takes the questions and keeps their
    // history.
    ui::ScriptedInteraction tela;
    ui::DBNavigator n;
    // Each hint goes with the button at the same position, so the fourth belongs to Delete. A
    // button not listed, such as First, does not exist and is given as null.
    n.SetButtons({ui::NavigateButton::Prior, ui::NavigateButton::Next, ui::NavigateButton::Insert,
                  ui::NavigateButton::Delete},
                 {"Anterior", "Próximo", "Inserir", "Delete record"});
    n.SetDataSet(&cat);
    ASSERT_NE(n.Button(ui::NavigateButton::Delete), nullptr);
    EXPECT_EQ(n.Button(ui::NavigateButton::Delete)->toolTip(), "Delete record");
    EXPECT_EQ(n.Button(ui::NavigateButton::First), nullptr);
    std::vector<ui::NavigateButton> vistos;
    n.OnClick = [&](ui::NavigateButton b) { vistos.push_back(b); };

    cat.First();
    EXPECT_FALSE(n.Button(ui::NavigateButton::Prior)->isEnabled());
    // From the first row, 1, Next goes to 5, and Prior becomes enabled.
    n.Click(ui::NavigateButton::Next);
    EXPECT_EQ(cat.FieldByName("CATCODIGO").AsInteger(), 5);
    EXPECT_TRUE(n.Button(ui::NavigateButton::Prior)->isEnabled());

    n.ConfirmDelete = false;
    // Row 5 goes without a question: four rows become three and the history stays empty.
    n.Click(ui::NavigateButton::Delete);
    EXPECT_EQ(cat.RecordCount(), 3);
    EXPECT_TRUE(tela.History().isEmpty());

    n.ConfirmDelete = true;
    // The answer is queued before the click, because the click asks at once. "Não" leaves the
    // three rows.
    tela.AnswerQuestion("Não");
    n.Click(ui::NavigateButton::Delete);
    EXPECT_EQ(cat.RecordCount(), 3);

    n.Click(ui::NavigateButton::Insert);
    EXPECT_EQ(cat.State(), db::DataSetState::dsInsert);
    // Moving is disabled while the new row is being inserted.
    EXPECT_FALSE(n.Button(ui::NavigateButton::Next)->isEnabled());
    // The three reported are Next, the delete without a question, and Insert.
    ASSERT_EQ(vistos.size(), 3u);   // the refused delete is not reported
    EXPECT_EQ(vistos.back(), ui::NavigateButton::Insert);
}

} // namespace
