/*
 * Turns the state of the generic search window into a select statement, a matching count statement
 * and one list of bound values. MontaSQLPesquisa writes the select list first, then a body of
 * from, joins and conditions that both statements share, and last the order. Montador produces the
 * conditions from typed texts and appends to the result's parameter list as it goes, so a
 * placeholder's number is its position in that list. SQLComValores relies on the same numbering to
 * write the values back as literals for display. The order line must come after all conditions,
 * because it depends on whether one of them added an indexed prefix.
 */
#include "search/uPesquisaGeralSQL.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <QChar>
#include <QMetaType>
#include <QStringLiteral>

namespace {

// Besides blank text, this recognises edit masks left unfilled ("  /  /  " trims to "/  /", "  :
// " to ":") and patterns made of wildcards alone, which ComCuringas gives for an empty text.
bool SemValor(const QString& v)
{
    const QString t = v.trimmed();
    return t.isEmpty() || t == "/  /" || t == ":" || t == "%" || t == "%%";
}

// The text up to " as " (case-insensitive), or the whole text.
QString AntesDoAs(const QString& campo)
{
    const int i = int(campo.indexOf(" as ", 0, Qt::CaseInsensitive));
    return i < 0 ? campo : campo.left(i);
}

// Holds a reference to the caller's parameter list, so that list must outlive the builder. One
// builder has to serve a whole statement, as both the numbering and the index flag accumulate over
// its calls.
class Montador {
public:
    explicit Montador(QList<QPair<QString, QVariant>>& p) : parametros_(p) {}
    QString Param(const QVariant& valor)
    {
        // The first value becomes P1 at index 0, the second P2 at index 1. Removing or reordering
        // entries afterwards would make SQLComValores show the wrong values.
        const QString nome = "P" + QString::number(parametros_.size() + 1);
        parametros_.append({nome, valor});
        return ":" + nome;
    }
    // A text bound for a comparison with a column of `tamanho` characters: a longer text is cast to its own
    // length, so that the server compares it (finding what it finds) instead of refusing it as too long.
    QString ParamTexto(const QString& valor, int tamanho)
    {
        const QString p = Param(valor);
        // With tamanho 10, a 12-character text gives "cast(:P1 as varchar(12))", while one of 10
        // or fewer gives plain ":P1". A size of 0 never casts.
        return tamanho > 0 && valor.size() > tamanho ? "cast(" + p + " as varchar(" + QString::number(valor.size()) + "))"
                                                     : p;
    }
    // The condition of the operators "I" (like for text, equality otherwise), "C" (containing) and "G" (every
    // word contained), with the value bound; "" when nothing applies. `tamanho`: the text column's size, 0 unknown.
    QString Filtro(const QString& campo, const QString& valor, db::FieldType tipo, char operador, int tamanho = 0)
    {
        using db::FieldType;
        const QString v = valor.trimmed();
        switch (tipo) {
        case FieldType::ftSmallint:
        case FieldType::ftInteger:
        case FieldType::ftLargeint: {
            bool ok = false;
            const qint64 n = v.toLongLong(&ok);
            // "12" gives " and campo = :P1". Zero, text that is not a number and values beyond 64
            // bits add no condition and bind nothing, so a search for 0 does not filter.
            return ok && n != 0 ? " and " + campo + " = " + Param(n) : QString();
        }
        case FieldType::ftFloat:
        case FieldType::ftBCD: {
            const auto n = TextoParaNumero(v);
            return n && *n != 0 ? " and " + campo + " = " + Param(*n) : QString();
        }
        case FieldType::ftDate:
        case FieldType::ftDateTime: {
            // A mask without digits counts as not filled in and is passed over silently; the
            // notice below is only for text that has digits but is no date.
            if (!std::any_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); }))
                return {};
            // "00/00/00" is a shorthand for today's date.
            const QDate d = v == "00/00/00" ? QDate::currentDate() : TextoParaData(v);
            if (!d.isValid()) {
                MostraAviso(QStringLiteral("Valor não trata-se de um tipo data"));
                return {};
            }
            return " and " + campo + " = " + Param(d);
        }
        case FieldType::ftTime: {
            if (!std::any_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); }))
                return {};
            const QTime t = QTime::fromString(v, "hh:mm");
            if (!t.isValid()) {
                MostraAviso(QStringLiteral("Valor não trata-se de um tipo data"));
                return {};
            }
            // The hour is bound as text such as "08:30", not as a time value, so SQLComValores
            // writes it through its text branch.
            return " and " + campo + " = " + Param(t.toString("hh:mm"));
        }
        default:
            break;
        }
        // Text types arrive here from the switch. A pattern of bare wildcards must stop here, or
        // it would become a like that drops rows with a null column.
        if (SemValor(v))
            return {};
        if (operador == 'C')
            return " and " + campo + " containing " + ParamTexto(v, tamanho);
        if (operador == 'G') {
            QStringList partes;
            for (const QString& p : v.split(' ', Qt::SkipEmptyParts))
                partes << campo + " containing " + ParamTexto(p, tamanho);
            // "JOSE SILVA" on campo gives " and (campo containing :P1 and campo containing :P2)":
            // the words may stand in any order. The check above ensures at least one word, so the
            // parentheses are never empty.
            return " and (" + partes.join(" and ") + ")";
        }
        // beside the like, the same comparison in the form an index of the expression takes: the text the values
        // begin with, so the rows stay those of the like
        QString r = " and " + campo + " like " + ParamTexto(v, tamanho);
        const QString indexavel = ExpressaoIndexavel(campo), prefixo = PrefixoDoPadrao(v);
        if (!indexavel.isEmpty() && !prefixo.isEmpty()) {
            r += " and " + indexavel + " starting with " + ParamTexto(prefixo, tamanho);
            porIndice_ = true;
        }
        return r;
    }
    // A prefix condition went in that an index of its expression answers.
    bool PorIndice() const { return porIndice_; }

