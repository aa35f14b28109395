// The reminder window over files of the test folder, and the report e-mail window handing its mail to a
// recorded mail client.
#include "support/ApoioBusca.h"
#include "core/uSessao.h"
#include "platform/os/Printers.h"
#include "platform/os/Process.h"
#include "platform/os/Settings.h"
#include "platform/report/RichText.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "platform/report/Report.h"
#include "reports/uVisualizadorRelatorio.h"
#include "core/uSQL.h"
#include <QPushButton>
#include "search/uEnvioEmail.h"
#include "search/uLembrete.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFont>
#include <QIODevice>
#include <QSize>
#include <QWidget>

namespace {

// Drives the reminder window, the e-mail window and the report viewer's mail button over files in
// the session's test folder, to which sCaminhoSistema also points. A step queued in a Roteiro
// receives the window opened by the next call, copies what it shows into locals and closes it; the
// expectations after the call read those locals. Mail goes to a shell script that appends its
// arguments to args.txt, which the tests read back. The client setting must therefore be written
// before a send, and each step or scripted answer queued before the call that needs it.
class Lembrete : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the path assigned next is the one in force when a test
        // body starts.
        teste::SessaoBusca::SetUp();
        sCaminhoSistema = Pasta();
    }
    void TearDown() override
    {
        // Closed windows wait for a deferred delete that an event loop would normally run. A null
        // receiver covers every object, and running it before the base tear-down destroys the
        // windows while the session is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    // Writes the bytes untouched, without text mode, so the caller decides encoding and line ends.
    // The folder and name are joined with no separator, which means Pasta() has to end in one.
    QString Grava(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(Pasta() + nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return f.fileName();
    }
    // Latin-1 gives one character per byte, so ASCII content compares exactly but UTF-8 accents
    // would not. A file that cannot be opened reads as an empty string.
    static QString Le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(Lembrete, DocumentoTamanhoQuebraEPosicao)
{
    // The 400 letters make one line wider than the window, and the bytes e7 e3 are the Latin-1
    // codes of the two accented letters.
    const QString arquivo = Grava("aviso.txt", "abc\r\ndefgh ij\r\n" + QByteArray(400, 'x') + "\r\nCora\xe7\xe3o\r\n");
    QSize tamanho;
    QString texto, posicao, titulo;
    bool rola = false;
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* f = static_cast<TfmLembrete*>(j);
        tamanho = j->size();
        titulo = j->windowTitle();
        texto = f->meLembrete->toPlainText();
        rola = f->meLembrete->lineWrapMode() == QTextEdit::NoWrap && f->meLembrete->horizontalScrollBar()->maximum() > 0;
        QTextCursor c = f->meLembrete->textCursor();
        c.setPosition(4);
        c.setPosition(7, QTextCursor::KeepAnchor);
        f->meLembrete->setTextCursor(c);
        posicao = f->stPosicao->Panels(0).Text();
        f->Close();
    });
    // Zero for both measures leaves the window at its own size. The second call shows the order of
    // the arguments: 200 is the height and 300 the width.
    CarregarDocumento(0, 0, "Avisos do Dia", arquivo, false);
    EXPECT_EQ(tamanho, QSize(598, 385));
    EXPECT_EQ(titulo, "Avisos do Dia");
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Coração"))) << "Latin-1 text";
    EXPECT_TRUE(rola) << "word wrap off scrolls long lines";
    EXPECT_EQ(posicao, "Posição inicial: 4\rLinha: 1\rColuna 0\rTamanho: 3");
    EXPECT_EQ(fmLembrete, nullptr);

    teste::Roteiro r2;
    r2.Depois([&](QWidget* j) {
        tamanho = j->size();
        static_cast<TfmLembrete*>(j)->Close();
    });
    CarregarDocumento(200, 300, "Outro", arquivo, true);
    EXPECT_EQ(tamanho, QSize(300, 200));
}

TEST_F(Lembrete, ArquivoInexistenteEncerraAAcao)
{
    ui::ScriptedInteraction tela;
    EXPECT_THROW(CarregarDocumento(0, 0, "X", Pasta() + "nao.txt", true), db::EAbort);
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Não foi possível encontrar arquivo ") + Pasta() + "nao.txt");
    EXPECT_EQ(fmLembrete, nullptr);
}

