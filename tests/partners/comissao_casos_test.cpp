// The seller commission worked out by hand, case by case: the rate kinds of a rule, the amount percentage,
// the company's amount, returns, the bands, the payables already generated and the payment-based rules.
#include "BancoComissao.h"
#include "partners/uFornecedorComissao.h"
#include <QApplication>
#include <QList>
#include <memory>
#include <QDate>
#include <QString>
#include <gtest/gtest.h>

namespace {

using namespace comissao_teste;

// Checks commission amounts against figures worked out by hand. Each test first inserts its rules,
// bands, sellers, documents and items, then has the calculation run for a seller and compares the
// line it gives back, and in some cases also the figures stored on the item or instalment. The
// rows must be in place before the calculation, because the results come from them. The last tests
// go through the tool's window instead: a substitute for the payable service collects what the
// window would insert, and scripted answers stand in for the user.
class CasosComissao : public Comissao {};

TEST_F(CasosComissao, TaxaDoVendedorLevaCadaItemAoCentavo)
{
    // 5 % of 100,00 = 5,00; 5 % of 50,50 = 2,525: written with two decimals 2,53 -> 7,53 on 150,50; with the
    // third decimal cut ("Cortar Terceira casa"), 2,52 -> 7,52.
    Regra(1, "V");
    // The last two arguments are the rule's code and the seller's own rate, which rule kind "V"
    // takes as the percentage.
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 150.50);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    Item("000001", 2, "P2", 1, 50.50, dia10);
    Linha l = Calcula("V1");
    // The tolerance of 0,001 absorbs floating-point noise but stays well under a cent, so 7,52
    // cannot pass for 7,53.
    EXPECT_NEAR(l.valor, 7.53, 0.001);
    EXPECT_NEAR(l.montante, 150.50, 0.001);
    EXPECT_EQ(l.itens, 2);
    // The same rows are calculated a second time with only this filter changed, so the cent of
    // difference comes from the second item alone.
    calc->filtros.Marca("ckCortaCasa3", true);
    l = Calcula("V1");
    EXPECT_NEAR(l.valor, 7.52, 0.001);
}

TEST_F(CasosComissao, PercentualDoMontanteReduzABase)
{
    // Amount percentage 50: item 100,00 counts 50,00; at 10 % -> 5,00.
    Regra(1, "V", "CVMONPERCENTUAL", "50");
    Vendedor("V1", "VENDEDOR UM", 1, 10);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    const Linha l = Calcula("V1");
    // The line reports the reduced base, not the sale: 100,00 x 50 / 100 = 50,00, and the rate is
    // then applied to that.
    EXPECT_NEAR(l.montante, 50.00, 0.001);
    EXPECT_NEAR(l.valor, 5.00, 0.001);
}

TEST_F(CasosComissao, ItemSemValorNuncaConta)
{
    Regra(1, "V");
    Vendedor("V1", "VENDEDOR UM", 1, 10);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    Item("000001", 2, "P2", 1, 0.00, dia10);
    const Linha l = Calcula("V1");
    // An item of 0,00 leaves the amount at 100,00 whether it is counted or not, so the item count
    // is what shows that it was left out.
    EXPECT_EQ(l.itens, 1);
    EXPECT_NEAR(l.montante, 100.00, 0.001);
}

TEST_F(CasosComissao, ForaDoPeriodoOuCanceladoNaoConta)
{
    Regra(1, "V");
    Vendedor("V1", "VENDEDOR UM", 1, 10);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    // Only the date differs from the first document; counting it would bring the commission to
    // 20,00.
    Documento("000002", "V1", abril5, 100);
    Item("000002", 1, "P1", 1, 100.00, abril5);
    // The date is inside the period, so only the operation 'CA' can keep this document out.
    Documento("000003", "V1", dia20, 100, "101", "OPERACAOP", "'CA'");
    Item("000003", 1, "P1", 1, 100.00, dia20);
    const Linha l = Calcula("V1");
    EXPECT_EQ(l.itens, 1);
    EXPECT_NEAR(l.valor, 10.00, 0.001);
}

