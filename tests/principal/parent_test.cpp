// The list picker: a double click confirms, anything else cancels; the menu-item and tab-order pickers.
#include "principal_fixture.h"
#include "principal/uParent.h"
#include "platform/ui/TabOrder.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QSlider>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace {

using ParentTeste = PrincipalTeste;

// Runs the step on the picker once its modal loop runs.
void NaJanelaParent(std::function<void(TfmParent&)> passo)
{
    // The zero-delay timer is queued before the picker exists and fires inside the picker's own
    // event loop, so this helper must be called before the Seleciona call that blocks. The step
    // has to end the dialog itself, or that call would not return.
    QTimer::singleShot(0, [passo = std::move(passo)] {
        ASSERT_NE(fmParent, nullptr);
        ASSERT_TRUE(fmParent->isVisible());
        passo(*fmParent);
    });
}

QStringList LinhasParent(const TfmParent& f)
{
    QStringList l;
    for (int i = 0; i < f.lbLista->count(); ++i)
        l << f.lbLista->item(i)->text();
    return l;
}

// A double click at that point of the list, as the mouse sends it.
void DuploCliqueEm(TfmParent& f, const QPoint& p)
{
    // An item view gets its mouse events through the viewport, and visualItemRect gives viewport
    // coordinates, so p needs no conversion. sendEvent delivers at once: the handlers have run
    // when it returns.
    QWidget* w = f.lbLista->viewport();
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void DuploCliqueParent(TfmParent& f, int linha)
{
    DuploCliqueEm(f, f.lbLista->visualItemRect(f.lbLista->item(linha)).center());
}

// Opens the picker three times with one result variable: the first run confirms row 1, the other
// two cancel. Cancelling must return false and leave "A" from the first run in place.
TEST_F(ParentTeste, ConstanteEscolhidaPorDuploCliqueENadaPorOutroFechamento)
{
    QStringList vistas;
    NaJanelaParent([&](TfmParent& f) {
        // The lines are copied while the picker is open, because fmParent is null once the call
        // returns.
        vistas = LinhasParent(f);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Proprietário"));
        EXPECT_TRUE(f.paPos->isHidden());
        EXPECT_TRUE(f.meTexto->isHidden());
        f.lbLista->setCurrentRow(1);
        DuploCliqueParent(f, 1);
    });
    QString escolhido = "antes";
    EXPECT_TRUE(SelecionaConstante(escolhido, {"C", "A", "B"}));
    EXPECT_EQ(vistas, (QStringList{"C", "A", "B"}));
    EXPECT_EQ(escolhido, "A");
    EXPECT_EQ(fmParent, nullptr);

    // a double click below the last entry, and the close box, both cancel
    NaJanelaParent([](TfmParent& f) {
        f.lbLista->setCurrentRow(0);
        const QRect ultima = f.lbLista->visualItemRect(f.lbLista->item(f.lbLista->count() - 1));
        // The point lies 20 pixels under the last row, where there is no item. Row 0 is current at
        // that moment, so the test shows that the clicked position decides and not the current
        // row.
        DuploCliqueEm(f, QPoint(ultima.left() + 5, ultima.bottom() + 20));
    });
    EXPECT_FALSE(SelecionaConstante(escolhido, {"C", "A", "B"}));
    NaJanelaParent([](TfmParent& f) {
        f.lbLista->setCurrentRow(0);
        f.Close();
    });
    EXPECT_FALSE(SelecionaConstante(escolhido, {"C"}));
    EXPECT_EQ(escolhido, "A");
    EXPECT_EQ(fmParent, nullptr);
}

TEST_F(ParentTeste, ItemDoMenuListadoComCincoDigitosESemAtalho)
{
    TfmPrincipal& j = Janela();
    // The single "&" marks a shortcut and is dropped from the list, while "&&" stays as written:
    // index 11 gives "00011 Teste && Cia".
    j.Menu.ItemPorIndice(11)->Caption = "Te&ste && Cia";
    QStringList vistas;
    NaJanelaParent([&](TfmParent& f) {
        vistas = LinhasParent(f);
        // Row and menu index are the same number here, since the picker has one line for each item
        // of the menu.
        f.lbLista->setCurrentRow(11);
        DuploCliqueParent(f, 11);
    });
    int posicao = 0;
    EXPECT_TRUE(SelecionaMenuItem(posicao));
    EXPECT_EQ(posicao, 11);
    EXPECT_EQ(vistas.size(), j.Menu.Quantidade());
    EXPECT_EQ(vistas.value(11), "00011 Teste && Cia");
    EXPECT_EQ(vistas.value(0).left(6), "00000 ");

    NaJanelaParent([](TfmParent& f) { f.Close(); });
    EXPECT_FALSE(SelecionaMenuItem(posicao));
    // Unlike the constant picker, a cancelled menu-item pick overwrites the result, with -1.
    EXPECT_EQ(posicao, -1);
}

TEST_F(ParentTeste, OrdemDeTabulacaoListaAsPosicoesSeguidasEAplicaAoFechar)
{
    QWidget container;
    container.setObjectName("paDados");
    auto* edA = new QLineEdit(&container);
    edA->setObjectName("edA");
    auto* edB = new QLineEdit(&container);
    edB->setObjectName("edB");
    for (int i = 0; i < 3; ++i)
        new QSlider(&container);   // kinds the picker does not list
    auto* edC = new QLineEdit(&container);
    edC->setObjectName("edC");
    ASSERT_EQ(ui::TabOrder(edA), 0);
    ASSERT_EQ(ui::TabOrder(edB), 1);
    // The three sliders take positions 2 to 4, which puts edC at 5.
    ASSERT_EQ(ui::TabOrder(edC), 5);

    QStringList vistas, depoisDeSubir;
    NaJanelaParent([&](TfmParent& f) {
        vistas = LinhasParent(f);
        EXPECT_FALSE(f.paPos->isHidden());
        EXPECT_EQ(f.sbProx->toolTip(), "Mover Acima");
        EXPECT_EQ(f.sbAnt->toolTip(), "Mover Abaixo");
        f.lbLista->setCurrentRow(0);
        f.sbProxClick();               // the first line cannot go up
        depoisDeSubir = LinhasParent(f);
        f.sbAntClick();                // edA below edB
        f.sbAntClick();                // the last line cannot go down
        EXPECT_EQ(f.LinhaEscolhida(), 1);
        f.Close();                     // the close box still applies the order
    });
    SelecionaTabOrder(&container);
    // edC is a QLineEdit too, yet it is not listed: the run of consecutive positions 0 and 1 ends
    // at the first slider.
    EXPECT_EQ(vistas, (QStringList{"edA: QLineEdit", "edB: QLineEdit"}));
    EXPECT_EQ(depoisDeSubir, vistas);
    EXPECT_EQ(ui::TabOrder(edB), 0);
    EXPECT_EQ(ui::TabOrder(edA), 1);
    // The fields outside the list keep their positions; just 0 and 1 are exchanged.
    EXPECT_EQ(ui::TabOrder(edC), 5);
    EXPECT_EQ(edB->nextInFocusChain(), edA);
    EXPECT_EQ(fmParent, nullptr);
}

} // namespace
