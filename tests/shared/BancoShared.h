#pragma once
// The routine library's test database: the new-database template with the catalogue's code tables, the
// columns it lacks yet and a few tables whose constraints fail on purpose, copied for each test, with a data
// module connected to the copy and the scripted interaction installed.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/TestDatabase.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QVariant>

class BancoShared : public ::testing::Test {
public:
    // A closed copy of the template at `destino` (for another process to open).
    static bool CopiaModelo(const QString& destino);
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one statement on the test's connection and commits it.
    void Executa(const QString& sql);
    // The first column of the first row (invalid when no row).
    QVariant Valor(const QString& sql);
    QString Pasta() const { return pasta.path(); }    // the program folder of the test
    QString Banco() const { return caminhoBanco; }

    QTemporaryDir pasta;
    std::unique_ptr<test::TestDatabase> copia;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    int codigoEncerramento = -1;                      // set when the program would have ended
};
