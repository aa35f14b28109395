#pragma once
// The mail and export windows' test database: the new-database template copied for each test into the test's
// own program folder, the data module connected to it as the program does (every part), the company row of
// the mailings and the scripted interaction. Mails go to SMTP servers the tests start on 127.0.0.1.
#include "support/LinhasRecolhidas.h"
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QApplication>
#include <QJsonObject>
#include <QTimer>
#include <functional>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "support/TextoNoTeste.h"

namespace mensagens_teste {

// The sink of the routine library's tests: it keeps every mail as a file, with the login of its session in
// an "X-Sink-Auth" line and the envelope in "X-Sink-From"/"X-Sink-To".
class Sink {
public:
    Sink();
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    int Porta() const { return porta_; }
    void Parar();                                  // stops it: the port refuses connections afterwards
    QStringList Mensagens() const;                 // raw, in the order received
    QStringList Logins() const;                    // "user:password" of each
    QString Pasta() const { return caixa_.path(); }
private:
    QTemporaryDir caixa_;
    QProcess processo_;
    int porta_ = 0;
};

// How a mail client (Python's email package) reads a message (servers.py parse).
QJsonObject LeMensagem(const QString& bruta);
// The text parts' texts of a parsed message by content type ("text/plain", "text/html").
QString TextoDaParte(const QJsonObject& mensagem, const QString& tipo);

// Runs `acao` on the next modal window of type T once it is up (the code that opened it waits in its loop).
template <class T>
void QuandoAbrir(std::function<void(T&)> acao)
{
    auto* relogio = new QTimer;
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao] {
        if (auto* f = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            relogio->stop();
            relogio->deleteLater();
            acao(*f);
        }
    });
    relogio->start();
}

class BancoMensagens : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The rows every case of a fixture starts from, written with Executa: SetUp puts them into the template after its
    // own, in the order written, so a case copies them instead of writing them. Only constant rows go here: what the
    // case reads the same whether written before or after the session opens.
    virtual void LinhasDeTodoCaso() {}

public:
    // On a connection of its own, committed; inside LinhasDeTodoCaso, added to the template's rows instead.
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    int Conta(const QString& tabela, const QString& condicao = {});
    QString Pasta() const { return pasta.path() + "/"; }
    // A settings file of the program folder (or the path given) for the account of a sink or server:
    // "loja@empresa.com.br", 127.0.0.1, "usuario"/"s3nha" (protected), the port, TLS caption, content type.
    void GravaConta(const QString& arquivo, int porta, const QString& tls = "Nenhum",
                    const QString& usuario = "usuario", const QString& remetente = "loja@empresa.com.br",
                    const QString& contentType = "text/plain", const QString& papelCarta = {});
    // A file of the program folder with the bytes given.
    void GravaArquivo(const QString& nome, const QByteArray& bytes);
    QByteArray LeArquivo(const QString& caminho) const;
    // Sets company parameters and reopens the company record.
    void Empresa(const QString& atribuicao);

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;

private:
    test::LinhasRecolhidas linhasDoModelo; // while LinhasDeTodoCaso runs
};

} // namespace mensagens_teste
