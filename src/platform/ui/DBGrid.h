#pragma once
// The data grid: a QTableView over a model of a dataset, with the classic column collection, editing that
// posts when the row changes, bookmarks of selected rows and the classic events (as assignable handlers,
// each run through the guard).
#include "platform/db/DataSet.h"
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QTableView>
#include <functional>
#include <set>
#include <vector>
#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace ui {

class DBGrid;

struct GridColumn {
    QString FieldName;
    QString Title;                    // the field's caption when empty
    int Width = -1;                   // pixels; -1 = from the field's display width
    bool Visible = true;
    bool ReadOnly = false;
    Qt::Alignment Alignment = {};     // {} = the field's (numbers to the right)
    QColor Color;                     // cell background; invalid = the grid's
    QColor FontColor;
    QFont Font;                       // used only when ParentFont is false
    bool ParentFont = true;           // the grid's font
    QStringList PickList;             // a drop-down editor offering these texts
    bool PickListFirstChar = true;    // the pick list stores the first character of the chosen text
    bool EllipsisButton = false;      // an editor button that runs OnEditButtonClick
    Qt::Alignment TitleAlignment = {};   // {} = left
    QColor TitleColor;                // title background; invalid = the grid's
    QColor TitleFontColor;
    QFont TitleFont;                  // used only when TitleParentFont is false
    bool TitleParentFont = true;
    db::Field* Field = nullptr;       // resolved while the dataset is open
    QString ClosedCaption;            // while it is closed, the caption of the field it declares of that name
    QString Caption() const;
};

// Where a column without a title takes its caption from when its field gives none of its own (the program's
// captions of the table columns, by the field's origin); "" leaves the field's caption. One for the application.
void SetColumnCaptionSource(std::function<QString(const db::Field&)> source);
// Where a column without a title takes its caption from while its dataset is closed and declares no field of its
// name (the program's caption of a column of that name); "" leaves the field's name.
void SetClosedColumnCaptionSource(std::function<QString(const QString& fieldName)> source);

// One column of a saved grid layout, with every stored property of a column (the file format belongs to
// whoever stores it).
struct GridColumnLayout {
    QString FieldName;
    QString Title;
    int Width = -1;
    bool Visible = true;
    bool ReadOnly = false;
    Qt::Alignment Alignment = {};
    QColor Color;
    QColor FontColor;
    QFont Font;
    bool ParentFont = true;
    QStringList PickList;
    bool PickListFirstChar = true;
    bool EllipsisButton = false;
    Qt::Alignment TitleAlignment = {};
    QColor TitleColor;
    QColor TitleFontColor;
    QFont TitleFont;
    bool TitleParentFont = true;
};

// The colours and font of one cell (the cell-colour callback fills it).
struct CellStyle {
    QColor Background;
    QColor Foreground;
    bool Bold = false;
};

// The table model of a dataset's buffered rows; fetches more rows as the view scrolls.
class DataSetModel : public QAbstractTableModel, public db::DataSetObserver {
public:
    explicit DataSetModel(DBGrid* grid);
    ~DataSetModel() override;
    void SetDataSet(db::DataSet* dataSet);
    db::DataSet* DataSet() const { return dataSet_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    void DataChanged(db::DataSet& ds, db::DataEvent event, db::Field* field) override;
    void DataSetDestroyed(db::DataSet& ds) override;
    void Reset();
    void ResetOrDefer();              // now, or at the end of the grid's update of its columns
    static constexpr int InitialRows = 64;   // rows fetched when the dataset opens; more as the view scrolls

private:
    friend class DBGrid;
    friend class GridDelegate;
    GridColumn* ColumnOf(int modelColumn) const;
    int FirstFieldColumn() const;
    DBGrid* grid_;
    db::DataSet* dataSet_ = nullptr;
    int rows_ = 0;                    // rows the view knows of
    int indicatorRow_ = -1;           // the row whose header shows the indicator
    void MoveIndicator();             // repaints the old and the new indicator rows only
};

class DBGrid : public QTableView {
public:
    explicit DBGrid(db::DataSet* dataSet = nullptr, QWidget* parent = nullptr);
    explicit DBGrid(QWidget* parent) : DBGrid(nullptr, parent) {}   // a form's, bound by Form::BindFields
    ~DBGrid() override;

    void SetDataSet(db::DataSet* dataSet);
    db::DataSet* DataSet() const { return model_->DataSet(); }
    // the caption of a column while the dataset is closed and declares no field of its name (a statement's
    // column, known once it runs); "" or unset leaves the field's name
    void SetClosedCaptions(std::function<QString(const QString& fieldName)> captionOf);

