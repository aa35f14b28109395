// The catalogue readers of the schema tests join the system tables in memory: here they are held against the plain
// joins on the server they replace, on a new database and on the base alone brought through a first connection.
#include "BancoEsquema.h"
#include "EsquemaDeclarado.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace teste {

namespace {

// Runs the queries one after another in a single transaction and makes one line of each row, its
// fields trimmed and joined by '|'. The lines of all the queries end up in one list sorted as
// text, so an "order by" in a query does not decide the order of the result.
QStringList LinhasDe(db::Database* banco, const QStringList& consultas)
{
    QStringList linhas;
    db::Transaction t(banco);
    // Read-only, and read committed with rec_version: the newest committed version of a row is
    // read even while another transaction is changing it, and nothing here can write to the
    // catalogue.
    t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    t.StartTransaction();
    for (const QString& sql : consultas) {
        db::Query q(banco, &t);
        q.SetSQLText(sql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            // System names are fixed-width and come padded with blanks; untrimmed they would not
            // equal the names the readers give. A row of 'PRC' and 'X   ' becomes "PRC|X".
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields(i).AsString().trimmed();
            linhas << campos.join('|');
        }
        q.Close();
    }
    t.Commit();
    linhas.sort();
    return linhas;
}

// The columns as one join on the server gives them, one line each.
QStringList ColunasPorJuncao(db::Database* banco)
{
    // A column's own null flag and default go before those of its domain. A field source starting
    // with RDB$ is one the server made for the column itself, so it is written as no domain.
    return LinhasDe(banco, {
        "select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name), f.rdb$field_type,"
        " coalesce(f.rdb$character_length, 0), coalesce(f.rdb$field_scale, 0),"
        " coalesce(f.rdb$field_precision, 0), coalesce(f.rdb$field_sub_type, 0),"
        " case when rf.rdb$field_source starting with 'RDB$' then '' else trim(rf.rdb$field_source) end,"
        " coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0),"
        " cast(coalesce(rf.rdb$default_source, f.rdb$default_source) as varchar(300))"
        " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
        " join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name"
        " where coalesce(r.rdb$system_flag, 0) = 0"});
}

// Writes what ColunasDoBanco read in the shape of ColunasPorJuncao: the same nine fields in the
// same order. A field added to one has to be added to the other, or every line differs.
QStringList LinhasDeColunas(const QMap<QString, ColunaBanco>& colunas)
{
    QStringList linhas;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        const ColunaBanco& c = it.value();
        linhas << QStringList{it.key(), QString::number(c.tipo), QString::number(c.tamanho), QString::number(c.escala),
                              QString::number(c.precisao), QString::number(c.subtipo), c.dominio,
                              c.naoNulo ? "1" : "0", c.padrao}.join('|');
    }
    // The map's key order is not the order of the lines: key "T.A" comes before "T.A1", but
    // "T.A1|" sorts before "T.A|" because '1' is lower than '|'. Sorting gives the order LinhasDe
    // uses.
    linhas.sort();
    return linhas;
}

// The server's list() keeps no order: the columns of a key or index compared as a set here, their order apart.
QStringList ColunasEmOrdemAlfabetica(QStringList linhas)
{
    // The list came by value, so the caller's lines keep their column order; Confere still needs
    // it for the check by position.
    for (QString& l : linhas)
        if (l.startsWith("PK|") || l.startsWith("IDX|")) {
            // The columns are the last field of both kinds, counted from the end because an IDX
            // line has one field more than a PK line. "IDX|T|N|0|B,A" becomes "IDX|T|N|0|A,B"; an
            // index without segments has an empty last field and stays as it was.
            QStringList colunas = l.section('|', -1).split(',');
            colunas.sort();
            l = l.section('|', 0, -2) + "|" + colunas.join(',');
        }
    linhas.sort();
    return linhas;
}

