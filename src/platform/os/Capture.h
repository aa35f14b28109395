#pragma once
// Pictures of windows, for error reports.
#include <QString>

class QWidget;

namespace os {

// Saves a picture of `window` as JPEG with `quality` (0..100); throws EOSError when it cannot be written.
void SaveWindowJpeg(QWidget* window, const QString& path, int quality = 80);
// Saves the active window (or, with none active, the top-level window on top); false when there is no window.
bool SaveActiveWindowJpeg(const QString& path, int quality = 80);

} // namespace os
