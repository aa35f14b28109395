/*
 * Turns SQL text with named parameters into prepared InterBase/Firebird statements, runs them, and
 * feeds their rows to the DataSet base class. Each run passes through Prepare, which settles the
 * statement and the parameter positions, then binds values and executes or opens a cursor; the
 * base class then pulls rows through InternalFetch. Edits travel another path: the statement lists
 * of UpdateObject are prepared into cached slots and bound from row buffers. Both paths share one
 * affected-row count, which ExecSQL leaves to be asked later and the others read at once. Each
 * query is also listed in a mutex-guarded, process-wide registry.
 */
#include "Query.h"
#include <mutex>
#include "Database.h"
#include "Statement.h"
#include "Transaction.h"
#include <ibase.h>
#include <array>
#include <map>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

namespace db {

// ---- Param

void Param::SetAsString(const QString& v) { Value = v; DataType = FieldType::ftString; }
void Param::SetAsInteger(int v) { Value = v; DataType = FieldType::ftInteger; }
void Param::SetAsLargeInt(qint64 v) { Value = v; DataType = FieldType::ftLargeint; }
void Param::SetAsFloat(double v) { Value = v; DataType = FieldType::ftFloat; }
// An invalid date is stored as an empty variant because in Qt 6 a variant holding an invalid QDate
// does not itself count as null, and IsNull would then report a value. DataType is still set, so
// the NULL keeps its type. The time and date-time setters follow the same rule.
void Param::SetAsDate(const QDate& v) { Value = v.isValid() ? QVariant(v) : QVariant(); DataType = FieldType::ftDate; }
void Param::SetAsTime(const QTime& v) { Value = v.isValid() ? QVariant(v) : QVariant(); DataType = FieldType::ftTime; }
void Param::SetAsDateTime(const QDateTime& v) { Value = v.isValid() ? QVariant(v) : QVariant(); DataType = FieldType::ftDateTime; }
void Param::SetAsMemo(const QString& v) { Value = v; DataType = FieldType::ftMemo; }
void Param::SetAsBlob(const QByteArray& v) { Value = v; DataType = FieldType::ftBlob; }

void Param::SetValue(const QVariant& v)
{
    Value = v;
    // Only the tag is derived here; the variant itself is stored unconverted. Text becomes
    // ftString even when the parameter was a memo before, so a text blob needs SetAsMemo.
    switch (v.typeId()) {
    case QMetaType::QString: DataType = FieldType::ftString; break;
    case QMetaType::Int: case QMetaType::Short: case QMetaType::UInt: DataType = FieldType::ftInteger; break;
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: DataType = FieldType::ftLargeint; break;
    case QMetaType::Double: case QMetaType::Float: DataType = FieldType::ftFloat; break;
    case QMetaType::QDate: DataType = FieldType::ftDate; break;
    case QMetaType::QTime: DataType = FieldType::ftTime; break;
    case QMetaType::QDateTime: DataType = FieldType::ftDateTime; break;
    case QMetaType::QByteArray: DataType = FieldType::ftBlob; break;
    case QMetaType::Bool: DataType = FieldType::ftBoolean; break;
    // An empty variant lands here, so setting NULL keeps the type given by an earlier setter.
    default: break;
    }
}

// The three readers give NULL as an empty text or zero; a caller that must tell NULL from a real 0
// has to ask IsNull first.
QString Param::AsString() const { return IsNull() ? QString() : Value.toString(); }
int Param::AsInteger() const { return IsNull() ? 0 : Value.toInt(); }
double Param::AsFloat() const { return IsNull() ? 0.0 : Value.toDouble(); }

// ---- Params

Param* Params::FindParam(const QString& name)
{
    for (auto& p : items_)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

Param& Params::ByName(const QString& name)
{
    // The reference stays good while the name remains in the SQL: ParseFrom moves the owning
    // pointers, not the Param objects. Once a new text drops the name, the object is destroyed.
    if (Param* p = FindParam(name))
        return *p;
    throw EDatabaseError(QString("Parameter '%1' not found").arg(name));
}

QStringList Params::Names() const
{
    QStringList names;
    for (auto& p : items_)
        names.append(p->Name);
    return names;
}

void Params::ParseFrom(const QString& sql)
{
    QStringList names;
    // Only the list of names is wanted here; the rewritten text is discarded.
    fb::RewriteParams(sql, &names);
    std::vector<std::unique_ptr<Param>> next;
    for (const QString& name : names) {
        // A name used several times gives one parameter, placed where it first appears and
        // compared without case: ":ID, :X, :id" yields ID and X. The order therefore depends on
        // the text alone, which the stored positions rely on.
        bool seen = std::any_of(next.begin(), next.end(),
                                [&](auto& p) { return p->Name.compare(name, Qt::CaseInsensitive) == 0; });
        if (seen)
            continue;
        // Parameters already moved to the new list leave null pointers behind in items_, hence the
        // test of p before its name is read. A reused parameter keeps its value, type and original
        // spelling.
        auto it = std::find_if(items_.begin(), items_.end(),
                               [&](auto& p) { return p && p->Name.compare(name, Qt::CaseInsensitive) == 0; });
        next.push_back(it != items_.end() ? std::move(*it) : std::make_unique<Param>(name));
    }
    items_ = std::move(next);
}

// ---- Query

struct Query::Impl {
    Database* db = nullptr;
    Transaction* tr = nullptr;
    Transaction* bound = nullptr;          // the transaction the open dataset is attached to
    Params params;
    QString parsedText;
    QStringList parsedSql, preparedSql;    // SQL as last parsed and prepared: one look tells it is unchanged
    bool parsed = false;
    QVector<QVariant> values;              // the parameter values of one execution, reused
    std::unique_ptr<fb::Statement> stmt;
    // the last texts before stmt's, most recent first, with the field names worked out for them
    struct Kept {
        std::unique_ptr<fb::Statement> stmt;
        QStringList fieldNames, fieldOrigins;
        bool fieldNamesValid = false;
    };
    std::vector<Kept> kept;
    std::vector<int> positions;            // param index of each "?"
    int rowsAffected = -1;
    fb::Statement* counting = nullptr;     // the statement of an ExecSQL whose count is not asked yet

    // quiet: the statement is about to go, a failure to count leaves -1
    void SettleCount(bool quiet = true)
    {
        // No count is pending, so rowsAffected already holds the figure to report.
        if (!counting)
            return;
        fb::Statement* s = counting;
        // Cleared before the server is asked, so a count that fails is not asked again by the next
        // call.
        counting = nullptr;
        try {
            rowsAffected = s->RowsAffected();
        } catch (const EDatabaseError&) {
            rowsAffected = -1;
            if (!quiet)
                throw;
        }
    }
    bool pendingRow = false;               // a procedure's single output row waits for the first fetch
    QStringList fieldNames, fieldOrigins;  // the field name (made unique) and origin of each column of stmt
    bool fieldNamesValid = false;
    // An UpdateSQL statement, prepared once, with the fields its parameters and columns name (looked up once per
    // list of fields).
    struct Posting {
        std::unique_ptr<fb::Statement> stmt;
        // ~0u marks a slot whose fields have not been looked up yet; PostingStatement compares it
        // with FieldsGeneration() to know when the pointers below must be renewed.
        unsigned generation = ~0u;
        std::vector<const Field*> params, columns;
        // Runs parallel to params: nonzero where the parameter takes its value from the old row.
        std::vector<char> old;
    };
    std::map<QString, Posting> posting;
    const Posting* current = nullptr;      // the last one PostingStatement gave
    // The posting lists met last and their slots (null: a blank text): a post with the same list, met again by
    // its shared data, neither joins its text nor looks it up.
    struct Lembrada {
        QStringList sql;
        Posting* slot = nullptr;
        bool valida = false;
    };
    std::array<Lembrada, 4> lembradas;
    QVector<QVariant> valoresPostagem;   // the parameters of the last post
    unsigned proximaLembrada = 0;
    Posting* Slot(const QStringList& sql)
    {
        // Compares whole lists, so an edited list does not match its former entry and gets the
        // slot of its new text.
        for (const Lembrada& l : lembradas)
            if (l.valida && l.sql == sql)
                return l.slot;
        const QString text = sql.join('\n');
        // std::map never moves its nodes on insertion, so the raw pointers held in lembradas and
        // current survive new entries. A blank text gets no node and is remembered as null, which
        // callers read as "no statement".
        Posting* slot = text.trimmed().isEmpty() ? nullptr : &posting[text];
        // Entries are replaced in turn: with four places, the fifth different list overwrites the
        // first. Only the shortcut is lost, as the prepared statement stays in posting under its
        // text.
        lembradas[proximaLembrada++ % lembradas.size()] = {sql, slot, true};
        return slot;
    }
    // Has to accompany any clearing of posting, since the remembered slots point into that map.
    void EsqueceLembradas()
    {
        for (Lembrada& l : lembradas)
            l = {};
    }
};

namespace {

struct Vivas {
    std::mutex trava;
    std::vector<Query*> todas;
};
// A local static is built on first use, so a Query with static storage can register during program
// start-up. Being complete before that Query's constructor ends, the registry is also destroyed
// after it.
Vivas& QueriesVivas()
{
    static Vivas v;
    return v;
}

} // namespace

Query::Query(Database* database, Transaction* transaction, QString name)
    : DataSet(std::move(name)), q(std::make_unique<Impl>())
{
    q->db = database;
    q->tr = transaction;
    Vivas& v = QueriesVivas();
    std::lock_guard<std::mutex> g(v.trava);
    v.todas.push_back(this);
}

std::vector<Query*> Query::Instances()
{
    Vivas& v = QueriesVivas();
    std::lock_guard<std::mutex> g(v.trava);
    // Returns a copy made under the lock, so the caller can walk it while queries come and go. The
    // lock does not extend their lives: a pointer is good only as long as its query exists.
    return v.todas;
}

Query::~Query()
{
    // Its close events may reach datasets already gone (members of one owner die in reverse order).
    BeforeClose = AfterClose = nullptr;
    {
        Vivas& v = QueriesVivas();
        std::lock_guard<std::mutex> g(v.trava);
        v.todas.erase(std::remove(v.todas.begin(), v.todas.end(), this), v.todas.end());
    }
    // Closing belongs here and not in the base destructor, where calls no longer reach the
    // overrides of Query and q is already gone. Exceptions are swallowed because one leaving a
    // destructor would end the program.
    try {
        Close();
    } catch (...) {
    }
    Unprepare();
}

// Splitting and joining on the same character restores the text exactly, which lets OpenOn compare
// SQLText() with what it was given.
void Query::SetSQLText(const QString& text) { SQL = text.split('\n'); }

bool Query::OpenOn(const QString& text)
{
    if (Active() && SQLText() == text)
        return true;
    // Tested before SQL is touched, so a refusal leaves both the statement text and the pending
    // edit as they were.
    if (State() == DataSetState::dsEdit || State() == DataSetState::dsInsert)
        return false;
    Close();
    SetSQLText(text);
    Open();
    return true;
}

Database* Query::GetDatabase() const
{
    // Database and transaction stand in for each other: a query given only a transaction uses that
    // transaction's default database, and GetTransaction does the reverse.
    if (q->db)
        return q->db;
    return q->tr ? q->tr->DefaultDatabase : nullptr;
}

void Query::SetDatabase(Database* database)
{
    if (database == q->db)
        return;
    // Prepared statements belong to the connection they were made on, so the cursor is closed and
    // all of them are dropped before the database changes.
    Close();
    Unprepare();
    q->db = database;
}

Transaction* Query::GetTransaction() const
{
    if (q->tr)
        return q->tr;
    return q->db ? q->db->DefaultTransaction : nullptr;
}

void Query::SetTransaction(Transaction* transaction)
{
    if (transaction == q->tr)
        return;
    // Only the cursor is tied to the old transaction; the prepared statement stays, since each
    // execution is handed its transaction anew.
    Close();
    q->tr = transaction;
}

Params& Query::GetParams()
{
    // Comparing the lists first avoids joining the text on every call. Different lists can still
    // join to the same text (one item "a\nb" against "a" and "b"), so the joined text decides
    // whether to parse again.
    if (q->parsed && SQL == q->parsedSql)
        return q->params;
    const QString text = SQLText();
    if (!q->parsed || text != q->parsedText) {
        q->params.ParseFrom(text);
        q->parsedText = text;
        q->parsed = true;
    }
    q->parsedSql = SQL;
    return q->params;
}

namespace {

Database& NeedDatabase(Database* db)
{
    if (!db)
        throw EDatabaseError("Database not assigned");
    if (!db->Connected())
        throw EDatabaseError("Database not connected");
    return *db;
}

Transaction& NeedTransaction(Transaction* tr)
{
    if (!tr)
        throw EDatabaseError("Transaction not assigned");
    return *tr;
}

} // namespace

void Query::Prepare()
{
    Database& db = NeedDatabase(GetDatabase());
    Transaction& tr = NeedTransaction(GetTransaction());
    // Returning early leaves positions as they are. They stay right even if another text was
    // parsed in between, because the same text always gives the parameters in the same order.
    if (q->stmt && q->stmt->Prepared() && SQL == q->preparedSql)
        return;
    const QString text = SQLText();
    if (q->stmt && q->stmt->Prepared() && q->stmt->Text() == text) {
        q->preparedSql = SQL;
        return;
    }
    if (text.trimmed().isEmpty())
        throw EDatabaseError("SQL statement is empty");
    Params& params = GetParams();
    std::unique_ptr<fb::Statement> stmt;
    Impl::Kept back;
    // A text prepared earlier comes back with its field names and leaves the kept list, so a
    // statement has one owner at a time.
    for (auto k = q->kept.begin(); k != q->kept.end(); ++k)
        if (k->stmt->Prepared() && k->stmt->Text() == text) {
            back = std::move(*k);
            stmt = std::move(back.stmt);
            q->kept.erase(k);
            break;
        }
    // The new statement is built in a local variable: if the server refuses the text, the
    // exception leaves the previous statement and its positions in place.
    if (!stmt) {
        stmt = std::make_unique<fb::Statement>(db);
        stmt->Prepare(tr, text);
    }
    q->positions.clear();
    // Maps each placeholder to a parameter index, as a repeated name is bound several times: ":A,
    // :B, :A" gives 0, 1, 0.
    for (const QString& name : stmt->ParamNames()) {
        int index = 0;
        while (index < params.Count() && params[index].Name.compare(name, Qt::CaseInsensitive) != 0)
            ++index;
        q->positions.push_back(index);
    }
    // Must come before the current statement is set aside or destroyed, because counting is a bare
    // pointer to it.
    q->SettleCount();
    // The outgoing statement goes to the front and the oldest falls off the end. With PreparedKept
    // at 2, running A, B, C and D leaves C and B kept, and A has to be prepared again.
    if (PreparedKept > 0 && q->stmt && q->stmt->Prepared()) {
        q->kept.insert(q->kept.begin(), Impl::Kept{std::move(q->stmt), std::move(q->fieldNames),
                                                   std::move(q->fieldOrigins), q->fieldNamesValid});
        if (q->kept.size() > size_t(PreparedKept))
            q->kept.resize(size_t(PreparedKept));
    }
    q->stmt = std::move(stmt);
    q->fieldNames = std::move(back.fieldNames);
    q->fieldOrigins = std::move(back.fieldOrigins);
    // False for a newly prepared statement, whose names are then worked out on demand; a statement
    // taken back from the kept list brings its own flag.
    q->fieldNamesValid = back.fieldNamesValid;
    q->preparedSql = SQL;
}

// Field names as the server gives them; a repeated name gets a suffix so each stays reachable (worked out once per
// prepared statement: reopening it gives the same names).
void Query::WorkOutFieldNames()
{
    if (q->fieldNamesValid)
        return;
    q->fieldNames.clear();
    q->fieldOrigins.clear();
    QSet<QString> used;     // case-folded
    for (const fb::Column& c : q->stmt->Columns()) {
        QString name = c.name.isEmpty() ? c.field : c.name;
        QString unique = name;
        // The suffix grows until the name is free, ignoring case: NAME, NAME, NAME becomes NAME,
        // NAME_1, NAME_2. A genuine NAME_1 arriving after two NAME columns becomes NAME_1_1.
        for (int n = 1; used.contains(unique.toCaseFolded()); ++n)
            unique = QString("%1_%2").arg(name).arg(n);
        used.insert(unique.toCaseFolded());
        q->fieldNames << unique;
        // A column that comes from no table, such as an expression, has an empty origin.
        q->fieldOrigins << (c.relation.isEmpty() ? QString() : c.relation + "." + c.field);
    }
    q->fieldNamesValid = true;
}

QStringList Query::ColumnNames()
{
    Prepare();
    WorkOutFieldNames();
    return q->fieldNames;
}

void Query::Unprepare()
{
    // The pending count is asked while its statement still exists; a failure here is absorbed and
    // leaves -1.
    q->SettleCount();
    q->stmt.reset();
    q->kept.clear();
    q->fieldNamesValid = false;
    q->EsqueceLembradas();
    q->posting.clear();
}

bool Query::Prepared() const { return q->stmt && q->stmt->Prepared(); }

namespace {

// Fills the parameters named like the master's fields from the master's current row.
void ParamsFromMaster(Params& params, DataSet* master)
{
    if (!master || !master->Active())
        return;
    // A parameter with no field of that name keeps the value the caller set. An active master
    // without rows gives NULL, not the values of its last row.
    for (int i = 0; i < params.Count(); ++i)
        if (Field* f = master->FindField(params[i].Name))
            params[i].SetValue(master->IsEmpty() ? QVariant() : f->Value());
}

} // namespace

void Query::ExecSQL()
{
    Prepare();
    if (q->stmt->HasOutput() && !q->stmt->IsSelect()) {
        // a procedure's output row (or RETURNING) is read through the fields
        Close();
        Open();
        return;
    }
    Transaction& tr = NeedTransaction(GetTransaction());
    QVector<QVariant>& values = q->values;
    values.resize(qsizetype(q->positions.size()));
    Params& params = GetParams();
    // Uses the values exactly as set; the master's fields are copied in only by BindRead, for
    // statements that are read.
    for (size_t i = 0; i < q->positions.size(); ++i)
        values[qsizetype(i)] = params[q->positions[i]].Value;
    q->stmt->Bind(tr, values);
    // A select is run by opening its cursor and closing it again, without fetching, and reports 0
    // rows affected.
    if (q->stmt->IsSelect()) {
        q->stmt->OpenCursor(tr);
        q->stmt->CloseCursor();
        q->counting = nullptr;
        q->rowsAffected = 0;
        return;
    }
    q->counting = nullptr;
    q->stmt->Execute(tr);
    // The count is not asked here but on the first RowsAffected(), or just before the statement is
    // replaced, so a caller that never looks at it saves the request.
    q->counting = q->stmt.get();
}

int Query::RowsAffected() const
{
    // Not quiet: here somebody wants the count, so a failure to get it reaches the caller.
    q->SettleCount(false);
    return q->rowsAffected;
}

void Query::FetchAll() { FetchAllRows(); }

fb::Statement& Query::BindRead(Transaction*& tr)
{
    // Comes first because it fills the positions used below and may replace q->stmt.
    Prepare();
    tr = &NeedTransaction(GetTransaction());
    fb::Statement& stmt = *q->stmt;
    if (!stmt.HasOutput())
        throw EDatabaseError("The statement returns no result set");
    Params& params = GetParams();
    // Master values overwrite whatever was set under the same names, and they stay in the
    // parameters, where MasterChanged later compares them with the master's current row.
    ParamsFromMaster(params, MasterSource());
    QVector<QVariant>& bound = q->values;
    bound.resize(qsizetype(q->positions.size()));
    for (size_t i = 0; i < q->positions.size(); ++i)
        bound[qsizetype(i)] = params[q->positions[i]].Value;
    stmt.Bind(*tr, bound);
    return stmt;
}

bool Query::ReadFirstRow(QVector<QVariant>& values)
{
    // The dataset and this read share one prepared statement, so an open cursor has to be closed
    // before the statement is bound again.
    Close();
    Transaction* lido = nullptr;
    fb::Statement& stmt = BindRead(lido);
    Transaction& tr = *lido;
    values.clear();
    if (!stmt.IsSelect()) {
        // a procedure's single output row
        stmt.Execute(tr);
        // Drops a count left pending by an earlier ExecSQL; otherwise RowsAffected() would settle
        // it later and overwrite the figure read on the next line.
        q->counting = nullptr;
        q->rowsAffected = stmt.RowsAffected();
        stmt.ReadRow(values);
        return true;
    }
    stmt.OpenCursor(tr);
    try {
        if (!stmt.Fetch())
            return false;
        stmt.ReadRow(values);
    } catch (...) {
        // Closes the cursor before passing the error on, so that the statement can be opened
        // again.
        stmt.CloseCursor();
        throw;
    }
    stmt.CloseCursor();
    return true;
}

QString Query::Plan()
{
    Prepare();
    return q->stmt->Plan();
}

void Query::InternalOpen()
{
    Transaction* lido = nullptr;
    fb::Statement& stmt = BindRead(lido);
    Transaction& tr = *lido;
    if (stmt.IsSelect()) {
        stmt.OpenCursor(tr);
        q->pendingRow = false;
    } else {
        stmt.Execute(tr);
        q->counting = nullptr;
        q->rowsAffected = stmt.RowsAffected();
        // Execute has already delivered the procedure's row, so the first InternalFetch must hand
        // it over without asking the server.
        q->pendingRow = true;
    }
    WorkOutFieldNames();
    for (size_t i = 0; i < stmt.Columns().size(); ++i) {
        const fb::Column& c = stmt.Columns()[i];
        // The scale is negated because the server describes decimals with a negative one: a
        // NUMERIC(10,2) column arrives as -2 and its field is defined with 2.
        DefineDataField(q->fieldNames[qsizetype(i)], c.fieldType, c.size, -c.scale, !c.nullable,
                        q->fieldOrigins[qsizetype(i)]);
    }
    SetRowDecoder(stmt.Layout());
    tr.AttachDataSet(this);
    // Remembers the transaction actually used. GetTransaction() may answer differently later,
    // while closing must detach from this one and posts must run in it.
    q->bound = &tr;
}

bool Query::InternalFetch()
{
    if (!q->stmt)
        return false;
    if (q->pendingRow) {
        q->pendingRow = false;
    } else if (!q->stmt->Fetch()) {
        return false;
    }
    // the row stays in the message's own form until a field of it is read
    const fb::Statement& stmt = *q->stmt;
    // Room is reserved for the largest possible row; PackRow then reports the bytes really used,
    // and only those are appended.
    unsigned char* space = PackedRowSpace(stmt.Layout()->Capacity());
    const size_t used = stmt.PackRow(space);
    QVector<QVariant> blobs;
    if (stmt.Layout()->HasBlobs())
        stmt.ReadBlobs(blobs);
    AppendPackedRow(used, std::move(blobs));
    return true;
}

void Query::InternalClose()
{
    q->pendingRow = false;
    // The statement stays prepared, so the next open with the same text goes straight to binding.
    if (q->stmt)
        q->stmt->CloseCursor();
    // Null when the open never got as far as attaching, so there is nothing to detach.
    if (q->bound) {
        q->bound->DetachDataSet(this);
        q->bound = nullptr;
    }
}

namespace {

// The value for a posting parameter: OLD_X is X as fetched, else the field's new value; no field gives NULL.
} // namespace

fb::Statement& Query::PostingStatement(const QStringList& sql)
{
    Impl::Posting* lembrado = q->Slot(sql);
    if (!lembrado)
        throw EDatabaseError(QString("No posting statement for '%1'").arg(Name));
    Impl::Posting& slot = *lembrado;
    if (!slot.stmt || !slot.stmt->Prepared()) {
        slot.stmt = std::make_unique<fb::Statement>(NeedDatabase(GetDatabase()));
        slot.stmt->Prepare(NeedTransaction(q->bound ? q->bound : GetTransaction()), sql.join('\n'));
        // A new statement has new parameter and column lists, so the field look-up below must run
        // even if the fields have not changed.
        slot.generation = ~0u;
    }
    // The stored Field pointers hold for one generation of the field list only; after it changes
    // they are looked up again, without preparing the statement anew.
    if (slot.generation != FieldsGeneration()) {
        slot.params.clear();
        slot.old.clear();
        for (const QString& name : slot.stmt->ParamNames()) {
            const Field* f = nullptr;
            bool old = false;
            // The prefix counts only if the rest names a field: OLD_PRICE reads the old PRICE.
            // Without a PRICE field, the full name is tried, so a field really called OLD_PRICE
            // gives its current value.
            if (name.startsWith("OLD_", Qt::CaseInsensitive) && (f = FindField(name.mid(4))))
                old = true;
            else
                f = FindField(name);
            slot.params.push_back(f);
            slot.old.push_back(old);
        }
        slot.columns.clear();
        for (const fb::Column& c : slot.stmt->Columns())
            slot.columns.push_back(FindField(c.name));
        slot.generation = FieldsGeneration();
    }
    // Lets the caller reach the looked-up fields of the returned statement; it holds until the
    // next call, so it has to be read right away.
    q->current = &slot;
    return *slot.stmt;
}

namespace {

// The values of a posting statement's parameters from the row (the old row for the OLD_ ones).
// (into `values`, whose room is kept from one post to the next)
void PostingValues(QVector<QVariant>& values, const std::vector<const Field*>& fields, const std::vector<char>& old,
                   const RowBuffer& row, const RowBuffer* oldRow)
{
    values.clear();
    values.reserve(qsizetype(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field* f = fields[i];
        // Without an old row, as on an insert, an OLD_ parameter falls back to the row being
        // posted.
        const RowBuffer* r = old[i] && oldRow ? oldRow : &row;
        // A name that matched no field, or a field with no place in this row, is sent as NULL
        // rather than read out of range.
        values.append(f && f->FieldNo >= 0 && f->FieldNo < r->values.size() ? r->values[f->FieldNo] : QVariant());
    }
}

} // namespace

int Query::RunPosting(const QStringList& sql, const RowBuffer& row, const RowBuffer* oldRow, const char* what)
{
    // Checked before PostingStatement so that the message can name the kind of statement that is
    // absent. A query without UpdateObject ends here too, since its callers pass an empty list.
    if (!UpdateObject || !q->Slot(sql))
        throw EDatabaseError(QString("No %1 statement for '%2'").arg(what, Name));
    fb::Statement& stmt = PostingStatement(sql);
    Transaction& tr = NeedTransaction(q->bound ? q->bound : GetTransaction());
    PostingValues(q->valoresPostagem, q->current->params, q->current->old, row, oldRow);
    stmt.Bind(tr, q->valoresPostagem);
    stmt.Execute(tr);
    q->counting = nullptr;
    q->rowsAffected = stmt.RowsAffected();
    // an update or delete that found no row would drop the user's change without a word
    const bool keyed = stmt.Type() == isc_info_sql_stmt_update || stmt.Type() == isc_info_sql_stmt_delete;
    // Inserts pass no old row and are exempt; deletes pass the row itself so that the check covers
    // them. Statements of other types, such as a procedure call, are accepted whatever their
    // count.
    if (oldRow && keyed && q->rowsAffected == 0)
        throw EDatabaseError("Record not found or changed by another user");
    return q->rowsAffected;
}

void Query::InternalPost(RowBuffer& row, const RowBuffer* oldRow, bool inserting)
{
    if (inserting)
        RunPosting(UpdateObject ? UpdateObject->InsertSQL : QStringList(), row, nullptr, "insert");
    else
        RunPosting(UpdateObject ? UpdateObject->ModifySQL : QStringList(), row, oldRow, "modify");
    if (ForcedRefresh)
        InternalRefresh(row);
}

void Query::InternalDelete(const RowBuffer& row)
{
    RunPosting(UpdateObject ? UpdateObject->DeleteSQL : QStringList(), row, &row, "delete");
}

bool Query::InternalRefresh(RowBuffer& row)
{
    if (!UpdateObject || !q->Slot(UpdateObject->RefreshSQL))
        return true;   // nothing to re-read with: the row stays as it is
    fb::Statement& stmt = PostingStatement(UpdateObject->RefreshSQL);
    const Impl::Posting& plan = *q->current;
    Transaction& tr = NeedTransaction(q->bound ? q->bound : GetTransaction());
    // The row also serves as its own old row. After a post it carries the new values, so even an
    // OLD_ key finds the record as just written.
    PostingValues(q->valoresPostagem, plan.params, plan.old, row, &row);
    stmt.Bind(tr, q->valoresPostagem);
    stmt.OpenCursor(tr);
    if (!stmt.Fetch())
        return false;
    QVector<QVariant> fresh;
    stmt.ReadRow(fresh);
    stmt.CloseCursor();
    // Columns and fresh values run in parallel. Columns matching no field are skipped, and fields
    // the refresh statement does not return keep their present value.
    for (size_t i = 0; i < plan.columns.size(); ++i)
        if (const Field* f = plan.columns[i]; f && f->FieldNo >= 0 && f->FieldNo < row.values.size())
            row.values[f->FieldNo] = fresh[qsizetype(i)];
    return true;
}

// Says only that an UpdateObject is set; a blank statement in it shows up as an error when the
// post or delete is run.
bool Query::InternalCanModify() const { return UpdateObject != nullptr; }

void Query::MasterChanged()
{
    if (!Active())
        return;
    // re-open only when the master's values for our parameters changed
    Params& params = GetParams();
    DataSet* master = MasterSource();
    bool changed = false;
    if (master && master->Active()) {
        for (int i = 0; i < params.Count() && !changed; ++i)
            if (Field* f = master->FindField(params[i].Name)) {
                QVariant v = master->IsEmpty() ? QVariant() : f->Value();
                // The parameters still hold what the last open was bound with. Nullness is
                // compared separately so that a change between NULL and a value counts as a
                // change.
                changed = v != params[i].Value || v.isNull() != params[i].IsNull();
            }
    }
    if (!changed)
        return;
    // Holds the controls still across the close and reopen; both ways out below enable them again,
    // keeping the calls paired.
    DisableControls();
    try {
        Close();
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

} // namespace db
