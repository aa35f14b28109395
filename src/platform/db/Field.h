#pragma once
// A field of a dataset: value access on the current row, metadata and field events.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <QByteArray>

namespace db {

class DataSet;

// True for a value that is absent or SQL null.
inline bool IsNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

enum class FieldType {
    ftUnknown, ftString, ftFixedChar, ftSmallint, ftInteger, ftLargeint, ftFloat,
    ftBCD,       // NUMERIC/DECIMAL with a scale; the value is a double
    ftDate, ftTime, ftDateTime, ftMemo, ftBlob, ftBoolean
};
enum class FieldKind { fkData, fkCalculated, fkLookup };

class Field {
public:
    Field(DataSet& owner, QString name, FieldType type, int size = 0, FieldKind kind = FieldKind::fkData);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // ---- metadata (public members, as the classic published properties)
    QString FieldName;
    FieldType DataType;
    FieldKind Kind;
    int Size = 0;                 // text: characters kept (longer text is cut); 0 = unlimited
    int Scale = 0;                // NUMERIC/DECIMAL scale
    bool Required = false;        // Post refuses null: "Field 'X' must have a value"
    bool ReadOnly = false;        // assignment refused: "Field 'X' cannot be modified"
    bool Visible = true;
    QString DisplayLabel;         // caption; FieldName when empty (see Caption())
    int DisplayWidth = 0;         // characters; 0 = from Size or type
    QString DisplayFormat;        // numbers: ",0.00" / "###,##0.00"; dates: "dd/mm/yy"
    QString EditFormat;
    QString EditMask;             // classic mask text, applied by the edit controls
    QString DefaultExpression;    // value assigned on a new record when set
    QString Origin;               // "TABLE.COLUMN" of the source column
    int Tag = 0;
    Qt::Alignment Alignment = Qt::AlignLeft;
    // lookup fields: value of LookupResultField in LookupDataSet where LookupKeyFields = this dataset's KeyFields
    DataSet* LookupDataSet = nullptr;
    QString LookupKeyFields, LookupResultField, KeyFields;

    // ---- events
    std::function<void(Field&)> OnChange;                              // after a new value is stored
    std::function<void(Field&)> OnValidate;                            // before it is stored; raise to refuse (old value kept)
    std::function<void(Field&, QString& text, bool displayText)> OnGetText;
    std::function<void(Field&, const QString& text)> OnSetText;

    // ---- value on the current row (editing requires the dataset in edit or insert, or calc state)
    QVariant Value() const;                 // null QVariant when null
    void SetValue(const QVariant& v);       // converts to the field's type
    QVariant AsVariant() const { return Value(); }
    void SetAsVariant(const QVariant& v) { SetValue(v); }
    QString AsString() const;               // "" for null; numbers with "." and no grouping; dates "dd/mm/yyyy"
    void SetAsString(const QString& s);     // numbers take "1.234,56" or "1234.56"; dates "dd/mm/yyyy"; "" = null
    int AsInteger() const;                  // 0 for null
    void SetAsInteger(int v);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 v);
    double AsFloat() const;                 // 0 for null
    void SetAsFloat(double v);
    QDateTime AsDateTime() const;           // invalid for null
    void SetAsDateTime(const QDateTime& v);
    QDate AsDate() const;
    void SetAsDate(const QDate& v);
    bool AsBoolean() const;                 // text "S"/"T"/"True"/"1" true; numbers != 0
    void SetAsBoolean(bool v);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& v);
    bool IsNull() const;
    void Clear();                           // sets null

    QVariant OldValue() const;              // value as fetched or last posted (null on insert)
    // edit text: OnGetText(displayText=false); else EditFormat on numbers; else AsString, except that
    // fractional numbers use the Brazilian decimal comma ("1234,5") as the user types them
    QString Text() const;
    QString DisplayText() const;            // display text: OnGetText(true) or DisplayFormat applied
    void SetText(const QString& text);      // OnSetText when assigned, else SetAsString ("" = null)
    // DisplayLabel; without one, what the caption source gives (SetFieldCaptionSource); else FieldName
    QString Caption() const;

    bool IsNumeric() const;
    bool IsText() const;
    bool IsDateTime() const;
    DataSet& Owner() const { return owner_; }
    int Index() const;                      // position among the dataset's fields
    int FieldNo = -1;                       // column of the row buffer (data and calculated fields); set by the dataset

private:
    DataSet& owner_;
};

// Where a field without a DisplayLabel takes the caption its messages and grid titles name it by ("" leaves the
// field's name). One for the application; empty (the default) means none.
void SetFieldCaptionSource(std::function<QString(const Field&)> source);

} // namespace db
