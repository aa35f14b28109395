/*
 * Stores a prepared report in a binary file and loads it back, fills in the page total and lists a
 * page's texts. Save writes a signature, a version, the titles and then the pages with their items
 * as one flat stream of values. Open reads the same values in the same order, since nothing in the
 * file names them. A file that cannot be opened, written or understood raises EReportError.
 */
#include "Prepared.h"
#include "XlsxBook.h"
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <QChar>
#include <QIODevice>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <vector>
#include <utility>
#include <cmath>

namespace report {

// The control characters on both sides keep the tag from matching ordinary report text.
QString TotalPagesPlaceholder() { return QString(QChar(0x1)) + "TP" + QChar(0x1); }

// Run when the last page exists, as the number is the size of Pages at that moment. A second call
// finds no placeholder left and keeps the first number.
void PreparedReport::FillTotalPages()
{
    const QString tag = TotalPagesPlaceholder(), n = QString::number(Pages.size());
    for (Page& p : Pages)
        for (PageItem& it : p.items)
            if (it.text.contains(tag)) it.text.replace(tag, n);
}

QStringList PreparedReport::PageTexts(int page) const
{
    QStringList out;
    // Pages count from 0 here, while PreviewWidget counts from 1; a number out of range gives an
    // empty list.
    if (page < 0 || page >= PageCount()) return out;
    std::vector<const PageItem*> items;
    for (const PageItem& it : Pages[size_t(page)].items)
        if (it.type == PageItem::Type::Text) items.push_back(&it);
    std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) {
        if (std::abs(a->rect.top() - b->rect.top()) > 0.5) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    for (const PageItem* it : items) out << it->text;
    return out;
}

namespace {
const char kMagic[] = "MOR3RELPREP";
// Has to change with the order or types of the fields in Save and Open, as Open refuses any other
// number.
constexpr qint32 kVersion = 1;

QDataStream& operator<<(QDataStream& s, const FontSpec& f)
{
    return s << f.Family << f.Size << f.Bold << f.Italic << f.Underline << f.Color;
}
QDataStream& operator>>(QDataStream& s, FontSpec& f)
{
    return s >> f.Family >> f.Size >> f.Bold >> f.Italic >> f.Underline >> f.Color;
}
} // namespace

void PreparedReport::Save(const QString& path) const
{
    // The data goes to a temporary file that replaces the target in commit, so a failed save
    // leaves an earlier file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EReportError(QString("Não foi possível gravar o arquivo %1: %2.").arg(path, file.errorString()));
    QDataStream s(&file);
    // Pins the encoding of the Qt types, so that a newer Qt still writes the same layout; Open
    // must set the same version.
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData(kMagic, int(sizeof kMagic));
    s << kVersion << Title << Author << Subject << qint32(Pages.size());
    for (const Page& p : Pages) {
        s << p.size << qint32(p.items.size());
        for (const PageItem& it : p.items) {
            // Enums go out as 32-bit integers and a missing picture as an empty one, so each item
            // has the same fields and Open needs no flags.
            s << qint32(it.type) << it.rect << it.text << it.font << qint32(it.hAlign) << qint32(it.vAlign)
              << it.background << it.frameColor << qint32(it.frameSides) << it.frameWidth << it.penColor
              << it.penWidth << it.image << it.keepAspect << it.center << it.stretch << it.bars
              << (it.picture ? *it.picture : QPicture())
              << it.clip << it.bandName << it.objectName << it.objectKind << qint32(it.bandKind) << qint32(it.line)
              << it.numeric << it.number << it.numberFormat;
        }
    }
    if (!file.commit())
        throw EReportError(QString("Não foi possível gravar o arquivo %1: %2.").arg(path, file.errorString()));
}

PreparedReport PreparedReport::Open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QString("Não foi possível abrir o arquivo %1: %2.").arg(path, file.errorString()));
    QDataStream s(&file);
    s.setVersion(QDataStream::Qt_6_0);
    char magic[sizeof kMagic] = {};
    qint32 version = 0;
    if (s.readRawData(magic, int(sizeof magic)) != int(sizeof magic) || memcmp(magic, kMagic, sizeof magic) != 0)
        throw EReportError(QString("O arquivo %1 não é um relatório preparado.").arg(path));
    s >> version;
    if (version != kVersion)
        throw EReportError(QString("O arquivo %1 não é um relatório preparado.").arg(path));
    PreparedReport r;
    qint32 pages = 0;
    s >> r.Title >> r.Author >> r.Subject >> pages;
    // The status check ends the loop when the data runs out, whatever count the file gives; the
    // check after the loops then raises the error.
    for (qint32 i = 0; i < pages && s.status() == QDataStream::Ok; ++i) {
        Page p;
        qint32 n = 0;
        s >> p.size >> n;
        for (qint32 k = 0; k < n && s.status() == QDataStream::Ok; ++k) {
            PageItem it;
            QPicture picture;
            qint32 type, ha, va, sides, bandKind, line;
            s >> type >> it.rect >> it.text >> it.font >> ha >> va >> it.background >> it.frameColor >> sides
              >> it.frameWidth >> it.penColor >> it.penWidth >> it.image >> it.keepAspect >> it.center >> it.stretch
              >> it.bars >> picture >> it.clip >> it.bandName >> it.objectName >> it.objectKind >> bandKind >> line
              >> it.numeric >> it.number >> it.numberFormat;
            it.type = PageItem::Type(type);
            // Save wrote an empty picture for items without one; leaving it out here keeps their
            // pointer null.
            if (it.type == PageItem::Type::Picture) it.picture = std::make_shared<const QPicture>(picture);
            it.hAlign = HAlign(ha);
            it.vAlign = VAlign(va);
            it.frameSides = sides;
            it.bandKind = bandKind;
            it.line = line;
            p.items.push_back(std::move(it));
        }
        r.Pages.push_back(std::move(p));
    }
    if (s.status() != QDataStream::Ok)
        throw EReportError(QString("O arquivo %1 não é um relatório preparado.").arg(path));
    // Not stored in the file; the preview enables printing, saving and sending by it.
    r.Finished = true;
    return r;
}

} // namespace report
