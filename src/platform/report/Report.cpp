/*
 * Builds and edits the definition of a report: bands that own printable objects, the data sets and
 * variables they refer to by name, and the text measuring their layout rests on. Bands and objects
 * can be set through typed members or through named properties, which tables of getters and
 * setters map onto those same members. A band must be added to a report before its links to other
 * bands can be set by name, because they are looked up among the bands already there. The
 * measuring functions share font metrics cached per thread, at a resolution independent of the
 * screen.
 */
#include "Report.h"
#include "XlsxBook.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QChar>
#include <QColor>
#include <QIODevice>
#include <QLatin1String>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <utility>

namespace report {

namespace {

// These tables are indexed by the numeric value of their enum, so their order must follow the
// enum's declaration. An entry inserted out of step would silently rename every kind after it.
const char* const kBandKinds[] = {"Title", "PageHeader", "ColumnHeader", "GroupHeader", "GroupFooter", "Detail",
                                  "SubDetail", "Child", "ColumnFooter", "Summary", "PageFooter", "Overlay"};
const char* const kObjectKinds[] = {"Label", "DataText", "Expression", "SystemData", "Memo", "RichText", "Image",
                                    "Shape", "Barcode", "Picture"};
const char* const kSystemKinds[] = {"PageNumber", "TotalPages", "Date", "Time", "DateTime", "RecordNumber",
                                    "RecordCount", "PageOfTotal"};
const char* const kShapeKinds[] = {"Rectangle", "Frame", "HorizontalLine", "VerticalLine", "Ellipse"};
const char* const kHAligns[] = {"Left", "Center", "Right", "Justify"};
const char* const kVAligns[] = {"Top", "Center", "Bottom"};
const char* const kRich[] = {"Html", "Plain", "Rtf"};
const char* const kSymbologies[] = {"Code128", "Ean13", "Ean8", "Code39", "Interleaved2of5", "QrCode"};

// A value outside the table gives an empty string instead of reading past its end.
template <size_t N> QString EnumName(const char* const (&names)[N], int v)
{
    return v >= 0 && size_t(v) < N ? QString::fromLatin1(names[size_t(v)]) : QString();
}
// Accepts a number or a name in any case. With kVAligns, 2, "2" and "bottom" all give 2, while 7
// or "Middle" match nothing and give the fallback.
template <size_t N> int EnumValue(const char* const (&names)[N], const QVariant& v, int fallback)
{
    bool ok = false;
    const int i = v.toInt(&ok);
    if (ok && i >= 0 && i < int(N)) return i;
    for (size_t k = 0; k < N; ++k)
        if (v.toString().compare(QLatin1String(names[k]), Qt::CaseInsensitive) == 0) return int(k);
    return fallback;
}

// An invalid colour means "none" and is written as an empty string; ColorOf turns the empty string
// back into an invalid colour, so the state survives a round trip.
QVariant ColorValue(const QColor& c) { return c.isValid() ? ColorToName(c) : QString(); }
QColor ColorOf(const QVariant& v) { return v.toString().isEmpty() ? QColor() : ColorFromName(v.toString()); }

// One named property of T: how to read it as a QVariant and how to write it back. The name is the
// public one and may differ from the member behind it, as "Color" does for Background.
template <class T> struct Prop {
    const char* name;
    std::function<QVariant(const T&)> get;
    std::function<void(T&, const QVariant&)> set;
};

// The lambdas are generic so that the same macros serve both the object table and the band table.
// M may be a nested member such as Font.Size.
#define P_NUM(N, M) {N, [](const auto& o) { return QVariant(o.M); }, [](auto& o, const QVariant& v) { o.M = v.toDouble(); }}
#define P_INT(N, M) {N, [](const auto& o) { return QVariant(o.M); }, [](auto& o, const QVariant& v) { o.M = v.toInt(); }}
#define P_BOOL(N, M) {N, [](const auto& o) { return QVariant(o.M); }, [](auto& o, const QVariant& v) { o.M = v.toBool(); }}
#define P_STR(N, M) {N, [](const auto& o) { return QVariant(o.M); }, [](auto& o, const QVariant& v) { o.M = v.toString(); }}
#define P_COLOR(N, M) {N, [](const auto& o) { return ColorValue(o.M); }, [](auto& o, const QVariant& v) { o.M = ColorOf(v); }}
// The current value is passed as the fallback, so an unknown name leaves the member as it was.
// Reading gives the name, not the number.
#define P_ENUM(N, M, T, NAMES) {N, [](const auto& o) { return QVariant(EnumName(NAMES, int(o.M))); }, \
    [](auto& o, const QVariant& v) { o.M = T(EnumValue(NAMES, v, int(o.M))); }}

// Built once, on first use, and shared by all objects. A new member becomes reachable by name only
// when it gets an entry here; until then its name would end up in Extra.
const std::vector<Prop<ReportObject>>& ObjectProps()
{
    static const std::vector<Prop<ReportObject>> props = {
        P_STR("Name", Name), P_INT("Tag", Tag), P_BOOL("Enabled", Enabled), P_BOOL("Visible", Visible),
        P_STR("PrintWhen", PrintWhen),
        P_NUM("Left", Left), P_NUM("Top", Top), P_NUM("Width", Width), P_NUM("Height", Height),
        P_STR("FontName", Font.Family), P_NUM("FontSize", Font.Size), P_BOOL("FontBold", Font.Bold),
        P_BOOL("FontItalic", Font.Italic), P_BOOL("FontUnderline", Font.Underline), P_COLOR("FontColor", Font.Color),
        P_COLOR("Color", Background), P_BOOL("Transparent", Transparent), P_COLOR("FrameColor", FrameColor),
        P_INT("FrameSides", FrameSides), P_NUM("FrameWidth", FrameWidth),
        P_ENUM("Alignment", Alignment, HAlign, kHAligns), P_ENUM("VerticalAlignment", VerticalAlignment, VAlign, kVAligns),
        P_BOOL("WordWrap", WordWrap), P_BOOL("AutoSize", AutoSize), P_BOOL("AutoStretch", AutoStretch),
        P_BOOL("Clip", Clip), P_BOOL("Truncate", Truncate), P_STR("Text", Text), P_STR("DataSet", DataSetName), P_STR("DataField", DataField),
        P_STR("Mask", Mask), P_STR("BoldWhen", BoldWhen), P_BOOL("ResetAfterPrint", ResetAfterPrint), P_BOOL("SuppressRepeated", SuppressRepeated),
        P_ENUM("System", System, SystemKind, kSystemKinds), P_ENUM("Shape", Shape, ShapeKind, kShapeKinds),
        P_NUM("PenWidth", PenWidth), P_COLOR("PenColor", PenColor), P_COLOR("Fill", Fill),
        P_ENUM("RichFormat", Rich, RichFormat, kRich), P_BOOL("Center", Center), P_BOOL("Stretch", Stretch),
        P_BOOL("KeepAspect", KeepAspect), P_ENUM("Symbology", Symbology, BarcodeKind, kSymbologies),
        P_BOOL("ShowText", ShowText), P_NUM("ModuleWidth", ModuleWidth),
        {"Picture", [](const ReportObject& o) {
             // The image travels as base64 text of a PNG, which is lossless and fits in a string
             // property. No picture is an empty string.
             if (o.Picture.isNull()) return QVariant(QString());
             QByteArray png;
             QBuffer b(&png);
             b.open(QIODevice::WriteOnly);
             o.Picture.save(&b, "PNG");
             return QVariant(QString::fromLatin1(png.toBase64()));
         },
         [](ReportObject& o, const QVariant& v) {
             // Text that does not decode to an image leaves a null picture, so setting an empty
             // string clears it.
             o.Picture = QImage::fromData(QByteArray::fromBase64(v.toString().toLatin1()));
         }},
    };
    return props;
}

// Footer, Master and Header are stored as pointers but read and written as band names. The name is
// resolved at the moment it is set, so the band it refers to must already be in the same report;
// an unknown name, or a band without an owner, clears the link. When loading a definition, add all
// the bands first and set the links afterwards.
const std::vector<Prop<Band>>& BandProps()
{
    static const std::vector<Prop<Band>> props = {
        P_STR("Name", Name), P_INT("Tag", Tag), P_BOOL("Enabled", Enabled), P_BOOL("Visible", Visible),
        P_STR("PrintWhen", PrintWhen), P_ENUM("Kind", Kind, BandKind, kBandKinds),
        P_NUM("Height", Height), P_COLOR("Color", Color), P_COLOR("FrameColor", FrameColor),
        P_INT("FrameSides", FrameSides), P_NUM("FrameWidth", FrameWidth), P_BOOL("AlignToBottom", AlignToBottom),
        P_BOOL("ForceNewPage", ForceNewPage), P_BOOL("ForceNewColumn", ForceNewColumn), P_BOOL("Stretch", Stretch),
        P_STR("GroupKey", GroupKey), P_BOOL("KeepTogether", KeepTogether), P_BOOL("NewPage", NewPage),
        P_STR("DataSet", DataSetName), P_STR("MasterFields", MasterFields), P_STR("DetailFields", DetailFields),
        P_BOOL("FirstPageOnly", FirstPageOnly),
        {"Footer", [](const Band& b) { return QVariant(b.Footer ? b.Footer->Name : QString()); },
         [](Band& b, const QVariant& v) { b.Footer = b.Owner ? b.Owner->FindBand(v.toString()) : nullptr; }},
        {"Master", [](const Band& b) { return QVariant(b.Master ? b.Master->Name : QString()); },
         [](Band& b, const QVariant& v) { b.Master = b.Owner ? b.Owner->FindBand(v.toString()) : nullptr; }},
        {"Header", [](const Band& b) { return QVariant(b.Header ? b.Header->Name : QString()); },
         [](Band& b, const QVariant& v) { b.Header = b.Owner ? b.Owner->FindBand(v.toString()) : nullptr; }},
    };
    return props;
}

// Names in the table match in any case; any other name is looked up in Extra, where SetProp keeps
// what it does not recognise.
template <class T> QVariant GetProp(const std::vector<Prop<T>>& props, const T& o, const QString& name)
{
    for (const auto& p : props)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return p.get(o);
    return o.Extra.value(name);
}
// An unknown name is not an error: its value is kept in Extra, so a property without a member here
// is not lost.
template <class T> void SetProp(const std::vector<Prop<T>>& props, T& o, const QString& name, const QVariant& v)
{
    for (const auto& p : props)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) { p.set(o, v); return; }
    o.Extra.insert(name, v);
}
// Lists the table's names in table order; names held in Extra are not included.
template <class T> QStringList PropNames(const std::vector<Prop<T>>& props)
{
    QStringList out;
    for (const auto& p : props) out << QLatin1String(p.name);
    return out;
}

} // namespace

