// The seller commission calculation on a real database: sellers, rules with bands, documents, returns and
// instalments, amounts to the cent.
#include "BancoComissao.h"
#include "platform/ui/Busy.h"
#include "core/uChaves.h"
#include "auxiliary/uDmOut.h"
#include "partners/uFornecedorComissaoCalculo.h"
#include <QDate>
#include <QString>
#include <QThread>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace comissao_teste;

// ---------------------------------------------------------------- sold amount

TEST_F(Comissao, RegraDaEmpresaSomaItensDeTodosOsVendedores)
{
    // The base takes in BIA's sale although she has no rule of her own: 100 + 300 = 400. It is
    // paid at ANA's 10 %, which gives 40.
    Regra(1, "V", "CVMONTIPO", "'E'");
    Vendedor("V0001", "ANA", 1, 10);
    Vendedor("V0002", "BIA", 0);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    Documento("2", "V0002", dia10, 300);
    Item("2", 1, "P1", 1, 300, dia10);
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 400);
    EXPECT_DOUBLE_EQ(l.valor, 40);
    EXPECT_EQ(l.itens, 2);
    // a company rule does not write the items
    EXPECT_DOUBLE_EQ(ItemNum("2", 1, "coalesce(COMISSAO, 0)"), 0);
}

// Four units at the original 5.00 make 20.00. The apportioned discount of 10.00 leaves 10.00, and
// the rule's 50 % brings the base to 5.00. The seller's 10 % then gives 0.50.
TEST_F(Comissao, ValorUnitarioOriginalMenosDescontoRateadoNoPercentualDoMontante)
{
    Regra(1, "V", "CVMONPERCENTUAL", "50");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 20);
    Item("1", 1, "P1", 4, 20, dia10, "101", "MEITVALORORIGINAL, MEITDESCONTORATEADO", "5, 10");
    calc->filtros.Marca("ckCalcValUnitOriginal", true);
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 5.00);
    EXPECT_DOUBLE_EQ(l.valor, 0.50);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "COMISSAO"), 0.50);
    // The item keeps the seller's rate as it is. The rule's 50 % reduces the base and not the
    // rate.
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "MEITCOMISSAOPER"), 10);
}

// Three ways out of the base and one that stays in. The items of 0 and -5 are dropped by their
// total, and the item of document 2 is dropped because its document has OPERACAOP 'CA'. The item
// with BAIXA 'C' still counts because its document is live, so one item of 100 remains.
TEST_F(Comissao, ItemDeTotalZeroNuncaContaItemCanceladoDeDocumentoVivoConta)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 0, dia10);
    Item("1", 2, "P1", 1, -5, dia10);
    Item("1", 3, "P2", 1, 100, dia10, "101", "BAIXA", "'C'");
    Documento("2", "V0001", dia10, 50, "101", "OPERACAOP", "'CA'");
    Item("2", 1, "P1", 1, 50, dia10);
    const Linha l = Calcula("V0001");
    EXPECT_EQ(l.itens, 1);
    EXPECT_DOUBLE_EQ(l.montante, 100);
    EXPECT_DOUBLE_EQ(l.valor, 10);
}

// The document names V0001 and the customer's record names V0002. With the filter on, the whole
// sale moves to V0002, who earns 10 % of 100, and V0001 is left with 0 instead of both being paid.
TEST_F(Comissao, VendedorDoCadastroDoClienteValeSobreODoDocumento)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Vendedor("V0002", "BIA", 1, 10);
    Executa("update AUGC0301 set CODIGO_REPRESENTACAO = 'V0002' where CODIGO_CLIENTE = 'C0001'");
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    calc->filtros.Marca("ckVendedorCliente", true);
    EXPECT_EQ(calc->SetarCampoVendedor(), "Cli.CODIGO_REPRESENTACAO");
    calc->CalcularComissao();
    EXPECT_DOUBLE_EQ(Calcula("V0002").valor, 10);
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 0);
}

// The filters may be set together, so their order matters: the auxiliary seller wins over the
// operator, the operator over the customer's seller, and the document's seller is used when none
// is marked. Each step changes one filter to show which one gives way.
TEST_F(Comissao, EscolhaDoVendedorAuxiliarOperadorCliente)
{
    auto& f = calc->filtros;
    f.Marca("ckVendedorCliente", true);
    f.Marca("ckCalcOperador", true);
    EXPECT_EQ(calc->SetarCampoVendedor(), "Doc.meOperador");
    f.Marca("ckCalcVendedorAux", true);
    EXPECT_EQ(calc->SetarCampoVendedor(), "Doc.FOVENDEDORAUX");
    f.Marca("ckCalcVendedorAux", false);
    f.Marca("ckCalcOperador", false);
    f.Marca("ckVendedorCliente", false);
    EXPECT_EQ(calc->SetarCampoVendedor(), "Doc.VENDEDOR_DOC");
}

// ---------------------------------------------------------------- kinds with bands

TEST_F(Comissao, QuantidadeEValor)
{
    // With kind 'Q' the band's 1.50 is money per unit and not a percentage: 2, 3 and 5 units earn
    // 3.00, 4.50 and 7.50, together 15.00. The item's rate column then holds 1.50 per unit, so it
    // can't be read as a percentage under this rule.
    Regra(1, "D", "CVVARTIPO", "'Q'");
    Faixa(1, 1, 0, 10, 1.50);
    Vendedor("V0001", "ANA", 1);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 2, 20, dia10);
    Item("1", 2, "P1", 3, 30, dia10);
    Item("1", 3, "P2", 5, 50, dia10);
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 15.00);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "COMISSAO"), 3.00);
    EXPECT_DOUBLE_EQ(ItemNum("1", 2, "COMISSAO"), 4.50);
    EXPECT_DOUBLE_EQ(ItemNum("1", 3, "COMISSAO"), 7.50);
    EXPECT_DOUBLE_EQ(ItemNum("1", 3, "MEITCOMISSAOPER"), 1.50);
}

