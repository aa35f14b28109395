#pragma once
// Header freight, insurance, expenses and discounts spread over the items of orders and documents.
#include "schema/Definicoes.h"
#include <vector>

namespace schema {
class Esquema;

// TR_AVEC8501RATEIOFRETE, TR_AVEC8501RATEIODESCONTO, TR_ACOC8001RATEIOFRETE, TR_ACEM1401RATEIODESPESAS,
// TR_ACEM1401RATEIOSEGURO, TR_ACEM1401RATEIOFRETE, TR_ACEM1401RATEIODESCONTO, in this order.
const std::vector<TriggerDef>& TriggersRateio();
const TriggerDef& TriggerRateio(const char* nome);

void AtualizaTriggerRateioFreteAVEC8501(Esquema& e);
void AtualizaTriggerRateioDESCONTOAVEC8501(Esquema& e);
void AtualizaTriggerRateioFreteACOC8001(Esquema& e);
void AtualizaTriggerRateio(Esquema& e);

} // namespace schema
