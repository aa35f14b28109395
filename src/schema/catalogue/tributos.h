#pragma once
// Tax tables: IBPT percentages, tax codes for NF-e, GNRE guides and revenues, fiscal-rule classifications, tax assessments.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AFVC1201IBPT, AFVC09IG, ACEM14GNRE, AFVC10GNRE, AFVC12RECGNRE, AFVC10ORCF, ALFM20AP, ALFM20APIT;
void CriarTabelaAFVC1201IBPT(Esquema& e);
void CriarTabelaAFVC09IG(Esquema& e);
void CriarTabelaACEM14GNRE(Esquema& e);
void CriarTabelaAFVC10GNRE(Esquema& e);
void CriarTabelaAFVC12RECGNRE(Esquema& e);
void CriarTabelaAFVC10ORCF(Esquema& e);
void CriarTabelaALFM20AP(Esquema& e);
void CriarTabelaALFM20APIT(Esquema& e);

} // namespace schema
