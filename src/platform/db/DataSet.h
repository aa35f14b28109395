#pragma once
// The dataset: a row buffer with a current row, states, navigation, editing and events,
// shared by Query (rows from Firebird) and MemTable (rows in memory).
#include "Errors.h"
#include "Field.h"
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>
#include <QString>

namespace db {

enum class DataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

// What a dataset tells its observers (the bound controls and grids), operation by operation:
//   Open, Close                 ActiveChange
//   a move to another row       DataSetScroll (nothing when the row stays)
//   Insert, Append              UpdateState, RecordChange:F for each field OnNewRecord sets, DataSetChange
//   Edit                        UpdateState, RecordChange (no field)
//   a field assigned            RecordChange:F (after the value is stored, before OnChange)
//   Post                        UpdateRecord, UpdateState, DataSetChange
//   Cancel                      UpdateState, DataSetChange
//   Delete                      DataSetChange (UpdateState first when the row was being edited)
//   Refresh, sort, filter, EmptyTable   DataSetChange
//   EnableControls (last one)   ActiveChange or UpdateState when those changed meanwhile, then DataSetChange
// While controls are disabled observers hear nothing; dataset events still fire.
enum class DataEvent {
    ActiveChange,    // opened or closed
    DataSetChange,   // rows added, removed, reordered or refetched
    RecordChange,    // values of the current row changed (Field given when one field)
    DataSetScroll,   // the current row moved
    UpdateState,     // state changed (browse, edit, insert)
    LayoutChange,    // fields added or their properties changed
    UpdateRecord     // about to post: controls write their pending text into the fields
};
enum class DataAction { daFail, daAbort, daRetry };

struct LocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false;    // text fields: the row value begins with the searched text
};

using Bookmark = qint64;        // stable identity of a row; 0 = none

class DataSet;
class DataSetObserver {
public:
    DataSetObserver() = default;
    DataSetObserver(const DataSetObserver&) = delete;
    DataSetObserver& operator=(const DataSetObserver&) = delete;
    // An observer that goes away leaves the datasets it watched (its owner need not remember to).
    virtual ~DataSetObserver();
    virtual void DataChanged(DataSet& ds, DataEvent event, Field* field) = 0;
    // The dataset is being destroyed: drop every reference to it without calling it.
    virtual void DataSetDestroyed(DataSet& ds) { (void)ds; }
private:
    friend class DataSet;
    std::vector<DataSet*> watched_;
};

// One row of the buffer: a value per field slot (data fields, then calculated fields).
// A row a source fetched packed holds its bytes until a field of it is read; the dataset decodes it then,
// so every row handed to the Internal* overrides has its values.
struct RowBuffer {
    QVector<QVariant> values;
    qint64 id = 0;                              // bookmark
    const unsigned char* packed = nullptr;      // not yet decoded (in the dataset's row storage)
};

// Turns a packed row of a source (DataSet::AppendPackedRow) into values, one per data field; values may
// already hold cells the source read at fetch time, which it keeps.
class RowDecoder {
public:
    virtual ~RowDecoder() = default;
    virtual void Decode(const unsigned char* packed, QVector<QVariant>& values) const = 0;
};

class DataSet {
public:
    explicit DataSet(QString name = {});
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    QString Name;
    int Tag = 0;
    // false: a field set while editing leaves the calculated fields as they were; they are worked out again
    // before the row is posted and whenever a row is read
    bool AutoCalcFields = true;

    // ---- fields
    // Declares a persistent field before Open: its properties and events survive close and reopen.
    // A query column of the same name uses it; calculated and lookup fields are declared this way.
    Field& AddField(const QString& name, FieldType type, int size = 0, FieldKind kind = FieldKind::fkData);
    int FieldCount() const;
    Field& Fields(int index) const;
    Field& FieldByName(const QString& name) const;   // case-insensitive; EDatabaseError "Field 'X' not found"
    Field* FindField(const QString& name) const;     // nullptr when absent
    // the same for a name written in the code (UTF-8), looked up without making a string of it
    Field& FieldByName(const char* name) const;
    Field* FindField(const char* name) const;
    QStringList FieldNames() const;
    void ClearFields();                              // removes persistent fields (dataset closed)

