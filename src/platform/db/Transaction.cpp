/*
 * Runs a server transaction through its life: started on request or on the first call for its
 * handle, then ended by a commit or rollback, or carried on by the retaining forms. Whether it is
 * active is judged solely by the handle in Impl being non-null. A full end closes the attached
 * datasets before the server call, while a retaining end leaves them alone. After the server call
 * the end is appended to a statement log shared by all transactions, if one is set.
 */
#include "Transaction.h"
#include "StatementLog.h"
#include "DataSet.h"
#include "Database.h"
#include "FbApi.h"
#include <vector>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <QLatin1String>
#include <QString>

namespace db {

using namespace Firebird;

struct Transaction::Impl {
    fb::Ref<ITransaction> tr;
    // The database holding this object's registration. It can differ from DefaultDatabase until
    // the next start, so unregistering goes through this pointer.
    Database* registeredWith = nullptr;
    // Borrowed pointers, each held at most once because AttachDataSet skips duplicates.
    std::vector<DataSet*> datasets;
};

namespace {

struct TpbItem { const char* name; unsigned char tag; };
const TpbItem tpbItems[] = {
    {"read_committed", isc_tpb_read_committed}, {"rec_version", isc_tpb_rec_version},
    {"no_rec_version", isc_tpb_no_rec_version}, {"nowait", isc_tpb_nowait},
    {"wait", isc_tpb_wait}, {"read", isc_tpb_read}, {"write", isc_tpb_write},
    {"concurrency", isc_tpb_concurrency}, {"consistency", isc_tpb_consistency},
    {"autocommit", isc_tpb_autocommit}, {"no_auto_undo", isc_tpb_no_auto_undo},
};

} // namespace

// The count of exceptions in flight is taken here so the destructor can spot a new one: built
// during cleanup with a count of 1, the object may still commit if the count is 1 when it dies,
// but rolls back at 2.
Transaction::Transaction(Database* database, QString name)
    : Name(std::move(name)), DefaultDatabase(database), d(std::make_unique<Impl>()),
      uncaught_(std::uncaught_exceptions())
{
    if (database)
        database->RegisterTransaction(this);
    d->registeredWith = database;
}

Transaction::~Transaction()
{
    try {
        if (InTransaction()) {
            // a failure is unwinding the work that used it: what it left half done is not committed
            const bool unwinding = std::uncaught_exceptions() > uncaught_;
            // CommitRetaining also ends in a full Commit here, as the object that would hold the
            // retained transaction is going away.
            if (!unwinding &&
                (DefaultAction == TransactionAction::Commit || DefaultAction == TransactionAction::CommitRetaining))
                Commit();
            else
                Rollback();
        }
    } catch (...) {
        // a destructor must not throw; what could not be committed is rolled back
        try {
            if (InTransaction())
                Rollback();
        } catch (...) {
        }
    }
    d->tr.reset();
    // Loops over a copy, because a Close that leads to DetachDataSet would erase from the list
    // being walked.
    for (DataSet* ds : std::vector<DataSet*>(d->datasets))
        ds->Close();
    if (d->registeredWith)
        d->registeredWith->UnregisterTransaction(this);
}

void Transaction::StartTransaction()
{
    if (InTransaction())
        throw EDatabaseError("Transaction is active");
    if (!DefaultDatabase)
        throw EDatabaseError("Database not assigned");
    IAttachment* att = DefaultDatabase->Handle();
    // DefaultDatabase may have changed since construction or the last start, so the registration
    // moves to the new one first.
    if (d->registeredWith != DefaultDatabase) {
        if (d->registeredWith)
            d->registeredWith->UnregisterTransaction(this);
        DefaultDatabase->RegisterTransaction(this);
        d->registeredWith = DefaultDatabase;
    }
    std::vector<unsigned char> tpb{isc_tpb_version3};
    for (const QString& p : Params) {
        // Case, outer spaces and the prefix are optional: " isc_tpb_NoWait " becomes "nowait".
        // Blank entries are skipped.
        QString name = p.trimmed().toLower();
        if (name.startsWith("isc_tpb_"))
            name = name.mid(8);
        if (name.isEmpty())
            continue;
        auto it = std::find_if(std::begin(tpbItems), std::end(tpbItems),
                               [&](const TpbItem& i) { return name == QLatin1String(i.name); });
        if (it == std::end(tpbItems))
            throw EDatabaseError(QString("Unknown transaction parameter '%1'").arg(name));
        tpb.push_back(it->tag);
    }
    // The buffer begins with its version byte, so a size of 1 means no parameter was added, and
    // zero length with null asks for the server's defaults. Two parameters give 3 bytes.
    fb::Call([&](fb::Status* st) {
        d->tr.reset(att->startTransaction(st, tpb.size() > 1 ? unsigned(tpb.size()) : 0u,
                                          tpb.size() > 1 ? tpb.data() : nullptr));
    }, DefaultDatabase->Secret());
}

namespace {

// Borrowed from the caller of SetStatementLog, so the vector must stay alive until another log or
// null is set.
std::vector<LoggedRun>* statementLog = nullptr;

void LogEnd(const Transaction& tr, LoggedRun::Kind kind)
{
    if (!statementLog)
        return;
    LoggedRun r;
    r.kind = kind;
    r.transaction = &tr;
    r.transactionParams = tr.Params;
    statementLog->push_back(std::move(r));
}

// A hard end: the datasets bound to the transaction are closed first (their cursors die with it).
template <class End>
void HardEnd(fb::Ref<ITransaction>& tr, std::vector<DataSet*>& datasets, const QString& secret, End end)
{
    // Tested before the loop, so a call without an active transaction throws and leaves the
    // datasets open.
    if (!tr)
        throw EDatabaseError("Transaction is not active");
    for (DataSet* ds : std::vector<DataSet*>(datasets))
        ds->Close();
    fb::Call([&](fb::Status* st) { tr.End([&](ITransaction* t) { end(st, t); }); }, secret);
}

} // namespace

void Transaction::Commit()
{
    // DefaultDatabase can be null with a transaction active: if it was switched after the start,
    // ForgetDatabase for the new database clears it but keeps the handle.
    HardEnd(d->tr, d->datasets, DefaultDatabase ? DefaultDatabase->Secret() : QString(),
            [](fb::Status* st, ITransaction* tr) { tr->commit(st); });
    LogEnd(*this, LoggedRun::Commit);
}

void Transaction::Rollback()
{
    HardEnd(d->tr, d->datasets, DefaultDatabase ? DefaultDatabase->Secret() : QString(),
            [](fb::Status* st, ITransaction* tr) { tr->rollback(st); });
    LogEnd(*this, LoggedRun::Rollback);
}

void Transaction::CommitRetaining()
{
    if (!d->tr)
        throw EDatabaseError("Transaction is not active");
    fb::CallMasked([&](fb::Status* st) { d->tr->commitRetaining(st); }, [this] { return DefaultDatabase->Secret(); });
    LogEnd(*this, LoggedRun::CommitRetaining);
}

void Transaction::RollbackRetaining()
{
    if (!d->tr)
        throw EDatabaseError("Transaction is not active");
    fb::Call([&](fb::Status* st) { d->tr->rollbackRetaining(st); }, DefaultDatabase->Secret());
    LogEnd(*this, LoggedRun::RollbackRetaining);
}

void SetStatementLog(std::vector<LoggedRun>* log) { statementLog = log; }

std::vector<LoggedRun>* StatementLog() { return statementLog; }

bool Transaction::InTransaction() const { return bool(d->tr); }

// Can throw whatever StartTransaction throws. The pointer stays owned by this object, so callers
// must not release it.
ITransaction* Transaction::Handle()
{
    if (!d->tr)
        StartTransaction();
    return d->tr.get();
}

void Transaction::AttachDataSet(DataSet* ds)
{
    if (std::find(d->datasets.begin(), d->datasets.end(), ds) == d->datasets.end())
        d->datasets.push_back(ds);
}

void Transaction::DetachDataSet(DataSet* ds) { std::erase(d->datasets, ds); }

void Transaction::ForgetDatabase(Database* database)
{
    // The handle is dropped with no commit or rollback call, and the cleared registration keeps
    // the destructor from calling a database that is gone.
    if (d->registeredWith == database) {
        d->registeredWith = nullptr;
        d->tr.reset();
    }
    if (DefaultDatabase == database)
        DefaultDatabase = nullptr;
}

} // namespace db
