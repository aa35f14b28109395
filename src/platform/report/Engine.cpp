// Pagination: Report::Prepare runs the bands over their data once and lays the pages out.
#include "Barcode.h"
#include "Expression.h"
#include "Report.h"
#include "RichText.h"
#include "Trace.h"
#include "XlsxBook.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/os/Settings.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>
#include <algorithm>
#include <utility>
#include <map>
#include <unordered_map>
#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>
#include <utility>

namespace report {

namespace engine {

// One run of a text: "Total [A] un" becomes the literal "Total ", the expression A and the literal
// " un".
struct Segment {
    bool isExpr = false;
    QString literal;
    Expression expr;
};

// What is worked out per object and kept for the whole run. Accumulate, Remember and
// ResetAggregates work on the expressions held here, so an entry must live until the last band is
// printed.
struct Compiled {
    QString source;                  // the text the segments or the expression were parsed from
    std::vector<Segment> segments;   // labels, memos, bar codes: text with [inline expressions]
    Expression expr;                 // expression objects
    Expression when;                 // PrintWhen
    Expression bold;                 // BoldWhen
    db::DataSet* dataSet = nullptr;  // bound objects
    Band* dataBand = nullptr;        // where its aggregates accumulate
    QString lastText;                // SuppressRepeated
    bool printedOnce = false;
};

// Restores a dataset's position and its controls when preparation ends, however it ends.
struct DataSetKeeper {
    db::DataSet* ds;
    db::Bookmark mark = 0;
    explicit DataSetKeeper(db::DataSet* d) : ds(d)
    {
        ds->DisableControls();
        // Zero stands for no saved position: a closed or empty dataset has no row to go back to.
        if (ds->Active() && !ds->IsEmpty()) mark = ds->GetBookmark();
    }
    ~DataSetKeeper()
    {
        // An exception that left a destructor would end the program, so a failed move back is
        // swallowed and the controls are enabled all the same.
        try {
            if (mark && ds->Active() && ds->BookmarkValid(mark)) ds->GotoBookmark(mark);
        } catch (...) {
        }
        ds->EnableControls();
    }
};

// Borrowed, not owned, and null while nobody is watching. It is read without a lock during layout,
// so swap it between preparations.
LayoutWatcher* watcher = nullptr;

// Not null, not blank text, not zero: what a reader of the print expects to see printed.
bool HasValue(const db::Field& f)
{
    if (f.IsNull()) return false;
    if (f.IsNumeric()) return f.AsFloat() != 0;
    return !f.AsString().trimmed().isEmpty();
}

} // namespace engine
using engine::Compiled;
using engine::DataSetKeeper;
using engine::Segment;

// Runs one preparation: Prepare builds it on the stack and calls Run. Run compiles the texts and
// walks the rows; PrintBand lays each band out at its own origin (LayBand), puts it on a page
// (Place), then updates its expressions and prints its children. y_, column_ and current_ are
// shared by all of them, so LayBand, AfterBand, Accumulate and PrintSubDetails put current_ back
// after switching it.
class Engine : public ExprContext {
public:
    Engine(Report& r, PreparedReport& out) : r_(r), out_(out) {}

    void Run();

    // ExprContext
    db::DataSet* FindDataSet(const QString& name) const override { return r_.DataSetByName(name); }
    // An expression that names no dataset reads the one of the band or object at hand, else that
    // of the detail.
    db::DataSet* DefaultDataSet() const override { return current_ ? current_ : mainDs_; }
    bool HasVariable(const QString& name) const override { return r_.HasVariable(name); }
    QVariant Variable(const QString& name) const override { return r_.Variable(name); }
    int PageNumber() const override { return int(out_.Pages.size()); }
    int LineNumber() const override { return line_; }
    // Without an open main dataset the detail rows begun so far are the only count there is, so it
    // grows while printing.
    int RecordCount() const override { return mainDs_ && mainDs_->Active() ? mainDs_->RecordCount() : line_; }

private:
    Report& r_;
    PreparedReport& out_;
    // Keyed by address: bands and objects must stay alive and in place for the whole run.
    std::unordered_map<const ReportObject*, Compiled> compiled_;
    std::unordered_map<const Band*, Expression> bandWhen_, groupKeys_;
    std::vector<Band*> groups_;               // group headers, outer to inner
    Band* detail_ = nullptr;
    db::DataSet* mainDs_ = nullptr;
    db::DataSet* current_ = nullptr;
    int line_ = 0;
    int bandPrint_ = 0;
    int pageLimit_ = 100000;
    qint64 rows_ = 0;
    // page state
    double y_ = 0;                            // mm from the page's top
    double freshY_ = 0;                       // y right after the headers: nothing printed below yet
    int column_ = 0;
    bool inPage_ = false;
    bool finishing_ = false;
    bool inHeaders_ = false;                  // page headers and title: clipped, never moved
    // Item lists of the bands being laid out, reused from band to band (placing a band may start a page
    // and print its headers, hence one list per depth).
    std::vector<std::unique_ptr<std::vector<PageItem>>> scratch_;
    size_t depth_ = 0;
    // Borrows an item list for one scope and returns it emptied but with its memory. Scopes must
    // end in reverse order, as depth_ is a plain stack index. The lists are held by pointer so
    // that a nested call may grow scratch_ while the outer reference stays valid.
    struct Scratch {
        Engine& e;
        std::vector<PageItem>& items;
        explicit Scratch(Engine& en) : e(en), items(en.TakeScratch()) {}
        ~Scratch() { items.clear(); --e.depth_; }
    };
    std::vector<PageItem>& TakeScratch()
    {
        if (depth_ == scratch_.size()) scratch_.push_back(std::make_unique<std::vector<PageItem>>());
        return *scratch_[depth_++];
    }

