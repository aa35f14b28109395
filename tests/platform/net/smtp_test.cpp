// SMTP: the message as mail clients read it, and sending in every TLS mode to a local sink.
#include "TestServer.h"

#include "platform/net/Errors.h"
#include "platform/net/Smtp.h"
#include "platform/os/Process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace {

// How a mail client (Python's email package) reads a message.
QJsonObject Parse(const QByteArray& message)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("m.eml");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(message);
    f.close();
    const QString script = qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/platform/net/servers.py";
    const auto r = os::RunAndWait("/usr/bin/python3", {script, "parse", path}, 30000);
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    return QJsonDocument::fromJson(r.output).object();
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

net::MailAttachment Attachment(const QString& path, const QByteArray& data, const QString& name, const QByteArray& mime)
{
    net::MailAttachment a;
    a.filePath = path;
    a.data = data;
    a.fileName = name;
    a.mimeType = mime;
    return a;
}

net::SmtpServer Server(int port, net::TlsMode tls, const QString& user = {}, const QString& password = {})
{
    net::SmtpServer s;
    s.host = "127.0.0.1";
    s.port = port;
    s.tls = tls;
    s.user = user;
    s.password = password;
    return s;
}

net::MailMessage Sample(net::MailCharset charset = net::MailCharset::Utf8)
{
    net::MailMessage m;
    m.from = {"vendas@drave.com.br", "Depto. Vendas \"Matriz\""};
    m.to = {{"cliente@empresa.com.br", "João da Conceição"}, {"compras@empresa.com.br", ""}};
    m.cc = {{"gerente@drave.com.br", "Gerência"}};
    m.bcc = {{"arquivo@drave.com.br", "Arquivo"}};
    m.replyTo = {"resposta@drave.com.br", ""};
    m.subject = "Orçamento nº 1234 — ação de verão com preços especiais para todos os clientes da região";
    m.charset = charset;
    return m;
}

} // namespace

TEST(MailMessage, PlainBodyAndHeadersInUtf8)
{
    net::MailMessage m = Sample();
    m.textBody = "Prezado João,\nsegue o orçamento.\n.\nlinha com espaço no fim \n" + QString(200, 'x');
    const QJsonObject mail = Parse(net::BuildMailMessage(m));
    EXPECT_EQ(mail["defects"].toInt(), 0);
    EXPECT_EQ(mail["subject"].toString(), m.subject);
    EXPECT_EQ(mail["from"].toString(), "\"Depto. Vendas \\\"Matriz\\\"\" <vendas@drave.com.br>");
    EXPECT_EQ(mail["to"].toString(), "João da Conceição <cliente@empresa.com.br>, compras@empresa.com.br");
    EXPECT_EQ(mail["cc"].toString(), "Gerência <gerente@drave.com.br>");
    EXPECT_EQ(mail["reply_to"].toString(), "resposta@drave.com.br");
    EXPECT_EQ(mail["bcc"].toString(), "");   // never in the headers
    EXPECT_LE(mail["longest_line"].toInt(), 78);
    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0]["type"].toString(), "text/plain");
    EXPECT_EQ(parts[0]["charset"].toString(), "utf-8");
    EXPECT_EQ(parts[0]["text"].toString(), m.textBody + "\n");   // the reader gives lines ending in "\n"
}

TEST(MailMessage, Latin1HeadersAndBodies)
{
    net::MailMessage m = Sample(net::MailCharset::Latin1);
    m.htmlBody = "<p>Ação <b>é</b> já</p>";
    const QByteArray raw = net::BuildMailMessage(m);
    EXPECT_TRUE(raw.contains("=?ISO-8859-1?B?"));
    EXPECT_FALSE(raw.contains("=?UTF-8?"));
    const QJsonObject mail = Parse(raw);
    EXPECT_EQ(mail["subject"].toString(), QString(m.subject).replace("—", "?"));   // not in Latin-1
    EXPECT_EQ(mail["to"].toString().left(17), "João da Conceição");
    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0]["type"].toString(), "text/html");
    EXPECT_EQ(parts[0]["charset"].toString(), "iso-8859-1");
    EXPECT_EQ(parts[0]["text"].toString(), "<p>Ação <b>é</b> já</p>\n");
}

