/*
 * Shows the rows of a dataset in a table view and writes what is typed back through its fields.
 * The model observes the dataset and counts the rows in its buffer, so a model row number is a
 * buffer index; dataset events become row inserts, repaints or a full Reset. Control runs both
 * ways: a new current cell moves the dataset's cursor, and a scroll of the dataset moves the
 * current cell, with syncing_ keeping one from echoing the other. Chosen rows live in selected_ as
 * bookmarks, which outlast a reset of the view. Column changes rebuild the model at once or,
 * between BeginUpdateColumns and EndUpdateColumns, are mostly held back for one rebuild at the
 * end.
 */
#include "DBGrid.h"
#include "Edits.h"
#include "FieldLink.h"
#include "Guard.h"
#include "Interaction.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <climits>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>
#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QEvent>
#include <QFont>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLatin1String>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringLiteral>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
// A new row being typed counts as in edit too; a null dataset does not, so callers need no check
// of their own.
bool InEdit(const db::DataSet* ds)
{
    return ds && (ds->State() == db::DataSetState::dsEdit || ds->State() == db::DataSetState::dsInsert);
}

// The ellipsis editor: the text and a button that runs the column's edit-button handler.
class EllipsisEditor : public QWidget {
public:
    EllipsisEditor(DBGrid* grid, QWidget* parent) : QWidget(parent), edit(new MaskEdit(this))
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("…"));
        // A click on the button must not take the focus from the text: an editor that loses the
        // focus is committed and closed by the delegate.
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(edit, 1);
        row->addWidget(button);
        // The view gives the focus to the widget createEditor returned; the proxy hands it on to
        // the text box inside.
        setFocusProxy(edit);
        // The grid is the connection's context, so the captured pointer is not used once the grid
        // is gone.
        QObject::connect(button, &QToolButton::clicked, grid, [grid] { grid->RunEditButton(); });
    }
    MaskEdit* edit;
};
} // namespace

// Cell editors: pick lists, ellipsis buttons and the field's edit mask.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Chooses the editor by column: a pick list comes before an ellipsis button, and a plain
    // masked edit is what remains. Returning nullptr, as for the check box column, opens no
    // editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        GridColumn* column = grid_->model_->ColumnOf(index.column());
        if (!column)
            return nullptr;
        if (!column->PickList.isEmpty()) {
            auto* combo = new QComboBox(parent);
            combo->addItems(column->PickList);
            return combo;
        }
        MaskEdit* edit;
        QWidget* editor;
        if (column->EllipsisButton) {
            auto* ellipsis = new EllipsisEditor(grid_, parent);
            edit = ellipsis->edit;
            editor = ellipsis;
        } else {
            edit = new MaskEdit(parent);
            editor = edit;
        }
        edit->setFrame(false);
        if (db::Field* field = column->Field) {
            edit->SetEditMask(field->EditMask);
            // With a mask the mask itself sets the length, so the field's size limits unmasked
            // text only. A text field of Size 30 takes 30 characters.
            if (!edit->IsMasked() && field->IsText() && field->Size > 0)
                edit->setMaxLength(field->Size);
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // An exact match comes first; failing that, the first item with the same initial is
            // taken, for fields that store just that letter. A stored "S" with the items "Não" and
            // "Sim" finds no "S" and then selects "Sim" at index 1. An empty text without a blank
            // item leaves the combo at -1.
            int found = int(combo->findText(text));
            for (int i = 0; found < 0 && !text.isEmpty() && i < combo->count(); ++i)
                if (combo->itemText(i).startsWith(text.left(1)))
                    found = i;
            combo->setCurrentIndex(found);
        } else if (auto* edit = EditOf(editor)) {
            edit->SetText(text);
        }
    }

    // Only passes the editor's text on; cutting a pick list item down to its first character,
    // checking and writing are done in DataSetModel::setData.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else if (auto* edit = EditOf(editor))
            model->setData(index, edit->Text(), Qt::EditRole);
    }

private:
    // Uses dynamic_cast because EllipsisEditor declares no Q_OBJECT, which qobject_cast needs.
    // Gives nullptr for an editor of another kind.
    static MaskEdit* EditOf(QWidget* editor)
    {
        if (auto* ellipsis = dynamic_cast<EllipsisEditor*>(editor))
            return ellipsis->edit;
        return dynamic_cast<MaskEdit*>(editor);
    }
    DBGrid* grid_;
};

namespace {
// One source shared by all grids. As a local static it exists from its first use, so it may be set
// before any grid is built; until then it is empty and must be tested before a call.
std::function<QString(const db::Field&)>& FonteDeLegendas()
{
    static std::function<QString(const db::Field&)> fonte;
    return fonte;
}
} // namespace

// With an open dataset a new source counts from the next Caption() call; the caption of a closed
// one is stored by ResolveColumns and changes at the next rebuild.
void SetColumnCaptionSource(std::function<QString(const db::Field&)> source) { FonteDeLegendas() = std::move(source); }

namespace {
std::function<QString(const QString&)>& FonteDeLegendasFechadas()
{
    static std::function<QString(const QString&)> f;
    return f;
}
} // namespace

void SetClosedColumnCaptionSource(std::function<QString(const QString&)> source)
{
    FonteDeLegendasFechadas() = std::move(source);
}

// Takes the first text that is not empty: the column's Title, then the bound field's caption, then
// what was stored or can be asked for while no field is bound, and last the bare field name. A
// header is therefore blank only when the name is blank too.
QString GridColumn::Caption() const
{
    if (!Title.isEmpty())
        return Title;
    if (Field) {
        // An empty answer means the source has nothing for this field, and the field's own caption
        // is used.
        if (FonteDeLegendas())
            if (QString c = FonteDeLegendas()(*Field); !c.isEmpty())
                return c;
        return Field->Caption();
    }
    if (!ClosedCaption.isEmpty())
        return ClosedCaption;
    if (FonteDeLegendasFechadas())
        if (QString c = FonteDeLegendasFechadas()(FieldName); !c.isEmpty())
            return c;
    return FieldName;
}

// ---- DataSetModel

DataSetModel::DataSetModel(DBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

// The dataset holds a plain pointer to this observer and would call a dead object if it stayed
// registered. When the grid itself goes, its destructor has already cleared dataSet_, and grid_ is
// not touched here because the DBGrid part is gone by then.
DataSetModel::~DataSetModel()
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

// Leaves the old dataset before joining the new one, so giving the same dataset again does not
// register the model twice. A nullptr leaves the grid without rows.
void DataSetModel::SetDataSet(db::DataSet* dataSet)
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->AddObserver(this);
    ResetOrDefer();
}

