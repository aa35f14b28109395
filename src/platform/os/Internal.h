#pragma once
// Shared by the station services only; not for other folders.
#include <QString>

namespace os::detail {

// The user's own config folder of the suite (~/.config/Drave), created with mode 0700.
QString UserConfigFolder();
// Creates `folder` (and its parents) when missing; the folders made here get mode 0700.
void MakePrivateFolder(const QString& folder);

} // namespace os::detail
