/*
 * Turns the source of a rich text into HTML and measures the height that HTML takes.
 * RichTextToHtml picks the path: RTF goes to ConvertRtfToHtml, which asks the office and remembers
 * the answer; when that comes back empty, a small scanner extracts the words and they are wrapped
 * as plain text. HtmlHeightMm lays the HTML out off screen.
 */
#include "RichText.h"
#include "Trace.h"
#include "platform/os/Office.h"
#include <QHash>
#include <QSet>
#include <QTextDocument>
#include <QString>
#include <exception>

namespace report {

namespace {

// What a reader sees of an RTF text without its formatting, for when the office cannot convert it: the words
// and line breaks, without the font, colour and style tables. Not an RTF reader: only the fallback's text.
QString RtfPlainText(const QString& rtf)
{
    // Groups that open with these words hold tables, metadata or pictures. fldinst is only the
    // code of a field; its result sits in another group and is kept.
    static const QSet<QString> ignoradas{"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                          "headerl", "headerr", "footerl", "footerr", "listtable",
                                          "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
                                          "colorschememapping", "latentstyles", "datastore", "filetbl", "revtbl",
                                          "object", "fldinst"};
    QString out;
    // per open group: skipped (a destination nobody reads) and the fallback characters after \uN
    struct Grupo { bool pula = false; int uc = 1; };
    // The first entry stands for the text outside all groups and is never popped, so last() stays
    // valid even with surplus closing braces.
    QList<Grupo> pilha{Grupo{}};
    int pularChars = 0;
    const int n = int(rtf.size());
    auto emite = [&](QChar c) {
        if (pularChars > 0) { --pularChars; return; }
        if (!pilha.last().pula) out += c;
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = rtf[i];
        // A group starts with its parent's state, so whatever is nested in a skipped group is
        // skipped too; the closing brace brings the outer state back.
        if (c == '{') { pilha.append(pilha.last()); continue; }
        if (c == '}') { if (pilha.size() > 1) pilha.removeLast(); continue; }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') { emite(c); continue; }
        if (++i >= n) break;
        const QChar d = rtf[i];
        if (d == '\\' || d == '{' || d == '}') { emite(d); continue; }
        if (d == '*') { pilha.last().pula = true; continue; }
        if (d == '\'') {
            bool ok = false;
            const int byte = rtf.mid(i + 1, 2).toInt(&ok, 16);
            i += 2;
            if (ok) emite(QChar(byte));
            continue;
        }
        if (d == '~') { emite(QChar(0xa0)); continue; }
        if (!d.isLetter()) continue;   // \- \_ \: and the like
        int j = i;
        while (j < n && rtf[j].isLetter()) ++j;
        const QString palavra = rtf.mid(i, j - i);
        int k = j;
        if (k < n && (rtf[k] == '-' || rtf[k].isDigit())) {
            ++k;
            while (k < n && rtf[k].isDigit()) ++k;
        }
        const QString numero = rtf.mid(j, k - j);
        // One blank after a control word belongs to it. i is left on the last character consumed,
        // since the loop adds one: "\par Fim" stops at the blank, "\b0\i" at the 0.
        i = (k < n && rtf[k] == ' ') ? k : k - 1;
        if (ignoradas.contains(palavra)) pilha.last().pula = true;
        else if (palavra == "par" || palavra == "line" || palavra == "sect" || palavra == "page" || palavra == "row")
            emite('\n');
        else if (palavra == "tab" || palavra == "cell") emite('\t');
        else if (palavra == "uc") pilha.last().uc = numero.toInt();
        else if (palavra == "u") {
            int cp = numero.toInt();
            // RTF writes code units above 32767 as negative numbers: -4051 becomes 61485.
            if (cp < 0) cp += 65536;
            emite(QChar(cp));
            pularChars = pilha.last().uc;
        }
    }
    while (out.endsWith('\n')) out.chop(1);
    return out;
}

} // namespace

QString ConvertRtfToHtml(const QString& rtf)
{
    static QHash<QString, QString> cache;
    if (auto it = cache.constFind(rtf); it != cache.constEnd()) return *it;
    QString html;
    try {
        html = os::OfficeConvert(rtf, "rtf", "html");
    } catch (const std::exception& e) {
        Trace("Texto RTF não convertido (" + QString::fromUtf8(e.what()) + ").");
    }
    // The empty result of a failure is stored too, so the same RTF is neither sent again nor
    // traced twice.
    cache.insert(rtf, html);
    return html;
}

QString RichTextToHtml(const QString& source, RichFormat format, const FontSpec& font)
{
    if (format == RichFormat::Rtf || source.startsWith("{\\rtf")) {
        const QString html = ConvertRtfToHtml(source);
        return html.isEmpty() ? RichTextToHtml(RtfPlainText(source), RichFormat::Plain, font) : html;
    }
    const QString style = QString("font-family:'%1'; font-size:%2pt; color:%3;")
                              .arg(DrawnFamily(font.Family)).arg(font.Size).arg(font.Color.name());
    if (format == RichFormat::Plain) {
        QString t = source.toHtmlEscaped();
        // CR LF goes first, or it would count as two line breaks.
        t.replace("\r\n", "\n").replace('\r', '\n');
        // Both values go in with one arg call, so a "%2" inside the text is not taken for a
        // placeholder.
        return QString("<div style=\"%1 white-space:pre-wrap\">%2</div>").arg(style, t);
    }
    return QString("<div style=\"%1\">%2</div>").arg(style, source);
}

QString RtfToPlainText(const QString& rtf) { return RtfPlainText(rtf); }

double HtmlHeightMm(const QString& html, double widthMm)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(MmToPx(widthMm));
    return PxToMm(doc.size().height());
}

} // namespace report
