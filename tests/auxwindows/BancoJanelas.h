#pragma once
// The auxiliary windows' test database (test::BancoModulo) with the company options every case starts from.
#include "auxiliary/uDmOut.h"
#include "support/BancoModulo.h"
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

#include "support/TextoNoTeste.h"

class BancoJanelas : public test::BancoModulo {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Runs `acao` and closes every report viewer it opens; answers the texts of the reports' pages, in order,
    // and leaves each report as a PDF in the test's folder (named after the report).
    QStringList TextosDoVisualizador(const std::function<void()>& acao);
    // Saves a picture of the window for a person to look at (build/screenshots).
    static void Retrato(QWidget& janela, const QString& nome);
};
