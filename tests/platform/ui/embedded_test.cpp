// Bound controls and the grid editing rows of a real embedded Firebird dataset and posting them.
#include "support/TextoNoTeste.h"
#include "platform/db/db.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace {

// Supplies the database that the fixture below opens, edits through bound controls and a grid, and
// reads back with separate SQL. Edits travel from control to field, then on Post() through the
// statements of an UpdateSQL object to the tables. Stored() commits before it reads, so the checks
// see what reached the database and not what the dataset holds in memory.
struct Schema {
    static constexpr int Dialect = 3;
    static void Build(test::TestDatabase& tdb)
    {
        // The order matters: CLIENTE refers to CIDADE, so the city table and its rows come first.
        // The block at the end fills NUMERO with 2000 rows, "linha 1" to "linha 2000", for the
        // fetching test.
        static const char* ddl[] = {
            "create table CIDADE (CODIGO integer not null primary key, NOME varchar(30))",
            R"(create table CLIENTE (CODIGO integer not null primary key, NOME varchar(40), ATIVO char(1),
                 CIDADE integer references CIDADE (CODIGO), LIMITE numeric(15,2), NASCIMENTO date))",
            "create table NUMERO (N integer not null primary key, TEXTO varchar(20))",
            "insert into CIDADE values (10, 'Curitiba')",
            "insert into CIDADE values (20, 'Londrina')",
            "insert into CIDADE values (30, 'Maringá')",
            "insert into CLIENTE values (1, 'Ana', 'S', 10, 100, null)",
            "insert into CLIENTE values (2, 'Bruno', 'N', 20, 200, null)",
            "insert into CLIENTE values (3, 'Carla', 'S', 30, 300, null)",
            R"(execute block as declare i integer = 1; begin
                 while (i <= 2000) do begin insert into NUMERO values (:i, 'linha ' || :i); i = i + 1; end end)",
        };
        for (const char* sql : ddl)
            tdb.Exec(sql);
    }
};

class Embedded : public test::TemplateTest<Schema> {
protected:
    void SetUp() override
    {
        // The base comes first, since the database and transaction handed to the queries below are
        // taken from it.
        TemplateTest::SetUp();
        quCliente.SetDatabase(&Db());
        quCliente.SetTransaction(&Tr());
        // Ordering by CODIGO fixes the grid rows: code 1 is row 0, code 2 row 1 and code 3 row 2.
        quCliente.SetSQLText("select CODIGO, NOME, ATIVO, CIDADE, LIMITE, NASCIMENTO from CLIENTE order by CODIGO");
        upCliente.InsertSQL = QStringList{"insert into CLIENTE (CODIGO, NOME, ATIVO, CIDADE, LIMITE, NASCIMENTO)",
                                          "values (:CODIGO, :NOME, :ATIVO, :CIDADE, :LIMITE, :NASCIMENTO)"};
        // Parameters carry field names, and the OLD_ prefix asks for the value before the edit, so
        // the where clause finds the row as it was read.
        upCliente.ModifySQL = QStringList{"update CLIENTE set NOME = :NOME, ATIVO = :ATIVO, CIDADE = :CIDADE,",
                                          "LIMITE = :LIMITE, NASCIMENTO = :NASCIMENTO where CODIGO = :OLD_CODIGO"};
        upCliente.DeleteSQL = QStringList{"delete from CLIENTE where CODIGO = :OLD_CODIGO"};
        quCliente.UpdateObject = &upCliente;
        quCidade.SetDatabase(&Db());
        quCidade.SetTransaction(&Tr());
        // By name, Curitiba comes first; the combo test later checks that this query is still on
        // that row.
        quCidade.SetSQLText("select CODIGO, NOME from CIDADE order by NOME");
        quCliente.Open();
        quCidade.Open();
    }
    void TearDown() override
    {
        // The queries use the base's database and transaction, so they are closed before the base
        // takes those down.
        quCliente.Close();
        quCidade.Close();
        TemplateTest::TearDown();
    }

    // What another connection sees once the work is committed.
    QVariant Stored(const QString& column, int codigo)
    {
        // A retaining commit makes the work permanent but keeps the transaction's context, so the
        // open queries can go on being used after each check.
        Tr().CommitRetaining();
        return Scalar(QString("select %1 from CLIENTE where CODIGO = %2").arg(column).arg(codigo));
    }

    // Sends the focus event directly, so the pending text is written to the field before the next
    // line runs.
    static void Leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }

    // Types as a user does: the first character goes to the grid and opens the cell editor, the
    // rest goes to that editor, and Return confirms. "99,9" is sent as "9" and then "9,9". The
    // editor is found through the focus, so the grid's window must be active.
    static void TypeInCell(ui::DBGrid& grid, const QString& text)
    {
        QTest::keyClicks(&grid, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != &grid) << "no cell editor opened";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Finds the column by field name, so the tests do not depend on column positions. An unknown
    // name gives an invalid index.
    static QModelIndex Cell(ui::DBGrid& grid, int row, const QString& field)
    {
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (grid.Columns(c).FieldName == field)
                return grid.model()->index(row, c);
        return {};
    }

    // Created without database and transaction, which SetUp() assigns once the base has prepared
    // them.
    db::Query quCliente{nullptr, nullptr, "quCliente"};
    db::Query quCidade{nullptr, nullptr, "quCidade"};
    db::UpdateSQL upCliente;
};

