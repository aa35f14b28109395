/*
 * Encrypts secrets with keys kept in files, hashes passwords and checks digests and signatures,
 * all through OpenSSL. The per-user and the shared forms run through the same Encrypt and Decrypt
 * and differ in key file, prefix and error message. A key is read from its file on each use and
 * created when the file is missing, under one mutex within the process and by an atomic link
 * between processes. Password hashes need no key: each carries its own salt and iteration count,
 * which VerifyPassword uses to repeat the calculation.
 */
#include "platform/os/Protect.h"

#include "platform/os/Errors.h"
#include "platform/os/Internal.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace os {

namespace {

// Key, IV and tag sizes are part of the stored format: Decrypt cuts a value by them, so changing
// one makes existing values unreadable.
constexpr int kKeySize = 32;
constexpr int kIvSize = 12;
constexpr int kTagSize = 16;
// Salt and hash sizes apply to new hashes only, since a stored hash brings its own. The hash size
// must stay within the 16 to 64 bytes that ParseHash accepts.
constexpr int kSaltSize = 16;
constexpr int kHashSize = 32;
// Limits new hashes and stored ones alike, so a damaged count in a stored hash cannot keep
// VerifyPassword calculating without bound.
constexpr int kMaxIterations = 10'000'000;
const QByteArray kPrefix = "enc1:";
const QString kHashScheme = "pbkdf2-sha256";

QMutex pathMutex;   // guards keyFileOverride
// UserKey holds this while ProtectionKeyFile takes pathMutex, so code holding pathMutex must not
// ask for this one, or two threads could block each other.
QMutex keyMutex;    // one key creation at a time
QString keyFileOverride;

const QString kBadValue = "Credencial protegida inválida ou gravada por outro usuário.";

QByteArray RandomBytes(int size)
{
    // The buffer starts as zeros, so a failure has to throw: a caller that went on would use a
    // predictable key, IV or salt.
    QByteArray bytes(size, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size) != 1)
        throw EOSError("Não foi possível gerar números aleatórios.");
    return bytes;
}

// Wipes key material once it is no longer needed.
struct SecureBytes {
    QByteArray bytes;
    ~SecureBytes() { OPENSSL_cleanse(bytes.data(), size_t(bytes.size())); }
};

// Returns false only for a missing file; an unreadable or damaged key throws. Callers create a key
// on false, so reporting damage that way would lead them to treat a key still needed by stored
// values as absent.
bool ReadKey(const QString& path, QByteArray& key)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw EOSError(QString("Não foi possível ler a chave de proteção %1.").arg(path));
    // A key left readable by others (a copy, a restore) is closed again before it is used.
    if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                              | QFileDevice::WriteOther))
        ::chmod(QFile::encodeName(path).constData(), 0600);
    // Asks for one byte more than a key has: a longer file yields 33 bytes and is refused, where
    // reading just 32 would accept it.
    key = file.read(kKeySize + 1);
    if (key.size() != kKeySize)
        throw EOSError(QString("A chave de proteção %1 está danificada.").arg(path));
    return true;
}

// The key is written to a private temporary file and linked into place, so two programs starting at once
// agree on one key and no one ever reads half a key.
void CreateKey(const QString& path)
{
    detail::MakePrivateFolder(QFileInfo(path).absolutePath());
    SecureBytes key{RandomBytes(kKeySize)};
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".tmp" + QByteArray::number(qint64(getpid())) + RandomBytes(4).toHex();
    // O_EXCL refuses a name that already exists, so the key is never written into a file someone
    // else made.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EOSError(QString("Não foi possível criar a chave de proteção %1.").arg(path));
    // fchmod sets the exact mode whatever the umask is. The fsync comes before the link, so the
    // final name does not appear before the key bytes are flushed.
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, key.bytes.constData(), kKeySize) == kKeySize
                         && ::fsync(fd) == 0;
    ::close(fd);
    // link, unlike rename, does not replace an existing target. EEXIST means another program was
    // first, which counts as success: its key stays and ours is dropped with the temporary file.
    const bool linked = written && (::link(temp.constData(), target.constData()) == 0 || errno == EEXIST);
    ::unlink(temp.constData());
    if (!linked)
        throw EOSError(QString("Não foi possível criar a chave de proteção %1.").arg(path));
}

