#pragma once
// Payables ledger: the posting table ACPC60LC and the three triggers on ACPC6001 (mirrored sides).
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACPC60LC;
extern const TriggerDef TR_ACPC60LC_INC_EMISSAO;
extern const TriggerDef TR_ACPC60LC_ALT_RECEBIMENTOS;
extern const TriggerDef TR_ACPC60LC_EXC_RECEBIMENTOS;

void CriarTabelaACPC60LC(Esquema& e);
// What the 2017 step does to the table before the triggers: the column SEQUENCIA, the document to 7.
void CriarCamposACPC60LC2017(Esquema& e);
void CriarTriggerTR_ACPC60LC_INC_EMISSAO(Esquema& e);
void CriarTriggerTR_ACPC60LC_ALT_RECEBIMENTOS(Esquema& e);
void CriarTriggerTR_ACPC60LC_EXC_RECEBIMENTOS(Esquema& e);

} // namespace schema
