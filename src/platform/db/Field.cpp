/*
 * Converts between the QVariant in a dataset's row and the typed values, edit text and display
 * text that callers use. The typed setters funnel into SetValue, which coerces to the field's type
 * and then hands the result to the owning dataset; the getters start from Value and convert on the
 * way out. Null travels as an invalid QVariant, and empty text becomes null on the way in. Text
 * and DisplayText ask the OnGetText handler first and fall back to the formats. Failed conversions
 * raise EDatabaseError.
 */
#include "Field.h"
#include "DataSet.h"
#include "FieldFormat.h"
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

namespace db {

namespace {

// Day zero of the classic date arithmetic (AsFloat of a date counts days from it).
const QDate& ZeroDate()
{
    // With this day zero, 1 January 1900 is day 2.
    static const QDate zero(1899, 12, 30);
    return zero;
}

[[noreturn]] void NotValid(const QString& text, const char* what)
{
    throw EDatabaseError(QString("'%1' is not a valid %2").arg(text, QString::fromLatin1(what)));
}

QString DateText(const QDate& d)
{
    return d.toString("dd/MM/yyyy");
}

QString DateTimeText(const QDateTime& dt)
{
    const QTime t = dt.time();
    // Midnight is taken as "no time given", so such a value prints as a bare date.
    if (t == QTime(0, 0))
        return DateText(dt.date());
    return DateText(dt.date()) + ' ' + t.toString("hh:mm:ss");
}

double DaysOf(const QDateTime& dt)
{
    // The whole days may be negative while the time part still counts forward: 29/12/1899 18:00 is
    // -1 + 0.75 = -0.25.
    const double days = double(ZeroDate().daysTo(dt.date()));
    return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime FromDays(double days)
{
    // floor, not truncation, undoes DaysOf before day zero: -0.25 gives day -1 and a fraction of
    // 0.75, which is 18:00 again.
    const double whole = std::floor(days);
    const qint64 ms = qint64(std::llround((days - whole) * 86400000.0));
    // The milliseconds are added to midnight instead of building a QTime from them, because
    // rounding can reach 86400000, which then carries into the next day.
    return QDateTime(ZeroDate().addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

// Text of any stored value, as AsString writes it.
QString VariantText(const QVariant& v)
{
    if (IsNullValue(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Double:
    case QMetaType::Float: return PlainNumberText(v.toDouble());
    case QMetaType::QDate: return DateText(v.toDate());
    case QMetaType::QTime: return v.toTime().toString("hh:mm:ss");
    case QMetaType::QDateTime: return DateTimeText(v.toDateTime());
    case QMetaType::Bool: return v.toBool() ? "True" : "False";
    // Latin-1 maps bytes to characters one to one, so no byte is lost in this text.
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

bool TextToBool(const QString& text, bool& ok)
{
    // Case and outer spaces are ignored. Text outside the two lists, the empty one included,
    // clears ok, and the returned false then means nothing.
    const QString s = text.trimmed().toUpper();
    ok = true;
    if (s == "S" || s == "T" || s == "TRUE" || s == "1" || s == "SIM" || s == "Y" || s == "YES")
        return true;
    if (s == "N" || s == "F" || s == "FALSE" || s == "0" || s == QString::fromUtf8("NÃO") || s == "NAO" || s == "NO")
        return false;
    ok = false;
    return false;
}

double ToDouble(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString: {
        // ParseNumber takes the Brazilian form as well: "1.234,56" gives 1234.56.
        const auto n = ParseNumber(v.toString());
        if (!n)
            NotValid(v.toString(), "floating point value");
        return *n;
    }
    case QMetaType::QDate: return DaysOf(QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime: return DaysOf(v.toDateTime());
    // A time alone is a fraction of a day, so 06:00 is 0.25.
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            NotValid(VariantText(v), "floating point value");
        return d;
    }
    }
}

qint64 ToInt64(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString: {
        // Whole numbers only, with optional dot grouping: "1.234" gives 1234, while "2,5" is
        // refused and not rounded.
        if (auto i = ParseInteger(v.toString()))
            return *i;
        NotValid(v.toString(), "integer value");
    }
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        // For example, 2.5 gives 2 and 3.5 gives 4.
        const double d = std::nearbyint(ToDouble(v));   // rounds halves to even, as the classic Round
        // qint64 ends near 9.223e18 and casting a larger double is undefined, so the magnitude is
        // tested before the cast.
        if (std::fabs(d) > 9.2e18)
            NotValid(VariantText(v), "integer value");
        return qint64(d);
    }
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    default: {
        bool ok = false;
        const qint64 i = v.toLongLong(&ok);
        if (!ok)
            NotValid(VariantText(v), "integer value");
        return i;
    }
    }
}

QDateTime ToDateTime(const QVariant& v, const char* what = "date and time")
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(ZeroDate(), v.toTime());
    case QMetaType::QString: {
        const QString s = v.toString();
        QDateTime dt = ParseDateTime(s);
        // Text that is not a date gets a second try as a time alone, "14:30" for instance, which
        // lands on day zero.
        if (!dt.isValid())
            dt = ParseDateTime(s, true);
        if (!dt.isValid())
            NotValid(s, what);
        return dt;
    }
    default: return FromDays(ToDouble(v));
    }
}

bool ToBool(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::QString: {
        bool ok = false;
        const bool b = TextToBool(v.toString(), ok);
        if (!ok)
            NotValid(v.toString(), "boolean value");
        return b;
    }
    default: return ToDouble(v) != 0;
    }
}

} // namespace

// The value converted to what a field of this type stores; a conversion failure raises EDatabaseError.
QVariant CoerceFieldValue(const Field& f, const QVariant& v)
{
    // Null passes for every field type; this function does not look at Required.
    if (IsNullValue(v))
        return {};
    switch (f.DataType) {
    case FieldType::ftString:
    case FieldType::ftFixedChar:
    case FieldType::ftMemo: {
        QString s = VariantText(v);
        if (s.isEmpty())
            return {};   // an empty text is stored as null
        // Size counts QString characters, not encoded bytes. Memos are exempt from the cut.
        if (f.Size > 0 && f.DataType != FieldType::ftMemo && s.size() > f.Size)
            s.truncate(f.Size);
        return s;
    }
    case FieldType::ftSmallint:
    case FieldType::ftInteger: {
        // Blank text means null here. Without this test ToInt64 would raise on it, since
        // ParseInteger finds no number in blanks.
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return {};
        // The range is checked in 64 bits before narrowing, so 32768 for a smallint raises instead
        // of wrapping round to -32768.
        const qint64 i = ToInt64(v);
        const qint64 lo = f.DataType == FieldType::ftSmallint ? -32768 : std::numeric_limits<int>::min();
        const qint64 hi = f.DataType == FieldType::ftSmallint ? 32767 : std::numeric_limits<int>::max();
        if (i < lo || i > hi)
            throw EDatabaseError(QString("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                                     .arg(i).arg(f.Caption()).arg(lo).arg(hi));
        return int(i);
    }
    case FieldType::ftLargeint:
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return {};
        return ToInt64(v);
    case FieldType::ftFloat:
    case FieldType::ftBCD: {
        // a number the code sets (every zeroed field of a new row) is stored as it comes
        if (v.typeId() == QMetaType::Double && !(f.DataType == FieldType::ftBCD && f.Scale > 0))
            return v;
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return {};
        const double d = ToDouble(v);
        // Scaled values are rounded before they are stored, so the row holds what the column can
        // keep: 1.005 with Scale 2 becomes 1.01.
        if (f.DataType == FieldType::ftBCD && f.Scale > 0)
            return RoundTo(d, f.Scale);
        return d;
    }
    case FieldType::ftDate:
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return {};
        // A time of day in the source value is dropped.
        return ToDateTime(v, "date").date();
    case FieldType::ftTime:
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString();
            if (s.trimmed().isEmpty())
                return {};
            // The time reading goes first, the reverse of ToDateTime. Text with a full date is
            // accepted too, and its date is discarded.
            QDateTime dt = ParseDateTime(s, true);
            if (!dt.isValid())
                dt = ParseDateTime(s);
            if (!dt.isValid())
                NotValid(s, "time");
            return dt.time();
        }
        return ToDateTime(v, "time").time();
    case FieldType::ftDateTime:
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return {};
        return ToDateTime(v);
    case FieldType::ftBoolean:
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return {};
        return ToBool(v);
    case FieldType::ftBlob:
        // Empty bytes become null, matching the rule for empty text.
        if (v.typeId() == QMetaType::QByteArray)
            return v.toByteArray().isEmpty() ? QVariant() : v;
        // Other values are stored as the Latin-1 bytes of their text; characters outside Latin-1
        // do not survive that.
        return VariantText(v).isEmpty() ? QVariant() : QVariant(VariantText(v).toLatin1());
    // A field of unknown type stores the value unconverted.
    case FieldType::ftUnknown:
        break;
    }
    return v;
}

// The field keeps a reference to its dataset, so the dataset must outlive it. Numeric types are
// right-aligned here; the others keep the left default.
Field::Field(DataSet& owner, QString name, FieldType type, int size, FieldKind kind)
    : FieldName(std::move(name)), DataType(type), Kind(kind), Size(size), owner_(owner)
{
    if (type == FieldType::ftFloat || type == FieldType::ftBCD || type == FieldType::ftInteger
        || type == FieldType::ftSmallint || type == FieldType::ftLargeint)
        Alignment = Qt::AlignRight;
}

QVariant Field::Value() const
{
    const QVariant v = owner_.GetFieldData(*this);
    // Folds typed SQL nulls into the invalid QVariant, which is why the getters below need to test
    // isValid alone.
    return IsNullValue(v) ? QVariant() : v;
}

void Field::SetValue(const QVariant& v)
{
    // Coercion runs before the dataset is called, so a value that cannot be converted raises with
    // the row untouched.
    owner_.SetFieldData(*this, CoerceFieldValue(*this, v));
}

QString Field::AsString() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return {};
    // The declared type picks the text form, not the type the variant happens to hold: a whole
    // number held in a date field still prints as a date.
    switch (DataType) {
    case FieldType::ftDate: return DateText(ToDateTime(v, "date").date());
    case FieldType::ftTime: return ToDateTime(v, "time").time().toString("hh:mm:ss");
    case FieldType::ftDateTime: return DateTimeText(ToDateTime(v));
    case FieldType::ftFloat:
    case FieldType::ftBCD: return PlainNumberText(ToDouble(v));
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftLargeint: return QString::number(ToInt64(v));
    case FieldType::ftBoolean: return ToBool(v) ? "True" : "False";
    default: return VariantText(v);
    }
}

void Field::SetAsString(const QString& s)
{
    // Empty text is sent as null for all field types, so clearing an edit box clears the field.
    SetValue(s.isEmpty() ? QVariant() : QVariant(s));
}

int Field::AsInteger() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return 0;
    const qint64 i = ToInt64(v);
    // A value too wide for int raises instead of being cut; AsLargeInt reads it whole.
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        NotValid(VariantText(v), "integer value");
    return int(i);
}

