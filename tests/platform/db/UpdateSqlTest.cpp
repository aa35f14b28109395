/*
 * Checks that edits made in a query's data set reach the database through the insert, modify,
 * delete and refresh statements of an update object, and that a detail query follows its master.
 * The Posting fixture ties one query to one such object; a test edits fields, posts, commits with
 * CommitRetaining so the query stays open, then reads the table through T(). Parameters take their
 * values from fields of the same name, and the OLD_ prefix asks for the value as fetched. Other
 * transactions are used to change or remove rows behind the query's back.
 */
#include "Schema.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

using namespace dbtest;

namespace {

struct Posting : DbTest {
    // Declared before q, so it is destroyed after q, which holds its address through UpdateObject.
    db::UpdateSQL upd;
    // Built unbound; SetUp binds it once the base fixture has been set up.
    db::Query q{nullptr, nullptr};
    void SetUp() override
    {
        DbTest::SetUp();
        // Set before the first Open, since the options count when the transaction starts. With
        // read_committed the query's transaction can see what others commit while it is open.
        Tr().Params = {"read_committed", "rec_version", "nowait"};
        q.SetDatabase(&Db());
        q.SetTransaction(&Tr());
        q.SetSQLText("select ID, NOME, SIGLA, VALOR, OBS from CLIENTE order by ID");
        upd.InsertSQL = QStringList{"insert into CLIENTE (ID, NOME, SIGLA, VALOR, OBS)",
                                    "values (:ID, :NOME, :SIGLA, :VALOR, :OBS)"};
        // Sets the key from :ID but finds the row by :OLD_ID. Changing key 3 to 33 runs with ID =
        // 33 and OLD_ID = 3; a where clause on :ID would look for a row 33 that does not exist
        // yet.
        upd.ModifySQL = QStringList{"update CLIENTE set ID = :ID, NOME = :NOME, SIGLA = :SIGLA, VALOR = :VALOR,",
                                    "OBS = :OBS where ID = :OLD_ID"};
        upd.DeleteSQL = QStringList{"delete from CLIENTE where ID = :OLD_ID"};
        upd.RefreshSQL = QStringList{"select ID, NOME, SIGLA, VALOR, OBS from CLIENTE where ID = :ID"};
        q.UpdateObject = &upd;
    }
    void TearDown() override
    {
        // The query is closed first, while the database and transaction of the base fixture are
        // still there.
        q.Close();
        DbTest::TearDown();
    }
    // Reads through T(), not through q, so it shows what is in the table and not what the data set
    // holds. The tests commit Tr() before calling it.
    QString NameOf(int id)
    {
        return T().Scalar(QString("select NOME from CLIENTE where ID = %1").arg(id)).toString();
    }
};

} // namespace

TEST_F(Posting, InsertModifyDeleteGoThroughTheStatements)
{
    q.Open();
    q.Append();
    q.FieldByName("ID").SetAsInteger(40);
    q.FieldByName("NOME").SetAsString("Débora");
    q.FieldByName("VALOR").SetAsFloat(19.99);
    q.Post();
    // A retaining commit, because a plain Commit would close q and the Locate below needs it open.
    Tr().CommitRetaining();
    EXPECT_EQ(NameOf(40), "Débora");
    EXPECT_NEAR(T().Scalar("select VALOR from CLIENTE where ID = 40").toDouble(), 19.99, 1e-9);
    EXPECT_TRUE(T().Scalar("select SIGLA from CLIENTE where ID = 40").isNull());   // no value: NULL

    // a changed key: the row is found by the value as fetched
    ASSERT_TRUE(q.Locate("ID", 3));
    q.Edit();
    q.FieldByName("ID").SetAsInteger(33);
    q.FieldByName("NOME").SetAsString("Carla Ávila");
    q.Post();
    EXPECT_EQ(q.RowsAffected(), 1);
    Tr().CommitRetaining();
    EXPECT_EQ(NameOf(33), "Carla Ávila");
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 3").toInt(), 0);
    EXPECT_EQ(q.FieldByName("ID").OldValue(), QVariant(33));   // what was posted is the value as fetched now
    // A second edit without reopening. It must look for the row under key 33; if the old value
    // were still 3, the update would match no row.
    q.Edit();
    q.FieldByName("NOME").SetAsString("Carla Á.");
    q.Post();
    Tr().CommitRetaining();
    EXPECT_EQ(NameOf(33), "Carla Á.");

    ASSERT_TRUE(q.Locate("ID", 40));
    q.Delete();
    Tr().CommitRetaining();
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 40").toInt(), 0);
    EXPECT_TRUE(q.Active());
    // The row has also left the data set itself, without a reopen.
    EXPECT_FALSE(q.Locate("ID", 40));
}