TEST_F(CasosComissao, MontanteDaEmpresaSomaTodosOsVendedores)
{
    Regra(1, "V", "CVMONTIPO", "'E'");
    Vendedor("V1", "VENDEDOR UM", 1, 1);
    // This seller has no rule and no rate, yet his 300,00 still enters the base of V1, because the
    // amount kind 'E' belongs to V1's rule.
    Vendedor("V2", "VENDEDOR DOIS", 0, 0);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    Documento("000002", "V2", dia10, 300);
    Item("000002", 1, "P1", 1, 300.00, dia10);
    const Linha l = Calcula("V1");
    EXPECT_NEAR(l.montante, 400.00, 0.001);   // both documents
    EXPECT_NEAR(l.valor, 4.00, 0.001);        // 1 % of 400
}

TEST_F(CasosComissao, TaxaDoProdutoEDoCliente)
{
    Produto("P4", 4);
    Regra(1, "P");
    Regra(2, "C");
    // Both sellers carry a 9 % rate that their rules must ignore: it would give 31,50 for V1 and
    // 18,00 for V2 instead of 10,00 and 6,00.
    Vendedor("V1", "VENDEDOR UM", 1, 9);
    Vendedor("V2", "VENDEDOR DOIS", 2, 9);
    // The expected 6,00 depends on document 000002 belonging to this customer, although no call
    // here names one.
    Executa("update AUGC0301 set CLCOMISSAO = 3 where CODIGO_CLIENTE = 'C0001'");
    Documento("000001", "V1", dia10, 350);
    Item("000001", 1, "P4", 1, 250.00, dia10);   // 4 % -> 10,00
    Item("000001", 2, "P1", 1, 100.00, dia10);   // product without rate -> 0
    Documento("000002", "V2", dia10, 200);
    Item("000002", 1, "P1", 1, 200.00, dia10);   // the customer's 3 % -> 6,00
    EXPECT_NEAR(Calcula("V1").valor, 10.00, 0.001);
    EXPECT_NEAR(Calcula("V2").valor, 6.00, 0.001);
}

TEST_F(CasosComissao, SemRegraNadaECalculado)
{
    // Rule code 0 means no rule. The 10 % on the seller is not enough by itself to earn anything,
    // and his sale does not even show up in the amount or the count.
    Vendedor("V1", "VENDEDOR UM", 0, 10);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    const Linha l = Calcula("V1");
    EXPECT_EQ(l.valor, 0.0);
    EXPECT_EQ(l.montante, 0.0);
    EXPECT_EQ(l.itens, 0);
}

TEST_F(CasosComissao, QuantidadeEValorPagaPorUnidadeDaFaixa)
{
    // Quantities 2, 3 and 5: total 10 in the band 0..10 of 1,50 -> 15,00; items 3,00, 4,50 and 7,50.
    Regra(1, "D", "CVVARTIPO", "'Q'");
    // The arguments are rule, band number, lower limit, upper limit and rate. Under 'Q' the rate
    // is money per unit, not a percentage: 10 x 1,50 = 15,00, where 1,5 % of the 100,00 sold would
    // be 1,50.
    Faixa(1, 1, 0, 10, 1.50);
    Vendedor("V1", "VENDEDOR UM", 1);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 2, 20.00, dia10);
    Item("000001", 2, "P1", 3, 30.00, dia10);
    Item("000001", 3, "P2", 5, 50.00, dia10);
    EXPECT_NEAR(Calcula("V1").valor, 15.00, 0.001);
}

TEST_F(CasosComissao, ValorDaVendaUsaAFaixaDoTotalParaOVendedor)
{
    // Bands 0..500 at 1 % and 500,01..2000 at 2 %; items 300 and 800: the seller gets 2 % of 1100 = 22,00, while
    // the items record their own bands (3,00 and 16,00).
    Regra(1, "D", "CVVARTIPO", "'V'");
    Faixa(1, 1, 0, 500, 1);
    // The band starts one cent above the end of the previous one, so no amount in whole cents
    // falls in two bands or between them.
    Faixa(1, 2, 500.01, 2000, 2);
    Vendedor("V1", "VENDEDOR UM", 1);
    Documento("000001", "V1", dia10, 1100);
    Item("000001", 1, "P1", 1, 300.00, dia10);
    Item("000001", 2, "P2", 1, 800.00, dia10);
    // The items' own bands add up to 19,00, so 22,00 shows that the seller's figure comes from the
    // total and is not the sum of the items.
    EXPECT_NEAR(Calcula("V1").valor, 22.00, 0.001);
}

