/*
 * Carries SQL and its values to Firebird in message buffers and brings rows back as QVariant.
 * Prepare describes the parameters and columns and lays out the input message, Bind writes the
 * values, Execute or OpenCursor runs the statement, and Fetch fills the output buffer that ReadRow
 * and ReadBlobs decode. That order matters, as each step uses the metadata and buffers left by the
 * one before. RowLayout packs an output message into fewer bytes that can be decoded later without
 * the statement, except for blobs, which need the transaction.
 */
#include "Statement.h"
#include "Database.h"
#include "FbApi.h"
#include "StatementLog.h"
#include "Transaction.h"
#include <QDateTime>
#include <QtGlobal>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>
#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db::fb {

using namespace Firebird;

// Returns the index just past the quoted text or comment that starts at i, or -1 when none starts
// there; i must lie inside the text. For "'a''b' c" and i = 0 the result is 6, since the doubled
// quote does not close the text. Anything left unclosed runs to the end of the text.
int SkipQuotedOrComment(const QString& text, int i)
{
    const int n = int(text.size());
    const QChar c = text[i];
    if (c == '\'' || c == '"') {                        // a doubled quote stays inside
        int j = i + 1;
        while (j < n) {
            if (text[j] == c) {
                if (j + 1 < n && text[j + 1] == c) { j += 2; continue; }
                break;
            }
            ++j;
        }
        return qMin(j + 1, n);
    }
    if (c == '-' && i + 1 < n && text[i + 1] == '-') {
        // The line break is not part of the comment, so it stays in the text and still separates
        // the words around it.
        int j = text.indexOf('\n', i);
        return j < 0 ? n : j;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '*') {
        int j = text.indexOf("*/", i + 2);
        return j < 0 ? n : j + 2;
    }
    return -1;
}

// Turns ":name" into "?" and lists one name per mark, repeats included, so names match parameter
// positions: "A = :x or B = :x" becomes "A = ? or B = ?" with the names x, x. Quoted text and
// comments are copied unchanged.
QString RewriteParams(const QString& sql, QStringList* names)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    // A digit cannot start a name, so the colon in "A[1:3]" is left alone.
    auto isNameStart = [](QChar c) { return c.isLetter() || c == '_'; };
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; };
    for (int i = 0; i < n;) {
        if (int j = SkipQuotedOrComment(sql, i); j >= 0) {
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (sql[i] == ':' && i + 1 < n && isNameStart(sql[i + 1])) {
            j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            if (names)
                names->append(sql.mid(i + 1, j - i - 1));
            out += '?';
            i = j;
        } else {
            out += sql[i++];
        }
    }
    return out;
}

namespace {

// Firebird uses the lowest bit of a type code as the nullable flag; without it the code can be
// compared with the SQL_ constants.
unsigned BaseType(unsigned t) { return t & ~1u; }
constexpr unsigned kOctets = 1;   // character set OCTETS: bytes, not text

// A negative scale marks a decimal number kept as a scaled integer: 1234 with scale -2 stands for
// 12.34. Blobs of subtype 1 are text.
FieldType MapType(const Column& c)
{
    switch (c.type) {
    case SQL_VARYING: return FieldType::ftString;
    case SQL_TEXT: return FieldType::ftFixedChar;
    case SQL_SHORT: return c.scale < 0 ? FieldType::ftBCD : FieldType::ftSmallint;
    case SQL_LONG: return c.scale < 0 ? FieldType::ftBCD : FieldType::ftInteger;
    case SQL_INT64: return c.scale < 0 ? FieldType::ftBCD : FieldType::ftLargeint;
    case SQL_FLOAT: case SQL_DOUBLE: case SQL_D_FLOAT:
        return c.scale < 0 ? FieldType::ftBCD : FieldType::ftFloat;
    case SQL_TYPE_DATE: return FieldType::ftDate;
    case SQL_TYPE_TIME: return FieldType::ftTime;
    case SQL_TIMESTAMP: return FieldType::ftDateTime;
    case SQL_BLOB: return c.subType == 1 ? FieldType::ftMemo : FieldType::ftBlob;
    case SQL_BOOLEAN: return FieldType::ftBoolean;
    default: return FieldType::ftUnknown;
    }
}

std::vector<Column> Describe(Status* st, IMessageMetadata* meta)
{
    std::vector<Column> cols;
    const unsigned count = meta->getCount(st);
    cols.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Column c;
        c.name = QString::fromLatin1(meta->getAlias(st, i));
        c.field = QString::fromLatin1(meta->getField(st, i));
        c.relation = QString::fromLatin1(meta->getRelation(st, i));
        c.type = BaseType(meta->getType(st, i));
        c.subType = meta->getSubType(st, i);
        c.length = meta->getLength(st, i);
        c.scale = meta->getScale(st, i);
        c.charset = meta->getCharSet(st, i);
        c.nullable = meta->isNullable(st, i);
        // Offsets are valid only for the metadata they were read from. BuildInput changes the
        // input layout and therefore reads them again.
        c.offset = meta->getOffset(st, i);
        c.nullOffset = meta->getNullOffset(st, i);
        c.fieldType = MapType(c);
        // length counts bytes and size counts characters: 40 bytes at 4 bytes per character give
        // 10.
        if (c.type == SQL_VARYING || c.type == SQL_TEXT)
            c.size = int(c.length) / BytesPerChar(c.charset);
        cols.push_back(std::move(c));
    }
    return cols;
}

