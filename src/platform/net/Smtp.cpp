/*
 * Builds a complete MIME message in memory and uploads it by SMTP. BuildMailMessage checks
 * addresses and header texts, writes the headers and nests the text, HTML and attachment parts
 * from the inside out; its helpers keep lines short and escape what the format reserves. SmtpSend
 * calls it before it connects, so invalid input throws without any network traffic. It then passes
 * sender and recipients to curl separately from the message, while OnRead feeds the bytes and
 * OnDebug reports the conversation to the status callback.
 */
#include "platform/net/Smtp.h"

#include "platform/net/Curl.h"
#include "platform/net/Errors.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <QByteArray>
#include <QChar>
#include <QIODevice>
#include <QList>
#include <QString>

namespace net {

namespace {

constexpr int kHeaderLine = 76;         // longest header line holding encoded words
// Longest body line without its line break, for quoted-printable and base64 alike.
constexpr int kLineLength = 76;

QByteArray CharsetName(MailCharset c)
{
    return c == MailCharset::Latin1 ? "ISO-8859-1" : "UTF-8";
}

QByteArray Encode(const QString& text, MailCharset c)
{
    // Characters outside Latin-1 do not survive the Latin-1 branch.
    return c == MailCharset::Latin1 ? text.toLatin1() : text.toUtf8();
}

// Header texts never carry line breaks: a name or subject cannot smuggle in a header of its own.
QString OneLine(QString text)
{
    text.replace(QRegularExpression("[\\r\\n]+"), " ");
    return text;
}

bool PlainAscii(const QString& text)
{
    for (const QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7e)
            return false;
    // A literal "=?" would look like the start of an encoded word to a mail reader, so such a text
    // is treated as not plain and gets encoded.
    return !text.contains("=?");
}

// Length of the last line of a header piece (what follows it continues that line).
int LastLineLength(const QByteArray& text, int used)
{
    const qsizetype nl = text.lastIndexOf('\n');
    // With `used` 6 and an unfolded piece of 20 characters the result is 26; after a fold only
    // what follows the last line feed counts.
    return nl < 0 ? used + int(text.size()) : int(text.size() - nl - 1);
}

// RFC 2047 encoded words, cut on character boundaries so no word holds half a character, each line within
// 76 characters; `used` is how much of the first line is already taken ("Subject: ").
QByteArray EncodedWords(const QString& text, MailCharset c, int used)
{
    const QByteArray head = "=?" + CharsetName(c) + "?B?";
    // Head plus the closing "?=". For UTF-8 that is 10 + 2 = 12.
    const int overhead = int(head.size()) + 2;
    // Bytes that fit in one word, in groups of 3 that base64 turns into 4 characters. After
    // "Subject: " in UTF-8: (76 - 9 - 12) / 4 * 3 = 39 bytes, which give 52 characters and a line
    // of 73.
    auto capacity = [&](int lineLen) { return std::max(0, (kHeaderLine - lineLen - overhead) / 4 * 3); };
    QByteArray out;
    int lineLen = used;
    QByteArray chunk;
    auto flush = [&] {
        const QByteArray word = head + chunk.toBase64() + "?=";
        out += word;
        lineLen += int(word.size());
        chunk.clear();
    };
    // One UTF-8 character takes up to 4 bytes, so a first line with less room is folded before any
    // word starts. The new line begins with a space, hence length 1.
    if (capacity(lineLen) < 4) {
        out += "\r\n ";
        lineLen = 1;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as one unit, since neither half is a character by itself;
        // the loop skips the second half below.
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = Encode(text.mid(i, len), c);
        // Readers drop the white space between adjacent encoded words, so this fold adds no gap to
        // the text. The test for an empty chunk avoids writing an empty word.
        if (!chunk.isEmpty() && chunk.size() + bytes.size() > capacity(lineLen)) {
            flush();
            out += "\r\n ";
            lineLen = 1;
        }
        chunk += bytes;
        i += len - 1;
    }
    if (!chunk.isEmpty() || out.trimmed().isEmpty())
        flush();
    return out;
}

QByteArray HeaderText(const QString& text, MailCharset c, int used)
{
    const QString line = OneLine(text);
    return PlainAscii(line) ? line.toLatin1() : EncodedWords(line, c, used);
}

void CheckAddress(const QString& address)
{
    static const QRegularExpression valid("^[^\\s<>(),;:\"\\[\\]\\\\@]+@[^\\s<>(),;:\"\\[\\]\\\\@]+$");
    // PlainAscii is needed besides the pattern, because it refuses non-ASCII letters and because
    // `$` also matches before a final line break. Exactly one @ can pass, and no angle brackets,
    // so the address can be put between < and > as it is.
    if (!PlainAscii(address) || !valid.match(address).hasMatch())
        throw ENetError(QString("Endereço de e-mail inválido: %1").arg(OneLine(address)));
}

QByteArray QuotedAscii(const QString& text)
{
    QByteArray out = text.toLatin1();
    // Backslashes go first; otherwise those added before the quotes would be doubled.
    out.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + out + '"';
}

QByteArray Mailbox(const MailAddress& a, MailCharset c, int used)
{
    CheckAddress(a.address);
    const QString name = OneLine(a.name).trimmed();
    if (name.isEmpty())
        return a.address.toLatin1();
    const QByteArray shown = PlainAscii(name) ? QuotedAscii(name) : EncodedWords(name, c, used);
    const QByteArray address = "<" + a.address.toLatin1() + ">";
    // The 1 is the space before the address. With `used` 6, a quoted name of 50 characters and an
    // address of 24, the sum is 81, so the address moves to the next line.
    const bool fold = LastLineLength(shown, used) + 1 + address.size() > kHeaderLine;
    return shown + (fold ? "\r\n " : " ") + address;
}

// One mailbox per line after the first, so long lists stay readable and within the line limit.
QByteArray MailboxList(const QList<MailAddress>& list, MailCharset c, int used)
{
    QList<QByteArray> boxes;
    for (const MailAddress& a : list) {
        boxes << Mailbox(a, c, used);
        // Later mailboxes follow the space that the join below puts at the start of their line.
        used = 1;
    }
    return boxes.join(",\r\n ");
}

QString LinesCrlf(const QString& text)
{
    QString t = text;
    // Everything is reduced to a line feed first, so an existing CRLF is not doubled and a lone CR
    // or LF also becomes CRLF.
    t.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
    return t;
}

QByteArray QuotedPrintable(const QByteArray& bytes)
{
    QByteArray out;
    qsizetype lineLen = 0;
    auto put = [&](const QByteArray& piece) {
        // One column stays free for the "=" of the soft break. At 73 characters "=C3" would reach
        // 76, over the limit of 75, so the break comes first. Escapes arrive here whole and are
        // never split.
        if (lineLen + piece.size() > kLineLength - 1) {
            out += "=\r\n";
            lineLen = 0;
        }
        out += piece;
        lineLen += piece.size();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = uchar(bytes[i]);
        // A CRLF pair stays a real line break; a CR or LF on its own is escaped as =0D or =0A.
        // This relies on LinesCrlf having run for text.
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out += "\r\n";
            lineLen = 0;
            ++i;
            continue;
        }
        // Mail systems may strip white space at the end of a line, so a final space is written as
        // =20 and a final tab as =09.
        const bool lineEnd = i + 1 == bytes.size() || bytes[i + 1] == '\r';
        const bool literal = (b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !lineEnd);
        // A dot opening a line is encoded, so no relay can mistake it for the end of the data.
        const bool lineStart = lineLen == 0;
        if (literal && !(b == '.' && lineStart))
            put(QByteArray(1, char(b)));
        else
            put('=' + QByteArray(1, char(b)).toHex().toUpper());
    }
    return out;
}

QByteArray Base64Lines(const QByteArray& bytes)
{
    const QByteArray all = bytes.toBase64();
    QByteArray out;
    // A full line of 76 characters holds 57 bytes. Empty data gives no line at all.
    for (qsizetype i = 0; i < all.size(); i += kLineLength)
        out += all.mid(i, kLineLength) + "\r\n";
    return out;
}

QByteArray Boundary()
{
    // "=_" cannot occur in the encoded contents: quoted-printable follows "=" with hex digits or a
    // line break, and base64 has no underscore. The random digits keep nested boundaries apart.
    return "=_Mor3_" + QByteArray::number(QRandomGenerator::system()->generate64(), 16)
           + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

// A MIME part: its own headers and its content.
struct Part {
    // Header lines end in CRLF, but the blank line that closes them is added by whoever places the
    // part.
    QByteArray headers;
    // Either empty or ending in CRLF, so that a boundary written after it starts on its own line.
    QByteArray content;
};

Part TextPart(const QString& text, const char* subtype, MailCharset c)
{
    return {"Content-Type: text/" + QByteArray(subtype) + "; charset=" + CharsetName(c)
                + "\r\nContent-Transfer-Encoding: quoted-printable\r\n",
            QuotedPrintable(Encode(LinesCrlf(text), c)) + "\r\n"};
}

Part Multipart(const char* subtype, const QList<Part>& parts)
{
    const QByteArray boundary = Boundary();
    Part p{"Content-Type: multipart/" + QByteArray(subtype) + ";\r\n boundary=\"" + boundary + "\"\r\n", {}};
    // The first CRLF ends the boundary line; the second is the blank line between headers and
    // content. The parts may themselves be multiparts.
    for (const Part& part : parts)
        p.content += "--" + boundary + "\r\n" + part.headers + "\r\n" + part.content;
    p.content += "--" + boundary + "--\r\n";
    return p;
}

// RFC 2231 value bytes: attribute characters as they are, the rest as %XX.
QByteArray PercentEncoded(const QByteArray& bytes)
{
    // The characters *, ' and % are left out because they have a meaning of their own in this
    // syntax.
    static const QByteArray keep = "!#$&+-.^_`|~";
    QByteArray out;
    for (const char b : bytes) {
        // isalnum depends on the locale, so the second test keeps bytes from 0x80 up escaped
        // everywhere.
        if (std::isalnum(uchar(b)) && uchar(b) < 0x80)
            out += b;
        else if (keep.contains(b))
            out += b;
        else
            out += '%' + QByteArray(1, b).toHex().toUpper();
    }
    return out;
}

QByteArray ParameterValue(const QString& name, MailCharset c, int used)
{
    const QString line = OneLine(name);
    if (PlainAscii(line))
        return QuotedAscii(line);
    // The extra 1 is the opening quote, which takes a column before the first word.
    return '"' + EncodedWords(line, c, used + 1) + '"';
}

void CheckContentId(const QString& id)
{
    // The id is written between < and > in Content-ID, so brackets, quotes, spaces and control
    // characters would break that header.
    for (const QChar ch : id)
        if (ch.unicode() <= 0x20 || ch.unicode() > 0x7e || ch == '<' || ch == '>' || ch == '"')
            throw ENetError(QString("Identificador de imagem inválido: %1").arg(OneLine(id)));
}

Part AttachmentPart(const MailAttachment& a, MailCharset c)
{
    QByteArray data = a.data;
    QString name = a.fileName;
    // A file path takes precedence over the bytes in `data`, while a given fileName takes
    // precedence over the name of the file.
    if (!a.filePath.isEmpty()) {
        QFile file(a.filePath);
        if (!file.open(QIODevice::ReadOnly))
            throw ENetError(QString("Não foi possível ler o anexo %1.").arg(a.filePath));
        data = file.readAll();
        if (name.isEmpty())
            name = QFileInfo(a.filePath).fileName();
    }
    if (name.isEmpty())
        name = "anexo.bin";
    const QByteArray mime = a.mimeType.isEmpty() ? QByteArray("application/octet-stream") : a.mimeType;
    // The name parameter is appended right after the type, so the type may bring neither
    // parameters nor line breaks.
    if (mime.contains('\r') || mime.contains('\n') || mime.contains(';'))
        throw ENetError(QString("Tipo de anexo inválido: %1").arg(QString::fromLatin1(mime)));
    const bool inLine = !a.contentId.isEmpty();
    if (inLine)
        CheckContentId(a.contentId);
    // 6 is the length of " name=" on the folded line; the 10 below is that of " filename=".
    QByteArray headers = "Content-Type: " + mime + ";\r\n name=" + ParameterValue(name, c, 6) + "\r\n"
                         + "Content-Transfer-Encoding: base64\r\n";
    if (inLine)
        headers += "Content-ID: <" + a.contentId.toLatin1() + ">\r\n";
    headers += QByteArray(inLine ? "Content-Disposition: inline" : "Content-Disposition: attachment")
               + ";\r\n filename=" + ParameterValue(name, c, 10);
    // Repeats a non-ASCII name in RFC 2231 form: "ação.pdf" in UTF-8 gives
    // filename*=UTF-8''a%C3%A7%C3%A3o.pdf. The header is still open at this point; the return line
    // ends it.
    if (!PlainAscii(OneLine(name)))
        headers += ";\r\n filename*=" + CharsetName(c) + "''" + PercentEncoded(Encode(OneLine(name), c));
    return {headers + "\r\n", Base64Lines(data)};
}

// Header names the message writes itself: an extra header line never replaces or repeats one.
bool StandardHeader(const QByteArray& name)
{
    static const char* const standard[] = {"date", "from", "to", "cc", "bcc", "reply-to", "subject", "message-id",
                                           "mime-version", "disposition-notification-to", "sender", "return-path",
                                           "received"};
    // Header names ignore case, so the comparison is made in lower case. The whole "content-"
    // family is refused because those headers describe the body built here.
    const QByteArray n = name.toLower();
    if (n.startsWith("content-"))
        return true;
    for (const char* s : standard)
        if (n == s)
            return true;
    return false;
}

QByteArray ExtraHeader(const QByteArray& name, const QString& value, MailCharset c)
{
    bool token = !name.isEmpty();
    // Accepts the printable characters 33 to 126 except the colon, which would end the name early.
    for (const char ch : name)
        token = token && uchar(ch) > 32 && uchar(ch) < 127 && ch != ':';
    if (!token || StandardHeader(name))
        throw ENetError(QString("Cabeçalho de e-mail inválido: %1").arg(QString::fromLatin1(name).simplified()));
    // The 2 counts the colon and space after the name, so encoded words start at the right column.
    return name + ": " + HeaderText(value, c, int(name.size()) + 2) + "\r\n";
}

QByteArray DomainOf(const QString& address)
{
    const qsizetype at = address.lastIndexOf('@');
    return at < 0 ? QByteArray("localhost") : address.mid(at + 1).toLatin1();
}

} // namespace

QByteArray BuildMailMessage(const MailMessage& m)
{
    const MailCharset c = m.charset;
    if (m.from.address.trimmed().isEmpty())
        throw ENetError("Remetente do e-mail não informado.");
    if (m.to.isEmpty() && m.cc.isEmpty() && m.bcc.isEmpty())
        throw ENetError("Nenhum destinatário informado para o e-mail.");

    QByteArray out;
    out += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    out += "From: " + Mailbox(m.from, c, 6) + "\r\n";
    if (!m.to.isEmpty())
        out += "To: " + MailboxList(m.to, c, 4) + "\r\n";
    if (!m.cc.isEmpty())
        out += "Cc: " + MailboxList(m.cc, c, 4) + "\r\n";
    // Bcc addresses are checked but not written, as the other recipients would see them; SmtpSend
    // passes them to the server apart from the message.
    for (const MailAddress& a : m.bcc)
        CheckAddress(a.address);
    if (!m.replyTo.address.isEmpty())
        out += "Reply-To: " + Mailbox(m.replyTo, c, 10) + "\r\n";
    if (m.readReceipt)
        out += "Disposition-Notification-To: " + Mailbox(m.from, c, 29) + "\r\n";
    out += "Subject: " + HeaderText(m.subject, c, 9) + "\r\n";
    out += "Message-ID: <" + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + "."
           + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "@" + DomainOf(m.from.address) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    for (const auto& [name, value] : m.extraHeaders)
        out += ExtraHeader(name, value, c);

    QList<MailAttachment> inLine, attached;
    // An image is inline only when there is an HTML body that can refer to its id; otherwise it
    // goes with the ordinary attachments. So `inLine` is empty whenever the HTML is.
    for (const MailAttachment& a : m.attachments)
        (a.contentId.isEmpty() || m.htmlBody.isEmpty() ? attached : inLine).append(a);
    Part html = TextPart(m.htmlBody, "html", c);
    if (!inLine.isEmpty()) {
        QList<Part> parts{html};
        for (const MailAttachment& a : inLine)
            parts << AttachmentPart(a, c);
        html = Multipart("related", parts);
    }
    Part body;
    // Plain text comes first because readers show the last alternative they support, here the
    // HTML.
    if (!m.textBody.isEmpty() && !m.htmlBody.isEmpty())
        body = Multipart("alternative", {TextPart(m.textBody, "plain", c), html});
    else if (!m.htmlBody.isEmpty())
        body = html;
    else
        body = TextPart(m.textBody, "plain", c);

    // The fullest nesting is mixed(alternative(plain, related(html, images)), files); a level with
    // nothing to hold is left out.
    if (!attached.isEmpty()) {
        QList<Part> parts{body};
        for (const MailAttachment& a : attached)
            parts << AttachmentPart(a, c);
        body = Multipart("mixed", parts);
    }
    out += body.headers + "\r\n" + body.content;
    return out;
}

namespace {

struct Upload {
    QByteArray data;
    qsizetype sent = 0;
};

size_t OnRead(char* buffer, size_t size, size_t count, void* self)
{
    auto* u = static_cast<Upload*>(self);
    // Never more than curl's buffer or the remaining bytes. Once all is sent this gives 0, which
    // tells curl that the upload is over.
    const size_t n = std::min(size * count, size_t(u->data.size() - u->sent));
    memcpy(buffer, u->data.constData() + u->sent, n);
    u->sent += qsizetype(n);
    return n;
}

// The server's reply lines and curl's connection texts; what the client sends (commands, the login, the
// message) and the TLS bytes never reach the callback.
int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* self)
{
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN)
        return 0;
    const auto& status = *static_cast<const std::function<void(const QString&)>*>(self);
    // One call can carry several lines; they are reported one by one, without the blank ones.
    for (const QByteArray& line : QByteArray(data, qsizetype(size)).split('\n'))
        if (const QString text = QString::fromUtf8(line).trimmed(); !text.isEmpty())
            status(text);
    return 0;
}

} // namespace

