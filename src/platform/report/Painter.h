#pragma once
// The one page painter: draws a prepared page on any paint device (PDF writer, printer, preview image),
// in millimetre coordinates. Nothing is drawn differently for the screen.
#include "Prepared.h"
#include <QImage>
#include <QPainter>

namespace report {

// Draws the page with its top-left corner at the painter's origin; pxPerMm is the device's pixels per mm.
// With outlines, plain texts are filled glyph shapes (no font reaches the device; rich text and recorded
// pictures keep theirs).
void PaintPage(QPainter& painter, const Page& page, double pxPerMm, bool outlines = false);
// The page as an image at a resolution (dots per inch), white background.
QImage RenderPage(const Page& page, double dpi);

} // namespace report
