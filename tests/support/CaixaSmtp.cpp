/*
 * Runs a local mail sink as a child process for the lifetime of the object, writes an account file
 * that points to it, and reads back the messages it stored as files.
 */
#include "support/CaixaSmtp.h"
#include "core/uSessao.h"
#include <QDir>
#include <QFile>

namespace test {

CaixaSmtp::CaixaSmtp()
{
    servidor_.setProgram("/usr/bin/python3");
    servidor_.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/smtp_sink.py",
                            caixa_.path()});
    servidor_.start();
    if (!servidor_.waitForStarted(10000))
        return;
    // The sink's first output line is its port. The wait ends when a full line is there or after
    // ten seconds without output, in which case the empty text converts to 0.
    while (!servidor_.canReadLine() && servidor_.waitForReadyRead(10000)) {
    }
    porta_ = servidor_.readLine().trimmed().toInt();
}

CaixaSmtp::~CaixaSmtp()
{
    servidor_.kill();
    servidor_.waitForFinished(5000);
}

bool CaixaSmtp::GravaConta(const QString& arquivo, const QString& remetente, const QString& nome) const
{
    // Values are found by line position, so unused lines stay as empty entries.
    QStringList l(27);
    l[0] = "[Remetente]";
    l[1] = remetente;
    l[2] = "[SMTP]";
    l[3] = "127.0.0.1";
    l[7] = "usuario";
    l[9] = "segredo";
    l[12] = QString::number(porta_);
    l[13] = "[TLS]";
    l[14] = "Nenhum";
    l[16] = nome;
    l[24] = "N";
    return GravarLinhasArquivo(arquivo, l);
}

QStringList CaixaSmtp::Recebidas() const
{
    QStringList r;
    for (const QString& n : QDir(caixa_.path()).entryList({"*.eml"}, QDir::Files, QDir::Name)) {
        QFile f(QDir(caixa_.path()).filePath(n));
        if (f.open(QIODevice::ReadOnly))
            r << QString::fromUtf8(f.readAll());
    }
    return r;
}

} // namespace test
