#include "platform/os/Errors.h"
#include <stdexcept>
#include <QString>

namespace os {

EOSError::EOSError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

} // namespace os
