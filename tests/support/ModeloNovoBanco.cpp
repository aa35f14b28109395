#include "ModeloNovoBanco.h"
#include "TestDatabase.h"
#include "schema/NovoBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Services.h"
#include "platform/db/Transaction.h"
#include "core/uDataMod.h"
#include <QSet>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <map>
#include <utility>
#include <stdexcept>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <vector>

namespace test {

namespace {

// The databases known to stand as a new database stands after its first login (the build's new-database templates,
// the templates of rows made from them, and every copy of one): the administrator's upgrade pass at login finds
// nothing to do there.
QSet<QString>& Atuais()
{
    static QSet<QString> s;
    return s;
}

QString Chave(const QString& arquivo) { return QFileInfo(arquivo).absoluteFilePath(); }

void MarcaAtual(const QString& arquivo) { Atuais().insert(Chave(arquivo)); }

} // namespace

bool CopiaBanco(const QString& origem, const QString& destino)
{
    FechaConexoes(origem);   // a fixture connection's pages all on disk before the copy
    const int de = ::open(QFile::encodeName(origem).constData(), O_RDONLY | O_CLOEXEC);
    if (de < 0)
        return false;
    const int para = ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (para < 0) {
        ::close(de);
        return false;
    }
    // The whole size reserved first: ext4 then maps one extent instead of reserving every block as the copy
    // writes it, a quarter of the copy's cost (a copy's failure to reserve is left to the copy itself).
    struct stat st {};
    if (::fstat(de, &st) == 0 && st.st_size > 0)
        static_cast<void>(::posix_fallocate(para, 0, st.st_size));
    bool certo = true;
    int erro = 0;           // kept for the caller's message: the closes below may overwrite errno
    bool nucleo = true;     // the kernel copies; else through a buffer
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = -1;
        if (nucleo) {
            n = ::copy_file_range(de, nullptr, para, nullptr, 1 << 30, 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                nucleo = false;
                continue;
            }
        } else {
            n = ::read(de, buffer, sizeof buffer);
            for (ssize_t feito = 0; n > 0 && feito < n;) {
                const ssize_t w = ::write(para, buffer + feito, size_t(n - feito));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0) {
                    n = -1;
                    break;
                }
                feito += w;
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            certo = n == 0;
            erro = errno;
            break;
        }
    }
    ::close(de);
    if (::close(para) != 0 && certo) {
        certo = false;
        erro = errno;
    }
    if (!certo) {
        QFile::remove(destino);
        errno = erro;
    } else if (Atuais().contains(Chave(origem))) {
        MarcaAtual(destino);
    }
    return certo;
}

namespace { QString ArquivoModulo(); }

QString PastaModelos()
{
    // Without the build folder named, the templates stay beside the module library this binary runs (bin/..),
    // never in a folder other checkouts and builds share.
    QString build = QProcessEnvironment::systemEnvironment().value("MOR3_BUILD_DIR");
    if (build.isEmpty())
        build = QFileInfo(ArquivoModulo()).absoluteDir().absolutePath() + "/..";
    const QString pasta = QDir::cleanPath(build + "/test-templates");
    if (!QDir().mkpath(pasta))
        throw std::runtime_error("could not create the test template folder");
    return pasta;
}

namespace {

// The module library this binary runs: its digest keys the templates, so a rebuilt schema gets new ones.
QString ArquivoModulo()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&schema::CriarNovoBanco), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    throw std::runtime_error("the module library of the test binary was not found");
}

QString ChaveModulo()
{
    static const QString chave = [] {
        // The library is large: its digest is computed by the first process of a build and read by the others,
        // found by the library's place, size and time.
        const QFileInfo modulo(ArquivoModulo());
        QCryptographicHash idH(QCryptographicHash::Sha256);
        idH.addData(modulo.filePath().toUtf8());
        idH.addData(QByteArray::number(modulo.size()));
        idH.addData(QByteArray::number(modulo.lastModified().toMSecsSinceEpoch()));
        const QString guardada = QString("%1/modulo-%2.chave").arg(PastaModelos(),
                                                                  QString::fromLatin1(idH.result().toHex().left(16)));
        QFile lida(guardada);
        if (lida.open(QIODevice::ReadOnly))
            if (const QByteArray t = lida.readAll().trimmed(); t.size() == 16)
                return QString::fromLatin1(t);
        QFile f(modulo.filePath());
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("could not read the module library");
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(&f);
        const QByteArray digesto = h.result().toHex().left(16);
        // written whole under another name, then renamed: a reader never sees half of it
        const QString parcial = QString("%1.%2").arg(guardada).arg(QCoreApplication::applicationPid());
        QFile escrita(parcial);
        if (escrita.open(QIODevice::WriteOnly) && escrita.write(digesto) == digesto.size()) {
            escrita.close();
            QFile::remove(guardada);
            QFile::rename(parcial, guardada);
        }
        QFile::remove(parcial);
        return QString::fromLatin1(digesto);
    }();
    return chave;
}