private:
    QList<QPair<QString, QVariant>>& parametros_;
    // Once set it stays set, whichever field caused it; MontaSQLPesquisa reads it after the last
    // condition.
    bool porIndice_ = false;
};

db::FieldType TipoDaLetra(QChar letra)
{
    switch (letra.toLatin1()) {
    case 'D': return db::FieldType::ftDate;
    case 'H': return db::FieldType::ftTime;
    case 'I': return db::FieldType::ftInteger;
    case 'N': return db::FieldType::ftFloat;
    default: return db::FieldType::ftString;
    }
}

// Fixed-length and memo columns are searched like plain strings; the caller passes ftString to
// Filtro for all three.
bool TipoTexto(db::FieldType t)
{
    return t == db::FieldType::ftString || t == db::FieldType::ftFixedChar || t == db::FieldType::ftMemo;
}

// The typed text with the match mode's wildcards: alone at the full length, PRE at one short, else both.
QString ComCuringas(const QString& v, int tamanho, const QString& pre, const QString& pos)
{
    // With tamanho 5 and both wildcards "%", "ABCDE" stays as it is, "ABCD" becomes "%ABCD" and
    // "ABC" becomes "%ABC%". The wildcards thus never push a text that fits past the column's
    // size.
    if (v.size() == tamanho)
        return v;
    if (v.size() == tamanho - 1)
        return pre + v;
    return pre + v + pos;
}

} // namespace

bool LocalizaCampoArray(const QString& nome, const QStringList& campos)
{
    const QString n = nome.trimmed().toUpper();
    for (const QString& c : campos) {
        const int i = int(c.indexOf(" as ", 0, Qt::CaseInsensitive));
        const QString nomeCampo = (i < 0 ? c : c.mid(i + 4)).trimmed().toUpper();
        if (nomeCampo == n)
            return true;
    }
    return false;
}

QString SQLComValores(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    // The greedy digits read ":P12" as parameter 12, never as parameter 1 followed by a 2. The
    // text is walked once, so a value that itself contains ":P2" is not replaced again.
    static const QRegularExpression re(R"(:P(\d+)\b)");
    QString r;
    int ultimo = 0;
    auto it = re.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        r += sql.mid(ultimo, m.capturedStart() - ultimo);
        const int i = m.captured(1).toInt() - 1;
        // A number outside the list gives an empty variant, which the default branch writes as an
        // empty text.
        const QVariant v = i >= 0 && i < parametros.size() ? parametros[i].second : QVariant();
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int: r += QString::number(v.toLongLong()); break;
        case QMetaType::Double: r += QString::number(v.toDouble(), 'f', 2); break;
        case QMetaType::QDate: r += StrToSQL(v.toDate().toString("MM/dd/yyyy")); break;
        default: r += StrToSQL(v.toString()); break;
        }
        ultimo = int(m.capturedEnd());
    }
    return r + sql.mid(ultimo);
}

QStringList TSQLPesquisa::LinhasComValores() const
{
    QStringList r;
    // Each line gets the full list, since the numbers run through the whole statement and do not
    // restart per line.
    for (const QString& l : linhas)
        r << SQLComValores(l, parametros);
    return r;
}