    QSizeF PageSize() const { return r_.Page.PageSize(); }
    // 210 mm paper with side margins of 10, 2 columns and 4 mm between them gives (190 - 4) / 2 =
    // 93 mm, and the second column starts at 10 + 97 = 107 mm. A column count of 0 is taken as 1.
    double ColumnWidth() const
    {
        const double w = PageSize().width() - r_.Page.LeftMargin - r_.Page.RightMargin;
        const int n = std::max(1, r_.Page.Columns);
        return (w - (n - 1) * r_.Page.ColumnSpacing) / n;
    }
    double ColumnLeft() const { return r_.Page.LeftMargin + column_ * (ColumnWidth() + r_.Page.ColumnSpacing); }
    std::vector<Band*> OfKind(BandKind k) const
    {
        std::vector<Band*> out;
        for (const auto& b : r_.Bands())
            if (b->Kind == k && b->Enabled) out.push_back(b.get());
        return out;
    }
    // Uses the design heights of the visible footers and does not ask their PrintWhen, so the
    // space kept free is the same on each page unless a handler changes a band.
    double FooterReserve() const
    {
        double h = 0;
        for (Band* b : OfKind(BandKind::PageFooter)) if (b->Visible) h += b->Height;
        for (Band* b : OfKind(BandKind::ColumnFooter)) if (b->Visible) h += b->Height;
        return h;
    }
    double Bottom() const { return PageSize().height() - r_.Page.BottomMargin - FooterReserve(); }
    double Free() const { return Bottom() - y_; }
    // True while nothing has taken height below the headers. The break rules test it so that an
    // empty page is not left behind and an oversized band does not open page after page.
    bool Fresh() const { return y_ <= freshY_ + 1e-9; }
    db::DataSet* BandDataSet(const Band& b) const
    {
        if (b.DataSet) return b.DataSet;
        if (!b.DataSetName.isEmpty()) return r_.DataSetByName(b.DataSetName);
        return nullptr;
    }

    void Compile();
    // Parses an object's Text again when it differs from the text last parsed. PrintWhen and
    // BoldWhen stay as compiled.
    void Recompile(ReportObject& o, Compiled& c)
    {
        c.source = o.Text;
        if (o.Kind == ObjectKind::Expression) {
            c.expr = Expression::Parse(o.Text, *this, o.Name);
        } else if (o.DataField.isEmpty()) {
            c.segments.clear();
            CompileSegments(o.Text, c.segments, o.Name);
        }
    }
    void CompileSegments(const QString& text, std::vector<Segment>& out, const QString& owner);
    QString SegmentsText(std::vector<Segment>& segs);
    void StartPage();
    void FinishPage(bool last);
    void NewColumnOrPage();
    bool PrintBand(Band& b);
    void LayBand(Band& b, std::vector<PageItem>& items, double& height, bool& splittable);
    void Place(Band& b, std::vector<PageItem>& items, double height, bool splittable);
    void Emit(std::vector<PageItem>& items, double dy, double dx);
    void PrintChildren(Band& parent);
    void PrintDetailRow();
    void PrintSubDetails(Band& master);
    void Accumulate(Band& dataBand);
    void AfterBand(Band& b);
    QStringList GroupKeysAt(int rowIndex);
    QStringList CurrentKeys();
    double GroupHeightEstimate(int level);
    // Two limits: pages, and 1000 rows per allowed page. With 100000 pages that is 100 million
    // rows, which also stops a run whose rows take no height and so never fill a page.
    void CheckLimit() const
    {
        if (int(out_.Pages.size()) > pageLimit_ || rows_ > qint64(pageLimit_) * 1000)
            throw EReportError(QString("O relatório ultrapassou o limite de %1 páginas.").arg(pageLimit_));
    }
};

// Splits at each "[" and the next "]"; brackets do not nest. A "[" that is never closed stays
// literal, so "a [b" is one segment. Segments are appended, which is why Recompile clears the list
// first.
void Engine::CompileSegments(const QString& text, std::vector<Segment>& out, const QString& owner)
{
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf('[', i);
        if (open < 0) break;
        const int close = text.indexOf(']', open);
        if (close < 0) break;
        if (open > i) out.push_back({false, text.mid(i, open - i), {}});
        Segment s;
        s.isExpr = true;
        s.expr = Expression::Parse(text.mid(open + 1, close - open - 1), *this, owner);
        out.push_back(std::move(s));
        i = close + 1;
    }
    if (i < text.size()) out.push_back({false, text.mid(i), {}});
}

// Expressions are evaluated on the current row of current_, so the caller sets the object's
// dataset first.
QString Engine::SegmentsText(std::vector<Segment>& segs)
{
    QString s;
    for (auto& seg : segs) s += seg.isExpr ? ValueText(seg.expr.Evaluate(*this)) : seg.literal;
    return s;
}