// The module's key and this test binary's build (its size and time): a binary's own templates are made by its code.
QString ChaveBinario()
{
    const QFileInfo exe(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(ChaveModulo().toLatin1());
    h.addData(exe.filePath().toUtf8());
    h.addData(QByteArray::number(exe.size()));
    h.addData(QByteArray::number(exe.lastModified().toMSecsSinceEpoch()));
    return QString::fromLatin1(h.result().toHex().left(16));
}


ModeloNovo Construir(int dialeto)
{
    const QString pasta = PastaModelos();
    const QString chave = ChaveModulo();
    const QString base = QString("%1/novo-d%2-%3").arg(pasta).arg(dialeto).arg(chave);
    QLockFile trava(QString("%1/novo-d%2.lock").arg(pasta).arg(dialeto));
    trava.setStaleLockTime(30 * 60 * 1000);  // a builder that died is seen by its process id
    if (!trava.lock())
        throw std::runtime_error("could not lock the test template folder");
    ModeloNovo m{base + ".fdb"};
    // what CriarNovoBanco answered and left: errors, base tables, forced writes
    QFile resultado(base + ".resultado");
    if (QFile::exists(m.arquivo) && resultado.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> campos = resultado.readAll().simplified().split(' ');
        if (campos.size() == 3) {
            m.errosRegistrados = campos[0].toInt();
            m.tabelasBase = campos[1].toInt();
            m.escritasForcadas = campos[2] == "1";
            return m;
        }
        resultado.close();
    }
    // Older templates of this dialect belong to earlier builds.
    for (const QString& velho : QDir(pasta).entryList({QString("novo-d%1-*").arg(dialeto)}, QDir::Files))
        QFile::remove(pasta + "/" + velho);
    const QString parcial = base + ".parcial.fdb";
    const auto r = schema::CriarNovoBanco(parcial, dialeto);
    m.errosRegistrados = r.errosRegistrados;
    m.tabelasBase = r.tabelasBase;
    {
        db::Database banco;
        banco.DatabaseName = parcial;
        banco.Params = QStringList{"user_name=SYSDBA", "password=masterkey"};
        banco.Open();
        {
            db::Transaction t(&banco);
            t.StartTransaction();
            db::Query q(&banco, &t);
            q.SetSQLText("select MON$FORCED_WRITES from MON$DATABASE");
            q.Open();
            m.escritasForcadas = q.Fields(0).AsInteger() == 1;
            q.Close();
            t.Commit();
        }
        banco.Close();
        // Copies of the template are thrown away after each test: they need not wait for the disk at every commit.
        banco.Params << "force_write=0";
        banco.Open();
        banco.Close();
    }
    {
        // Nor does a test's handful of rows need the default 16 MB cache, set up and cleared at every attachment.
        db::Services servicos;
        servicos.Password = "masterkey";
        servicos.SetPageBuffers(parcial, 256);
    }
    const QByteArray texto = QByteArray::number(m.errosRegistrados) + ' ' + QByteArray::number(m.tabelasBase) + ' '
                             + (m.escritasForcadas ? "1" : "0");
    if (!resultado.open(QIODevice::WriteOnly) || resultado.write(texto) < 0)
        throw std::runtime_error("could not write the test template's result");
    resultado.close();
    if (!QFile::rename(parcial, m.arquivo))
        throw std::runtime_error("could not keep the test template");
    return m;
}

// The build's newdb program, beside the module library: the demo data is built into it, so its size and time
// key the demo template with the module's key.
QString ProgramaNewdb()
{
    return QFileInfo(ArquivoModulo()).absolutePath() + "/newdb";
}

// `nome` is the template's name and newdb's option: "demo" (--demo) or "exemplos" (--exemplos).
QString ModeloDemo(const QString& nome = QStringLiteral("demo"))
{
    static std::map<QString, QString> feitos;
    if (auto it = feitos.find(nome); it != feitos.end())
        return it->second;
    const QFileInfo programa(ProgramaNewdb());
    if (!programa.isExecutable())
        throw std::runtime_error("the build's newdb program was not found beside the module library: build newdb");
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(ChaveModulo().toLatin1());
    h.addData(programa.filePath().toUtf8());
    h.addData(QByteArray::number(programa.size()));
    h.addData(QByteArray::number(programa.lastModified().toMSecsSinceEpoch()));
    const QString pasta = PastaModelos();
    const QString base = QString("%1/%2-d3-%3").arg(pasta, nome, QString::fromLatin1(h.result().toHex().left(16)));
    QLockFile trava(pasta + "/" + nome + "-d3.lock");
    trava.setStaleLockTime(30 * 60 * 1000);
    if (!trava.lock())
        throw std::runtime_error("could not lock the test template folder");
    const QString arquivo = base + ".fdb";
    if (!QFile::exists(arquivo)) {
        // Older demo templates belong to earlier builds.
        for (const QString& velho : QDir(pasta).entryList({nome + "-d3-*"}, QDir::Files))
            QFile::remove(pasta + "/" + velho);
        const QString parcial = base + ".parcial.fdb";
        QFile::remove(parcial);   // left by a builder that died
        QProcess newdb;
        newdb.setProcessChannelMode(QProcess::MergedChannels);
        newdb.start(programa.filePath(), {parcial, "--" + nome});
        const bool terminou = newdb.waitForFinished(15 * 60 * 1000);
        const QString saida = QString::fromUtf8(newdb.readAll());
        if (!terminou || newdb.exitStatus() != QProcess::NormalExit || newdb.exitCode() != 0) {
            QFile::remove(parcial);
            throw std::runtime_error(("newdb --" + nome + " failed: " + saida).toStdString());
        }
        {
            db::Database banco;   // copies are thrown away after each test: no waiting for the disk
            banco.DatabaseName = parcial;
            banco.Params = QStringList{"user_name=SYSDBA", "password=masterkey", "force_write=0"};
            banco.Open();
            banco.Close();
        }
        if (!QFile::rename(parcial, arquivo))
            throw std::runtime_error("could not keep the demo template");
    }
    return feitos[nome] = arquivo;
}

} // namespace

