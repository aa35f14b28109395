#pragma once
// The dated steps of December 2003 to March 2004.
#include "Quadros.h"
#include "schema/Esquema.h"
#include <vector>

namespace schema {

inline constexpr const char* AVISO_DIALETO_3 =
    "O banco de dados permanece no dialeto 3; esta atualização não se aplica.";

void Atualizacao04122003(Esquema& e, bool force);
void Atualizacao16122003(Esquema& e, bool force);
void Atualizacao30122003(Esquema& e, bool force);
void Atualizacao02012004(Esquema& e, bool force);
void Atualizacao22012004(Esquema& e, bool force);
void Atualizacao03032004(Esquema& e, bool force);
void Atualizacao15032004(Esquema& e, bool force);
void Atualizacao26032004(Esquema& e, bool force);
void Atualizacao31032004(Esquema& e, bool force);
void CriarUpdateProducao12092005(Esquema& e, bool force);
// Its sixty columns in order (the sentinel AATC03AE.AETIPO last).
const std::vector<ColunaPasso>& ColunasAtualizacao22012004();

// The privileged user's first menu permissions: PECODIGO is the position (from 1).
struct PermissaoInicial {
    const char* objeto;     // PENOMEOBJETO, the main-window menu item
    const char* legenda;    // PENOMECAMPO
};
const std::vector<PermissaoInicial>& PermissoesIniciais();

} // namespace schema
