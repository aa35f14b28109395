// The question box on the screen: its button rows, the caption it answers, Esc, the close box, copying,
// the wrapping of long messages, and the data module's boxes routed by UGGERAL.
#include "support/ApoioBusca.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/Timer.h"
#include "prompts/uPergunta.h"
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

using teste::Filho;
using teste::Roteiro;

// What one button looked like, copied as plain values so the checks can run after the box has
// closed.
struct Botao {
    int linha;        // 1 or 2
    int esquerda;
    int largura;
    QString texto;
};

// The visible buttons of the box, row by row, left to right.
QList<Botao> Botoes(QWidget* caixa)
{
    QList<Botao> r;
    // Buttons are found by name, "bt0" upwards, so the list follows the slot order. Hidden slots
    // are skipped, which means positions in the list and slot numbers differ once a caption is
    // empty.
    for (int n = 0; n < TfmPergunta::MaxBotoes; ++n) {
        auto* b = Filho<QPushButton>(caixa, QString("bt%1").arg(n));
        // The row is told by the parent panel, and x is relative to that panel, so each row counts
        // its left edge from its own start. Visibility holds only while the box is on the screen,
        // so this must be called from a script step.
        if (b && b->isVisible())
            r << Botao{b->parentWidget()->objectName() == "paBase" ? 1 : 2, b->x(), b->width(), b->text()};
    }
    return r;
}

struct CasoBotoes {
    const char* nome;
    int quantos;
};
class PerguntaBotoes : public ::testing::TestWithParam<CasoBotoes> {};

// Captions of growing length: "B1", "Bot2", ... so the first row's widths follow the caption.
QStringList Legendas(int n)
{
    QStringList l;
    // The number of added "x" is i % 5: 1 gives "B1x", 4 gives "B4xxxx" and 5 gives plain "B5".
    // The number in each caption keeps them distinct, so the answer identifies one button.
    for (int i = 1; i <= n; ++i)
        l << QString("B%1").arg(i) + QString(i % 5, 'x');
    return l;
}

TEST_P(PerguntaBotoes, DuasLinhasComAsLargurasDaLegendaEARespostaEALegenda)
{
    const int n = GetParam().quantos;
    const QStringList legendas = Legendas(n);
    QList<Botao> vistos;
    bool abertaAposEsc = false;
    Roteiro r;
    // The step is registered before the question is asked, because SelecionaPergunta returns only
    // once the box is closed. The step runs while the box is open and must close it.
    r.Depois([&](QWidget* caixa) {
        EXPECT_TRUE(dynamic_cast<TfmPergunta*>(caixa));
        EXPECT_EQ(caixa->windowTitle(), QString::fromUtf8("Confirmação"));
        vistos = Botoes(caixa);
        // Esc goes to the first button and visibility is read at once, before the click below
        // closes the box for good.
        teste::Tecla(Filho(caixa, "bt0"), Qt::Key_Escape);
        abertaAposEsc = caixa->isVisible();
        // Clicking the last button also tries the second row in the case with 24 captions.
        Filho<QPushButton>(caixa, QString("bt%1").arg(n - 1))->click();
    });
    EXPECT_EQ(SelecionaPergunta("Escolha um botão", legendas), legendas.last());
    EXPECT_TRUE(abertaAposEsc) << "Esc closes nothing";
    ASSERT_EQ(vistos.size(), n);
    int esquerda = 4;
    for (int i = 0; i < n && i < 12; ++i) {
        // The first row allows 8 per character and at least 44. "B1x" would need 24 and gets 44,
        // "B4xxxx" gets 48. With five captions the left edges are 4, 50, 96, 142 and 192.
        const int largura = std::max(44, 8 * int(legendas[i].size()));
        EXPECT_EQ(vistos[i].linha, 1) << i;
        EXPECT_EQ(vistos[i].esquerda, esquerda) << i;
        EXPECT_EQ(vistos[i].largura, largura) << i;
        EXPECT_EQ(vistos[i].texto, legendas[i]);
        esquerda += largura + 2;
    }
    for (int i = 12; i < n; ++i) {
        EXPECT_EQ(vistos[i].linha, 2) << i;
        EXPECT_EQ(vistos[i].esquerda, 4 + (i - 12) * 46) << "44 wide whatever the caption, 2 apart";
        EXPECT_EQ(vistos[i].largura, 44);
    }
    // The global pointer to the box must be null again after the call returns.
    EXPECT_EQ(fmPergunta, nullptr);
}

