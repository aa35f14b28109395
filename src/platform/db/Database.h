#pragma once
// A connection to one Firebird database over the OO API (embedded engine for a path, server for "host:path").
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace Firebird { class IAttachment; class IMaster; class IStatus; class IUtil; }

namespace db {

class Transaction;
class DataSet;

class Database {
public:
    explicit Database(QString name = {});
    ~Database();                                       // closes the connection
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString Name;
    // "path" (embedded), "host:path" or "host/port:path" (server).
    QString DatabaseName;
    // "user_name=SYSDBA", "password=...", "sql_role_name=...", "lc_ctype=ISO8859_1". Never traced.
    // lc_ctype is ISO8859_1 when not given.
    QStringList Params;
    // Dialect the connection speaks; Open switches it to the database's own dialect when they differ.
    int SQLDialect = 3;
    Transaction* DefaultTransaction = nullptr;

    std::function<void(Database&)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

    void Open();                                       // BeforeConnect, attach, AfterConnect
    void Close();                                      // BeforeDisconnect, ends transactions (rollback), detach, AfterDisconnect
    bool Connected() const;
    void SetConnected(bool connected);

    QString ParamValue(const QString& name) const;     // value of "name=value" in Params, "" when absent
    void SetParam(const QString& name, const QString& value);

    // Creates DatabaseName with Params' user and password, and stays connected to it.
    void CreateDatabase(int dialect = 3, int pageSize = 8192, const QString& charset = "ISO8859_1");
    void DropDatabase();                               // connected database is removed

    int DBSQLDialect() const;                          // dialect of the database itself
    QString ServerVersion() const;                     // e.g. "LI-V3.0.11.33703 Firebird 3.0"
    QStringList UserNames() const;                     // user names of the current attachments
    int AttachmentCount() const;
    // Records this attachment has read of each table since it attached, by the table's relation id: in table
    // order (sequential) and through an index.
    struct TableReads {
        qint64 sequential = 0, indexed = 0;
    };
    std::map<int, TableReads> TableReadCounts() const;

    // Runs one statement with no result set (DDL, DML) in the transaction given, or a transaction of its own
    // that is committed at once. No parameters are parsed: PSQL bodies pass as written.
    void ExecuteImmediate(const QString& sql, Transaction* transaction = nullptr);

    // ---- used by the data layer itself
    Firebird::IAttachment* Handle() const;             // EDatabaseError "Database not connected" when closed
    void RegisterTransaction(Transaction* t);
    void UnregisterTransaction(Transaction* t);
    // Objects holding server handles of this attachment (prepared statements) drop them before it detaches.
    void RegisterClient(void* key, std::function<void()> release);
    void UnregisterClient(void* key);
    bool Utf8() const;                                 // the connection's text is UTF-8 (else Latin-1)
    QString Secret() const;                            // the password, to be masked out of messages

private:
    void LeParams() const;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The Firebird master interface of the process.
Firebird::IMaster* Master();
// Shuts the client library and the embedded engine down (every attachment closed, its threads ended), as a
// process must before it ends on a signal; errors are ignored: the process is ending.
void ShutdownEngine(unsigned timeoutMs = 3000);

} // namespace db