QString BandKindName(BandKind kind) { return EnumName(kBandKinds, int(kind)); }
// The fallback -1 lies outside the enum and marks "not found", in which case kind is left
// untouched. Since EnumValue also reads numbers, "5" is accepted and gives Detail.
bool BandKindFromName(const QString& name, BandKind& kind)
{
    const int v = EnumValue(kBandKinds, name, -1);
    if (v < 0) return false;
    kind = BandKind(v);
    return true;
}
QString ObjectKindName(ObjectKind kind)
{
    // asked once per printed object: the names are made once and shared
    static const std::vector<QString> names = [] {
        std::vector<QString> out;
        for (const char* n : kObjectKinds) out.push_back(QString::fromLatin1(n));
        return out;
    }();
    return int(kind) >= 0 && size_t(kind) < names.size() ? names[size_t(kind)] : QString();
}
bool ObjectKindFromName(const QString& name, ObjectKind& kind)
{
    const int v = EnumValue(kObjectKinds, name, -1);
    if (v < 0) return false;
    kind = ObjectKind(v);
    return true;
}

QVariant ReportObject::Property(const QString& name) const { return GetProp(ObjectProps(), *this, name); }
void ReportObject::SetProperty(const QString& name, const QVariant& value) { SetProp(ObjectProps(), *this, name, value); }
QStringList ReportObject::PropertyNames() const { return PropNames(ObjectProps()); }
QVariant Band::Property(const QString& name) const { return GetProp(BandProps(), *this, name); }
void Band::SetProperty(const QString& name, const QVariant& value) { SetProp(BandProps(), *this, name, value); }
QStringList Band::PropertyNames() const { return PropNames(BandProps()); }

