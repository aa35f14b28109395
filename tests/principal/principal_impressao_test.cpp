// The main window's print set-up items seed their layouts before the configuration opens.
#include "principal_fixture.h"
#include "admin/dmAdmin.h"
#include "core/uJanelasModulo.h"
#include "sales/uConfiguraImpressao.h"
#include <QFile>
#include <memory>
#include <QString>

namespace {

// Opens the layout editor through the menu items and compares the editor's dataset with the rows
// in the database.
class ImpressaoTeste : public PrincipalTeste {
protected:
    // the editor an item opened goes with its test: left open, its deactivation reads a part the next test lacks
    void TearDown() override
    {
        // The form goes before the base tear-down, which deletes the data module the form reads.
        delete fmConfiguraImpressao;
        PrincipalTeste::TearDown();
    }
    // The fixture's data module makes no parts: the layout dataset's part, as the start-up makes it.
    void ParteConfiguracao()
    {
        dm->AdicionarParte("ConfImp", std::make_unique<TdmConfImp>(*dm));
    }
};

TEST_F(ImpressaoTeste, PedidoPersonalizadoSemeiaOsLayoutsEAbreAConfiguracao)
{
    RegistrarEtapasAdmin();   // the fixture's tear-down empties the main window's services
    // The layouts are emptied first, so the rows counted later come from the item's own seeding.
    Executa("delete from AUGC11IP where IPIDENTIFICADOR in (5, 6, 12)");
    Janela();
    ParteConfiguracao();
    ASSERT_TRUE(Executar("miPrincFaturamentoOutrosPedidoPersonal"));
    // Counts a layout's rows in the database itself, independently of the editor's dataset.
    auto linhas = [&](int layout) {
        return Valor(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1").arg(layout)).toInt();
    };
    // Kept as the baseline for the second click, which must leave both counts unchanged.
    const int pedido = linhas(5), orcamento = linhas(6);
    EXPECT_GT(pedido, 100);
    EXPECT_GT(orcamento, 100);
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 5 and "
                    "IPNOMECOMPONENTE = 'qrVendasImpressaoPersonalizada'").toInt(), 1);
    ASSERT_NE(fmConfiguraImpressao, nullptr);
    EXPECT_TRUE(fmConfiguraImpressao->isVisible());
    EXPECT_EQ(fmConfiguraImpressao->windowTitle(), "Configuração de Impressão");
    // The click seeds layout 6 as well, but the editor must hold exactly the rows of layout 5.
    EXPECT_EQ(dmConfImp()->quConfImp.RecordCount(), pedido) << "the editor is open on the order layout";
    EXPECT_TRUE(QFile::exists(pasta.filePath("pv.txt"))) << "the first group's script, in the program folder";

    // The editor is removed so that the second click opens it afresh, this time with the layouts
    // already filled.
    delete fmConfiguraImpressao;
    ASSERT_TRUE(Executar("miPrincFaturamentoOutrosPedidoPersonal"));
    EXPECT_EQ(linhas(5), pedido) << "a second click adds nothing";
    EXPECT_EQ(linhas(6), orcamento);
    delete fmConfiguraImpressao;
}

// Each item opens the editor on its own layout, after its seed steps.
TEST_F(ImpressaoTeste, CadaItemAbreOEditorNoSeuLayout)
{
    RegistrarEtapasAdmin();
    // An item, the layout its editor must open on and whether rows are required there.
    struct Caso {
        const char* item;
        int layout;
        bool semeado;   // the item's seed steps write rows of that layout
    };
    const Caso casos[] = {
        {"miPrincFaturamentoOutrosPedidoPersonal", 5, true},
        {"miPrincFaturamentoOutrosPedidoPersonal2Via", 12, true},
        {"miPrincFaturamentoOutrosOrcamento", 6, true},
        {"miPrincOutrosConfiguraOC", 7, true},
        {"miPrincOutrosConfiguraCompOC", 8, true},
        {"miPrincOutrosConfiguraOS", 20, false},
        {"miPrincOutrosConfiguraOSVia2", 21, false},
        {"miPrincOutrosConfiguraOSInterna", 22, false},
    };
    ParteConfiguracao();
    Janela();
    // One window serves all the cases, and SCOPED_TRACE puts the item's name in a failure message.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(Executar(c.item));
        ASSERT_NE(fmConfiguraImpressao, nullptr);
        EXPECT_TRUE(fmConfiguraImpressao->isVisible());
        db::Query& q = dmConfImp()->quConfImp;
        ASSERT_TRUE(q.Active());
        // The parameter tells which layout the dataset was opened on, even when that layout has no
        // rows.
        EXPECT_EQ(q.ParamByName("IPIDENTIFICADOR").AsInteger(), c.layout);
        if (c.semeado) {
            EXPECT_GT(q.RecordCount(), 0);
        }
        // Closed in each round, so the next item has to open the editor itself.
        delete fmConfiguraImpressao;
    }
}

TEST_F(ImpressaoTeste, OrdemDeServicoSemeiaOsTresLayoutsEAbreAConfiguracao)
{
    RegistrarEtapasAdmin();
    // All three service order layouts start empty, so the one click that follows must fill them
    // together.
    Executa("delete from AUGC11IP where IPIDENTIFICADOR in (20, 21, 22)");
    ParteConfiguracao();
    Janela();
    ASSERT_TRUE(Executar("miPrincOutrosConfiguraOS"));
    auto linhas = [&](int layout) {
        return Valor(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1").arg(layout)).toInt();
    };
    // Exactly one row for the component: the seeding neither skips nor doubles it.
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 20 and "
                    "IPNOMECOMPONENTE = 'qrAssOSComprovante'").toInt(), 1);
    const int os = linhas(20);
    EXPECT_GT(os, 183);
    // The second copy and the internal layout must have as many rows as layout 20, although only
    // the first item was clicked.
    EXPECT_EQ(linhas(21), os);
    EXPECT_EQ(linhas(22), os);
    ASSERT_NE(fmConfiguraImpressao, nullptr);
    EXPECT_TRUE(fmConfiguraImpressao->isVisible());
    EXPECT_EQ(dmConfImp()->quConfImp.RecordCount(), os);
    delete fmConfiguraImpressao;

    // The internal order's item finds its layout filled already. Neither its own count nor that of
    // layout 20 may grow.
    ASSERT_TRUE(Executar("miPrincOutrosConfiguraOSInterna"));
    EXPECT_EQ(linhas(20), os) << "a second click adds nothing";
    EXPECT_EQ(linhas(22), os);
}

} // namespace
