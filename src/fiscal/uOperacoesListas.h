#pragma once
// The display lists of the fiscal operation's coded columns (switches and tax situation codes): each stored
// code shows as its text, and a chosen text goes back to the code by the list's entry rule. The PIS/COFINS
// list is shared with the fiscal classification's CST columns.
#include "platform/db/db.h"
#include <QString>
#include <QVariant>

// How a chosen text becomes the stored value.
enum class EntradaLista {
    Nenhuma,            // no entry rule: the text is stored as given
    PrimeiroCaractere,  // the first character
    NumeroAntesHifen,   // the integer before the first "-" (blanks trimmed; 0 without a hyphen or a number)
    TipoDocumento,      // OFTIPODOCUMENTO: by the operation's kind
};

// The text a stored value of the operation's column shows ("" when the list shows nothing for it); the kind
// of the operation (TIPO_OP) decides the list of OFTIPODOCUMENTO. A column without a list shows its value.
QString TextoListaOperacao(const QString& coluna, const QVariant& valor, const QString& tipoOperacao);
// The value stored when the text is chosen for the column (a null value for an empty text of a code column).
QVariant ValorListaOperacao(const QString& coluna, const QString& texto, const QString& tipoOperacao);
// The entry rule of the column's list (Nenhuma for a column without one).
EntradaLista EntradaListaOperacao(const QString& coluna);
// The PIS/COFINS tax situation of a code ("" for a code outside the list).
QString TextoCSTPisCofins(const QString& codigo);

// Puts the captions and the display (and entry) events of every list on the dataset's fields that exist.
void LigarListasOperacao(db::DataSet& ds);
// The PIS/COFINS display on the named fields of a dataset (the classification's FLCSTPIS, FLCSTCOFINS).
void LigarListaCSTPisCofins(db::DataSet& ds, const QStringList& campos);