void Field::SetAsInteger(int v)
{
    SetValue(v);
}

qint64 Field::AsLargeInt() const
{
    const QVariant v = Value();
    return v.isValid() ? ToInt64(v) : 0;
}

void Field::SetAsLargeInt(qint64 v)
{
    SetValue(v);
}

double Field::AsFloat() const
{
    const QVariant v = Value();
    return v.isValid() ? ToDouble(v) : 0.0;
}

void Field::SetAsFloat(double v)
{
    // On date and time fields the number is a day count, so 2.5 stores 1 January 1900 12:00.
    if (IsDateTime())
        SetValue(FromDays(v));
    else
        SetValue(v);
}

QDateTime Field::AsDateTime() const
{
    const QVariant v = Value();
    return v.isValid() ? ToDateTime(v) : QDateTime();
}

void Field::SetAsDateTime(const QDateTime& v)
{
    // An invalid date and time is turned into null here, so the coercion does not have to
    // recognise it.
    SetValue(v.isValid() ? QVariant(v) : QVariant());
}

QDate Field::AsDate() const
{
    const QVariant v = Value();
    return v.isValid() ? ToDateTime(v, "date").date() : QDate();
}

void Field::SetAsDate(const QDate& v)
{
    SetValue(v.isValid() ? QVariant(v) : QVariant());
}

