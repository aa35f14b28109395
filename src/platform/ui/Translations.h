#pragma once
// Qt's own texts (standard buttons, file dialogs, context menus of the edits) in the system's language:
// Debian's Qt translations, installed once into the application.
#include <QString>

namespace ui {

// Loads "qtbase_<locale>" from Qt's translations folder and installs it; true when the texts are in place
// (already installed counts). Without the file Qt keeps its English texts and the answer is false.
bool InstallQtTranslations(const QString& locale = QStringLiteral("pt_BR"));

} // namespace ui
