#pragma once
// What the permission units share: statements on the main transaction with their values bound.
#include "platform/db/Query.h"
#include <initializer_list>
#include <memory>
#include <QString>
#include <QVariant>
#include <utility>

namespace permissoes {

using Parametros = std::initializer_list<std::pair<const char*, QVariant>>;
std::unique_ptr<db::Query> Consulta(const QString& sql, Parametros parametros = {});
// The first column of the first row (null when none).
QVariant Valor(const QString& sql, Parametros parametros = {});
// A statement on the main transaction, commit-retained.
void Executa(const QString& sql, Parametros parametros = {});

} // namespace permissoes