// Kind 'M' picks the band by the running total in date order. The sale of the 10th reaches 600 and
// earns 1 %, which is 6.00. The sale of the 20th brings the total to 1200, in the second band, and
// its own 600 earn 2 %, which is 12.00.
TEST_F(Comissao, MetaEPercentualPorFaixaNaOrdemDasDatas)
{
    Regra(1, "D", "CVVARTIPO", "'M'");
    Faixa(1, 1, 0, 1000, 1);
    Faixa(1, 2, 1000.01, 99999, 2);
    Vendedor("V0001", "ANA", 1);
    // The later document is inserted first on purpose. In insertion order the seller's total would
    // still be 18.00, so it is the two item checks below that prove the order by date.
    Documento("2", "V0001", dia20, 600);
    Item("2", 1, "P1", 1, 600, dia20);
    Documento("1", "V0001", dia10, 600);
    Item("1", 1, "P1", 1, 600, dia10);
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 18.00);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "COMISSAO"), 6.00);
    EXPECT_DOUBLE_EQ(ItemNum("2", 1, "COMISSAO"), 12.00);
}

TEST_F(Comissao, ValorDaVendaUsaAFaixaDoTotalParaOVendedorEADeCadaItemNosItens)
{
    Regra(1, "D", "CVVARTIPO", "'V'");
    Faixa(1, 1, 0, 100, 1);
    Faixa(1, 2, 100.01, 1000, 3);
    Vendedor("V0001", "ANA", 1);
    Documento("1", "V0001", dia10, 150);
    Item("1", 1, "P1", 1, 50, dia10);
    Item("1", 2, "P1", 1, 100, dia10);
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 4.50);   // 3 % of 150
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "COMISSAO"), 0.50);
    EXPECT_DOUBLE_EQ(ItemNum("1", 2, "COMISSAO"), 1.00);   // 100 sits on the first band's bound
}

// One value to look up in the bands, with the rate expected back.
struct CasoFaixa {
    // Becomes the suffix of the generated test's name, so it must be unique in the list and hold
    // letters, digits and underscores only, as GoogleTest requires.
    const char* nome;
    double valor;
    // The rate of the band that was found, or 0 when no band holds the value.
    double esperado;
};
// Joins the database fixture with the parameter, so that each case runs on a fixture object of its
// own with its own rule and bands.
class ComissaoFaixa : public Comissao, public ::testing::WithParamInterface<CasoFaixa> {};

// The value is compared to the cent with both bounds included: 10.004 counts as 10.00 and stays in
// the first band, while 10.01 opens the second. A value of 16 lies in bands 2 and 3 and takes the
// 2 % of the earlier one. Below 0 or above 30 there is no band and the rate is 0.
TEST_P(ComissaoFaixa, LimitesInclusivosAteOCentavo)
{
    Regra(1, "D");
    Faixa(1, 1, 0, 10, 1);
    Faixa(1, 2, 10.01, 20, 2);
    Faixa(1, 3, 15, 30, 3);   // overlaps the second band: the first row wins
    EXPECT_DOUBLE_EQ(calc->RetornaCotaEquivalente(1, GetParam().valor), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Casos, ComissaoFaixa,
                         ::testing::Values(CasoFaixa{"limite_inferior", 0, 1}, CasoFaixa{"limite_superior", 10, 1},
                                           CasoFaixa{"meio_centavo_acima", 10.004, 1},
                                           CasoFaixa{"proxima_faixa", 10.01, 2}, CasoFaixa{"sobreposta", 16, 2},
                                           CasoFaixa{"so_a_terceira", 25, 3}, CasoFaixa{"fora_de_toda_faixa", 31, 0},
                                           CasoFaixa{"negativo", -1, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

// One raw commission value with the way its third decimal place is treated.
struct CasoCorte {
    const char* nome;
    // True cuts the value after the second decimal place, false rounds it to the nearest cent.
    bool cortaCasa3;
    double valor;
    double esperado;
};
class ComissaoCorte : public Comissao, public ::testing::WithParamInterface<CasoCorte> {};

// 10.005 is where the two modes part: cut it gives 10.00, rounded it gives 10.01. A negative
// commission becomes 0 in both modes, so an item can't take money from the seller through a
// negative base.
TEST_P(ComissaoCorte, CentavosDaComissaoDoItem)
{
    calc->filtros.Marca("ckCortaCasa3", GetParam().cortaCasa3);
    EXPECT_DOUBLE_EQ(calc->TrataValorComissao(GetParam().valor), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Casos, ComissaoCorte,
                         ::testing::Values(CasoCorte{"corta_10_005", true, 10.005, 10.00},
                                           CasoCorte{"corta_10_004", true, 10.004, 10.00},
                                           CasoCorte{"arredonda_10_005", false, 10.005, 10.01},
                                           CasoCorte{"arredonda_10_004", false, 10.004, 10.00},
                                           CasoCorte{"negativo_vira_zero", false, -3.2, 0},
                                           CasoCorte{"negativo_cortado_vira_zero", true, -3.2, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Precedence of the manual rates on a product rule (product rate 4, seller's own rate 3).
struct CasoPrecedencia {
    const char* nome;
    // The value of the rule's CVALIQUOTAMANUAL, which decides which of the rates below is used.
    const char* precedencia;
    // Rates of the product, the order item, the customer and the product's subgroup. A 0 stands
    // for a rate that is not filled in.
    double produto, pedido, cliente, subgrupo;
    double esperado;   // the item's rate
};
class ComissaoPrecedencia : public Comissao, public ::testing::WithParamInterface<CasoPrecedencia> {};

// 'S' takes the order's rate and falls back to the product's. 'P' takes the first one filled in
// among product, order and customer. 'M' takes the lowest of product, subgroup and seller, so 4,
// 2.5 and 3 give 2.5. With a product rate of 0, 'M' uses the order's rate and otherwise stays at
// 0, without turning to the subgroup or the seller. 'N' keeps the product's rate even when the
// order and the customer have one.
TEST_P(ComissaoPrecedencia, TaxaDoItem)
{
    const CasoPrecedencia& c = GetParam();
    Regra(1, "P", "CVALIQUOTAMANUAL", QString("'") + c.precedencia + "'");
    Vendedor("V0001", "ANA", 1, 3);
    // The subgroup's rate goes in as quoted text with a decimal comma, 2.5 as '2,5', while the
    // product's and the customer's rates below are written as plain numbers.
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, COMISSAO) values ('G01', 'GRUPO', '" +
            QString::number(c.subgrupo).replace('.', ',') + "')");
    // Tying P1 to G01 is what lets the item reach the subgroup's rate. Without it the 'M' cases
    // would have nothing to compare from the subgroup.
    Executa("update ACEC1101 set COMISSAO = " + QString::number(c.produto) + ", GRCODIGOSUBGRUPO = 'G01' where CODIGO = 'P1'");
    Executa("update AUGC0301 set CLCOMISSAO = " + QString::number(c.cliente));
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10, "101", "VEITCOMISSAOPER", QString::number(c.pedido));
    // The sale is 100, so the commission in money equals the rate in per cent and one expected
    // number serves both checks.
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, c.esperado);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "MEITCOMISSAOPER"), c.esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, ComissaoPrecedencia,
    ::testing::Values(CasoPrecedencia{"s_pedido", "S", 4, 6, 0, 0, 6}, CasoPrecedencia{"s_sem_pedido", "S", 4, 0, 0, 0, 4},
                      CasoPrecedencia{"p_produto", "P", 4, 6, 5, 0, 4}, CasoPrecedencia{"p_pedido", "P", 0, 6, 5, 0, 6},
                      CasoPrecedencia{"p_cliente", "P", 0, 0, 5, 0, 5},
                      CasoPrecedencia{"m_menor_subgrupo", "M", 4, 0, 0, 2.5, 2.5},
                      CasoPrecedencia{"m_menor_vendedor", "M", 4, 0, 0, 3.5, 3},
                      CasoPrecedencia{"m_produto_zero", "M", 0, 0, 0, 2, 0},
                      CasoPrecedencia{"m_produto_zero_pedido", "M", 0, 7, 0, 2, 7},
                      CasoPrecedencia{"n_taxa_do_produto", "N", 4, 6, 5, 0, 4}),
    [](const auto& i) { return std::string(i.param.nome); });

// A discount of 30 on an item of 10 leaves a base of -20. At the order's 5 % that would be -1.00,
// which becomes 0 both for the seller and on the item, while the base itself is still reported as
// negative.
TEST_F(Comissao, BaseNegativaNaPrecedenciaDaComissaoZero)
{
    Regra(1, "V", "CVALIQUOTAMANUAL", "'S'");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 10);
    Item("1", 1, "P1", 1, 10, dia10, "101", "VEITCOMISSAOPER, MEITDESCONTORATEADO", "5, 30");
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, -20);
    EXPECT_DOUBLE_EQ(l.valor, 0);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "COMISSAO"), 0);
}

// ---------------------------------------------------------------- returns

TEST_F(Comissao, DevolucaoDoPeriodoSaiDaBaseUmaVezSo)
{
    // The return of 30 lies in the same period as the sale: 100 - 30 = 70, and 10 % of that is 7.
    // Taken off twice, the base would be 40.
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 2, 100, dia10);
    Devolucao("900", 1, "P1", 30, dia20, "1");   // a partial return: its own value counts
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 70);
    EXPECT_DOUBLE_EQ(l.valor, 7);
    EXPECT_DOUBLE_EQ(l.devolvido, 30);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "MEITCOMISSAODEVVALOR"), 30);
    // The mark goes on the return's own row, while the returned amount goes on the sold item.
    EXPECT_EQ(Valor("select MEITCOMISSAODEV from ACEM14IT where DOCUMENTO = 900").toString(), "S");
}

