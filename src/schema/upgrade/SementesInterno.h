#pragma once
// The writers of the print-layout seeds, shared by the seed files of this folder.
#include "PassosManuais.h"
#include "schema/Esquema.h"
#include <QString>

namespace schema {

extern const char* const COLUNAS_AUGC11IP;
// One row of a layout after the highest key (1 on an empty table).
QString InsercaoSemente(int layout, const LinhaSemente& l, int tamanhoFontePadrao);
// Every row of one layout as rows of another, in their order, after the highest key.
QString CopiaLayout(int de, int para);
// No row of the component in the layout (in any layout when it is 0).
bool FaltaComponente(Esquema& e, int layout, const char* componente);
QString ScriptDoGrupo(const GrupoSemente& g, int tamanhoFontePadrao);
// Raises on a failing statement.
void RodarScript(Esquema& e, const QString& script);

} // namespace schema
