// The order in which a dataset fires its events, as the classic data-access components fire them.
#include "dataset_support.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

using namespace db;
using dbtest::EventLog;
using dbtest::ObserverLog;
using Names = std::vector<std::string>;

namespace {

// One row of the event table: what to do with a filled table and the names of the events that must
// be logged, in order.
struct EventCase {
    const char* name;
    std::function<void(MemTable&)> action;
    Names expected;
};

// Changes the name of the current row, which must already be in edit or insert mode. Cases use it
// to make an edit count as modified, since an untouched one is cancelled on a scroll and not
// posted.
void SetNome(MemTable& t, const char* nome)
{
    t.FieldByName("NOME").SetAsString(nome);
}

class DataSetEventOrder : public ::testing::TestWithParam<EventCase> {};

// Each case starts on the first of three rows. The log is attached after the table is filled, so
// it holds just the events of the action.
TEST_P(DataSetEventOrder, FiresTheClassicSequence)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}, {2, "Bruno", 20}, {3, "Carla", 30}});
    EventLog log;
    log.Attach(t);
    GetParam().action(t);
    EXPECT_EQ(log.Take(), GetParam().expected);
}

// Insert and Append nest the scroll events inside the insert ones, and Delete does the same. In
// NextOnLastRow the one scroll pair comes from Last; the Next after it adds nothing. MoveBy(2) is
// one scroll, not two. Leaving a row by scrolling first posts a modified edit or cancels an
// untouched one, and the scroll events follow. CloseThenOpenEmpty has no AfterScroll because the
// reopened table has no row, and EmptyTable logs nothing of its own.
const EventCase kEventCases[] = {
    {"InsertPost", [](MemTable& t) { t.Insert(); SetNome(t, "X"); t.Post(); },
     {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost", "AfterPost"}},
    {"AppendPost", [](MemTable& t) { t.Append(); SetNome(t, "X"); t.Post(); },
     {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost", "AfterPost"}},
    {"EditPost", [](MemTable& t) { t.Edit(); SetNome(t, "X"); t.Post(); },
     {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}},
    {"EditCancel", [](MemTable& t) { t.Edit(); SetNome(t, "X"); t.Cancel(); },
     {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}},
    {"InsertCancel", [](MemTable& t) { t.Insert(); t.Cancel(); },
     {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel", "AfterCancel"}},
    {"Delete", [](MemTable& t) { t.Delete(); }, {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
    {"DeleteWhileInsertingCancels", [](MemTable& t) { t.Insert(); t.Delete(); },
     {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel", "AfterCancel"}},
    {"Next", [](MemTable& t) { t.Next(); }, {"BeforeScroll", "AfterScroll"}},
    {"NextOnLastRowFiresNothing", [](MemTable& t) { t.Last(); t.Next(); }, {"BeforeScroll", "AfterScroll"}},
    {"PriorOnFirstRowFiresNothing", [](MemTable& t) { t.Prior(); }, {}},
    {"FirstOnFirstRowFiresNothing", [](MemTable& t) { t.First(); }, {}},
    {"Last", [](MemTable& t) { t.Last(); }, {"BeforeScroll", "AfterScroll"}},
    {"MoveByTwoScrollsOnce", [](MemTable& t) { t.MoveBy(2); }, {"BeforeScroll", "AfterScroll"}},
    {"LocateAnotherRow", [](MemTable& t) { t.Locate("NOME", "Carla"); }, {"BeforeScroll", "AfterScroll"}},
    {"LocateCurrentRow", [](MemTable& t) { t.Locate("NOME", "Ana"); }, {}},
    {"ScrollPostsAModifiedEdit", [](MemTable& t) { t.Edit(); SetNome(t, "X"); t.Next(); },
     {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
    {"ScrollCancelsAnUnmodifiedEdit", [](MemTable& t) { t.Edit(); t.Next(); },
     {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel", "BeforeScroll", "AfterScroll"}},
    {"ScrollCancelsAnUntouchedInsert", [](MemTable& t) { t.Insert(); t.Next(); },
     {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel", "AfterCancel",
      "BeforeScroll", "AfterScroll"}},
    {"EditTwiceFiresOnce", [](MemTable& t) { t.Edit(); t.Edit(); }, {"BeforeEdit", "AfterEdit"}},
    {"CancelInBrowseFiresNothing", [](MemTable& t) { t.Cancel(); }, {}},
    {"Refresh", [](MemTable& t) { t.Refresh(); }, {"BeforeRefresh", "AfterRefresh"}},
    {"Close", [](MemTable& t) { t.Close(); }, {"BeforeClose", "AfterClose"}},
    {"CloseThenOpenEmpty", [](MemTable& t) { t.Close(); t.Open(); },
     {"BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen"}},
    {"EmptyTableThenAppend", [](MemTable& t) { t.EmptyTable(); t.Append(); SetNome(t, "Z"); t.Post(); },
     {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost", "AfterPost"}},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, DataSetEventOrder, ::testing::ValuesIn(kEventCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DataSetEvents, OpenFiresBeforeOpenAfterOpenAfterScroll)
{
    dbtest::CountingSource src(3);
    EventLog log;
    log.Attach(src);
    src.Open();
    EXPECT_EQ(log.Take(), (Names{"BeforeOpen", "AfterOpen", "AfterScroll"}));
    // With no rows there is nothing to scroll to, so AfterScroll is missing from the second list.
    // The same log serves both sources, because Take hands over the names and leaves it empty.
    dbtest::CountingSource empty(0);
    log.Attach(empty);
    empty.Open();
    EXPECT_EQ(log.Take(), (Names{"BeforeOpen", "AfterOpen"}));
}

// An exception in a Before event stops the operation and leaves the state as it was.
TEST(DataSetEvents, RaisingInABeforeEventStopsTheOperation)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}, {2, "Bruno", 20}});
    // Abort raises EAbort, which stands for a handler that refuses. Each step below clears its
    // handler afterwards, so the next one tests a single event.
    auto refuse = [](DataSet&) { Abort(); };

    t.BeforeInsert = refuse;
    EXPECT_THROW(t.Append(), EAbort);
    EXPECT_EQ(t.State(), DataSetState::dsBrowse);
    EXPECT_EQ(t.RecordCount(), 2);
    t.BeforeInsert = nullptr;

    t.BeforeEdit = refuse;
    EXPECT_THROW(t.Edit(), EAbort);
    EXPECT_EQ(t.State(), DataSetState::dsBrowse);
    t.BeforeEdit = nullptr;

    // Enters the edit with BeforeEdit cleared, so that it is the Post that gets refused.
    t.Edit();
    SetNome(t, "Zé");
    t.BeforePost = refuse;
    EXPECT_THROW(t.Post(), EAbort);
    // A refused Post keeps the edit open with the typed text; the Cancel below is what brings back
    // the old name.
    EXPECT_EQ(t.State(), DataSetState::dsEdit);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Zé");
    t.BeforePost = nullptr;
    t.Cancel();
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Ana");

    t.BeforeDelete = refuse;
    EXPECT_THROW(t.Delete(), EAbort);
    EXPECT_EQ(t.RecordCount(), 2);
    t.BeforeDelete = nullptr;

    t.BeforeScroll = refuse;
    EXPECT_THROW(t.Next(), EAbort);
    // BeforeScroll comes before the move, so a refusal leaves the cursor on the first row.
    EXPECT_EQ(t.RecNo(), 1);
    t.BeforeScroll = nullptr;

    t.BeforeClose = refuse;
    EXPECT_THROW(t.Close(), EAbort);
    EXPECT_TRUE(t.Active());
}

// A handler can be saved, cleared and put back (the rules detach their events around bulk work).
TEST(DataSetEvents, HandlerDetachesAndReattaches)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}, {2, "Bruno", 20}});
    int scrolls = 0;
    t.AfterScroll = [&](DataSet&) { ++scrolls; };
    auto saved = t.AfterScroll;
    t.AfterScroll = nullptr;
    t.Next();
    t.AfterScroll = saved;
    t.Prior();
    // Next ran with the handler taken off and is not counted; Prior ran with the saved copy back
    // in place and is.
    EXPECT_EQ(scrolls, 1);
}

// OnPostError answers daAbort (silent abort), daRetry (post again) or daFail (the error goes on).
TEST(DataSetEvents, PostErrorActions)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}});
    // Gives the cases below a failing Post without a server: clearing NOME is enough.
    t.FieldByName("NOME").Required = true;
    int calls = 0;
    // Repairs the field and asks for another try. The second attempt finds a value and succeeds,
    // so the handler runs once and the caller sees no error.
    t.OnPostError = [&](DataSet& ds, EDatabaseError& e, DataAction& action) {
        ++calls;
        EXPECT_EQ(e.Message(), "Field 'NOME' must have a value");
        ds.FieldByName("NOME").SetAsString("Corrigido");
        action = DataAction::daRetry;
    };
    t.Edit();
    t.FieldByName("NOME").Clear();
    t.Post();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Corrigido");

    t.OnPostError = [](DataSet&, EDatabaseError&, DataAction& a) { a = DataAction::daAbort; };
    t.Edit();
    t.FieldByName("NOME").Clear();
    // With daAbort the caller gets EAbort in place of the original error, and the row stays in
    // edit mode.
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(t.State(), DataSetState::dsEdit);

    // Leaves the action as it was handed in, which lets the error go on. The row is still in edit
    // with an empty NOME from the step before, so Post can be called straight away.
    t.OnPostError = [](DataSet&, EDatabaseError&, DataAction&) {};
    EXPECT_THROW(t.Post(), EDatabaseError);
    t.Cancel();
}

TEST(DataSetEvents, DeleteErrorAndEditErrorGoThroughTheirHandlers)
{
    // Overrides the two internal steps so that the delete and the edit fail below the public
    // calls, as a storage error would.
    struct Refusing : MemTable {
        void InternalDelete(const RowBuffer&) override { throw EDatabaseError("lock conflict"); }
        void InternalEdit() override { throw EDatabaseError("lock conflict"); }
    } t;
    dbtest::MakeTable(t, {{1, "Ana", 10}});
    int deleteErrors = 0, editErrors = 0;
    t.OnDeleteError = [&](DataSet&, EDatabaseError&, DataAction& a) { ++deleteErrors; a = DataAction::daAbort; };
    // Does not touch the action, so the original EDatabaseError reaches the caller, whereas the
    // delete handler turns its own into EAbort.
    t.OnEditError = [&](DataSet&, EDatabaseError&, DataAction&) { ++editErrors; };
    EXPECT_THROW(t.Delete(), EAbort);
    EXPECT_THROW(t.Edit(), EDatabaseError);
    EXPECT_EQ(deleteErrors, 1);
    EXPECT_EQ(editErrors, 1);
    // Neither failure may leave a trace: the row is still there and the data set is back in browse
    // state.
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.State(), DataSetState::dsBrowse);
}

// What observers (grids, bound controls) hear for each operation.
struct NotifyCase {
    // The name also serves as the test name, so it follows the same rules as in the event table.
    const char* name;
    std::function<void(MemTable&)> action;
    Names expected;
};

class DataSetNotifications : public ::testing::TestWithParam<NotifyCase> {};

// The observer is added after the table is filled, so it hears the action alone.
TEST_P(DataSetNotifications, SendsTheseDataEvents)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}, {2, "Bruno", 20}});
    ObserverLog obs;
    t.AddObserver(&obs);
    GetParam().action(t);
    EXPECT_EQ(obs.Take(), GetParam().expected);
    // The table keeps the observer's address, and obs is destroyed before t, so it is taken off
    // first.
    t.RemoveObserver(&obs);
}