// The joins that Objetos is held against, each line opening with the kind of its object. Key names
// starting with INTEG_ are numbered by the server, so they are left blank rather than compared.
QStringList ObjetosPorJuncao(db::Database* banco)
{
    QStringList linhas = LinhasDe(banco, {
        "select 'COL', trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type,"
        " coalesce(f.rdb$character_length, 0), coalesce(f.rdb$field_scale, 0), coalesce(f.rdb$field_sub_type, 0),"
        " coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0)"
        " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
        " join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name where coalesce(r.rdb$system_flag, 0) = 0",
        "select 'PK', t, n, list(c) from (select trim(c.rdb$relation_name) t, case when c.rdb$constraint_name"
        " starting with 'INTEG_' then '' else trim(c.rdb$constraint_name) end n, trim(s.rdb$field_name) c"
        " from rdb$relation_constraints c join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
        " where c.rdb$constraint_type = 'PRIMARY KEY' order by 1, 2, s.rdb$field_position) group by 1, 2, 3",
        "select 'IDX', t, n, u, list(c) from (select trim(i.rdb$relation_name) t, trim(i.rdb$index_name) n,"
        " coalesce(i.rdb$unique_flag, 0) u, coalesce(trim(s.rdb$field_name), '') c from rdb$indices i"
        " left join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name"
        " where coalesce(i.rdb$system_flag, 0) = 0 and i.rdb$index_name not starting with 'RDB$'"
        " order by 1, 2, s.rdb$field_position) group by 1, 2, 3, 4",
        "select 'TRG', trim(rdb$trigger_name), trim(rdb$relation_name) from rdb$triggers"
        " where coalesce(rdb$system_flag, 0) = 0",
        "select 'PRC', trim(rdb$procedure_name) from rdb$procedures",
        "select 'GEN', trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0",
        "select 'VIEW', trim(rdb$relation_name) from rdb$relations where rdb$view_blr is not null"
        " and coalesce(rdb$system_flag, 0) = 0",
        "select distinct 'PRV', trim(rdb$user), trim(rdb$privilege), trim(rdb$relation_name) from rdb$user_privileges"
        " where rdb$relation_name not starting with 'RDB$' and rdb$relation_name not starting with 'MON$'"
        " and rdb$relation_name not starting with 'SEC$' and rdb$object_type in (0, 5)"});
    // Only comparable with a list that went through the same function, as Confere does with the
    // reader's lines.
    return ColunasEmOrdemAlfabetica(linhas);
}

// The columns of every key and index in their order, by index name, from a plain ordered read.
QMap<QString, QString> ColunasDosIndices(db::Database* banco)
{
    QMap<QString, QString> r;
    for (const QString& l : LinhasDe(banco, {"select rdb$index_name, rdb$field_position, rdb$field_name from rdb$index_segments"
                                             " order by rdb$index_name, rdb$field_position"})) {
        // The first segment of an index creates its entry empty, so the comma is added from the
        // second on: "X|0|A" and "X|1|B" give "A,B" under X.
        QString& c = r[l.section('|', 0, 0)];
        c += (c.isEmpty() ? "" : ",") + l.section('|', 2, 2);
    }
    return r;
}

// The joins that Metadados is held against. Unlike ObjetosPorJuncao, an index gives one line per
// segment with its position, so a wrong column order shows in the lines themselves, and the left
// join keeps an index that has no segments. Constraint names are compared as they are, and
// descriptions and sources are included.
QStringList MetadadosPorJuncao(db::Database* banco)
{
    return LinhasDe(banco, {
        "select 'REL', r.rdb$relation_name, coalesce(r.rdb$description, ''), coalesce(r.rdb$view_source, '')"
        " from rdb$relations r where coalesce(r.rdb$system_flag, 0) = 0",
        "select 'COL', rf.rdb$relation_name, rf.rdb$field_name, f.rdb$field_type, f.rdb$field_length,"
        " coalesce(rf.rdb$null_flag, 0), coalesce(rf.rdb$description, ''),"
        " case when rf.rdb$field_source starting with 'RDB$' then '' else rf.rdb$field_source end"
        " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
        " where coalesce(rf.rdb$system_flag, 0) = 0",
        "select 'IDX', i.rdb$relation_name, i.rdb$index_name, coalesce(i.rdb$unique_flag, 0),"
        " coalesce(i.rdb$index_type, 0), s.rdb$field_name, s.rdb$field_position"
        " from rdb$indices i left join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name"
        " where coalesce(i.rdb$system_flag, 0) = 0",
        "select 'PK', rdb$relation_name, rdb$constraint_name, rdb$constraint_type, rdb$index_name"
        " from rdb$relation_constraints where rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE')",
        "select 'TRG', rdb$trigger_name, rdb$relation_name, rdb$trigger_type, rdb$trigger_sequence,"
        " rdb$trigger_source from rdb$triggers where coalesce(rdb$system_flag, 0) = 0",
        "select 'PRC', rdb$procedure_name, rdb$procedure_source from rdb$procedures",
        "select 'GEN', rdb$generator_name from rdb$generators where coalesce(rdb$system_flag, 0) = 0",
        "select 'DOM', rdb$field_name, rdb$field_type from rdb$fields"
        " where rdb$field_name not starting with 'RDB$' and rdb$field_name not starting with 'MON$'"
        " and rdb$field_name not starting with 'SEC$'",
        "select 'PRV', rdb$user, rdb$privilege, rdb$relation_name, rdb$object_type from rdb$user_privileges"
        " where rdb$relation_name not starting with 'RDB$' and rdb$relation_name not starting with 'MON$'"
        " and rdb$relation_name not starting with 'SEC$'"});
}

} // namespace

