#pragma once
// The finance registers' tests: a station session on a copy of the new database (every part of the data
// module created), company "01" with card brands, the scripted interaction installed.
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// Another station holding the rows an update touches (until it is gone): a rewrite of them fails on its lock.
class OutraEstacao {
public:
    OutraEstacao(const QString& caminhoBanco, const QString& sqlQueTrava);
    ~OutraEstacao();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class BancoTesouraria : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    int Conta(const QString& tabela, const QString& condicao = {});
    // The audit rows: "ACAO|OBSERVACAO|TABELA", oldest first.
    QStringList Auditoria();
    // A row of the table with the assignments given and every other required column filled by its type.
    void LinhaMinima(const QString& tabela, const QStringList& colunas, const QStringList& valores);
    // Runs the deferred deletions of closed windows.
    static void Libera();

    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    int sequenciaMinima = 0;
};
