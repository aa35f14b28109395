/*
 * Turns a prepared report into output files: PDF, plain text, CSV, HTML, RTF, XLSX, XML and page
 * images. The exporters walk report.Pages in order and translate item positions, held in
 * millimetres, into whatever the target format needs. Text-based formats are assembled in memory
 * and stored by WriteAll, PDF and images stream into a QSaveFile, and XLSX is built in a temporary
 * file that is then swapped in. PageRows regroups free-standing text items into rows for simple
 * text, CSV and XLSX, while AppendHtmlPage supplies the markup for both HTML outputs. Detected
 * write failures end in WriteFailed, which throws EReportError.
 */
#include "Export.h"
#include "Painter.h"
#include "Report.h"
#include "XlsxBook.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringConverter>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QIODevice>
#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>
#include <utility>

namespace report {

namespace {

// Callers rely on this never returning: they carry on after the call as if the operation had
// succeeded.
[[noreturn]] void WriteFailed(const QString& path, const QString& reason)
{
    throw EReportError(QString("Não foi possível gravar o arquivo %1: %2.").arg(path, reason));
}

// QSaveFile writes to a temporary file and replaces the target only on commit. An exception
// between OpenSave and Commit therefore leaves an existing file at that path as it was.
void OpenSave(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly)) WriteFailed(file.fileName(), file.errorString());
}
void Commit(QSaveFile& file)
{
    if (!file.commit()) WriteFailed(file.fileName(), file.errorString());
}
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    OpenSave(f);
    // write returns the count accepted, or -1 on error, so a partial write also stops here, before
    // Commit could replace the target.
    if (f.write(bytes) != bytes.size()) WriteFailed(path, f.errorString());
    Commit(f);
}

// No-break spaces become ordinary ones, because toLatin1 would otherwise keep them as byte 0xA0.
// The swap is one character for one, so columns laid out by TextBytes stay aligned. Characters
// outside Latin-1 do not survive the conversion.
QByteArray Latin1(const QString& s)
{
    QString t = s;
    t.replace(QChar(0xA0), ' ');
    return t.toLatin1();
}

} // namespace

// Rebuilds visual rows from independently placed text items. Cells are sorted by top and then
// left, with tops up to 1 mm apart treated as level, and are then cut into rows. Line breaks
// inside a text become spaces, so a cell never spans rows. A page without usable text gives an
// empty result.
std::vector<std::vector<ExportCell>> PageRows(const Page& page)
{
    struct Key { int line; double top; };
    std::vector<std::pair<Key, ExportCell>> cells;
    for (const PageItem& it : page.items) {
        if (it.type != PageItem::Type::Text || it.text.isEmpty()) continue;
        // Only items lying wholly left of or above the page are dropped; one that is partly
        // visible stays.
        if (it.rect.right() < 0 || it.rect.bottom() < 0) continue;
        cells.push_back({{it.line, it.rect.top()}, {it.rect.left(), QString(it.text).replace('\n', ' '), it.numeric,
                                                     it.number, it.numberFormat}});
    }
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.top - b.first.top) > 1.0) return a.first.top < b.first.top;
        return a.second.left < b.second.left;
    });
    std::vector<std::vector<ExportCell>> rows;
    double top = -1e9;
    for (auto& c : cells) {
        // The distance is measured from the first cell of the row, not from the previous cell, so
        // a row cannot drift down the page. With a first cell at 10.0, a following cell at 10.9
        // joins the row and one at 11.2 opens the next.
        if (rows.empty() || std::abs(c.first.top - top) > 1.0) {
            rows.emplace_back();
            top = c.first.top;
        }
        rows.back().push_back(std::move(c.second));
    }
    // Left order has to be restored inside the row. With a first cell at 10.0, cells at 9.2 and
    // 10.9 both belong to the row, yet they are 1.7 mm apart and so were sorted by top instead of
    // left.
    for (auto& r : rows)
        std::stable_sort(r.begin(), r.end(), [](const ExportCell& a, const ExportCell& b) { return a.left < b.left; });
    return rows;
}

