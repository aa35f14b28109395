// The forms' desktop habits: access keys underlined only once Alt is pressed, menu separators drawn as a line
// whatever caption their row carries.
#include "platform/ui/Style.h"
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage Desenho(QWidget& w)
{
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.show();
    QCoreApplication::processEvents();
    return w.grab().toImage();
}

QImage Botao(const QString& texto)
{
    QPushButton b(texto);
    b.resize(160, 25);
    return Desenho(b);
}

QImage Menu(const QString& item, const QString& separador = "-")
{
    QMenu m;
    m.addAction(item);
    m.addAction(separador)->setSeparator(true);
    m.addAction("DravePreview");
    m.resize(m.sizeHint());
    return Desenho(m);
}

TEST(EstiloDosFormularios, SublinhaAsTeclasDeAcessoSoDepoisDoAlt)
{
    ui::ApplyFormStyle();
    ui::SetKeyboardCuesShown(false);
    // until the keyboard is used, "Relatór&ios" draws exactly as "Relatórios", in a menu and on a button
    EXPECT_EQ(Menu("Relatór&ios Gerenciais"), Menu("Relatórios Gerenciais"));
    EXPECT_EQ(Botao("&Salvar"), Botao("Salvar"));
    QPushButton alvo("&Salvar");
    Desenho(alvo);
    QTest::keyPress(&alvo, Qt::Key_Alt);
    QTest::keyRelease(&alvo, Qt::Key_Alt);
    EXPECT_TRUE(ui::KeyboardCuesShown());
    EXPECT_NE(Menu("Relatór&ios Gerenciais"), Menu("Relatórios Gerenciais")) << "after Alt the key shows";
    EXPECT_NE(Botao("&Salvar"), Botao("Salvar"));
    ui::SetKeyboardCuesShown(false);
}

TEST(EstiloDosFormularios, SeparadorDeMenuEhSoALinha)
{
    ui::ApplyFormStyle();
    EXPECT_EQ(Menu("Contas", "-"), Menu("Contas", QString()));
}

} // namespace
