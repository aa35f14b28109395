#pragma once
// Who and where the station is: computer and user names, the program folder, the running executable.
#include <QString>

namespace os {

// The computer's host name ("" when the system does not say).
QString ComputerName();
// The operating-system user running the program (login name).
QString UserName();

// The program folder (sCaminhoSistema): the folder of the loaded module library, without a trailing "/".
QString ProgramFolder();
// Points the program folder elsewhere (tests: a temporary folder); "" goes back to the module's folder.
void SetProgramFolder(const QString& folder);

// The folder the station writes its own files in (prints saved as PDF and such): the program folder unless
// SetDataFolder chose another (an installed tree writes in the user's data folder).
QString DataFolder();
// Points the data folder elsewhere; "" goes back to the program folder.
void SetDataFolder(const QString& folder);

// The user's XDG base folders ($XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_STATE_HOME; ~/.config, ~/.local/share and
// ~/.local/state when unset or not absolute), without a trailing "/".
enum class XdgKind { Config, Data, State };
QString XdgFolder(XdgKind kind);

// Finds `relativePath` under `folder` comparing every component case-insensitively ("uFol.txt" finds "Ufol.txt");
// when nothing matches, the path as given (under `folder`), so a writer creates it with that name.
QString FindFileNoCase(const QString& folder, const QString& relativePath);
// FindFileNoCase in the program folder; "\" in the name is read as "/".
QString ProgramFile(const QString& name);
// True when ProgramFile(name) exists.
bool ProgramFileExists(const QString& name);

// The running executable's base name, upper-cased, without extension ("SISTEMA", "NFCE", "MORAGENT").
QString ExecutableName();
// Pretends another executable name (tests of NFCE/MORAGENT start-ups); "" goes back to the real one.
void SetExecutableName(const QString& name);
// True when the running executable is `exeName`, given with or without ".EXE" ("SISTEMA.EXE" or "SISTEMA").
bool RunningAs(const QString& exeName);

} // namespace os