    // ---- open and close
    void Open();                                     // BeforeOpen, open, AfterOpen, AfterScroll (when not empty)
    // Posts nothing: a pending edit is dropped; BeforeClose, AfterClose. Fields a source defined are kept
    // aside and given back (the same objects) when it re-opens with the same columns.
    void Close();
    bool Active() const;
    void SetActive(bool active);
    DataSetState State() const;
    // The state around a calculation of the calculated fields (State() is dsCalcFields meanwhile): whether the
    // row being calculated is one being typed. State() outside a calculation.
    DataSetState StateOutsideCalc() const;
    bool IsEmpty() const;
    bool Modified() const;                           // a field changed since Edit/Insert

    // ---- navigation (each move runs CheckBrowseMode first: a pending edit is posted when modified, else cancelled)
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);                        // rows actually moved (signed)
    bool Eof() const;
    bool Bof() const;
    int RecNo() const;                               // 1-based; 0 when empty
    void SetRecNo(int recNo);
    int RecordCount() const;                         // rows visible (a query fetches them all)

    // ---- editing
    // A new row before the current one: BeforeInsert, BeforeScroll, DefaultExpression, OnNewRecord, AfterInsert,
    // AfterScroll. A failing OnNewRecord removes the row again.
    void Insert();
    void Append();                                   // the same, at the end (a query fetches every row first)
    void Edit();                                     // BeforeEdit, InternalEdit (OnEditError), AfterEdit; empty: Insert
    void Post();                                     // UpdateRecord, BeforePost, Required check and write, AfterPost
    // While editing: the controls write the values typed into them into the fields now (Modified then says
    // whether anything was typed); raises what a field raises.
    void UpdateRecord();
    void Cancel();                                   // BeforeCancel, AfterCancel: an inserted row goes, an edited one is restored
    // BeforeDelete, BeforeScroll, InternalDelete (OnDeleteError), AfterDelete, AfterScroll; the next row becomes
    // current (past the last, the new last with Eof set). While inserting it cancels instead.
    void Delete();
    void Refresh();                                  // re-reads the current row (queries: the refresh statement)
    void CheckBrowseMode();
    bool CanModify() const;

    // ---- search and bookmarks
    // keyFields "A;B"; values one QVariant or a QVariantList in the same order. Moves to the row found.
    bool Locate(const QString& keyFields, const QVariant& values, LocateOptions options = {});
    // The result fields ("X" or "X;Y" giving a QVariantList) of the first row matching, without moving.
    QVariant Lookup(const QString& keyFields, const QVariant& values, const QString& resultFields);
    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark bookmark);            // EDatabaseError "Record not found" when gone
    bool BookmarkValid(Bookmark bookmark) const;

    // ---- controls
    void DisableControls();                          // nests; observers hear nothing until the last EnableControls
    void EnableControls();                           // then one DataSetChange
    bool ControlsDisabled() const;
    void AddObserver(DataSetObserver* observer);
    void RemoveObserver(DataSetObserver* observer);
    std::vector<DataSetObserver*> Observers() const;   // the observers watching now, in the order they came

    // ---- row access without moving (grids paint rows this way; no events are fired). Indexes are 0-based
    // over the visible rows fetched so far.
    int BufferedRowCount() const;                    // visible rows fetched so far
    bool AllRowsFetched() const;
    int FetchMoreRows(int count);                    // fetches up to count more visible rows; returns how many
    int CurrentRowIndex() const;                     // 0-based index of the current row; -1 when empty
    // While read runs, every field of this dataset reads the buffered row `index` (0-based).
    void ReadRow(int index, const std::function<void()>& read) const;
    QVariant ValueAt(int index, const Field& field) const;
    QString DisplayTextAt(int index, const Field& field) const;
    Bookmark BookmarkAt(int index) const;

    // ---- filter (rows for which the predicate answers false are hidden while Filtered)
    std::function<bool(DataSet&)> OnFilterRecord;
    bool Filtered() const;
    void SetFiltered(bool filtered);                 // re-applies the filter; the current row moves to the first visible

    // ---- master-detail: the detail follows its master's row (a query re-opens with the master's field
    // values in the parameters of the same names). The detail's MasterChanged runs after each master open,
    // close, scroll, post, cancel, delete and refresh (once at EnableControls when controls were disabled);
    // a pending edit of the detail is posted (or cancelled when untouched) before the master moves or posts.
    void SetMasterSource(DataSet* master);
    DataSet* MasterSource() const;

    // ---- events (assignable; save, clear and restore a handler to detach it for a while)
    using Event = std::function<void(DataSet&)>;
    using ErrorEvent = std::function<void(DataSet&, EDatabaseError&, DataAction&)>;
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event OnNewRecord, BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    Event BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh, OnCalcFields;
    ErrorEvent OnPostError, OnDeleteError, OnEditError;

    // ---- used by Field
    QVariant GetFieldData(const Field& field) const;
    void SetFieldData(Field& field, const QVariant& value);
    QVariant GetOldFieldData(const Field& field) const;