// Gives 1 for zero or a negative n; the result fits a qint64 up to n = 18.
qint64 Pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Names the parameter, or gives its position counted from 1 when no name is known, as when Prepare
// ran without parameter parsing.
[[noreturn]] void BadValue(const QVariant& v, const char* kind, int index, const QStringList& names)
{
    QString name = index < names.size() ? names[index] : QString::number(index + 1);
    throw EDatabaseError(QString("'%1' is not a valid %2 value for parameter '%3'").arg(v.toString(), kind, name));
}

// Exact decimal text ("-12.345", "12,5") as an integer scaled by 10^scale; false when not a number.
bool ParseScaled(QString s, int scale, qint64& out)
{
    s = s.trimmed();
    // A lone comma is taken as the decimal point. "1.234,5" holds both signs, is not changed, and
    // fails the final check.
    if (s.count(',') == 1 && !s.contains('.'))
        s.replace(',', '.');
    bool neg = false;
    int i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        neg = s[i++] == '-';
    qint64 whole = 0, frac = 0;
    int fracDigits = 0;
    bool any = false, round = false;
    for (; i < s.size() && s[i].isDigit(); ++i, any = true)
        whole = whole * 10 + s[i].digitValue();
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i].isDigit(); ++i, any = true) {
            // Digits beyond the scale are not stored; the first of them decides the rounding.
            // "12.345" at scale 2 gives whole 12, frac 34 and a round-up, so 1200 + 34 + 1 = 1235.
            // The sign comes last, so "-12.345" gives -1235.
            if (fracDigits < scale) {
                frac = frac * 10 + s[i].digitValue();
                ++fracDigits;
            } else if (fracDigits == scale) {
                round = s[i].digitValue() >= 5;
                ++fracDigits;
            }
        }
    }
    // At least one digit is needed and the whole text must be used up: ".5" passes, "-" and "12a"
    // do not.
    if (!any || i != s.size())
        return false;
    // Missing decimals are filled with zeros: "1.5" at scale 3 turns frac 5 into 500 and gives
    // 1500.
    while (fracDigits < scale) {
        frac *= 10;
        ++fracDigits;
    }
    out = whole * Pow10(scale) + frac + (round ? 1 : 0);
    if (neg)
        out = -out;
    return true;
}

// Converts a value to the integer stored for a decimal column; scale is the number of decimals, so
// zero or positive. Text is converted digit by digit, without passing through a double.
qint64 ToScaled(const QVariant& v, int scale, int index, const QStringList& names)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Rounding is needed because the product can fall just short: 0.29 * 100 is slightly below
        // 29 and would be cut to 28.
        return std::llround(v.toDouble() * double(Pow10(scale)));
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        qint64 out = 0;
        if (!ParseScaled(v.toString(), scale, out))
            BadValue(v, scale ? "numeric" : "integer", index, names);
        return out;
    }
    case QMetaType::Bool:
        // The flag is scaled like any number: true at scale 2 is stored as 100.
        return (v.toBool() ? 1 : 0) * Pow10(scale);
    default: {
        bool ok = false;
        qint64 i = v.toLongLong(&ok);
        if (!ok)
            BadValue(v, "integer", index, names);
        return i * Pow10(scale);
    }
    }
}

double ToDouble(const QVariant& v, int index, const QStringList& names)
{
    bool ok = false;
    double d = 0;
    if (v.typeId() == QMetaType::QString) {
        // Text follows the same comma rule as ParseScaled, so "12,5" is read as 12.5.
        QString s = v.toString().trimmed();
        if (s.count(',') == 1 && !s.contains('.'))
            s.replace(',', '.');
        d = s.toDouble(&ok);
    } else {
        d = v.toDouble(&ok);
    }
    if (!ok)
        BadValue(v, "floating point", index, names);
    return d;
}

