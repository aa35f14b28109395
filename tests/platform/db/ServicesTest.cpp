#include "Schema.h"
#include "platform/db/FbApi.h"
#include <QDir>
#include <QFile>
#include <optional>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

using namespace dbtest;

// A server sends a service's output in blocks of up to the reader's buffer (64 KB): lengths of 32 KB and more
// must read as such, or the long log of a server is never read to its end.
TEST(InfoBuffer, LengthsOf32KBAndMoreReadUnsigned)
{
    const unsigned char quarenta[] = {0x40, 0x9C}, maximo[] = {0xE8, 0xFD}, pequeno[] = {0x10, 0x00};
    EXPECT_EQ(db::fb::InfoLength(quarenta), 40000);
    EXPECT_EQ(db::fb::InfoLength(maximo), 65000);
    EXPECT_EQ(db::fb::InfoLength(pequeno), 16);
}

TEST_F(DbTest, BackupAndRestoreThroughServices)
{
    Exec("insert into CLIENTE (ID, NOME) values (90, 'Cópia de segurança')");
    db::Services svc;
    svc.UserName = "SYSDBA";
    const QString backup = QDir(T().Folder()).filePath("copia.fbk");
    const QString restored = QDir(T().Folder()).filePath("restaurada.fdb");
    const QString report = svc.Backup(T().Path(), backup);
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(report.contains("CLIENTE")) << report.toStdString();
    svc.Restore(backup, restored);
    // restoring over an existing file without replace is refused
    EXPECT_THROW(svc.Restore(backup, restored), db::EIBError);

    svc.SetPageBuffers(restored, 256);   // kept in the file: the next attachment's cache
    db::Database copy;
    copy.DatabaseName = restored;
    copy.Params = test::EmbeddedParams();
    copy.Open();
    db::Transaction tr(&copy);
    db::Query q(&copy, &tr);
    q.SetSQLText("select NOME from CLIENTE where ID = 90");
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Cópia de segurança");
    q.Close();
    q.SetSQLText("select MON$PAGE_BUFFERS from MON$DATABASE");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 256);
    q.Close();
    tr.Commit();
    copy.Close();

    EXPECT_EQ(svc.Validate(restored), "");
    EXPECT_TRUE(svc.Statistics(restored).contains("CLIENTE"));
    EXPECT_NO_THROW(svc.ServerLog());
}

TEST(ServerServices, UserIsAddedChangedAndRemoved)
{
    const QByteArray server = qgetenv("MOR3_FB_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "MOR3_FB_SERVER not set";
    db::Services svc;
    svc.ServerName = QString::fromLatin1(server);
    svc.Password = QString::fromLatin1(qgetenv("MOR3_FB_PASSWORD"));
    const QString name = QString("MOR3T%1").arg(QCoreApplication::applicationPid());
    auto find = [&]() -> std::optional<db::UserInfo> {
        for (const db::UserInfo& u : svc.ListUsers())
            if (u.UserName.compare(name, Qt::CaseInsensitive) == 0)
                return u;
        return std::nullopt;
    };
    try {
        svc.DeleteUser(name);
    } catch (const db::EIBError&) {
        // not there: the usual case
    }
    svc.AddUser({name, "João", "", "Ninguém", false}, "senha1");
    auto added = find();
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->FirstName, "João");
    EXPECT_EQ(added->LastName, "Ninguém");

    svc.ModifyUser({name, "Maria", "", "Alguém", false}, "senha2");
    auto changed = find();
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->FirstName, "Maria");

    // the new password opens a connection on the server
    test::TestDatabase tdb;
    tdb.Db().Close();
    db::Database asUser;
    asUser.DatabaseName = svc.ServerName + ":" + tdb.Path();
    asUser.Params = {"user_name=" + name, "password=senha2"};
    try {
        asUser.Open();
        EXPECT_TRUE(asUser.UserNames().contains(name.toUpper()));
        asUser.Close();
    } catch (const db::EIBError& e) {
        // a server that cannot reach the test's private folder still checked the login first
        EXPECT_TRUE(e.HasCode(335544344)) << e.Message().toStdString();
    }

    svc.DeleteUser(name);
    EXPECT_FALSE(find().has_value());
    // the password never shows in a failure
    try {
        svc.AddUser({"", "", "", "", false}, "senha3");
        FAIL();
    } catch (const db::EDatabaseError& e) {
        EXPECT_FALSE(e.Message().contains("senha3"));
    }
}
