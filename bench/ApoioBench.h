#pragma once
// What the benchmarks share: the program around their runs (start-up, repetitions, report, verdict line), the
// database they measure on (a writable copy of a template, its rows, a SYSDBA connection, a session of the
// module) and the bare select their ratios are often measured against.
#include "RazaoDeTempos.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include <fcntl.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

// A profile of only what a run times, where its body marks it (the fixture and the untimed undo left out):
//   BENCH_PERFIL=FIFO,ACK: `perf record --control=fifo:FIFO,ACK -D -1 ...` records between Perfil(true) and
//   Perfil(false), each switch waited for;
//   BENCH_PERFIL=callgrind: `valgrind --tool=callgrind --collect-atstart=no ...` collects there.
inline void Perfil(bool liga)
{
    static const QByteArray destino = qgetenv("BENCH_PERFIL");
    if (destino.isEmpty())
        return;
    static bool ligado = false;
    if (liga == ligado)
        return;
    ligado = liga;
    if (destino == "callgrind") {
        CALLGRIND_TOGGLE_COLLECT;
        return;
    }
    static const QList<QByteArray> fifos = destino.split(',');
    static const int fd = ::open(fifos.value(0).constData(), O_WRONLY);
    static const int ack = fifos.size() > 1 ? ::open(fifos.value(1).constData(), O_RDONLY) : -1;
    if (fd < 0)
        return;
    const char* comando = liga ? "enable\n" : "disable\n";
    if (::write(fd, comando, std::strlen(comando)) > 0 && ack >= 0) {
        char resposta[8];
        [[maybe_unused]] const ssize_t n = ::read(ack, resposta, sizeof resposta);
    }
}

// ---------------------------------------------------------------- the database

// The benchmark's copy of a template database, "bench.fdb" in `pasta`, writable by its owner.
inline QString CopiaParaBench(const QString& modelo, const QString& pasta)
{
    const QString arquivo = pasta + "/bench.fdb";
    QFile::copy(modelo, arquivo);
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    return arquivo;
}

// The benchmark's copy of the dialect-3 new-database template, "bench.fdb" in `pasta`; the run stops when it fails.
inline QString CopiaModeloNovoParaBench(const QString& pasta)
{
    const QString arquivo = pasta + "/bench.fdb";
    if (!test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, arquivo))
        qFatal("no copy of the new-database template");
    return arquivo;
}

// Connects `banco` to the file as SYSDBA.
inline void AbreBench(db::Database& banco, const QString& arquivo)
{
    banco.DatabaseName = arquivo;
    banco.Params = {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"};
    banco.Open();
}

// One statement in a transaction of its own, committed.
inline void ExecutaBench(db::Database& banco, const QString& sql)
{
    db::Transaction tr(&banco);
    db::Query q(&banco, &tr);
    q.SetSQLText(sql);
    q.ExecSQL();
    tr.Commit();
}

// The benchmark's copy of the new database ("bench.fdb" in `pasta`) with the rows `linhas` writes on a SYSDBA
// connection of its own, in one transaction committed before the connection closes. Returns the file.
inline QString BancoBench(const QString& pasta,
                          const std::function<void(db::Database&, db::Transaction&)>& linhas = {})
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    if (linhas) {
        db::Database banco;
        AbreBench(banco, arquivo);
        {
            db::Transaction tr(&banco);
            tr.StartTransaction();
            linhas(banco, tr);
            if (tr.InTransaction())
                tr.Commit();
        }
        banco.Close();
    }
    return arquivo;
}

// Statements of a fixture one after another on the transaction.
inline void ExecutaTodos(db::Database& banco, db::Transaction& tr, std::initializer_list<QString> sqls)
{
    db::Query q(&banco, &tr);
    for (const QString& sql : sqls) {
        q.Close();
        q.SetSQLText(sql);
        q.ExecSQL();
    }
}

