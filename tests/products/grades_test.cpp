// Grades and their items beyond the single checks: the code's display, the grade saved before its first
// item, the lists a grade refreshes, the item's characteristic picked by code, number or description, and
// the items that go with a deleted grade.
#include "BancoProdutos.h"
#include <QString>
#include <QStringList>

namespace {

class Grades : public BancoProdutos {
protected:
    void SetUp() override
    {
        BancoProdutos::SetUp();
        for (const char* t : {"(1, 'COR', 1)", "(2, 'TAMANHO', 2)"})
            Executa(QString("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values ") + t);
        for (const char* c : {"(1, 'AZUL', 1, '1')", "(2, 'VERDE', 1, '2')", "(3, 'ROXO', 1, '3')", "(4, 'P', 2, '1')"})
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO) values ") + c);
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (7, 'C', 'CORES', 'S', 1)");
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (8, 'F', 'FRIAS', 'S', 1)");
        for (const char* i : {"(1, 7, 1, 'S', 1)", "(2, 7, 2, 'N', 2)", "(3, 8, 3, 'S', 1)"})
            Executa(QString("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITATIVO, GRITORDEM) values ") + i);
    }
};

TEST_F(Grades, CodigoComSeisDigitosParaOCliente53)
{
    TDmUG& u = Ug();
    u.AbreGrade(7, -1);
    EXPECT_EQ(u.QuGrade.FieldByName("GRCODIGO").DisplayText(), "7");
    Empresa("UGESPECIFICOEMPRESA = 53");
    EXPECT_EQ(u.QuGrade.FieldByName("GRCODIGO").DisplayText(), "000007");
    EXPECT_EQ(u.QuGrade.FieldByName("GRCODIGO").AsString(), "7");
}

TEST_F(Grades, RolarParaUmaGradeMostraSoOsSeusItens)
{
    TDmUG& u = Ug();
    u.AbreGrade(-1, -1);
    ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 7));
    EXPECT_EQ(Coluna(u.QuGradeItem, "CARDESCRICAO"), QStringList{"AZUL"});
    EXPECT_EQ(Coluna(u.QuCaracteristicas, "CARDESCRICAO"), (QStringList{"AZUL", "ROXO", "VERDE"}));
    // the default is chosen among the grade's items, inactive ones included
    EXPECT_EQ(Coluna(u.QuCaractPadrao, "CARDESCRICAO"), (QStringList{"AZUL", "VERDE"}));
    ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 8));
    EXPECT_EQ(Coluna(u.QuGradeItem, "CARDESCRICAO"), QStringList{"ROXO"});
    EXPECT_EQ(Coluna(u.QuCaractPadrao, "CARDESCRICAO"), QStringList{"ROXO"});
    u.QuGrade.Close();
    EXPECT_FALSE(u.QuGradeItem.Active());
}

TEST_F(Grades, NovaGradeAbreAsCaracteristicasDoTipoSemPadrao)
{
    TDmUG& u = Ug();
    u.AbreGrade(-1, -1);
    u.QuGrade.Tag = 2;
    u.QuGrade.Insert();
    EXPECT_EQ(u.QuGrade.FieldByName("TPCODIGO").AsInteger(), 2);
    EXPECT_EQ(u.QuGrade.FieldByName("GRATIVO").AsString(), "S");
    EXPECT_EQ(Coluna(u.QuCaracteristicas, "CARDESCRICAO"), QStringList{"P"});
    EXPECT_TRUE(u.QuCaractPadrao.IsEmpty());
}

TEST_F(Grades, ItemDeGradeNovaGravaAGradeAntes)
{
    TDmUG& u = Ug();
    u.AbreGrade(-1, -1);
    u.QuGrade.Tag = 1;
    u.QuGrade.Insert();
    u.QuGrade.FieldByName("GRDESCRICAO").SetAsString("QUENTES");
    u.QuGrade.FieldByName("GRSIGLA").SetAsString("Q");
    u.QuGradeItem.Insert();
    u.QuGradeItem.FieldByName("CARCODIGO").SetAsInteger(2);
    u.QuGradeItem.Post();
    EXPECT_EQ(u.QuGrade.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Valor("select GRCODIGO from AUGC11GR where GRSIGLA = 'Q'").toInt(), 9);
    EXPECT_EQ(Valor("select GRCODIGO || '/' || CARCODIGO || '/' || GRITORDEM from AUGC11GRIT where GRITCODIGO = 4")
                  .toString(),
              "9/2/1");
    EXPECT_EQ(Auditoria(), (QStringList{"Alterou Grade 9||AUGC11GR|9", "Alterou Item da Grade 4||AUGC11GRIT|4"}));
    // after the item the default list follows the grade's items
    EXPECT_EQ(Coluna(u.QuCaractPadrao, "CARDESCRICAO"), QStringList{"VERDE"});
}

