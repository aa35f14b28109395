/*
 * Cuts a script into statements and runs them in order on one transaction. Split cuts the text at
 * the terminator in force, and ExecuteScript prepares and runs the pieces, except the script
 * commands that it handles or skips itself. Commands are recognised on a copy without comments,
 * while the server receives the statement with its comments. FailedStatement and StatementsRun are
 * reset at the start of a run and describe the last one.
 */
#include "Script.h"
#include "Database.h"
#include "Errors.h"
#include "Statement.h"
#include "Transaction.h"
#include <QRegularExpression>
#include <ibase.h>
#include <memory>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace db {

Script::Script(Database* database, Transaction* transaction) : DatabaseRef(database), TransactionRef(transaction) {}

namespace {

// The statement without its comments, for recognising script commands.
QString StripComments(const QString& s)
{
    QString out;
    const int n = int(s.size());
    for (int i = 0; i < n;) {
        if (int j = fb::SkipQuotedOrComment(s, i); j >= 0) {
            if (s[i] == '\'' || s[i] == '"')
                out += QStringView(s).mid(i, j - i);
            else
                out += ' ';
            i = j;
        } else {
            out += s[i++];
        }
    }
    return out.trimmed();
}

const QRegularExpression setTerm(R"(^SET\s+TERM\s+(\S+)$)", QRegularExpression::CaseInsensitiveOption);

} // namespace

QStringList Script::Split(const QString& text, const QString& terminator)
{
    QStringList statements;
    QString term = terminator.isEmpty() ? QString(";") : terminator;
    QString current;
    const int n = int(text.size());
    auto finish = [&] {
        // With ";" in force, "SET TERM ^ ;" arrives here as "SET TERM ^": "^" takes over and the
        // command itself is not returned. A piece holding only blanks or comments is dropped.
        const QString bare = StripComments(current);
        if (auto m = setTerm.match(bare); m.hasMatch())
            term = m.captured(1);
        else if (!bare.isEmpty())
            statements.append(current.trimmed());
        current.clear();
    };
    for (int i = 0; i < n;) {
        if (int j = fb::SkipQuotedOrComment(text, i); j >= 0) {
            current += QStringView(text).mid(i, j - i);
            i = j;
        } else if (QStringView(text).mid(i).startsWith(term, Qt::CaseInsensitive)) {
            finish();
            i += int(term.size());
        } else {
            current += text[i++];
        }
    }
    // The last statement may come without a terminator.
    finish();
    return statements;
}

void Script::ExecuteScript(const QString& text)
{
    FailedStatement.clear();
    StatementsRun = 0;
    if (!DatabaseRef)
        throw EDatabaseError("Database not assigned");
    Transaction* tr = TransactionRef ? TransactionRef : DatabaseRef->DefaultTransaction;
    std::unique_ptr<Transaction> own;
    if (!tr) {
        // This temporary transaction lives only until the end of the call.
        own = std::make_unique<Transaction>(DatabaseRef, "trScript");
        tr = own.get();
    }
    // Only a transaction that was idle on entry is ended by the code after the loop or in the
    // handler; one already active stays open for its owner.
    const bool started = !tr->InTransaction();
    // Matching commands are not sent to the server, yet they still reach OnStatement and count in
    // StatementsRun.
    static const QRegularExpression isqlOnly(
        R"(^SET\s+(NAMES|SQL\s+DIALECT|ECHO|LIST|STATS|PLAN|PLANONLY|BAIL|HEADING|COUNT|WARNINGS|TIME|BLOBDISPLAY|WIDTH)\b)",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression autoDdl(R"(^SET\s+AUTODDL\s+(ON|OFF)$)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commit(R"(^COMMIT(\s+WORK)?$)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollback(R"(^ROLLBACK(\s+WORK)?$)", QRegularExpression::CaseInsensitiveOption);

    const QStringList statements = Split(text, Terminator);
    fb::Statement stmt(*DatabaseRef);
    try {
        for (const QString& statement : statements) {
            FailedStatement = statement;
            if (OnStatement)
                OnStatement(statement);
            const QString bare = StripComments(statement);
            if (auto m = autoDdl.match(bare); m.hasMatch()) {
                AutoDDL = m.captured(1).compare("ON", Qt::CaseInsensitive) == 0;
            } else if (commit.match(bare).hasMatch()) {
                if (tr->InTransaction())
                    tr->Commit();
            } else if (rollback.match(bare).hasMatch()) {
                if (tr->InTransaction())
                    tr->Rollback();
            } else if (!isqlOnly.match(bare).hasMatch()) {
                // Parameter parsing is off so that a ":name" inside a procedure or trigger body
                // reaches the server unchanged.
                stmt.Prepare(*tr, statement, false);
                if (stmt.IsSelect()) {
                    // A select is opened to run it, but no row is fetched.
                    stmt.OpenCursor(*tr);
                    stmt.CloseCursor();
                } else {
                    stmt.Execute(*tr);
                }
                const bool ddl = stmt.Type() == isc_info_sql_stmt_ddl;
                stmt.Free();
                if (ddl && AutoDDL)
                    tr->CommitRetaining();
            }
            ++StatementsRun;
        }
    } catch (...) {
        stmt.Free();
        if (started && tr->InTransaction())
            tr->Rollback();
        throw;
    }
    // Cleared before the final commit, so if that commit throws, no statement is named as failed.
    FailedStatement.clear();
    if (started && tr->InTransaction())
        tr->Commit();
}

} // namespace db
