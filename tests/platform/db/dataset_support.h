/*
 * Gives the dataset tests known data and a record of what the dataset did with it. The two logs
 * collect event handler calls and observer notifications as text, and taking a log empties it, so
 * a test can check one step at a time. The counting source makes up its rows on demand and keeps
 * what the dataset last handed it to post or delete. The table builders declare fields first and
 * then create the dataset, leaving it open for the test.
 */
#pragma once
// Helpers of the dataset tests: an event recorder, an observer log and a counting row source.
#include "platform/db/DataSet.h"
#include "platform/db/MemTable.h"
#include <string>
#include <vector>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <QString>
#include <QVariant>
#include <QVector>

namespace dbtest {

// Records every dataset event by name, in order.
struct EventLog {
    std::vector<std::string> names;

    // Assigns a handler to each event, replacing one set earlier. The handlers keep a pointer to
    // this log, so it must stay in place and outlive the dataset's use of them.
    void Attach(db::DataSet& ds)
    {
        auto add = [this](db::DataSet::Event& e, const char* name) { e = [this, name](db::DataSet&) { names.push_back(name); }; };
        add(ds.BeforeOpen, "BeforeOpen");
        add(ds.AfterOpen, "AfterOpen");
        add(ds.BeforeClose, "BeforeClose");
        add(ds.AfterClose, "AfterClose");
        add(ds.OnNewRecord, "OnNewRecord");
        add(ds.BeforeInsert, "BeforeInsert");
        add(ds.AfterInsert, "AfterInsert");
        add(ds.BeforeEdit, "BeforeEdit");
        add(ds.AfterEdit, "AfterEdit");
        add(ds.BeforePost, "BeforePost");
        add(ds.AfterPost, "AfterPost");
        add(ds.BeforeCancel, "BeforeCancel");
        add(ds.AfterCancel, "AfterCancel");
        add(ds.BeforeDelete, "BeforeDelete");
        add(ds.AfterDelete, "AfterDelete");
        add(ds.BeforeScroll, "BeforeScroll");
        add(ds.AfterScroll, "AfterScroll");
        add(ds.BeforeRefresh, "BeforeRefresh");
        add(ds.AfterRefresh, "AfterRefresh");
    }
    // Copies before clearing, so the next call returns just the events recorded since this one.
    std::vector<std::string> Take()
    {
        auto out = names;
        names.clear();
        return out;
    }
};

inline const char* EventName(db::DataEvent e)
{
    // There is no default branch, which lets compilers that check enum switches warn when a new
    // event lacks a name here.
    switch (e) {
    case db::DataEvent::ActiveChange: return "ActiveChange";
    case db::DataEvent::DataSetChange: return "DataSetChange";
    case db::DataEvent::RecordChange: return "RecordChange";
    case db::DataEvent::DataSetScroll: return "DataSetScroll";
    case db::DataEvent::UpdateState: return "UpdateState";
    case db::DataEvent::LayoutChange: return "LayoutChange";
    case db::DataEvent::UpdateRecord: return "UpdateRecord";
    }
    return "?";
}

// Records what observers hear ("RecordChange:NOME" when a field is given).
struct ObserverLog : db::DataSetObserver {
    std::vector<std::string> events;
    void DataChanged(db::DataSet&, db::DataEvent event, db::Field* field) override
    {
        std::string s = EventName(event);
        // The field is null when the event does not concern a single one; the name then stands
        // without a suffix.
        if (field)
            s += ":" + field->FieldName.toStdString();
        events.push_back(s);
    }
    std::vector<std::string> Take()
    {
        auto out = events;
        events.clear();
        return out;
    }
};

// A source of `rows` rows (ID 1..n, NOME "Nome n") that counts how often it is asked for one.
class CountingSource : public db::DataSet {
public:
    explicit CountingSource(int rows) : rows_(rows) {}
    // Counts requests, not rows: the call that finds the end is included, so reading 3 rows to the
    // end gives 4.
    int fetchCalls = 0;
    int posted = 0, deleted = 0;
    QVector<QVariant> lastPosted, lastOld, lastDeleted;
    bool lastInserting = false;

protected:
    void InternalOpen() override
    {
        // Restarts the numbering, so a reopened source delivers its rows again from ID 1.
        next_ = 1;
        DefineDataField("ID", db::FieldType::ftInteger, 0, 0, true);
        DefineDataField("NOME", db::FieldType::ftString, 20);
    }
    bool InternalFetch() override
    {
        ++fetchCalls;
        if (next_ > rows_)
            return false;
        AppendFetchedRow({next_, QString("Nome %1").arg(next_)});
        ++next_;
        return true;
    }
    void InternalPost(db::RowBuffer& row, const db::RowBuffer* old, bool inserting) override
    {
        ++posted;
        lastPosted = row.values;
        // The old row is null for an insert. Storing an empty list then keeps the values of an
        // earlier post from being mistaken for this one's.
        lastOld = old ? old->values : QVector<QVariant>();
        lastInserting = inserting;
    }
    void InternalDelete(const db::RowBuffer& row) override
    {
        ++deleted;
        lastDeleted = row.values;
    }

private:
    int rows_;
    int next_ = 1;
};

// Declares fields of the given names and types and opens the table.
inline void OpenWith(db::MemTable& t, std::initializer_list<std::pair<const char*, db::FieldType>> fields)
{
    for (const auto& [name, type] : fields)
        t.AddField(name, type);
    t.CreateDataSet();
}

// A memory table ID (integer), NOME (string 30), VALOR (BCD, 2 decimals) with the given rows.
inline void MakeTable(db::MemTable& t, const std::vector<std::tuple<int, QString, double>>& rows)
{
    t.AddField("ID", db::FieldType::ftInteger);
    t.AddField("NOME", db::FieldType::ftString, 30);
    // AddField returns the new field, which allows the scale to be set before the dataset is
    // created.
    t.AddField("VALOR", db::FieldType::ftBCD).Scale = 2;
    t.CreateDataSet();
    for (const auto& [id, nome, valor] : rows) {
        t.Append();
        t.FieldByName("ID").SetAsInteger(id);
        t.FieldByName("NOME").SetAsString(nome);
        t.FieldByName("VALOR").SetAsFloat(valor);
        t.Post();
    }
    // Appending leaves the last row current; tests count on starting at the first. With an empty
    // list the table is open but has no rows.
    t.First();
}

} // namespace dbtest
