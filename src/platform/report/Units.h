#pragma once
// Units, paper, colours and fonts of the report engine. Every geometry is in millimetres (double).
#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

namespace report {

// Design pixels of 96 dpi, the unit the layouts write widths in (1 px = 25.4/96 mm).
constexpr double kMmPerInch = 25.4;
inline double PxToMm(double px, double dpi = 96.0) { return px * kMmPerInch / dpi; }
inline double MmToPx(double mm, double dpi = 96.0) { return mm * dpi / kMmPerInch; }
inline double PtToMm(double pt) { return pt * kMmPerInch / 72.0; }
inline double MmToPt(double mm) { return mm * 72.0 / kMmPerInch; }

// A paper by name ("A4", "Letter", "Legal", "A3", "A5"; case-insensitive), portrait, in mm; invalid size when unknown.
QSizeF PaperSize(const QString& name);

// The component framework's colour names ("clBlack", "clSilver", "clWindowText", …) and "$00BBGGRR".
// An unknown name raises EReportError naming it.
QColor ColorFromName(const QString& name);
// The standard name when the colour has one, else "$00BBGGRR".
QString ColorToName(const QColor& color);

// A font as the layouts give it: the family is kept as written and substituted when drawn.
struct FontSpec {
    QString Family = QStringLiteral("Arial");   // static text: a default font costs no allocation
    double Size = 10;          // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
    void SetSizePixels(double px) { Size = px * 72.0 / 96.0; }   // pixels of 96 dpi
    QFont ToQFont() const;     // with the drawn family (Arial -> Liberation Sans, …)
    bool operator==(const FontSpec&) const = default;
};
// The family a layout's family name is drawn with (metric-compatible substitutes).
QString DrawnFamily(const QString& family);

} // namespace report
