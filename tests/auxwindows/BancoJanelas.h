#pragma once
// The auxiliary windows' test database: a new database as scripts/newdb makes it with the company options
// every case starts from, copied for each test into the test's own program folder; the data module connects
// to the copy as the program does, with the scripted interaction and a recorder of the sibling packages.
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "support/TextoNoTeste.h"

class BancoJanelas : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    void Executa(const QString& sql);            // on a connection of its own, committed
    QVariant Valor(const QString& sql);          // committed rows only
    int Conta(const QString& tabela, const QString& condicao = {});
    QStringList Coluna(const QString& sql);      // the first column of every row, in order
    // Company parameters on the row "01", the company record reopened.
    void Empresa(const QString& atribuicao);
    // While the next modal window is open: `ve` runs, then the window closes.
    static void NaJanelaModal(std::function<void(QWidget*)> ve);
    // Runs `acao` and closes every report viewer it opens; answers the texts of the reports' pages, in order,
    // and leaves each report as a PDF in the test's folder (named after the report).
    QStringList TextosDoVisualizador(const std::function<void()>& acao);
    // Saves a picture of the window for a person to look at (build/screenshots).
    static void Retrato(QWidget& janela, const QString& nome);

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<siblings::Recorder> gravador;
    std::unique_ptr<TdmGlobal> dm;
};
