#pragma once
// Tax and fiscal-book tables: tax conditions and rules by state, operations by state, DCTF, withheld taxes, state registrations, the two fiscal-book sets, assessment balances, single-phase PIS/COFINS classes.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AFVC10ORCT;
extern const TableDef AFVC09OU;
extern const TableDef ALFM22ED;
extern const TableDef ALFM40IC;
extern const TableDef AFVC10OR;
extern const TableDef AFVC10ORIT;
extern const TableDef EAIE;
extern const TableDef ALFM20NF;
extern const TableDef ALFM20IT;
extern const TableDef ALFM20CFNF;
extern const TableDef ALFM20CFIT;
extern const TableDef ALFM20CF;
extern const TableDef AUGC80SPSLTR;
extern const TableDef ACEC16NCNT;

void CriarTabelaCondicaoTributaria(Esquema& e);
void CriarTabelaOperacaoEstado(Esquema& e);
void CriarTabelaDCTF(Esquema& e);
void CriarTabelaALFM20NF(Esquema& e);
void CriarTabelaALFM20IT(Esquema& e);
void CriarTabelaALFM20CFNF(Esquema& e);
void CriarTabelaALFM20CFIT(Esquema& e);
void CriarTabelaALFM20CF(Esquema& e);
void CriarTabelaACEC16NCNT(Esquema& e);
void CriarTabelaRetencaoImpostos(Esquema& e);
void CriarTabelaRegrasEstadoOperacao(Esquema& e);
void CriarTabelaEAIE(Esquema& e);
void CriarTabelaAUGC80SPSLTR(Esquema& e);

} // namespace schema