// Checks the catalogue readers on whichever database the fixture has open. Confere reads
// everything again at each call and keeps nothing, so it can be repeated after Reabrir.
class LeituraCatalogo : public BancoEsquema {
protected:
    // Every reader against its join, and the lines that show the comparison reaches what it must.
    void Confere(const char* banco)
    {
        // The same checks run on two databases; the trace tells which one a failure belongs to.
        SCOPED_TRACE(banco);
        // The parameter hides the member function of the same name, hence this->.
        const QMap<QString, ColunaBanco> colunas = ColunasDoBanco(this->banco());
        const QStringList lidas = LinhasDeColunas(colunas);
        EXPECT_EQ(Diferenca(ColunasPorJuncao(bancoPtr), lidas), QStringList{});
        // Two empty readings would also show no difference, so a floor on the number of columns,
        // and the filters after it, prove there was something to compare.
        EXPECT_GT(lidas.size(), 5000);
        EXPECT_FALSE(lidas.filter(QRegularExpression("\\|DEFAULT ")).isEmpty()) << "columns with a default";
        // The five skipped fields are type, length, scale, precision and subtype, so DO is looked
        // for only where the domain begins: "T.C|1|2|3|4|5|DOX" matches.
        EXPECT_FALSE(lidas.filter(QRegularExpression("^[^|]+\\|([^|]*\\|){5}DO")).isEmpty()) << "columns of a domain";
        const QStringList objetos = Objetos(colunas);
        EXPECT_EQ(Diferenca(ObjetosPorJuncao(bancoPtr), ColunasEmOrdemAlfabetica(objetos)), QStringList{});
        // and in their order: a key's or index's columns as the segments' positions give them
        const QMap<QString, QString> ordem = ColunasDosIndices(bancoPtr);
        // The comparison above sorted the columns on both sides, so a key (A,B) read as (B,A)
        // would pass it; this pass catches that.
        QStringList foraDeOrdem;
        QMap<QString, QString> chaves;    // the primary keys' indexes, by table and key name as the lines give them
        // The query joins table and key name with '|' itself, so the line is "T|NAME|INDEX" and
        // its first two sections are the map's key. A blank name gives "T|", still unique because
        // a table has one primary key.
        for (const QString& l : LinhasDe(bancoPtr, {"select trim(rdb$relation_name) || '|' || case when rdb$constraint_name"
                                                    " starting with 'INTEG_' then '' else trim(rdb$constraint_name) end,"
                                                    " rdb$index_name from rdb$relation_constraints"
                                                    " where rdb$constraint_type = 'PRIMARY KEY'"}))
            chaves.insert(l.section('|', 0, 1), l.section('|', 2, 2));
        for (const QString& l : objetos) {
            // An IDX line carries its index name in the third field; a PK line does not, so
            // "PK|T|N|A,B" looks up "T|N" in chaves. Other kinds of line give an empty name and
            // are skipped below.
            const QString indice = l.startsWith("IDX|") ? l.section('|', 2, 2)
                                 : l.startsWith("PK|")  ? chaves.value(l.section('|', 1, 2))
                                                        : QString();
            // An index without segments is missing from ordem, whose empty default equals the
            // line's empty last field.
            if (!indice.isEmpty() && l.section('|', -1) != ordem.value(indice))
                foraDeOrdem << l;
        }
        EXPECT_EQ(foraDeOrdem, QStringList{});
        // Called without the columns, Objetos must give the same lines in the same order as when
        // handed those already read.
        EXPECT_EQ(objetos, Objetos());
        // The key name may be empty here, since server-made names are blanked. Without a key of
        // several columns the check of order would prove nothing.
        EXPECT_FALSE(objetos.filter(QRegularExpression("^PK\\|[^|]+\\|[^|]*\\|[^|]+,")).isEmpty()) << "keys of several columns";
        EXPECT_FALSE(objetos.filter(QRegularExpression("^IDX\\|[^|]+\\|[^|]+\\|[01]\\|[^|]+,")).isEmpty())
            << "indexes of several columns";
        EXPECT_EQ(Diferenca(MetadadosPorJuncao(bancoPtr), Metadados()), QStringList{});
        // descriptions and view sources, read apart from their rows, are there to compare
        EXPECT_GT(Inteiro("select count(*) from rdb$relation_fields where rdb$description is not null"
                          " and coalesce(rdb$system_flag, 0) = 0"), 0);
        EXPECT_GT(Inteiro("select count(*) from rdb$relations where rdb$description is not null"
                          " and coalesce(rdb$system_flag, 0) = 0"), 0);
        EXPECT_GT(Inteiro("select count(*) from rdb$relations where rdb$view_source is not null"
                          " and coalesce(rdb$system_flag, 0) = 0"), 0);
    }
};

TEST_P(LeituraCatalogo, AsMesmasLinhasDaJuncaoNoServidor)
{
    Confere("novo banco");
    // Replaces the new database with the updated base for the second round. The checks in Confere
    // are all EXPECT, so a mismatch in the first round does not keep this one from running.
    Reabrir(BaseSoAtualizada(Dialeto()));
    Confere("base atualizada");
}

// the readers read both dialects alike: one is enough
INSTANTIATE_TEST_SUITE_P(Dialetos, LeituraCatalogo, ::testing::Values(3),
                         [](const ::testing::TestParamInfo<int>& i) { return "d" + std::to_string(i.param); });

} // namespace teste
