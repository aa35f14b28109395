/*
 * Finds, starts and watches outside programs, and hands documents to the desktop. StartDetached
 * and RunAndWait both turn the program name into a full path first and throw EOSError when that
 * fails or the start does. RunAndWait blocks the calling thread until the program ends or its time
 * runs out, while StartDetached lets go at once. OpenDocument works differently: it builds a URL,
 * passes it to the replaceable function held by DocumentOpener, and reports trouble through its
 * result and a callback.
 */
#include "platform/os/Process.h"

#include "platform/os/Errors.h"

#include <QCoreApplication>
#include <QObject>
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

// One pass over the characters with two flags. The text lp "a ""b""" gives the program lp and the
// single argument a "b". A backslash has no special meaning here.
CommandLine SplitCommandLine(const QString& line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    // Tells an empty quoted argument from no argument: x "" yields one empty argument, while
    // trailing blanks yield none.
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == '"') {
            // A doubled quote counts as a literal one only inside quotes; the extra step of i
            // skips its second half, which would otherwise close the group.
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
    // The last word has no blank after it to push it, so it is added here.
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
    // A name with a slash is taken as a path, relative to the current folder if not absolute, and
    // PATH is not searched for it.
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
    // Starting has its own limit of at least one second: with timeoutMs 200 the start may take
    // 1000 ms, and the wait below then gets its own 200 ms.
    if (!process.waitForStarted(timeoutMs < 0 ? 30000 : std::max(timeoutMs, 1000)))
        throw EOSError(QString("Não foi possível iniciar o programa %1: %2").arg(program, process.errorString()));
    if (!input.isEmpty())
        process.write(input);
    // Closing the channel gives the program its end of input once the written bytes are through;
    // without it, one that reads to the end would wait until the time-out.
    process.closeWriteChannel();

    ProcessResult result;
    if (!process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
        // waitForFinished also returns false when the process has already ended, so the state
        // decides whether this was a real time-out.
        result.timedOut = process.state() != QProcess::NotRunning;
        if (result.timedOut) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // A killed process also reports CrashExit, so a time-out is ruled out first and the two flags
    // are never both true.
    result.crashed = !result.timedOut && process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.timedOut || result.crashed ? -1 : process.exitCode();
    // Read after the end, so a program killed at the time-out still returns what it had written
    // until then.
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

namespace {

// xdg-open's codes, as its manual gives them.
QString OpenerFailure(int code)
{
    switch (code) {
    case 1: return QStringLiteral("o endereço ou o arquivo não foi aceito pelo abridor da área de trabalho");
    case 2: return QStringLiteral("o arquivo não existe");
    case 3: return QStringLiteral("nenhum programa deste computador abre este tipo de arquivo");
    case 4: return QStringLiteral("o programa que abre este tipo de arquivo falhou");
    default: return QString("o abridor da área de trabalho terminou com o código %1").arg(code);
    }
}

// xdg-open watched until it ends. Where the desktop has no opener of its own it waits for the application it
// started, so the watch is kept while the program runs; an application still open when the program ends stays.
bool XdgOpen(const QUrl& url, std::function<void(const QString&)> failed)
{
    const QString program = FindProgram(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        // Here and when the start fails, the callback runs before this function returns, not later
        // on the event loop.
        if (failed) failed(QStringLiteral("o abridor da área de trabalho (xdg-open) não está instalado"));
        return false;
    }
    // The object must outlive this call to watch the opener, so it belongs to the application and
    // deletes itself when the process finishes.
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(program);
    p->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // Connected before the start, so even an opener that ends at once is noticed.
    QObject::connect(p, &QProcess::finished, p, [p, failed](int code, QProcess::ExitStatus status) {
        if (failed && (status != QProcess::NormalExit || code != 0))
            failed(status == QProcess::NormalExit ? OpenerFailure(code)
                                                  : QStringLiteral("o abridor da área de trabalho parou"));
        p->deleteLater();
    });
    p->start();
    if (!p->waitForStarted(10000)) {
        if (failed) failed(QStringLiteral("o abridor da área de trabalho (xdg-open) não pôde ser iniciado"));
        // A process that never started emits no finished signal, so the handler above would not
        // release the object.
        p->deleteLater();
        return false;
    }
    return true;
}

} // namespace

std::function<bool(const QUrl&, std::function<void(const QString&)>)>& DocumentOpener()
{
    // Returned by reference, so an assignment by a caller replaces the opener for later
    // OpenDocument calls.
    static std::function<bool(const QUrl&, std::function<void(const QString&)>)> opener = XdgOpen;
    return opener;
}

bool OpenDocument(const QString& pathOrUrl, std::function<void(const QString&)> failed)
{
    if (pathOrUrl.trimmed().isEmpty())
        return false;
    // Text without "://" or a leading "mailto:" is a file path, made absolute because the opener
    // may need more than a name relative to our folder.
    const QUrl url = pathOrUrl.contains("://") || pathOrUrl.startsWith("mailto:")
                         ? QUrl(pathOrUrl)
                         : QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
    // Blank text, an invalid URL or an emptied opener gives false without calling the callback.
    return url.isValid() && DocumentOpener() && DocumentOpener()(url, std::move(failed));
}

ProcessResult RunAndWait(const CommandLine& command, int timeoutMs, const QString& workingFolder)
{
    // No input is passed on, so the program finds its standard input already at the end.
    return RunAndWait(command.program, command.arguments, timeoutMs, workingFolder);
}

} // namespace os
