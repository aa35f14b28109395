#pragma once
// Real embedded databases for tests: a fresh one in a temporary folder, or a copy of a schema built once
// per test binary. Everything is removed afterwards.
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace test {

// The connection parameters of the embedded test databases.
QStringList EmbeddedParams();
// One statement on the fixture connection to a database file, committed at once. The connection is kept
// until the test ends (or the file is replaced), so a fixture's rows cost no new attachment each.
void ExecOn(const QString& file, const QString& sql);
// The first column of the first row of a select on the fixture connection (null when no row).
QVariant ScalarOn(const QString& file, const QString& sql);
// The statement that moves a generator so that the next number it gives is `valor` + 1, as setting its value
// would, by drawing numbers (gen_id) instead of altering the object: for any fixture's statements.
QString GeradorEm(const QString& gerador, qint64 valor);
// The first column of every row of a select on an open connection (a station's, a server's), read in a
// read-only read-committed transaction of its own: what is committed now.
QStringList ColunaEm(db::Database& banco, const QString& sql);
// Closes the fixture connections ExecOn and ScalarOn keep: to one file, or (empty) to every file. Every
// test ends with all of them closed; a test that needs the file free of other attachments calls it first.
void FechaConexoes(const QString& file = {});

class TestDatabase {
public:
    // A new database file of the dialect given, connected, with a default transaction.
    explicit TestDatabase(int dialect = 3);
    // Connects to a copy of an existing (closed) database file.
    static std::unique_ptr<TestDatabase> CopyOf(const QString& file, int dialect);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    db::Database& Db() { return *db_; }
    db::Transaction& Tr() { return *tr_; }
    QString Path() const { return path_; }
    QString Folder() const { return dir_.path(); }
    int Dialect() const { return dialect_; }

    // One statement in a transaction of its own, committed at once (DDL, fixture rows).
    void Exec(const QString& sql);
    // The first column of the first row of a select, in a fresh read-committed transaction.
    QVariant Scalar(const QString& sql);
    // Another connection to the same file (a second station, a worker thread); not opened.
    std::unique_ptr<db::Database> NewConnection() const;

private:
    struct Existing {};
    TestDatabase(Existing, const QString& file, int dialect);
    void Connect();
    QTemporaryDir dir_;
    QString path_;
    int dialect_;
    std::unique_ptr<db::Database> db_;
    std::unique_ptr<db::Transaction> tr_;
};

// A schema built once (on first use) into a file that each test gets a copy of.
class DatabaseTemplate {
public:
    using Builder = std::function<void(TestDatabase&)>;
    DatabaseTemplate(int dialect, Builder build);
    std::unique_ptr<TestDatabase> Copy() const;
    int Dialect() const { return dialect_; }
private:
    QTemporaryDir dir_;
    QString file_;
    int dialect_;
};

// The template of a schema type: struct S { static constexpr int Dialect = 3; static void Build(TestDatabase&); }.
template <class Schema>
const DatabaseTemplate& TemplateOf()
{
    static const DatabaseTemplate t(Schema::Dialect, [](TestDatabase& tdb) { Schema::Build(tdb); });
    return t;
}

// A fixture whose every test runs on its own copy of the schema's template.
template <class Schema>
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { tdb_ = TemplateOf<Schema>().Copy(); }
    void TearDown() override { tdb_.reset(); }
    TestDatabase& T() { return *tdb_; }
    db::Database& Db() { return tdb_->Db(); }
    db::Transaction& Tr() { return tdb_->Tr(); }
    void Exec(const QString& sql) { tdb_->Exec(sql); }
    QVariant Scalar(const QString& sql) { return tdb_->Scalar(sql); }
private:
    std::unique_ptr<TestDatabase> tdb_;
};

} // namespace test
