#pragma once
// Card payments: brands, gateways, card-brand receivables and the payment-form settings; grouped invoices
// and bank settings; the card-brand triggers on ACRC5001 (the catalogue's and the older upgrade versions).
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACRC50BA, ACRC50GP, ACRC50CRBA, ACXM92ES, ACRC50FA01, ACRC50FAIT, AUGC09CL;
extern const TriggerDef TR_BANDEIRA_UPDATE, TR_BANDEIRA_INSERT, TR_BANDEIRA_DELETE;
extern const TriggerDef TR_BANDEIRA_INSERT_1_4, TR_BANDEIRA_DELETE_1_3;

void CriarTabelasControlesPagamento(Esquema& e);
void CriaTabelaACXM92ES(Esquema& e);
void CriarCampoBCESPECIETITULO(Esquema& e);
void CriarTabelaACRC50FA01(Esquema& e);
void CriarTabelaACRC50FAIT(Esquema& e);
void CriarTabelaAUGC09CL(Esquema& e);
void AtualizaTrBandeira1_5(Esquema& e);
void CriarTriggerTR_RECEBER_BANDEIRA_INSERT(Esquema& e);
void CriarTriggerTR_RECEBER_BANDEIRA_UPDATE(Esquema& e);
void CriarTriggerTR_RECEBER_BANDEIRA_DELETE(Esquema& e);

} // namespace schema
