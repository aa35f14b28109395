#pragma once
// A second station on a test's database file: an attachment of its own with one transaction as a station's
// (read committed, no wait), held open until Confirma or Desfaz, so that the rows it writes stay locked and unseen
// by the station under test until then (or until a moment later, with ConfirmaEm).
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <thread>

namespace test {

class OutraEstacao {
public:
    explicit OutraEstacao(const QString& arquivo);
    ~OutraEstacao();   // what is not committed is rolled back
    OutraEstacao(const OutraEstacao&) = delete;
    OutraEstacao& operator=(const OutraEstacao&) = delete;

    // Runs the statement and keeps it uncommitted.
    void Executa(const QString& sql);
    // The same with "?" marks and a value for each, as the statement log records a run; the rows it touched.
    int Executa(const QString& sql, const QVector<QVariant>& valores);
    // The first column of the first row, as this station sees it (null: an invalid QVariant).
    QVariant Valor(const QString& sql);
    void Confirma();
    void Desfaz();
    // Commits `ms` from now on a thread of its own: the station finishes its document while the other waits.
    void ConfirmaEm(int ms);

private:
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<db::Transaction> tr_;
    std::thread confirma_;
};

} // namespace test

using test::OutraEstacao;
