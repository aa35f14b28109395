#pragma once
// The banded report: a page setup, bands stacked down the page and objects placed in them, all in
// millimetres. Prepare runs the data and the rules once and yields a PreparedReport; the preview,
// the printers and the exports replay it.
//
// Bands: title (first page), page header (repeated; promoted to title when its kind changes), column
// header, group header/footer (key expression; empty key = printed once), detail (over a dataset, or
// repeated by NeedData, or printed once), sub-detail (over a second dataset: a master link by fields or a
// callback that reopens it per master row), child (follows its parent), column footer, summary, page
// footer, and Overlay: objects at absolute page positions printed on every page.
//
// Expressions (Expression.h) are parsed once when preparation starts.
#include "Prepared.h"
#include "Units.h"
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>

namespace db { class DataSet; class Field; }
namespace ui { struct GridColumn; struct PrintOptions; }

namespace report {

class Band;
class Report;

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, GroupFooter, Detail, SubDetail, Child,
                      ColumnFooter, Summary, PageFooter, Overlay };
enum class ObjectKind { Label, DataText, Expression, SystemData, Memo, RichText, Image, Shape, Barcode, Picture };
enum class SystemKind { PageNumber, TotalPages, Date, Time, DateTime, RecordNumber, RecordCount, PageOfTotal };
enum class ShapeKind { Rectangle, Frame, HorizontalLine, VerticalLine, Ellipse };
enum class RichFormat { Html, Plain, Rtf };
enum class BarcodeKind { Code128, Ean13, Ean8, Code39, Interleaved2of5, QrCode };

QString BandKindName(BandKind kind);
bool BandKindFromName(const QString& name, BandKind& kind);
QString ObjectKindName(ObjectKind kind);
bool ObjectKindFromName(const QString& name, ObjectKind& kind);

// What bands and objects share: a stable name, a tag, switches, and properties by name (so that layout
// files, templates and appliers are table-driven). Unknown properties are kept in Extra.
class Element {
public:
    virtual ~Element() = default;
    QString Name;
    int Tag = 0;
    bool Enabled = true;
    bool Visible = true;
    QString PrintWhen;            // expression; the element prints only when it gives true (empty = always)
    QVariantMap Extra;            // properties this engine does not know, kept through load and save
    // Get/set by property name (case-insensitive); an unknown name is kept in Extra. Geometry in mm.
    virtual QVariant Property(const QString& name) const = 0;
    virtual void SetProperty(const QString& name, const QVariant& value) = 0;
    virtual QStringList PropertyNames() const = 0;
};

class ReportObject : public Element {
public:
    explicit ReportObject(ObjectKind kind) : Kind(kind) {}
    ObjectKind Kind;
    Band* Parent = nullptr;
    double Left = 0, Top = 0, Width = 20, Height = 5;   // mm, relative to the band (to the page for Overlay)
    FontSpec Font;
    QColor Background;            // invalid = transparent
    bool Transparent = true;
    QColor FrameColor = Qt::black;
    int FrameSides = 0;           // FrameSide bits
    double FrameWidth = 0.2;
    HAlign Alignment = HAlign::Left;
    VAlign VerticalAlignment = VAlign::Top;
    bool WordWrap = false;
    bool AutoSize = false;        // width follows the text
    bool AutoStretch = false;     // height follows the wrapped text (memos and rich texts stretch by default)
    bool Clip = true;
    bool Truncate = false;        // the layout cuts the text at its box on purpose (a fixed-width field of a form)
    // Label: the caption, with inline expressions in brackets ("Página [Page#] de [TotalPages#]").
    // Memo: its lines. Expression: the formula. RichText: the text (or data field). Image: a file path.
    // Barcode: the value (or a data field).
    QString Text;
    QString DataSetName;          // data text, rich text, image, bar code bound to a field
    QString DataField;
    QString Mask;                 // display format ("###,##0.00", "%2.2n", "dd/mm/yy", "!99/99/00;1;_")
    QString BoldWhen;             // expression; the text prints bold on the rows where it gives true
    bool ResetAfterPrint = false; // aggregates start again after this object prints
    bool SuppressRepeated = false;// prints only when the value changed from the previous row
    SystemKind System = SystemKind::PageNumber;
    ShapeKind Shape = ShapeKind::Rectangle;
    double PenWidth = 0.2;
    QColor PenColor = Qt::black;
    QColor Fill;                  // invalid = none
    RichFormat Rich = RichFormat::Html;
    QImage Picture;               // an embedded image
    bool Center = false, Stretch = true, KeepAspect = true;
    BarcodeKind Symbology = BarcodeKind::Code128;
    bool ShowText = true;
    double ModuleWidth = 0;       // mm; 0 = fit the object's width
    // Picture drawn at preparation with a painter in mm units over the object's rectangle.
    std::function<void(QPainter&, const QRectF&)> OnDraw;
    // Runs before the text is placed; may change it.
    std::function<void(QString& text)> OnPrint;

    QVariant Property(const QString& name) const override;
    void SetProperty(const QString& name, const QVariant& value) override;
    QStringList PropertyNames() const override;
};

