// The picture-sale detail: the group's picture through the stored-path mapping, the item's measures in their
// labels, the group's own layout, and the refresh that does nothing without a window.
#include "ApoioAcompanhamento.h"
#include "auxiliary/uDataOut.h"
#include "followup/uVendasImagemDetalhe.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Edits.h"
#include "sales/dmVendas.h"
#include "shared/uGlobal.h"
#include "support/ArrastoMouse.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

namespace {

// Group 001 has a picture stored under a Windows path, and group 002 names a file that is never
// created. The three measure rows belong to the same item through VECODIGO and VEITCODIGO; their
// own NUMERO_PEDIDO values differ from the order's number.
QStringList FixtureImagem()
{
    return {
        "update EA set VE2MEDIDAS = 'I', UGESPECIFICOEMPRESA = 0 where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
        "insert into ACEC1201 (CODIGO, DESCRICAO, FOTO) values ('001', 'PORTAS', 'C:\\Imagens\\Portas\\porta.png')",
        "insert into ACEC1201 (CODIGO, DESCRICAO, FOTO) values ('002', 'JANELAS', 'C:\\Imagens\\falta.png')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO) values ('P1', 'PORTA LISA', '001')",
        "insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, DATA_EMISSAO) values ('00010', '0', "
        "'00000', '00001', '2024-03-10')",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, GRCODIGO) values ('00010', 1, "
        "'P1', 1, 10, 10, '001')",
        "insert into AVEC85VEME (NUMERO_PEDIDO, COD, VEMECODIGO, VEITCODIGO, VECODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2) values ('X1', 1, 1, 1, "
        "'00010', 'P1', 1.5, 2)",
        "insert into AVEC85VEME (NUMERO_PEDIDO, COD, VEMECODIGO, VEITCODIGO, VECODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2) values ('X2', 2, 2, 1, "
        "'00010', 'P1', 3, 4)",
        "insert into AVEC85VEME (NUMERO_PEDIDO, COD, VEMECODIGO, VEITCODIGO, VECODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2) values ('X3', 3, 3, 1, "
        "'00010', 'P1', 5, 6)",
    };
}

// Prepares what the window depends on: a real picture on disk, the mapping that leads to it and a
// loaded order with its current item. The window is kept in the global fmVendasImagemDetalhe and
// is opened by the tests.
class ImagemDetalhe : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override
    {
        Abre(FixtureImagem());
        QDir().mkpath(Pasta() + "imagens/Portas");
        // The size of 20 by 10 sets this picture apart from the 8 by 8 one of the double-click
        // test.
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(Pasta() + "imagens/Portas/porta.png"));
        // Each entry is "stored prefix|local folder". The first does not fit and must be passed
        // over; the second is in small letters while the database has "C:\Imagens", so the match
        // cannot depend on case.
        os::WriteSetting("Caminhos/Prefixos", QStringList{"D:\\Outros|/nada", "c:\\imagens|" + Pasta() + "imagens"});
        CriarDataOut();
        // The window shows the current item of the loaded order, so without this there would be
        // neither group nor measures to show.
        dmVendas()->CarregaPedidoVendaComItens("00010", {});
    }
    void TearDown() override
    {
        if (fmVendasImagemDetalhe) fmVendasImagemDetalhe->Close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The mapping is a stored setting that outlives the window, so it is taken away for the
        // tests that follow.
        os::DeleteSetting("Caminhos/Prefixos");
        teste::SessaoAcompanhamento::TearDown();
    }
    // Collects the texts of laMedida1 to laMedida20 in the order of their numbers, so that a
    // measure in the wrong label shows up as a difference.
    QStringList Medidas()
    {
        QStringList r;
        for (int i = 1; i <= 20; ++i) r << fmVendasImagemDetalhe->findChild<QLabel*>(QString("laMedida%1").arg(i))->text();
        return r;
    }
};

