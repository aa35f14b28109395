#pragma once
// Failures of the station services (processes, files, settings, credential protection).
#include <QString>
#include <stdexcept>

namespace os {

// A station service failed; the message is a clear Portuguese text and never holds a secret.
class EOSError : public std::runtime_error {
public:
    explicit EOSError(const QString& message);
    // The message as text (what() holds it in UTF-8).
    QString Message() const { return message_; }
private:
    QString message_;
};

} // namespace os
