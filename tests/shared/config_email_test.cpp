// The station's mail settings file: its 27 lines, the password's protection, and the account's server.
#include "shared/uConfigEmail.h"
#include "platform/db/Errors.h"
#include "core/uSessao.h"
#include "support/SessaoTeste.h"
#include "platform/os/os.h"
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how the mail account is written to and read from its settings file, how the stored
// password is classified and protected, and how the account becomes SMTP server data. Each test
// starts a session in its own temporary folder, which holds the settings file and the protection
// key. Conta supplies one complete account, which is both the input to save and the value expected
// after loading. Raw lines are written with GravarLinhasArquivo where the normal save would hide
// the case under test, because GravarConfigEmail protects the password on its way out.
class ConfigEmail : public ::testing::Test {
protected:
    void SetUp() override { test::PreparaSessao(pasta.path()); }
    QString Arquivo(const QString& nome = "CfgEmail.ini") const { return pasta.filePath(nome); }
    // A file that cannot be opened reads as empty, which would satisfy a check that some text is
    // absent; pair such a check with one that needs content.
    QByteArray Bytes(const QString& caminho) const
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir pasta;
};

// All values are filled except the blind-copy address, which therefore reads back as an empty
// line.
email::TConfigEmail Conta()
{
    email::TConfigEmail c;
    const std::pair<int, const char*> valores[] = {
        {email::lRemetente, "loja@empresa.com.br"}, {email::lSMTP, "127.0.0.1"}, {email::lPOP, "pop.empresa.com.br"},
        {email::lUsuarioConta, "usuario"}, {email::lSenhaConta, "s3nha"}, {email::lContentType, "text/html"},
        {email::lPorta, "2525"}, {email::lTLS, "Nenhum"}, {email::lNomeRemetente, "Loja Teste"},
        {email::lPapelCarta, "/pasta/papel.html"}, {email::lEmailCopia, "copia@empresa.com.br"},
        {email::lUsarCnfOutlook, "S"}, {email::lTempoEntreDisparos, "5"}};
    for (const auto& [l, v] : valores)
        c.SetValor(l, QString::fromUtf8(v));
    return c;
}

TEST_F(ConfigEmail, GravaAs27LinhasComASenhaProtegida)
{
    ASSERT_TRUE(email::GravarConfigEmail(Arquivo(), Conta()));
    const QStringList l = LerLinhasArquivo(Arquivo());
    ASSERT_EQ(l.size(), 27);
    // Index 9 is the line under "[Conta Senha]"; the prefix marks a value written by the
    // protection routine.
    EXPECT_TRUE(l[9].startsWith("enc1:"));
    EXPECT_EQ(os::Unprotect(l[9]), "s3nha");
    QStringList semSenha = l;
    // The protected text is masked so that the other 26 lines can be compared literally.
    semSenha[9] = "*";
    // Thirteen headings carry fourteen values, since "[Content Type]" is followed by both the
    // content type and the port. That makes 27 lines, and from there on headings fall on odd
    // indexes.
    EXPECT_EQ(semSenha, (QStringList{"[Remetente]", "loja@empresa.com.br", "[SMTP]", "127.0.0.1", "[POP]",
                                     "pop.empresa.com.br", "[Conta Usuário]", "usuario", "[Conta Senha]", "*",
                                     "[Content Type]", "text/html", "2525", "[TLS]", "Nenhum", "[Nome Remetente]",
                                     "Loja Teste", "[Papel Carta]", "/pasta/papel.html", "[Email Cópia]",
                                     "copia@empresa.com.br", "[Email Cópia Oculta]", "", "[UsarCnfOutlook]", "S",
                                     "[Tempo Entre Disparos]", "5"}));
    // Looks at the bytes because a line reader would hide the line ends: CR LF is written, after
    // the last line too.
    EXPECT_TRUE(Bytes(Arquivo()).endsWith("[Tempo Entre Disparos]\r\n5\r\n"));
    EXPECT_FALSE(Bytes(Arquivo()).contains("s3nha"));

    const email::TConfigEmail lida = email::LerConfigEmail(Arquivo());
    // The loaded values match the original account, so the password is already back in clear text
    // in memory.
    EXPECT_EQ(lida.valor, Conta().valor);
    EXPECT_TRUE(lida.Completa());
    EXPECT_EQ(email::ArquivoConfigEmail(), Arquivo());
    // The suffix goes before the extension; without one the plain CfgEmail.ini is meant.
    EXPECT_EQ(email::ArquivoConfigEmail("01"), Arquivo("CfgEmail01.ini"));
}

