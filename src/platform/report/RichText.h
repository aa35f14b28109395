#pragma once
// Rich text of report objects: drawn as HTML with QTextDocument. RTF (a field or a rich-text object) is
// converted to HTML by LibreOffice headless, once per distinct text.
#include "Report.h"
#include <QString>

namespace report {

// The HTML a rich text draws as (plain text keeps its lines and blanks; RTF goes through LibreOffice, once per
// distinct text; when the conversion is not possible it is traced and the text is shown without its formatting).
QString RichTextToHtml(const QString& source, RichFormat format, const FontSpec& font);
// RTF as HTML through LibreOffice, once per distinct text; "" (traced) when the office cannot convert it.
QString ConvertRtfToHtml(const QString& rtf);
// The words and line breaks of an RTF text, without its formatting (what shows when it cannot be converted).
QString RtfToPlainText(const QString& rtf);
// The height in mm that the HTML takes at a width in mm.
double HtmlHeightMm(const QString& html, double widthMm);

} // namespace report
