#pragma once
// The declared columns (tests/schema/colunas_declaradas.txt) held against a database: every
// declared column exists there, its type holds every value of the declared type (a text at least as long, a
// number at least as wide, a text long enough for a number), it is NOT NULL where declared so and carries the
// declared default.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace teste {

struct ColunaDeclarada {
    QString tabela, coluna, tipo, padrao;
    bool naoNulo = false;
};
const QList<ColunaDeclarada>& ColunasDeclaradas();

// What the database's system tables say of a column.
struct ColunaBanco {
    int tipo = 0, tamanho = 0, escala = 0, precisao = 0, subtipo = 0;
    QString dominio;     // "" when the column has a domain of its own (RDB$...)
    bool naoNulo = false;
    QString padrao;      // the default clause, "" when none
};
QMap<QString, ColunaBanco> ColunasDoBanco(db::Database& banco);   // by "TABLE.COLUMN"

// One line per declared column the database does not hold as declared ("TABLE.COLUMN: what differs"), leaving
// out those in `aceitas` ("TABLE.COLUMN aspect", aspect one of falta, tipo, nulo, padrao).
QStringList DiferencasDoDeclarado(db::Database& banco, const QStringList& aceitas);
// The same, with the columns already read (ColunasDoBanco) of the database as it is now.
QStringList DiferencasDoDeclarado(db::Database& banco, const QMap<QString, ColunaBanco>& colunas, const QStringList& aceitas);

// Where the model of a new database (schema::ModeloNovoBanco) differs from the database's tables (the domains and
// defaults those of the database's dialect); a table or column the model lacks is not one (the model is written again by tools/colunas/modelo.py when a type changes).
QStringList DiferencasDoModelo(db::Database& banco);

// The departures the schema keeps on purpose, with the aspect they depart in ("TABLE.* aspect": every column).
QStringList DiferencasAceitas();
// The password columns kept longer than declared, for their protected form.
QStringList SegredosMaisLongos();

} // namespace teste
