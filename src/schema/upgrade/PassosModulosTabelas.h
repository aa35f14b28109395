#pragma once
// The tables of the sibling modules' steps (only those steps' files use them).
#include "schema/Definicoes.h"
#include <vector>

namespace schema::modulos {

const std::vector<const TableDef*>& TabelasPatrimonio();    // the ten, AAFC80PF first
extern const TableDef ACVC03TCUN, ACVC03TCCE, ACVC03TCOD, ACVC03TCTO, ACVC03TCVP, ACVC03TCPP, ACVC03TCSC,
    ACVC03TCOB, ACVC03TCDA;
const std::vector<const TableDef*>& TabelasManifesto();      // the six made with their key alone
extern const TableDef ACVC03MCVP;
extern const TableDef AATC05ACEV, AATC10AB, AATC11AJ, AATC05ACITCO, AATC05CO, AATC05FG, AATC05ACCM;

} // namespace schema::modulos