bool CopiaModeloDemo(const QString& destino)
{
    return CopiaBanco(ModeloDemo(), destino);
}

bool CopiaModeloExemplos(const QString& destino)
{
    return CopiaBanco(ModeloDemo(QStringLiteral("exemplos")), destino);
}

QString ModeloDoBuild(const QString& nome, int dialeto, const std::function<bool(const QString& arquivo)>& construir,
                      bool doDia)
{
    static std::map<std::pair<QString, int>, QString> feitos;
    if (auto it = feitos.find({nome, dialeto}); it != feitos.end())
        return it->second;
    const QString pasta = PastaModelos();
    // named after the binary too: two binaries' templates of one name must not remove each other
    const QString proprio = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', -1) + '-' + nome;
    const QString base = QString("%1/%2-d%3-%4").arg(pasta, proprio).arg(dialeto).arg(ChaveBinario());
    QLockFile trava(QString("%1/%2-d%3.lock").arg(pasta, proprio).arg(dialeto));
    trava.setStaleLockTime(30 * 60 * 1000);
    if (!trava.lock())
        throw std::runtime_error("could not lock the test template folder");
    QString arquivo = base + ".fdb";
    const QFileInfo feito(arquivo);
    if (!feito.exists() || (doDia && feito.lastModified().date() != QDate::currentDate())) {
        // Older templates of this name and dialect belong to earlier builds.
        for (const QString& velho : QDir(pasta).entryList({QString("%1-d%2-*").arg(proprio).arg(dialeto)}, QDir::Files))
            QFile::remove(pasta + "/" + velho);
        const QString parcial = base + ".parcial.fdb";
        QFile::remove(parcial);     // left by a builder that died
        const bool certo = construir(parcial);
        if (!QFile::exists(parcial))
            throw std::runtime_error("the test template was not written");
        if (!certo)
            arquivo = QString("%1.falhou-%2.fdb").arg(base).arg(QCoreApplication::applicationPid());
        QFile::remove(arquivo);
        if (!QFile::rename(parcial, arquivo))
            throw std::runtime_error("could not keep the test template");
    }
    return feitos.emplace(std::pair{nome, dialeto}, arquivo).first->second;
}

ModeloNovo ModeloNovoBanco(int dialeto)
{
    static std::map<int, ModeloNovo> feitos;
    auto it = feitos.find(dialeto);
    if (it == feitos.end()) {
        it = feitos.emplace(dialeto, Construir(dialeto)).first;
        MarcaAtual(it->second.arquivo);
    }
    return it->second;
}

