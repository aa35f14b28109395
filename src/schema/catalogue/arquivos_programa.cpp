/*
 * Finds a script file beside the program by name and runs its text in IBTransaction1.
 * ExecutarArquivoScript resolves the path, decodes the bytes and hands the text to the script
 * runner.
 */
#include "arquivos_programa.h"
#include "schema/Esquema.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <exception>
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace schema {

QString ArquivoDoPrograma(const QString& pasta, const QString& nome)
{
    const QDir dir(pasta);
    // When two names differ only in case, the first one listed wins.
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return {};
}

// Files written on the stations' own systems come in Latin-1; a UTF-8 file is read as such.
static QString LerTexto(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // One invalid sequence sends the whole file to Latin-1: "ção" stored as E7 E3 6F is not valid
    // UTF-8.
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

bool ExecutarArquivoScript(Esquema& e, const QString& pasta, const QString& nome)
{
    Rastro r(e, "ExecutarArquivoScript");
    const QString caminho = ArquivoDoPrograma(pasta, nome);
    QFile f(caminho);
    // A file that exists but cannot be opened ends like an absent one, with false and no
    // exception.
    if (caminho.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        r("Arquivo " + nome + " não encontrado em " + pasta + "; nada executado.");
        return false;
    }
    r("Executando " + caminho);
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    s.AutoDDL = true;
    try {
        if (!e.Ctx().IBTransaction1->InTransaction())
            e.Ctx().IBTransaction1->StartTransaction();
        s.ExecuteScript(LerTexto(f.readAll()));
    } catch (const std::exception& ex) {
        // Statements before the failing one may have changed tables, so the catalogue is dropped
        // here too.
        e.DescartarCatalogo();
        e.TratarExcecaoBanco("IBScriptExecuteError", &ex, s.FailedStatement);
        throw;
    }
    e.DescartarCatalogo();
    return true;
}

} // namespace schema
