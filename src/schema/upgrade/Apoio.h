#pragma once
// Small services the upgrade steps share: existence without a trace, a statement committed on its own, a value
// read from the database, and the rows of a step's column table applied in order.
#include "schema/Esquema.h"
#include "Quadros.h"
#include <QString>
#include <QVariant>
#include <vector>
#include <QStringList>

namespace schema::passos {

// The table (and column) exists for sure; an unknown answer is "no", so nothing acts on a guess.
bool Existe(Esquema& e, const QString& tabela, const QString& campo = {});
// Every named column exists.
bool ExistemTodas(Esquema& e, const QString& tabela, const QStringList& campos);
// One script through ExecutaScriptSQL, committed-retaining when it went through; false (reported) otherwise.
bool Script(Esquema& e, const QString& sql);
// The first column of the first row of a query in IBTransaction1; invalid when no row or on failure (reported).
QVariant Dado(Esquema& e, const QString& sql);
// A count; -1 on failure.
int Numero(Esquema& e, const QString& sql);
// The name of the table's primary key in RDB$RELATION_CONSTRAINTS ("" when none).
QString ChavePrimaria(Esquema& e, const QString& tabela);
// Each row through CriarCampoTabela, in order.
void AplicarColunas(Esquema& e, const std::vector<ColunaPasso>& colunas);
// ALTER ... SET NOT NULL, after checking that no row holds a null; false (and the report) otherwise.
bool TornarObrigatorio(Esquema& e, const QString& tabela, const QString& campo, const QString& rotina);
// A text column becomes INTEGER only when every value it holds is a whole number of up to nine digits: its values
// go through a work column `temporaria` (kept until every value is back), and a blank value becomes null.
// Otherwise nothing changes and `aviso` is reported under `rotina` and shown. Nothing when the column is missing or
// already an integer.
void TextoParaInteiro(Esquema& e, const QString& tabela, const QString& campo, const QString& temporaria,
                      const QString& rotina, const QString& aviso);

} // namespace schema::passos
