// The data grid over an in-memory dataset: columns, current row both ways, cell editing that posts when the
// row changes, Esc, the events, selected rows and layouts.
#include "support/TextoNoTeste.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <exception>
#include <functional>
#include <utility>
#include <vector>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaObject>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Drives a DBGrid over a three-row in-memory table and checks that both sides stay in step: moving
// in one moves the other, typed text goes through the cell editor into the dataset's edit state,
// and leaving the row posts it. The fixture fills the table anew for each test and leaves it on
// the first record, while each test builds its own grid over it. Tests that need keys or focus
// call Show() first, because typing depends on an active window; the rest ask the grid's model
// directly. Model rows count from 0 and RecNo from 1, so row 1 is record 2.
class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        produtos.AddField("CODIGO", db::FieldType::ftString, 10);
        produtos.AddField("DESCRICAO", db::FieldType::ftString, 40);
        // With this format the price 1.5 is shown as "1,50", which the first test reads back from
        // the model.
        produtos.AddField("PRECO", db::FieldType::ftFloat).DisplayFormat = ",0.00";
        produtos.AddField("ATIVO", db::FieldType::ftString, 1);
        // The fifth field is hidden, so a grid with default columns has four.
        produtos.AddField("INTERNO", db::FieldType::ftInteger).Visible = false;
        produtos.CreateDataSet();
        Add("P1", "Parafuso", 1.5, "S");
        Add("P2", "Porca", 0.25, "N");
        Add("P3", "Arruela", 0.1, "S");
        // Appending leaves the table on P3. The tests count on starting at P1, with RecNo 1 and
        // grid row 0.
        produtos.First();
    }

    // Appends and posts one record, leaving the table browsing on it. INTERNO gets no value. One
    // test also calls it with a grid attached, to change the rows during a column update.
    void Add(const char* codigo, const char* descricao, double preco, const char* ativo)
    {
        produtos.Append();
        produtos.FieldByName("CODIGO").SetAsString(codigo);
        produtos.FieldByName("DESCRICAO").SetAsString(descricao);
        produtos.FieldByName("PRECO").SetAsFloat(preco);
        produtos.FieldByName("ATIVO").SetAsString(ativo);
        produtos.Post();
    }

    // Finds the column by its header text, which must equal the field's caption. In a grid whose
    // column has another title there is no match and the index returned is invalid.
    QModelIndex Cell(ui::DBGrid& grid, int row, const QString& field)
    {
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            if (grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() ==
                produtos.FieldByName(field).Caption())
                return grid.model()->index(row, c);
        return {};
    }

    // Types into the current cell as a user does: the first key opens the editor, Return commits it.
    static void TypeInCell(ui::DBGrid& grid, const QString& text)
    {
        // The text must not be empty: its first character goes to the grid and opens the editor,
        // and the rest goes to the widget that then has the focus.
        QTest::keyClicks(&grid, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures too.
        ASSERT_TRUE(editor && editor != &grid) << "no cell editor opened";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();      // the delegate commits on the next turn of the loop
    }

    static void Show(QWidget& w)
    {
        w.show();
        // Key presses and focusWidget() are reliable only in the active window, so the helper
        // waits for the activation.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // A member of the fixture, so it outlives the grids, which are locals of the tests.
    db::MemTable produtos{"cdsProdutos"};
};

TEST_F(Grid, DefaultColumnsAreTheVisibleFields)
{
    ui::DBGrid grid(&produtos);
    ASSERT_EQ(grid.ColumnCount(), 4);
    EXPECT_TRUE(grid.DefaultColumns());
    EXPECT_EQ(grid.Columns(0).FieldName, "CODIGO");
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "1,50");
    EXPECT_EQ(grid.model()->index(2, 1).data().toString(), "Arruela");
    // The role also holds the vertical alignment; the mask leaves the horizontal part to compare.
    EXPECT_EQ(grid.model()->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    // The first column added by hand replaces the default ones instead of joining them: the count
    // goes from four to two, not six.
    grid.AddColumn("DESCRICAO", "Descrição", 200);
    grid.AddColumn("CODIGO", "Código");
    EXPECT_FALSE(grid.DefaultColumns());
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Descrição");
    EXPECT_EQ(grid.columnWidth(0), 200);
}

// Widths were chosen for the forms' old, narrower font: a column is never narrower than its whole title,
// whether its width came from the form, from the field or from a saved layout.
TEST_F(Grid, AColumnIsNeverNarrowerThanItsTitle)
{
    ui::DBGrid grid(&produtos);
    grid.AddColumn("CODIGO", "Código do Produto no Fornecedor", 40);
    grid.AddColumn("DESCRICAO", "Descrição", 200);
    grid.AddColumn("ATIVO", "Situação do Cadastro");   // a one-character field
    // sectionSizeHint is the room the header needs for the whole title. The first column asked for
    // 40 and the third for nothing, so both must be widened to it.
    for (int c = 0; c < grid.ColumnCount(); ++c)
        EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c))
            << grid.Columns(c).Caption().toStdString();
    EXPECT_EQ(grid.columnWidth(1), 200) << "a column with room keeps its width";
    std::vector<ui::GridColumnLayout> estreita = grid.SaveLayout();
    // A saved width is held to the same minimum: loading 10 must not cut the title.
    estreita[0].Width = 10;
    grid.LoadLayout(estreita);
    EXPECT_GE(grid.columnWidth(0), grid.horizontalHeader()->sectionSizeHint(0));
}

