/*
 * Signs digest lists with a throwaway Ed25519 key that lives in the process. The setting and the
 * signatures both draw on that one key, made at first use, so the calls may come in either order.
 */
#include "ResumosAssinados.h"
#include "platform/os/Settings.h"
#include <QDir>
#include <QFile>
#include <openssl/evp.h>
#include <memory>
#include <stdexcept>

namespace test {

namespace {

// The static's initialiser runs once, even with several threads calling; if it throws, the next
// call tries again. The key is kept until the process ends, so callers must not free it.
EVP_PKEY* ChaveTeste()
{
    static EVP_PKEY* chave = [] {
        EVP_PKEY* k = nullptr;
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                        &EVP_PKEY_CTX_free);
        if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &k) != 1)
            throw std::runtime_error("Ed25519 key generation failed");
        return k;
    }();
    return chave;
}

} // namespace

void ConfiguraChaveAtualizacao()
{
    // A raw Ed25519 public key is 32 bytes, stored as 44 base64 characters.
    unsigned char publica[32];
    size_t tamanho = sizeof publica;
    if (EVP_PKEY_get_raw_public_key(ChaveTeste(), publica, &tamanho) != 1)
        throw std::runtime_error("Ed25519 public key unavailable");
    os::WriteSetting("Software/Drave/Mor3/Atualizacao/ChavePublica",
                     QString::fromLatin1(QByteArray(reinterpret_cast<char*>(publica), int(tamanho)).toBase64()));
}

QByteArray AssinaTeste(const QByteArray& dados)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char assinatura[64];
    size_t tamanho = sizeof assinatura;
    // The digest argument stays null because Ed25519 hashes the message itself, and it signs in a
    // single call, not in updates. The signature is 64 bytes, 88 characters in base64.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, ChaveTeste()) != 1 ||
        EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(dados.constData()),
                       size_t(dados.size())) != 1)
        throw std::runtime_error("Ed25519 signing failed");
    return QByteArray(reinterpret_cast<char*>(assinatura), int(tamanho)).toBase64();
}

void PublicaResumos(const QString& pasta, const QList<QPair<QString, QString>>& resumos)
{
    QByteArray lista;
    for (const auto& [arquivo, resumo] : resumos)
        lista += resumo.toLatin1() + "  " + arquivo.toUtf8() + "\n";
    QFile l(QDir(pasta).filePath("Resumos.sha256")), a(QDir(pasta).filePath("Resumos.sha256.sig"));
    if (!l.open(QIODevice::WriteOnly) || !a.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the digest list");
    l.write(lista);
    // The signature covers exactly the bytes written to the list, its last line break included;
    // the line break added here belongs to the signature file alone.
    a.write(AssinaTeste(lista) + "\n");
}

} // namespace test