// Parses the expressions and looks up the bound fields before the first page exists, so a wrong
// name stops the report early. The first enabled Detail band drives the report. current_ is
// switched from band to band because bound objects without a dataset name take it as theirs, and
// the parser gets the engine as its context.
void Engine::Compile()
{
    for (const auto& bp : r_.Bands()) {
        Band& b = *bp;
        if (b.Kind == BandKind::Detail && !detail_ && b.Enabled) detail_ = &b;
    }
    mainDs_ = detail_ ? BandDataSet(*detail_) : nullptr;
    for (const auto& bp : r_.Bands()) {
        Band& b = *bp;
        // The order of the bands in the report is the nesting of the groups: the first header is
        // the outermost.
        if (b.Kind == BandKind::GroupHeader && b.Enabled) groups_.push_back(&b);
        // the dataset a band's expressions read by default, and where its sums accumulate
        Band* dataBand = detail_;
        if (b.Kind == BandKind::SubDetail) dataBand = &b;
        // The header and footer of a sub-detail read and sum that band's rows, not the main
        // detail's.
        for (const auto& other : r_.Bands())
            if (other->Kind == BandKind::SubDetail && (other->Header == &b || other->Footer == &b)) dataBand = other.get();
        current_ = dataBand ? BandDataSet(*dataBand) : mainDs_;
        if (b.Kind == BandKind::Detail) current_ = BandDataSet(b);
        if (!b.PrintWhen.isEmpty()) bandWhen_[&b] = Expression::Parse(b.PrintWhen, *this, b.Name);
        if (b.Kind == BandKind::GroupHeader && !b.GroupKey.isEmpty())
            groupKeys_[&b] = Expression::Parse(b.GroupKey, *this, b.Name);
        for (const auto& op : b.Objects()) {
            ReportObject& o = *op;
            Compiled c;
            c.dataBand = dataBand;
            if (!o.PrintWhen.isEmpty()) c.when = Expression::Parse(o.PrintWhen, *this, o.Name);
            if (!o.BoldWhen.isEmpty()) c.bold = Expression::Parse(o.BoldWhen, *this, o.Name);
            switch (o.Kind) {
            case ObjectKind::Label: case ObjectKind::Memo: case ObjectKind::Barcode:
                if (o.DataField.isEmpty()) CompileSegments(o.Text, c.segments, o.Name);
                c.source = o.Text;
                break;
            case ObjectKind::Expression:
                c.expr = Expression::Parse(o.Text, *this, o.Name);
                c.source = o.Text;
                break;
            default: break;
            }
            if (!o.DataField.isEmpty()) {
                c.dataSet = o.DataSetName.isEmpty() ? current_ : r_.DataSetByName(o.DataSetName);
                if (!c.dataSet)
                    throw EReportError(QString("Conjunto de dados %1 não encontrado.").arg(o.DataSetName));
                // A closed dataset cannot be checked for the field. If it is still closed when the
                // band prints, LayBand gets no field and a DataText stays blank.
                if (c.dataSet->Active() && !FindFieldOrCaption(*c.dataSet, o.DataField))
                    throw EReportError(QString("Campo %1 não encontrado em %2.")
                                           .arg(o.DataField, o.DataSetName.isEmpty() ? c.dataSet->Name : o.DataSetName));
            }
            compiled_.emplace(&o, std::move(c));
        }
    }
    current_ = nullptr;
}

// Opens a page and prints what heads it: overlays, the title on page 1, page headers, column
// headers. Where they end becomes freshY_, from which later columns start. PrintBand calls
// StartPage while inPage_ is false, so inPage_ must be set before a band is printed here, or the
// two would call each other without end.
void Engine::StartPage()
{
    CheckLimit();
    Page p;
    p.size = PageSize();
    // pages of a report look alike: room for as many items as the last one had, so the list never regrows
    if (!out_.Pages.empty()) p.items.reserve(out_.Pages.back().items.size());
    out_.Pages.push_back(std::move(p));
    inPage_ = true;
    column_ = 0;
    y_ = r_.Page.TopMargin;
    freshY_ = y_;
    // While this is set Place clips instead of breaking the page, and PrintBand leaves a pending
    // page request for the first body band.
    inHeaders_ = true;
    const int n = int(out_.Pages.size());
    // The page is already in the list but has no items yet, so a handler can still change what the
    // headers print.
    if (r_.OnStartPage) r_.OnStartPage(r_, n);
    for (Band* b : OfKind(BandKind::Overlay)) {
        if (!b->Visible) continue;
        Scratch list(*this);
        double h = 0;
        bool split = false;
        LayBand(*b, list.items, h, split);
        // Overlays are laid out in page coordinates: no offset, and y_ does not move.
        Emit(list.items, 0, 0);
    }
    // the report's title heads its first page; the page header (the column captions) comes under it
    if (n == 1)
        for (Band* b : OfKind(BandKind::Title)) PrintBand(*b);
    if (n > 1 || r_.Page.FirstPageHeader)
        for (Band* b : OfKind(BandKind::PageHeader)) PrintBand(*b);
    for (Band* b : OfKind(BandKind::ColumnHeader)) PrintBand(*b);
    inHeaders_ = false;
    freshY_ = y_;
}

void Engine::FinishPage(bool last)
{
    if (!inPage_) return;
    // Makes Place print at y_ without asking for room. Page footers lie below Bottom, where Free
    // is not positive, and a break at this point would finish the same page again.
    finishing_ = true;
    const double reserve = FooterReserve();
    for (Band* b : OfKind(BandKind::ColumnFooter)) PrintBand(*b);
    if (!last || r_.Page.LastPageFooter) {
        // Page footers stand at a fixed height however full the page is. On 297 mm paper with a
        // margin of 10, a column footer of 5 and a page footer of 8, y_ is 297 - 10 - 13 + 5 =
        // 279, so the last one ends at 287.
        y_ = PageSize().height() - r_.Page.BottomMargin - reserve;
        for (Band* b : OfKind(BandKind::ColumnFooter)) if (b->Visible) y_ += b->Height;
        for (Band* b : OfKind(BandKind::PageFooter)) PrintBand(*b);
    }
    finishing_ = false;
    inPage_ = false;
    if (r_.OnProgress) r_.OnProgress(int(out_.Pages.size()), false);
    // Events are handled between pages, so other slots can run while the report is half built.
    if (r_.ProcessEventsWhilePreparing && QCoreApplication::instance()) QCoreApplication::processEvents();
}

// With 2 columns, column_ 0 moves to 1 on the same page, and column_ 1 moves to a new page, where
// StartPage sets it back to 0. y_ and Free change here, so callers read them again.
void Engine::NewColumnOrPage()
{
    if (column_ + 1 < std::max(1, r_.Page.Columns)) {
        for (Band* b : OfKind(BandKind::ColumnFooter)) PrintBand(*b);
        ++column_;
        y_ = freshY_;
        const double keep = y_;
        (void)keep;
        return;
    }
    FinishPage(false);
    StartPage();
}

// Moves items from band coordinates to the last page. The list ends up empty but keeps its memory
// for the next band.
void Engine::Emit(std::vector<PageItem>& items, double dy, double dx)
{
    auto& page = out_.Pages.back();
    for (PageItem& it : items) {
        it.rect.translate(dx, dy);
        page.items.push_back(std::move(it));
    }
    items.clear();
}

