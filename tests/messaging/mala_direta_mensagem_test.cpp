// One mass-mail message: its MIME shape by content type, letter paper and attachments, its headers on the
// wire, and the server the settings tab gives, down to TLS on loopback servers.
#include "BancoMensagens.h"
#include "messaging/Uemailauto.h"
#include "messaging/UemailautoMensagem.h"
#include "platform/net/Smtp.h"
#include "platform/net/TestServer.h"
#include "platform/os/os.h"
#include "shared/uGlobal.h"
#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace mensagens_teste;
using maladireta::ContaEnvio;
using maladireta::DadosMensagem;

class MensagemMalaDireta : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage logo(4, 4, QImage::Format_RGB32);
        logo.fill(Qt::green);
        ASSERT_TRUE(logo.save(Arquivo("logo.png"), "PNG"));
        Grava("tabela.pdf", "%PDF-1.4\n%%EOF\n");
        Grava("papel.html", "<p>#NOME#</p><p>#TEXTO#</p><p>#NOME#</p>");
    }
    QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }
    void Grava(const QString& nome, const QByteArray& bytes)
    {
        QFile f(Arquivo(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static ContaEnvio Conta(const QString& tipo, const QString& papel = {})
    {
        return {"loja@empresa.com.br", "Loja Teste", "127.0.0.1", "usuario", "s3nha", tipo, "2525", papel, 3};
    }
    static DadosMensagem Dados(const QStringList& anexos = {})
    {
        return {"Loja Teste", "contato@alfa.test", "  Novidades ", " ana@cliente.test ", "Promoção",
                "Prezado(a)", "Ana Lima", anexos};
    }
    // The parts of the message as a mail client reads it: "type" or "type <cid>" or "type name".
    static QStringList Forma(const QJsonObject& m)
    {
        QStringList r;
        for (const auto& v : m["parts"].toArray()) {
            const QJsonObject p = v.toObject();
            QString t = p["type"].toString();
            if (!p["cid"].toString().isEmpty())
                t += " cid";
            else if (!p["filename"].toString().isEmpty())
                t += " " + p["filename"].toString();
            r << t;
        }
        return r;
    }
    static QJsonObject Le(const net::MailMessage& m) { return LeMensagem(QString::fromLatin1(net::BuildMailMessage(m))); }
    QTemporaryDir pasta;
};

struct CasoForma {
    const char* nome;
    const char* tipo;
    bool papel;
    QStringList anexos;           // names in the folder; " " stands for itself
    QStringList forma;
};

TEST_F(MensagemMalaDireta, FormaPorTipoPapelEAnexos)
{
    const CasoForma casos[] = {
        {"texto", "text/plain", false, {}, {"text/plain"}},
        {"html", "text/html", false, {}, {"multipart/alternative", "text/plain", "text/html"}},
        {"body_image_sem_nada", "body/image", false, {}, {"text/plain"}},
        {"anexos_sem_papel", "text/plain", false, {"tabela.pdf", " "}, {"multipart/mixed", "text/plain", "application/pdf tabela.pdf"}},
        {"papel_com_imagem_e_pdf", "text/plain", true, {"logo.png", "tabela.pdf"},
         {"multipart/mixed", "multipart/alternative", "text/plain", "multipart/related", "text/html", "image/png cid",
          "application/pdf tabela.pdf"}},
        {"body_image_com_imagem", "body/image", false, {"logo.png"},
         {"multipart/alternative", "text/plain", "multipart/related", "text/html", "image/png cid"}},
    };
    for (const CasoForma& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList anexos;
        for (const QString& a : c.anexos)
            anexos << (a == " " ? a : Arquivo(a));
        const auto [servidor, m] = maladireta::MontaMensagemMalaDireta(
            Conta(c.tipo, c.papel ? Arquivo("papel.html") : QString()), Dados(anexos));
        EXPECT_EQ(Forma(Le(m)), c.forma);
    }
}

TEST_F(MensagemMalaDireta, PapelDeCartaPreenchidoEImagensComIdNovo)
{
    const DadosMensagem d = Dados({Arquivo("logo.png"), Arquivo("tabela.pdf")});
    const auto [s1, m1] = maladireta::MontaMensagemMalaDireta(Conta("text/plain", Arquivo("papel.html")), d);
    const auto [s2, m2] = maladireta::MontaMensagemMalaDireta(Conta("text/plain", Arquivo("papel.html")), d);
    const QJsonObject lida = Le(m1);
    const QString html = TextoDaParte(lida, "text/html");
    EXPECT_EQ(html.count("Prezado(a)<br>Ana Lima"), 2) << html.toStdString();
    EXPECT_TRUE(html.contains("<p>Promoção</p>"));
    EXPECT_FALSE(html.contains("#NOME#") || html.contains("#TEXTO#"));
    ASSERT_EQ(m1.attachments.size(), 2);
    const QString id = m1.attachments[0].contentId;
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(html.count("<img src=\"cid:"), 1);
    EXPECT_TRUE(html.contains("<img src=\"cid:" + id + "\" />"));
    EXPECT_EQ(m1.attachments[1].contentId, "") << "a PDF is an ordinary attachment";
    EXPECT_EQ(m1.attachments[1].mimeType, "application/pdf");
    EXPECT_NE(m2.attachments[0].contentId, id) << "a fresh id for every message";
    EXPECT_TRUE(TextoDaParte(lida, "text/plain").startsWith("Prezado(a)\nPromoção"));

    // a letter paper that is not there: the body alone as the HTML
    const auto [s3, m3] = maladireta::MontaMensagemMalaDireta(Conta("text/plain", Arquivo("falta.html")),
                                                              Dados({Arquivo("logo.png")}));
    EXPECT_TRUE(m3.htmlBody.contains("Promoção"));
    EXPECT_FALSE(m3.htmlBody.contains("<p>"));
}

TEST_F(MensagemMalaDireta, CabecalhosNoFio)
{
    const auto [servidor, m] = maladireta::MontaMensagemMalaDireta(Conta("text/plain"), Dados());
    const QByteArray bruta = net::BuildMailMessage(m);
    EXPECT_TRUE(bruta.contains("\r\nX-Mailer: Morvanto 3\r\n"));
    EXPECT_FALSE(bruta.contains("X-Library"));
    const QJsonObject lida = LeMensagem(QString::fromLatin1(bruta));
    EXPECT_EQ(lida["from"].toString(), "Loja Teste <loja@empresa.com.br>");
    EXPECT_EQ(lida["to"].toString(), "ana@cliente.test");
    EXPECT_EQ(lida["subject"].toString(), "Novidades");
    EXPECT_EQ(TextoDaParte(lida, "text/plain"), "Prezado(a)\nPromoção\n");
    EXPECT_TRUE(bruta.contains("Prezado(a)\r\nPromo")) << "lines ended by CR LF on the wire";
    const QString data = lida["values"].toObject()["Date"].toString();
    const QDateTime quando = QDateTime::fromString(data, Qt::RFC2822Date);
    ASSERT_TRUE(quando.isValid()) << data.toStdString();
    EXPECT_LT(std::abs(quando.secsTo(QDateTime::currentDateTime())), 60);
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    const QString sinal = QString("%1%2%3").arg(offset < 0 ? '-' : '+').arg(std::abs(offset) / 3600, 2, 10, QChar('0'))
                              .arg(std::abs(offset) % 3600 / 60, 2, 10, QChar('0'));
    EXPECT_TRUE(data.endsWith(sinal)) << data.toStdString();

    // the tab's sender empty: the default sender, and no name when the tab has none
    ContaEnvio semRemetente = Conta("text/plain");
    semRemetente.remetente = " ";
    DadosMensagem semNome = Dados();
    semNome.nomeRemetente = "";
    EXPECT_EQ(maladireta::MontaMensagemMalaDireta(semRemetente, semNome).second.from.address, "contato@alfa.test");
    EXPECT_EQ(maladireta::MontaMensagemMalaDireta(semRemetente, semNome).second.from.name, "");
}

TEST_F(MensagemMalaDireta, ServidorDaAba)
{
    const std::pair<int, net::TlsMode> modos[] = {{0, net::TlsMode::Implicit}, {1, net::TlsMode::Explicit},
                                                  {2, net::TlsMode::Required}, {3, net::TlsMode::None},
                                                  {-1, net::TlsMode::None}};
    for (const auto& [posicao, modo] : modos) {
        ContaEnvio c = Conta("text/plain");
        c.tls = posicao;
        EXPECT_EQ(maladireta::MontaMensagemMalaDireta(c, Dados()).first.tls, modo) << posicao;
    }
    const std::pair<const char*, int> portas[] = {{"587", 587}, {"46a", 465}, {"", 465}};
    for (const auto& [texto, porta] : portas) {
        ContaEnvio c = Conta("text/plain");
        c.porta = texto;
        EXPECT_EQ(maladireta::MontaMensagemMalaDireta(c, Dados()).first.port, porta) << texto;
    }
    ContaEnvio semHost = Conta("text/plain");
    semHost.smtp = " ";
    const net::SmtpServer s = maladireta::MontaMensagemMalaDireta(semHost, Dados()).first;
    EXPECT_EQ(s.host, "");
    EXPECT_EQ(s.user, "");
    EXPECT_EQ(s.password, "");
    EXPECT_FALSE(s.acceptSelfSigned);
}

// ---------------------------------------------------------------- through the window, on loopback servers

class EnvioTLS : public BancoMensagens {
protected:
    void SetUp() override
    {
        BancoMensagens::SetUp();
        os::WriteSetting("Software/Drave/Mor3/Email/CertificadoConfiavel", TestCertificate::Get().cert);
    }
    void TearDown() override
    {
        if (fmEmailAutomatico)
            delete fmEmailAutomatico;
        BancoMensagens::TearDown();
    }
    // The window's settings tab on a server, the TLS caption chosen by its position.
    TfmEmailAutomatico& Janela(int porta, int tls, const QString& senha = "s3nha")
    {
        TfmEmailAutomatico& f = ui::CreateForm(fmEmailAutomatico);
        f.Show();
        f.findChild<QLineEdit*>("edCfgRemete")->setText("loja@empresa.com.br");
        f.findChild<QLineEdit*>("edCfgSmtp")->setText("127.0.0.1");
        f.findChild<QLineEdit*>("edCfgUserConta")->setText("usuario");
        f.findChild<QLineEdit*>("edCfgSenhaConta")->setText(senha);
        f.findChild<QLineEdit*>("edCfgPorta")->setText(QString::number(porta));
        f.findChild<QComboBox*>("cbTLS")->setCurrentIndex(tls);
        f.findChild<QPlainTextEdit*>("meLog")->clear();
        return f;
    }
    bool Envia(TfmEmailAutomatico& f)
    {
        return f.EnviarEmail("Loja Teste", "contato@alfa.test", "Teste", "ana@cliente.test", "corpo",
                             f.findChild<QListWidget*>("lbArquivos"));
    }
    QString LogDeEnvio() { return fmEmailAutomatico->findChild<QPlainTextEdit*>("meLog")->toPlainText(); }
    bool TLSDaUltima(const QString& pasta)
    {
        const QStringList j = QDir(pasta).entryList({"*.json"}, QDir::Files, QDir::Name);
        QFile f(QDir(pasta).filePath(j.value(j.size() - 1)));
        return f.open(QIODevice::ReadOnly) && QJsonDocument::fromJson(f.readAll()).object()["tls"].toBool();
    }
};

struct CasoTLS {
    const char* nome;
    const char* servidor;
    int tls;
    bool enviado, comTLS;
};

TEST_F(EnvioTLS, ModosSobreServidoresLocais)
{
    const TestCertificate& cert = TestCertificate::Get();
    const CasoTLS casos[] = {
        {"implicito", "implicit", 0, true, true},
        {"explicito_oferecido", "starttls", 1, true, true},
        {"requerido", "starttls", 2, true, true},
        {"explicito_sem_oferta", "plain", 1, true, false},
        {"requerido_sem_oferta", "plain", 2, false, false},
    };
    for (const CasoTLS& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir saida;
        TestServer servidor({"smtp", c.servidor, saida.path(), cert.cert, cert.key, "usuario", "s3nha"});
        ASSERT_GT(servidor.Port(), 0);
        TfmEmailAutomatico& f = Janela(servidor.Port(), c.tls);
        EXPECT_EQ(Envia(f), c.enviado) << LogDeEnvio().toStdString();
        if (c.enviado) {
            EXPECT_EQ(TLSDaUltima(saida.path()), c.comTLS);
            EXPECT_TRUE(LogDeEnvio().contains("250")) << LogDeEnvio().toStdString();
        } else {
            const QStringList linhas = LogDeEnvio().split('\n');
            const int i = int(linhas.indexOf(QRegularExpression("^Exceção em \\d\\d:\\d\\d:\\d\\d$")));
            ASSERT_GT(i, 0) << LogDeEnvio().toStdString();
            EXPECT_EQ(linhas[i - 1], "");
            EXPECT_EQ(linhas.value(i + 1), QString(33, '*'));
            EXPECT_FALSE(linhas.value(i + 2).isEmpty());
        }
        const QByteArray login = QByteArray("\0usuario\0s3nha", 14).toBase64();
        EXPECT_FALSE(LogDeEnvio().contains("s3nha"));
        EXPECT_FALSE(LogDeEnvio().contains(QString::fromLatin1(login)));
    }
}

TEST_F(EnvioTLS, CertificadoNaoConfiavelESenhaErrada)
{
    const TestCertificate& cert = TestCertificate::Get();
    QTemporaryDir saida;
    TestServer servidor({"smtp", "starttls", saida.path(), cert.cert, cert.key, "usuario", "s3nha"});
    os::WriteSetting("Software/Drave/Mor3/Email/CertificadoConfiavel", "");
    EXPECT_FALSE(Envia(Janela(servidor.Port(), 2)));
    os::WriteSetting("Software/Drave/Mor3/Email/CertificadoConfiavel", cert.cert);
    EXPECT_FALSE(Envia(Janela(servidor.Port(), 2, "errada")));
    EXPECT_TRUE(QDir(saida.path()).entryList({"*.eml"}).isEmpty());
}

// The routine library's sender reads the same account file and its TLS caption.
TEST_F(EnvioTLS, RotinaDaBibliotecaComTLSRequerido)
{
    const TestCertificate& cert = TestCertificate::Get();
    QTemporaryDir saida;
    TestServer servidor({"smtp", "starttls", saida.path(), cert.cert, cert.key, "usuario", "s3nha"});
    GravaConta("CfgEmail.ini", servidor.Port(), "TLS Requerido");
    EXPECT_EQ(EnviaEmailHTML({"a@x.test"}, {}, {}, "Teste", "texto", "", {}, {}), "OK");
    EXPECT_TRUE(TLSDaUltima(saida.path()));
}

} // namespace
