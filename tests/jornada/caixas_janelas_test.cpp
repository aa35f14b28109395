// Under a real window manager (openbox on Xvfb): every window the module registers, opened on a copy of the demo
// database as the clerk opens it, raises the boxes and modal windows of its main paths (its buttons for a new record,
// saving, deleting, searching and printing) above itself, in the manager's stacking order. The module's own boxes
// answer, not a test double; each box is closed as a clerk who declines closes it. A window whose box comes up
// below it is named with the button and the box.
#include "support/TelaComGerenciador.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "principal/uPrincipal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

// The buttons of a window's main paths, by the names the forms give them.
const QRegularExpression kCaminhoPrincipal(
    "^(bb|bt|sb)(Novo|Incluir|Salvar|Gravar|Excluir|Apagar|Cancelar|Pesquisar|Pesquisa|Imprimir|Visualizar|Alterar)",
    QRegularExpression::CaseInsensitiveOption);

// The system administration's windows (copies, restores, station updates, the database's maintenance) run their
// operations on the files and the server, not a clerk's paths.
const QRegularExpression kAdministracao("Backup|Restaura|Atualiza|BancoDados|CaminhoBanco|Estacao|Compacta");

// Declines the box shown: its escape or last button, or the dialog rejected.
void Recusa(QWidget* caixa)
{
    if (auto* m = qobject_cast<QMessageBox*>(caixa)) {
        QAbstractButton* b = m->escapeButton();
        if (!b && !m->buttons().isEmpty())
            b = m->buttons().last();
        if (b) {
            b->click();
            return;
        }
    }
    if (auto* f = dynamic_cast<ui::Form*>(caixa)) {
        f->SetModalResult(ui::mrCancel);
        if (f->isVisible())
            f->Close();
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(caixa))
        d->reject();
    else
        caixa->close();
}

class CaixasDasJanelasNaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::NaTelaComGerenciador())
            GTEST_SKIP() << "runs on the display the window-manager test starts";
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath("demo.fdb");
        ASSERT_TRUE(test::CopiaModeloDemo(arquivo));
        principal = CriarFmPrincipal();
        dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
        dmGlobal = dm.get();
        ASSERT_TRUE(dm->Database1.Connected());
        ASSERT_TRUE(ui::interaction().ShowsWindows()) << "the module's boxes, not a test double";
        principal->show();
        ASSERT_TRUE(test::EsperaGerenciadas({principal->winId()}));
    }
    void TearDown() override
    {
        if (!test::NaTelaComGerenciador())
            return;
        ui::CloseShownForms();
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        dmGlobal = nullptr;
        RegistrarLogin({});
        SetFuncaoEncerramento(nullptr);
    }

    // Clicks the button; each modal window or new window that comes up meanwhile (a box, a search, a report viewer
    // with its own event loop) is checked against `janela` and declined or closed. Answers the windows seen (one title
    // each) and adds to `falhas` those below the window.
    QStringList Clica(QWidget& janela, QAbstractButton& botao, QStringList& falhas)
    {
        return Observa(janela, janela.objectName() + " / " + botao.objectName(), [&] { botao.click(); }, falhas);
    }
    // Runs the action with the windows it brings up checked against `janela` (named `caminho` in a failure).
    QStringList Observa(QWidget& janela, const QString& caminho, const std::function<void()>& acao, QStringList& falhas)
    {
        QSet<QWidget*> antes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                antes << w;
        QStringList vistas;
        // a box freed leaves its address to the next one: only live ones count as seen
        QList<QPointer<QWidget>> tratadas;
        const auto tratada = [&tratadas](QWidget* w) {
            return std::any_of(tratadas.begin(), tratadas.end(), [w](const QPointer<QWidget>& p) { return p == w; });
        };
        std::function<void()> olha;
        olha = [&] {
            QPointer<QWidget> caixa = QApplication::activeModalWidget();
            if (!caixa)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && !antes.contains(w) && !tratada(w) && w->isWindow() &&
                        !w->windowFlags().testFlag(Qt::Popup) && !w->windowFlags().testFlag(Qt::ToolTip))
                        caixa = w;
            if (!caixa || tratada(caixa) || !caixa->isVisible())
                return;
            tratadas << caixa;
            // the watch goes on while this box is checked: a box the window raises meanwhile (a row posted as the
            // focus leaves it for this one) runs a loop of its own, where a timer of this level checks and declines
            // it (a timer is never run again inside its own call)
            QTimer interna;
            interna.setInterval(20);
            QObject::connect(&interna, &QTimer::timeout, [&olha] { olha(); });
            interna.start();
            const QString titulo = caixa->windowTitle();
            vistas << titulo;
            // each wait ends as soon as the manager has done its part: only a box that stays below waits it out
            if (vistas.size() <= 6 && janela.isVisible() && test::EsperaGerenciadas({caixa->winId(), janela.winId()})) {
                const bool acima = test::EsperaAcima(caixa->winId(), janela.winId());
                if (caixa && !acima)
                    falhas << caminho + ": «" + titulo + "» abaixo da janela";
            }
            interna.stop();
            if (caixa)
                Recusa(caixa);
        };
        QTimer vigia;
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [&olha] { olha(); });
        vigia.start();
        ui::Guard(acao);
        vigia.stop();
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        return vistas;
    }

    QTemporaryDir pasta;
    QString arquivo;
    TfmPrincipal* principal = nullptr;
    std::unique_ptr<TdmGlobal> dm;
};