QByteArray UserKey()
{
    QMutexLocker lock(&keyMutex);
    const QString path = ProtectionKeyFile();
    QByteArray key;
    if (!ReadKey(path, key)) {
        CreateKey(path);
        // Reads the file back instead of using the key just generated, because the one in place
        // may be another program's.
        ReadKey(path, key);
    }
    return key;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext()
{
    // The smart pointer frees the context on every way out, including the throws of its users.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw EOSError("Falha ao iniciar a criptografia.");
    return ctx;
}

// data() detaches the array from any copies that share its memory, so OpenSSL writes into this one
// alone.
auto UChar(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }
auto UChar(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

// The caller chooses the output length, as VerifyPassword must match the length of the stored
// hash.
QByteArray Pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int size)
{
    QByteArray out(size, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), UChar(salt), int(salt.size()), iterations,
                          EVP_sha256(), size, UChar(out)) != 1)
        throw EOSError("Falha ao calcular o resumo da senha.");
    return out;
}

} // namespace

QString ProtectionKeyFile()
{
    {
        // The lock covers only the override and is released before the default folder is looked
        // up.
        QMutexLocker lock(&pathMutex);
        if (!keyFileOverride.isEmpty())
            return keyFileOverride;
    }
    return detail::UserConfigFolder() + "/Mor3Ug70.key";
}

void SetProtectionKeyFile(const QString& path)
{
    QMutexLocker lock(&pathMutex);
    // Made absolute now, so a later change of the working folder does not point to another key.
    keyFileOverride = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

namespace {

// AES-256-GCM with a random IV; the prefix is part of the authenticated data.
QString Encrypt(const QByteArray& keyBytes, const QByteArray& prefix, const QString& text)
{
    SecureBytes key{keyBytes};
    // GCM must not repeat an IV under one key, so each call draws a new one. Encrypting the same
    // text twice therefore gives different values, which cannot be compared to see whether the
    // texts match.
    const QByteArray iv = RandomBytes(kIvSize);
    const QByteArray plain = text.toUtf8();
    QByteArray cipher(plain.size() + 16, '\0');
    QByteArray tag(kTagSize, '\0');
    auto ctx = NewContext();
    // The calls below depend on their order: cipher, IV length, key with IV, prefix (no output
    // buffer marks it as authenticated only), then the text. total keeps the length of the text
    // step before the final call overwrites len.
    int len = 0, total = 0;
    // The prefix is authenticated too, so a value cannot be passed off as another format.
    const bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                    && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1
                    && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, UChar(key.bytes), UChar(iv)) == 1
                    && EVP_EncryptUpdate(ctx.get(), nullptr, &len, UChar(prefix), int(prefix.size())) == 1
                    && EVP_EncryptUpdate(ctx.get(), UChar(cipher), &len, UChar(plain), int(plain.size())) == 1
                    && (total = len, EVP_EncryptFinal_ex(ctx.get(), UChar(cipher) + total, &len) == 1)
                    && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, UChar(tag)) == 1;
    if (!ok)
        throw EOSError("Falha ao proteger a credencial.");
    cipher.resize(total + len);
    // Layout is prefix, then IV, cipher text and tag in base64url. For "abc" that is 12 + 3 + 16 =
    // 31 bytes, or 42 characters without padding, 47 with "enc1:".
    return QString::fromLatin1(prefix + (iv + cipher + tag).toBase64(QByteArray::Base64UrlEncoding
                                                                       | QByteArray::OmitTrailingEquals));
}

