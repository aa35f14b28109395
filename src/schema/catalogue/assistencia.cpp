/*
 * Describes the assistance tables as constant definitions and gives each one a function that
 * passes it to Esquema::Criar. The column lists, keys and indexes are plain data, so changing a
 * table means changing its definition and not the function. No definition here declares a foreign
 * key: rows of different tables are related only by columns of the same name, such as AOCODIGO.
 */
#include "assistencia.h"
#include "schema/Esquema.h"

namespace schema {

// The sequence counts within one ACITCODIGO: rows (7, 1) and (8, 1) can both exist, a second (7,
// 1) cannot.
const TableDef AATC05ACDT{"AATC05ACDT", Grants::Public, {
    {"ACITCODIGO",     "INTEGER NOT NULL"},
    {"ACDTSEQUENCIA",  "INTEGER NOT NULL"},
    {"PRCODIGO",       "VARCHAR(11)"},
    {"ACDTOBSERVACAO", "VARCHAR(300)"},
    {"ACDTQUANTIDADE", "DOVALOR"},
}, Form::Classic, TestColumn{"ACITCODIGO"}, PrimaryKey{"ACITCODIGO, ACDTSEQUENCIA"}, Creator{"CriarTabelaDetalheItemContrato"}};

// ASSENHA keeps the salted one-way hash of the status password, hence wider than the typed password.
const TableDef AATC01AS{"AATC01AS", Grants::Public, {
    {"ASCODIGO",    "SMALLINT NOT NULL"},
    {"ASDESCRICAO", "VARCHAR(50)"},
    {"ASTIPO",      "VARCHAR(1)"},
    {"ASAPROVA",    "VARCHAR(1) DEFAULT 'N'"},
    {"ASINTERNET",  "VARCHAR(1) DEFAULT 'N'"},
    {"ASESTOQUE",   "VARCHAR(1)"},
    {"ASCLIENTE",   "VARCHAR(1)"},
    {"ASRESERVA",   "VARCHAR(1) DEFAULT 'S'"},
    {"ASINSERCAO",  "VARCHAR(1) DEFAULT 'N'"},
    {"ASCOR",       "VARCHAR(20)"},
    {"ASEMAIL",     "VARCHAR(1)"},
    {"ASSENHA",     "VARCHAR(100)"},
    {"ASID",        "VARCHAR(1)"},
}, Form::Classic, TestColumn{"ASCODIGO"}, PrimaryKey{"ASCODIGO", ""}, Creator{"CriarTabelaCadastroSituacao"}};

// Only AECLCODIGO is required and unique, so the table itself accepts the same AECODIGO and
// CLCODIGO pair twice.
const TableDef AATC03AECL{"AATC03AECL", Grants::Public, {
    {"AECLCODIGO",     "INTEGER NOT NULL"},
    {"AECODIGO",       "INTEGER"},
    {"CLCODIGO",       "VARCHAR(5)"},
    {"AECLOBSERVACAO", "VARCHAR(100)"},
}, Form::Classic, TestColumn{"AECLCODIGO"}, PrimaryKey{"AECLCODIGO"}, MasterOnly{}, Creator{"CriarTabelaEquipamentoCliente"}};

// AQCODIGO is unique only together with AOCODIGO, so a search by AQCODIGO alone may find several
// rows. AQDATA takes its default when an insert leaves the column out; an explicit null stays
// null.
const TableDef AATC01AQ{"AATC01AQ", Grants::Public, {
    {"AQCODIGO",     "INTEGER NOT NULL"},
    {"AOCODIGO",     "INTEGER NOT NULL"},
    {"PRCODIGO",     "VARCHAR(11)"},
    {"AQQUANTIDADE", "DOVALOR"},
    {"AQVALOR",      "DOVALOR"},
    {"AQDESCONTO",   "DOVALOR"},
    {"AQVALORTOTAL", "DOVALOR"},
    {"AQDATA",       "TIMESTAMP DEFAULT {NOW}"},
    {"VECODIGO",     "VARCHAR(5)"},
    {"OFCODIGO",     "VARCHAR(5)"},
    {"AQOBSERVACAO", "VARCHAR(100)"},
}, Form::Classic, TestColumn{"AQCODIGO"}, PrimaryKey{"AQCODIGO, AOCODIGO"}, MasterOnly{}, Creator{"CriarTabelaAtecProjeto"}};

// The key begins with AACODIGO, so the extra index begins with AOCODIGO to serve searches that
// know only that column.
const TableDef AATC01AAIT{"AATC01AAIT", Grants::Public, {
    {"AACODIGO",      "SMALLINT NOT NULL"},
    {"AOCODIGO",      "INTEGER NOT NULL"},
    {"AAITSEQUENCIA", "INTEGER NOT NULL"},
    {"AAITINICIO",    "TIMESTAMP"},
    {"AAITFIM",       "TIMESTAMP"},
    {"ATCODIGO",      "INTEGER"},
    {"AAITDATA",      "TIMESTAMP"},
}, Form::Classic, PrimaryKey{"AACODIGO, AOCODIGO, AAITSEQUENCIA"},
   Indexes{{{"AATC01AAITCOMPOSTO1X", "AOCODIGO, AACODIGO"}}}, Creator{"CriarTabelaOSServicoItem"}};

// Apart from the sequence every column may be null, so readers must cope with a row whose
// references are partly filled.
const TableDef AATC01AAAD{"AATC01AAAD", Grants::Public, {
    {"AAADSEQUENCIA", "INTEGER NOT NULL"},
    {"PRCODIGO",      "VARCHAR(11)"},
    {"ADCODIGO",      "INTEGER"},
    {"AACODIGO",      "INTEGER"},
    {"AOCODIGO",      "INTEGER"},
    {"AOITCODIGO",    "INTEGER"},
}, Form::Classic, PrimaryKey{"AAADSEQUENCIA", ""}, Creator{"CriarTabelaAATC01AAAD"}};

// Links EVCODIGO to GRCODIGO under a number of its own; the key does not stop a repeated pair.
const TableDef AUGC20EVGR{"AUGC20EVGR", Grants::Public, {
    {"EVGRSEQUENCIA", "INTEGER NOT NULL"},
    {"EVCODIGO",      "INTEGER"},
    {"GRCODIGO",      "VARCHAR(3)"},
}, Form::Classic, PrimaryKey{"EVGRSEQUENCIA", ""}, Creator{"CriarTabelaAUGC20EVGR"}};

// A row can point to AOCODIGO with AOITCODIGO, to MECHAVE with MEITSEQUENCIA, or to both, since
// none of these columns is required.
const TableDef AATC01AOAD{"AATC01AOAD", Grants::Public, {
    {"AOADCODIGO",     "INTEGER NOT NULL"},
    {"ADCODIGO",       "INTEGER"},
    {"AOCODIGO",       "INTEGER"},
    {"AOITCODIGO",     "INTEGER"},
    {"MECHAVE",        "DOVALOR"},
    {"MEITSEQUENCIA",  "INTEGER"},
    {"AOADQUANTIDADE", "DOVALOR"},
}, Form::Classic, PrimaryKey{"AOADCODIGO", ""}, Creator{"CriarTabelaAATC01AOAD"}};

// AIENTSEQ is part of the key so that one AISEQUENCIAREF can be delivered in parts: 4 units under
// sequence 1 and 6 under sequence 2 are two rows.
const TableDef AATC07AIENT{"AATC07AIENT", Grants::Public, {
    {"AIENTSEQ",          "INTEGER NOT NULL"},
    {"AICODIGO",          "INTEGER NOT NULL"},
    {"AISEQUENCIAREF",    "INTEGER NOT NULL"},
    {"AIENTQTDENTREGUE",  "DOVALOR"},
    {"AIENTDATAENTREGUE", "{TIMESTAMP} DEFAULT {NOW}"},
    {"AIENTRESPONSAVEL",  "INTEGER"},
}, Form::Classic, PrimaryKey{"AIENTSEQ, AICODIGO, AISEQUENCIAREF"}, Creator{"CriarTabelaAATC07AIENT"}};

// Each function's name is repeated as the Creator text of its table, which CriarCompletando uses
// as its trace name; rename both together.
void CriarTabelaDetalheItemContrato(Esquema& e) { e.Criar(AATC05ACDT); }
void CriarTabelaCadastroSituacao(Esquema& e) { e.Criar(AATC01AS); }
void CriarTabelaEquipamentoCliente(Esquema& e) { e.Criar(AATC03AECL); }
void CriarTabelaAtecProjeto(Esquema& e) { e.Criar(AATC01AQ); }
void CriarTabelaOSServicoItem(Esquema& e) { e.Criar(AATC01AAIT); }
void CriarTabelaAATC01AAAD(Esquema& e) { e.Criar(AATC01AAAD); }
void CriarTabelaAUGC20EVGR(Esquema& e) { e.Criar(AUGC20EVGR); }
void CriarTabelaAATC01AOAD(Esquema& e) { e.Criar(AATC01AOAD); }
void CriarTabelaAATC07AIENT(Esquema& e) { e.Criar(AATC07AIENT); }

} // namespace schema
