#pragma once
// What the benchmarks share to set up their database: a writable copy of a template, a SYSDBA connection to it,
// a committed statement, and the bare select their ratios are measured against.
#include "RazaoDeTempos.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <functional>
#include <string>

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

// The program of a benchmark that times one routine against its bare statements: offscreen, the database
// prepared in a temporary folder, both run `iteracoes` times in each of three repetitions (the best kept), and
// the routine's ratio to the base against the aim. `encerra` frees what the run kept before the application ends.
struct CorridaBench {
    std::string nome;   // "Pesquisa/500": the ratio compares the names up to their "/"
    void (*fn)(benchmark::State&);
};
inline int ComparaComBase(int argc, char** argv, const std::function<void(const QString&)>& prepara,
                          const CorridaBench& rotina, const CorridaBench& base, int iteracoes,
                          const std::string& razao, double meta, const std::function<void()>& encerra)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    prepara(pasta.path());
    for (const CorridaBench* c : {&rotina, &base})
        benchmark::RegisterBenchmark(c->nome.c_str(), c->fn)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iteracoes)
            ->Repetitions(3);
    benchmark::Initialize(&argc, argv);
    TemposDasRodadas relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    Metas metas;
    const auto prefixo = [](const std::string& nome) { return nome.substr(0, nome.find('/') + 1); };
    metas.Razao(razao, relatorio.Razao(prefixo(rotina.nome), prefixo(base.nome)), meta);
    benchmark::Shutdown();
    encerra();
    return metas.Final();
}