// Looks only at the prefix, the alphabet and the length, without a key, so true does not mean that
// the value will decrypt.
bool HasShape(const QString& value, const QByteArray& prefix)
{
    if (!value.startsWith(QString::fromLatin1(prefix)))
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(value.mid(prefix.size()).toLatin1(),
                                                        QByteArray::Base64UrlEncoding
                                                            | QByteArray::AbortOnBase64DecodingErrors);
    // The least is 12 + 16 = 28 bytes, an IV and a tag around an empty cipher text.
    return decoded && decoded.decoded.size() >= kIvSize + kTagSize;
}

QString Decrypt(const QByteArray& keyBytes, const QByteArray& prefix, const QString& value,
                const QString& badValue)
{
    // Also guards the cuts below: with fewer than 28 bytes the IV and the tag would overlap and
    // the cipher length would be negative.
    if (!HasShape(value, prefix))
        throw EOSError(badValue);
    const QByteArray raw = QByteArray::fromBase64(value.mid(prefix.size()).toLatin1(),
                                                  QByteArray::Base64UrlEncoding);
    const QByteArray iv = raw.left(kIvSize);
    QByteArray tag = raw.right(kTagSize);
    const QByteArray cipher = raw.mid(kIvSize, raw.size() - kIvSize - kTagSize);
    SecureBytes key{keyBytes};
    SecureBytes plain{QByteArray(cipher.size() + 16, '\0')};
    auto ctx = NewContext();
    // The tag has to be set before the final call, which compares it. Until that call succeeds the
    // decrypted bytes are unverified, so they become text only after the check of ok.
    int len = 0, total = 0;
    const bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                    && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1
                    && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, UChar(key.bytes), UChar(iv)) == 1
                    && EVP_DecryptUpdate(ctx.get(), nullptr, &len, UChar(prefix), int(prefix.size())) == 1
                    && EVP_DecryptUpdate(ctx.get(), UChar(plain.bytes), &len, UChar(cipher), int(cipher.size())) == 1
                    && (total = len, EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, UChar(tag)) == 1)
                    && EVP_DecryptFinal_ex(ctx.get(), UChar(plain.bytes) + total, &len) == 1;
    // A wrong key, a changed prefix and altered bytes all fail the same tag check and cannot be
    // told apart, hence one message.
    if (!ok)
        throw EOSError(badValue);
    return QString::fromUtf8(plain.bytes.constData(), total + len);
}

} // namespace

QString Protect(const QString& text)
{
    return Encrypt(UserKey(), kPrefix, text);
}

bool IsProtected(const QString& value)
{
    return HasShape(value, kPrefix);
}

QString Unprotect(const QString& value)
{
    // The key is fetched before the value is examined. If the key file is gone, a new key is
    // created and older values then fail as invalid.
    return Decrypt(UserKey(), kPrefix, value, kBadValue);
}

namespace {

// Neither prefix begins with the other, so a value never has both shapes.
const QByteArray kSharedPrefix = "encs1:";

QByteArray SharedKey(const QString& keyFile)
{
    QMutexLocker lock(&keyMutex);
    const QString path = QFileInfo(keyFile).absoluteFilePath();
    QByteArray key;
    // Whatever goes wrong with the file, from reading to creating it, reaches the caller as the
    // one installation message.
    try {
        if (!ReadKey(path, key)) {
            CreateKey(path);
            ReadKey(path, key);
        }
    } catch (const EOSError&) {
        throw EOSError(kSharedKeyUnreadable);
    }
    return key;
}

} // namespace

QString ProtectShared(const QString& text, const QString& keyFile)
{
    return Encrypt(SharedKey(keyFile), kSharedPrefix, text);
}

QString UnprotectShared(const QString& value, const QString& keyFile)
{
    return Decrypt(SharedKey(keyFile), kSharedPrefix, value,
                   "Credencial protegida inválida ou gravada com outra chave da instalação.");
}

bool IsProtectedShared(const QString& value)
{
    return HasShape(value, kSharedPrefix);
}

namespace {
// Atomic, so threads may read and set the count without a mutex.
std::atomic<int> iteracoesDoProcesso{kPasswordIterations};
} // namespace

