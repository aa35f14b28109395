// Mail through a local SMTP sink, downloads from a local FTP server, postal codes from a local HTTP server.
#include "BancoShared.h"
#include "shared/uConfigEmail.h"
#include "shared/uGlobal.h"
#include "shared/uSendMail.h"
#include "support/ResumosAssinados.h"
#include "platform/os/os.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <utility>
#include <QByteArray>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QString Script(const QString& nome)
{
    return qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/" + nome;
}

// A test server started with Debian's python; it prints its port on the first line.
class ServidorLocal {
public:
    // Returns only when the port is known or the waiting has run out, so a test can put the port
    // in its settings straight away.
    ServidorLocal(const QString& script, const QStringList& argumentos)
    {
        p.setProgram("/usr/bin/python3");
        p.setArguments(QStringList{Script(script)} + argumentos);
        // Keeps error output apart, so that a warning from Python can't be read as the line with
        // the port.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start();
        if (p.waitForStarted(10000))
            while (!p.canReadLine() && p.waitForReadyRead(10000)) {
            }
        porta = p.readLine().trimmed().toInt();
    }
    ~ServidorLocal()
    {
        // Waits for the process to end, so nothing of it is still listening when the object goes
        // out of scope. The test of a server that is down depends on this.
        p.kill();
        p.waitForFinished(5000);
    }
    int porta = 0;
private:
    QProcess p;
};

// A file that can't be opened gives an empty text, so a missing file shows up as a failed
// comparison.
QString LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class Email : public BancoShared {
protected:
    void GravaCfgEmail(int porta, const QString& senhaProtegida, const QString& arquivo = {})
    {
        QStringList l(27);
        const std::pair<int, QString> linhas[] = {
            {0, "[Remetente]"}, {1, "loja@empresa.com.br"}, {2, "[SMTP]"}, {3, "127.0.0.1"}, {4, "[POP]"},
            {6, "[Conta Usuário]"}, {7, "usuario"}, {8, "[Conta Senha]"}, {9, senhaProtegida},
            {10, "[Content Type]"}, {11, "text/plain"}, {12, QString::number(porta)}, {13, "[TLS]"},
            {14, "Nenhum"}, {15, "[Nome Remetente]"}, {16, "Loja Teste"}, {19, "[Email Cópia]"},
            {20, "copia@empresa.com.br"}, {21, "[Email Cópia Oculta]"}, {23, "[UsarCnfOutlook]"}, {24, "N"}};
        for (const auto& [i, t] : linhas)
            l[i] = t;
        ASSERT_TRUE(GravarLinhasArquivo(arquivo.isEmpty() ? Pasta() + "/CfgEmail.ini" : arquivo, l));
    }
    // Reads the mailbox folder again on each call, in order of file name, so it has to be called
    // after the sending it checks.
    QStringList Recebidas() const
    {
        QStringList r;
        for (const QString& n : QDir(caixa.path()).entryList({"*.eml"}, QDir::Files, QDir::Name))
            r << LeArquivo(caixa.filePath(n));
        return r;
    }
    QTemporaryDir caixa;
};

TEST_F(Email, EnviarEmailChegaAoServidor)
{
    ServidorLocal sink("smtp_sink.py", {caixa.path()});
    ASSERT_GT(sink.porta, 0);
    // The server must be started first, because its port goes into the settings.
    GravaCfgEmail(sink.porta, os::Protect("s3nha"));
    ASSERT_TRUE(SalvarLinhasTXT(Pasta() + "/pedido.txt", {"Pedido 123"}));

    EXPECT_TRUE(EnviarEmail("vendas@empresa.com.br", "Pedido 123", "a@cliente.com.br; b@cliente.com.br",
                            "Segue o pedido.", Pasta() + "/pedido.txt"));
    const QStringList m = Recebidas();
    // One file for the message, although it has three recipients: the two separated by ';' and the
    // copy address from the settings.
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].contains("X-Sink-Auth: usuario:s3nha"));
    EXPECT_TRUE(m[0].contains("X-Sink-From: <vendas@empresa.com.br>"));
    EXPECT_TRUE(m[0].contains("<a@cliente.com.br>,<b@cliente.com.br>,<copia@empresa.com.br>")) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains("Subject: Pedido 123"));
    EXPECT_TRUE(m[0].contains("Segue o pedido."));
    EXPECT_TRUE(m[0].contains("pedido.txt"));
    // A successful send shows the user no message.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_FALSE(LeArquivo(Pasta() + "/CfgEmail.ini").contains("s3nha"));
}

