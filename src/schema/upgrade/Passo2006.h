#pragma once
// The step that gathers the layouts of the releases before 2006 (forced runs and the manual window only).
#include "Quadros.h"
#include "schema/Esquema.h"
#include <vector>

namespace schema {

void Atualizacao16082006(Esquema& e, bool force);

namespace passo2006 {
// Its plain column additions, in order (company options, documents and finance, registers and the rest).
const std::vector<ColunaPasso>& Colunas();
// The cargo-movement tables as they were first created (the cargo data module completes them at start-up).
const TableDef& TabelaPMC();
const TableDef& TabelaPMCContainer();
} // namespace passo2006

} // namespace schema
