#pragma once
// A prepared report: its pages as display lists in millimetres, made once by Report::Prepare and replayed
// by the preview, the printers and every export (what the preview shows is what prints).
#include "Units.h"
#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>
#include <type_traits>
#include <vector>
#include <QColor>
#include <QSizeF>
#include <QStringList>

namespace report {

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };
enum FrameSide { fsLeft = 1, fsTop = 2, fsRight = 4, fsBottom = 8, fsAll = 15 };

// One thing drawn on a page.
struct PageItem {
    enum class Type { Text, Rect, Line, Image, Bars, Html, Picture };
    Type type = Type::Text;
    QRectF rect;                 // mm, from the page's top-left corner
    QString text;                // Text: the lines already broken ("\n"); Html: the document; Bars: readable text
    FontSpec font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    QColor background;           // invalid = transparent
    QColor frameColor = Qt::black;
    int frameSides = 0;
    double frameWidth = 0.2;     // mm
    QColor penColor = Qt::black; // shapes
    double penWidth = 0.2;
    QImage image;                // Image
    bool keepAspect = true, center = false, stretch = true;
    QVector<QRectF> bars;        // Bars: rectangles in mm relative to rect's corner
    // Picture: recorded in mm units; shared and absent from every other item (a picture device is costly to make)
    std::shared_ptr<const QPicture> picture;
    bool clip = true;
    // Where it came from (for the text, CSV and spreadsheet exports and the XML dump).
    QString bandName, objectName, objectKind;
    int bandKind = 0;
    int line = 0;                // printed band instance (one per band print on the page)
    bool numeric = false;        // Text holding a number (spreadsheet export)
    double number = 0;
    QString numberFormat;        // the number's display mask, for the spreadsheet
};

// Pages hold hundreds of thousands of items: a vector that grows must move them, never copy them.
static_assert(std::is_nothrow_move_constructible_v<PageItem>);

struct Page {
    QSizeF size;                 // mm
    std::vector<PageItem> items;
};

class PreparedReport {
public:
    QString Title;
    QString Author, Subject;
    std::vector<Page> Pages;
    int PageCount() const { return int(Pages.size()); }
    bool Finished = false;       // false while still being prepared
    // Replaces every total-page placeholder with the count (done when the last page is ready).
    void FillTotalPages();
    // Texts of every item of a page, top to bottom and left to right (a test and export aid).
    QStringList PageTexts(int page) const;

    // The engine's own container: saved and opened again; a file that is not one raises EReportError.
    void Save(const QString& path) const;
    static PreparedReport Open(const QString& path);
};

// The text that stands for the page total until the last page is known.
QString TotalPagesPlaceholder();

} // namespace report
