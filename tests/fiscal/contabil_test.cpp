// Automatic accounting entries of the items a document gets by statement.
#include "BancoDocumentos.h"
#include "fiscal/uServicosFinanceiro.h"
#include "support/OutraEstacao.h"
#include <QDate>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Inserts document items through InseriItemAcem14it and checks the accounting entries that come
// with them. The fixture replaces the InserirCtbLancamento hook with a lambda that collects the
// entries in a list, so accounts and amounts are checked there, while the link group that ties
// items to entries is read from the database. Whether an item is booked, and with one entry or
// two, depends on its series and on the product having an account.
class Contabil : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(5, "TIPO_OP = '5'");
        Operacao(1, "TIPO_OP = '1'");
        Produto("P1", "PCCODIGO = 1101");
        Produto("SEMCONTA");
        Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PCCODIGOCREDITOCUSTO) values (1, 'S', 3301)");
        Empresa("CBLOTEDIARIO = '1'");
        dm->quEmpProc.Open();
        // Returns the new size of the list as the entry's code, so the first entry gets 1 and the
        // second 2.
        ServicosFinanceiro().InserirCtbLancamento = [this](const LancamentoContabil& l) {
            lancamentos << l;
            return lancamentos.size();
        };
    }
    void TearDown() override
    {
        // The lambda holds this fixture's address, so it has to be removed before the object goes
        // away.
        ServicosFinanceiro().InserirCtbLancamento = nullptr;
        BancoDocumentos::TearDown();
    }
    // Builds a one-unit item of document 000001 for product P1 and production order 77. Tests
    // change the fields in which their case differs.
    ItemDocumentoNovo ItemNovo(const QString& serie, const QString& operacao, int sequencia, double total)
    {
        ItemDocumentoNovo i;
        i.filial = "01";
        i.documento = "000001";
        i.sequencia = sequencia;
        i.quantidade = 1;
        i.cliente = "00001";
        i.data = QDate(2026, 3, 10);
        i.serie = serie;
        i.operacao = operacao;
        i.produto = "P1";
        i.total = total;
        i.ordemProducao = 77;
        return i;
    }
    QList<LancamentoContabil> lancamentos;
};

TEST_F(Contabil, ProducaoReusaACorrelacaoDaOrdem)
{
    // The header carries the same 77 that ItemNovo sets as its production order.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, QTDE_ANTERIOR_BALANCO)"
            " values (1, 'PR', '01', '00001', 5, 77)");
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(ItemNovo("PR", "5", 1, 150)));
    ASSERT_EQ(lancamentos.size(), 1);
    EXPECT_EQ(lancamentos[0].conta, "1101");
    EXPECT_DOUBLE_EQ(lancamentos[0].valorDebito, 150);
    EXPECT_EQ(lancamentos[0].tipo, "C");
    EXPECT_EQ(lancamentos[0].historico, "Lançamento automático gerado pela ordem de produção 77");
    // No link group existed before, so the first one gets code 1, and the header stores it as well
    // as the item.
    EXPECT_EQ(Valor("select LCRECODIGO from ACEM1401 where DOCUMENTO = 1").toInt(), 1);
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(ItemNovo("PR", "5", 2, 30)));
    // The second item finds the group of its order and joins it: still one group, now with two
    // items.
    EXPECT_EQ(Valor("select count(*) from ACBM19LCRE").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where LCRECODIGO = 1").toInt(), 2);
}

TEST_F(Contabil, NotaCreditaOProdutoEDebitaOCusto)
{
    // The highest group code is now 4, so the item below gets 5.
    Executa("insert into ACBM19LCRE (LCRECODIGO, PACODIGO, LCCODIGO, LCCONTRAPARTIDASEQ) values (4, 1, 0, 0)");
    ItemDocumentoNovo i = ItemNovo("E1", "1", 1, 80);
    i.ordemProducao = 0;   // invoices carry no production order
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    // One item makes a balanced pair: 80 credited to the product's account 1101 and 80 debited to
    // the cost account 3301.
    ASSERT_EQ(lancamentos.size(), 2);
    EXPECT_EQ(lancamentos[0].conta, "1101");
    EXPECT_DOUBLE_EQ(lancamentos[0].valorCredito, 80);
    EXPECT_EQ(lancamentos[1].conta, "3301");
    EXPECT_DOUBLE_EQ(lancamentos[1].valorDebito, 80);
    EXPECT_EQ(Valor("select LCRECODIGO from ACEM14IT where SEQUENCIA = 1").toInt(), 5);
}

TEST_F(Contabil, CorrelacaoDeOutraEstacaoAindaSemConfirmarNaoRecusaOItem)
{
    Executa("insert into ACBM19LCRE (LCRECODIGO, PACODIGO, LCCODIGO, LCCONTRAPARTIDASEQ) values (4, 1, 0, 0)");
    // another station of this program drew its link group (past the highest, 4) and has not committed it: the
    // key holds the entry too, so a shared code would not be refused
    test::OutraEstacao outra(caminhoBanco);
    // A generator works outside transactions, so the 5 drawn here is taken for every connection
    // although the row is not committed. The item below therefore gets 6. Taking the highest
    // visible code plus one would give 5 again and collide.
    outra.Executa("insert into ACBM19LCRE (LCRECODIGO, PACODIGO, LCCODIGO, LCCONTRAPARTIDASEQ) values "
                  "((select gen_id(GEN_LCRECODIGO, 5) from RDB$DATABASE), 1, 9, 0)");
    ItemDocumentoNovo i = ItemNovo("E1", "1", 1, 80);
    i.ordemProducao = 0;
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    EXPECT_EQ(tela->LastMessage(), "");
    EXPECT_EQ(Valor("select LCRECODIGO from ACEM14IT where SEQUENCIA = 1").toInt(), 6);
}

TEST_F(Contabil, OutrasSeriesEProdutoSemContaNaoLancam)
{
    // Series 01 is not booked even though P1 has an account.
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(ItemNovo("01", "1", 1, 80)));
    ItemDocumentoNovo semConta = ItemNovo("F", "1", 2, 80);
    semConta.produto = "SEMCONTA";
    // A product without an account does not stop the item: the insert still succeeds and only a
    // message tells the user.
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(semConta));
    EXPECT_TRUE(lancamentos.isEmpty());
    EXPECT_EQ(tela->LastMessage(),
              "Produto (SEMCONTA) não possui conta contábil vinculada! Nenhum lançamento será realizado.");
}

} // namespace
