/*
 * Runs transactions against the test database and checks when work becomes visible, when a data
 * set survives the end of its transaction, and what a transaction does when it is dropped. The
 * tests work through the fixture's Tr() or through transactions of their own, and mostly read the
 * outcome back with T().Scalar. Several rely on a query or ExecuteImmediate starting an idle
 * transaction by itself, so the place of the first statement decides when a snapshot is taken. The
 * last test hangs a log on the database layer and must take it off again before the log vector
 * dies.
 */
#include "Schema.h"
#include "platform/db/StatementLog.h"
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <stdexcept>
#include <vector>

using namespace dbtest;

// Runs the same steps once per way of ending a transaction, calling the end through a member
// pointer. A retaining end must leave both the query and the transaction open; a plain Commit or
// Rollback must close both.
TEST_F(DbTest, RetainingEndsKeepTheDataSetOnItsRowHardEndsCloseIt)
{
    using End = void (db::Transaction::*)();
    struct Case { const char* name; End end; bool staysOpen; };
    const Case cases[] = {
        {"CommitRetaining", &db::Transaction::CommitRetaining, true},
        {"RollbackRetaining", &db::Transaction::RollbackRetaining, true},
        {"Commit", &db::Transaction::Commit, false},
        {"Rollback", &db::Transaction::Rollback, false},
    };
    for (const Case& c : cases) {
        db::Query q(&Db(), &Tr());
        q.SetSQLText("select ID from CLIENTE order by ID");
        q.Open();
        // Open stands on the first row, so one Next reaches ID 2. Starting away from the first row
        // shows that the position is kept, not reset.
        q.Next();
        // ASSERT, because the checks after the end mean nothing from any other row.
        ASSERT_EQ(q.FieldByName("ID").AsInteger(), 2);
        (Tr().*c.end)();
        EXPECT_EQ(q.Active(), c.staysOpen) << c.name;
        EXPECT_EQ(Tr().InTransaction(), c.staysOpen) << c.name;
        if (c.staysOpen) {
            EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2) << c.name;
            q.Next();   // the cursor still fetches
            EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3) << c.name;
            // The retaining ends leave Tr() running, so a plain Commit closes it and the next case
            // begins with no transaction open.
            Tr().Commit();
        }
    }
}

TEST_F(DbTest, CommitRetainingMakesWorkVisibleAndKeepsGoing)
{
    db::Query ins(&Db(), &Tr());
    ins.SetSQLText("insert into CLIENTE (ID, NOME) values (50, 'Retida')");
    ins.ExecSQL();
    Tr().CommitRetaining();
    EXPECT_EQ(T().Scalar("select NOME from CLIENTE where ID = 50").toString(), "Retida");
    // The insert was committed by the retaining commit, so this rollback covers just the empty
    // work since then and the count stays 1.
    Tr().Rollback();   // rolls back nothing already committed
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 50").toInt(), 1);
}

TEST_F(DbTest, ReadCommittedSeesCommitsOfAnotherTransactionSnapshotDoesNot)
{
    db::Transaction writer(&Db());
    db::Transaction readCommitted(&Db());
    readCommitted.Params = {"read_committed", "rec_version", "nowait"};
    db::Transaction snapshot(&Db());
    snapshot.Params = {"concurrency", "nowait"};
    // Each call opens a new query, but the transaction it runs in stays open after the query is
    // gone. Repeated calls therefore look at the data from within the same transaction.
    auto count = [&](db::Transaction& tr) {
        db::Query q(&Db(), &tr);
        q.SetSQLText("select count(*) from CLIENTE where ID = 60");
        q.Open();
        return q.Fields(0).AsInteger();
    };
    EXPECT_EQ(count(readCommitted), 0);
    // This count is also what starts the snapshot. Without it the transaction would start after
    // the writer's commit and the later check for 0 would find 1.
    EXPECT_EQ(count(snapshot), 0);
    Db().ExecuteImmediate("insert into CLIENTE (ID, NOME) values (60, 'Nova')", &writer);
    EXPECT_EQ(count(readCommitted), 0);   // not committed yet
    writer.Commit();
    EXPECT_EQ(count(readCommitted), 1);
    EXPECT_EQ(count(snapshot), 0);        // its snapshot predates the commit
    // Ending the transaction drops its old view; the next count starts a new one, which sees row
    // 60.
    snapshot.Commit();
    EXPECT_EQ(count(snapshot), 1);
}

