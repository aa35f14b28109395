#pragma once
// The report e-mail window: sender, recipient, blind copy, subject, message and attachments, handed to the
// shared mail routine. Callers fill the fields and press "Enviar" by program; the window stays open after
// sending, so a failure leaves the content for another try.
#include "platform/ui/Form.h"
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class StatusPanels;
}

class TfmEnvioEmail;
extern TfmEnvioEmail* fmEnvioEmail;

class TfmEnvioEmail final : public ui::Form {
public:
    explicit TfmEnvioEmail(QWidget* parent = nullptr);
    QPushButton *bt_Novo = nullptr, *bt_enviar = nullptr, *bt_anexa = nullptr, *bt_Sair = nullptr;
    QLineEdit *EdNome = nullptr, *EdEmail = nullptr, *EdDestino = nullptr, *EdBCC = nullptr, *EdAssunto = nullptr;
    QPlainTextEdit* Mensagem = nullptr;
    QListWidget* Arquivos = nullptr;
    ui::StatusPanels* StatusBar1 = nullptr;

    // What the last "Enviar" gave: 0 when the mail client took the message or the SMTP account sent it (then
    // bEnviadoPorSMTP), else the mail routine's failure code.
    int iResultadoEnvio = 0;
    bool bEnviadoPorSMTP = false;

    void bt_enviarClick();
    void bt_anexaClick();
    void bt_NovoClick();
    void bt_sairClick() { Close(); }

protected:
    void FormClose(ui::CloseAction& action) override;
};
