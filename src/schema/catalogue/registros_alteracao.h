#pragma once
// Logs: average-cost changes, changed field values, e-mails sent by the messaging agent.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEC11LOG, AUGCLOG, AUGC34MALOG;
void CriarTabelaACEC11LOG(Esquema& e);
void CriarTabelaAUGCLOG(Esquema& e);
void CriarTabelaAUGC34MALOG(Esquema& e);

} // namespace schema
