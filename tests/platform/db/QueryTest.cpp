/*
 * Runs queries against a real Firebird database and checks what comes back: parameters and field
 * types, fetching and moving, re-opening, row counts, server errors and the statement log. Most
 * tests use DbTest, whose tables CLIENTE and PEDIDO start with three rows each, and work inside
 * its transaction Tr(), so a later query sees rows written but not yet committed. Expected values
 * are often read a second way through T().Scalar, which keeps the query under test from being its
 * own witness. Texts, parameters and fields have separate lifetimes here: parameters follow names,
 * fields follow columns.
 */
#include "Schema.h"
#include "platform/db/StatementLog.h"
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

using namespace dbtest;

namespace {

// Writes one value through a parameter setter and reads it back through a query.
struct ParamCase {
    const char* name;
    const char* column;
    // Holds the setter under test, so one table can cover the typed setters as well as SetValue.
    std::function<void(db::Param&)> set;
    // Its type matters as well as its value: a double here makes the test compare with a
    // tolerance.
    QVariant expected;
};

class ParamTypes : public DbTest, public ::testing::WithParamInterface<ParamCase> {};

// Updates one column of customer 1 and selects it back in the same transaction, so nothing need be
// committed. The column's name is put into the text because a parameter can stand for a value but
// not for a name.
QVariant WriteAndRead(db::Database& dbc, db::Transaction& tr, const QString& column,
                      const std::function<void(db::Param&)>& set)
{
    db::Query upd(&dbc, &tr);
    upd.SetSQLText(QString("update CLIENTE set %1 = :VALOR_NOVO where ID = :ID").arg(column));
    set(upd.ParamByName("VALOR_NOVO"));
    upd.ParamByName("ID").SetAsInteger(1);
    upd.ExecSQL();
    // One row must change; otherwise the select below would read an old value and blame the wrong
    // step.
    EXPECT_EQ(upd.RowsAffected(), 1);
    db::Query sel(&dbc, &tr);
    sel.SetSQLText(QString("select %1 from CLIENTE where ID = 1").arg(column));
    sel.Open();
    return sel.Fields(0).Value();
}

} // namespace

TEST_P(ParamTypes, RoundTripsAndNull)
{
    const ParamCase& c = GetParam();
    const QVariant got = WriteAndRead(Db(), Tr(), c.column, c.set);
    // Floating point values may differ in their last digits after the trip, so they are compared
    // within 0.000001; other types must be equal.
    if (c.expected.typeId() == QMetaType::Double)
        EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-6) << got.toString().toStdString();
    else
        EXPECT_EQ(got, c.expected) << got.toString().toStdString();
    // The null is written over the value just stored, so it proves that Clear reaches the column
    // and not merely that the column began empty.
    const QVariant null = WriteAndRead(Db(), Tr(), c.column, [](db::Param& p) { p.Clear(); });
    EXPECT_TRUE(null.isNull());
}

