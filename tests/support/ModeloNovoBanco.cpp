#include "ModeloNovoBanco.h"
#include "schema/NovoBanco.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcessEnvironment>
#include <dlfcn.h>
#include <map>
#include <stdexcept>
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace test {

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
    QFile f(ArquivoModulo());
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("could not read the module library");
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return QString::fromLatin1(h.result().toHex().left(16));
}

QString PastaModelos()
{
    const QString build = QProcessEnvironment::systemEnvironment().value("MOR3_BUILD_DIR");
    const QString pasta = (build.isEmpty() ? QDir::tempPath() + "/mor3-test" : build) + "/test-templates";
    if (!QDir().mkpath(pasta))
        throw std::runtime_error("could not create the test template folder");
    return pasta;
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
    ModeloNovo m{base + ".fdb", 0};
    QFile erros(base + ".erros");
    if (QFile::exists(m.arquivo) && erros.open(QIODevice::ReadOnly)) {
        m.errosRegistrados = erros.readAll().trimmed().toInt();
        return m;
    }
    // Older templates of this dialect belong to earlier builds.
    for (const QString& velho : QDir(pasta).entryList({QString("novo-d%1-*").arg(dialeto)}, QDir::Files))
        QFile::remove(pasta + "/" + velho);
    const QString parcial = base + ".parcial.fdb";
    const auto r = schema::CriarNovoBanco(parcial, dialeto);
    if (!erros.open(QIODevice::WriteOnly) || erros.write(QByteArray::number(r.errosRegistrados)) < 0)
        throw std::runtime_error("could not write the test template's error count");
    erros.close();
    if (!QFile::rename(parcial, m.arquivo))
        throw std::runtime_error("could not keep the test template");
    m.errosRegistrados = r.errosRegistrados;
    return m;
}

} // namespace

ModeloNovo ModeloNovoBanco(int dialeto)
{
    static std::map<int, ModeloNovo> feitos;
    auto it = feitos.find(dialeto);
    if (it == feitos.end())
        it = feitos.emplace(dialeto, Construir(dialeto)).first;
    return it->second;
}

} // namespace test