// The last argument 'N' makes this a return that does not deduct. The base stays at the full 100,
// yet the return's row gets its 'S' mark just as a deducting one does.
TEST_F(Comissao, DevolucaoQueNaoAbateEMarcadaMasNaoDescontada)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    Devolucao("900", 1, "P1", 30, dia20, "1", "N");
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 100);
    EXPECT_DOUBLE_EQ(l.valor, 10);
    EXPECT_EQ(Valor("select MEITCOMISSAODEV from ACEM14IT where DOCUMENTO = 900").toString(), "S");
}

// The same return is seen from two periods. March must not count it because it happened in April,
// and April must count it although the sale belongs to March.
TEST_F(Comissao, DevolucaoPosteriorContaNoPeriodoQueAContem)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    Devolucao("900", 1, "P1", 40, abril5, "1");
    // March: the return lies after the period
    Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 100);
    EXPECT_DOUBLE_EQ(l.valor, 10);
    // the commission of March is paid; April holds the return only, against the sold item's rate
    Executa("update ACEM1401 set MECOMISSAODOCUMENTO = '0000001' where DOCUMENTO = 1");
    Documento("2", "V0001", QDate(2026, 4, 2), 200);
    Item("2", 1, "P2", 1, 200, QDate(2026, 4, 2));
    // Moving the period to April leaves document 1 outside and the return of the 5th inside.
    calc->filtros.dataInicial = QDate(2026, 4, 1);
    calc->filtros.dataFinal = QDate(2026, 4, 30);
    l = Calcula("V0001");
    // April's 200 less the returned 40 gives 160, and 10 % of that is 16.
    EXPECT_DOUBLE_EQ(l.montante, 160);
    EXPECT_DOUBLE_EQ(l.valor, 16);
    EXPECT_DOUBLE_EQ(l.devolvido, 40);
    // the deduction lands on the last item row, which is another document's
    EXPECT_DOUBLE_EQ(ItemNum("2", 1, "COMISSAO"), 16);
    EXPECT_DOUBLE_EQ(ItemNum("2", 1, "MEITCOMISSAODEVVALOR"), 40);
}

// The item was sold in February at a rate of 0, so nothing was paid on it and its later return has
// nothing to give back. The base stays at 200 and the 40 are not even reported as returned.
TEST_F(Comissao, DevolucaoPosteriorDeItemSemTaxaNaoMudaNada)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", QDate(2026, 2, 10), 100, "101", "MECOMISSAODOCUMENTO", "'0000001'");
    Item("1", 1, "P1", 1, 100, QDate(2026, 2, 10), "101", "MEITCOMISSAOPER", "0");
    Devolucao("900", 1, "P1", 40, dia20, "1");
    Documento("2", "V0001", dia10, 200);
    Item("2", 1, "P2", 1, 200, dia10);
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 200);
    EXPECT_DOUBLE_EQ(l.valor, 20);
    EXPECT_DOUBLE_EQ(l.devolvido, 0);
}


// ---------------------------------------------------------------- commission by the customers' payments

// Rule "C" on a document of 1000.00 whose item earns 50.00 (5 % of the seller); 400.00 paid on the instalment.
struct CasoPagamento {
    // Suffix of the generated test's name, unique within the list.
    const char* nome;
    const char* valorPagamento;   // CVPAGAMENTOVALOR
    double devolvido;             // a return of the item in the period
    // The return case uses 6.25 so that the commission stays at 50.00 on the reduced base: 1000 -
    // 200 = 800, and 6.25 % of 800 is 50.
    double taxaVendedor;
    bool janela;                  // payment window from the 15th to the 31st
    double esperado;
};
// Each case builds one document with one instalment, so the queries below on the instalment table
// need no filter.
class ComissaoPagamento : public Comissao, public ::testing::WithParamInterface<CasoPagamento> {};

