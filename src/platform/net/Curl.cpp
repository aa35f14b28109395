/*
 * Wraps one libcurl easy handle: the constructor creates it with the shared settings, callers add
 * their own options through Set, and Perform runs the transfer and turns a failure into an
 * ENetError. OnProgress runs inside Perform and enforces the read time-out and the caller's
 * cancel, leaving flags that Perform then reads to choose the reason in the message. Time-outs,
 * TLS and progress have to be set before Perform.
 */
#include "platform/net/Curl.h"

#include "platform/net/Errors.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QUrl>
#include <mutex>
#include <algorithm>
#include <utility>
#include <QByteArray>
#include <QFile>
#include <QString>

namespace net::detail {

namespace {

qint64 NowMs()
{
    // Monotonic and started at the first call, so a change of the system time cannot trigger a
    // read time-out.
    static QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
    return clock.elapsed();
}

} // namespace

Curl::Curl(QString what) : what_(std::move(what))
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
    if (!curl_)
        throw ENetError("Falha ao iniciar a biblioteca de rede.");
    // curl writes into this member and gets `this` below, so the object must keep its address
    // while the handle lives.
    Set(CURLOPT_ERRORBUFFER, error_);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Progress calls are off by default; without this neither the read time-out nor the cancel
    // would work.
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &Curl::OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
}

Curl::~Curl()
{
    curl_easy_cleanup(curl_);
}

void Curl::Check(CURLcode code)
{
    if (code != CURLE_OK)
        throw ENetError(QString("%1: %2").arg(what_, QString::fromUtf8(curl_easy_strerror(code))), code);
}

void Curl::SetTimeouts(int connectMs, int readMs, int totalMs)
{
    Set(CURLOPT_CONNECTTIMEOUT_MS, long(std::max(connectMs, 0)));
    Set(CURLOPT_TIMEOUT_MS, long(std::max(totalMs, 0)));
    readTimeoutMs_ = std::max(readMs, 0);
}

void Curl::SetTls(bool acceptSelfSigned, const QString& caFile)
{
    if (!caFile.isEmpty())
        Set(CURLOPT_CAINFO, QFile::encodeName(caFile).constData());
    Set(CURLOPT_SSL_VERIFYPEER, acceptSelfSigned ? 0L : 1L);
    Set(CURLOPT_SSL_VERIFYHOST, acceptSelfSigned ? 0L : 2L);
}

int Curl::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* c = static_cast<Curl*>(self);
    const qint64 moved = qint64(dlNow) + qint64(ulNow);
    const qint64 now = NowMs();
    // Perform starts lastBytes_ at -1, so the first call with 0 bytes already counts as movement
    // and restarts the wait.
    if (moved != c->lastBytes_) {
        c->lastBytes_ = moved;
        c->lastMoveMs_ = now;
    } else if (c->readTimeoutMs_ > 0 && now - c->lastMoveMs_ > c->readTimeoutMs_) {
        c->readTimedOut_ = true;
        return 1;
    }
    if (c->progress_ && moved > 0 && !c->progress_(qint64(dlNow), qint64(dlTotal ? dlTotal : ulTotal))) {
        c->cancelled_ = true;
        return 1;
    }
    return 0;
}

void Curl::Perform()
{
    lastBytes_ = -1;
    lastMoveMs_ = NowMs();
    error_[0] = '\0';
    const CURLcode code = curl_easy_perform(curl_);
    // A write callback that returns short ends in CURLE_WRITE_ERROR, which is success only after
    // StopOnPurpose.
    if (code == CURLE_OK || (stopped_ && code == CURLE_WRITE_ERROR))
        return;
    QString reason;
    if (readTimedOut_)
        reason = QString("tempo esgotado sem resposta do servidor (%1 ms)").arg(readTimeoutMs_);
    else if (cancelled_)
        reason = "transferência cancelada";
    else if (error_[0])
        reason = QString::fromUtf8(error_).trimmed();
    else
        reason = QString::fromUtf8(curl_easy_strerror(code));
    throw ENetError(QString("%1: %2").arg(what_, reason), code);
}

void SList::Append(const QByteArray& text)
{
    // On failure the old list stays intact, so list_ is kept and the destructor still frees it.
    curl_slist* next = curl_slist_append(list_, text.constData());
    if (!next)
        throw ENetError("Falha ao montar a lista da transferência.");
    list_ = next;
}

QString SafeUrl(const QString& url)
{
    return QUrl(url).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace net::detail
