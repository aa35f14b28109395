#pragma once
// One libcurl easy handle with the settings every transfer shares; for the network services only.
#include <QByteArray>
#include <QString>
#include <curl/curl.h>
#include <functional>
#include <utility>

namespace net::detail {

class Curl {
public:
    // `what` names the transfer in error messages ("Falha ao acessar http://host/caminho").
    explicit Curl(QString what);
    ~Curl();
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    CURL* handle() const { return curl_; }
    // Sets an option; a refused option is a fault of ours, reported like a transfer failure.
    template <typename T>
    void Set(CURLoption option, T value)
    {
        Check(curl_easy_setopt(curl_, option, value));
    }
    // Connect, read (no byte for that long) and total time-outs in milliseconds; 0 = no limit.
    void SetTimeouts(int connectMs, int readMs, int totalMs);
    // TLS verification: off only for tests; `caFile` adds a trusted certificate.
    void SetTls(bool acceptSelfSigned, const QString& caFile);
    // Called as bytes move; false cancels the transfer.
    void SetProgress(std::function<bool(qint64 done, qint64 total)> progress) { progress_ = std::move(progress); }
    // Marks the transfer as stopped on purpose (a write callback that ends early is then no failure).
    void StopOnPurpose() { stopped_ = true; }
    bool StoppedOnPurpose() const { return stopped_; }
    // Runs the transfer; throws ENetError with curl's message on failure.
    void Perform();
    // Throws ENetError for a failed curl call.
    void Check(CURLcode code);

private:
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);

    CURL* curl_;
    QString what_;
    char error_[CURL_ERROR_SIZE] = {};
    int readTimeoutMs_ = 0;
    qint64 lastBytes_ = -1;
    qint64 lastMoveMs_ = 0;
    bool readTimedOut_ = false;
    bool cancelled_ = false;
    bool stopped_ = false;
    std::function<bool(qint64, qint64)> progress_;
};

// A curl string list freed on scope exit.
class SList {
public:
    SList() = default;
    ~SList() { curl_slist_free_all(list_); }
    SList(const SList&) = delete;
    SList& operator=(const SList&) = delete;
    void Append(const QByteArray& text);
    curl_slist* get() const { return list_; }
private:
    curl_slist* list_ = nullptr;
};

// The URL as messages may show it: no user, password or query.
QString SafeUrl(const QString& url);

} // namespace net::detail
