#pragma once
// HTTP GET and POST with time-outs (libcurl).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace net {

using Header = QPair<QByteArray, QByteArray>;             // name, value
using FormField = QPair<QString, QString>;                 // name, value (UTF-8 on the wire)

// How a request is made; the defaults suit a call to a web service.
struct HttpOptions {
    int connectTimeoutMs = 10000;   // time to connect
    int readTimeoutMs = 30000;      // longest wait without a byte arriving (0 = no limit)
    int totalTimeoutMs = 0;         // whole transfer (0 = no limit)
    QList<Header> headers;          // extra request headers
    bool readBody = true;           // false: stop once the status is known (fire-and-forget reports)
    bool followRedirects = true;    // follow 3xx answers (at most 5)
    bool acceptSelfSigned = false;  // tests only: do not verify the server's certificate
    QString caFile;                 // an extra trusted certificate file (PEM), "" = the system's
};

// What came back.
struct HttpReply {
    long status = 0;          // the HTTP status (200, 404, ...)
    QByteArray body;          // the reply's bytes (empty when readBody was false)
    QByteArray contentType;   // the Content-Type header
    // The body as text, decoded by the charset of Content-Type (UTF-8 when none is named).
    QString Text() const;
};

// GETs `url`; throws ENetError when no reply arrives (any status is a reply, 404 included).
HttpReply HttpGet(const QString& url, const HttpOptions& options = {});
// POSTs an application/x-www-form-urlencoded body of `fields`.
HttpReply HttpPostForm(const QString& url, const QList<FormField>& fields, const HttpOptions& options = {});
// POSTs a raw body with its content type ("text/xml; charset=utf-8", "application/json", ...).
HttpReply HttpPost(const QString& url, const QByteArray& body, const QByteArray& contentType,
                   const HttpOptions& options = {});

// `url` with the query `fields` appended, each name and value percent-encoded as UTF-8.
QString UrlWithQuery(const QString& url, const QList<FormField>& fields);
// The fields percent-encoded as a form body ("a=1&b=x%20y").
QByteArray FormEncode(const QList<FormField>& fields);

} // namespace net
