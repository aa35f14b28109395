/*
 * Holds a second connection whose transaction boundaries the test sets by hand: a statement or
 * read starts a transaction when none is open, and it stays open until Confirma or Desfaz ends it.
 * ConfirmaEm commits that same transaction from another thread with no lock, so no other call may
 * use the station until the commit has run; just the destructor and a further ConfirmaEm wait for
 * it.
 */
#include "support/OutraEstacao.h"
#include "support/TestDatabase.h"
#include "platform/db/Statement.h"
#include <chrono>

namespace test {

OutraEstacao::OutraEstacao(const QString& arquivo)
    : banco_(std::make_unique<db::Database>())
{
    banco_->DatabaseName = arquivo;
    banco_->Params = EmbeddedParams();
    banco_->Open();
    tr_ = std::make_unique<db::Transaction>(banco_.get());
    tr_->Params = {"read_committed", "rec_version", "nowait"};
    tr_->StartTransaction();
}

OutraEstacao::~OutraEstacao()
{
    // Joined first: destroying a joinable std::thread ends the program, and a scheduled commit has
    // to land before Desfaz looks for something to roll back.
    if (confirma_.joinable())
        confirma_.join();
    try {
        Desfaz();
        tr_.reset();
        banco_->Close();
    } catch (...) {
    }
}

void OutraEstacao::Executa(const QString& sql)
{
    if (!tr_->InTransaction())
        tr_->StartTransaction();
    db::Query q(banco_.get(), tr_.get());
    q.SetSQLText(sql);
    q.ExecSQL();
}

int OutraEstacao::Executa(const QString& sql, const QVector<QVariant>& valores)
{
    if (!tr_->InTransaction())
        tr_->StartTransaction();
    db::fb::Statement s(*banco_);
    s.Prepare(*tr_, sql, false);
    s.Bind(*tr_, valores);
    s.Execute(*tr_);
    return s.RowsAffected();
}

QVariant OutraEstacao::Valor(const QString& sql)
{
    if (!tr_->InTransaction())
        tr_->StartTransaction();
    db::Query q(banco_.get(), tr_.get());
    q.SetSQLText(sql);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).AsVariant();
}

void OutraEstacao::Confirma()
{
    if (tr_->InTransaction())
        tr_->Commit();
}

void OutraEstacao::Desfaz()
{
    if (tr_->InTransaction())
        tr_->Rollback();
}

void OutraEstacao::ConfirmaEm(int ms)
{
    if (confirma_.joinable())
        confirma_.join();
    confirma_ = std::thread([this, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        Confirma();
    });
}

} // namespace test
