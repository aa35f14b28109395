/*
 * Creates, copies and queries embedded database files for tests. The free functions that take a
 * path reach a file through a map of kept connections, shared by the whole process, where an
 * attachment is reused while it is connected and the path still leads to the same file on disk. A
 * TestDatabase instead owns a temporary folder, one connection and a default transaction, and
 * takes them all away with itself. DatabaseTemplate builds a schema through one TestDatabase,
 * closes it and hands out copies of the resulting file.
 */
#include "TestDatabase.h"
#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <sys/stat.h>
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

namespace {

// The fixture connections ExecOn and ScalarOn keep to each file until the test ends: a new attachment per
// statement made the engine open the file and load the tables and triggers again each time.
struct ConexaoArquivo {
    std::unique_ptr<db::Database> banco;
    // Device and inode together tell the file the attachment opened from another one put later at
    // the same path.
    dev_t dispositivo = 0;
    ino_t no = 0;
};

std::map<QString, ConexaoArquivo>& Conexoes()
{
    static std::map<QString, ConexaoArquivo> conexoes;
    return conexoes;
}

// False when stat fails, as for a missing file; both outputs then keep the values they came with.
bool Identidade(const QString& file, dev_t& dispositivo, ino_t& no)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return false;
    dispositivo = st.st_dev;
    no = st.st_ino;
    return true;
}

// Leaves the entry in the map. Swallowing the error lets the callers go on to erase it even when
// the engine refuses the close.
void Fecha(ConexaoArquivo& c)
{
    try {
        c.banco->Close();
    } catch (...) {
        // the engine was shut down, or the file replaced: the attachment is gone either way
    }
}

// The engine ended the attachment (its shutdown, a database shutdown): the statement never ran.
bool ConexaoPerdida(const db::EDatabaseError& e)
{
    // A database error that carries no engine codes is not taken for a lost connection, so
    // NaConexao passes it on instead of repeating the statement.
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    if (!ib)
        return false;
    static constexpr qint64 perdida[] = {
        335544324,   // isc_bad_db_handle
        335544528,   // isc_shutdown
        335544721,   // isc_network_error
        335544741,   // isc_lost_db_connection
        335544856,   // isc_att_shutdown
    };
    for (qint64 c : perdida)
        if (ib->HasCode(c))
            return true;
    return false;
}

// The kept connection to the file, opened on first use and again when the file was replaced (a copy
// written over it) since it was opened.
db::Database& Conexao(const QString& file, bool& reaproveitada)
{
    auto& conexoes = Conexoes();
    dev_t dispositivo = 0;
    ino_t no = 0;
    // Read before the open: if the file is replaced between the two, the older identity is what
    // gets stored, and the next call sees the difference and connects again.
    const bool existe = Identidade(file, dispositivo, no);
    auto it = conexoes.find(file);
    // A missing file drops the entry too, since an attachment can go on answering from a file
    // already removed from its folder.
    if (it != conexoes.end() && (!existe || it->second.dispositivo != dispositivo || it->second.no != no ||
                                 !it->second.banco->Connected())) {
        Fecha(it->second);
        conexoes.erase(it);
        it = conexoes.end();
    }
    reaproveitada = it != conexoes.end();
    if (reaproveitada)
        return *it->second.banco;
    ConexaoArquivo c;
    c.banco = std::make_unique<db::Database>(QStringLiteral("ConexaoDoTeste"));   // a test's reads, not the module's
    c.banco->DatabaseName = file;
    c.banco->Params = EmbeddedParams();
    c.banco->Open();
    c.dispositivo = dispositivo;
    c.no = no;
    // The entry goes into the map only after Open succeeded, so a failed open leaves nothing
    // behind to be reused.
    return *conexoes.emplace(file, std::move(c)).first->second.banco;
}

// Runs f on the kept connection, and once more on a new one if a reused attachment turns out to be
// lost. A loss on a connection just opened, or on the second run, reaches the caller. As f can run
// twice, it should hold nothing but the database work.
template <class F>
auto NaConexao(const QString& file, F&& f)
{
    bool reaproveitada = false;
    try {
        return f(Conexao(file, reaproveitada));
    } catch (const db::EDatabaseError& e) {
        if (!reaproveitada || !ConexaoPerdida(e))
            throw;
    }
    // The entry must go first: Connected may still be true for an attachment the engine ended, and
    // Conexao would hand the same one back.
    FechaConexoes(file);
    return f(Conexao(file, reaproveitada));
}

} // namespace

