// The seller's commission by price band and the seller's flex balance.
#include "BancoVendas.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QVariant>
#include <string>

namespace {

// Checks the commission percentage found from a product's price band and the running balance in
// AUGC0501.FOSALDOTABELAFLEX that flex entries raise and lower. The fixture seeds seller 001 with
// a balance of 20, product P1 inside the scheme, P2 outside it and one price band for P1, so the
// expected figures start from these rows. Entries go in through Insere, which commits them, and
// come out through PVDeletaItemTabelaFlex, which works on the item that ItemDoPedido loads; Saldo
// and Entradas then read the outcome from the tables.
class Flex : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSALDOTABELAFLEX) values ('001', 'Rui', 'V', 20)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, PRTABELAFLEX) values ('P1', "
                "'Parafuso', 10, 'UN', 'S')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P2', 'Porca', 10, 'UN')");
        // Band 3 of P1 has minimum 50, reference 100 and commission 5; a change to one of them
        // changes the expected values of the parameterised cases.
        Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO, PDVALORMINIMO, PDVALOR, PDCOMISSAO) values (1, "
                "'P1', 3, 50, 100, 5)");
        Empresa("SENHAMORREL = '" + os::HashPassword("libera", 1000) + "'");
    }
    // An entry as the item save records it: on the main transaction, committed when the item is stored.
    void Insere(const QString& tipo, const QString& sequencia, const QString& vendedor, const QString& produto,
                double credito, double debito, double valor, const QString& pedido = "00042")
    {
        Vendas().InsereTabelaFlex(tipo, pedido, sequencia, vendedor, produto, credito, debito, valor, 0, 0);
        dm->IBTransaction1.CommitRetaining();
    }
    double Saldo() { return Valor("select FOSALDOTABELAFLEX from AUGC0501 where FCOD = '001'").toDouble(); }
    int Entradas() { return Valor("select count(*) from AVEC85ITDS").toInt(); }
    // The order's item 1 of P1 in quVendaItem, the order of seller 001.
    void ItemDoPedido()
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR, DATA_EMISSAO) "
                "values ('00042', '01', '0', '00001', '001', current_date)");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00042', 1, 'P1', 3, 8)");
        // The load comes after both inserts, so that quVendaItem stands on item 1, the row whose
        // flex entry the removal looks for.
        Vendas().CarregaPedidoVenda("00042");
    }
};

struct CasoFaixa {
    const char* nome;
    double preco;
    const char* senha;        // "" when not asked
    double comissao;          // -1: refused
};
class ComissaoFaixa : public Flex, public ::testing::WithParamInterface<CasoFaixa> {};

