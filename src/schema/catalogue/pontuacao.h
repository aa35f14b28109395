#pragma once
// The fiscal model of stock documents filled in from their series, and the customer loyalty points that sales
// order items, receivable postings and document items turn into credits and debits of the point ledger.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TriggerDef TR_ACEM1401TRATAMODELO;
extern const TriggerDef TR_AVEC85IT_PONTUACAO_1;
extern const TriggerDef TR_ACRC50LC_PONTUACAO_1;
extern const TriggerDef TR_ACEM14IT_PONTUACAO_1;

void CriarTriggerAcem1401Modelo(Esquema& e);

// What the company-parameter save runs with the saved UGCONTROLEPONTUACAO: 0 removes the three loyalty
// triggers, 1 and 2 install them (with the point ledger's generator), any other mode does nothing.
void CriaTriggerPontuacao(Esquema& e, int modo);

} // namespace schema
