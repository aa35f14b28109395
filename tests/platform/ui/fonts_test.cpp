// The forms' design font and the check that finds captions with less room than their text.
#include "platform/ui/Fonts.h"
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(FonteDosFormularios, AplicacaoEFamiliaDosFormulariosUsamAMesmaFonte)
{
    ui::ApplyFormFont();
    ASSERT_FALSE(ui::FormFontFamily().isEmpty()) << "scripts/setup installs fonts-liberation2";
    EXPECT_EQ(QApplication::font().family(), ui::FormFontFamily());
    EXPECT_EQ(QApplication::font().pointSize(), ui::FormFontPointSize);
    // a form that names the old family draws with the same one
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif", 8)).family(), ui::FormFontFamily());
}

TEST(LegendasCortadas, CadaTipoDeControleComSeuEspaco)
{
    ui::ApplyFormFont();
    QDialog janela;
    janela.resize(400, 300);
    struct Caso { QWidget* w; bool cortada; };
    auto* cabe = new QLabel("Cliente", &janela);
    cabe->setObjectName("laCabe");
    cabe->setGeometry(0, 0, 200, 16);
    auto* corta = new QLabel("Tipo de Cliente", &janela);
    corta->setObjectName("laCorta");
    corta->setGeometry(0, 20, 40, 16);
    auto* marca = new QCheckBox("Somente clientes ativos", &janela);
    marca->setObjectName("ckCorta");
    marca->setGeometry(0, 40, 60, 18);
    auto* opcao = new QRadioButton("Jurídica", &janela);
    opcao->setObjectName("rbCabe");
    opcao->setGeometry(0, 60, 150, 18);
    auto* botao = new QPushButton("&Pesquisar", &janela);
    botao->setObjectName("btCabe");
    botao->setGeometry(0, 80, 120, 25);
    auto* grupo = new QGroupBox("Data de Alteração", &janela);
    grupo->setObjectName("gbCorta");
    grupo->setGeometry(0, 110, 40, 40);
    auto* quebra = new QLabel("Uma legenda longa que quebra em várias linhas e não cabe na altura", &janela);
    quebra->setObjectName("laQuebra");
    quebra->setWordWrap(true);
    quebra->setGeometry(0, 160, 80, 16);
    auto* abas = new QTabWidget(&janela);
    abas->setGeometry(200, 0, 200, 200);
    abas->addTab(new QWidget, "Geral");
    auto* pagina = new QWidget;
    auto* escondida = new QLabel("Começando com", pagina);
    escondida->setObjectName("laOutraAba");
    escondida->setGeometry(0, 0, 30, 16);
    abas->addTab(pagina, "Outra");
    janela.setAttribute(Qt::WA_DontShowOnScreen);
    janela.show();
    const QStringList cortadas = ui::ClippedCaptions(&janela);
    QStringList nomes;
    for (const QString& c : cortadas)
        nomes << c.section(':', 0, 0);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"ckCorta", "gbCorta", "laCorta", "laOutraAba", "laQuebra"})) << cortadas.join("\n").toStdString();
    EXPECT_EQ(abas->currentIndex(), 0) << "the tab shown before the check is shown again";
}

} // namespace