// A grade that its own checks keep from being stored has no code to give: the item waits with it.
TEST_F(Grades, ItemDeGradeNovaRecusadaNaoFicaSemGrade)
{
    TDmUG& u = Ug();
    u.AbreGrade(-1, -1);
    u.QuGrade.Tag = 1;
    u.QuGrade.Insert();
    u.QuGrade.FieldByName("GRSIGLA").SetAsString("C");   // COR already has "C"
    u.QuGrade.FieldByName("GRDESCRICAO").SetAsString("REPETIDA");
    u.QuGradeItem.Insert();
    u.QuGradeItem.FieldByName("CARCODIGO").SetAsInteger(2);
    EXPECT_THROW(u.QuGradeItem.Post(), db::EAbort);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Sigla já cadastrada."});
    EXPECT_EQ(u.QuGrade.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(u.QuGradeItem.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Conta("AUGC11GRIT"), 3);
}

// A grade being edited keeps its code: its item is stored even when the grade's new values are refused.
TEST_F(Grades, ItemDeGradeEditadaRecusadaSegueComOCodigoDaGrade)
{
    TDmUG& u = Ug();
    u.AbreGrade(-1, -1);
    ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 8));
    u.QuGrade.Edit();
    u.QuGrade.FieldByName("GRSIGLA").SetAsString("C");
    u.QuGradeItem.Insert();
    u.QuGradeItem.FieldByName("CARCODIGO").SetAsInteger(1);
    u.QuGradeItem.Post();
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Sigla já cadastrada."});
    EXPECT_EQ(u.QuGrade.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(Conta("AUGC11GRIT", "where GRCODIGO = 8 and CARCODIGO = 1"), 1);
}

TEST_F(Grades, CaracteristicaDoItemPeloCodigoNumeroOuDescricao)
{
    TDmUG& u = Ug();
    u.AbreGrade(-1, -1);
    ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 8));
    db::Query& i = u.QuGradeItem;
    i.Insert();
    i.FieldByName("CARCODIGO").SetAsInteger(2);
    EXPECT_EQ(i.FieldByName("CARDESCRICAO").AsString(), "VERDE");
    EXPECT_EQ(i.FieldByName("CARNUMERO").AsString(), "2");
    i.FieldByName("CARNUMERO").SetAsString("3");
    EXPECT_EQ(i.FieldByName("CARCODIGO").AsInteger(), 3);
    EXPECT_EQ(i.FieldByName("CARDESCRICAO").AsString(), "ROXO");
    i.FieldByName("CARDESCRICAO").SetAsString("AZUL");
    EXPECT_EQ(i.FieldByName("CARCODIGO").AsInteger(), 1);
    EXPECT_EQ(i.FieldByName("CARNUMERO").AsString(), "1");
    // "P" is TAMANHO's: nothing of COR is found, and what was typed goes
    i.FieldByName("CARDESCRICAO").SetAsString("P");
    EXPECT_TRUE(i.FieldByName("CARCODIGO").IsNull());
    EXPECT_TRUE(i.FieldByName("CARDESCRICAO").IsNull());
    EXPECT_TRUE(i.FieldByName("CARNUMERO").IsNull());
    i.FieldByName("CARCODIGO").SetAsInteger(1);
    i.FieldByName("CARNUMERO").SetAsString("9");
    EXPECT_TRUE(i.FieldByName("CARCODIGO").IsNull());
    EXPECT_TRUE(i.FieldByName("CARDESCRICAO").IsNull());
    EXPECT_TRUE(i.FieldByName("CARNUMERO").IsNull());
    // every handler is back after each change
    EXPECT_TRUE(i.FieldByName("CARDESCRICAO").OnChange && i.FieldByName("CARNUMERO").OnChange);
}

TEST_F(Grades, GradeExcluidaLevaOsItensInativosTambem)
{
    TDmUG& u = Ug();
    u.AbreGrade(-1, -1);
    ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 7));
    u.QuGrade.Delete();
    EXPECT_EQ(Conta("AUGC11GR", "where GRCODIGO = 7"), 0);
    EXPECT_EQ(Conta("AUGC11GRIT", "where GRCODIGO = 7"), 0);
    EXPECT_EQ(Conta("AUGC11GRIT"), 1);
    EXPECT_EQ(Auditoria(), QStringList{"Deletou Grade 7||AUGC11GR|"});
}

} // namespace
