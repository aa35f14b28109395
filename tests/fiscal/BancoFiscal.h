#pragma once
// The tax sequence's test database: the new-database template (with the guideline-value table the upgrade
// makes), a data module connected to the copy with its fiscal part, the company record "01" open and the
// scripted interaction installed. Operation, product, customer and supplier rows are the test's own.
#include "core/uDataMod.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/ModeloNovoBanco.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <QString>
#include <QVariant>

class BancoFiscal : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // One statement on a connection of its own, committed (the data module sees it on its next read).
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    // Company parameters of EA "01" ("NFCALCULAPORITEM = 'S', ..."), the company record reopened.
    void Empresa(const QString& atribuicao);
    // An operation row with the columns given ("ICMS = 12, COD_TRIB = '00'").
    void Operacao(int codigo, const QString& atribuicao = {});
    void Produto(const QString& codigo, const QString& atribuicao = {});
    void Cliente(const QString& codigo, const QString& atribuicao = {});
    QString Pasta() const { return pasta.path() + "/"; }
    TdmFiscal& Fiscal() { return *dmFiscal(); }

    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
};
