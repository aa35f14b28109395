#pragma once
// A new database: the base schema, then a station's first connection (the after-connect upgrade, messages
// off), then the company row of branch "01". scripts/newdb and the test templates use it.
#include <QString>
#include <functional>

namespace db { class Database; }

namespace schema {

struct ResultadoNovoBanco {
    int tabelasBase = 0;            // tables the base created
    double msAtualizacao = 0;       // the connection's upgrade run
    int errosRegistrados = 0;       // ARQLOGEXCEPT rows after the run
};

// Raises when the file exists already (nothing is touched) or cannot be created.
ResultadoNovoBanco CriarNovoBanco(const QString& caminho, int dialeto,
                                  const std::function<void(const QString&)>& relato = {});

// The server generation as the after-connect event reads it from the version text.
int GeracaoServidor(const QString& versao);

// The company row of branch "01" when the database has none, and the choices a new company starts with.
void PrimeiraEmpresa(db::Database& banco, const std::function<void(const QString&)>& relato = {});

// Whether the open database has the suite's layout (the oldest base tables with the columns of their keys), read
// from its catalogue in one statement; a catalogue that cannot be read raises. A database without it is another
// program's, whatever table names it shares, and a station's connection gives it the schema only on a user's "Sim".
bool TemLayoutDoSistema(db::Database& banco);

// Runs the upgrade of a station's connection on an open database, messages off. Answers the milliseconds.
double AtualizarConexao(db::Database& banco);

} // namespace schema