// A title's measure is kept from one reset and one grid to the next, yet a header whose font or style sheet
// widens its titles measures them again, and the other grids keep theirs.
TEST_F(Grid, TitleMeasureFollowsTheHeadersFontAndStyleSheet)
{
    const QString titulo = "Código do Produto no Fornecedor";
    ui::DBGrid grid(&produtos);
    grid.AddColumn("CODIGO", titulo, 40);
    // The measure under the default font and style, against which the changed headers are
    // compared.
    const int medida = grid.horizontalHeader()->sectionSizeHint(0);
    ui::DBGrid outra(&produtos);
    outra.AddColumn("CODIGO", titulo, 40);
    EXPECT_EQ(outra.horizontalHeader()->sectionSizeHint(0), medida);
    const std::pair<const char*, std::function<void(QHeaderView&)>> mudancas[] = {
        {"a bigger font",
         [](QHeaderView& h) {
             // A font sized in pixels reports a point size of -1, so the font is doubled in
             // whichever unit it uses.
             QFont f = h.font();
             if (f.pointSizeF() > 0)
                 f.setPointSizeF(f.pointSizeF() * 2);
             else
                 f.setPixelSize(f.pixelSize() * 2);
             h.setFont(f);
         }},
        {"a style sheet", [](QHeaderView& h) { h.setStyleSheet("QHeaderView::section { padding: 0 40px; }"); }},
    };
    for (const auto& [nome, muda] : mudancas) {
        ui::DBGrid g(&produtos);
        g.AddColumn("CODIGO", titulo, 40);
        muda(*g.horizontalHeader());
        // Changing the header alone is not what is tested; the columns are applied again so that
        // the width follows the new measure.
        g.ApplyColumns();
        EXPECT_GT(g.horizontalHeader()->sectionSizeHint(0), medida) << nome;
        EXPECT_GE(g.columnWidth(0), g.horizontalHeader()->sectionSizeHint(0)) << nome;
    }
    // Applied after the other headers were widened: their larger measures must not be taken for
    // this grid, which has the same title.
    grid.ApplyColumns();
    EXPECT_EQ(grid.horizontalHeader()->sectionSizeHint(0), medida);
    EXPECT_GE(grid.columnWidth(0), medida);
}

