/*
 * Turns a page's items, kept in millimetres, into QPainter calls at k device pixels per
 * millimetre. PaintPage walks the items in list order, so a later item is drawn over an earlier
 * one, and hands text, images and frames to the helpers before it. A TextState travels through the
 * loop so that a run of plain texts sets the font and pen once; code that touches either in
 * between has to clear its valid flag. RenderPage runs the same painter on a white QImage.
 */
#include "Painter.h"
#include "Report.h"
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace report {

namespace {

// Lines are centred on the rectangle's edges and never thinner than half a pixel: 0.2 mm at 48 dpi
// is about 0.38 pixels and is raised to 0.5. The sides are FrameSide bits, so 5 draws left and
// right.
void DrawFrame(QPainter& p, const QRectF& r, int sides, const QColor& color, double width, double k)
{
    if (!sides) return;
    p.setPen(QPen(color, std::max(0.5, width * k), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    if (sides & fsLeft) p.drawLine(r.topLeft(), r.bottomLeft());
    if (sides & fsTop) p.drawLine(r.topLeft(), r.topRight());
    if (sides & fsRight) p.drawLine(r.topRight(), r.bottomRight());
    if (sides & fsBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
}

// The painter's font and pen change only when the item's differ from the last one drawn.
struct TextState {
    FontSpec font;
    bool valid = false;
    bool outlines = false;
    QFont deviceFont;            // outlines: the font at the device's resolution
};

// The point is the left end of the baseline, not the top of the line. The outline branch fills
// with the colour held in state, so DrawText refreshes state before calling.
void Write(QPainter& p, const QPointF& at, const QString& text, const TextState& state)
{
    if (!state.outlines) {
        p.drawText(at, text);
        return;
    }
    QPainterPath path;
    path.addText(at, state.deviceFont, text);
    p.fillPath(path, state.font.Color);
}

void DrawText(QPainter& p, const PageItem& it, const QRectF& r, double k, TextState& state)
{
    if (!state.valid || !(state.font == it.font)) {
        p.setFont(it.font.ToQFont());
        p.setPen(it.font.Color);
        state.font = it.font;
        state.valid = true;
        // QPainterPath::addText knows no paint device, so the font itself has to carry the
        // resolution or the glyph shapes would have the wrong size.
        if (state.outlines) state.deviceFont = QFont(it.font.ToQFont(), p.device());
    }
    const double lh = LineHeightMm(it.font) * k, asc = AscentMm(it.font) * k;
    if (!it.text.contains('\n') && it.hAlign == HAlign::Left && it.vAlign == VAlign::Top) {
        Write(p, QPointF(r.left(), r.top() + asc), it.text, state);
        return;
    }
    const QStringList lines = it.text.split('\n');
    // Three 4 mm lines in a 20 mm box start 4 mm down when centred and 8 mm down at the bottom.
    // Lines taller than the box make the offset negative and start above it.
    const double total = lh * double(lines.size());
    double y = r.top();
    if (it.vAlign == VAlign::Center) y += (r.height() - total) / 2;
    else if (it.vAlign == VAlign::Bottom) y += r.height() - total;
    for (const QString& line : lines) {
        double x = r.left();
        if (it.hAlign == HAlign::Right || it.hAlign == HAlign::Center) {
            const double w = TextWidthMm(line, it.font) * k;
            x = it.hAlign == HAlign::Right ? r.right() - w : r.left() + (r.width() - w) / 2;
        }
        Write(p, QPointF(x, y + asc), line, state);
        y += lh;
    }
}

void DrawImage(QPainter& p, const PageItem& it, const QRectF& r)
{
    if (it.image.isNull()) return;
    QRectF target = r;
    const QSizeF is = it.image.size();
    if (!it.stretch) {
        // An unstretched image counts as 96 pixels to the inch: 96 image pixels cover 300 device
        // pixels at 300 dpi. The scale comes from the device, not from k.
        const double pxPerDesignPx = p.device()->logicalDpiX() / 96.0;
        target.setSize(is * pxPerDesignPx);
    } else if (it.keepAspect) {
        target.setSize(is.scaled(r.size(), Qt::KeepAspectRatio));
    }
    if (it.center) target.moveCenter(r.center());
    else target.moveTopLeft(r.topLeft());
    p.drawImage(target, it.image);
}

} // namespace

void PaintPage(QPainter& p, const Page& page, double k, bool outlines)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF pageRect(0, 0, page.size.width() * k, page.size.height() * k);
    TextState text;
    text.outlines = outlines;
    for (const PageItem& it : page.items) {
        const QRectF r(it.rect.left() * k, it.rect.top() * k, it.rect.width() * k, it.rect.height() * k);
        if (r.right() < 0 || r.bottom() < 0 || r.left() > pageRect.right() || r.top() > pageRect.bottom()) continue;
        // Half of a stroke's width lies outside the rectangle, and a straight line's rectangle may
        // have no height, so clipping would eat into lines and boxes. Their clip flag is ignored,
        // as is that of bars.
        const bool clip = it.clip && it.type != PageItem::Type::Line && it.type != PageItem::Type::Bars
                          && it.type != PageItem::Type::Rect;
        const bool own = clip || it.type == PageItem::Type::Html || it.type == PageItem::Type::Picture
                         || it.type == PageItem::Type::Bars;
        if (own) {
            p.save();
            text.valid = false;
        }
        if (clip) p.setClipRect(r.adjusted(-0.5, -0.5, 0.5, 0.5).intersected(pageRect));
        switch (it.type) {
        case PageItem::Type::Text:
            if (it.background.isValid()) p.fillRect(r, it.background);
            DrawText(p, it, r, k, text);
            break;
        case PageItem::Type::Rect:
            p.setPen(it.penWidth > 0 ? QPen(it.penColor, std::max(0.5, it.penWidth * k)) : QPen(Qt::NoPen));
            p.setBrush(it.background.isValid() ? QBrush(it.background) : QBrush(Qt::NoBrush));
            if (it.text == "ellipse") p.drawEllipse(r);
            else p.drawRect(r);
            break;
        case PageItem::Type::Line:
            p.setPen(QPen(it.penColor, std::max(0.5, it.penWidth * k), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Type::Image:
            DrawImage(p, it, r);
            break;
        case PageItem::Type::Bars:
            p.setPen(Qt::NoPen);
            // Smoothed edges would turn the bar borders grey; the restore below brings smoothing
            // back.
            p.setRenderHint(QPainter::Antialiasing, false);
            for (const QRectF& b : it.bars)
                p.fillRect(QRectF(r.left() + b.left() * k, r.top() + b.top() * k, b.width() * k, b.height() * k), Qt::black);
            break;
        case PageItem::Type::Html: {
            if (it.background.isValid()) p.fillRect(r, it.background);
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setHtml(it.text);
            doc.setTextWidth(MmToPx(it.rect.width()));
            p.translate(r.topLeft());
            // The document is laid out in 96 dpi pixels and scaled afterwards, so its text width
            // does not depend on k; at 300 dpi s is 3.125.
            const double s = k * kMmPerInch / 96.0;
            p.scale(s, s);
            doc.drawContents(&p, QRectF(0, 0, MmToPx(it.rect.width()), MmToPx(it.rect.height())));
            break;
        }
        case PageItem::Type::Picture:
            if (!it.picture) break;
            p.translate(r.topLeft());
            p.scale(k, k);
            p.drawPicture(0, 0, *it.picture);
            break;
        }
        DrawFrame(p, r, it.frameSides, it.frameColor, it.frameWidth, k);
        // A bare text leaves the font and pen as DrawText set them. After another item they may
        // differ, so the next text must set them again.
        if (it.type != PageItem::Type::Text || it.frameSides || it.background.isValid()) text.valid = false;
        if (own) {
            p.restore();
            // The restore brought back the font and pen from before the save, so what state
            // remembers is no longer on the painter.
            text.valid = false;
        }
    }
    p.restore();
}

QImage RenderPage(const Page& page, double dpi)
{
    const double k = dpi / kMmPerInch;
    if (page.size.width() * k < 1 || page.size.height() * k < 1) return {};
    QImage img(int(page.size.width() * k + 0.5), int(page.size.height() * k + 0.5), QImage::Format_RGB32);
    // Set before painting, because DrawImage sizes unstretched images by the device's resolution,
    // and a font in points depends on it too.
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    img.fill(Qt::white);
    QPainter p(&img);
    PaintPage(p, page, k);
    p.end();
    return img;
}

} // namespace report