class Band : public Element {
public:
    explicit Band(BandKind kind) : Kind(kind) {}
    BandKind Kind;
    Report* Owner = nullptr;
    double Height = 10;           // mm; 0 prints nothing while its rules and sums still run
    QColor Color;                 // invalid = none
    QColor FrameColor = Qt::black;
    int FrameSides = 0;
    double FrameWidth = 0.2;
    bool AlignToBottom = false;   // printed at the bottom of the page
    bool ForceNewPage = false;    // starts a new page before printing
    bool ForceNewColumn = false;
    bool Stretch = true;          // objects that stretch make the band grow
    // Groups.
    QString GroupKey;             // expression; empty = printed once around all rows
    bool KeepTogether = false;
    bool NewPage = false;         // each group starts a page
    Band* Footer = nullptr;       // a group header's footer
    // Detail and sub-detail.
    db::DataSet* DataSet = nullptr;
    QString DataSetName;          // a registered user name, when DataSet is not set
    Band* Master = nullptr;       // sub-detail: the band it prints under; child: its parent
    QString MasterFields;         // "A;B" master fields (sub-detail link: detail rows whose DetailFields match)
    QString DetailFields;         // the same names when empty
    std::function<void(Band&)> OnMasterRow;   // sub-detail: reopen the detail for the current master row
    Band* Header = nullptr;       // sub-detail: a band printed before its rows; Footer after them
    bool FirstPageOnly = false;   // child band printed on the first page only
    // Events.
    std::function<void(Band&, bool& print)> BeforePrint;
    std::function<void(Band&)> AfterPrint;
    std::function<void(Band&, bool& more)> NeedData;

    std::vector<std::unique_ptr<ReportObject>>& Objects() { return objects_; }
    const std::vector<std::unique_ptr<ReportObject>>& Objects() const { return objects_; }
    ReportObject& Add(ObjectKind kind, const QString& name, double left, double top, double width, double height);
    ReportObject& AddLabel(const QString& name, double left, double top, const QString& caption, double width = 0);
    ReportObject& AddDataText(const QString& name, double left, double top, double width, const QString& dataSet,
                              const QString& field);
    void Grow(double mm) { Height += mm; }

    QVariant Property(const QString& name) const override;
    void SetProperty(const QString& name, const QVariant& value) override;
    QStringList PropertyNames() const override;

private:
    std::vector<std::unique_ptr<ReportObject>> objects_;
};

struct PageSetup {
    double Width = 210, Length = 297;     // mm, portrait
    bool Landscape = false;
    double TopMargin = 10, BottomMargin = 10, LeftMargin = 10, RightMargin = 10;
    int Columns = 1;
    double ColumnSpacing = 0;
    bool FirstPageHeader = true;          // the page header prints on the first page too
    bool LastPageFooter = true;           // the page footer prints on the last page too
    bool PrintIfEmpty = true;
    int Copies = 1;
    int Duplex = 0;                       // 0 none, 1 long edge, 2 short edge
    int PaperSource = 0;
    void SetPaper(const QString& name);   // A4, Letter, Legal…; EReportError when unknown
    void SetCustom(double width, double length) { Width = width; Length = length; }
    void SetCustomHundredths(int width, int length) { Width = width / 100.0; Length = length / 100.0; }
    QSizeF PageSize() const { return Landscape ? QSizeF(Length, Width) : QSizeF(Width, Length); }
};

struct PrintResult;

class Report {
public:
    explicit Report(const QString& name = {});
    virtual ~Report();   // reports are derived and freed through this class
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString Name;
    QString Title;
    QString Author, Subject;
    QString OptionsName, Description;     // template identity
    bool Editable = true;
    PageSetup Page;
    QStringList ExpectedDataSets;         // the user names of the datasets a template expects
    QVariantMap Extra;                    // what a template holds that this engine does not know

    // ---- bands and objects
    Band& AddBand(BandKind kind, const QString& name, double height = 10);
    std::vector<std::unique_ptr<Band>>& Bands() { return bands_; }
    const std::vector<std::unique_ptr<Band>>& Bands() const { return bands_; }
    Band* FindBand(const QString& name) const;                       // case-insensitive
    ReportObject* FindObject(const QString& name) const;             // in any band
    Element* FindElement(const QString& name) const;
    // Moves an object into another band keeping its position relative to the page column it prints in
    // (its top becomes relative to the new band).
    void MoveObject(ReportObject& object, Band& target, double newTop);
    // One font for every text object (labels, data texts, expressions, system data, memos).
    void SetFontAll(const FontSpec& font);
    // Columns of a grid: a title label in `header` and a data text in `detail` per visible column, side by
    // side from `left`, widths from pixels (pxPerMm given or 96 dpi).
    void AddGridColumns(const QList<ui::GridColumn>& columns, Band& header, Band& detail, const QString& dataSet,
                        double left = 0, double pxToMm = 25.4 / 96.0);

