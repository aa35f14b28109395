#pragma once
// The auxiliary module's test database: a new database as scripts/newdb makes it, with the company options, two
// products, three stock locations and three operations every case starts from, copied for each test into the
// test's own program folder. The data module connects to the copy as the program does, with the scripted
// interaction and a recorder of the sibling packages; windows run offscreen.
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "support/TextoNoTeste.h"

class BancoOut : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    void Executa(const QString& sql);            // on a connection of its own, committed
    QVariant Valor(const QString& sql);          // committed rows only
    int Conta(const QString& tabela, const QString& condicao = {});
    QStringList Coluna(const QString& sql);      // the first column of every row, in order
    // Company parameters on the row "01" ("PRAPLICACAO = 'C'"), the company record reopened.
    void Empresa(const QString& atribuicao);
    // A row of AUGC50NS: its columns and SQL values; answers its NSCODIGO.
    int NumeroSerie(const QString& colunas, const QString& valores);
    TdmOut& O() { return *dmOut; }
    // While the next modal window is open: `ve` runs, then the window closes.
    static void NaJanelaModal(std::function<void(QWidget*)> ve);
    QList<siblings::CallRecord> Chamadas(const QString& pacote, const QString& entrada)
    {
        return gravador->CallsOf(pacote, entrada);
    }

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<siblings::Recorder> gravador;
    std::unique_ptr<TdmGlobal> dm;
};
