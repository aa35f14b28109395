/*
 * Turns report expression text into a tree of nodes and evaluates it against an ExprContext that
 * supplies variables, data sets and page figures. Parse runs a recursive-descent parser once and
 * turns its ParseError into an EReportError; blank text leaves no tree. Data sets and variables
 * are kept by name and looked up again at evaluation. Evaluate only reads the tree, while
 * Accumulate, ResetAggregates and Remember change the totals and previous values held in the nodes
 * themselves. Remember belongs after a record's evaluation, or Changed would compare the record
 * with itself.
 */
#include "Expression.h"
#include "Report.h"
#include "XlsxBook.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/EditMask.h"
#include <QDateTime>
#include <QMetaType>
#include <cmath>
#include <limits>
#include <QChar>
#include <QDate>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <memory>
#include <vector>
#include <utility>
#include <algorithm>

namespace report {

namespace {

// Carries the reason alone; Expression::Parse adds the owner and the text and rethrows it as
// EReportError.
struct ParseError { QString reason; };

// Bool counts as a number, so true + 1 gives 2 and true = 1 holds.
bool IsNumber(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Float
        || t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::Bool;
}
bool IsDate(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::QDateTime || t == QMetaType::QDate || t == QMetaType::QTime;
}
// A time alone is a moment of the framework's day zero (30/12/1899), as the classic Time gives it; a date alone
// is its midnight.
QDateTime AsDateTime(const QVariant& v)
{
    if (v.typeId() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    return v.toDateTime();
}
// Reads any value as a number: null and unparsable text give 0, true gives 1. Dates become
// milliseconds since 1970, so subtracting two dates gives milliseconds, not days.
double Num(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return 0;
    if (IsNumber(v)) return v.toDouble();
    if (IsDate(v)) return double(AsDateTime(v).toMSecsSinceEpoch());
    const auto n = db::ParseNumber(v.toString());
    return n ? *n : 0;
}

} // namespace

QString ValueText(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? "True" : "False";
    if (IsNumber(v)) return db::FormatFloat({}, v.toDouble());
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString("dd/MM/yyyy");
    if (v.typeId() == QMetaType::QTime) return v.toTime().toString("HH:mm:ss");
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        // Midnight is taken as a date without a time, so a moment at exactly 00:00:00 prints the
        // date alone.
        return d.time() == QTime(0, 0) ? d.toString("dd/MM/yyyy") : d.toString("dd/MM/yyyy HH:mm:ss");
    }
    return v.toString();
}

// Numbers are true when not 0, but text is true only for TRUE, T, S or 1 in any case, with outer
// spaces ignored. So the number 2 is true and the text "2" is false.
bool ValueTrue(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (IsNumber(v)) return v.toDouble() != 0;
    const QString s = v.toString().trimmed().toUpper();
    return s == "TRUE" || s == "S" || s == "1" || s == "T";
}

// The mask's own characters choose the formatter, tested in this order: '%' for a pattern, then
// ';' or a leading '!' for an edit mask, else a number or date mask picked by the value's type. An
// empty mask gives the plain text and a null value gives an empty one.
QString FormatValue(const QString& mask, const QVariant& value)
{
    if (mask.isEmpty()) return ValueText(value);
    if (!value.isValid() || value.isNull()) return {};
    if (mask.contains('%')) return db::FormatPattern(mask, value);
    if (mask.contains(';') || mask.startsWith('!')) {          // an edit mask shown as printed
        QString digits = ValueText(value);
        // The edit mask takes bare characters, so a date is cut to six digits: 5 March 2024
        // becomes 050324.
        if (IsDate(value)) digits = AsDateTime(value).toString("ddMMyy");
        const ui::EditMask edit(mask);
        QString raw;
        // Punctuation already in the value is dropped, since the mask puts in its own: 123.456-78
        // goes in as 12345678.
        for (QChar c : digits)
            if (c.isLetterOrNumber()) raw += c;
        return edit.Text(edit.EditText(raw));
    }
    if (IsDate(value)) return db::FormatDateTime(mask, AsDateTime(value));
    if (IsNumber(value)) return db::FormatFloat(mask, value.toDouble());
    // Text under a plain mask is tried as a number first, then as a date; if neither fits, it is
    // printed as it came and the mask is ignored.
    const auto n = db::ParseNumber(value.toString());
    if (n) return db::FormatFloat(mask, *n);
    const QDateTime d = db::ParseDateTime(value.toString());
    if (d.isValid()) return db::FormatDateTime(mask, d);
    return value.toString();
}

// One struct serves every kind of node, and k tells which members count. Agg, Prev and Changed
// nodes also hold state that lasts from record to record, so one Expression can't serve two
// independent runs at once.
struct ExprNode {
    enum class K { Literal, Field, Variable, Neg, Not, Bin, Call, Agg, Prev, Changed, Page, TotalPages, Line,
                   RecCount };
    K k = K::Literal;
    QVariant value;              // literal
    QString name, op;            // field/variable/function name; operator
    QString dataSet;             // field: its dataset name ("" = default)
    std::vector<std::unique_ptr<ExprNode>> args;
    // aggregates
    double sum = 0, min = 0, max = 0;
    // Values taken so far by the aggregate; while it is 0, min and max mean nothing.
    qint64 count = 0;
    // Prev/Changed
    QVariant prev;
    // Tells "nothing remembered yet" from a remembered null, which prev alone can't show.
    bool hasPrev = false;
    int depth = 1;               // levels of the tree under and with this node
};

namespace {

// Each method handles one precedence level and calls the next tighter one: Or, And, NotE, Cmp,
// Add, Mul, Unary, Primary. Each leaves p just past what it read.
class Parser {
public:
    Parser(const QString& t, const ExprContext& c) : s(t), ctx(c) {}
    std::unique_ptr<ExprNode> Run()
    {
        auto n = Or();
        Skip();
        if (p < s.size()) throw ParseError{QString("texto inesperado: %1").arg(s.mid(p))};
        return n;
    }

private:
    // Both references must outlive the parser; Parse meets this by running it within a single
    // statement.
    const QString& s;
    const ExprContext& ctx;
    int p = 0;
    int level = 0;               // nesting of the descent now (parentheses, arguments, prefixes)