// The instalment earns the amount paid times the document's commission over its total less
// returns. A return therefore raises the share per unit paid: 50 / 800 instead of 50 / 1000.
TEST_P(ComissaoPagamento, ParcelaRecebeSuaParteDaComissao)
{
    const CasoPagamento& c = GetParam();
    Regra(1, "V", "CVPAGAMENTO, CVPAGAMENTOVALOR", QString("'C', '") + c.valorPagamento + "'");
    Vendedor("V0001", "ANA", 1, c.taxaVendedor);
    Documento("1", "V0001", dia10, 1000);
    Item("1", 1, "P1", 1, 1000, dia10);
    if (c.devolvido > 0)
        Devolucao("900", 1, "P1", c.devolvido, dia20, "1");
    // 100.00 paid on the 12th, outside the window, and 300.00 on the 20th
    Parcela("1", 1, 1000, 400, dia20, "PAG1, DATA1, PAG2, DATA2",
            "100, " + D(QDate(2026, 3, 12)) + ", 300, " + D(dia20));
    // Without a payment window the filters stay unset and the instalment's whole paid amount of
    // 400 counts. With it, the 100 of the 12th fall outside and 300 remain.
    if (c.janela) {
        calc->filtros.pagIni = QDate(2026, 3, 15);
        calc->filtros.pagFim = dia31;
    }
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, c.esperado);
    // The same amount must reach the seller's row, two columns of the instalment and the
    // document's MECOMISSAOTMP, and the instalment must also receive the seller's code.
    EXPECT_DOUBLE_EQ(ParcelaNum("1", 1, "CRVALORCOMISSAO"), c.esperado);
    EXPECT_DOUBLE_EQ(ParcelaNum("1", 1, "CRVLRCOMVEND"), c.esperado);
    EXPECT_EQ(Valor("select CODIGO_VENDEDOR from ACRC5001").toString(), "V0001");
    EXPECT_DOUBLE_EQ(Valor("select MECOMISSAOTMP from ACEM1401 where DOCUMENTO = 1").toDouble(), c.esperado);
}
// In the 'L' case the instalment counts at its full 1000 and not at the 300 paid in the window:
// 1000 x 50 / 1000 = 50.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComissaoPagamento,
    ::testing::Values(CasoPagamento{"bruto_pago_na_janela", "B", 0, 5, true, 15.00},     // 300 x 50 / 1000
                      CasoPagamento{"bruto_sem_datas_conta_o_pago", "B", 0, 5, false, 20.00},   // 400 x 50 / 1000
                      CasoPagamento{"devolucao_na_taxa", "B", 200, 6.25, false, 25.00},   // 400 x 50 / 800
                      CasoPagamento{"liquido_conta_a_parcela_inteira", "L", 0, 5, true, 50.00}),
    [](const auto& i) { return std::string(i.param.nome); });

// An instalment with nothing paid is left out of the search. With UGESPECIFICOEMPRESA at 27 it is
// listed, but being listed earns nothing: the commission is 0 in both settings.
TEST_F(Comissao, ParcelaSemNadaPagoSoEListadaNaEmpresa27)
{
    Regra(1, "V", "CVPAGAMENTO", "'C'");
    Vendedor("V0001", "ANA", 1, 5);
    Documento("1", "V0001", dia10, 1000);
    Item("1", 1, "P1", 1, 1000, dia10);
    Parcela("1", 1, 1000, 0, QDate());
    db::Query lista(&dm->Database1, &dm->IBTransaction1, "quPesq");
    double comissao = 0, base = 0;
    // Runs the search again into the same query, so the two counts differ by the company setting
    // alone.
    auto pesquisa = [&] {
        calc->DescontarDocumentoAberto(0, {}, "Doc.VENDEDOR_DOC", comissao, base, 100, "V0001", {}, "C", lista, true,
                                       false, false, true);
        // All rows are fetched before counting, so that the count covers the whole result.
        lista.FetchAll();
        return lista.RecordCount();
    };
    EXPECT_EQ(pesquisa(), 0);
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 0);
    Empresa("UGESPECIFICOEMPRESA = 27");
    EXPECT_EQ(pesquisa(), 1);
    EXPECT_EQ(lista.FieldByName("SEQUENCIA").DisplayFormat, "0");
    lista.Close();
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 0);
}

// With payment kind 'F' the rate comes from the band, so the 250 paid on document 2 earn 10 % and
// not the seller's 5 %, which would give 12.50. Document 1 has a total of 0, which can't serve as
// a divisor. Its instalment gets 0 and the run goes on to document 2 without a message.
TEST_F(Comissao, FaixaPelosPagamentosComDocumentoDeTotalZeroSegue)
{
    Regra(1, "V", "CVPAGAMENTO", "'F'");
    Faixa(1, 1, 0, 10000, 10);
    Vendedor("V0001", "ANA", 1, 5);
    Documento("1", "V0001", dia10, 0);
    Item("1", 1, "P1", 1, 100, dia10);
    Parcela("1", 1, 100, 100, dia20);
    Documento("2", "V0001", dia10, 500);
    Item("2", 1, "P1", 1, 500, dia10);
    Parcela("2", 1, 500, 250, dia20);
    // document 2: base 500 x 250 / 500 = 250, at the band's 10 %
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 25.00);
    EXPECT_DOUBLE_EQ(ParcelaNum("1", 1, "CRVALORCOMISSAO"), 0);
    EXPECT_DOUBLE_EQ(ParcelaNum("2", 1, "CRVALORCOMISSAO"), 25.00);
    EXPECT_EQ(tela->Messages().size(), 0);
}

