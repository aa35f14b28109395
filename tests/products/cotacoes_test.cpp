// Simple purchase quotations on a real database: the item's value and taxes, the supplier's share, an IPI taken
// back, suppliers numbered within one quotation, the lock of a closed quotation and customer 46's substitution.
#include "BancoRegrasProdutos.h"
#include "products/dmCompras.h"
#include <QString>
#include <string>

namespace {

// Drives the header and item datasets of simple purchase quotations through real inserts, edits
// and deletes, then reads the stored columns back with SQL. The set-up leaves one product and
// three suppliers. A test first posts a supplier's header, which gives it its number and sequence
// and loads its item dataset, and only then appends items to it. Values not set by a test, such as
// tax bases, totals and sequences, are expected to be filled in by posting. Customer and option
// settings are changed in the company row before the post that depends on them.
class Cotacoes : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, UNIDADE_MEDIDA) values ('P1', 'PARAFUSO', 5, 'UN')");
        for (const char* f : {"00007", "00008", "00009"})
            Executa(QString("insert into AUGC0501 (FCOD, FTIPO, FNOME, OFCODIGO) values ('%1', 'F', 'FORN %1', null)").arg(f));
    }
    TdmCompras& C() { return *dmCompras(); }
    db::Query& Cab() { return C().quCotacaoSimples; }
    db::Query& Itens() { return C().quCotacaoSimplesItens; }
    // A supplier's header under the quotation (0: a new quotation).
    void NovoFornecedor(int numero, const QString& fornecedor)
    {
        // The pair -1, -1 matches no quotation made here, as numbers and sequences start at 1, so
        // the insert starts from an empty dataset.
        C().CarregarCotacaoCompraSimples(-1, -1);
        Cab().Insert();
        if (numero > 0)
            Cab().FieldByName("CONUMEROCOTACAO").SetAsInteger(numero);
        Cab().FieldByName("COFORNECEDOR").SetAsString(fornecedor);
        Cab().Post();
        // This has to follow the post: the sequence is not set here, and neither is the number of
        // a new quotation, so both are known only once the header is saved.
        C().CarregarCotacaoCompraSimplesItens(Cab().FieldByName("CONUMEROCOTACAO").AsInteger(),
                                              Cab().FieldByName("COSEQUENCIA").AsInteger(), fornecedor);
    }
    void NovoItem(double q, double u, double d, double ipi, double icms)
    {
        Itens().Append();
        Itens().FieldByName("PRCODIGO").SetAsString("P1");
        // The first entry alone spells out std::pair; the element type is deduced from it, and the
        // other braces convert to that type.
        for (const auto& [campo, v] : {std::pair{"COITQUANTIDADE", q}, {"COITVALORUNITARIO", u}, {"COITDESCONTO", d},
                                       {"COITIPI", ipi}, {"COITICMS", icms}})
            Itens().FieldByName(campo).SetAsFloat(v);
        Itens().Post();
    }
    // There is no where clause, so the answer is definite only while the table holds one item. A
    // null column reads as 0.
    double Item(const char* coluna) { return Valor(QString("select %1 from ACOC80COIT").arg(coluna)).toDouble(); }
};

TEST_F(Cotacoes, ValorDoItemComIPIEICMS)
{
    NovoFornecedor(0, "00007");
    NovoItem(10, 5, 10, 10, 12);
    // 10 x 5 = 50, less 10 % is 45. The IPI of 10 % is 4.50 and joins the ICMS base: 49.50. The
    // ICMS of 12 % is 5.94, and the total is 49.50 + 5.94 = 55.44.
    EXPECT_DOUBLE_EQ(Item("COITOCITBASEIPI"), 45.00);
    EXPECT_DOUBLE_EQ(Item("COITOCITVALORIPI"), 4.50);
    EXPECT_DOUBLE_EQ(Item("COITOCITBASEICMS"), 49.50);
    EXPECT_NEAR(Item("COITOCITVALORICMS"), 5.94, 1e-9);
    EXPECT_NEAR(Item("COITVALORTOTAL"), 55.44, 1e-9);
    EXPECT_EQ(Valor("select COITOCAPROVACAO from ACOC80COIT").toString(), "2");
    EXPECT_DOUBLE_EQ(Valor("select COTOTALDOCUMENTO from ACOC8001CO").toDouble(), 55.44);

    // the IPI taken back after a first save leaves the total
    Itens().Edit();
    Itens().FieldByName("COITIPI").SetAsFloat(0);
    Itens().Post();
    EXPECT_DOUBLE_EQ(Item("COITOCITVALORIPI"), 0);
    // Without the IPI the ICMS base falls back to 45 as well, so the total is 45 + 5.40 = 50.40.
    EXPECT_NEAR(Item("COITVALORTOTAL"), 45 * 1.12, 1e-9);
}

