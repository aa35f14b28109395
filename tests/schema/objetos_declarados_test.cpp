// The keys, indexes, generators, views, rights, stamps, triggers and procedures the creators declare
// (tests/schema/objetos_declarados.txt), held against a new database of each dialect in one reading of its
// catalogue.
#include "BancoEsquema.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QFile>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>

namespace teste {

namespace {

// Blank lines and lines that start with # once trimmed are dropped. A file that cannot be opened
// gives an empty list, not an error, so the caller has to check the size.
QStringList LinhasDeclaradas()
{
    QFile f(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/schema/objetos_declarados.txt");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList linhas;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString l = in.readLine().trimmed();
        if (!l.isEmpty() && !l.startsWith('#'))
            linhas << l;
    }
    return linhas;
}

// The defaults matter: looking up a trigger that is absent yields an empty table name and type 0,
// which match no declared stamp.
struct Gatilho {
    QString tabela, fonte;
    int tipo = 0, posicao = 0;
};

} // namespace

class ObjetosDeclarados : public BancoEsquema {
protected:
    // Reads the user triggers in one pass, keyed by trimmed name, so that the checks need no query
    // per declared line.
    QHash<QString, Gatilho> Gatilhos()
    {
        QHash<QString, Gatilho> r;
        db::Transaction t(bancoPtr);
        // Read-only and read committed, without waiting on locks: the lookup changes nothing in
        // the database.
        t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
        t.StartTransaction();
        db::Query q(bancoPtr, &t);
        q.SetSQLText("select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, rdb$trigger_sequence,"
                     " rdb$trigger_source from rdb$triggers where coalesce(rdb$system_flag, 0) = 0");
        q.Open();
        // The braces follow the member order of Gatilho, so the source (field 4) comes before the
        // type (2) and the position (3).
        for (; !q.Eof(); q.Next())
            r.insert(q.Fields(0).AsString(), {q.Fields(1).AsString(), q.Fields(4).AsString(), q.Fields(2).AsInteger(),
                                              q.Fields(3).AsInteger()});
        q.Close();
        t.Commit();
        return r;
    }
    // No filter on system procedures is needed, as the map is only searched by declared names.
    QHash<QString, QString> Procedimentos()
    {
        QHash<QString, QString> r;
        db::Transaction t(bancoPtr);
        t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
        t.StartTransaction();
        db::Query q(bancoPtr, &t);
        q.SetSQLText("select trim(rdb$procedure_name), rdb$procedure_source from rdb$procedures");
        q.Open();
        for (; !q.Eof(); q.Next())
            r.insert(q.Fields(0).AsString(), q.Fields(1).AsString());
        q.Close();
        t.Commit();
        return r;
    }
};

TEST_P(ObjetosDeclarados, UmBancoNovoTemCadaObjetoComoDeclarado)
{
    const QStringList declarados = LinhasDeclaradas();
    // Without this floor an unread or cut-off list would leave the loop nothing to find missing,
    // and the test would pass.
    ASSERT_GT(declarados.size(), 400) << "tests/schema/objetos_declarados.txt not read";
    const QMap<QString, QString> cat = Catalogo();
    const QStringList objetos = Objetos();
    QHash<QString, QString> indices;     // name -> "unique|columns"
    QSet<QString> geradores, visoes;
    for (const QString& o : objetos) {
        // An IDX row has the name at 2, the unique flag at 3 and the columns at 4; value(4) gives
        // an empty string when the row ends before the columns.
        const QStringList c = o.split('|');
        if (c[0] == "IDX")
            indices.insert(c[2], c[3] + "|" + c.value(4));
        else if (c[0] == "GEN")
            geradores.insert(c[1]);
        else if (c[0] == "VIEW")
            visoes.insert(c[1]);
    }
    const QHash<QString, Gatilho> gatilhos = Gatilhos();
    const QHash<QString, QString> procedimentos = Procedimentos();

    // Gathers every mismatch, so one run shows them all. The check goes one way: an object in the
    // database that is not declared is not reported.
    QStringList faltam;
    for (const QString& l : declarados) {
        const QStringList c = l.split('|');
        const QString& tipo = c[0];
        if (tipo == "PK") {
            const QString achado = cat.value("PK|" + c[1], "(none)");
            if (achado != c[2] + "|" + c[3])
                faltam << l + "  <- " + achado;
        } else if (tipo == "IDX") {
            // "IDX|IX_A|COD|U" expects "1|COD"; with the last field empty or left out it expects
            // "0|COD".
            const QString esperado = (c.value(3) == "U" ? "1|" : "0|") + c[2];
            const QString achado = indices.value(c[1], "(none)");
            // an index declared without uniqueness may be unique only where the text says so
            if (achado != esperado)
                faltam << l + "  <- " + achado;
        } else if (tipo == "GEN") {
            if (!geradores.contains(c[1]))
                faltam << l;
        } else if (tipo == "VIEW") {
            if (!visoes.contains(c[1]))
                faltam << l;
        } else if (tipo == "PUB") {
            // An exact key lookup, so the closing bar is part of the key.
            if (!cat.contains("PRV|PUBLIC|S|" + c[1] + "|"))
                faltam << l;
        } else if (tipo == "STAMP") {
            // Type 17 is BEFORE INSERT OR UPDATE. The table must also have both stamp columns.
            const Gatilho g = gatilhos.value("TR_" + c[1] + "_REGINSUP");
            if (g.tabela != c[1] || g.tipo != 17 || g.posicao != 0 ||
                !g.fonte.contains("VERSAO_TR:1.00", Qt::CaseInsensitive) ||
                !cat.contains("COL|" + c[1] + "|UGINSERIDOREG") || !cat.contains("COL|" + c[1] + "|UGMODIFICADOREG"))
                faltam << l + QString("  <- %1 %2 %3").arg(g.tabela).arg(g.tipo).arg(g.posicao);
        } else if (tipo == "TRG" || tipo == "TRGSE") {
            // TRGSE and PRCSE objects may be absent, but one that exists is held to its
            // declaration like the others.
            if (!gatilhos.contains(c[1])) {
                if (tipo == "TRG")
                    faltam << l + "  <- (none)";
                continue;
            }
            const Gatilho g = gatilhos.value(c[1]);
            // An empty field is not compared, yet its bar must be written because the fields are
            // indexed directly: "TRG|TR_A|T|1||" checks table and type only.
            if (g.tabela != c[2] || (!c[3].isEmpty() && g.tipo != c[3].toInt()) ||
                (!c[4].isEmpty() && g.posicao != c[4].toInt()) ||
                (!c[5].isEmpty() && !g.fonte.contains(c[5], Qt::CaseInsensitive)))
                faltam << l + QString("  <- %1|%2|%3").arg(g.tabela).arg(g.tipo).arg(g.posicao);
        } else if (tipo == "PRC" || tipo == "PRCSE") {
            if (!procedimentos.contains(c[1])) {
                if (tipo == "PRC")
                    faltam << l + "  <- (none)";
                continue;
            }
            if (!c[2].isEmpty() && !procedimentos.value(c[1]).contains(c[2], Qt::CaseInsensitive))
                faltam << l + "  <- mark";
        } else {
            // A mistyped kind fails here instead of being skipped unnoticed.
            faltam << l + "  <- unknown kind";
        }
    }
    EXPECT_EQ(faltam, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Dialetos, ObjetosDeclarados, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