// Builds a band's items with 0,0 at its own corner and leaves the page and y_ alone. height starts
// at the design height and grows with stretched objects; splittable tells Place that some object
// stretched and the band may run over several pages.
void Engine::LayBand(Band& b, std::vector<PageItem>& items, double& height, bool& splittable)
{
    // One number per laid-out band, headers and overlays included, so items with the same line
    // belong to the same printing of a band.
    const int line = ++bandPrint_;
    height = b.Height;
    splittable = false;
    const bool overlay = b.Kind == BandKind::Overlay;
    const double width = overlay ? PageSize().width() : ColumnWidth();
    if (b.Color.isValid() || b.FrameSides) {
        PageItem it;
        it.type = PageItem::Type::Rect;
        it.rect = QRectF(0, 0, width, b.Height);
        it.background = b.Color;
        it.frameSides = b.FrameSides;
        it.frameColor = b.FrameColor;
        it.frameWidth = b.FrameWidth;
        it.penWidth = 0;
        it.bandName = b.Name;
        it.bandKind = int(b.Kind);
        it.line = line;
        items.push_back(std::move(it));
    }
    for (const auto& op : b.Objects()) {
        ReportObject& o = *op;
        Compiled& c = compiled_[&o];
        if (!o.Enabled || !o.Visible) continue;
        db::DataSet* keep = current_;
        // The object's dataset becomes current before PrintWhen is evaluated, so the condition and
        // the value read the same row.
        if (c.dataSet) current_ = c.dataSet;
        if (!c.when.IsEmpty() && !ValueTrue(c.when.Evaluate(*this))) { current_ = keep; continue; }
        if (c.source != o.Text) Recompile(o, c);      // a rule changed the text while printing
        PageItem it;
        it.rect = QRectF(o.Left, o.Top, o.Width, o.Height);
        it.font = o.Font;
        // BoldWhen can add bold but not take it away; the object's own font is left as it is.
        if (!c.bold.IsEmpty() && ValueTrue(c.bold.Evaluate(*this))) it.font.Bold = true;
        it.hAlign = o.Alignment;
        it.vAlign = o.VerticalAlignment;
        // An invalid colour means no background, so an opaque object without a colour of its own
        // gets white.
        it.background = o.Transparent ? QColor() : o.Background;
        if (!o.Transparent && !o.Background.isValid()) it.background = Qt::white;
        it.frameSides = o.FrameSides;
        it.frameColor = o.FrameColor;
        it.frameWidth = o.FrameWidth;
        it.clip = o.Clip;
        it.bandName = b.Name;
        it.bandKind = int(b.Kind);
        it.objectName = o.Name;
        it.objectKind = ObjectKindName(o.Kind);
        it.line = line;
        QString text;
        bool isText = true;
        // Null when the object is unbound or there is no row to read; the kinds below then use the
        // object's own text or stay blank.
        db::Field* field = c.dataSet && !o.DataField.isEmpty() && c.dataSet->Active() && !c.dataSet->IsEmpty()
            ? FindFieldOrCaption(*c.dataSet, o.DataField) : nullptr;
        switch (o.Kind) {
        case ObjectKind::Label: case ObjectKind::Memo:
            text = field ? field->DisplayText() : SegmentsText(c.segments);
            break;
        case ObjectKind::DataText:
            if (field && !field->IsNull()) {
                if (o.Mask.isEmpty()) text = field->DisplayText();
                else text = FormatValue(o.Mask, field->IsNumeric() ? QVariant(field->AsFloat())
                                                 : field->IsDateTime() ? QVariant(field->AsDateTime())
                                                 : QVariant(field->AsString()));
                // The raw number and its mask travel beside the text, so whoever reads the item
                // need not parse formatted digits.
                if (field->IsNumeric()) { it.numeric = true; it.number = field->AsFloat(); it.numberFormat = o.Mask; }
            }
            break;
        case ObjectKind::Expression: {
            const QVariant v = c.expr.Evaluate(*this);
            text = FormatValue(o.Mask, v);
            // Just a result held as a double is marked numeric; other types go out as text alone.
            if (v.typeId() == QMetaType::Double) { it.numeric = true; it.number = v.toDouble(); it.numberFormat = o.Mask; }
            break;
        }
        case ObjectKind::SystemData: {
            const QDateTime now = QDateTime::currentDateTime();
            switch (o.System) {
            case SystemKind::PageNumber: text = QString::number(PageNumber()); break;
            // The count is unknown until the last page is closed, so a placeholder is laid out
            // here and Run has it replaced through FillTotalPages. Line breaks and widths are
            // measured with the placeholder.
            case SystemKind::TotalPages: text = TotalPagesPlaceholder(); break;
            case SystemKind::PageOfTotal: text = QString("%1/%2").arg(PageNumber()).arg(TotalPagesPlaceholder()); break;
            case SystemKind::Date: text = FormatValue(o.Mask.isEmpty() ? "dd/mm/yyyy" : o.Mask, now); break;
            case SystemKind::Time: text = FormatValue(o.Mask.isEmpty() ? "hh:nn:ss" : o.Mask, now); break;
            case SystemKind::DateTime: text = FormatValue(o.Mask.isEmpty() ? "dd/mm/yyyy hh:nn:ss" : o.Mask, now); break;
            case SystemKind::RecordNumber: text = QString::number(line_); break;
            case SystemKind::RecordCount: text = QString::number(RecordCount()); break;
            }
            text = o.Text + text;
            break;
        }
        case ObjectKind::RichText: {
            isText = false;
            QString source = field ? field->AsString() : o.Text;
            if (o.OnPrint) o.OnPrint(source);
            it.type = PageItem::Type::Html;
            // a memo field holds RTF or plain text, never HTML
            const RichFormat formato = !field ? o.Rich : source.startsWith("{\\rtf") ? RichFormat::Rtf : RichFormat::Plain;
            it.text = RichTextToHtml(source, formato, o.Font);
            const double h = HtmlHeightMm(it.text, o.Width);
            if (o.AutoStretch && b.Stretch && h > o.Height) { it.rect.setHeight(h); splittable = true; }
            break;
        }
        case ObjectKind::Image: {
            isText = false;
            it.type = PageItem::Type::Image;
            // The sources in order: the object's fixed Picture, the bytes of a non-text field,
            // then a file named by a text field or by Text. An unreadable file is traced and
            // leaves an empty image; the report goes on.
            QImage img = o.Picture;
            if (img.isNull()) {
                QString path = o.Text;
                if (field && field->IsText()) path = field->AsString();
                if (field && !field->IsText()) img = QImage::fromData(field->AsBytes());
                else if (!path.isEmpty()) {
                    if (!img.load(path)) Trace(QString("Imagem não encontrada ou ilegível: %1").arg(path));
                }
            }
            it.image = img;
            it.center = o.Center;
            it.stretch = o.Stretch;
            it.keepAspect = o.KeepAspect;
            if (o.AutoSize && !img.isNull())
                it.rect.setSize(QSizeF(PxToMm(img.width()), PxToMm(img.height())));
            break;
        }
        case ObjectKind::Shape: {
            isText = false;
            it.type = o.Shape == ShapeKind::HorizontalLine || o.Shape == ShapeKind::VerticalLine ? PageItem::Type::Line
                                                                                                 : PageItem::Type::Rect;
            it.penColor = o.PenColor;
            it.penWidth = o.PenWidth;
            it.background = o.Fill;
            // A line is its box collapsed onto the top or left edge: 50 x 5 mm becomes 50 x 0.
            if (o.Shape == ShapeKind::HorizontalLine) it.rect.setHeight(0);
            if (o.Shape == ShapeKind::VerticalLine) it.rect.setWidth(0);
            if (o.Shape == ShapeKind::Frame) it.background = QColor();
            // Ellipses and boxes are both Rect items; this word is what tells them apart.
            it.text = o.Shape == ShapeKind::Ellipse ? "ellipse" : QString();
            break;
        }
        case ObjectKind::Barcode: {
            isText = false;
            QString value = field ? field->AsString() : SegmentsText(c.segments);
            if (o.OnPrint) o.OnPrint(value);
            // The readable text takes its line out of the object's height: 15 mm with a 4 mm line
            // leaves 11 mm for the bars, with a floor of 1 mm.
            const double textH = o.ShowText ? LineHeightMm(o.Font) : 0;
            BarcodeShape shape = EncodeBarcode(o.Symbology, value, o.Width, std::max(1.0, o.Height - textH), o.ModuleWidth);
            if (!shape.error.isEmpty())
                Trace(QString("Código de barras %1 não impresso (%2): %3").arg(o.Name, value, shape.error));
            if (!shape.bars.isEmpty()) {
                it.type = PageItem::Type::Bars;
                it.bars = shape.bars;
                it.text = value;
                it.rect.setHeight(shape.barsHeight);
                // Copied, not moved, because the text item below is built from the same item.
                items.push_back(it);
            }
            // A value that could not be encoded is still printed as text, at the object's top
            // instead of under the bars.
            if (o.ShowText && !value.isEmpty()) {
                PageItem t = it;
                t.type = PageItem::Type::Text;
                t.bars.clear();
                t.text = value;
                t.hAlign = HAlign::Center;
                t.rect = QRectF(o.Left, o.Top + (shape.bars.isEmpty() ? 0 : shape.barsHeight), o.Width, textH);
                items.push_back(std::move(t));
            }
            // The items are already in the list, so the common end of the loop is skipped; that is
            // why current_ is put back here as well.
            current_ = keep;
            continue;
        }
        case ObjectKind::Picture: {
            isText = false;
            it.type = PageItem::Type::Picture;
            auto picture = std::make_shared<QPicture>();
            if (o.OnDraw) {
                // The painter must be gone before the picture is handed on, as the recording is
                // complete once it ends; the block sees to that.
                QPainter p(picture.get());
                o.OnDraw(p, QRectF(0, 0, o.Width, o.Height));
            }
            it.picture = std::move(picture);
            break;
        }
        }
        if (isText) {
            // OnPrint may replace the text, so it runs before the test for repeats and before the
            // lines are broken.
            if (o.OnPrint) o.OnPrint(text);
            if (o.SuppressRepeated) {
                // Compared with the last value, even one that was blanked: A, A, B, A prints A,
                // blank, B, A. The memory carries over from page to page.
                const bool same = c.printedOnce && text == c.lastText;
                c.lastText = text;
                c.printedOnce = true;
                if (same) text.clear();
            }
            it.type = PageItem::Type::Text;
            double widest = 0;
            // Line breaks are settled here and stored as "\n", so Place can cut a text between
            // lines without measuring it again.
            const QStringList lines = BreakLines(text, it.font, o.Width, o.WordWrap, &widest);
            it.text = lines.size() == 1 ? lines.front() : lines.join('\n');
            if (o.AutoSize) {
                // Keeps the right edge in place: a box from 10 to 50 mm holding 25 mm of text
                // becomes 25 to 50.
                if (o.Alignment == HAlign::Right) it.rect.setLeft(it.rect.right() - widest);
                it.rect.setWidth(widest);
            }
            const double needed = double(lines.size()) * LineHeightMm(o.Font);
            // Both the object and its band must allow growth. Three lines of 4 mm in a 5 mm box
            // then make it 12 mm high.
            const bool stretches = o.AutoStretch && b.Stretch;
            if (stretches && needed > it.rect.height()) {
                it.rect.setHeight(needed);
                splittable = true;
            }
            // the painter clips only a text that overflows its rectangle
            const bool overflows = needed > it.rect.height() + 0.01 || widest > it.rect.width() + 0.01;
            it.clip = o.Clip && overflows;
            if (engine::watcher) {
                TextLaidOut t;
                t.report = &r_;
                t.band = &b;
                t.object = &o;
                t.text = it.text;
                t.source = text;
                t.box = it.rect.size();
                t.needed = QSizeF(widest, needed);
                t.clipped = it.clip;
                t.bound = !o.DataField.isEmpty();
                t.fieldRead = field != nullptr;
                t.fieldHasValue = field && engine::HasValue(*field);
                engine::watcher->TextLaid(t);
            }
        }
        // An object at 10 mm that grew to 12 mm takes a 15 mm band to 22 mm. Objects below it keep
        // their design position. The rectangle is read here because the item is moved away right
        // after.
        if (b.Stretch && (o.AutoStretch) && b.Kind != BandKind::Overlay)
            height = std::max(height, it.rect.bottom());
        items.push_back(std::move(it));
        current_ = keep;
    }
    // Stretched content is the exception, as the band then has a height taken from its text.
    if (b.Height <= 0 && !splittable) items.clear();     // a zero-height band prints nothing
}

