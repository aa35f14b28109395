/*
 * Building blocks for schema upgrade steps, run on the transaction IBTransaction1 of the Esquema
 * passed in. Reads go through Dado, which Numero and ChavePrimaria turn into a count or a name;
 * changes made as SQL text go through Script, which commits each statement at once. Database
 * errors are reported and come back as false, an empty value or -1, so callers test results
 * instead of catching. The column conversions count the rows first and change nothing when the
 * count fails or finds a row that does not fit.
 */
#include "Apoio.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <utility>
#include <vector>

namespace schema::passos {

// Any answer other than Sim counts as absent.
bool Existe(Esquema& e, const QString& tabela, const QString& campo)
{
    return e.ExisteCampo(tabela, campo) == Existencia::Sim;
}

bool ExistemTodas(Esquema& e, const QString& tabela, const QStringList& campos)
{
    for (const QString& c : campos)
        if (!Existe(e, tabela, c))
            return false;
    return true;
}

// The server checks a new key or a NOT NULL against the rows when the work is committed: a refusal there is
// reported like the statement's own and the work undone.
bool Script(Esquema& e, const QString& sql)
{
    if (!e.ExecutaScriptSQL(sql))
        return false;
    try {
        e.CommitRetaining();
        return true;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("ExecutaScriptSQL", &ex, sql);
        // A rollback that fails too must not escape, since callers expect false and not an
        // exception.
        try {
            if (e.Ctx().IBTransaction1->InTransaction())
                e.Ctx().IBTransaction1->RollbackRetaining();
        } catch (...) {
        }
        e.DescartarCatalogo();
        return false;
    }
}

// Gives the first column of the first row. No row and a failed query both give an invalid
// QVariant. A transaction started here stays open for the caller.
QVariant Dado(Esquema& e, const QString& sql)
{
    try {
        db::Transaction* t = e.Ctx().IBTransaction1;
        if (!t->InTransaction())
            t->StartTransaction();
        db::Query q(e.Ctx().Database1, t);
        q.SetSQLText(sql);
        q.Open();
        QVariant v;
        if (!q.Eof())
            v = q.Fields(0).AsVariant();
        q.Close();
        return v;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("CarregaDado", &ex, sql);
        return {};
    }
}

// -1 stands for a failed query, no row or a value that is no integer, so a test for "!= 0" also
// stops on failure.
int Numero(Esquema& e, const QString& sql)
{
    const QVariant v = Dado(e, sql);
    bool ok = false;
    const int n = v.toInt(&ok);
    return v.isValid() && ok ? n : -1;
}

// Empty when the table has no primary key or the query fails. The catalogue pads names with
// blanks, hence the trim.
QString ChavePrimaria(Esquema& e, const QString& tabela)
{
    return Dado(e, "select first 1 rdb$constraint_name from rdb$relation_constraints where rdb$relation_name = "
                       + StrToSQL(tabela.trimmed().toUpper()) + " and rdb$constraint_type = 'PRIMARY KEY'")
        .toString()
        .trimmed();
}

// A column of a table that does not exist (made by a later step, or of an older layout) is not added.
void AplicarColunas(Esquema& e, const std::vector<ColunaPasso>& colunas)
{
    // table by table, in the order each first appears; each table's columns in their own order
    std::vector<QString> ordem;
    // The map sorts by name, so ordem keeps the order of first appearance: A.x, B.y, A.z gives A
    // with x and z, then B with y.
    std::map<QString, std::vector<std::pair<QString, QString>>> porTabela;
    for (const auto& c : colunas) {
        auto& lista = porTabela[c.tabela];
        if (lista.empty())
            ordem.push_back(c.tabela);
        lista.emplace_back(c.definicao, c.descricao);
    }
    for (const QString& tabela : ordem) {
        if (e.ExisteTabela(tabela) == Existencia::Nao) {
            for (const auto& [definicao, descricao] : porTabela[tabela])
                e.Log("CriarCampoTabela", QString("Tabela %1 não existe; %2 não foi criado.").arg(tabela, definicao));
            continue;
        }
        e.CriarCamposTabela(tabela, porTabela[tabela]);
    }
}

// True only when the column is NOT NULL at the end. The catalogue query compares both names as
// given, so pass them as the catalogue spells them.
bool TornarObrigatorio(Esquema& e, const QString& tabela, const QString& campo, const QString& rotina)
{
    const int nulos = Numero(e, "select count(*) from " + tabela + " where " + campo + " is null");
    if (nulos != 0) {
        e.TratarExcecaoBanco(rotina, nullptr,
                             QString("%1.%2 tem %3 linha(s) sem valor; a chave não foi criada.")
                                 .arg(tabela, campo).arg(nulos));
        return false;
    }
    if (Numero(e, "select count(*) from rdb$relation_fields where rdb$relation_name = " + StrToSQL(tabela)
                      + " and rdb$field_name = " + StrToSQL(campo) + " and rdb$null_flag = 1") == 1)
        return true;
    // The check of the new constraint also reads the rows' older versions, which a transaction kept open by
    // commit-retaining holds back (they still carry the null): end it first.
    try {
        db::Transaction* t = e.Ctx().IBTransaction1;
        // A full commit, not a retaining one: it also makes permanent whatever the caller left
        // pending.
        if (t->InTransaction())
            t->Commit();
        t->StartTransaction();
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco(rotina, &ex);
        return false;
    }
    return Script(e, "ALTER TABLE " + tabela + " ALTER " + campo + " SET NOT NULL");
}

// Converts by way of a second text column: copy, drop, recreate as INTEGER, cast back. Each Script
// commits, so the text is in temporaria before the original column goes.
void TextoParaInteiro(Esquema& e, const QString& tabela, const QString& campo, const QString& temporaria,
                      const QString& rotina, const QString& aviso)
{
    if (!Existe(e, tabela, campo) || e.VerificaTipoCampo(tabela, campo) == 8)
        return;
    const QString t = tabela, c = campo, w = temporaria;
    // Null and blank texts pass and end as null; " 42 " becomes 42, while "12a" stops the
    // conversion.
    const int invalidos = Numero(e, QString("select count(*) from %1 where trim(coalesce(%2, '')) <> '' "
                                            "and trim(%2) not similar to '[-]?[0-9]+'").arg(t, c));
    // Nine characters reach at most 999999999, which fits an INTEGER; a text of ten, sign
    // included, is refused even if its value would fit.
    const int longos = Numero(e, QString("select count(*) from %1 where char_length(trim(%2)) > 9").arg(t, c));
    if (invalidos != 0 || longos != 0) {
        e.TratarExcecaoBanco(rotina, nullptr, aviso);
        e.MostraAviso(aviso);
        return;
    }
    // The copy is made only along with the column; a temporaria already there is used with the
    // values it holds.
    if (!Existe(e, t, w)) {
        e.CriarCampoTabela(t, w + " VARCHAR(20)");
        if (!Script(e, QString("UPDATE %1 SET %2 = %3").arg(t, w, c))
            || Numero(e, QString("select count(*) from %1 where %2 is not null and %3 is null").arg(t, c, w)) != 0)
            return;
    }
    if (!Script(e, QString("ALTER TABLE %1 DROP %2").arg(t, c)))
        return;
    e.CriarCampoTabela(t, c + " INTEGER");
    // The text copy is dropped only once every non-blank text has its number; otherwise it stays
    // with the original values.
    if (Script(e, QString("UPDATE %1 SET %2 = CAST(TRIM(%3) AS INTEGER) WHERE TRIM(COALESCE(%3, '')) <> ''").arg(t, c, w))
        && Numero(e, QString("select count(*) from %1 where trim(coalesce(%2, '')) <> '' and %3 is null").arg(t, w, c)) == 0)
        Script(e, QString("ALTER TABLE %1 DROP %2").arg(t, w));
}

} // namespace schema::passos