// The prefix is replaced and the rest kept with its separators turned: "C:\IMAGENS" gives the
// test's folder and "\Portas\porta.png" becomes "/Portas/porta.png". A path that no entry fits
// still gets forward slashes.
TEST_F(ImagemDetalhe, CaminhoGravadoNumaEstacaoWindows)
{
    EXPECT_EQ(CaminhoLocalDoBanco("C:\\IMAGENS\\Portas\\porta.png"), Pasta() + "imagens/Portas/porta.png");
    EXPECT_EQ(CaminhoLocalDoBanco("E:\\fotos\\a.png"), "E:/fotos/a.png") << "unmatched: used as it is";
}

TEST_F(ImagemDetalhe, FotoDoGrupoEMedidasDoItem)
{
    // With false the call refreshes an open window and must not create one; with true, below, it
    // opens it.
    MostrarVendaItemCorrente(false);
    EXPECT_EQ(fmVendasImagemDetalhe, nullptr) << "no window, nothing done";
    MostrarVendaItemCorrente(true);
    ASSERT_NE(fmVendasImagemDetalhe, nullptr);
    EXPECT_TRUE(fmVendasImagemDetalhe->isVisible());
    EXPECT_FALSE(fmVendasImagemDetalhe->findChild<QLabel*>("imImagem")->pixmap().isNull());
    // Two measures per row, taken row by row: 1.5 and 2 fill the first two labels, 3 and 4 the
    // next, then 5 and 6. The labels left over show zero.
    QStringList esperado{"1,50", "2,00", "3,00", "4,00", "5,00", "6,00"};
    while (esperado.size() < 20) esperado << "0,00";
    EXPECT_EQ(Medidas(), esperado);
    // The panel with the geometry fields stays hidden in the window of the item.
    EXPECT_FALSE(fmVendasImagemDetalhe->findChild<QWidget*>("paGeometria")->isVisible());
    // a group whose file is missing shows no picture
    EXPECT_FALSE(fmVendasImagemDetalhe->CarregaImagemGrupo("002"));
    EXPECT_TRUE(fmVendasImagemDetalhe->findChild<QLabel*>("imImagem")->pixmap().isNull());
    // A code without a group is reported by the same false as a missing file.
    EXPECT_FALSE(fmVendasImagemDetalhe->CarregaImagemGrupo("999"));
}

// Three separate windows are used so that a size found in the second or third can only come from
// what was stored, not from the object itself.
TEST_F(ImagemDetalhe, LayoutDoGrupo)
{
    TfmVendasImagemDetalhe f;
    const QSize desenho = f.size();
    f.AplicaLayoutGrupo("001", false);
    EXPECT_EQ(f.size(), desenho) << "no layout, width and height 0: the design size";
    f.setGeometry(10, 20, 640, 480);
    // Copies the window's present geometry into its number fields; the width is read back from
    // edLargura.
    f.GuardaGeometria();
    EXPECT_DOUBLE_EQ(f.findChild<ui::NumberEdit*>("edLargura")->AsFloat(), 640);
    // The suffix with the group's code is what keeps the layouts apart: the same window class has
    // one saved configuration per group.
    ASSERT_TRUE(dm->SalvarConfiguracaoJanela(&f, false, true, "_Grupo_001"));
    TfmVendasImagemDetalhe g;
    g.AplicaLayoutGrupo("001", false);
    EXPECT_EQ(g.geometry(), QRect(10, 20, 640, 480));
    TfmVendasImagemDetalhe h;
    h.AplicaLayoutGrupo("002", false);
    EXPECT_EQ(h.size(), desenho) << "another group has a layout of its own";
}