// Puts a laid-out band on the page: moves to a new column or page when it does not fit; a band taller than
// a whole page is split (texts by lines) or clipped, never retried forever.
void Engine::Place(Band& b, std::vector<PageItem>& items, double height, bool splittable)
{
    // The band ends exactly at Bottom, so the next one finds no room and moves on.
    if (b.AlignToBottom && height <= Free()) y_ = Bottom() - height;
    // The small tolerance keeps rounding in the summed millimetres from pushing out a band that
    // fits exactly.
    if (height <= Free() + 1e-6 || finishing_) {
        Emit(items, y_, ColumnLeft());
        y_ += height;
        return;
    }
    // Measured against an empty column, not the space left. With 250 mm per column and 100 left, a
    // 120 mm band moves on, while a splittable one of 300 mm starts in those 100. From a fresh
    // column with room there is no move, since the next would offer no more.
    const bool tallerThanAPage = height > Bottom() - freshY_ + 1e-6;
    if ((!Fresh() || Free() <= 1e-6) && !inHeaders_ && !(tallerThanAPage && splittable && Free() > 1e-6)) {
        NewColumnOrPage();
        if (height <= Free() + 1e-6) {
            Emit(items, y_, ColumnLeft());
            y_ += height;
            return;
        }
    }
    if (!splittable || inHeaders_) {                     // clipped at the page's end
        const double free = Free();
        // Items that start past the end are dropped and those that cross it are cut.
        std::vector<PageItem> kept;
        for (PageItem& it : items) {
            if (it.rect.top() >= free) continue;
            if (it.rect.bottom() > free) it.rect.setBottom(free);
            kept.push_back(std::move(it));
        }
        Emit(kept, y_, ColumnLeft());
        // Marks the column as full, so the next body band moves on.
        y_ = Bottom();
        return;
    }
    double remaining = height;
    while (!items.empty() || remaining > 1e-6) {
        const double free = Free();
        // Each turn puts what fits into now, moves the rest up by shift and carries it to the next
        // column or page.
        std::vector<PageItem> now, later;
        for (PageItem& it : items) {
            if (it.rect.bottom() <= free + 1e-6) { now.push_back(std::move(it)); continue; }
            if (it.type == PageItem::Type::Text && it.rect.top() < free) {
                const double lh = LineHeightMm(it.font);
                QStringList lines = it.text.split('\n');
                // With 10 mm free below the text's top and lines of 4 mm, 2 lines stay and the
                // others go on.
                int fit = std::max(0, int((free - it.rect.top()) / lh));
                // A line higher than the whole space is placed anyway when it stands at the top;
                // otherwise it would be carried on for ever.
                if (fit == 0 && it.rect.top() <= 1e-6) fit = 1;   // always progress
                if (fit > 0) {
                    PageItem head = it;
                    head.text = lines.mid(0, fit).join('\n');
                    head.rect.setHeight(fit * lh);
                    now.push_back(std::move(head));
                    it.text = lines.mid(fit).join('\n');
                    // The rest starts at free, so a shift of free brings it to the top of the next
                    // column.
                    it.rect = QRectF(it.rect.left(), free, it.rect.width(), (lines.size() - fit) * lh);
                    if (it.text.isEmpty() && lines.size() == fit) continue;
                }
            } else if (it.rect.top() < free && it.rect.height() > free) {
                PageItem head = it;                      // a picture taller than the page is clipped
                head.rect.setBottom(free);
                now.push_back(std::move(head));
                continue;
            }
            // Besides leftover lines, this takes items that do not fit here but are not higher
            // than the free space; they move whole.
            later.push_back(std::move(it));
        }
        Emit(now, y_, ColumnLeft());
        if (later.empty()) { y_ += std::min(remaining, free); break; }
        double shift = free;
        // The highest carried item sets the shift, so distances between items are kept: with free
        // 50 and an image carried from 40, the shift is 40 and a text rest from 50 lands at 10.
        for (const PageItem& it : later) shift = std::min(shift, it.rect.top());
        shift = std::max(shift, 0.01);
        for (PageItem& it : later) it.rect.translate(0, -shift);
        remaining = std::max(0.0, remaining - shift);
        items = std::move(later);
        NewColumnOrPage();
    }
}

