/*
 * Fixed tables turn the names used in layouts into paper sizes, colours and drawn font families.
 * ColorToName writes text that ColorFromName can read back. FontSpec::ToQFont goes through
 * DrawnFamily and remembers one finished font per thread.
 */
#include "Units.h"
#include "XlsxBook.h"
#include <QHash>
#include <QChar>
#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QRgb>
#include <QSizeF>
#include <QString>

namespace report {

QSizeF PaperSize(const QString& name)
{
    // Width comes before height, both portrait; a landscape page has to swap them itself.
    static const struct { const char* name; double w, h; } papers[] = {
        {"A4", 210, 297}, {"A3", 297, 420}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
        {"Executive", 184.15, 266.7}, {"B5", 182, 257},
    };
    for (const auto& p : papers)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return {p.w, p.h};
    // A default QSizeF is -1 x -1, so isValid() is false for an unknown paper.
    return {};
}

namespace {
// Values are in 0xRRGGBB order. ColorToName reads the first sixteen entries by index, so a new
// colour must go after them.
struct NamedColor { const char* name; QRgb rgb; };
// The sixteen standard colours, then the system colours as a default desktop paints them.
const NamedColor kColors[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x800000}, {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080}, {"clPurple", 0x800080}, {"clTeal", 0x008080}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0xFF0000}, {"clLime", 0x00FF00}, {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0}, {"clMedGray", 0xA0A0A4},
    {"clWindowText", 0x000000}, {"clWindow", 0xFFFFFF}, {"clBtnFace", 0xF0F0F0}, {"clBtnText", 0x000000},
    {"clBtnShadow", 0xA0A0A0}, {"clBtnHighlight", 0xFFFFFF}, {"clHighlight", 0x0078D7},
    {"clHighlightText", 0xFFFFFF}, {"clGrayText", 0x6D6D6D}, {"clInfoBk", 0xFFFFE1}, {"clInfoText", 0x000000},
    {"clMenu", 0xF0F0F0}, {"clMenuText", 0x000000}, {"clCaptionText", 0x000000}, {"clActiveCaption", 0x99B4D1},
    {"clInactiveCaption", 0xBFCDDB}, {"clAppWorkSpace", 0xABABAB}, {"clBackground", 0x000000},
    {"cl3DDkShadow", 0x696969}, {"cl3DLight", 0xE3E3E3},
};
} // namespace

QColor ColorFromName(const QString& name)
{
    const QString n = name.trimmed();
    if (n.startsWith('$') || n.startsWith("0x", Qt::CaseInsensitive)) {
        bool ok = false;
        // The digits are blue, green, red: "$000000FF" puts 0xFF in the low byte and gives pure
        // red. Text that does not parse falls through to the names and ends in the exception.
        const uint v = n.mid(n.startsWith('$') ? 1 : 2).toUInt(&ok, 16);
        if (ok)
            return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }
    for (const auto& c : kColors)
        if (n.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(c.rgb);
    throw EReportError(QString("Cor desconhecida: %1.").arg(name));
}

QString ColorToName(const QColor& color)
{
    // The table's entries have no alpha bits, while rgb() sets them, so they are masked off before
    // comparing.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    // Just the standard sixteen are tried, so 0xF0F0F0 is written as "$00F0F0F0" and not as a
    // system colour.
    for (int i = 0; i < 16; ++i)
        if (kColors[i].rgb == rgb)
            return kColors[i].name;
    // Red 0x12, green 0x34 and blue 0x56 give "$00563412"; the zero fill keeps each part two
    // digits wide.
    return QString("$00%1%2%3").arg(color.blue(), 2, 16, QChar('0')).arg(color.green(), 2, 16, QChar('0'))
        .arg(color.red(), 2, 16, QChar('0')).toUpper();
}

QString DrawnFamily(const QString& family)
{
    // Keys must be lower case, because the lookup lowers the name. A family not listed comes back
    // as given.
    static const QHash<QString, QString> map = {
        {"arial", "Liberation Sans"}, {"ms sans serif", "Liberation Sans"}, {"helvetica", "Liberation Sans"},
        {"tahoma", "Liberation Sans"}, {"verdana", "Liberation Sans"},
        {"courier new", "Liberation Mono"}, {"courier", "Liberation Mono"},
        {"times new roman", "Liberation Serif"}, {"times", "Liberation Serif"},
    };
    return map.value(family.trimmed().toLower(), family);
}

QFont FontSpec::ToQFont() const
{
    // the last fonts asked for are kept: pages ask for the same few again and again
    static thread_local FontSpec lastSpec;
    static thread_local QFont lastFont;
    // Needed because lastSpec starts as a default FontSpec and would match one before any font was
    // built.
    static thread_local bool have = false;
    // Color is left out because a QFont has none; operator== would miss whenever just the colour
    // differed. A new field that affects the font must be compared here too.
    if (have && lastSpec.Family == Family && lastSpec.Size == Size && lastSpec.Bold == Bold
        && lastSpec.Italic == Italic && lastSpec.Underline == Underline)
        return lastFont;
    QFont f(DrawnFamily(Family));
    // Qt requires a point size above zero, so zero or a negative size becomes 1 point.
    f.setPointSizeF(Size > 0 ? Size : 1);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setKerning(false);                 // widths as the layouts measured them
    f.setHintingPreference(QFont::PreferNoHinting);
    lastSpec = *this;
    lastFont = f;
    have = true;
    return f;
}

} // namespace report
