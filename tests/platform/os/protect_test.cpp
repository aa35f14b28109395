// Protection of stored credentials, password hashes and file digests.
#include "platform/os/Errors.h"
#include "platform/os/Protect.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace {

// Exercises credential protection, password hashes and digests through their visible results: the
// text of the values, the mode and size of key files, and the errors for bad input. The fixture
// points the process-wide user key path into a temporary folder, where the first Protect call
// creates the key that later calls reuse. Installation keys are passed by path instead, so their
// values open under any user key. Password hashes carry their own iteration count and salt, which
// lets verification work from the stored text alone.
mode_t ModeOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits, so the
    // result compares directly with 0600 or 0700.
    return st.st_mode & 07777;
}

// Whether the user `uid` can open the file for reading (tried in a child that becomes that user).
bool ReadableBy(uid_t uid, gid_t gid, const QString& path)
{
    // Encoded before the fork, so the child makes only system calls and allocates nothing.
    const QByteArray p = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        // The group must change first: once the user is no longer root, changing the group would
        // be refused. Exit code 2 keeps this failure apart from 1, a file that could not be
        // opened.
        if (setgid(gid) != 0 || setuid(uid) != 0)
            _exit(2);
        const int fd = ::open(p.constData(), O_RDONLY);
        // _exit skips the exit handlers and buffer flushing inherited from the test process.
        _exit(fd >= 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not become the other user";
    return WEXITSTATUS(status) == 0;
}

class Protection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Neither config nor Drave exists yet; the first use of the key has to create them.
        keyFile = dir.path() + "/config/Drave/Mor3Ug70.key";
        os::SetProtectionKeyFile(keyFile);
    }
    void TearDown() override { os::SetProtectionKeyFile({}); }
    QTemporaryDir dir;
    QString keyFile;
};

} // namespace

TEST_F(Protection, RoundTrip)
{
    // Covers empty text, letters beyond Latin-1, an emoji that takes two UTF-16 units, a long
    // text, and characters that often serve as separators.
    const QString texts[] = {"", "senha", "Çãé ü 中文 🙂", QString(5000, 'x'), "a;b|c=d\n"};
    for (const QString& text : texts) {
        const QString value = os::Protect(text);
        EXPECT_TRUE(value.startsWith("enc1:"));
        EXPECT_TRUE(os::IsProtected(value));
        // Separators from the last text may not appear in a value; ruling out '=' also means no
        // base64 padding.
        EXPECT_FALSE(value.contains(';') || value.contains('|') || value.contains('\n') || value.contains('='));
        // Every string contains the empty string, so the check for leaked plain text would fail on
        // it.
        if (!text.isEmpty()) {
            EXPECT_FALSE(value.contains(text));
        }
        EXPECT_EQ(os::Unprotect(value), text);
    }
    // A fresh IV each time: the same secret never gives the same value twice.
    EXPECT_NE(os::Protect("senha"), os::Protect("senha"));
}

TEST_F(Protection, TamperedOrForeignValuesAreRefused)
{
    const QString value = os::Protect("masterkey");
    QString flipped = value;
    const qsizetype at = value.size() / 2;
    // The replacement depends on the character found, so the value is certain to change: an A
    // becomes B, anything else becomes A.
    flipped[at] = flipped[at] == 'A' ? QChar('B') : QChar('A');
    // In order: one character changed, the end cut off, extra characters added, a prefix with
    // nothing after it, a body outside the base64 alphabet, plain text, nothing at all, and an
    // unknown version prefix. mid(5) skips the five characters of enc1: before the new prefix is
    // put on.
    const QString refused[] = {flipped, value.left(value.size() - 2), value + "AA", "enc1:", "enc1:@@@@",
                               "masterkey", "", "enc2:" + value.mid(5)};
    for (const QString& bad : refused) {
        try {
            os::Unprotect(bad);
            ADD_FAILURE() << "accepted " << bad.toStdString();
        } catch (const os::EOSError& e) {
            EXPECT_TRUE(e.Message().startsWith("Credencial protegida inválida")) << e.what();
        }
    }
    EXPECT_FALSE(os::IsProtected("masterkey"));
}

TEST_F(Protection, AnotherKeyCannotOpenTheValue)
{
    const QString value = os::Protect("masterkey");
    os::SetProtectionKeyFile(dir.path() + "/outro/Mor3Ug70.key");
    EXPECT_THROW(os::Unprotect(value), os::EOSError);
    // Going back to the first path must find the same key again, so using another key file leaves
    // the first untouched.
    os::SetProtectionKeyFile(keyFile);
    EXPECT_EQ(os::Unprotect(value), "masterkey");
}

