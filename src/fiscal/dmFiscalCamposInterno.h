#pragma once
// The field rows the fiscal registers declare their datasets from: name, kind, width, caption, display format,
// edit mask, required, and whether the column is the table's own (what its update object writes).
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace fiscal {

struct CampoCadastro {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    const char* formato = nullptr;
    bool obrigatorio = false;
    const char* mascara = nullptr;
    bool proprio = true;          // false: a column a join brings (read only)
};

// Declares the dataset's fields from its rows; answers the table's own columns, for its update object.
inline QStringList DeclaraCampos(db::DataSet& ds, const std::vector<CampoCadastro>& campos)
{
    QStringList colunas;
    for (const CampoCadastro& c : campos) {
        const QString nome = QString::fromLatin1(c.nome);
        db::Field* existente = ds.FindField(nome);    // the part may be created again on the same datasets
        db::Field& f = existente ? *existente : ds.AddField(nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        f.Required = c.obrigatorio;
        if (c.formato)
            f.DisplayFormat = QString::fromLatin1(c.formato);
        if (c.mascara)
            f.EditMask = QString::fromLatin1(c.mascara);
        if (c.proprio)
            colunas << nome;
    }
    return colunas;
}

} // namespace fiscal