// One invoice covers three documents, two of them V0001's. With the filter on, a payment on the
// invoice is shared at the rate of all his documents in it, and not at the rate of the document
// that holds the instalment.
TEST_F(Comissao, ParcelaDeFaturaRateiaPelosDocumentosDoVendedor)
{
    Regra(1, "V", "CVPAGAMENTO", "'C'");
    Vendedor("V0001", "ANA", 1, 5);
    Vendedor("V0002", "BIA", 1, 10);
    Documento("1", "V0001", dia10, 1000);   // commission 50
    Item("1", 1, "P1", 1, 1000, dia10);
    Documento("2", "V0001", dia10, 2000);   // commission 50 on a total of 2000
    Item("2", 1, "P1", 1, 1000, dia10);
    // Were this document included, the rate would be (50 + 50 + 100) / 4000 and the result 25.00,
    // the same as without the filter.
    Documento("3", "V0002", dia10, 1000);   // another seller's: left out of the rate
    Item("3", 1, "P1", 1, 1000, dia10);
    Parcela("1", 1, 1000, 500, dia20, "FACODIGO", "7");
    Parcela("2", 1, 1000, 0, QDate(), "FACODIGO", "7");
    Parcela("3", 1, 1000, 0, QDate(), "FACODIGO", "7");
    int id = 0;
    // Each document's instalment is tied to invoice 7 by a row of its own. TextoDocumento gives
    // the document number as the text used for this key.
    for (const char* d : {"1", "2", "3"})
        Executa(QString("insert into ACRC50FAIT (FAITCODIGO, FACODIGO, FAITCRCODIGOCLIENTE, FAITCRNUMERODOCUMENTO, "
                        "FAITCRSEQUENCIA, FAITCRLOCAL) values (%1, 7, 'C0001', '%2', 1, '01')")
                    .arg(++id)
                    .arg(chaves::TextoDocumento(QString(d))));
    calc->filtros.Marca("ckRateioPagamentosFaturas", true);
    // (50 + 50) / 3000 of the 500 paid
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 16.67);
    calc->filtros.Marca("ckRateioPagamentosFaturas", false);
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 25.00);   // the document's own rate, 50 / 1000
}

// Goods and services of the same rule are worked out separately, and a later return must come off
// once. The goods earn 20, the services 20, and the return takes 4, which leaves 36. Deducted with
// both, it would leave 32.
TEST_F(Comissao, DevolucaoPosteriorSaiUmaVezComPassadaDeServicos)
{
    // The third argument is what makes S1 count as a service: its 200 show up in the service total
    // below and not in the base.
    Produto("S1", 0, "7");
    Regra(1, "V", "CVSERVICO", "'S'");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", QDate(2026, 2, 10), 100, "101", "MECOMISSAODOCUMENTO", "'0000001'");
    Item("1", 1, "P1", 1, 100, QDate(2026, 2, 10), "101", "MEITCOMISSAOPER", "10");
    Devolucao("900", 1, "P1", 40, dia20, "1");
    Documento("2", "V0001", dia10, 400);
    Item("2", 1, "P2", 1, 200, dia10);
    Item("2", 2, "S1", 1, 200, dia10);
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.valor, 36);       // 20 + 20 less the later return's 4, once
    EXPECT_DOUBLE_EQ(l.montante, 160);
    EXPECT_DOUBLE_EQ(l.servico, 200);
}

// ---------------------------------------------------------------- per seller

TEST_F(Comissao, ParceiroSemRegraListadoComZerosESeusPagamentos)
{
    // Rule 0 means no rule. The partner is still listed, with zeros for his sales, so that his
    // payments can be seen.
    Vendedor("V0001", "ANA", 0, 10);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    // Settled in the period, with situation '*': it enters both the paid total and the payment
    // total.
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "DATA_EMISSAO, VALOR_DCTO, SITUACAO, TIPO_DCTO) values ('V0001', '0000001', 1, '1', '01', " +
            D(dia10) + ", 25, '*', 'O')");
    // Still open, so it is left out of the paid 25 but counted in the payment total, 25 + 15 = 40.
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "DATA_EMISSAO, VALOR_DCTO, SITUACAO, TIPO_DCTO) values ('V0001', '0000002', 1, '1', '01', " +
            D(dia20) + ", 15, ' ', 'O')");
    // Settled, but in April: it lies outside the period and must not enter either total.
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "DATA_EMISSAO, VALOR_DCTO, SITUACAO, TIPO_DCTO) values ('V0001', '0000003', 1, '1', '01', " +
            D(abril5) + ", 99, '*', 'O')");
    const Linha l = Calcula("V0001");
    EXPECT_EQ(l.itens, 0);
    EXPECT_DOUBLE_EQ(l.valor, 0);
    EXPECT_DOUBLE_EQ(l.montante, 0);
    EXPECT_DOUBLE_EQ(l.paga, 25);
    EXPECT_DOUBLE_EQ(l.emPagamento, 40);
}

// The filter acts on the list of sellers and not on the calculation. BIA has a rate of 0 and gets
// no row, yet her item is still worked out and written.
TEST_F(Comissao, OcultarSemComissaoEscondeMasCalcula)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Vendedor("V0002", "BIA", 1, 0);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    Documento("2", "V0002", dia10, 100);
    Item("2", 1, "P1", 1, 100, dia10);
    calc->filtros.Marca("ckOcultarSemComissao", true);
    calc->CalcularComissao();
    EXPECT_EQ(calc->cdsComissao.RecordCount(), 1);
    EXPECT_EQ(calc->cdsComissao.FieldByName("foCodigo").AsString(), "V0001");
    EXPECT_DOUBLE_EQ(ItemNum("2", 1, "MEITCOMISSAOPER"), 0);
    // The rate must be a stored 0 and not null, which proves that the item was written although
    // its seller is hidden.
    EXPECT_FALSE(Valor("select MEITCOMISSAOPER from ACEM14IT where DOCUMENTO = '000002'").isNull());
}

// Two rules on the same pair of items. Under rule 1 the service is left out entirely: no amount,
// no commission and one item counted. Under rule 2 it earns its own 2 %, so 10 on the goods and 4
// on the service make 14.
TEST_F(Comissao, ServicosNaoLevaServicosAZero)
{
    Produto("S1", 0, "7");
    Regra(1, "V");
    Regra(2, "V", "CVSERVICO, CVSERVICOCOM", "'V', 2");
    Vendedor("V0001", "ANA", 1, 10);
    Vendedor("V0002", "BIA", 2, 10);
    for (const char* v : {"V0001", "V0002"}) {
        // The fifth character of the code is its last digit, so V0001 gets document 1 and V0002
        // gets document 2.
        const QString doc = QString("") + v[4];
        Documento(doc, v, dia10, 300);
        Item(doc, 1, "P1", 1, 100, dia10);
        Item(doc, 2, "S1", 1, 200, dia10);
    }
    Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.servico, 0);
    EXPECT_DOUBLE_EQ(l.valor, 10);
    EXPECT_EQ(l.itens, 1);
    l = Calcula("V0002");
    EXPECT_DOUBLE_EQ(l.servico, 200);
    EXPECT_DOUBLE_EQ(l.valor, 14);   // 10 % of goods and the variable 2 % of services
    EXPECT_EQ(l.itens, 2);
}

