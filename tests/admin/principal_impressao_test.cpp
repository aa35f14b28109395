// The main window's print set-up items seed their layouts before the configuration opens.
#include "principal_fixture.h"
#include "admin/dmAdmin.h"
#include "admin/uJanelasModulo.h"
#include <QFile>
#include <QString>

namespace {

using ImpressaoTeste = PrincipalTeste;

TEST_F(ImpressaoTeste, PedidoPersonalizadoSemeiaOsLayoutsEAbreAConfiguracao)
{
    RegistrarEtapasAdmin();   // the fixture's tear-down empties the main window's services
    // With the seeded rows deleted first, the counts below can only come from the menu item.
    Executa("delete from AUGC11IP where IPIDENTIFICADOR in (5, 6, 12)");
    Janela();
    ASSERT_TRUE(Executar("miPrincFaturamentoOutrosPedidoPersonal"));
    auto linhas = [&](int layout) {
        return Valor(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1").arg(layout)).toInt();
    };
    // These counts are taken after the first click and serve as the baseline for the second one.
    const int pedido = linhas(5), orcamento = linhas(6);
    EXPECT_GT(pedido, 100);
    EXPECT_GT(orcamento, 100);
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 5 and "
                    "IPNOMECOMPONENTE = 'qrVendasImpressaoPersonalizada'").toInt(), 1);
    // A fatal assertion is needed here, because the next lines dereference the pointer.
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    EXPECT_TRUE(fmJanelaIndisponivel->isVisible());
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "Configurações de Impressão");
    EXPECT_TRUE(QFile::exists(pasta.filePath("pv.txt"))) << "the first group's script, in the program folder";

    ASSERT_TRUE(Executar("miPrincFaturamentoOutrosPedidoPersonal"));
    EXPECT_EQ(linhas(5), pedido) << "a second click adds nothing";
    EXPECT_EQ(linhas(6), orcamento);
}

TEST_F(ImpressaoTeste, OrdemDeServicoSemeiaOsTresLayoutsEAbreAConfiguracao)
{
    RegistrarEtapasAdmin();
    // All three layouts start at zero rows, so the equal counts checked later show that one click
    // filled them alike.
    Executa("delete from AUGC11IP where IPIDENTIFICADOR in (20, 21, 22)");
    Janela();
    ASSERT_TRUE(Executar("miPrincOutrosConfiguraOS"));
    auto linhas = [&](int layout) {
        return Valor(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1").arg(layout)).toInt();
    };
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 20 and "
                    "IPNOMECOMPONENTE = 'qrAssOSComprovante'").toInt(), 1);
    // Layout 20 is the reference: 21 and 22 must hold exactly as many rows as it does.
    const int os = linhas(20);
    EXPECT_GT(os, 183);
    EXPECT_EQ(linhas(21), os);
    EXPECT_EQ(linhas(22), os);
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    EXPECT_TRUE(fmJanelaIndisponivel->isVisible());

    // This is a different menu item from the first click. It leads to the same layouts, and
    // finding them already filled it must leave the counts of 20 and 22 unchanged.
    ASSERT_TRUE(Executar("miPrincOutrosConfiguraOSInterna"));
    EXPECT_EQ(linhas(20), os) << "a second click adds nothing";
    EXPECT_EQ(linhas(22), os);
}

} // namespace
