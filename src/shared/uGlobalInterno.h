#pragma once
// Helpers shared by the routine library's own files (not for other folders).
#include <QString>
#include <QVariant>
#include <QVariantList>

// The first column of the first row of a statement with :P1, :P2 ... bound in order, on the data module's
// read transaction; an invalid QVariant when there is no row. Raises the database error.
QVariant ValorUnicoSQL(const QString& sql, const QVariantList& parametros = {});
// True when dmGlobal exists and its connection is open.
bool BancoConectado();