// The way to the page for all bands but the overlays. False means the band was refused, and
// PrintDetailRow then leaves out its sub-details.
bool Engine::PrintBand(Band& b)
{
    if (!b.Enabled) return false;
    bool print = true;
    // BeforePrint can refuse the band; PrintWhen is evaluated if it did not, and sees whatever the
    // handler changed.
    if (b.BeforePrint) b.BeforePrint(b, print);
    db::DataSet* keep = current_;
    if (print && bandWhen_.count(&b)) print = ValueTrue(bandWhen_[&b].Evaluate(*this));
    if (!print) return false;
    if (b.Kind == BandKind::Child && b.FirstPageOnly && out_.Pages.size() > 1) return false;
    if (!inPage_) StartPage();
    // exchange takes the request once. The tests before it short-circuit, so headers and footers
    // do not use it up.
    const bool asked = !inHeaders_ && !finishing_ && std::exchange(r_.newPageAsked_, false);
    if ((b.ForceNewPage || asked) && !Fresh() && !finishing_) { FinishPage(false); StartPage(); }
    if (b.ForceNewColumn && !Fresh() && !finishing_) NewColumnOrPage();
    // After the forced breaks, so a footer they print does not count this row yet; before the
    // layout, so an aggregate inside the row does. A row refused above is not summed.
    if (b.Kind == BandKind::Detail || b.Kind == BandKind::SubDetail) Accumulate(b);
    // An invisible band takes no space but still accumulates, runs its events and prints its
    // children.
    if (b.Visible) {
        Scratch list(*this);
        double h = 0;
        bool split = false;
        LayBand(b, list.items, h, split);
        Place(b, list.items, h, split);
    }
    current_ = keep;
    AfterBand(b);
    if (b.AfterPrint) b.AfterPrint(b);
    PrintChildren(b);
    return true;
}