TEST(MailMessage, BothBodiesAndAttachments)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Orçamento 1234.pdf");
    QByteArray pdfBytes(10000, '\0');
    for (int i = 0; i < pdfBytes.size(); ++i)
        pdfBytes[i] = char(i * 7);
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdfBytes);
    }
    net::MailMessage m = Sample();
    m.textBody = "texto";
    m.htmlBody = "<p>html</p>";
    m.readReceipt = true;
    m.attachments = {Attachment(pdf, {}, {}, "application/pdf"), Attachment({}, "a;b\n", "tabela.csv", "text/csv")};
    const QJsonObject mail = Parse(net::BuildMailMessage(m));
    EXPECT_EQ(mail["defects"].toInt(), 0);
    EXPECT_EQ(mail["receipt"].toString(), "\"Depto. Vendas \\\"Matriz\\\"\" <vendas@drave.com.br>");
    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 6);
    EXPECT_EQ(parts[0]["type"].toString(), "multipart/mixed");
    EXPECT_EQ(parts[1]["type"].toString(), "multipart/alternative");
    EXPECT_EQ(parts[2]["text"].toString(), "texto");   // the line break before a boundary is the boundary's
    EXPECT_EQ(parts[3]["text"].toString(), "<p>html</p>");
    EXPECT_EQ(parts[4]["type"].toString(), "application/pdf");
    EXPECT_EQ(parts[4]["filename"].toString(), "Orçamento 1234.pdf");
    EXPECT_EQ(parts[4]["encoding"].toString(), "base64");
    EXPECT_EQ(parts[4]["sha256"].toString(), QString::fromLatin1(QCryptographicHash::hash(pdfBytes, QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(parts[5]["filename"].toString(), "tabela.csv");
    EXPECT_EQ(parts[5]["sha256"].toString(), QString::fromLatin1(QCryptographicHash::hash("a;b\n", QCryptographicHash::Sha256).toHex()));
}

// Pictures shown by the HTML body go beside it in multipart/related under their content ids; the other
// attachments stay in multipart/mixed.
TEST(MailMessage, InlinePicturesBesideTheHtmlBody)
{
    net::MailMessage m = Sample();
    m.textBody = "texto";
    m.htmlBody = "<p>html <img src=\"cid:logo.png\"></p>";
    net::MailAttachment logo = Attachment({}, "PNGDATA", "logo.png", "image/png");
    logo.contentId = "logo.png";
    m.attachments = {Attachment({}, "%PDF", "tabela.pdf", "application/pdf"), logo};
    const QByteArray raw = net::BuildMailMessage(m);
    EXPECT_TRUE(raw.contains("Content-ID: <logo.png>\r\n"));
    const QJsonObject mail = Parse(raw);
    EXPECT_EQ(mail["defects"].toInt(), 0);
    const QJsonArray parts = mail["parts"].toArray();
    QStringList shape;
    for (const auto& v : parts) {
        const QJsonObject p = v.toObject();
        shape << p["type"].toString() + (p["cid"].toString().isEmpty() ? QString() : " " + p["cid"].toString());
    }
    EXPECT_EQ(shape, (QStringList{"multipart/mixed", "multipart/alternative", "text/plain", "multipart/related",
                                  "text/html", "image/png <logo.png>", "application/pdf"}));
    EXPECT_EQ(parts[5]["disposition"].toString(), "inline");
    EXPECT_EQ(parts[6]["disposition"].toString(), "attachment");

    // without an HTML body nothing can show it: an ordinary attachment
    net::MailMessage texto = Sample();
    texto.textBody = "só texto";
    texto.attachments = {logo};
    const QJsonArray p2 = Parse(net::BuildMailMessage(texto))["parts"].toArray();
    ASSERT_EQ(p2.size(), 3);
    EXPECT_EQ(p2[0]["type"].toString(), "multipart/mixed");
    EXPECT_EQ(p2[2]["filename"].toString(), "logo.png");

    for (const char* bad : {"a b", "<x>", "x\r\nBcc: y", "aç"}) {
        net::MailAttachment a = logo;
        a.contentId = QString::fromUtf8(bad);
        m.attachments = {a};
        EXPECT_THROW(net::BuildMailMessage(m), net::ENetError) << bad;
    }
}

TEST(MailMessage, ExtraHeaderLines)
{
    net::MailMessage m = Sample();
    m.textBody = "x";
    using Linha = std::pair<QByteArray, QString>;
    m.extraHeaders = {Linha{"X-Mailer", "Morvanto 3"}, Linha{"X-Campanha", "Promoção\r\nBcc: vitima@fora.com"}};
    const QByteArray raw = net::BuildMailMessage(m);
    EXPECT_TRUE(raw.contains("\r\nX-Mailer: Morvanto 3\r\n"));
    EXPECT_FALSE(raw.contains("\r\nBcc:"));
    const QJsonObject mail = Parse(raw);
    EXPECT_EQ(mail["values"]["X-Campanha"].toString(), "Promoção Bcc: vitima@fora.com");
    EXPECT_TRUE(mail["headers"].toArray().contains("Date"));
    for (const char* bad : {"", "X Mailer", "X-Mailer:", "From", "content-type", "Subject"}) {
        net::MailMessage b = m;
        b.extraHeaders = {Linha{bad, "v"}};
        EXPECT_THROW(net::BuildMailMessage(b), net::ENetError) << bad;
    }
}

TEST(MailMessage, HeadersCannotBeInjectedAndBadInputIsRefused)
{
    net::MailMessage m = Sample();
    m.subject = "Oi\r\nBcc: vitima@fora.com";
    m.to = {{"cliente@empresa.com.br", "Nome\r\nX-Injetado: 1"}};
    const QByteArray raw = net::BuildMailMessage(m);
    EXPECT_FALSE(raw.contains("\r\nBcc:"));
    EXPECT_FALSE(raw.contains("\r\nX-Injetado"));
    EXPECT_EQ(Parse(raw)["subject"].toString(), "Oi Bcc: vitima@fora.com");

    const char* badAddresses[] = {"", "sem-arroba", "a@b\r\nRCPT TO:<x@y>", "dois@@x.com", "a b@c.com", "<a@b.com>",
                                  "joão@empresa.com"};
    for (const char* bad : badAddresses) {
        net::MailMessage b = Sample();
        b.to = {{QString::fromUtf8(bad), ""}};
        EXPECT_THROW(net::BuildMailMessage(b), net::ENetError) << bad;
    }
    net::MailMessage none = Sample();
    none.to.clear();
    none.cc.clear();
    none.bcc.clear();
    EXPECT_THROW(net::BuildMailMessage(none), net::ENetError);
    net::MailMessage noFrom = Sample();
    noFrom.from = {};
    EXPECT_THROW(net::BuildMailMessage(noFrom), net::ENetError);
    net::MailMessage missing = Sample();
    missing.attachments = {Attachment("/nao/existe.pdf", {}, {}, {})};
    EXPECT_THROW(net::BuildMailMessage(missing), net::ENetError);
}

namespace {

struct SendCase {
    const char* name;
    const char* sink;       // plain, starttls, starttls-only, implicit
    net::TlsMode tls;
    bool authenticate;
    bool expectTls;
};

class SmtpSend : public ::testing::TestWithParam<SendCase> {};

} // namespace

TEST_P(SmtpSend, DeliversToTheSink)
{
    const SendCase& c = GetParam();
    const TestCertificate& cert = TestCertificate::Get();
    QTemporaryDir out;
    TestServer sink({"smtp", c.sink, out.path(), cert.cert, cert.key, c.authenticate ? "vendas" : "",
                     "s3nh@ forte"});
    ASSERT_GT(sink.Port(), 0) << "the SMTP sink did not start";

    net::SmtpServer server;
    server.host = "127.0.0.1";
    server.port = sink.Port();
    server.tls = c.tls;
    server.caFile = cert.cert;
    server.heloName = "estacao.local";
    if (c.authenticate) {
        server.user = "vendas";
        server.password = "s3nh@ forte";
    }
    net::MailMessage m = Sample();
    m.textBody = "Segue o orçamento.";
    m.attachments = {Attachment({}, "conteúdo", "nota.txt", "text/plain")};
    net::SmtpSend(server, m);

    const QJsonObject envelope = QJsonDocument::fromJson(FileBytes(out.filePath("001.json"))).object();
    EXPECT_EQ(envelope["from"].toString(), "vendas@drave.com.br");
    EXPECT_EQ(envelope["rcpt"].toArray().toVariantList(),
              QVariantList({"cliente@empresa.com.br", "compras@empresa.com.br", "gerente@drave.com.br",
                            "arquivo@drave.com.br"}));
    EXPECT_EQ(envelope["tls"].toBool(), c.expectTls);
    EXPECT_EQ(envelope["auth"].toBool(), c.authenticate);
    const QJsonObject mail = Parse(FileBytes(out.filePath("001.eml")));
    EXPECT_EQ(mail["subject"].toString(), m.subject);
    EXPECT_EQ(mail["bcc"].toString(), "");
    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[1]["text"].toString(), "Segue o orçamento.");
    EXPECT_EQ(parts[2]["filename"].toString(), "nota.txt");
    EXPECT_EQ(parts[2]["sha256"].toString(),
              QString::fromLatin1(QCryptographicHash::hash("conteúdo", QCryptographicHash::Sha256).toHex()));
}

INSTANTIATE_TEST_SUITE_P(Modos, SmtpSend, ::testing::Values(
    SendCase{"plain", "plain", net::TlsMode::None, false, false},
    SendCase{"plain_with_login", "plain", net::TlsMode::None, true, false},
    SendCase{"explicit_offered", "starttls", net::TlsMode::Explicit, true, true},
    SendCase{"explicit_not_offered", "plain", net::TlsMode::Explicit, false, false},
    SendCase{"required", "starttls-only", net::TlsMode::Required, true, true},
    SendCase{"implicit", "implicit", net::TlsMode::Implicit, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

// The status lines are what the server answers and how the connection goes, never the login.
TEST(SmtpStatus, ServerRepliesWithoutTheLogin)
{
    const TestCertificate& cert = TestCertificate::Get();
    QTemporaryDir out;
    TestServer sink({"smtp", "starttls", out.path(), cert.cert, cert.key, "vendas", "s3nh@ forte"});
    ASSERT_GT(sink.Port(), 0);
    net::SmtpServer server = Server(sink.Port(), net::TlsMode::Required, "vendas", "s3nh@ forte");
    server.caFile = cert.cert;
    QStringList lines;
    server.status = [&](const QString& line) { lines << line; };
    net::MailMessage m = Sample();
    m.textBody = "corpo secreto";
    net::SmtpSend(server, m);
    const QString all = lines.join('\n');
    EXPECT_TRUE(all.contains("250")) << all.toStdString();
    EXPECT_TRUE(all.contains("235")) << "the server accepted the login";
    for (const QString& line : lines)
        EXPECT_FALSE(line.isEmpty());
    const QByteArray plain = QByteArray("\0vendas\0s3nh@ forte", 20).toBase64();
    for (const QString& secret : {QString("s3nh@ forte"), QString::fromLatin1(plain), QString("corpo secreto"),
                                  QString("MAIL FROM"), QString("EHLO")})
        EXPECT_FALSE(all.contains(secret)) << secret.toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith("AUTH")) << line.toStdString();
}

TEST(SmtpFailures, RequiredTlsWrongPasswordAndUntrustedCertificate)
{
    const TestCertificate& cert = TestCertificate::Get();
    QTemporaryDir out;
    net::MailMessage m = Sample();
    m.textBody = "x";

    {
        TestServer plain({"smtp", "plain", out.path(), cert.cert, cert.key, "", ""});
        ASSERT_GT(plain.Port(), 0);
        net::SmtpServer server = Server(plain.Port(), net::TlsMode::Required);
        try {
            net::SmtpSend(server, m);
            FAIL() << "sent without TLS";
        } catch (const net::ENetError& e) {
            EXPECT_TRUE(e.Message().startsWith(QString("Falha ao enviar o e-mail por 127.0.0.1:%1: ")
                                                   .arg(plain.Port()))) << e.what();
        }
    }
    {
        TestServer tls({"smtp", "starttls-only", out.path(), cert.cert, cert.key, "vendas", "certa"});
        ASSERT_GT(tls.Port(), 0);
        net::SmtpServer server = Server(tls.Port(), net::TlsMode::Required, "vendas", "ErradaSenha#1");
        server.caFile = cert.cert;
        try {
            net::SmtpSend(server, m);
            FAIL() << "a wrong password was accepted";
        } catch (const net::ENetError& e) {
            EXPECT_FALSE(e.Message().contains("ErradaSenha#1")) << e.what();
            EXPECT_FALSE(e.Message().contains("certa")) << e.what();
        }

        server.password = "certa";
        server.caFile.clear();
        EXPECT_THROW(net::SmtpSend(server, m), net::ENetError);   // self-signed, not trusted
        server.acceptSelfSigned = true;
        EXPECT_NO_THROW(net::SmtpSend(server, m));
    }
    EXPECT_EQ(QDir(out.path()).entryList({"*.eml"}), QStringList{"001.eml"});
    EXPECT_THROW(net::SmtpSend(net::SmtpServer{}, m), net::ENetError);
}
