// The main window's grade and characteristic items come from the second data module's characteristic types.
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "products/uDmUG.h"
#include <memory>
#include <QString>
#include <QStringList>

namespace {

// Inserts two characteristic types whose TPORDEM runs against their codes: COR is code 1 with
// order 2, TAMANHO code 2 with order 1. That lets a test see which of the two the menu follows.
// The rows must be in before Janela() is called, since the window builds its items from them.
class ItensDeCaracteristica : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 2)");
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 1)");
        // the part the data module's start-up creates (this fixture connects without it)
        dm->AdicionarParte("DmUG", std::make_unique<TDmUG>(*dm));
    }
    // Gives the children as name=caption in menu order, so one comparison covers names, captions
    // and positions.
    QStringList Filhos(TfmPrincipal& j, const QString& pai)
    {
        QStringList r;
        for (TMenuModelo::Item* i : j.Menu.Filhos(pai))
            r << i->Nome + "=" + i->Caption;
        return r;
    }
};

TEST_F(ItensDeCaracteristica, UmItemPorTipoLidoPeloSegundoModulo)
{
    Empresa("PRGRADE = 'M'");
    TfmPrincipal& j = Janela();
    // The items stand by ascending code, COR before TAMANHO, although the dataset reads type 2
    // first. The menu's fixed item stays last.
    EXPECT_EQ(Filhos(j, "MiPredefinicaoGrades"),
              (QStringList{"MiGradePreDef1=COR", "MiGradePreDef2=TAMANHO", "MiPredefinicaoPadrao=MiPredefinicaoPadrao"}));
    EXPECT_EQ(Filhos(j, "MiCadCaracteristicas"),
              (QStringList{"MiGradeCaract1=COR", "MiGradeCaract2=TAMANHO", "MiCaractGradePadrao1=MiCaractGradePadrao"}));
    // The hint carries the type's code as text.
    EXPECT_EQ(j.Menu.Encontrar("MiGradePreDef2")->Hint, "2");
    // read through the module's dataset, newest type first
    ASSERT_NE(DmUG, nullptr);
    EXPECT_TRUE(DmUG->QuTipoCaract.Active());
    EXPECT_TRUE(DmUG->QuTipoCaract.SQLText().endsWith(" order by  tp.tpcodigo desc"));
}

TEST_F(ItensDeCaracteristica, Cliente53NoMenuDeCadastros)
{
    // For this client the items move to the products register menu. The grade items get a prefix
    // that differs by type, the characteristic items keep the bare description, and MiGrade is
    // hidden.
    Empresa("PRGRADE = 'M', UGESPECIFICOEMPRESA = 53");
    TfmPrincipal& j = Janela();
    EXPECT_EQ(j.Menu.Encontrar("MiGradePreDef1")->Pai, "miPrincProdutosCad");
    EXPECT_EQ(j.Menu.Encontrar("MiGradePreDef1")->Caption, "Configurador de COR");
    EXPECT_EQ(j.Menu.Encontrar("MiGradePreDef2")->Caption, "Grades de TAMANHO");
    EXPECT_EQ(j.Menu.Encontrar("MiGradeCaract1")->Caption, "COR");
    EXPECT_EQ(j.Menu.Encontrar("MiGradeCaract2")->Caption, "TAMANHO");
    EXPECT_EQ(j.Menu.Encontrar("MiGradeCaract2")->Pai, "miPrincProdutosCad");
    EXPECT_FALSE(j.Menu.Encontrar("MiGrade")->Visivel);
}

TEST_F(ItensDeCaracteristica, SemGradeMNenhumItem)
{
    Empresa("PRGRADE = 'N'");
    TfmPrincipal& j = Janela();
    EXPECT_EQ(j.Menu.Encontrar("MiGradePreDef1"), nullptr);
    // Without grade "M" the types are not even read.
    EXPECT_FALSE(DmUG->QuTipoCaract.Active());
}

} // namespace
