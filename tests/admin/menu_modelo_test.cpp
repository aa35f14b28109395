/*
 * Checks the menu tree in memory, with no database or window: items are added by name under a
 * parent, then looked up, moved, run directly or run through a button. Running an item calls its
 * OnClick, so the tests count clicks in a captured variable to tell a run from a refusal.
 */
#include "admin/uMenuModelo.h"
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

TMenuModelo::Item Item(const char* nome, const char* pai = "", std::function<void()> click = {})
{
    TMenuModelo::Item i;
    i.Nome = nome;
    i.Caption = nome;
    i.Pai = pai;
    i.OnClick = std::move(click);
    return i;
}

TEST(MenuModelo, NomesSemDiferencaDeCaixaEIndicePelaOrdemDeCriacao)
{
    TMenuModelo m;
    m.Adicionar(Item("miPrincFaturamento"));
    m.Adicionar(Item("miPrincFaturamentoPedido", "miPrincFaturamento"));
    EXPECT_NE(m.Encontrar("MIPRINCFATURAMENTOPEDIDO"), nullptr);
    EXPECT_EQ(m.IndiceComponente("miprincfaturamentopedido"), 1);
    EXPECT_THROW(m.Adicionar(Item("MIPRINCFATURAMENTO")), std::invalid_argument);
}

TEST(MenuModelo, ExecutarRecusaItemRecusadoOcultoOuDentroDeSubmenuOculto)
{
    TMenuModelo m;
    int cliques = 0;
    m.Adicionar(Item("miA"));
    m.Adicionar(Item("miA1", "miA", [&] { ++cliques; }));
    EXPECT_TRUE(m.Executar("MIA1"));
    // Each refusal is set alone: Recusado is cleared before the parent is hidden, so the second
    // failure can come just from miA. The count stays at the 1 from the first run.
    m.Encontrar("miA1")->Recusado = true;
    EXPECT_FALSE(m.Executar("miA1"));
    m.Encontrar("miA1")->Recusado = false;
    m.Encontrar("miA")->Visivel = false;
    EXPECT_FALSE(m.Executar("miA1"));
    EXPECT_FALSE(m.Executar("miInexistente"));
    EXPECT_EQ(cliques, 1);
}

TEST(MenuModelo, MoverColocaNaPosicaoSemCiclos)
{
    TMenuModelo m;
    m.Adicionar(Item("miA"));
    m.Adicionar(Item("miB"));
    m.Adicionar(Item("miC"));
    // Inserting at 0 pushes earlier children down: miA first holds miC, then miB and miC, which
    // leaves miC at position 1.
    m.Mover("miC", "miA", 0);
    m.Mover("miB", "miA", 0);
    ASSERT_EQ(m.Filhos("miA").size(), 2);
    EXPECT_EQ(m.Filhos("miA")[0]->Nome, "miB");
    EXPECT_EQ(m.Posicao("miC"), 1);
    m.Mover("miA", "miC", 0);   // under its own sub-item: refused
    EXPECT_EQ(m.Encontrar("miA")->Pai, "");
}

TEST(MenuModelo, BotaoSegueOItemQueExecuta)
{
    TMenuModelo m;
    int cliques = 0;
    m.Adicionar(Item("miPrincFaturamentoPedido", "", [&] { ++cliques; }));
    TMenuModelo::Botao botao;
    botao.Nome = "ttVendas";
    botao.Item = "miPrincFaturamentoPedido";
    m.AdicionarBotao(std::move(botao));
    EXPECT_TRUE(m.ExecutarBotao("TTVENDAS"));
    m.EncontrarBotao("ttVendas")->Habilitado = false;
    EXPECT_FALSE(m.ExecutarBotao("ttVendas"));
    EXPECT_EQ(cliques, 1);
}

} // namespace
