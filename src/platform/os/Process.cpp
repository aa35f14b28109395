#include "platform/os/Process.h"

#include "platform/os/Errors.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace os {

namespace {

// A missing program is told apart from one that would not start, so the user knows what to install.
QString ResolveOrThrow(const QString& program)
{
    if (program.trimmed().isEmpty())
        throw EOSError("Nenhum programa informado.");
    const QString path = FindProgram(program);
    if (path.isEmpty())
        throw EOSError(QString("Programa não encontrado: %1").arg(program));
    return path;
}

} // namespace

CommandLine SplitCommandLine(const QString& line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == '"') {
                word += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            inWord = true;
        } else if (!quoted && c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        throw EOSError(QString("Aspas não fechadas na linha de comando: %1").arg(line));
    if (inWord)
        words << word;
    if (words.isEmpty())
        throw EOSError("Linha de comando vazia.");
    CommandLine command;
    command.program = words.takeFirst();
    command.arguments = words;
    return command;
}

QString FindProgram(const QString& program)
{
    if (program.contains('/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

qint64 StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    const QString path = ResolveOrThrow(program);
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // A detached program has no one reading its chatter; it must not land on our console or log.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        throw EOSError(QString("Não foi possível iniciar o programa %1.").arg(program));
    return pid;
}

qint64 StartDetached(const CommandLine& command, const QString& workingFolder)
{
    return StartDetached(command.program, command.arguments, workingFolder);
}

ProcessResult RunAndWait(const QString& program, const QStringList& arguments, int timeoutMs,
                         const QString& workingFolder, const QByteArray& input)
{
    const QString path = ResolveOrThrow(program);
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(path, arguments);
    if (!process.waitForStarted(timeoutMs < 0 ? 30000 : std::max(timeoutMs, 1000)))
        throw EOSError(QString("Não foi possível iniciar o programa %1: %2").arg(program, process.errorString()));
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();

    ProcessResult result;
    if (!process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
        result.timedOut = process.state() != QProcess::NotRunning;
        if (result.timedOut) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    result.crashed = !result.timedOut && process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.timedOut || result.crashed ? -1 : process.exitCode();
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

bool OpenDocument(const QString& pathOrUrl)
{
    if (pathOrUrl.trimmed().isEmpty())
        return false;
    const QUrl url = pathOrUrl.contains("://") || pathOrUrl.startsWith("mailto:")
                         ? QUrl(pathOrUrl)
                         : QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
    return url.isValid() && QDesktopServices::openUrl(url);
}

ProcessResult RunAndWait(const CommandLine& command, int timeoutMs, const QString& workingFolder)
{
    return RunAndWait(command.program, command.arguments, timeoutMs, workingFolder);
}

} // namespace os
