#pragma once
// Transport: delivery runs, CT-e correction letters and the satellites of the cargo manifest (MDF-e).
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACVC04RO, ACVC04ROIT, ACVC03TCCC, ACVC03TCCCIT, ACVC03MCPP, ACVC03MCIS, ACVC03MCIC, ACVC03MCLC;
void CriarTabelaACVC04RO(Esquema& e);
void CriarTabelaACVC04ROIT(Esquema& e);
void CriarTabelaACVC03TCCC(Esquema& e);
void CriarTabelaACVC03TCCCIT(Esquema& e);
void CriarTabelaACVC03MCPP(Esquema& e);
void CriarTabelaACVC03MCIS(Esquema& e);
void CriarTabelaACVC03MCIC(Esquema& e);
void CriarTabelaACVC03MCLC(Esquema& e);

} // namespace schema