// The counts cover one button, a partly filled first row, a full first row of 12 and both rows
// full. The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Quantidades, PerguntaBotoes,
                         ::testing::Values(CasoBotoes{"um", 1}, CasoBotoes{"cinco", 5}, CasoBotoes{"doze", 12},
                                           CasoBotoes{"vinte_e_quatro", 24}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Pergunta, LegendaVaziaNaoOcupaLugarEAsDepoisDa24SaoIgnoradas)
{
    QStringList legendas{"Sim", "", "Não"};
    // This makes 30 captions in all. "L23" sits at index 23, the last slot, and "L24" to "L29" get
    // no button.
    for (int i = 3; i < 30; ++i)
        legendas << QString("L%1").arg(i);
    QList<Botao> vistos;
    Roteiro r;
    r.Depois([&](QWidget* caixa) {
        vistos = Botoes(caixa);
        teste::Clica(caixa, "Não");
    });
    EXPECT_EQ(SelecionaPergunta("Continuar?", legendas), QString::fromUtf8("Não"));
    ASSERT_EQ(vistos.size(), 23) << "24 slots, one empty";
    EXPECT_EQ(vistos[1].texto, QString::fromUtf8("Não"));
    EXPECT_EQ(vistos[1].esquerda, 4 + 44 + 2) << "no gap for the empty caption";
    EXPECT_EQ(vistos.last().texto, "L23");
}

TEST(Pergunta, FecharPelaCaixaDeFecharDaVazioEMensagemCurtaTemPainelDaLinhaMais52)
{
    int alturaPainel = 0;
    Roteiro r;
    r.Depois([&](QWidget* caixa) {
        // The height is read before close(), while the panel still exists.
        alturaPainel = Filho(caixa, "pnlPergunta")->height();
        caixa->close();
    });
    EXPECT_EQ(SelecionaPergunta("Curta?", {"Sim", "Não"}), "");
    EXPECT_EQ(alturaPainel, 28 + 52);
}

TEST(Pergunta, SeMantemNaFrenteEnquantoOContadorDura)
{
    bool ligado = false, desligou = false;
    int depois = 0;
    Roteiro r;
    r.Depois([&](QWidget* w) {
        auto* caixa = dynamic_cast<TfmPergunta*>(w);
        ASSERT_TRUE(caixa);
        caixa->activateWindow();
        // qWaitFor keeps events running, so the timer can tick while the step waits. A count below
        // 3000 proves that at least one tick has happened.
        ligado = QTest::qWaitFor([caixa] { return caixa->tmr1->Enabled() && caixa->iContadorFrente < 3000; }, 5000);
        depois = caixa->iContadorFrente;
        // 3000 ticks of 20 ms would take a minute. Setting the count to 1 lets it run out well
        // inside the 5 second wait.
        caixa->iContadorFrente = 1;
        desligou = QTest::qWaitFor([caixa] { return !caixa->tmr1->Enabled(); }, 5000);
        teste::Clica(caixa, "Sim");
    });
    EXPECT_EQ(SelecionaPergunta("Na frente?", {"Sim", QString::fromUtf8("Não")}), "Sim");
    EXPECT_TRUE(ligado) << "activation starts the 20 ms timer";
    EXPECT_LT(depois, 3000) << "each tick counts down";
    EXPECT_TRUE(desligou) << "the count over, the timer stops";
}

TEST(Pergunta, DesligadasRespondeASegundaLegendaSemMostrar)
{
    bDesligarMensagens = true;
    Roteiro r;   // any window would be unexpected
    // With messages off the box answers the second caption, whatever it says. With a single
    // caption that one is the answer.
    EXPECT_EQ(SelecionaPergunta("Excluir?", {QString::fromUtf8("Não"), "Sim"}), "Sim");
    EXPECT_EQ(SelecionaPergunta("Só uma", {"OK"}), "OK");
    // There is no fixture here to restore the global flag, so the test does it itself for those
    // that follow.
    bDesligarMensagens = false;
}

TEST(Pergunta, AjustaStringQuebraNosEspacosEPalavraLongaEmPedacos)
{
    // The box is never shown; only its wrapping function is used.
    TfmPergunta caixa;
    // The test works out the limit from the screen width and the application font, so it holds on
    // displays of different sizes.
    const int limite = QGuiApplication::primaryScreen()->geometry().width() - 100;
    const QFontMetrics m(QApplication::font());
    QString frase;
    // The phrase grows to at least three times the limit, so it cannot fit in fewer than three
    // lines.
    while (m.horizontalAdvance(frase) < 3 * limite)
        frase += "palavra ";
    const QStringList linhas = caixa.AjustaString(frase.trimmed()).split("\r\n");
    ASSERT_GE(linhas.size(), 3);
    for (const QString& l : linhas) {
        EXPECT_LE(m.horizontalAdvance(l), limite);
        EXPECT_FALSE(l.startsWith(' ') || l.endsWith(' '));
    }
    EXPECT_EQ(linhas.join(' '), frase.trimmed()) << "nothing lost but the spaces at the breaks";

    // Without a space there is nowhere to break between words, so this word has to be cut inside.
    const QString palavra(400, 'W');
    const QStringList pedacos = caixa.AjustaString(palavra).split("\r\n");
    ASSERT_GE(pedacos.size(), 2);
    // The last piece is left out of the check, since it holds the remainder and may be short.
    for (int i = 0; i + 1 < pedacos.size(); ++i) {
        EXPECT_GT(m.horizontalAdvance(pedacos[i]), limite) << "each piece ends with the character that overflowed";
        // Without its last character each piece fits the limit. Lines broken at spaces differ:
        // they never pass it.
        EXPECT_LE(m.horizontalAdvance(pedacos[i].chopped(1)), limite);
    }
    EXPECT_EQ(pedacos.join(""), palavra);
    EXPECT_EQ(caixa.AjustaString("curta"), "curta");
}