// The arranging window is modal, so the call holds the test until it closes. A timer does the
// user's part meanwhile: it waits for the window, drags a measure 30 pixels to the right and
// closes it, which stores the layout.
TEST_F(ImagemDetalhe, ConfigurarJanelaDoGrupoArrastandoUmaMedida)
{
    QPoint antes;
    bool configurou = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<TfmVendasImagemDetalhe*>(QApplication::activeModalWidget());
        // The timer may fire before the window is up; it then does nothing and tries again 10 ms
        // later.
        if (!f) return;
        // Stopped before the drag, so that events handled during it cannot start the same step a
        // second time.
        vigia.stop();
        QLabel* medida = f->findChild<QLabel*>("laMedida1");
        antes = medida->pos();
        teste::ArrastaComMouse(medida, {5, 5}, {30, 0});
        configurou = medida->pos() == antes + QPoint(30, 0);
        f->Close();
    });
    vigia.start();
    QVariantList a{"001"};
    siblings::Call("Mor3Out70", "ConfigurarJanelaImagemGrupo", a);
    // Also covers the case where the window never appeared and the timer is still running.
    vigia.stop();
    ASSERT_TRUE(configurou) << "the label follows the drag in the layout's design mode";
    EXPECT_EQ(fmVendasImagemDetalhe, nullptr) << "the arranged window is not the item's window";
    // The current item belongs to group 001, so its window has to take up the layout just
    // arranged.
    MostrarVendaItemCorrente(true);
    ASSERT_NE(fmVendasImagemDetalhe, nullptr);
    EXPECT_EQ(fmVendasImagemDetalhe->findChild<QLabel*>("laMedida1")->pos(), antes + QPoint(30, 0))
        << "the group's layout keeps the dragged place";
    // The same drag again, now without effect: the label may follow the mouse only while the
    // layout is being arranged.
    teste::ArrastaComMouse(fmVendasImagemDetalhe->findChild<QLabel*>("laMedida1"), {5, 5}, {30, 0});
    EXPECT_EQ(fmVendasImagemDetalhe->findChild<QLabel*>("laMedida1")->pos(), antes + QPoint(30, 0))
        << "the item's window is not in design mode";
}

// Arranging a group again must start from its stored geometry. If it started from the design size,
// closing it would overwrite the saved layout, and the second size check would fail.
TEST_F(ImagemDetalhe, ConfigurarDeNovoParteDaGeometriaGuardadaDoGrupo)
{
    {
        TfmVendasImagemDetalhe f;
        f.setGeometry(10, 20, 640, 480);
        ASSERT_TRUE(dm->SalvarConfiguracaoJanela(&f, false, true, "_Grupo_001"));
    }
    QSize aberta;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<TfmVendasImagemDetalhe*>(QApplication::activeModalWidget());
        if (!f) return;
        vigia.stop();
        aberta = f->size();
        f->Close();
    });
    vigia.start();
    // Blocks until the timer has noted the size and closed the window; aberta has its value only
    // after this returns.
    ConfigurarJanelaImagemGrupo("001");
    vigia.stop();
    // (the offscreen platform places a shown window itself: the size tells)
    EXPECT_EQ(aberta, QSize(640, 480)) << "the group's saved size, not the design's";
    MostrarVendaItemCorrente(true);
    ASSERT_NE(fmVendasImagemDetalhe, nullptr);
    EXPECT_EQ(fmVendasImagemDetalhe->size(), QSize(640, 480)) << "saved again as it was";
}

// A double click on the picture lets the user view another file. The change is for the screen
// alone, so the group's FOTO must stay as it was.
TEST_F(ImagemDetalhe, DuploCliqueMostraOutraImagemSemGravar)
{
    MostrarVendaItemCorrente(true);
    ASSERT_NE(fmVendasImagemDetalhe, nullptr);
    auto* imagem = fmVendasImagemDetalhe->findChild<QLabel*>("imImagem");
    QImage outra(8, 8, QImage::Format_RGB32);
    outra.fill(Qt::red);
    ASSERT_TRUE(outra.save(Pasta() + "outra.png"));
    // The answer is laid ready before the event, because the file dialog is asked for while the
    // double click is handled.
    ui.AnswerOpenFile(Pasta() + "outra.png");
    const QPoint p(5, 5);
    // The event takes the point both inside the label and on the screen, hence the mapping to
    // global coordinates.
    QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(p), QPointF(imagem->mapToGlobal(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the picture can be checked at once.
    QApplication::sendEvent(imagem, &duplo);
    EXPECT_EQ(imagem->pixmap().size(), QSize(8, 8)) << "the chosen picture shown";
    EXPECT_EQ(Valor("select FOTO from ACEC1201 where CODIGO = '001'").toString(), "C:\\Imagens\\Portas\\porta.png")
        << "never stored";
}

} // namespace