    // ---- data and variables
    // Registers a dataset under a user name (templates and expressions address it so).
    void SetDataSet(const QString& userName, db::DataSet* dataSet);
    db::DataSet* DataSetByName(const QString& name) const;           // user name or the dataset's own name
    const QHash<QString, db::DataSet*>& DataSets() const { return dataSets_; }
    void SetVariable(const QString& name, const QVariant& value);
    QVariant Variable(const QString& name) const;
    bool HasVariable(const QString& name) const;
    QStringList VariableNames() const;
    QHash<QString, QString> VariableCategories;                       // name -> category (templates)

    // ---- preparation
    // Runs the data and the rules once; EReportError on a bad page, a bad expression or a missing field.
    // The result stays available through Prepared() and is replaced by the next Prepare.
    PreparedReport& Prepare();
    PreparedReport& Prepared() { return *prepared_; }
    std::shared_ptr<PreparedReport> SharedPrepared() const { return prepared_; }
    bool Preparing() const { return preparing_; }
    // From a handler while preparing: the next band starts a new page (an after-print forcing the page).
    void NewPage() { newPageAsked_ = true; }
    void CancelPreparation() { cancel_ = true; }
    // Called after every page (pages ready so far; the final count when done, with done = true).
    std::function<void(int pages, bool done)> OnProgress;
    // The event loop keeps running between pages (a preview shows the first pages meanwhile).
    bool ProcessEventsWhilePreparing = true;

    // ---- events
    std::function<void(Report&)> BeforePrint;
    std::function<void(Report&)> AfterPrepare;
    std::function<void(Report&, int page)> OnStartPage;
    std::function<void(Report&, PreparedReport&)> OnPreview;         // the caller shows its own viewer
    std::function<void(const PreparedReport&)> OnSend;                // the preview's "Enviar" (hidden when unset)
    // The formats the preview's "Salvar" offers ("Documento PDF (*.pdf)", …; empty = the engine's whole list),
    // each written by the exporter of its extension.
    QStringList SaveFormats;
    std::function<void(Report&, const PrintResult&)> AfterPrint;
    // The rules a template's own code adds to its bands and objects; kept so that a template loaded in place
    // of this one (a user's override) gets them again.
    std::function<void(Report&)> AttachRules;

    // ---- showing (Preview.h, Printing.h)
    // Prepares and shows the preview (OnPreview when set, else the standard preview window); returns when
    // it closes; other windows stay usable.
    void Preview();
    void PreviewModal();
    // Prints what was prepared (prepares first when nothing was), then AfterPrint with the result.
    PrintResult Print(const ui::PrintOptions& options);

    // The number of lines a text wraps into at a width (mm) and font.
    static int LineCount(const QString& text, const FontSpec& font, double widthMm);

private:
    friend class Engine;
    QString name_;
    std::vector<std::unique_ptr<Band>> bands_;
    QHash<QString, db::DataSet*> dataSets_;         // lower-case user name
    QVariantMap variables_;
    QStringList variableOrder_;
    std::shared_ptr<PreparedReport> prepared_;
    bool preparing_ = false;
    bool cancel_ = false;
    bool newPageAsked_ = false;
};

// What the engine saw of one text as it laid it out (labels, data texts, expressions, system data, memos): the box it
// was given, the room its lines need, and for a text bound to a data field whether the field could be read and held
// a value. A check aid: the watcher set sees every text of every report prepared; the program sets none.
struct TextLaidOut {
    const Report* report = nullptr;
    const Band* band = nullptr;
    const ReportObject* object = nullptr;
    QString text;                 // as printed (lines joined by "\n")
    QString source;               // as given to print, before the engine broke it into lines
    QSizeF box;                   // the box it prints in, mm (after stretching)
    QSizeF needed;                // the widest line and the lines' height, mm
    bool clipped = false;         // drawn clipped at its box (the object clips and the text needs more room)
    bool bound = false;           // bound to a data field
    bool fieldRead = false;       // its dataset open with a current row, and the field found there
    bool fieldHasValue = false;   // the field read was not null, nor blank text, nor zero
};
class LayoutWatcher {
public:
    virtual ~LayoutWatcher() = default;
    virtual void TextLaid(const TextLaidOut& text) { (void)text; }
    // A report done preparing (also one prepared again to print what was previewed).
    virtual void Prepared(const Report& report, const PreparedReport& prepared) { (void)report; (void)prepared; }
};
// Puts the one watcher of every preparation (nullptr: none); answers the one it replaces.
LayoutWatcher* SetLayoutWatcher(LayoutWatcher* watcher);

// Finds a field by name, then by display label (trailing blanks and no-break spaces ignored); nullptr when absent.
db::Field* FindFieldOrCaption(db::DataSet& ds, const QString& name);

// Breaks a text into lines as the engine prints it: CR, LF and CR LF break; runs of blanks are kept;
// with wordWrap, words move to the next line at the width (mm). widestMm, when given, receives the width of
// the widest line.
QStringList BreakLines(const QString& text, const FontSpec& font, double widthMm, bool wordWrap,
                       double* widestMm = nullptr);
// The font's line height and ascent in mm, and a text's width in mm (measured at 1200 dpi).
double LineHeightMm(const FontSpec& font);
double AscentMm(const FontSpec& font);
double TextWidthMm(const QString& text, const FontSpec& font);

} // namespace report
