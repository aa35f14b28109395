#pragma once
// Header freight, insurance, expenses and discounts spread over the items of orders and documents.
#include "schema/Definicoes.h"
#include <vector>

namespace schema {
class Esquema;

// TR_AVEC8501RATEIOFRETE, TR_AVEC8501RATEIODESCONTO, TR_ACOC8001RATEIOFRETE, TR_ACEM1401RATEIODESPESAS,
// TR_ACEM1401RATEIOSEGURO, TR_ACEM1401RATEIOFRETE, TR_ACEM1401RATEIODESCONTO, in this order.
const std::vector<TriggerDef>& TriggersRateio();
// TR_AVEC85ORRATEIODESCONTO, TR_AVEC85ORRATEIOFRETE: the quotation's, installed with its tables.
const std::vector<TriggerDef>& TriggersRateioOrcamento();
const TriggerDef& TriggerRateio(const char* nome);

// The older pair: the document's general discount spread unrounded, with the items' ISSQN recomputed.
extern const TriggerDef TR_ACEM14ITRATEIODESCONTOISSQN;
extern const TriggerDef TR_ACEM1401RATEIODESCONTO_ISSQN;
// The salesperson's discount credit of a document item from the price band of its order item.
extern const TriggerDef TRACEM14IT_CREDITODESCONTO;

void AtualizaTriggerRateioFreteAVEC8501(Esquema& e);
void AtualizaTriggerRateioDESCONTOAVEC8501(Esquema& e);
void AtualizaTriggerRateioFreteACOC8001(Esquema& e);
void AtualizaTriggerRateio(Esquema& e);
// Creates the item trigger once; drops and creates the older header trigger on every run.
void CriarTriggerRateioDescontoGeralISSQN(Esquema& e);
// Replaces the credit trigger on every run.
void CriarTriggerCalculoCreditoDesconto(Esquema& e);

} // namespace schema
