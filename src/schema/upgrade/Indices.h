#pragma once
// The index catalogue: the secondary indexes the module wants for speed, made on request (never at
// connection), with every inactive user index activated again and the statistics of every index recomputed.
#include "schema/Esquema.h"
#include <vector>

namespace schema {

struct IndiceCatalogo {
    const char* tabela;
    const char* nome;
    const char* colunas;     // or the expression of a computed index
    bool descendente;
    bool computado;
    bool unico = false;
};
// In catalogue order; two names come twice (ascending first: that one is made).
const std::vector<IndiceCatalogo>& CatalogoIndices();

void CriaIndices(Esquema& e);
void AtivarTodosIndices(Esquema& e);

// The window's link: with another user connected, asks first ("Não" runs nothing); then the catalogue and a
// reconnection.
void AtualizarIndicesCatalogo(Esquema& e);

} // namespace schema
