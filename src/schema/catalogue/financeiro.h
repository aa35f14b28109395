#pragma once
// Finance and accounting: variable-currency quotations, other values of titles, LALUR, accounting histories and links, fixed due days, variable receivable entries.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AGPC76MOIT;
extern const TableDef ACRC54OV;
extern const TableDef ACBM30LA;
extern const TableDef ACBC16HC;
extern const TableDef ACBM19LCRE;
extern const TableDef AFVT01TVDF;
extern const TableDef ACRC50CREN;

void CriarTabelaMoedaVariavel(Esquema& e);
void CriarTabelaCtbLancamentosLalur(Esquema& e);
void CriarTabelaCtbHistorico(Esquema& e);
void CriarTabelaLancamentosRelCtb(Esquema& e);
void CriarTabelaTVDiasFixos(Esquema& e);
void CriarTabelaACRC50CREN(Esquema& e);
void CriarTabelaOutrosValoresContas(Esquema& e);

} // namespace schema