TEST_F(Lembrete, SalvarComoTextoEImpressaoEmPDF)
{
    ui::ScriptedInteraction tela;
    TfmLembrete f;
    f.meLembrete->setPlainText("linha 1\nlinha 2");
    // The file name is queued before the click, because the click is what asks for it.
    tela.AnswerSaveFile(Pasta() + "copia.txt");
    f.bbSalvarClick();
    // The line break is written as CR LF, and nothing is added after the last line.
    EXPECT_EQ(Le(Pasta() + "copia.txt"), "linha 1\r\nlinha 2");
    // The save has been checked by now; only the PDF output depends on there being no printer.
    if (!os::PrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    const QString pdf = f.bbimpClick();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(pdf.contains("Lembretes do Morvanto3"));
    EXPECT_TRUE(Le(pdf).startsWith("%PDF"));
    EXPECT_TRUE(tela.LastMessage().contains(pdf));
}

TEST_F(Lembrete, RichTextMostraParagrafosENegrito)
{
    // The escape 'e1 is the accented "a" in the ANSI code page, and the braces limit bold to the
    // single word "negrito".
    const QString arquivo = Grava("doc.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Primeiro par\\'e1grafo\\par "
                                             "Um {\\b negrito} aqui\\par}");
    // A minimal document tells whether conversion works on this machine, which decides the set of
    // expectations used below.
    const bool converte = !report::ConvertRtfToHtml("{\\rtf1 x\\par}").isEmpty();
    ui::ScriptedInteraction tela;
    QString texto;
    bool negrito = false;
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* f = static_cast<TfmLembrete*>(j);
        texto = f->meLembrete->toPlainText();
        QTextCursor c(f->meLembrete->document());
        // A cursor reports the format of the character before it, so two positions into the word
        // reads a bold letter; at the word's start it would read the blank in front.
        c.setPosition(std::max(0, int(texto.indexOf("negrito")) + 2));
        negrito = c.charFormat().fontWeight() >= QFont::Bold;
        f->Close();
    });
    CarregarDocumento(0, 0, "Documento", arquivo, true);
    if (!converte) {
        // without Writer the text is shown as the file holds it, with a notice
        EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Não foi possível converter o texto formatado do arquivo ") +
                                          arquivo + ".");
        EXPECT_TRUE(texto.startsWith("{\\rtf1"));
        GTEST_SKIP() << "LibreOffice Writer cannot convert rich text here";
    }
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Primeiro parágrafo"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Um negrito aqui"));
    EXPECT_TRUE(negrito);
}

