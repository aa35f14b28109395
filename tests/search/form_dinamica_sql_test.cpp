// The update statements of the dynamic registrations, line for line.
#include "search/uFormDinamicaSQL.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks the generators of insert, modify, delete and refresh statements by comparing their line
// lists with literal ones, so blanks, commas and line breaks count as much as the words. Gera
// serves the two generators that take both keys and fields, while insert and delete take one list
// and are called directly. Output lists that start with a junk line prove that a generator
// replaces what the list held instead of adding to it.
QStringList Gera(void (*gen)(const QString&, const QString&, const QStringList&, const QStringList&, QStringList&),
                 const QString& aspas, const QStringList& chaves, const QStringList& campos)
{
    QStringList sql{"lixo"};
    gen("ACEC1101", aspas, chaves, campos, sql);
    return sql;
}

TEST(FormDinamicaSQL, ExemploDeUmaChave)
{
    const QStringList campos{"CODIGO", "CY12", "CY13"}, chaves{"CODIGO"};
    QStringList ins{"lixo"}, del{"lixo"};
    GenInsertSQL("ACEC1101", "", campos, ins);
    EXPECT_EQ(ins, (QStringList{"insert into ACEC1101", "  (CODIGO, CY12, CY13)", "values", "  (:CODIGO, :CY12, :CY13)"}));
    // The key is both assigned and searched for: :CODIGO carries the new value and :OLD_CODIGO the
    // one the row still has, so a changed key still finds its row.
    EXPECT_EQ(Gera(GenModifySQL, "", chaves, campos),
              (QStringList{"update ACEC1101", "set", "  CODIGO = :CODIGO,", "  CY12 = :CY12,", "  CY13 = :CY13", "where",
                           "  CODIGO = :OLD_CODIGO"}));
    GenDeleteSQL("ACEC1101", "", chaves, del);
    EXPECT_EQ(del, (QStringList{"delete from ACEC1101", "where", "  CODIGO = :OLD_CODIGO"}));
    EXPECT_EQ(Gera(GenRefreshSQL, "", chaves, campos),
              (QStringList{"select  ACEC1101.CODIGO, ACEC1101.CY12, ACEC1101.CY13 from ACEC1101", "where",
                           "  ACEC1101.CODIGO = :OLD_CODIGO"}));
}

TEST(FormDinamicaSQL, DuasChavesSoAPrimeiraLevaAnd)
{
    QStringList del;
    GenDeleteSQL("AUGC0901", "", {"CODIGO_BANCO", "COD_AGENCIA"}, del);
    EXPECT_EQ(del, (QStringList{"delete from AUGC0901", "where", "  CODIGO_BANCO = :OLD_CODIGO_BANCO and",
                                "  COD_AGENCIA = :OLD_COD_AGENCIA"}));
}

TEST(FormDinamicaSQL, ListaLongaContinuaComTresBrancos)
{
    QStringList campos;
    // Each name takes 7 characters with its comma and blank, so an opening of 3 plus ten names
    // makes 73, the earliest break that passes the check for more than 70.
    for (int i = 100; i < 120; ++i)
        campos << QString("CY%1").arg(i);
    QStringList ins;
    GenInsertSQL("ACEC1101", "", campos, ins);
    const int values = int(ins.indexOf("values"));
    ASSERT_GT(values, 2) << "the column list took more than one line";
    for (int i = 1; i < values; ++i) {
        EXPECT_TRUE(i == 1 ? ins[i].startsWith("  (") : ins[i].startsWith("   ")) << ins[i].toStdString();
        if (i < values - 1) {
            EXPECT_GT(ins[i].size(), 70);
            EXPECT_TRUE(ins[i].endsWith(", ")) << "a break never falls after the last field";
        }
    }
    EXPECT_TRUE(ins[values - 1].endsWith("CY119)"));
    EXPECT_TRUE(ins.last().endsWith(":CY119)"));
    // every field appears once in each list
    EXPECT_EQ(ins.mid(1, values - 1).join("").count("CY1"), 20);
}

TEST(FormDinamicaSQL, AspasDuplas)
{
    const QStringList campos{"CODIGO", "CY12"}, chaves{"CODIGO"};
    QStringList ins;
    GenInsertSQL("ACEC1101", "\"", campos, ins);
    EXPECT_EQ(ins, (QStringList{"insert into \"ACEC1101\"", "  (\"ACEC1101\".\"CODIGO\", \"ACEC1101\".\"CY12\")",
                                "values", "  (:\"CODIGO\", :\"CY12\")"}));
    EXPECT_EQ(Gera(GenModifySQL, "\"", chaves, campos),
              (QStringList{"update \"ACEC1101\"", "set", "  \"ACEC1101\".\"CODIGO\" = :\"CODIGO\",",
                           "  \"ACEC1101\".\"CY12\" = :\"CY12\"", "where",
                           "  \"ACEC1101\".\"CODIGO\" = :\"OLD_CODIGO\""}));
    // Quotes are not applied evenly here: the select list and the qualifier in the where stay
    // bare, while the table after from, the key column and the parameter are quoted.
    EXPECT_EQ(Gera(GenRefreshSQL, "\"", chaves, campos),
              (QStringList{"select  ACEC1101.CODIGO, ACEC1101.CY12 from \"ACEC1101\"", "where",
                           "  ACEC1101.\"CODIGO\" = :\"OLD_CODIGO\""}));
}

} // namespace