namespace {

// The page as the PDF switches have it drawn: fills dropped, stretched pictures brought down to the screen
// resolution of their box.
Page PdfPage(const Page& page, const PdfOptions& o)
{
    Page p{page.size, {}};
    p.items.reserve(page.items.size());
    for (const PageItem& it : page.items) {
        PageItem c = it;
        // An invalid colour stands for no fill; AppendHtmlPage tests for it the same way.
        if (!o.Background) c.background = QColor();
        if (!o.PrintOptimized && c.type == PageItem::Type::Image && c.stretch && !c.image.isNull()) {
            // Target size in screen pixels, kept to at least 1 by 1 so that a very thin box still
            // gives a valid size to scale to.
            const QSize tela(std::max(1, int(std::lround(MmToPx(c.rect.width())))),
                             std::max(1, int(std::lround(MmToPx(c.rect.height())))));
            // Pictures are only ever reduced. A picture of 800 by 200 in a box of 200 by 100
            // pixels becomes 200 by 50, since the aspect ratio is kept; one that already fits is
            // left alone.
            if (c.image.width() > tela.width() || c.image.height() > tela.height())
                c.image = c.image.scaled(tela, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        p.items.push_back(std::move(c));
    }
    return p;
}

void PaintPdf(QPdfWriter& pdf, const PreparedReport& report, const PdfOptions& o, const QString& path)
{
    // The resolution and the factor k below both depend on 1200 and must change together, or the
    // drawing no longer matches the page size.
    pdf.setResolution(1200);
    const auto layoutOf = [](const Page& p) {
        // ExactMatch stops Qt from replacing the size with a similar standard paper size. Margins
        // are zero because item positions count from the paper edge.
        return QPageLayout(QPageSize(p.size, QPageSize::Millimeter, {}, QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    };
    // The first page comes into being when the painter begins, so its layout must be set before
    // that.
    if (!report.Pages.empty()) pdf.setPageLayout(layoutOf(report.Pages.front()));
    QPainter painter;
    if (!painter.begin(&pdf)) WriteFailed(path, "PDF");
    const double k = 1200 / kMmPerInch;
    // Pages are copied through PdfPage only when an option actually changes something; otherwise
    // the report's own pages are painted directly.
    const bool filtra = !o.Background || !o.PrintOptimized;
    for (size_t i = 0; i < report.Pages.size(); ++i) {
        if (i > 0) {
            // A new layout takes effect with the next page, so it has to be set before newPage. It
            // is compared with the preceding page, whose layout is still in force.
            if (report.Pages[i].size != report.Pages[i - 1].size) pdf.setPageLayout(layoutOf(report.Pages[i]));
            pdf.newPage();
        }
        // Qt's PDF writer always embeds the fonts it draws with: left out, the glyphs go as outlines
        if (filtra) PaintPage(painter, PdfPage(report.Pages[i], o), k, !o.EmbedFonts);
        else PaintPage(painter, report.Pages[i], k, !o.EmbedFonts);
    }
    painter.end();
}

} // namespace

void ExportPdf(const PreparedReport& report, const QString& path, const PdfOptions& options)
{
    QSaveFile file(path);
    OpenSave(file);
    {
        // The inner scope destroys the PDF writer before Commit, so nothing is still attached to
        // the file when it replaces the target.
        QPdfWriter pdf(&file);
        pdf.setTitle(report.Title);
        pdf.setCreator(report.Author.isEmpty() ? QString("Mor3Ug70") : report.Author);
        PaintPdf(pdf, report, options, path);
    }
    Commit(file);
}

// Projects each page onto a character grid, one string per printer line, then emits the grid as
// Latin-1. Positions are rounded to the nearest cell: half an inch down at 6 lines per inch is row
// 3. Where items overlap, the later one in page order overwrites the earlier one.
QByteArray TextBytes(const PreparedReport& report, const TextLayout& layout)
{
    QByteArray out;
    for (size_t pi = 0; pi < report.Pages.size(); ++pi) {
        const Page& page = report.Pages[pi];
        const int cols = int(std::ceil(page.size.width() / kMmPerInch * layout.charsPerInch));
        const int rows = int(std::ceil(page.size.height() / kMmPerInch * layout.linesPerInch));
        // At least one row is allocated, even for a page whose height comes out as zero.
        std::vector<QString> grid(size_t(std::max(rows, 1)));
        int used = 0;
        for (const PageItem& it : page.items) {
            if (it.type != PageItem::Type::Text || it.text.isEmpty()) continue;
            const QStringList lines = it.text.split('\n');
            const double lh = LineHeightMm(it.font);
            for (int l = 0; l < lines.size(); ++l) {
                // Each line of a multi-line text is placed by its own offset in millimetres, so
                // its row follows the font's line height rather than simply adding one. Two lines
                // of a small font can thus round to the same row.
                const int row = int(std::floor((it.rect.top() + l * lh) / kMmPerInch * layout.linesPerInch + 0.5));
                if (row < 0 || row >= rows) continue;
                const QString& text = lines[l];
                int col = int(std::floor(it.rect.left() / kMmPerInch * layout.charsPerInch + 0.5));
                const int width = std::max(1, int(std::floor(it.rect.width() / kMmPerInch * layout.charsPerInch + 0.5)));
                // Alignment is redone in characters. In a box 10 columns wide, a text of 4
                // characters moves right by 6 when right-aligned and by 3 when centred. A text
                // wider than its box starts at the left edge and runs on to the right.
                if (it.hAlign == HAlign::Right) col += std::max(0, width - int(text.size()));
                else if (it.hAlign == HAlign::Center) col += std::max(0, (width - int(text.size())) / 2);
                if (col < 0) continue;
                QString& g = grid[size_t(row)];
                // The row is padded first so that the replaced range exists in full. With "abc" in
                // the row and "xy" for column 5, padding to 7 gives "abc  xy".
                if (g.size() < col + text.size()) g = g.leftJustified(col + int(text.size()), ' ');
                g.replace(col, text.size(), text);
                used = std::max(used, row + 1);
            }
        }
        (void)cols;
        // Output stops after the last row that received text, while empty rows above it are kept
        // to hold the vertical position. Trailing blanks are cut from each line.
        for (int r = 0; r < used; ++r) {
            QString line = grid[size_t(r)];
            while (line.endsWith(' ')) line.chop(1);
            out += Latin1(line) + layout.lineEnd;
        }
        // The form feed separates pages, so none follows the last one.
        if (layout.formFeed && pi + 1 < report.Pages.size()) out += '\f';
    }
    return out;
}

void ExportText(const PreparedReport& report, const QString& path, const TextLayout& layout)
{
    WriteAll(path, TextBytes(report, layout));
}

// Keeps the reading order but not the spacing: the cells of a row are joined by one space,
// whatever the distance between them.
void ExportSimpleText(const PreparedReport& report, const QString& path)
{
    QByteArray out;
    for (const Page& p : report.Pages)
        for (const auto& row : PageRows(p)) {
            QStringList texts;
            for (const auto& c : row) texts << c.text;
            out += Latin1(texts.join(' ')) + "\r\n";
        }
    WriteAll(path, out);
}

// Writes one record per visual row. Fields are listed in left-to-right order with no placeholder
// for gaps, so the same field position can come from different places on the page in different
// rows.
void ExportCsv(const PreparedReport& report, const QString& path, QChar separator)
{
    QByteArray out;
    for (const Page& p : report.Pages)
        for (const auto& row : PageRows(p)) {
            QStringList cells;
            for (const auto& c : row) {
                QString t = c.text;
                // A field containing the separator, a quote or a line break is quoted, with inner
                // quotes doubled. With a semicolon as separator, a;"b" becomes "a;""b""".
                if (t.contains(separator) || t.contains('"') || t.contains('\n') || t.contains('\r'))
                    t = '"' + t.replace("\"", "\"\"") + '"';
                cells << t;
            }
            out += Latin1(cells.join(separator)) + "\r\n";
        }
    WriteAll(path, out);
}

namespace {
QString Css(const QColor& c) { return c.name(); }
// QString::number ignores the user's locale, so the decimal sign is always the point CSS requires:
// 12.5 gives 12.50mm.
QString Mm(double v) { return QString::number(v, 'f', 2) + "mm"; }
// Embeds the picture as base64 PNG, so the HTML needs no image files beside it.
QString DataUri(const QImage& img)
{
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}
} // namespace

namespace {

// One page as the HTML exports write it: a box of the page's size with every object placed in mm.
void AppendHtmlPage(pugi::xml_node body, const Page& p)
{
    auto div = body.append_child("div");
    div.append_attribute("class") = "page";
    div.append_attribute("style") = QString("position:relative;overflow:hidden;background:#ffffff;width:%1;height:%2;margin:0 0 4mm 0")
                                        .arg(Mm(p.size.width()), Mm(p.size.height())).toUtf8().constData();
    for (const PageItem& it : p.items) {
        if (it.rect.right() < 0 || it.rect.bottom() < 0) continue;
        // The style text grows through the type switch and is attached to the element only after
        // it, so each case may still add to it.
        QString style = QString("position:absolute;left:%1;top:%2;width:%3;height:%4;")
                            .arg(Mm(it.rect.left()), Mm(it.rect.top()), Mm(std::max(0.0, it.rect.width())),
                                 Mm(std::max(0.0, it.rect.height())));
        if (it.background.isValid()) style += "background:" + Css(it.background) + ";";
        // frameSides is a bit set; each side present gets its own border declaration.
        if (it.frameSides)
            for (auto [bit, side] : {std::pair{fsLeft, "left"}, {fsTop, "top"}, {fsRight, "right"}, {fsBottom, "bottom"}})
                if (it.frameSides & bit)
                    style += QString("border-%1:%2 solid %3;").arg(side, Mm(it.frameWidth), Css(it.frameColor));
        auto e = div.append_child("div");
        switch (it.type) {
        case PageItem::Type::Text: {
            style += QString("font-family:'%1';font-size:%2pt;color:%3;white-space:pre;overflow:hidden;text-align:%4;")
                         .arg(DrawnFamily(it.font.Family)).arg(it.font.Size).arg(Css(it.font.Color))
                         .arg(it.hAlign == HAlign::Right ? "right" : it.hAlign == HAlign::Center ? "center" : "left");
            if (it.font.Bold) style += "font-weight:bold;";
            if (it.font.Italic) style += "font-style:italic;";
            if (it.font.Underline) style += "text-decoration:underline;";
            // Line breaks become br elements between text nodes. pugixml escapes the text and
            // copies the string, so the temporary UTF-8 buffers need not outlive the statement.
            const QStringList lines = it.text.split('\n');
            for (int i = 0; i < lines.size(); ++i) {
                if (i) e.append_child("br");
                e.append_child(pugi::node_pcdata).set_value(lines[i].toUtf8().constData());
            }
            break;
        }
        case PageItem::Type::Rect:
            // border-box keeps the pen width inside the stated width and height; otherwise the
            // border would enlarge the rectangle.
            if (it.penWidth > 0) style += QString("border:%1 solid %2;box-sizing:border-box;").arg(Mm(it.penWidth), Css(it.penColor));
            break;
        case PageItem::Type::Line:
            style += QString("border-top:%1 solid %2;").arg(Mm(it.penWidth), Css(it.penColor));
            break;
        case PageItem::Type::Image: {
            auto img = e.append_child("img");
            img.append_attribute("src") = DataUri(it.image).toUtf8().constData();
            img.append_attribute("alt") = "";
            img.append_attribute("style") = "width:100%;height:100%";
            break;
        }
        case PageItem::Type::Bars:
            for (const QRectF& b : it.bars) {
                auto bar = e.append_child("div");
                bar.append_attribute("style") = QString("position:absolute;background:#000000;left:%1;top:%2;width:%3;height:%4")
                                                    .arg(Mm(b.left()), Mm(b.top()), Mm(b.width()), Mm(b.height())).toUtf8().constData();
            }
            break;
        case PageItem::Type::Html:
        case PageItem::Type::Picture: {
            // These kinds are drawn by RenderPage instead of being translated to markup: a copy of
            // the item is moved to the origin of a page exactly its size, rendered at 150 dpi and
            // embedded. Working on a copy leaves the report unchanged.
            Page single;
            single.size = it.rect.size();
            PageItem copy = it;
            copy.rect.moveTopLeft(QPointF(0, 0));
            single.items.push_back(copy);
            auto img = e.append_child("img");
            img.append_attribute("src") = DataUri(RenderPage(single, 150)).toUtf8().constData();
            img.append_attribute("alt") = "";
            img.append_attribute("style") = "width:100%;height:100%";
            break;
        }
        }
        e.append_attribute("style") = style.toUtf8().constData();
    }
}

} // namespace

void ExportHtml(const PreparedReport& report, const QString& path)
{
    pugi::xml_document doc;
    auto html = doc.append_child("html");
    html.append_attribute("xmlns") = "http://www.w3.org/1999/xhtml";
    auto head = html.append_child("head");
    auto meta = head.append_child("meta");
    meta.append_attribute("http-equiv") = "Content-Type";
    meta.append_attribute("content") = "text/html; charset=utf-8";
    head.append_child("title").text() = report.Title.toUtf8().constData();
    auto body = html.append_child("body");
    body.append_attribute("style") = "margin:0;background:#808080";
    for (const Page& p : report.Pages)
        AppendHtmlPage(body, p);
    std::ostringstream os;
    // The XML declaration has to come first, then the doctype, then the tree. pugixml's own
    // declaration is therefore suppressed and one is put in front by hand when the file is
    // written.
    os << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n";
    doc.save(os, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    WriteAll(path, QByteArray::fromStdString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + os.str()));
}

// Returns a single page's div without html or body around it, for use as a fragment. Raw format
// adds no indentation or line breaks.
QByteArray HtmlPageMarkup(const Page& page)
{
    pugi::xml_document doc;
    AppendHtmlPage(doc, page);
    std::ostringstream os;
    doc.save(os, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(os.str());
}

namespace {
QByteArray RtfText(const QString& s)
{
    QByteArray out;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (c == '\\' || c == '{' || c == '}') { out += '\\'; out += char(u); }
        else if (c == '\t') out += "\\tab ";
        else if (u < 0x80) out += char(u);
        else if (u < 0x100) out += QString("\\'%1").arg(u, 2, 16, QChar('0')).toLatin1();
        else out += QString("\\u%1?").arg(short(u)).toLatin1();
    }
    return out;
}
// RTF measures in twips, 1440 to the inch.
int Twips(double mm) { return int(std::lround(mm / kMmPerInch * 1440)); }
} // namespace

void ExportRtf(const PreparedReport& report, const QString& path)
{
    // The position in this list is the font number used by \f later, so every text item's family
    // is collected before any text is written. The fallback entry keeps font 0, named by \deff0,
    // defined for a report without text.
    QStringList fonts;
    for (const Page& p : report.Pages)
        for (const PageItem& it : p.items)
            if (it.type == PageItem::Type::Text && !fonts.contains(DrawnFamily(it.font.Family))) fonts << DrawnFamily(it.font.Family);
    if (fonts.isEmpty()) fonts << "Liberation Sans";
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) out += QString("{\\f%1 %2;}").arg(i).arg(fonts[i]).toLatin1();
    out += "}\r\n";
    for (size_t pi = 0; pi < report.Pages.size(); ++pi) {
        const Page& p = report.Pages[pi];
        if (pi) out += "\\page\r\n";
        out += QString("\\paperw%1\\paperh%2\\margl0\\margr0\\margt0\\margb0\r\n")
                   .arg(Twips(p.size.width())).arg(Twips(p.size.height())).toLatin1();
        // one paragraph per band line, tab stops at the objects' left edges
        std::vector<const PageItem*> items;
        for (const PageItem& it : p.items)
            if (it.type == PageItem::Type::Text && !it.text.isEmpty() && it.rect.right() >= 0 && it.rect.bottom() >= 0)
                items.push_back(&it);
        std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) {
            if (std::abs(a->rect.top() - b->rect.top()) > 1.0) return a->rect.top() < b->rect.top();
            return a->rect.left() < b->rect.left();
        });
        double lastBottom = 0;
        // Takes one visual line at a time: i is its first item and j the first item past it. j
        // always moves beyond i, since an item is level with itself.
        for (size_t i = 0; i < items.size();) {
            size_t j = i;
            while (j < items.size() && std::abs(items[j]->rect.top() - items[i]->rect.top()) <= 1.0) ++j;
            // The vertical position is expressed as paragraph spacing, the gap from the bottom of
            // the previous line to the top of this one. An overlap would make it negative, so it
            // is held at zero.
            const double space = std::max(0.0, items[i]->rect.top() - lastBottom);
            out += QString("\\pard\\sb%1").arg(Twips(space)).toLatin1();
            // One tab stop is set per item, and each text below starts with a tab, which carries
            // it to its own left edge.
            for (size_t k = i; k < j; ++k) out += QString("\\tx%1").arg(Twips(items[k]->rect.left())).toLatin1();
            out += ' ';
            double bottom = 0;
            for (size_t k = i; k < j; ++k) {
                const PageItem& it = *items[k];
                // \fs counts half points, so a 10 point font is written as \fs20. Bold, italic and
                // underline are switched off explicitly, because the settings of the previous item
                // would otherwise carry over. The closing space ends the last control word.
                out += QString("\\tab\\f%1\\fs%2%3%4%5 ").arg(fonts.indexOf(DrawnFamily(it.font.Family)))
                           .arg(int(std::lround(it.font.Size * 2))).arg(it.font.Bold ? "\\b" : "\\b0")
                           .arg(it.font.Italic ? "\\i" : "\\i0").arg(it.font.Underline ? "\\ul" : "\\ulnone").toLatin1();
                out += RtfText(QString(it.text).replace('\n', ' '));
                // Line breaks were flattened to spaces, so each item counts as one line high here.
                bottom = std::max(bottom, it.rect.top() + LineHeightMm(it.font));
            }
            out += "\\par\r\n";
            lastBottom = bottom;
            i = j;
        }
    }
    out += "}\r\n";
    WriteAll(path, out);
}

// Places the rows of all pages one below another, with columns derived from the cells' left edges.
// The workbook is completed under a temporary name first, so a failure while building it does not
// touch an existing file.
void ExportXlsx(const PreparedReport& report, const QString& path)
{
    // columns by left edge, across every page
    std::vector<double> lefts;
    std::vector<std::vector<std::vector<ExportCell>>> pages;
    for (const Page& p : report.Pages) {
        pages.push_back(PageRows(p));
        for (const auto& row : pages.back())
            for (const auto& c : row) lefts.push_back(c.left);
    }
    std::sort(lefts.begin(), lefts.end());
    std::vector<double> columns;
    // Sorted edges are merged into columns, each measured from the column's first edge: 10.0, 10.6
    // and 11.2 give columns at 10.0 and 11.2. Cells on different pages share columns this way.
    for (double l : lefts)
        if (columns.empty() || l - columns.back() > 1.0) columns.push_back(l);
    const auto columnOf = [&](double left) {
        int best = 0;
        // Picks the rightmost column that starts no more than 1 mm to the right of the cell's
        // edge.
        for (int i = 0; i < int(columns.size()); ++i)
            if (columns[size_t(i)] <= left + 1.0) best = i;
        return best;
    };
    const QFileInfo fi(path);
    if (!fi.absoluteDir().exists()) WriteFailed(path, "pasta inexistente");
    // The temporary file sits in the target's own folder, so the later rename stays on the same
    // volume. It is closed again because XlsxBook works from the name; if something throws, tmp's
    // destructor removes it.
    QTemporaryFile tmp(fi.absoluteDir().filePath(fi.completeBaseName() + "_XXXXXX.xlsx"));
    if (!tmp.open()) WriteFailed(path, tmp.errorString());
    const QString tmpPath = tmp.fileName();
    tmp.close();
    {
        XlsxBook book(tmpPath);
        int r = 0;
        for (const auto& rows : pages)
            for (const auto& row : rows) {
                std::map<int, int> used;
                for (const auto& c : row) {
                    int col = columnOf(c.left);
                    while (used.count(col)) ++col;
                    used[col] = 1;
                    if (c.numeric) {
                        CellFormat f;
                        // Formats beginning with a percent sign, and empty ones, are replaced by a
                        // two-decimal default; others are handed on unchanged.
                        f.numberFormat = c.format.startsWith('%') || c.format.isEmpty() ? QString("#,##0.00") : c.format;
                        book.WriteNumber(r, col, c.number, f);
                    } else {
                        book.WriteText(r, col, c.text);
                    }
                }
                ++r;
            }
        book.Close();
    }
    // QFile::rename refuses to overwrite, so the existing file is first moved to a name ending in
    // .old. Whatever already has that name is deleted. If the new file cannot take its place, the
    // old one is moved back before the error is raised.
    QFile::remove(path + ".old");
    if (QFile::exists(path) && !QFile::rename(path, path + ".old")) { QFile::remove(tmpPath); WriteFailed(path, "arquivo em uso"); }
    if (!QFile::rename(tmpPath, path)) {
        QFile::rename(path + ".old", path);
        QFile::remove(tmpPath);
        WriteFailed(path, "não foi possível substituir");
    }
    QFile::remove(path + ".old");
    tmp.setAutoRemove(false);
}

// Dumps the report's structure rather than its look: pages, bands and objects with positions in
// millimetres. Text content and font attributes are written for text items only.
void ExportXml(const PreparedReport& report, const QString& path)
{
    pugi::xml_document doc;
    auto root = doc.append_child("preparedreport");
    root.append_attribute("title") = report.Title.toUtf8().constData();
    root.append_attribute("pages") = report.PageCount();
    int n = 0;
    for (const Page& p : report.Pages) {
        auto page = root.append_child("page");
        page.append_attribute("number") = ++n;
        page.append_attribute("width") = p.size.width();
        page.append_attribute("height") = p.size.height();
        pugi::xml_node band;
        int line = -1;
        for (const PageItem& it : p.items) {
            // Starts a new band element when the line number changes from one item to the next, so
            // grouping depends on item order. The null check covers the first item of a page,
            // whatever its line number, as band is reset for each page.
            if (it.line != line || !band) {
                band = page.append_child("band");
                band.append_attribute("name") = it.bandName.toUtf8().constData();
                band.append_attribute("kind") = BandKindName(BandKind(it.bandKind)).toUtf8().constData();
                line = it.line;
            }
            auto o = band.append_child("object");
            o.append_attribute("name") = it.objectName.toUtf8().constData();
            o.append_attribute("kind") = (it.objectKind.isEmpty() ? QString("Shape") : it.objectKind).toUtf8().constData();
            o.append_attribute("left") = it.rect.left();
            o.append_attribute("top") = it.rect.top();
            o.append_attribute("width") = it.rect.width();
            o.append_attribute("height") = it.rect.height();
            if (it.type == PageItem::Type::Text) {
                o.append_attribute("font") = it.font.Family.toUtf8().constData();
                o.append_attribute("size") = it.font.Size;
                o.append_attribute("bold") = it.font.Bold;
                o.text() = it.text.toUtf8().constData();
            }
        }
    }
    std::ostringstream os;
    doc.save(os, "  ", pugi::format_default, pugi::encoding_utf8);
    WriteAll(path, QByteArray::fromStdString(os.str()));
}

QStringList ImageFileNames(const QString& path, int pages)
{
    QStringList out;
    const QFileInfo fi(path);
    for (int i = 1; i <= pages; ++i)
        out << (i == 1 ? path : fi.dir().filePath(QString("%1_%2.%3").arg(fi.completeBaseName()).arg(i).arg(fi.suffix())));
    return out;
}

QStringList ExportImages(const PreparedReport& report, const QString& path, double dpi, const char* format)
{
    const QStringList names = ImageFileNames(path, report.PageCount());
    // An explicit format wins over the file suffix. The suffix is upper-cased, so jpeg and JPEG
    // both end up as JPG.
    QByteArray fmt = format ? QByteArray(format) : QFileInfo(path).suffix().toUpper().toLatin1();
    if (fmt == "JPEG") fmt = "JPG";
    for (int i = 0; i < report.PageCount(); ++i) {
        // Each page is committed on its own. If page 3 fails, pages 1 and 2 are already in place
        // and stay there.
        QSaveFile f(names[i]);
        OpenSave(f);
        if (!RenderPage(report.Pages[size_t(i)], dpi).save(&f, fmt.constData())) WriteFailed(names[i], "imagem");
        Commit(f);
    }
    return names;
}

} // namespace report
