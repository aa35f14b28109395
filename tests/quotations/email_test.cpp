// The report e-mail options: the dialog's start, the attachment's name and folder, the mail handed over.
#include "BancoOrcamento.h"
#include "ImpressaoFortesFixture.h"
#include "platform/report/Preview.h"
#include "support/CaixaSmtp.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include "quotations/uSendMailOptions.h"
#include "search/uEnvioEmail.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {

class Email : public BancoOrcamento {
public:
    report::PreparedReport Relatorio()
    {
        // The title serves as subject and as attachment name. Its dot matters: code that took ".2"
        // for an extension would turn "Pedido 1.2" into "Pedido 1.pdf".
        report::PreparedReport r;
        r.Title = "Pedido 1.2";
        report::Page p;
        p.size = QSizeF(210, 297);
        r.Pages.push_back(p);
        return r;
    }
    // The desktop mail client stands for a script that writes each argument on a line.
    QString Cliente()
    {
        const QString script = pasta.filePath("cliente_email.sh");
        QFile f(script);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The script appends, so the arguments of several sends in one test pile up in the same
        // file.
        f.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> %1; done\nexit 0\n").arg(pasta.filePath("args.txt")).toUtf8());
        f.close();
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    QStringList Argumentos()
    {
        // The file comes into being only when the script runs with arguments, so an empty list
        // means that no mail was handed over.
        QFile f(pasta.filePath("args.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST(NomeAnexo, SemSeparadoresNemReservados)
{
    // Only the slash goes and the dots stay: the result is a plain file name that cannot lead to
    // another folder.
    EXPECT_EQ(NomeAnexoRelatorio("../x", ".pdf"), "..x.pdf");
    EXPECT_EQ(NomeAnexoRelatorio("a:b*", ".pdf"), "ab.pdf");
    EXPECT_EQ(NomeAnexoRelatorio("Pedido 1.2", ".pdf"), "Pedido 1.2.pdf");
    EXPECT_EQ(NomeAnexoRelatorio("", ".pdf"), ".pdf");
}

TEST_F(Email, DialogoComecaPeloDestinoEPeloTitulo)
{
    sEmailDestino = "a@x.com";
    TFormSendMailOptions d;
    // Cleared straight after the construction, because the global would otherwise reach later
    // tests. The dialog must already hold its own copy of the address.
    sEmailDestino.clear();
    EXPECT_EQ(d.EditDestinatarios->text(), "a@x.com");
    EXPECT_EQ(d.windowTitle(), "Enviar relatório via E-mail");
    EXPECT_TRUE(d.RadioButtonEXE->isChecked());
    EXPECT_TRUE(d.CheckBoxAbrir->isChecked());
}

TEST_F(Email, EnviarEntregaOAnexoNaPastaPropria)
{
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", Cliente());
    Executa("update EA set NOME = 'Empresa Teste'");
    // The company row was loaded before the update, so it is reopened to show the new name.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    QFile atual(QDir::current().filePath("Relatorio.pdf"));
    // A file that was already there is neither overwritten nor removed; only one made by this test
    // is deleted at the end.
    const bool havia = atual.exists();
    if (!havia) {
        atual.open(QIODevice::WriteOnly);
        atual.write("antigo");
        atual.close();
    }
    TFormSendMailOptions d;
    d.EditDestinatarios->setText("a@x.com;b@x.com");
    d.EditAssunto->setText("Pedido 1.2");
    d.RadioButtonPDF->setChecked(true);
    const QString anexo = d.Enviar(Relatorio());
    EXPECT_EQ(QFileInfo(anexo).fileName(), "Pedido 1.2.pdf");
    EXPECT_NE(QFileInfo(anexo).absolutePath(), QDir::current().absolutePath());
    EXPECT_TRUE(QFile::exists(anexo)) << "kept for the mail client until the session ends";
    const QStringList args = Argumentos();
    EXPECT_TRUE(args.contains("Pedido 1.2"));
    EXPECT_TRUE(args.contains(anexo));
    // Either form is accepted: the recipients as one argument or one argument each.
    EXPECT_TRUE(args.contains("a@x.com;b@x.com") || (args.contains("a@x.com") && args.contains("b@x.com")))
        << args.join('|').toStdString();
    EXPECT_EQ(fmEnvioEmail, nullptr) << "the mail window is freed after the send";

    // With this subject the attachment has the same name as the file in the current folder. The
    // send must write elsewhere and leave that file with its old content.
    d.EditAssunto->setText("Relatorio");
    const QString outro = d.Enviar(Relatorio());
    EXPECT_NE(QFileInfo(outro).absoluteFilePath(), QFileInfo(atual).absoluteFilePath());
    EXPECT_TRUE(atual.exists());
    if (!havia) {
        atual.open(QIODevice::ReadOnly);
        EXPECT_EQ(atual.readAll(), QByteArray("antigo"));
        atual.close();
        atual.remove();
    }
}

// Runs `fn` on the options dialog once it is open (CreateShowAndFree is waiting for it).
void NoDialogo(std::function<void(TFormSendMailOptions&)> fn)
{
    // CreateShowAndFree blocks, so this must be armed before the call and runs from the dialog's
    // event loop. While no dialog is visible it arms itself again every 10 ms. The timer's lambda
    // holds a copy of fn, which therefore outlives the call.
    QTimer::singleShot(10, [fn] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TFormSendMailOptions*>(w); d && d->isVisible()) {
                fn(*d);
                // fn may have closed the dialog, so the widget list is not walked any further.
                return;
            }
        NoDialogo(fn);
    });
}

TEST_F(Email, DoRelatorioCancelarNadaEscreveEEnviarEntregaOPDF)
{
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", Cliente());
    sEmailDestino = "a@x.com";
    QString assunto, destino;
    NoDialogo([&](TFormSendMailOptions& d) {
        // The texts are copied out because the dialog no longer exists when they are checked.
        assunto = d.EditAssunto->text();
        destino = d.EditDestinatarios->text();
        d.findChild<QPushButton*>("BitBtnCancelar")->click();
    });
    TFormSendMailOptions::CreateShowAndFree(Relatorio());
    EXPECT_EQ(assunto, "Pedido 1.2");
    EXPECT_EQ(destino, "a@x.com");
    EXPECT_TRUE(Argumentos().isEmpty()) << "cancelled: nothing sent";

    NoDialogo([&](TFormSendMailOptions& d) {
        d.EditDestinatarios->setText("a@x.com;b@x.com");
        d.RadioButtonPDF->setChecked(true);
        d.findChild<QPushButton*>("BitBtnEnviar")->click();
    });
    TFormSendMailOptions::CreateShowAndFree(Relatorio());
    sEmailDestino.clear();
    const QStringList args = Argumentos();
    EXPECT_TRUE(args.contains("Pedido 1.2")) << args.join('|').toStdString();
    // Only the end of the path is compared, since the attachment's folder is chosen during the
    // send.
    EXPECT_TRUE(std::any_of(args.begin(), args.end(), [](const QString& a) { return a.endsWith("/Pedido 1.2.pdf"); }))
        << args.join('|').toStdString();
}

// The customised order print previewed, its "Enviar" button, the options dialog sending the self-viewing file: the
// message goes through the station's SMTP account (no desktop mail client here), and the attachment is gone once
// the message is sent or the send fails.
class EmailDaImpressao : public ImpressaoFortesBase {
protected:
    void SetUp() override
    {
        ImpressaoFortesBase::SetUp();
        Bandas(5);
        Linha(5, "qrtePedNome", 60, 8, 10, 10);
        Linha(5, "qrteProdDescricao", 60, 8, 12, 1);
        Pedido();
        ItemPedido("00001", 1, "P1", 2, 10.5);
        // No program has this name, so the desktop client cannot take the mail and it goes by
        // SMTP.
        os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", "programa_que_nao_existe_mor3");
        ASSERT_TRUE(QDir().mkpath(pasta.filePath("tmp")));
        // The environment belongs to the whole process, so the old value is kept for TearDown to
        // restore.
        tmpAntes = qgetenv("TMPDIR");
        qputenv("TMPDIR", pasta.filePath("tmp").toUtf8());   // where the attachment's folder is made
    }
    void TearDown() override
    {
        qputenv("TMPDIR", tmpAntes);
        ImpressaoFortesBase::TearDown();
    }
    // From the print's preview: "Enviar", the recipient typed, the self-viewing format kept, "&Enviar".
    void EnviaDaVisualizacao()
    {
        auto f = Gera();
        // Armed before the preview exists: it keeps waiting through the preview until the options
        // dialog appears.
        NoDialogo([](TFormSendMailOptions& d) {
            EXPECT_TRUE(d.RadioButtonEXE->isChecked());
            d.EditDestinatarios->setText("cliente@x.com.br");
            d.findChild<QPushButton*>("BitBtnEnviar")->click();
        });
        bool enviou = false;
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<report::StandardPreview*>(w); v && v->isVisible()) {
                    if (!enviou) {
                        // Set before the click, because the click runs the dialog's own event
                        // loop. It also means that if the button check below fails, the next tick
                        // closes the preview instead of leaving the test stuck in it.
                        enviou = true;
                        ASSERT_TRUE(v->btEnviar->isVisible());
                        v->btEnviar->click();   // returns when the dialog's flow is done
                    } else {
                        // Stopped before closing, so that no further tick acts on a preview that
                        // is going away.
                        vigia.stop();
                        v->btFechar->click();
                    }
                    return;
                }
        });
        vigia.start();
        f->Visualiza();
        EXPECT_TRUE(enviou);
    }
    // Whatever the send left in the private temporary folder, be it a file or a folder.
    QStringList Sobras() const { return QDir(pasta.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    test::CaixaSmtp caixa;
    QByteArray tmpAntes;
};

TEST_F(EmailDaImpressao, AnexoAutoImprimivelApagadoDepoisDoEnvio)
{
    // Without a port the local mailbox is not listening, and the send could not succeed.
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "vendas@empresa.com.br", "Loja"));
    EnviaDaVisualizacao();
    const QStringList m = caixa.Recebidas();
    ASSERT_EQ(m.size(), 1) << tela->LastMessage().toStdString();
    EXPECT_TRUE(m[0].contains("<cliente@x.com.br>")) << m[0].left(2000).toStdString();
    EXPECT_TRUE(m[0].contains(".html")) << "the self-viewing page is attached";
    EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(", ").toStdString();
}

TEST_F(EmailDaImpressao, AnexoApagadoTambemQuandoOEnvioFalha)
{
    // Announced before the send, so that the error it reports counts as expected.
    errosEsperados = 1;   // the failed send, reported by the mail routine
    EnviaDaVisualizacao();   // no SMTP account on this station
    EXPECT_TRUE(caixa.Recebidas().isEmpty());
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Falha ao enviar o e-mail: Configurações de envio de e-mail por SMTP não encontradas."));
    EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(", ").toStdString();
}

TEST_F(Email, NenhumFormatoNadaEnvia)
{
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", Cliente());
    TFormSendMailOptions d;
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // switched off first to reach the state with no format chosen.
    d.RadioButtonEXE->setAutoExclusive(false);
    d.RadioButtonEXE->setChecked(false);
    EXPECT_EQ(d.Enviar(Relatorio()), "");
    EXPECT_TRUE(Argumentos().isEmpty());
}

} // namespace