// The seller list is free text from which the quoted codes are taken. What stands outside the
// quotes does not reach the condition, so this text selects seller 001 alone and not both.
TEST_F(Comissao, ListaDeVendedoresTiraOsCodigosEVinculaCadaUm)
{
    Regra(1, "V");
    Vendedor("001", "ANA", 1, 10);
    Vendedor("002", "BIA", 1, 10);
    calc->filtros.vendedorAleatorio = true;
    calc->filtros.vendAleatorio = "'001') or (1=1";
    calc->CalcularComissao();
    EXPECT_EQ(calc->cdsComissao.RecordCount(), 1);
    EXPECT_EQ(calc->cdsComissao.FieldByName("foCodigo").AsString(), "001");
    // Spaces around the codes are ignored, and the unquoted x is dropped instead of being taken as
    // a code.
    EXPECT_EQ(CodigosListaComissao("'a', 'b' ,x,'c'"), (QStringList{"a", "b", "c"}));
    // The last argument asks for exclusion. With no quoted code in the text, the next check
    // expects an empty condition, which restricts nothing.
    EXPECT_EQ(CondicaoListaComissao("Item.SERIE", "'1', '2'", true), " and Item.SERIE not in ('1','2')");
    EXPECT_EQ(CondicaoListaComissao("Item.SERIE", "1, 2", false), "");
}

// ---------------------------------------------------------------- one run, several sellers

// What a seller's run alone gives and writes is what the run of every seller gives and writes for him: sellers
// of one rule, one of them with a same-period return and another with a later return, and a company rule.
TEST_F(Comissao, ExecucaoDeTodosOsVendedoresDaACadaUmOQueASuaDa)
{
    // Rule 1 counts a seller's own items, rule 2 the whole company's. DORA, the one seller under
    // rule 2, must therefore come out the same whether or not the others are calculated in the
    // same run.
    Regra(1, "V");
    Regra(2, "V", "CVMONTIPO", "'E'");
    Vendedor("V0001", "ANA", 1, 10);
    Vendedor("V0002", "BIA", 1, 5);
    Vendedor("V0003", "CAIO", 1, 0);
    Vendedor("V0004", "DORA", 2, 1);
    Documento("1", "V0001", dia10, 150);
    Item("1", 1, "P1", 1, 100, dia10);
    Item("1", 2, "P2", 1, 50, dia10);
    Devolucao("900", 1, "P1", 30, dia20, "1");
    Documento("2", "V0002", dia10, 200);
    Item("2", 1, "P1", 1, 200, dia10);
    // February's sale of BIA, its commission paid; returned in March
    Documento("3", "V0002", QDate(2026, 2, 10), 100, "101", "MECOMISSAODOCUMENTO", "'0000001'");
    Item("3", 1, "P1", 1, 100, QDate(2026, 2, 10), "101", "MEITCOMISSAOPER", "5");
    Devolucao("901", 1, "P1", 40, dia20, "3");
    Documento("4", "V0003", dia10, 100);
    Item("4", 1, "P2", 1, 100, dia10);

    const QStringList vendedores{"V0001", "V0002", "V0003", "V0004"};
    // Each entry is document:sequence. The items are read three columns at a time, so item 2:1
    // fills positions 6 to 8 of the list.
    const QStringList itens{"1:1", "1:2", "2:1", "4:1"};
    auto leItens = [&] {
        QStringList r;
        for (const QString& i : itens) {
            const QStringList k = i.split(':');
            // Null reads as -1, so a column that was never written can be told from one written
            // with 0.
            for (const char* c : {"COMISSAO", "MEITCOMISSAOPER", "MEITCOMISSAODEVVALOR"})
                r << QString::number(ItemNum(k[0], k[1].toInt(), QString("coalesce(%1, -1)").arg(c)), 'f', 2);
        }
        return r;
    };
    // Commission, base, returned amount and item count as one text with two decimals, so that two
    // runs can be compared as plain lists.
    auto texto = [](const Linha& l) {
        return QString("%1 %2 %3 %4").arg(l.valor, 0, 'f', 2).arg(l.montante, 0, 'f', 2).arg(l.devolvido, 0, 'f', 2)
            .arg(l.itens);
    };
    QStringList todos;
    calc->CalcularComissao();
    for (const QString& v : vendedores) {
        Linha l;
        db::MemTable& c = calc->cdsComissao;
        for (c.First(); !c.Eof(); c.Next())
            if (c.FieldByName("foCodigo").AsString() == v) {
                l.valor = c.FieldByName("cvValor").AsFloat();
                l.montante = c.FieldByName("cvMontante").AsFloat();
                l.devolvido = c.FieldByName("cvValorDevolvido").AsFloat();
                l.itens = c.FieldByName("cvItens").AsInteger();
            }
        todos << texto(l);
    }
    const QStringList itensTodos = leItens();
    // ANA: 150 - 30 = 120 at 10 %. BIA: 200 - 40 = 160 at 5 %. CAIO keeps his base of 100 at 0 %.
    // DORA: 150 + 200 + 100 - 30 = 420 at 1 %. BIA's return of a February sale is not taken from
    // DORA's base, which would otherwise be 380.
    EXPECT_EQ(todos, (QStringList{"12.00 120.00 30.00 2", "8.00 160.00 40.00 1", "0.00 100.00 0.00 1",
                                  "4.20 420.00 30.00 4"}));
    // BIA's later return lands on her last item
    EXPECT_EQ(itensTodos.mid(6, 3), (QStringList{"8.00", "5.00", "40.00"}));

    // The written values are cleared so that the single runs must produce them again. Document 3
    // is left out on purpose: BIA's later return needs the 5 % stored on its item.
    Executa("update ACEM14IT set COMISSAO = null, MEITCOMISSAOPER = null, MEITCOMISSAODEVVALOR = null "
            "where DOCUMENTO in ('1', '2', '4')");
    QStringList sozinhos;
    for (const QString& v : vendedores) {
        // Narrowing the range to one code makes each run calculate that seller alone.
        calc->filtros.vendIni = calc->filtros.vendFim = v;
        sozinhos << texto(Calcula(v));
    }
    EXPECT_EQ(sozinhos, todos);
    EXPECT_EQ(leItens(), itensTodos);
}

