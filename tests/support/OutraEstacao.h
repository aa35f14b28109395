#pragma once
// A second station on the test database: its own attachment and a transaction it keeps open, so that the rows
// it writes stay locked until it commits or rolls back.
#include "support/TestDatabase.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <memory>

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
};
