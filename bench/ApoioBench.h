#pragma once
// What the benchmarks share to set up their database: a writable copy of a template, a SYSDBA connection to it,
// a committed statement, and the bare select their ratios are measured against.
#include "platform/db/db.h"
#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <functional>

// The benchmark's copy of a template database, "bench.fdb" in `pasta`, writable by its owner.
inline QString CopiaParaBench(const QString& modelo, const QString& pasta)
{
    const QString arquivo = pasta + "/bench.fdb";
    QFile::copy(modelo, arquivo);
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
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
