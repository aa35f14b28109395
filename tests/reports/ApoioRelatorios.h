#pragma once
// What the report-viewer tests share: a session of the data module on its own copy of the template (the
// viewer reads the company parameters), a small table printed one row per line, and the PDF readers.
#include "../platform/report/ApoioRelatorio.h"
#include "core/uDataMod.h"
#include "platform/db/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/TestDatabase.h"
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace teste {

class SessaoRelatorio : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Parametro(const QString& campo, const QString& valor);
    QString Pasta() const { return banco->Folder() + "/"; }
    // A report of `linhas` rows "Linha n" with VALOR n * 1.5, `porPagina` rows a page.
    std::unique_ptr<report::Report> Relatorio(int linhas, int porPagina = 40);
    std::unique_ptr<test::TestDatabase> banco;
    std::unique_ptr<TdmGlobal> dm;
    std::unique_ptr<db::MemTable> tabela;
    ui::ScriptedInteraction ui;
};

} // namespace teste
