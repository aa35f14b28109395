// The count document in the simple model (up to three counts in one document) and the count rows by location with
// stock locations switched off: the differences, a product counted in earlier documents, the delete, the location.
#include "BancoOut.h"

namespace {

class ContagemSimples : public BancoOut {
protected:
    void SetUp() override
    {
        BancoOut::SetUp();
        Empresa("PRCONTAGEM = 'S', LOCALESTOQUE = 'N', LECODIGOPREF = ''");
    }
    // A new count document with one item per (product, count 1, count 2, count 3); answers its number.
    int NovaContagem(std::initializer_list<std::tuple<const char*, double, double, double>> itens)
    {
        O().CarregaContagem(0);
        O().quCont.Insert();
        O().quCont.FieldByName("CGRESPONSAVELC1").SetAsString("ANA");
        O().quCont.Post();
        const int numero = O().quCont.FieldByName("CGCODIGO").AsInteger();
        O().CarregaItensContagem(numero, {}, {}, "1");
        for (const auto& [produto, c1, c2, c3] : itens) {
            O().quContIt.Insert();
            O().quContIt.FieldByName("PRCODIGO").SetAsString(produto);
            O().quContIt.FieldByName("CGQUANTIDADEC1").SetAsFloat(c1);
            O().quContIt.FieldByName("CGQUANTIDADEC2").SetAsFloat(c2);
            O().quContIt.FieldByName("CGQUANTIDADEC3").SetAsFloat(c3);
            O().quContIt.Post();
        }
        return numero;
    }
};

// P1 has a stock of 2 (fixture). Difference n = stock − count n; counts 2 and 3 as whole numbers:
// 2 − 0,3 = 1,7 → 2 and 2 − 1,8 = 0,2 → 0, while count 1 keeps 2 − 0,4 = 1,6.
TEST_F(ContagemSimples, DiferencasDoisETresInteirasEAUmaComDecimais)
{
    const int numero = NovaContagem({{"P1", 0.4, 0.3, 1.8}});
    O().CarregaItensContagem(numero, {}, {}, "1");
    db::Query& it = O().quContIt;
    ASSERT_TRUE(it.Locate("PRCODIGO", "P1"));
    EXPECT_DOUBLE_EQ(it.FieldByName("cgDiferenca1").AsFloat(), 1.6);
    EXPECT_EQ(it.FieldByName("cgDiferenca2").AsInteger(), 2);
    EXPECT_EQ(it.FieldByName("cgDiferenca3").AsInteger(), 0);
}

// The three-times rule is the composed model's: in the simple model a product already counted in three documents
// is taken again.
TEST_F(ContagemSimples, ProdutoDeContagensAnterioresNuncaERecusado)
{
    for (int i = 0; i < 3; ++i)
        NovaContagem({{"P1", 1, 0, 0}});
    const int quarta = NovaContagem({{"P1", 2, 0, 0}});
    EXPECT_EQ(Conta("ACEM16CG", "where CGSEQUENCIA > 0 and PRCODIGO = 'P1'"), 4);
    EXPECT_EQ(Conta("ACEM16CG", QString("where CGSEQUENCIA > 0 and CGCODIGO = %1").arg(quarta)), 1);
}

// Deleting the header takes its items first and leaves the other documents' rows.
TEST_F(ContagemSimples, ExcluirOCabecalhoLevaSeusItensAntes)
{
    const int primeira = NovaContagem({{"P1", 1, 0, 0}, {"12345", 2, 0, 0}});
    const int segunda = NovaContagem({{"P1", 3, 0, 0}});
    O().CarregaContagem(primeira);
    ASSERT_EQ(O().quCont.FieldByName("CGCODIGO").AsInteger(), primeira);
    O().quCont.Delete();
    EXPECT_EQ(Conta("ACEM16CG", QString("where CGCODIGO = %1").arg(primeira)), 0);
    EXPECT_EQ(Conta("ACEM16CG", QString("where CGCODIGO = %1").arg(segunda)), 2) << "header and its item";
}

// With stock locations off, an edited count row that carries a location loses it after the notice, and is saved.
TEST_F(ContagemSimples, ContagemPorLocalSemLocaisPerdeOLocalComAviso)
{
    Empresa("PRCONTAGEM = 'P', LOCALESTOQUE = 'N'");
    O().CarregarContagem(0);
    O().QuContProd.Insert();
    O().QuContProd.FieldByName("CTMOTIVO").SetAsString("INVENTARIO");
    O().QuContProd.Post();
    const int codigo = O().QuContProd.FieldByName("CTCODIGO").AsInteger();
    Executa(QString("update ACEM16CTDT set CTDTLOCALESTOQUE = '01' where CTCODIGO = %1").arg(codigo));
    O().CarregarContagem(codigo);
    db::Query& dt = O().QuContProdDT;
    ASSERT_EQ(dt.RecordCount(), 1);
    ASSERT_EQ(dt.FieldByName("CTDTLOCALESTOQUE").AsString(), "01");
    tela->Clear();
    dt.Edit();
    dt.FieldByName("CTDTOBS").SetAsString("RECONTAR");
    dt.Post();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Os parâmetros de local de estoque estão desativados."));
    EXPECT_EQ(Valor(QString("select coalesce(CTDTLOCALESTOQUE, '') || '|' || CTDTOBS from ACEM16CTDT where CTCODIGO = %1")
                        .arg(codigo))
                  .toString(),
              "|RECONTAR");
}

} // namespace
