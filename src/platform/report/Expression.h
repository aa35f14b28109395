#pragma once
// The report's small expression language, parsed once when preparation starts.
//
//   literals      12  12.5 (decimal point)  'text'  "text"
//   fields        DataSet.FIELD   <Data Set."FIELD">   FIELD (of the band's dataset)
//   variables     a name set with Report::SetVariable
//   operators     + - * /   = <> < <= > >=   and or not   ( )     ("+" joins texts; x/0 gives 0)
//   functions     Sum Count Avg Min Max (aggregates over the rows of the report's detail; reset after print
//                 when the object says so; "count" needs no parentheses), If(c, a, b), Trim, Copy(s, i, n),
//                 Right(s, n), Length, Pos(sub, s), UpperCase, LowerCase, IsEmpty, FormatFloat(mask, v),
//                 FormatDateTime(fmt, v), Format(pattern, v) ("%2.2n"), Date, Time, Now, Page, TotalPages,
//                 Line (record number), RecordCount, Prev(x) (value on the previous printed row), Changed(x)
//   names         case-insensitive; "Page#" and "TotalPages#" as the templates write them
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db { class DataSet; class Field; }

namespace report {

// What an expression reads while it runs.
class ExprContext {
public:
    virtual ~ExprContext() = default;
    virtual db::DataSet* FindDataSet(const QString& name) const = 0;
    virtual db::DataSet* DefaultDataSet() const = 0;
    virtual bool HasVariable(const QString& name) const = 0;
    virtual QVariant Variable(const QString& name) const = 0;
    virtual int PageNumber() const = 0;
    virtual int LineNumber() const = 0;
    virtual int RecordCount() const = 0;
};

struct ExprNode;

class Expression {
public:
    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    // The deepest expression a layout may hold: parentheses, arguments, operators and the terms of one sum or
    // product count a level each. Deeper text is refused while parsing, before it can exhaust the stack.
    static constexpr int ProfundidadeMaxima = 256;
    // Parses; throws EReportError "Expressão inválida em <owner>: <text> (<reason>)" (a long text cut to its start).
    static Expression Parse(const QString& text, const ExprContext& context, const QString& owner);
    bool IsEmpty() const { return !root_; }
    QVariant Evaluate(const ExprContext& context) const;
    bool HasAggregates() const;
    void Accumulate(const ExprContext& context);     // adds the current row to every aggregate
    void ResetAggregates();
    void Remember(const ExprContext& context);       // the row printed: Prev/Changed keep its values
    QString Text() const { return text_; }

private:
    std::unique_ptr<ExprNode> root_;
    QString text_;
};

// The text of a value as reports print it ("1234,5" general numbers with a comma; dates "dd/mm/yyyy").
QString ValueText(const QVariant& value);
bool ValueTrue(const QVariant& value);
// A value shown through a display mask: "%…" patterns, edit masks ("!99/99/00;1;_"), number and date masks.
QString FormatValue(const QString& mask, const QVariant& value);

} // namespace report