    // ---- columns (none added = one per visible field, rebuilt when the dataset opens)
    GridColumn& AddColumn(const QString& fieldName, const QString& title = {}, int width = -1);
    void ClearColumns();               // back to the default columns
    int ColumnCount() const { return int(columns_.size()); }
    GridColumn& Columns(int index);    // in display order
    GridColumn* FindColumn(const QString& fieldName);
    bool DefaultColumns() const { return defaultColumns_; }
    void ApplyColumns();               // after changing column properties in place
    // Many columns at once: the view is rebuilt once, when the last EndUpdateColumns runs, not per column.
    // The dataset's own changes in between (bound, opened, closed) wait for that rebuild too. Nothing may run
    // the event loop or read the view in between.
    void BeginUpdateColumns();
    void EndUpdateColumns();

    // The width of a column in characters: its field's display width, or one from the field's size and
    // type, never narrower than its title.
    static int DisplayChars(const GridColumn& column);

    std::vector<GridColumnLayout> SaveLayout() const;               // columns in display order
    void LoadLayout(const std::vector<GridColumnLayout>& layout);   // unknown fields are skipped
    // The whole column collection becomes the layout's, every property as stored (fields the dataset
    // lacks stay as unbound columns, as a loaded collection does).
    void ReplaceColumns(const std::vector<GridColumnLayout>& layout);

    // ---- options
    bool ReadOnly = false;             // no cell editing
    bool ConfirmDelete = true;         // Ctrl+Del asks before deleting the row
    bool AllowAppend = true;           // Down on the last row and Insert add rows when editing
    void SetMultiSelect(bool on);      // extended selection of whole rows
    bool MultiSelect() const { return multiSelect_; }
    void SetCheckBoxSelection(bool on);   // a first column of check boxes selects rows
    bool CheckBoxSelection() const { return checkBoxes_; }
    void SetRowSelect(bool on);        // the whole current row highlighted

    // ---- selected rows (bookmarks)
    QList<db::Bookmark> SelectedRows() const;   // in row order
    int SelectedCount() const { return int(selected_.size()); }
    bool IsSelected(db::Bookmark bookmark) const { return selected_.count(bookmark) > 0; }
    void SelectRow(db::Bookmark bookmark, bool on);
    void SetCurrentRowSelected(bool on);
    bool CurrentRowSelected() const;
    void SelectAllRows();              // fetches every row
    void ClearSelectedRows();

    bool EditorMode() const { return state() == QAbstractItemView::EditingState; }
    GridColumn* CurrentColumn();
    int CurrentColumnIndex() const;    // display index, -1 when none

    // ---- events
    std::function<void(GridColumn&)> OnTitleClick;
    std::function<void()> OnDblClick;
    std::function<void(GridColumn&)> OnEditButtonClick;
    std::function<void(QKeyEvent*)> OnKeyDown;         // sees every key; never consumes it
    std::function<void(GridColumn&)> OnColEnter;
    // Colours a cell; while it runs the dataset's fields read the row being drawn.
    std::function<void(int row, GridColumn& column, CellStyle& style)> OnCellColor;
    std::function<void()> OnSelectionChange;

    void RunEditButton();              // as the ellipsis button does
    void CommitEditor();               // writes an open cell editor into its field and closes it

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    std::function<QString(const QString&)> closedCaptionOf_;
    friend class DataSetModel;
    friend class GridDelegate;
    void ResolveColumns();             // fields of the columns; default columns rebuilt
    void ApplyWidths();
    void SyncToDataSet();              // the view's current row follows the dataset
    void SelectionFromView();
    void SelectionToView();
    void SelectionChanged();
    int ModelColumnOf(int columnIndex) const { return columnIndex + (checkBoxes_ ? 1 : 0); }
    void Guarded(const std::function<void()>& fn);
    int PageRows() const;

    DataSetModel* model_;
    std::vector<GridColumn> columns_;
    bool defaultColumns_ = true;
    int columnsUpdating_ = 0;          // BeginUpdateColumns depth
    bool columnsPending_ = false;      // a change waits for the last EndUpdateColumns
    bool multiSelect_ = false;
    bool checkBoxes_ = false;
    bool syncing_ = false;
    int lastColumn_ = -1;
    std::set<db::Bookmark> selected_;
};

// BeginUpdateColumns for a scope; the end runs on every way out.
class ColumnsUpdate {
public:
    explicit ColumnsUpdate(DBGrid& grid) : grid_(grid) { grid_.BeginUpdateColumns(); }
    ~ColumnsUpdate() { grid_.EndUpdateColumns(); }
    ColumnsUpdate(const ColumnsUpdate&) = delete;
    ColumnsUpdate& operator=(const ColumnsUpdate&) = delete;
private:
    DBGrid& grid_;
};

} // namespace ui