// `linhas` rows through one prepared statement: `liga(i, q)` binds the values of row i (0, 1, ...).
inline void InsereLinhas(db::Database& banco, db::Transaction& tr, const QString& sql, int linhas,
                         const std::function<void(int, db::Query&)>& liga)
{
    db::Query q(&banco, &tr);
    q.SetSQLText(sql);
    for (int i = 0; i < linhas; ++i) {
        liga(i, q);
        q.ExecSQL();
    }
}

// A station's session of the module on the file, logged in as SYSDBA, its station files in `pasta`; with
// `semMensagens` every message box takes its first answer. The run stops when the session does not start.
inline std::unique_ptr<TdmGlobal> SessaoBench(const QString& pasta, const QString& arquivo, bool semMensagens = true)
{
    std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta, arquivo);
    if (!dm || !dm->Database1.Connected())
        qFatal("the session of the benchmark did not start");
    if (semMensagens)
        bDesligarMensagens = true;
    return dm;
}

// Outside the timing, between runs that write: the session's transaction ended hard, as the main window's
// refresh ends it, and the tables read (whole, or the rows a "where" after the name picks), so the record
// versions the last run left behind are collected (a transaction kept by commit-retaining holds them all) and
// every run meets the same database.
inline void RecolheVersoes(TdmGlobal& dm, std::initializer_list<const char*> tabelas)
{
    if (dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.Commit();
    for (const char* tabela : tabelas) {
        db::Transaction tr(&dm.Database1);
        tr.Params = {"read", "read_committed", "rec_version", "nowait"};
        db::Query q(&dm.Database1, &tr);
        q.SetSQLText(QString("select count(*) from ") + tabela);
        q.Open();
        benchmark::DoNotOptimize(q.Fields(0).AsInteger());
        q.Close();
        tr.Commit();
    }
    dm.quEmpresa.Close();
    dm.quEmpresa.Open();
}

// The bare baseline: the select opened on a plain query, fetched whole and walked once. `liga` binds its
// parameters, when it has any.
inline void LeTudo(benchmark::State& state, db::Database& banco, db::Transaction& tr, const QString& sql,
                   const std::function<void(db::Query&)>& liga = {})
{
    std::size_t linhas = 0;
    for (auto _ : state) {
        db::Query q(&banco, &tr);
        q.SetSQLText(sql);
        if (liga)
            liga(q);
        q.Open();
        q.FetchAll();
        linhas = std::size_t(q.RecordCount());
        for (q.First(); !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.Fields(0).AsString());
    }
    state.counters["linhas"] = double(linhas);
}

// ---------------------------------------------------------------- the program

// One timed run of a program: its name ("Baixa/1000_linhas": a ratio compares the names up to their "/"), its
// body, the iterations of each repetition (0: the library chooses), and its own count of repetitions where its
// data allows no other (0: the program's, or the command line's).
struct Lado {
    std::string nome;
    std::function<void(benchmark::State&)> corpo;
    int iteracoes = 0;
    benchmark::TimeUnit unidade = benchmark::kMillisecond;
    int repeticoes = 0;
};

// The loopback server is named and its password given: the programs that measure both ways to the database
// also run their sides through it.
inline bool ServidorBench()
{
    return !qEnvironmentVariableIsEmpty("MOR3_FB_SERVER") && !qEnvironmentVariableIsEmpty("MOR3_FB_PASSWORD");
}

// The sides `lados(false)` makes for the embedded database, and `lados(true)` for the server when there is one.
inline std::vector<Lado> LadosDosModos(const std::function<std::vector<Lado>(bool remoto)>& lados)
{
    std::vector<Lado> todos = lados(false);
    if (ServidorBench())
        for (Lado& l : lados(true))
            todos.push_back(std::move(l));
    return todos;
}

// The repetitions of every run unless the command line gives them, and the runs in random order: the load of a
// shared machine drifts, and runs taken far apart in time would compare different loads. Each run's best time
// is kept (the least disturbed one).
constexpr int kRepeticoesBench = 5;

// Google Benchmark's command line with the program's defaults for what it does not say.
class LinhaComandoBench {
public:
    LinhaComandoBench(int argc, char** argv) : args_(argv, argv + argc)
    {
        static std::string repeticoes = "--benchmark_repetitions=" + std::to_string(kRepeticoesBench);
        static char intercaladas[] = "--benchmark_enable_random_interleaving=true";
        if (!Dada("benchmark_repetitions"))
            args_.insert(args_.begin() + 1, repeticoes.data());
        if (!Dada("benchmark_enable_random_interleaving"))
            args_.insert(args_.begin() + 1, intercaladas);
        argc_ = int(args_.size());
    }
    int& argc() { return argc_; }
    char** argv() { return args_.data(); }

private:
    bool Dada(const char* opcao) const
    {
        return std::any_of(args_.begin() + 1, args_.end(), [opcao](const char* a) { return std::strstr(a, opcao); });
    }
    std::vector<char*> args_;
    int argc_ = 0;
};

// Registers the runs and runs them; the report keeps each run's best time. Under
// `valgrind --tool=callgrind --instr-atstart=no` only the runs are measured, not the fixture.
// BENCH_ITERACOES=N fixes the iterations of every run (under callgrind, where the library's own choice is
// one slow iteration that counts the first use of everything).
inline void RodaLados(const std::vector<Lado>& lados, TemposDasRodadas& relatorio)
{
    const int fixas = qEnvironmentVariableIntValue("BENCH_ITERACOES");
    for (const Lado& l : lados) {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(l.nome.c_str(), l.corpo)->Unit(l.unidade);
        if (fixas > 0 || l.iteracoes > 0)
            b->Iterations(fixas > 0 ? fixas : l.iteracoes);
        if (l.repeticoes > 0)
            b->Repetitions(l.repeticoes);
    }
    CALLGRIND_START_INSTRUMENTATION;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    CALLGRIND_STOP_INSTRUMENTATION;
}

// The whole program of a benchmark: offscreen, `prepara` given a temporary folder, the runs, the aims stated by
// `metas` from the report (with any lines it prints for a reader), `encerra` before the application ends (it
// frees what the runs kept). Ends on the verdict line; returns the exit status (0: every aim met).
inline int ProgramaBench(int argc, char** argv, const std::function<void(const QString& pasta)>& prepara,
                         const std::vector<Lado>& lados,
                         const std::function<void(const TemposDasRodadas&, Metas&)>& metas,
                         const std::function<void()>& encerra = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LinhaComandoBench linha(argc, argv);
    QTemporaryDir pasta;
    if (prepara)
        prepara(pasta.path());
    benchmark::Initialize(&linha.argc(), linha.argv());
    TemposDasRodadas relatorio;
    RodaLados(lados, relatorio);
    Metas m;
    metas(relatorio, m);
    benchmark::Shutdown();
    if (encerra)
        encerra();
    return m.Final();
}

// A program that times one routine against its bare statements: both run `iteracoes` times in each
// repetition, and the routine's ratio to the base is held to the aim.
struct CorridaBench {
    std::string nome;   // "Pesquisa/500": the ratio compares the names up to their "/"
    void (*fn)(benchmark::State&);
};
inline int ComparaComBase(int argc, char** argv, const std::function<void(const QString&)>& prepara,
                          const CorridaBench& rotina, const CorridaBench& base, int iteracoes,
                          const std::string& razao, double meta, const std::function<void()>& encerra)
{
    const auto prefixo = [](const std::string& nome) { return nome.substr(0, nome.find('/') + 1); };
    return ProgramaBench(
        argc, argv, prepara, {{rotina.nome, rotina.fn, iteracoes}, {base.nome, base.fn, iteracoes}},
        [&](const TemposDasRodadas& r, Metas& m) { m.Razao(razao, r.Razao(prefixo(rotina.nome), prefixo(base.nome)), meta); },
        encerra);
}
