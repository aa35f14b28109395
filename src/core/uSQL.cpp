// SQL literals and the statement text of traces.
#include "core/uSQL.h"
#include <QRegularExpression>
#include "core/uSQLTrace.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <QMetaType>
#include <QVariant>
#include <cmath>
#include <QByteArray>
#include <QChar>
#include <QLatin1String>
#include <QList>
#include <QSet>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// ---------------------------------------------------------------- SQL literals

QString StrToSQL(const QString& texto)
{
    QString t = texto;
    // Doubling keeps an inner quote from ending the literal: D'Avila becomes 'D''Avila'. An empty
    // text gives '', not null.
    t.replace('\'', "''");
    return '\'' + t + '\'';
}

QString ValueToSQL(double valor)
{
    // Infinity and NaN have no SQL literal, so they are written as 0.
    if (!std::isfinite(valor))
        return "0";
    // a whole number is written as one (the common case: quantities, codes, zeros)
    if (std::abs(valor) < 1e15 && valor == std::trunc(valor))
        return QString::number(qint64(valor));
    // fixed notation, never an exponent, no trailing zeros; the point whatever the locale
    QString s = QString::number(valor, 'f', 10);
    // 12.5 is first "12.5000000000", then loses its zeros and stays "12.5"; 1e15, too large for
    // the whole-number path, ends as "1000000000000000." and loses the point too. The test for a
    // point keeps the zeros of a whole number from being cut.
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    // A negative value too small for ten decimals would keep only its sign, so it is written as
    // plain zero.
    if (s == "-0")
        s = "0";
    return s;
}

QString DateToSQL(const QDate& data, int dialeto)
{
    // An invalid date becomes the bare word null, which suits an assigned or inserted value; after
    // "=" in a condition it would match no row.
    if (!data.isValid())
        return "null";
    // 5 March 2024 gives '03/05/2024', month first; in dialect 3 the cast makes the type explicit,
    // and any other dialect gets the quoted text alone.
    const QString literal = '\'' + data.toString("MM/dd/yyyy") + '\'';
    if (dialeto == 3)
        return "cast(" + literal + " as TIMESTAMP)";
    return literal;
}

QString DateToSQL(const QDate& data)
{
    return DateToSQL(data, iDialetoDB);
}

// ---------------------------------------------------------------- statement text for traces

namespace {

// Matches part of the name in any case, so a parameter or field called NovaSenha is masked as
// well. Both trace texts rely on this test.
bool NomeDeSenha(const QString& nome)
{
    const QString n = nome.toUpper();
    return n.contains("SENHA") || n.contains("PASSWORD") || n.contains("PWD");
}

// For trace text only: fractions of a second are dropped and a blob is shown by its size, so the
// result is not always a statement that can be run again.
QString LiteralDoValor(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return "null";
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        return v.toString();
    case QMetaType::Double: case QMetaType::Float:
        return ValueToSQL(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    case QMetaType::QDate:
        // A date without time is written with its first moment of the day, so it reads like a date
        // and time in the trace.
        return '\'' + v.toDate().startOfDay().toString("MM/dd/yyyy hh:mm:ss") + '\'';
    case QMetaType::QDateTime:
        return '\'' + v.toDateTime().toString("MM/dd/yyyy hh:mm:ss") + '\'';
    case QMetaType::QTime:
        return '\'' + v.toTime().toString("hh:mm:ss") + '\'';
    case QMetaType::QByteArray:
        return QString("<blob %1 bytes>").arg(v.toByteArray().size());
    default:
        return StrToSQL(v.toString());
    }
}

bool TraceLigado(bool forcar) { return forcar || bDetectarErroSQL || bGravaLog; }

} // namespace

