/*
 * Checks that script text is cut into statements at the current terminator, and that running them
 * reports progress, stops at an error and respects a transaction given by the caller. The database
 * tests run a script, then read back through the fixture's Scalar, which does not see another
 * transaction's uncommitted rows, so a row found there has been committed.
 */
#include "Schema.h"
#include <QString>
#include <QStringList>

using namespace dbtest;

TEST(ScriptSplit, HonoursSetTermQuotesAndComments)
{
    // Semicolons inside quotes or comments must not cut, and the SET TERM lines change the
    // terminator without becoming parts. The last select has no terminator and still counts.
    const QString text = "create table A (X integer); -- a; comment\n"
                         "insert into A values (1) /* ; */;\n"
                         "SET TERM ^ ;\n"
                         "create procedure P as begin insert into A values (';'); end^\n"
                         "set term ; ^\n"
                         "select 'x;y' from RDB$DATABASE";
    const QStringList parts = db::Script::Split(text);
    // Must be fatal: the lines below index up to parts[3], out of range on a shorter list.
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0], "create table A (X integer)");
    EXPECT_EQ(parts[1], "-- a; comment\ninsert into A values (1) /* ; */");
    EXPECT_EQ(parts[2], "create procedure P as begin insert into A values (';'); end");
    EXPECT_EQ(parts[3], "select 'x;y' from RDB$DATABASE");
}

TEST_F(DbTest, ScriptCreatesAProcedureAndATriggerThatThenRun)
{
    db::Script script(&Db());
    QStringList ran;
    script.OnStatement = [&](const QString& s) { ran << s; };
    script.ExecuteScript(R"(
create table HISTORICO (ID integer, TEXTO varchar(60));
create exception E_NEGATIVO 'Valor negativo não é permitido';
SET TERM ^ ;
create procedure REGISTRA (ID integer, TEXTO varchar(60)) as
begin
  insert into HISTORICO (ID, TEXTO) values (:ID, :TEXTO);
end^
create trigger PEDIDO_BI for PEDIDO before insert as
begin
  if (new.TOTAL < 0) then exception E_NEGATIVO;
  execute procedure REGISTRA new.NUMERO, 'Pedido ' || new.NUMERO || ' incluído';
end^
SET TERM ; ^
insert into PEDIDO values (30, 3, 12.50);
)");
    // Table, exception, procedure, trigger and insert make five; neither the two SET TERM lines
    // nor the newline after the last semicolon counts.
    EXPECT_EQ(script.StatementsRun, 5);
    EXPECT_EQ(ran.size(), 5);
    EXPECT_TRUE(script.FailedStatement.isEmpty());
    // The script's insert of order 30 fires the trigger, which calls the procedure that writes
    // this row.
    EXPECT_EQ(T().Scalar("select TEXTO from HISTORICO where ID = 30").toString(), "Pedido 30 incluído");

    db::Query q(&Db(), &Tr());
    q.SetSQLText("insert into PEDIDO values (31, 3, -1)");
    try {
        q.ExecSQL();
        // FAIL returns from the test rather than throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const db::EIBError& e) {
        EXPECT_TRUE(e.HasCode(335544517));
        EXPECT_TRUE(e.Message().contains("Valor negativo não é permitido")) << e.Message().toStdString();
    }
}

TEST_F(DbTest, AFailingStatementStopsTheScript)
{
    db::Script script(&Db());
    const QString text = "create table UM (X integer);\n"
                         "insert into UM values (1);\n"
                         "insert into TABELA_INEXISTENTE values (2);\n"
                         "create table DOIS (X integer);\n";
    try {
        script.ExecuteScript(text);
        FAIL();
    } catch (const db::EIBError& e) {
        EXPECT_EQ(e.SQLCode(), -204);
    }
    EXPECT_EQ(script.FailedStatement, "insert into TABELA_INEXISTENTE values (2)");
    // The create and the first insert count; the statement that failed does not.
    EXPECT_EQ(script.StatementsRun, 2);
    // the DDL before the failure was committed; the failed run's rows were not kept; nothing after it ran
    EXPECT_EQ(T().Scalar("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'UM'").toInt(), 1);
    EXPECT_EQ(T().Scalar("select count(*) from UM").toInt(), 0);
    EXPECT_EQ(T().Scalar("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'DOIS'").toInt(), 0);
}

TEST_F(DbTest, ScriptInACallersTransactionLeavesItOpen)
{
    db::Transaction tr(&Db());
    tr.StartTransaction();
    db::Script script(&Db(), &tr);
    script.ExecuteScript("insert into CLIENTE (ID, NOME) values (80, 'Script');\n"
                         "update CLIENTE set NOME = 'Script 2' where ID = 80;");
    EXPECT_TRUE(tr.InTransaction());
    // Read from outside tr, client 80 stays invisible until the Commit below.
    EXPECT_EQ(T().Scalar("select count(*) from CLIENTE where ID = 80").toInt(), 0);
    tr.Commit();
    EXPECT_EQ(T().Scalar("select NOME from CLIENTE where ID = 80").toString(), "Script 2");
}
