#pragma once
// The statement of a query as one trace line, with its values written in.
namespace db { class Query; }
class TraceScope;

// GetSQLtextComParametros(query, true) as one line of the scope's trace; composed only while the trace is
// written, so a routine that traces every statement it runs pays nothing for it with the trace off.
void TraceSQL(const TraceScope& t, db::Query& query);