// Walks the statement once, copying quoted texts and line comments whole and replacing each :name
// outside them. With tracing off it returns the statement untouched, before looking at any
// parameter.
QString GetSQLtextComParametros(db::Query& query, bool forcar)
{
    const QString sql = query.SQLText();
    if (!TraceLigado(forcar))
        return sql;
    db::Params& params = query.GetParams();
    auto literal = [&](const QString& nome) -> QString {
        db::Param* p = params.FindParam(nome);
        // A name the query does not know stays as it was written, colon included.
        if (!p)
            return ':' + nome;
        return NomeDeSenha(nome) ? QString("'****'") : LiteralDoValor(p->Value);
    };
    // parameters outside quotes and comments become their literals
    QString r;
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == '\'' || c == '"') {
            // A doubled quote inside a text needs no case of its own: 'a''b' is copied as two
            // neighbouring texts, 'a' and 'b'. A quote that never closes takes the rest of the
            // statement.
            const int f = sql.indexOf(c, i + 1);
            const int fim = f < 0 ? n : f + 1;
            r += sql.mid(i, fim - i);
            i = fim;
        } else if (c == '-' && i + 1 < n && sql.at(i + 1) == '-') {
            const int f = sql.indexOf('\n', i);
            // Stops before the line break, which the next turn copies as an ordinary character.
            const int fim = f < 0 ? n : f;
            r += sql.mid(i, fim - i);
            i = fim;
        } else if (c == ':' && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == '_')) {
            int j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == '_' || sql.at(j) == '$'))
                ++j;
            // The literal goes to the result and the scan continues in the source after the name,
            // so a value that itself contains ":X" is not replaced again.
            r += literal(sql.mid(i + 1, j - i - 1));
            i = j;
        } else {
            r += c;
            ++i;
        }
    }
    // The trailer lists every parameter the query holds, including those that do not appear in the
    // text.
    r += "\n-- [Parametros]:";
    for (int i = 0; i < params.Count(); ++i) {
        const db::Param& p = params[i];
        r += "\n-- " + p.Name + " = " + (NomeDeSenha(p.Name) ? QString("'****'") : LiteralDoValor(p.Value));
    }
    return r;
}

void TraceSQL(const TraceScope& t, db::Query& query)
{
    // The text is built only when the log is on; having tested that, it forces the literals in.
    if (bGravaLog)
        t(GetSQLtextComParametros(query, true));
}

QString GetSQLtextComFields(db::DataSet& dataset, bool forcar)
{
    // Unlike the parameter version, this one answers an empty text when tracing is off.
    if (!TraceLigado(forcar))
        return {};
    QString r;
    if (auto* q = dynamic_cast<db::Query*>(&dataset))
        r = q->SQLText();
    else
        r = dataset.Name;
    r += "\n-- [Fields]:";
    // A closed dataset has no current row, so only its statement or name and the heading are
    // returned.
    if (!dataset.Active())
        return r;
    for (int i = 0; i < dataset.FieldCount(); ++i) {
        const db::Field& f = dataset.Fields(i);
        // The mask replaces the value before its length is taken, so a password field shows size 4
        // and not its real length.
        const QString valor = NomeDeSenha(f.FieldName) ? QString("****") : f.AsString();
        // Name and value go in through one two-argument call, so a "%4" inside the field name is
        // not taken for a place to fill.
        r += QString("\n-- %1;%2;%3 = %4").arg(valor.size()).arg(f.Size).arg(f.FieldName, StrToSQL(valor));
    }
    return r;
}

