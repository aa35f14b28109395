#pragma once
// The engine's trace lines (a missing picture, a bar code zint refused, a printer not installed, the template
// used). The session installs a handler that writes them to its log; without one they go to Qt's debug output.
#include <QString>
#include <functional>

namespace report {

void Trace(const QString& line);
// Installs the handler (empty = Qt's debug output); returns the previous one.
std::function<void(const QString&)> SetTraceHandler(std::function<void(const QString&)> handler);

} // namespace report