// The recorded mail client writes each argument on a line of its own.
QString ClienteGravado(const QString& pasta)
{
    const QString script = pasta + "cliente_email.sh";
    QFile f(script);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The quoted "$@" keeps an argument with blanks in one piece. Output is appended, so a second
    // send adds to the first unless args.txt is removed in between.
    f.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> %1args.txt; done\nexit 0\n").arg(pasta).toUtf8());
    // Closing flushes the script to disk before anything runs it.
    f.close();
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

TEST_F(Lembrete, EnvioEmailEntregaOQueAJanelaTem)
{
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", ClienteGravado(Pasta()));
    auto* f = new TfmEnvioEmail;
    // The window is created by hand here, so the global is set by hand too; the last check expects
    // it to be null again once the window is destroyed.
    fmEnvioEmail = f;
    EXPECT_EQ(f->EdNome->text(), "Dravento");
    EXPECT_EQ(f->EdDestino->text(), "@");
    EXPECT_EQ(f->EdAssunto->text(), QString::fromUtf8("Envio de Relatório Via Email"));
    EXPECT_EQ(f->Mensagem->toPlainText(), "Segue anexo do");
    f->EdEmail->setText("vendas@empresa.com.br");
    f->EdDestino->setText("cliente@x.com.br");
    f->EdBCC->setText("gerente@x.com.br");
    f->EdAssunto->setText("Pedido 12");
    f->Mensagem->setPlainText("Segue anexo do pedido.");
    ui::ScriptedInteraction tela;
    tela.AnswerOpenFile(Pasta() + "pedido.pdf");
    f->bt_anexaClick();
    // One attachment comes through the file dialog and one straight from the list; both must reach
    // the client, in list order.
    f->Arquivos->addItem(Pasta() + "itens.xlsx");
    f->bt_enviarClick();
    // The sender's name and address are not passed on. The recipient comes last, after the
    // options.
    EXPECT_EQ(Le(Pasta() + "args.txt").split('\n', Qt::SkipEmptyParts),
              (QStringList{"--utf8", "--subject", "Pedido 12", "--body", "Segue anexo do pedido.", "--bcc",
                           "gerente@x.com.br", "--attach", Pasta() + "pedido.pdf", "--attach", Pasta() + "itens.xlsx",
                           "cliente@x.com.br"}));
    EXPECT_EQ(fmEnvioEmail, f) << "the window stays after sending";

    // A new message keeps the sender and clears the rest; the next send has neither subject nor
    // body, so those options are left out altogether.
    f->bt_NovoClick();
    EXPECT_EQ(f->EdNome->text(), "Dravento");
    EXPECT_EQ(f->EdEmail->text(), "vendas@empresa.com.br");
    EXPECT_TRUE(f->EdDestino->text().isEmpty() && f->EdBCC->text().isEmpty() && f->EdAssunto->text().isEmpty());
    EXPECT_EQ(f->Arquivos->count(), 0);
    QFile::remove(Pasta() + "args.txt");
    f->EdDestino->setText("outro@x.com.br");
    f->bt_enviarClick();
    EXPECT_EQ(Le(Pasta() + "args.txt").split('\n', Qt::SkipEmptyParts), (QStringList{"--utf8", "outro@x.com.br"}))
        << "no attachments, the empty blind copy ignored";
    f->Show();
    f->bt_sairClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmEnvioEmail, nullptr);
}

// The report viewer's mail through this window: the window's own recipient "@", subject and message stay when the
// viewer gives none; the user's signature follows the message after an empty line; the text export attached.
TEST_F(Lembrete, RelatorioPorEmailGuardaOsPadroesDaJanelaEAAssinatura)
{
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", ClienteGravado(Pasta()));
    Parametro("UGFORNECEDORCTB", "A");
    // The row is tied to the session by the user name in FOUSUARIO. Character 10 splits the
    // signature into the two lines expected in the body.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO, FOEMAILASSINATURA) values ('00010', 'F', 'EU', " +
            StrToSQL(IbUserName) + ", 'Att,' || ascii_char(10) || 'Fulano')");
    report::Report r("qrTeste");
    r.AddBand(report::BandKind::Title, "bnTitulo", 20).AddLabel("laTitulo", 10, 2, "Pedido 12", 80);
    r.Prepare();
    // These are globals: empty ones leave the window's defaults standing, while the folder and
    // name below form the attachment path, with ".txt" added.
    sEmailDestino.clear();
    sEmailAssunto.clear();
    sEmailRepositorio = Pasta();
    sEmailNomeArqDestino = "Pedido";
    ui::ScriptedInteraction tela;
    tela.AnswerQuestion("TXT", "Deseja anexar arquivo texto ou no corpo do email?");
    auto* w = new TfmVisualizadorRelatorio(r);
    // With caFree the window releases itself on Close, so the test must not delete it.
    w->DefaultCloseAction = ui::CloseAction::caFree;
    w->Show();
    w->sbEmail->click();
    QFile args(Pasta() + "args.txt");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // Read as UTF-8 instead of through Le, because the subject has an accent. The body has line
    // breaks of its own and so fills four lines of the record.
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              QString::fromUtf8("--utf8\n--subject\nEnvio de Relatório Via Email\n--body\nSegue anexo do\n\nAtt,\nFulano\n"
                                "--attach\n") + Pasta() + "Pedido.txt\n@\n");
    EXPECT_EQ(fmEnvioEmail, nullptr) << "the window released after the send";
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sEmailDestino.clear();
}

} // namespace