void DataSetModel::DataSetDestroyed(db::DataSet&)
{
    // Cleared before the reset, which would otherwise read the dataset being destroyed. The
    // bookmarks go too, since they name rows of that dataset.
    dataSet_ = nullptr;
    grid_->selected_.clear();
    ResetOrDefer();
}

// Inside a column update this only notes that a rebuild is due; EndUpdateColumns then does a
// single Reset for all the changes.
void DataSetModel::ResetOrDefer()
{
    if (grid_->columnsUpdating_ > 0)
        grid_->columnsPending_ = true;
    else
        Reset();
}

void DataSetModel::MoveIndicator()
{
    // every row's header on each step made a walk through the rows quadratic
    const int current = dataSet_ && dataSet_->Active() ? dataSet_->CurrentRowIndex() : -1;
    // Repaints the row left and the row reached: from row 3 to row 4, headers 3 and 4. When the
    // cursor has not moved both are the same row, whose sign may still change from "▶" to "I". The
    // range test drops -1 and rows no longer counted.
    for (const int row : {indicatorRow_, current})
        if (row >= 0 && row < rows_)
            emit headerDataChanged(Qt::Vertical, row, row);
    indicatorRow_ = current;
}

// Rebuilds columns and rows together. The columns are resolved between begin and end because their
// number may change, while widths, selection and current cell come after endResetModel, since the
// view has its new sections and rows only then.
void DataSetModel::Reset()
{
    indicatorRow_ = -1;
    beginResetModel();
    grid_->ResolveColumns();
    rows_ = 0;
    if (dataSet_ && dataSet_->Active()) {
        // A first screenful, so that the keys can move before the view asks for more.
        if (dataSet_->BufferedRowCount() < InitialRows && !dataSet_->AllRowsFetched())
            Guard([&] { dataSet_->FetchMoreRows(InitialRows - dataSet_->BufferedRowCount()); });
        // Counts what is really in the buffer, whether the fetch brought all it was asked for or
        // not; the rest arrives through fetchMore.
        rows_ = dataSet_->BufferedRowCount();
    }
    endResetModel();
    grid_->ApplyWidths();
    grid_->SelectionToView();
    grid_->SyncToDataSet();
}

// With check boxes on, model column 0 holds the marks and the fields start at 1. Code that turns a
// model column into a field column has to go through this offset.
int DataSetModel::FirstFieldColumn() const { return grid_->checkBoxes_ ? 1 : 0; }

// With check boxes on, model column 3 is columns_[2]. The marks' column, and the -1 of an invalid
// index, give nullptr. The pointer goes into the vector and is good only until columns are added,
// removed or replaced.
GridColumn* DataSetModel::ColumnOf(int modelColumn) const
{
    const int i = modelColumn - FirstFieldColumn();
    if (i < 0 || i >= int(grid_->columns_.size()))
        return nullptr;
    return &grid_->columns_[size_t(i)];
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(grid_->columns_.size()) + FirstFieldColumn();
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    // A row the view still counts while the dataset's controls are off may be gone already.
    if (!dataSet_ || !dataSet_->Active() || !index.isValid() || index.row() >= rows_ ||
        index.row() >= dataSet_->BufferedRowCount())
        return {};
    const int row = index.row();
    if (index.column() < FirstFieldColumn()) {
        // Marks are looked up by bookmark, not by row number, so they stay with their rows when
        // rows are inserted or deleted above.
        if (role == Qt::CheckStateRole)
            return grid_->IsSelected(dataSet_->BookmarkAt(row)) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    GridColumn* column = ColumnOf(index.column());
    if (!column || !column->Field)
        return {};
    db::Field& field = *column->Field;
    const bool current = row == dataSet_->CurrentRowIndex();
    // Reads the row asked for; the current row directly, so that a row being edited shows its new values.
    auto onRow = [&](const std::function<void()>& read) {
        // The row's values are in the field only while ReadRow runs its callback, so whatever
        // reads the field must do so inside it.
        if (current)
            read();
        else
            dataSet_->ReadRow(row, read);
    };
    QVariant result;
    switch (role) {
    case Qt::DisplayRole:
        // If the read throws before assigning, result is still an empty variant and the cell shows
        // blank.
        Guard([&] { result = current ? field.DisplayText() : dataSet_->DisplayTextAt(row, field); });
        return result;
    case Qt::EditRole:
        Guard([&] { onRow([&] { result = field.Text(); }); });
        return result;
    case Qt::TextAlignmentRole: {
        Qt::Alignment a = column->Alignment;
        // No alignment on the column means right for numbers and the field's own for the rest.
        // Only the horizontal part is used below; text is always centred vertically.
        if (!a)
            a = field.IsNumeric() ? Qt::AlignRight : field.Alignment;
        return QVariant::fromValue(int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter));
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        // The handler runs anew for each of these three roles, so several times per painted cell:
        // it should be quick and only fill in the style. It starts from the column's colours and
        // may change them.
        CellStyle style{column->Color, column->FontColor, false};
        if (grid_->OnCellColor)
            onRow([&] { Guard([&] { grid_->OnCellColor(row, *column, style); }); });
        // An invalid colour becomes an empty variant, which leaves the choice to the view.
        if (role == Qt::BackgroundRole)
            return style.Background.isValid() ? QVariant(style.Background) : QVariant();
        if (role == Qt::ForegroundRole)
            return style.Foreground.isValid() ? QVariant(style.Foreground) : QVariant();
        if (!style.Bold)
            return column->ParentFont ? QVariant() : QVariant(column->Font);
        // Bold goes on a copy of the font the cell would have had, so the column's or grid's own
        // font is not changed.
        QFont font = column->ParentFont ? grid_->font() : column->Font;
        font.setBold(true);
        return font;
    }
    default:
        return {};
    }
}

