// The main menu's rows of the auxiliary package name windows of its dispatcher as written (it compares exactly).
#include "auxiliary/uDataOut.h"
#include "principal/uMenuPrincipal.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(MenuJanelasOut, CadaJanelaDoPacoteAuxiliarEstaNoDespachanteComoEscrita)
{
    QStringList nomes;
    for (const JanelaOut& j : JanelasOut())
        nomes << j.nome;
    int vistas = 0;
    for (const ItemMenuPrincipal& i : TabelaMenuPrincipal()) {
        const AlvoMenu& a = i.comando.alvo;
        if (i.comando.tipo != TipoComando::Irma || !a.codigo || QString(a.codigo) != "Out")
            continue;
        ++vistas;
        EXPECT_TRUE(nomes.contains(QString(a.janela))) << i.nome << ": " << a.janela;
    }
    EXPECT_GT(vistas, 30);
}

} // namespace
