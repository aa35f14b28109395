#pragma once
// The columns of the personalised order print's statement, as extra columns of the sales template.
#include "support/ModeloNovoBanco.h"
#include "schema/Definicoes.h"
#include <vector>

namespace test {

const std::vector<ColunaExtra>& ColunasImpressaoPersonalizada();
// ALFC2601, the order messages.
const schema::TableDef& TabelaMensagens();

} // namespace test