TEST(Pergunta, AvisoCopiaOTextoSemQuebraComCtrlC)
{
    QString longo;
    for (int i = 0; i < 60; ++i)
        longo += "informação longa ";
    QString copiado, titulo;
    Roteiro r;
    r.Depois([&](QWidget* caixa) {
        titulo = caixa->windowTitle();
        // Clearing the clipboard first ensures that the text read below was put there by Ctrl+C.
        QGuiApplication::clipboard()->clear();
        teste::Foca(Filho(caixa, "btnInfoOk"));
        QTest::keyClick(caixa->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        copiado = QGuiApplication::clipboard()->text();
        teste::Clica(caixa, "OK");
    });
    MostraInformacao(longo);
    EXPECT_EQ(titulo, QString::fromUtf8("Informação"));
    // The comparison includes the space at the end of the text, so the copy must be neither
    // trimmed nor wrapped.
    EXPECT_EQ(copiado, longo) << "the notice copies the message as given";
}

TEST(Pergunta, SemTelaPerguntaPeloServicoSoComAsLegendasPreenchidas)
{
    ui::ScriptedInteraction tela;
    tela.AnswerQuestion("Sim");
    EXPECT_EQ(SelecionaPergunta("Gravar?", {"Sim", "", "Não"}), "Sim");
    ASSERT_EQ(tela.History().size(), 1);
    // The empty caption is dropped before the question reaches the service, just as it takes no
    // place on the screen.
    EXPECT_EQ(tela.History()[0].buttons, (QStringList{"Sim", QString::fromUtf8("Não")}));
    // MostraInfoErro shows an error message and returns normally, while MostraErro, tested below,
    // throws EAbort.
    MostraInfoErro("Falhou");
    EXPECT_EQ(tela.Messages().last().messageKind, ui::MessageKind::Error);
    EXPECT_EQ(tela.Messages().last().title, "Erro");
}

// ---------------------------------------------------------------- the data module's boxes by UGGERAL

class CaixasPorParametro : public teste::SessaoBusca {};

TEST_F(CaixasPorParametro, UGGERAL1Ou3UsaACaixaDoModuloOutrosOPadrao)
{
    struct Caso {
        const char* geral;
        bool propria;
    };
    for (const Caso& c : {Caso{"1", true}, Caso{"3", true}, Caso{"2", false}, Caso{"", false}}) {
        Parametro("UGGERAL", c.geral);
        QStringList tipos;
        const auto anota = [&](QWidget* w) {
            // The module's own class is tested first, then the standard Qt box. Anything else is
            // noted as "outra" and fails the comparison.
            tipos << (dynamic_cast<TfmPergunta*>(w) ? "propria" : qobject_cast<QMessageBox*>(w) ? "padrao" : "outra");
        };
        // One step for each box, in the order of the three calls below. Each step notes the type
        // of box before closing it.
        Roteiro r;
        r.Depois([&](QWidget* w) {
             anota(w);
             teste::Clica(w, "OK");
         })
            .Depois([&](QWidget* w) {
                anota(w);
                teste::Clica(w, "OK");
            })
            .Depois([&](QWidget* w) {
                anota(w);
                teste::Clica(w, QString::fromUtf8("Não"));
            });
        MostraAviso("Aviso");
        // The exception comes after the box has been answered, so the second step still runs and
        // notes its type.
        EXPECT_THROW(MostraErro("Erro"), db::EAbort);
        EXPECT_EQ(MostraPergunta("Pergunta?", {"Sim", QString::fromUtf8("Não")}), QString::fromUtf8("Não"));
        const QString esperado = c.propria ? "propria" : "padrao";
        EXPECT_EQ(tipos, (QStringList{esperado, esperado, esperado})) << "UGGERAL " << c.geral;
    }
}

TEST_F(CaixasPorParametro, AgenteDeMensagensSempreOPadraoEDesligadasPrimeiraLegenda)
{
    Parametro("UGGERAL", "1");
    // The executable name takes precedence: UGGERAL is "1", which would otherwise choose the
    // module's own box.
    os::SetExecutableName("MORAGENT");
    {
        // The inner block ends this script before the empty one below is made.
        Roteiro r;
        r.Depois([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<QMessageBox*>(w));
            teste::Clica(w, "OK");
        });
        MostraAviso("Agente");
    }
    os::SetExecutableName("SISTEMA");
    bDesligarMensagens = true;
    // A script with no steps: no window is expected while messages are off.
    Roteiro nada;
    EXPECT_EQ(MostraPergunta("Excluir?", {QString::fromUtf8("Não"), "Sim"}), QString::fromUtf8("Não"))
        << "the data module answers the first caption, the box itself the second";
}

} // namespace