// Some rows sit on an edge. 0.29 times 100 is 28.999999999999996 in binary, so cutting instead of
// rounding would store 0.28. "12,125" takes a decimal comma, and "01/02/2024" is read day first,
// as 1 February. The fixed char comes back without its padding, and a date put into a timestamp
// gets midnight. The blob starts with a zero byte, so its length is given, and repeating makes it
// 200000 bytes. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(Every, ParamTypes, ::testing::Values(
    ParamCase{"string", "NOME", [](db::Param& p) { p.SetAsString("Ação"); }, QString("Ação")},
    ParamCase{"fixed_char", "SIGLA", [](db::Param& p) { p.SetAsString("ÁÉ"); }, QString("ÁÉ")},
    ParamCase{"integer", "INTEIRO", [](db::Param& p) { p.SetAsInteger(-7); }, QVariant(-7)},
    ParamCase{"smallint", "PEQUENO", [](db::Param& p) { p.SetAsInteger(-32000); }, QVariant(-32000)},
    ParamCase{"int64", "GRANDE", [](db::Param& p) { p.SetAsLargeInt(9000000000123LL); }, QVariant(qint64(9000000000123LL))},
    ParamCase{"double", "PESO", [](db::Param& p) { p.SetAsFloat(1234.5678); }, QVariant(1234.5678)},
    ParamCase{"float", "TAXA", [](db::Param& p) { p.SetAsFloat(0.5); }, QVariant(0.5)},
    ParamCase{"numeric_cents", "VALOR", [](db::Param& p) { p.SetAsFloat(0.29); }, QVariant(0.29)},
    ParamCase{"numeric_text", "VALOR", [](db::Param& p) { p.SetAsString("1234567.89"); }, QVariant(1234567.89)},
    ParamCase{"numeric_comma", "QTDE", [](db::Param& p) { p.SetAsString("12,125"); }, QVariant(12.125)},
    ParamCase{"numeric_integer", "VALOR", [](db::Param& p) { p.SetAsInteger(15); }, QVariant(15.0)},
    ParamCase{"date", "NASC", [](db::Param& p) { p.SetAsDate(QDate(1999, 12, 31)); }, QVariant(QDate(1999, 12, 31))},
    ParamCase{"date_text", "NASC", [](db::Param& p) { p.SetAsString("01/02/2024"); }, QVariant(QDate(2024, 2, 1))},
    ParamCase{"time", "HORA", [](db::Param& p) { p.SetAsTime(QTime(13, 45, 7, 250)); }, QVariant(QTime(13, 45, 7, 250))},
    ParamCase{"timestamp", "MOMENTO", [](db::Param& p) { p.SetAsDateTime(QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7))); },
              QVariant(QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7)))},
    ParamCase{"memo", "OBS", [](db::Param& p) { p.SetAsMemo(QString("linha 1\nNão ÁÉÍÓÚÇ ç").repeated(3000)); },
              QVariant(QString("linha 1\nNão ÁÉÍÓÚÇ ç").repeated(3000))},
    ParamCase{"blob", "FOTO", [](db::Param& p) { p.SetAsBlob(QByteArray("\x00\x01\xFF\xFE", 4).repeated(50000)); },
              QVariant(QByteArray("\x00\x01\xFF\xFE", 4).repeated(50000))},
    ParamCase{"boolean", "ATIVO", [](db::Param& p) { p.SetValue(true); }, QVariant(true)},
    ParamCase{"variant_string", "NOME", [](db::Param& p) { p.SetValue(QVariant(QString("Não"))); }, QString("Não")},
    ParamCase{"variant_int", "GRANDE", [](db::Param& p) { p.SetValue(QVariant(42)); }, QVariant(qint64(42))},
    ParamCase{"variant_date", "MOMENTO", [](db::Param& p) { p.SetValue(QVariant(QDate(2020, 1, 2))); },
              QVariant(QDateTime(QDate(2020, 1, 2), QTime(0, 0)))}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DbTest, Latin1TextRoundTrips)
{
    const QString texts[] = {"Ação", "Não", "ÁÉÍÓÚÇ ç"};
    int id = 100;
    for (const QString& text : texts) {
        db::Query ins(&Db(), &Tr());
        // NOME stands twice in the values, so setting it once fills both the varchar and the memo.
        ins.SetSQLText("insert into CLIENTE (ID, NOME, SIGLA, OBS) values (:ID, :NOME, :SIGLA, :NOME)");
        ins.ParamByName("ID").SetAsInteger(id);
        ins.ParamByName("NOME").SetAsString(text);
        // SIGLA holds five characters, so the last text is cut to "ÁÉÍÓÚ".
        ins.ParamByName("SIGLA").SetAsString(text.left(5));
        ins.ExecSQL();
        db::Query sel(&Db(), &Tr());
        sel.SetSQLText("select NOME, SIGLA, OBS, char_length(NOME) as LEN, octet_length(NOME) as OCTETS "
                       "from CLIENTE where ID = :ID");
        // Raised only after it is bound, so this select reads the row just inserted and the next
        // text gets a new key.
        sel.ParamByName("ID").SetAsInteger(id++);
        sel.Open();
        EXPECT_EQ(sel.FieldByName("NOME").AsString(), text);
        EXPECT_EQ(sel.FieldByName("SIGLA").AsString(), text.left(5));
        EXPECT_EQ(sel.FieldByName("OBS").AsString(), text);
        // one byte per character: stored as Latin-1, not as UTF-8 bytes
        EXPECT_EQ(sel.FieldByName("LEN").AsInteger(), text.size());
        // "Ação" has 4 characters and must take 4 bytes; as UTF-8 it would take 6.
        EXPECT_EQ(sel.FieldByName("OCTETS").AsInteger(), text.size());
    }
    // a literal in the statement text crosses the same way
    EXPECT_EQ(T().Scalar("select 'Ação' from RDB$DATABASE").toString(), "Ação");
}

