#include "platform/os/Errors.h"

namespace os {

EOSError::EOSError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

} // namespace os
