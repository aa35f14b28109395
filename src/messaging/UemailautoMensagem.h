#pragma once
// One message of a mass mailing: the server and the message as the settings tab and the "Email" page give
// them, and the send on a worker thread while the window goes on.
#include "platform/net/Smtp.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace maladireta {

// The settings tab as the message reads it.
struct ContaEnvio {
    QString remetente, nomeRemetente, smtp, usuario, senha, contentType, porta, papelCarta;
    int tls = -1;                   // the position in the TLS list (-1 none)
};

// The message of one recipient.
struct DadosMensagem {
    QString nomeRemetente;          // the settings tab's sender name
    QString remetentePadrao;        // the company's e-mail, when the tab has no sender
    QString assunto, destinatario, corpo;
    QString mensagemAC;             // "Mensagem A/C", the greeting before the body and the recipient's name
    QString nomeDestinatario;       // the recipient row's name, for the letter paper's "#NOME#"
    QStringList anexos;             // "Anexos" as listed
};

// The program's own mailer name.
inline constexpr const char* kXMailer = "Morvanto 3";

// The server and the message: "X-Mailer" of the program; From the tab's sender (or the default) with its
// name; one recipient; the body "Mensagem A/C" + CR + body in lines; "text/html" an HTML body with a plain
// alternative, any other type plain text ("body/image" counts as "multipart/alternative"); with a letter
// paper or the type "body/image" and attachments, the HTML of the letter paper ("#NOME#" and "#TEXTO#"
// replaced) or the body, each picture inline under a fresh content id with its "<img>" line, each other file
// attached with its own type; with neither, the attachments as ordinary ones. TLS by the list position, the port
// when a whole number (else 465), host, user and password only with a host, certificates verified.
std::pair<net::SmtpServer, net::MailMessage> MontaMensagemMalaDireta(const ContaEnvio& conta,
                                                                     const DadosMensagem& dados);

// Sends on a worker thread while the calling thread runs its event loop (repaints, keys and timers go on);
// `status` gets each of the server's replies and connection texts on the calling thread. The send's failure
// is raised here.
void EnviaEmSegundoPlano(const net::SmtpServer& servidor, const net::MailMessage& mensagem,
                         const std::function<void(const QString&)>& status);

} // namespace maladireta
