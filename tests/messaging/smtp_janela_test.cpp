// The mail account window "Email SMTP": the settings written as the station's file, the required lines, a file
// opened for its values, the routine library's sender asking for it, and the editor's test send to a sink.
#include "BancoMensagens.h"
#include "messaging/Uemailsmtp.h"
#include "shared/uConfigEmail.h"
#include "shared/uGlobal.h"
#include "platform/os/os.h"
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

namespace {

using namespace mensagens_teste;

// The controls of the window by their names.
struct Controles {
    // Held by reference, so a Controles must not outlive its window. The cases build one on the
    // spot inside the handler of the open window.
    QWidget& f;
    // A missing name is reported with the name itself, which the bare search would not tell. Menus
    // and actions are found the same way, being QObject children too.
    template <class T> T* W(const char* nome) const
    {
        T* w = f.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QLineEdit* E(const char* nome) const { return W<QLineEdit>(nome); }
    QComboBox* C(const char* nome) const { return W<QComboBox>(nome); }
    QAbstractButton* B(const char* nome) const { return W<QAbstractButton>(nome); }
    QAction* A(const char* nome) const { return W<QAction>(nome); }
    QTextEdit* Editor() const { return W<QTextEdit>("WbEditor"); }
};

// QuandoAbrir is given what to do in the window and has to come before the call that opens it.
// ConfigurarSMTP then returns once the handler has closed the window: true after "btSalvar" has
// saved, false after "btSair".
class JanelaSMTP : public BancoMensagens {
protected:
    // The values of the settings case, typed into the window's controls.
    static void Digita(TFmEmailSMTP& f, int porta, const QString& tls = "Nenhum")
    {
        Controles u{f};
        u.E("edCfgRemete")->setText("loja@empresa.com.br");
        u.E("edCfgSmtp")->setText("127.0.0.1");
        u.E("edCfgPop")->setText("pop.empresa.com.br");
        u.E("edCfgUserConta")->setText("usuario");
        u.E("edCfgSenhaConta")->setText("s3nha");
        u.C("cbContentType")->setCurrentText("text/html");
        u.E("edCfgPorta")->setText(QString::number(porta));
        // findText wants the exact caption and gives -1 for an unknown one, which leaves nothing
        // selected.
        u.C("cbTLS")->setCurrentIndex(u.C("cbTLS")->findText(tls));
        u.E("edCfgRemeteNome")->setText("Loja Teste");
        u.E("EdEmailCopia")->setText("copia@empresa.com.br");
        u.E("EdEmailCopiaOculta")->setText("");
        u.W<QSpinBox>("EdTempoEntreDisparo")->setValue(5);
    }
    // The account file of the case. EnviaEmailHTML is given no path and still works with the
    // account written here.
    QString Cfg() const { return Pasta() + "CfgEmail.ini"; }
};

TEST_F(JanelaSMTP, SalvarGravaAs27LinhasEMantemPapelDeCartaEOutlook)
{
    // Twenty-seven empty lines, counted from 0. Only the letter paper (18) and the Outlook switch
    // (24) get values: Digita does not type them, so they can reach the saved file only by being
    // carried over from the old one.
    QStringList antigas(27);
    antigas[17] = "[Papel Carta]";
    antigas[18] = Pasta() + "papel.html";
    antigas[23] = "[UsarCnfOutlook]";
    antigas[24] = "S";
    ASSERT_TRUE(GravarLinhasArquivo(Cfg(), antigas));
    // Shows that the handler ran; without it, a window that never opened would skip the checks
    // inside unnoticed.
    bool visto = false;
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        Controles u{f};
        visto = true;
        EXPECT_EQ(f.windowTitle(), "Email SMTP");
        EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(f.height(), 290);
        EXPECT_TRUE(u.W<QGroupBox>("gbConfiguracoes")->isVisible());
        EXPECT_FALSE(u.W<QGroupBox>("gbEditor")->isVisible());
        EXPECT_FALSE(u.W<QMenu>("Inserir1")->menuAction()->isVisible());
        EXPECT_EQ(f.focusWidget(), u.E("edCfgRemeteNome"));
        EXPECT_EQ(u.C("cbContentType")->count(), 21);
        // The old file's TLS line is empty, so no entry is selected.
        EXPECT_EQ(u.C("cbTLS")->currentIndex(), -1);
        EXPECT_EQ(u.E("edCfgSenhaConta")->echoMode(), QLineEdit::Password);
        Digita(f, 2525);
        u.B("btSalvar")->click();
    });
    EXPECT_TRUE(ConfigurarSMTP(Cfg(), ""));
    EXPECT_TRUE(visto);
    const QStringList l = LerLinhasArquivo(Cfg());
    ASSERT_EQ(l.size(), 27);
    // The password is stored protected, so it is checked through Unprotect and then masked before
    // the whole file is compared.
    EXPECT_EQ(os::Unprotect(l[9]), "s3nha");
    QStringList semSenha = l;
    semSenha[9] = "*";
    // A caption comes before its value, but "[Content Type]" has two, the type at 11 and the port
    // at 12. Values therefore sit on odd lines up to 11 and on even ones from there: TLS at 14,
    // sender's name at 16, seconds between sends at 26.
    EXPECT_EQ(semSenha, (QStringList{"[Remetente]", "loja@empresa.com.br", "[SMTP]", "127.0.0.1", "[POP]",
                                     "pop.empresa.com.br", "[Conta Usuário]", "usuario", "[Conta Senha]", "*",
                                     "[Content Type]", "text/html", "2525", "[TLS]", "Nenhum", "[Nome Remetente]",
                                     "Loja Teste", "[Papel Carta]", Pasta() + "papel.html", "[Email Cópia]",
                                     "copia@empresa.com.br", "[Email Cópia Oculta]", "", "[UsarCnfOutlook]", "S",
                                     "[Tempo Entre Disparos]", "5"}));
    // The last line ends in CR LF like the others.
    EXPECT_TRUE(LeArquivo(Cfg()).endsWith("5\r\n"));
    EXPECT_FALSE(LeArquivo(Cfg()).contains("s3nha"));
    EXPECT_EQ(sArqConfigGlobal, Cfg());
}