TEST_F(ConfigEmail, LinhasFaltandoOuSobrandoEValoresAparados)
{
    // Indexes 0 to 19 remain: the "[Email Cópia]" heading is kept at 19 and its value at 20 is
    // gone, so lEmailCopia must read as empty.
    QStringList curto = Conta().Linhas().mid(0, 20);
    curto[1] = "  loja@empresa.com.br  ";
    ASSERT_TRUE(GravarLinhasArquivo(Arquivo(), curto));
    email::TConfigEmail c = email::LerConfigEmail(Arquivo());
    EXPECT_EQ(c.Valor(email::lRemetente), "loja@empresa.com.br");
    EXPECT_EQ(c.Valor(email::lNomeRemetente), "Loja Teste");
    EXPECT_EQ(c.Valor(email::lEmailCopia), "");
    // The lines cut off are all optional, so the account still counts as complete.
    EXPECT_TRUE(c.Completa());

    QStringList longo = Conta().Linhas() + QStringList{"x", "y", "z"};
    ASSERT_TRUE(GravarLinhasArquivo(Arquivo(), longo));
    EXPECT_EQ(email::LerConfigEmail(Arquivo()).valor, Conta().valor);

    for (int obrigatoria : email::kLinhasObrigatorias) {
        email::TConfigEmail falta = Conta();
        // A single blank must count as not filled in, for each mandatory line in turn.
        falta.SetValor(obrigatoria, " ");
        EXPECT_FALSE(falta.Completa()) << obrigatoria;
    }
    // A missing file gives an incomplete account instead of an error.
    EXPECT_FALSE(email::LerConfigEmail(Arquivo("NaoExiste.ini")).Completa());
}

// A clear password of an older installation is accepted; a value protected elsewhere is never used as one.
TEST_F(ConfigEmail, FormasDaSenha)
{
    const QString protegida = os::Protect("s3nha");
    QTemporaryDir outra;
    os::SetProtectionKeyFile(outra.filePath("outra.key"));
    const QString deOutraChave = os::Protect("s3nha");
    // This must be the key file under which `protegida` was made. Left on the other key, the two
    // protected cases would trade places.
    os::SetProtectionKeyFile(pasta.filePath("chave.key"));
    // Two of the rows begin with the same "AQAAANCM": the long one is taken for another
    // installation's, the bare eight characters for a clear password, so that beginning does not
    // decide alone.
    struct Caso {
        QString linha9;
        email::FormaSenha forma;
        QString senha;
    } casos[] = {
        {"", email::FormaSenha::Vazia, ""},
        {"antiga", email::FormaSenha::Clara, "antiga"},
        {protegida, email::FormaSenha::Protegida, "s3nha"},
        {deOutraChave, email::FormaSenha::OutraInstalacao, ""},
        {"AQAAANCMnd8BFdERjHoAwE/Cl+sBAAAA", email::FormaSenha::OutraInstalacao, ""},
        {"01000000D08C9DDF0115D1118C7A00C04FC297EB0100", email::FormaSenha::OutraInstalacao, ""},
        {"AQAAANCM", email::FormaSenha::Clara, "AQAAANCM"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha9.toStdString());
        EXPECT_EQ(email::ClassificaSenha(c.linha9), c.forma);
        QStringList l = Conta().Linhas();
        // Put in the raw line on purpose: GravarConfigEmail would protect the text and the form
        // under test would never reach the file.
        l[9] = c.linha9;
        ASSERT_TRUE(GravarLinhasArquivo(Arquivo(), l));
        const email::TConfigEmail lida = email::LerConfigEmail(Arquivo());
        EXPECT_EQ(lida.Senha(), c.senha);
        EXPECT_EQ(lida.senhaDeOutraInstalacao, c.forma == email::FormaSenha::OutraInstalacao);
        // A password from another installation reads as empty and yet the account counts as
        // complete; senhaDeOutraInstalacao is what tells the caller that it cannot be used.
        EXPECT_EQ(lida.Completa(), c.forma != email::FormaSenha::Vazia);
        // the next save writes whatever password there is protected
        ASSERT_TRUE(email::GravarConfigEmail(Arquivo(), lida));
        const QString gravada = LerLinhasArquivo(Arquivo()).value(9);
        // The foreign value is not carried over by a save: no password could be read, so an empty
        // line is written.
        EXPECT_EQ(gravada.isEmpty(), c.senha.isEmpty());
        if (!c.senha.isEmpty()) {
            EXPECT_EQ(os::Unprotect(gravada), c.senha);
        }
    }
}