QDateTime ToDateTime(const QVariant& v, int index, const QStringList& names)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    // A time without a date is given 30 December 1899 as its day, here and for the text forms
    // below.
    case QMetaType::QTime: return QDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        static const char* formats[] = {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                                        "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss",
                                        "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "dd.MM.yyyy", "dd/MM/yy"};
        // The first format that fits the whole text wins, and with slashes the day comes first:
        // "03/04/2024" is 3 April.
        for (const char* f : formats) {
            QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
            if (dt.isValid())
                return dt;
        }
        // Plain times are tried only after every date format has failed.
        QTime t = QTime::fromString(s, "HH:mm:ss");
        if (!t.isValid())
            t = QTime::fromString(s, "HH:mm");
        if (t.isValid())
            return QDateTime(QDate(1899, 12, 30), t);
        BadValue(v, "date", index, names);
    }
    default:
        BadValue(v, "date", index, names);
    }
}

ISC_DATE EncodeDate(const QDate& d) { return Util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day())); }
// Firebird counts fractions in ten-thousandths of a second, so 250 ms become 2500; DecodeTime
// divides by 10 to come back.
ISC_TIME EncodeTime(const QTime& t)
{
    return Util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()), unsigned(t.msec()) * 10);
}
QDate DecodeDate(ISC_DATE d)
{
    unsigned y, m, dd;
    Util()->decodeDate(d, &y, &m, &dd);
    return QDate(int(y), int(m), int(dd));
}
QTime DecodeTime(ISC_TIME t)
{
    unsigned h, m, s, f;
    Util()->decodeTime(t, &h, &m, &s, &f);
    return QTime(int(h), int(m), int(s), int(f / 10));
}

// Any other text is false, the empty one included. Case and surrounding blanks do not matter.
bool TextBool(const QString& s)
{
    const QString t = s.trimmed().toUpper();
    return t == "S" || t == "T" || t == "TRUE" || t == "1" || t == "Y" || t == "SIM";
}

// Dates and times come back in local time, and every local time asks the C library for the zone; with TZ
// unset it reads the zone file again each time (a stat per value). Naming the same default file keeps it read
// once; a TZ the user set is left alone.
const bool zoneReadOnce = [] {
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    return true;
}();

// A value of the message (not null, not a blob) as the dataset gives it.
QVariant DecodeCell(const Column& c, const unsigned char* p, bool utf8)
{
    // Values are copied out, not read through a cast pointer, because in a packed row the one-byte
    // null flags leave them at addresses that may not be aligned.
    auto get = [p](auto x) { std::memcpy(&x, p, sizeof x); return x; };
    switch (c.type) {
    case SQL_VARYING: {
        // A VARCHAR starts with a two-byte length, and only that many bytes after it belong to the
        // value. An OCTETS column is returned as bytes, without text conversion.
        auto len = get(ISC_USHORT());
        const char* s = reinterpret_cast<const char*>(p + sizeof(ISC_USHORT));
        if ((c.charset & 0xFF) == kOctets)
            return QByteArray(s, len);
        return ToText(s, len, utf8);
    }
    case SQL_TEXT: {
        const char* s = reinterpret_cast<const char*>(p);
        int len = int(c.length);
        // With OCTETS a trailing blank is data like any other byte, so the full length is kept.
        if ((c.charset & 0xFF) == kOctets)
            return QByteArray(s, len);
        while (len > 0 && s[len - 1] == ' ')   // CHAR comes padded; callers compare the text itself
            --len;
        return ToText(s, len, utf8);
    }
    // A scaled integer is divided back: 1234 with scale -2 is returned as the double 12.34.
    // Without a scale it stays an integer.
    case SQL_SHORT: return c.scale < 0 ? QVariant(double(get(ISC_SHORT())) / double(Pow10(-c.scale))) : QVariant(int(get(ISC_SHORT())));
    case SQL_LONG: return c.scale < 0 ? QVariant(double(get(ISC_LONG())) / double(Pow10(-c.scale))) : QVariant(int(get(ISC_LONG())));
    case SQL_INT64: return c.scale < 0 ? QVariant(double(get(ISC_INT64())) / double(Pow10(-c.scale))) : QVariant(qint64(get(ISC_INT64())));
    case SQL_FLOAT: return double(get(float()));
    case SQL_DOUBLE: case SQL_D_FLOAT: return get(double());
    case SQL_TYPE_DATE: return DecodeDate(get(ISC_DATE()));
    case SQL_TYPE_TIME: return DecodeTime(get(ISC_TIME()));
    case SQL_TIMESTAMP: {
        auto ts = get(ISC_TIMESTAMP());
        return QDateTime(DecodeDate(ts.timestamp_date), DecodeTime(ts.timestamp_time));
    }
    case SQL_BOOLEAN: return bool(get(FB_BOOLEAN()));
    default:
        return {};
    }
}

