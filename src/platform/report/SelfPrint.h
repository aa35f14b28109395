#pragma once
// The self-viewing report file: a fixed HTML prologue (the viewer), the report's pages as HTML, and a 10-byte
// trailer "@SELF", 0x00 and the viewer's size as an unsigned 32-bit little-endian number, inside an HTML comment
// left open at the end, so any browser shows and prints the pages and the reader finds them from the end. The
// file runs nothing: no script, a policy that forbids every fetch, texts escaped, pictures embedded.
#include "Prepared.h"
#include <QByteArray>
#include <QString>

namespace report {

// The built-in viewer: the document's head up to its style sheet (UTF-8).
QByteArray SelfPrintViewer();
// The report's part: title, the first page's size as the print size, the body with every page, and the
// opening of the comment the trailer goes in.
QByteArray SelfPrintPages(const PreparedReport& report);
// Writes viewer, pages and trailer to `target` (replaced whole, or left untouched on failure: EReportError).
void SaveSelfPrintFile(const QByteArray& viewer, const QString& target, const QByteArray& pages);
// The page bytes of a self-viewing file; EReportError when it has no trailer or cannot be read.
QByteArray ReadSelfPrintFile(const QString& path);

} // namespace report
