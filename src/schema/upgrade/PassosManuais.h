#pragma once
// Dated steps a master runs one by one from the manual upgrade window (and that other steps reach by name).
#include "schema/Esquema.h"
#include <vector>

namespace schema {

// ---- November 2002 to January 2003
void Atualizacao06112002(Esquema& e, bool force);
void Atualizacao16122002(Esquema& e, bool force);
void Atualizacao26122002(Esquema& e, bool force);
void Atualizacao27122002(Esquema& e, bool force);
void Atualizacao05012003(Esquema& e, bool force);
void Atualizacao07012003(Esquema& e, bool force);
void Atualizacao14012003(Esquema& e, bool force);
void Atualizacao26012003(Esquema& e, bool force);

// ---- February to April 2003
void Atualizacao19022003(Esquema& e, bool force);
void Atualizacao20032003(Esquema& e, bool force);
void Atualizacao16042003(Esquema& e, bool force);

// ---- May to September 2003
void Atualizacao22052003(Esquema& e, bool force);
void Atualizacao23052003(Esquema& e, bool force);
void Atualizacao07082003(Esquema& e, bool force);
void Atualizacao02092003(Esquema& e, bool force);

// ---- 10122004: the performance indexes
struct IndicePerformance {
    int numero;
    const char* nome;
    const char* tabela;
    const char* colunas;
    bool descendente;
    bool testaExistencia;   // made only when the table has no index of that name; otherwise tried every run
    const char* aviso;      // shown only after a successful creation
};
const std::vector<IndicePerformance>& IndicesPerformance();
void Atualizacao10122004(Esquema& e, bool force);

// ---- 03022010: the products' NCM code kept from their fiscal classification
void Atualizacao03022010(Esquema& e, bool force);

} // namespace schema
