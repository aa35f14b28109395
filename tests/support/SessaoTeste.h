#pragma once
// A test session of the module: the program, settings and key folders in a test's own folder, the
// running executable named "SISTEMA", and the run globals of the login and the session back to a start.
#include <QString>
#include <memory>

class TdmGlobal;

namespace test {

void PreparaSessao(const QString& pastaSistema);

// A station's session on the database file `arquivo`, logged in as SYSDBA through its station file, with the
// data module created (benchmarks drive the module as a station does).
std::unique_ptr<TdmGlobal> AbreSessaoSysdba(const QString& pastaSistema, const QString& arquivo);

} // namespace test
