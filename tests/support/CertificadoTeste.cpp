#include "platform/net/TestServer.h"

#include "platform/os/Process.h"

#include <QTemporaryDir>

const TestCertificate& TestCertificate::Get()
{
    static QTemporaryDir dir;
    static const TestCertificate made = [] {
        TestCertificate c{dir.filePath("cert.pem"), dir.filePath("key.pem")};
        const auto r = os::RunAndWait("/usr/bin/openssl",
                                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", c.key, "-out", c.cert,
                                       "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                                      60000);
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        return c;
    }();
    return made;
}
