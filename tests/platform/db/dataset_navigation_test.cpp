// Navigation over a lazily fetched source, bookmarks, master-detail and row access without moving.
#include "dataset_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

using namespace db;
using dbtest::CountingSource;

namespace {

// The expected counts follow from the source being asked for one row per fetch. Open asks once and
// each Next that leaves the buffer asks once more, so Open and two Next calls give 3.
TEST(LazyFetch, RowsComeOnlyAsNeeded)
{
    CountingSource src(100);
    src.Open();
    EXPECT_EQ(src.fetchCalls, 1);          // the first row, so that there is a current row
    EXPECT_EQ(src.BufferedRowCount(), 1);
    src.Next();
    src.Next();
    EXPECT_EQ(src.fetchCalls, 3);
    src.Prior();
    src.Prior();
    EXPECT_EQ(src.fetchCalls, 3);          // going back reads the buffer
    EXPECT_EQ(src.FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(src.RecordCount(), 100);     // the count needs every row
    EXPECT_EQ(src.fetchCalls, 101);        // and one more call that answers "no more"
    src.Last();
    // Once the source has answered that it has no more rows it is not asked again, so Last works
    // from the buffer and the count stays at 101.
    EXPECT_EQ(src.fetchCalls, 101);
    EXPECT_EQ(src.FieldByName("ID").AsInteger(), 100);
}

TEST(LazyFetch, LastFetchesEverythingAndLocateStopsAtTheRowFound)
{
    CountingSource src(50);
    src.Open();
    EXPECT_TRUE(src.Locate("ID", 10));
    // Locate tests the buffered row first and fetches one row at a time until a match, so ID 10
    // costs ten fetches, counting the one made by Open.
    EXPECT_EQ(src.fetchCalls, 10);
    EXPECT_EQ(src.RecNo(), 10);
    src.Last();
    // Ten fetches so far, 40 for the remaining rows and one that finds the end make 51.
    EXPECT_EQ(src.fetchCalls, 51);
    EXPECT_EQ(src.RecNo(), 50);
    EXPECT_TRUE(src.AllRowsFetched());
}

TEST(LazyFetch, FetchMoreRowsForGrids)
{
    CountingSource src(10);
    src.Open();
    // The result is the number of rows added, not the buffer size: 4 join the one from Open. The
    // next call asks for 100 but gets the 5 that are left.
    EXPECT_EQ(src.FetchMoreRows(4), 4);
    EXPECT_EQ(src.BufferedRowCount(), 5);
    EXPECT_EQ(src.FetchMoreRows(100), 5);
    EXPECT_TRUE(src.AllRowsFetched());
    EXPECT_EQ(src.RecNo(), 1);             // fetching does not move
}

TEST(Navigation, BofEofFollowTheClassicRules)
{
    CountingSource src(3);
    src.Open();
    EXPECT_TRUE(src.Bof());
    EXPECT_FALSE(src.Eof());
    src.Next();
    EXPECT_FALSE(src.Bof());
    src.Next();
    EXPECT_FALSE(src.Eof());
    src.Next();                            // past the last row: Eof, the row stays
    EXPECT_TRUE(src.Eof());
    EXPECT_EQ(src.RecNo(), 3);
    EXPECT_EQ(src.FieldByName("ID").AsInteger(), 3);
    src.Prior();
    EXPECT_FALSE(src.Eof());
    src.First();
    src.Prior();
    EXPECT_TRUE(src.Bof());
    EXPECT_EQ(src.RecNo(), 1);

    int visited = 0;
    // Eof turns true only when Next fails to move past the last row, not on arriving there. That
    // is why this loop still visits row 3 before it ends.
    for (src.First(); !src.Eof(); src.Next())
        ++visited;
    EXPECT_EQ(visited, 3);

    // With no rows both ends are true at once and RecNo is 0, since real positions start at 1. The
    // fields still exist, because the source defines them on opening, and they read as null.
    CountingSource empty(0);
    empty.Open();
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.RecNo(), 0);
    EXPECT_TRUE(empty.FieldByName("ID").IsNull());
}

TEST(Navigation, ReopeningGivesTheSameFieldsBack)
{
    CountingSource src(3);
    src.Open();
    // The reference is held across Close and Open on purpose. Code that keeps a Field, or sets its
    // label, relies on the same object coming back, so the address is compared and not just the
    // name.
    Field& nome = src.FieldByName("NOME");
    nome.DisplayLabel = "Nome";
    src.Close();
    EXPECT_EQ(src.FindField("NOME"), nullptr);   // a closed dataset has only its declared fields
    src.Open();
    EXPECT_EQ(&src.FieldByName("NOME"), &nome);
    EXPECT_EQ(nome.Caption(), "Nome");
    EXPECT_EQ(nome.AsString(), "Nome 1");
    EXPECT_EQ(src.FieldNames(), (QStringList{"ID", "NOME"}));
}

TEST(Navigation, MoveByAndRecNo)
{
    CountingSource src(10);
    src.Open();
    // MoveBy returns the signed distance really covered. From row 5, -10 stops at row 1 and gives
    // -4; from row 1, 20 stops at row 10 and gives 9. Being cut short is what sets Bof or Eof.
    EXPECT_EQ(src.MoveBy(4), 4);
    EXPECT_EQ(src.RecNo(), 5);
    EXPECT_EQ(src.MoveBy(-10), -4);
    EXPECT_TRUE(src.Bof());
    EXPECT_EQ(src.MoveBy(20), 9);
    EXPECT_TRUE(src.Eof());
    src.SetRecNo(3);
    EXPECT_EQ(src.FieldByName("ID").AsInteger(), 3);
}

TEST(Navigation, ClosedDatasetRefusesMoves)
{
    // The field is declared but CreateDataSet is not called, so the table stays closed. State
    // queries then answer as for an empty table, while moves and edits throw.
    MemTable t;
    t.AddField("ID", FieldType::ftInteger);
    EXPECT_THROW(t.Next(), EDatabaseError);
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.RecordCount(), 0);
    try {
        t.Append();
        // Without this an Append that returned normally would skip the catch block and the test
        // would pass.
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Cannot perform this operation on a closed dataset");
    }
}

