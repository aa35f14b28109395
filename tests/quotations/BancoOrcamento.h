#pragma once
// The quotation tests' database: a new database as scripts/newdb makes it, with the company record "01" of
// state RS, customer 00001 of RS, products P1 and P2 and the plain operation 00001, copied for each test into
// the test's own program folder. The data module connects to it as the program does, with the scripted
// interaction installed.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "quotations/dmOrcamento.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "support/TextoNoTeste.h"

class BancoOrcamento : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    void Executa(const QString& sql);            // on a connection of its own, committed
    QVariant Valor(const QString& sql);          // committed rows only
    int Conta(const QString& tabela, const QString& condicao = {});
    QStringList Coluna(const QString& sql);      // the first column of every row, in order
    // Company parameters of the row "01" ("PVIMPOSTO = 'S'"), the company record reopened.
    void Empresa(const QString& atribuicao);
    // A stored quotation revision ("00042", 1) with the columns given ("DESCONTO_GERAL = 10, AUX1 = 20").
    void Revisao(const QString& numero, int revisao, const QString& atribuicoes = {});
    // A stored item of a revision: product, quantity, unit value, then further "COLUNA = valor" assignments.
    void Item(const QString& numero, int revisao, int cod, const QString& produto, double quantidade, double valor,
              const QString& atribuicoes = {});
    TdmOrcamento& O() { return *dmOrcamento(); }

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
};