void SmtpSend(const SmtpServer& server, const MailMessage& message)
{
    if (server.host.trimmed().isEmpty())
        throw ENetError("Servidor de e-mail (SMTP) não informado.");
    Upload upload{BuildMailMessage(message)};

    QUrl url;
    url.setScheme(server.tls == TlsMode::Implicit ? "smtps" : "smtp");
    url.setHost(server.host);
    url.setPort(server.port);
    // curl takes the path of an SMTP URL as the name to announce in its greeting.
    if (!server.heloName.isEmpty())
        url.setPath('/' + server.heloName);
    if (!url.isValid())
        throw ENetError(QString("Servidor de e-mail inválido: %1").arg(server.host));

    detail::Curl curl(QString("Falha ao enviar o e-mail por %1:%2").arg(server.host).arg(server.port));
    curl.Set(CURLOPT_URL, url.toEncoded().constData());
    curl.Set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    switch (server.tls) {
    case TlsMode::None: curl.Set(CURLOPT_USE_SSL, long(CURLUSESSL_NONE)); break;
    case TlsMode::Implicit: curl.Set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL)); break;
    // TRY uses STARTTLS when the server offers it and otherwise goes on unencrypted; ALL, as for
    // Required, fails instead.
    case TlsMode::Explicit: curl.Set(CURLOPT_USE_SSL, long(CURLUSESSL_TRY)); break;
    case TlsMode::Required: curl.Set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL)); break;
    }
    curl.SetTls(server.acceptSelfSigned, server.caFile);
    // Without a user no login is attempted.
    if (!server.user.isEmpty()) {
        curl.Set(CURLOPT_USERNAME, server.user.toUtf8().constData());
        curl.Set(CURLOPT_PASSWORD, server.password.toUtf8().constData());
    }
    // curl copies string options, so the temporary may die here. BuildMailMessage has already
    // checked this address and the recipients below.
    curl.Set(CURLOPT_MAIL_FROM, ("<" + message.from.address.toUtf8() + ">").constData());
    detail::SList recipients;
    // All three lists become envelope recipients, which is how Bcc is delivered. Unlike strings,
    // the list is not copied and has to outlive Perform.
    for (const auto* list : {&message.to, &message.cc, &message.bcc})
        for (const MailAddress& a : *list)
            recipients.Append("<" + a.address.toUtf8() + ">");
    curl.Set(CURLOPT_MAIL_RCPT, recipients.get());
    curl.Set(CURLOPT_UPLOAD, 1L);
    curl.Set(CURLOPT_READFUNCTION, &OnRead);
    curl.Set(CURLOPT_READDATA, &upload);
    curl.Set(CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    // The read time-out is 0, so a silent server is limited by the total time-out alone once
    // connected.
    curl.SetTimeouts(server.connectTimeoutMs, 0, server.totalTimeoutMs);
    if (server.status) {
        curl.Set(CURLOPT_DEBUGFUNCTION, &OnDebug);
        // The option takes a plain void pointer, so const is cast away here; OnDebug restores it
        // before use.
        curl.Set(CURLOPT_DEBUGDATA, const_cast<void*>(static_cast<const void*>(&server.status)));
        // curl calls the debug function only in verbose mode.
        curl.Set(CURLOPT_VERBOSE, 1L);
    }
    curl.Perform();
}

} // namespace net
