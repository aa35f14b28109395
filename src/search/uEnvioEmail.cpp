#include "search/uEnvioEmail.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "core/uDataMod.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include "ui_uEnvioEmail.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QString>
#include <QWidget>

TfmEnvioEmail* fmEnvioEmail = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
const bool fmEnvioEmailRegistrada = (RegistrarJanelaModulo("TfmEnvioEmail", fmEnvioEmail), true);
} // namespace

namespace {

// The report viewer's e-mail: the company as sender, the window's own recipient, subject and message unless the
// viewer gives others, the signature after an empty line; sent at once, the window released
const bool envioEmailRegistrado = [] {
    RegistrarEnvioEmailRelatorio([](const EnvioEmailRelatorio& e) {
        auto* f = new TfmEnvioEmail;
        fmEnvioEmail = f;
        if (dmGlobal)
            f->EdNome->setText(dmGlobal->ParamEmpresa("NOME"));
        if (!e.Destino.isEmpty())
            f->EdDestino->setText(e.Destino);
        if (!e.Assunto.isEmpty())
            f->EdAssunto->setText(e.Assunto);
        if (e.Corpo)
            f->Mensagem->setPlainText(*e.Corpo);
        if (!e.Assinatura.isEmpty()) {
            const QString mensagem = f->Mensagem->toPlainText();
            f->Mensagem->setPlainText((mensagem.isEmpty() ? QString() : mensagem + "\n") + "\n" + e.Assinatura);
        }
        for (const QString& a : e.Arquivos)
            f->Arquivos->addItem(a);
        f->bt_enviarClick();
        delete f;
    });
    return true;
}();

} // namespace

TfmEnvioEmail::TfmEnvioEmail(QWidget* parent) : ui::Form("fmEnvioEmail", parent)
{
    Ui::TfmEnvioEmail u;
    u.setupUi(this);
    bt_Novo = u.bt_Novo;
    bt_enviar = u.bt_enviar;
    bt_anexa = u.bt_anexa;
    bt_Sair = u.bt_Sair;
    EdNome = u.EdNome;
    EdEmail = u.EdEmail;
    EdDestino = u.EdDestino;
    EdBCC = u.EdBCC;
    EdAssunto = u.EdAssunto;
    Mensagem = u.Mensagem;
    Arquivos = u.Arquivos;
    StatusBar1 = u.StatusBar1;
    AutoPlace = false;
    DefaultCloseAction = ui::CloseAction::caFree;
    SetStayOnTop(true);
    SetToolWindow(true);
    DefaultButton = bt_enviar;
    BindGlobal(&fmEnvioEmail);
    ui::OnClick(bt_Novo, this, [this] { bt_NovoClick(); });
    ui::OnClick(bt_enviar, this, [this] { bt_enviarClick(); });
    ui::OnClick(bt_anexa, this, [this] { bt_anexaClick(); });
    ui::OnClick(bt_Sair, this, [this] { bt_sairClick(); });
}

void TfmEnvioEmail::bt_enviarClick()
{
    QStringList anexos;
    for (int i = 0; i < Arquivos->count(); ++i)
        anexos << Arquivos->item(i)->text();
    bEnviadoPorSMTP = false;
    iResultadoEnvio = EnviaEmail({EdDestino->text()}, {QString()}, {EdBCC->text()}, anexos, EdEmail->text(),
                                 EdNome->text(), Mensagem->toPlainText(), EdAssunto->text(), true, true,
                                 &bEnviadoPorSMTP);
}

void TfmEnvioEmail::bt_anexaClick()
{
    const QString arquivo = ui::interaction().OpenFileName("Anexar");
    if (!arquivo.isEmpty())
        Arquivos->addItem(arquivo);
}

void TfmEnvioEmail::bt_NovoClick()
{
    EdAssunto->clear();
    EdDestino->clear();
    EdBCC->clear();
    Mensagem->clear();
    Arquivos->clear();
}

void TfmEnvioEmail::FormClose(ui::CloseAction& action)
{
    // released now: the next opening builds a fresh window even before this one is deleted
    if (fmEnvioEmail == this)
        fmEnvioEmail = nullptr;
    action = ui::CloseAction::caFree;
}
