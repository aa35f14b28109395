// HTTP GET and POST against a server the test starts on 127.0.0.1.
#include "TestServer.h"

#include "platform/net/Errors.h"
#include "platform/net/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QString>

namespace {

class Http : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new TestServer({"http"}); }
    static void TearDownTestSuite() { delete server; }
    void SetUp() override { ASSERT_GT(server->Port(), 0) << "the test HTTP server did not start"; }

    static QJsonObject Echo(const net::HttpReply& r)
    {
        EXPECT_EQ(r.status, 200);
        return QJsonDocument::fromJson(r.body).object();
    }
    static TestServer* server;
};
TestServer* Http::server = nullptr;

int ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

TEST_F(Http, GetWithQueryAndHeaders)
{
    const QString url = net::UrlWithQuery(server->Url("/eco"),
        {{"CNPJ", "12.345.678/0001-90"}, {"MENSAGEM", "Erro: ação & reação = 100%"}, {"ID", ""}});
    net::HttpOptions options;
    options.headers = {{"X-Teste", "sim"}};
    const QJsonObject echo = Echo(net::HttpGet(url, options));
    EXPECT_EQ(echo["method"].toString(), "GET");
    EXPECT_EQ(echo["path"].toString(), "/eco");
    const QJsonArray query = echo["query"].toArray();
    ASSERT_EQ(query.size(), 3);
    EXPECT_EQ(query[0].toArray()[1].toString(), "12.345.678/0001-90");
    EXPECT_EQ(query[1].toArray()[0].toString(), "MENSAGEM");
    EXPECT_EQ(query[1].toArray()[1].toString(), "Erro: ação & reação = 100%");
    EXPECT_EQ(query[2].toArray()[1].toString(), "");
    EXPECT_EQ(echo["headers"].toObject()["x-teste"].toString(), "sim");
}

TEST_F(Http, ReplyTextFollowsItsCharset)
{
    const auto latin = net::HttpGet(server->Url("/latin1"));
    EXPECT_EQ(latin.status, 200);
    EXPECT_EQ(latin.contentType, "text/html; charset=ISO-8859-1");
    EXPECT_EQ(latin.Text(), "Ação é ótima");
    EXPECT_EQ(latin.body.size(), 12);
}

TEST_F(Http, AnyStatusIsAReply)
{
    const auto missing = net::HttpGet(server->Url("/status/404"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.Text(), "não achado");
    EXPECT_EQ(net::HttpGet(server->Url("/status/500")).status, 500);
}

TEST_F(Http, RedirectsFollowedUnlessAskedNot)
{
    EXPECT_EQ(Echo(net::HttpGet(server->Url("/redirect")))["path"].toString(), "/eco");
    net::HttpOptions options;
    options.followRedirects = false;
    EXPECT_EQ(net::HttpGet(server->Url("/redirect"), options).status, 302);
}

TEST_F(Http, PostsFormsAndRawBodies)
{
    const QJsonObject form = Echo(net::HttpPostForm(server->Url("/eco"),
                                                    {{"USUARIO", "joão"}, {"CODIGO_ERRO", "a=b&c"}}));
    EXPECT_EQ(form["method"].toString(), "POST");
    EXPECT_EQ(form["headers"].toObject()["content-type"].toString(), "application/x-www-form-urlencoded");
    EXPECT_EQ(form["body"].toString(), "USUARIO=jo%C3%A3o&CODIGO_ERRO=a%3Db%26c");

    const QByteArray xml = "<?xml version=\"1.0\"?><calc preco=\"1,50\">ç</calc>";
    const QJsonObject raw = Echo(net::HttpPost(server->Url("/eco"), xml, "text/xml; charset=utf-8"));
    EXPECT_EQ(raw["headers"].toObject()["content-type"].toString(), "text/xml; charset=utf-8");
    EXPECT_EQ(raw["body"].toString(), QString::fromUtf8(xml));
    EXPECT_EQ(Echo(net::HttpPost(server->Url("/eco"), {}, "text/plain"))["body"].toString(), "");
}

TEST_F(Http, FireAndForgetStopsAtTheStatus)
{
    net::HttpOptions options;
    options.readBody = false;
    options.totalTimeoutMs = 3000;   // the body comes only after 5 s: waiting for it would fail
    const auto r = net::HttpGet(server->Url("/stall-body?s=5"), options);
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.isEmpty());
    const auto posted = net::HttpPostForm(server->Url("/eco"), {{"ID", "1"}}, options);
    EXPECT_EQ(posted.status, 200);
}

TEST_F(Http, ReadTimeOutEndsASilentWait)
{
    net::HttpOptions options;
    options.readTimeoutMs = 500;
    try {
        net::HttpGet(server->Url("/silent?s=5"), options);
        FAIL() << "no error";
    } catch (const net::ENetError& e) {
        EXPECT_TRUE(e.Message().contains("tempo esgotado")) << e.what();
        EXPECT_NE(e.CurlCode(), 0);
    }
}

TEST_F(Http, FailuresNameTheAddressButNeverItsSecrets)
{
    const int port = ClosedPort();
    const QString url = QString("http://usuario:segredo@127.0.0.1:%1/painel?SENHA=abc123").arg(port);
    try {
        net::HttpGet(url);
        FAIL() << "no error";
    } catch (const net::ENetError& e) {
        EXPECT_TRUE(e.Message().startsWith(QString("Falha ao acessar http://127.0.0.1:%1/painel: ").arg(port)))
            << e.what();
        EXPECT_FALSE(e.Message().contains("segredo"));
        EXPECT_FALSE(e.Message().contains("abc123"));
        EXPECT_EQ(e.CurlCode(), 7);   // could not connect
    }
    EXPECT_THROW(net::HttpGet("file:///etc/passwd"), net::ENetError);
    EXPECT_THROW(net::HttpGet("não é endereço"), net::ENetError);
    net::HttpOptions injected;
    injected.headers = {{"X-A", "1\r\nX-B: 2"}};
    EXPECT_THROW(net::HttpGet(server->Url("/eco"), injected), net::ENetError);
}

TEST(Https, VerifiesTheCertificateUnlessToldNotTo)
{
    const TestCertificate& cert = TestCertificate::Get();
    TestServer server({"http", cert.cert, cert.key});
    ASSERT_GT(server.Port(), 0);
    const QString url = server.Url("/eco", "https");

    net::HttpOptions trusted;
    trusted.caFile = cert.cert;
    EXPECT_EQ(net::HttpGet(url, trusted).status, 200);

    try {
        net::HttpGet(url);
        FAIL() << "a self-signed certificate was accepted";
    } catch (const net::ENetError& e) {
        EXPECT_TRUE(e.Message().contains("certificate", Qt::CaseInsensitive)) << e.what();
    }

    net::HttpOptions lax;
    lax.acceptSelfSigned = true;
    EXPECT_EQ(net::HttpGet(url, lax).status, 200);
}
