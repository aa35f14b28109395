#pragma once
// The keys two subsystems keep in different shapes, and the one form each is compared in ("Shared keys" in
// docs/ARCHITECTURE.md). A join or a lookup across such a seam is written with these, never by hand.
#include <QString>
#include <QVariant>

namespace db { class DataSet; }

namespace chaves {

// ---- document numbers: INTEGER in the documents (ACEM1401.DOCUMENTO, ACEM14IT.DOCUMENTO), six-digit text in
// what hangs from them (ACRC5001 and ACPC6001.NUMERO_DOCUMENTO, AUGC50NS.MEDOCUMENTO, ACEM14NE.MEDOCUMENTO, …).
// They meet as text: the six-digit text of the number.

// "000123" for 123; a longer number keeps every digit; a text that is no number comes back trimmed.
QString TextoDocumento(qint64 numero);
QString TextoDocumento(const QString& numero);
// The SQL of an INTEGER document column as that text (lpad to six, never cut), to compare with a text column:
// `r.NUMERO_DOCUMENTO = ` + SQLTextoDocumento("Doc.DOCUMENTO").
QString SQLTextoDocumento(const QString& colunaInteira);

// ---- operation codes: INTEGER in AFVC0901.COD_OP, ACEM1401.OPERACAO_DOC, ACEM14IT.COD_OP, ACRC5001.OFCODIGO;
// text, padded ("00005") or not ("5"), in MEITCFOP, VEITCFOP, OFCODIGO and the orders' OPERACAO. They meet as
// the integer.

// The integer a text code stands for; null for blank or other text, so that no row matches.
QVariant ValorOperacao(const QString& texto);
// The SQL integer of a text operation column: null when it holds no code. `Op.COD_OP = ` +
// SQLOperacao("It.MEITCFOP"); two text columns: SQLOperacao(a) + " = " + SQLOperacao(b).
QString SQLOperacao(const QString& colunaTexto);

// ---- "none" in a key column is NULL, never empty text.
QVariant NuloSeVazio(const QString& texto);

// ---- what a clerk types into a key column is stored in its one form: a document-number text column keeps the
// six-digit text ("1" is stored "000001", empty as null); a text that is no number is kept trimmed.

// True for the text columns that hold a document number (NUMERO_DOCUMENTO, MEDOCUMENTO, the items' reference and
// warranty documents, ...), by name.
bool ColunaTextoDocumento(const QString& coluna);
// Every text field of the dataset that is such a column stores what is typed into it (SetText) in that form,
// before the field's own text rule, when it has one.
void DigitacaoNaFormaUnica(db::DataSet& ds);

} // namespace chaves