TEST(Navigation, DeleteMovesToTheNextRowAndSetsEofOnTheLast)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "A", 1}, {2, "B", 2}, {3, "C", 3}});
    t.Next();
    t.Delete();
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 3);
    t.Delete();
    // With no next row to take over, the current row falls back to the previous one, ID 1, and Eof
    // is set as well.
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 1);
    EXPECT_TRUE(t.Eof());
    t.Delete();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_THROW(t.Delete(), EDatabaseError);

    // The usual loop that deletes some rows visits each row once.
    MemTable u;
    dbtest::MakeTable(u, {{1, "A", 1}, {2, "B", 2}, {3, "C", 3}, {4, "D", 4}});
    std::vector<int> seen;
    u.First();
    while (!u.Eof()) {
        seen.push_back(u.FieldByName("ID").AsInteger());
        // Delete already makes the following row current, so Next belongs only in the other
        // branch; calling both would skip a row. Deleting ID 4 falls back to ID 3 but sets Eof,
        // which ends the loop before 3 is seen twice.
        if (u.FieldByName("ID").AsInteger() % 2 == 0)
            u.Delete();
        else
            u.Next();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(u.RecordCount(), 2);
}

TEST(Navigation, EditOnAnEmptyDatasetInserts)
{
    MemTable t;
    dbtest::MakeTable(t, {});
    t.Edit();
    EXPECT_EQ(t.State(), DataSetState::dsInsert);
    t.Cancel();
}