TEST_F(CaixasDasJanelasNaTela, CadaJanelaAbreSuasCaixasPorCima)
{
    QStringList falhas;
    int janelas = 0, botoes = 0, caixas = 0, inativas = 0;
    for (const QString& classe : JanelasModuloRegistradas()) {
        if (kAdministracao.match(classe).hasMatch())
            continue;
        // what a window asks as it opens stands above the main window the clerk opened it from
        ui::Form* f = nullptr;
        caixas += int(Observa(*principal, classe, [&] {
            f = NovaJanelaModulo(classe);
            if (f)
                f->Show();
        }, falhas).size());
        if (!f)
            continue;
        QPointer<ui::Form> janela(f);
        if (!janela || !janela->isVisible() || !test::EsperaGerenciadas({janela->winId()})) {
            if (janela)
                ui::Guard([&] { janela->Close(); });
            continue;
        }
        ++janelas;
        QList<QPointer<QAbstractButton>> alvos;
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            if (kCaminhoPrincipal.match(b->objectName()).hasMatch())
                alvos << b;
        for (const QPointer<QAbstractButton>& b : alvos) {
            if (!janela || !janela->isVisible())
                break;
            if (!b || !b->isVisible() || !b->isEnabled())
                continue;
            janela->raise();
            janela->activateWindow();
            if (!test::EsperaAtiva(*janela))
                ++inativas;
            ++botoes;
            caixas += int(Clica(*janela, *b, falhas).size());
            // what the path opened besides (a search, a report) goes, with what it asks on closing
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != janela && w != principal && w->isVisible() && !w->windowFlags().testFlag(Qt::Popup))
                    if (QPointer<ui::Form> outra = dynamic_cast<ui::Form*>(w); outra && janela)
                        caixas += int(Observa(*janela, classe + " / " + outra->objectName() + " fechada",
                                              [&] { if (outra) outra->Close(); }, falhas).size());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // closing asks about the changes a path left
        if (janela)
            caixas += int(Observa(*janela, classe + " fechada", [&] { if (janela) janela->Close(); }, falhas).size());
        if (janela && janela->isVisible())
            janela->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::cout << janelas << " janelas, " << botoes << " botões, " << caixas << " caixas, " << inativas
              << " cliques sem a janela ativa\n";
    EXPECT_GE(janelas, 30);
    EXPECT_GT(caixas, 0);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The test binary runs the test above again on a display of its own with openbox. The limit only stops a run that
// hangs: a quiet machine takes well under a minute, one with twice as many busy processes as cores many times that
// (every window and box is a round of messages between the program, the display server and the manager).
TEST(GerenciadorJanelas, CaixasDasJanelasComOpenbox) { test::RodaComGerenciador("CaixasDasJanelasNaTela.*", 1500000); }

} // namespace