TEST_F(JanelaSMTP, LinhaObrigatoriaVaziaAvisaEMantemAJanela)
{
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        Digita(f, 2525);
        // Takes away one required value after all of them were typed.
        Controles{f}.C("cbTLS")->setCurrentIndex(-1);
        Controles{f}.B("btSalvar")->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(tela->LastMessage(), "Campos marcados são obrigatório para envio de e-mail através de SMTP");
        // Unlike a wrong port, a missing line is noticed after the file has been written.
        EXPECT_EQ(LerLinhasArquivo(Cfg()).value(1), "loja@empresa.com.br") << "the file keeps what was written";
        // The window stays open after the warning, so the handler has to close it for
        // ConfigurarSMTP to return. The answer is false although the file now exists.
        Controles{f}.B("btSair")->click();
    });
    EXPECT_FALSE(ConfigurarSMTP(Cfg(), ""));
}

// A port the server could never answer on is refused where it is typed: nothing is saved, the window stays.
TEST_F(JanelaSMTP, PortaForaDaFaixaRecusadaAoSalvar)
{
    // Two values below 1, one above 65535 and one that is not a number. The message quotes the
    // text as typed.
    for (const char* porta : {"-1", "0", "70000", "25a"}) {
        QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
            Digita(f, 2525);
            Controles{f}.E("edCfgPorta")->setText(porta);
            Controles{f}.B("btSalvar")->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(tela->LastMessage(),
                      QString("Porta SMTP inválida: %1. Informe um número de 1 a 65535.").arg(porta));
            Controles{f}.B("btSair")->click();
        });
        EXPECT_FALSE(ConfigurarSMTP(Cfg(), ""));
        // No file existed before the first round, so its absence shows that the port is checked
        // before anything is written.
        EXPECT_FALSE(QFile::exists(Cfg())) << porta;
    }
    // and where it is read from the settings file: the sender answers why, no connection is tried
    GravaConta(Cfg(), 70000);
    EXPECT_EQ(EnviaEmailHTML({"a@x.test"}, {}, {}, "Teste", "texto", "", {}, {}),
              "Porta SMTP inválida: 70000. Informe um número de 1 a 65535.");
    errosEsperados = 1;   // the refused send is reported
}

