/*
 * Downloads one FTP file: the request is checked and made into a URL, curl hands the received
 * blocks to OnData, and the QSaveFile takes its final name at the commit after Perform returns. An
 * exception before that point destroys the QSaveFile uncommitted.
 */
#include "platform/net/Ftp.h"

#include "platform/net/Curl.h"
#include "platform/net/Errors.h"

#include <QSaveFile>
#include <QUrl>
#include <QIODevice>
#include <QString>

namespace net {

namespace {

size_t OnData(char* data, size_t size, size_t count, void* file)
{
    const qint64 n = qint64(size * count);
    // Returning another count than the one received makes curl abort, so a failed disk write ends
    // the download at once.
    return static_cast<QSaveFile*>(file)->write(data, n) == n ? size * count : 0;
}

} // namespace

void FtpDownload(const FtpRequest& request, const QString& localFile)
{
    if (request.host.trimmed().isEmpty() || request.remotePath.trimmed().isEmpty())
        throw ENetError("Servidor ou arquivo de FTP não informado.");
    QUrl url;
    url.setScheme("ftp");
    url.setHost(request.host);
    url.setPort(request.port);
    url.setPath(request.remotePath.startsWith('/') ? request.remotePath : '/' + request.remotePath);
    if (!url.isValid())
        throw ENetError(QString("Endereço de FTP inválido: %1").arg(request.host));
    const QString shown = url.toDisplayString();

    // Written aside and renamed at the end: a broken download never replaces a good file.
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly))
        throw ENetError(QString("Não foi possível gravar o arquivo %1.").arg(localFile));

    detail::Curl curl(QString("Falha ao baixar %1").arg(shown));
    curl.Set(CURLOPT_URL, url.toEncoded().constData());
    curl.Set(CURLOPT_PROTOCOLS_STR, "ftp");
    // Credentials go apart from the URL so that no message can carry them.
    curl.Set(CURLOPT_USERNAME, request.user.toUtf8().constData());
    curl.Set(CURLOPT_PASSWORD, request.password.toUtf8().constData());
    // A null FTPPORT means passive mode; "-" means active mode with this machine's default
    // address.
    if (request.passive)
        curl.Set(CURLOPT_FTPPORT, static_cast<const char*>(nullptr));
    else
        curl.Set(CURLOPT_FTPPORT, "-");
    curl.Set(CURLOPT_FTP_USE_EPSV, 1L);
    curl.Set(CURLOPT_WRITEFUNCTION, &OnData);
    // OnData casts the void pointer straight back to QSaveFile*, so exactly that type has to go
    // in.
    curl.Set(CURLOPT_WRITEDATA, static_cast<QSaveFile*>(&file));
    curl.SetTimeouts(request.connectTimeoutMs, request.readTimeoutMs, request.totalTimeoutMs);
    curl.SetProgress(request.progress);
    curl.Perform();
    // The commit also fails when an earlier write failed.
    if (!file.commit())
        throw ENetError(QString("Não foi possível gravar o arquivo %1.").arg(localFile));
}

} // namespace net
