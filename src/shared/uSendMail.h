#pragma once
// Mail with attachments handed to the user's mail client, who sees the message before it goes; a station
// without a mail client sends it through the SMTP account of "CfgEmail.ini".
#include <QString>
#include <QStringList>

class TSendMail {
public:
    QStringList Destinatarios, Copias, CopiasOcultas;   // addresses; an entry may hold several, ";"-separated
    QStringList Anexos;                                  // file paths; blank entries are skipped
    QString Assunto, Mensagem;
    QString NomeRemetente, EmailRemetente;               // for the SMTP route; the account's own when empty

    // True when the mail client took the message or the SMTP server accepted it; otherwise Erro() says why
    // (the failure is also written to the error log). A missing attachment sends nothing.
    bool Enviar();
    QString Erro() const { return sErro; }
    bool EnviadoPorSMTP() const { return bPorSMTP; }

private:
    QString sErro;
    bool bPorSMTP = false;
};