// The way back from the editors: brings the dataset to the edited row, puts it in edit when the
// text differs and gives the text to the field. A check box cell only changes the selection and
// never edits the dataset.
bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!dataSet_ || !dataSet_->Active() || !index.isValid())
        return false;
    if (index.column() < FirstFieldColumn()) {
        if (role != Qt::CheckStateRole)
            return false;
        const db::Bookmark bookmark = dataSet_->BookmarkAt(index.row());
        // The value sent is not read: any change of check state flips the mark the row has now.
        grid_->SelectRow(bookmark, !grid_->IsSelected(bookmark));
        return true;
    }
    GridColumn* column = ColumnOf(index.column());
    if (role != Qt::EditRole || !column || !column->Field)
        return false;
    QString text = value.toString();
    // The user picks "Sim" and the field gets "S".
    if (!column->PickList.isEmpty() && column->PickListFirstChar)
        text = text.left(1);
    return Guard([&] {
        // Fields are written on the dataset's current row, so the cursor must be there first.
        // MoveBy is relative: from row 2 to an edit in row 5 it moves by 3.
        if (index.row() != dataSet_->CurrentRowIndex())
            dataSet_->MoveBy(index.row() - dataSet_->CurrentRowIndex());
        // The move may stop short, for example when the row being left cannot be posted; writing
        // now would put the text in another row.
        if (index.row() != dataSet_->CurrentRowIndex())
            return;
        if (column->Field->Text() == text && !InEdit(dataSet_))
            return;                               // nothing typed: the row stays browsing
        // A field with its own OnSetText decides what a typed text means, so the general check is
        // left out for it. It comes before Edit(), so a text refused here leaves a browsing row
        // browsing.
        if (!column->Field->OnSetText)
            CheckTypedText(*column->Field, text);
        if (!InEdit(dataSet_))
            dataSet_->Edit();
        column->Field->SetText(text);
    });
}

// A cell can be typed in only when grid, column and field all allow it and the field is a data
// field, not a calculated one. InEdit is tested before CanModify, so a row already being edited or
// inserted stays open to typing.
Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() < FirstFieldColumn())
        return f | Qt::ItemIsUserCheckable;
    GridColumn* column = ColumnOf(index.column());
    if (!grid_->ReadOnly && column && !column->ReadOnly && column->Field && !column->Field->ReadOnly &&
        column->Field->Kind == db::FieldKind::fkData && dataSet_ && (InEdit(dataSet_) || dataSet_->CanModify()))
        f |= Qt::ItemIsEditable;
    return f;
}

// An empty variant leaves the header's default in place, so a column overrides only the title
// settings it has.
QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role != Qt::DisplayRole) {
        const GridColumn* column = ColumnOf(section);
        if (!column)
            return {};
        switch (role) {
        case Qt::TextAlignmentRole:
            return column->TitleAlignment ? QVariant::fromValue(int((column->TitleAlignment & Qt::AlignHorizontal_Mask) |
                                                                    Qt::AlignVCenter))
                                          : QVariant();
        case Qt::BackgroundRole: return column->TitleColor.isValid() ? QVariant(column->TitleColor) : QVariant();
        case Qt::ForegroundRole:
            return column->TitleFontColor.isValid() ? QVariant(column->TitleFontColor) : QVariant();
        case Qt::FontRole: return column->TitleParentFont ? QVariant() : QVariant(column->TitleFont);
        default: return {};
        }
    }
    // The row header gets nothing but its text; its font and colours stay the header's own.
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        GridColumn* column = ColumnOf(section);
        return column ? column->Caption() : QString();
    }
    // The row indicator: the current row, "I" while it is edited and "*" while it is a new row.
    if (!dataSet_ || section != dataSet_->CurrentRowIndex())
        return QString();
    switch (dataSet_->State()) {
    case db::DataSetState::dsEdit: return QStringLiteral("I");
    case db::DataSetState::dsInsert: return QStringLiteral("*");
    default: return QStringLiteral("▶");
    }
}

// Rows form a flat table, so a valid parent never has more to fetch.
bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && dataSet_ && dataSet_->Active() && !dataSet_->AllRowsFetched();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // a screenful more at a time: each fetched row runs the dataset's calculated fields, which may read the
    // database, and a view that scrolls one row past its buffer needs only the next few
    Guard([&] { dataSet_->FetchMoreRows(InitialRows); });
    // Counted again after the fetch, even one that failed halfway, so only rows that arrived are
    // announced.
    const int now = dataSet_->BufferedRowCount();
    if (now > rows_) {
        // The view must hear of the rows before rowCount includes them, so rows_ changes between
        // begin and end. With 50 rows counted and 80 in the buffer, rows 50 to 79 are inserted.
        beginInsertRows({}, rows_, now - 1);
        rows_ = now;
        endInsertRows();
    }
}