bool Field::AsBoolean() const
{
    const QVariant v = Value();
    return v.isValid() ? ToBool(v) : false;
}

void Field::SetAsBoolean(bool v)
{
    // Text fields get the one-letter form, which TextToBool reads back; plain coercion would write
    // "True" or "False". Numeric fields take the bool as 1 or 0.
    if (IsText())
        SetValue(v ? "T" : "F");
    else
        SetValue(v);
}

QByteArray Field::AsBytes() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    // Non-binary values give the Latin-1 bytes of what AsString shows, so a date yields its
    // dd/MM/yyyy text.
    return AsString().toLatin1();
}

void Field::SetAsBytes(const QByteArray& v)
{
    if (v.isEmpty())
        SetValue(QVariant());
    else if (DataType == FieldType::ftBlob)
        SetValue(v);
    else
        SetValue(QString::fromLatin1(v));
}

bool Field::IsNull() const
{
    return IsNullValue(owner_.GetFieldData(*this));
}

void Field::Clear()
{
    SetValue(QVariant());
}

QVariant Field::OldValue() const
{
    // Same null folding as Value, applied to the dataset's earlier copy of the row.
    const QVariant v = owner_.GetOldFieldData(*this);
    return IsNullValue(v) ? QVariant() : v;
}

namespace {

// The text OnGetText gives, starting from AsString; nothing when no handler is assigned.
std::optional<QString> HandlerText(const Field& f, bool display)
{
    // nullopt means no handler. An empty text from a handler is a real answer, and the callers
    // show it as it is.
    if (!f.OnGetText)
        return std::nullopt;
    QString text = f.AsString();
    // The event takes a modifiable Field while Text and DisplayText are const, hence the cast. The
    // handler edits the text in place.
    f.OnGetText(const_cast<Field&>(f), text, display);
    return text;
}

} // namespace

