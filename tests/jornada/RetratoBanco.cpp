/*
 * Reads the user tables of a database into rows of text and explains how two such pictures differ.
 * Retrata takes the column list from the system tables, drops time-of-day columns and normalises
 * the values, so that equal data gives equal text. DiferencaDeRetratos then needs three pictures:
 * the start tells which keys are new, the new keys of the retried run are renamed to those of the
 * clean run, and the rows are compared as sorted lists. Names and values share one index
 * throughout, which both functions depend on.
 */
#include "RetratoBanco.h"
#include "platform/db/db.h"
#include "support/TestDatabase.h"
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <set>

namespace test {

namespace {

// Keeps a null apart from an empty string in the comparison, and lets the key search skip nulls.
const QString nulo = QStringLiteral("<null>");

// Firebird's field types: TIMESTAMP (35) keeps its day only, TIME (13) is left out, the rest as text.
enum class Tipo { Texto, Numero, Hora, Momento };

// Types not listed are compared as the text the field gives, so a new type needs a case only if
// that text varies between runs.
Tipo TipoDoCampo(int tipo)
{
    switch (tipo) {
    case 13: return Tipo::Hora;
    case 35: return Tipo::Momento;
    case 7: case 8: case 10: case 16: case 27: return Tipo::Numero;
    default: return Tipo::Texto;
    }
}

// Puts generated keys in the order they were drawn: 9 comes before 10, where text order would put
// "10" first. Equal numbers written differently, such as "07" and "7", fall back to text order so
// that they still have a fixed place.
bool MenorValor(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB && x != y)
        return x < y;
    return a < b;
}

// An empty set of indexes means the whole row, not an empty one; callers use this for a row that
// has no partner to differ from.
QString Linha(const QStringList& colunas, const QStringList& valores, const QSet<int>& so = {})
{
    QStringList partes;
    for (int i = 0; i < colunas.size(); ++i)
        if (so.isEmpty() || so.contains(i))
            partes << colunas[i] + "=" + valores.value(i);
    return partes.join(", ");
}

// A time of day written as text ("19:15", "19:15:02") is a time stamp as well.
QString Texto(const QString& v)
{
    // The pattern is anchored at both ends, so a time inside a longer sentence is left as it is.
    static const QRegularExpression hora(QStringLiteral("^[0-2][0-9]:[0-5][0-9](:[0-5][0-9](\\.[0-9]+)?)?$"));
    return hora.match(v).hasMatch() ? QStringLiteral("<hora>") : v;
}

} // namespace