// The band owns the object through a unique_ptr, so the returned reference stays valid while more
// objects are added, until the object itself is removed.
ReportObject& Band::Add(ObjectKind kind, const QString& name, double left, double top, double width, double height)
{
    auto o = std::make_unique<ReportObject>(kind);
    o->Name = name;
    o->Parent = this;
    o->Left = left;
    o->Top = top;
    o->Width = width;
    o->Height = height;
    // Memos and rich text hold text of unknown length, so they start out wrapping and growing in
    // height.
    if (kind == ObjectKind::Memo || kind == ObjectKind::RichText) {
        o->WordWrap = true;
        o->AutoStretch = true;
    }
    objects_.push_back(std::move(o));
    return *objects_.back();
}

// The height is one line of the default font. A width of zero or less asks for auto-size, and the
// width is then measured from the caption in that font; changing the font afterwards does not
// measure it again here.
ReportObject& Band::AddLabel(const QString& name, double left, double top, const QString& caption, double width)
{
    ReportObject& o = Add(ObjectKind::Label, name, left, top, width, LineHeightMm(FontSpec{}));
    o.Text = caption;
    if (width <= 0) {
        o.AutoSize = true;
        o.Width = TextWidthMm(caption, o.Font);
    }
    return o;
}

// Only the names of the data set and field are stored; neither is looked up here, so they may be
// registered later.
ReportObject& Band::AddDataText(const QString& name, double left, double top, double width, const QString& dataSet,
                                const QString& field)
{
    ReportObject& o = Add(ObjectKind::DataText, name, left, top, width, LineHeightMm(FontSpec{}));
    o.DataSetName = dataSet;
    o.DataField = field;
    return o;
}

