#pragma once
// A test server started by the test on a free port of 127.0.0.1 (servers.py beside this file).
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <QByteArray>

class TestServer {
public:
    explicit TestServer(const QStringList& args)
    {
        const QString script = qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/platform/net/servers.py";
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("/usr/bin/python3", QStringList{"-u", script} + args);
        if (!process_.waitForStarted(10000))
            return;
        QByteArray line;
        while (!line.endsWith('\n') && process_.waitForReadyRead(20000))
            line += process_.readLine();
        if (line.startsWith("PORT "))
            port_ = line.mid(5).trimmed().toInt();
    }
    ~TestServer()
    {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // The port it listens on; 0 when it did not start.
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" with the path.
    QString Url(const QString& path, const char* scheme = "http") const
    {
        return QString("%1://127.0.0.1:%2%3").arg(scheme).arg(port_).arg(path);
    }

private:
    QProcess process_;
    int port_ = 0;
};

// A self-signed certificate for 127.0.0.1, made once per test binary with openssl.
struct TestCertificate {
    QString cert, key;
    static const TestCertificate& Get();
};
