#pragma once
// The CNAB 240 title kinds and movement codes as code tables, written out in each bank's form.
#include <QHash>
#include <QString>
#include <QStringList>

namespace banco {

// Adds the lists "titulos240.sigcb", "titulos240.sicob", "titulos240.bb", "titulos240.sicoob" and
// "movimentos240.sigcb", "movimentos240.sicob", "movimentos240.bb", "movimentos240.unicred".
void AcrescentaListasCnab240(QHash<QString, QStringList>& listas);

} // namespace banco
