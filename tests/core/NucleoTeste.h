#pragma once
// The data module's test database: the new-database template with the columns it lacks yet and a small
// register, copied for each test into the test's own program folder, with the scripted interaction installed
// and the program's end recorded.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>

class NucleoTeste : public ::testing::Test {
public:
    static void SetUpTestSuite();
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "ArqCam.ini" (CR LF lines) in the program folder.
    void GravaArqCam(const QStringList& linhas);
    // "ArqCam.ini" naming the test's database, then DataModuleCreate (start-up as the program does it).
    void Conectar();
    // Runs a statement on a connection of its own and commits it.
    void Executa(const QString& sql);
    // The first column of the first row, read on a connection of its own (only committed rows).
    QVariant Valor(const QString& sql);
    int Linhas(const QString& tabela) { return Valor("select count(*) from " + tabela).toInt(); }
    QString LerTrace() const;                            // the run's trace file ("" when none)

    QString Pasta() const { return pasta.path() + "/"; }
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    int codigoEncerramento = -1;                         // set when the program would have ended
};
