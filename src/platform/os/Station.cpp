/*
 * Answers where the program lives, where it writes and under which name it runs, and finds files
 * on a case-sensitive disk by names typed in any case. Three override strings, guarded by one
 * mutex, win over the detected values while they are not empty. The getters hold the lock just
 * long enough to copy an override and drop it before going on, because DataFolder calls
 * ProgramFolder and the mutex is not recursive. Folders are kept without a trailing slash so that
 * "/" and a name can be appended.
 */
#include "platform/os/Station.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSysInfo>
#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>
#include <QFile>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace os {

namespace {

QMutex stationMutex;
QString programFolderOverride;
QString dataFolderOverride;
QString executableNameOverride;

// Any address inside this library tells dladdr which file it was loaded from.
QString LibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) && info.dli_fname && *info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    // applicationDirPath needs an application object; before one exists the current folder has to
    // do.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString WithoutTrailingSlash(QString folder)
{
    // The size test keeps the root "/" from becoming an empty string.
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

} // namespace

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString UserName()
{
    // The login name comes from the effective user id; $USER is read when the password database
    // has no entry for it.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString ProgramFolder()
{
    {
        QMutexLocker lock(&stationMutex);
        if (!programFolderOverride.isEmpty())
            return programFolderOverride;
    }
    // Worked out once, on the first call without an override, so a later change of the current
    // folder does not move it.
    static const QString folder = WithoutTrailingSlash(LibraryFolder());
    return folder;
}

void SetProgramFolder(const QString& folder)
{
    QMutexLocker lock(&stationMutex);
    programFolderOverride = folder.isEmpty() ? QString() : WithoutTrailingSlash(QDir(folder).absolutePath());
}

QString DataFolder()
{
    {
        QMutexLocker lock(&stationMutex);
        if (!dataFolderOverride.isEmpty())
            return dataFolderOverride;
    }
    return ProgramFolder();
}

void SetDataFolder(const QString& folder)
{
    QMutexLocker lock(&stationMutex);
    dataFolderOverride = folder.isEmpty() ? QString() : WithoutTrailingSlash(QDir(folder).absolutePath());
}

QString XdgFolder(XdgKind kind)
{
    static const char* const variables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
    static const char* const defaults[] = {"/.config", "/.local/share", "/.local/state"};
    // The enum value indexes both arrays, so a new kind needs an entry at the same position in
    // each.
    const int i = int(kind);
    // a relative value is invalid by the base-directory rules and is ignored
    const QString value = qEnvironmentVariable(variables[i]);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return WithoutTrailingSlash(value);
    return QDir::homePath() + defaults[i];
}

QString FindFileNoCase(const QString& folder, const QString& relativePath)
{
    QString path = QString(relativePath).replace('\\', '/');
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QString current = WithoutTrailingSlash(folder);
    // Once a component has no match, the rest is appended as given without reading the disk: with
    // just "Sub" under the folder, "sub\New\a.txt" gives "Sub/New/a.txt".
    bool matching = true;
    for (const QString& part : parts) {
        const QString exact = current + '/' + part;
        // An exact name wins over one that differs in case, and saves listing the folder.
        if (!matching || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        // The Parts name files with whatever case the author typed; the disk may hold another.
        QString found;
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty()) {
            matching = false;
            current = exact;
        } else {
            current += '/' + found;
        }
    }
    return current;
}

QString ProgramFile(const QString& name)
{
    return FindFileNoCase(ProgramFolder(), name);
}

bool ProgramFileExists(const QString& name)
{
    return QFileInfo::exists(ProgramFile(name));
}

QString ExecutableName()
{
    {
        QMutexLocker lock(&stationMutex);
        if (!executableNameOverride.isEmpty())
            return executableNameOverride;
    }
    QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                : QFileInfo("/proc/self/exe").symLinkTarget();
    return QFileInfo(path).completeBaseName().toUpper();
}

void SetExecutableName(const QString& name)
{
    QString upper = name.toUpper();
    if (upper.endsWith(".EXE"))
        upper.chop(4);
    QMutexLocker lock(&stationMutex);
    executableNameOverride = upper;
}

bool RunningAs(const QString& exeName)
{
    QString wanted = exeName.trimmed().toUpper();
    if (wanted.endsWith(".EXE"))
        wanted.chop(4);
    return !wanted.isEmpty() && ExecutableName() == wanted;
}

} // namespace os