TEST_F(Posting, ParametersNoFieldFillsAreNull)
{
    // No field of the query is called NAO_EXISTE, so that parameter is sent as NULL and the insert
    // still goes through.
    upd.InsertSQL = QStringList{"insert into CLIENTE (ID, NOME, PESO) values (:ID, :NOME, :NAO_EXISTE)"};
    q.Open();
    q.Append();
    q.FieldByName("ID").SetAsInteger(41);
    q.FieldByName("NOME").SetAsString("Eva");
    q.Post();
    Tr().CommitRetaining();
    EXPECT_EQ(NameOf(41), "Eva");
    EXPECT_TRUE(T().Scalar("select PESO from CLIENTE where ID = 41").isNull());
}

TEST_F(Posting, RefreshRereadsTheCurrentRow)
{
    q.Open();
    ASSERT_TRUE(q.Locate("ID", 1));
    db::Transaction other(&Db());
    Db().ExecuteImmediate("update CLIENTE set NOME = 'Ana Lúcia', OBS = 'Observação' where ID = 1", &other);
    other.Commit();
    Tr().CommitRetaining();   // our snapshot moves on
    // The query still holds the row as it was fetched; another transaction's commit does not alter
    // it until Refresh.
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana");
    q.Refresh();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana Lúcia");
    EXPECT_EQ(q.FieldByName("OBS").AsString(), "Observação");
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
}

// Key 1 already exists, so the server refuses the insert. The data set must stay in insert mode
// with the typed values, so that mending the key alone is enough for a second Post.
TEST_F(Posting, FailedPostKeepsTheEditAndRaisesTheServerError)
{
    q.Open();
    q.Append();
    q.FieldByName("ID").SetAsInteger(1);   // taken
    q.FieldByName("NOME").SetAsString("Repetida");
    try {
        q.Post();
        FAIL();
    } catch (const db::EIBError& e) {
        EXPECT_TRUE(e.HasCode(335544665));
    }
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    q.FieldByName("ID").SetAsInteger(42);
    q.Post();
    Tr().CommitRetaining();
    // The name was typed before the failed Post and not entered again, so finding it under 42
    // proves the edit survived.
    EXPECT_EQ(NameOf(42), "Repetida");
}

TEST_F(Posting, AChangeToARowGoneElsewhereIsRefusedNotLost)
{
    q.Open();
    ASSERT_TRUE(q.Locate("ID", 3));
    db::Transaction other(&Db());
    Db().ExecuteImmediate("delete from CLIENTE where ID = 3", &other);
    other.Commit();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Carla nova");
    // The update matches no row, since row 3 has been deleted and committed elsewhere. That counts
    // as an error, and the edit stays open with its text.
    EXPECT_THROW(q.Post(), db::EDatabaseError);
    EXPECT_EQ(q.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Carla nova");
    q.Cancel();
    // The delete also finds no row and is refused in the same way, though the data set still shows
    // the row.
    EXPECT_THROW(q.Delete(), db::EDatabaseError);
}

TEST_F(DbTest, AQueryWithoutUpdateObjectIsReadOnly)
{
    db::Query q(&Db(), &Tr());
    q.SetSQLText("select ID from CLIENTE");
    q.Open();
    EXPECT_FALSE(q.CanModify());
    EXPECT_THROW(q.Edit(), db::EDatabaseError);
}

TEST_F(DbTest, DetailFollowsTheMastersScroll)
{
    db::Query master(&Db(), &Tr());
    master.SetSQLText("select ID, NOME from CLIENTE order by ID");
    db::Query detail(&Db(), &Tr());
    // The :ID parameter has no value set by hand; it is filled from the master's ID field, and
    // again each time the master moves.
    detail.SetSQLText("select NUMERO, TOTAL from PEDIDO where CLIENTE = :ID order by NUMERO");
    detail.SetMasterSource(&master);
    master.Open();
    detail.Open();
    // Reads the detail from its first row to the end, which leaves it standing at Eof. That is why
    // First is called again before TOTAL is read further down.
    auto numbers = [&] {
        QList<int> n;
        for (detail.First(); !detail.Eof(); detail.Next())
            n << detail.FieldByName("NUMERO").AsInteger();
        return n;
    };
    EXPECT_EQ(numbers(), QList<int>({10, 11}));
    master.Next();
    EXPECT_EQ(numbers(), QList<int>({20}));
    master.Next();
    // The third client has no orders, so the detail becomes empty instead of keeping the previous
    // client's rows.
    EXPECT_TRUE(detail.IsEmpty());
    master.First();
    EXPECT_EQ(numbers(), QList<int>({10, 11}));
    detail.First();
    EXPECT_DOUBLE_EQ(detail.FieldByName("TOTAL").AsFloat(), 100.10);
}

TEST_F(Posting, ForcedRefreshReadsEveryPostedRowAgain)
{
    // a refresh statement that tells its reading apart from the posted value
    upd.RefreshSQL = QStringList{"select ID, upper(NOME) as NOME, SIGLA, VALOR, OBS from CLIENTE where ID = :ID"};
    q.Open();
    ASSERT_TRUE(q.Locate("ID", 1));
    q.Edit();
    q.FieldByName("NOME").SetAsString("Ana Maria");
    q.Post();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana Maria");   // without the switch the row stays as posted
    // From here each Post is followed by the refresh statement, so the name comes back in
    // capitals, for an edited row and for an appended one.
    q.ForcedRefresh = true;
    q.Edit();
    q.FieldByName("NOME").SetAsString("Ana Lucia");
    q.Post();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "ANA LUCIA");
    q.Append();
    q.FieldByName("ID").SetAsInteger(41);
    q.FieldByName("NOME").SetAsString("novo");
    q.Post();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "NOVO");
}