TEST_F(Embedded, BoundEditCheckBoxAndLookupComboPostTheRow)
{
    ui::Form form("fmCliente");
    auto* edNome = new ui::DBEdit(&quCliente, "NOME", &form);
    auto* cbAtivo = new ui::DBCheckBox(&quCliente, "ATIVO", "Ativo", &form);
    auto* lcCidade = new ui::DBLookupComboBox(&quCliente, "CIDADE", &quCidade, "CODIGO", "NOME", &form);
    auto* edLimite = new ui::DBNumberEdit(&quCliente, "LIMITE", &form);
    form.Show();
    ASSERT_TRUE(quCliente.Locate("CODIGO", 2));
    EXPECT_EQ(edNome->Text(), "Bruno");
    EXPECT_FALSE(cbAtivo->isChecked());
    EXPECT_EQ(lcCidade->currentText(), "Londrina");
    EXPECT_EQ(edLimite->text(), "200,00");

    edNome->setFocus();
    edNome->selectAll();
    QTest::keyClicks(edNome, "Bruno Souza");
    Leave(edNome);
    cbAtivo->click();
    // Looks the item up by its text and then emits activated() by hand, since changing the index
    // from code does not count as the user's choice.
    lcCidade->setCurrentIndex(int(lcCidade->findText("Maringá")));
    emit lcCidade->activated(lcCidade->currentIndex());
    edLimite->setFocus();
    edLimite->selectAll();
    QTest::keyClicks(edLimite, "1234,5");
    EXPECT_EQ(quCliente.State(), db::DataSetState::dsEdit);
    quCliente.Post();                             // the number edit still had the focus: written before the post

    EXPECT_EQ(Stored("NOME", 2).toString(), "Bruno Souza");
    EXPECT_EQ(Stored("ATIVO", 2).toString(), "S");
    EXPECT_EQ(Stored("CIDADE", 2).toInt(), 30);
    EXPECT_DOUBLE_EQ(Stored("LIMITE", 2).toDouble(), 1234.5);
    EXPECT_EQ(quCidade.RecNo(), 1);               // the list was read without moving it
}

TEST_F(Embedded, GridEditsRowsAndPostsThemWhenTheRowChanges)
{
    ui::Form form("fmClientes");
    auto* grid = new ui::DBGrid(&quCliente, &form);
    grid->AddColumn("CODIGO", "Código", 60);
    grid->AddColumn("NOME", "Nome", 200);
    grid->AddColumn("LIMITE", "Limite", 90);
    form.Show();
    form.activateWindow();
    // Without an active window no widget has the focus, and TypeInCell() would find no editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setFocus();

    grid->setCurrentIndex(Cell(*grid, 0, "NOME"));
    TypeInCell(*grid, "Ana Lima");
    // Return only wrote the cell, so the row is still being edited; moving to another row is what
    // posts it.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(quCliente.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Stored("NOME", 1).toString(), "Ana Lima");
    EXPECT_EQ(grid->currentIndex(), Cell(*grid, 1, "NOME"));   // the column is kept when the rows refresh

    // Esc drops the change of the row.
    TypeInCell(*grid, "Xis");
    // The editor is already closed, so Escape reaches the grid and cancels the row's edit, taking
    // back the "Xis" already written to the field.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(Stored("NOME", 2).toString(), "Bruno");
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "Bruno");

    // Down on the last row appends one; leaving it inserts it.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    ASSERT_EQ(quCliente.State(), db::DataSetState::dsInsert);
    // Moving between cells of the same row does not post, so the three values gather in one
    // insert, which the Up key below sends.
    grid->setCurrentIndex(Cell(*grid, 3, "CODIGO"));
    TypeInCell(*grid, "4");
    grid->setCurrentIndex(Cell(*grid, 3, "NOME"));
    TypeInCell(*grid, "Daniel");
    grid->setCurrentIndex(Cell(*grid, 3, "LIMITE"));
    TypeInCell(*grid, "99,9");
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(quCliente.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Stored("NOME", 4).toString(), "Daniel");
    EXPECT_DOUBLE_EQ(Stored("LIMITE", 4).toDouble(), 99.9);
    EXPECT_EQ(grid->model()->rowCount(), 4);
}

TEST_F(Embedded, GridFetchesALargeQueryAsItScrolls)
{
    db::Query quNumero(&Db(), &Tr(), "quNumero");
    quNumero.SetSQLText("select N, TEXTO from NUMERO order by N");
    quNumero.Open();
    ui::DBGrid grid(&quNumero);
    grid.resize(400, 300);
    grid.show();
    QCoreApplication::processEvents();
    // Opening the grid fetches just part of the 2000 rows, enough to show something without
    // reading the whole result.
    const int first = grid.model()->rowCount();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 2000);
    EXPECT_FALSE(quNumero.AllRowsFetched());
    grid.scrollToBottom();
    // Plays a view that keeps scrolling: each call fetches a further batch until the model reports
    // the end.
    while (grid.model()->canFetchMore({}))
        grid.model()->fetchMore({});
    EXPECT_EQ(grid.model()->rowCount(), 2000);
    EXPECT_EQ(grid.model()->index(1999, 1).data().toString(), "linha 2000");
    // The grid read all the rows without moving the dataset; Last() then moves it and the grid's
    // current row follows to index 1999.
    EXPECT_EQ(quNumero.RecNo(), 1);
    quNumero.Last();
    EXPECT_EQ(grid.currentIndex().row(), 1999);
    // Closed here, while the transaction it reads through is still there; TearDown() closes only
    // the fixture's own queries.
    quNumero.Close();
}

} // namespace
