#pragma once
// Outside programs, always started without a shell: a program and its argument list.
#include <QByteArray>
#include <QUrl>
#include <functional>
#include <QString>
#include <QStringList>

namespace os {

// A program with its arguments, as a setting holds it.
struct CommandLine {
    QString program;        // path or name looked up on PATH
    QStringList arguments;  // passed as they are, never through a shell
};

// Splits a command line into program and arguments: blanks separate, double quotes group ("a b" is one
// argument, "" inside quotes is a quote); throws EOSError on an unclosed quote or an empty line.
CommandLine SplitCommandLine(const QString& line);

// How a waited process ended.
struct ProcessResult {
    int exitCode = -1;       // the program's exit status (-1 when it crashed or was killed)
    bool timedOut = false;   // true when the time-out ran out and the process was killed
    bool crashed = false;    // true when it ended by a signal
    QByteArray output;       // standard output
    QByteArray errors;       // standard error
};

// Starts the program detached and returns its process id; throws EOSError when it cannot be started
// ("Programa não encontrado: <program>" when missing). The child is not waited for.
qint64 StartDetached(const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {});
// StartDetached of a split command line.
qint64 StartDetached(const CommandLine& command, const QString& workingFolder = {});

// Starts the program, waits up to timeoutMs (-1 = no limit) and returns how it ended; a process still running
// at the time-out is killed (timedOut = true). Throws EOSError when it cannot be started.
ProcessResult RunAndWait(const QString& program, const QStringList& arguments = {}, int timeoutMs = 30000,
                         const QString& workingFolder = {}, const QByteArray& input = {});
// RunAndWait of a split command line.
ProcessResult RunAndWait(const CommandLine& command, int timeoutMs = 30000, const QString& workingFolder = {});

// Opens a file or URL with the user's default application (the desktop's opener, xdg-open); false when it could
// not be handed over. The opener tells only later that it found no application for it (xdg-open's code 3 "no method
// available", its code 4 for a file it cannot open): `failed` then runs on the event loop with the reason, in the
// user's words.
bool OpenDocument(const QString& pathOrUrl, std::function<void(const QString& why)> failed = {});
// Who hands a document to the desktop: the watched xdg-open by default. Tests install a recording stand-in.
std::function<bool(const QUrl&, std::function<void(const QString&)>)>& DocumentOpener();

// The full path of a program found on PATH (or the path itself when it is executable); "" when absent.
QString FindProgram(const QString& program);

} // namespace os
