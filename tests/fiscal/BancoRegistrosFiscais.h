#pragma once
// The fiscal registers' test database: a copy of the new-database template as scripts/newdb makes it, and a
// station's session on it with every part of the data module (the fiscal part, the print layouts, the
// partners); the scripted interaction answers. The rows are the test's own.
#include "core/uDataMod.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "support/TextoNoTeste.h"

class BancoRegistrosFiscais : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // One statement on a connection of its own, committed.
    void Executa(const QString& sql);
    // Committed rows only (a connection of its own).
    QVariant Valor(const QString& sql);
    // Company parameters of the open company row, the record reopened.
    void Empresa(const QString& atribuicao);
    // An operation of the code and kind with further columns ("COD_NATUREZA = '05102'").
    void Operacao(int codigo, const QString& tipo, const QString& atribuicao = {});
    // The ArqLog rows since the test began, "ACAO|OBSERVACAO|TABELA", oldest first.
    QStringList Auditoria();
    TdmFiscal& Fiscal() { return *dmFiscal(); }
    QString Pasta() const { return pasta.path() + "/"; }

    int errosEsperados = 0;    // ARQLOGEXCEPT rows the test expects
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
};
