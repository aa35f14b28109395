#include "FirebirdTeste.h"
#include "ModeloNovoBanco.h"
#include "platform/db/Database.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unistd.h>

#ifndef MOR3_FIREBIRD_RAIZ
#define MOR3_FIREBIRD_RAIZ ""
#endif

namespace test {

namespace {

constexpr const char* VARIAVEL_PASTA = "MOR3_FB_RAIZ_TESTE";

// Removes the files and links of a folder (not what the links point at), then the folder.
void Esvazia(const QString& caminho)
{
    QDir d(caminho);
    for (const QString& n : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QFile::remove(d.filePath(n));
    QDir().rmdir(caminho);
}

// The folder lives as long as the process that made it; a forked child that exits leaves it to its parent.
struct PastaDoProcesso {
    QString caminho;
    pid_t dono = 0;
    ~PastaDoProcesso()
    {
        if (caminho.isEmpty() || getpid() != dono)
            return;
        // the links are removed, never followed: they point at the machine's own folders
        Esvazia(caminho + "/intl");
        Esvazia(caminho);
    }
};

PastaDoProcesso& Pasta()
{
    static PastaDoProcesso p;
    return p;
}

// The machine's configuration folder: the one the client library would use.
QString RaizDaMaquina()
{
    const QString propria = qEnvironmentVariable("FIREBIRD");
    return propria.isEmpty() ? QString::fromUtf8(MOR3_FIREBIRD_RAIZ) : propria;
}

void CopiaPasta(const QString& origem, const QString& destino)
{
    if (!QDir().mkdir(destino))
        throw std::runtime_error("could not create the Firebird character set folder");
    const QDir o(origem);
    for (const QString& n : o.entryList(QDir::Files))
        if (!QFile::copy(o.filePath(n), destino + "/" + n))
            throw std::runtime_error("could not copy the Firebird character sets");
}

// The machine's firebird.conf with the security database replaced, and without the loopback provider: a
// local file the embedded engine cannot open (a missing database a test names) fails at once instead of
// being tried again through the loopback server, which answers a failed login only after seconds. Tests
// reach the server by its address.
void GravaConfiguracao(const QString& raiz, const QString& pasta, const QString& seguranca)
{
    QFile origem(raiz + "/firebird.conf");
    if (!origem.open(QIODevice::ReadOnly))
        throw std::runtime_error("could not read firebird.conf");
    static const QRegularExpression chave("^\\s*(SecurityDatabase|Providers)\\s*=",
                                          QRegularExpression::CaseInsensitiveOption);
    QByteArray texto;
    for (const QByteArray& linha : origem.readAll().split('\n'))
        if (!chave.match(QString::fromUtf8(linha)).hasMatch())
            texto += linha + '\n';
    texto += "SecurityDatabase = " + seguranca.toUtf8() + '\n';
    texto += "Providers = Remote, Engine12\n";
    QFile destino(pasta + "/firebird.conf");
    if (!destino.open(QIODevice::WriteOnly) || destino.write(texto) != texto.size())
        throw std::runtime_error("could not write the test firebird.conf");
}

// A security database that holds SYSDBA alone (its password is never used: embedded logins take none), made
// once per build and copied to `destino`. The process's configuration already names `destino` as its security
// database, so it is made in place.
void CopiaSeguranca(const QString& destino)
{
    const QString pasta = PastaModelos();
    const QString modelo = pasta + "/seguranca-fb.fdb";
    QLockFile trava(pasta + "/seguranca-fb.lock");
    trava.setStaleLockTime(10 * 60 * 1000);
    if (!trava.lock())
        throw std::runtime_error("could not lock the test template folder");
    if (QFile::exists(modelo)) {
        if (!QFile::copy(modelo, destino))
            throw std::runtime_error("could not copy the test security database");
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    {
        db::Database banco;
        banco.DatabaseName = destino;
        banco.Params = QStringList{"user_name=SYSDBA"};
        banco.CreateDatabase(3);
        const QString senha = QString::number(QRandomGenerator::system()->generate64(), 36);
        banco.ExecuteImmediate("create user SYSDBA password '" + senha + "'");
        banco.Close();
    }
    const QString parcial = modelo + ".parcial";
    QFile::remove(parcial);
    if (!QFile::copy(destino, parcial) || !QFile::rename(parcial, modelo))
        throw std::runtime_error("could not keep the test security database");
}

// Folders left by test processes that died without removing theirs (each names its process in "dono").
void RemoveAbandonadas()
{
    const QDir tmp(QDir::tempPath());
    for (const QString& n : tmp.entryList({"mor3-fb-*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile dono(tmp.filePath(n + "/dono"));
        if (!dono.open(QIODevice::ReadOnly))
            continue;   // still being made, or not ours
        const QByteArray pid = dono.readAll().trimmed();
        dono.close();
        if (pid.isEmpty() || QFileInfo::exists("/proc/" + QString::fromLatin1(pid)))
            continue;
        Esvazia(tmp.filePath(n + "/intl"));
        Esvazia(tmp.filePath(n));
    }
}

} // namespace

void IsolaSegurancaFirebird()
{
    if (qEnvironmentVariableIsSet(VARIAVEL_PASTA))
        return;     // a child of a test process: the parent's folder
    const QString raiz = RaizDaMaquina();
    if (raiz.isEmpty() || !QFileInfo::exists(raiz + "/firebird.conf")) {
        std::fprintf(stderr, "test: no Firebird configuration folder found; the embedded engine uses the machine's "
                             "security database\n");
        return;
    }
    RemoveAbandonadas();
    QTemporaryDir temporaria(QDir::tempPath() + "/mor3-fb-XXXXXX");
    if (!temporaria.isValid())
        throw std::runtime_error("no temporary folder for the Firebird configuration");
    temporaria.setAutoRemove(false);
    const QString pasta = temporaria.path();
    Pasta().caminho = pasta;
    Pasta().dono = getpid();
    // Everything else of the machine's folder (messages, plugins, other configuration) as it is. The character
    // sets are copied: the engine does not load them through a link.
    const QDir origem(raiz);
    for (const QString& n : origem.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (n == "firebird.conf")
            continue;
        if (n == "intl") {
            CopiaPasta(origem.absoluteFilePath(n), pasta + "/" + n);
            continue;
        }
        if (!QFile::link(origem.absoluteFilePath(n), pasta + "/" + n))
            throw std::runtime_error("could not link the Firebird configuration folder");
    }
    const QString seguranca = pasta + "/seguranca.fdb";
    QFile dono(pasta + "/dono");
    if (!dono.open(QIODevice::WriteOnly) || dono.write(QByteArray::number(qint64(getpid()))) <= 0)
        throw std::runtime_error("could not write the Firebird configuration folder's owner");
    dono.close();
    GravaConfiguracao(raiz, pasta, seguranca);
    qputenv("FIREBIRD", QFile::encodeName(pasta));
    qputenv(VARIAVEL_PASTA, QFile::encodeName(pasta));
    CopiaSeguranca(seguranca);
}

} // namespace test
