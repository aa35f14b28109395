// The grids of the windows title their columns with the captions of the fields they show, never with the
// database's column names nor with the "Não Disponível" that marks a field left out of generated grids: the
// product search, the return's items, the sales order's items and the order lists of the report window.
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One case of the table below. The strings are held as bare pointers, so they must outlive the
// run, as literals do. With its default, caso can be left out of a row, which then adds nothing to
// the test's name.
struct CasoTitulo {
    const char* janela;
    const char* grade;
    const char* pesquisa;   // the button that runs the window's search first (nullptr: none)
    std::vector<std::pair<const char*, const char*>> titulos;   // field, title
    const char* caso = "";  // told apart from another case of the same window
};

// Only part of a grid's columns needs listing here, those whose exact title matters; the test also
// checks the remaining ones against the forbidden caption. The same window may appear twice if
// caso differs.
const CasoTitulo casos[] = {
    {"TfmPesquisaProdutos", "dbgdPesquisaProdutos", "bbPesquisa",
     {{"CODIGOPROD", "Código"}, {"DESCRICAO", "Descrição"}, {"Disponivel", "Disponível"},
      {"LOCALIZACAODESCRICAO", "Localização"}, {"PRDESCRICAOCOMERCIAL", "Descrição Comercial"},
      {"COM_FAB_S_FS", "Origem"}, {"PRPRECOPROMOCIONAL", "Preço Promocional"}}},
    // before its first search, as it opens
    {"TfmPesquisaProdutos", "dbgdPesquisaProdutos", nullptr,
     {{"CODIGOPROD", "Código"}, {"DESCRICAO", "Descrição"}, {"Disponivel", "Disponível"},
      {"LOCALIZACAODESCRICAO", "Localização"}, {"COM_FAB_S_FS", "Origem"}},
     "AntesDaPesquisa"},
    {"TfmDevolucao", "dbgdItens", nullptr,
     {{"PRCODIGO", "Produto"}, {"DEITVALOR", "Valor Unitário"}, {"DEITIPI", "% IPI"},
      {"DEITVALORTOTAL", "Valor Total"}}},
    {"TfmVendas", "dbgdVendaItens", nullptr, {{"DESCRICAO", "Descrição"}, {"ESTOQUE", "Estoque"}, {"VALOR", "Valor"}}},
    {"TfmVendasRelatorios", "dbgdPesq", "bbpesq",
     {{"PEDCODCLI", "Código Cliente"}, {"PEDVALORTOTAL", "Total"}, {"NOMECLIENTE", "Nome"},
      {"QUANTIDADE", "Quantidade"}, {"PEDDATAENTREGA", "Data Entrega"}}},
};

// Each case gets a database copy and a session of its own, so a search run by one window leaves
// nothing for the next case. The interaction is installed as a pointer to a member, so it has to
// be uninstalled before the fixture goes.
class TitulosDasGrades : public ::testing::TestWithParam<CasoTitulo> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        const QString banco = pasta.filePath("titulos.fdb");
        ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, banco));
        ui::SetInteraction(&desassistida);
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        vigia.setInterval(50);
        // A modal dialog runs its own event loop, in which this timer still fires: a dialog that a
        // window opens is rejected at a tick, about 50 ms apart, instead of holding the test for
        // ever.
        QObject::connect(&vigia, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        vigia.start();
    }
    // Widgets go before the data module they were opened on: the main window if there is one, then
    // whatever waits for deferred deletion, and only then dm. The connections are closed last,
    // once no session uses them.
    void TearDown() override
    {
        vigia.stop();
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        ui::SetInteraction(nullptr);
        test::FechaConexoes();
    }
    QTemporaryDir pasta;
    ui::UnattendedInteraction desassistida;
    std::unique_ptr<TdmGlobal> dm;
    QTimer vigia;
};

TEST_P(TitulosDasGrades, TituloDoCampoNaoONomeDaColuna)
{
    const CasoTitulo& c = GetParam();
    ui::Form* f = nullptr;
    ui::Guard([&] { f = NovaJanelaModulo(c.janela); });
    ASSERT_NE(f, nullptr);
    // Closing may destroy the window or merely hide it; this pointer turns null in the first case,
    // so the end of the test knows whether f is still there to delete.
    QPointer<ui::Form> viva(f);
    f->setAttribute(Qt::WA_DontShowOnScreen);
    ui::Guard([&] { f->show(); });
    QCoreApplication::processEvents();
    ASSERT_TRUE(viva);
    // The search runs inside click(), so the grid is examined afterwards with the columns the
    // result gave it. A null pesquisa leaves the grid as it was on opening.
    if (c.pesquisa) {
        auto* b = f->findChild<QAbstractButton*>(c.pesquisa);
        ASSERT_NE(b, nullptr) << c.pesquisa;
        b->click();
        QCoreApplication::processEvents();
    }
    auto* g = f->findChild<ui::DBGrid*>(c.grade);
    ASSERT_NE(g, nullptr) << c.grade;
    for (const auto& [campo, titulo] : c.titulos) {
        ui::GridColumn* coluna = g->FindColumn(campo);
        ASSERT_NE(coluna, nullptr) << campo;
        EXPECT_EQ(coluna->Caption(), QString::fromUtf8(titulo)) << c.janela << " " << campo;
    }
    // Walks every column, listed in the case or not, so a field newly shown without a caption of
    // its own is caught too.
    for (int i = 0; i < g->ColumnCount(); ++i)
        EXPECT_NE(g->Columns(i).Caption(), QString::fromUtf8("Não Disponível")) << c.janela << " " << i;
    ui::Guard([&] { f->close(); });
    QCoreApplication::processEvents();
    if (viva)
        delete f;
    // processEvents alone does not carry out a deleteLater posted at this loop level, so the
    // deferred deletions are sent explicitly while the session is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Test names must be unique within the suite. The two product search cases become
// TfmPesquisaProdutos and TfmPesquisaProdutosAntesDaPesquisa; without the suffix they would
// collide.
INSTANTIATE_TEST_SUITE_P(Janelas, TitulosDasGrades, ::testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.janela) + i.param.caso; });

} // namespace
