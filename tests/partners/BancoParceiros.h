#pragma once
// The partners' test database: the new-database template with the customer, partner and contact columns
// that this round's upgrade steps add (made once per binary), copied for each test into the test's own
// program folder; the data module connects to the copy as the program does, with the scripted interaction.
#include "support/LinhasRecolhidas.h"
#include "core/uDataMod.h"
#include "partners/dmParceiros.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "support/TextoNoTeste.h"

class BancoParceiros : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The rows every case of a fixture starts from, written with Executa (or helpers that call it): SetUp puts them
    // into the template, in the order written, so a case copies them instead of writing them. Only constant rows go
    // here: what the case reads the same whether written before or after the session opens.
    virtual void LinhasDeTodoCaso() {}

public:
    // On a connection of its own, committed; inside LinhasDeTodoCaso, added to the template's rows instead.
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);           // committed rows only
    int Conta(const QString& tabela, const QString& condicao = {});
    QString Pasta() const { return pasta.path() + "/"; }
    TdmParceiros& P() { return *dmParceiros; }
    // The rows of ArqLog, "ACAO|OBSERVACAO|TABELA|CHAVE", oldest first.
    QStringList Auditoria();
    // Sets company parameters on the open company record's row and reopens it.
    void Empresa(const QString& atribuicao);
    // A stored customer row: code, name and further columns with their SQL values.
    void GravaCliente(const QString& codigo, const QString& nome, const QString& colunas = {}, const QString& valores = {});

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;

private:
    test::LinhasRecolhidas linhasDoModelo; // while LinhasDeTodoCaso runs
};