TEST(Navigation, PostedSourceRowsReachInternalPost)
{
    CountingSource src(3);
    src.Open();
    src.Edit();
    src.FieldByName("NOME").SetAsString("Outro");
    // Moving away posts the pending edit first, so the source receives row 1 with its new and old
    // values without an explicit Post.
    src.Next();
    EXPECT_EQ(src.posted, 1);
    EXPECT_FALSE(src.lastInserting);
    EXPECT_EQ(src.lastPosted, (QVector<QVariant>{1, "Outro"}));
    EXPECT_EQ(src.lastOld, (QVector<QVariant>{1, "Nome 1"}));
    src.Edit();
    src.FieldByName("NOME").SetAsString("Mudado");
    src.Delete();                          // deletes the row as fetched
    EXPECT_EQ(src.deleted, 1);
    EXPECT_EQ(src.lastDeleted, (QVector<QVariant>{2, "Nome 2"}));
    EXPECT_EQ(src.FieldByName("ID").AsInteger(), 3);
    src.Append();
    src.FieldByName("ID").SetAsInteger(40);
    src.Post();
    EXPECT_TRUE(src.lastInserting);
    // NOME was not set on the new row, so it reaches the source as an invalid QVariant. An insert
    // has no earlier values, hence the empty lastOld.
    EXPECT_EQ(src.lastPosted, (QVector<QVariant>{40, QVariant()}));
    EXPECT_TRUE(src.lastOld.isEmpty());
}

// ---- bookmarks

TEST(Bookmarks, SurviveSortAndFilter)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Carla", 1}, {2, "Ana", 2}, {3, "Bruno", 3}});
    t.Locate("ID", 3);
    // The bookmark stands for the row, not its position. Bruno is third as loaded, second once
    // sorted by NOME (Ana, Bruno, Carla) and first when the filter hides Ana, and the same
    // bookmark finds him each time.
    const Bookmark b = t.GetBookmark();
    t.First();
    t.SetIndexFieldNames("NOME");
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Carla");   // sorting keeps the current row
    t.GotoBookmark(b);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Bruno");
    EXPECT_EQ(t.RecNo(), 2);
    t.OnFilterRecord = [](DataSet& ds) { return ds.FieldByName("ID").AsInteger() != 2; };
    t.SetFiltered(true);
    t.GotoBookmark(b);
    EXPECT_EQ(t.RecNo(), 1);
    t.Delete();
    EXPECT_FALSE(t.BookmarkValid(b));
    EXPECT_THROW(t.GotoBookmark(b), EDatabaseError);
    EXPECT_FALSE(t.BookmarkValid(0));
}

// ---- master-detail

class Detail : public MemTable {
public:
    // One entry per MasterChanged call: the master's current ID, or -1 when the master is closed
    // or empty. Tests compare the whole list, so a surplus or missing notification shows up too.
    std::vector<int> masterIds;
protected:
    void MasterChanged() override
    {
        DataSet* m = MasterSource();
        masterIds.push_back(m->Active() && !m->IsEmpty() ? m->FieldByName("ID").AsInteger() : -1);
    }
};

TEST(MasterDetail, DetailFollowsScrollPostAndRefresh)
{
    MemTable master;
    dbtest::MakeTable(master, {{1, "A", 1}, {2, "B", 2}, {3, "C", 3}});
    Detail detail;
    detail.SetMasterSource(&master);
    EXPECT_EQ(detail.MasterSource(), &master);
    master.Next();
    master.Next();
    master.Prior();
    master.Edit();
    master.FieldByName("NOME").SetAsString("X");   // a field change alone does not move the detail
    master.Post();
    master.Refresh();
    // The entries come from Next, Next, Prior, Post and Refresh in that order. Linking to the
    // already open master adds none, and neither does Edit.
    EXPECT_EQ(detail.masterIds, (std::vector<int>{2, 3, 2, 2, 2}));
    detail.masterIds.clear();

    master.DisableControls();
    master.Last();
    master.First();
    master.Last();
    master.EnableControls();
    EXPECT_EQ(detail.masterIds, (std::vector<int>{3}));   // once, at the end
    detail.masterIds.clear();

    master.Close();
    EXPECT_EQ(detail.masterIds, (std::vector<int>{-1}));
    // After unlinking, reopening the master must not reach the detail, so the list keeps its
    // single -1.
    detail.SetMasterSource(nullptr);
    master.Open();
    EXPECT_EQ(detail.masterIds.size(), 1u);
}

