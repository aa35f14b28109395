#pragma once
// The second data module's test database: the new-database template with the columns that this round's
// upgrade steps add (made once per binary), copied for each test into the test's own program folder; the
// data module connects to the copy as the program does it, with the scripted interaction installed.
// The global datasets that other parts own (quGrupo, quProdutos, quMov) are stand-ins registered here.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "products/uDmUG.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QString>
#include <QStringList>
#include <QVariant>

// Readable failures of comparisons with texts.
#include "support/TextoNoTeste.h"

class BancoProdutos : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:   // the table-driven cases reach the helpers through the fixture
    // One statement on a connection of its own, committed.
    void Executa(const QString& sql);
    // The first column of the first row, on a connection of its own (committed rows only).
    QVariant Valor(const QString& sql);
    int Conta(const QString& tabela, const QString& condicao = {});
    QString Pasta() const { return pasta.path() + "/"; }
    TDmUG& Ug() { return *DmUG; }
    // The texts of a field over every row of an open dataset, in its order.
    static QStringList Coluna(db::DataSet& ds, const QString& campo);
    // The rows of ArqLog, "ACAO|OBSERVACAO|TABELA|CHAVE", oldest first.
    QStringList Auditoria();
    // Sets a company parameter on the open company record's row and reopens it.
    void Empresa(const QString& atribuicao);

    // error rows (ARQLOGEXCEPT) the test expects; any other is a statement that failed unseen
    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    // stand-ins of the global datasets of other parts
    std::unique_ptr<db::Query> quGrupo;       // ACEC1201; refuses a group without description
    db::UpdateSQL usGrupo;
    std::unique_ptr<db::MemTable> quProdutos; // CODIGO
    std::unique_ptr<db::MemTable> quMov;      // the current exit document
};