// A field change carries the field's name after a colon; a change of the whole row does not.
// Entering and leaving an edit each send UpdateState, and UpdateRecord comes before the row is
// posted. Closing and reopening both send ActiveChange. Inserting, deleting, sorting and filtering
// change the set of rows or its order and send DataSetChange.
const NotifyCase kNotifyCases[] = {
    {"Scroll", [](MemTable& t) { t.Next(); }, {"DataSetScroll"}},
    {"NoMoveNoEvent", [](MemTable& t) { t.Prior(); }, {}},
    {"EditFieldPost", [](MemTable& t) { t.Edit(); SetNome(t, "X"); t.Post(); },
     {"UpdateState", "RecordChange", "RecordChange:NOME", "UpdateRecord", "UpdateState", "DataSetChange"}},
    {"InsertCancel", [](MemTable& t) { t.Insert(); t.Cancel(); },
     {"UpdateState", "DataSetChange", "UpdateState", "DataSetChange"}},
    {"Delete", [](MemTable& t) { t.Delete(); }, {"DataSetChange"}},
    {"CloseOpen", [](MemTable& t) { t.Close(); t.Open(); }, {"ActiveChange", "ActiveChange"}},
    {"Sort", [](MemTable& t) { t.SetIndexFieldNames("NOME DESC"); }, {"DataSetChange"}},
    {"Filter", [](MemTable& t) { t.SetFiltered(true); }, {"DataSetChange"}},
    {"DisabledControlsHearOneDataSetChange",
     [](MemTable& t) {
         // Disabling nests, so two calls need two EnableControls.
         t.DisableControls();
         t.DisableControls();
         t.Next();
         t.Edit();
         SetNome(t, "X");
         t.Post();
         // Leaves one level disabled, so the Last that follows is still not heard.
         t.EnableControls();
         t.Last();
         // The outermost call sends one DataSetChange for the whole batch. The state is browse
         // again, as it was at the start, so no UpdateState goes with it.
         t.EnableControls();
     },
     {"DataSetChange"}},
    {"EnableReportsAStateChange",
     [](MemTable& t) {
         t.DisableControls();
         t.Edit();
         // The edit began in silence and is still open here, so observers are told of the new
         // state first and then of the data.
         t.EnableControls();
     },
     {"UpdateState", "DataSetChange"}},
};