TEST_F(Cotacoes, ParteDoFornecedorVaiAComissaoEAoTotal)
{
    NovoFornecedor(0, "00007");
    Itens().Append();
    Itens().FieldByName("PRCODIGO").SetAsString("P1");
    Itens().FieldByName("COITQUANTIDADE").SetAsFloat(10);
    Itens().FieldByName("COITPERCFORNECEDOR").SetAsFloat(90);
    Itens().FieldByName("COITVALORORIGINAL").SetAsFloat(100);
    Itens().Post();
    // The unit value was not entered: it is 90 % of the original 100. The total is 10 x 90 = 900
    // plus the commission of 100.
    EXPECT_DOUBLE_EQ(Item("COITVALORUNITARIO"), 90.00);
    EXPECT_DOUBLE_EQ(Item("COITCOMISSAOFORNECEDOR"), 100.00);
    EXPECT_DOUBLE_EQ(Item("COITVALORTOTAL"), 900 + 100);
}

TEST_F(Cotacoes, TresFornecedoresNumaCotacao)
{
    NovoFornecedor(0, "00007");
    NovoItem(1, 5, 0, 0, 0);
    const int numero = Cab().FieldByName("CONUMEROCOTACAO").AsInteger();
    EXPECT_EQ(numero, 1);
    NovoFornecedor(numero, "00008");
    NovoItem(1, 5, 0, 0, 0);
    NovoItem(1, 5, 0, 0, 0);
    NovoFornecedor(numero, "00009");
    NovoItem(1, 5, 0, 0, 0);
    EXPECT_EQ(Valor("select list(COSEQUENCIA || ':' || COFORNECEDOR, ' ') from (select * from ACOC8001CO order by "
                    "COSEQUENCIA)")
                  .toString(),
              "1:00007 2:00008 3:00009");
    // In the item rows COFORNECEDOR holds the header's sequence, not the supplier's code, and
    // items count from 1 again under each header.
    EXPECT_EQ(Valor("select list(COFORNECEDOR || '.' || COITSEQ, ' ') from (select * from ACOC80COIT order by "
                    "COFORNECEDOR, COITSEQ)")
                  .toString(),
              "1.1 2.1 2.2 3.1");
}

TEST_F(Cotacoes, CotacaoFechadaNaoMuda)
{
    NovoFornecedor(0, "00007");
    Cab().Edit();
    Cab().FieldByName("COBAIXADO").SetAsString("2");
    Cab().Post();   // closing an open one is allowed
    Cab().Edit();
    Cab().FieldByName("COOBSERVACAO").SetAsString("outra");
    // The stored state decides, not the edited one: the post that wrote "2" passed, the next one
    // is refused.
    EXPECT_THROW(Cab().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cotação de Compra com Situação = \"2 - Fechado\" não pode ser alterada.");
    EXPECT_EQ(Cab().State(), db::DataSetState::dsBrowse) << "the edits are cancelled";
    EXPECT_TRUE(Valor("select COOBSERVACAO from ACOC8001CO").isNull());
}

TEST_F(Cotacoes, Cliente46SemSubstituicaoNaoSomaValorAntigo)
{
    Empresa("UGESPECIFICOEMPRESA = 46");
    NovoFornecedor(0, "00007");
    Itens().Append();
    Itens().FieldByName("PRCODIGO").SetAsString("P1");
    Itens().FieldByName("COITQUANTIDADE").SetAsFloat(1);
    Itens().FieldByName("COITVALORUNITARIO").SetAsFloat(100);
    Itens().FieldByName("COITICMSALIQINTDEST").SetAsFloat(18);
    Itens().FieldByName("COITICMS").SetAsFloat(18);
    Itens().FieldByName("COITOCITICMSSUBST").SetAsFloat(1);
    Itens().Post();
    // Makes sure the first save did store a substitution value; otherwise the zero expected
    // further down would prove nothing.
    EXPECT_GT(Item("COITOCITVALORSUBST"), 0);
    Itens().Edit();
    Itens().FieldByName("COITOCITICMSSUBST").SetAsFloat(0);
    Itens().Post();
    EXPECT_DOUBLE_EQ(Item("COITOCITVALORSUBST"), 0);
    EXPECT_DOUBLE_EQ(Item("COITVALORTOTAL"), 118) << "no substitution value is added";
}

TEST_F(Cotacoes, ProdutoForaDoCadastroERecusado)
{
    NovoFornecedor(0, "00007");
    Itens().Append();
    Empresa("OCOPCAO = 'Y'");
    Itens().FieldByName("PRCODIGO").SetAsString("XX");
    EXPECT_ANY_THROW(Itens().Post());
    EXPECT_EQ(tela->LastMessage(), "Este produto não consta no cadastro de produtos!");
}

TEST_F(Cotacoes, ExcluirLevaOsItens)
{
    NovoFornecedor(0, "00007");
    NovoItem(1, 5, 0, 0, 0);
    Cab().Delete();
    EXPECT_EQ(Conta("ACOC80COIT") + Conta("ACOC8001CO"), 0);
    // The entry must match as a whole; 1/1 is the number and sequence of the deleted header.
    EXPECT_TRUE(Auditoria().contains("Deletou Cotação do Cadastro|1/1|ACOC8001CO|"));
}

} // namespace
