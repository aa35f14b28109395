#pragma once
// The fixed-width text file of a dataset in a layout of its own (the toolbox's GeraTexto writes the dataset's
// own fields, in their order).
#include "platform/db/Field.h"
#include <QString>
#include <vector>

namespace db { class DataSet; }

// A column of the file: the field read, written as a table column of this kind and size would hold it (a text
// cut to its size before its line breaks go), a date-time as "hh:mm" with `hora`.
struct ColunaTexto {
    const db::Field* campo;
    db::FieldType tipo;
    int tamanho;
    bool hora;
};

// TdmGlobal::GeraTexto with these columns, in this order, instead of the dataset's own.
bool GeraTextoColunas(db::DataSet& ds, const std::vector<ColunaTexto>& colunas, const QString& arquivo, int decimais,
                      int digitosInteiros, bool novoArquivo, bool prefixo000 = false);
