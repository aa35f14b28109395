#pragma once
// Failures of the network services.
#include <QString>
#include <stdexcept>

namespace net {

// A transfer failed: curl's message (never a password) and its code.
class ENetError : public std::runtime_error {
public:
    ENetError(const QString& message, int curlCode = 0);
    // The message as text (what() holds it in UTF-8).
    QString Message() const { return message_; }
    // curl's error code (CURLcode), 0 when the failure was not curl's.
    int CurlCode() const { return curlCode_; }
private:
    QString message_;
    int curlCode_;
};

} // namespace net