void PageSetup::SetPaper(const QString& name)
{
    const QSizeF s = PaperSize(name);
    // Thrown before either member is assigned, so an unknown paper leaves the previous size in
    // place.
    if (!s.isValid()) throw EReportError(QString("Papel desconhecido: %1.").arg(name));
    Width = s.width();
    Length = s.height();
}

Report::Report(const QString& name) : Name(name), prepared_(std::make_shared<PreparedReport>()) {}
Report::~Report() = default;

// Sets Owner, which the Footer, Master and Header properties need to find bands by name. Bands are
// kept in the order they are added.
Band& Report::AddBand(BandKind kind, const QString& name, double height)
{
    auto b = std::make_unique<Band>(kind);
    b->Name = name;
    b->Height = height;
    b->Owner = this;
    bands_.push_back(std::move(b));
    return *bands_.back();
}

Band* Report::FindBand(const QString& name) const
{
    for (const auto& b : bands_)
        if (b->Name.compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

ReportObject* Report::FindObject(const QString& name) const
{
    for (const auto& b : bands_)
        for (const auto& o : b->Objects())
            if (o->Name.compare(name, Qt::CaseInsensitive) == 0) return o.get();
    return nullptr;
}

// Bands are searched first, so a band hides an object of the same name.
Element* Report::FindElement(const QString& name) const
{
    if (Band* b = FindBand(name)) return b;
    return FindObject(name);
}

void Report::MoveObject(ReportObject& object, Band& target, double newTop)
{
    Band* from = object.Parent;
    // Without a parent, or within the same band, ownership does not change and only the position
    // does.
    if (!from || from == &target) { object.Top = newTop; return; }
    auto& list = from->Objects();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &object) {
            // Ownership is taken out of the list before the erase, which would otherwise destroy
            // the object. The object itself does not move in memory, so pointers to it stay valid;
            // it goes to the end of the target's list and keeps its Left.
            std::unique_ptr<ReportObject> keep = std::move(*it);
            list.erase(it);
            keep->Parent = &target;
            keep->Top = newTop;
            target.Objects().push_back(std::move(keep));
            return;
        }
}

// Replaces the whole font, colour included, of the plain text kinds; rich text, barcodes and
// graphics keep theirs. Positions and sizes are not adjusted to the new font.
void Report::SetFontAll(const FontSpec& font)
{
    for (const auto& b : bands_)
        for (const auto& o : b->Objects())
            switch (o->Kind) {
            case ObjectKind::Label: case ObjectKind::DataText: case ObjectKind::Expression:
            case ObjectKind::SystemData: case ObjectKind::Memo:
                o->Font = font;
                break;
            default:
                break;
            }
}

// Lays the visible grid columns side by side, a caption in the header band and a data text in the
// detail band at the same position and width. At 0.25 mm per pixel, a 100-pixel column takes 25 mm
// and the next one starts right after it.
void Report::AddGridColumns(const QList<ui::GridColumn>& columns, Band& header, Band& detail, const QString& dataSet,
                            double left, double pxToMm)
{
    double x = left;
    int i = 0;
    for (const ui::GridColumn& c : columns) {
        // Counted before the visibility test, so names follow the grid's positions: with the
        // second column hidden, the labels are lbColuna1 and lbColuna3.
        ++i;
        if (!c.Visible) continue;
        const double w = (c.Width > 0 ? c.Width : 64) * pxToMm;
        const HAlign a = c.Alignment & Qt::AlignRight ? HAlign::Right
                       : c.Alignment & Qt::AlignHCenter ? HAlign::Center : HAlign::Left;
        ReportObject& t = header.AddLabel(QString("lbColuna%1").arg(i), x, 0, c.Caption(), w);
        // AddLabel switches to the caption's own width when it is given none; fixing both here
        // keeps the header aligned with the detail.
        t.AutoSize = false;
        t.Width = w;
        t.Alignment = a;
        ReportObject& d = detail.AddDataText(QString("dtColuna%1").arg(i), x, 0, w, dataSet, c.FieldName);
        d.Alignment = a;
        x += w;
    }
}

// Keys are lower-cased so that lookups ignore case. A null data set removes the name. The report
// keeps a plain pointer and does not own the data set, which must outlive its use here.
void Report::SetDataSet(const QString& userName, db::DataSet* dataSet)
{
    if (dataSet) dataSets_.insert(userName.toLower(), dataSet);
    else dataSets_.remove(userName.toLower());
}

// Tries the registered names first, then the own names of the registered data sets, and last the
// data sets attached to bands, by either name. A registered name therefore wins over another data
// set's own name.
db::DataSet* Report::DataSetByName(const QString& name) const
{
    if (db::DataSet* d = dataSets_.value(name.trimmed().toLower())) return d;
    for (auto* d : dataSets_)
        if (d->Name.compare(name, Qt::CaseInsensitive) == 0) return d;
    for (const auto& b : bands_)
        if (b->DataSet && (b->DataSet->Name.compare(name, Qt::CaseInsensitive) == 0
                           || b->DataSetName.compare(name, Qt::CaseInsensitive) == 0))
            return b->DataSet;
    return nullptr;
}

// Names ignore case, and the first spelling is kept: setting "Total" and then "TOTAL" leaves one
// variable, listed as "Total", with the second value. variableOrder_ holds the same names as
// variables_, in the order they were first set.
void Report::SetVariable(const QString& name, const QVariant& value)
{
    for (const QString& k : variableOrder_)
        if (k.compare(name, Qt::CaseInsensitive) == 0) { variables_[k] = value; return; }
    variableOrder_ << name;
    variables_[name] = value;
}

QVariant Report::Variable(const QString& name) const
{
    for (const QString& k : variableOrder_)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return variables_.value(k);
    return {};
}

// Tells a variable set to an empty value from one never set; Variable returns an invalid QVariant
// in the second case, which may look the same.
bool Report::HasVariable(const QString& name) const
{
    for (const QString& k : variableOrder_)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList Report::VariableNames() const { return variableOrder_; }

// Searches in three passes: field name, exact caption, then caption without regard to case or
// trailing blanks. The exact pass comes first so that, of the captions "Valor" and "VALOR", the
// one asked for is found. Returns null when none matches.
db::Field* FindFieldOrCaption(db::DataSet& ds, const QString& name)
{
    if (db::Field* f = ds.FindField(name)) return f;
    const auto bare = [](QString s) {
        while (!s.isEmpty() && (s.back().isSpace() || s.back() == QChar(0xA0))) s.chop(1);
        return s;
    };
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Fields(i).DisplayLabel == name) return &ds.Fields(i);
    const QString n = bare(name);
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (bare(ds.Fields(i).DisplayLabel).compare(n, Qt::CaseInsensitive) == 0) return &ds.Fields(i);
    return nullptr;
}

namespace {
// Metrics at 1200 dpi, as the PDF is written: the layout does not depend on the screen.
constexpr double kMeasureDpi = 1200;

// One metrics object per font, with the widths of the texts it measured: a report prints the same few
// values (a city, a state, a caption) thousands of times, and shaping a text is the hot path of layout.
struct Measure {
    QFontMetricsF fm;
    QHash<QString, qreal> widths;
    explicit Measure(const QFont& f, QPaintDevice* device) : fm(f, device) {}
    qreal Width(const QString& text)
    {
        // Long texts seldom repeat and would only take up memory, so they are measured each time.
        if (text.size() > 80) return fm.horizontalAdvance(text);
        if (const auto it = widths.constFind(text); it != widths.cend()) return *it;
        if (widths.size() >= 20000) widths.clear();     // a long list of unique texts: start again
        const qreal w = fm.horizontalAdvance(text);
        widths.insert(text, w);
        return w;
    }
};

// Per thread, so that the width caches need no lock.
Measure& Metrics(const FontSpec& font)
{
    // Nothing is drawn on this one-pixel image; it only gives the metrics their resolution. Qt
    // takes it in dots per metre: 1200 / 0.0254 rounds to 47244.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(int(kMeasureDpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(int(kMeasureDpi / 0.0254 + 0.5));
        return img;
    }();
    // The values are shared pointers, so a Measure stays where it is when the hash grows and a
    // reference returned earlier remains usable.
    static thread_local QHash<QString, std::shared_ptr<Measure>> cache;
    static thread_local FontSpec lastSpec;
    static thread_local std::shared_ptr<Measure> last;
    // Consecutive calls mostly ask for the same font, and this comparison saves building the key.
    // Colour is left out because it does not affect widths; a new font attribute that does must be
    // added both here and to the key.
    if (last && lastSpec.Family == font.Family && lastSpec.Size == font.Size && lastSpec.Bold == font.Bold
        && lastSpec.Italic == font.Italic && lastSpec.Underline == font.Underline)
        return *last;
    const QString key = QString("%1|%2|%3%4%5").arg(font.Family).arg(font.Size).arg(font.Bold).arg(font.Italic).arg(font.Underline);
    auto& m = cache[key];
    if (!m) m = std::make_shared<Measure>(font.ToQFont(), &device);
    lastSpec = font;
    last = m;
    return *m;
}
// Converts measuring dots to millimetres: 600 dots are half an inch, 12.7 mm.
double DevToMm(double v) { return v * kMmPerInch / kMeasureDpi; }
} // namespace

