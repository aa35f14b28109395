#pragma once
// Companion items: an item of a product with an alternative product gets, in the same document, an item of
// that product ("COLECAO FECHADA") that follows it when it changes and goes with it when it is deleted.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const ProcedureDef SPINSERIACEM14ITREFERENTE;      // version 2.00
extern const ProcedureDef SPALTERAACEM14ITREFERENTE;
extern const ProcedureDef SPDELETAACEM14ITREFERENTE;
extern const TriggerDef TR_MEITINSERIITEMREFERENTE;       // version 2.00
extern const TriggerDef TR_MEITALTERAITEMREFERENTE;
extern const TriggerDef TR_MEITDELETAITEMREFERENTE;

// The whole set, dropped and made again, with a notice per object.
void CriarSTPBaixaItemReferente(Esquema& e);
void AtualizaTriggerSPINSERIACEM14ITREFERENTE(Esquema& e);
void AtualizaTriggerTR_MEITINSERIITEMREFERENTE(Esquema& e);
// The update and delete procedures and triggers when missing, with the set's grants: a step that brings the
// insert trigger brings the rest of the set, so a companion never outlives its item.
void CompletaTriggersItemReferente(Esquema& e);

} // namespace schema