protected:
    // Opens the source: defines the data fields (DefineDataField, in column order) and readies the rows.
    virtual void InternalOpen() = 0;
    // Pulls one more row from the source into the buffer (AppendFetchedRow); false when there are no more.
    virtual bool InternalFetch() { return false; }
    virtual void InternalClose() {}
    // Writes the row (insert or modify). May change the row's values (refreshed from the source).
    virtual void InternalPost(RowBuffer& row, const RowBuffer* oldRow, bool inserting);
    virtual void InternalDelete(const RowBuffer& row);
    // Re-reads the row from the source; false when it no longer exists.
    virtual bool InternalRefresh(RowBuffer& row);
    virtual bool InternalCanModify() const { return true; }
    // The row is about to be edited (a query may check or lock it); failures go through OnEditError.
    virtual void InternalEdit() {}
    // The master moved or changed; a query re-opens here.
    virtual void MasterChanged() {}

    // Defines the data field of a column: reuses the persistent field of that name or creates one.
    Field& DefineDataField(const QString& name, FieldType type, int size, int scale = 0, bool required = false,
                           const QString& origin = {});
    // Adds a fetched row; values are in the order the data fields were defined.
    void AppendFetchedRow(const QVector<QVariant>& dataValues);
    // The decoder of the packed rows of this open (kept until the rows go).
    void SetRowDecoder(std::shared_ptr<const RowDecoder> decoder);
    // Room for a packed row of up to `capacity` bytes in the row storage, then the row itself (its first
    // `used` bytes); cells read at fetch time (blobs) come in `early`, the rest is decoded on first read.
    unsigned char* PackedRowSpace(size_t capacity);
    void AppendPackedRow(size_t used, QVector<QVariant> early = {});
    // Number of data fields (columns of the source).
    int DataFieldCount() const;
    // Changes whenever the list of fields does (a field added, removed or found renamed): what a subclass
    // keeps of the fields (pointers by name) is good while it stays the same.
    unsigned FieldsGeneration() const;
    // Sorts the buffered rows (used by MemTable); the current row is kept.
    void SortRows(const std::function<bool(const RowBuffer&, const RowBuffer&)>& less);
    // Removes every row (used by MemTable).
    void ClearRows();
    // Fetches every remaining row.
    void FetchAllRows();
    void DataEventNotify(DataEvent event, Field* field = nullptr);
    const RowBuffer* ActiveRow() const;
    // The values of every visible row of a dataset (all fetched), one entry per field in Fields order.
    static std::vector<QVector<QVariant>> SnapshotRows(DataSet& source);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class Field;
};

// A block during which the data set's controls do not follow it (nullptr: none); they follow again on every way out.
class ControlsOff {
public:
    explicit ControlsOff(DataSet* ds) : ds_(ds) { if (ds_) ds_->DisableControls(); }
    ~ControlsOff() { if (ds_) ds_->EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;
private:
    DataSet* ds_;
};

// A block at whose end the data set is closed, on every way out; a close that fails is let go, so that the block's
// own outcome (its result or its error) is what the caller sees.
class ClosedOnExit {
public:
    explicit ClosedOnExit(DataSet& ds) : ds_(ds) {}
    ~ClosedOnExit()
    {
        try {
            ds_.Close();
        } catch (...) {
        }
    }
    ClosedOnExit(const ClosedOnExit&) = delete;
    ClosedOnExit& operator=(const ClosedOnExit&) = delete;
private:
    DataSet& ds_;
};

// Undoing a unit of work: a mark of the edits begun so far, and the datasets of the calling thread put in edit or
// insert after it and still there, the latest first.
quint64 EditMark();
std::vector<DataSet*> EditedSince(quint64 mark);

} // namespace db
