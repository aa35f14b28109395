/*
 * Checks the connection class against real Firebird databases made for each test: opening and
 * closing, dialect, events, server information and errors. Tests on DbTest share a filled database
 * through Db(), its transaction Tr() and the helper T(), while the plain ones build what they
 * need. Where a second attachment matters, T().NewConnection() gives one that is still closed, so
 * handlers and properties can be set before Open. Open work belongs to the connection, so closing
 * it ends both transaction and queries.
 */
#include "Schema.h"
#include <QDir>
#include <QByteArray>
#include <QString>
#include <QStringList>

using namespace dbtest;

TEST(Connection, CreatesDatabasesOfEitherDialect)
{
    for (int dialect : {1, 3}) {
        test::TestDatabase tdb(dialect);
        EXPECT_EQ(tdb.Db().DBSQLDialect(), dialect);
        EXPECT_EQ(tdb.Db().SQLDialect, dialect);
        // The system column is padded with blanks, hence the trim before comparing.
        EXPECT_EQ(tdb.Scalar("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE").toString(), "ISO8859_1");
    }
}

TEST(Connection, FollowsTheDatabaseDialectWhenLower)
{
    test::TestDatabase tdb(1);
    auto other = tdb.NewConnection();
    // Asks for dialect 3 on a database created with 1. Open lowers the property to the database's
    // own value, so it must be read again after opening.
    other->SQLDialect = 3;
    other->Open();
    EXPECT_EQ(other->SQLDialect, 1);
}

TEST_F(DbTest, ConnectionEventsRunInOrder)
{
    QStringList order;
    auto other = T().NewConnection();
    // Each handler notes its name and whether the connection is up at that moment, so one list
    // proves both the order and the state: still off before connecting, still on before
    // disconnecting.
    other->BeforeConnect = [&](db::Database& d) { order << "BeforeConnect" << (d.Connected() ? "on" : "off"); };
    other->AfterConnect = [&](db::Database& d) { order << "AfterConnect" << (d.Connected() ? "on" : "off"); };
    other->BeforeDisconnect = [&](db::Database& d) { order << "BeforeDisconnect" << (d.Connected() ? "on" : "off"); };
    other->AfterDisconnect = [&](db::Database& d) { order << "AfterDisconnect" << (d.Connected() ? "on" : "off"); };
    other->Open();
    other->Close();
    EXPECT_EQ(order, QStringList({"BeforeConnect", "off", "AfterConnect", "on", "BeforeDisconnect", "on",
                                  "AfterDisconnect", "off"}));
}

TEST_F(DbTest, ReadsVersionUsersAndAttachments)
{
    EXPECT_TRUE(Db().ServerVersion().contains("Firebird")) << Db().ServerVersion().toStdString();
    EXPECT_TRUE(Db().UserNames().contains("SYSDBA"));
    // Compared with the count before, not with a fixed number, because the fixture holds
    // attachments of its own.
    const int before = Db().AttachmentCount();
    auto other = T().NewConnection();
    other->Open();
    EXPECT_EQ(Db().AttachmentCount(), before + 1);
    other->Close();
    EXPECT_EQ(Db().AttachmentCount(), before);
}

TEST_F(DbTest, CountsTheRecordsReadOfEachTable)
{
    // The read counts are keyed by the relation's number, not by its name, so the numbers are
    // looked up first.
    const int cliente = T().Scalar("select RDB$RELATION_ID from RDB$RELATIONS where RDB$RELATION_NAME = 'CLIENTE'").toInt();
    const int pedido = T().Scalar("select RDB$RELATION_ID from RDB$RELATIONS where RDB$RELATION_NAME = 'PEDIDO'").toInt();
    const auto antes = Db().TableReadCounts();
    // The counters keep adding up over the attachment's life, so only the difference from the
    // first snapshot belongs to the queries below.
    const auto lidos = [&](int tabela, bool indice) {
        const auto agora = Db().TableReadCounts();
        const auto valor = [indice](const std::map<int, db::Database::TableReads>& m, int t) {
            const auto it = m.find(t);
            // A table not read yet has no entry in the map, which counts as zero.
            return it == m.end() ? 0 : indice ? it->second.indexed : it->second.sequential;
        };
        return valor(agora, tabela) - valor(antes, tabela);
    };
    db::Query q(&Db(), &Tr());
    q.SetSQLText("select count(*) from CLIENTE where NOME > ''");   // every row, in table order
    q.Open();
    q.Close();
    EXPECT_EQ(lidos(cliente, false), 3);
    EXPECT_EQ(lidos(cliente, true), 0);
    q.SetSQLText("select TOTAL from PEDIDO where NUMERO = 11");   // one row, through the key
    q.Open();
    q.Close();
    EXPECT_EQ(lidos(pedido, true), 1);
    EXPECT_EQ(lidos(pedido, false), 0);
    // Still 3: the read of PEDIDO added nothing to the count of CLIENTE.
    EXPECT_EQ(lidos(cliente, false), 3);
}

