#pragma once
// The new-database template of each dialect (base schema, whole upgrade chain, first connection), built
// once per build of the module into the build folder and shared by every test binary and CTest entry.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace test {

// Copies a closed database file to a new file `destino` that only its owner reads and writes. Unlike
// QFile::copy it does not wait for the disk: the copy is thrown away with its test.
bool CopiaBanco(const QString& origem, const QString& destino);

// The build's folder of test templates (MOR3_BUILD_DIR/test-templates), created when missing.
QString PastaModelos();

struct ModeloNovo {
    QString arquivo;          // copy it, never open it: other processes copy it too
    int errosRegistrados = 0; // ARQLOGEXCEPT rows the upgrade left when the template was made
    int tabelasBase = 0;      // tables the base created (schema::CriarNovoBanco's answer)
    bool escritasForcadas = false; // the new database as CriarNovoBanco left it, before the template's copies
                                   // were set to write without waiting
};

// Builds the template when this build of the module has none yet (under a lock, so parallel entries
// wait for the one that builds it) and answers its file.
ModeloNovo ModeloNovoBanco(int dialeto);

// A template of a test binary's own (a base alone, a state some upgrade steps reached), built once per build of the
// module and of the binary into the build folder (under a lock, like the new-database template) instead of once
// per CTest entry. `construir` writes the database at the path given and answers false when its own checks
// failed: such a file serves this process only, and the next entry builds it again. `doDia`: one made on an earlier
// day is made again, as the defaults and triggers of its rows stamped them with that day.
QString ModeloDoBuild(const QString& nome, int dialeto, const std::function<bool(const QString& arquivo)>& construir,
                      bool doDia = false);

// Copies the dialect-3 template to `destino` and runs the statements given: the test's own rows. The template is
// the database scripts/newdb makes and its structure is the schema's alone: a statement that creates, alters or
// drops an object raises std::logic_error, unless every object it names is a table of the test's own named
// ..._TESTE (one standing for a user's own table that a statement the user writes reads). The result is made once
// per build for each distinct list of statements, and copied; the statements from the first one that dates its
// rows by the day it runs on (CURRENT_DATE, CURRENT_TIMESTAMP, 'NOW', 'TODAY', ...) run on each copy instead, so a
// template made on another day gives no date of its making. False when the copy failed.
bool CopiaModeloNovo(const QString& destino, const QStringList& comandos = {});
// The build's template CopiaModeloNovo copies for this list of statements (the new database itself when the first
// one dates its rows by the day); "" when it could not be made.
QString ModeloDasLinhas(const QStringList& comandos);
// The process's own copy of CopiaModeloNovo for this list of statements, made on first use and kept for the
// fixtures that copy it again; "" when it could not be made (a failed copy is made again next time). A statement
// that dates its rows by the day raises std::logic_error: such rows go into each test's own set-up.
QString ModeloComLinhas(const QStringList& comandos);

// Raises std::logic_error when the statement would change the structure of the database (CopiaModeloNovo's rule).
void RecusaEstrutura(const QString& sql);

// The demo database, as `scripts/newdb PATH --demo` makes it (the build's own newdb program, beside the module
// library), built once per build of the module and of that program into the build folder and copied to
// `destino` like the new-database template. False when the copy failed; raises when the template could not be
// made.
bool CopiaModeloDemo(const QString& destino);
// The same for `scripts/newdb PATH --exemplos`: the demo rows and the try-it customers and products.
bool CopiaModeloExemplos(const QString& destino);

// The copies of the build's new-database template and of its templates of rows (CopiaModeloNovo, ModeloComLinhas,
// and a CopiaBanco of one of them) stand as a new database stands after its first login: the administrator's upgrade
// pass at login (grants, the steps that run at every login, the index and count checks) finds nothing to do there.
// DispensaAtualizacaoNasCopias (the test main calls it) makes a login on such a copy go without that pass, about a
// fifth of a business test's cost; every other database, and a copy given to AtualizaNoLogin, gets the whole pass.
void DispensaAtualizacaoNasCopias();
bool CopiaAtual(const QString& arquivo);
// For a test whose subject is the login's upgrade pass, or one that changed what it looks at.
void AtualizaNoLogin(const QString& arquivo);
// Every login of the process runs the whole pass again (the schema's tests: the upgrade is their subject).
void AtualizaEmTodoLogin();

} // namespace test
