#pragma once
// What the report-centre tests share: a session of the data module on a copy of the new database with the
// test's rows, the order fixtures, the centre opened offscreen and the viewer's PDF saved while it is up.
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

class TfmVendasRelatorios64;

namespace teste {

// The rows of the order lists: company 01, two customers, two sellers, two products, orders 0000000101
// (two items) and 0000000102 (one item delivered).
QStringList FixturePedidos();
// Sellers with commission rates, three orders with their exit documents.
QStringList FixtureComissoes();
// Situations, a holiday and the situation history of six orders.
QStringList FixtureSituacoes();

// The product search the next picker opens finds the description typed and confirms its first row.
void EscolheProduto(const QString& descricao);

class SessaoCentro : public ::testing::Test {
protected:
    void TearDown() override;
    // The session on a copy of the new database with these rows.
    void Abre(const QStringList& linhas);
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    QString Pasta() const { return banco->Folder() + "/"; }
    // The centre, shown offscreen, with a report chosen in its tree.
    TfmVendasRelatorios64& Centro();
    void Escolhe(const QString& relatorio);
    void Periodo(const QString& de, const QString& ate);
    void Pesquisa();
    // A row of the grid's table as texts, DESCRICAO and COLUNA1 to COLUNA15.
    QStringList LinhaGrade(int linha);
    int LinhasGrade();
    // Runs `mostrar`; the viewer it opens is saved to this PDF and closed. "" when no viewer showed.
    QString PdfDoVisualizador(const std::function<void()>& mostrar, const QString& nome);

    std::unique_ptr<test::TestDatabase> banco;
    std::unique_ptr<TdmGlobal> dm;
    ui::ScriptedInteraction ui;
    TfmVendasRelatorios64* centro = nullptr;
};

} // namespace teste