TEST_P(ComissaoFaixa, PeloPrecoDentroDaFaixa)
{
    const CasoFaixa& c = GetParam();
    if (*c.senha)
        tela->AnswerPassword(c.senha);
    // A negative value marks the refusal, which leaves 0 free as a real result, as the price of 0
    // gives.
    if (c.comissao < 0) {
        EXPECT_THROW(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 3, c.preco), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rA Senha Informada não é Válida!");
    } else {
        EXPECT_DOUBLE_EQ(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 3, c.preco), c.comissao);
    }
    // No answer may be left queued: for a price of 40 this shows that the password was really
    // asked for.
    EXPECT_EQ(tela->Pending(), 0);
}
// The percentage follows the price up to the reference: 5 x 80 / 100 = 4 and 5 x 40 / 100 = 2,
// while 120 stays at 5. Below the minimum of 50 the password decides, except for a price of 0,
// which gives 0 unasked.
INSTANTIATE_TEST_SUITE_P(Casos, ComissaoFaixa,
                         ::testing::Values(CasoFaixa{"abaixo_da_referencia", 80, "", 4},
                                           CasoFaixa{"acima_da_referencia", 120, "", 5},
                                           CasoFaixa{"preco_zero_sem_senha", 0, "", 0},
                                           CasoFaixa{"abaixo_do_minimo_liberado", 40, "libera", 2},
                                           CasoFaixa{"abaixo_do_minimo_senha_errada", 40, "outra", -1}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The seed has no band 4 for P1, and a missing band aborts instead of giving a commission of 0.
TEST_F(Flex, FaixaNaoDefinida)
{
    EXPECT_THROW(Vendas().RetornaPercentualComissaoVendedorFaixa("P1", 4, 80), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rFaixa de Preço não definida para o Produto!");
}

TEST_F(Flex, CreditoEDebitoNoSaldo)
{
    // The balance goes 20 + 10 = 30, then 30 - 5 = 25; the debit's applied change is kept with its
    // sign, -5.
    Insere("C", "1", "001", "P1", 10, 0, 12);
    EXPECT_DOUBLE_EQ(Saldo(), 30);
    EXPECT_EQ(Valor("select ITDSTIPO || ITSEQUENCIA || FCOD || PRCODIGO from AVEC85ITDS").toString(), "C1001P1");
    Insere("D", "2", "001", "P1", 0, 5, 9);
    EXPECT_DOUBLE_EQ(Saldo(), 25);
    EXPECT_DOUBLE_EQ(Valor("select ITDSVALORAPLICADO from AVEC85ITDS where ITSEQUENCIA = 2").toDouble(), -5);
    // outside the scheme, or without seller: nothing
    Insere("C", "3", "001", "P2", 10, 0, 12);
    Insere("C", "3", "", "P1", 10, 0, 12);
    EXPECT_EQ(Entradas(), 2);
    EXPECT_DOUBLE_EQ(Saldo(), 25);
    // Credit and debit both above 0 are refused before a row is written, so the count stays at 2.
    EXPECT_THROW(Vendas().InsereTabelaFlex("C", "00042", "4", "001", "P1", 1, 1, 12, 0, 0), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você não pode lançar debito e crédito no mesmo registro na tabela flex");
    EXPECT_EQ(Entradas(), 2);
}

// A debit larger than the balance floors it at 0; removing that entry gives back only what it took.
TEST_F(Flex, RemoverDevolveOQueODebitoTirou)
{
    ItemDoPedido();
    // The debit asks for 30 and finds 20, so 20 is what it took and what the removal returns;
    // giving back 30 would leave the seller with 10 too much.
    Insere("D", "1", "001", "P1", 0, 30, 8);
    EXPECT_DOUBLE_EQ(Saldo(), 0);
    Vendas().PVDeletaItemTabelaFlex();
    EXPECT_DOUBLE_EQ(Saldo(), 20);
    EXPECT_EQ(Entradas(), 0);
    // an entry written before the applied change was kept reverses as it always did
    Executa("insert into AVEC85ITDS (ITDSCODIGO, ITDSTIPO, VECODIGO, ITSEQUENCIA, FCOD, PRCODIGO, ITDSVALORCREDITO, "
            "ITDSVALORDEBITO) values (7, 'D', '00042', 1, '001', 'P1', 0, 4)");
    // The row inserted above names no ITDSVALORAPLICADO, so its full debit of 4 is returned: 20 +
    // 4 = 24.
    Vendas().PVDeletaItemTabelaFlex();
    EXPECT_DOUBLE_EQ(Saldo(), 24);
}

// The seller windows' manual adjustment names no product.
TEST_F(Flex, AcertoManual)
{
    // ACERTO is no seeded product, yet the entry counts, 20 + 15 = 35, where a credit for P2 is
    // ignored.
    Insere("A", "1", "001", "ACERTO", 15, 0, 35, "00000");
    EXPECT_DOUBLE_EQ(Saldo(), 35);
    EXPECT_EQ(Valor("select PRCODIGO from AVEC85ITDS where ITDSTIPO = 'A'").toString(), "ACERTO");
}

} // namespace
