#pragma once
// A record of what runs on the server while one is kept: every statement executed or opened (its positional
// text, its values, the rows read from its cursor) and every end of a transaction, on any connection. Tools
// and benchmarks replay a routine's own statements with it; nothing is recorded while no log is set.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

namespace db {

class Transaction;

struct LoggedRun {
    enum Kind { Execute, Cursor, Commit, CommitRetaining, Rollback, RollbackRetaining };
    Kind kind = Execute;
    const Transaction* transaction = nullptr;   // identifies the transaction; never dereferenced by the log
    QString connection;                         // the Name of the connection it ran on
    QStringList transactionParams;              // its parameters, as the replay starts it
    QString sql;                                // "?" for each parameter
    QVector<QVariant> values;
    int rows = 0;                               // rows fetched from the cursor
};

// Appends every run to `log` from now on (nullptr: stops).
void SetStatementLog(std::vector<LoggedRun>* log);
std::vector<LoggedRun>* StatementLog();

} // namespace db
