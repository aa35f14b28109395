#pragma once
// What the report-centre tests share: a session of the data module on a copy of the new database with the
// test's rows, the order fixtures, the centre opened offscreen and the viewer's PDF saved while it is up.
#include "../platform/report/ApoioRelatorio.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ScriptedInteraction.h"
#include "reportcentres/uProdutoRelatorios.h"
#include <QListWidget>
#include <QTreeWidget>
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

// The product report centre opened from its menu item, with the helpers its tests share.
class SessaoCentroProdutos : public SessaoCentro {
public:
    void TearDown() override
    {
        delete fmProdutosRelatorios64;
        bDetectarErroSQL = false;
        SessaoCentro::TearDown();
    }
    TfmProdutosRelatorios64& P()
    {
        if (!fmProdutosRelatorios64) AbrirJanelaModulo("TfmProdutosRelatorios64", ModoJanela::PrimeiroUso, "Outros Relatórios");
        return *fmProdutosRelatorios64;
    }
    template <class T> T* W(const char* nome) { return P().findChild<T*>(nome); }
    void Texto(const char* edit, const QString& t) { W<ui::MaskEdit>(edit)->SetText(t); }
    // Picks a report by its name in the centre ("Curva ABC > Por Item").
    void Escolhe(const QString& relatorio)
    {
        QTreeWidgetItem* no = W<QTreeWidget>("tvRelatorios")->topLevelItem(0);
        for (const QString& p : relatorio.split(" > ")) {
            QTreeWidgetItem* achado = nullptr;
            for (int i = 0; no && i < no->childCount(); ++i)
                if (no->child(i)->text(0) == p) achado = no->child(i);
            no = achado;
        }
        ASSERT_TRUE(no) << relatorio.toStdString();
        W<QTreeWidget>("tvRelatorios")->setCurrentItem(no);
    }
    void Marca(int opcao, bool marcada = true)
    {
        W<QListWidget>("cklsOpcoesRel")->item(opcao)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    }
};

} // namespace teste