TEST_F(Email, SenhaAntigaEmTextoClaroAindaServe)
{
    ServidorLocal sink("smtp_sink.py", {caixa.path()});
    // The password is written here without os::Protect, and it has to reach the server exactly as
    // it stands.
    GravaCfgEmail(sink.porta, "antiga");
    EXPECT_TRUE(EnviarEmailIdentificado("Fulano", "fulano@empresa.com.br", "Oi", "", "Texto", "x@y.com"));
    ASSERT_EQ(Recebidas().size(), 1);
    EXPECT_TRUE(Recebidas()[0].contains("X-Sink-Auth: usuario:antiga"));
}

TEST_F(Email, ServidorForaDoArDaFalsoEAvisa)
{
    int porta = 0;
    {
        // The server lives only inside this block. It gives a port that was free a moment ago and
        // has nobody listening once the block ends.
        ServidorLocal sink("smtp_sink.py", {caixa.path()});
        porta = sink.porta;
    }
    GravaCfgEmail(porta, os::Protect("s3nha"));
    EXPECT_FALSE(EnviarEmail("", "Assunto", "x@y.com", "Corpo", ""));
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao enviar o e-mail:"));
    // The failure is also recorded in the log table, once, under the name of the function.
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'EnviarEmail'").toInt(), 1);
}

TEST_F(Email, SemConfiguracaoNaoEnvia)
{
    EXPECT_FALSE(EnviarEmail("", "Assunto", "x@y.com", "Corpo", ""));
    EXPECT_TRUE(tela->LastMessage().contains("Configurações de envio de e-mail por SMTP não encontradas."));
}

TEST_F(Email, EnviaEmailHTMLDevolveOK)
{
    ServidorLocal sink("smtp_sink.py", {caixa.path()});
    GravaCfgEmail(sink.porta, os::Protect("s3nha"));
    // The result is "OK" or the text of the reason. The image named here doesn't exist, and that
    // doesn't hold back the message.
    EXPECT_EQ(EnviaEmailHTML({"a@x.com"}, {}, {}, "Boletos", "texto", "<b>html</b>", {Pasta() + "/falta.jpg"}, {}),
              "OK");
    ASSERT_EQ(Recebidas().size(), 1);
    EXPECT_TRUE(Recebidas()[0].contains("<b>html</b>"));
}

// A password protected by another installation is never sent as the password.
TEST_F(Email, SenhaDeOutraInstalacaoNaoEnvia)
{
    ServidorLocal sink("smtp_sink.py", {caixa.path()});
    GravaCfgEmail(sink.porta, "AQAAANCMnd8BFdERjHoAwE/Cl+sBAAAA");
    EXPECT_EQ(EnviaEmailHTML({"a@x.com"}, {}, {}, "Boletos", "texto", "", {}, {}), email::kSenhaOutraInstalacao);
    EXPECT_FALSE(EnviarEmail("", "Assunto", "x@y.com", "Corpo", ""));
    EXPECT_TRUE(tela->LastMessage().contains(email::kSenhaOutraInstalacao));
    // The server was running throughout, so an empty mailbox means that both calls gave up before
    // sending anything.
    EXPECT_TRUE(Recebidas().isEmpty());
}