TEST_F(CasosComissao, TotalDeVendasAplicaATaxaDoTotalACadaItem)
{
    // The total 1100 falls in the 2 % band: 2 % of 300 + 2 % of 800 = 6,00 + 16,00 = 22,00.
    Regra(1, "D", "CVVARTIPO", "'T'");
    Faixa(1, 1, 0, 500, 1);
    Faixa(1, 2, 500.01, 2000, 2);
    Vendedor("V1", "VENDEDOR UM", 1);
    Documento("000001", "V1", dia10, 1100);
    Item("000001", 1, "P1", 1, 300.00, dia10);
    Item("000001", 2, "P2", 1, 800.00, dia10);
    // With each item in its own band, the 300,00 would earn 1 % and the sum would be 3,00 + 16,00
    // = 19,00.
    EXPECT_NEAR(Calcula("V1").valor, 22.00, 0.001);
}

TEST_F(CasosComissao, MetaSobeDeFaixaNaOrdemDasDatas)
{
    // Bands 0..1000 at 1 % and 1000,01..99999 at 2 %; items of 600 on the 10th and the 20th: the first earns
    // 6,00 (running 600), the second 12,00 (running 1200) -> 18,00.
    Regra(1, "D", "CVVARTIPO", "'M'");
    Faixa(1, 1, 0, 1000, 1);
    // The running total includes the item being worked out, and the whole item takes the band
    // reached. Splitting the second item at 1000 would give 400 at 1 % plus 200 at 2 %, that is
    // 8,00 instead of 12,00.
    Faixa(1, 2, 1000.01, 99999, 2);
    Vendedor("V1", "VENDEDOR UM", 1);
    // The later document is inserted first, so insertion order and date order differ.
    Documento("000002", "V1", dia20, 600);
    Item("000002", 1, "P1", 1, 600.00, dia20);
    Documento("000001", "V1", dia10, 600);
    Item("000001", 1, "P1", 1, 600.00, dia10);
    EXPECT_NEAR(Calcula("V1").valor, 18.00, 0.001);
    // The seller's 18,00 would be the same with the items taken in the wrong order, 12,00 and then
    // 6,00 swapped. Only the values stored on the items, read after the calculation, prove the
    // order by date.
    EXPECT_NEAR(ItemNum("000001", 1, "COMISSAO"), 6.00, 0.001);
    EXPECT_NEAR(ItemNum("000002", 1, "COMISSAO"), 12.00, 0.001);
}

TEST_F(CasosComissao, ValorNoLimiteDaFaixaEntraNela)
{
    // Total 500,00 exactly: the band 0..500 (1 %) -> 5,00.
    Regra(1, "D", "CVVARTIPO", "'V'");
    Faixa(1, 1, 0, 500, 1);
    Faixa(1, 2, 500.01, 2000, 2);
    Vendedor("V1", "VENDEDOR UM", 1);
    // Were the upper limit exclusive, 500,00 would fit no band, since the next one starts at
    // 500,01, and the commission would be zero.
    Documento("000001", "V1", dia10, 500);
    Item("000001", 1, "P1", 1, 500.00, dia10);
    EXPECT_NEAR(Calcula("V1").valor, 5.00, 0.001);
}

TEST_F(CasosComissao, ValorForaDeQualquerFaixaNaoGanha)
{
    Regra(1, "D", "CVVARTIPO", "'V'");
    // The only band ends at 500. A total of 900 does not fall back to the nearest band, which
    // would pay 9,00.
    Faixa(1, 1, 0, 500, 1);
    Vendedor("V1", "VENDEDOR UM", 1);
    Documento("000001", "V1", dia10, 900);
    Item("000001", 1, "P1", 1, 900.00, dia10);
    EXPECT_EQ(Calcula("V1").valor, 0.0);
}

TEST_F(CasosComissao, DevolucaoDoItemSaiDaBase)
{
    // Sold 100,00, returned 40,00 to be deducted: base 60,00 at 5 % -> 3,00; 40,00 returned.
    Regra(1, "V");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    // The return has its own number and a later date; the last argument links it to the document
    // sold.
    Devolucao("000050", 1, "P1", 40.00, dia20, "000001");
    const Linha l = Calcula("V1");
    EXPECT_NEAR(l.montante, 60.00, 0.001);
    EXPECT_NEAR(l.valor, 3.00, 0.001);
    // The returned value is reported apart from the base, and the two add up to the sale: 60,00 +
    // 40,00 = 100,00.
    EXPECT_NEAR(l.devolvido, 40.00, 0.001);
}

