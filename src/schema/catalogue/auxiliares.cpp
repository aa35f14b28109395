/*
 * Describes the parameter log, the AUGC02HL keys and the user table, each with a function that
 * passes its definition to Esquema::Criar.
 */
#include "auxiliares.h"
#include "schema/Esquema.h"

namespace schema {

// Every column but the date is NOT NULL, so a parameter that had no value before must be logged
// with an empty text and not with null.
const TableDef EALOGPARAMS{"EALOGPARAMS", Grants::Public, {
    {"LPCODIGO",          "INTEGER NOT NULL"},
    {"LPFILIAL",          "VARCHAR(2) NOT NULL COLLATE PT_PT"},
    {"LPCAMPO",           "VARCHAR(70) NOT NULL COLLATE PT_PT"},
    {"LPOLDVALUE",        "VARCHAR(150) NOT NULL COLLATE PT_PT"},
    {"LPNEWVALUE",        "VARCHAR(150) NOT NULL COLLATE PT_PT"},
    {"LPMOTIVO",          "VARCHAR(250) NOT NULL COLLATE PT_PT"},
    {"LPUSUARIO",         "VARCHAR(50) NOT NULL COLLATE PT_PT"},
    {"LPDATAMODIFICACAO", "{TIMESTAMP}"},
}, Form::Full, PrimaryKey{"LPCODIGO"}, Creator{"CriaTabelaEALOGPARAMS"}};

// Only HLCODIGO is unique; HLCHAVE may repeat or be null.
const TableDef AUGC02HL{"AUGC02HL", Grants::Public, {
    {"HLCODIGO", "INTEGER NOT NULL"},
    {"HLID",     "VARCHAR(1)"},
    {"HLCHAVE",  "VARCHAR(20)"},
}, Form::Classic, PrimaryKey{"HLCODIGO"}, Creator{"CriarTabelaAUGC02HL"}};

// The short form of the user table. src/schema/base/Usuarios.cpp defines the same table with more
// columns, so a change to these three belongs in both.
const TableDef AUGC01USER{"AUGC01USER", Grants::Public, {
    {"USERCODIGO",         "INTEGER NOT NULL", "Chave Primaria"},
    {"USERNOME",           "VARCHAR(70)",      "Nome do Usuario"},
    {"USERLIBERADESCONTO", "VARCHAR(1)",       "Libera Desconto(S/N)"},
}, Form::Full, TestColumn{"USERCODIGO"}, PrimaryKey{"USERCODIGO"},
   Indexes{{{"IDX_AUGC01USER_USERNOME", "USERNOME"}}}, Description{"Usuarios do Sistema"}, FailureNotice{}, Creator{"CriarTabelaAUGC01USER"}};

void CriaTabelaEALOGPARAMS(Esquema& e) { e.Criar(EALOGPARAMS); }
void CriarTabelaAUGC02HL(Esquema& e) { e.Criar(AUGC02HL); }
void CriarTabelaAUGC01USER(Esquema& e) { e.Criar(AUGC01USER); }

} // namespace schema