// Runs after the band is laid out, so the values just printed are the ones remembered. Remember
// must come before the reset, which would clear them; ResetAfterPrint is what starts a subtotal
// afresh for the next group.
void Engine::AfterBand(Band& b)
{
    for (const auto& op : b.Objects()) {
        Compiled& c = compiled_[op.get()];
        db::DataSet* keep = current_;
        if (c.dataSet) current_ = c.dataSet;
        c.expr.Remember(*this);
        for (auto& s : c.segments) if (s.isExpr) s.expr.Remember(*this);
        if (op->ResetAfterPrint) {
            c.expr.ResetAggregates();
            for (auto& s : c.segments) if (s.isExpr) s.expr.ResetAggregates();
        }
        current_ = keep;
    }
}

// Each child goes through PrintBand and so prints its own children in turn. Masters must not form
// a circle, as nothing else ends the recursion.
void Engine::PrintChildren(Band& parent)
{
    for (const auto& b : r_.Bands())
        if (b->Kind == BandKind::Child && b->Master == &parent) PrintBand(*b);
}

// Goes through the objects of the whole report, not just the band's own, because totals over its
// rows usually stand in other bands whose dataBand points here.
void Engine::Accumulate(Band& dataBand)
{
    for (auto& [obj, c] : compiled_) {
        if (c.dataBand != &dataBand) continue;
        db::DataSet* keep = current_;
        if (c.dataSet) current_ = c.dataSet;
        c.expr.Accumulate(*this);
        for (auto& s : c.segments) if (s.isExpr) s.expr.Accumulate(*this);
        current_ = keep;
    }
}

// For one master row, scans each sub-detail's dataset from the start, prints the rows whose key
// fields match and calls itself for the level below. Without MasterFields each row matches; with
// empty DetailFields the master's names serve on both sides.
void Engine::PrintSubDetails(Band& master)
{
    for (const auto& bp : r_.Bands()) {
        Band& s = *bp;
        if (s.Kind != BandKind::SubDetail || !s.Enabled) continue;
        // A sub-detail without a Master belongs to the main detail, so it is passed over when the
        // recursion comes from another sub-detail.
        if (s.Master ? s.Master != &master : &master != detail_) continue;
        // Runs before the dataset is looked up, so a handler can still open or change it for this
        // master row.
        if (s.OnMasterRow) s.OnMasterRow(s);
        db::DataSet* ds = BandDataSet(s);
        if (!ds || !ds->Active()) continue;
        DataSetKeeper keeper(ds);
        const QStringList mf = s.MasterFields.split(';', Qt::SkipEmptyParts);
        QStringList df = s.DetailFields.split(';', Qt::SkipEmptyParts);
        if (df.isEmpty()) df = mf;
        db::DataSet* mds = BandDataSet(master);
        QVariantList keys;
        // The master's values are read before the scan begins, since moving ds would change them
        // if both bands used the same dataset.
        for (const QString& f : mf) keys << (mds ? mds->FieldByName(f.trimmed()).Value() : QVariant());
        // The header waits for the first matching row, so a master without rows prints neither
        // header nor footer.
        bool headerDone = false;
        db::DataSet* keep = current_;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            bool match = true;
            for (int i = 0; i < mf.size() && i < df.size() && match; ++i)
                match = ValueText(ds->FieldByName(df[i].trimmed()).Value()) == ValueText(keys[i]);
            if (!match) continue;
            current_ = ds;
            if (!headerDone && s.Header) PrintBand(*s.Header);
            headerDone = true;
            ++rows_;
            CheckLimit();
            PrintBand(s);
            PrintSubDetails(s);
        }
        current_ = ds;
        if (headerDone && s.Footer) PrintBand(*s.Footer);
        current_ = keep;
    }
}

// One text per enabled group, outer to inner. A group without a key gives "", which does not
// change, so it opens once unless an outer group breaks.
QStringList Engine::CurrentKeys()
{
    QStringList keys;
    for (Band* g : groups_) keys << (groupKeys_.count(g) ? ValueText(groupKeys_[g].Evaluate(*this)) : QString());
    return keys;
}

QStringList Engine::GroupKeysAt(int rowIndex)
{
    QStringList keys;
    if (!mainDs_ || rowIndex < 0) return keys;
    // Fetches just what is missing: row 120 with 100 rows buffered asks for 21 more.
    if (rowIndex >= mainDs_->BufferedRowCount() && !mainDs_->AllRowsFetched()) mainDs_->FetchMoreRows(rowIndex + 1 - mainDs_->BufferedRowCount());
    if (rowIndex >= mainDs_->BufferedRowCount()) return keys;
    mainDs_->ReadRow(rowIndex, [&] { keys = CurrentKeys(); });
    return keys;
}

// Looks ahead from the current row, which must be the group's first, and adds up design heights: a
// header of 8, a footer of 6 and 10 rows of 5 mm make 64. Stretching, children and sub-details are
// not counted.
double Engine::GroupHeightEstimate(int level)
{
    double h = groups_[size_t(level)]->Height;
    if (groups_[size_t(level)]->Footer) h += groups_[size_t(level)]->Footer->Height;
    const QStringList start = CurrentKeys();
    int idx = mainDs_->CurrentRowIndex();
    int rows = 0;
    for (;; ++idx) {
        // Compares the keys down to this level, so a change in an inner group does not end the
        // count.
        const QStringList k = GroupKeysAt(idx);
        if (k.isEmpty() || k.mid(0, level + 1) != start.mid(0, level + 1)) break;
        ++rows;
        if (rows > 100000) break;
    }
    h += rows * (detail_ ? detail_->Height : 0);
    for (int l = level + 1; l < int(groups_.size()); ++l) h += groups_[size_t(l)]->Height;
    return h;
}

