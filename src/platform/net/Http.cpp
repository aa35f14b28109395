/*
 * Sends GET and POST requests through one internal Perform, which checks the URL, sets the shared
 * options and lets a small function from the caller add the method and body. While curl runs,
 * OnHeader and OnBody fill the HttpReply through a Transfer on Perform's stack. When the body is
 * not wanted they end the transfer early, telling the Curl object first so that the abort is not
 * taken for a failure. The form and query helpers share one encoder.
 */
#include "platform/net/Http.h"

#include "platform/net/Curl.h"
#include "platform/net/Errors.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <functional>
#include <QByteArray>
#include <QList>
#include <QString>

namespace net {

namespace {

struct Transfer {
    detail::Curl* curl;
    HttpReply* reply;
    bool readBody;
    bool followRedirects;
};

size_t OnBody(char* data, size_t size, size_t count, void* self)
{
    auto* t = static_cast<Transfer*>(self);
    // Reached when OnHeader let the reply go on, as for a 300 answer without a Location header.
    // StopOnPurpose has to precede the 0, or Curl::Perform would throw.
    if (!t->readBody) {
        t->curl->StopOnPurpose();
        return 0;
    }
    t->reply->body.append(data, qsizetype(size * count));
    return size * count;
}

// The blank line after the final headers is where a fire-and-forget call has what it wanted.
size_t OnHeader(char* data, size_t size, size_t count, void* self)
{
    auto* t = static_cast<Transfer*>(self);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // curl passes the headers of redirect answers too, so a later Content-Type overwrites an
    // earlier one. 13 is the length of "content-type:".
    if (line.toLower().startsWith("content-type:"))
        t->reply->contentType = line.mid(13).trimmed();
    if (line.isEmpty() && !t->readBody) {
        long status = 0;
        curl_easy_getinfo(t->curl->handle(), CURLINFO_RESPONSE_CODE, &status);
        const bool redirect = t->followRedirects && status >= 300 && status < 400;
        // An interim 100 answer also ends in a blank line and is passed over. A 302 is passed over
        // while redirects are followed, but ends the transfer when they are not.
        if (status >= 200 && !redirect) {
            t->curl->StopOnPurpose();
            return 0;
        }
    }
    return size * count;
}

HttpReply Perform(const QString& url, const HttpOptions& options,
                  const std::function<void(detail::Curl&, detail::SList&)>& prepare)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || (parsed.scheme() != "http" && parsed.scheme() != "https"))
        throw ENetError(QString("Endereço inválido: %1").arg(detail::SafeUrl(url)));
    detail::Curl curl(QString("Falha ao acessar %1").arg(detail::SafeUrl(url)));
    HttpReply reply;
    Transfer t{&curl, &reply, options.readBody, options.followRedirects};
    detail::SList headers;
    curl.Set(CURLOPT_URL, url.toUtf8().constData());
    curl.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits redirects as well, so a server cannot send the client on to another protocol.
    curl.Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.Set(CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    curl.Set(CURLOPT_MAXREDIRS, 5L);
    curl.Set(CURLOPT_ACCEPT_ENCODING, "");
    curl.Set(CURLOPT_WRITEFUNCTION, &OnBody);
    curl.Set(CURLOPT_WRITEDATA, &t);
    curl.Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    curl.Set(CURLOPT_HEADERDATA, &t);
    curl.SetTimeouts(options.connectTimeoutMs, options.readTimeoutMs, options.totalTimeoutMs);
    curl.SetTls(options.acceptSelfSigned, options.caFile);
    headers.Append("Expect:");   // no 100-continue pause before a body
    for (const Header& h : options.headers) {
        // A line break would start a header of its own. The message quotes the name but not the
        // value, which may be a credential.
        if (h.first.contains('\n') || h.first.contains('\r') || h.second.contains('\n') || h.second.contains('\r'))
            throw ENetError(QString("Cabeçalho HTTP inválido: %1").arg(QString::fromLatin1(h.first)));
        headers.Append(h.first + ": " + h.second);
    }
    prepare(curl, headers);
    // curl keeps this pointer without copying the list, so `headers` has to live until the
    // transfer ends.
    curl.Set(CURLOPT_HTTPHEADER, headers.get());
    curl.Perform();
    // After redirects this is the status of the last answer; a 404 returns normally.
    curl_easy_getinfo(curl.handle(), CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

} // namespace

QString HttpReply::Text() const
{
    // Quotes are optional: both charset=iso-8859-1 and charset="iso-8859-1" capture iso-8859-1.
    static const QRegularExpression charsetPattern("charset\\s*=\\s*\"?([A-Za-z0-9_.:-]+)",
                                                   QRegularExpression::CaseInsensitiveOption);
    const auto match = charsetPattern.match(QString::fromLatin1(contentType));
    if (match.hasMatch()) {
        QStringDecoder decoder(match.captured(1).toLatin1().constData());
        // A charset name the decoder does not know falls through to UTF-8.
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

HttpReply HttpGet(const QString& url, const HttpOptions& options)
{
    return Perform(url, options, [](detail::Curl& curl, detail::SList&) { curl.Set(CURLOPT_HTTPGET, 1L); });
}

HttpReply HttpPost(const QString& url, const QByteArray& body, const QByteArray& contentType,
                   const HttpOptions& options)
{
    return Perform(url, options, [&](detail::Curl& curl, detail::SList& headers) {
        curl.Set(CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. POSTFIELDS is not copied; `body`
        // outlives the transfer because Perform finishes before HttpPost returns.
        curl.Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl.Set(CURLOPT_POSTFIELDS, body.constData());
        // With no type given, curl sends its own default for a POST,
        // application/x-www-form-urlencoded.
        if (!contentType.isEmpty())
            headers.Append("Content-Type: " + contentType);
    });
}

HttpReply HttpPostForm(const QString& url, const QList<FormField>& fields, const HttpOptions& options)
{
    return HttpPost(url, FormEncode(fields), "application/x-www-form-urlencoded", options);
}

QByteArray FormEncode(const QList<FormField>& fields)
{
    QByteArray out;
    for (const FormField& f : fields) {
        if (!out.isEmpty())
            out += '&';
        // Encoding both sides keeps data apart from the separators: "a b" with "1&2" becomes
        // a%20b=1%262.
        out += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    return out;
}

QString UrlWithQuery(const QString& url, const QList<FormField>& fields)
{
    if (fields.isEmpty())
        return url;
    // "/p" gets "?", "/p?a=1" gets "&", and "/p?" gets nothing because its separator is already
    // there.
    const QString separator = url.contains('?') ? (url.endsWith('?') || url.endsWith('&') ? "" : "&") : "?";
    return url + separator + QString::fromLatin1(FormEncode(fields));
}

} // namespace net
