/*
 * Builds, writes and reads back a report file that a browser shows by itself. The file is the
 * viewer, the pages and the trailer, in that order. The viewer leaves the head element open and
 * the pages part closes it, so neither is a whole document alone. Reading works from the end: the
 * trailer gives the viewer's size, which is the offset where the pages begin.
 */
#include "SelfPrint.h"
#include "XlsxBook.h"
#include "Export.h"
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstdint>

namespace report {

namespace {

constexpr char prologue[] =
    "<!DOCTYPE html>\n"
    "<html>\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
    "style-src 'unsafe-inline'\">\n"
    "<style>\n"
    "@media screen { body { background: #808080; margin: 0; padding: 4mm 0; }\n"
    "  div.page { margin: 0 auto 4mm auto; box-shadow: 0 0 2mm #404040; } }\n"
    "@media print { body { margin: 0; background: #ffffff; }\n"
    "  div.page { margin: 0 !important; page-break-after: always; break-after: page; } }\n"
    "</style>\n";
// Leaves out the literal's terminating zero, which must not reach the file.
constexpr std::uint32_t prologueSize = sizeof(prologue) - 1;

// The viewer's size travels in the comment the trailer sits in: none of its bytes may end it.
constexpr bool FitsInComment(std::uint32_t n)
{
    // The bytes as the trailer stores them, lowest first. A size of 11565 (0x2D2D) puts two
    // hyphens side by side and is refused; so is 830 (0x033E), whose lowest byte is the > sign.
    const unsigned char b[4] = {static_cast<unsigned char>(n & 0xFF), static_cast<unsigned char>((n >> 8) & 0xFF),
                          static_cast<unsigned char>((n >> 16) & 0xFF), static_cast<unsigned char>((n >> 24) & 0xFF)};
    for (int i = 0; i < 4; ++i) {
        if (b[i] == '>')
            return false;
        if (i > 0 && b[i] == '-' && b[i - 1] == '-')
            return false;
    }
    return true;
}
static_assert(FitsInComment(prologueSize), "the viewer's size would close the trailer's comment");

const char signature[] = "@SELF";
constexpr int trailerSize = 10;

// QString::number ignores the locale, so CSS gets a decimal point: 210 gives 210.00mm.
QString PageMm(double v) { return QString::number(v, 'f', 2) + "mm"; }

} // namespace

QByteArray SelfPrintViewer() { return QByteArray(prologue, prologueSize); }

QByteArray SelfPrintPages(const PreparedReport& report)
{
    QByteArray r;
    r += "<title>" + report.Title.toHtmlEscaped().toUtf8() + "</title>\n";
    // Without pages there is no size to state and the body stays empty.
    if (!report.Pages.empty()) {
        const QSizeF t = report.Pages.front().size;
        r += "<style>@page { size: " + PageMm(t.width()).toUtf8() + " " + PageMm(t.height()).toUtf8() + "; margin: 0; }</style>\n";
    }
    r += "</head><body>\n";
    for (const Page& p : report.Pages)
        r += HtmlPageMarkup(p) + "\n";
    r += "</body></html><!--";
    return r;
}

void SaveSelfPrintFile(const QByteArray& viewer, const QString& target, const QByteArray& pages)
{
    QByteArray trailer(signature, 6);   // "@SELF" and its zero byte
    char n[4];
    qToLittleEndian<quint32>(quint32(viewer.size()), n);
    trailer += QByteArray(n, 4);
    // The target is replaced only by commit; a failed or short write before it leaves the old file
    // in place.
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(viewer) != viewer.size() || f.write(pages) != pages.size() ||
        f.write(trailer) != trailer.size() || !f.commit())
        throw EReportError(QString("Não foi possível gravar o arquivo %1: %2.").arg(target, f.errorString()));
}

QByteArray ReadSelfPrintFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EReportError(QString("Não foi possível ler o arquivo %1: %2.").arg(path, f.errorString()));
    const QByteArray bytes = f.readAll();
    if (bytes.size() < trailerSize || bytes.mid(bytes.size() - trailerSize, 6) != QByteArray(signature, 6))
        throw EReportError(QString("O arquivo %1 não é um relatório auto-imprimível.").arg(path));
    const quint32 n = qFromLittleEndian<quint32>(bytes.constData() + bytes.size() - 4);
    // A viewer size that reaches into the trailer is refused; one that ends right at it means no
    // page bytes.
    if (qint64(n) > bytes.size() - trailerSize)
        throw EReportError(QString("O arquivo %1 não é um relatório auto-imprimível.").arg(path));
    // In a file of 5000 bytes with a viewer of 900, these are the 4090 bytes from offset 900.
    return bytes.mid(n, bytes.size() - trailerSize - n);
}

} // namespace report