RetratoBanco Retrata(const QString& arquivo, const QStringList& fora)
{
    RetratoBanco r;
    db::Database banco;
    banco.DatabaseName = arquivo;
    banco.Params = EmbeddedParams();
    banco.Open();
    db::Transaction t(&banco);
    // Reads committed rows without waiting on other transactions. A commit made between two table
    // reads would show only in the later one, so the action must be finished before the picture is
    // taken.
    t.Params = {"read", "read_committed", "rec_version", "nowait"};
    t.StartTransaction();
    std::map<QString, std::vector<std::pair<QString, Tipo>>> campos;
    {
        db::Query q(&banco, &t);
        // Names are trimmed because the system tables pad them with blanks. Views are left out, as
        // their rows would repeat those of the tables.
        q.SetSQLText("select trim(r.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE from RDB$RELATIONS r "
                     "join RDB$RELATION_FIELDS rf on rf.RDB$RELATION_NAME = r.RDB$RELATION_NAME join RDB$FIELDS f on "
                     "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and "
                     "r.RDB$VIEW_BLR is null order by 1, rf.RDB$FIELD_POSITION");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString coluna = q.Fields(1).AsString();
            // the stamp triggers' columns say when a row was written, as a time stamp does
            const bool carimbo = coluna.startsWith("UGINSERIDO") || coluna.startsWith("UGMODIFICADO");
            // Marking a stamp column as Hora is what removes it: both loops below skip that type.
            if (!fora.contains(q.Fields(0).AsString()))
                campos[q.Fields(0).AsString()].emplace_back(coluna, carimbo ? Tipo::Hora : TipoDoCampo(q.Fields(2).AsInteger()));
        }
    }
    for (const auto& [tabela, lista] : campos) {
        db::Query q(&banco, &t);
        q.SetSQLText("select * from \"" + tabela + "\"");
        q.Open();
        QStringList& nomes = r.colunas[tabela];
        for (const auto& [nome, tipo] : lista)
            if (tipo != Tipo::Hora)
                nomes << nome;
        // Indexing creates the entry even for a table without rows, so the lookups with at() in
        // the comparison find every table that has columns.
        std::vector<QStringList>& linhas = r.linhas[tabela];
        for (; !q.Eof(); q.Next()) {
            QStringList valores;
            for (const auto& [nome, tipo] : lista) {
                // The same skip as for the names above; without it the values would shift against
                // their columns.
                if (tipo == Tipo::Hora)
                    continue;
                // Fetched by name, so the column order of the select does not matter. A number
                // such as 12.50 becomes "12.5", and a time stamp is cut to its date, like
                // "2024-05-03".
                const db::Field& f = q.FieldByName(nome);
                if (f.IsNull())
                    valores << nulo;
                else if (tipo == Tipo::Momento)
                    valores << f.AsDateTime().date().toString(Qt::ISODate);
                else if (tipo == Tipo::Numero)
                    valores << QString::number(f.AsFloat(), 'g', 15);
                else
                    valores << Texto(f.AsString());
            }
            linhas.push_back(valores);
        }
    }
    t.Commit();
    banco.Close();
    return r;
}