// Line 14 by its exact caption; a short file fills the first controls, a long one is read to line 26; "Abrir"
// loads another file that "Salvar" does not write.
TEST_F(JanelaSMTP, CarregaArquivosEAbrirNaoTrocaOArquivoGravado)
{
    GravaConta(Cfg(), 2525);
    QStringList b = LerLinhasArquivo(Cfg());
    b[1] = "outra@empresa.com.br";
    // Without the accent this is not the caption in the list, "TLS Implícito", and must not be
    // taken for it.
    b[14] = "TLS Implicito";
    b[26] = "7";
    const QString arquivoB = Pasta() + "ContaB.ini";
    ASSERT_TRUE(GravarLinhasArquivo(arquivoB, b + QStringList{"x", "y", "z"}));
    // Kept to show at the end that saving left this file untouched.
    const QByteArray bAntes = LeArquivo(arquivoB);
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        Controles u{f};
        EXPECT_EQ(u.E("edCfgRemete")->text(), "loja@empresa.com.br");
        EXPECT_EQ(u.E("edCfgSenhaConta")->text(), "s3nha");
        EXPECT_EQ(u.C("cbTLS")->currentText(), "Nenhum");
        tela->AnswerOpenFile(arquivoB);
        u.B("sbAbrir")->click();
        EXPECT_EQ(tela->History().last().title, "Abrir Arquivo de Configuração");
        // "Abrir" borrows the shared save dialog for its own title, so title and filter must be
        // back in place afterwards.
        EXPECT_EQ(dmGlobal->s_SalvarArquivo.Title, "Salvar");
        EXPECT_EQ(dmGlobal->s_SalvarArquivo.Filter, "");
        EXPECT_EQ(u.E("edCfgRemete")->text(), "outra@empresa.com.br");
        // The text from the file is still shown here when no entry of the list matches it.
        EXPECT_EQ(u.E("edTLSCorrente")->text(), "TLS Implicito");
        EXPECT_EQ(u.C("cbTLS")->currentIndex(), -1) << "no entry has that caption";
        EXPECT_EQ(u.W<QSpinBox>("EdTempoEntreDisparo")->value(), 7);
        // a short file leaves the later controls as they are
        ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "Curto.ini", LerLinhasArquivo(Cfg()).mid(0, 4)));
        // Four lines reach as far as the SMTP server. The sender goes back to the first account's,
        // while the 7 seconds from the second file stay.
        tela->AnswerOpenFile(Pasta() + "Curto.ini");
        u.B("sbAbrir")->click();
        EXPECT_EQ(u.E("edCfgRemete")->text(), "loja@empresa.com.br");
        EXPECT_EQ(u.W<QSpinBox>("EdTempoEntreDisparo")->value(), 7);
        // TLS is required and the second file left it unselected, so saving needs a choice here.
        u.C("cbTLS")->setCurrentIndex(0);
        u.B("btSalvar")->click();
    });
    EXPECT_TRUE(ConfigurarSMTP(Cfg(), ""));
    // The chosen entry and the 7 seconds went to the file ConfigurarSMTP was called with, not to
    // the one opened last.
    EXPECT_EQ(LerLinhasArquivo(Cfg()).value(14), "TLS Implícito");
    EXPECT_EQ(LerLinhasArquivo(Cfg()).value(26), "7");
    EXPECT_EQ(LeArquivo(arquivoB), bAntes);
}