TEST_F(DbTest, NamedParametersRepeatAndSkipQuotesAndComments)
{
    db::Query q(&Db(), &Tr());
    // A colon inside quotes, a block comment or a line comment starts no parameter. ID and id are
    // one parameter, so a single value fills both places.
    q.SetSQLText("select ID, ':NADA' as TEXTO /* :COMENTARIO */ from CLIENTE -- :LINHA\n"
                 "where ID = :ID or (ID = :id + 1 and NOME <> ':X')");
    EXPECT_EQ(q.GetParams().Names(), QStringList({"ID"}));
    q.ParamByName("ID").SetAsInteger(1);
    q.Open();
    q.FetchAll();
    // With ID 1 the condition takes customer 1 and, through ID + 1, customer 2.
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("TEXTO").AsString(), ":NADA");
    EXPECT_THROW(q.ParamByName("COMENTARIO"), db::EDatabaseError);
    // the values survive a change of text that keeps the name
    q.Close();
    // Lines count from zero, so this replaces the where clause. Editing the list directly must
    // renew the parameters just as SetSQLText does, with ID still at 1.
    q.SQL[1] = "where ID = :ID";
    EXPECT_EQ(q.ParamByName("ID").AsInteger(), 1);
    q.Open();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
}

TEST_F(DbTest, FetchesLazilyInBothDirections)
{
    db::Query ins(&Db(), &Tr());
    ins.SetSQLText("insert into CLIENTE (ID, NOME) values (:ID, :NOME)");
    // Prepared once and executed 200 times, for the keys 1000 to 1199.
    ins.Prepare();
    for (int i = 1000; i < 1200; ++i) {
        ins.ParamByName("ID").SetAsInteger(i);
        ins.ParamByName("NOME").SetAsString(QString("Cliente %1").arg(i));
        ins.ExecSQL();
        ASSERT_EQ(ins.RowsAffected(), 1);
    }
    db::Query q(&Db(), &Tr());
    q.SetSQLText("select ID, NOME from CLIENTE where ID >= 1000 order by ID");
    q.Open();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1000);
    q.Next();
    q.Next();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1002);
    // Going back needs the rows already passed, so they have to be kept after fetching.
    q.Prior();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1001);
    // Last has to fetch up to the end, which is why RecordCount is the full 200 without a
    // FetchAll.
    q.Last();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Cliente 1199");
    EXPECT_EQ(q.RecordCount(), 200);
    q.First();
    EXPECT_TRUE(q.Bof());
    // Record numbers start at 1, not 0.
    EXPECT_EQ(q.RecNo(), 1);
    int rows = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++rows;
    EXPECT_EQ(rows, 200);
}

// Rows are kept as fetched and decoded when first read: every type, nulls and blobs read the same after the
// cursor is gone, after the query was given another statement, and in any order.
TEST_F(DbTest, RowsReadTheSameWhenDecodedLater)
{
    // Customers 1 and 2 get a value in these columns and customer 3 keeps its nulls, so one result
    // holds both. Only customer 2 has ATIVO true.
    Exec("update CLIENTE set OBS = 'Observação ' || ID, FOTO = x'00FF10', VALOR = ID * 1.25, QTDE = -0.5, "
         "PESO = 2.5e10, TAXA = 0.25, PEQUENO = -ID, INTEIRO = ID * 1000, GRANDE = 9000000000 + ID, "
         "NASC = '2024-02-29', HORA = '13:45:10.5', MOMENTO = '2024-12-31 23:59:59.25', ATIVO = (ID = 2) "
         "where ID < 3");
    // Turns the current row into one string. Nulls are written as a mark of their own, so they
    // cannot pass for empty strings.
    auto read = [](db::Query& q) {
        QStringList row;
        for (int i = 0; i < q.FieldCount(); ++i)
            row << (q.Fields(i).IsNull() ? QString("<null>") : q.Fields(i).Value().toString());
        return row.join('|');
    };
    // The reference: each row is read while the cursor stands on it, before anything else happens
    // to the query.
    db::Query eager(&Db(), &Tr());
    eager.SetSQLText("select * from CLIENTE order by ID");
    eager.Open();
    QStringList expected;
    for (; !eager.Eof(); eager.Next())
        expected << read(eager);
    ASSERT_EQ(expected.size(), 3);
    // Section 0 is the ID, so sections 1 to 3 are NOME, SIGLA and OBS.
    EXPECT_EQ(expected[0].section('|', 1, 3), "Ana|ANA|Observação 1");
    EXPECT_EQ(expected[2].section('|', 3, 3), "<null>");

    db::Query q(&Db(), &Tr());
    q.SetSQLText("select * from CLIENTE order by ID");
    q.Open();
    // Fetches all rows without reading any field, which leaves the decoding for after the change
    // of statement.
    q.FetchAll();
    q.SetSQLText("select ID from CLIENTE");
    q.Prepare();   // the rows of the open result keep their own layout
    // Read from last to first, so no row can lean on the decoding of the one before it.
    q.Last();
    EXPECT_EQ(read(q), expected[2]);
    q.Prior();
    EXPECT_EQ(read(q), expected[1]);
    q.First();
    EXPECT_EQ(read(q), expected[0]);
    EXPECT_EQ(q.FieldByName("FOTO").AsBytes(), QByteArray::fromHex("00FF10"));
    EXPECT_TRUE(q.Locate("NOME", "Carla"));
    EXPECT_EQ(q.RecNo(), 3);

    // wide rows: kept by the bytes they use, one larger than a block of storage on its own
    db::Query wide(&Db(), &Tr());
    // The three padded columns grow with the ID: 0, 15000 and 30000 characters each, so the rows
    // carry about 0, 45000 and 90000. CURTO is declared with 8000 but holds a short name, so
    // storage by declared width would show.
    wide.SetSQLText("select ID, cast(NOME as varchar(8000)) as CURTO, rpad('', 15000 * (ID - 1), 'x') as A, "
                    "rpad('', 15000 * (ID - 1), 'y') as B, rpad('', 15000 * (ID - 1), 'z') as C "
                    "from CLIENTE order by ID");
    wide.Open();
    wide.FetchAll();
    for (int id = 3; id >= 1; --id) {
        ASSERT_TRUE(wide.Locate("ID", id));
        // The IDs run from 1 and the list from 0, hence id - 1.
        EXPECT_EQ(wide.FieldByName("CURTO").AsString(), QStringList({"Ana", "Bruno", "Carla"})[id - 1]);
        EXPECT_EQ(wide.FieldByName("C").AsString(), QString(15000 * (id - 1), 'z'));
        EXPECT_EQ(wide.FieldByName("A").AsString().size(), 15000 * (id - 1));
    }
}

