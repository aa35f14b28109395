#pragma once
// The supplied base database: the domains and tables that the creators and upgrade steps alter, index, read
// or write but never create. scripts/newdb and the test template build it before their first connection.
//
// Extending it: a file of schema/base/ (or of the subsystem that needs the table) registers its definitions
//   static const schema::base::Registro r{{&EA, &ACEC1101}};
// A creator's full layout registered for a table replaces the base's short one (creator "Base"), whatever
// the order the files register in. Tables that only forced or manual dated steps create are listed with that
// step (Suprir): the base runs the step when it is registered, and otherwise its own short layout.
#include "schema/Definicoes.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace schema {
class Esquema;
}

namespace schema::base {

struct ColunaBase {
    const char* tabela;
    const char* definicao;      // as CriarCampoTabela takes it
    const char* descricao = "";
};

struct Suprimento {
    const char* tabela;         // the table that must exist before the first unforced run
    const char* rotina;         // the dated step that creates it
};

struct Registro {
    Registro(std::vector<const TableDef*> tabelas, std::vector<const DomainDef*> dominios = {},
             std::vector<ColunaBase> colunas = {}, std::vector<Suprimento> suprimentos = {},
             std::vector<const ProcedureDef*> procedimentos = {}, std::vector<const char*> geradores = {});
};

std::vector<const DomainDef*> Dominios();
std::vector<const TableDef*> Tabelas();        // in registration order, replacements in place
std::vector<ColunaBase> Colunas();
std::vector<Suprimento> Suprimentos();
std::vector<const ProcedureDef*> Procedimentos();
std::vector<QString> Geradores();
const TableDef* Tabela(const QString& nome);
// Tables registered twice with layouts of the same kind (both the base's or both a creator's), and columns
// ("TABLE.COLUMN") declared for values of two kinds (a number and a text, say): none expected.
QStringList ConflitosRegistro();

// Creates what is missing: domains, tables, their extra columns, the generators, procedures and roles of the
// base, then runs the dated steps of the tables only they create. Answers how many tables it created.
int CriarBase(Esquema& e);

// Brings an existing database to the base of this program: the base tables it lacks, then, one statement per
// table, the base columns a table lacks (a column without a default is added nullable, as the table may hold rows),
// the generators and the procedures. Answers how many objects it added.
int CompletarBase(Esquema& e);

// A digest of the base's definition (tables, columns, generators, procedures), the same in every run of one
// program: a database completed to it needs nothing of CompletarBase.
qint64 AssinaturaBase();

} // namespace schema::base
