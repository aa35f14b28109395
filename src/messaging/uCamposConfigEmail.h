#pragma once
// The account settings' controls, found by name in a window: the settings window and the mass mailing's
// settings tab carry the same controls, so one table binds the file's lines to both.
#include "shared/uConfigEmail.h"

class QWidget;

namespace email {

// The lines the file has, into the controls (a short file leaves the others as they are): the edits by line,
// lines 11 and 14 through the hidden edits edTipoCorrente and edTLSCorrente into the content type (any text)
// and the TLS entry of that exact caption (none when no entry has it), line 26 into the spin edit. Lines 18
// and 24 have no control here.
void CarregarControles(QWidget* janela, const TConfigEmail& c);
// The controls as lines: combo boxes by their text, the spin edit's value; lines 18 and 24 left empty. A port
// that is not a whole number from 1 to 65535 is refused with its notice and the abort.
TConfigEmail LerControles(const QWidget* janela);

// The filter of the settings files' dialogs.
extern const QString kFiltroConfiguracao;
// The shared file dialog of the data module for one choice (to open, or to save), with a filter and a title;
// both are put back afterwards (no filter, "Salvar"), also when it fails. "" when nothing was chosen.
QString EscolheArquivo(const QString& titulo, const QString& filtro, bool abrir);

} // namespace email
