// The user's road to the sellers' visits: the main window's "Outros > Contatos > &Visitas" opens
// "Relatório de Visitas" (through the auxiliary package's window entry answered by the module), where a visit
// typed and saved shows in the seller's last visits. A screenshot is saved beside the test binary.
#include "principal_fixture.h"
#include "auxiliary/uDmOut.h"
#include "partners/dmParceiros.h"
#include "partners/uClienteContatoVisita.h"
#include "platform/ui/DBGrid.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace {

class VisitasMenu : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // the parts the program's data module creates at start-up, which this fixture leaves out
        dm->AdicionarParte("Parceiros", std::make_unique<TdmParceiros>(*dm));
        dm->AdicionarParte("Out", std::make_unique<TdmOut>(*dm));
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'VENDEDOR UM', 'V')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00010', 'CLIENTE DEZ')");
    }
    void TearDown() override
    {
        delete fmClienteContatoVisita;
        fmClienteContatoVisita = nullptr;
        PrincipalTeste::TearDown();
    }
};

TEST_F(VisitasMenu, VisitasAbreORelatorioDeVisitas)
{
    Janela();
    EXPECT_TRUE(Executar("miPrincOutroContatoVisita")) << tela->LastMessage().toStdString();
    ASSERT_NE(fmClienteContatoVisita, nullptr);
    EXPECT_EQ(fmClienteContatoVisita->windowTitle(), "Relatório de Visitas");
    EXPECT_TRUE(fmClienteContatoVisita->isVisible());
    TfmClienteContatoVisita& f = *fmClienteContatoVisita;
    f.findChild<QAbstractButton*>("bbNovo")->click();
    db::Query& v = dmOut->quVisita;
    v.FieldByName("VENDEDOT").SetText("00001");
    v.FieldByName("COD_CLI").SetText("00010");
    v.FieldByName("PESSOA_CONTATO").SetText("JOANA");
    f.findChild<QAbstractButton*>("bbSalvar")->click();
    EXPECT_EQ(Valor("select count(*) from CADCOM where IDORIGEM = 'V' and PESSOA_CONTATO = 'JOANA'").toInt(), 1);
    ui::DBGrid* g = f.findChild<ui::DBGrid*>("dbgdVisitas");
    ASSERT_TRUE(g && g->DataSet());
    EXPECT_EQ(g->DataSet()->RecordCount(), 1) << "the seller's last visits list it";
    f.grab().save(QCoreApplication::applicationDirPath() + "/visitas_menu.png");
}

} // namespace
