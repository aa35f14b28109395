#pragma once
// The statements of the cost calculation: values bound by name from a map (names in upper case).
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace calculo {
void Liga(db::Query& q, const QVariantMap& valores);
std::unique_ptr<db::Query> Consulta(const QString& sql, const QVariantMap& valores);   // open, on IBTransaction1
void Executa(const QString& sql, const QVariantMap& valores);                           // on quExec
QVariant Valor(const QString& sql, const QVariantMap& valores);                         // first column, first row
double Numero(const QString& sql, const QVariantMap& valores);                          // null as 0
} // namespace calculo
