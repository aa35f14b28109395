// Query against the raw Firebird OO API on the same embedded database, in the same run:
// fetching 100,000 rows of three columns, and inserting 100,000 rows through one prepared statement.
#include "ApoioBench.h"
#include "support/TestDatabase.h"
#include <QCoreApplication>
#include <firebird/Interface.h>
#include <ibase.h>
#include <malloc.h>
#include <map>
#include <cmath>
#include <cstdio>
#include <QByteArray>
#include <QStringLiteral>

namespace {

// Times a fetch and an insert twice over, once through db::Query and once by calling IAttachment,
// IStatement and IResultSet directly. main creates and fills the tables, points tdb at the
// database and runs the four registered functions in two passes, changing the allocator settings
// in between. The functions reach the database only through tdb, so it must be set before the
// first pass. The times of each pass land in a TemposDasRodadas, and PrintRatios turns the two
// sets into ratios and the exit code.
constexpr int kRows = 100000;
test::TestDatabase* tdb = nullptr;

using namespace Firebird;

// Borrows the attachment that tdb already holds, so both sides work on one connection; only the
// status is owned and disposed of here. ThrowStatusWrapper turns an error status into an
// exception, which is why the calls made with st have no checks after them.
struct Raw {
    IAttachment* att;
    ThrowStatusWrapper st{db::Master()->getStatus()};
    Raw() : att(tdb->Db().Handle()) {}
    ~Raw() { st.dispose(); }
};

void FetchQuery(benchmark::State& state)
{
    for (auto _ : state) {
        db::Transaction tr(&tdb->Db());
        db::Query q(&tdb->Db(), &tr);
        q.SetSQLText("select ID, NOME, VALOR from B3");
        q.Open();
        q.FetchAll();
        if (q.RecordCount() != kRows)
            state.SkipWithError("wrong row count");
        q.Close();
        tr.Commit();
    }
}

void FetchRaw(benchmark::State& state)
{
    Raw r;
    for (auto _ : state) {
        ITransaction* tr = r.att->startTransaction(&r.st, 0, nullptr);
        const char* sql = "select ID, NOME, VALOR from B3";
        // The length 0 tells Firebird that the text ends at its null character, and 3 is the SQL
        // dialect. The prefetch flag brings the column description back with the prepare.
        IStatement* stmt = r.att->prepare(&r.st, tr, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&r.st);
        // One message buffer serves every row: fetchNext overwrites it, so each value must be
        // copied out before the next call.
        std::vector<unsigned char> buf(meta->getMessageLength(&r.st));
        unsigned off[3], nul[3];
        for (unsigned i = 0; i < 3; ++i) {
            off[i] = meta->getOffset(&r.st, i);
            nul[i] = meta->getNullOffset(&r.st, i);
        }
        IResultSet* rs = stmt->openCursor(&r.st, tr, nullptr, nullptr, meta, 0);
        int rows = 0;
        qint64 sumId = 0;
        double sumValor = 0;
        qsizetype chars = 0;
        while (rs->fetchNext(&r.st, buf.data()) == IStatus::RESULT_OK) {
            // the same work of decoding the three values that the dataset does
            ISC_LONG id;
            std::memcpy(&id, &buf[off[0]], sizeof id);
            ISC_USHORT len;
            // A VARCHAR lies in the message as a two-byte length followed by its characters, hence
            // the + 2 below; a length of 16 takes the 16 bytes from off[1] + 2.
            std::memcpy(&len, &buf[off[1]], sizeof len);
            QString nome = QString::fromLatin1(reinterpret_cast<const char*>(&buf[off[1] + 2]), len);
            ISC_INT64 valor;
            std::memcpy(&valor, &buf[off[2]], sizeof valor);
            if (!*reinterpret_cast<ISC_SHORT*>(&buf[nul[0]]))
                sumId += id;
            chars += nome.size();
            // numeric(15,2) travels as a 64-bit integer scaled by 100, so 1234 stands for 12.34.
            sumValor += double(valor) / 100.0;
            ++rows;
        }
        // Makes the sums count as used, so that the compiler cannot drop the decoding that the
        // loop is there to time.
        benchmark::DoNotOptimize(sumId + chars + qint64(sumValor));
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        rs->close(&r.st);
        meta->release();
        stmt->free(&r.st);
        tr->commit(&r.st);
    }
}

void InsertQuery(benchmark::State& state)
{
    for (auto _ : state) {
        db::Transaction tr(&tdb->Db());
        db::Query q(&tdb->Db(), &tr);
        q.SetSQLText("insert into B3I (ID, NOME, VALOR) values (:ID, :NOME, :VALOR)");
        q.Prepare();
        // The parameters are looked up by name once and kept as references, so the loop pays for
        // setting values and not for 300,000 searches.
        db::Param& id = q.ParamByName("ID");
        db::Param& nome = q.ParamByName("NOME");
        db::Param& valor = q.ParamByName("VALOR");
        for (int i = 0; i < kRows; ++i) {
            id.SetAsInteger(i);
            nome.SetAsString(QStringLiteral("Produto número %1").arg(i));
            valor.SetAsFloat(i * 0.01);
            q.ExecSQL();
        }
        // The rollback takes the rows out again with the timer stopped, so they do not pile up in
        // B3I from one iteration to the next.
        state.PauseTiming();
        tr.Rollback();
        state.ResumeTiming();
    }
}

void InsertRaw(benchmark::State& state)
{
    Raw r;
    for (auto _ : state) {
        ITransaction* tr = r.att->startTransaction(&r.st, 0, nullptr);
        const char* sql = "insert into B3I (ID, NOME, VALOR) values (?, ?, ?)";
        IStatement* stmt = r.att->prepare(&r.st, tr, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getInputMetadata(&r.st);
        std::vector<unsigned char> buf(meta->getMessageLength(&r.st));
        unsigned off[3], nul[3];
        // The null indicators are set to 0, meaning a value is present, just once: the row loop
        // writes only the values and leaves them alone.
        for (unsigned i = 0; i < 3; ++i) {
            off[i] = meta->getOffset(&r.st, i);
            nul[i] = meta->getNullOffset(&r.st, i);
            *reinterpret_cast<ISC_SHORT*>(&buf[nul[i]]) = 0;
        }
        for (int i = 0; i < kRows; ++i) {
            ISC_LONG id = i;
            std::memcpy(&buf[off[0]], &id, sizeof id);
            QByteArray nome = QStringLiteral("Produto número %1").arg(i).toLatin1();
            ISC_USHORT len = ISC_USHORT(nome.size());
            std::memcpy(&buf[off[1]], &len, sizeof len);
            std::memcpy(&buf[off[1] + 2], nome.constData(), len);
            // Rounding matters here: for i = 29 the product is 28.999999999999996, which a plain
            // cast would cut to 28 while llround gives 29.
            ISC_INT64 valor = std::llround(i * 0.01 * 100.0);
            std::memcpy(&buf[off[2]], &valor, sizeof valor);
            stmt->execute(&r.st, tr, meta, buf.data(), nullptr, nullptr);
        }
        meta->release();
        stmt->free(&r.st);
        state.PauseTiming();
        tr->rollback(&r.st);
        state.ResumeTiming();
    }
}

// The aims hold for the default heap's wall time; the kept heap's figures are printed beside them.
int PrintRatios(const TemposDasRodadas& fresh, const TemposDasRodadas& kept)
{
    struct Line { const char* what; const char* query; const char* raw; double aim; };
    const Line lines[] = {
        {"query_fetch/raw", "FetchQuery", "FetchRaw", 1.50},
        {"query_insert/raw", "InsertQuery", "InsertRaw", 1.30},
    };
    Metas metas;
    for (const Line& l : lines) {
        std::printf("%s with the heap kept: %.2fx\n", l.what, kept.Razao(l.query, l.raw));
        metas.Razao(l.what, fresh.Razao(l.query, l.raw), l.aim);
    }
    return metas.Final();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::TestDatabase database;
    tdb = &database;
    database.Exec("create table B3 (ID integer not null, NOME varchar(40), VALOR numeric(15,2))");
    database.Exec("create table B3I (ID integer not null, NOME varchar(40), VALOR numeric(15,2))");
    // The block runs inside the server and writes IDs 0 to 99,999, exactly the kRows rows that
    // both fetch functions check for.
    database.Exec(QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                          "insert into B3 values (:i, 'Produto número ' || :i, :i * 0.01); i = i + 1; end end")
                      .arg(kRows));

    LinhaComandoBench linha(argc, argv);
    benchmark::Initialize(&linha.argc(), linha.argv());
    const int iterations = 5;
    benchmark::RegisterBenchmark("FetchRaw", FetchRaw)->Unit(benchmark::kMillisecond)->Iterations(iterations);
    benchmark::RegisterBenchmark("FetchQuery", FetchQuery)->Unit(benchmark::kMillisecond)->Iterations(iterations);
    benchmark::RegisterBenchmark("InsertRaw", InsertRaw)->Unit(benchmark::kMillisecond)->Iterations(iterations);
    benchmark::RegisterBenchmark("InsertQuery", InsertQuery)->Unit(benchmark::kMillisecond)->Iterations(iterations);
    TemposDasRodadas first;
    benchmark::RunSpecifiedBenchmarks(&first);
    // The row buffer of 100,000 rows is some 25 MB of fresh heap; where the first touch of a page is dear
    // (virtual machines) that cost, not the layer, dominates the fetch. The second run keeps the heap
    // between iterations so the figure shows the layer's own work.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // mallopt acts on the whole process and is not undone, so both calls have to come after the
    // first pass.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    TemposDasRodadas kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    tdb = nullptr;
    return PrintRatios(first, kept);
}