// The count of an ExecSQL is its own, whenever it is asked.
TEST_F(DbTest, RowsAffectedIsOfTheLastExecution)
{
    // A transaction of its own, so the commit below ends this work without touching the fixture's
    // transaction.
    db::Transaction tr(&Db());
    db::Query upd(&Db(), &tr);
    upd.SetSQLText("update CLIENTE set NOME = NOME where ID <= :ID");
    upd.ParamByName("ID").SetAsInteger(2);
    upd.ExecSQL();
    tr.Commit();
    // Asked only after the commit, when the count must still be there.
    EXPECT_EQ(upd.RowsAffected(), 2);
    // Matches no row. The next execution changes 3, and 3 is the answer: counts replace each other
    // and are not added up to 5.
    upd.ParamByName("ID").SetAsInteger(0);
    upd.ExecSQL();
    upd.ParamByName("ID").SetAsInteger(3);
    upd.ExecSQL();
    upd.SetSQLText("delete from PEDIDO where NUMERO = 999");
    upd.Prepare();                       // another statement: the count is still of the last ExecSQL
    EXPECT_EQ(upd.RowsAffected(), 3);
    upd.ExecSQL();
    // Once executed, the new statement brings its own count, here zero because there is no order
    // 999.
    EXPECT_EQ(upd.RowsAffected(), 0);
    upd.SetSQLText("delete from PEDIDO where NUMERO = 20");
    upd.ExecSQL();
    Db().Close();                        // the statement goes with the connection, the count stays
    EXPECT_EQ(upd.RowsAffected(), 1);
}

TEST_F(DbTest, FieldTypesAsFirebirdGivesThem)
{
    db::Query q(&Db(), &Tr());
    q.SetSQLText("select * from CLIENTE");
    q.Open();
    // A size of 0 in the table means that the size is not compared.
    struct Expect { const char* name; db::FieldType type; int size; int scale; };
    const Expect expects[] = {
        {"ID", db::FieldType::ftInteger, 0, 0}, {"NOME", db::FieldType::ftString, 40, 0},
        {"SIGLA", db::FieldType::ftFixedChar, 5, 0}, {"OBS", db::FieldType::ftMemo, 0, 0},
        {"FOTO", db::FieldType::ftBlob, 0, 0}, {"VALOR", db::FieldType::ftBCD, 0, 2},
        {"QTDE", db::FieldType::ftBCD, 0, 3}, {"PESO", db::FieldType::ftFloat, 0, 0},
        {"TAXA", db::FieldType::ftFloat, 0, 0}, {"PEQUENO", db::FieldType::ftSmallint, 0, 0}, {"INTEIRO", db::FieldType::ftInteger, 0, 0},
        {"GRANDE", db::FieldType::ftLargeint, 0, 0}, {"NASC", db::FieldType::ftDate, 0, 0},
        {"HORA", db::FieldType::ftTime, 0, 0}, {"MOMENTO", db::FieldType::ftDateTime, 0, 0},
        {"ATIVO", db::FieldType::ftBoolean, 0, 0},
    };
    for (const Expect& e : expects) {
        db::Field& f = q.FieldByName(e.name);
        EXPECT_EQ(f.DataType, e.type) << e.name;
        if (e.size) {
            EXPECT_EQ(f.Size, e.size) << e.name;
        }
        EXPECT_EQ(f.Scale, e.scale) << e.name;
        // The origin names table and column, which ties a field to its source even in a select
        // with an asterisk.
        EXPECT_EQ(f.Origin, QString("CLIENTE.") + e.name);
    }
    EXPECT_TRUE(q.FieldByName("ID").Required);
    EXPECT_FALSE(q.FieldByName("NOME").Required);
}

