#include "TestDatabase.h"
#include <QDir>
#include <QFile>
#include <memory>
#include <stdexcept>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace test {

QStringList EmbeddedParams()
{
    return {"user_name=SYSDBA", "lc_ctype=ISO8859_1"};
}

void ExecOn(const QString& file, const QString& sql)
{
    db::Database banco;
    banco.DatabaseName = file;
    banco.Params = EmbeddedParams();
    banco.Open();
    banco.ExecuteImmediate(sql);
    banco.Close();
}

QVariant ScalarOn(const QString& file, const QString& sql)
{
    db::Database banco;
    banco.DatabaseName = file;
    banco.Params = EmbeddedParams();
    banco.Open();
    QVariant r;
    {
        db::Transaction t(&banco);
        db::Query q(&banco, &t);
        q.SetSQLText(sql);
        q.Open();
        if (!q.Eof())
            r = q.Fields(0).Value();
        q.Close();
        t.Commit();
    }
    banco.Close();
    return r;
}

TestDatabase::TestDatabase(int dialect) : dialect_(dialect)
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    path_ = QDir(dir_.path()).filePath("test.fdb");
    db_ = std::make_unique<db::Database>("dbTest");
    db_->DatabaseName = path_;
    db_->Params = EmbeddedParams() << "force_write=0";   // a throwaway file: no waiting for the disk
    db_->SQLDialect = dialect;
    db_->CreateDatabase(dialect);
    db_->Params = EmbeddedParams();
    tr_ = std::make_unique<db::Transaction>(db_.get(), "trTest");
    db_->DefaultTransaction = tr_.get();
}

TestDatabase::TestDatabase(Existing, const QString& file, int dialect) : dialect_(dialect)
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    path_ = QDir(dir_.path()).filePath("test.fdb");
    if (!CopiaBanco(file, path_))
        throw std::runtime_error("could not copy the template database");
    db_ = std::make_unique<db::Database>("dbTest");
    db_->DatabaseName = path_;
    db_->Params = EmbeddedParams();
    db_->SQLDialect = dialect;
    db_->Open();
    tr_ = std::make_unique<db::Transaction>(db_.get(), "trTest");
    db_->DefaultTransaction = tr_.get();
}

std::unique_ptr<TestDatabase> TestDatabase::CopyOf(const QString& file, int dialect)
{
    return std::unique_ptr<TestDatabase>(new TestDatabase(Existing{}, file, dialect));
}

TestDatabase::~TestDatabase()
{
    tr_.reset();
    try {
        db_->Close();
    } catch (...) {
    }
    db_.reset();
}

void TestDatabase::Exec(const QString& sql)
{
    db_->ExecuteImmediate(sql);
}

QVariant TestDatabase::Scalar(const QString& sql)
{
    db::Transaction tr(db_.get());
    tr.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    db::Query q(db_.get(), &tr);
    q.SetSQLText(sql);
    q.Open();
    QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    q.Close();
    tr.Commit();
    return v;
}

std::unique_ptr<db::Database> TestDatabase::NewConnection() const
{
    auto other = std::make_unique<db::Database>("dbOther");
    other->DatabaseName = path_;
    other->Params = EmbeddedParams();
    other->SQLDialect = dialect_;
    return other;
}

DatabaseTemplate::DatabaseTemplate(int dialect, Builder build) : dialect_(dialect)
{
    file_ = QDir(dir_.path()).filePath("template.fdb");
    TestDatabase fresh(dialect);
    build(fresh);
    if (fresh.Tr().InTransaction())
        fresh.Tr().Commit();
    fresh.Db().Close();
    if (!CopiaBanco(fresh.Path(), file_))
        throw std::runtime_error("could not keep the template database");
}

std::unique_ptr<TestDatabase> DatabaseTemplate::Copy() const
{
    return TestDatabase::CopyOf(file_, dialect_);
}

} // namespace test