void RecusaEstrutura(const QString& sql)
{
    static const QRegularExpression ddl(
        R"((^\s*(create|alter|recreate|drop|comment|grant|revoke|set\s+generator|declare\s+external)\b)|)"
        R"((execute\s+statement\s+'\s*(create|alter|recreate|drop)\b))",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression propria(
        R"(^\s*(create|recreate|drop)\s+table\s+\w+_TESTE\b)", QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(sql).hasMatch() && !propria.match(sql).hasMatch())
        throw std::logic_error(("a fixture changes the structure of the new database; the schema must hold it: "
                                + sql.left(200)).toStdString());
}

namespace {

// A statement that writes the day it runs on (CURRENT_DATE, 'NOW', 'TODAY', ...): a template made on another day
// would give that day's date to a test run today.
bool DataDoDia(const QString& sql)
{
    static const QRegularExpression dia(
        R"(\b(current_date|current_timestamp|current_time|localtimestamp|localtime)\b|'\s*(now|today|tomorrow|yesterday)\s*')",
        QRegularExpression::CaseInsensitiveOption);
    return dia.match(sql).hasMatch();
}

// The statements a template may hold: those before the first that dates its rows by the day it runs.
QStringList ParteFixa(const QStringList& comandos)
{
    QStringList fixa;
    for (const QString& sql : comandos) {
        if (DataDoDia(sql))
            break;
        fixa << sql;
    }
    return fixa;
}

void ExecutaEm(const QString& arquivo, const QStringList& comandos)
{
    db::Database banco;
    banco.DatabaseName = arquivo;
    banco.Params = QStringList{"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"};
    banco.Open();
    for (const QString& sql : comandos)
        banco.ExecuteImmediate(sql);
    banco.Close();
}

} // namespace

QString ModeloDasLinhas(const QStringList& comandos)
{
    for (const QString& sql : comandos)
        RecusaEstrutura(sql);
    const QStringList fixa = ParteFixa(comandos);
    if (fixa.isEmpty())
        return ModeloNovoBanco(3).arquivo;
    // One template per build and day for each distinct list of statements: fixtures that ask for the same rows
    // (every test of a fixture, every CTest entry of a binary) copy it instead of redoing it.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& sql : fixa)
        h.addData("S:" + sql.toUtf8() + '\n');
    bool certo = true;
    const QString modelo = ModeloDoBuild("copia-" + QString::fromLatin1(h.result().toHex().left(16)), 3,
                                         [&](const QString& arquivo) {
                                             if (!(certo = CopiaBanco(ModeloNovoBanco(3).arquivo, arquivo)))
                                                 return false;
                                             ExecutaEm(arquivo, fixa);
                                             return true;
                                         },
                                         true);
    if (!certo)
        return {};
    MarcaAtual(modelo);   // rows only (RecusaEstrutura): it stands as the new database does
    return modelo;
}

bool CopiaModeloNovo(const QString& destino, const QStringList& comandos)
{
    const QString modelo = ModeloDasLinhas(comandos);
    const QStringList doDia = comandos.mid(ParteFixa(comandos).size());
    if (modelo.isEmpty() || !CopiaBanco(modelo, destino))
        return false;
    // the rows dated by the day go into each copy as it is made, never into the template
    if (!doDia.isEmpty())
        ExecutaEm(destino, doDia);
    return true;
}

QString ModeloComLinhas(const QStringList& comandos)
{
    for (const QString& sql : comandos)
        if (DataDoDia(sql))
            throw std::logic_error(("a process's template holds no row dated by the day it was made; such rows go "
                                    "into the test's own set-up: " + sql.left(200)).toStdString());
    static QTemporaryDir pasta;
    static QHash<QString, QString> modelos;
    const QString chave = comandos.join('\n');
    if (const auto it = modelos.constFind(chave); it != modelos.constEnd())
        return *it;
    // named by the list: a copy that failed is made again, never reused
    const QString p = pasta.filePath(
        "modelo-" + QString::fromLatin1(QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha1).toHex().left(12)) +
        ".fdb");
    QFile::remove(p);
    if (!CopiaModeloNovo(p, comandos))
        return {};
    modelos.insert(chave, p);
    return p;
}

bool CopiaAtual(const QString& arquivo) { return Atuais().contains(Chave(arquivo)); }

void AtualizaNoLogin(const QString& arquivo) { Atuais().remove(Chave(arquivo)); }

namespace {

EtapaFn& AtualizacaoDoModulo()
{
    static EtapaFn f;
    return f;
}

} // namespace

void DispensaAtualizacaoNasCopias()
{
    if (!AtualizacaoDoModulo())
        AtualizacaoDoModulo() = EtapaConexaoRegistrada(EtapaConexao::Atualizacao);
    if (!AtualizacaoDoModulo())
        return;
    RegistrarEtapaConexao(EtapaConexao::Atualizacao, [](TdmGlobal& dm) {
        if (!CopiaAtual(dm.Database1.DatabaseName))
            AtualizacaoDoModulo()(dm);
    });
}

void AtualizaEmTodoLogin()
{
    if (AtualizacaoDoModulo())
        RegistrarEtapaConexao(EtapaConexao::Atualizacao, AtualizacaoDoModulo());
}

} // namespace test
