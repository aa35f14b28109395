#pragma once
// Text conversions through the office program (LibreOffice headless): rich text to HTML and back.
#include <QString>

namespace os {

// Converts the text from one format to another ("rtf" or "html"), once per distinct text and direction in this
// process (later calls answer from the cache). The office runs on a profile of its own, in a private temporary
// folder. Throws EOSError "LibreOffice não encontrado." when the program is missing, or with the reason when
// the conversion fails.
QString OfficeConvert(const QString& text, const QString& from, const QString& to);
// How many conversions reached the office program (the cache's hits do not count).
int OfficeRequests();

} // namespace os