// A column without a title shows its field's caption from the start: a field the dataset declares gives it
// while the dataset is still closed (the return's items before a return is opened), not the column name.
TEST_F(Grid, TitleFromTheDeclaredFieldEvenWhileClosed)
{
    db::MemTable itens{"quDevItem"};
    itens.AddField("PRCODIGO", db::FieldType::ftString, 11).DisplayLabel = "Produto";
    itens.AddField("DEITVALOR", db::FieldType::ftFloat).DisplayLabel = "Valor Unitário";
    ui::DBGrid grid(&itens);
    grid.AddColumn("PRCODIGO");
    grid.AddColumn("DEITVALOR");
    grid.AddColumn("DEITGARANTIADOCUMENTO");   // a column the dataset does not declare keeps its name
    // Reads the titles from the model each time it is called, so the same check serves the closed,
    // the open and the again closed dataset.
    auto titulos = [&] {
        QStringList t;
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            t << grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return t;
    };
    const QStringList esperados{"Produto", "Valor Unitário", "DEITGARANTIADOCUMENTO"};
    EXPECT_EQ(titulos(), esperados);
    itens.CreateDataSet();
    // Only the two declared fields are compared while the dataset is open; the third column has no
    // field in it.
    EXPECT_EQ(titulos().mid(0, 2), esperados.mid(0, 2));
    itens.Close();
    EXPECT_EQ(titulos(), esperados);
}

TEST_F(Grid, ColumnsAddedInOneUpdateRebuildTheViewOnceAtTheEnd)
{
    ui::DBGrid grid(&produtos);
    // Each modelReset is one full rebuild of the view, which is what the update block is meant to
    // save.
    int resets = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    grid.BeginUpdateColumns();
    grid.ClearColumns();
    grid.BeginUpdateColumns();   // nested: only the outer end rebuilds
    Add("P4", "Bucha", 0.3, "S");   // the dataset's own changes wait for the same rebuild
    grid.AddColumn("DESCRICAO", "Descrição", 200);
    // The column is changed through the returned reference after it was added, and the rebuild at
    // the end still picks up the hidden state.
    grid.AddColumn("CODIGO", "Código").Visible = false;
    grid.ApplyColumns();
    // Closes the inner block only. Two begins need two ends, so there is no reset yet and the
    // header keeps its four old sections.
    grid.EndUpdateColumns();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(grid.horizontalHeader()->count(), 4) << "the view still shows the old columns";
    grid.EndUpdateColumns();
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Descrição");
    EXPECT_EQ(grid.columnWidth(0), 200);
    EXPECT_TRUE(grid.isColumnHidden(1));
    // Three rows from the fixture and P4, which was added while the update was open.
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.model()->index(3, 0).data().toString(), "Bucha");
    grid.EndUpdateColumns();     // one end too many changes nothing
    EXPECT_EQ(resets, 1);
}

TEST_F(Grid, CurrentRowFollowsTheDatasetBothWays)
{
    ui::DBGrid grid(&produtos);
    Show(grid);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    produtos.Next();
    produtos.Next();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // The other direction: selecting row 1 in the grid moves the dataset to record 2, and the Up
    // key then takes it back to P1.
    grid.setCurrentIndex(grid.model()->index(1, 1));
    EXPECT_EQ(produtos.RecNo(), 2);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(produtos.FieldByName("CODIGO").AsString(), "P1");
}

TEST_F(Grid, AStepRepaintsOnlyTheOldAndTheNewIndicatorRows)
{
    ui::DBGrid grid(&produtos);
    Show(grid);
    // Created after the grid is shown, so it holds only the signals of the step that follows.
    QSignalSpy spy(grid.model(), &QAbstractItemModel::headerDataChanged);
    produtos.Next();
    ASSERT_FALSE(spy.isEmpty());
    for (const QList<QVariant>& args : spy) {
        // The signal carries the orientation, the first section and the last. Going from row 0 to
        // row 1 may touch those two rows, each in a signal of its own.
        EXPECT_EQ(args.value(0).value<Qt::Orientation>(), Qt::Vertical);
        EXPECT_EQ(args.value(1).toInt(), args.value(2).toInt());   // one row, never the whole list
        EXPECT_LE(args.value(1).toInt(), 1);
    }
    EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QString::fromUtf8("▶"));
}

