#pragma once
// The printing tests' database: a new database with the branches 01 "Matriz" and 02 "Filial Sul", a data
// module with its fiscal part connected to the copy, the program and layout folders in the test's own folder
// holding a complete "ACINF.INI", and the scripted interaction installed.
#include "support/LinhasRecolhidas.h"
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class BancoImpressao : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The rows every case of a fixture starts from, written with Executa: SetUp puts them into the template after the
    // branches, in the order written, so a case copies them instead of writing them. Only constant rows go here:
    // what the case reads the same whether written before or after the session opens.
    virtual void LinhasDeTodoCaso() {}

public:
    // On a connection of its own, committed; inside LinhasDeTodoCaso, added to the template's rows instead.
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    // Company parameters of every branch ("NFDADOSRODAPE = 'I'"), the company record reopened.
    void Empresa(const QString& atribuicao);
    // The company parameters the invoice prints start from: a plain continuous form, no electronic documents.
    void EmpresaDaNota();
    // The session's branch: the company record of that row.
    void Filial(const QString& codigo);
    QString Pasta() const { return pasta.path() + "/"; }
    // The fixture's complete layout: line 0 "210", 1 "297", 128 "HP-Fiscal", 157 "Liberation Sans", 158 "9",
    // 205 "7", 227 "Rodapé", every other line "0" or empty as its kind.
    static QStringList LayoutCompleto();
    void GravaLayout(const QString& nome, const QStringList& linhas);
    QStringList Linhas(const QString& nome) const;
    bool Existe(const QString& nome) const;
    int ErrosRegistrados(const QString& rotina);
    // Runs the action and reads back the PDF of every report viewer it shows, closing each (its last page
    // shown into `paginas` when given).
    QStringList Visualizados(const std::function<void()>& acao, QList<int>* paginas = nullptr);

    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;

private:
    test::LinhasRecolhidas linhasDoModelo; // while LinhasDeTodoCaso runs
};
