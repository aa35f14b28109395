#pragma once
// A second station on the test database: its own attachment and a transaction it keeps open, so that the rows
// it writes stay locked until it commits (now or a moment later) or rolls back.
#include "support/TestDatabase.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <chrono>
#include <memory>
#include <thread>

class OutraEstacao {
public:
    explicit OutraEstacao(const QString& arquivo)
        : banco_("dbOutraEstacao"), transacao_(&banco_, "trOutraEstacao")
    {
        banco_.DatabaseName = arquivo;
        banco_.Params = test::EmbeddedParams();
        banco_.SQLDialect = 3;
        banco_.Open();
        transacao_.Params = {"read_committed", "rec_version", "nowait"};
        transacao_.StartTransaction();
    }
    ~OutraEstacao()
    {
        if (confirma_.joinable())
            confirma_.join();
        if (transacao_.InTransaction())
            transacao_.Rollback();
        banco_.Close();
    }
    // Runs the statement and keeps it uncommitted.
    void Executa(const QString& sql)
    {
        db::Query q(&banco_, &transacao_, "quOutraEstacao");
        q.SetSQLText(sql);
        q.ExecSQL();
    }
    void Desfaz() { transacao_.Rollback(); }
    void Confirma() { transacao_.Commit(); }
    // Commits `ms` from now on a thread of its own: the station finishes its document while this one waits.
    void ConfirmaEm(int ms)
    {
        confirma_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            transacao_.Commit();
        });
    }
    // The first column of the first row, as this station sees it.
    QVariant Valor(const QString& sql)
    {
        db::Query q(&banco_, &transacao_, "quOutraEstacaoValor");
        q.SetSQLText(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    }

private:
    db::Database banco_;
    db::Transaction transacao_;
    std::thread confirma_;
};
