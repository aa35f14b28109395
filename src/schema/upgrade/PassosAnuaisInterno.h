#pragma once
// What the yearly steps' files share (not for other folders).
#include "PassosAnuais.h"
#include <QString>
#include <vector>

namespace schema::anual {

void AplicarAcao(Esquema& e, const Acao& a);
const Acao& LinhaDoBloco(const std::vector<Acao>& acoes, const char* nome);
QString DescricaoDoCampo(Esquema& e, const QString& tabela, const QString& campo);
// A block that adds its row's column and fills it through a registered routine.
bool ColunaComPreenchimentoPendente(Esquema& e, const Acao& bloco);
void ColunaComPreenchimento(Esquema& e, const Acao& bloco, const QString& rotina, const QString& passo);

} // namespace schema::anual
