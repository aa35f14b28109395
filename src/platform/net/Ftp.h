#pragma once
// FTP download to a file (libcurl).
#include <QString>
#include <functional>

namespace net {

// The file to fetch and how.
struct FtpRequest {
    QString host;                   // server name or address
    int port = 21;                  // control port
    QString remotePath;             // file on the server ("/pacotes/Mor3Fat70.bpl")
    QString user = "anonymous";     // account
    QString password;               // never shown in messages
    bool passive = true;            // passive mode (false: active, PORT)
    int connectTimeoutMs = 15000;   // time to connect
    int readTimeoutMs = 60000;      // longest wait without a byte arriving (0 = no limit)
    int totalTimeoutMs = 0;         // whole transfer (0 = no limit)
    // Called as bytes arrive (done, total or 0 when unknown); returning false cancels the download.
    std::function<bool(qint64 done, qint64 total)> progress;
};

// Downloads the file into `localFile`; the file is written under a temporary name and renamed only when
// complete, so a failure leaves the old file as it was. Throws ENetError on failure or cancel.
void FtpDownload(const FtpRequest& request, const QString& localFile);

} // namespace net
