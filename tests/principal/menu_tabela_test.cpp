// The main menu's table names only window classes that the module registers, or that are on the list of
// windows still to come; the list only shrinks, as each window lands and registers itself.
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Windows the menu names that are not built yet. Take a class off when its window registers.
const std::vector<const char*> janelasPorFazer = {
};

// Every window class the table names (the newer and older window of a report rule too), with its item.
QList<QPair<QString, QString>> ClassesDaTabela(const std::vector<ItemMenuPrincipal>& tabela)
{
    QList<QPair<QString, QString>> r;
    for (const ItemMenuPrincipal& i : tabela)
        for (const AlvoMenu* a : {&i.comando.alvo, &i.comando.antigo})
            if (a->classe)
                r << qMakePair(QString::fromLatin1(a->classe), QString::fromLatin1(i.nome));
    return r;
}

// The faults of a table against the registered windows and the list of windows to come.
QStringList Faltas(const std::vector<ItemMenuPrincipal>& tabela, const QSet<QString>& porFazer)
{
    QStringList faltas;
    QSet<QString> nomeadas;
    for (const auto& [classe, item] : ClassesDaTabela(tabela)) {
        nomeadas << classe;
        if (!JanelaModuloRegistrada(classe) && !porFazer.contains(classe))
            faltas << item + ": " + classe + " is neither registered nor a window to come";
    }
    for (const QString& c : porFazer) {
        if (JanelaModuloRegistrada(c))
            faltas << c + " is registered now: take it off the list of windows to come";
        if (!nomeadas.contains(c))
            faltas << c + " is not in the menu: take it off the list of windows to come";
    }
    faltas.sort();
    return faltas;
}

QSet<QString> PorFazer()
{
    QSet<QString> r;
    for (const char* c : janelasPorFazer)
        r << c;
    return r;
}

TEST(MenuTabela, CadaJanelaDoMenuEstaRegistradaOuPorFazer)
{
    const QStringList faltas = Faltas(TabelaMenuPrincipal(), PorFazer());
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
    QStringList naoRegistradas;
    for (const auto& [classe, item] : ClassesDaTabela(TabelaMenuPrincipal()))
        if (!JanelaModuloRegistrada(classe))
            naoRegistradas << classe;
    naoRegistradas.removeDuplicates();
    naoRegistradas.sort();
    std::printf("windows the menu names that are not built yet (%d):\n  %s\n", int(naoRegistradas.size()),
                qPrintable(naoRegistradas.join("\n  ")));
}

TEST(MenuTabela, AcusaClasseErradaEListaDesatualizada)
{
    std::vector<ItemMenuPrincipal> tabela = TabelaMenuPrincipal();
    ItemMenuPrincipal errado = tabela.back();
    errado.nome = "miErrado";
    errado.comando = ComandoMenu{};
    errado.comando.tipo = TipoComando::Janela;
    errado.comando.alvo.classe = "TfmNotaFsical";
    tabela.push_back(errado);
    QSet<QString> porFazer = PorFazer();
    porFazer << "TfmJaRemovida";
    const QStringList faltas = Faltas(tabela, porFazer);
    EXPECT_EQ(faltas, QStringList({"TfmJaRemovida is not in the menu: take it off the list of windows to come",
                                   "miErrado: TfmNotaFsical is neither registered nor a window to come"}));

    // a window of the list that registers: a made-up row of a window still to come
    std::vector<ItemMenuPrincipal> comAVir = TabelaMenuPrincipal();
    ItemMenuPrincipal aVir = comAVir.back();
    aVir.nome = "miAVir";
    aVir.comando = ComandoMenu{};
    aVir.comando.tipo = TipoComando::Janela;
    aVir.comando.alvo.classe = "TfmJanelaAVirTeste";
    comAVir.push_back(aVir);
    QSet<QString> listaAVir = PorFazer();
    listaAVir << "TfmJanelaAVirTeste";
    EXPECT_TRUE(Faltas(comAVir, listaAVir).isEmpty());
    TfmJanelaIndisponivel* global = nullptr;
    RegistrarJanelaModulo("TfmJanelaAVirTeste", global);
    EXPECT_EQ(Faltas(comAVir, listaAVir),
              QStringList({"TfmJanelaAVirTeste is registered now: take it off the list of windows to come"}));
    RegistrarJanelaModulo("TfmJanelaAVirTeste", JanelaModulo{});
    EXPECT_TRUE(Faltas(comAVir, listaAVir).isEmpty());
}

} // namespace
