#include "DataSet.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <atomic>
#include <mutex>
#include <thread>
#include <new>
#include <unordered_set>
#include <QHash>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace db {

QVariant CoerceFieldValue(const Field& f, const QVariant& v);   // Field.cpp

namespace {

// The datasets in edit or insert, each with the moment it entered that state and its thread: what a unit of work
// that is undone cancels of what it began.
struct OpenEdit {
    DataSet* dataSet;
    quint64 stamp;
    std::thread::id thread;
};
struct OpenEdits {
    std::mutex mutex;
    std::vector<OpenEdit> list;
    std::atomic<quint64> counter{0};
};
OpenEdits& Edits()
{
    static auto* e = new OpenEdits;   // outlives every dataset, static ones included
    return *e;
}

void EditBegun(DataSet* ds)
{
    OpenEdits& e = Edits();
    const quint64 stamp = ++e.counter;
    std::lock_guard<std::mutex> lock(e.mutex);
    e.list.push_back({ds, stamp, std::this_thread::get_id()});
}

void EditEnded(DataSet* ds)
{
    OpenEdits& e = Edits();
    std::lock_guard<std::mutex> lock(e.mutex);
    e.list.erase(std::remove_if(e.list.begin(), e.list.end(), [ds](const OpenEdit& o) { return o.dataSet == ds; }),
                 e.list.end());
}

} // namespace

quint64 EditMark() { return Edits().counter.load(); }

std::vector<DataSet*> EditedSince(quint64 mark)
{
    OpenEdits& e = Edits();
    std::vector<OpenEdit> found;
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        for (const OpenEdit& o : e.list)
            if (o.stamp > mark && o.thread == std::this_thread::get_id())
                found.push_back(o);
    }
    std::sort(found.begin(), found.end(), [](const OpenEdit& a, const OpenEdit& b) { return a.stamp > b.stamp; });
    std::vector<DataSet*> r;
    for (const OpenEdit& o : found)
        r.push_back(o.dataSet);
    return r;
}

