#pragma once
// Private: one prepared statement with its input and output messages, used by Query, UpdateSQL posting and Script.
#include "FbApi.h"
#include "DataSet.h"
#include "Field.h"
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>
#include <cstdint>
#include <QString>

namespace Firebird { class IStatement; class IResultSet; class IMessageMetadata; class ITransaction; }

namespace db {
class Database;
class Transaction;
}

namespace db::fb {

// When text[i] opens a quoted string or identifier, or a comment, the index just past its end; else -1.
int SkipQuotedOrComment(const QString& text, int i);
// Rewrites ":NAME" to "?" outside quotes and comments; names receives one name per "?" in order.
QString RewriteParams(const QString& sql, QStringList* names);

struct Column {
    QString name, field, relation;
    unsigned type = 0;
    int subType = 0;
    unsigned length = 0;
    int scale = 0;
    unsigned charset = 0;
    bool nullable = true;
    unsigned offset = 0, nullOffset = 0;
    FieldType fieldType = FieldType::ftUnknown;
    int size = 0;                     // characters for text
};

// Fetched rows as the dataset keeps them until a field reads them: per column a null byte, then the value's
// bytes as the message holds them (text: its length and only the bytes it uses; blobs: nothing, they are read
// at fetch time while the transaction holds them).
class RowLayout final : public RowDecoder {
public:
    RowLayout(std::vector<Column> columns, bool utf8);
    size_t Capacity() const { return capacity_; }          // the largest packed row
    bool HasBlobs() const { return hasBlobs_; }
    size_t Pack(const unsigned char* message, unsigned char* out) const;   // bytes written
    void Decode(const unsigned char* packed, QVector<QVariant>& values) const override;
private:
    std::vector<Column> columns_;
    bool utf8_;
    bool hasBlobs_ = false;
    size_t capacity_ = 0;
};

class Statement {
public:
    explicit Statement(Database& db);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepares in the transaction given (started when needed). parseParams: ":NAME" become positional.
    void Prepare(Transaction& tr, const QString& sql, bool parseParams = true);
    bool Prepared() const { return bool(stmt_); }
    void Free();                                  // drops the server statement (and its cursor)
    const QString& Text() const { return text_; }

    const QStringList& ParamNames() const { return paramNames_; }   // one per position
    int InputCount() const { return int(inputs_.size()); }
    unsigned Type() const { return type_; }
    bool IsSelect() const;                        // opens a cursor
    bool HasOutput() const { return !columns_.empty(); }
    const std::vector<Column>& Columns() const { return columns_; }

    // Writes the values (one per position) into the input message; blobs are created in tr.
    void Bind(Transaction& tr, const QVector<QVariant>& values);
    // Runs a statement without cursor; output (a procedure's row, RETURNING) is kept for ReadRow.
    void Execute(Transaction& tr);
    // The rows the last Execute affected: asked of the server once, when first wanted (or before the
    // statement goes), so an execution costs one call to the server, not two. -1 when it cannot be told.
    int RowsAffected() const;
    void OpenCursor(Transaction& tr);
    bool CursorOpen() const { return bool(rs_); }
    bool Fetch();                                 // next row into the output message; false at the end (cursor closed)
    void CloseCursor();
    void ReadRow(QVector<QVariant>& values) const;   // the output message as values, one per column
    // The packed form of the output rows (made at Prepare); PackRow writes the current row, ReadBlobs its blob
    // columns (values sized to the columns, the others null).
    const std::shared_ptr<const RowLayout>& Layout() const { return layout_; }
    size_t PackRow(unsigned char* out) const { return layout_->Pack(reinterpret_cast<const unsigned char*>(outBuf_.data()), out); }
    void ReadBlobs(QVector<QVariant>& values) const;
    // The plan the server chose; detailed: its explained form (one access path a line, index scans with their
    // bounds).
    QString Plan(bool detailed = false);

private:
    Database& db_;
    QString text_;
    Ref<Firebird::IStatement> stmt_;
    Ref<Firebird::IResultSet> rs_;
    Firebird::ITransaction* cursorTr_ = nullptr;       // not owned: the Transaction's
    Ref<Firebird::IMessageMetadata> inMeta_, outMeta_;
    std::vector<Column> inputs_, columns_;
    std::vector<std::uint64_t> inBuf_, outBuf_;       // 8-byte aligned message buffers
    QStringList paramNames_;
    unsigned type_ = 0;
    bool utf8_ = false;
    QString secret_;                                   // masked out of messages
    QString sent_;                                     // the text as the server got it ("?" parameters)
    QVector<QVariant> bound_;                          // the values bound last, kept only while a log is set
    size_t logged_ = size_t(-1);                       // this cursor's entry in the statement log
    void Log(int kind, Transaction& tr);
    mutable Status st_;                                // reused by the calls made per row
    mutable int affected_ = -1;
    mutable bool counted_ = true;                      // affected_ is of the last Execute
    std::shared_ptr<const RowLayout> layout_;

    void BuildInput(const std::vector<unsigned>& textCapacity);
    QVariant ReadColumn(const Column& c) const;
    void WriteInput(const Column& c, const QVariant& v, Transaction& tr, int index);
};

} // namespace db::fb