TEST_F(DbTest, NowaitConflictRaisesAtOnce)
{
    db::Transaction a(&Db()), b(&Db());
    a.Params = b.Params = QStringList{"read_committed", "rec_version", "nowait"};
    // The update by a stays uncommitted, so it still holds row 1 when b tries to change the same
    // row.
    Db().ExecuteImmediate("update CLIENTE set NOME = 'A' where ID = 1", &a);
    try {
        Db().ExecuteImmediate("update CLIENTE set NOME = 'B' where ID = 1", &b);
        FAIL();
    } catch (const db::EIBError& e) {
        // Either of the two server codes counts as the conflict; the message is printed if neither
        // matches.
        EXPECT_TRUE(e.HasCode(335544345) || e.HasCode(335544336)) << e.Message().toStdString();
    }
}

TEST_F(DbTest, TransactionRulesOfUse)
{
    db::Transaction t(&Db());
    // Nothing has started t yet, so there is no transaction to commit.
    EXPECT_THROW(t.Commit(), db::EDatabaseError);
    // Assigning an unknown word is accepted; it is refused when the transaction starts.
    t.Params = {"read_committed", "sideways"};
    EXPECT_THROW(t.StartTransaction(), db::EDatabaseError);
    // The same options are also taken with their isc_tpb_ prefix.
    t.Params = {"isc_tpb_read_committed", "isc_tpb_rec_version", "isc_tpb_read"};
    t.StartTransaction();
    EXPECT_THROW(t.StartTransaction(), db::EDatabaseError);
    // The refusal comes from the server, hence EIBError here and EDatabaseError for the misuses
    // above.
    EXPECT_THROW(Db().ExecuteImmediate("delete from PEDIDO", &t), db::EIBError);   // read only
    t.Rollback();
    EXPECT_FALSE(t.InTransaction());
}

// Neither transaction is ended by hand. The inner braces destroy each one before the counts are
// read, and the destructor applies DefaultAction: row 70 is committed, row 71 is not.
TEST_F(DbTest, DefaultActionEndsAForgottenTransaction)
{
    {
        db::Transaction t(&Db());
        t.DefaultAction = db::TransactionAction::Commit;
        Db().ExecuteImmediate("insert into CLIENTE (ID) values (70)", &t);
    }
    {
        db::Transaction t(&Db());
        t.DefaultAction = db::TransactionAction::Rollback;
        Db().ExecuteImmediate("insert into CLIENTE (ID) values (71)", &t);
    }
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 70").toInt(), 1);
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 71").toInt(), 0);
}

