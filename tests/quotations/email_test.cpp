// The report e-mail options: the dialog's start, the attachment's name and folder, the mail handed over.
#include "BancoOrcamento.h"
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
        f.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> %1; done\nexit 0\n").arg(pasta.filePath("args.txt")).toUtf8());
        f.close();
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    QStringList Argumentos()
    {
        QFile f(pasta.filePath("args.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST(NomeAnexo, SemSeparadoresNemReservados)
{
    EXPECT_EQ(NomeAnexoRelatorio("../x", ".pdf"), "..x.pdf");
    EXPECT_EQ(NomeAnexoRelatorio("a:b*", ".pdf"), "ab.pdf");
    EXPECT_EQ(NomeAnexoRelatorio("Pedido 1.2", ".pdf"), "Pedido 1.2.pdf");
    EXPECT_EQ(NomeAnexoRelatorio("", ".pdf"), ".pdf");
}

TEST_F(Email, DialogoComecaPeloDestinoEPeloTitulo)
{
    sEmailDestino = "a@x.com";
    TFormSendMailOptions d;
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
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    QFile atual(QDir::current().filePath("Relatorio.pdf"));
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
    EXPECT_TRUE(args.contains("a@x.com;b@x.com") || (args.contains("a@x.com") && args.contains("b@x.com")))
        << args.join('|').toStdString();
    EXPECT_EQ(fmEnvioEmail, nullptr) << "the mail window is freed after the send";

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
    QTimer::singleShot(10, [fn] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TFormSendMailOptions*>(w); d && d->isVisible()) {
                fn(*d);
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
    EXPECT_TRUE(std::any_of(args.begin(), args.end(), [](const QString& a) { return a.endsWith("/Pedido 1.2.pdf"); }))
        << args.join('|').toStdString();
}

TEST_F(Email, NenhumFormatoNadaEnvia)
{
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", Cliente());
    TFormSendMailOptions d;
    d.RadioButtonEXE->setAutoExclusive(false);
    d.RadioButtonEXE->setChecked(false);
    EXPECT_EQ(d.Enviar(Relatorio()), "");
    EXPECT_TRUE(Argumentos().isEmpty());
}

} // namespace
