// Under a real window manager (openbox on Xvfb): the module's own notice, question and prompt boxes opened from a
// register window, which stays on top, are above it in the manager's stacking order.
#include "support/TelaComGerenciador.h"
#include "support/TextoNoTeste.h"
#include "core/uSessao.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <functional>

namespace {

TEST(GerenciadorJanelasNaTela, CaixasDoModuloFicamAcimaDoCadastro)
{
    if (!test::NaTelaComGerenciador())
        GTEST_SKIP() << "runs on the display the window-manager test starts";
    test::JanelaNoTopo janela("Cadastro de Clientes", 600, 450);
    janela.Show();
    janela.activateWindow();
    ASSERT_TRUE(test::EsperaGerenciadas({janela.winId()}));
    ASSERT_TRUE(ui::interaction().ShowsWindows()) << "the module's boxes, not a test double";
    struct Caso {
        const char* nome;
        std::function<void()> abre;
    };
    const Caso casos[] = {
        {"aviso", [] { MostraAviso("Cliente gravado."); }},
        {"pergunta", [] { MostraPergunta("Deseja salvar alterações?", {"Sim", "Não"}); }},
        {"erro", [] { ui::Guard([] { MostraErro("Informe o CNPJ do cliente."); }); }},
        {"prompt", [] { ui::interaction().PromptText("Pesquisa", "Nome:"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const test::PilhaDaCaixa p = test::EmpilhamentoDaCaixa(janela, c.abre);
        ASSERT_GE(p.janela, 0) << "the window manager never listed the window or the box";
        EXPECT_GT(p.caixa, p.janela) << "\"" << p.titulo.toStdString() << "\" is below the register";
    }
}

// The test binary runs the test above again on a display of its own with openbox.
TEST(GerenciadorJanelas, CaixasDoModuloComOpenbox) { test::RodaComGerenciador("GerenciadorJanelasNaTela.*"); }

} // namespace