void Engine::Run()
{
    // Margins that meet would leave no printable area, so this is refused before a page is opened.
    const QSizeF ps = PageSize();
    if (ps.width() <= 0 || ps.height() <= 0 || r_.Page.LeftMargin + r_.Page.RightMargin >= ps.width()
        || r_.Page.TopMargin + r_.Page.BottomMargin >= ps.height())
        throw EReportError(QString("Dimensão de papel inválida: %1 x %2 mm.")
                               .arg(ValueText(ps.width()), ValueText(ps.height())));
    pageLimit_ = os::ReadSetting("Relatorios/LimitePaginas", 100000).toInt();
    // Text that is no number reads as 0 and falls back to the default, as a negative limit does.
    if (pageLimit_ <= 0) pageLimit_ = 100000;
    // Sets mainDs_ and groups_, on which everything below depends.
    Compile();
    std::unique_ptr<DataSetKeeper> keeper;
    if (mainDs_) keeper = std::make_unique<DataSetKeeper>(mainDs_);
    if (r_.BeforePrint) r_.BeforePrint(r_);

    // Asked after the BeforePrint event, which may open or filter the dataset.
    const bool hasRows = mainDs_ && mainDs_->Active() && !mainDs_->IsEmpty();
    if (mainDs_ && !hasRows && !r_.Page.PrintIfEmpty) {
        out_.Finished = true;
        return;
    }
    StartPage();
    // Marks the groups whose header has printed and whose footer is still due.
    std::vector<bool> open(groups_.size(), false);
    // Closes from the innermost group outwards: with 3 groups and level 1 it takes 2, then 1.
    const auto closeFrom = [&](size_t level) {
        for (size_t l = groups_.size(); l-- > level;)
            if (open[l]) {
                if (groups_[l]->Footer) PrintBand(*groups_[l]->Footer);
                open[l] = false;
            }
    };
    const auto openFrom = [&](size_t level) {
        for (size_t l = level; l < groups_.size(); ++l) {
            Band& g = *groups_[l];
            // with no rows a group of a key has nothing to head; one printed once around all rows still prints
            if (mainDs_ && !hasRows && groupKeys_.count(&g)) continue;
            if (g.NewPage && !Fresh()) { FinishPage(false); StartPage(); }
            else if (g.KeepTogether && mainDs_) {
                const double need = GroupHeightEstimate(int(l));
                // The group moves when it is too high for the space left but fits an empty column:
                // with 60 mm left of 250, a need of 64 moves and one of 300 starts here.
                if (need > Free() && need <= Bottom() - freshY_ && !Fresh()) NewColumnOrPage();
            }
            PrintBand(g);
            open[l] = true;
        }
    };
    if (hasRows) {
        QStringList prev;
        for (mainDs_->First(); !mainDs_->Eof(); mainDs_->Next()) {
            current_ = mainDs_;
            const QStringList keys = CurrentKeys();
            // The outermost group whose key differs; the size means none. From (X, 1) to (X, 2) it
            // is 1 and the inner group alone restarts; from (X, 2) to (Y, 2) it is 0 and both do.
            size_t changed = groups_.size();
            for (size_t l = 0; l < groups_.size(); ++l)
                if (prev.isEmpty() || keys[int(l)] != prev[int(l)] || !open[l]) { changed = l; break; }
            // The dataset already stands on the first row of the next group when these footers
            // print.
            if (!prev.isEmpty() && changed < groups_.size()) closeFrom(changed);
            if (changed < groups_.size()) openFrom(changed);
            prev = keys;
            PrintDetailRow();
            // A cancel ends the rows only; open groups, the summary and the last page are still
            // closed below.
            if (r_.cancel_) break;
        }
    } else if (detail_ && detail_->NeedData && !mainDs_) {
        openFrom(0);
        for (;;) {
            // Starts false each time, so the handler has to ask for every row; CheckLimit stops
            // one that never ends.
            bool more = false;
            detail_->NeedData(*detail_, more);
            if (!more || r_.cancel_) break;
            PrintDetailRow();
        }
    } else if (detail_ && !mainDs_) {
        // A detail with no source of rows prints once, as a form does.
        openFrom(0);
        PrintDetailRow();
    } else {
        // Reached without a detail band, or with an empty dataset when PrintIfEmpty is set.
        openFrom(0);
    }
    current_ = mainDs_;
    closeFrom(0);
    for (Band* b : OfKind(BandKind::Summary)) PrintBand(*b);
    FinishPage(true);
    current_ = nullptr;
    // Must follow the last FinishPage, when the number of pages is final.
    out_.FillTotalPages();
    out_.Finished = true;
    if (r_.AfterPrepare) r_.AfterPrepare(r_);
    if (r_.OnProgress) r_.OnProgress(int(out_.Pages.size()), true);
}

// rows_ counts main and sub-detail rows for the limit, line_ the main rows alone. Both rise before
// the band is tried, so a row refused by PrintWhen still takes a number.
void Engine::PrintDetailRow()
{
    ++rows_;
    CheckLimit();
    ++line_;
    current_ = mainDs_;
    if (PrintBand(*detail_)) PrintSubDetails(*detail_);
}

PreparedReport& Report::Prepare()
{
    auto fresh = std::make_shared<PreparedReport>();
    fresh->Title = Title.isEmpty() ? Name : Title;
    fresh->Author = Author;
    fresh->Subject = Subject;
    // Stored before the run, so an exception leaves the new, partly filled result in place of the
    // earlier one.
    prepared_ = fresh;
    preparing_ = true;
    cancel_ = false;
    // Clears preparing_ on the way out, also when Run throws.
    struct Done { bool& f; ~Done() { f = false; } } done{preparing_};
    Engine(*this, *fresh).Run();
    fresh->Finished = true;
    if (engine::watcher) engine::watcher->Prepared(*this, *fresh);
    return *fresh;
}

// Returns the watcher it replaces, so the caller can put it back afterwards.
LayoutWatcher* SetLayoutWatcher(LayoutWatcher* watcher) { return std::exchange(engine::watcher, watcher); }

} // namespace report
