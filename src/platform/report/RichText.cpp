#include "RichText.h"
#include "Trace.h"
#include "platform/os/Process.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QIODevice>
#include <QString>

namespace report {

namespace {
QString ConvertRtf(const QString& rtf)
{
    static QHash<QString, QString> cache;
    if (auto it = cache.constFind(rtf); it != cache.constEnd()) return *it;
    const QString office = os::FindProgram("soffice");
    QString html;
    if (office.isEmpty()) {
        Trace("Texto RTF não convertido: LibreOffice não encontrado.");
    } else {
        QTemporaryDir dir;
        QFile in(dir.filePath("texto.rtf"));
        if (in.open(QIODevice::WriteOnly)) {
            in.write(rtf.toLatin1());
            in.close();
            const auto r = os::RunAndWait(office, {"--headless", "--convert-to", "html", "--outdir", dir.path(),
                                                   in.fileName()}, 60000);
            QFile out(dir.filePath("texto.html"));
            if (out.open(QIODevice::ReadOnly)) html = QString::fromUtf8(out.readAll());
            else Trace("Texto RTF não convertido pelo LibreOffice.");
            (void)r;
        }
    }
    cache.insert(rtf, html);
    return html;
}
} // namespace

QString RichTextToHtml(const QString& source, RichFormat format, const FontSpec& font)
{
    if (format == RichFormat::Rtf || source.startsWith("{\\rtf")) return ConvertRtf(source);
    const QString style = QString("font-family:'%1'; font-size:%2pt; color:%3;")
                              .arg(DrawnFamily(font.Family)).arg(font.Size).arg(font.Color.name());
    if (format == RichFormat::Plain) {
        QString t = source.toHtmlEscaped();
        t.replace("\r\n", "\n").replace('\r', '\n');
        return QString("<div style=\"%1 white-space:pre-wrap\">%2</div>").arg(style, t);
    }
    return QString("<div style=\"%1\">%2</div>").arg(style, source);
}

double HtmlHeightMm(const QString& html, double widthMm)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(MmToPx(widthMm));
    return PxToMm(doc.size().height());
}

} // namespace report
