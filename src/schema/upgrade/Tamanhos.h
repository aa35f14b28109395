#pragma once
// Widening of the columns that hold a sales-order number (to 20) or a due-date table code (to 5).
#include "schema/Esquema.h"
#include <vector>

namespace schema {

struct CampoTamanho {
    const char* tabela;
    const char* campo;
    bool guardado;        // handled only when the column exists
    const char* rotulo;   // named by the checking pass; nullptr: not tested again
};
const std::vector<CampoTamanho>& CamposNumeroPedido();
const std::vector<CampoTamanho>& CamposTabelaVencimento();

void AumentarTamanhoCampoAvec8501(Esquema& e, bool ask);
void AumentarTamanhoCampoTabVenc(Esquema& e, bool ask);
// Without a question or a notice: every order-number column of the list that is narrower than AVEC8501's own
// NUMERO_PEDIDO is widened to it (a base whose orders are numbered wide has links as wide).
void IgualarTamanhoNumeroPedido(Esquema& e);
// The same for the due-date table's code: every column of the list narrower than AFVT0101's CODIGO gets its width.
void IgualarTamanhoTabelaVencimento(Esquema& e);

} // namespace schema
