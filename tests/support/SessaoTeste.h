#pragma once
// A test session of the module: the program, settings and key folders in a test's own folder, the
// running executable named "SISTEMA", and the run globals of the login and the session back to a start.
#include <QString>

namespace test {

void PreparaSessao(const QString& pastaSistema);

} // namespace test