namespace {

const char* const kNotEditing = "Dataset not in edit or insert mode";
const char* const kClosed = "Cannot perform this operation on a closed dataset";
const char* const kOpen = "Cannot perform this operation on an open dataset";
const char* const kEmpty = "Cannot perform this operation on an empty dataset";
const char* const kReadOnlyDataSet = "Cannot modify a read-only dataset";

QStringList SplitNames(const QString& names)
{
    QStringList out;
    for (const QString& n : names.split(';', Qt::SkipEmptyParts)) {
        const QString t = n.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

QVariantList ValueList(const QVariant& values, int count)
{
    if (values.typeId() == QMetaType::QVariantList || values.typeId() == QMetaType::QStringList)
        return values.toList();
    QVariantList one;
    one << values;
    while (one.size() < count)
        one << QVariant();
    return one;
}

// DefaultExpression is written as SQL text: 'A' is the text A, anything else as is.
QString DefaultText(const QString& expression)
{
    const QString e = expression.trimmed();
    if (e.size() >= 2 && e.startsWith('\'') && e.endsWith('\''))
        return e.mid(1, e.size() - 2).replace("''", "'");
    return e;
}

bool SameNumber(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

} // namespace

namespace rowstore {

// Row storage comes in blocks of 64 KiB. A dataset that closes gives its blocks back, and the next open takes
// them again (up to 16 MiB kept for the process), so a large result fetched again reuses memory already touched
// instead of faulting in fresh pages one by one.
constexpr size_t kBlockSize = 64 * 1024;
using Block = std::unique_ptr<unsigned char[]>;

class BlockPool {
public:
    static Block Take()
    {
        {
            std::lock_guard<std::mutex> lock(mutex());
            auto& list = blocks();
            if (!list.empty()) {
                Block b = std::move(list.back());
                list.pop_back();
                return b;
            }
        }
        return std::make_unique_for_overwrite<unsigned char[]>(kBlockSize);
    }
    static void Give(std::vector<Block>& given)
    {
        std::lock_guard<std::mutex> lock(mutex());
        auto& list = blocks();
        for (Block& b : given)
            if (list.size() < kKept)
                list.push_back(std::move(b));
        given.clear();
    }
private:
    static constexpr size_t kKept = 16 * 1024 * 1024 / kBlockSize;
    // never destroyed: datasets of static objects may give their blocks back at exit
    static std::mutex& mutex() { static auto* m = new std::mutex; return *m; }
    static std::vector<Block>& blocks() { static auto* b = new std::vector<Block>; return *b; }
};

// The rows of a dataset, many to a block; their addresses stay put until Clear.
class RowStore {
public:
    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;
    ~RowStore() { Clear(); }

    RowBuffer& Add()
    {
        if (blocks_.empty() || inLast_ == kPerBlock) {
            blocks_.push_back(BlockPool::Take());
            inLast_ = 0;
        }
        return *new (blocks_.back().get() + inLast_++ * sizeof(RowBuffer)) RowBuffer();
    }
    void Clear()
    {
        for (size_t b = 0; b < blocks_.size(); ++b) {
            const size_t n = b + 1 == blocks_.size() ? inLast_ : kPerBlock;
            for (size_t i = 0; i < n; ++i)
                std::launder(reinterpret_cast<RowBuffer*>(blocks_[b].get() + i * sizeof(RowBuffer)))->~RowBuffer();
        }
        BlockPool::Give(blocks_);
        inLast_ = 0;
    }
private:
    static constexpr size_t kPerBlock = kBlockSize / sizeof(RowBuffer);
    std::vector<Block> blocks_;
    size_t inLast_ = 0;
};

// The bytes of packed rows, one after another. A row that may be large (wide text columns) is packed aside
// and only the bytes it used are kept; one larger than a block gets a block of its own.
class ByteStore {
public:
    ByteStore() = default;
    ByteStore(const ByteStore&) = delete;
    ByteStore& operator=(const ByteStore&) = delete;
    ~ByteStore() { Clear(); }

    unsigned char* Space(size_t capacity)
    {
        aside_ = capacity > kBlockSize / 16;
        if (aside_) {
            if (scratch_.size() < capacity)
                scratch_.resize(capacity);
            return scratch_.data();
        }
        return Room(capacity);
    }
    // Keeps `used` bytes of the last Space; returns where they are.
    const unsigned char* Keep(size_t used)
    {
        if (aside_) {
            aside_ = false;
            if (used > kBlockSize) {
                big_.push_back(std::make_unique_for_overwrite<unsigned char[]>(used));
                std::memcpy(big_.back().get(), scratch_.data(), used);
                return big_.back().get();
            }
            std::memcpy(Room(used), scratch_.data(), used);
        }
        const unsigned char* p = blocks_.back().get() + used_;
        used_ += used;
        return p;
    }
    void Clear()
    {
        BlockPool::Give(blocks_);
        big_.clear();
        scratch_ = {};
        used_ = 0;
        aside_ = false;
    }
private:
    unsigned char* Room(size_t n)
    {
        if (blocks_.empty() || used_ + n > kBlockSize) {
            blocks_.push_back(BlockPool::Take());
            used_ = 0;
        }
        return blocks_.back().get() + used_;
    }
    std::vector<Block> blocks_, big_;
    std::vector<unsigned char> scratch_;
    size_t used_ = 0;
    bool aside_ = false;
};

} // namespace rowstore

struct FieldEntry {
    std::unique_ptr<Field> field;
    bool persistent = false;
    bool defined = false;   // a source column defined it at least once
    int seq = 0;            // declaration order
};

struct DataSet::Impl {
    explicit Impl(DataSet& owner) : self(owner) {}
    DataSet& self;

    std::vector<FieldEntry> fields;
    std::vector<FieldEntry> stale;      // fields of the last open, kept for the next one
    // FindField's index: case-folded name -> the first field of that name; rebuilt after the list changes
    mutable QHash<QString, Field*> byName;
    mutable bool byNameValid = false;
    // FieldsGeneration: a new number at each change of the list (never one used before)
    mutable unsigned generation = 0, counter = 0;
    void Changed() const { generation = ++counter; }
    // A name written in the code comes back with the same pointer: the field found for it is remembered until
    // the list changes, and checked against the name on the way out (the text behind a pointer may change).
    struct Lembrado {
        const char* nome = nullptr;
        Field* campo = nullptr;
        unsigned geracao = 0;
    };
    // A record's rules name a hundred fields or so: the slots are made at the first look-up by a written name, so a
    // dataset never looked up that way pays nothing for them.
    static constexpr int kBitsLembrados = 8;
    mutable std::unique_ptr<std::array<Lembrado, size_t(1) << kBitsLembrados>> lembrados;
    Lembrado& Vaga(const char* nome) const
    {
        if (!lembrados)
            lembrados = std::make_unique<std::array<Lembrado, size_t(1) << kBitsLembrados>>();
        // literals lie a few bytes apart: the address is spread over the slots
        return (*lembrados)[(std::uint64_t(reinterpret_cast<std::uintptr_t>(nome)) * 0x9E3779B97F4A7C15ull) >>
                            (64 - kBitsLembrados)];
    }
    // What Close keeps of the layout: a re-open that defines the same columns in the same order takes the
    // fields back in order and the name index and generation with them (re-opening a prepared query then costs
    // no look-up by name).
    QHash<QString, Field*> keptByName;
    bool keptByNameValid = false, sameLayout = false;
    unsigned keptGeneration = 0, keptCounter = 0;
    size_t staleNext = 0, staleKept = 0;
    size_t defineHint = 0;              // DefineDataField's first guess: the field after the last one it took
    size_t antesDaAbertura = 0;         // fields in the list at the first column of an open
    // A field added at the end keeps the index valid: an earlier field of the same name still comes first
    // (rebuilding it at every added field made opening a wide table quadratic).
    void IndexaTodos() const
    {
        if (byNameValid)
            return;
        byName.clear();
        for (const FieldEntry& e : fields)
            if (const QString k = e.field->FieldName.toCaseFolded(); !byName.contains(k))
                byName.insert(k, e.field.get());
        byNameValid = true;
    }
    void Indexa(Field* f)
    {
        if (!byNameValid)
            return;
        const QString k = f->FieldName.toCaseFolded();
        if (!byName.contains(k))
            byName.insert(k, f);
    }
    int seq = 0;
    int dataCount = 0;
    int slotCount = 0;
    bool layoutDone = false;
    bool computed = false;              // calculated or lookup fields exist
    std::vector<Field*> lookups;        // the lookup fields, in field order: every calculation fills them

    DataSetState state = DataSetState::dsInactive;
    DataSetState stateOutsideCalc = DataSetState::dsInactive;   // while calculating
    rowstore::RowStore storage;                     // the rows themselves, many to a block
    quint64 rowsFreed = 0;                          // counts the times the rows were freed (close, reopen)
    rowstore::ByteStore packedBytes;                // the bytes of the rows not yet decoded
    std::shared_ptr<const RowDecoder> decoder;      // of the packed rows
    std::vector<RowBuffer*> rows;                   // every buffered row, in dataset order
    std::vector<RowBuffer*> view;                   // the visible ones (filter applied)
    int cur = -1;
    bool bof = true, eof = true;
    bool cursorOpen = false, fetchedAll = true;
    qint64 nextId = 0;
    RowBuffer saved;                                // the row as it was before Edit
    bool modified = false;
    RowBuffer* probe = nullptr;                     // row that fields read while calculating/filtering/painting
    bool calculating = false;
    bool filtered = false;

    int disableCount = 0;
    bool disabledActive = false;
    DataSetState disabledState = DataSetState::dsInactive;
    bool pendingDetails = false;
    std::vector<DataSetObserver*> observers;
    DataSet* master = nullptr;
    std::vector<DataSet*> details;

    bool Editing() const { return state == DataSetState::dsEdit || state == DataSetState::dsInsert; }
    // Every change of state but the calculation's passing one: the list of open edits follows it.
    void SetState(DataSetState s)
    {
        const bool was = Editing();
        state = s;
        if (!was && Editing())
            EditBegun(&self);
        else if (was && !Editing())
            EditEnded(&self);
    }
    RowBuffer* Current() const { return cur >= 0 && cur < int(view.size()) ? Ready(view[size_t(cur)]) : nullptr; }

    // Decodes a packed row; every path that reads or hands out a row's values passes here first.
    RowBuffer* Ready(RowBuffer* row) const
    {
        if (row && row->packed) {
            decoder->Decode(row->packed, row->values);
            row->packed = nullptr;
            if (row->values.size() < slotCount)
                row->values.resize(slotCount);
        }
        return row;
    }

    void Fire(const Event& e)
    {
        if (e) {
            Event handler = e;   // the handler may detach itself while it runs
            handler(self);
        }
    }

    void CheckActive() const
    {
        if (state == DataSetState::dsInactive)
            throw EDatabaseError(kClosed);
    }

    void CheckCanModify() const
    {
        if (!self.InternalCanModify())
            throw EDatabaseError(kReadOnlyDataSet);
    }

    // ---- notifications
    void NotifyObservers(DataEvent event, Field* field = nullptr)
    {
        const std::vector<DataSetObserver*> copy = observers;
        for (DataSetObserver* o : copy)
            if (std::find(observers.begin(), observers.end(), o) != observers.end())
                o->DataChanged(self, event, field);
    }

    void NotifyDetails()
    {
        const std::vector<DataSet*> copy = details;
        for (DataSet* detail : copy)
            if (std::find(details.begin(), details.end(), detail) != details.end())
                detail->MasterChanged();
    }

    // A detail's pending edit is settled (posted when modified, else cancelled) before its master moves,
    // posts, cancels or deletes, so that re-opening the detail never drops it.
    void SettleDetails()
    {
        const std::vector<DataSet*> copy = details;
        for (DataSet* detail : copy)
            if (std::find(details.begin(), details.end(), detail) != details.end() && detail->Active())
                detail->CheckBrowseMode();
    }

    void Notify(DataEvent event, Field* field = nullptr)
    {
        const bool moves = event == DataEvent::ActiveChange || event == DataEvent::DataSetChange
                           || event == DataEvent::DataSetScroll;
        if (disableCount > 0) {
            if (moves)
                pendingDetails = true;
            return;
        }
        NotifyObservers(event, field);
        if (moves)
            NotifyDetails();
    }

    // ---- layout
    // Closing keeps the fields a source defined aside: re-opening with the same columns gives the same Field
    // objects back (bound controls and handlers keep their references); those not defined again go at the next
    // open.
    void RemoveDynamicFields()
    {
        // Open closes again what Close already closed: the second time keeps what the first kept
        const bool moving = std::any_of(fields.begin(), fields.end(), [](const FieldEntry& e) { return !e.persistent; });
        if (moving || (stale.empty() && layoutDone)) {
            keptByName = byName;
            keptByNameValid = byNameValid;
            keptGeneration = generation;
            stale.erase(std::remove_if(stale.begin(), stale.end(), [](const FieldEntry& e) { return !e.field; }),
                        stale.end());
            sameLayout = layoutDone && stale.empty();
            for (FieldEntry& e : fields)
                if (!e.persistent)
                    stale.push_back(std::move(e));
            staleNext = 0;
            staleKept = stale.size();
        }
        byNameValid = false;
        Changed();
        keptCounter = counter;
        fields.erase(std::remove_if(fields.begin(), fields.end(), [](const FieldEntry& e) { return !e.field; }),
                     fields.end());
        auto bySeq = [](const FieldEntry& a, const FieldEntry& b) { return a.seq < b.seq; };
        if (!std::is_sorted(fields.begin(), fields.end(), bySeq))
            std::stable_sort(fields.begin(), fields.end(), bySeq);
        for (FieldEntry& e : fields)
            e.field->FieldNo = -1;
        defineHint = 0;
        dataCount = slotCount = 0;
        layoutDone = false;
        computed = false;
        lookups.clear();
    }

    void FinishLayout()
    {
        if (layoutDone)
            return;
        for (const FieldEntry& e : fields)
            if (e.field->Kind == FieldKind::fkData && e.field->FieldNo < 0)
                throw EDatabaseError(QString("Field '%1' not found").arg(e.field->FieldName));
        int slot = dataCount;
        computed = false;
        lookups.clear();
        for (FieldEntry& e : fields)
            if (e.field->Kind != FieldKind::fkData) {
                e.field->FieldNo = slot++;
                computed = true;
                if (e.field->Kind == FieldKind::fkLookup)
                    lookups.push_back(e.field.get());
            }
        slotCount = slot;
        if (sameLayout && staleNext == staleKept && counter == keptCounter) {
            byName = keptByName;
            byNameValid = keptByNameValid;
            generation = keptGeneration;
        }
        sameLayout = false;
        stale.clear();
        auto order = [](const FieldEntry& a, const FieldEntry& b) {
            const bool da = a.field->Kind == FieldKind::fkData, db = b.field->Kind == FieldKind::fkData;
            if (da != db)
                return da;
            return da ? a.field->FieldNo < b.field->FieldNo : a.seq < b.seq;
        };
        if (!std::is_sorted(fields.begin(), fields.end(), order))
            std::stable_sort(fields.begin(), fields.end(), order);
        layoutDone = true;
    }

    void ResetRows()
    {
        ++rowsFreed;
        view.clear();
        rows.clear();
        storage.Clear();
        packedBytes.Clear();
        cur = -1;
        bof = eof = true;
        modified = false;
    }

    // ---- fetching
    bool FetchRow()
    {
        if (!cursorOpen || fetchedAll)
            return false;
        if (!self.InternalFetch()) {
            fetchedAll = true;
            return false;
        }
        return true;
    }

    bool FetchVisibleRow()
    {
        const size_t n = view.size();
        while (view.size() == n)
            if (!FetchRow())
                return false;
        return true;
    }

    // Row `i` of the view, fetching as needed; nullptr past the end.
    RowBuffer* ViewRow(int i)
    {
        while (i >= int(view.size()))
            if (!FetchVisibleRow())
                return nullptr;
        return Ready(view[size_t(i)]);
    }

    // ---- calculated fields, lookups and filter: fields read `row` while these run
    struct ProbeScope {
        ProbeScope(Impl& d, RowBuffer* row, bool calc) : d(d), savedProbe(d.probe), savedState(d.state), calc(calc)
        {
            d.probe = d.Ready(row);
            if (calc) {
                d.calculating = true;
                d.stateOutsideCalc = savedState;
                d.state = DataSetState::dsCalcFields;
            }
        }
        ~ProbeScope()
        {
            d.probe = savedProbe;
            if (calc) {
                d.state = savedState;
                d.calculating = false;
            }
        }
        Impl& d;
        RowBuffer* savedProbe;
        DataSetState savedState;
        bool calc;
    };

    void CalcRow(RowBuffer& row)
    {
        if ((!computed && !self.OnCalcFields) || calculating)
            return;
        Ready(&row);
        if (row.values.size() < slotCount)
            row.values.resize(slotCount);
        ProbeScope scope(*this, &row, true);
        for (int s = dataCount; s < slotCount; ++s)
            row.values[s] = QVariant();
        // a row in edit is recalculated at every value set: walking all its fields each time cost more than
        // the rules themselves on a wide table
        for (Field* f : lookups)
            row.values[f->FieldNo] = LookupValue(row, *f);
        if (self.OnCalcFields) {
            Event handler = self.OnCalcFields;
            handler(self);
        }
    }

    QVariant LookupValue(const RowBuffer& row, const Field& f)
    {
        if (!f.LookupDataSet || !f.LookupDataSet->Active() || f.KeyFields.isEmpty())
            return {};
        const QStringList keys = SplitNames(f.KeyFields);
        QVariantList values;
        for (const QString& k : keys) {
            const Field& kf = self.FieldByName(k);
            const QVariant v = kf.FieldNo >= 0 && kf.FieldNo < row.values.size() ? row.values[kf.FieldNo] : QVariant();
            if (IsNullValue(v))
                return {};
            values << v;
        }
        return f.LookupDataSet->Lookup(f.LookupKeyFields, keys.size() == 1 ? values.first() : QVariant(values),
                                       f.LookupResultField);
    }

    bool Accepts(RowBuffer& row)
    {
        if (!filtered || !self.OnFilterRecord)
            return true;
        ProbeScope scope(*this, &row, false);
        auto predicate = self.OnFilterRecord;
        return predicate(self);
    }

    void RebuildView()
    {
        view.clear();
        for (RowBuffer* r : rows)
            if (Accepts(*r))
                view.push_back(r);
    }

    // ---- row removal (cancelled insert, delete, refresh of a vanished row): the cursor goes to the next row
    void RemoveRow(RowBuffer* row)
    {
        auto vit = std::find(view.begin(), view.end(), row);
        if (vit != view.end()) {
            const int index = int(vit - view.begin());
            view.erase(vit);
            if (index < cur)
                --cur;
        }
        auto rit = std::find(rows.begin(), rows.end(), row);
        if (rit != rows.end())
            rows.erase(rit);
        *row = RowBuffer();   // its storage slot stays until the rows are cleared
        if (cur >= int(view.size()))
            cur = int(view.size()) - 1;
        if (view.empty()) {
            cur = -1;
            bof = eof = true;
        }
    }

    // ---- moving with events; `index` must be a buffered visible row
    void MoveTo(int index)
    {
        if (view[size_t(index)] == Current())
            return;
        Fire(self.BeforeScroll);
        cur = index;
        if (RowBuffer* r = Current())
            CalcRow(*r);
        Notify(DataEvent::DataSetScroll);
        Fire(self.AfterScroll);
    }

    template <class Op>
    void CheckOperation(Op op, const ErrorEvent& onError)
    {
        for (;;) {
            try {
                op();
                return;
            } catch (EDatabaseError& e) {
                DataAction action = DataAction::daFail;
                if (onError) {
                    ErrorEvent handler = onError;
                    handler(self, e, action);
                }
                if (action == DataAction::daFail)
                    throw;
                if (action == DataAction::daAbort)
                    throw EAbort();
            }
        }
    }

    // The end of Post, Cancel and Delete: browse state, the current row recalculated, observers told.
    void BackToBrowse(bool stateChanged)
    {
        SetState(DataSetState::dsBrowse);
        modified = false;
        saved = RowBuffer();
        if (RowBuffer* r = Current())
            CalcRow(*r);
        if (stateChanged)
            Notify(DataEvent::UpdateState);
        Notify(DataEvent::DataSetChange);
    }

    void CheckRequired()
    {
        for (const FieldEntry& e : fields) {
            const Field& f = *e.field;
            if (f.Kind == FieldKind::fkData && f.Required && !f.ReadOnly && f.IsNull())
                throw EDatabaseError(QString("Field '%1' must have a value").arg(f.Caption()));
        }
    }

    void InsertRow(bool append)
    {
        self.CheckBrowseMode();
        CheckCanModify();
        Fire(self.BeforeInsert);
        Fire(self.BeforeScroll);
        if (append)
            self.FetchAllRows();
        FinishLayout();
        RowBuffer* p = &storage.Add();
        p->values.resize(slotCount);
        p->id = ++nextId;
        RowBuffer* at = append ? nullptr : Current();
        if (!at) {
            rows.push_back(p);
            view.push_back(p);
            cur = int(view.size()) - 1;
        } else {
            rows.insert(std::find(rows.begin(), rows.end(), at), p);
            view.insert(view.begin() + cur, p);
        }
        bof = eof = false;
        SetState(DataSetState::dsInsert);
        modified = false;
        Notify(DataEvent::UpdateState);
        try {
            for (size_t i = 0; i < fields.size(); ++i) {
                Field& f = *fields[i].field;
                if (f.Kind == FieldKind::fkData && !f.DefaultExpression.isEmpty())
                    f.SetAsString(DefaultText(f.DefaultExpression));
            }
            // without AutoCalcFields a row being written is calculated once, before its BeforePost: its
            // calculated fields stay empty until then
            if (self.AutoCalcFields)
                CalcRow(*p);
            Fire(self.OnNewRecord);
        } catch (...) {
            RemoveRow(p);
            SetState(DataSetState::dsBrowse);
            modified = false;
            Notify(DataEvent::UpdateState);
            Notify(DataEvent::DataSetChange);
            throw;
        }
        modified = false;
        Notify(DataEvent::DataSetChange);
        Fire(self.AfterInsert);
        Fire(self.AfterScroll);
    }

    void Close()
    {
        SetState(DataSetState::dsInactive);
        cursorOpen = false;
        fetchedAll = true;
        probe = nullptr;
        ResetRows();
        decoder.reset();
        RemoveDynamicFields();
    }
};

// ---------------------------------------------------------------------------------------------------------------

DataSet::DataSet(QString name) : Name(std::move(name)), d(std::make_unique<Impl>(*this)) {}

DataSet::~DataSet()
{
    if (d->Editing())
        EditEnded(this);
    // Controls and grids may outlive the dataset (a window's own query dies before its child widgets).
    const std::vector<DataSetObserver*> observers = std::move(d->observers);
    d->observers.clear();
    for (DataSetObserver* observer : observers) {
        auto& w = observer->watched_;
        w.erase(std::remove(w.begin(), w.end(), this), w.end());
        observer->DataSetDestroyed(*this);
    }
    if (d->master) {
        auto& list = d->master->d->details;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    for (DataSet* detail : d->details)
        detail->d->master = nullptr;
}

// ---- fields

Field& DataSet::AddField(const QString& name, FieldType type, int size, FieldKind kind)
{
    if (Active())
        throw EDatabaseError(kOpen);
    if (FindField(name))
        throw EDatabaseError(QString("Duplicate field name '%1'").arg(name));
    FieldEntry e;
    e.field = std::make_unique<Field>(*this, name, type, size, kind);
    e.persistent = true;
    e.seq = ++d->seq;
    Field& f = *e.field;
    d->fields.push_back(std::move(e));
    d->Changed();
    d->Indexa(&f);
    return f;
}

int DataSet::FieldCount() const
{
    return int(d->fields.size());
}

Field& DataSet::Fields(int index) const
{
    if (index < 0 || index >= int(d->fields.size()))
        throw EDatabaseError(QString("List index out of bounds (%1)").arg(index));
    return *d->fields[size_t(index)].field;
}

Field& DataSet::FieldByName(const QString& name) const
{
    if (Field* f = FindField(name))
        return *f;
    throw EDatabaseError(QString("Field '%1' not found").arg(name));
}

Field& DataSet::FieldByName(const char* name) const
{
    if (Field* f = FindField(name))
        return *f;
    throw EDatabaseError(QString("Field '%1' not found").arg(QString::fromUtf8(name)));
}

namespace {

// The field's name is this ASCII name, in any case.
bool MesmoNomeAscii(const QString& campo, const char* nome)
{
    // the code writes a field's name as it is declared: the whole name compared at once comes first
    if (QStringView(campo) == QLatin1StringView(nome))
        return true;
    qsizetype i = 0;
    for (; nome[i]; ++i) {
        if (i >= campo.size())
            return false;
        char16_t a = campo[i].unicode();
        char16_t b = static_cast<unsigned char>(nome[i]);
        if (a >= 'A' && a <= 'Z')
            a = char16_t(a + ('a' - 'A'));
        if (b >= 'A' && b <= 'Z')
            b = char16_t(b + ('a' - 'A'));
        if (a != b)
            return false;
    }
    return i == campo.size();
}

} // namespace

Field* DataSet::FindField(const char* name) const
{
    Impl::Lembrado& lembrado = d->Vaga(name);
    if (lembrado.nome == name && lembrado.geracao == d->generation && MesmoNomeAscii(lembrado.campo->FieldName, name))
        return lembrado.campo;
    const size_t n = std::strlen(name);
    // a short ASCII name with no blank at its ends (every name in the code) is folded on the stack
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (n == 0 || n > 64 || name[0] == ' ' || name[n - 1] == ' ' || !std::all_of(name, name + n, ascii))
        return FindField(QString::fromUtf8(name, qsizetype(n)));
    d->IndexaTodos();
    QChar dobrado[64];
    for (size_t i = 0; i < n; ++i) {
        const char c = name[i];
        dobrado[i] = QChar(char16_t(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    }
    const QLatin1StringView texto(name, qsizetype(n));
    if (auto it = d->byName.constFind(QString::fromRawData(dobrado, qsizetype(n)));
        it != d->byName.cend() && it.value()->FieldName.compare(texto, Qt::CaseInsensitive) == 0) {
        lembrado = {name, it.value(), d->generation};
        return it.value();
    }
    return FindField(QString(texto));
}

Field* DataSet::FindField(const QString& name) const
{
    const QString n = name.trimmed();
    d->IndexaTodos();
    // a short ASCII name is folded on the stack: looking up a field allocates nothing
    QChar dobrado[64];
    QString chave;
    if (n.size() <= 64 && std::all_of(n.begin(), n.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (qsizetype i = 0; i < n.size(); ++i) {
            const char16_t c = n[i].unicode();
            dobrado[i] = QChar(c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c);
        }
        chave = QString::fromRawData(dobrado, n.size());
    } else {
        chave = n.toCaseFolded();
    }
    if (auto it = d->byName.constFind(chave);
        it != d->byName.cend() &&
        (it.value()->FieldName == n || it.value()->FieldName.compare(n, Qt::CaseInsensitive) == 0))
        return it.value();
    // a field renamed since the index was built is still found, and the index is built again next time
    // (case folding keeps the length of these names: a different length is a different name)
    for (const FieldEntry& e : d->fields)
        if (e.field->FieldName.size() == n.size() && e.field->FieldName.compare(n, Qt::CaseInsensitive) == 0) {
            d->byNameValid = false;
            d->Changed();
            return e.field.get();
        }
    return nullptr;
}

QStringList DataSet::FieldNames() const
{
    QStringList out;
    for (const FieldEntry& e : d->fields)
        out << e.field->FieldName;
    return out;
}

void DataSet::ClearFields()
{
    if (Active())
        throw EDatabaseError(kOpen);
    d->fields.clear();
    d->stale.clear();
    d->lookups.clear();
    d->byNameValid = false;
    d->sameLayout = false;
    d->Changed();
}

unsigned DataSet::FieldsGeneration() const { return d->generation; }

int Field::Index() const
{
    const auto& list = owner_.d->fields;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].field.get() == this)
            return int(i);
    return -1;
}

Field& DataSet::DefineDataField(const QString& name, FieldType type, int size, int scale, bool required,
                                const QString& origin)
{
    Field* f = nullptr;
    // the first letter rules most names out before the whole name is compared
    auto mesmoNome = [&name](const Field& candidate) {
        return candidate.FieldName.size() == name.size() &&
               (name.isEmpty() || candidate.FieldName.front() == name.front() ||
                candidate.FieldName.front().toCaseFolded() == name.front().toCaseFolded()) &&
               (candidate.FieldName == name || candidate.FieldName.compare(name, Qt::CaseInsensitive) == 0);
    };
    // a field of the last open taken back, on this column
    auto retoma = [&](FieldEntry e) -> Field& {
        Field& r = *e.field;
        r.DataType = type;
        r.Size = size;
        r.Scale = scale;
        r.FieldNo = d->dataCount++;
        d->fields.push_back(std::move(e));
        return r;
    };
    auto proximaDaUltima = [&] {
        return d->sameLayout && d->staleNext < d->stale.size() && d->stale[d->staleNext].field &&
               d->stale[d->staleNext].field->FieldName == name;
    };
    if (d->dataCount == 0)
        d->antesDaAbertura = d->fields.size();
    // Only the fields there before this open can be declared ones (those it took back or made are not): a wide
    // table with a few declared fields walks those, not every field taken so far, and one with none walks
    // nothing. They mostly follow the columns' order: the one after the last taken is tried first (no two
    // fields share a name, so it is the one a walk would find).
    const size_t declarados = std::min(d->antesDaAbertura, d->fields.size());
    size_t achado = declarados;
    if (d->defineHint < declarados && mesmoNome(*d->fields[d->defineHint].field))
        achado = d->defineHint;
    else
        for (size_t i = 0; i < declarados; ++i)
            if (mesmoNome(*d->fields[i].field)) {
                achado = i;
                break;
            }
    if (achado < declarados) {
        d->defineHint = achado + 1;
        FieldEntry& e = d->fields[achado];
        Field& candidate = *e.field;
        if (e.persistent && candidate.Kind == FieldKind::fkData && candidate.FieldNo < 0) {
            candidate.DataType = type;
            candidate.Size = size;
            candidate.Scale = scale;
            if (!e.defined)
                candidate.Required = candidate.Required || required;
            if (candidate.Origin.isEmpty())
                candidate.Origin = origin;
            e.defined = true;
            f = &candidate;
        }
    }
    // the next field of the last open, of this very name: taken back as it was
    if (!f && proximaDaUltima())
        return retoma(std::move(d->stale[d->staleNext++]));
    if (!f)
        d->sameLayout = false;
    if (!f) {
        // A second column of the same name (a join) gets a numbered name, as the classic components do.
        QString unique = name;
        for (int n = 1; FindField(unique); ++n)
            unique = QString("%1_%2").arg(name).arg(n);
        auto old = std::find_if(d->stale.begin(), d->stale.end(), [&](const FieldEntry& e) {
            return e.field && e.field->FieldName.size() == unique.size() &&
                   e.field->FieldName.compare(unique, Qt::CaseInsensitive) == 0;
        });
        if (old != d->stale.end()) {
            FieldEntry e = std::move(*old);
            d->stale.erase(old);
            Field& r = retoma(std::move(e));
            d->Changed();
            d->Indexa(&r);
            return r;
        }
        FieldEntry e;
        e.field = std::make_unique<Field>(*this, unique, type, size, FieldKind::fkData);
        e.field->Scale = scale;
        e.field->Required = required;
        e.field->Origin = origin;
        e.seq = ++d->seq;
        f = e.field.get();
        d->fields.push_back(std::move(e));
        d->Changed();
        d->Indexa(f);
    }
    f->FieldNo = d->dataCount++;
    return *f;
}

int DataSet::DataFieldCount() const
{
    return d->dataCount;
}

void DataSet::AppendFetchedRow(const QVector<QVariant>& dataValues)
{
    d->FinishLayout();
    RowBuffer* row = &d->storage.Add();
    row->values = dataValues;
    if (row->values.size() < d->slotCount)
        row->values.resize(d->slotCount);
    row->id = ++d->nextId;
    d->CalcRow(*row);
    const bool visible = d->Accepts(*row);
    d->rows.push_back(row);
    if (visible)
        d->view.push_back(row);
}

void DataSet::SetRowDecoder(std::shared_ptr<const RowDecoder> decoder)
{
    d->decoder = std::move(decoder);
}

unsigned char* DataSet::PackedRowSpace(size_t capacity)
{
    return d->packedBytes.Space(capacity);
}

void DataSet::AppendPackedRow(size_t used, QVector<QVariant> early)
{
    d->FinishLayout();
    RowBuffer* row = &d->storage.Add();
    row->packed = d->packedBytes.Keep(used);
    row->values = std::move(early);
    row->id = ++d->nextId;
    d->CalcRow(*row);
    const bool visible = d->Accepts(*row);
    d->rows.push_back(row);
    if (visible)
        d->view.push_back(row);
}

void DataSet::FetchAllRows()
{
    while (d->FetchRow()) {
    }
}

void DataSet::SortRows(const std::function<bool(const RowBuffer&, const RowBuffer&)>& less)
{
    RowBuffer* current = d->Current();
    for (RowBuffer* r : d->rows)
        d->Ready(r);
    std::unordered_set<RowBuffer*> visible(d->view.begin(), d->view.end());
    std::stable_sort(d->rows.begin(), d->rows.end(),
                     [&less](const RowBuffer* a, const RowBuffer* b) { return less(*a, *b); });
    d->view.clear();
    for (RowBuffer* r : d->rows)
        if (visible.count(r))
            d->view.push_back(r);
    if (current)
        d->cur = int(std::find(d->view.begin(), d->view.end(), current) - d->view.begin());
}

void DataSet::ClearRows()
{
    d->ResetRows();
}

void DataSet::DataEventNotify(DataEvent event, Field* field)
{
    d->Notify(event, field);
}

const RowBuffer* DataSet::ActiveRow() const
{
    return d->probe ? d->probe : d->Current();
}

std::vector<QVector<QVariant>> DataSet::SnapshotRows(DataSet& source)
{
    std::vector<QVector<QVariant>> out;
    if (!source.Active())
        return out;
    source.FetchAllRows();
    out.reserve(source.d->view.size());
    for (RowBuffer* r : source.d->view) {
        source.d->Ready(r);
        QVector<QVariant> values;
        values.reserve(int(source.d->fields.size()));
        for (const FieldEntry& e : source.d->fields) {
            const int slot = e.field->FieldNo;
            values << (slot >= 0 && slot < r->values.size() ? r->values[slot] : QVariant());
        }
        out.push_back(std::move(values));
    }
    return out;
}

// ---- open and close

void DataSet::Open()
{
    if (Active())
        return;
    d->Fire(BeforeOpen);
    d->Close();
    d->cursorOpen = true;
    d->fetchedAll = false;
    try {
        InternalOpen();
        d->FinishLayout();
        d->SetState(DataSetState::dsBrowse);
        d->FetchVisibleRow();
    } catch (...) {
        try {
            InternalClose();
        } catch (...) {
        }
        d->Close();
        throw;
    }
    d->cur = d->view.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.empty();
    d->Notify(DataEvent::ActiveChange);
    d->Fire(AfterOpen);
    if (!IsEmpty())
        d->Fire(AfterScroll);
}

void DataSet::Close()
{
    if (!Active())
        return;
    d->Fire(BeforeClose);
    d->SetState(DataSetState::dsInactive);
    try {
        InternalClose();
    } catch (...) {
        d->Close();
        d->Notify(DataEvent::ActiveChange);
        throw;
    }
    d->Close();
    d->Notify(DataEvent::ActiveChange);
    d->Fire(AfterClose);
}

bool DataSet::Active() const
{
    return d->state != DataSetState::dsInactive;
}

void DataSet::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

DataSetState DataSet::State() const
{
    return d->state;
}

DataSetState DataSet::StateOutsideCalc() const
{
    return d->calculating ? d->stateOutsideCalc : d->state;
}

bool DataSet::IsEmpty() const
{
    return !Active() || d->view.empty();
}

bool DataSet::Modified() const
{
    return d->modified;
}

// ---- navigation

void DataSet::First()
{
    CheckBrowseMode();
    if (d->view.empty()) {
        d->bof = d->eof = true;
        return;
    }
    d->MoveTo(0);
    d->bof = true;
    d->eof = false;
}

void DataSet::Last()
{
    CheckBrowseMode();
    FetchAllRows();
    if (d->view.empty()) {
        d->bof = d->eof = true;
        return;
    }
    d->MoveTo(int(d->view.size()) - 1);
    d->eof = true;
    d->bof = false;
}

void DataSet::Next()
{
    MoveBy(1);
}

void DataSet::Prior()
{
    MoveBy(-1);
}

int DataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    if (d->view.empty()) {
        d->bof = d->eof = true;
        return 0;
    }
    if (distance == 0)
        return 0;
    int target = d->cur;
    int moved = 0;
    if (distance > 0) {
        // the rows already fetched are passed over without being decoded: only the one reached is
        moved = std::max(0, std::min(distance, int(d->view.size()) - 1 - target));
        target += moved;
        while (moved < distance && d->ViewRow(target + 1)) {
            ++target;
            ++moved;
        }
    } else if (target > 0) {
        moved = std::max(distance, -target);
        target += moved;
    }
    if (moved != 0)
        d->MoveTo(target);
    if (distance > 0) {
        d->bof = false;
        d->eof = moved != distance;
    } else {
        d->eof = false;
        d->bof = moved != distance;
    }
    return moved;
}

bool DataSet::Eof() const
{
    return !Active() || d->eof;
}

bool DataSet::Bof() const
{
    return !Active() || d->bof;
}

int DataSet::RecNo() const
{
    return Active() && d->cur >= 0 ? d->cur + 1 : 0;
}

void DataSet::SetRecNo(int recNo)
{
    CheckBrowseMode();
    if (d->view.empty())
        return;
    MoveBy(std::max(recNo, 1) - RecNo());
}

int DataSet::RecordCount() const
{
    if (!Active())
        return 0;
    const_cast<DataSet*>(this)->FetchAllRows();
    return int(d->view.size());
}

// ---- editing

void DataSet::Insert()
{
    d->InsertRow(false);
}

void DataSet::Append()
{
    d->InsertRow(true);
}

void DataSet::Edit()
{
    if (d->Editing())
        return;
    d->CheckActive();
    if (IsEmpty()) {
        Insert();
        return;
    }
    d->CheckCanModify();
    d->Fire(BeforeEdit);
    d->CheckOperation([this] { InternalEdit(); }, OnEditError);
    d->saved = *d->Current();
    d->SetState(DataSetState::dsEdit);
    d->modified = false;
    d->Notify(DataEvent::UpdateState);
    d->Notify(DataEvent::RecordChange);
    d->Fire(AfterEdit);
}

void DataSet::Post()
{
    d->CheckActive();
    if (!d->Editing())
        throw EDatabaseError(kNotEditing);
    d->SettleDetails();
    d->Notify(DataEvent::UpdateRecord);
    if (!AutoCalcFields)
        if (RowBuffer* r = d->Current())
            d->CalcRow(*r);
    d->Fire(BeforePost);
    if (!d->Editing())
        return;   // BeforePost posted or cancelled the row itself
    const bool inserting = d->state == DataSetState::dsInsert;
    RowBuffer* row = d->Current();
    d->CheckOperation(
        [&] {
            d->CheckRequired();
            InternalPost(*row, inserting ? nullptr : &d->saved, inserting);
        },
        OnPostError);
    d->BackToBrowse(true);
    d->Fire(AfterPost);
}

void DataSet::Cancel()
{
    if (!d->Editing())
        return;
    d->SettleDetails();
    d->Fire(BeforeCancel);
    if (!d->Editing())
        return;
    RowBuffer* row = d->Current();
    if (d->state == DataSetState::dsInsert) {
        d->RemoveRow(row);
    } else if (row) {
        row->values = d->saved.values;
    }
    d->BackToBrowse(true);
    d->Fire(AfterCancel);
}

void DataSet::Delete()
{
    d->CheckActive();
    if (d->state == DataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty())
        throw EDatabaseError(kEmpty);
    d->CheckCanModify();
    d->SettleDetails();
    d->Fire(BeforeDelete);
    d->Fire(BeforeScroll);
    RowBuffer* row = d->Current();
    const bool editing = d->state == DataSetState::dsEdit;
    d->CheckOperation([&] { InternalDelete(editing ? d->saved : *row); }, OnDeleteError);
    const int index = d->cur;
    d->RemoveRow(row);
    // The row after the deleted one becomes current, fetched when it was not yet (the deleted row may have been
    // the only one fetched: the statement's other rows are still there); past the last row the cursor stays on
    // the new last.
    if (index >= int(d->view.size()) && d->FetchVisibleRow())
        d->cur = index;
    if (!d->view.empty()) {
        d->eof = index >= int(d->view.size());
        d->bof = false;
    }
    d->BackToBrowse(editing);
    d->Fire(AfterDelete);
    d->Fire(AfterScroll);
}

void DataSet::Refresh()
{
    d->CheckActive();
    d->Fire(BeforeRefresh);
    CheckBrowseMode();
    if (RowBuffer* row = d->Current()) {
        if (InternalRefresh(*row))
            d->CalcRow(*row);
        else
            d->RemoveRow(row);
    }
    d->Notify(DataEvent::DataSetChange);
    d->Fire(AfterRefresh);
}

void DataSet::UpdateRecord()
{
    if (d->Editing())
        d->Notify(DataEvent::UpdateRecord);
}

void DataSet::CheckBrowseMode()
{
    d->CheckActive();
    d->SettleDetails();
    if (d->Editing()) {
        d->Notify(DataEvent::UpdateRecord);
        if (d->modified)
            Post();
        else
            Cancel();
    }
}

bool DataSet::CanModify() const
{
    return Active() && InternalCanModify();
}

void DataSet::InternalPost(RowBuffer&, const RowBuffer*, bool) {}

void DataSet::InternalDelete(const RowBuffer&) {}

bool DataSet::InternalRefresh(RowBuffer&)
{
    return true;
}

// ---- search and bookmarks

namespace {

struct KeyMatch {
    const Field* field;
    QVariant value;      // coerced to the field's type; text fields keep the searched text
    QString text;
    bool null;
};

bool RowMatches(const RowBuffer& row, const std::vector<KeyMatch>& keys, LocateOptions options)
{
    for (const KeyMatch& k : keys) {
        const int slot = k.field->FieldNo;
        const QVariant v = slot >= 0 && slot < row.values.size() ? row.values[slot] : QVariant();
        if (k.null) {
            if (!IsNullValue(v))
                return false;
            continue;
        }
        if (IsNullValue(v))
            return false;
        if (k.field->IsText() || k.field->DataType == FieldType::ftUnknown) {
            QString rowText = v.toString();
            if (k.field->DataType == FieldType::ftFixedChar) {
                while (rowText.endsWith(' '))
                    rowText.chop(1);
            }
            const Qt::CaseSensitivity cs = options.CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
            if (options.PartialKey ? !rowText.startsWith(k.text, cs) : rowText.compare(k.text, cs) != 0)
                return false;
            continue;
        }
        if (k.field->IsNumeric()) {
            if (!SameNumber(v.toDouble(), k.value.toDouble()))
                return false;
            continue;
        }
        if (k.field->DataType == FieldType::ftDateTime) {
            if (v.toDateTime() != k.value.toDateTime())
                return false;
            continue;
        }
        if (v != k.value)
            return false;
    }
    return true;
}

} // namespace

static bool BuildKeys(const DataSet& ds, const QString& keyFields, const QVariant& values,
                      std::vector<KeyMatch>& keys)
{
    const QStringList names = SplitNames(keyFields);
    const QVariantList list = ValueList(values, int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const Field& f = ds.FieldByName(names[i]);
        const QVariant v = list.value(i);
        KeyMatch k{&f, {}, {}, IsNullValue(v)};
        if (!k.null) {
            if (f.IsText() || f.DataType == FieldType::ftUnknown) {
                k.text = v.toString();
                if (f.DataType == FieldType::ftFixedChar)
                    while (k.text.endsWith(' '))
                        k.text.chop(1);
            } else {
                try {
                    k.value = CoerceFieldValue(f, v);
                } catch (const EDatabaseError&) {
                    return false;   // a value the field cannot hold matches no row
                }
                k.null = IsNullValue(k.value);
            }
        }
        keys.push_back(k);
    }
    return true;
}

bool DataSet::Locate(const QString& keyFields, const QVariant& values, LocateOptions options)
{
    CheckBrowseMode();
    std::vector<KeyMatch> keys;
    if (!BuildKeys(*this, keyFields, values, keys))
        return false;
    for (int i = 0;; ++i) {
        RowBuffer* row = d->ViewRow(i);
        if (!row)
            return false;
        if (RowMatches(*row, keys, options)) {
            d->MoveTo(i);
            d->bof = d->eof = false;
            return true;
        }
    }
}

QVariant DataSet::Lookup(const QString& keyFields, const QVariant& values, const QString& resultFields)
{
    d->CheckActive();
    std::vector<KeyMatch> keys;
    if (!BuildKeys(*this, keyFields, values, keys))
        return {};
    const QStringList results = SplitNames(resultFields);
    std::vector<const Field*> resultList;
    for (const QString& r : results)
        resultList.push_back(&FieldByName(r));
    for (int i = 0;; ++i) {
        RowBuffer* row = d->ViewRow(i);
        if (!row)
            return {};
        if (RowMatches(*row, keys, {})) {
            QVariantList out;
            for (const Field* f : resultList) {
                const QVariant v = f->FieldNo >= 0 && f->FieldNo < row->values.size() ? row->values[f->FieldNo]
                                                                                        : QVariant();
                out << (IsNullValue(v) ? QVariant() : v);
            }
            if (out.size() == 1)
                return out.first();
            return out;
        }
    }
}

Bookmark DataSet::GetBookmark() const
{
    const RowBuffer* r = d->Current();
    return r ? r->id : 0;
}

void DataSet::GotoBookmark(Bookmark bookmark)
{
    CheckBrowseMode();
    for (size_t i = 0; i < d->view.size(); ++i)
        if (d->view[i]->id == bookmark && bookmark != 0) {
            d->MoveTo(int(i));
            d->bof = d->eof = false;
            return;
        }
    throw EDatabaseError("Record not found");
}

bool DataSet::BookmarkValid(Bookmark bookmark) const
{
    if (bookmark == 0)
        return false;
    for (const RowBuffer* r : d->view)
        if (r->id == bookmark)
            return true;
    return false;
}

// ---- controls

void DataSet::DisableControls()
{
    if (d->disableCount++ == 0) {
        d->disabledActive = Active();
        d->disabledState = d->state;
        d->pendingDetails = false;
    }
}

void DataSet::EnableControls()
{
    if (d->disableCount == 0 || --d->disableCount > 0)
        return;
    if (d->disabledActive != Active())
        d->NotifyObservers(DataEvent::ActiveChange);
    else if (d->disabledState != d->state)
        d->NotifyObservers(DataEvent::UpdateState);
    if (Active())
        d->NotifyObservers(DataEvent::DataSetChange);
    if (d->pendingDetails) {
        d->pendingDetails = false;
        d->NotifyDetails();
    }
}

bool DataSet::ControlsDisabled() const
{
    return d->disableCount > 0;
}

DataSetObserver::~DataSetObserver()
{
    for (DataSet* ds : std::vector<DataSet*>(watched_))
        ds->RemoveObserver(this);
}

void DataSet::AddObserver(DataSetObserver* observer)
{
    if (observer && std::find(d->observers.begin(), d->observers.end(), observer) == d->observers.end()) {
        d->observers.push_back(observer);
        observer->watched_.push_back(this);
    }
}

std::vector<DataSetObserver*> DataSet::Observers() const { return d->observers; }

void DataSet::RemoveObserver(DataSetObserver* observer)
{
    if (!observer)
        return;
    d->observers.erase(std::remove(d->observers.begin(), d->observers.end(), observer), d->observers.end());
    auto& w = observer->watched_;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

// ---- row access without moving

int DataSet::BufferedRowCount() const
{
    return Active() ? int(d->view.size()) : 0;
}

bool DataSet::AllRowsFetched() const
{
    return !Active() || d->fetchedAll;
}

int DataSet::FetchMoreRows(int count)
{
    int got = 0;
    while (got < count && d->FetchVisibleRow())
        ++got;
    return got;
}

int DataSet::CurrentRowIndex() const
{
    return Active() ? d->cur : -1;
}

void DataSet::ReadRow(int index, const std::function<void()>& read) const
{
    if (!Active() || index < 0 || index >= int(d->view.size()))
        throw EDatabaseError(QString("List index out of bounds (%1)").arg(index));
    Impl::ProbeScope scope(*d, d->view[size_t(index)], false);
    read();
}

QVariant DataSet::ValueAt(int index, const Field& field) const
{
    QVariant v;
    ReadRow(index, [&] { v = field.Value(); });
    return v;
}

QString DataSet::DisplayTextAt(int index, const Field& field) const
{
    QString text;
    ReadRow(index, [&] { text = field.DisplayText(); });
    return text;
}

Bookmark DataSet::BookmarkAt(int index) const
{
    if (!Active() || index < 0 || index >= int(d->view.size()))
        return 0;
    return d->view[size_t(index)]->id;
}

// ---- filter

bool DataSet::Filtered() const
{
    return d->filtered;
}

void DataSet::SetFiltered(bool filtered)
{
    if (!Active()) {
        d->filtered = filtered;
        return;
    }
    CheckBrowseMode();
    d->Fire(BeforeScroll);
    d->filtered = filtered;
    d->RebuildView();
    if (d->view.empty())
        d->FetchVisibleRow();
    d->cur = d->view.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.empty();
    if (RowBuffer* r = d->Current())
        d->CalcRow(*r);
    d->Notify(DataEvent::DataSetChange);
    if (!IsEmpty())
        d->Fire(AfterScroll);
}

// ---- master-detail

void DataSet::SetMasterSource(DataSet* master)
{
    if (master == d->master)
        return;
    if (master == this)
        throw EDatabaseError("Circular datalinks are not allowed");
    for (DataSet* m = master; m; m = m->d->master)
        if (m == this)
            throw EDatabaseError("Circular datalinks are not allowed");
    if (d->master) {
        auto& list = d->master->d->details;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    d->master = master;
    if (master)
        master->d->details.push_back(this);
}

DataSet* DataSet::MasterSource() const
{
    return d->master;
}

// ---- used by Field

QVariant DataSet::GetFieldData(const Field& field) const
{
    const RowBuffer* row = d->Ready(d->probe ? d->probe : d->Current());
    if (!row || field.FieldNo < 0 || field.FieldNo >= row->values.size())
        return {};
    return row->values[field.FieldNo];
}

QVariant DataSet::GetOldFieldData(const Field& field) const
{
    if (!d->probe) {
        if (d->state == DataSetState::dsInsert)
            return {};
        if (d->state == DataSetState::dsEdit)
            return field.FieldNo >= 0 && field.FieldNo < d->saved.values.size() ? d->saved.values[field.FieldNo]
                                                                                : QVariant();
    }
    return GetFieldData(field);
}

void DataSet::SetFieldData(Field& field, const QVariant& value)
{
    if (d->calculating && d->probe) {
        if (field.Kind == FieldKind::fkData)
            throw EDatabaseError(QString("Field '%1' cannot be modified").arg(field.Caption()));
        if (field.FieldNo >= 0 && field.FieldNo < d->probe->values.size())
            d->probe->values[field.FieldNo] = value;
        return;
    }
    if (!d->Editing())
        throw EDatabaseError(kNotEditing);
    if (field.ReadOnly)
        throw EDatabaseError(QString("Field '%1' cannot be modified").arg(field.Caption()));
    RowBuffer* row = d->Current();
    if (!row || field.FieldNo < 0)
        throw EDatabaseError(QString("Field '%1' not found").arg(field.FieldName));
    if (row->values.size() <= field.FieldNo)
        row->values.resize(std::max<int>(d->slotCount, field.FieldNo + 1));

    if (field.Kind == FieldKind::fkLookup) {
        // Choosing a lookup value writes the key fields of the row that holds it.
        const QStringList keys = SplitNames(field.KeyFields);
        QVariant found;
        if (!IsNullValue(value) && field.LookupDataSet && field.LookupDataSet->Active())
            found = field.LookupDataSet->Lookup(field.LookupResultField, value, field.LookupKeyFields);
        const QVariantList list = ValueList(found, int(keys.size()));
        for (int i = 0; i < keys.size(); ++i)
            FieldByName(keys[i]).SetValue(list.value(i));
        return;
    }

    if (!field.OnValidate) {
        row->values[field.FieldNo] = value;
    } else {
        const QVariant old = std::exchange(row->values[field.FieldNo], value);
        // a validation that cancels the edit and opens the dataset on other rows leaves this row freed
        const quint64 freed = d->rowsFreed;
        const auto sameRow = [&] { return d->rowsFreed == freed && d->Editing() && d->Current() == row; };
        try {
            auto validate = field.OnValidate;
            validate(field);
        } catch (...) {
            if (sameRow())
                row->values[field.FieldNo] = old;
            throw;
        }
        if (!sameRow())
            return;
    }
    d->modified = true;
    if (field.Kind == FieldKind::fkData && AutoCalcFields)
        d->CalcRow(*row);
    d->Notify(DataEvent::RecordChange, &field);
    if (field.OnChange) {
        auto change = field.OnChange;
        change(field);
    }
}

} // namespace db