TEST_F(JanelaSMTP, SalvarComoGravaSemConferirEAbrirCanceladoRepoeODialogo)
{
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        Controles{f}.E("edCfgRemete")->setText("so@remetente.com");
        // Both dialogs are answered in advance: the save gets a file name, the open is cancelled.
        tela->AnswerSaveFile(Pasta() + "Copia.ini").Cancel(ui::PromptKind::OpenFile);
        Controles{f}.B("sbSalvar")->click();
        Controles{f}.B("sbAbrir")->click();
        // Cancelling must restore the shared dialog as well.
        EXPECT_EQ(dmGlobal->s_SalvarArquivo.Title, "Salvar");
        EXPECT_EQ(dmGlobal->s_SalvarArquivo.Filter, "");
        Controles{f}.B("btSair")->click();
    });
    // A copy saved elsewhere does not count as saving the account, so the answer is still false.
    // No message came up although most required lines were empty.
    EXPECT_FALSE(ConfigurarSMTP(Cfg(), ""));
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "Copia.ini").value(1), "so@remetente.com");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// A clear password of an older installation sends, and the next "Salvar" protects it; one protected elsewhere
// is shown empty and never sent.
TEST_F(JanelaSMTP, SenhaClaraEnviaESenhaDeOutraInstalacaoNao)
{
    // A local mail server that records logins and messages, so the password actually sent can be
    // checked.
    Sink sink;
    ASSERT_GT(sink.Porta(), 0);
    GravaConta(Cfg(), sink.Porta());
    QStringList l = LerLinhasArquivo(Cfg());
    l[9] = "antiga";
    ASSERT_TRUE(GravarLinhasArquivo(Cfg(), l));
    EXPECT_EQ(EnviaEmailHTML({"a@x.test"}, {}, {}, "Teste", "texto", "", {}, {}), "OK");
    ASSERT_EQ(sink.Logins(), QStringList{"usuario:antiga"});
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        EXPECT_EQ(Controles{f}.E("edCfgSenhaConta")->text(), "antiga");
        Controles{f}.B("btSalvar")->click();
    });
    EXPECT_TRUE(ConfigurarSMTP(Cfg(), ""));
    EXPECT_TRUE(LerLinhasArquivo(Cfg()).value(9).startsWith("enc1:"));
    EXPECT_FALSE(LeArquivo(Cfg()).contains("antiga"));

    // l is still the list read before the window saved, so this writes back the first account with
    // only its password line changed.
    l[9] = "AQAAANCMnd8BFdERjHoAwE/Cl+sBAAAA";
    ASSERT_TRUE(GravarLinhasArquivo(Cfg(), l));
    EXPECT_EQ(EnviaEmailHTML({"a@x.test"}, {}, {}, "Teste", "texto", "", {}, {}), email::kSenhaOutraInstalacao);
    // Still the one message from the first send: the second was refused before it reached the
    // server.
    EXPECT_EQ(sink.Mensagens().size(), 1);
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        EXPECT_EQ(Controles{f}.E("edCfgSenhaConta")->text(), "");
        Controles{f}.B("btSair")->click();
    });
    EXPECT_FALSE(ConfigurarSMTP(Cfg(), ""));
    errosEsperados = 1;   // the refused send is reported
}

TEST_F(JanelaSMTP, SemContaOEnvioAbreAJanelaEContinua)
{
    Sink sink;
    // Answers are tied to the question's text. With "Não" the send gives up and says why.
    tela->AnswerQuestion("Não", "Deseja configurar agora?");
    EXPECT_EQ(EnviaEmailHTML({"a@x.test"}, {}, {}, "Teste", "texto", "", {}, {}),
              "Configurações de envio de e-mail por SMTP não encontradas.");
    // With "Sim" the window opens in the middle of the send. Once the account is saved, the same
    // call goes on to deliver, so "OK" comes back without a second attempt.
    tela->AnswerQuestion("Sim", "Deseja configurar agora?");
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        Digita(f, sink.Porta());
        Controles{f}.B("btSalvar")->click();
    });
    EXPECT_EQ(EnviaEmailHTML({"a@x.test"}, {}, {}, "Teste", "texto", "", {}, {}), "OK");
    EXPECT_EQ(sink.Logins(), QStringList{"usuario:s3nha"});
    EXPECT_EQ(sArqConfigGlobal, Cfg());
}

// ---------------------------------------------------------------- the editor