// Bytes of a value in the message (text: the most it holds); blobs and unknown types keep none in a packed row.
size_t CellSize(const Column& c)
{
    switch (c.type) {
    case SQL_VARYING: return sizeof(ISC_USHORT) + c.length;
    case SQL_TEXT: case SQL_SHORT: case SQL_LONG: case SQL_INT64: case SQL_FLOAT: case SQL_DOUBLE: case SQL_D_FLOAT:
    case SQL_TYPE_DATE: case SQL_TYPE_TIME: case SQL_TIMESTAMP: case SQL_BOOLEAN:
        return c.length;
    default:
        return 0;
    }
}

} // namespace

Statement::Statement(Database& db) : db_(db) {}

Statement::~Statement() { Free(); }

bool Statement::IsSelect() const { return type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd; }

// Ends the prepared statement and clears its description. It may be called repeatedly, since it
// returns at once when nothing is prepared; Prepare, the destructor and the database's callback
// all come through here.
void Statement::Free()
{
    if (!stmt_)
        return;
    db_.UnregisterClient(this);
    try {
        // The count can be asked for only while the handle exists. A failure here must not stop
        // the release, so it turns into -1.
        RowsAffected();   // the count outlives the statement
    } catch (const EDatabaseError&) {
        affected_ = -1;
    }
    // The cursor belongs to the statement and is closed before it.
    CloseCursor();
    inMeta_.reset();
    outMeta_.reset();
    EndQuietly(stmt_, [](IStatement* s, Status* st) { s->free(st); });
    inputs_.clear();
    columns_.clear();
    paramNames_.clear();
    layout_.reset();
}

void Statement::Prepare(Transaction& tr, const QString& sql, bool parseParams)
{
    // Whatever was prepared before is released first, so one object can serve many statements in
    // turn.
    Free();
    utf8_ = db_.Utf8();
    secret_ = db_.Secret();
    QStringList names;
    const QString text = parseParams ? RewriteParams(sql, &names) : sql;
    const QByteArray bytes = FromText(text, utf8_);
    IAttachment* att = db_.Handle();
    ITransaction* t = tr.Handle();
    Call([&](Status* st) {
        stmt_.reset(att->prepare(st, t, unsigned(bytes.size()), bytes.constData(), unsigned(db_.SQLDialect),
                                 IStatement::PREPARE_PREFETCH_METADATA));
        type_ = stmt_->getType(st);
        inputs_ = Describe(st, Ref(stmt_->getInputMetadata(st)).get());
        // The output metadata is kept, because execute, cursor and row reading all use this
        // layout. The input metadata above serves only the description, as BuildInput makes its
        // own.
        outMeta_.reset(stmt_->getOutputMetadata(st));
        columns_ = Describe(st, outMeta_.get());
        // Counted in 8-byte units, rounded up plus one: a message of 20 bytes gives 27 / 8 = 3,
        // then 4 units. The buffer is thus never empty, even for a statement without columns.
        outBuf_.assign((outMeta_->getMessageLength(st) + 7) / 8 + 1, 0);
    }, secret_);
    // text_ keeps the caller's SQL with its names; sent_ is the form with "?" marks, which Log
    // records.
    text_ = sql;
    sent_ = text;
    paramNames_ = names;
    // Shared and constant, so whoever holds a copy can still decode packed rows after Free has
    // dropped this one.
    layout_ = std::make_shared<const RowLayout>(columns_, utf8_);
    // The first capacities are the lengths the server described; Bind raises them when a longer
    // text arrives.
    std::vector<unsigned> capacity;
    for (const Column& c : inputs_)
        capacity.push_back(c.length);
    BuildInput(capacity);
    // The callback holds this object's address, so the object must stay in place while prepared.
    // Free takes the registration back.
    db_.RegisterClient(this, [this] { Free(); });
}

