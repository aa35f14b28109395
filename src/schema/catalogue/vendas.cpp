/*
 * Describes the sales tables as constant TableDef objects and gives each a function that passes it
 * to Esquema::Criar. The links between rows are code columns without declared foreign keys, so the
 * definitions themselves enforce none of them.
 */
#include "vendas.h"
#include "schema/Esquema.h"

namespace schema {

// A row is one pair of codes, so a seller with three descendants takes three rows. The key covers
// VDCODIGO alone and does not stop a repeated pair or a seller placed under itself.
const TableDef AUGC05VD{"AUGC05VD", Grants::Public, {
    {"VDCODIGO",            "INTEGER NOT NULL"},
    {"FOCODIGO",            "VARCHAR(5)"},
    {"FOCODIGODESCENDENTE", "VARCHAR(5)"},
}, Form::Classic, TestColumn{"VDCODIGO"}, PrimaryKey{"VDCODIGO"}, Creator{"CriarTabelaVendedoresDescendentes"}};

// Debit and credit have columns of their own, so a balance comes from summing both: credits of 30
// and debits of 12 leave 18.
const TableDef AVEC85ITDS{"AVEC85ITDS", Grants::Public, {
    {"ITDSCODIGO",       "INTEGER NOT NULL"},
    {"ITDSTIPO",         "VARCHAR(1)"},
    {"VECODIGO",         "VARCHAR(20)"},
    {"ITSEQUENCIA",      "INTEGER"},
    {"FCOD",             "VARCHAR(5)"},
    {"PRCODIGO",         "VARCHAR(11)"},
    {"ITDSVALORDEBITO",  "DOVALOR"},
    {"ITDSVALORCREDITO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"ITDSCODIGO", ""}, Creator{"CriarTabelaFlexAVEC85ITDS"}};

const TableDef AUGC05FORO{"AUGC05FORO", Grants::Public, {
    {"FOROCODIGO",    "INTEGER NOT NULL"},
    {"CLCODIGO",      "VARCHAR(5)"},
    {"FOCODIGO",      "VARCHAR(5)"},
    {"FOROHORA",      "{TIMESTAMP}"},
    {"FORODIASEMANA", "VARCHAR(1)"},
    {"FOROTIPO",      "VARCHAR(1)"},
}, Form::Classic, PrimaryKey{"FOROCODIGO", ""}, Creator{"CriarTabelaAUGC05FORO"}};

const TableDef AUGC03CLLC{"AUGC03CLLC", Grants::Public, {
    {"CLLCCODIGO",        "INTEGER NOT NULL"},
    {"CLLCNOME",          "VARCHAR(60)"},
    {"CLLCLIMITECREDITO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"CLLCCODIGO"}, Creator{"CriarTabelaAUGC03CLLC"}};

const TableDef AUGC74AM{"AUGC74AM", Grants::Public, {
    {"AMCODIGO",    "INTEGER NOT NULL"},
    {"AMDESCRICAO", "VARCHAR(50)"},
}, Form::Classic, PrimaryKey{"AMCODIGO"}, Creator{"CriarTabelaAUGC74AM"}};

// Unlike the other tables here, this one also requires its two link codes, so a row without an
// order or a room is refused. Its function is CriarTabelaAVEC85AM, without the table's final VE.
const TableDef AVEC85AMVE{"AVEC85AMVE", Grants::Public, {
    {"AMVECODIGO",    "INTEGER NOT NULL"},
    {"AMVEDESCRICAO", "VARCHAR(50)"},
    {"VECODIGO",      "VARCHAR(20) NOT NULL"},
    {"AMCODIGO",      "INTEGER NOT NULL"},
}, Form::Classic, PrimaryKey{"AMVECODIGO"}, Creator{"CriarTabelaAVEC85AM"}};

void CriarTabelaVendedoresDescendentes(Esquema& e) { e.Criar(AUGC05VD); }
void CriarTabelaFlexAVEC85ITDS(Esquema& e) { e.Criar(AVEC85ITDS); }
void CriarTabelaAUGC05FORO(Esquema& e) { e.Criar(AUGC05FORO); }
void CriarTabelaAUGC03CLLC(Esquema& e) { e.Criar(AUGC03CLLC); }
void CriarTabelaAUGC74AM(Esquema& e) { e.Criar(AUGC74AM); }
void CriarTabelaAVEC85AM(Esquema& e) { e.Criar(AVEC85AMVE); }

} // namespace schema
