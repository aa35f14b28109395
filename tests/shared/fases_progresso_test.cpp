// A long routine's phase of the progress window: alone it shows the window with its stop; inside a longer run it
// is a level of the run's window, taken away at its end, and leaves the stop to the run.
#include "BancoShared.h"
#include "shared/uProgresso.h"
#include "platform/ui/Busy.h"
#include <QPushButton>

namespace {

using FasesProgresso = BancoShared;

TEST_F(FasesProgresso, SozinhaMostraAJanelaModalComParada)
{
    {
        FaseProgresso fase(3, "Aguarde. Inserindo Produtos... ");
        ASSERT_NE(fmProgresso, nullptr);
        EXPECT_TRUE(fmProgresso->isVisible());
        EXPECT_EQ(fmProgresso->windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(fase.DentroDeOutra());
        fase.Passo("Aguarde. Inserindo 1º Produto... ");
        EXPECT_EQ(fmProgresso->PosicaoNivel(1), 1);
        EXPECT_EQ(fmProgresso->TextoNivel(1), "Aguarde. Inserindo 1º Produto... ");
        EXPECT_FALSE(fase.Interrompida());
        fmProgresso->btCancelar->click();
        EXPECT_TRUE(fase.Interrompida());
    }
    EXPECT_FALSE(fmProgresso->isVisible()) << "hidden when the routine ends";
}

TEST_F(FasesProgresso, DentroDeOutraEhUmNivelEAParadaEhDaOutra)
{
    ui::ProgressWindow& corrida = ui::progress();
    corrida.Start(5, "Gerando notas fiscais da seleção");
    corrida.Step("Pedido 00081 (1 de 5)");
    {
        FaseProgresso fase(2, "Aguarde. Atualizando Estoque...");
        EXPECT_TRUE(fase.DentroDeOutra());
        EXPECT_EQ(fmProgresso->Niveis(), 2);
        EXPECT_EQ(fmProgresso->TextoNivel(1), "Pedido 00081 (1 de 5)") << "the run's level as it was";
        EXPECT_EQ(fmProgresso->TextoNivel(2), "Aguarde. Atualizando Estoque...");
        fase.Passo();
        EXPECT_EQ(fmProgresso->PosicaoNivel(2), 1);
        EXPECT_EQ(fmProgresso->MaximoNivel(2), 2);
        // the stop pressed while the inner routine runs: it runs whole, the run stops at its own boundary
        tela->StopProgressAt(1);   // at the next move
        fase.Passo();
        EXPECT_FALSE(fase.Interrompida());
        EXPECT_TRUE(corrida.AbortRequested());
    }
    EXPECT_TRUE(fmProgresso->isVisible()) << "the run's window stays";
    EXPECT_EQ(fmProgresso->Niveis(), 1);
    EXPECT_EQ(fmProgresso->PosicaoNivel(1), 1);
    for (const ui::ProgressShown& m : tela->Progress())
        EXPECT_TRUE(m.modal) << m.text.toStdString();
    corrida.Finish();
    EXPECT_FALSE(fmProgresso->isVisible());
}

TEST_F(FasesProgresso, SemParadaNaoOfereceOBotao)
{
    FaseProgresso fase(0, "Ajustando Ordem de Produção Produto:P1", FaseProgresso::SemParada);
    ASSERT_NE(fmProgresso, nullptr);
    EXPECT_TRUE(fmProgresso->isVisible());
    EXPECT_FALSE(fmProgresso->btCancelar->isEnabled());
    tela->StopProgressAt(1);   // at the next move
    fase.Passo("Aguarde...Ajustando Ordem de Produção do Produto:P1");
    EXPECT_FALSE(fase.Interrompida());
    EXPECT_FALSE(fmProgresso->AbortRequested());
}

} // namespace
