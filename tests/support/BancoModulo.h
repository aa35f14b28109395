#pragma once
// A module test's database: a new database as scripts/newdb makes it with the fixture's rows, copied for each test
// into the test's own program folder, and the data module connected to the copy as the program does, with the
// scripted interaction and a recorder of the sibling packages. A fixture derives from it, opens it in its SetUp
// and closes it in its TearDown, which fails the test on any error-log row it did not expect.
#include "LinhasRecolhidas.h"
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

class QWidget;

namespace test {

class BancoModulo : public ::testing::Test {
public:
    // On a connection of its own, committed; inside LinhasDeTodoCaso, added to the template's rows instead.
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);          // committed rows only
    int Conta(const QString& tabela, const QString& condicao = {});
    QStringList Coluna(const QString& sql);      // the first column of every row, in order
    // Company parameters on the row "01" ("PRAPLICACAO = 'C'"), the company record reopened.
    void Empresa(const QString& atribuicao);
    // While the next modal window is open: `ve` runs, then the window closes.
    static void NaJanelaModal(std::function<void(QWidget*)> ve);

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<siblings::Recorder> gravador;
    std::unique_ptr<TdmGlobal> dm;

private:
    test::LinhasRecolhidas linhasDoModelo; // while LinhasDeTodoCaso runs

protected:
    // The copy with the rows given, and the session on it (with the recorder unless `semGravador`), on the
    // new-database template of the dialect given.
    void AbreBanco(const QStringList& linhas, bool semGravador = false, int dialeto = 3);
    // The rows every case of a fixture starts from, written with Executa (or helpers that call it): AbreBanco puts
    // them into the template after `linhas`, in the order written, so a case copies them instead of writing them.
    // Only constant rows go here: what the case reads the same whether written before or after the session opens.
    virtual void LinhasDeTodoCaso() {}
    // The error-log check (and, on a failure, what the interaction showed), then `antesDaSessao` (windows the
    // test left open), then the session closed and the run globals back to a start.
    void FechaBanco(const std::function<void()>& antesDaSessao = {});
};

} // namespace test