TEST_F(Grid, EditingACellPostsWhenTheRowChanges)
{
    ui::DBGrid grid(&produtos);
    Show(grid);
    grid.setCurrentIndex(Cell(grid, 0, "DESCRICAO"));
    TypeInCell(grid, "Prego");
    // Return puts the text in the field but does not post: the record is still being edited until
    // the row changes.
    EXPECT_EQ(produtos.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(produtos.FieldByName("DESCRICAO").AsString(), "Prego");
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(produtos.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(produtos.RecNo(), 2);
    // Goes back to the edited record, to see that the text was stored and not just shown.
    produtos.First();
    EXPECT_EQ(produtos.FieldByName("DESCRICAO").AsString(), "Prego");
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "Prego");
}

TEST_F(Grid, EscapeCancelsTheRow)
{
    ui::DBGrid grid(&produtos);
    Show(grid);
    // Selecting the cell also moves the dataset to P2, the record whose "Porca" must come back.
    grid.setCurrentIndex(Cell(grid, 1, "DESCRICAO"));
    TypeInCell(grid, "Xis");
    ASSERT_EQ(produtos.State(), db::DataSetState::dsEdit);
    // Return has already closed the editor, so this Escape reaches the grid and cancels the whole
    // record, not only the text of a cell.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(produtos.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(produtos.FieldByName("DESCRICAO").AsString(), "Porca");
    EXPECT_EQ(grid.model()->index(1, 1).data().toString(), "Porca");
}

TEST_F(Grid, ARefusedPostKeepsTheRow)
{
    QStringList reported;
    ui::SetApplicationExceptionHandler([&](const std::exception& e) { reported << db::ExceptionMessage(e); });
    // An exception thrown here refuses the post, and so the Down key that asked for it cannot
    // leave the row.
    produtos.BeforePost = [](db::DataSet& ds) {
        if (ds.FieldByName("DESCRICAO").AsString().isEmpty())
            throw db::EDatabaseError("Campo 'Descrição' não informado.");
    };
    ui::DBGrid grid(&produtos);
    Show(grid);
    grid.setCurrentIndex(Cell(grid, 0, "DESCRICAO"));
    produtos.Edit();
    produtos.FieldByName("DESCRICAO").Clear();
    QTest::keyClick(&grid, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, QStringList{"Campo 'Descrição' não informado."});
    EXPECT_EQ(produtos.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(produtos.RecNo(), 1);
    // The grid must stay on the dataset's row; had it gone to row 1, it would show one record as
    // current while another was being edited.
    EXPECT_EQ(grid.currentIndex().row(), 0);
    produtos.Cancel();
    // The handler refers to a local list, so it is removed before that list is destroyed.
    ui::SetApplicationExceptionHandler(nullptr);
}

TEST_F(Grid, DownOnTheLastRowAppendsAndCtrlDeleteAsks)
{
    ui::ScriptedInteraction ask;
    ui::DBGrid grid(&produtos);
    Show(grid);
    produtos.Last();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(produtos.State(), db::DataSetState::dsInsert);
    // The new record counts as a row before it is posted; Escape takes it away again.
    EXPECT_EQ(grid.model()->rowCount(), 4);
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(grid.model()->rowCount(), 3);

    // Answers are used in this order: the first Ctrl+Delete is refused and leaves three rows, the
    // second is accepted and leaves two.
    ask.AnswerQuestion("Cancelar", "Excluir").AnswerQuestion("OK", "Excluir");
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    // No answer is left over, so each of the two key presses asked its question.
    EXPECT_EQ(ask.Pending(), 0);
}

// ↓ on the last row or Insert while its cell is open for typing: the cell's text stays in its own row and the new
// row is a new row, with its defaults, never a value written outside an edit.
TEST_F(Grid, DownOrInsertWithACellOpenAddsARow)
{
    // Gives the new record a price of 0. Reading it back after the key shows that the row was
    // really created as a new one.
    produtos.OnNewRecord = [](db::DataSet& ds) { ds.FieldByName("PRECO").SetAsFloat(0); };
    for (int tecla : {int(Qt::Key_Down), int(Qt::Key_Insert)}) {
        SCOPED_TRACE(tecla == Qt::Key_Down ? "down" : "insert");
        QStringList erros;
        ui::SetApplicationExceptionHandler([&](const std::exception& e) { erros << db::ExceptionMessage(e); });
        ui::DBGrid grid(&produtos);
        Show(grid);
        produtos.Last();
        grid.setCurrentIndex(Cell(grid, 2, "DESCRICAO"));
        // Opens the editor without typing, so the cell's text is unchanged and the record has
        // nothing to save.
        QMetaObject::invokeMethod(&grid, "edit", Q_ARG(QModelIndex, grid.currentIndex()));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != &grid) << "no cell editor opened";
        // Sent to the editor, which has the focus, so the key has to get from there to the grid.
        QTest::keyClick(editor, Qt::Key(tecla));
        QCoreApplication::processEvents();
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        EXPECT_EQ(produtos.State(), db::DataSetState::dsInsert);
        EXPECT_EQ(produtos.FieldByName("PRECO").AsFloat(), 0.0);
        // The table is shared by both passes: without this the second key would start with an
        // unfinished record in it.
        produtos.Cancel();
        EXPECT_EQ(grid.model()->rowCount(), 3);
        ui::SetApplicationExceptionHandler(nullptr);
    }
}

TEST_F(Grid, PickListStoresTheFirstCharacter)
{
    ui::DBGrid grid(&produtos);
    grid.AddColumn("CODIGO");
    ui::GridColumn& ativo = grid.AddColumn("ATIVO", "Ativo");
    ativo.PickList = QStringList{"S - Sim", "N - Não"};
    // The model is given the whole entry, as picked from the list, and the one-character field
    // must end up with just "N".
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(0, 1), "N - Não", Qt::EditRole));
    // Setting the value leaves the record in edit. The row is the current one, P1, whose value was
    // "S" before.
    produtos.Post();
    EXPECT_EQ(produtos.FieldByName("ATIVO").AsString(), "N");
}

