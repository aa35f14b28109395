#pragma once
// The company subsystem's test database: a new database (base schema, first connection, branch "01")
// made once per binary, copied for each test into the test's own program folder; the data module connects
// to the copy as the program does it (station file, login, after-connect steps), with the scripted
// interaction installed, the program's end recorded and a stand-in of the main window's menu.
#include "admin/uMenuModelo.h"
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>

class BancoAdmin : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Connects as the user (group = SQL role, "" = none); false when the program would have ended.
    bool Conectar(const QString& usuario = "SYSDBA", const QString& grupo = {});
    // One statement on a connection of its own, committed.
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    // Branches of EA (the template has "01"); UGPEDIRFILIAL "S" on every row when asked.
    void Filiais(const QStringList& codigos, bool pedirFilial);
    // One AUGC71PE row; more columns as ", A, B" with their values as ", 'x', 1".
    void Permissao(const QString& tipo, const QString& usuario, const QString& objeto, const QString& permissao,
                   const QString& colunas = {}, const QString& valores = {});
    void GravaArquivo(const QString& nome, const QStringList& linhas);
    QString Pasta() const { return pasta.path() + "/"; }

    // The stand-in of the main window: the items the toolbar follows, their parents, MiGrade, an item
    // without caption, and the thirteen buttons; each click counts.
    void CriaJanela();

    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    std::unique_ptr<TMenuModelo> janela;
    std::map<QString, int> cliques;
    int codigoEncerramento = -1;
};