namespace {

// The words of a condition: names (a dotted alias.column is one), quoted texts, numbers and operators.
struct PalavraCondicao {
    // Quoted texts keep their own type so that 'AND' in quotes cannot pass for the keyword.
    enum Tipo { Nome, Texto, Numero, Simbolo } tipo;
    QString texto;
};

// Splits the condition into words for LeitorCondicao and answers false at the first character that
// starts none, such as a semicolon, a double quote or the dashes of a comment. On false, r may
// hold the words read so far.
bool SepararCondicao(const QString& s, QList<PalavraCondicao>& r)
{
    const int n = int(s.size());
    auto nome = [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; };
    for (int i = 0; i < n;) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == '\'') {
            QString t;
            int j = i + 1;
            for (;; ++j) {
                // A text that never closes refuses the whole condition.
                if (j >= n)
                    return false;
                if (s.at(j) == '\'') {
                    // Two quotes in a row are one quote of the text: 'D''Avila' yields D'Avila.
                    if (j + 1 < n && s.at(j + 1) == '\'') {
                        t += '\'';
                        ++j;
                        continue;
                    }
                    break;
                }
                t += s.at(j);
            }
            r.append({PalavraCondicao::Texto, t});
            i = j + 1;
        } else if (c.isDigit() || (c == '-' && i + 1 < n && s.at(i + 1).isDigit())) {
            // A minus directly before a digit belongs to the number, so A-5 splits into the name A
            // and the number -5, which the reader refuses for want of an operator.
            int j = i + 1;
            while (j < n && (s.at(j).isDigit() || s.at(j) == '.'))
                ++j;
            // A number running into a letter, as in 12AB, is refused rather than split in two
            // words.
            if (j < n && nome(s.at(j)))
                return false;
            r.append({PalavraCondicao::Numero, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == '_') {
            int j = i;
            // A dot joins only when a name character follows, so A.CODIGO is one word while "A."
            // is refused at its dot. Names are stored in upper case, which is why the allowed
            // columns must come in upper case.
            while (j < n && (nome(s.at(j)) || (s.at(j) == '.' && j + 1 < n && nome(s.at(j + 1)) && j > i)))
                ++j;
            r.append({PalavraCondicao::Nome, s.mid(i, j - i).toUpper()});
            i = j;
        } else {
            // Two-character operators come before their first characters; otherwise "<=" would be
            // read as "<" and "=".
            static const char* const simbolos[] = {"<>", "!=", "<=", ">=", "^=", "=", "<", ">", "(", ")", ","};
            bool achou = false;
            for (const char* sb : simbolos) {
                const QString t = QString::fromLatin1(sb);
                if (s.mid(i, t.size()) == t) {
                    r.append({PalavraCondicao::Simbolo, t});
                    i += int(t.size());
                    achou = true;
                    break;
                }
            }
            if (!achou)
                return false;
        }
    }
    return true;
}

// Reads the words from left to right, each method moving i_ past what it accepts. There is no
// going back after a refusal: a false travels up to Tudo and ends the reading. The words and
// columns are held by reference and must outlive the reader.
class LeitorCondicao {
public:
    LeitorCondicao(const QList<PalavraCondicao>& p, const QSet<QString>& colunas) : p_(p), colunas_(colunas) {}