// Turns each dataset event into the smallest update that is still right. Inserting or repainting
// keeps the view's scroll position and open state; Reset is for changes that cannot be told as
// rows added at the end.
void DataSetModel::DataChanged(db::DataSet&, db::DataEvent event, db::Field*)
{
    // UpdateRecord is let through even during a column update, because the text in an open editor
    // still has to reach its field.
    if (grid_->columnsUpdating_ > 0 && event != db::DataEvent::UpdateRecord) {
        grid_->columnsPending_ = true;   // the rebuild at the end of the update shows it
        return;
    }
    const int now = dataSet_->Active() ? dataSet_->BufferedRowCount() : 0;
    switch (event) {
    case db::DataEvent::UpdateRecord:
        // The dataset is asking for pending input: the open cell's text is written to its field
        // before the event returns.
        grid_->CommitEditor();
        return;
    case db::DataEvent::DataSetScroll:
        if (now > rows_) {                        // the move fetched more rows
            beginInsertRows({}, rows_, now - 1);
            rows_ = now;
            // Fewer rows than before: which ones left is not known here, so everything is read
            // again.
            endInsertRows();
        } else if (now != rows_) {
            Reset();
            return;
        }
        grid_->SyncToDataSet();
        MoveIndicator();
        return;
    case db::DataEvent::RecordChange:
    case db::DataEvent::UpdateState:
        // A different count means a row appeared or went, at a place the event does not tell. With
        // the same count only the current row can look different and only that row is repainted.
        if (now != rows_) {
            Reset();
            return;
        }
        // An empty dataset may have no current row, and then there is nothing to repaint.
        if (const int row = dataSet_->CurrentRowIndex(); row >= 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        MoveIndicator();
        return;
    default:
        Reset();
    }
}

// ---- the grid's headers

namespace {

// The view asks its headers for their size hint at every reset and resize, and the default one measures the
// text of every section. Only the title row's height (and the row header's fixed width) is used: the height is
// measured once per title font and number of lines, and kept until the titles, the fonts or the style change.
class GridHeader final : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
    {
        // A header built by hand starts without clickable sections or highlighting, unlike the
        // ones a QTableView makes for itself.
        setSectionsClickable(true);
        setHighlightSections(true);
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { valid_ = false; });
    }

    void setModel(QAbstractItemModel* model) override
    {
        // Done before the base call, after which model() is already the new one; the old model
        // would otherwise go on invalidating this header's height.
        if (this->model())
            disconnect(this->model(), nullptr, this, nullptr);
        QHeaderView::setModel(model);
        valid_ = false;
        if (model) {
            connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { valid_ = false; });
            connect(model, &QAbstractItemModel::modelReset, this, [this] { valid_ = false; });
            connect(model, &QAbstractItemModel::columnsInserted, this, [this] { valid_ = false; });
            connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { valid_ = false; });
        }
    }

    QSize sizeHint() const override
    {
        // setFixedWidth also sets the maximum width, so a fixed row header is answered without
        // measuring a section. A maximum still at QWIDGETSIZE_MAX means no width was set and the
        // base class measures.
        if (orientation() == Qt::Vertical)
            return QSize(maximumWidth() < QWIDGETSIZE_MAX ? maximumWidth() : QHeaderView::sizeHint().width(), length());
        if (!valid_) {
            // one measure per font and number of lines among the titles
            std::vector<std::pair<QString, int>> measured;
            int tallest = 0;
            for (int i = 0; i < count() && model(); ++i) {
                const int logical = logicalIndex(i);
                if (isSectionHidden(logical))
                    continue;
                const QVariant font = model()->headerData(logical, Qt::Horizontal, Qt::FontRole);
                // Each line break adds a line: "Data\nBaixa" has two.
                const int lines = int(model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString().count('\n')) + 1;
                // An empty font key stands for the header's own font. Titles equal in font and
                // lines count as equally tall, so two hundred one-line titles in one font need a
                // single measure.
                std::pair<QString, int> key{font.isValid() ? font.value<QFont>().key() : QString(), lines};
                if (std::find(measured.begin(), measured.end(), key) != measured.end())
                    continue;
                measured.push_back(key);
                tallest = std::max(tallest, sectionSizeFromContents(logical).height());
            }
            // With no visible section nothing was measured, and the base class gives a height so
            // that the title row does not collapse to zero.
            height_ = tallest > 0 ? tallest : QHeaderView::sizeHint().height();
            valid_ = true;
        }
        return QSize(length(), height_);
    }

protected:
    // Every reset measures the title of every visible column, and a register's list has hundreds of them,
    // opened again and again: a title's measure is kept by its text, its font and the style. Headers
    // styled by a style sheet keep theirs to themselves (its rules may pick this very header).
    QSize sectionSizeFromContents(int logical) const override
    {
        const QAbstractItemModel* m = model();
        // A section with its own size hint or an icon has a size that does not follow from its
        // title, so it stays out of the cache.
        if (orientation() != Qt::Horizontal || !m || m->headerData(logical, Qt::Horizontal, Qt::SizeHintRole).isValid() ||
            m->headerData(logical, Qt::Horizontal, Qt::DecorationRole).isValid())
            return QHeaderView::sectionSizeFromContents(logical);
        // Polishing may still change the font and the style sheet state, and both take part in the
        // choice of cache below, so it must come first.
        ensurePolished();
        const QVariant font = m->headerData(logical, Qt::Horizontal, Qt::FontRole);
        Measures* measures;
        if (font.isValid() && font.canConvert<QFont>()) {
            measures = &MeasuresOf(font.value<QFont>().key());
        } else {
            // Keeping the pointer saves building the long key for each title. A sort arrow takes
            // room in the section, so turning it on or off needs another set of measures.
            if (!plain_ || plainSort_ != isSortIndicatorShown()) {
                plainSort_ = isSortIndicatorShown();
                plain_ = &MeasuresOf(this->font().key());
            }
            measures = plain_;
        }
        const QString title = m->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (const auto it = measures->constFind(title); it != measures->cend())
            return *it;
        const QSize size = QHeaderView::sectionSizeFromContents(logical);
        // Keeps one set from growing without end. Only its contents go: the map node stays, and
        // the pointers other headers hold to it remain good.
        if (measures->size() >= 8192)
            measures->clear();
        measures->insert(title, size);
        return size;
    }

    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
            valid_ = false;
            // plain_ may point into own_, so it is dropped together with it and looked up again at
            // the next measure.
            plain_ = nullptr;
            own_.clear();
            // On a new style the shared sets are emptied but not erased, since other headers may
            // hold pointers to them. A change of font alone needs neither, as the font is part of
            // the key.
            if (e->type() == QEvent::StyleChange)
                for (auto& [key, measures] : Shared())
                    measures.clear();
        }
        QHeaderView::changeEvent(e);
    }

private:
    using Measures = QHash<QString, QSize>;   // by title
    // by style, font and sort arrow; the nodes stay while the headers keep pointers to them
    using MeasuresByFont = std::map<QString, Measures>;
    // Shared by the headers of all grids, so a list opened a second time finds its titles already
    // measured. std::map is needed here: its nodes do not move when others are added.
    static MeasuresByFont& Shared()
    {
        static MeasuresByFont measures;
        return measures;
    }
    Measures& MeasuresOf(const QString& fontKey) const
    {
        // The separator character keeps neighbouring parts of the key from running together, and
        // the last digit tells whether the sort arrow is shown.
        const QString key = QString::number(quintptr(style()), 16) + QChar(0x1f) + style()->name() + QChar(0x1f) +
                            fontKey + QChar(0x1f) + (isSortIndicatorShown() ? u'1' : u'0');
        // A set not yet known is created empty by the index operator.
        return (testAttribute(Qt::WA_StyleSheet) ? own_ : Shared())[key];
    }
    // height_ may be used only while this is true; the members are mutable because the size hints
    // that fill them are const.
    mutable bool valid_ = false;
    mutable int height_ = 0;
    mutable MeasuresByFont own_;
    mutable Measures* plain_ = nullptr;   // the measures in the header's own font
    // The arrow state for which plain_ was looked up; a different state makes the pointer stale.
    mutable bool plainSort_ = false;
};

} // namespace

// ---- DBGrid

