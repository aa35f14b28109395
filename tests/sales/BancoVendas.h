#pragma once
// The sales part's test database: the new-database template with the order columns that this round's
// upgrade steps add, copied for each test into the test's own program folder; the data module connects to
// the copy as the program does, with the scripted interaction installed.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "sales/dmVendas.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "support/TextoNoTeste.h"

class BancoVendas : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The database the test starts from: the new-database template with LinhasFixas; a fixture of the demo road
    // copies another.
    virtual bool CopiaModelo(const QString& destino);
    // The rows every case of the fixture writes alike, before the session opens: made once per build into a
    // template of their own, which each case copies. A subclass adds its own after its base's.
    virtual QStringList LinhasFixas() const { return {}; }

public:
    // One statement on a connection of its own, committed.
    void Executa(const QString& sql);
    // The first column of the first row on a connection of its own (committed rows only).
    QVariant Valor(const QString& sql);
    // The first column of every row, in order (committed rows only).
    QStringList Coluna(const QString& sql);
    // Sets company parameters of the branch row and reopens the company record.
    void Empresa(const QString& atribuicao);
    TdmVendas& Vendas() { return *dmVendas(); }

    int errosEsperados = 0;   // ARQLOGEXCEPT rows the test expects
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
};