int PasswordIterations() { return iteracoesDoProcesso.load(); }

void SetPasswordIterations(int iterations)
{
    if (iterations < 1 || iterations > kMaxIterations)
        throw EOSError("Número de iterações inválido para o resumo da senha.");
    iteracoesDoProcesso.store(iterations);
}

QString HashPassword(const QString& password) { return HashPassword(password, PasswordIterations()); }

QString HashPassword(const QString& password, int iterations)
{
    // Checked again because this overload takes a count straight from the caller, not through
    // SetPasswordIterations.
    if (iterations < 1 || iterations > kMaxIterations)
        throw EOSError("Número de iterações inválido para o resumo da senha.");
    const QByteArray salt = RandomBytes(kSaltSize);
    const QByteArray hash = Pbkdf2(password.toUtf8(), salt, iterations, kHashSize);
    // The base64 alphabet has no "$", so the four parts split cleanly. With 310000 iterations the
    // text has 13 + 1 + 6 + 1 + 24 + 1 + 44 = 90 characters.
    return QString("%1$%2$%3$%4").arg(kHashScheme).arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

namespace {

struct ParsedHash {
    int iterations = 0;
    QByteArray salt, hash;
};

// The one judge of the format: IsPasswordHash and VerifyPassword both rely on it, so they agree on
// what a valid hash is.
std::optional<ParsedHash> ParseHash(const QString& stored)
{
    const QStringList parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != kHashScheme)
        return std::nullopt;
    bool numeric = false;
    ParsedHash p;
    p.iterations = parts[1].toInt(&numeric);
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The lower limit on the hash matters most: an empty one would equal an empty result and
    // accept any password.
    if (!numeric || p.iterations < 1 || p.iterations > kMaxIterations || !salt || !hash
        || salt.decoded.isEmpty() || hash.decoded.size() < 16 || hash.decoded.size() > 64)
        return std::nullopt;
    p.salt = salt.decoded;
    p.hash = hash.decoded;
    return p;
}

} // namespace

bool IsPasswordHash(const QString& stored)
{
    return ParseHash(stored).has_value();
}

bool VerifyPassword(const QString& password, const QString& stored)
{
    const auto p = ParseHash(stored);
    if (!p)
        return false;
    // Salt, count and length come from the stored text, so hashes made with another iteration
    // count still verify.
    return ConstantTimeEquals(Pbkdf2(password.toUtf8(), p->salt, p->iterations, int(p->hash.size())), p->hash);
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    // Different lengths return at once, so the length is not hidden, only the position of a
    // difference.
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QString Sha256Hex(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &size, EVP_sha256(), nullptr) != 1)
        throw EOSError("Falha ao calcular o SHA-256.");
    return QString::fromLatin1(QByteArray(reinterpret_cast<char*>(digest), int(size)).toHex());
}

bool VerifyEd25519(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    // The calls below read exactly 64 and 32 bytes from raw pointers, so the sizes are settled
    // first.
    if (signature.size() != 64 || publicKey.size() != 32)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()), 32),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 does its own hashing: the digest argument stays null and the message goes in whole,
    // not in pieces.
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // OpenSSL returns 0 for a wrong signature and may return a negative number on other errors, so
    // only 1 counts as valid.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()), 64,
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size())) == 1;
}

QString FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EOSError(QString("Não foi possível ler o arquivo %1.").arg(path));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        throw EOSError("Falha ao calcular o SHA-256.");
    // Reading in 64 KiB blocks keeps memory use the same for a file of any size.
    QByteArray buffer(1 << 16, '\0');
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            throw EOSError(QString("Não foi possível ler o arquivo %1.").arg(path));
        if (n == 0)
            break;
        // Only the n bytes just read are hashed. With full reads, a file of 100000 bytes gives
        // 65536, then 34464, then 0; the rest of the second block is left over from the first.
        EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(n));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &size);
    return QString::fromLatin1(QByteArray(reinterpret_cast<char*>(digest), int(size)).toHex());
}

} // namespace os
