// Commission rules and their bands in one table: a new rule's defaults, bands numbered per rule from 1, and no commit
// of their own (the register window's save commits).
#include "BancoOut.h"

namespace {

class ComissaoRegras : public BancoOut {};

TEST_F(ComissaoRegras, RegraNovaComOsValoresIniciais)
{
    db::Query& r = O().quComissao;
    r.Open();
    r.Insert();
    // "V - Vendido Pelo Vendedor" on 100 % of the amount, services "Sim", manual rate "Não", variable kind "D"
    EXPECT_EQ(r.FieldByName("CVMONTIPO").AsString(), "V");
    EXPECT_DOUBLE_EQ(r.FieldByName("CVMONPERCENTUAL").AsFloat(), 100);
    EXPECT_EQ(r.FieldByName("CVSERVICO").AsString(), "S");
    EXPECT_EQ(r.FieldByName("CVALIQUOTAMANUAL").AsString(), "N");
    EXPECT_EQ(r.FieldByName("CVVARTIPO").AsString(), "D");
    EXPECT_EQ(r.FieldByName("CVSEQUENCIA").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(r.FieldByName("CVSERVICOCOM").AsFloat(), 0);
    EXPECT_EQ(r.FieldByName("CVCODIGO").AsInteger(), 1) << "first rule of an empty table";
    EXPECT_THROW(r.Post(), db::EAbort) << "no description";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Descrição não informada. Gravação abortada!"));
    r.Cancel();
}

TEST_F(ComissaoRegras, FaixasNumeradasPorRegraAPartirDeUm)
{
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO) values (5, 0, 'TABELA A')");
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVVARMAIORQUE, CVVARMENORQUE, CVVARCOMISSAO) "
            "values (5, 1, 0, 100, 1)");
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO) values (7, 0, 'TABELA B')");
    db::Query& r = O().quComissao;
    r.Open();
    ASSERT_TRUE(r.Locate("CVCODIGO", 7));
    db::Query& f = O().quComissaoIt;
    ASSERT_TRUE(f.Active()) << "moving to a rule loads its bands";
    EXPECT_TRUE(f.IsEmpty());
    for (int esperada : {1, 2}) {
        f.Append();
        EXPECT_EQ(f.FieldByName("CVCODIGO").AsInteger(), 7);
        EXPECT_EQ(f.FieldByName("CVSEQUENCIA").AsInteger(), esperada) << "rule 7's own bands, never 0";
        f.FieldByName("CVVARMENORQUE").SetAsFloat(1000.0 * esperada);
        f.Post();
    }
    EXPECT_EQ(Conta("AUGC05CV", "where CVCODIGO = 7 and CVSEQUENCIA > 0"), 0) << "the bands wait for the window's save";
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Coluna("select CVCODIGO || ':' || CVSEQUENCIA from AUGC05CV where CVSEQUENCIA > 0 order by 1"),
              QStringList({"5:1", "7:1", "7:2"}));
}

} // namespace
