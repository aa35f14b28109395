#pragma once
// Sending e-mail over SMTP with attachments and TLS (libcurl).
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace net {

enum class TlsMode {
    None,       // plain text
    Implicit,   // TLS from the first byte (smtps, usually port 465)
    Explicit,   // STARTTLS when the server offers it, plain otherwise
    Required,   // STARTTLS or fail
};

// Where and how to send.
struct SmtpServer {
    QString host;                   // server name or address
    int port = 25;                  // port
    TlsMode tls = TlsMode::None;    // how TLS is used
    QString user;                   // "" = no authentication
    QString password;               // never shown in messages
    QString heloName;               // name said in EHLO ("" = curl's default)
    int connectTimeoutMs = 15000;   // time to connect
    int totalTimeoutMs = 120000;    // whole send (0 = no limit)
    bool acceptSelfSigned = false;  // tests only: do not verify the server's certificate
    QString caFile;                 // an extra trusted certificate file (PEM), "" = the system's
    // Each line the server answers and each connection text (address, TLS, closing) as it arrives, trimmed,
    // empty ones left out; never a line the client sends (commands, login, message). Called on the thread
    // that sends.
    std::function<void(const QString& line)> status;
};

// A mailbox; the address must be plain ASCII without blanks or brackets.
struct MailAddress {
    QString address;                // "fulano@empresa.com.br"
    QString name;                   // shown name, may be empty
};

// A file or a block of bytes sent as an attachment (base64).
struct MailAttachment {
    QString filePath;               // file to attach (read at send time), or
    QByteArray data;                // the bytes, when filePath is empty
    QString fileName;               // name shown ("" = the file's name)
    QByteArray mimeType;            // "" = application/octet-stream
    // "" = an ordinary attachment; otherwise an inline part that the HTML body shows as "cid:<contentId>"
    // (printable ASCII without blanks, "<", ">" or quotes).
    QString contentId;
};

// Charset of a message; with Latin1, characters outside ISO-8859-1 become "?".
enum class MailCharset { Utf8, Latin1 };

struct MailMessage {
    MailAddress from;               // sender (also the envelope's MAIL FROM)
    QList<MailAddress> to, cc, bcc; // recipients; bcc get the mail but never appear in its headers
    MailAddress replyTo;            // empty address = none
    QString subject;                // one line; line breaks become blanks
    QString textBody;               // plain body ("" = none)
    QString htmlBody;               // HTML body ("" = none); with textBody both go as multipart/alternative
    QList<MailAttachment> attachments;          // sent after the bodies, in this order
    MailCharset charset = MailCharset::Utf8;   // charset of headers (RFC 2047) and bodies
    bool readReceipt = false;       // asks for a read receipt (Disposition-Notification-To: from)
    // Further header lines, in order, after the standard ones: the name a header token ("X-Mailer"), the
    // value one line (line breaks become blanks). A standard header's name is refused.
    QList<std::pair<QByteArray, QString>> extraHeaders;
};

// The message as sent on the wire (RFC 5322 with MIME parts, CRLF lines; the Date in local time with its
// offset): the bodies as one part, or plain and HTML as multipart/alternative; inline parts beside the HTML
// body in multipart/related; ordinary attachments after it all in multipart/mixed. Throws ENetError when an
// attachment cannot be read, a header or content id is not acceptable or the message has no sender or no
// recipient.
QByteArray BuildMailMessage(const MailMessage& message);
// Sends the message through the server; throws ENetError with curl's message on failure.
void SmtpSend(const SmtpServer& server, const MailMessage& message);

} // namespace net
