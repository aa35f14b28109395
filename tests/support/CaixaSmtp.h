#pragma once
// The local mail sink of the tests (tests/shared/servidores/smtp_sink.py) on a port of its own, and the station's
// mail account file pointing at it; what it received, one text per message.
#include <QStringList>
#include <QProcess>
#include <QTemporaryDir>

namespace test {

class CaixaSmtp {
public:
    CaixaSmtp();
    ~CaixaSmtp();
    // The port the sink listens on; 0 when it did not start.
    int Porta() const { return porta_; }
    // The 27 lines of the account file at `arquivo`: sender address and name, the sink's address, no TLS.
    bool GravaConta(const QString& arquivo, const QString& remetente, const QString& nome) const;
    // The messages received, in order.
    QStringList Recebidas() const;
    QString Pasta() const { return caixa_.path(); }

private:
    QTemporaryDir caixa_;
    QProcess servidor_;
    int porta_ = 0;
};

} // namespace test