// The account not configured: "Sim" opens the settings (the mail subsystem's window, a stand-in here), and
// once saved the message goes on; "Não", or no settings window in the module, sends nothing.
TEST_F(Email, SemContaPerguntaEConfiguraAntesDeEnviar)
{
    ServidorLocal sink("smtp_sink.py", {caixa.path()});
    const QString semConta = QString::fromUtf8("Configurações de envio de e-mail por SMTP não encontradas.");
    tela->AnswerQuestion("Não", "Deseja configurar agora?");
    EXPECT_EQ(EnviaEmailHTML({"a@x.com"}, {}, {}, "A", "t", "", {}, {}), semConta);

    auto guardado = ServicoConfigurarSMTP();
    // With no settings window registered, even "Sim" ends with the same reason as "Não".
    ServicoConfigurarSMTP() = nullptr;
    tela->AnswerQuestion("Sim");
    EXPECT_EQ(EnviaEmailHTML({"a@x.com"}, {}, {}, "A", "t", "", {}, {}), semConta);

    QStringList chamadas;
    // Stands in for the window. For "02" it returns false without writing a file, as if nothing
    // had been saved; for any other suffix it writes the account to the path it was given and
    // returns true.
    ServicoConfigurarSMTP() = [&](const QString& arquivo, const QString& sufixo) {
        chamadas << arquivo + "|" + sufixo;
        if (sufixo == "02")
            return false;
        GravaCfgEmail(sink.porta, os::Protect("s3nha"), arquivo);
        return true;
    };
    tela->AnswerQuestion("Sim").AnswerQuestion("Sim");
    EXPECT_EQ(EnviaEmailHTML({"a@x.com"}, {}, {}, "A", "t", "", {}, {}, "01"), "OK");
    EXPECT_EQ(EnviaEmailHTML({"a@x.com"}, {}, {}, "A", "t", "", {}, {}, "02"), semConta);
    // The function is shared by the whole program and the lambda refers to variables of this test,
    // so it has to be replaced before the test ends.
    ServicoConfigurarSMTP() = guardado;
    EXPECT_EQ(chamadas, (QStringList{Pasta() + "/CfgEmail01.ini|01", Pasta() + "/CfgEmail02.ini|02"}));
    EXPECT_EQ(Recebidas().size(), 1);
    // No prepared answer is left over, so every expected question was really asked.
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(Email, ClienteDeEmailRecebeAMensagemPreparada)
{
    const QString falso = Pasta() + "/cliente.sh";
    QFile script(falso);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes each argument it receives on a line of its own, so the test can compare
    // the exact command line, in order. An argument with a line break would appear as two.
    script.write(("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> " + Pasta() + "/args.txt; done\n").toUtf8());
    script.close();
    QFile::setPermissions(falso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", falso);
    // 0 means success. The empty recipient and the empty attachment have to be dropped, and
    // cotacao.pdf is passed on although this test never creates it.
    EXPECT_EQ(EnviaEmail({"a@x.com", ""}, {"c@x.com"}, {}, {"", Pasta() + "/cotacao.pdf"}, "eu@x.com", "Eu",
                         "Requisição de Orçamento Via E-mail", "Requisição de Orçamento Via E-mail", false, true),
              0);
    EXPECT_EQ(LeArquivo(Pasta() + "/args.txt").split('\n', Qt::SkipEmptyParts),
              (QStringList{"--utf8", "--subject", "Requisição de Orçamento Via E-mail", "--body",
                           "Requisição de Orçamento Via E-mail", "--cc", "c@x.com", "--attach",
                           Pasta() + "/cotacao.pdf", "a@x.com"}));
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", "programa_que_nao_existe_mor3");
    EXPECT_NE(EnviaEmail({"a@x.com"}, {}, {}, {}, "", "", "m", "s", false, true), 0);
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao enviar o e-mail: "));
}

// ---------------------------------------------------------------- TSendMail

namespace {

// A stand-in mail client that notes its arguments and ends with the code given.
QString ClienteFalso(const QString& pasta, int codigo)
{
    // The file is truncated, so a test can replace the script with another that ends in a
    // different code. The arguments, though, are appended to args.txt and add up from one run to
    // the next.
    const QString falso = pasta + "/cliente.sh";
    QFile script(falso);
    script.open(QIODevice::WriteOnly | QIODevice::Truncate);
    script.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> %1/args.txt; done\nexit %2\n")
                     .arg(pasta).arg(codigo).toUtf8());
    script.close();
    QFile::setPermissions(falso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return falso;
}

TSendMail Mensagem(const QString& anexo)
{
    TSendMail m;
    m.Destinatarios = {"cliente@x.com.br"};
    m.Copias = {"gerente@x.com.br"};
    // The empty first entry is there on purpose: it must be skipped, not reported as a missing
    // attachment.
    m.Anexos = {"", anexo};
    m.Assunto = "Cotação 000321";
    m.Mensagem = "Segue a cotação.";
    return m;
}

} // namespace

TEST_F(Email, TSendMailEntregaAoProgramaDeEmailComOsAnexos)
{
    ASSERT_TRUE(SalvarLinhasTXT(Pasta() + "/cotacao.pdf", {"pdf"}));
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", ClienteFalso(Pasta(), 0));
    TSendMail m = Mensagem(Pasta() + "/cotacao.pdf");
    EXPECT_TRUE(m.Enviar()) << m.Erro().toStdString();
    // Tells the two routes apart: when the mail program accepts the message, the SMTP account
    // isn't used.
    EXPECT_FALSE(m.EnviadoPorSMTP());
    EXPECT_EQ(LeArquivo(Pasta() + "/args.txt").split('\n', Qt::SkipEmptyParts),
              (QStringList{"--utf8", "--subject", "Cotação 000321", "--body", "Segue a cotação.", "--cc",
                           "gerente@x.com.br", "--attach", Pasta() + "/cotacao.pdf", "cliente@x.com.br"}));
}

// No mail program at all, or one that has no client to hand the message to (xdg-email's code 3).
TEST_F(Email, TSendMailSemProgramaDeEmailVaiPelaContaSMTP)
{
    ASSERT_TRUE(SalvarLinhasTXT(Pasta() + "/cotacao.pdf", {"pdf"}));
    ServidorLocal sink("smtp_sink.py", {caixa.path()});
    ASSERT_GT(sink.porta, 0);
    GravaCfgEmail(sink.porta, os::Protect("s3nha"));
    // The first program can't be started; the second runs but ends with code 3. Both must lead to
    // the SMTP account, so the mailbox ends up with two messages.
    const QString clientes[] = {"programa_que_nao_existe_mor3", ClienteFalso(Pasta(), 3)};
    for (const QString& cliente : clientes) {
        SCOPED_TRACE(cliente.toStdString());
        os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", cliente);
        TSendMail m = Mensagem(Pasta() + "/cotacao.pdf");
        EXPECT_TRUE(m.Enviar()) << m.Erro().toStdString();
        EXPECT_TRUE(m.EnviadoPorSMTP());
    }
    ASSERT_EQ(Recebidas().size(), 2);
    for (const QString& recebida : Recebidas()) {
        EXPECT_TRUE(recebida.contains("cotacao.pdf"));
        EXPECT_TRUE(recebida.contains("gerente@x.com.br"));
        EXPECT_TRUE(recebida.contains("From: \"Loja Teste\" <loja@empresa.com.br>")) << "the account's own sender";
    }
}

TEST_F(Email, TSendMailNaoEnviaSemOAnexoNemSemConta)
{
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", ClienteFalso(Pasta(), 0));
    TSendMail faltaAnexo = Mensagem(Pasta() + "/nao_existe.pdf");
    // The client configured here would accept the message, so the refusal can only come from the
    // check on the attachment, made before the program is started.
    EXPECT_FALSE(faltaAnexo.Enviar());
    EXPECT_EQ(faltaAnexo.Erro(), QString::fromUtf8("Anexo não encontrado: ") + Pasta() + "/nao_existe.pdf");
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "/args.txt")) << "the mail client never saw it";

    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", "programa_que_nao_existe_mor3");
    // Both attachment entries are empty here, so the message gets past that check and fails for
    // lack of an account.
    TSendMail semConta = Mensagem({});
    EXPECT_FALSE(semConta.Enviar());
    EXPECT_EQ(semConta.Erro(), QString::fromUtf8("Configurações de envio de e-mail por SMTP não encontradas."));
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'TSendMail.Enviar'").toInt(), 2);
}

