#pragma once
// Server services over the Firebird services API: backup, restore, validation, statistics, log, users.
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>
#include <functional>

namespace db {

struct UserInfo {
    QString UserName, FirstName, MiddleName, LastName;
    bool Admin = false;
};

// What the server tells of itself without running an action.
struct ServerProperties {
    int Attachments = 0, Databases = 0;
    QStringList AttachedFiles;
    QString BaseFolder, LockFolder, MessageFolder, SecurityDatabase;
    QList<QPair<int, int>> Configuration;       // key number, value (the server may send none)
    QString ServerVersion, Implementation;
    int ServiceVersion = 0;
};

class Services {
public:
    // Server "" = the embedded engine (where Firebird allows the service there), else "host" or "host/port".
    QString ServerName;
    QString UserName = "SYSDBA";
    QString Password;                                 // never traced

    // ---- options of the next runs
    // backup
    bool IgnoreChecksums = false, IgnoreLimbo = false, NoGarbageCollection = false, NonTransportable = false;
    int BlockingFactor = 0;                           // 0: the server's
    // restore (0: the server's)
    int PageSize = 0, PageBuffers = 0;
    // validation: the full check of every page (needs the database to itself) instead of the online one
    bool FullValidation = false;
    // each output line as the service writes it (the report is returned as well)
    std::function<void(const QString&)> OnLine;

    QString Backup(const QString& databasePath, const QString& backupFile);            // returns the service's report
    QString Restore(const QString& backupFile, const QString& databasePath, bool replace = false);
    QString Validate(const QString& databasePath);                                     // "" when no fault found
    QString Statistics(const QString& databasePath);
    QString ServerLog();
    ServerProperties Properties();
    // Forced shutdown after `seconds` (only the owner and SYSDBA may attach meanwhile), and back online.
    void Shutdown(const QString& databasePath, int seconds = 0);
    void Online(const QString& databasePath);
    // The database's own cache size in pages, kept in its header (0: the server's default).
    void SetPageBuffers(const QString& databasePath, int pages);
    void AddUser(const UserInfo& user, const QString& password);
    void ModifyUser(const UserInfo& user, const QString& newPassword = {});         // empty = password unchanged
    void DeleteUser(const QString& userName);
    QList<UserInfo> ListUsers();
};

} // namespace db