DBGrid::DBGrid(db::DataSet* dataSet, QWidget* parent) : QTableView(parent), model_(new DataSetModel(this))
{
    // Headers and model go in before the connections below: those need the final headers, and
    // selectionModel() exists only once setModel has run.
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setItemDelegate(new GridDelegate(this));
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click is not among the triggers, since it belongs to OnDblClick.
    setEditTriggers(AnyKeyPressed | EditKeyPressed | SelectedClicked);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The fixed width is also what GridHeader::sizeHint reads back through maximumWidth().
    verticalHeader()->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        if (GridColumn* column = model_->ColumnOf(logical); column && OnTitleClick)
            Guarded([&] { OnTitleClick(*column); });
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // Keeps a width the user dragged. Widths set by ApplyWidths come with syncing_ on and are
        // not taken, and a column being hidden reports size 0, which would wipe out its width.
        if (GridColumn* column = model_->ColumnOf(logical); column && size > 0 && !syncing_)
            column->Width = size;
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() >= model_->FirstFieldColumn() && OnDblClick)
            Guarded(OnDblClick);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionFromView(); });
    // Comes last because it runs a full Reset, which uses the headers, the delegate and the
    // selection model set up above.
    model_->SetDataSet(dataSet);
}

DBGrid::~DBGrid()
{
    // no rebuild of a view that is going away: the dataset only forgets it
    if (model_->dataSet_)
        model_->dataSet_->RemoveObserver(model_);
    // The model is a child and is deleted after this destructor, so its own destructor must find
    // no dataset to leave a second time.
    model_->dataSet_ = nullptr;
}

void DBGrid::Guarded(const std::function<void()>& fn) { Guard(fn); }

