#include "platform/os/Office.h"
#include "platform/os/Errors.h"
#include "platform/os/Process.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QUrl>

namespace os {

namespace {

int requests = 0;

// A profile of its own: a conversion never hands its work to an office the user has open, which would
// return before the file is written.
QString Perfil()
{
    static QTemporaryDir perfil(QDir::temp().filePath("mor3-office-XXXXXX"));
    return perfil.isValid() ? QUrl::fromLocalFile(perfil.path()).toString() : QString();
}

struct Formato {
    const char* nome;
    const char* filtroEntrada;   // how the office reads such a file
    const char* filtroSaida;     // and writes it
};
const Formato kFormatos[] = {
    {"rtf", "Rich Text Format", "rtf:Rich Text Format"},
    {"html", "HTML (StarWriter)", "html:HTML (StarWriter)"},
};
const Formato& FormatoDe(const QString& nome)
{
    for (const Formato& f : kFormatos)
        if (nome.compare(f.nome, Qt::CaseInsensitive) == 0)
            return f;
    throw EOSError("Formato de texto desconhecido: " + nome);
}

QString Converte(const QString& text, const Formato& de, const Formato& para)
{
    const QString office = FindProgram("soffice");
    if (office.isEmpty())
        throw EOSError("LibreOffice não encontrado.");
    QTemporaryDir dir;
    QFile in(dir.filePath(QString("texto.") + de.nome));
    if (!dir.isValid() || !in.open(QIODevice::WriteOnly))
        throw EOSError("Pasta temporária indisponível para a conversão do texto.");
    in.write(QString(de.nome) == "rtf" ? text.toLatin1() : text.toUtf8());
    in.close();
    QStringList args{"--headless", "--norestore", "--nologo", "--infilter=" + QString(de.filtroEntrada),
                     "--convert-to", para.filtroSaida, "--outdir", dir.path() + "/saida", in.fileName()};
    if (const QString perfil = Perfil(); !perfil.isEmpty())
        args.prepend("-env:UserInstallation=" + perfil);
    ++requests;
    const ProcessResult r = RunAndWait(office, args, 120000);
    QFile out(dir.filePath(QString("saida/texto.") + para.nome));
    if (!out.open(QIODevice::ReadOnly))
        throw EOSError(r.timedOut ? QString("O LibreOffice não respondeu.")
                                  : QString("O LibreOffice terminou com o código %1: %2")
                                        .arg(r.exitCode)
                                        .arg(QString::fromLocal8Bit(r.errors).trimmed()));
    const QByteArray bytes = out.readAll();
    return QString(para.nome) == "rtf" ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

} // namespace

QString OfficeConvert(const QString& text, const QString& from, const QString& to)
{
    static QHash<QString, QString> cache;
    const Formato& de = FormatoDe(from);
    const Formato& para = FormatoDe(to);
    const QString chave = QString(de.nome) + ">" + para.nome + "\n" + text;
    if (auto it = cache.constFind(chave); it != cache.constEnd())
        return *it;
    const QString r = Converte(text, de, para);
    cache.insert(chave, r);
    return r;
}

int OfficeRequests() { return requests; }

} // namespace os
