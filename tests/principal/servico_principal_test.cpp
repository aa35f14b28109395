// What the windows below the main window ask of it (core/uPrincipal.h): nothing happens while there is no main
// window; with it, an item runs as its click does, its visibility and its action are the menu's, and a text
// reaches the status bar.
#include "principal_fixture.h"
#include "core/uPrincipal.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusPanels.h"
#include <QString>

namespace {

using ServicoPrincipalTeste = PrincipalTeste;

TEST_F(ServicoPrincipalTeste, SemAJanelaPrincipalNadaAcontece)
{
    ASSERT_EQ(fmPrincipal, nullptr);
    EXPECT_FALSE(ExecutarItemPrincipal("miPrincFaturamentoSaida"));
    EXPECT_FALSE(ItemPrincipalVisivel("miPrincFaturamentoSaida"));
    EXPECT_FALSE(DispararAcaoPrincipal("miPrincFaturamentoSaida"));
    TextoStatusPrincipal(1, "Desconectado");
    EXPECT_EQ(fmPrincipal, nullptr);   // asking never creates the window
    EXPECT_TRUE(Chamadas("Mor3Fat70", "ShowJanelaFat").isEmpty());
}

TEST_F(ServicoPrincipalTeste, ComAJanelaOItemRodaComoSeuClique)
{
    TfmPrincipal& j = Janela();
    bool rodou = false;
    ui::Guard([&] { rodou = ExecutarItemPrincipal("miPrincFaturamentoSaida"); });
    EXPECT_TRUE(rodou);
    ASSERT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat")[0].args, QVariantList{"fmSaida"});
    ui::Guard([&] { rodou = DispararAcaoPrincipal("miPrincFaturamentoSaida"); });
    EXPECT_TRUE(rodou);
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 2);
    EXPECT_FALSE(ExecutarItemPrincipal("miItemQueNaoExiste"));
    EXPECT_FALSE(DispararAcaoPrincipal("miItemQueNaoExiste"));

    EXPECT_TRUE(ItemPrincipalVisivel("miPrincFaturamentoSaida"));
    j.Menu.Encontrar("miPrincFaturamentoSaida")->Visivel = false;
    EXPECT_FALSE(ItemPrincipalVisivel("miPrincFaturamentoSaida"));
    EXPECT_FALSE(ItemPrincipalVisivel("miItemQueNaoExiste"));

    TextoStatusPrincipal(3, "Teste de status");
    EXPECT_EQ(j.stPrincipal->Panels(3).Text(), "Teste de status");
}

} // namespace