TEST(MasterDetail, DetailEditIsPostedBeforeTheMasterMoves)
{
    MemTable master;
    dbtest::MakeTable(master, {{1, "A", 1}, {2, "B", 2}});
    Detail detail;
    dbtest::MakeTable(detail, {{1, "item", 5}});
    detail.SetMasterSource(&master);
    std::vector<std::string> order;
    // The handlers are attached after both tables are filled; otherwise the posts and scrolls made
    // while loading would appear in the order list.
    detail.AfterPost = [&](DataSet&) { order.push_back("detail AfterPost"); };
    detail.AfterCancel = [&](DataSet&) { order.push_back("detail AfterCancel"); };
    master.BeforeScroll = [&](DataSet&) { order.push_back("master BeforeScroll"); };
    master.BeforePost = [&](DataSet&) { order.push_back("master BeforePost"); };
    detail.Edit();
    detail.FieldByName("VALOR").SetAsFloat(7);
    // The changed detail row is posted before the master's BeforeScroll, so it is saved while the
    // master is still on the row it belongs to.
    master.Next();
    detail.Edit();                          // untouched: cancelled
    master.Edit();
    master.FieldByName("NOME").SetAsString("C");
    master.Post();
    EXPECT_EQ(order, (std::vector<std::string>{"detail AfterPost", "master BeforeScroll", "detail AfterCancel",
                                               "master BeforePost"}));
    EXPECT_DOUBLE_EQ(detail.FieldByName("VALOR").AsFloat(), 7);
}

TEST(MasterDetail, MasterDestroyedFirstLeavesTheDetailUnlinked)
{
    // The detail is declared outside the inner block so that it outlives its master. The master's
    // destruction has to clear the link, or the detail would keep a dangling pointer.
    Detail detail;
    {
        MemTable master;
        detail.SetMasterSource(&master);
    }
    EXPECT_EQ(detail.MasterSource(), nullptr);
    MemTable a, b;
    b.SetMasterSource(&a);
    // b already follows a, so letting a follow b would close a ring; the link is refused with an
    // exception.
    EXPECT_THROW(a.SetMasterSource(&b), EDatabaseError);
}

// ---- row access without moving

TEST(RowAccess, GridsReadAnyRowWithoutScrolling)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "A", 1234.5}, {2, "B", 2}});
    t.FieldByName("VALOR").DisplayFormat = ",0.00";
    int scrolls = 0;
    t.AfterScroll = [&](DataSet&) { ++scrolls; };
    // Row indexes here start at 0, unlike RecNo. The format gives 1234.5 grouped thousands and two
    // decimals, with a dot and a comma as separators.
    EXPECT_EQ(t.DisplayTextAt(0, t.FieldByName("VALOR")), "1.234,50");
    EXPECT_EQ(t.ValueAt(1, t.FieldByName("NOME")).toString(), "B");
    QString nome;
    // The fields read row 1 only while the callback runs. Afterwards NOME gives "A" again, and no
    // scroll event has fired.
    t.ReadRow(1, [&] { nome = t.FieldByName("NOME").AsString(); });
    EXPECT_EQ(nome, "B");
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "A");
    EXPECT_EQ(t.CurrentRowIndex(), 0);
    EXPECT_NE(t.BookmarkAt(1), t.BookmarkAt(0));
    EXPECT_EQ(scrolls, 0);
    EXPECT_THROW(t.ValueAt(5, t.FieldByName("ID")), EDatabaseError);
}

} // namespace
