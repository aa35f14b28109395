/*
 * Defines the five tables of the tyre control and a function for each that passes the definition
 * to Esquema::Criar. AUGC22EP is the centre: movements (AUGC21EL) and repairs (AUGC27EC) carry its
 * EPCODIGO, and it carries the EICODIGO of a dimension in AUGC25EI. A movement also names a
 * position of AUGC26ES by ESCODIGO. These links rest on equal column names alone, so renaming a
 * code column in one table means following it through the others.
 */
#include "pneus.h"
#include "schema/Esquema.h"

namespace schema {

// Tyres of a fleet: movements on the vehicles (AUGC20EV), tyres, dimensions, positions and repairs.
const TableDef AUGC21EL{"AUGC21EL", Grants::PublicSysdbaSystemuser, {
    {"ELCODIGO",       "INTEGER NOT NULL"},
    {"ESCODIGO",       "INTEGER"},
    {"EVCODIGO",       "INTEGER"},
    {"EPCODIGO",       "INTEGER"},
    {"ELDATAENT",      "DATE"},
    {"ELDATASAI",      "DATE"},
    {"ELTIPOMOV",      "VARCHAR(1)"},
    {"EVID",           "VARCHAR(1)"},
    {"MPEMP",          "INTEGER"},
    {"MPEMPANT",       "INTEGER"},
    {"ELODOINI",       "INTEGER"},
    {"ELODOFIM",       "INTEGER"},
    {"ELKMACUM",       "INTEGER"},
    {"ELTROCAODO",     "VARCHAR(60)"},
    {"ELVIRADA",       "VARCHAR(1)"},
    {"ELPROFUNDIDADE", "INTEGER"},
    {"FCOD",           "VARCHAR(5)"},
    {"ELTIPORECAP",    "VARCHAR(1)"},
    {"ELVLRVENDA",     "DOUBLE PRECISION"},
    {"ELCOMPVENDA",    "VARCHAR(30)"},
    {"ELVLRRECAP",     "DOUBLE PRECISION"},
    {"ELNFRECAP",      "INTEGER"},
    {"FTCODIGO",       "INTEGER"},
    {"ELMOTIVOOBS",    "VARCHAR(60)"},
    {"ELPRCCONS",      "DOUBLE PRECISION"},
}, TestColumn{"ELCODIGO"}, PrimaryKey{"ELCODIGO", ""}, StampTrigger::Yes};

// Tyres and movements point to each other: this table has ELCODIGO and AUGC21EL has EPCODIGO. Both
// accept null, which makes the first insert possible: store the tyre with ELCODIGO null, store its
// movement with the new EPCODIGO, then update the tyre.
const TableDef AUGC22EP{"AUGC22EP", Grants::PublicSysdbaSystemuser, {
    {"EPCODIGO",      "INTEGER NOT NULL"},
    {"EPSERIE",       "VARCHAR(25)"},
    {"EPKMACUMULADO", "INTEGER"},
    {"FCOD",          "VARCHAR(5)"},
    {"EPDATA",        "TIMESTAMP"},
    {"EICODIGO",      "INTEGER"},
    {"ERCODIGO",      "INTEGER"},
    {"ENCODIGO",      "INTEGER"},
    {"EPVIDA",        "VARCHAR(1)"},
    {"EPEXCESSO",     "VARCHAR(1)"},
    {"EPQUENTE",      "VARCHAR(1)"},
    {"ELCODIGO",      "INTEGER"},
}, TestColumn{"EPCODIGO"}, PrimaryKey{"EPCODIGO", ""}, StampTrigger::Yes};

const TableDef AUGC25EI{"AUGC25EI", Grants::PublicSysdbaSystemuser, {
    {"EICODIGO",      "INTEGER NOT NULL"},
    {"EIDESCRICAO",   "VARCHAR(100)"},
    {"EILARGURA",     "DOUBLE PRECISION"},
    {"EICOMPRIMENTO", "DOUBLE PRECISION"},
}, TestColumn{"EICODIGO"}, PrimaryKey{"EICODIGO", ""}, StampTrigger::Yes};

const TableDef AUGC26ES{"AUGC26ES", Grants::PublicSysdbaSystemuser, {
    {"ESCODIGO",       "INTEGER NOT NULL"},
    {"ESDESCRICAO",    "VARCHAR(100)"},
    {"ESNOMENCLATURA", "VARCHAR(45)"},
}, TestColumn{"ESCODIGO"}, PrimaryKey{"ESCODIGO", ""}, StampTrigger::Yes};

// A repair stores the vehicle (EVCODIGO) beside the tyre, so its row still names that vehicle
// after the tyre has moved to another one.
const TableDef AUGC27EC{"AUGC27EC", Grants::PublicSysdbaSystemuser, {
    {"ECCODIGO",    "INTEGER NOT NULL"},
    {"EPCODIGO",    "INTEGER"},
    {"ECDATA",      "TIMESTAMP"},
    {"EVCODIGO",    "INTEGER"},
    {"ECNOTA",      "INTEGER"},
    {"ECVALOR",     "DOUBLE PRECISION"},
    {"ECPNEUVIDA",  "VARCHAR(1)"},
    {"FOMOTORISTA", "VARCHAR(40)"},
}, TestColumn{"ECCODIGO"}, PrimaryKey{"ECCODIGO", ""}, StampTrigger::Yes};

void CriarTabelaAUGC21EL(Esquema& e) { e.Criar(AUGC21EL); }
void CriarTabelaAUGC22EP(Esquema& e) { e.Criar(AUGC22EP); }
void CriarTabelaAUGC25EI(Esquema& e) { e.Criar(AUGC25EI); }
void CriarTabelaAUGC26ES(Esquema& e) { e.Criar(AUGC26ES); }
void CriarTabelaAUGC27EC(Esquema& e) { e.Criar(AUGC27EC); }

} // namespace schema
