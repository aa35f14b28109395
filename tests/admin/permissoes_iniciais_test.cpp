// The privileged user's first menu permissions keep captions taken from the main menu: the module's name for
// its first item, otherwise the module's name, " - " and the item's caption (items 37 and 95 the caption alone).
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include "schema/upgrade/Passos2004.h"
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

TEST(PermissoesIniciais, LegendasSaoAsDoMenuPrincipal)
{
    // first code of each module; the assistance items are prefixed with the module's longer name
    const std::vector<std::pair<int, QString>> prefixos = {
        {1, "Assistência Técnica"}, {20, ""}, {35, ""}, {56, ""}, {81, ""}, {93, ""}, {108, ""}, {118, ""},
        {127, ""}, {138, ""}, {151, ""}, {165, ""}, {180, ""}, {194, ""}, {221, ""},
    };
    const auto& linhas = schema::PermissoesIniciais();
    ASSERT_EQ(linhas.size(), 226u);
    int conferidas = 0;
    QString modulo, prefixo;
    for (int codigo = 1; codigo <= 226; ++codigo) {
        const auto& l = linhas[size_t(codigo - 1)];
        const ItemMenuPrincipal* item = ItemDaTabela(QString::fromLatin1(l.objeto));
        for (const auto& [inicio, p] : prefixos)
            if (inicio == codigo) {
                ASSERT_NE(item, nullptr) << l.objeto;
                modulo = LegendaSemAtalho(QString::fromUtf8(item->caption));
                prefixo = p.isEmpty() ? modulo : p;
            }
        if (!item || codigo == 2)   // items the menu no longer has, and the one caption the menu changed since
            continue;
        const QString legenda = LegendaSemAtalho(QString::fromUtf8(item->caption));
        QString esperada = prefixo + " - " + legenda;
        if (!*item->pai)
            esperada = modulo;
        else if (codigo == 37 || codigo == 95)
            esperada = legenda;
        EXPECT_EQ(QString::fromUtf8(l.legenda).toStdString(), esperada.left(50).toStdString()) << codigo;
        ++conferidas;
    }
    EXPECT_EQ(conferidas, 226 - 4);
}

} // namespace