    bool Tudo()
    {
        // Each round needs a connector and then an expression, so "and A = 1 or B = 2" passes and
        // "A = 1" alone does not. No words at all means no rounds, hence true.
        while (i_ < p_.size())
            if (!Conector() || !Expressao())
                return false;
        return true;
    }

private:
    bool Palavra(const char* w)
    {
        // Advances only on a match, so callers can try one word after another, or call it for an
        // optional word and ignore the answer.
        if (i_ < p_.size() && p_[i_].tipo != PalavraCondicao::Texto && p_[i_].texto == QLatin1String(w)) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Conector() { return Palavra("AND") || Palavra("OR"); }
    bool Operando()
    {
        if (i_ >= p_.size())
            return false;
        const PalavraCondicao& w = p_[i_++];
        // A name counts as a value only if it is NULL or an allowed column; a function name or a
        // select is therefore refused here.
        return w.tipo == PalavraCondicao::Texto || w.tipo == PalavraCondicao::Numero ||
               (w.tipo == PalavraCondicao::Nome && (w.texto == "NULL" || colunas_.contains(w.texto)));
    }
    bool Expressao()
    {
        while (Palavra("NOT")) {}
        if (Palavra("(")) {
            // Inside parentheses the first expression takes no connector, unlike at the top level:
            // "and (A = 1 or B = 2)".
            if (!Expressao())
                return false;
            while (Conector())
                if (!Expressao())
                    return false;
            return Palavra(")");
        }
        return Comparacao();
    }
    // A comparison starts with a column: a comparison of two literals has no place in a filter.
    bool Comparacao()
    {
        if (i_ >= p_.size() || p_[i_].tipo != PalavraCondicao::Nome || !colunas_.contains(p_[i_].texto))
            return false;
        ++i_;
        for (const char* op : {"=", "<>", "!=", "<=", ">=", "^=", "<", ">"})
            if (Palavra(op))
                return Operando();
        if (Palavra("IS")) {
            Palavra("NOT");
            return Palavra("NULL");
        }
        // The optional NOT is taken after the plain operators were tried, so "A not like 'X%'"
        // passes and "A not = 1" is refused.
        Palavra("NOT");
        if (Palavra("LIKE") || Palavra("CONTAINING"))
            return Operando();
        if (Palavra("STARTING")) {
            Palavra("WITH");
            return Operando();
        }
        // BETWEEN consumes its own AND here; left to the callers, it would be read as the
        // connector of a new expression.
        if (Palavra("BETWEEN"))
            return Operando() && Palavra("AND") && Operando();
        if (Palavra("IN")) {
            // At least one value is required, so "A in ()" is refused, and a sub-query fails at
            // its first word.
            if (!Palavra("(") || !Operando())
                return false;
            while (Palavra(","))
                if (!Operando())
                    return false;
            return Palavra(")");
        }
        return false;
    }

    const QList<PalavraCondicao>& p_;
    const QSet<QString>& colunas_;
    qsizetype i_ = 0;
};

} // namespace

// Splitting comes first and reading second, and either can refuse. The text itself is not changed,
// so the caller keeps using the condition it passed.
bool CondicaoSomenteColunas(const QString& condicao, const QSet<QString>& colunas)
{
    QList<PalavraCondicao> palavras;
    if (!SepararCondicao(condicao, palavras))
        return false;
    return LeitorCondicao(palavras, colunas).Tudo();
}

QString ExpressaoIndexavel(const QString& expressao)
{
    // A column with at most one alias before it. Its single capture appears twice in the upper
    // pattern, once for each way of writing the parentheses.
    static const QString coluna = QStringLiteral(R"(([A-Za-z_][A-Za-z0-9_$]*(?:\.[A-Za-z_][A-Za-z0-9_$]*)?))");
    static const QString pt = QStringLiteral(R"(\s+collate\s+pt_pt\s*)");
    // upper(COL collate pt_pt), upper((COL collate pt_pt)), upper((COL collate pt_pt) collate pt_pt)
    static const QRegularExpression maiuscula(
        R"(^\s*upper\s*\(\s*(?:\(\s*)" + coluna + pt + R"(\)\s*(?:collate\s+pt_pt\s*)?|)" + coluna + pt + R"()\)\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nua(R"(^\s*\(\s*)" + coluna + pt + R"(\)\s*$)",
                                        QRegularExpression::CaseInsensitiveOption);
    // Capture 1 is filled when the column and its collation have parentheses of their own, capture
    // 2 when they do not; both end in the same form. The column keeps the case it was written in.
    if (const auto m = maiuscula.match(expressao); m.hasMatch())
        return "upper(" + (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)) + " COLLATE PT_PT)";
    if (const auto m = nua.match(expressao); m.hasMatch())
        return m.captured(1);
    return {};
}

QString OrdemPorOrdenacao(const QString& expressao)
{
    // Both arguments are the same, so a null stays null and the order does not change: A.NOME
    // becomes coalesce(A.NOME, A.NOME).
    return "coalesce(" + expressao + ", " + expressao + ")";
}

QString PrefixoDoPadrao(const QString& padrao)
{
    // Only one final "%" is removed, so "ABC%" and "ABC" both give "ABC", while "%ABC%", "A_C%"
    // and "ABC%%" still hold a wildcard and give an empty text, as "%" alone does.
    const QString texto = padrao.endsWith('%') ? padrao.chopped(1) : padrao;
    if (texto.isEmpty() || texto.contains('%') || texto.contains('_'))
        return {};
    return texto;
}
