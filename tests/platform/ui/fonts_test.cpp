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
#include <QRect>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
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
    // each control with its name and its room
    auto poe = [](QWidget* w, const char* nome, QRect r) {
        w->setObjectName(nome);
        w->setGeometry(r);
        return w;
    };
    poe(new QLabel("Cliente", &janela), "laCabe", {0, 0, 200, 16});
    poe(new QLabel("Tipo de Cliente", &janela), "laCorta", {0, 20, 40, 16});
    poe(new QCheckBox("Somente clientes ativos", &janela), "ckCorta", {0, 40, 60, 18});
    poe(new QRadioButton("Jurídica", &janela), "rbCabe", {0, 60, 150, 18});
    poe(new QPushButton("&Pesquisar", &janela), "btCabe", {0, 80, 120, 25});
    poe(new QGroupBox("Data de Alteração", &janela), "gbCorta", {0, 110, 40, 40});
    auto* quebra = new QLabel("Uma legenda longa que quebra em várias linhas e não cabe na altura", &janela);
    quebra->setWordWrap(true);
    poe(quebra, "laQuebra", {0, 160, 80, 16});
    // a grid whose first title has room and whose second has not
    auto* grade = new QTableView(&janela);
    poe(grade, "grCorta", {0, 180, 190, 100});
    auto* modelo = new QStandardItemModel(0, 2, grade);
    modelo->setHorizontalHeaderLabels({"Código", "Descrição Comercial"});
    grade->setModel(modelo);
    grade->setColumnWidth(0, 80);
    grade->setColumnWidth(1, 40);
    // a box cut at its group's edge, and a panel a scroll bar moves (larger than its group by design)
    auto* grupo = new QGroupBox("Outros", &janela);
    grupo->setGeometry(0, 282, 190, 18);
    poe(new QWidget(grupo), "edForaDoGrupo", {150, 0, 90, 16});
    auto* rolagem = new QWidget(&janela);
    rolagem->setGeometry(100, 160, 90, 16);
    poe(new QWidget(rolagem), "paRolado", {0, 0, 90, 400});
    new QScrollBar(rolagem);
    auto* abas = new QTabWidget(&janela);
    abas->setGeometry(200, 0, 200, 200);
    abas->addTab(new QWidget, "Geral");
    auto* pagina = new QWidget;
    poe(new QLabel("Começando com", pagina), "laOutraAba", {0, 0, 30, 16});
    abas->addTab(pagina, "Outra");
    janela.setAttribute(Qt::WA_DontShowOnScreen);
    janela.show();
    const QStringList cortadas = ui::ClippedCaptions(&janela);
    QStringList nomes;
    for (const QString& c : cortadas)
        nomes << c.section(':', 0, 0);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"ckCorta", "edForaDoGrupo", "gbCorta", "grCorta", "laCorta", "laOutraAba", "laQuebra"})) << cortadas.join("\n").toStdString();
    EXPECT_EQ(abas->currentIndex(), 0) << "the tab shown before the check is shown again";
}

} // namespace
