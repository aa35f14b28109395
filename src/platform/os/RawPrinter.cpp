/*
 * Resolves a printer name to a file or a CUPS queue and sends it raw bytes. Send asks Target first
 * and branches on the prefix it returns; failures in either branch, or an empty target, end in the
 * same EOSError naming the printer.
 */
#include "platform/os/RawPrinter.h"
#include "platform/os/Errors.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

namespace os {

namespace {

[[noreturn]] void NaoAbriu(const QString& name)
{
    throw EOSError(QString("Não foi possível abrir a impressora %1.").arg(name));
}

} // namespace

QString RawPrinter::Target(const QString& name)
{
    const QString nome = name.trimmed();
    if (nome.isEmpty()) return {};
    const QVariant v = ReadSetting("Impressoras/Dispositivos");
    QStringList entries = v.toStringList();
    // A setting that is not a list is split here: "A=file:/x;B=cups:Q" gives two entries.
    if (entries.size() <= 1) entries = v.toString().split(QRegularExpression("[;\\r\\n]+"), Qt::SkipEmptyParts);
    for (const QString& e : entries) {
        const int eq = e.indexOf('=');
        // The first match wins, ahead of the forms below. Only the first "=" separates, so a path
        // may contain others.
        if (eq > 0 && e.left(eq).trimmed().compare(nome, Qt::CaseInsensitive) == 0) return e.mid(eq + 1).trimmed();
    }
    if (nome.startsWith("file:", Qt::CaseInsensitive) || nome.startsWith("cups:", Qt::CaseInsensitive)) return nome;
    if (QDir::isAbsolutePath(nome)) return "file:" + nome;
    for (const QString& p : PrinterNames())
        if (p.compare(nome, Qt::CaseInsensitive) == 0) return "cups:" + p;
    return {};
}

void RawPrinter::Send(const QString& name, const QByteArray& bytes)
{
    const QString target = Target(name);
    if (target.startsWith("file:", Qt::CaseInsensitive)) {
        QFile f(target.mid(5));
        // The flush brings out write errors still hidden by buffering.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            NaoAbriu(name);
        return;
    }
    if (target.startsWith("cups:", Qt::CaseInsensitive)) {
        // Only a queue of the station: a name typed by the user never reaches lp as an option.
        const QString queue = target.mid(5);
        // lp would read a leading "-" as an option.
        if (queue.isEmpty() || queue.startsWith('-')) NaoAbriu(name);
        QProcess lp;
        lp.start("lp", {"-d", queue, "-o", "raw"});
        if (!lp.waitForStarted(10000)) NaoAbriu(name);
        lp.write(bytes);
        // Ends the job's data; lp reads its input to the end.
        lp.closeWriteChannel();
        if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
            NaoAbriu(name);
        return;
    }
    NaoAbriu(name);
}

} // namespace os