// The input message: text goes as VARCHAR of the capacity needed (the server converts to the column).
void Statement::BuildInput(const std::vector<unsigned>& capacity)
{
    inMeta_.reset();
    // Without parameters inMeta_ stays empty, and Execute and OpenCursor then pass no input
    // message.
    if (inputs_.empty())
        return;
    Call([&](Status* st) {
        Ref<IMetadataBuilder> b(Ref(stmt_->getInputMetadata(st))->getBuilder(st));
        for (unsigned i = 0; i < inputs_.size(); ++i) {
            Column& c = inputs_[i];
            if (c.type == SQL_TEXT || c.type == SQL_VARYING) {
                // A CHAR parameter also goes as VARCHAR, which carries its true length and needs
                // no padding.
                b->setType(st, i, SQL_VARYING);
                b->setLength(st, i, capacity[i]);
                c.type = SQL_VARYING;
                c.length = capacity[i];
            } else if (c.type == SQL_SHORT || c.type == SQL_LONG) {
                // integers go wide so that the server, not a silent wrap, refuses what the column can't hold
                b->setType(st, i, SQL_INT64);
                b->setLength(st, i, sizeof(ISC_INT64));
                // The scale is kept while the width grows: 12.34 for a column of scale -2 still
                // travels as 1234.
                b->setScale(st, i, c.scale);
                c.type = SQL_INT64;
                c.length = sizeof(ISC_INT64);
            }
        }
        inMeta_.reset(b->getMetadata(st));
        // Changed types and lengths move the fields after them, so the positions are read back
        // from the finished metadata.
        for (unsigned i = 0; i < inputs_.size(); ++i) {
            inputs_[i].offset = inMeta_->getOffset(st, i);
            inputs_[i].nullOffset = inMeta_->getNullOffset(st, i);
        }
        // The new buffer starts zeroed and holds none of the values written before, so binding has
        // to follow.
        inBuf_.assign((inMeta_->getMessageLength(st) + 7) / 8 + 1, 0);
    }, secret_);
}

// Works in two passes: the first finds texts that need a larger message, the second writes the
// values. They cannot be merged, because growing replaces the buffer. Parameters without a value
// are sent as null, and surplus values are ignored.
void Statement::Bind(Transaction& tr, const QVector<QVariant>& values)
{
    // Text longer than the message holds: the message grows (the server still refuses what the column can't hold).
    // Text short enough to fit at the most bytes a character takes is not measured.
    const unsigned mostPerChar = utf8_ ? 3 : 1;
    std::vector<unsigned> capacity;                   // filled only when the message grows
    for (int i = 0; i < int(inputs_.size()) && i < values.size(); ++i) {
        const Column& c = inputs_[size_t(i)];
        const QVariant& v = values[i];
        if (c.type != SQL_VARYING || v.isNull())
            continue;
        const bool text = v.typeId() == QMetaType::QString;
        // In UTF-8 one QChar needs at most 3 bytes, a surrogate pair being two QChars for four
        // bytes. Ten QChars thus fit into 30 bytes, and the conversion just to measure them is
        // spared.
        if (text && unsigned(static_cast<const QString*>(v.constData())->size()) * mostPerChar <= c.length)
            continue;
        unsigned len = unsigned(v.typeId() == QMetaType::QByteArray ? v.toByteArray().size()
                                : text && !utf8_ ? static_cast<const QString*>(v.constData())->size()
                                                 : FromText(v.toString(), utf8_).size());
        if (len > c.length) {
            // 32765 bytes is the longest VARCHAR Firebird can hold.
            if (len > 32765)
                throw EDatabaseError(QString("Text too long for parameter '%1'")
                                         .arg(i < paramNames_.size() ? paramNames_[i] : QString::number(i + 1)));
            if (capacity.empty())
                for (const Column& each : inputs_)
                    capacity.push_back(each.length);
            // At least doubling avoids a new message for each slightly longer text: with capacity
            // 20, a text of 25 bytes gives 40 and one of 100 gives 100.
            capacity[size_t(i)] = qMin(32765u, qMax(len, c.length * 2));
        }
    }
    if (!capacity.empty())
        BuildInput(capacity);
    // The values are kept only for the log, so they are not stored while logging is off.
    if (StatementLog())
        bound_ = values;
    for (int i = 0; i < int(inputs_.size()); ++i)
        WriteInput(inputs_[size_t(i)], i < values.size() ? values[i] : QVariant(), tr, i);
}

