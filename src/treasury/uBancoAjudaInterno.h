#pragma once
// The code-help lists by name (used only by this folder).
#include <QStringList>

namespace banco {

// The lines of a help list; an empty list for a name it does not know.
const QStringList& ListaAjuda(const char* nome);

} // namespace banco