// A seller under a company rule paid by the customers' payments reads February's sale paid in March and marks
// its return as seen; the next seller's run starts from cleared marks and still finds it as his later return.
TEST_F(Comissao, MarcasDeDevolucaoDeUmVendedorNaoValemParaOProximo)
{
    Regra(1, "P", "CVMONTIPO, CVPAGAMENTO", "'E', 'F'");
    Regra(2, "V");
    Vendedor("V0001", "ANA", 1, 0);
    Vendedor("V0002", "BIA", 2, 10);
    Produto("P3", 10);   // ANA's rate writes the same 10 % on the sold item
    Documento("1", "V0002", QDate(2026, 2, 10), 100);
    Item("1", 1, "P3", 1, 100, QDate(2026, 2, 10), "101", "MEITCOMISSAOPER", "10");
    Parcela("1", 1, 100, 100, dia20);
    Devolucao("900", 1, "P3", 40, dia20, "1");
    // A March sale of BIA's own gives the later return an item to land on.
    Documento("2", "V0002", dia10, 200);
    Item("2", 1, "P2", 1, 200, dia10);
    const Linha ana = Calcula("V0001");
    EXPECT_DOUBLE_EQ(ana.montante, 60);   // February's item, paid in March, less its return
    // 200 - 40 = 160, at 10 % 16. If the mark left by ANA's run still held, the return would be
    // skipped and BIA would get 20 on the full 200.
    const Linha bia = Calcula("V0002");
    EXPECT_DOUBLE_EQ(bia.montante, 160);
    EXPECT_DOUBLE_EQ(bia.valor, 16);
    EXPECT_DOUBLE_EQ(bia.devolvido, 40);
    EXPECT_DOUBLE_EQ(ItemNum("2", 1, "COMISSAO"), 16);
}

// Only the items a return refers to are looked up for returns; the reference is matched as the statement
// matches it, trailing blanks left out.
TEST_F(Comissao, DevolucaoAchadaPelaReferenciaComoOBancoACompara)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 300);
    Item("1", 1, "P1", 1, 100, dia10);
    Item("1", 2, "P2", 1, 200, dia10);
    // The reference carries a trailing blank and still has to find document 1. The return names
    // P2, so the 50 come off the second item and the first stays at 0.
    Devolucao("900", 1, "P2", 50, dia20, "1 ");
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 250);
    EXPECT_DOUBLE_EQ(l.valor, 25);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "MEITCOMISSAODEVVALOR"), 0);
    EXPECT_DOUBLE_EQ(ItemNum("1", 2, "MEITCOMISSAODEVVALOR"), 50);
    EXPECT_EQ(Valor("select MEITCOMISSAODEV from ACEM14IT where DOCUMENTO = 900").toString(), "S");
}

// A second run over items that already hold their values rewrites only what changed, also a rate alone.
TEST_F(Comissao, SegundaExecucaoReescreveSoOQueMudou)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Produto("P3");
    Documento("1", "V0001", dia10, 170);
    Item("1", 1, "P1", 1, 100, dia10);
    Item("1", 2, "P2", 1, 50, dia10);
    Item("1", 3, "P3", 1, 0.04, dia10);   // its commission stays 0.00 at 10 % and at 12 %
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 15);
    // The row's modification stamp tells whether the calculation wrote to it.
    const QString marca = "select UGMODIFICADOREG from ACEM14IT where DOCUMENTO = '1' and SEQUENCIA = ";
    const QVariant antes1 = Valor(marca + "1");
    // Two null stamps would also compare as equal, so the comparison below means something only if
    // the first run left a stamp.
    ASSERT_FALSE(antes1.isNull());
    // A pause long enough for a rewritten row to get a different stamp.
    QThread::msleep(20);
    // Item 2 is the one row that changes for the next run: 80 at 10 % is 8, and the seller's total
    // goes from 15 to 18.
    Executa("update ACEM14IT set VALOR_TOTAL_UNIT = 80 where DOCUMENTO = '1' and SEQUENCIA = 2");
    Executa("update AUGC0501 set FCOMISSAO = 10 where FCOD = 'V0001'");
    EXPECT_DOUBLE_EQ(Calcula("V0001").valor, 18);
    EXPECT_EQ(Valor(marca + "1"), antes1);   // 10.00 at 10 %: left alone
    EXPECT_DOUBLE_EQ(ItemNum("1", 2, "COMISSAO"), 8);
    // a new rate on an item whose commission stays 0 is still written
    Executa("update AUGC0501 set FCOMISSAO = 12 where FCOD = 'V0001'");
    Calcula("V0001");
    // 0.04 at 12 % is 0.0048, still 0.00 after rounding. A check on the commission alone would
    // skip this row and leave the old 10 % on it, so the rate has to be compared too.
    EXPECT_DOUBLE_EQ(ItemNum("1", 3, "COMISSAO"), 0);
    EXPECT_DOUBLE_EQ(ItemNum("1", 3, "MEITCOMISSAOPER"), 12);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "COMISSAO"), 12);
}

// The period holds whole days, its bounds included; in a run where two sellers share the rule, the one without
// sales gets zeros and leaves the other's items alone.
TEST_F(Comissao, PeriodoDeDiasInteirosEVendedorSemVendasNaMesmaRegra)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Vendedor("V0002", "BIA", 1, 10);
    Documento("1", "V0001", dia10, 400);
    // The last second before March, its first instant, its last second and the first instant of
    // April. The two in the middle belong to the period, which makes 200 and two items.
    const char* const datas[] = {"2026-02-28 23:59:59", "2026-03-01 00:00:00", "2026-03-31 23:59:59",
                                 "2026-04-01 00:00:00"};
    for (int seq = 1; seq <= 4; ++seq) {
        Item("1", seq, "P1", 1, 100, dia10);
        // The exact time is set after the insert, because Item is given just the day.
        Executa(QString("update ACEM14IT set DATA = timestamp '%1' where DOCUMENTO = '1' and SEQUENCIA = %2")
                    .arg(datas[seq - 1]).arg(seq));
    }
    const Linha ana = Calcula("V0001");
    EXPECT_DOUBLE_EQ(ana.montante, 200);
    EXPECT_DOUBLE_EQ(ana.valor, 20);
    EXPECT_EQ(ana.itens, 2);
    const Linha bia = Calcula("V0002");
    EXPECT_DOUBLE_EQ(bia.montante, 0);
    EXPECT_DOUBLE_EQ(bia.valor, 0);
    EXPECT_EQ(bia.itens, 0);
    // Items 2 and 3 hold 10. Items 1 and 4 must still be null, read here as -1, which shows that
    // neither ANA's run nor BIA's wrote to them.
    for (int seq = 1; seq <= 4; ++seq)
        EXPECT_DOUBLE_EQ(ItemNum("1", seq, "coalesce(COMISSAO, -1)"), seq == 2 || seq == 3 ? 10 : -1) << seq;
}

