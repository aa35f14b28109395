#pragma once
// Helpers the text import's files share (not for other folders).
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace importacao {

// The first column of the first row of a statement with :P1, :P2 ... bound in order, on the main transaction
// (rows the run posted are seen); a failure is reported under the routine and answers an invalid value.
QVariant Consulta(const QString& rotina, const QString& sql, const QVariantList& valores = {});
// The first row as column -> value; empty when there is none (or after the reported failure).
QVariantMap Linha(const QString& rotina, const QString& sql, const QVariantList& valores = {});
// A text read with the decimal comma, as the user types numbers ("12,5"; "1.234,56" and "12.5" are none).
std::optional<double> NumeroVirgula(const QString& texto);

} // namespace importacao
