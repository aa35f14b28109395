#pragma once
// Protection of secrets on the station: encryption with a per-user key, password hashes, file digests.
#include <QByteArray>
#include <QString>

namespace os {

// The key file in use (the user's config folder, mode 0600 in a folder of mode 0700, unless overridden).
QString ProtectionKeyFile();
// Keeps the key in another file (tests); "" goes back to the default place.
void SetProtectionKeyFile(const QString& path);

// Encrypts `text` (AES-256-GCM, random IV, the user's key, created on first use) into a printable value that
// starts with "enc1:"; throws EOSError when the key cannot be made or read.
QString Protect(const QString& text);
// Decrypts a value of Protect; throws EOSError ("Credencial protegida inválida ...") on a tampered value,
// a wrong key or anything that is not such a value.
QString Unprotect(const QString& value);
// True when `value` has the shape of a Protect value (to tell it from an old clear text).
bool IsProtected(const QString& value);

// The message of a key shared by the installation that cannot be read or made.
inline const char* const kSharedKeyUnreadable = "Não foi possível ler a chave de proteção da instalação.";
// Like Protect, with the key that every station of one installation reads from `keyFile` (created on first
// use, mode 0600), for secrets that each station must recover; the value starts with "encs1:". Throws EOSError
// (kSharedKeyUnreadable) when the key cannot be read or made.
QString ProtectShared(const QString& text, const QString& keyFile);
// Decrypts a value of ProtectShared; throws EOSError on a tampered value, another key or an unreadable key.
QString UnprotectShared(const QString& value, const QString& keyFile);
// True when `value` has the shape of a ProtectShared value.
bool IsProtectedShared(const QString& value);

// The default PBKDF2 iteration count of new hashes.
inline constexpr int kPasswordIterations = 310000;
// The iteration count of the process's new hashes: kPasswordIterations unless set. A test run lowers it, as its
// hashes guard nothing; a stored hash carries its own count, so verifying is the same either way.
int PasswordIterations();
void SetPasswordIterations(int iterations);
// A salted one-way hash of `password`: "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
QString HashPassword(const QString& password);   // with PasswordIterations()
QString HashPassword(const QString& password, int iterations);
// True when `password` matches a HashPassword value (constant-time compare); false on a malformed value.
bool VerifyPassword(const QString& password, const QString& stored);
// True when `stored` has the HashPassword shape.
bool IsPasswordHash(const QString& stored);

// SHA-256 of a file's bytes as lower-case hex; throws EOSError when it cannot be read.
QString FileSha256(const QString& path);
// SHA-256 of bytes as lower-case hex.
QString Sha256Hex(const QByteArray& data);
// Compares two byte strings in time that does not depend on where they differ.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);
// True when `signature` (64 bytes) is the Ed25519 signature of `message` by the raw 32-byte `publicKey`;
// false on any malformed input.
bool VerifyEd25519(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

} // namespace os
