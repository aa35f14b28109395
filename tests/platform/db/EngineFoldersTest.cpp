// The embedded engine's folders of an account that is not the server's. The engine's default lock folder
// (/tmp/firebird) belongs to whoever used the engine first since the machine started: here another account than
// the one that runs newdb, which makes its database all the same, under lock and temporary folders of its own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a command as another account and returns its exit code, or -1 when it did not exit
// normally. Because env -i empties the environment, the command sees just the variables in
// ambiente, which makes the folder choice repeatable. Output and errors arrive together in saida,
// and the wait is limited to five minutes.
int RodaComo(const QString& conta, const QStringList& ambiente, const QStringList& comando, QString* saida)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("runuser", QStringList{"-u", conta, "--", "env", "-i"} + ambiente + comando);
    if (!p.waitForFinished(300000))
        p.kill();
    *saida = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

struct stat Estado(const QString& caminho)
{
    // Zeroed first, so a path that does not exist reads as mode 0 and fails the S_ISDIR check.
    struct stat st {};
    ::stat(QFile::encodeName(caminho).constData(), &st);
    return st;
}

TEST(PastasDoMotor, UmaContaQueNaoEDonaDaPastaPadraoCriaOSeuBancoEmPastasSuas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: newdb runs as the account nobody through runuser";
    const QString newdb = qEnvironmentVariable("MOR3_BUILD_DIR") + "/bin/newdb";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || QStandardPaths::findExecutable("runuser").isEmpty() || !QFileInfo(newdb).isExecutable())
        GTEST_SKIP() << "needs the account nobody, runuser and the build's newdb (" << newdb.toStdString() << ")";
    // The numbers are copied now because getpwnam may reuse its storage, and it is called again
    // below for firebird.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    QString saida;
    // Asked as nobody, since root's own view of the file says nothing about whether that account
    // can pass the folders above it.
    if (RodaComo("nobody", {}, {"test", "-x", newdb}, &saida) != 0)
        GTEST_SKIP() << "the account nobody cannot reach " << newdb.toStdString() << " (a folder above it is closed)";

    // the default lock folder as the engine leaves it when root or the server made it first
    const QByteArray padrao = "/tmp/firebird";
    // An existing folder is left as it is; only a missing one is made here, owned by root where
    // there is no firebird account.
    if (!QFileInfo::exists(padrao)) {
        ASSERT_EQ(::mkdir(padrao.constData(), 0770), 0);
        const passwd* firebird = ::getpwnam("firebird");
        const group* grupo = ::getgrnam("firebird");
        [[maybe_unused]] const int r = ::chown(padrao.constData(), firebird ? firebird->pw_uid : 0, grupo ? grupo->gr_gid : 0);
    }
    ASSERT_NE(Estado(padrao).st_uid, uid) << "the default lock folder must be another account's";
    // Owner and group are noted now and compared at the end, to show that the runs left the
    // default folder's ownership alone.
    const QString antes = QString("%1:%2").arg(Estado(padrao).st_uid).arg(Estado(padrao).st_gid);

    // The temporary folder belongs to root, so it is opened to 0755 for nobody to pass through;
    // the two folders inside are then handed over with mode 0700.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ::chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    const QString casa = pasta.filePath("casa"), execucao = pasta.filePath("execucao");
    for (const QString& p : {casa, execucao}) {
        ASSERT_TRUE(QDir().mkpath(p));
        ASSERT_EQ(::chown(QFile::encodeName(p).constData(), uid, gid), 0);
        ::chmod(QFile::encodeName(p).constData(), 0700);
    }
    // Each case pairs an environment with the lock folder it must lead to: under HOME's cache, or
    // under XDG_RUNTIME_DIR when that is set.
    const struct Caso {
        const char* nome;
        QStringList ambiente;
        QString travas;
    } casos[] = {
        {"without a runtime folder: the cache", {"HOME=" + casa}, casa + "/.cache/mor3ug70/firebird"},
        {"with the session's runtime folder", {"HOME=" + casa, "XDG_RUNTIME_DIR=" + execucao},
         execucao + "/mor3ug70/firebird"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The counter gives each case a new file, BANCO1.FDB and then BANCO2.FDB.
        const QString banco = casa + QString("/BANCO%1.FDB").arg(++n);
        ASSERT_EQ(RodaComo("nobody", c.ambiente + QStringList{"PATH=/usr/bin:/bin"}, {newdb, banco}, &saida), 0)
            << saida.toStdString();
        EXPECT_TRUE(QFileInfo::exists(banco)) << saida.toStdString();
        const struct stat travas = Estado(c.travas);
        EXPECT_TRUE(S_ISDIR(travas.st_mode)) << c.travas.toStdString();
        EXPECT_EQ(travas.st_uid, uid);
        // The mask drops the file type bits and leaves the permissions: the owner alone may enter.
        EXPECT_EQ(travas.st_mode & 0777, 0700u);
        EXPECT_FALSE(QDir(c.travas).isEmpty()) << "the engine kept its lock files there";
        // Temporary files are expected under the cache in both cases, even when the locks go to
        // the runtime folder.
        EXPECT_TRUE(QFileInfo(casa + "/.cache/mor3ug70/firebird-tmp").isDir());
    }
    EXPECT_EQ(QString("%1:%2").arg(Estado(padrao).st_uid).arg(Estado(padrao).st_gid), antes);
}

} // namespace