    // One level deeper in the descent for the life of the guard; past the limit the text is refused.
    struct Deeper {
        explicit Deeper(Parser& parser) : parser_(parser)
        {
            // Counts the descent itself, which Measured can't see: parentheses build no node, so
            // ((1)) is a tree of depth 1 but reaches level 3 here. Without this limit, long runs
            // of "(" could exhaust the stack before any node exists.
            if (++parser_.level > Expression::ProfundidadeMaxima) TooDeep();
        }
        ~Deeper() { --parser_.level; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        Parser& parser_;
    };
    [[noreturn]] static void TooDeep()
    {
        throw ParseError{QString("expressão aninhada além de %1 níveis").arg(Expression::ProfundidadeMaxima)};
    }
    // The node's depth from its arguments; a tree deeper than the limit (a sum of thousands of terms builds one
    // level per term) is refused, since evaluating and freeing it recurse as deep.
    static std::unique_ptr<ExprNode> Measured(std::unique_ptr<ExprNode> n)
    {
        int deepest = 0;
        for (const auto& a : n->args) deepest = std::max(deepest, a->depth);
        // A leaf keeps its default depth of 1, so in 1 + 2 + 3 the first sum gets 2 and the whole
        // gets 3.
        n->depth = deepest + 1;
        if (n->depth > Expression::ProfundidadeMaxima) TooDeep();
        return n;
    }