TEST_F(CasosComissao, DevolucaoQueNaoAbateNaoMudaABase)
{
    Regra(1, "V");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    // The final "N" marks the return as one not to deduct. Without it, as in the test before, the
    // base would drop to 60,00 and the commission to 3,00.
    Devolucao("000050", 1, "P1", 40.00, dia20, "000001", "N");
    const Linha l = Calcula("V1");
    EXPECT_NEAR(l.montante, 100.00, 0.001);
    EXPECT_NEAR(l.valor, 5.00, 0.001);
}

TEST_F(CasosComissao, ComissaoJaGeradaEmPagarAparece)
{
    // Payables of kind "O" of the seller in the period: 30,00 settled and 20,00 open.
    Regra(1, "V");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "TIPO_DCTO, VALOR_DCTO, SITUACAO, DATA_EMISSAO) values ('V1', '000001', '1', 'P', '01', 'O', 30, '*', " +
            D(dia10) + ")");
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "TIPO_DCTO, VALOR_DCTO, DATA_EMISSAO) values ('V1', '000002', '1', 'P', '01', 'O', 20, " + D(dia20) + ")");
    // This settled payable is dated outside the period. If it counted, the totals below would be
    // 100,00 and 120,00.
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "TIPO_DCTO, VALOR_DCTO, SITUACAO, DATA_EMISSAO) values ('V1', '000003', '1', 'P', '01', 'O', 70, '*', " +
            D(abril5) + ")");
    // With true only the settled payables are added, those with '*' in SITUACAO. With false the
    // settled and the open ones are added together, 30,00 + 20,00, not the open ones alone.
    EXPECT_NEAR(calc->TotalPagoComissaoVendedor("V1", true), 30.00, 0.001);
    EXPECT_NEAR(calc->TotalPagoComissaoVendedor("V1", false), 50.00, 0.001);
    const Linha l = Calcula("V1");
    EXPECT_NEAR(l.paga, 30.00, 0.001);
    EXPECT_NEAR(l.emPagamento, 50.00, 0.001);
}

TEST_F(CasosComissao, AliquotaDosDescendentesSomaAoVendedor)
{
    // The manager's rule gives 2 % on his descendants' sales: 2 % of 500 = 10,00, plus his own 1 % of 100.
    Regra(1, "V", "CVALIQUOTAGRUPO", "2");
    Vendedor("G1", "GERENTE", 1, 1);
    // With no rule and no rate of his own, this seller earns nothing, so the 10,00 can only come
    // from the group rate in the manager's rule.
    Vendedor("V1", "VENDEDOR UM", 0, 0);
    // This row places V1 under G1; without it only G1's own 1,00 would remain.
    Executa("insert into AUGC05VD (VDCODIGO, FOCODIGO, FOCODIGODESCENDENTE) values (1, 'G1', 'V1')");
    Documento("000001", "G1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    Documento("000002", "V1", dia10, 500);
    Item("000002", 1, "P1", 1, 500.00, dia10);
    EXPECT_NEAR(Calcula("G1").valor, 11.00, 0.001);
}

// ---------------------------------------------------------------- commission by the customer's payments

TEST_F(CasosComissao, PelosPagamentosDoClienteProporcionalAoPago)
{
    // The item earns 5 % of 1000,00 = 50,00 (ValCom); the instalment of 1000,00 has 400,00 paid (no payment
    // window: the paid value counts in full): 400 x 50 / 1000 = 20,00.
    Regra(1, "V", "CVPAGAMENTO", "'C'");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 1000);
    Item("000001", 1, "P1", 1, 1000.00, dia10);
    Parcela("000001", 1, 1000, 400, dia20);
    EXPECT_NEAR(Calcula("V1").valor, 20.00, 0.001);
    // The calculation also writes each instalment's share back to its row, so this must be read
    // after Calcula.
    EXPECT_NEAR(ParcelaNum("000001", 1, "CRVALORCOMISSAO"), 20.00, 0.001);
}

TEST_F(CasosComissao, ParcelaSemPagamentoNaoRendeComissao)
{
    Regra(1, "V", "CVPAGAMENTO", "'C'");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 1000);
    Item("000001", 1, "P1", 1, 1000.00, dia10);
    // The null date goes with a paid value of zero: 0 x 50 / 1000 leaves nothing to earn.
    Parcela("000001", 1, 1000, 0, QDate());
    EXPECT_EQ(Calcula("V1").valor, 0.0);
}

