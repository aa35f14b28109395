#pragma once
// The embedded engine's lock folder (FIREBIRD_LOCK) and temporary folder (FIREBIRD_TMP) of the user who runs the
// program. The engine's default lock folder (/tmp/firebird) belongs to whoever used the engine first since the
// machine started, and every other account is refused it; so each account gets folders of its own. The accounts
// that can open the Firebird server's data files (root, the server's account "firebird" and the members of its
// group) keep the default one, which the server uses too: one database file must never be opened under two lock
// tables. The engine reads them at its first attach, not when its library is loaded.
#include <QString>

namespace db {

struct EngineFolders {
    QString lock;        // FIREBIRD_LOCK as set ("" where the server's folder is kept)
    QString temporary;   // FIREBIRD_TMP as set ("" where the default is kept)
    QString failure;     // why a folder could not be made ("" when all went well)
};

// Sets FIREBIRD_LOCK and FIREBIRD_TMP in the process environment for the user who runs it, making the folders
// (mode 0700). A variable already set is left as it is. Call before the first attach: the engine reads them once.
// The lock folder is in the user's runtime folder ($XDG_RUNTIME_DIR, or /run/user/UID where it is the user's),
// else in his cache folder ($XDG_CACHE_HOME or ~/.cache); the temporary folder is in his cache folder.
EngineFolders PrepareEngineFolders();

// True for an account that keeps the engine's default lock folder, the server's (see above).
bool SharesServerLockFolder();

} // namespace db