TEST_F(ConfigEmail, ServidorDaConta)
{
    const std::pair<const char*, net::TlsMode> modos[] = {
        {"TLS Implícito", net::TlsMode::Implicit}, {"TLS Explícito", net::TlsMode::Explicit},
        {"TLS Requerido", net::TlsMode::Required}, {"Nenhum", net::TlsMode::None},
        {"TLS Implicito", net::TlsMode::None}, {"", net::TlsMode::None}};
    // The caption must match exactly: "TLS Implicito" without its accent gives None, as an empty
    // caption does.
    for (const auto& [legenda, modo] : modos)
        EXPECT_EQ(email::ModoTLS(QString::fromUtf8(legenda)), modo) << legenda;

    email::TConfigEmail c = Conta();
    os::WriteSetting("Software/Drave/Mor3/Email/CertificadoConfiavel", "/etc/ca-da-loja.pem");
    net::SmtpServer s = email::ServidorSMTP(c);
    EXPECT_EQ(s.host, "127.0.0.1");
    EXPECT_EQ(s.port, 2525);
    EXPECT_EQ(s.user, "usuario");
    EXPECT_EQ(s.password, "s3nha");
    EXPECT_EQ(s.caFile, "/etc/ca-da-loja.pem");
    // A certificate file of the shop's own does not switch on the acceptance of self-signed
    // certificates.
    EXPECT_FALSE(s.acceptSelfSigned);
    c.SetValor(email::lPorta, "46a");
    // "46a" is not a number and falls back to 465, whereas the numbers below are out of range and
    // are refused.
    EXPECT_EQ(email::ServidorSMTP(c).port, 465);
    // a whole number no server answers on is refused, in Portuguese, before any connection
    for (const char* porta : {"-1", "0", "70000"}) {
        c.SetValor(email::lPorta, porta);
        try {
            (void)email::ServidorSMTP(c);
            // Reached only when no exception came, that is, when a bad port was let through.
            ADD_FAILURE() << porta;
        } catch (const db::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QString("Porta SMTP inválida: %1. Informe um número de 1 a 65535.").arg(porta));
        }
    }
    c.SetValor(email::lPorta, "65535");
    // The highest port allowed, so an upper limit that is off by one would show here.
    EXPECT_EQ(email::ServidorSMTP(c).port, 65535);
    os::WriteSetting("Software/Drave/Mor3/Email/CertificadoConfiavel", "");
    EXPECT_EQ(email::ServidorSMTP(c).caFile, "");
}

} // namespace