void FechaConexoes(const QString& file)
{
    auto& conexoes = Conexoes();
    for (auto it = conexoes.begin(); it != conexoes.end();) {
        if (file.isEmpty() || it->first == file) {
            Fecha(it->second);
            // erase gives the next entry; stepping on from the erased iterator would be undefined.
            it = conexoes.erase(it);
        } else {
            ++it;
        }
    }
}

void ExecOn(const QString& file, const QString& sql)
{
    NaConexao(file, [&](db::Database& banco) { banco.ExecuteImmediate(sql); });
}

QString GeradorEm(const QString& gerador, qint64 valor)
{
    // The name goes into the statement as text, so it is held to a plain identifier. That also
    // keeps out a % sign, which the second arg could take for a placeholder.
    static const QRegularExpression nome("^[A-Za-z_][A-Za-z0-9_$]*$");
    if (!nome.match(gerador).hasMatch())
        throw std::invalid_argument("not a generator name: " + gerador.toStdString());
    // gen_id with step 0 reads the current value, and the difference is then drawn in one step.
    // With the generator at 12 and valor 100 the step is 88, leaving it at 100, so the next draw
    // of 1 gives 101; from 150 the step is -50.
    return QString("execute block as declare n bigint; begin n = gen_id(%1, %2 - gen_id(%1, 0)); end")
        .arg(gerador)
        .arg(valor);
}

QVariant ScalarOn(const QString& file, const QString& sql)
{
    return NaConexao(file, [&](db::Database& banco) {
        QVariant r;
        db::Transaction t(&banco);
        db::Query q(&banco, &t);
        q.SetSQLText(sql);
        q.Open();
        if (!q.Eof())
            r = q.Fields(0).Value();
        q.Close();
        t.Commit();
        return r;
    });
}

QStringList ColunaEm(db::Database& banco, const QString& sql)
{
    db::Transaction tr(&banco, "trColunaEm");
    // With rec_version a row that another transaction is changing is read in its last committed
    // version, instead of the read failing on it.
    tr.Params = {"read_committed", "rec_version", "nowait", "read"};
    tr.StartTransaction();
    db::Query q(&banco, &tr, "quColunaEm");
    q.SetSQLText(sql);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    q.Close();
    tr.Commit();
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
    // The extra parameter served the creation only; a later reopening of this connection uses the
    // plain ones.
    db_->Params = EmbeddedParams();
    tr_ = std::make_unique<db::Transaction>(db_.get(), "trTest");
    db_->DefaultTransaction = tr_.get();
}

TestDatabase::TestDatabase(Existing, const QString& file, int dialect) : dialect_(dialect)
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    path_ = QDir(dir_.path()).filePath("test.fdb");
    // A loaded machine has failed this copy now and then: say why, and try again before giving up.
    for (int tentativa = 1;; ++tentativa) {
        if (CopiaBanco(file, path_))
            break;
        const QString motivo = QString("could not copy the template database %1 (%2): %3")
                                   .arg(file, QFile::exists(file) ? "present" : "missing",
                                        QString::fromLocal8Bit(std::strerror(errno)));
        // The first failure is followed by a wait of 200 ms and the second by 400 ms; the third
        // throws with the reason.
        if (tentativa == 3)
            throw std::runtime_error(motivo.toStdString());
        std::fprintf(stderr, "%s; trying again\n", qPrintable(motivo));
        QThread::msleep(200 * tentativa);
    }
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
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<TestDatabase>(new TestDatabase(Existing{}, file, dialect));
}

TestDatabase::~TestDatabase()
{
    // The transaction was made on the database, so it goes first. The catch below matters because
    // an exception leaving a destructor ends the process. The folder is removed last, as a member,
    // once the file is closed.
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

// Being in a transaction of its own, it does not see what Tr() has written until that is
// committed.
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

// The file lives in this object's folder, so the connection must be closed before this object
// goes.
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
    // A builder may leave its work in the default transaction; without this commit the copies
    // would lack it.
    if (fresh.Tr().InTransaction())
        fresh.Tr().Commit();
    // Closed before the copy so that the file is complete on disk and no attachment is writing to
    // it. The copy then outlives `fresh`, whose folder goes at the end of this constructor.
    fresh.Db().Close();
    if (!CopiaBanco(fresh.Path(), file_))
        throw std::runtime_error("could not keep the template database");
}

std::unique_ptr<TestDatabase> DatabaseTemplate::Copy() const
{
    return TestDatabase::CopyOf(file_, dialect_);
}

} // namespace test
