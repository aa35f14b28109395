#pragma once
// The tables of a new database as a model (AlinhamentoModelo.cpp, written from a new database by
// tools/colunas/modelo.py), and the pass that brings an existing database's tables to it where no value is lost:
// the steps add a column only where it is missing (CriarCampoTabela), so a column an older program made shorter,
// or of another type, or a table an old step made anew in its old layout, stays so until this pass.
#include "schema/Esquema.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace schema {

// A table of a new database. Column types are coded: Vn VARCHAR(n), Cn CHAR(n), S SMALLINT, I INTEGER, B BIGINT,
// Np.s NUMERIC(p,s), F FLOAT, D DOUBLE PRECISION, A DATE, H TIME, T TIMESTAMP, X a text blob, Y another blob;
// "!" after the code: NOT NULL. Then, each after a blank: "@DOMAIN" the column's domain, "@1DOMAIN" the domain in
// dialect 1 only (the column-adding operation gives dialect 3 the domain's plain type); "=VALUE" the column's own
// default, {NOW} for the current moment.
struct TabelaModelo {
    const char* nome;
    const char* chave;            // the primary key's name; "" when it has none or has no name of its own
    const char* colunasChave;     // "A,B"; "" for a table without a primary key
    const char* direitos;         // "PUBLIC:DIRSU SYSDBA:DIRSU SYSTEMUSER:DIRSU", the letters of each one's rights
    const char* colunas;          // "NAME CODE;NAME CODE @DOMAIN =VALUE;..."
};
const std::vector<TabelaModelo>& ModeloNovoBanco();
// A digest of the model, the same in every run of one program.
qint64 AssinaturaModelo();

enum class Alcance {
    Colunas,     // the columns' types only (the upgrade at connection)
    Direitos,    // the rights only
    Tudo         // columns, keys, NOT NULL, domains, defaults and rights (after an old line of the manual window)
};

// For every table of the model the database has: a shorter column is widened and one of another type converted
// where every value it holds converts (a text to a whole number or to a number with decimals, written with a point
// or a comma; a number to a text long enough; a smaller number to a larger one; a date to a date and time). With
// Alcance::Tudo also: a missing column is added; a NOT NULL the new
// database lacks is taken off and one it has put on where no row lacks the value; the primary key is made the new
// database's; each column gets the new database's domain (where its type is already the domain's) and default; the rights PUBLIC, SYSDBA and SYSTEMUSER hold there in a new database are given (Alcance::Direitos:
// only this). What would
// lose a value, or what the server refuses, is left as it is: the answer names it ("TABLE.COLUMN: why"), and it
// is reported (the error table) and shown. Then (but for Alcance::Direitos) PadroesDaEmpresa. Only the master user changes the
// schema: for anyone else nothing is done.
QStringList AlinharAoNovoBanco(Esquema& e, Alcance alcance);

// AlinharAoNovoBanco (columns only) when the model changed or the run changed the schema: the digest of the model it
// last left nothing of is kept in the database (the description of GEN_ESQUEMAMODELO), so an up-to-date database
// reads one value; a database with something left is compared again at each of the administrator's connections.
void AlinharSeModeloMudou(Esquema& e);

// The options the chain adds to the company table with a default: a company row that holds no value there gets the
// default, as a new database's row has it (CriarCampoTabela does the same for an option it adds from now on).
void PadroesDaEmpresa(Esquema& e);

} // namespace schema