QString DiferencaDeRetratos(const RetratoBanco& inicio, const RetratoBanco& repetida, const RetratoBanco& limpa,
                            const QStringList& chaves)
{
    QStringList problemas;
    // the values of a key name in every table of a picture
    auto valores = [](const RetratoBanco& r, const QString& chave) {
        // A set, because one key usually appears in several tables and must count once when the
        // runs are paired.
        std::set<QString> v;
        for (const auto& [tabela, colunas] : r.colunas) {
            const int i = int(colunas.indexOf(chave));
            if (i < 0)
                continue;
            for (const QStringList& l : r.linhas.at(tabela))
                if (l[i] != nulo)
                    v.insert(l[i]);
        }
        return v;
    };
    std::map<QString, std::map<QString, QString>> mapa;   // key name -> retried value -> clean value
    for (const QString& chave : chaves) {
        const std::set<QString> antes = valores(inicio, chave);
        auto novos = [&](const RetratoBanco& r) {
            std::vector<QString> n;
            for (const QString& v : valores(r, chave))
                if (!antes.count(v))
                    n.push_back(v);
            std::sort(n.begin(), n.end(), MenorValor);
            return n;
        };
        const std::vector<QString> r = novos(repetida), l = novos(limpa);
        // Without equal counts there is no telling which key matches which. The key stays out of
        // the map, so its raw values are compared below and may show up as row differences too.
        if (r.size() != l.size()) {
            problemas << QString("chave %1: %2 valores novos na repetição, %3 na execução limpa")
                             .arg(chave)
                             .arg(r.size())
                             .arg(l.size());
            continue;
        }
        // If the start holds keys up to 5, the retried run adds 7 and 8 and the clean run 6 and 7,
        // then 7 maps to 6 and 8 to 7. A gap left by a failed attempt is thus no difference.
        for (size_t i = 0; i < r.size(); ++i)
            mapa[chave][r[i]] = l[i];
    }
    // The union of both runs, so a table present in only one of them is reported rather than
    // passed over.
    std::set<QString> tabelas;
    for (const auto& [t, c] : repetida.colunas)
        tabelas.insert(t);
    for (const auto& [t, c] : limpa.colunas)
        tabelas.insert(t);
    for (const QString& tabela : tabelas) {
        const auto cr = repetida.colunas.find(tabela), cl = limpa.colunas.find(tabela);
        if (cr == repetida.colunas.end() || cl == limpa.colunas.end() || cr->second != cl->second) {
            problemas << "tabela " + tabela + ": colunas diferentes";
            continue;
        }
        const QStringList& colunas = cr->second;
        // Copies, since the rows are rewritten and sorted while the pictures stay constant.
        std::vector<QStringList> r = repetida.linhas.at(tabela), l = limpa.linhas.at(tabela);
        // the audit rows name the document a key numbers ("Pedido de Devolução nº:2"): that number paired as well
        const bool auditoria = tabela.compare("ARQLOG", Qt::CaseInsensitive) == 0;
        for (QStringList& linha : r)
            for (int i = 0; i < colunas.size(); ++i) {
                if (const auto m = mapa.find(colunas[i]); m != mapa.end()) {
                    // Values that were already there at the start are not in the map and stay
                    // unchanged.
                    if (const auto v = m->second.find(linha[i]); v != m->second.end())
                        linha[i] = v->second;
                } else if (auditoria && (colunas[i] == "ACAO" || colunas[i] == "OBSERVACAO")) {
                    // The number must follow "nº" and must not be followed by another digit: with
                    // 2 mapped to 1, "nº:2" becomes "nº:1" while "nº:25" is kept.
                    for (const auto& [chave, pares] : mapa)
                        for (const auto& [de, para] : pares)
                            if (de != para)
                                linha[i].replace(QRegularExpression(QString::fromUtf8("(nº:? ?)") +
                                                                    QRegularExpression::escape(de) + "(?![0-9])"),
                                                 "\\1" + para);
                }
            }
        // Sorting comes after the renaming, which can change a row's place. It makes the order of
        // fetching irrelevant, and the set differences below require it.
        std::sort(r.begin(), r.end());
        std::sort(l.begin(), l.end());
        if (r == l)
            continue;
        std::vector<QStringList> soR, soL;
        // Duplicates are counted: a row found twice in one run and once in the other is left over
        // once.
        std::set_difference(r.begin(), r.end(), l.begin(), l.end(), std::back_inserter(soR));
        std::set_difference(l.begin(), l.end(), r.begin(), r.end(), std::back_inserter(soL));
        // One leftover on each side is taken as the same row with changed values, so only the
        // differing columns are shown.
        if (soR.size() == 1 && soL.size() == 1) {
            QSet<int> diferentes;
            for (int i = 0; i < colunas.size(); ++i)
                if (soR[0].value(i) != soL[0].value(i))
                    diferentes.insert(i);
            problemas << "tabela " + tabela + ": na repetição " + Linha(colunas, soR[0], diferentes) +
                             "; na execução limpa " + Linha(colunas, soL[0], diferentes);
            continue;
        }
        QString p = QString("tabela %1: %2 linhas só na repetição, %3 só na execução limpa")
                        .arg(tabela)
                        .arg(soR.size())
                        .arg(soL.size());
        // the rows paired in order, each pair by the columns that differ
        for (size_t i = 0; i < std::min<size_t>(std::max(soR.size(), soL.size()), 3); ++i) {
            // The counts above are complete, but at most three pairs are printed. With 5 rows on
            // one side and 2 on the other, the third line has no partner, its set stays empty and
            // the row is printed with all its columns, cut at 600 characters.
            QSet<int> diferentes;
            if (i < soR.size() && i < soL.size())
                for (int k = 0; k < colunas.size(); ++k)
                    if (soR[i].value(k) != soL[i].value(k))
                        diferentes.insert(k);
            if (i < soR.size())
                p += "\n    só na repetição: " + Linha(colunas, soR[i], diferentes).left(600);
            if (i < soL.size())
                p += "\n    só na limpa: " + Linha(colunas, soL[i], diferentes).left(600);
        }
        problemas << p;
    }
    return problemas.join("\n  ");
}

} // namespace test