INSTANTIATE_TEST_SUITE_P(Casos, DataSetNotifications, ::testing::ValuesIn(kNotifyCases),
                         [](const auto& i) { return std::string(i.param.name); });

// DisableControls silences observers, not the data set's own events, so rules hung on those events
// still run during bulk work.
TEST(DataSetNotifications, DatasetEventsStillFireWhileControlsAreDisabled)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}, {2, "Bruno", 20}});
    EventLog log;
    log.Attach(t);
    t.DisableControls();
    EXPECT_TRUE(t.ControlsDisabled());
    t.Next();
    t.EnableControls();
    EXPECT_FALSE(t.ControlsDisabled());
    EXPECT_EQ(log.Take(), (Names{"BeforeScroll", "AfterScroll"}));
}

TEST(DataSetNotifications, ObserverMayRemoveItselfWhileNotified)
{
    MemTable t;
    dbtest::MakeTable(t, {{1, "Ana", 10}, {2, "Bruno", 20}});
    struct SelfRemoving : DataSetObserver {
        int calls = 0;
        void DataChanged(DataSet& ds, DataEvent, Field*) override
        {
            ++calls;
            // Changes the observer list while the table is going through it, so the notification
            // must cope with entries vanishing under it. Each object is told once and is gone from
            // the list when the second move comes.
            ds.RemoveObserver(this);
        }
    } a, b;
    t.AddObserver(&a);
    t.AddObserver(&b);
    t.Next();
    t.Prior();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
}

} // namespace