namespace {
std::function<QString(const Field&)>& CaptionSource()
{
    // A function-local static exists from its first use, so the source can be set before this
    // file's own globals would have been initialised.
    static std::function<QString(const Field&)> source;
    return source;
}
} // namespace

void SetFieldCaptionSource(std::function<QString(const Field&)> source) { CaptionSource() = std::move(source); }

QString Field::Caption() const
{
    if (!DisplayLabel.isEmpty())
        return DisplayLabel;
    // An empty answer from the source falls through to FieldName, so a caption is missing only if
    // the field has no name either.
    if (CaptionSource())
        if (QString c = CaptionSource()(*this); !c.isEmpty())
            return c;
    return FieldName;
}

QString Field::Text() const
{
    // The handler runs before the null test, so it can supply text for a null field.
    if (auto text = HandlerText(*this, false))
        return *text;
    if (IsNull())
        return {};
    if (IsNumeric() && !EditFormat.isEmpty())
        return FormatFloat(EditFormat, AsFloat());
    // The empty format selects plain digits with a decimal comma: 1234.5 gives "1234,5", which
    // ParseNumber reads back.
    if (DataType == FieldType::ftFloat || DataType == FieldType::ftBCD)
        return FormatFloat(QString(), AsFloat());
    return AsString();
}

QString Field::DisplayText() const
{
    if (auto text = HandlerText(*this, true))
        return *text;
    if (IsNull())
        return {};
    if (IsNumeric()) {
        // DisplayFormat applies to whole numbers as well; without it they keep AsString's
        // ungrouped digits.
        if (!DisplayFormat.isEmpty())
            return FormatFloat(DisplayFormat, AsFloat());
        if (DataType == FieldType::ftFloat || DataType == FieldType::ftBCD)
            return FormatFloat(QString(), AsFloat());
        return AsString();
    }
    if (IsDateTime()) {
        if (!DisplayFormat.isEmpty())
            return FormatDateTime(DisplayFormat, AsDateTime());
        return AsString();
    }
    // The format holds the names for true and false in that order: "Sim;Não" shows "Sim" for true.
    // Without a ";" the field shows True or False.
    if (DataType == FieldType::ftBoolean && DisplayFormat.contains(';')) {
        const QStringList names = DisplayFormat.split(';');
        return AsBoolean() ? names.value(0) : names.value(1);
    }
    if (DataType == FieldType::ftBlob)
        return "(BLOB)";
    return AsString();
}

void Field::SetText(const QString& text)
{
    // An assigned handler replaces the default store entirely; the field changes only if the
    // handler sets it.
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetAsString(text);
}

bool Field::IsNumeric() const
{
    switch (DataType) {
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftLargeint:
    case FieldType::ftFloat:
    case FieldType::ftBCD: return true;
    default: return false;
    }
}

bool Field::IsText() const
{
    // Memos count as text, which also decides how SetAsBoolean writes to them.
    return DataType == FieldType::ftString || DataType == FieldType::ftFixedChar || DataType == FieldType::ftMemo;
}

bool Field::IsDateTime() const
{
    return DataType == FieldType::ftDate || DataType == FieldType::ftTime || DataType == FieldType::ftDateTime;
}

} // namespace db
