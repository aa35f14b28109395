#pragma once
// Runs a text of statements separated by a terminator; "SET TERM" changes the terminator.
#include <QString>
#include <functional>
#include <QStringList>

namespace db {

class Database;
class Transaction;

class Script {
public:
    Script(Database* database = nullptr, Transaction* transaction = nullptr);
    Database* DatabaseRef = nullptr;
    Transaction* TransactionRef = nullptr;           // the connection's DefaultTransaction when none
    QString Terminator = ";";
    bool AutoDDL = true;                              // commit-retain after each DDL statement
    // Called before each statement is run (for traces).
    std::function<void(const QString& statement)> OnStatement;

    // Runs every statement in order; stops at the first failure and rethrows it (EIBError) with
    // FailedStatement set to the statement that failed.
    void ExecuteScript(const QString& text);
    QString FailedStatement;
    int StatementsRun = 0;

    // Splits a script into its statements (comments kept inside statements, SET TERM applied).
    static QStringList Split(const QString& text, const QString& terminator = ";");
};

} // namespace db
