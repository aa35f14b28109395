#pragma once
// What the settings edits do to what the user typed: codes padded to the bank's width as the user leaves the
// edit, an empty place-of-payment message given the bank's text, and edits that take digits only.
#include "platform/db/db.h"
#include "treasury/uBancoCampos.h"
#include <QChar>
#include <QString>

namespace banco {

// Leaving the edit of the column on the page; a failure while writing back is only traced.
void NormalizaAoSair(db::DataSet& ds, Pagina pagina, const QString& coluna);
// Whether the edit of the column on the page takes the character: the digits-only edits refuse anything but
// digits (the money edits also take the decimal comma) unless the bank takes letters there.
bool AceitaCaractere(const db::DataSet& ds, Pagina pagina, const QString& coluna, QChar c);
bool SoDigitos(Pagina pagina, const QString& coluna);   // one of the digits-only edits
// The bank's standard place-of-payment text for the record's slip model ("" for none).
QString MensagemLocalPadrao(const db::DataSet& ds);

} // namespace banco
