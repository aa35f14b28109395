// The count document on a real database: in the composed model the header's start and counter go to every item,
// the typed search values are bound, and a failing item list is reported and left closed.
#include "BancoOut.h"

namespace {

// Every test starts from one posted count header whose first-count responsible is ANA and two
// posted items, P1 and 12345, each with quantity 1. The tests reach the header through quCont and
// its items through quContIt, and the item list must be loaded with the header's number before
// items are inserted.
class ContagemDocumento : public BancoOut {
protected:
    void SetUp() override
    {
        BancoOut::SetUp();
        Empresa("PRCONTAGEM = 'C', LOCALESTOQUE = 'N', LECODIGOPREF = ''");
        O().CarregaContagem(0);
        O().quCont.Insert();
        O().quCont.FieldByName("CGRESPONSAVELC1").SetAsString("ANA");
        O().quCont.Post();
        // Read after the post, because the item list loaded next is selected by this number.
        numero = O().quCont.FieldByName("CGCODIGO").AsInteger();
        O().CarregaItensContagem(numero, {}, {}, "1");
        for (const char* p : {"P1", "12345"}) {
            O().quContIt.Insert();
            O().quContIt.FieldByName("PRCODIGO").SetAsString(p);
            O().quContIt.FieldByName("CGQUANTIDADEC1").SetAsFloat(1);
            O().quContIt.Post();
        }
    }
    int numero = 0;
};

TEST_F(ContagemDocumento, OResponsavelDoCabecalhoVaiParaOsItens)
{
    // SetUp gives the items no responsible, so ANA can only have come from the header.
    EXPECT_EQ(Coluna("select CGSEQUENCIA || ':' || CGRESPONSAVELC1 from ACEM16CG where CGSEQUENCIA > 0 order by 1"),
              QStringList({"1:ANA", "2:ANA"}));
    O().quCont.Edit();
    // Assigning the field is enough to rewrite the items: they are checked while the header is
    // still in edit, before its Post. The apostrophe would break a statement that pasted the name
    // between quotes.
    O().quCont.FieldByName("CGRESPONSAVELC1").SetAsString("O'BRIEN");
    EXPECT_EQ(Coluna("select distinct CGRESPONSAVELC1 from ACEM16CG where CGSEQUENCIA > 0"), QStringList{"O'BRIEN"})
        << "written to every item and committed at once";
    EXPECT_EQ(O().quContIt.RecordCount(), 2) << "the items are reloaded";
    O().quCont.Post();
}

TEST_F(ContagemDocumento, ValorDigitadoNaCondicaoEhSoUmValor)
{
    // Pasted into the SQL text, this value would turn the condition into one that is true for
    // every row. Bound, it is compared whole with CODIGO and matches nothing.
    O().CarregaItensContagem(numero, "and pr.CODIGO = :PCODIGO", {{"PCODIGO", QString("A1' or '1'='1")}}, "1");
    // An open dataset tells an empty result from a failed load, which leaves it closed.
    ASSERT_TRUE(O().quContIt.Active());
    EXPECT_TRUE(O().quContIt.IsEmpty());
    O().CarregaItensContagem(numero, "and pr.CODIGO = :PCODIGO", {{"PCODIGO", QString("P1")}}, "1");
    EXPECT_EQ(O().quContIt.RecordCount(), 1);
}

TEST_F(ContagemDocumento, OQuartoRegistroDoProdutoEhRecusado)
{
    // SetUp already counted P1 once, so these two rows bring it to three and the next is the
    // fourth.
    for (int i = 0; i < 2; ++i) {
        O().quContIt.Insert();
        O().quContIt.FieldByName("PRCODIGO").SetAsString("P1");
        O().quContIt.Post();
    }
    O().quContIt.Insert();
    O().quContIt.FieldByName("PRCODIGO").SetAsString("P1");
    EXPECT_THROW(O().quContIt.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Produto já foi contado 3 vezes!");
    // The refused row stays in insert, so it has to be cancelled.
    EXPECT_EQ(O().quContIt.State(), db::DataSetState::dsInsert);
    O().quContIt.Cancel();
}

TEST_F(ContagemDocumento, FalhaDaListaDeItensEhRegistrada)
{
    errosEsperados = 1;
    O().CarregaItensContagem(numero, "and pr.NAOEXISTE = 1", {}, "1");
    EXPECT_FALSE(O().quContIt.Active());
}

} // namespace

namespace {

TEST_F(ContagemDocumento, ProdutoInexistenteEhLimpo)
{
    O().quContIt.Insert();
    O().quContIt.FieldByName("PRCODIGO").SetAsString("NADA");
    // The product is checked on assignment; no Post has run yet.
    EXPECT_EQ(tela->LastMessage(), "Produto Inválido!");
    EXPECT_TRUE(O().quContIt.FieldByName("PRCODIGO").IsNull());
    O().quContIt.Cancel();
}

} // namespace

namespace {

// Each item shows its product's latest count in another count, whichever count is listed and however often the
// cursor passes over it.
TEST_F(ContagemDocumento, UltimaContagemEhADeOutraContagemDoProduto)
{
    O().CarregaContagem(0);
    O().quCont.Insert();
    O().quCont.FieldByName("CGRESPONSAVELC1").SetAsString("BIA");
    O().quCont.Post();
    const int segunda = O().quCont.FieldByName("CGCODIGO").AsInteger();
    O().CarregaItensContagem(segunda, {}, {}, "1");
    O().quContIt.Insert();
    O().quContIt.FieldByName("PRCODIGO").SetAsString("P1");
    O().quContIt.FieldByName("CGQUANTIDADEC1").SetAsFloat(3);
    O().quContIt.Post();
    dm->ConfirmaRetendo();

    // The difference is the other count's quantity minus the listed one's: for P1, 1 - 3 = -2 seen
    // from the second count and 3 - 1 = 2 from the first. Product 12345 is in one count only, so
    // it shows no name and 0.
    struct Caso { int contagem; QString produto, responsavel; double diferenca; };
    // The last case repeats the first after the other count was listed, so a value kept from that
    // listing would show.
    for (const Caso& c : {Caso{segunda, "P1", "ANA", 1 - 3}, Caso{numero, "P1", "BIA", 3 - 1},
                          Caso{numero, "12345", "", 0}, Caso{segunda, "P1", "ANA", 1 - 3}}) {
        O().CarregaContagem(c.contagem);
        O().CarregaItensContagem(c.contagem, {}, {}, "1");
        db::Query& q = O().quContIt;
        for (int volta = 0; volta < 2; ++volta) {
            ASSERT_TRUE(q.Locate("PRCODIGO", c.produto)) << c.produto.toStdString();
            EXPECT_EQ(q.FieldByName("cgUltimoResp").AsString(), c.responsavel) << c.contagem << " " << volta;
            EXPECT_DOUBLE_EQ(q.FieldByName("cgUltimaDif").AsFloat(), c.diferenca) << c.contagem << " " << volta;
            q.Last();
            q.First();
        }
    }
}

} // namespace