// The statements keep the fields their parameters name between posts; opened again on other columns (the
// fields rebuilt in another order) the same statements still take each value from its own field.
TEST_F(Posting, StatementsFollowTheFieldsAfterAReopenOnOtherColumns)
{
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Primeira");
    q.Post();
    // Remembered because q is closed next. Both statements order by ID, so the reopened query
    // starts on this same row.
    const int id = q.FieldByName("ID").AsInteger();
    q.Close();
    // The same five columns in reverse: ID moves from first to last and NOME from second to
    // fourth. A statement that kept field positions, or the old fields, would now send wrong
    // values.
    q.SetSQLText("select OBS, VALOR, SIGLA, NOME, ID from CLIENTE order by ID");
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Segunda");
    q.FieldByName("SIGLA").SetAsString("SG");
    q.Post();
    // The refresh statement still selects in the old column order, so its columns too must be
    // matched to the fields by name.
    q.Refresh();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Segunda");
    Tr().CommitRetaining();
    EXPECT_EQ(NameOf(id), "Segunda");
    EXPECT_EQ(T().Scalar(QString("select SIGLA from CLIENTE where ID = %1").arg(id)).toString(), "SG");
}

// Deleting the rows one by one from the first reaches every row of the statement, those not fetched yet too:
// the dataset is empty only when the statement has no row left, and the next row is current after each delete.
TEST_F(Posting, DeletingFromTheFirstReachesTheRowsNotFetchedYet)
{
    // Orders refer to clients through their CLIENTE column, so they are removed before the
    // clients.
    T().Exec("delete from PEDIDO");
    // Two passes: first with the deletes left uncommitted until the end, then with a retaining
    // commit after each, which must not lose the rows still to be fetched.
    for (const bool comprometer : {false, true}) {
        T().Exec("delete from CLIENTE");
        // Both marks in the text are filled by the one arg call: id 3 gives (3, 'C3').
        for (int id = 1; id <= 4; ++id)
            T().Exec(QString("insert into CLIENTE (ID, NOME) values (%1, 'C%1')").arg(id));
        q.Open();
        QList<int> apagados;
        while (!q.IsEmpty()) {
            q.First();
            apagados << q.FieldByName("ID").AsInteger();
            q.Delete();
            if (comprometer)
                Tr().CommitRetaining();
            if (!q.IsEmpty()) {
                EXPECT_FALSE(q.Eof());
                // Keys run from 1 to 4 without gaps, so after deleting 1 the current row must be
                // 2.
                EXPECT_EQ(q.FieldByName("ID").AsInteger(), apagados.back() + 1);
            }
        }
        EXPECT_TRUE(q.Eof());
        q.Close();
        // The first pass commits here. Without it the count through T() would not see the deletes,
        // and the next pass would try to clear rows still held by this transaction.
        Tr().CommitRetaining();
        EXPECT_EQ(apagados, QList<int>({1, 2, 3, 4})) << comprometer;
        EXPECT_EQ(T().Scalar("select count(*) from CLIENTE").toInt(), 0) << comprometer;
    }
}
