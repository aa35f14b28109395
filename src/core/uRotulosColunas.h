#pragma once
// The captions the register datasets give their tables' columns, which title grid columns showing them.
#include <QString>

// The register's label of a table's column ("ACEC1101", "CODIGOPROD": "Código"); "" when the table has no
// register here or the column no label of its own.
QString RotuloColunaTabela(const QString& tabela, const QString& coluna);
