#pragma once
// Rich text of report objects: drawn as HTML with QTextDocument. RTF (a field or a rich-text object) is
// converted to HTML by LibreOffice headless, once per distinct text.
#include "Report.h"
#include <QString>

namespace report {

// The HTML a rich text draws as (plain text keeps its lines and blanks; RTF goes through LibreOffice;
// when the conversion is not possible the text is traced and left empty).
QString RichTextToHtml(const QString& source, RichFormat format, const FontSpec& font);
// The height in mm that the HTML takes at a width in mm.
double HtmlHeightMm(const QString& html, double widthMm);

} // namespace report