    void Skip() { while (p < s.size() && s[p].isSpace()) ++p; }
    // Takes a keyword in any case, but only when no letter, digit or underscore follows, so "or"
    // isn't found at the start of "order". On failure p has moved past spaces only, and the caller
    // can try something else.
    bool Word(const char* w)
    {
        Skip();
        const QString word = QLatin1String(w);
        if (s.mid(p, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
        const int e = p + int(word.size());
        if (e < s.size() && (s[e].isLetterOrNumber() || s[e] == '_')) return false;
        p = e;
        return true;
    }
    // Matches a bare prefix with no look at what follows, so callers must try longer symbols
    // before shorter ones.
    bool Sym(const char* sym)
    {
        Skip();
        const QString t = QLatin1String(sym);
        if (s.mid(p, t.size()) != t) return false;
        p += int(t.size());
        return true;
    }
    static std::unique_ptr<ExprNode> Bin(const QString& op, std::unique_ptr<ExprNode> a, std::unique_ptr<ExprNode> b)
    {
        auto n = std::make_unique<ExprNode>();
        n->k = ExprNode::K::Bin;
        n->op = op;
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return Measured(std::move(n));
    }
    // Entry point for the whole text, for each parenthesis and for each argument, which is why the
    // level is counted here.
    std::unique_ptr<ExprNode> Or()
    {
        const Deeper deeper(*this);
        auto a = And();
        while (Word("or")) a = Bin("or", std::move(a), And());
        return a;
    }
    std::unique_ptr<ExprNode> And()
    {
        auto a = NotE();
        while (Word("and")) a = Bin("and", std::move(a), NotE());
        return a;
    }
    // Binds looser than comparison, so "not a = b" means not (a = b). Repeated prefixes recurse,
    // hence the guard.
    std::unique_ptr<ExprNode> NotE()
    {
        if (Word("not")) {
            const Deeper deeper(*this);
            auto n = std::make_unique<ExprNode>();
            n->k = ExprNode::K::Not;
            n->args.push_back(NotE());
            return Measured(std::move(n));
        }
        return Cmp();
    }
    // Takes one comparison at most: in "a = b = c" the second "=" is left unread and the parse is
    // refused.
    std::unique_ptr<ExprNode> Cmp()
    {
        auto a = Add();
        // Two-character operators come first; otherwise "<=" would be read as "<" and the operand
        // would then start at "=".
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">"})
            if (Sym(op)) return Bin(QLatin1String(op), std::move(a), Add());
        return a;
    }
    // Loops rather than recursing to the right, so operators group from the left: 10 - 4 - 3 is
    // (10 - 4) - 3 = 3.
    std::unique_ptr<ExprNode> Add()
    {
        auto a = Mul();
        for (;;) {
            if (Sym("+")) a = Bin("+", std::move(a), Mul());
            else if (Sym("-")) a = Bin("-", std::move(a), Mul());
            else return a;
        }
    }
    std::unique_ptr<ExprNode> Mul()
    {
        auto a = Unary();
        for (;;) {
            if (Sym("*")) a = Bin("*", std::move(a), Unary());
            else if (Sym("/")) a = Bin("/", std::move(a), Unary());
            else return a;
        }
    }
    // A sign binds tighter than * and /. Plus builds no node and just returns its operand, but
    // still counts as a level.
    std::unique_ptr<ExprNode> Unary()
    {
        if (Sym("-")) {
            const Deeper deeper(*this);
            auto n = std::make_unique<ExprNode>();
            n->k = ExprNode::K::Neg;
            n->args.push_back(Unary());
            return Measured(std::move(n));
        }
        if (Sym("+")) {
            const Deeper deeper(*this);
            return Unary();
        }
        return Primary();
    }
    QString Ident()
    {
        Skip();
        const int b = p;
        while (p < s.size() && (s[p].isLetterOrNumber() || s[p] == '_')) ++p;
        return s.mid(b, p - b);
    }
    // Starts on the opening quote and accepts either kind, the same one having to close the text.
    QString Quoted()
    {
        const QChar q = s[p++];
        QString out;
        while (p < s.size()) {
            if (s[p] == q) {
                // A doubled quote stands for one: 'd''água' gives d'água.
                if (p + 1 < s.size() && s[p + 1] == q) { out += q; p += 2; continue; }
                ++p;
                return out;
            }
            out += s[p++];
        }
        throw ParseError{"texto sem fim"};
    }
    std::unique_ptr<ExprNode> FieldNode(const QString& dsName, const QString& field)
    {
        db::DataSet* ds = dsName.isEmpty() ? ctx.DefaultDataSet() : ctx.FindDataSet(dsName);
        if (!ds) throw ParseError{QString("conjunto de dados desconhecido: %1").arg(dsName)};
        // The field can be checked only while the data set is active. For an inactive one a wrong
        // name passes here, and FieldValue reports it once the data set is open and has records.
        if (ds->Active() && !FindFieldOrCaption(*ds, field))
            throw ParseError{QString("campo desconhecido: %1").arg(field)};
        auto n = std::make_unique<ExprNode>();
        n->k = ExprNode::K::Field;
        n->dataSet = dsName;
        n->name = field;
        return n;
    }
    std::unique_ptr<ExprNode> Primary()
    {
        Skip();
        if (p >= s.size()) throw ParseError{"fim inesperado"};
        const QChar c = s[p];
        if (c == '(') {
            ++p;
            auto n = Or();
            if (!Sym(")")) throw ParseError{"falta )"};
            return n;
        }
        if (c == '\'' || c == '"') {
            auto n = std::make_unique<ExprNode>();
            n->value = Quoted();
            return n;
        }
        if (c.isDigit() || (c == '.' && p + 1 < s.size() && s[p + 1].isDigit())) {
            const int b = p;
            while (p < s.size() && (s[p].isDigit() || s[p] == '.')) ++p;
            bool ok = false;
            const double v = s.mid(b, p - b).toDouble(&ok);
            if (!ok) throw ParseError{"número inválido"};
            auto n = std::make_unique<ExprNode>();
            n->value = v;
            return n;
        }
        // An operand is expected here, so "<" can't be the comparison, which Cmp reads after its
        // left side. The first ">" closes the reference, so names inside can't hold one.
        if (c == '<') {                                  // <Data Set."FIELD">
            const int close = s.indexOf('>', p);
            if (close < 0) throw ParseError{"falta >"};
            const QString inner = s.mid(p + 1, close - p - 1);
            p = close + 1;
            const int dot = inner.indexOf(".\"");
            if (dot < 0) {
                const int d2 = inner.lastIndexOf('.');
                // Brackets without a dot let names with spaces reach variables too. With a dot but
                // no quote the last dot splits, so <A.B.C> means field C of data set A.B.
                if (d2 < 0) return Name(inner.trimmed());
                return FieldNode(inner.left(d2).trimmed(), inner.mid(d2 + 1).trimmed());
            }
            QString field = inner.mid(dot + 2);
            if (field.endsWith('"')) field.chop(1);
            return FieldNode(inner.left(dot).trimmed(), field);
        }
        const QString id = Ident();
        if (id.isEmpty()) throw ParseError{QString("símbolo inesperado: %1").arg(c)};
        if (p < s.size() && s[p] == '#') ++p;           // Page#, TotalPages#
        Skip();
        // A dot followed by a digit isn't taken as a field access.
        if (p < s.size() && s[p] == '.' && !(p + 1 < s.size() && s[p + 1].isDigit())) {
            ++p;
            Skip();
            QString field;
            if (p < s.size() && s[p] == '"') field = Quoted();
            else field = Ident();
            return FieldNode(id, field);
        }
        if (p < s.size() && s[p] == '(') {
            ++p;
            std::vector<std::unique_ptr<ExprNode>> args;
            if (!Sym(")")) {
                do args.push_back(Or()); while (Sym(","));
                if (!Sym(")")) throw ParseError{"falta )"};
            }
            return Call(id, std::move(args));
        }
        return Name(id);
    }
    // The order decides clashes: a variable named "page" hides the page number, and both built-in
    // names and true/false hide a field of the default data set. While that data set is inactive,
    // any other name is accepted as one of its fields.
    std::unique_ptr<ExprNode> Name(const QString& id)
    {
        const QString l = id.toLower();
        if (ctx.HasVariable(id)) {
            auto n = std::make_unique<ExprNode>();
            n->k = ExprNode::K::Variable;
            n->name = id;
            return n;
        }
        static const QStringList noArgs = {"count", "page", "totalpages", "line", "recordcount", "date", "time", "now"};
        if (noArgs.contains(l)) return Call(id, {});
        if (l == "true" || l == "false") {
            auto n = std::make_unique<ExprNode>();
            n->value = l == "true";
            return n;
        }
        if (db::DataSet* ds = ctx.DefaultDataSet(); ds && (!ds->Active() || FindFieldOrCaption(*ds, id)))
            return FieldNode({}, id);
        throw ParseError{QString("nome desconhecido: %1").arg(id)};
    }
    // Stores the name in lower case, which CallFn, Eval and Accumulate rely on when they compare
    // it.
    std::unique_ptr<ExprNode> Call(const QString& id, std::vector<std::unique_ptr<ExprNode>> args)
    {
        const QString l = id.toLower();
        auto n = std::make_unique<ExprNode>();
        n->name = l;
        // Reads args by reference, so each check must run before args is moved into the node.
        const auto need = [&](int lo, int hi) {
            if (int(args.size()) < lo || int(args.size()) > hi)
                throw ParseError{QString("número de argumentos de %1").arg(id)};
        };
        if (l == "sum" || l == "avg" || l == "min" || l == "max" || l == "count") {
            need(l == "count" ? 0 : 1, 1);
            n->k = ExprNode::K::Agg;
        } else if (l == "prev" || l == "changed") {
            need(1, 1);
            n->k = l == "prev" ? ExprNode::K::Prev : ExprNode::K::Changed;
        } else if (l == "page") { need(0, 0); n->k = ExprNode::K::Page; }
        else if (l == "totalpages") { need(0, 0); n->k = ExprNode::K::TotalPages; }
        else if (l == "line") { need(0, 0); n->k = ExprNode::K::Line; }
        else if (l == "recordcount") { need(0, 0); n->k = ExprNode::K::RecCount; }
        else {
            // Must stay in step with CallFn: a name listed only here would parse and then evaluate
            // to an invalid value.
            static const struct { const char* name; int lo, hi; } fns[] = {
                {"if", 3, 3}, {"trim", 1, 1}, {"copy", 3, 3}, {"right", 2, 2}, {"length", 1, 1}, {"pos", 2, 2},
                {"uppercase", 1, 1}, {"lowercase", 1, 1}, {"isempty", 1, 1}, {"formatfloat", 2, 2},
                {"formatdatetime", 2, 2}, {"format", 2, 2}, {"date", 0, 0}, {"time", 0, 0}, {"now", 0, 0},
                {"str", 1, 1}, {"round", 1, 2},
            };
            bool found = false;
            for (const auto& f : fns)
                if (l == QLatin1String(f.name)) { need(f.lo, f.hi); found = true; }
            if (!found) throw ParseError{QString("função desconhecida: %1").arg(id)};
            n->k = ExprNode::K::Call;
        }
        n->args = std::move(args);
        return Measured(std::move(n));
    }
};

QVariant Eval(const ExprNode& n, const ExprContext& c);

// Reduces a field to a double, a date-time, a text or an invalid value for null, so the operators
// meet few types.
QVariant FieldValue(const ExprNode& n, const ExprContext& c)
{
    db::DataSet* ds = n.dataSet.isEmpty() ? c.DefaultDataSet() : c.FindDataSet(n.dataSet);
    if (!ds) throw EReportError(QString("Conjunto de dados %1 não encontrado.").arg(n.dataSet));
    // Without a current record the field counts as null, not as an error.
    if (!ds->Active() || ds->IsEmpty()) return {};
    db::Field* f = FindFieldOrCaption(*ds, n.name);
    if (!f) throw EReportError(QString("Campo %1 não encontrado em %2.").arg(n.name, n.dataSet.isEmpty() ? ds->Name : n.dataSet));
    if (f->IsNull()) return {};
    if (f->IsNumeric()) return f->AsFloat();
    if (f->IsDateTime()) return f->AsDateTime();
    return f->AsString();
}

QVariant Arith(const QString& op, const QVariant& a, const QVariant& b)
{
    if (op == "+") {
        // Anything that is neither a number nor null, dates included, makes "+" join texts: "2" +
        // "3" gives 23, while null + 5 gives 5. The other operators turn both sides into numbers.
        const bool textual = (!IsNumber(a) && a.isValid() && !a.isNull()) || (!IsNumber(b) && b.isValid() && !b.isNull());
        if (textual && !(IsNumber(a) && IsNumber(b))) return ValueText(a) + ValueText(b);
        return Num(a) + Num(b);
    }
    const double x = Num(a), y = Num(b);
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    if (y == 0) return 0.0;                        // a report figure divided by zero shows 0
    return x / y;
}

// Returns -1, 0 or 1. One number is enough to compare as numbers, so 10 is above the text "9"; two
// texts compare character by character with case, so "10" is below "9".
int Compare(const QVariant& a, const QVariant& b)
{
    if ((IsNumber(a) || IsNumber(b)) && !(a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)) {
        const double x = Num(a), y = Num(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (IsDate(a) && IsDate(b)) {
        const QDateTime x = AsDateTime(a), y = AsDateTime(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Mixed types meet here as printed text, so a date against a text compares in its dd/MM/yyyy
    // form.
    return QString::compare(ValueText(a), ValueText(b));
}

// Arguments are evaluated on demand through arg; their count was checked at parse time, so the
// indexes hold.
QVariant CallFn(const ExprNode& n, const ExprContext& c)
{
    const auto arg = [&](int i) { return Eval(*n.args[size_t(i)], c); };
    const QString& f = n.name;
    // Only the chosen branch is evaluated, so an error in the other one doesn't arise.
    if (f == "if") return ValueTrue(arg(0)) ? arg(1) : arg(2);
    if (f == "trim") return ValueText(arg(0)).trimmed();
    // Positions count from 1: copy('abcdef', 2, 3) becomes mid(1, 3) and gives bcd. A start below
    // 1 is taken as 1.
    if (f == "copy") return ValueText(arg(0)).mid(int(Num(arg(1))) - 1 < 0 ? 0 : int(Num(arg(1))) - 1, int(Num(arg(2))));
    if (f == "right") { const QString s = ValueText(arg(0)); return s.right(int(Num(arg(1)))); }
    if (f == "length") return double(ValueText(arg(0)).size());
    // The sought text comes first. indexOf gives -1 when it is missing, so the result is 0 then
    // and 1 for a match at the start.
    if (f == "pos") return double(ValueText(arg(1)).indexOf(ValueText(arg(0))) + 1);
    if (f == "uppercase") return ValueText(arg(0)).toUpper();
    if (f == "lowercase") return ValueText(arg(0)).toLower();
    if (f == "isempty") { const QVariant v = arg(0); return !v.isValid() || v.isNull() || ValueText(v).trimmed().isEmpty(); }
    if (f == "formatfloat") return db::FormatFloat(ValueText(arg(0)), Num(arg(1)));
    if (f == "formatdatetime") {
        const QVariant v = arg(1);
        const QDateTime d = IsDate(v) ? AsDateTime(v) : db::ParseDateTime(ValueText(v));
        return d.isValid() ? db::FormatDateTime(ValueText(arg(0)), d) : QString();
    }
    if (f == "format") return db::FormatPattern(ValueText(arg(0)), arg(1));
    if (f == "date") return QDateTime(QDate::currentDate(), QTime(0, 0));
    if (f == "time") return QTime::currentTime();
    if (f == "now") return QDateTime::currentDateTime();
    if (f == "str") return ValueText(arg(0));
    if (f == "round") return db::RoundTo(Num(arg(0)), n.args.size() > 1 ? int(Num(arg(1))) : 0);
    return {};
}

QVariant Eval(const ExprNode& n, const ExprContext& c)
{
    using K = ExprNode::K;
    switch (n.k) {
    case K::Literal: return n.value;
    case K::Field: return FieldValue(n, c);
    case K::Variable: return c.Variable(n.name);
    case K::Neg: return -Num(Eval(*n.args[0], c));
    case K::Not: return !ValueTrue(Eval(*n.args[0], c));
    case K::Page: return double(c.PageNumber());
    // Yields a placeholder, not a count, so arithmetic or comparison on it doesn't see the number
    // of pages.
    case K::TotalPages: return TotalPagesPlaceholder();
    case K::Line: return double(c.LineNumber());
    case K::RecCount: return double(c.RecordCount());
    // Doesn't evaluate the argument; before the first Remember this is an invalid value, which
    // prints empty.
    case K::Prev: return n.prev;
    case K::Changed: {
        if (!n.hasPrev) return true;
        // Compare alone takes null and 0 as equal, since Num makes both 0; comparing the texts as
        // well tells them apart.
        return Compare(Eval(*n.args[0], c), n.prev) != 0 || ValueText(Eval(*n.args[0], c)) != ValueText(n.prev);
    }
    case K::Agg:
        // Reads the running state and leaves the argument alone, so the result covers the records
        // given to Accumulate since the last reset. With none, avg, min and max give 0.
        if (n.name == "count") return double(n.count);
        if (n.name == "sum") return n.sum;
        if (n.name == "avg") return n.count ? n.sum / double(n.count) : 0.0;
        if (!n.count) return 0.0;
        return n.name == "min" ? n.min : n.max;
    case K::Call: return CallFn(n, c);
    case K::Bin: {
        // The right side is evaluated only when the left doesn't settle the result.
        if (n.op == "and") return ValueTrue(Eval(*n.args[0], c)) && ValueTrue(Eval(*n.args[1], c));
        if (n.op == "or") return ValueTrue(Eval(*n.args[0], c)) || ValueTrue(Eval(*n.args[1], c));
        const QVariant a = Eval(*n.args[0], c), b = Eval(*n.args[1], c);
        if (n.op == "=") return Compare(a, b) == 0;
        if (n.op == "<>") return Compare(a, b) != 0;
        if (n.op == "<") return Compare(a, b) < 0;
        if (n.op == "<=") return Compare(a, b) <= 0;
        if (n.op == ">") return Compare(a, b) > 0;
        if (n.op == ">=") return Compare(a, b) >= 0;
        return Arith(n.op, a, b);
    }
    }
    return {};
}

// Visits a node before its arguments, an order that nested Prev nodes depend on in Remember.
template <class F> void Walk(ExprNode& n, const F& f)
{
    f(n);
    for (auto& a : n.args) Walk(*a, f);
}

} // namespace

// These are defined here because ExprNode is complete only in this file, and destroying the tree
// needs the full type.
Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Expression Expression::Parse(const QString& text, const ExprContext& context, const QString& owner)
{
    Expression e;
    e.text_ = text;
    if (text.trimmed().isEmpty()) return e;
    try {
        e.root_ = Parser(text, context).Run();
    } catch (const ParseError& pe) {
        // a damaged layout's text can run to many kilobytes: its start is enough to find it
        const QString shown = text.size() > 120 ? text.left(100) + "..." : text;
        // The three-argument arg fills the markers in one pass, so a "%3" inside the expression's
        // own text isn't replaced.
        throw EReportError(QString("Expressão inválida em %1: %2 (%3)").arg(owner, shown, pe.reason));
    }
    return e;
}

QVariant Expression::Evaluate(const ExprContext& context) const
{
    return root_ ? Eval(*root_, context) : QVariant();
}

bool Expression::HasAggregates() const
{
    bool any = false;
    if (root_) Walk(*root_, [&](ExprNode& n) { any = any || n.k == ExprNode::K::Agg; });
    return any;
}

// Call once per record, while the context stands on it; a second call for the same record counts
// it twice.
void Expression::Accumulate(const ExprContext& context)
{
    if (!root_) return;
    Walk(*root_, [&](ExprNode& n) {
        if (n.k != ExprNode::K::Agg) return;
        // count without an argument counts records; count(x) below counts only those where x isn't
        // null.
        if (n.name == "count" && n.args.empty()) { ++n.count; return; }
        const QVariant v = Eval(*n.args[0], context);
        if (n.name == "count") { if (v.isValid() && !v.isNull()) ++n.count; return; }
        if (!v.isValid() || v.isNull()) return;
        const double x = Num(v);
        // The first value seeds both bounds. Starting from 0 instead, the maximum of -5 and -3
        // would come out as 0.
        if (n.count == 0) n.min = n.max = x;
        n.min = std::min(n.min, x);
        n.max = std::max(n.max, x);
        // Rounding to 10 decimals after each step drops binary residue before it builds up: 0.1 +
        // 0.2 is held as 0.3, not 0.30000000000000004.
        n.sum = db::RoundTo(n.sum + x, 10);      // sums of cents stay exact
        ++n.count;
    });
}

// Leaves prev and hasPrev alone, so Prev and Changed still see the last record across a reset.
void Expression::ResetAggregates()
{
    if (root_) Walk(*root_, [](ExprNode& n) { if (n.k == ExprNode::K::Agg) { n.sum = n.min = n.max = 0; n.count = 0; } });
}

void Expression::Remember(const ExprContext& context)
{
    if (!root_) return;
    Walk(*root_, [&](ExprNode& n) {
        if (n.k == ExprNode::K::Prev || n.k == ExprNode::K::Changed) {
            // An outer node is stored before the inner one is renewed, so prev(prev(X)) looks two
            // records back: after X = 1 and 2 the outer holds 1 and the inner 2.
            n.prev = Eval(*n.args[0], context);
            n.hasPrev = true;
        }
    });
}

} // namespace report
