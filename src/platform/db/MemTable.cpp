/*
 * Keeps rows in memory, ordered by a list of fields. Opening defines the data fields, appends the
 * rows a copy left waiting, then sorts; posting a row sorts again, and so does naming new index
 * fields on an open table. These routes meet in ApplyIndex, which turns the stored text into sort
 * keys and hands the base class a comparison. The index text survives closing, while waiting rows
 * serve a single open.
 */
#include "MemTable.h"
#include <QCollator>
#include <QLocale>
#include <utility>
#include <vector>
#include <QString>
#include <QVariant>

namespace db {

namespace {

struct SortKey {
    int slot;
    FieldType type;
    bool descending;
};

// Negative, zero or positive, for ascending order. Two nulls are equal, so the next key decides; a
// descending key turns the result round and puts nulls last. Types without a case here are
// compared as doubles.
int CompareValues(const QVariant& a, const QVariant& b, FieldType type, const QCollator& collator)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);   // nulls first
    switch (type) {
    case FieldType::ftString:
    case FieldType::ftFixedChar:
    case FieldType::ftMemo:
    case FieldType::ftUnknown:
        return collator.compare(a.toString(), b.toString());
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftLargeint: {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::ftDate: return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    case FieldType::ftTime: return a.toTime() < b.toTime() ? -1 : (b.toTime() < a.toTime() ? 1 : 0);
    case FieldType::ftDateTime:
        return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
    case FieldType::ftBlob: return a.toByteArray() < b.toByteArray() ? -1 : (b.toByteArray() < a.toByteArray() ? 1 : 0);
    default: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

} // namespace

MemTable::MemTable(QString name) : DataSet(std::move(name)) {}

void MemTable::CreateDataSet()
{
    Close();
    Open();
}

void MemTable::EmptyTable()
{
    // Done even on a closed table, otherwise the next open would bring the waiting rows back.
    pendingRows_.clear();
    if (!Active())
        return;
    Cancel();
    ClearRows();
    DataEventNotify(DataEvent::DataSetChange);
}

void MemTable::SetIndexFieldNames(const QString& fields)
{
    const bool wasSorted = !indexFieldNames_.isEmpty();
    indexFieldNames_ = fields.trimmed();
    // While closed the text is only stored; InternalOpen applies it.
    if (!Active())
        return;
    CheckBrowseMode();
    if (indexFieldNames_.isEmpty()) {
        if (wasSorted)
            SortRows([](const RowBuffer& a, const RowBuffer& b) { return a.id < b.id; });
    } else {
        ApplyIndex();
    }
    DataEventNotify(DataEvent::DataSetChange);
}

QString MemTable::IndexFieldNames() const
{
    return indexFieldNames_;
}

void MemTable::CopyFrom(DataSet& source)
{
    // Copying onto itself would clear the very fields the loop below reads.
    if (&source == this)
        return;
    auto rows = SnapshotRows(source);
    Close();
    ClearFields();
    for (int i = 0; i < source.FieldCount(); ++i) {
        const Field& s = source.Fields(i);
        Field& f = AddField(s.FieldName, s.DataType, s.Size);
        f.Scale = s.Scale;
        f.Visible = s.Visible;
        f.DisplayLabel = s.DisplayLabel;
        f.DisplayWidth = s.DisplayWidth;
        f.DisplayFormat = s.DisplayFormat;
        f.EditFormat = s.EditFormat;
        f.EditMask = s.EditMask;
        f.Origin = s.Origin;
        f.Tag = s.Tag;
        f.Alignment = s.Alignment;
    }
    // Must be set before Open, because InternalOpen is what appends these rows.
    pendingRows_ = std::move(rows);
    Open();
}

void MemTable::InternalOpen()
{
    for (int i = 0; i < FieldCount(); ++i) {
        const Field& f = Fields(i);
        if (f.Kind == FieldKind::fkData)
            DefineDataField(f.FieldName, f.DataType, f.Size, f.Scale, f.Required, f.Origin);
    }
    // Taken out of the member so that closing and reopening starts empty instead of repeating the
    // copy.
    auto rows = std::move(pendingRows_);
    pendingRows_.clear();
    for (const auto& r : rows)
        AppendFetchedRow(r);
    ApplyIndex();
}

void MemTable::InternalPost(RowBuffer&, const RowBuffer*, bool)
{
    ApplyIndex();
}

void MemTable::ApplyIndex()
{
    if (indexFieldNames_.isEmpty())
        return;
    std::vector<SortKey> keys;
    for (QString part : indexFieldNames_.split(';', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        bool descending = false;
        // The leading space is part of the match, so a field called just "DESC" stays a name. "A;B
        // desc" gives A ascending, then B with its 5-character suffix cut off, descending.
        if (part.endsWith(" DESC", Qt::CaseInsensitive)) {
            descending = true;
            part = part.left(part.size() - 5).trimmed();
        } else if (part.endsWith(" ASC", Qt::CaseInsensitive)) {
            part = part.left(part.size() - 4).trimmed();
        }
        const Field& f = FieldByName(part);
        keys.push_back({f.FieldNo, f.DataType, descending});
    }
    // Built once per sort and shared by all comparisons.
    QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    SortRows([&](const RowBuffer& a, const RowBuffer& b) {
        for (const SortKey& k : keys) {
            // A row holding fewer values than the slot needs counts as null there.
            const QVariant va = k.slot < a.values.size() ? a.values[k.slot] : QVariant();
            const QVariant vb = k.slot < b.values.size() ? b.values[k.slot] : QVariant();
            const int c = CompareValues(va, vb, k.type, collator);
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        // Rows equal on every key must give false both ways, as a sort comparison requires.
        return false;
    });
}

} // namespace db
