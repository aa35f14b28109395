#pragma once
// The new-database template of each dialect (base schema, whole upgrade chain, first connection), built
// once per build of the module into the build folder and shared by every test binary and CTest entry.
#include <QString>

namespace test {

struct ModeloNovo {
    QString arquivo;          // copy it, never open it: other processes copy it too
    int errosRegistrados = 0; // ARQLOGEXCEPT rows the upgrade left when the template was made
};

// Builds the template when this build of the module has none yet (under a lock, so parallel entries
// wait for the one that builds it) and answers its file.
ModeloNovo ModeloNovoBanco(int dialeto);

} // namespace test
