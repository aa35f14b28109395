// Builders of SQL text on a query's statement. Conditions go into the outer statement (never into a
// sub-select) and typed values are written through the literal builders.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <QChar>
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QStringView>
#include <QTime>
#include <map>
#include <memory>

namespace dm {

namespace {

// The queries kept for reuse, keyed by their exact SQL text and owned by this part, which the data
// module holds. Texts that differ by a single blank get separate queries.
struct ComandosDoModulo : TdmParte {
    std::map<QString, std::unique_ptr<db::Query>> porTexto;
};

} // namespace

// Answers the kept query for this text, creating it on first use, closed and tied to the given
// transaction. A second call with the same text returns the same object and closes it, so a caller
// must finish reading its rows before the text is asked for again. Values belong in parameters:
// literals in the text would add one more kept query for each value.
db::Query& ComandoDoModulo(TdmGlobal& dm, const QString& sql, db::Transaction& tr)
{
    static const QString nome = QStringLiteral("ComandosDoModulo");
    auto* comandos = dm.ParteDe<ComandosDoModulo>(nome);
    if (!comandos) {
        auto nova = std::make_unique<ComandosDoModulo>();
        // The plain pointer is taken before the move, which leaves nova empty.
        comandos = nova.get();
        dm.AdicionarParte(nome, std::move(nova));
    }
    std::unique_ptr<db::Query>& q = comandos->porTexto[sql];
    if (!q) {
        q = std::make_unique<db::Query>(&dm.Database1, &tr, "quComandoModulo");
        q->SetSQLText(sql);
    }
    q->Close();
    // The kept query may still hold the transaction of an earlier call, so it is set on each call,
    // after the close.
    q->SetTransaction(&tr);
    return *q;
}

// Finds a whole word of the outer statement, in any letter case, from `inicio` on, and answers its
// position or -1. Literals, quoted names, comments and anything in parentheses are passed over. In
// "select a from (select b from c where d) where e" the search for WHERE answers 40, the outer
// one. The filter, join, order and column builders below all rely on it to choose where text goes.
int PosicaoPalavraExterna(const QString& sql, const QString& palavra, int inicio)
{
    const int n = int(sql.size()), t = int(palavra.size());
    int nivel = 0;
    // Tells whether position i holds a character of a name. Tested on both sides of a match, it
    // keeps ORDER from being found inside ORDER_ID or MYORDER; positions outside the text count as
    // no letter.
    auto letra = [&](int i) { return i >= 0 && i < n && (sql[i].isLetterOrNumber() || sql[i] == '_' || sql[i] == '$'); };
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // A doubled quote inside a literal needs no case of its own: 'a''b' is passed over as two
        // literals in a row. An unclosed quote ends the scan, and the answer is -1.
        if (c == '\'' || c == '"') {
            const int fim = int(sql.indexOf(c, i + 1));
            i = fim < 0 ? n : fim;
            continue;
        }
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const int fim = int(sql.indexOf('\n', i));
            i = fim < 0 ? n : fim;
            continue;
        }
        if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int fim = int(sql.indexOf("*/", i + 2));
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        if (c == '(') {
            ++nivel;
            continue;
        }
        if (c == ')') {
            --nivel;
            continue;
        }
        // `inicio` is tested only here, after quotes, comments and parentheses were followed from
        // the start of the text. Starting the scan at `inicio` would lose the nesting level and
        // could begin in the middle of a literal.
        if (i < inicio || nivel != 0 || letra(i - 1))
            continue;
        if (i + t <= n && QStringView(sql).mid(i, t).compare(palavra, Qt::CaseInsensitive) == 0 && !letra(i + t))
            return i;
    }
    return -1;
}

} // namespace dm

