#pragma once
// Receivables ledger: the posting tables, the exception EX_RCLC and the three triggers on ACRC5001.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACRC50LC;
extern const TableDef ACRC50LCLOG;
extern const TriggerDef TR_ACRC50LC_INC_EMISSAO;
extern const TriggerDef TR_ACRC50LC_ALT_RECEBIMENTOS;
extern const TriggerDef TR_ACRC50LC_EXC_RECEBIMENTOS;

void CriarTabelaACRC50LC(Esquema& e);
void CriarTabelaACRC50LCLOG(Esquema& e);
// The registry columns of the 2016 step; they must exist before the ledger triggers compile.
void CriarCamposRegistroACRC50LC(Esquema& e);
void CriarTriggerTR_ACRC50LC_INC_EMISSAO(Esquema& e);
void CriarTriggerTR_ACRC50LC_ALT_RECEBIMENTOS(Esquema& e);
void CriarTriggerTR_ACRC50LC_EXC_RECEBIMENTOS(Esquema& e);

} // namespace schema
