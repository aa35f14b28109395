#pragma once
// An SQL statement with :NAME parameters; with a result set it is a dataset.
#include "DataSet.h"
#include <QByteArray>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVector>

namespace db {

class Database;
class Transaction;
namespace fb { class Statement; }

class Param {
public:
    explicit Param(QString name) : Name(std::move(name)) {}
    QString Name;
    QVariant Value;                                   // null QVariant = NULL
    FieldType DataType = FieldType::ftUnknown;        // from the last typed setter

    bool IsNull() const { return Value.isNull() || !Value.isValid(); }
    void Clear() { Value = QVariant(); }
    void SetAsString(const QString& v);
    void SetAsInteger(int v);
    void SetAsLargeInt(qint64 v);
    void SetAsFloat(double v);
    void SetAsDate(const QDate& v);
    void SetAsTime(const QTime& v);
    void SetAsDateTime(const QDateTime& v);
    void SetAsMemo(const QString& v);                 // text blob
    void SetAsBlob(const QByteArray& v);              // binary blob
    void SetValue(const QVariant& v);                 // type taken from the variant
    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
};

class Params {
public:
    int Count() const { return int(items_.size()); }
    Param& operator[](int i) { return *items_[size_t(i)]; }
    const Param& operator[](int i) const { return *items_[size_t(i)]; }
    Param& ByName(const QString& name);               // case-insensitive; EDatabaseError "Parameter 'X' not found"
    Param* FindParam(const QString& name);
    QStringList Names() const;
    // Re-reads the names from an SQL text, keeping the values of names that remain.
    void ParseFrom(const QString& sql);
private:
    std::vector<std::unique_ptr<Param>> items_;
};

// The statements a query posts its rows with. Parameters are field names; :OLD_NAME is the value as fetched.
// A parameter that no field fills is written as NULL.
class UpdateSQL {
public:
    QStringList InsertSQL, ModifySQL, DeleteSQL, RefreshSQL;
};

class Query : public DataSet {
public:
    explicit Query(Database* database = nullptr, Transaction* transaction = nullptr, QString name = {});
    ~Query() override;

    QStringList SQL;                                  // the statement, line by line; edit freely while closed
    QString SQLText() const { return SQL.join('\n'); }
    void SetSQLText(const QString& text);
    // Open on `text`: opened when closed, closed and opened again when open on another statement; a row being
    // edited or inserted keeps the query as it is (its pending change is not dropped). True when it is open on it.
    bool OpenOn(const QString& text);
    UpdateSQL* UpdateObject = nullptr;
    bool ForcedRefresh = false;                       // every post re-reads the row with the refresh statement
    // Texts besides the current one that stay prepared when the SQL changes: a query that goes back and forth
    // between a few texts prepares each of them once.
    int PreparedKept = 0;

    Database* GetDatabase() const;
    void SetDatabase(Database* database);
    Transaction* GetTransaction() const;
    void SetTransaction(Transaction* transaction);   // the connection's DefaultTransaction when none

    Params& GetParams();                              // parsed from SQL when the text changed
    Param& ParamByName(const QString& name) { return GetParams().ByName(name); }
    int ParamCount() { return GetParams().Count(); }

    void Prepare();
    void Unprepare();
    bool Prepared() const;
    void ExecSQL();                                   // a statement without a result set (or one row of a procedure)
    int RowsAffected() const;                         // of the last ExecSQL or posting statement
    void FetchAll();
    // The first row of the statement with the parameters as they are, read without opening the dataset (no
    // fields, events or kept rows; the query is closed first): a look-up run again and again on its prepared
    // statement costs little more than the server's work. False when there is no row; `values` gets one value
    // per column, SQL null as an invalid variant, in the order of ColumnNames().
    bool ReadFirstRow(QVector<QVariant>& values);
    // The plan the server chose (for traces).
    QString Plan();
    // The names the fields of an open would take (the statement is prepared; repeated names get a suffix).
    QStringList ColumnNames();

    // Every query alive in the process, in creation order (tools that walk the statements of a data module).
    static std::vector<Query*> Instances();

protected:
    void InternalOpen() override;
    bool InternalFetch() override;
    void InternalClose() override;
    void InternalPost(RowBuffer& row, const RowBuffer* oldRow, bool inserting) override;
    void InternalDelete(const RowBuffer& row) override;
    bool InternalRefresh(RowBuffer& row) override;
    bool InternalCanModify() const override;
    void MasterChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> q;
    void WorkOutFieldNames();
    // Prepares the statement of a read and binds its parameters (and the master's fields): the statement, on `tr`.
    fb::Statement& BindRead(Transaction*& tr);
    // The prepared statement (the fields of its parameters and columns looked up with it).
    fb::Statement& PostingStatement(const QStringList& sql);
    int RunPosting(const QStringList& sql, const RowBuffer& row, const RowBuffer* oldRow, const char* what);
};

} // namespace db
