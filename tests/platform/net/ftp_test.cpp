// FTP download from a pyftpdlib server the test starts on 127.0.0.1.
#include "TestServer.h"

#include "platform/net/Errors.h"
#include "platform/net/Ftp.h"
#include "platform/os/Protect.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class Ftp : public ::testing::Test {
protected:
    void SetUp() override
    {
        QByteArray data(300 * 1024 + 7, '\0');
        QRandomGenerator gen(42);
        for (auto& b : data)
            b = char(gen.bounded(256));
        package = data;
        Write(remote.filePath("pacotes/Mor3Fat70 novo.bpl"), package);
        server = std::make_unique<TestServer>(QStringList{"ftp", remote.path(), "atualiza", "s3nh@:ftp"});
        ASSERT_GT(server->Port(), 0) << "the test FTP server did not start";
    }
    net::FtpRequest Request(const QString& path = "/pacotes/Mor3Fat70 novo.bpl") const
    {
        net::FtpRequest r;
        r.host = "127.0.0.1";
        r.port = server->Port();
        r.remotePath = path;
        r.user = "atualiza";
        r.password = "s3nh@:ftp";
        r.readTimeoutMs = 20000;
        return r;
    }
    QTemporaryDir remote, local;
    QByteArray package;
    std::unique_ptr<TestServer> server;
};

} // namespace

TEST_F(Ftp, DownloadsPassiveAndActive)
{
    for (const bool passive : {true, false}) {
        const QString target = local.filePath(passive ? "passivo.bpl" : "ativo.bpl");
        net::FtpRequest r = Request();
        r.passive = passive;
        qint64 lastDone = 0;
        r.progress = [&](qint64 done, qint64) { lastDone = done; return true; };
        net::FtpDownload(r, target);
        EXPECT_EQ(ReadAll(target), package) << (passive ? "passive" : "active");
        EXPECT_EQ(os::FileSha256(target), os::Sha256Hex(package));
        EXPECT_EQ(lastDone, package.size());
    }
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList({"ativo.bpl", "passivo.bpl"}));
}

TEST_F(Ftp, FailuresLeaveTheOldFileAndHideThePassword)
{
    const QString target = local.filePath("Mor3Fat70.bpl");
    Write(target, "versao antiga");

    net::FtpRequest wrong = Request();
    wrong.password = "errada-XYZ";
    try {
        net::FtpDownload(wrong, target);
        FAIL() << "no error";
    } catch (const net::ENetError& e) {
        EXPECT_TRUE(e.Message().startsWith("Falha ao baixar ftp://127.0.0.1:")) << e.what();
        EXPECT_FALSE(e.Message().contains("errada-XYZ"));
        EXPECT_FALSE(e.Message().contains("s3nh@"));
    }
    EXPECT_THROW(net::FtpDownload(Request("/pacotes/nao-existe.bpl"), target), net::ENetError);

    net::FtpRequest cancelled = Request();
    cancelled.progress = [](qint64 done, qint64) { return done < 1024; };
    try {
        net::FtpDownload(cancelled, target);
        FAIL() << "no error";
    } catch (const net::ENetError& e) {
        EXPECT_TRUE(e.Message().contains("cancelada")) << e.what();
    }
    EXPECT_EQ(ReadAll(target), "versao antiga");
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"Mor3Fat70.bpl"});   // no leftovers

    net::FtpRequest noHost = Request();
    noHost.host = "";
    EXPECT_THROW(net::FtpDownload(noHost, target), net::ENetError);
}
