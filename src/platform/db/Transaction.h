#pragma once
// A transaction on one connection. Several may be open at once on the same connection.
#include <QStringList>
#include <memory>
#include <QString>

namespace Firebird { class ITransaction; }

namespace db {

class Database;
class DataSet;

enum class TransactionAction { Commit, CommitRetaining, Rollback, RollbackRetaining };

class Transaction {
public:
    explicit Transaction(Database* database = nullptr, QString name = {});
    // Ends a transaction still active with DefaultAction (retaining forms commit/rollback), but with a rollback
    // when it is destroyed while an exception thrown after its construction unwinds the stack.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    QString Name;
    Database* DefaultDatabase = nullptr;
    // "read_committed", "rec_version", "no_rec_version", "nowait", "wait", "read", "write",
    // "concurrency", "consistency". Empty = concurrency, write, wait.
    QStringList Params;
    TransactionAction DefaultAction = TransactionAction::Commit;

    void StartTransaction();
    void Commit();                                    // closes the datasets bound to this transaction
    void CommitRetaining();                           // datasets stay open on their row
    void Rollback();                                  // closes the datasets bound to this transaction
    void RollbackRetaining();
    bool InTransaction() const;
    bool Active() const { return InTransaction(); }

    // ---- used by the data layer itself
    Firebird::ITransaction* Handle();                 // starts the transaction when not active
    void AttachDataSet(DataSet* ds);
    void DetachDataSet(DataSet* ds);
    void ForgetDatabase(Database* database);          // the connection object is being destroyed

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    int uncaught_;   // exceptions in flight when it was made
};

} // namespace db
