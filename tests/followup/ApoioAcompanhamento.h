#pragma once
// What the follow-up tests share: a session of the data module on a copy of the new database with the test's
// rows, the trace kept in memory, and the template viewer's PDF saved while it is up.
#include "../platform/report/ApoioRelatorio.h"
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/TestDatabase.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace teste {

class SessaoAcompanhamento : public ::testing::Test {
protected:
    void TearDown() override;
    // The session on a copy of the new database with these rows (EA's row 01 exists already).
    void Abre(const QStringList& linhas);
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    QString Pasta() const { return banco->Folder() + "/"; }
    // Runs `mostrar`; the template viewer it opens is saved to this PDF and closed. "" when none showed.
    QString PdfDoVisualizadorFR(const std::function<void()>& mostrar, const QString& nome);
    // The trace lines written since the session opened.
    QStringList Rastro() const;

    std::unique_ptr<test::TestDatabase> banco;
    std::unique_ptr<TdmGlobal> dm;
    ui::ScriptedInteraction ui;
};

} // namespace teste
