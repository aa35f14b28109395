#pragma once
// The toolbox's test database: a copy of the new-database template (base schema and the whole upgrade) in the
// test's own program folder, a data module connected straight to it (no station file, no start-up steps),
// the company record open and the scripted interaction installed.
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QVariant>

class BancoModelo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs before the data module connects: the place for a test's extra columns and company parameters.
    virtual void PreparaBanco() {}
    // One statement on a connection of its own, committed at once (fixture rows, a test's extra column).
    void Executa(const QString& sql);
    // The first column of the first row, read on a connection of its own (only committed rows).
    QVariant Valor(const QString& sql);
    int Erros() { return Valor("select count(*) from ARQLOGEXCEPT").toInt(); }
    QString UltimoErro() { return Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc").toString(); }
    // Commits the data module's main transaction, so that another connection sees its writes.
    void Confirma();
    // Reopens the company record after a change of EA made on another connection.
    void ReabreEmpresa();
    QString LerTrace() const;                            // the run's trace file ("" when none)
    QString Pasta() const { return pasta.path() + "/"; }

    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    TdmGlobal* dm = nullptr;
};
