/*
 * Keeps the message as UTF-8 for what() and unchanged for Message().
 */
#include "platform/net/Errors.h"
#include <stdexcept>
#include <QString>

namespace net {

ENetError::ENetError(const QString& message, int curlCode)
    : std::runtime_error(message.toStdString()), message_(message), curlCode_(curlCode)
{
}

} // namespace net