TEST(Dialect1, DateIsTimestampAndNumericIsDouble)
{
    // In dialect 1 a DATE column also holds the time, and a numeric of 15 digits is kept as a
    // double.
    test::TestDatabase tdb(1);
    tdb.Exec("create table T (D date, N numeric(15,2), C varchar(10))");
    db::Query ins(&tdb.Db(), &tdb.Tr());
    ins.SetSQLText("insert into T values (:D, :N, :C)");
    ins.ParamByName("D").SetAsDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    ins.ParamByName("N").SetAsFloat(10.25);
    ins.ParamByName("C").SetAsString("Não");
    ins.ExecSQL();
    db::Query q(&tdb.Db(), &tdb.Tr());
    q.SetSQLText("select D, N, C from T");
    q.Open();
    EXPECT_EQ(q.FieldByName("D").DataType, db::FieldType::ftDateTime);
    EXPECT_EQ(q.FieldByName("D").AsDateTime(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // The field still presents itself as a decimal, as in dialect 3, although the server stores a
    // double.
    EXPECT_EQ(q.FieldByName("N").DataType, db::FieldType::ftBCD);
    EXPECT_DOUBLE_EQ(q.FieldByName("N").AsFloat(), 10.25);
    EXPECT_EQ(q.FieldByName("C").AsString(), "Não");
}

TEST_F(DbTest, ServerErrorsCarryTheirCodes)
{
    struct Case { const char* sql; qint64 code; int sqlCode; };
    // Each failure is reached in two ways: a value already taken (key 1, or the SIGLA of customer
    // 1) and a broken link between PEDIDO and CLIENTE, from either side.
    const Case cases[] = {
        {"insert into CLIENTE (ID, NOME) values (1, 'Outra Ana')", 335544665, -803},
        {"update CLIENTE set SIGLA = 'ANA' where ID = 2", 335544665, -803},
        {"insert into PEDIDO values (30, 999, 1)", 335544466, -530},
        {"delete from CLIENTE where ID = 1", 335544466, -530},
    };
    for (const Case& c : cases) {
        db::Query q(&Db(), &Tr());
        q.SetSQLText(c.sql);
        try {
            q.ExecSQL();
            // Records the failure and goes on, so one statement that wrongly succeeds does not
            // hide the cases after it.
            ADD_FAILURE() << c.sql;
        } catch (const db::EIBError& e) {
            EXPECT_TRUE(e.HasCode(c.code)) << c.sql;
            EXPECT_EQ(e.SQLCode(), c.sqlCode) << c.sql;
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
    // a value too big for its column is refused by the server, never wrapped
    db::Query big(&Db(), &Tr());
    big.SetSQLText("update CLIENTE set PEQUENO = :V where ID = 1");
    // A smallint ends at 32767. Cut to 16 bits, 70000 would be stored silently as 4464.
    big.ParamByName("V").SetAsInteger(70000);
    try {
        big.ExecSQL();
        ADD_FAILURE() << "70000 into a smallint";
    } catch (const db::EIBError& e) {
        EXPECT_TRUE(e.HasCode(335544321)) << e.Message().toStdString();
    }
    db::Query bad(&Db(), &Tr());
    bad.SetSQLText("select NADA from CLIENTE");
    EXPECT_THROW(bad.Open(), db::EIBError);
}

// A procedure run by ExecSQL opens no cursor, yet its output values can be read as fields straight
// afterwards: 21 gives 42.
TEST_F(DbTest, ExecSqlOfAProcedureGivesItsRow)
{
    Exec("create procedure DOBRO (X integer) returns (Y integer, T varchar(10)) as "
         "begin Y = X * 2; T = 'Ação'; end");
    db::Query q(&Db(), &Tr());
    q.SetSQLText("execute procedure DOBRO :X");
    q.ParamByName("X").SetAsInteger(21);
    q.ExecSQL();
    EXPECT_EQ(q.FieldByName("Y").AsInteger(), 42);
    EXPECT_EQ(q.FieldByName("T").AsString(), "Ação");
    EXPECT_FALSE(q.Plan().isNull());
}

// Re-opened on the same statement, a query takes its fields back (the same objects, found by name, each on its
// own column); re-opened on other columns it has those, and the fields it no longer has are gone.
TEST_F(DbTest, ReopenKeepsTheFieldsOfTheSameColumnsAndOnlyThose)
{
    db::Query q(&Db(), &Tr());
    q.SetSQLText("select ID, NOME, SIGLA from CLIENTE where ID = :ID");
    q.ParamByName("ID").SetAsInteger(2);
    q.Open();
    // Keeps the address, not just the value, to show later that a re-open gives back the same
    // object.
    db::Field* nome = &q.FieldByName("NOME");
    // Copied as text because the field object will not outlive the change of columns below.
    const QString primeiro = nome->AsString();
    // The ID changes on each pass and comes back to 3, so a field left on an old row would be
    // noticed.
    for (int id : {3, 2, 3}) {
        q.Close();
        q.ParamByName("ID").SetAsInteger(id);
        q.Open();
        EXPECT_EQ(&q.FieldByName("NOME"), nome);
        EXPECT_EQ(q.FieldByName("ID").AsInteger(), id);
        // The lower case name finds the same field, as names are compared without regard to case.
        EXPECT_EQ(q.FieldByName("nome").AsString(),
                  T().Scalar(QString("select NOME from CLIENTE where ID = %1").arg(id)).toString());
    }
    q.Close();
    // ID moves from the first column to the second and NOME is gone. From here on the pointer nome
    // must not be used.
    q.SetSQLText("select SIGLA, ID from CLIENTE where ID = 2");
    q.Open();
    EXPECT_EQ(q.FindField("NOME"), nullptr);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(q.Fields(0).FieldName, "SIGLA");
    q.Close();
    q.SetSQLText("select ID, NOME, SIGLA from CLIENTE where ID = 2");
    q.Open();
    // Compares the value and not the address, since NOME was dropped and made anew.
    EXPECT_EQ(q.FieldByName("NOME").AsString(), primeiro);
}

// Declared fields among many columns, one name twice: each re-open puts every declared field on its own column
// and takes every other field back, the second of the name still numbered.
TEST_F(DbTest, ReopenPutsDeclaredFieldsOnTheirColumnsAmongTheOthers)
{
    db::Query q(&Db(), &Tr());
    // The join pairs each customer with itself, so both NOME columns hold the same value; the
    // second is called NOME_1.
    q.SetSQLText("select c.ID, c.NOME, c.VALOR, c.QTDE, c.SIGLA, c.PESO, d.NOME, c.INTEIRO from CLIENTE c "
                 "join CLIENTE d on d.ID = c.ID where c.ID = :ID");
    // Declared before the first open and in an order unlike the columns, so the open has to find
    // each one's place by name.
    db::Field& sigla = q.AddField("SIGLA", db::FieldType::ftString, 5);
    db::Field& inteiro = q.AddField("INTEIRO", db::FieldType::ftInteger, 0);
    db::Field* nome = nullptr;
    db::Field* segundo = nullptr;
    for (int id : {2, 3, 2}) {
        q.Close();
        q.ParamByName("ID").SetAsInteger(id);
        q.Open();
        ASSERT_EQ(q.FieldCount(), 8);
        EXPECT_EQ(&q.FieldByName("SIGLA"), &sigla);
        EXPECT_EQ(&q.FieldByName("INTEIRO"), &inteiro);
        // FieldNo counts from 0: SIGLA is the fifth column of the select and INTEIRO the eighth.
        EXPECT_EQ(sigla.FieldNo, 4);
        EXPECT_EQ(inteiro.FieldNo, 7);
        // The fields made by the first open are remembered, and the later passes must give back
        // the same objects.
        if (!nome) {
            nome = &q.FieldByName("NOME");
            segundo = &q.FieldByName("NOME_1");
        }
        EXPECT_EQ(&q.FieldByName("NOME"), nome);
        EXPECT_EQ(&q.FieldByName("NOME_1"), segundo);
        const QString linha = QString(" from CLIENTE where ID = %1").arg(id);
        EXPECT_EQ(sigla.AsString(), T().Scalar("select SIGLA" + linha).toString());
        EXPECT_EQ(nome->AsString(), T().Scalar("select NOME" + linha).toString());
        // Equal because of the self join; a second field left without its own column would not
        // match.
        EXPECT_EQ(segundo->AsString(), nome->AsString());
        EXPECT_EQ(q.FieldByName("ID").AsInteger(), id);
    }
}

// Members of one owner die in reverse order: an open query going away must not run close events that reach
// a dataset already gone.
TEST_F(DbTest, AQueryGoingAwayRunsNoCloseEvents)
{
    // Declared outside the inner block, so it can still be read after the query in that block is
    // destroyed.
    int eventos = 0;
    {
        db::Query q(&Db(), &Tr());
        q.SetSQLText("select ID from CLIENTE");
        q.Open();
        // Both events share one counter, so even one of them running in the destructor would show.
        q.BeforeClose = q.AfterClose = [&eventos](db::DataSet&) { ++eventos; };
    }
    EXPECT_EQ(eventos, 0);
    db::Query q(&Db(), &Tr());
    q.SetSQLText("select ID from CLIENTE");
    q.Open();
    q.BeforeClose = q.AfterClose = [&eventos](db::DataSet&) { ++eventos; };
    q.Close();
    // An explicit Close does run them, once each. This rules out a zero above that came from
    // events which never fire.
    EXPECT_EQ(eventos, 2);
}

// A query kept to a few texts goes back to the statement it prepared for a text (the server's own statement,
// seen in its monitoring tables), with that text's parameters and columns; without it each change prepares again.
TEST_F(DbTest, TextsKeptPreparedAreTakenBackWithTheirParametersAndColumns)
{
    // Finds the server's number for the prepared statement by how its text begins, among those of
    // this connection. The lookup's own text begins differently, so it does not find itself. The
    // text is a blob in the monitoring table, hence the cast.
    const auto idDoServidor = [this] {
        return T().Scalar("select min(MON$STATEMENT_ID) from MON$STATEMENTS where MON$ATTACHMENT_ID = "
                          "current_connection and cast(MON$SQL_TEXT as varchar(200)) starting with "
                          "'select NOME from CLIENTE'");
    };
    // Runs the same switching between two texts with nothing kept and with one text kept; one is
    // enough, as the other is the current one.
    for (const int mantidos : {0, 1}) {
        db::Query q(&Db(), &Tr());
        q.PreparedKept = mantidos;
        QVariant primeiro;
        for (int volta = 0; volta < 3; ++volta) {
            q.Close();
            q.SetSQLText("select NOME from CLIENTE where ID = :ID");
            q.ParamByName("ID").SetAsInteger(2);
            q.Open();
            EXPECT_EQ(q.FieldCount(), 1);
            EXPECT_EQ(q.FieldByName("NOME").AsString(), "Bruno");
            const QVariant id = idDoServidor();
            ASSERT_FALSE(id.isNull());
            // The first pass sets the number to compare with. Later passes must see it again
            // exactly when a text is kept; otherwise a new number shows that the statement was
            // prepared anew.
            if (volta == 0)
                primeiro = id;
            else
                EXPECT_EQ(id == primeiro, mantidos > 0) << "volta " << volta << ", mantidos " << mantidos;
            q.Close();
            q.SetSQLText("select SIGLA, ID from CLIENTE where NOME <> :NOME and ID >= :DESDE order by ID");
            // Set in the opposite order to the text, so the values must go by name and not by
            // position.
            q.ParamByName("DESDE").SetAsInteger(2);
            q.ParamByName("NOME").SetAsString("Bruno");
            q.Open();
            EXPECT_EQ(q.FindField("NOME"), nullptr);
            // From ID 2 on and without Bruno, only customer 3 is left.
            EXPECT_EQ(q.FieldByName("SIGLA").AsString().trimmed(), "CAR");
            EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
        }
    }
}

// A first row read without opening gives what an open gives in its fields (values, nulls, the column names, no
// row), and the statement log records the same run: one cursor with the rows it fetched.
TEST_F(DbTest, FirstRowReadWithoutOpeningIsWhatAnOpenGives)
{
    Exec("update CLIENTE set VALOR = 12.5, NASC = '2024-02-29', OBS = 'nota' where ID = 2");
    // One output is null, so the procedure's row also tests how a null is handed over.
    Exec("create procedure DOBRO (X integer) returns (Y integer, T varchar(10)) as "
         "begin Y = X * 2; T = null; end");
    struct Caso {
        const char* sql;
        QVariant valor;
    };
    // The cases cover a row with nulls, one column name used twice, no row at all (99), totals, a
    // query that may give several rows, and a procedure.
    const Caso casos[] = {
        {"select ID, NOME, SIGLA, VALOR, NASC, OBS, QTDE from CLIENTE where ID = :V", 2},
        {"select NOME, ID as NOME from CLIENTE where ID = :V", 1},
        {"select ID, NOME from CLIENTE where ID = :V", 99},
        {"select count(*), max(TOTAL) from PEDIDO where CLIENTE = :V", 1},
        {"select NUMERO from PEDIDO where CLIENTE = :V order by NUMERO", 1},
        {"execute procedure DOBRO :V", 21},
    };
    // The same two queries serve every case, so anything left over from the previous statement
    // would show as a difference.
    db::Query lida(&Db(), &Tr()), aberta(&Db(), &Tr());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        std::vector<db::LoggedRun> logLida, logAberta;
        QVector<QVariant> valores;
        // The second round repeats the same text and value, so reading again on a statement
        // already used is checked too.
        for (int volta = 0; volta < 2; ++volta) {
            lida.SetSQLText(c.sql);
            lida.ParamByName("V").SetValue(c.valor);
            // The log is on only around the call itself and goes to a list of its own, so the two
            // ways of reading never mix their records.
            db::SetStatementLog(&logLida);
            const bool achou = lida.ReadFirstRow(valores);
            db::SetStatementLog(nullptr);
            EXPECT_FALSE(lida.Active());
            aberta.Close();
            aberta.SetSQLText(c.sql);
            aberta.ParamByName("V").SetValue(c.valor);
            db::SetStatementLog(&logAberta);
            aberta.Open();
            db::SetStatementLog(nullptr);
            EXPECT_EQ(achou, !aberta.IsEmpty());
            EXPECT_EQ(lida.ColumnNames(), aberta.FieldNames());
            // When no row is found the vector must be empty, even if an earlier round had filled
            // it.
            ASSERT_EQ(valores.size(), achou ? aberta.FieldCount() : 0);
            for (int i = 0; i < valores.size(); ++i) {
                EXPECT_EQ(valores[i], aberta.Fields(i).Value()) << aberta.Fields(i).FieldName.toStdString();
                // A null arrives as an invalid QVariant, so validity tells it from an empty or
                // zero value.
                EXPECT_EQ(valores[i].isValid(), !aberta.Fields(i).IsNull());
            }
        }
        // The sizes are asserted first because the loop uses one index for both lists.
        ASSERT_EQ(logLida.size(), logAberta.size());
        for (size_t i = 0; i < logLida.size(); ++i) {
            EXPECT_EQ(logLida[i].kind, logAberta[i].kind);
            EXPECT_EQ(logLida[i].sql, logAberta[i].sql);
            EXPECT_EQ(logLida[i].values, logAberta[i].values);
            // The number of rows fetched must agree too, so reading the first row may not fetch
            // more or fewer than an open does.
            EXPECT_EQ(logLida[i].rows, logAberta[i].rows);
        }
    }
}

// A shared query opened by two windows on their own statements: each opening reads its own rows, and one whose
// row is being edited is not taken away from its editor.
TEST_F(DbTest, OpenOnReopensOnAnotherStatementButKeepsARowBeingEdited)
{
    db::Query q(&Db(), &Tr());
    db::UpdateSQL grava;
    grava.ModifySQL = {"update CLIENTE set NOME = :NOME where ID = :OLD_ID"};
    // The update object is what makes this joinless select editable; its statement is not run
    // here, as nothing is posted.
    q.UpdateObject = &grava;
    const QString todos = "select ID, NOME from CLIENTE order by ID";
    const QString alguns = "select ID, NOME from CLIENTE where ID in (1, 3) order by ID";
    // True means that the query now stands on the statement asked for; false, further down, that
    // it was left as it was.
    EXPECT_TRUE(q.OpenOn(alguns));
    q.FetchAll();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_TRUE(q.OpenOn(todos));
    q.FetchAll();
    EXPECT_EQ(q.RecordCount(), 3);
    // Moves to customer 2 so that the next call can tell a kept position from a fresh opening,
    // which would stand on customer 1.
    q.Next();
    EXPECT_TRUE(q.OpenOn(todos));   // the same statement: the row stays where it was
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    q.Edit();
    q.FieldByName("NOME").SetAsString("Beatriz");
    // Another statement would throw away the unsaved name, so the call refuses. State, typed value
    // and text must all be as before.
    EXPECT_FALSE(q.OpenOn(alguns));
    EXPECT_EQ(q.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Beatriz");
    EXPECT_EQ(q.SQLText(), todos);
}
