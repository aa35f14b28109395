#pragma once
// Payroll and personnel tables, and the payroll module's own script.
#include "schema/Definicoes.h"
#include <QString>

namespace schema {
class Esquema;

extern const TableDef AFPC30FU, AFPC30FUFF, AFPC62FM, AFPC62FMFU, AFPC34FE, AFPC41FI, AFPC46FA, AFPC44FX, AFPC43FUFI, AFPC60FQ, AFPC61FR, AFPC62FMFC, AFPC62FMIT;
void CriarTabelaAFPC30FU(Esquema& e);
void CriarTabelaAFPC30FUFF(Esquema& e);
void CriarTabelaAFPC62FM(Esquema& e);
void CriarTabelaAFPC62FMFU(Esquema& e);
void CriarTabelaAFPC34FE(Esquema& e);
void CriarTabelaAFPC41FI(Esquema& e);
void CriarTabelaAFPC46FA(Esquema& e);
void CriarTabelaAFPC44FX(Esquema& e);
void CriarTabelaAFPC43FUFI(Esquema& e);
void CriarTabelaAFPC60FQ(Esquema& e);
void CriarTabelaAFPC61FR(Esquema& e);
void CriarTabelaAFPC62FMFC(Esquema& e);
void CriarTabelaAFPC62FMIT(Esquema& e);
// Manual window: runs "uFol.txt" of the program folder; a failing statement raises.
void CriarTabelaFuncionario(Esquema& e, const QString& sCaminhoSistema);

} // namespace schema
