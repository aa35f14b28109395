#pragma once
// SQL literals and the statement text of traces: the one way a value is written into a statement.
#include <QDate>
#include <QSet>
#include <QDateTime>
#include <QString>

namespace db { class DataSet; class Query; }

QString StrToSQL(const QString& texto);                   // 'text' with inner quotes doubled
QString ValueToSQL(double valor);                         // decimal point whatever the locale
QString DateToSQL(const QDate& data, int dialeto);        // 'mm/dd/yyyy', cast(... as TIMESTAMP) in dialect 3
QString DateToSQL(const QDate& data);                     // in the dialect of the connected database
inline QString DateToSQL(const QDateTime& data) { return DateToSQL(data.date()); }
// The query's SQL; with the SQL display, the trace or the force flag on, parameters written in as literals
// and a "-- [Parametros]:" trailer. Parameters named like passwords are written as "****".
QString GetSQLtextComParametros(db::Query& query, bool forcar = false);
// The dataset's statement (or name) and its current field values, under the same switches.
QString GetSQLtextComFields(db::DataSet& dataset, bool forcar = false);

// A like of a typed text over a column in the Portuguese collation, made indexable without changing its rows.
// ExpressaoIndexavel: the compared expression written as upper of the column in that collation
// ("upper((COL COLLATE PT_PT) COLLATE PT_PT)", "Upper(A.COL COLLATE PT_PT)", " upper (A.COL COLLATE PT_PT )") answers
// the same value in the one form an index computed by it takes, "upper(A.COL COLLATE PT_PT)"; the column bare in
// that collation ("(A.COL COLLATE PT_PT)") answers the column itself ("A.COL"); any other expression, "".
QString ExpressaoIndexavel(const QString& expressao);
// PrefixoDoPadrao: the text every value a like of `padrao` finds begins with, when the pattern is that text alone
// or followed by one "%", with no other wildcard ("" otherwise, and for an empty text). "<the expression's indexable
// form> starting with" it, added beside the like, holds for every row the like finds: the rows stay the same, and
// an index on the expression finds them.
QString PrefixoDoPadrao(const QString& padrao);
// An order term that the engine sorts by rather than walking an index in order: the expression's own values, so
// the same order. Once a condition finds a few rows through one index, walking another over the whole table to
// hand them back in order costs more than sorting those few.
QString OrdemPorOrdenacao(const QString& expressao);

// True when the condition holds only comparisons of the given columns ("ALIAS.COLUNA" or "COLUNA", upper case)
// with literals or with each other, each begun by "and" or "or", with not and parentheses: what the windows'
// filter builders write. Sub-queries, functions, comments and separators never pass; an empty text passes.
bool CondicaoSomenteColunas(const QString& condicao, const QSet<QString>& colunas);