// A transaction destroyed while an exception unwinds the stack rolls back whatever its default action: the
// failing work it holds is never committed half done. What it committed before (a commit-retaining run, a step
// that commits as it goes) stays, and a transaction made and ended inside the unwinding (a destructor's own
// work) ends with its default action as usual.
TEST_F(DbTest, DestroyedByAnExceptionRollsBackWhateverItsDefault)
{
    using A = db::TransactionAction;
    struct Case { const char* name; A action; bool committedWhenLeftNormally; };
    const Case cases[] = {
        {"Commit", A::Commit, true},
        {"CommitRetaining", A::CommitRetaining, true},
        {"Rollback", A::Rollback, false},
        {"RollbackRetaining", A::RollbackRetaining, false},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three fresh keys per case, 101 to 103 for the first and 110 to 112 for the last, so a
        // row left by one case cannot collide with or be counted for another.
        const int kept = ++id, pending = ++id, normal = ++id;
        try {
            db::Transaction t(&Db());
            t.DefaultAction = c.action;
            Db().ExecuteImmediate(QString("insert into CLIENTE (ID) values (%1)").arg(kept), &t);
            t.CommitRetaining();   // a step already done
            Db().ExecuteImmediate(QString("insert into CLIENTE (ID) values (%1)").arg(pending), &t);
            // The throw leaves the try block with t still open, so t is destroyed during unwinding
            // with the pending row uncommitted.
            throw std::runtime_error("the next step fails");
        } catch (const std::runtime_error&) {
        }
        {
            // The counterpart: the same default action, but the scope is left normally, so here
            // the action decides.
            db::Transaction t(&Db());
            t.DefaultAction = c.action;
            Db().ExecuteImmediate(QString("insert into CLIENTE (ID) values (%1)").arg(normal), &t);
        }
        auto has = [&](int n) { return T().Scalar(QString("select count(*) from CLIENTE where ID = %1").arg(n)).toInt(); };
        EXPECT_EQ(has(kept), 1);
        EXPECT_EQ(has(pending), 0);
        EXPECT_EQ(has(normal), c.committedWhenLeftNormally ? 1 : 0);
    }
    // work of its own done by a destructor while an exception unwinds: its scope is not the one failing
    struct Cleanup {
        db::Database& db;
        ~Cleanup()
        {
            // DefaultAction is left as constructed. The count of 1 at the end shows that this
            // commits, even though an exception is in flight while the destructor runs.
            db::Transaction t(&db);
            db.ExecuteImmediate("insert into CLIENTE (ID) values (200)", &t);
        }
    };
    try {
        Cleanup cleanup{Db()};
        throw std::runtime_error("fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 200").toInt(), 1);
}

// The statement log: what ran, with its values and the rows its cursors gave, and the transaction ends, in order;
// nothing once it is unset.
TEST_F(DbTest, StatementLogKeepsWhatRanInOrder)
{
    std::vector<db::LoggedRun> log;
    // The logger is given the address of a local vector, so it has to be unset before this
    // function returns.
    db::SetStatementLog(&log);
    {
        db::Query ins(&Db(), &Tr());
        ins.SetSQLText("insert into CLIENTE (ID, NOME) values (:ID, :NOME)");
        ins.ParamByName("ID").SetAsInteger(60);
        ins.ParamByName("NOME").SetAsString("Gravada");
        ins.ExecSQL();
        Tr().CommitRetaining();
        db::Query sel(&Db(), &Tr());
        sel.SetSQLText("select ID from CLIENTE where ID >= :MINIMO order by ID");
        sel.ParamByName("MINIMO").SetAsInteger(3);
        sel.Open();
        sel.Next();   // the dataset reads ahead; the log counts what the server gave
        Tr().Commit();
    }
    db::SetStatementLog(nullptr);
    // Runs after the log is unset; had it been recorded, the size would not be 4.
    db::Query depois(&Db(), &Tr());
    depois.SetSQLText("select count(*) from CLIENTE");
    depois.Open();

    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].kind, db::LoggedRun::Execute);
    // Named parameters are logged as question marks, with their values listed in the same order.
    EXPECT_EQ(log[0].sql, "insert into CLIENTE (ID, NOME) values (?, ?)");
    EXPECT_EQ(log[0].values, (QVector<QVariant>{60, QString("Gravada")}));
    EXPECT_EQ(log[0].transaction, &Tr());
    EXPECT_EQ(log[1].kind, db::LoggedRun::CommitRetaining);
    EXPECT_EQ(log[2].kind, db::LoggedRun::Cursor);
    EXPECT_EQ(log[2].values, (QVector<QVariant>{3}));
    // Open and one Next need at least two rows. Reading ahead may have fetched more, up to the
    // number of matching rows, so a range is checked and not an exact figure.
    EXPECT_GE(log[2].rows, 2);
    EXPECT_LE(log[2].rows, T().Scalar("select count(*) from CLIENTE where ID >= 3").toInt());
    EXPECT_EQ(log[3].kind, db::LoggedRun::Commit);
}
