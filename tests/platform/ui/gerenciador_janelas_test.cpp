// Under a real window manager (openbox on Xvfb): a box or a modal window opened from a window that stays on top
// is above it in the manager's stacking order, so the user sees what blocks the window.
#include "support/TelaComGerenciador.h"
#include "support/TextoNoTeste.h"
#include "platform/ui/Form.h"
#include "platform/ui/QtInteraction.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <functional>

namespace {

class TfmModal : public ui::Form {
public:
    TfmModal() : ui::Form("fmModal")
    {
        SetCaption("Janela modal");
        resize(300, 200);
    }
};

class GerenciadorJanelasNaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::NaTelaComGerenciador())
            GTEST_SKIP() << "runs on the display the window-manager test starts";
        janela.Show();
        janela.raise();
        janela.activateWindow();
        ASSERT_TRUE(test::EsperaGerenciadas({janela.winId()}));
        QApplication::processEvents(QEventLoop::AllEvents, 300);
    }
    test::JanelaNoTopo janela{"Cadastro", 500, 400};
    ui::QtInteraction caixas;
};

TEST_F(GerenciadorJanelasNaTela, CaixasFicamAcimaDaJanelaNoTopo)
{
    struct Caso {
        const char* nome;
        std::function<void()> abre;
    };
    const Caso casos[] = {
        {"Informação", [&] { caixas.Message(ui::MessageKind::Information, "Registro gravado.", "Informação"); }},
        {"Atenção", [&] { caixas.Message(ui::MessageKind::Warning, "Cliente sem limite.", "Atenção"); }},
        {"Confirmação", [&] { caixas.Question("Deseja salvar alterações?", {"Sim", "Não"}, "Confirmação"); }},
        {"Janela modal", [&] {
             TfmModal modal;
             modal.ShowModal();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const test::PilhaDaCaixa p = test::EmpilhamentoDaCaixa(janela, c.abre);
        EXPECT_EQ(p.titulo, QString::fromUtf8(c.nome));
        ASSERT_GE(p.janela, 0) << "the window manager never listed the window or the box";
        EXPECT_GT(p.caixa, p.janela) << "the box is below the window that stays on top";
    }
}

// "Pedido Devolução" → "Fila de Impressão" → "Nota Fiscal": the register hides itself, the manager gives the focus
// back to the main window, and the same click opens the invoicing window, which stays on top, and asks at once. The
// question belongs to the window just opened, which the manager has not activated yet, and stands above it.
TEST_F(GerenciadorJanelasNaTela, CaixaDaJanelaAbertaNoMesmoClique)
{
    TfmModal principal;
    principal.SetCaption("Principal");
    principal.Show();
    ASSERT_TRUE(test::EsperaGerenciadas({principal.winId()}));
    struct Caso {
        const char* nome;
        std::function<void()> pergunta;
    };
    const Caso casos[] = {
        {"Confirmação", [&] { caixas.Question("Deseja Gerar Nota Fiscal?", {"Sim", "Não"}, "Confirmação"); }},
        {"Informação", [&] { caixas.Message(ui::MessageKind::Information, "Pedido na fila.", "Informação"); }},
        {"Janela modal", [&] {
             TfmModal modal;
             modal.ShowModal();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela.Show();
        janela.activateWindow();
        ASSERT_TRUE(test::EsperaAtiva(janela));
        test::JanelaNoTopo emissao("Emissão de Nota Fiscal", 700, 500);
        const test::PilhaDaCaixa p = test::EmpilhamentoDaCaixa(emissao, [&] {
            janela.hide();
            principal.activateWindow();
            ASSERT_TRUE(test::EsperaAtiva(principal)) << "the focus back on the main window";
            emissao.Show();
            c.pergunta();
        });
        EXPECT_EQ(p.titulo, QString::fromUtf8(c.nome));
        ASSERT_GE(p.janela, 0) << "the window manager never listed the window or the box";
        EXPECT_GT(p.caixa, p.janela) << "the box is below the window opened in the same click";
    }
}

// The test binary runs the tests above again on a display of its own with openbox.
TEST(GerenciadorJanelas, EmpilhamentoComOpenbox) { test::RodaComGerenciador("GerenciadorJanelasNaTela.*"); }

} // namespace