// ---------------------------------------------------------------- downloads

class Atualizacao : public BancoShared {
protected:
    void SetUp() override
    {
        BancoShared::SetUp();
        QDir().mkpath(raiz.filePath("AtuaMor"));
        // Must be set before the script is published, since its path is written into the script.
        // The file exists only if the script has run.
        marca = Pasta() + "/executou.txt";
        Publica("atualiza.sh", "#!/bin/sh\necho ok > " + marca.toUtf8() + "\n");
        test::ConfiguraChaveAtualizacao();
        iPausaBaixaExecuta = 1;   // the download is done when it returns here
    }
    void TearDown() override
    {
        // The pause is a global, so it is put back to 1000 for the tests that follow.
        iPausaBaixaExecuta = 1000;
        BancoShared::TearDown();
    }
    // Calculated from the file as it stands at the moment of the call, so a test that publishes
    // another script has to call this afterwards.
    QString ResumoPublicado()
    {
        QFile f(raiz.filePath("AtuaMor/atualiza.sh"));
        return f.open(QIODevice::ReadOnly) ? os::Sha256Hex(f.readAll()) : QString();
    }
    void Publica(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(raiz.filePath("AtuaMor/" + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    void Configura(int porta)
    {
        const QString r = "Software/Drave/Mor3/Atualizacao/";
        os::WriteSetting(r + "Servidor", "127.0.0.1");
        os::WriteSetting(r + "Porta", porta);
        os::WriteSetting(r + "Usuario", "drave");
        os::WriteSetting(r + "Senha", os::Protect("ftp123"));
    }
    // The root served by the FTP server. The update files are in its AtuaMor folder, while the
    // download goes to the test's own folder.
    QTemporaryDir raiz;
    QString marca;
};

TEST_F(Atualizacao, BaixaExecutaRecusaResumoQueNaoConfere)
{
    // The list is signed, but its digest is 64 letters 'a', the right length for SHA-256 in
    // hexadecimal and the wrong value. The refusal therefore comes from comparing the digests.
    test::PublicaResumos(raiz.filePath("AtuaMor"), {{"atualiza.sh", QString(64, 'a')}});
    ServidorLocal ftp("ftp_server.py", {raiz.path(), "drave", "ftp123"});
    ASSERT_GT(ftp.porta, 0);
    Configura(ftp.porta);
    EXPECT_FALSE(BaixaExecuta("atualiza.sh"));
    EXPECT_FALSE(QFile::exists(marca));                          // never ran
    EXPECT_FALSE(QFile::exists(Pasta() + "/atualiza.sh"));       // and was deleted
    EXPECT_TRUE(tela->LastMessage().contains("não confere com a verificação de autenticidade"))
        << tela->LastMessage().toStdString();
}

TEST_F(Atualizacao, BaixaExecutaRecusaSemArquivoDeResumo)
{
    // a digest published beside the file alone is not enough: the list must be signed
    Publica("atualiza.sh.sha256", ResumoPublicado().toLatin1() + "  atualiza.sh\n");
    ServidorLocal ftp("ftp_server.py", {raiz.path(), "drave", "ftp123"});
    Configura(ftp.porta);
    // The digest beside the file is the correct one, so only the lack of a signed list can make
    // this fail.
    EXPECT_FALSE(BaixaExecuta("atualiza.sh"));
    EXPECT_FALSE(QFile::exists(marca));
}

TEST_F(Atualizacao, BaixaExecutaRodaQuandoOResumoConfere)
{
    // Another file comes first in the list, so the digest has to be looked up by name and not
    // taken from the first line.
    test::PublicaResumos(raiz.filePath("AtuaMor"), {{"outro.sh", QString(64, 'c')}, {"atualiza.sh", ResumoPublicado()}});
    ServidorLocal ftp("ftp_server.py", {raiz.path(), "drave", "ftp123"});
    Configura(ftp.porta);
    EXPECT_TRUE(BaixaExecuta("atualiza.sh"));
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_FALSE(QFile::exists(Pasta() + "/atualiza.sh"));       // temporaries removed
}

TEST_F(Atualizacao, BaixaExecutaRecusaListaAlteradaDepoisDeAssinada)
{
    test::PublicaResumos(raiz.filePath("AtuaMor"), {{"atualiza.sh", QString(64, 'a')}});
    QFile lista(raiz.filePath("AtuaMor/Resumos.sha256"));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    // The replaced list now has the script's true digest, so the digests would match. What refuses
    // it is the signature, made over the earlier content.
    lista.write(ResumoPublicado().toLatin1() + "  atualiza.sh\n");
    lista.close();
    ServidorLocal ftp("ftp_server.py", {raiz.path(), "drave", "ftp123"});
    Configura(ftp.porta);
    EXPECT_FALSE(BaixaExecuta("atualiza.sh"));
    EXPECT_FALSE(QFile::exists(marca));
    EXPECT_FALSE(QFile::exists(Pasta() + "/atualiza.sh"));
}

TEST_F(Atualizacao, ArquivoAusenteNoServidorEncerraAAcao)
{
    ServidorLocal ftp("ftp_server.py", {raiz.path(), "drave", "ftp123"});
    Configura(ftp.porta);
    // A file that isn't on the server ends the action with EAbort, unlike a digest that doesn't
    // match, which returns false. Two messages are shown: the first about the failed download and
    // another saying that no updated file was found.
    EXPECT_THROW(BaixaExecuta("nao_existe.sh"), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains("Não foi encontrado arquivo atualizado.\r" + Pasta() + "/nao_existe.sh"));
    EXPECT_TRUE(tela->MessageTexts().first().startsWith("Falha ao fazer download do arquivo nao_existe.sh\r"));
}

// ---------------------------------------------------------------- postal codes

class CEP : public BancoShared {};

TEST_F(CEP, DuasFontesLocais)
{
    ServidorLocal http("http_cep.py", {});
    ASSERT_GT(http.porta, 0);
    const QString base = QString("http://127.0.0.1:%1/").arg(http.porta);
    // One local server answers for both services, so each function must find its own path under
    // the same base address.
    os::WriteSetting("Software/Drave/Mor3/CEP/RepublicaVirtual", base);
    os::WriteSetting("Software/Drave/Mor3/CEP/ViaCep", base);

    EnderecoCEP e{"01310-100", {}, {}, {}, {}, {}};
    ASSERT_TRUE(RetornaCEPRepublicaVirtual(e));
    // The code is stored back with its digits only: 01310-100 becomes 01310100. This service gives
    // the type of street apart from its name, while ViaCep below gives "AVENIDA PAULISTA" in one
    // piece.
    EXPECT_EQ(e.cep, "01310100");
    EXPECT_EQ(e.logradouro, "PAULISTA");
    EXPECT_EQ(e.cidade, QString::fromUtf8("SÃO PAULO"));
    EXPECT_EQ(e.tipoLogradouro, "AVENIDA");

    EnderecoCEP v{"01310 100", {}, {}, {}, {}, "Rua"};
    ASSERT_TRUE(RetornaCEPViaCep(v));
    EXPECT_EQ(v.logradouro, "AVENIDA PAULISTA");
    EXPECT_EQ(v.cidade, QString::fromUtf8("SÃO PAULO"));
    EXPECT_EQ(v.tipoLogradouro, "Rua");   // the service has no such child: left as it was

    EnderecoCEP n{"99999-999", {}, {}, {}, {}, {}};
    // The same address goes through both functions, and the message from each shows the code
    // without its hyphen.
    EXPECT_FALSE(RetornaCEPRepublicaVirtual(n));
    EXPECT_EQ(tela->LastMessage(), "CEP: 99999999 não encontrado.");
    EXPECT_FALSE(RetornaCEPViaCep(n));
    EXPECT_EQ(tela->LastMessage(), "CEP: 99999999 não encontrado.");

    EnderecoCEP curto{"123", {}, {}, {}, {}, {}};
    // A code with too few digits gets a request to fill in the field, not the message for a code
    // that wasn't found.
    EXPECT_FALSE(RetornaCEPRepublicaVirtual(curto));
    EXPECT_EQ(tela->LastMessage(), "Preencha o campo CEP corretamente para pesquisar.");
}
