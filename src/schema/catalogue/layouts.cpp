#include "layouts.h"
#include "schema/Esquema.h"
#include "platform/db/Query.h"
#include <exception>
#include <QString>
#include <QStringList>

namespace schema {

static QString Trabalho(const TableDef& def) { return QString(def.name).toUpper() + "_ANT"; }

int ContarLinhas(Esquema& e, const QString& tabela)
{
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("SELECT COUNT(*) AS TOT FROM " + tabela);
        q.Open();
        const int n = q.FieldByName("TOT").AsInteger();
        q.Close();
        return n;
    } catch (const std::exception& x) {
        e.TratarExcecaoBanco("ContarLinhas", &x, tabela);
        return -1;
    }
}

static QStringList Nomes(const TableDef& def)
{
    QStringList r;
    for (const auto& c : def.columns)
        r << QString(c.name).toUpper();
    return r;
}

// Copies every row of the work table into the new table; drops the work table once all are there.
static bool Devolver(Esquema& e, const TableDef& def)
{
    const QString tabela = QString(def.name).toUpper(), trabalho = Trabalho(def);
    const QString colunas = Nomes(def).join(", ");
    const int guardadas = ContarLinhas(e, trabalho);
    if (ContarLinhas(e, tabela) == 0 && guardadas > 0) {
        e.ExecutaSQL("INSERT INTO " + tabela + " (" + colunas + ") SELECT " + colunas + " FROM " + trabalho);
        e.CommitRetaining();
    }
    if (guardadas >= 0 && ContarLinhas(e, tabela) == guardadas) {
        e.RemoverTabela(trabalho);
        return true;
    }
    e.MostraAviso("As linhas anteriores de " + tabela + " estão guardadas em " + trabalho
                  + " e não puderam ser copiadas para o novo layout.");
    return false;
}

void RetomarLayout(Esquema& e, const TableDef& def)
{
    if (e.ExisteTabela(Trabalho(def)) == Existencia::Sim)
        Devolver(e, def);
}

bool SubstituirLayout(Esquema& e, const TableDef& def, const OrigemColuna& origem)
{
    const QString tabela = QString(def.name).toUpper(), trabalho = Trabalho(def);
    Rastro r(e, "SubstituirLayout");

    // A work table left by a run that stopped before the drop holds a stale copy: the old table still has them.
    e.RemoverTabela(trabalho);
    QStringList linhas, destino, fonte;
    for (const auto& c : def.columns) {
        linhas << "  " + QString(c.name).toUpper() + " " + e.Dialeto(c.type);
        const QString expr = origem(QString(c.name).toUpper());
        if (!expr.isEmpty()) {
            destino << QString(c.name).toUpper();
            fonte << expr;
        }
    }
    const int antes = ContarLinhas(e, tabela);
    bool copiou = antes >= 0 && e.ExecutaScriptSQL("CREATE TABLE " + trabalho + " (\n" + linhas.join(",\n") + "\n);");
    e.CommitRetaining();
    if (copiou && antes > 0) {
        copiou = e.ExecutaSQL("INSERT INTO " + trabalho + " (" + destino.join(", ") + ") SELECT " + fonte.join(", ")
                              + " FROM " + tabela);
        e.CommitRetaining();
    }
    if (!copiou || ContarLinhas(e, trabalho) != antes) {
        e.RemoverTabela(trabalho);
        e.MostraAviso("Não foi possível copiar as linhas de " + tabela
                      + " para o novo layout; a tabela foi mantida como estava.");
        return false;
    }
    if (!e.RemoverTabela(tabela)) {
        e.RemoverTabela(trabalho);
        return false;
    }
    e.Criar(def);
    if (e.ExisteTabela(tabela) != Existencia::Sim) {
        e.MostraAviso("As linhas anteriores de " + tabela + " estão guardadas em " + trabalho
                      + "; o novo layout não pôde ser criado.");
        return false;
    }
    return Devolver(e, def);
}

} // namespace schema