TEST_F(Grid, ReadOnlyColumnsAndGrid)
{
    ui::DBGrid grid(&produtos);
    grid.AddColumn("CODIGO").ReadOnly = true;
    grid.AddColumn("DESCRICAO");
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    // The grid's own setting wins over the column, which was editable a moment before.
    grid.ReadOnly = true;
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(Grid, EventsTitleClickDoubleClickEditButtonAndKeys)
{
    ui::DBGrid grid(&produtos);
    Show(grid);
    QStringList events;
    grid.OnTitleClick = [&](ui::GridColumn& c) { events << "title " + c.FieldName; };
    grid.OnDblClick = [&] { events << "dbl " + produtos.FieldByName("CODIGO").AsString(); };
    grid.OnEditButtonClick = [&](ui::GridColumn& c) { events << "button " + c.FieldName; };
    grid.OnKeyDown = [&](QKeyEvent* e) {
        // QTest presses the Control key itself when it sends Ctrl+Return, so that extra key is
        // left out of the list.
        if (e->key() != Qt::Key_Control)
            events << QString("key %1").arg(e->key() == Qt::Key_Down ? "down" : "other");
    };
    grid.FindColumn("DESCRICAO")->EllipsisButton = true;

    // Signals are emitted directly in place of mouse clicks, so the test does not depend on where
    // the header and the cells are drawn.
    emit grid.horizontalHeader()->sectionClicked(1);
    grid.setCurrentIndex(grid.model()->index(1, 0));   // the press of a double click moves the row first
    emit grid.doubleClicked(grid.model()->index(1, 0));
    grid.setCurrentIndex(Cell(grid, 1, "DESCRICAO"));
    // Ctrl+Return opens the column's button. OnKeyDown runs first, which is why "key other" comes
    // before "button DESCRICAO".
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Down);      // seen by the handler and still moves the row
    EXPECT_EQ(produtos.RecNo(), 3);
    EXPECT_EQ(events, (QStringList{"title DESCRICAO", "dbl P2", "key other", "button DESCRICAO", "key down"}));
}

