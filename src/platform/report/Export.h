#pragma once
// Exports of a prepared report. Each writes a temporary file beside the target and renames it at the end,
// so a failure leaves the old file untouched; each throws EReportError
// ("Não foi possível gravar o arquivo <arquivo>: <motivo>.").
#include "Prepared.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QChar>
#include <vector>

namespace report {

// The PDF export's switches (all on by default).
struct PdfOptions {
    bool EmbedFonts = true;      // fonts travel in the file; off: no font in the file, glyphs drawn as outlines
    bool PrintOptimized = true;  // pictures at their own resolution; off: at screen resolution (96 dpi) of their box
    bool Background = true;      // fills of bands and objects; off: only text, lines, frames, pictures, bar codes
};
// Vector pages, title, author and subject.
void ExportPdf(const PreparedReport& report, const QString& path, const PdfOptions& options = {});

struct TextLayout {
    double charsPerInch = 10;     // characters per 25.4 mm
    double linesPerInch = 6;      // lines per 25.4 mm
    QByteArray lineEnd = "\r\n";
    bool formFeed = true;         // between pages
};
// Each page laid out on a character grid, Latin-1.
QByteArray TextBytes(const PreparedReport& report, const TextLayout& layout = {});
void ExportText(const PreparedReport& report, const QString& path, const TextLayout& layout = {});
// The texts of each printed band line, left to right, one line each (Latin-1, CR LF).
void ExportSimpleText(const PreparedReport& report, const QString& path);
// One row per printed band line, cells left to right; a cell is quoted when it holds the separator, a quote
// or a line break (quotes doubled). Latin-1, CR LF.
void ExportCsv(const PreparedReport& report, const QString& path, QChar separator = ',');
// One XHTML file (UTF-8): pages one after the other, objects positioned in mm, images as data URIs.
void ExportHtml(const PreparedReport& report, const QString& path);
// One page's markup as ExportHtml writes it (texts escaped, pictures as data URIs, objects placed in mm).
QByteArray HtmlPageMarkup(const Page& page);
// Pages with paper size and margins, one paragraph per band line with tab stops at the objects' left edges.
void ExportRtf(const PreparedReport& report, const QString& path);
// One row per band line, columns by left edge; numbers as numbers with their display format.
void ExportXlsx(const PreparedReport& report, const QString& path);
// The prepared report as XML: pages, bands, objects with kind, position, size, font and text.
void ExportXml(const PreparedReport& report, const QString& path);
// One image per page ("PNG" or "JPG"): one page -> path; more -> path for page 1, then name_2, name_3 …
// Returns the files written.
QStringList ExportImages(const PreparedReport& report, const QString& path, double dpi = 150, const char* format = nullptr);
// The file names ExportImages writes for a page count.
QStringList ImageFileNames(const QString& path, int pages);

// Rows of a page as the line-based exports see them: the text items of each printed band line grouped by
// their top edge, left to right.
struct ExportCell { double left = 0; QString text; bool numeric = false; double number = 0; QString format; };
std::vector<std::vector<ExportCell>> PageRows(const Page& page);

} // namespace report
