#pragma once
// A second station on a test's database file: an attachment of its own with one transaction as a station's
// (read committed, no wait), held open until Confirma or Desfaz, so that what it writes stays unseen by the
// station under test until then.
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <memory>

namespace test {

class OutraEstacao {
public:
    explicit OutraEstacao(const QString& arquivo);
    ~OutraEstacao();   // what is not committed is rolled back
    OutraEstacao(const OutraEstacao&) = delete;
    OutraEstacao& operator=(const OutraEstacao&) = delete;

    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    void Confirma();
    void Desfaz();

private:
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<db::Transaction> tr_;
};

} // namespace test
