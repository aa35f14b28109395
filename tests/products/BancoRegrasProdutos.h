#pragma once
// The products part's test database: the new-database template plus the columns these rules read that the
// template lacks today (made once per binary), copied for each test; the data module connects to the copy with
// the scripted interaction installed and a recorder watching the developer tool's package.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "products/dmProdutos.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QString>
#include <QStringList>
#include <QVariant>

class BancoRegrasProdutos : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The rows every case of the fixture writes alike, before the session opens: made once per build into a
    // template of their own, which each case copies. A subclass adds its own after its base's.
    virtual QStringList LinhasFixas() const { return {}; }

public:
    void Executa(const QString& sql);            // on a connection of its own, committed
    QVariant Valor(const QString& sql);          // committed rows only
    int Conta(const QString& tabela, const QString& condicao = {});
    QStringList Auditoria();                     // "ACAO|OBSERVACAO|TABELA|CHAVE", oldest first
    void Empresa(const QString& atribuicao);     // a company parameter, the company record reopened
    TdmProdutos& P() { return *dmProdutos(); }
    // The events the developer tool heard of a dataset, in order.
    QStringList Eventos(const QString& dataset) const;

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<siblings::Recorder> gravador;
    std::unique_ptr<TdmGlobal> dm;
};
