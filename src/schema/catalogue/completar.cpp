/*
 * Brings a table up to its definition whether or not it exists yet, and counts rows for callers. A
 * missing table is only created; an existing one also gets its description, columns, grants,
 * indexes and stamp trigger, in that order.
 */
#include "completar.h"
#include "schema/Esquema.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <QString>
#include <QStringList>

namespace schema {

// Grants::None gives an empty script, Public one line, and any other value three lines.
QString ScriptConcessoes(const TableDef& def)
{
    const QString t = QString(def.name).toUpper();
    auto para = [&](const char* quem) { return "GRANT ALL ON " + t + " TO " + quem + ";"; };
    if (def.grants == Grants::None)
        return {};
    if (def.grants == Grants::Public)
        return para("PUBLIC");
    return para("PUBLIC") + "\n" + para("SYSDBA") + "\n" + para("SYSTEMUSER");
}

void CriarCompletando(Esquema& e, const TableDef& def)
{
    const QString tabela = QString(def.name).toUpper();
    Rastro r(e, def.creator ? QString(def.creator) : "CriarTabela" + tabela);
    // Must be asked before Criar, after which the answer would no longer tell a new table from an
    // old one.
    const bool existia = e.VerificaExistenciaTabelaCampo(tabela, {});
    e.Criar(def);
    if (!existia)
        return;
    // Key columns are left as the table has them: "CODIGO, SEQUENCIA" becomes two trimmed names
    // that the column loop skips.
    QStringList chave;
    for (const QString& c : QString(def.primaryKey.columns).split(',', Qt::SkipEmptyParts))
        chave << c.trimmed().toUpper();
    if (*def.description)
        e.CriarDescriptionCampoTabela(tabela, {}, def.description);
    for (const auto& c : def.columns)
        if (!chave.contains(QString(c.name).toUpper()))
            e.CriarCampoTabela(tabela, QString(c.name) + " " + c.type, c.description);
    if (const QString g = ScriptConcessoes(def); !g.isEmpty())
        e.ExecutaScriptSQL(g);
    for (const auto& i : def.indexes)
        e.CriarIndexTabela(tabela, i.name, i.columns, i.flags & Index::Descending, i.flags & Index::Computed,
                           i.flags & Index::Unique);
    // Commits the added columns before the trigger is created.
    e.CommitRetaining();
    if (def.stamp == StampTrigger::Yes)
        e.CriarTriggerRegInsUp(tabela);
}

// An empty condicao counts the whole table; otherwise it is the text after WHERE.
int ContarLinhas(Esquema& e, const QString& tabela, const QString& condicao)
{
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("SELECT COUNT(*) FROM " + tabela + (condicao.isEmpty() ? QString() : " WHERE " + condicao));
        if (!e.Ctx().IBTransaction1->InTransaction())
            e.Ctx().IBTransaction1->StartTransaction();
        q.Open();
        const int n = q.Eof() ? 0 : q.Fields(0).AsInteger();
        q.Close();
        return n;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("CarregaNumero", &ex, "COUNT(*) " + tabela);
        // A failed query also answers 0, so 0 does not prove that the table is empty.
        return 0;
    }
}

} // namespace schema