TEST_F(DbTest, CloseRollsBackAndClosesOpenWork)
{
    db::Query q(&Db(), &Tr());
    q.SetSQLText("select ID from CLIENTE");
    q.Open();
    // Left uncommitted on purpose, with the query above still open, so that Close finds both kinds
    // of unfinished work.
    Db().ExecuteImmediate("insert into CLIENTE (ID, NOME) values (99, 'Zé')", &Tr());
    Db().Close();
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(Tr().InTransaction());
    Db().Open();
    // Row 99 is looked for after connecting again, which shows that it was rolled back and not
    // committed by Close.
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 99").toInt(), 0);
}

TEST_F(DbTest, MisuseAndFailuresRaiseClearErrors)
{
    // No database name is set, so Open has nothing to connect to and must throw.
    db::Database none;
    EXPECT_THROW(none.Open(), db::EDatabaseError);
    db::Query q(&none);
    q.SetSQLText("select 1 from RDB$DATABASE");
    try {
        q.Open();
        FAIL();
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Database not connected");
    }
    db::Database odd;
    odd.DatabaseName = T().Path();
    // The path is that of an existing database, so what Open refuses here is the parameter list
    // with its unknown name.
    odd.Params = {"user_name=SYSDBA", "colour=blue"};
    EXPECT_THROW(odd.Open(), db::EDatabaseError);
}

TEST_F(DbTest, PasswordNeverReachesTheMessage)
{
    const QString secret = "Segredo-7f3a";
    db::Database wrong;
    // The folder exists but the file does not, so the failure comes from the engine and carries
    // its error code.
    wrong.DatabaseName = QDir(T().Folder()).filePath("missing.fdb");
    wrong.Params = {"user_name=SYSDBA", "password=" + secret};
    try {
        wrong.Open();
        FAIL();
    } catch (const db::EIBError& e) {
        EXPECT_FALSE(e.Message().contains(secret));
        // The text is held to the same rule through what(), which a handler of std::exception
        // would print.
        EXPECT_FALSE(QString::fromStdString(e.what()).contains(secret));
        EXPECT_NE(e.IBErrorCode(), 0);
    }
    // a server that refuses the login names the user, never the password
    const QByteArray server = qgetenv("MOR3_FB_SERVER");
    // This half runs only where the variable names a server; elsewhere the test ends after the
    // local case.
    if (!server.isEmpty()) {
        db::Database remote;
        remote.DatabaseName = QString::fromLatin1(server) + ":" + T().Path();
        remote.Params = {"user_name=SYSDBA", "password=" + secret};
        try {
            remote.Open();
            FAIL();
        } catch (const db::EIBError& e) {
            EXPECT_FALSE(e.Message().contains(secret));
        }
    }
}

TEST(Errors, NamesAndMessages)
{
    db::EIBError ib("violation", -803, {335544665, 335545072}, "23000");
    // HasCode searches the list of codes, while IBErrorCode gives the first of them.
    EXPECT_TRUE(ib.HasCode(335544665));
    EXPECT_EQ(ib.IBErrorCode(), 335544665);
    EXPECT_EQ(db::ExceptionClassName(ib), "EIBError");
    EXPECT_EQ(db::ExceptionMessage(db::EAbort()), "Operation aborted");
    EXPECT_EQ(db::ExceptionClassName(db::EAbort()), "EAbort");
    EXPECT_EQ(db::ExceptionClassName(db::EDatabaseError("x")), "EDatabaseError");
    EXPECT_THROW(db::Abort(), db::EAbort);
}

TEST(TestSupport, EachCopyOfTheTemplateIsItsOwnFile)
{
    auto a = test::TemplateOf<Schema>().Copy();
    auto b = test::TemplateOf<Schema>().Copy();
    EXPECT_NE(a->Path(), b->Path());
    a->Exec("delete from PEDIDO");
    EXPECT_EQ(a->Scalar("select count(*) from PEDIDO").toInt(), 0);
    EXPECT_EQ(b->Scalar("select count(*) from PEDIDO").toInt(), 3);
    // The folder's name is kept before the reset, since the object that knows it is destroyed
    // there.
    const QString folder = a->Folder();
    a.reset();
    EXPECT_FALSE(QDir(folder).exists());   // removed with the test's database
}