void Statement::WriteInput(const Column& c, const QVariant& v, Transaction& tr, int index)
{
    auto* base = reinterpret_cast<unsigned char*>(inBuf_.data());
    auto* nullFlag = reinterpret_cast<ISC_SHORT*>(base + c.nullOffset);
    unsigned char* p = base + c.offset;
    // An SQL_NULL parameter, as in "? IS NULL", has no data of its own: the server looks only at
    // the null flag, -1 for null and 0 otherwise.
    if (v.isNull() || !v.isValid() || c.type == SQL_NULL) {
        *nullFlag = (v.isNull() || !v.isValid()) ? -1 : 0;
        return;
    }
    *nullFlag = 0;
    switch (c.type) {
    case SQL_VARYING: {
        if (v.typeId() == QMetaType::QString && !utf8_) {
            // Latin-1 straight into the message, '?' for what it cannot hold, as QString::toLatin1
            const QString& text = *static_cast<const QString*>(v.constData());
            const ushort* from = text.utf16();
            // The length fits both the prefix and the buffer, because Bind has already limited and
            // measured the text.
            auto len = ISC_USHORT(text.size());
            std::memcpy(p, &len, sizeof len);
            unsigned char* to = p + sizeof len;
            for (ISC_USHORT k = 0; k < len; ++k)
                to[k] = from[k] > 0xff ? '?' : static_cast<unsigned char>(from[k]);
            break;
        }
        // A date bound to a text parameter is written year first, so the result does not depend on
        // the locale. Byte arrays go in unconverted.
        QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray()
                         : v.typeId() == QMetaType::QDate    ? v.toDate().toString("yyyy-MM-dd").toLatin1()
                         : v.typeId() == QMetaType::QDateTime
                             ? v.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz").toLatin1()
                             : FromText(v.toString(), utf8_);
        auto len = ISC_USHORT(bytes.size());
        std::memcpy(p, &len, sizeof len);
        std::memcpy(p + sizeof len, bytes.constData(), len);
        break;
    }
    // Firebird's scale is negative and ToScaled wants the number of decimals, hence the changed
    // sign: -2 becomes 2.
    case SQL_SHORT: { auto x = ISC_SHORT(ToScaled(v, -c.scale, index, paramNames_)); std::memcpy(p, &x, sizeof x); break; }
    case SQL_LONG: { auto x = ISC_LONG(ToScaled(v, -c.scale, index, paramNames_)); std::memcpy(p, &x, sizeof x); break; }
    case SQL_INT64: { auto x = ISC_INT64(ToScaled(v, -c.scale, index, paramNames_)); std::memcpy(p, &x, sizeof x); break; }
    case SQL_FLOAT: { auto x = float(ToDouble(v, index, paramNames_)); std::memcpy(p, &x, sizeof x); break; }
    case SQL_DOUBLE: case SQL_D_FLOAT: { double x = ToDouble(v, index, paramNames_); std::memcpy(p, &x, sizeof x); break; }
    case SQL_TYPE_DATE: { ISC_DATE x = EncodeDate(ToDateTime(v, index, paramNames_).date()); std::memcpy(p, &x, sizeof x); break; }
    case SQL_TYPE_TIME: {
        QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : ToDateTime(v, index, paramNames_).time();
        ISC_TIME x = EncodeTime(t);
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_TIMESTAMP: {
        QDateTime dt = ToDateTime(v, index, paramNames_);
        ISC_TIMESTAMP x{EncodeDate(dt.date()), EncodeTime(dt.time())};
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_BOOLEAN: {
        // Text needs TextBool, because QVariant's own conversion takes most non-empty texts as
        // true, "N" among them.
        FB_BOOLEAN x = (v.typeId() == QMetaType::QString ? TextBool(v.toString()) : v.toBool()) ? FB_TRUE : FB_FALSE;
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_BLOB: {
        const QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : FromText(v.toString(), utf8_);
        // The message holds only the blob's id. The content is written to the server first, under
        // the same transaction that will run the statement.
        ISC_QUAD id{};
        IAttachment* att = db_.Handle();
        ITransaction* t = tr.Handle();
        Call([&](Status* st) {
            Ref<IBlob> blob(att->createBlob(st, t, &id, 0, nullptr));
            // A segment's length is limited to 16 bits, so long data goes in pieces: 70000 bytes
            // are sent as 32768, 32768 and 4464. Empty data writes no segment and gives an empty
            // blob, not a null.
            for (qsizetype off = 0; off < bytes.size(); off += 32768) {
                auto n = unsigned(qMin<qsizetype>(32768, bytes.size() - off));
                blob->putSegment(st, n, bytes.constData() + off);
            }
            // The blob must be closed before its id is used, as closing is what completes it.
            blob.End([st](IBlob* b) { b->close(st); });
        }, secret_);
        std::memcpy(p, &id, sizeof id);
        break;
    }
    default:
        throw EDatabaseError(QString("Unsupported parameter type %1").arg(c.type));
    }
}

void Statement::Execute(Transaction& tr)
{
    ITransaction* t = tr.Handle();
    // Set before the call so that, if it throws, RowsAffected answers -1 without asking the
    // server. After success counted_ is cleared, and the next RowsAffected fetches the real
    // number.
    counted_ = true;
    affected_ = -1;
    CallWith(st_, [&](Status* st) {
        // A statement that returns a single row without a cursor, such as one with RETURNING,
        // leaves it in outBuf_, where ReadRow finds it.
        stmt_->execute(st, t, inMeta_.get(), inMeta_ ? inBuf_.data() : nullptr, columns_.empty() ? nullptr : outMeta_.get(),
                       columns_.empty() ? nullptr : outBuf_.data());
    }, secret_);
    counted_ = false;
    // Remembered because ReadColumn needs the same transaction to open the blobs of that row.
    cursorTr_ = t;
    if (StatementLog())
        Log(LoggedRun::Execute, tr);
}

// Callers must have checked that StatementLog() is not null, since it is dereferenced at once.
void Statement::Log(int kind, Transaction& tr)
{
    std::vector<LoggedRun>& log = *StatementLog();
    LoggedRun r;
    r.kind = LoggedRun::Kind(kind);
    r.transaction = &tr;
    r.connection = db_.Name;
    r.transactionParams = tr.Params;
    r.sql = sent_;
    r.values = inputs_.empty() ? QVector<QVariant>() : bound_;
    log.push_back(std::move(r));
    // A cursor's entry is remembered by index so that Fetch can count its rows; other runs store
    // the "none" value. An index stays valid when the vector grows, a pointer would not.
    logged_ = kind == LoggedRun::Cursor ? log.size() - 1 : size_t(-1);
}

// Asks the server only when the number is wanted and keeps the answer, which saves a call for
// those who never look at it.
int Statement::RowsAffected() const
{
    if (!counted_ && stmt_) {
        // Marked before the call, so a failing request is not repeated; the -1 set by Execute then
        // stands.
        counted_ = true;
        affected_ = CallWith(st_, [&](Status* st) { return int(stmt_->getAffectedRecords(st)); }, secret_);
    }
    counted_ = true;
    return affected_;
}

void Statement::OpenCursor(Transaction& tr)
{
    CloseCursor();
    ITransaction* t = tr.Handle();
    Call([&](Status* st) {
        rs_.reset(stmt_->openCursor(st, t, inMeta_.get(), inMeta_ ? inBuf_.data() : nullptr, outMeta_.get(), 0));
    }, secret_);
    cursorTr_ = t;
    // Forgets the earlier entry, so that with logging now off Fetch does not add rows to it.
    logged_ = size_t(-1);
    if (StatementLog())
        Log(LoggedRun::Cursor, tr);
}

// Moves to the next row and leaves it in outBuf_, where it stays until the next fetch overwrites
// it. Without an open cursor it returns false.
bool Statement::Fetch()
{
    if (!rs_)
        return false;
    int r = CallWith(st_, [&](Status* st) { return rs_->fetchNext(st, outBuf_.data()); }, secret_);
    if (r == IStatus::RESULT_OK) {
        // The size is checked because the log may have been emptied since the cursor was opened.
        if (logged_ != size_t(-1) && StatementLog() && logged_ < StatementLog()->size())
            ++(*StatementLog())[logged_].rows;
        return true;
    }
    // The cursor is closed as soon as the rows run out, so further calls return false without
    // asking the server.
    CloseCursor();
    return false;
}

void Statement::CloseCursor()
{
    EndQuietly(rs_, [](IResultSet* rs, Status* st) { rs->close(st); });
}

void Statement::ReadRow(QVector<QVariant>& values) const
{
    values.clear();
    values.reserve(qsizetype(columns_.size()));
    for (const Column& c : columns_)
        values.append(ReadColumn(c));
}

QVariant Statement::ReadColumn(const Column& c) const
{
    const auto* base = reinterpret_cast<const unsigned char*>(outBuf_.data());
    // Any nonzero flag means null, returned as an invalid QVariant before the data is looked at.
    if (*reinterpret_cast<const ISC_SHORT*>(base + c.nullOffset))
        return {};
    const unsigned char* p = base + c.offset;
    auto get = [p](auto x) { std::memcpy(&x, p, sizeof x); return x; };
    switch (c.type) {
    case SQL_BLOB: {
        ISC_QUAD id = get(ISC_QUAD());
        QByteArray bytes;
        IAttachment* att = db_.Handle();
        Call([&](Status* st) {
            // A blob id is of use only within a transaction, so the one that produced the row must
            // still be active here.
            Ref<IBlob> blob(att->openBlob(st, cursorTr_, &id, 0, nullptr));
            char chunk[32768];
            for (;;) {
                unsigned got = 0;
                // Results other than "no data" bring bytes, including a partial segment when the
                // chunk was too small, so all of them are appended.
                int r = blob->getSegment(st, sizeof chunk, chunk, &got);
                if (r == IStatus::RESULT_NO_DATA)
                    break;
                bytes.append(chunk, qsizetype(got));
            }
            blob.End([st](IBlob* b) { b->close(st); });
        }, secret_);
        if (c.subType == 1)
            return ToText(bytes.constData(), int(bytes.size()), utf8_);
        return bytes;
    }
    default:
        return DecodeCell(c, p, utf8_);
    }
}

// Fills only the blob columns and leaves the others alone. It complements RowLayout::Decode, which
// does the opposite on the same kind of vector.
void Statement::ReadBlobs(QVector<QVariant>& values) const
{
    values.resize(qsizetype(columns_.size()));
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].type == SQL_BLOB)
            values[qsizetype(i)] = ReadColumn(columns_[i]);
}

RowLayout::RowLayout(std::vector<Column> columns, bool utf8) : columns_(std::move(columns)), utf8_(utf8)
{
    for (const Column& c : columns_) {
        hasBlobs_ = hasBlobs_ || c.type == SQL_BLOB;
        // The most a packed row can take: one flag byte per column plus the largest value. An
        // INTEGER and a VARCHAR of 10 bytes need 1 + 4 + 1 + 12 = 18.
        capacity_ += 1 + CellSize(c);
    }
}

// Writes the row column by column and returns the bytes used; out must have room for capacity_
// bytes. A null takes only its flag byte.
size_t RowLayout::Pack(const unsigned char* message, unsigned char* out) const
{
    unsigned char* p = out;
    for (const Column& c : columns_) {
        const bool null = *reinterpret_cast<const ISC_SHORT*>(message + c.nullOffset) != 0;
        *p++ = null ? 1 : 0;
        if (null)
            continue;
        const unsigned char* cell = message + c.offset;
        size_t n = CellSize(c);
        // Only the used part of a VARCHAR is copied: "abc" in a column of 10 bytes takes 1 + 2 + 3
        // = 6 bytes, not 13.
        if (c.type == SQL_VARYING) {
            ISC_USHORT len;
            std::memcpy(&len, cell, sizeof len);
            n = sizeof len + len;
        }
        std::memcpy(p, cell, n);
        p += n;
    }
    return size_t(p - out);
}

// Reads back what Pack wrote, so both must step through the columns with the same sizes; a change
// in one needs the same change in the other.
void RowLayout::Decode(const unsigned char* packed, QVector<QVariant>& values) const
{
    if (values.size() < qsizetype(columns_.size()))
        values.resize(qsizetype(columns_.size()));
    const unsigned char* p = packed;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        if (*p++) {
            // Blob cells are left as they are even when null, since their values come from
            // ReadBlobs.
            if (c.type != SQL_BLOB)
                values[qsizetype(i)] = QVariant();
            continue;
        }
        // A blob has only its flag byte in the packed row, so p already stands at the next column.
        if (c.type == SQL_BLOB)
            continue;   // read at fetch time
        values[qsizetype(i)] = DecodeCell(c, p, utf8_);
        size_t n = CellSize(c);
        if (c.type == SQL_VARYING) {
            ISC_USHORT len;
            std::memcpy(&len, p, sizeof len);
            n = sizeof len + len;
        }
        p += n;
    }
}

// Returns an empty text when nothing is prepared or the server gives no plan.
QString Statement::Plan(bool detailed)
{
    if (!stmt_)
        return {};
    return Call([&](Status* st) {
        const char* plan = stmt_->getPlan(st, detailed);
        return QString::fromLatin1(plan ? plan : "").trimmed();
    }, secret_);
}

} // namespace db::fb
