/*
 * Defines the production resources (AUGC19CR) and the table that assigns them to production phases
 * (AGPC02FSCR), each with a function that passes it to Esquema::Criar. Each assignment has its own
 * key, so a resource can serve several phases and a phase can use several resources.
 */
#include "producao_recursos.h"
#include "schema/Esquema.h"

namespace schema {

// CRATIVO allows a resource to be switched off while its row stays, so assignments that hold its
// CRCODIGO still find it.
const TableDef AUGC19CR{"AUGC19CR", Grants::PublicSysdbaSystemuser, {
    {"CRCODIGO",    "INTEGER NOT NULL", "Chave primaria"},
    {"CRDESCRICAO", "VARCHAR(80)",      "Descricao drecurso"},
    {"CRATIVO",     "VARCHAR(1)",       "Se o recurso esta ativo ou nao"},
}, Form::Full, TestColumn{"CRCODIGO"}, PrimaryKey{"CRCODIGO"},
   Indexes{{{"IDX_AUGC19CR_CRDESCRICAO", "CRDESCRICAO"}}}, Description{"Tabela para armazenamento de recursos da producao"}};

// A phase is the AGPC02FS row of PRCODIGO and FSSEQUENCIA.
const TableDef AGPC02FSCR{"AGPC02FSCR", Grants::PublicSysdbaSystemuser, {
    {"FSCRCODIGO",  "INTEGER NOT NULL", "Chave primaria"},
    {"CRCODIGO",    "INTEGER",          "FK AUGC19CR - Recurso"},
    {"FSSEQUENCIA", "INTEGER",          "FK AGPC02FS - Fase de producao do produto"},
    {"PRCODIGO",    "VARCHAR(11)",      "FK AGPC02FS - Fase de producao do produto"},
}, Form::Full, TestColumn{"FSCRCODIGO"}, PrimaryKey{"FSCRCODIGO"},
   Indexes{{{"IDX_AGPC02FSCR_AUGC19CR", "CRCODIGO"}, {"IDX_AGPC02FSCR_AGPC02FS", "FSSEQUENCIA, PRCODIGO"}}},
   Description{"Tabela para armazenamento de recursos de uma fase de producao"}};

void CriarTabelaAUGC19CR(Esquema& e) { e.Criar(AUGC19CR); }
void CriarTabelaAGPC02FSCR(Esquema& e) { e.Criar(AGPC02FSCR); }

} // namespace schema
