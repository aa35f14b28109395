#pragma once
// The main window's test database: the base schema of a new database plus the company parameter columns
// the window reads (the forced upgrade adds them to real databases), copied for each test, with a data
// module connected to the copy, the scripted interaction and a recorder of the sibling packages.
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/TestDatabase.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <QList>
#include <QString>
#include <QVariant>

class PrincipalTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets columns of the company row "01" ("NFE = 'S', CTE = 'N'") and reopens quEmpresa.
    void Empresa(const QString& atribuicoes);
    void Executa(const QString& sql) { copia->Exec(sql); }
    QVariant Valor(const QString& sql) { return copia->Scalar(sql); }
    // The main window, created and shown (FormShow runs).
    TfmPrincipal& Janela();
    // The calls of a sibling entry seen by the recorder.
    QList<siblings::CallRecord> Chamadas(const QString& pacote, const QString& entrada)
    {
        return gravador->CallsOf(pacote, entrada);
    }
    // Runs an item as the menu does it, through the guard (a refusal's abort stays inside).
    bool Executar(const QString& item);

    QTemporaryDir pasta;
    std::unique_ptr<test::TestDatabase> copia;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<siblings::Recorder> gravador;
    TdmGlobal* dm = nullptr;
    int codigoEncerramento = -1;
    TServicosPrincipal servicosAntes = ServicosPrincipal();
};