TEST_F(Protection, KeyFileBelongsToTheUserAlone)
{
    EXPECT_EQ(os::ProtectionKeyFile(), keyFile);
    os::Protect("x");
    ASSERT_TRUE(QFileInfo::exists(keyFile));
    EXPECT_EQ(QFileInfo(keyFile).size(), 32);
    EXPECT_EQ(ModeOf(keyFile), mode_t(0600));
    EXPECT_EQ(ModeOf(QFileInfo(keyFile).absolutePath()), mode_t(0700));
    EXPECT_EQ(ModeOf(dir.path() + "/config"), mode_t(0700));
    // The key must be the only file there, so a temporary file used while writing it may not
    // remain.
    EXPECT_EQ(QDir(QFileInfo(keyFile).absolutePath()).entryList(QDir::Files), QStringList{"Mor3Ug70.key"});

    // The key stays the one made first.
    const QByteArray before = [&] { QFile f(keyFile); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    os::Protect("y");
    QFile f(keyFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    if (geteuid() != 0)
        GTEST_SKIP() << "the check as another user needs root to become that user";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    // Even with the folders opened up, the file itself refuses another user.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // Only the outermost folder is open at this point; config is still 0700 and blocks the way
    // before the file's own mode matters.
    EXPECT_FALSE(ReadableBy(nobody->pw_uid, nobody->pw_gid, keyFile));
    ::chmod(QFile::encodeName(dir.path() + "/config").constData(), 0755);
    ::chmod(QFile::encodeName(QFileInfo(keyFile).absolutePath()).constData(), 0755);
    EXPECT_FALSE(ReadableBy(nobody->pw_uid, nobody->pw_gid, keyFile));
    ::chmod(QFile::encodeName(keyFile).constData(), 0644);
    // With 0644 the other user gets in, which proves that the refusals above came from permissions
    // and not from a broken helper.
    EXPECT_TRUE(ReadableBy(nobody->pw_uid, nobody->pw_gid, keyFile));   // the check itself works
    os::Unprotect(os::Protect("z"));
    EXPECT_EQ(ModeOf(keyFile), mode_t(0600));                             // closed again on use
    EXPECT_FALSE(ReadableBy(nobody->pw_uid, nobody->pw_gid, keyFile));
}

TEST_F(Protection, DamagedKeyIsAClearError)
{
    // Creates a good key first, so that the next step damages an existing file.
    os::Protect("x");
    QFile f(keyFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Five bytes where 32 are expected. The key must be reported as damaged, not silently
    // replaced, since a new key could not open values protected with the old one.
    f.write("curta");
    f.close();
    try {
        os::Protect("x");
        FAIL() << "no error";
    } catch (const os::EOSError& e) {
        EXPECT_TRUE(e.Message().contains("danificada")) << e.what();
    }
}

TEST_F(Protection, InstallationKeyIsSharedByEveryStationAndApartFromTheUserKey)
{
    const QString installation = dir.path() + "/programa/Mor3Chave.key";
    // The key file does not exist before this call, which creates it together with its folder.
    const QString value = os::ProtectShared("s3nha", installation);
    EXPECT_TRUE(value.startsWith("encs1:"));
    EXPECT_TRUE(os::IsProtectedShared(value));
    // The two kinds are told apart by prefix, encs1: against enc1:, and neither is accepted as the
    // other.
    EXPECT_FALSE(os::IsProtected(value));
    EXPECT_FALSE(os::IsProtectedShared(os::Protect("s3nha")));
    // Qt reports the owner's rights and those of the current user as separate flags. Masking out
    // read and write for both must leave nothing: no access for group or others, and no execute
    // bit.
    EXPECT_EQ(QFileInfo(installation).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions{});
    // another station: another user key, the same installation key file
    os::SetProtectionKeyFile(dir.path() + "/outra_estacao/Mor3Ug70.key");
    EXPECT_EQ(os::UnprotectShared(value, installation), "s3nha");
    // a value of another installation, a user-key value or a damaged key file are refused
    EXPECT_THROW(os::UnprotectShared(value, dir.path() + "/outra/Mor3Chave.key"), os::EOSError);
    EXPECT_THROW(os::UnprotectShared(os::Protect("s3nha"), installation), os::EOSError);
    QFile damaged(dir.path() + "/curta.key");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("curta");
    damaged.close();
    try {
        os::ProtectShared("s3nha", damaged.fileName());
        ADD_FAILURE() << "a damaged key was used";
    } catch (const os::EOSError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(os::kSharedKeyUnreadable));
    }
}

TEST(PasswordHash, HashesAndVerifies)
{
    const QString stored = os::HashPassword("Senha@2024", 1000);
    // Base64 turns 3 bytes into 4 characters, so 24 characters hold a 16-byte salt and 44 hold a
    // 32-byte hash.
    EXPECT_TRUE(QRegularExpression("^pbkdf2-sha256\\$1000\\$[A-Za-z0-9+/=]{24}\\$[A-Za-z0-9+/=]{44}$")
                    .match(stored).hasMatch()) << stored.toStdString();
    EXPECT_TRUE(os::IsPasswordHash(stored));
    EXPECT_TRUE(os::VerifyPassword("Senha@2024", stored));
    EXPECT_FALSE(os::VerifyPassword("senha@2024", stored));
    EXPECT_FALSE(os::VerifyPassword("", stored));
    EXPECT_NE(os::HashPassword("Senha@2024", 1000), stored);   // salted
    EXPECT_THROW(os::HashPassword("x", 0), os::EOSError);
}

// A program hashes with the full count; the test run's lower one (set by its main) is the process's own.
TEST(PasswordHash, NewHashesTakeTheProcessCount)
{
    const int daCorrida = os::PasswordIterations();
    EXPECT_LT(daCorrida, os::kPasswordIterations);
    os::SetPasswordIterations(os::kPasswordIterations);
    const QString cheia = os::HashPassword("x");
    // Put back before the checks, so that a failing one cannot leave the slow count to later
    // tests.
    os::SetPasswordIterations(daCorrida);
    // The closing $ makes the whole number match; without it a longer count with the same first
    // digits would pass.
    EXPECT_TRUE(cheia.startsWith(QString("pbkdf2-sha256$%1$").arg(os::kPasswordIterations))) << cheia.toStdString();
    EXPECT_TRUE(os::HashPassword("x").startsWith(QString("pbkdf2-sha256$%1$").arg(daCorrida)));
    // The process is back at its lower count, so this succeeds only if verification reads the
    // count from the stored value.
    EXPECT_TRUE(os::VerifyPassword("x", cheia));
    EXPECT_THROW(os::SetPasswordIterations(0), os::EOSError);
    // The refused zero must leave the earlier count in place.
    EXPECT_EQ(os::PasswordIterations(), daCorrida);
}

TEST(PasswordHash, KnownVector)
{
    // The published PBKDF2-HMAC-SHA256 vectors ("password", "salt", 1 and 4096 iterations, 32 bytes).
    struct Vector { int iterations; const char* hex; };
    const Vector vectors[] = {{1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
                              {4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"}};
    for (const Vector& v : vectors) {
        // Builds the stored form by hand, so verification is measured against known results and
        // not against HashPassword itself. The salt becomes c2FsdA==, 8 characters instead of the
        // usual 24, so its length may not be fixed.
        const QString stored = QString("pbkdf2-sha256$%1$%2$%3").arg(v.iterations)
            .arg(QString::fromLatin1(QByteArray("salt").toBase64()),
                 QString::fromLatin1(QByteArray::fromHex(v.hex).toBase64()));
        EXPECT_TRUE(os::VerifyPassword("password", stored)) << v.iterations;
        EXPECT_FALSE(os::VerifyPassword("passwore", stored)) << v.iterations;
    }
}

TEST(PasswordHash, MalformedValuesNeverVerify)
{
    const QString stored = os::HashPassword("x", 10);
    const QStringList parts = stored.split('$');
    // Each entry breaks one rule while the rest stays plausible, reusing the real salt in parts[2]
    // and hash in parts[3]. They cover missing fields, another algorithm name, a count of zero, a
    // count beyond the 32-bit limit of 2147483647, a count that is no number, a fifth field, and a
    // salt that is not base64. Verification must answer false for them, not throw.
    const QString bad[] = {"", "x", "pbkdf2-sha256$10$$", "pbkdf2-sha1$10$" + parts[2] + "$" + parts[3],
                           "pbkdf2-sha256$0$" + parts[2] + "$" + parts[3],
                           "pbkdf2-sha256$99999999999$" + parts[2] + "$" + parts[3],
                           "pbkdf2-sha256$abc$" + parts[2] + "$" + parts[3],
                           "pbkdf2-sha256$10$" + parts[2] + "$" + parts[3] + "$extra",
                           "pbkdf2-sha256$10$!!!$" + parts[3]};
    for (const QString& b : bad) {
        EXPECT_FALSE(os::IsPasswordHash(b)) << b.toStdString();
        EXPECT_FALSE(os::VerifyPassword("x", b)) << b.toStdString();
    }
}

TEST(Digest, Sha256OfFilesAndBytes)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("vazio.bin"), abc = dir.filePath("abc.bin");
    // The unnamed QFile closes at the end of the statement and leaves a file of zero bytes, whose
    // digest is still well defined.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        // The inner block closes the file, which writes out the buffered bytes before the digest
        // reads them.
        QFile f(abc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    EXPECT_EQ(os::FileSha256(empty), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(os::FileSha256(abc), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(os::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_THROW(os::FileSha256(dir.filePath("falta.bin")), os::EOSError);
    EXPECT_TRUE(os::ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(os::ConstantTimeEquals("abc", "abd"));
    // Different lengths compare as unequal even when one text begins with the other.
    EXPECT_FALSE(os::ConstantTimeEquals("abc", "abcd"));
}
