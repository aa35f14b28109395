#pragma once
// Server services over the Firebird services API: backup, restore, validation, statistics, log, users.
#include <QString>
#include <QStringList>
#include <QList>

namespace db {

struct UserInfo {
    QString UserName, FirstName, MiddleName, LastName;
    bool Admin = false;
};

class Services {
public:
    // Server "" = the embedded engine (where Firebird allows the service there), else "host" or "host/port".
    QString ServerName;
    QString UserName = "SYSDBA";
    QString Password;                                 // never traced

    QString Backup(const QString& databasePath, const QString& backupFile);            // returns the service's report
    QString Restore(const QString& backupFile, const QString& databasePath, bool replace = false);
    QString Validate(const QString& databasePath);                                     // "" when no fault found
    QString Statistics(const QString& databasePath);
    QString ServerLog();
    void AddUser(const UserInfo& user, const QString& password);
    void ModifyUser(const UserInfo& user, const QString& newPassword = {});         // empty = password unchanged
    void DeleteUser(const QString& userName);
    QList<UserInfo> ListUsers();
};

} // namespace db