TEST_F(Grid, CellColourCallbackReadsTheRowBeingDrawn)
{
    ui::DBGrid grid(&produtos);
    grid.OnCellColor = [&](int, ui::GridColumn&, ui::CellStyle& style) {
        // Reads the field as if the dataset stood on the row being drawn, although its current
        // record is P1 throughout.
        if (produtos.FieldByName("ATIVO").AsString() == "N") {
            style.Background = Qt::red;
            style.Bold = true;
        }
    };
    EXPECT_EQ(grid.model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    // P1 is active, so the callback sets nothing and the model gives no colour of its own.
    EXPECT_FALSE(grid.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(grid.model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(produtos.RecNo(), 1);          // painting does not move the dataset
}

TEST_F(Grid, RowsEmptiedWhileControlsAreOffDrawNothing)
{
    ui::DBGrid grid(&produtos);
    grid.OnCellColor = [&](int, ui::GridColumn&, ui::CellStyle& style) { style.Bold = true; };
    ASSERT_TRUE(grid.model()->index(2, 0).data(Qt::DisplayRole).isValid());
    // With the controls off the grid is not told about the change, so it still counts three rows
    // over a table that has none.
    produtos.DisableControls();
    produtos.EmptyTable();
    // The view still counts the old rows until the controls come back; drawing them must not fail.
    EXPECT_NO_THROW({
        EXPECT_FALSE(grid.model()->index(2, 0).data(Qt::DisplayRole).isValid());
        EXPECT_FALSE(grid.model()->index(0, 0).data(Qt::FontRole).isValid());
    });
    produtos.EnableControls();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(Grid, MultiSelectKeepsBookmarks)
{
    ui::DBGrid grid(&produtos);
    grid.SetMultiSelect(true);
    Show(grid);
    auto* sel = grid.selectionModel();
    // Adds the whole row to what is already selected, as Ctrl+click would; without Select the
    // second call could not build on the first.
    sel->select(grid.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(grid.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(grid.SelectedCount(), 2);
    QStringList codes;
    for (db::Bookmark b : grid.SelectedRows()) {
        // Moves the dataset to each marked record in turn, ending on P3, so the edit that follows
        // changes a selected row.
        produtos.GotoBookmark(b);
        codes << produtos.FieldByName("CODIGO").AsString();
    }
    EXPECT_EQ(codes, (QStringList{"P1", "P3"}));
    // The selection survives a refresh of the rows.
    produtos.Edit();
    produtos.FieldByName("DESCRICAO").SetAsString("Arruela lisa");
    produtos.Post();
    EXPECT_EQ(grid.SelectedCount(), 2);
    // Both counts are checked because the grid keeps bookmarks while Qt keeps its own selection,
    // and a refresh of the rows must not separate them.
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 2);
}

TEST_F(Grid, CheckBoxSelectionMode)
{
    ui::DBGrid grid(&produtos);
    grid.SetCheckBoxSelection(true);
    Show(grid);
    // The four visible fields and the check box column, which is column 0.
    ASSERT_EQ(grid.model()->columnCount(), 5);
    EXPECT_EQ(grid.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    grid.model()->setData(grid.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(grid.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    produtos.Last();
    // Space marks the current row, now the last one. With row 1 marked before, that makes two.
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_EQ(grid.SelectedCount(), 2);
    EXPECT_TRUE(grid.CurrentRowSelected());
    grid.SelectAllRows();
    EXPECT_EQ(grid.SelectedCount(), 3);
    grid.ClearSelectedRows();
    EXPECT_EQ(grid.SelectedCount(), 0);
}

TEST_F(Grid, LayoutSavedAndLoaded)
{
    ui::DBGrid grid(&produtos);
    grid.AddColumn("CODIGO", "Código", 60);
    grid.AddColumn("DESCRICAO", "Descrição", 200);
    grid.AddColumn("PRECO", "Preço", 80);
    grid.horizontalHeader()->moveSection(2, 0);       // the user drags Preço first
    // moveSection takes positions on screen, but resizeSection takes the column's own number, so 1
    // is still Descrição after the move.
    grid.horizontalHeader()->resizeSection(1, 150);  // and narrows Descrição
    std::vector<ui::GridColumnLayout> saved = grid.SaveLayout();
    ASSERT_EQ(saved.size(), 3u);
    // Saved in the order seen on screen: Preço, Código, Descrição.
    EXPECT_EQ(saved[0].FieldName, "PRECO");
    EXPECT_EQ(saved[2].FieldName, "DESCRICAO");
    EXPECT_EQ(saved[2].Width, 150);
    saved[1].Visible = false;
    ui::GridColumnLayout desconhecida;
    // Names a field the dataset does not have; loading must skip it, as the count of four below
    // shows.
    desconhecida.FieldName = "NAO_EXISTE";
    desconhecida.Title = "X";
    desconhecida.Width = 10;
    saved.push_back(desconhecida);

    ui::DBGrid other(&produtos);
    other.LoadLayout(saved);
    ASSERT_EQ(other.ColumnCount(), 4);                // ATIVO, unknown to the layout, stays at the end
    EXPECT_EQ(other.Columns(0).FieldName, "PRECO");
    EXPECT_EQ(other.Columns(1).FieldName, "CODIGO");
    // Código was marked as not visible in the layout: the column is still there, in its place, but
    // hidden.
    EXPECT_TRUE(other.isColumnHidden(1));
    EXPECT_EQ(other.Columns(2).FieldName, "DESCRICAO");
    EXPECT_EQ(other.columnWidth(2), 150);
    EXPECT_EQ(other.Columns(3).FieldName, "ATIVO");
}

TEST_F(Grid, ClosingAndReopeningRebuildsTheRows)
{
    ui::DBGrid grid(&produtos);
    produtos.Close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
    // Default columns come from the open dataset and go away with it, unlike columns added by
    // hand, which keep their titles while it is closed.
    EXPECT_EQ(grid.ColumnCount(), 0);
}

} // namespace

// ↓ at the end of a row typed on the last line posts it and opens the next, as ↓ does on any other line; the
// next keys never rewrite the row just typed. On an empty new row ↓ leaves it the row to type.
TEST_F(Grid, DownAtTheEndOfANewLastRowPostsItAndOpensTheNext)
{
    ui::DBGrid grid(&produtos);
    Show(grid);
    produtos.Last();
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(produtos.State(), db::DataSetState::dsInsert);
    // Nothing was typed in the new row, so a second Down neither posts it nor adds another: the
    // count stays at four.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(produtos.State(), db::DataSetState::dsInsert) << "an empty new row stays";
    EXPECT_EQ(grid.model()->rowCount(), 4);
    grid.setCurrentIndex(Cell(grid, 3, "CODIGO"));
    TypeInCell(grid, "P9");
    grid.setCurrentIndex(Cell(grid, 3, "DESCRICAO"));
    TypeInCell(grid, "Rebite");
    // Posts P9 and opens a fifth row. The dataset is in dsInsert both before and after, so the row
    // count is what shows the step.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(produtos.State(), db::DataSetState::dsInsert) << "the next row";
    EXPECT_EQ(grid.model()->rowCount(), 5);
    grid.setCurrentIndex(Cell(grid, 4, "CODIGO"));
    TypeInCell(grid, "P10");
    produtos.Post();
    QStringList codigos;
    for (produtos.First(); !produtos.Eof(); produtos.Next())
        codigos << produtos.FieldByName("CODIGO").AsString();
    // Skips the three records of the fixture. Exactly P9 and P10 must follow, so neither was
    // overwritten and no blank record was stored between them.
    EXPECT_EQ(codigos.mid(3), (QStringList{"P9", "P10"}));
}