double LineHeightMm(const FontSpec& font) { return DevToMm(Metrics(font).fm.height()); }
double AscentMm(const FontSpec& font) { return DevToMm(Metrics(font).fm.ascent()); }
double TextWidthMm(const QString& text, const FontSpec& font) { return DevToMm(Metrics(font).Width(text)); }

// Splits at the line breaks in the text, then fills each line word by word up to the width. Empty
// text gives one empty line, never an empty list. Without wrapping, or with a width of zero or
// less, only the text's own breaks count. When widestMm is given, it receives the width of the
// widest line returned.
QStringList BreakLines(const QString& text, const FontSpec& font, double widthMm, bool wordWrap, double* widestMm)
{
    QString t = text;
    // The pair goes first; replacing single carriage returns before it would turn each Windows
    // line end into two breaks.
    if (t.contains('\r')) t.replace("\r\n", "\n").replace('\r', '\n');
    QStringList hard = t.split('\n');
    Measure& m = Metrics(font);
    qreal widest = 0;
    if (!wordWrap || widthMm <= 0) {
        if (widestMm) {
            for (const QString& line : hard) widest = std::max(widest, m.Width(line));
            *widestMm = DevToMm(widest);
        }
        return hard;
    }
    // The width is converted once to measuring dots, so the loop compares without converting each
    // text.
    const double width = widthMm * kMeasureDpi / kMmPerInch;
    QStringList out;
    for (const QString& line : hard) {
        // Most lines fit whole and end here with one cached measurement. Blank lines take this
        // path too and are kept.
        if (const qreal w = m.Width(line); w <= width) {
            out << line;
            widest = std::max(widest, w);
            continue;
        }
        QString current;
        int i = 0;
        while (i < line.size()) {
            // the next word with the blanks before it
            int j = i;
            while (j < line.size() && line[j] == ' ') ++j;
            while (j < line.size() && line[j] != ' ') ++j;
            // The blanks travel with the word after them, so runs of spaces inside a line survive:
            // "ab  cd" splits into "ab" and "  cd".
            const QString piece = line.mid(i, j - i);
            // Partial lines are measured without the cache, which they would fill with texts that
            // rarely come back.
            if (current.isEmpty() || m.fm.horizontalAdvance(current + piece) <= width) {
                current += piece;
                // a single word longer than the width is cut by characters
                while (m.fm.horizontalAdvance(current) > width && current.size() > 1) {
                    // At least one character is taken on each pass, however narrow the width, so
                    // the loop ends. Where four characters fit, "ABCDEFGHIJ" gives "ABCD" and
                    // "EFGH", and "IJ" stays in current for the next word to join.
                    int k = current.size() - 1;
                    while (k > 1 && m.fm.horizontalAdvance(current.left(k)) > width) --k;
                    out << current.left(k);
                    widest = std::max(widest, m.Width(out.back()));
                    current = current.mid(k);
                }
            } else {
                out << current;
                widest = std::max(widest, m.Width(current));
                // The blanks at the break are dropped, so the new line starts with the word
                // itself.
                current = piece;
                while (current.startsWith(' ')) current.remove(0, 1);
            }
            i = j;
        }
        out << current;
        widest = std::max(widest, m.Width(current));
    }
    if (widestMm) *widestMm = DevToMm(widest);
    return out;
}

// Wraps exactly as BreakLines does, so the count agrees with the lines it returns: empty text
// counts as 1.
int Report::LineCount(const QString& text, const FontSpec& font, double widthMm)
{
    return int(BreakLines(text, font, widthMm, true).size());
}

} // namespace report
