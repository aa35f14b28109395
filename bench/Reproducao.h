#pragma once
// The bare engine work of a routine: the statements it ran, recorded once, run again with nothing else around
// them. Each text is prepared once, bound with the values recorded, a cursor read for as many rows as the
// routine read, and the transaction ends come as recorded, on transactions of the replay's own started with
// the same parameters. The triggers the statements fire run as they did. A routine's ratio to its replay is
// what its own code and its datasets cost over what the server must do for it.
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementLog.h"
#include "platform/db/Transaction.h"
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class Reproducao {
public:
    // What `rotina` runs on the server.
    static std::vector<db::LoggedRun> Grava(const std::function<void()>& rotina)
    {
        std::vector<db::LoggedRun> log;
        db::SetStatementLog(&log);
        try {
            rotina();
        } catch (...) {
            db::SetStatementLog(nullptr);
            throw;
        }
        db::SetStatementLog(nullptr);
        return log;
    }

    Reproducao(db::Database& banco, std::vector<db::LoggedRun> log) : banco_(banco), log_(std::move(log)) {}

    // One replay of the whole record; the transactions it leaves open stay open until Encerra.
    void Executa()
    {
        for (const db::LoggedRun& r : log_) {
            db::Transaction& tr = Transacao(r);
            switch (r.kind) {
            case db::LoggedRun::Commit: if (tr.InTransaction()) tr.Commit(); break;
            case db::LoggedRun::CommitRetaining: if (tr.InTransaction()) tr.CommitRetaining(); break;
            case db::LoggedRun::Rollback: if (tr.InTransaction()) tr.Rollback(); break;
            case db::LoggedRun::RollbackRetaining: if (tr.InTransaction()) tr.RollbackRetaining(); break;
            case db::LoggedRun::Execute:
            case db::LoggedRun::Cursor: {
                db::fb::Statement* s = Sentenca(r, tr);
                if (!s) {
                    banco_.ExecuteImmediate(r.sql, &tr);   // a statement the server does not prepare (savepoints)
                    break;
                }
                s->Bind(tr, r.values);
                if (r.kind == db::LoggedRun::Execute) {
                    s->Execute(tr);
                    break;
                }
                s->OpenCursor(tr);
                for (int i = 0; i < r.rows && s->Fetch(); ++i) {
                }
                s->CloseCursor();
                break;
            }
            }
        }
    }

    // A benchmark's body: one replay per iteration, what it left open committed outside the timing.
    void Mede(benchmark::State& state)
    {
        for (auto _ : state) {
            Executa();
            state.PauseTiming();
            Encerra();
            state.ResumeTiming();
        }
    }

    // Commits what the replay left open (outside the timing).
    void Encerra()
    {
        for (auto& [chave, tr] : transacoes_)
            if (tr->InTransaction())
                tr->Commit();
    }

    // Statements of the record, and distinct texts among them.
    size_t Comandos() const
    {
        size_t n = 0;
        for (const db::LoggedRun& r : log_)
            n += r.kind == db::LoggedRun::Execute || r.kind == db::LoggedRun::Cursor;
        return n;
    }
    size_t Textos() const
    {
        std::set<QString> t;
        for (const db::LoggedRun& r : log_)
            if (r.kind == db::LoggedRun::Execute || r.kind == db::LoggedRun::Cursor)
                t.insert(r.sql);
        return t.size();
    }
    void Imprime(const char* nome) const
    {
        std::printf("%s: %zu statements (%zu texts) replayed bare\n", nome, Comandos(), Textos());
        if (qEnvironmentVariableIsSet("BENCH_SENTENCAS")) {
            std::map<QString, int> vezes;
            for (const db::LoggedRun& r : log_)
                ++vezes[r.kind == db::LoggedRun::Execute || r.kind == db::LoggedRun::Cursor ? r.sql.left(150)
                                                                                          : QString("(end %1)").arg(r.kind)];
            for (const auto& [t, n] : vezes)
                std::printf("  %5d  %s\n", n, qPrintable(QString(t).replace('\n', ' ')));
        }
    }

private:
    db::Transaction& Transacao(const db::LoggedRun& r)
    {
        std::unique_ptr<db::Transaction>& t = transacoes_[r.transaction];
        if (!t) {
            t = std::make_unique<db::Transaction>(&banco_);
            t->Params = r.transactionParams;
        }
        return *t;
    }

    db::fb::Statement* Sentenca(const db::LoggedRun& r, db::Transaction& tr)
    {
        auto i = sentencas_.find(r.sql);
        if (i != sentencas_.end())
            return i->second.get();
        auto s = std::make_unique<db::fb::Statement>(banco_);
        try {
            s->Prepare(tr, r.sql, false);
        } catch (const std::exception&) {
            s.reset();
        }
        return (sentencas_[r.sql] = std::move(s)).get();
    }

    db::Database& banco_;
    std::vector<db::LoggedRun> log_;
    std::map<const db::Transaction*, std::unique_ptr<db::Transaction>> transacoes_;
    std::map<QString, std::unique_ptr<db::fb::Statement>> sentencas_;
};