// A viewport 300 pixels high with rows of 20 gives 15. Both limits of 1 matter before the first
// layout: no division by zero and never a page of no rows.
int DBGrid::PageRows() const
{
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

void DBGrid::SetDataSet(db::DataSet* dataSet)
{
    // Bookmarks of the old dataset mean nothing in the new one. The selection handler is not
    // called for this.
    selected_.clear();
    model_->SetDataSet(dataSet);
}

GridColumn& DBGrid::AddColumn(const QString& fieldName, const QString& title, int width)
{
    // The first declared column replaces those made from the dataset's fields. The flag must be
    // off before the rebuild, or ResolveColumns would throw the new column away.
    if (defaultColumns_) {
        columns_.clear();
        defaultColumns_ = false;
    }
    GridColumn column;
    column.FieldName = fieldName;
    column.Title = title;
    column.Width = width;
    columns_.push_back(column);
    model_->ResetOrDefer();
    // The reference is good until the next change of the column list. What is set through it after
    // this rebuild, such as Visible, takes effect at the next one, which ApplyColumns asks for.
    return columns_.back();
}

// Goes back to automatic columns: while the dataset is open, the rebuild makes one for each of its
// visible fields.
void DBGrid::ClearColumns()
{
    columns_.clear();
    defaultColumns_ = true;
    model_->ResetOrDefer();
}

void DBGrid::BeginUpdateColumns() { ++columnsUpdating_; }

void DBGrid::EndUpdateColumns()
{
    // Updates nest: after two Begins only the second End rebuilds, and only when something changed
    // meanwhile. An End without a Begin is ignored, so the counter cannot go below zero.
    if (columnsUpdating_ == 0 || --columnsUpdating_ > 0 || !columnsPending_)
        return;
    columnsPending_ = false;
    model_->Reset();
}

// The index is the position on screen, after any dragging and counting hidden columns, not the
// place in columns_. Columns added in an update not yet ended are unknown to the header and cannot
// be reached here. An index outside the range throws.
GridColumn& DBGrid::Columns(int index)
{
    const int first = model_->FirstFieldColumn();
    const int logical = horizontalHeader()->logicalIndex(index + first);
    GridColumn* column = model_->ColumnOf(logical);
    if (!column)
        throw std::out_of_range(QString("List index out of bounds (%1)").arg(index).toStdString());
    return *column;
}

// Returns the first match whatever the case, or nullptr; as with ColumnOf, the pointer does not
// outlive a change of the column list.
GridColumn* DBGrid::FindColumn(const QString& fieldName)
{
    for (GridColumn& c : columns_)
        if (c.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void DBGrid::ApplyColumns() { model_->ResetOrDefer(); }

void DBGrid::SetClosedCaptions(std::function<QString(const QString&)> captionOf)
{
    closedCaptionOf_ = std::move(captionOf);
    ApplyColumns();
}

// Binds the columns again by name at every rebuild, so that no column keeps a field pointer of a
// dataset that was closed or replaced. It also makes the automatic columns anew, so changes to
// those do not last; a closed dataset has none.
void DBGrid::ResolveColumns()
{
    db::DataSet* ds = model_->DataSet();
    const bool active = ds && ds->Active();
    if (defaultColumns_) {
        columns_.clear();
        if (active)
            for (int i = 0; i < ds->FieldCount(); ++i)
                if (ds->Fields(i).Visible) {
                    GridColumn column;
                    column.FieldName = ds->Fields(i).FieldName;
                    columns_.push_back(column);
                }
    }
    for (GridColumn& c : columns_) {
        c.Field = active ? ds->FindField(c.FieldName) : nullptr;
        // a declared field gives its caption while the dataset is still closed
        const db::Field* declarado = !active && ds && !c.FieldName.isEmpty() ? ds->FindField(c.FieldName) : nullptr;
        // Emptied first, so that a caption found for an earlier dataset does not linger.
        c.ClosedCaption = QString();
        if (declarado && FonteDeLegendas())
            c.ClosedCaption = FonteDeLegendas()(*declarado);
        if (declarado && c.ClosedCaption.isEmpty())
            c.ClosedCaption = declarado->Caption();
        // The grid's own function is asked only for names that the closed dataset does not
        // declare.
        if (!active && !declarado && !c.FieldName.isEmpty() && closedCaptionOf_)
            c.ClosedCaption = closedCaptionOf_(c.FieldName);
    }
}

void DBGrid::ApplyWidths()
{
    // Without the flag each setColumnWidth would come back through sectionResized and overwrite
    // the Width asked for with the one shown.
    syncing_ = true;
    QHeaderView* header = horizontalHeader();
    // Section v is moved to place v, from left to right. The order 2, 0, 1 becomes 0, 2, 1 and
    // then 0, 1, 2; places already settled are not disturbed.
    for (int v = 0; v < header->count(); ++v)          // the columns' own order, whatever was dragged
        if (header->visualIndex(v) != v)
            header->moveSection(header->visualIndex(v), v);
    const int first = model_->FirstFieldColumn();
    if (first)
        setColumnWidth(0, 24);
    const int charWidth = fontMetrics().averageCharWidth();
    for (size_t i = 0; i < columns_.size(); ++i) {
        const GridColumn& c = columns_[i];
        const int col = int(i) + first;
        setColumnHidden(col, !c.Visible);
        int width = c.Width;
        // No width given: it is worked out from the characters to show. With 12 characters of 7
        // pixels it is 12 * 7 + 10 = 94.
        if (width <= 0)
            width = DisplayChars(c) * charWidth + 10;
        // widths were chosen for the forms' old font: a title always shows whole
        if (c.Visible)
            width = std::max(width, header->sectionSizeHint(col));
        setColumnWidth(col, width);
    }
    syncing_ = false;
}

// A field's DisplayWidth counts as it is. Without one, a text field gives its size held between 4
// and 40, so Size 60 gives 40 and Size 2 gives 4; a date or time gives 10 and other kinds 12. A
// longer caption widens the result, and 4 is the least.
int DBGrid::DisplayChars(const GridColumn& c)
{
    int chars = c.Field ? c.Field->DisplayWidth : 0;
    if (chars <= 0 && c.Field)
        chars = c.Field->IsText() ? std::min(std::max(c.Field->Size, 4), 40) : c.Field->IsDateTime() ? 10 : 12;
    chars = std::max(chars, int(c.Caption().size()));
    return std::max(chars, 4);
}

// Goes through the header from left to right, so the result holds the order the user dragged the
// columns to. LoadLayout and ReplaceColumns rely on that order.
std::vector<GridColumnLayout> DBGrid::SaveLayout() const
{
    std::vector<GridColumnLayout> out;
    const QHeaderView* header = horizontalHeader();
    const int first = model_->FirstFieldColumn();
    for (int v = first; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        const GridColumn* c = model_->ColumnOf(logical);
        if (!c)
            continue;
        // A hidden section has size 0, so the column's stored Width is saved for when it is shown
        // again.
        const int width = c->Visible ? header->sectionSize(logical) : c->Width;
        GridColumnLayout l;
        l.FieldName = c->FieldName;
        l.Title = c->Title;
        l.Width = width;
        l.Visible = c->Visible;
        l.ReadOnly = c->ReadOnly;
        l.Alignment = c->Alignment;
        l.Color = c->Color;
        l.FontColor = c->FontColor;
        l.Font = c->Font;
        l.ParentFont = c->ParentFont;
        l.PickList = c->PickList;
        l.PickListFirstChar = c->PickListFirstChar;
        l.EllipsisButton = c->EllipsisButton;
        l.TitleAlignment = c->TitleAlignment;
        l.TitleColor = c->TitleColor;
        l.TitleFontColor = c->TitleFontColor;
        l.TitleFont = c->TitleFont;
        l.TitleParentFont = c->TitleParentFont;
        out.push_back(l);
    }
    return out;
}

// Takes only order, title, width and visibility from the layout; colours, fonts, pick lists and
// the rest stay as the existing columns have them.
void DBGrid::LoadLayout(const std::vector<GridColumnLayout>& layout)
{
    // Columns in the saved order first, then the ones the layout does not know, as they were.
    std::vector<GridColumn> current = columns_;
    std::vector<GridColumn> ordered;
    db::DataSet* ds = model_->DataSet();
    for (const GridColumnLayout& saved : layout) {
        auto it = std::find_if(current.begin(), current.end(), [&](const GridColumn& c) {
            return c.FieldName.compare(saved.FieldName, Qt::CaseInsensitive) == 0;
        });
        GridColumn column;
        if (it != current.end()) {
            column = *it;
            // Taken out once used, so what is left at the end are the columns the layout does not
            // name, and a repeated name does not copy the same column twice.
            current.erase(it);
        } else if (ds && ds->FindField(saved.FieldName)) {
            // A field that has no column yet gets a plain one, spelled as the dataset spells it. A
            // name known to neither is skipped, so a layout saved before a field was removed still
            // loads.
            column.FieldName = ds->FindField(saved.FieldName)->FieldName;
        } else {
            continue;
        }
        // An empty saved title keeps the column's own.
        if (!saved.Title.isEmpty())
            column.Title = saved.Title;
        column.Width = saved.Width;
        column.Visible = saved.Visible;
        ordered.push_back(column);
    }
    for (const GridColumn& c : current)
        ordered.push_back(c);
    columns_ = ordered;
    // From here the columns count as declared; otherwise the rebuild would replace them with
    // automatic ones.
    defaultColumns_ = false;
    model_->ResetOrDefer();
}

// Unlike LoadLayout it drops the present columns and takes every attribute from the layout,
// without looking the names up: a column whose field is not found shows empty cells. The copying
// mirrors SaveLayout, so a new attribute has to be added in both. The rebuild is immediate, even
// inside a column update.
void DBGrid::ReplaceColumns(const std::vector<GridColumnLayout>& layout)
{
    std::vector<GridColumn> columns;
    for (const GridColumnLayout& l : layout) {
        GridColumn c;
        c.FieldName = l.FieldName;
        c.Title = l.Title;
        c.Width = l.Width;
        c.Visible = l.Visible;
        c.ReadOnly = l.ReadOnly;
        c.Alignment = l.Alignment;
        c.Color = l.Color;
        c.FontColor = l.FontColor;
        c.Font = l.Font;
        c.ParentFont = l.ParentFont;
        c.PickList = l.PickList;
        c.PickListFirstChar = l.PickListFirstChar;
        c.EllipsisButton = l.EllipsisButton;
        c.TitleAlignment = l.TitleAlignment;
        c.TitleColor = l.TitleColor;
        c.TitleFontColor = l.TitleFontColor;
        c.TitleFont = l.TitleFont;
        c.TitleParentFont = l.TitleParentFont;
        columns.push_back(c);
    }
    columns_ = columns;
    defaultColumns_ = false;
    model_->Reset();
}

void DBGrid::SetMultiSelect(bool on)
{
    multiSelect_ = on;
    // While check boxes are on only the flag is kept; SetCheckBoxSelection applies the mode when
    // they are turned off.
    if (!checkBoxes_) {
        setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        if (on)
            setSelectionBehavior(QAbstractItemView::SelectRows);
    }
}

void DBGrid::SetCheckBoxSelection(bool on)
{
    checkBoxes_ = on;
    // Dragging is off so that the marks stay leftmost.
    horizontalHeader()->setSectionsMovable(!on);
    setSelectionMode(on || !multiSelect_ ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    // The marks' column shifts all field columns by one, so the model has to be rebuilt.
    model_->Reset();
}

void DBGrid::SetRowSelect(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Returns the rows in the dataset's order, not the order they were chosen in, and only those in
// the buffer.
QList<db::Bookmark> DBGrid::SelectedRows() const
{
    QList<db::Bookmark> out;
    db::DataSet* ds = model_->DataSet();
    if (!ds || !ds->Active())
        return out;
    for (int row = 0; row < ds->BufferedRowCount(); ++row)
        if (const db::Bookmark b = ds->BookmarkAt(row); selected_.count(b))
            out << b;
    return out;
}

void DBGrid::SelectRow(db::Bookmark bookmark, bool on)
{
    // A null bookmark or a row already in the wanted state changes nothing, so the handler is not
    // called without a change.
    if (!bookmark || on == IsSelected(bookmark))
        return;
    if (on)
        selected_.insert(bookmark);
    else
        selected_.erase(bookmark);
    SelectionChanged();
}

void DBGrid::SetCurrentRowSelected(bool on)
{
    // An open dataset without a current row is left alone.
    if (db::DataSet* ds = model_->DataSet(); ds && ds->Active() && ds->CurrentRowIndex() >= 0)
        SelectRow(ds->BookmarkAt(ds->CurrentRowIndex()), on);
}

bool DBGrid::CurrentRowSelected() const
{
    db::DataSet* ds = model_->DataSet();
    return ds && ds->Active() && ds->CurrentRowIndex() >= 0 && IsSelected(ds->BookmarkAt(ds->CurrentRowIndex()));
}

void DBGrid::SelectAllRows()
{
    db::DataSet* ds = model_->DataSet();
    if (!ds || !ds->Active())
        return;
    Guarded([&] {
        // The test for more than zero ends the loop when a fetch brings nothing although the
        // dataset does not yet report its end.
        while (!ds->AllRowsFetched() && ds->FetchMoreRows(1000) > 0) {
        }
    });
    model_->fetchMore({});
    // Goes into the set directly: SelectRow would redraw and call the handler once per row instead
    // of once for all.
    for (int row = 0; row < ds->BufferedRowCount(); ++row)
        selected_.insert(ds->BookmarkAt(row));
    SelectionChanged();
}

void DBGrid::ClearSelectedRows()
{
    selected_.clear();
    SelectionChanged();
}

// The marks or the view's selection redrawn, then the grid's handler.
void DBGrid::SelectionChanged()
{
    // The marks are all in column 0, so only that column is repainted; the view's own selection
    // does not show them.
    if (checkBoxes_)
        emit model_->dataChanged(model_->index(0, 0), model_->index(std::max(0, model_->rows_ - 1), 0));
    else
        SelectionToView();
    if (OnSelectionChange)
        Guarded(OnSelectionChange);
}

void DBGrid::SelectionFromView()
{
    // Only a multiple selection made by the user is read back. With check boxes the marks decide,
    // and in single selection the highlighted row is just the current one.
    if (syncing_ || checkBoxes_ || !multiSelect_)
        return;
    db::DataSet* ds = model_->DataSet();
    if (!ds || !ds->Active())
        return;
    selected_.clear();
    for (const QModelIndex& index : selectionModel()->selectedRows())
        selected_.insert(ds->BookmarkAt(index.row()));
    if (OnSelectionChange)
        Guarded(OnSelectionChange);
}

// Redraws the view's selection from the bookmarks, which is how chosen rows survive a Reset that
// clears the view's own selection.
void DBGrid::SelectionToView()
{
    db::DataSet* ds = model_->DataSet();
    if (!ds || !ds->Active()) {
        selected_.clear();
        return;
    }
    // Rows that are gone leave the selection.
    std::set<db::Bookmark> alive;
    QItemSelection selection;
    for (int row = 0; row < model_->rows_; ++row)
        if (const db::Bookmark b = ds->BookmarkAt(row); selected_.count(b)) {
            alive.insert(b);
            selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
        }
    // Replaced in every mode, so check marks of vanished rows are dropped too before the return
    // below.
    selected_ = alive;
    if (checkBoxes_ || !multiSelect_)
        return;
    syncing_ = true;
    // Applied as one selection under syncing_, so SelectionFromView neither reads it back nor
    // calls the handler.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

GridColumn* DBGrid::CurrentColumn() { return model_->ColumnOf(currentIndex().column()); }

// The opposite of Columns(): gives the position on screen, or -1 with no current cell or on the
// marks' column.
int DBGrid::CurrentColumnIndex() const
{
    if (!currentIndex().isValid() || currentIndex().column() < model_->FirstFieldColumn())
        return -1;
    return horizontalHeader()->visualIndex(currentIndex().column()) - model_->FirstFieldColumn();
}

// Moves the view's current cell to the dataset's row. It does nothing when there is no row to go
// to or the model does not count it yet.
void DBGrid::SyncToDataSet()
{
    db::DataSet* ds = model_->DataSet();
    if (!ds || !ds->Active() || model_->rows_ == 0)
        return;
    const int row = ds->CurrentRowIndex();
    if (row < 0 || row >= model_->rows_)
        return;
    // A reset of the rows loses the view's current cell: the column the user was in is kept.
    int col = currentIndex().isValid() ? currentIndex().column() : lastColumn_;
    // The marks' column and hidden columns cannot hold the cursor, so it goes to the first visible
    // field column. The search stops at the last column if all are hidden.
    if (col < model_->FirstFieldColumn() || isColumnHidden(col)) {
        col = model_->FirstFieldColumn();
        while (col < model_->columnCount() - 1 && isColumnHidden(col))
            ++col;
    }
    const QModelIndex index = model_->index(row, col);
    if (index == currentIndex())
        return;
    // currentChanged sees the flag and does not move the dataset, which is already on this row.
    syncing_ = true;
    // In multiple selection only the cursor moves: selecting here would undo the user's choice at
    // each step of the dataset. Otherwise the selection follows the cursor, as a row or as a cell.
    const auto flags = multiSelect_ && !checkBoxes_ ? QItemSelectionModel::NoUpdate
                       : selectionBehavior() == SelectRows ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                            : QItemSelectionModel::ClearAndSelect;
    selectionModel()->setCurrentIndex(index, flags);
    syncing_ = false;
    scrollTo(index);
}

// The base call must come first, while the dataset is still on the row of the open editor; after
// the move its text would have to go back to a row already left.
void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);   // commits an open editor into the row it was on
    // Noted even for moves made by SyncToDataSet, so that the column can be found again after a
    // Reset.
    if (current.isValid())
        lastColumn_ = current.column();
    if (syncing_ || !current.isValid())
        return;
    db::DataSet* ds = model_->DataSet();
    if (ds && ds->Active() && current.row() != ds->CurrentRowIndex()) {
        // Leaving the row posts it (or cancels it when nothing changed); a refused post keeps the row.
        Guarded([&] { ds->MoveBy(current.row() - ds->CurrentRowIndex()); });
        if (current.row() != ds->CurrentRowIndex()) {
            QPointer<DBGrid> self(this);
            // The view goes back to the dataset's row only once this change of cell has finished,
            // since setting the current index from inside its own notification would nest one
            // change in another. The grid may be gone by then, hence the QPointer.
            QTimer::singleShot(0, this, [self] {
                if (self)
                    self->SyncToDataSet();
            });
        }
    }
    // An invalid previous index has column -1, so the first cell entered counts as a new column.
    if (current.column() != previous.column() && OnColEnter)
        if (GridColumn* column = model_->ColumnOf(current.column()))
            Guarded([&] { OnColEnter(*column); });
}

bool DBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The marks' column passes even in a read-only grid, because the view toggles a check box
    // through this method.
    if (ReadOnly && index.column() >= model_->FirstFieldColumn())
        return false;
    db::DataSet* ds = model_->DataSet();
    // Typing into a cell puts the dataset in edit first, as typing into an edit does.
    if (trigger == AnyKeyPressed && (editTriggers() & AnyKeyPressed) && ds && ds->Active() &&
        (model_->flags(index) & Qt::ItemIsEditable) && !InEdit(ds) && index.row() == ds->CurrentRowIndex()) {
        // When the dataset does not go into edit, no editor opens and nothing can be typed that
        // could not be kept. Editors opened by F2 or a click skip this step: setData starts the
        // edit later, and only if the text changed.
        if (!Guard([&] { ds->Edit(); }))
            return false;
    }
    return QTableView::edit(index, trigger, event);
}

void DBGrid::CommitEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Writing comes before closing, as a closed editor is discarded with its text. NoHint
        // keeps the view from opening the next cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DBGrid::RunEditButton()
{
    GridColumn* column = CurrentColumn();
    if (!column || !OnEditButtonClick)
        return;
    // The handler then reads the field with the text just typed, and a value it sets is not
    // overwritten by an editor still open.
    CommitEditor();
    Guarded([&] { OnEditButtonClick(*column); });
}

void DBGrid::keyPressEvent(QKeyEvent* event)
{
    // The handler may close the window that holds the grid; nothing of the grid may be touched
    // after that.
    QPointer<DBGrid> self(this);
    if (OnKeyDown)
        Guarded([&] { OnKeyDown(event); });
    if (!self)
        return;
    db::DataSet* ds = model_->DataSet();
    const bool active = ds && ds->Active();
    const bool canEdit = active && !ReadOnly && (InEdit(ds) || ds->CanModify());
    // Keys of the numeric keypad carry an extra modifier; without it they match the plain keys
    // below.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        // In a browsing row Escape goes on to the view.
        if (active && InEdit(ds)) {
            Guarded([&] { ds->Cancel(); });
            event->accept();
            return;
        }
        break;
    case Qt::Key_Insert:
        if (canEdit && AllowAppend && mods == Qt::NoModifier) {
            CommitEditor();   // an open cell's text goes into its own row before another row appears
            Guarded([&] { ds->Insert(); });
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (canEdit && mods == Qt::ControlModifier) {
            // The emptiness test, the question and the deletion share one guarded call, so each
            // early return ends the whole command. Any answer but OK keeps the row.
            Guarded([&] {
                if (ds->IsEmpty())
                    return;
                if (ConfirmDelete &&
                    interaction().Question(QStringLiteral("Excluir o registro?"), {QStringLiteral("OK"), QStringLiteral("Cancelar")}) !=
                        QLatin1String("OK"))
                    return;
                ds->Delete();
            });
            event->accept();
            return;
        }
        break;
    case Qt::Key_PageDown:
    case Qt::Key_End:
        if (active && (event->key() == Qt::Key_PageDown || mods == Qt::ControlModifier)) {
            // Rows beyond the buffer are fetched before the view moves (Ctrl+End needs them all).
            const int want = event->key() == Qt::Key_End ? INT_MAX : ds->CurrentRowIndex() + 2 * PageRows();
            while (model_->rowCount() <= want && model_->canFetchMore({}))
                model_->fetchMore({});
        }
        break;
    case Qt::Key_Down:
        // On the last row loaded so far the next ones are fetched, so the step down has somewhere
        // to go and is not taken for the end of the data.
        if (active && ds->CurrentRowIndex() >= model_->rowCount() - 1 && model_->canFetchMore({}))
            model_->fetchMore({});
        // A new row is added only from the true last row: all rows fetched, cursor at the end of
        // the buffer and nothing being edited.
        if (canEdit && AllowAppend && mods == Qt::NoModifier && ds->State() == db::DataSetState::dsBrowse &&
            ds->AllRowsFetched() && ds->CurrentRowIndex() == ds->BufferedRowCount() - 1) {
            CommitEditor();
            Guarded([&] { ds->Append(); });
            event->accept();
            return;
        }
        // ↓ at the end of the row being typed on the last line: the row is posted and a new one follows, as on
        // any other line; the view has no line below to move to, and the next keys would rewrite this row
        if (canEdit && AllowAppend && mods == Qt::NoModifier && InEdit(ds) && ds->AllRowsFetched() &&
            currentIndex().row() == model_->rowCount() - 1) {
            // Committed before the Modified test, so that text in a still open cell counts as a
            // change to the new row.
            CommitEditor();
            if (ds->State() == db::DataSetState::dsInsert && !ds->Modified()) {
                event->accept();   // an empty new row stays the one to type
                return;
            }
            // Both calls share one guard: a Post that throws skips Append, and the cursor stays on
            // the row to be corrected.
            Guarded([&] {
                ds->Post();
                ds->Append();
            });
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods == Qt::ControlModifier) {
            RunEditButton();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Space:
        if (checkBoxes_ && active && mods == Qt::NoModifier) {
            // Goes through SelectRow, so the mark is redrawn and the selection handler runs as for
            // a click.
            SetCurrentRowSelected(!CurrentRowSelected());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    // Keys not dealt with above, and those whose conditions did not hold, get the table view's
    // usual handling, including the step to the rows just fetched.
    QTableView::keyPressEvent(event);
}

} // namespace ui