TEST_F(CasosComissao, FaixaPelosPagamentosSobreABaseProporcional)
{
    // Base: the item value 1000 x paid 400 / total 1000 = 400; band 0..1000 at 2 % -> 8,00.
    Regra(1, "V", "CVPAGAMENTO", "'F'");
    Faixa(1, 1, 0, 1000, 2);
    // The seller's 5 % plays no part under 'F': it would give 20,00 on the base of 400, while the
    // band's 2 % gives 8,00.
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 1000);
    Item("000001", 1, "P1", 1, 1000.00, dia10);
    Parcela("000001", 1, 1000, 400, dia20);
    EXPECT_NEAR(Calcula("V1").valor, 8.00, 0.001);
}

// ---------------------------------------------------------------- payables of the commission

class CasosPagamentoComissao : public Comissao {
public:
    void LinhasDeTodoCaso() override
    {
        Comissao::LinhasDeTodoCaso();
        Regra(1, "V");
        Vendedor("V1", "VENDEDOR UM", 1, 10);
        // Same rule and rate as V1 but no sale, so the single payable expected below also shows
        // that a zero commission creates none.
        Vendedor("V2", "VENDEDOR SEM VENDA", 1, 10);
        Documento("000001", "V1", dia10, 250);
        Item("000001", 1, "P1", 1, 250.00, dia10);
        // A payable of the seller already numbered 0000004: the next of his own is 0000005.
        Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
                "TIPO_DCTO, VALOR_DCTO) values ('V1', '0000004', '1', '1', '01', 'X', 1)");
    }
    void SetUp() override
    {
        Comissao::SetUp();
        // The services are shared through a reference, so the whole set is copied before one is
        // replaced. If it were not put back, the lambda would keep a pointer to a fixture already
        // destroyed.
        antes = ServicosComissao();
        // Returning true reports the insertion as done, so the window goes on while the payable
        // only lands in the list.
        ServicosComissao().InseriParcelaPagar = [this](const ParcelaPagarComissao& p) {
            parcelas << p;
            return true;
        };
        janela = std::make_unique<TfmFornecedorComissao>();
        janela->Show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the substituted service and the base fixture it was opened
        // on still exist.
        janela.reset();
        ServicosComissao() = antes;
        Comissao::TearDown();
    }
    TServicosComissao antes;
    QList<ParcelaPagarComissao> parcelas;
    std::unique_ptr<TfmFornecedorComissao> janela;
};

TEST_F(CasosPagamentoComissao, UmaContaPorVendedorComComissao)
{
    TCalculoComissao& c = janela->Calculo();
    c.filtros.dataInicial = dia1;
    c.filtros.dataFinal = dia31;
    // The payment is generated from the calculated lines, so the calculation has to come before
    // it.
    c.CalcularComissao();
    tela->CancelUnscripted = true;   // the tool's own search after the payment may ask its questions
    // The answers must be queued before the call that asks for them: first the confirmation, then
    // the date that becomes the due date.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar pagamento da comissão?").AnswerDate(abril5);
    try {
        janela->GerarPagamentoComissao();
    } catch (const db::EAbort&) {
    }
    // The abort is swallowed above, so this check must stop the test before the first element of
    // an empty list is read.
    ASSERT_EQ(parcelas.size(), 1) << tela->MessageTexts().join("\n").toStdString();
    const ParcelaPagarComissao& p = parcelas[0];
    EXPECT_EQ(p.fornecedor, "V1");
    EXPECT_NEAR(p.valor, 25.00, 0.001);   // 10 % of 250,00
    // The number follows the seller's own last payable and keeps its seven digits. That payable is
    // of kind 'X', so the numbering is not limited to kind 'O'.
    EXPECT_EQ(p.numero, "0000005");
    EXPECT_EQ(p.vencimento, abril5);
    EXPECT_EQ(p.observacao, "Controle de Comissões");
}

TEST_F(CasosPagamentoComissao, NaoNaPerguntaNaoGeraNada)
{
    TCalculoComissao& c = janela->Calculo();
    c.filtros.dataInicial = dia1;
    c.filtros.dataFinal = dia31;
    c.CalcularComissao();
    tela->AnswerQuestion("Não", "Tem certeza de que deseja gerar pagamento da comissão?");
    try {
        janela->GerarPagamentoComissao();
    } catch (const db::EAbort&) {
    }
    // V1 has 25,00 calculated at this point, so the list is empty because of the answer and not
    // for lack of commission.
    EXPECT_TRUE(parcelas.isEmpty());
}

} // namespace
