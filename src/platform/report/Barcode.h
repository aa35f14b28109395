#pragma once
// Bar codes through zint, as filled rectangles in millimetres (sharp in the PDF and on paper).
#include "Report.h"
#include <QRectF>
#include <QString>
#include <QVector>

namespace report {

struct BarcodeShape {
    QVector<QRectF> bars;      // mm, relative to the object's corner
    double barsHeight = 0;     // mm taken by the bars (the readable text goes below)
    QString error;             // zint's reason when the value cannot be encoded (no bars then)
};

// Encodes `data` into bars that fit width × height mm (a module of moduleWidth mm when > 0, else the
// widest module that fits). Code 128 by default; EAN-13/EAN-8 take the value with or without its check digit.
BarcodeShape EncodeBarcode(BarcodeKind kind, const QString& data, double width, double height,
                           double moduleWidth = 0);

} // namespace report
