/*
 * Gives the embedded engine lock and temporary folders that belong to the current user, by setting
 * its environment variables before the first attach. PrepareEngineFolders first leaves out the
 * accounts that share the server's lock folder, then picks the places and has MakeFolder create
 * and check them. The effective user id decides throughout.
 */
#include "platform/db/EngineFolders.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace db {

namespace {

// The Debian server's account and group.
constexpr const char* kServerAccount = "firebird";

// A folder of this user's only: absolute, a directory, owned by him.
bool OwnFolder(const QByteArray& path)
{
    // An unset variable arrives as an empty path and fails the first test, before stat is called.
    struct stat st {};
    return path.startsWith('/') && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid();
}

QByteArray HomeFolder()
{
    // A relative HOME is ignored, and the account database is asked instead.
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return home;
    const passwd* pw = ::getpwuid(::geteuid());
    return pw && pw->pw_dir ? QByteArray(pw->pw_dir) : QByteArray();
}

QByteArray CacheFolder()
{
    const QByteArray set = qgetenv("XDG_CACHE_HOME");
    if (set.startsWith('/'))
        return set;
    const QByteArray home = HomeFolder();
    return home.isEmpty() ? QByteArray() : home + "/.cache";
}

QByteArray RuntimeFolder()
{
    const QByteArray set = qgetenv("XDG_RUNTIME_DIR");
    // Ownership matters because sudo or su can keep the variable of another user's session.
    if (OwnFolder(set))
        return set;
    // a start without the session's environment (sudo, su, a service) finds the same folder as the desktop
    const QByteArray logind = "/run/user/" + QByteArray::number(::geteuid());
    return OwnFolder(logind) ? logind : QByteArray();
}

// Makes `path` and its parents, the last one 0700 and the user's; the reason when it cannot.
QString MakeFolder(const QByteArray& path)
{
    if (!QDir().mkpath(QFile::decodeName(path)))
        return QString("não foi possível criar a pasta %1: %2").arg(QFile::decodeName(path), std::strerror(errno));
    // mkpath also succeeds on a folder that already exists, perhaps made by another account, so
    // the owner is checked afterwards.
    if (!OwnFolder(path))
        return QString("a pasta %1 não pertence ao usuário que executa o programa").arg(QFile::decodeName(path));
    ::chmod(path.constData(), 0700);
    return {};
}

} // namespace

bool SharesServerLockFolder()
{
    const uid_t uid = ::geteuid();
    if (uid == 0)
        return true;
    if (const passwd* pw = ::getpwnam(kServerAccount); pw && pw->pw_uid == uid)
        return true;
    const group* gr = ::getgrnam(kServerAccount);
    if (!gr)
        return false;
    const gid_t gid = gr->gr_gid;
    // Checked apart from the list below, which need not include the effective group.
    if (::getegid() == gid)
        return true;
    // The first call only returns the count, to size the vector for the second.
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(n > 0 ? size_t(n) : 0);
    if (n > 0 && ::getgroups(n, groups.data()) == n)
        for (gid_t g : groups)
            if (g == gid)
                return true;
    return false;
}

EngineFolders PrepareEngineFolders()
{
    EngineFolders r;
    const bool lockSet = !qgetenv("FIREBIRD_LOCK").isEmpty(), tmpSet = !qgetenv("FIREBIRD_TMP").isEmpty();
    if ((lockSet && tmpSet) || SharesServerLockFolder())
        return r;
    const QByteArray cache = CacheFolder();
    if (cache.isEmpty()) {
        r.failure = "o usuário que executa o programa não tem pasta pessoal (HOME) para as pastas do Firebird";
        return r;
    }
    const QByteArray runtime = RuntimeFolder();
    // User 1000 gets a folder under /run/user/1000 when he owns it, else under his cache folder.
    const QByteArray lock = (runtime.isEmpty() ? cache : runtime) + "/mor3ug70/firebird";
    const QByteArray temporary = cache + "/mor3ug70/firebird-tmp";
    // Each variable is handled alone: if the temporary folder fails, FIREBIRD_LOCK stays set and
    // r.lock stays filled.
    if (!lockSet) {
        r.failure = MakeFolder(lock);
        if (!r.failure.isEmpty())
            return r;
        // Set only after the folder passed its checks, so a failure never points the engine at it.
        qputenv("FIREBIRD_LOCK", lock);
        r.lock = QFile::decodeName(lock);
    }
    if (!tmpSet) {
        r.failure = MakeFolder(temporary);
        if (!r.failure.isEmpty())
            return r;
        qputenv("FIREBIRD_TMP", temporary);
        r.temporary = QFile::decodeName(temporary);
    }
    return r;
}

} // namespace db
