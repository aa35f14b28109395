#pragma once
// The update server's signed digest list for tests: one Ed25519 key pair per test binary, its public key in
// the installation's setting, the list and its signature written into the update folder.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace test {

// Sets the installation's update key to the test key.
void ConfiguraChaveAtualizacao();
// The test key's signature of `dados`, base64.
QByteArray AssinaTeste(const QByteArray& dados);
// Writes "<pasta>/Resumos.sha256" with a "<digest>  <file>" line per entry, and its signature beside it.
void PublicaResumos(const QString& pasta, const QList<QPair<QString, QString>>& resumos);

} // namespace test