TSQLPesquisa MontaSQLPesquisa(const TEstadoPesquisa& e)
{
    TSQLPesquisa r;
    Montador m(r.parametros);
    const QString alias = e.PesqApelido.trimmed().isEmpty() ? e.PesqNomeTabela : e.PesqApelido;
    const QString sep = e.creator ? "_" : "";
    // A grouping in the final fragment changes three things: fields keep their own text without a
    // generated alias, the table's full column list is left out, and the order names its
    // expression unchanged.
    const bool agrupa = e.sSQLFinal.toUpper().contains("GROUP BY");
    QString pre, pos;
    // In the containing mode these wildcards reach only the alternative field, because the text
    // search fields then use "containing", which needs none.
    switch (e.onde) {
    case mpComecando: pos = "%"; break;
    case mpContendo: pre = pos = "%"; break;
    case mpTerminando: pre = "%"; break;
    case mpPorPalavra: break;
    }
    const QString primeiro = e.Campos.value(0);

    // steps 1-5: the select list; the items are joined so that the last one never keeps a ", "
    QStringList itens;
    QList<bool> semApelido;
    for (const QString& f : e.Campos) {
        // A field with " in " is no column but the right side of a condition; the loop over the
        // typed values puts the bound value in front of it.
        if (f.toLower().contains(" in "))
            continue;
        const QString fu = f.toUpper();
        if (fu.contains("SUBSTRING") || fu.contains("COLLATE ") || agrupa) {
            itens << f;
            semApelido << true;
        } else {
            // "cli.nome" becomes "cli.nome as cli_nome_" when creator is set, and "cli.nome as
            // clinome" otherwise.
            itens << f + " as " + QString(f).replace(".", sep) + sep;
            semApelido << false;
        }
    }
    r.linhas << "select";
    for (int i = 0; i < itens.size(); ++i)
        r.linhas << itens[i] + (i < itens.size() - 1 ? ", " : (semApelido[i] ? " " : ""));
    for (const QString& g : e.CamposGrade) {
        if (g.trimmed().isEmpty() || g.startsWith("V_", Qt::CaseInsensitive) || LocalizaCampoArray(g, e.Campos))
            continue;
        if (g.trimmed().compare("NSPOSICIONAMENTO", Qt::CaseInsensitive) == 0)
            r.linhas << ", COALESCE(" + g + ", '') as NSPOSICIONAMENTO";
        else
            r.linhas << ", " + g;
    }
    // Inserted as it stands after finished columns, so the text has to bring its own leading
    // comma.
    if (!e.sCamposAdicionaisSQL.trimmed().isEmpty())
        r.linhas << e.sCamposAdicionaisSQL;
    if (e.creator && !agrupa)
        r.linhas << ", " + alias + ".*";

    // steps 6-14: from, joins and conditions, shared with the count
    QStringList corpo;
    corpo << "from " + e.PesqNomeTabelaApelido;
    corpo << e.Ligacoes;
    // Every later condition starts with "and", so a where must exist by then. A blank condition
    // gets the default one, a text starting with "and " is attached to it, and any other text must
    // carry its own where.
    const QString cond = e.sInstrucaoSQLObrigatoria;
    const QString padrao = "where (" + primeiro + " is not null)";
    if (cond.trimmed().isEmpty())
        corpo << padrao;
    else if (cond.trimmed().startsWith("and ", Qt::CaseInsensitive))
        corpo << padrao + cond;   // what stays of a condition whose inactive piece was dropped
    else
        corpo << cond;
    // Both kinds are split by the same column. A row whose fusituacao is null satisfies neither
    // comparison and shows up in neither search.
    if (e.tipo == tpFolFuncionario)
        corpo << " and (fusituacao <> " + StrToSQL("C") + ")";
    else if (e.tipo == tpFolCandidato)
        corpo << " and (fusituacao = " + StrToSQL("C") + ")";
    if (e.tipo == tpCliente)
        corpo << e.restricaoVendedor;

    const bool temAlternativo = e.campoAlternativo >= 0 && e.campoAlternativo < e.CamposTabela.size() &&
                                !e.textoAlternativo.isEmpty() && e.textoAlternativo != "  /  /  " &&
                                e.textoAlternativo != "  :  ";
    bool pulaAlternativo = false;
    if (e.tipo == tpContatoVisita && temAlternativo &&
        e.CamposTabela[e.campoAlternativo].rotulo.compare("Ano Visita", Qt::CaseInsensitive) == 0) {
        // Set even when the year turns out blank or invalid, so that the general branch below does
        // not compare the typed year with the column as well.
        pulaAlternativo = true;
        const QString ano = e.textoAlternativo.trimmed();
        static const QRegularExpression anoValido(R"(^(\d{2}|\d{4})$)");
        if (!SemValor(ano)) {
            if (!anoValido.match(ano).hasMatch()) {
                MostraAviso(QStringLiteral("Valor não trata-se de um tipo data"));
            } else {
                // "24" becomes 2024 and gives the range from 1 January to 31 December 2024, both
                // days included.
                int a = ano.toInt();
                if (ano.size() == 2)
                    a += 2000;
                corpo << " and vis.data_visita >= " + m.Param(QDate(a, 1, 1)) + " and vis.data_visita <= " +
                             m.Param(QDate(a, 12, 31));
            }
        }
    }
    if (temAlternativo && !pulaAlternativo) {
        const TCampoCatalogo& c = e.CamposTabela[e.campoAlternativo];
        const bool texto = TipoTexto(c.tipo);
        const QString coluna = texto ? " upper (" + alias + "." + c.nome + " COLLATE PT_PT )" : "(" + alias + "." + c.nome + ")";
        QString v = e.textoAlternativo.toUpper();
        if (texto)
            v = ComCuringas(v, c.tamanho, pre, pos);
        // Filtro may answer an empty text here; such lines are removed before the body is used.
        corpo << m.Filtro(coluna, v, texto ? db::FieldType::ftString : c.tipo, 'I', c.tamanho);
    }
    for (int i = 0; i < e.Campos.size(); ++i) {
        const QString valor = e.valores.value(i);
        if (SemValor(valor))
            continue;
        const QString x = AntesDoAs(e.Campos[i]) + (e.Campos[i].contains(" as ", Qt::CaseInsensitive) ? " " : "");
        // Campos, Tipos, Tamanhos and valores run in parallel by index. value() gives an empty
        // text or 0 past the end, so a shorter list means no condition or no size limit rather
        // than a failure.
        const QString letra = e.Tipos.value(i);
        const QChar t = letra.isEmpty() ? QChar() : letra[0];
        QString linha;
        if (x.toLower().contains(" in ")) {
            linha = " and " + m.Param(valor) + " " + x;
        } else if (t == 'S') {
            const QString v = valor.toUpper();
            const int tamanho = e.Tamanhos.value(i);
            if (e.onde == mpContendo) {
                linha = m.Filtro("(" + x + ")", v, db::FieldType::ftString, 'C', tamanho);
            } else if (e.onde == mpPorPalavra) {
                linha = m.Filtro("(" + x + ")", v, db::FieldType::ftString, 'G', tamanho);
            } else {
                // a column that is not text takes the collation only through a cast
                const QString coluna = e.camposNaoTexto.contains(e.Campos[i].toUpper())
                                           ? "upper(cast(" + x + " as varchar(" +
                                                 QString::number(std::max(tamanho, 30)) + ")) COLLATE PT_PT)"
                                           : "upper(" + x + " COLLATE PT_PT)";
                // Must equal the width in the cast above: with tamanho 6 the column is compared as
                // varchar(30), so a text is cast only beyond 30 characters.
                const int largura = e.camposNaoTexto.contains(e.Campos[i].toUpper()) ? std::max(tamanho, 30) : tamanho;
                linha = m.Filtro(coluna, ComCuringas(v.trimmed(), tamanho, pre, pos), db::FieldType::ftString, 'I', largura);
            }
        } else if (t == 'D' || t == 'H' || t == 'I' || t == 'N') {
            // The match mode has no effect on these types, which are compared for equality. A
            // field with any other letter adds no condition.
            linha = m.Filtro(x, valor, TipoDaLetra(t), 'I');
        }
        if (!linha.isEmpty())
            corpo << linha;
    }
    if (!e.sSQLTemporario.trimmed().isEmpty())
        corpo << e.sSQLTemporario;
    // Goes after all conditions, since a "group by" cannot be followed by further "and" pieces.
    if (!e.sSQLFinal.trimmed().isEmpty())
        corpo << e.sSQLFinal;
    corpo.removeAll(QString());
    r.linhas << corpo;

    // step 15: the order, by the expression of a field that carries its own alias
    const QString ordem = AntesDoAs(e.Campos.value(e.ordem)).trimmed();
    // (sorted, not walked in index order, when a prefix found the rows through an index; not under a grouping,
    // whose order names the grouped expressions as they are)
    if (!e.Campos.value(e.ordem).startsWith(" in ", Qt::CaseInsensitive) && !ordem.isEmpty())
        r.linhas << "Order by " + (m.PorIndice() && !agrupa ? OrdemPorOrdenacao(ordem) : ordem);

    // the count: the rows of the statement itself, under a constant select list
    r.linhasContagem << "select count(*) as tot from (select 1 as UM";
    // The same body carries the same placeholders, so one parameter list serves both statements.
    // With a grouping, the inner select gives one row per group and the count is the number of
    // groups.
    r.linhasContagem << corpo;
    r.linhasContagem << ") Contagem";
    return r;
}