namespace {

using dm::PosicaoPalavraExterna;

// End of the WHERE part that begins at `inicio`: the outer GROUP, ORDER or PLAN after it, or the end.
int FimDaCondicao(const QString& sql, int inicio)
{
    int fim = int(sql.size());
    // The nearest of these words wins, whatever their order in this list. ROWS and UNION end the
    // condition as well, so in a union only the select that holds `inicio` is covered.
    for (const char* p : {"GROUP", "ORDER", "PLAN", "ROWS", "UNION"}) {
        const int i = PosicaoPalavraExterna(sql, p, inicio);
        if (i >= 0 && i < fim)
            fim = i;
    }
    return fim;
}

// "A = 1 or B = 2" comes back in parentheses, while "(A = 1 or B = 2) and C = 3" stays as it is,
// because its OR is not at the outer level.
QString EntreParentesesSeTemOr(const QString& condicao)
{
    const QString c = condicao.trimmed();
    return PosicaoPalavraExterna(c, "OR") >= 0 ? "(" + c + ")" : c;
}

// Writes the month first: 5 March 2024 with the hour "23:59:59" becomes '03/05/2024 23:59:59', and
// without an hour '03/05/2024'.
QString DataSQL(const QDate& d, const QString& hora = {})
{
    return "'" + d.toString("MM/dd/yyyy") + (hora.isEmpty() ? QString() : " " + hora) + "'";
}

// One digit is enough to count as filled in, so the blank mask "  /  /  " is taken as no date.
bool DataInformada(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// The statement with the condition placed first in the condition of the WHERE at position w.
QString CondicaoAposWhere(const QString& sql, int w, const QString& condicao)
{
    // 5 is the length of WHERE. Blanks aside, "K = 3" put into "where X = 1 or Y = 2 order by Z"
    // gives "where K = 3 and (X = 1 or Y = 2) order by Z".
    const int inicio = w + 5;
    const int fim = FimDaCondicao(sql, inicio);
    const QString anterior = sql.mid(inicio, fim - inicio);
    // "a or b" next to the new condition would change its meaning: keep each side whole
    const bool temOr = PosicaoPalavraExterna(anterior, "OR") >= 0;
    // Trimming the old condition also takes the blank before the next clause, so one is put back
    // unless the condition ends the statement. Without an OR the old text keeps its own blanks.
    const QString resto = temOr ? " (" + anterior.trimmed() + ")" + (fim < sql.size() ? " " : "") : anterior;
    return sql.left(inicio) + " " + EntreParentesesSeTemOr(condicao) + " and " + resto + sql.mid(fim);
}

} // namespace

// Removes the whole condition of the first outer WHERE, not just what AlocaFiltro added, so fixed
// conditions written there go too. In a union the later selects keep theirs. The query is left
// closed when a WHERE was removed, and untouched when there was none.
void TdmGlobal::LimpaFiltro(db::Query& query)
{
    QString sql = query.SQLText();
    const int w = PosicaoPalavraExterna(sql, "WHERE");
    if (w < 0)
        return;
    const int fim = FimDaCondicao(sql, w + 5);
    // the blank that AlocaFiltro put before the WHERE goes with it: clearing and setting a filter again gives
    // the same text (and its statement stays prepared), not one more blank at every load
    int inicio = w;
    // AlocaFiltro turns "select * from A order by B" into "select * from A  where X = 1 order by
    // B", with two blanks before the WHERE. Stepping back over one of them restores the first text
    // exactly.
    while (inicio > 1 && sql[inicio - 1].isSpace() && sql[inicio - 2].isSpace())
        --inicio;
    sql.remove(inicio, fim - inicio);
    query.Close();
    query.SetSQLText(sql);
}

// Adds a condition to the outer statement and leaves the query closed for the caller to open. The
// condition comes without a leading "where" or "and", as both are written here; the " and ..."
// texts that AdicionaFiltro and SQLFiltroFilial answer do not fit as they are. An empty condition
// changes nothing and does not close the query.
void TdmGlobal::AlocaFiltro(const QString& condicao, db::Query& query)
{
    if (condicao.trimmed().isEmpty())
        return;
    QString sql = query.SQLText();
    const int w = PosicaoPalavraExterna(sql, "WHERE");
    if (w >= 0) {
        sql = CondicaoAposWhere(sql, w, condicao);
    } else {
        // GROUP is looked for first because it stands before ORDER when a statement has both, and
        // the new WHERE must precede them.
        int p = PosicaoPalavraExterna(sql, "GROUP");
        if (p < 0)
            p = PosicaoPalavraExterna(sql, "ORDER");
        if (p < 0)
            sql += " where " + condicao.trimmed();
        else
            sql = sql.left(p) + " where " + condicao.trimmed() + " " + sql.mid(p);
    }
    query.Close();
    query.SetSQLText(sql);
}

void TdmGlobal::AlocaFiltroFinal(const QString& condicao, db::Query& query)
{
    if (condicao.trimmed().isEmpty())
        return;
    QString sql = query.SQLText();
    // the last WHERE of the outer statement (a UNION has one per select); a sub-select's never counts
    int w = -1;
    // Each search resumes 5 characters on, past the WHERE just found; from the same position it
    // would find that word again and the loop would not end.
    for (int i = PosicaoPalavraExterna(sql, "WHERE"); i >= 0; i = PosicaoPalavraExterna(sql, "WHERE", i + 5))
        w = i;
    // With no outer WHERE at all, AlocaFiltro writes one, and it also does the closing and the
    // setting of the text.
    if (w < 0) {
        AlocaFiltro(condicao, query);
        return;
    }
    sql = CondicaoAposWhere(sql, w, condicao);
    query.Close();
    query.SetSQLText(sql);
}

// Puts a join after the tables of the outer FROM, ahead of whichever clause follows first. "left
// join B on B.K = A.K" added to "select * from A where X = 1" lands between A and the WHERE.
// Several calls in a row keep their order, so a later join may refer to an earlier one.
void TdmGlobal::AlocaLigacao(const QString& ligacao, db::Query& query)
{
    if (ligacao.trimmed().isEmpty())
        return;
    QString sql = query.SQLText();
    const int from = PosicaoPalavraExterna(sql, "FROM");
    int fim = int(sql.size());
    for (const char* p : {"WHERE", "GROUP", "ORDER", "PLAN", "ROWS", "UNION"}) {
        const int i = PosicaoPalavraExterna(sql, p, from < 0 ? 0 : from);
        if (i >= 0 && i < fim)
            fim = i;
    }
    QString antes = sql.left(fim);
    while (antes.endsWith(' ') || antes.endsWith('\n') || antes.endsWith('\r') || antes.endsWith('\t'))
        antes.chop(1);
    sql = antes + " " + ligacao.trimmed() + " " + sql.mid(fim);
    query.Close();
    query.SetSQLText(sql);
}

// Saves the query's present text as <nome>_Base.sql, then, if <nome>.sql exists and passes the
// checks, puts that file's text in the query and leaves it closed. Whatever stops the replacement,
// the query keeps its own text.
void TdmGlobal::SQLCarregaInstrucaoBase(const QString& nome, db::Query& query)
{
    TraceScope t("[TdmGlobal.SQLCarregaInstrucaoBase]");
    // only the master user's diagnostic run reads or writes statement files; a name is a plain file name
    static const QRegularExpression nomeValido("^[A-Za-z0-9_]+$");
    if (!bDetectarErroSQL || !UsuarioMestre() || !nomeValido.match(nome).hasMatch())
        return;
    const QString pasta = PastaTraces() + "MorSQL/";
    try {
        QDir().mkpath(pasta);
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile base(pasta + nome + "_Base.sql");
        // A base file that cannot be opened does not stop the run; the replacement file is still
        // looked for.
        if (base.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            base.write(query.SQLText().toUtf8());
            base.close();
            base.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        const QFileInfo outro(pasta + nome + ".sql");
        if (!outro.exists())
            return;
        // a file others can change, or one that writes, is never run
        const auto perm = outro.permissions();
        if (perm & (QFile::WriteGroup | QFile::WriteOther)) {
            t(QStringLiteral("Arquivo ignorado (outros usuários podem alterá-lo): ") + outro.filePath());
            return;
        }
        QFile f(outro.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QString texto = QString::fromUtf8(f.readAll()).trimmed();
        // The test is on plain text: a file that begins with a comment is refused, and so is one
        // with a semicolon inside a literal.
        if (!texto.startsWith("select", Qt::CaseInsensitive) || texto.contains(';')) {
            t(QStringLiteral("Arquivo ignorado (não é uma consulta): ") + outro.filePath());
            return;
        }
        query.Close();
        query.SetSQLText(texto);
        t(QStringLiteral("Instrução substituída por ") + outro.filePath());
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("SQLCarregaInstrucaoBase", e, nome);
    }
}

// Replaces or adds the outer ORDER BY, turning table names into the aliases that the query gives
// them: with "from ACEC1101 P", the order "ACEC1101.CODIGO" becomes "P.CODIGO". The order text
// must name at least one column, as an empty one would leave a bare "Order by"; LimpaOrderBy is
// the way to remove an order.
void TdmGlobal::AlocaOrderBy(const QString& ordem, db::Query& query, bool reabrir)
{
    QString sql = query.SQLText();
    // the query's own aliases for the tables named in the order text
    QMap<QString, QString> aliases;
    const int from = PosicaoPalavraExterna(sql, "FROM");
    if (from >= 0) {
        int fim = int(sql.size());
        for (const char* p : {"WHERE", "GROUP", "ORDER", "PLAN"}) {
            const int i = PosicaoPalavraExterna(sql, p, from);
            if (i >= 0 && i < fim)
                fim = i;
        }
        static const QRegularExpression re(R"((?:\bfrom|\bjoin)\s+([A-Za-z0-9_$]+)(?:\s+(?:as\s+)?([A-Za-z0-9_$]+))?)",
                                           QRegularExpression::CaseInsensitiveOption);
        // The word after a table without an alias is captured as if it were one: "from A left join
        // B" gives "left" for A. These words are therefore not accepted as aliases.
        static const QStringList reservadas{"LEFT", "RIGHT", "INNER", "OUTER", "FULL", "CROSS", "JOIN", "ON", "WHERE"};
        auto it = re.globalMatch(sql.mid(from, fim - from));
        while (it.hasNext()) {
            const auto m = it.next();
            const QString alias = m.captured(2);
            // If a table is joined twice, the last alias read replaces the earlier one.
            if (!alias.isEmpty() && !reservadas.contains(alias.toUpper()))
                aliases[m.captured(1).toUpper()] = alias;
        }
    }
    QString colunas = ordem.trimmed();
    static const QRegularExpression nome(R"(\b([A-Za-z0-9_$]+)\.([A-Za-z0-9_$]+))");
    QString convertida;
    int ultimo = 0;
    auto it = nome.globalMatch(colunas);
    while (it.hasNext()) {
        const auto m = it.next();
        convertida += colunas.mid(ultimo, m.capturedStart() - ultimo);
        const QString tabela = m.captured(1).toUpper();
        // A prefix that is not a known table, such as an alias already in use, stays as written,
        // and so do columns without a prefix.
        convertida += aliases.contains(tabela) ? aliases[tabela] + "." + m.captured(2) : m.captured(0);
        ultimo = int(m.capturedEnd());
    }
    convertida += colunas.mid(ultimo);
    // The order may come with or without its own "order by"; the 8 characters are dropped so that
    // the words are not written twice.
    if (convertida.startsWith("order by", Qt::CaseInsensitive))
        convertida = convertida.mid(8).trimmed();
    // Everything from the outer ORDER to the end of the text is replaced, including a clause that
    // stands after it.
    const int o = PosicaoPalavraExterna(sql, "ORDER");
    if (o >= 0)
        sql = sql.left(o) + "Order by " + convertida;
    else
        sql += "\nOrder by " + convertida;
    query.Close();
    query.SetSQLText(sql);
    if (reabrir)
        query.Open();
}

void TdmGlobal::LimpaOrderBy(db::Query& query, bool reabrir)
{
    QString sql = query.SQLText();
    const int o = PosicaoPalavraExterna(sql, "ORDER");
    // The query is closed even if it has no ORDER, so it stays closed unless reabrir is set.
    query.Close();
    if (o >= 0)
        query.SetSQLText(sql.left(o).trimmed());
    if (reabrir)
        query.Open();
}

// Puts the columns at the head of the outer select list and leaves the query closed. Columns
// already there move to later positions, so code or an "order by 1" that counts by position would
// then reach another column.
void TdmGlobal::AlocaSelect(const QString& colunas, db::Query& query)
{
    QString sql = query.SQLText();
    const int s = PosicaoPalavraExterna(sql, "SELECT");
    if (s < 0 || colunas.trimmed().isEmpty())
        return;
    int p = s + 6;
    // Reads the next word delimited by blanks and answers the position just after it; at the end
    // of the text the word comes back empty.
    auto proximaPalavra = [&](int de, QString& palavra) {
        int i = de;
        while (i < sql.size() && sql[i].isSpace())
            ++i;
        int j = i;
        while (j < sql.size() && !sql[j].isSpace())
            ++j;
        palavra = sql.mid(i, j - i);
        return j;
    };
    QString palavra;
    int depois = proximaPalavra(p, palavra);
    // p marks the end of what must stay ahead of the columns, and `depois` the end of the word
    // being examined. Adding "X.A" to "select first 1 CODIGO from ACEC1101" moves p past the 1 and
    // gives "select first 1 X.A, CODIGO from ACEC1101". FIRST is tried before SKIP, the order in
    // which Firebird expects them.
    for (const char* chave : {"FIRST", "SKIP"})
        if (palavra.compare(chave, Qt::CaseInsensitive) == 0) {
            depois = proximaPalavra(depois, palavra);   // the count
            p = depois;
            depois = proximaPalavra(p, palavra);
        }
    if (palavra.compare("DISTINCT", Qt::CaseInsensitive) == 0)
        p = depois;
    int resto = p;
    while (resto < sql.size() && sql[resto].isSpace())
        ++resto;
    sql = sql.left(p) + " " + colunas.trimmed() + ", " + sql.mid(resto);
    query.Close();
    query.SetSQLText(sql);
}

// Answers a condition that starts with " and ", or "" when nothing was filled in, so it can be
// appended to a statement that already has a WHERE. The field type chooses how the values are read
// and written. Operator "F" makes a range whose ends are each optional. `campo` goes in as it
// comes and must be a column name the calling code chose.
QString TdmGlobal::AdicionaFiltro(const QString& campo, const QString& valor1, const QString& valor2,
                                  db::FieldType tipo, const QString& operador)
{
    using db::FieldType;
    const QString op = operador.trimmed().toUpper();
    const QString v1 = valor1.trimmed(), v2 = valor2.trimmed();
    // A lone "%" or "%%" would match any text, so it counts as no value.
    auto vazio = [](const QString& v) { return v.isEmpty() || v == "%" || v == "%%"; };
    QString r;
    switch (tipo) {
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftLargeint: {
        bool ok1 = false, ok2 = false;
        // Text that is not a whole number gives no condition, and neither does 0, which stands for
        // an empty field.
        const qint64 n1 = v1.toLongLong(&ok1), n2 = v2.toLongLong(&ok2);
        if (op == "F") {
            if (ok1 && n1 != 0)
                r += " and " + campo + " >= " + QString::number(n1);
            if (ok2 && n2 != 0)
                r += " and " + campo + " <= " + QString::number(n2);
        } else if (ok1 && n1 != 0) {
            r = " and " + campo + " = " + QString::number(n1);
        }
        break;
    }
    case FieldType::ftFloat:
    case FieldType::ftBCD: {
        // Writes the amount as whole cents divided by 100.00, so no decimal separator depends on
        // the locale: 12.5 becomes (000000001250/100.00) and -12.5 becomes (-000000001250/100.00),
        // with the sign ahead of the padding.
        auto centavos = [](double v) {
            const qint64 c = qint64(std::llround(ArredondaCasas(v, 2) * 100));
            return "(" + (c < 0 ? "-" + QString("%1").arg(-c, 12, 10, QChar('0')) : QString("%1").arg(c, 12, 10, QChar('0'))) +
                   "/100.00)";
        };
        const auto n1 = TextoParaNumero(v1), n2 = TextoParaNumero(v2);
        if (op == "F") {
            if (n1 && *n1 != 0)
                r += " and " + campo + " >= " + centavos(*n1);
            if (n2 && *n2 != 0)
                r += " and " + campo + " <= " + centavos(*n2);
        } else if (n1 && *n1 != 0) {
            r = " and " + campo + " = " + centavos(*n1);
        }
        break;
    }
    case FieldType::ftDate:
    case FieldType::ftDateTime: {
        // a text that is not a date warns and gives no condition at all
        bool invalida = false;
        auto condicao = [&](const QString& v, const QString& comparacao, const QString& hora) {
            if (!DataInformada(v) || invalida)
                return QString();
            // "00/00/00" stands for today. It has to be tested before the conversion, because it
            // is no real date.
            const QDate d = v == "00/00/00" ? QDate::currentDate() : TextoParaData(v);
            if (!d.isValid()) {
                invalida = true;
                return QString();
            }
            return " and " + campo + comparacao + DataSQL(d, hora);
        };
        // The range runs from the first second of the first day to 23:59:59 of the last, so times
        // during the last day are included.
        if (op == "F")
            r = condicao(v1, " >= ", "00:00:00") + condicao(v2, " <= ", "23:59:59");
        else
            r = condicao(v1, " = ", {});
        if (invalida) {
            ::MostraAviso(QStringLiteral("Valor não trata-se de um tipo data"));
            return {};
        }
        break;
    }
    case FieldType::ftTime: {
        // A time is compared for equality whatever the operator, and valor2 is not used.
        if (!DataInformada(v1))
            break;
        const QTime t = QTime::fromString(v1, "hh:mm");
        if (!t.isValid()) {
            ::MostraAviso(QStringLiteral("Valor não trata-se de um tipo data"));
            return {};
        }
        r = " and " + campo + " = " + StrToSQL(t.toString("hh:mm"));
        break;
    }
    default: {
        if (op == "F") {
            if (!vazio(v1))
                r += " and " + campo + " >= " + StrToSQL(v1);
            if (!vazio(v2))
                r += " and " + campo + " <= " + StrToSQL(v2);
            break;
        }
        if (vazio(v1))
            break;
        // "E" reads a null column as '', otherwise rows without a value would drop out of a
        // "different from" filter. "N" keeps the values below valor1.
        if (op == "I")
            r = " and " + campo + " like " + StrToSQL(v1);
        else if (op == "=")
            r = " and " + campo + " = " + StrToSQL(v1);
        else if (op == "E")
            r = " and coalesce(" + campo + ", '') <> " + StrToSQL(v1);
        else if (op == "N")
            r = " and not (" + campo + " >= " + StrToSQL(v1) + ")";
        else if (op == "C")
            r = " and " + campo + " containing " + StrToSQL(v1);
        else if (op == "G") {
            // Each word must appear, in any order: "parafuso aco" asks for a column containing
            // 'parafuso' and also containing 'aco'.
            QStringList partes;
            for (const QString& p : v1.split(' ', Qt::SkipEmptyParts))
                partes << campo + " containing " + StrToSQL(p);
            r = " and (" + partes.join(" and ") + ")";
        } else
            r = " and " + campo + " = " + StrToSQL(v1);
        // Outside "F", valor2 adds an upper limit to the condition made from valor1, except for
        // "N", which is itself an upper limit.
        if (op != "N" && !vazio(v2))
            r += " and " + campo + " <= " + StrToSQL(v2);
        break;
    }
    }
    Log("[AdicionaFiltro]", "Resultado:" + r);
    return r;
}

namespace {

// How one register is tied to branches. The company's mode decides whether the enabling rows or
// the branch column is used; a register without a branch column gets no condition in mode "O".
struct TabelaFilial {
    const char* tabela;
    const char* letra;        // kind of the enabling rows in AUGC02HL ("" = no enabling rows)
    const char* chave;        // key column
    const char* colunaLocal;  // branch column ("" = none)
    bool livreSemHabilitacao; // visible in every branch while it has no enabling row
};

// Registers filtered by their enabling rows ("R", "Q") or their own branch column ("O"), and the documents
// filtered by their branch column ("O", "Q", "E").
const TabelaFilial cadastrosFilial[] = {
    {"ACEC1101", "P", "CODIGO", "PRLOCAL", false},
    {"AUGC0301", "C", "CODIGO_CLIENTE", "LOCAL_EMPRESA", false},
    {"AUGC0501", "F", "FCOD", "FLOCAL", false},
    {"ACXC9001", "X", "CONTA", "LOCAL", false},
    {"AFVC0901", "O", "COD_OP", "", true},
    {"AFVT0101", "T", "CODIGO", "", true},
};
const std::pair<const char*, const char*> documentosFilial[] = {
    {"ACEM1401", "LOCAL_DOC"}, {"ACEM14IT", "MELOCAL"},      {"AVEC8501", "VELOCAL"},
    {"ACOC8001", "LOCAL_PEDIDO"}, {"ACPC6001", "PGLOCAL"},   {"ACRC5001", "CODIGO_FILIAL"},
    {"ADEC01DE", "DELOCAL"},   {"ACXM9201", "LOCAL"},        {"AGPC10OP", "OPLOCAL"},
};

} // namespace

// Answers the branch condition for a table, starting with " and ", or "" when the table is in
// neither list or the mode does not cover it. For ACEC1101 with alias PD in mode "O", it compares
// PD.PRLOCAL with the current branch.
QString TdmGlobal::SQLFiltroFilial(const QString& tabela, const QString& alias)
{
    const QString modo = ParamEmpresa("UGFILTRAFILIAL").trimmed().toUpper();
    const QString t = tabela.trimmed().toUpper();
    // Registers fall back to the table name, because the key is used inside a sub-select and must
    // point to the outer table.
    const QString prefixo = alias.trimmed().isEmpty() ? tabela.trimmed() : alias.trimmed();
    const QString filial = StrToSQL(FilialAtual());
    QString r;
    for (const TabelaFilial& c : cadastrosFilial) {
        if (t != c.tabela)
            continue;
        if (modo == "R" || modo == "Q") {
            const QString chave = prefixo + "." + c.chave;
            r = " and " + filial + " in (Select HL.hllocal from augc02hl HL where HL.hlid = " + StrToSQL(c.letra) +
                " and HL.hlchave = " + chave + " )";
            // mid(5) drops the leading " and " so that the test can go inside parentheses with its
            // alternative; without them the "or" would loosen the caller's other conditions.
            if (c.livreSemHabilitacao)
                r = " and (" + r.mid(5) + " or not exists (Select HL.hllocal from augc02hl HL where HL.hlid = " +
                    StrToSQL(c.letra) + " and HL.hlchave = " + chave + " ))";
        } else if (modo == "O" && *c.colunaLocal) {
            r = " and " + prefixo + "." + c.colunaLocal + " = " + filial;
        }
    }
    // "R" filters only registers and "E" only documents. "Q" does both, with enabling rows for
    // registers, and "O" does both by branch column. No table is in both lists; one that was would
    // have its register condition replaced here.
    if (modo == "O" || modo == "Q" || modo == "E")
        for (const auto& [doc, coluna] : documentosFilial)
            if (t == doc)
                r = " and " + (alias.trimmed().isEmpty() ? QString() : alias.trimmed() + ".") + coluna + " = " + filial;
    Log("[SQLFiltroFilial]", "Resultado:" + r);
    return r;
}

// Reads the extra columns recorded for the table in AUGC90CY, adds each to the select list and
// creates its field. A failure to read that list leaves the query as it was.
void TdmGlobal::AdicionaFieldDraveCreatorAlias(db::Query& query, const QString& tabela, const QString& alias)
{
    TraceScope t("[TdmGlobal.AdicionaFieldDraveCreatorAlias]");
    db::Query cy(&Database1, &IBTransaction1, "quDraveCreator");
    try {
        cy.SetSQLText("select CYNOMEFISICO, CYNOME, CYMASCARA from AUGC90CY where CYTABELA = :TABELA and CYID = 'C'");
        cy.ParamByName("TABELA").SetAsString(tabela.trimmed().toUpper());
        cy.Open();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AdicionaFieldDraveCreatorAlias", e);
        return;
    }
    const QString prefixo = alias.trimmed().isEmpty() ? tabela.trimmed() : alias.trimmed();
    for (cy.First(); !cy.Eof(); cy.Next()) {
        const QString coluna = cy.FieldByName("CYNOMEFISICO").AsString().trimmed();
        try {
            // A column that already has a field is skipped, so it is not selected twice.
            if (coluna.isEmpty() || ExisteTField(coluna, query))
                continue;
            // the name read from the table goes into the select list: only a real column of the table may
            if (!VerificaExistenciaTabelaCampo(tabela, coluna)) {
                Log("[TdmGlobal.AdicionaFieldDraveCreatorAlias]", "Coluna inexistente ignorada: " + coluna);
                continue;
            }
            // AlocaSelect closes the query and writes at the head of the list, so the columns end
            // up in the reverse order of the rows read. Opening the query again is left to the
            // caller.
            AlocaSelect(prefixo + "." + coluna, query);
            CriarTField(coluna, tabela, cy.FieldByName("CYNOME").AsString(), cy.FieldByName("CYMASCARA").AsString(),
                        query);
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The try is inside the loop so that a failure is reported with its column and, once
            // the handler returns, the remaining columns are still processed.
            TratarExcecaoBanco("AdicionaFieldDraveCreatorAlias", e, coluna);
        }
    }
}

// Collects the columns that really exist as upper-case "ALIAS.COLUMN" names, such as "PD.CODIGO",
// plus the bare names when semAlias is set. A table unknown to the database adds nothing.
QSet<QString> TdmGlobal::ColunasDasTabelas(const QList<std::pair<QString, QString>>& aliasTabela, bool semAlias)
{
    QSet<QString> r;
    db::Query q(&Database1, &IBTransaction1, "quColunasDasTabelas");
    q.SetSQLText("select rdb$field_name from rdb$relation_fields where rdb$relation_name = :TABELA");
    for (const auto& [alias, tabela] : aliasTabela) {
        q.Close();
        q.ParamByName("TABELA").SetAsString(tabela.trimmed().toUpper());
        q.Open();
        for (; !q.Eof(); q.Next()) {
            // Firebird pads its system names with blanks, so they are trimmed before being
            // compared as text.
            const QString coluna = q.Fields(0).AsString().trimmed().toUpper();
            r.insert(alias.trimmed().toUpper() + "." + coluna);
            if (semAlias)
                r.insert(coluna);
        }
    }
    q.Close();
    return r;
}

void TdmGlobal::InsereSPACEM14MCSP(const QString& produto, const QString& documento, const QString& serie,
                                   const QString& cliente, const QString& operacao, const QString& filial, int tipo,
                                   bool limpar, const QString& filtro)
{
    TraceScope t("[TdmGlobal.InsereSPACEM14MCSP]");
    // the procedure appends the filter to its statement as text: only column comparisons may travel in it
    if (filtro.size() > 1000)
        throw db::EDatabaseError(QStringLiteral("O filtro da inclusão de produtos passa de 1.000 caracteres."));
    // The filter is checked before anything is deleted, so a refused one leaves the user's rows as
    // they were. PD, PX and FX are the table aliases it may use.
    if (!CondicaoSomenteColunas(filtro, ColunasDasTabelas({{"PD", "ACEC1101"}, {"PX", "ACEC11PD"},
                                                           {"FX", "ACEC11PX"}})))
        throw db::EDatabaseError(QStringLiteral("O filtro da inclusão de produtos não é válido: use apenas "
                                                "comparações das colunas do produto e das faixas de preço."));
    if (limpar)
        ExecutaNaQuery("InsereSPACEM14MCSP", "delete from ACEM14MCSP where MCUSUARIO = :USUARIO", spOutros,
                       {IbUserName.toUpper()});   // only the user's own rows
    if (bDetectarErroSQL)
        ::MostraAviso(filtro);
    // The delete above may have used this same query, so it is closed and given its new text
    // before the parameters are bound.
    spOutros.Close();
    spOutros.SetSQLText("execute procedure SPACEM14MCSP_INSERE(:I_PRCODIGO, :I_ITDOCUMETO, :I_ITSERIE, :I_ITMELOCAL, "
                        ":I_ITCOD_CLI, :I_ITCOD_OP, :I_TIPO, :I_FILTRO)");
    spOutros.ParamByName("I_PRCODIGO").SetAsString(produto);
    spOutros.ParamByName("I_ITDOCUMETO").SetAsString(documento);
    spOutros.ParamByName("I_ITSERIE").SetAsString(serie);
    spOutros.ParamByName("I_ITMELOCAL").SetAsString(filial);
    spOutros.ParamByName("I_ITCOD_CLI").SetAsString(cliente);
    spOutros.ParamByName("I_ITCOD_OP").SetAsString(operacao);
    spOutros.ParamByName("I_TIPO").SetAsInteger(tipo);
    spOutros.ParamByName("I_FILTRO").SetAsString(filtro);
    spOutros.ExecSQL();
    // Reached only if the procedure ran without throwing.
    ConfirmaRetendo();
    spOutros.Close();
}