class EditorEmailTeste : public JanelaSMTP {
protected:
    // The base class comes first; the logo and the attachment are then written to the case's
    // folder.
    void SetUp() override
    {
        JanelaSMTP::SetUp();
        QImage logo(4, 4, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        ASSERT_TRUE(logo.save(Pasta() + "logo.png", "PNG"));
        GravaArquivo("anexo.pdf", "%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n");
    }
    // Counts the editor's files in the system's temporary folder. Others may lie there already, so
    // the cases compare the count before and after instead of expecting zero.
    static int Temporarios()
    {
        return int(QDir(QDir::tempPath()).entryList({"EmailSMTP_*.html"}, QDir::Files).size());
    }
    // Opens the editor with a fixed subject, body and attachment, lets the case edit through
    // antes, presses "btEnviar" and returns what EditorEmail answered. An empty antes sends the
    // text as it is.
    bool Editor(const QString& para, const std::function<void(TFmEmailSMTP&)>& antes = {})
    {
        QuandoAbrir<TFmEmailSMTP>([&, antes](TFmEmailSMTP& f) {
            if (antes)
                antes(f);
            Controles{f}.B("btEnviar")->click();
        });
        const QStringList anexos{Pasta() + "anexo.pdf"};
        return EditorEmail(para, "", "", "Orçamento 15", "<p>Olá</p>", &anexos, Cfg(), "");
    }
};

TEST_F(EditorEmailTeste, EnviarMandaOHTMLComAImagemEmLinhaEOAnexo)
{
    Sink sink;
    GravaConta(Cfg(), sink.Porta());
    const int temporarios = Temporarios();
    const bool enviado = Editor("cliente@x.test", [&](TFmEmailSMTP& f) {
        Controles u{f};
        EXPECT_EQ(f.height(), 450);
        EXPECT_FALSE(u.W<QGroupBox>("gbConfiguracoes")->isVisible());
        // The controls stay empty, yet the send uses the account in Cfg.
        EXPECT_EQ(u.E("edCfgRemete")->text(), "") << "the settings are not loaded in this mode";
        EXPECT_EQ(u.W<QListWidget>("LsAnexos")->count(), 1);
        QTextCursor c = u.Editor()->textCursor();
        // Moves behind "Olá", so that the image, the line and the text are added after it.
        c.movePosition(QTextCursor::End);
        u.Editor()->setTextCursor(c);
        tela->AnswerOpenFile(Pasta() + "logo.png");
        u.A("Imagem1")->trigger();
        u.A("Linha1")->trigger();
        u.Editor()->textCursor().insertText("centro");
        u.A("CentralizarTexto1")->trigger();
        c = u.Editor()->textCursor();
        // The insertion left the cursor after "centro" with nothing selected. Selecting back to
        // the start of the block gives the colour something to act on.
        c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        u.Editor()->setTextCursor(c);
        tela->AnswerColor(Qt::red);
        u.A("TrocarCor1")->trigger();
    });
    EXPECT_TRUE(enviado);
    EXPECT_EQ(tela->LastMessage(), "E-mail Enviado com sucesso.");
    ASSERT_EQ(sink.Mensagens().size(), 1);
    const QJsonObject m = LeMensagem(sink.Mensagens()[0]);
    EXPECT_EQ(m["to"].toString(), "cliente@x.test");
    // The case passes no copy address; this one comes from the account file.
    EXPECT_EQ(m["cc"].toString(), "copia@empresa.com.br");
    EXPECT_EQ(m["subject"].toString(), "Orçamento 15");
    const QString html = TextoDaParte(m, "text/html");
    // The image was inserted from a path on disk, which the recipient does not have. The HTML must
    // point to "cid:logo.png" instead, and a part with that same id must carry the picture.
    // "#ff0000" is Qt::red.
    for (const char* trecho : {"Olá", "<hr", "align=\"center\"", "#ff0000", "src=\"cid:logo.png\""})
        EXPECT_TRUE(html.contains(QString::fromUtf8(trecho))) << trecho << "\n" << html.toStdString();
    EXPECT_TRUE(TextoDaParte(m, "text/plain").contains("Olá"));
    bool imagem = false, anexo = false;
    for (const auto& v : m["parts"].toArray()) {
        const QJsonObject p = v.toObject();
        if (p["cid"].toString() == "<logo.png>") {
            imagem = true;
            EXPECT_EQ(p["type"].toString(), "image/png");
        }
        anexo = anexo || p["filename"].toString() == "anexo.pdf";
    }
    EXPECT_TRUE(imagem);
    EXPECT_TRUE(anexo);
    // The editor's temporary files are gone once the mail is sent.
    EXPECT_EQ(Temporarios(), temporarios);
}

TEST_F(EditorEmailTeste, FalhaDoEnvioMostraOTextoEDevolveFalso)
{
    int porta = 0;
    {
        // The server lives only in this block: it takes a free port and releases it at the end,
        // which leaves a port number where nothing listens.
        Sink parado;
        porta = parado.Porta();
    }
    GravaConta(Cfg(), porta);
    const int temporarios = Temporarios();
    EXPECT_FALSE(Editor("cliente@x.test"));
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao enviar o e-mail por 127.0.0.1:")) << tela->LastMessage().toStdString();
    // A failed send must clean up its temporary files too.
    EXPECT_EQ(Temporarios(), temporarios);

    // an empty "Para:" still goes to the sender, whose answer is shown
    EXPECT_FALSE(Editor(""));
    EXPECT_EQ(tela->LastMessage(), "Nenhum destinatário informado.");
    errosEsperados = 1;   // the send to the closed port; an empty "Para:" is the user's to complete
}

} // namespace