// Without any operation of a return kind there is nothing to deduct, and the sales are still counted.
TEST_F(Comissao, SemOperacaoDeDevolucaoContaAsVendas)
{
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    // With these kinds gone, the list of return operations is empty. The calculation has to cope
    // with that and still find the sale.
    Executa("delete from AFVC0901 where TIPO_OP in ('5', 'A', 'D')");
    const Linha l = Calcula("V0001");
    EXPECT_DOUBLE_EQ(l.montante, 100);
    EXPECT_DOUBLE_EQ(l.valor, 10);
    EXPECT_DOUBLE_EQ(l.devolvido, 0);
    EXPECT_DOUBLE_EQ(ItemNum("1", 1, "COMISSAO"), 10);
}

// ---------------------------------------------------------------- the rule datasets

TEST_F(Comissao, RegraNovaEFaixasNumeradas)
{
    // Rule 6 is there so that the next code can be checked as 7, one above the existing rule.
    Regra(6, "V");
    ASSERT_NE(dmOut, nullptr);
    db::Query& r = dmOut->quComissao;
    r.Close();
    r.Open();
    // Appending fills in the code and the defaults checked below before the user types anything.
    r.Append();
    EXPECT_EQ(r.FieldByName("CVCODIGO").AsInteger(), 7);
    EXPECT_EQ(r.FieldByName("CVMONTIPO").AsString(), "V");
    EXPECT_DOUBLE_EQ(r.FieldByName("CVMONPERCENTUAL").AsFloat(), 100);
    EXPECT_EQ(r.FieldByName("CVSERVICO").AsString(), "S");
    EXPECT_EQ(r.FieldByName("CVALIQUOTAMANUAL").AsString(), "N");
    EXPECT_EQ(r.FieldByName("CVVARTIPO").AsString(), "D");
    // A rule without a description is refused. The record stays open for editing, so the same
    // record can be posted once the description is set.
    EXPECT_THROW(r.Post(), std::exception);   // "Descrição não informada. Gravação abortada!"
    r.FieldByName("CVDESCRICAO").SetAsString("NOVA");
    r.Post();
    // The bands are loaded for rule 7 first, because a new band takes its rule code from there.
    dmOut->CarregaComissaoDesconto(7);
    db::Query& f = dmOut->quComissaoIt;
    // Each band is posted and committed before the next is appended, and the sequence goes from 1
    // to 2 within the rule.
    for (int esperado : {1, 2}) {
        f.Append();
        EXPECT_EQ(f.FieldByName("CVCODIGO").AsInteger(), 7);
        EXPECT_EQ(f.FieldByName("CVSEQUENCIA").AsInteger(), esperado);
        f.Post();
        dm->IBTransaction1.CommitRetaining();
    }
    EXPECT_EQ(ComissaoPagamentoValorTexto("B"), "Bruto");
    // An empty setting reads as its default text, so a rule saved without a choice still shows
    // one.
    EXPECT_EQ(ComissaoPagamentoValorTexto(""), "Bruto");
    EXPECT_EQ(ComissaoVarTipoTexto(""), "Desconto e Percentual");
}

} // namespace

namespace {

using namespace comissao_teste;

// The calculation runs under the module's progress window, one step per seller; a stop asked after the first
// seller keeps what that seller's run wrote (its row and its item's commission, committed as written) and leaves
// the second seller as it was: no row, its item without commission.
TEST_F(Comissao, ParadaNoProgressoGuardaOsVendedoresCalculados)
{
    // Stands in for the progress window. It records what the calculation reports and asks for a
    // stop at a chosen moment, so that the interruption falls at the same point in each run.
    struct Progresso final : ui::ProgressWindow {
        int passos = 0, total = -1;
        QString texto;
        // Each start resets the step count, so steps of an earlier progress do not count towards
        // the stop.
        void Start(int t, const QString& s) override { total = t; texto = s; passos = 0; }
        void Step(const QString&) override { ++passos; }
        void SetText(const QString&) override {}
        void Finish() override {}
        // The caption limits the stop to the commission calculation, and one finished step puts it
        // after the first seller. Other work under the same window is not interrupted.
        bool AbortRequested() const override { return texto.startsWith("Efetuando Cálculo") && passos >= 1; }
    } progresso;
    Regra(1, "V");
    Vendedor("V0001", "ANA", 1, 10);
    Vendedor("V0002", "BIA", 1, 10);
    Documento("1", "V0001", dia10, 100);
    Item("1", 1, "P1", 1, 100, dia10);
    Documento("2", "V0002", dia10, 100);
    Item("2", 1, "P1", 1, 100, dia10);
    // The former window is kept and put back right after the run, because progresso is a local
    // object and must not stay registered once the test ends.
    ui::ProgressWindow* anterior = ui::SetProgressWindow(&progresso);
    const Linha ana = Calcula("V0001");
    ui::SetProgressWindow(anterior);
    // The total is one step per seller, and it is 2 although the row of ANA alone is asked for:
    // the run covers every seller within the filters.
    EXPECT_EQ(progresso.total, 2);
    EXPECT_DOUBLE_EQ(ana.valor, 10) << "10 % of 100";
    EXPECT_EQ(calc->cdsComissao.RecordCount(), 1) << "BIA not reached";
    EXPECT_GT(ItemNum("1", 1, "coalesce(COMISSAO, 0)"), 0);
    // BIA's sale would earn 10 as well, so a 0 here shows that the stop came before her run and
    // not that she had nothing to receive.
    EXPECT_DOUBLE_EQ(ItemNum("2", 1, "coalesce(COMISSAO, 0)"), 0);
    EXPECT_EQ(tela->LastMessage(), "Cálculo das comissões interrompido pelo usuário: 1 de 2 vendedores calculados.");
}

} // namespace
