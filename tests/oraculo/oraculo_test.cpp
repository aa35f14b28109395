// The oracle against figures worked out by hand: each case of the money road a clerk reported, computed here
// from the rules alone, must come out of the oracle to the cent.
#include "support/Oraculo.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using oraculo::Dec;

Dec D(const char* t) { return Dec::Texto(t); }

oraculo::Produto Produto(const char* codigo, const char* reducao = "0")
{
    oraculo::Produto p;
    p.codigo = codigo;
    p.reducao = D(reducao);
    return p;
}

oraculo::Linha Linha(const char* produto, int quantidade, const char* valor, const char* desconto = "0",
                     const char* reducao = "0")
{
    oraculo::Linha l;
    l.produto = Produto(produto, reducao);
    l.quantidade = quantidade;
    l.valor = D(valor);
    l.desconto = D(desconto);
    return l;
}

// A sale in the state at 18 %, the product's rate, nothing in the base but the lines.
oraculo::Operacao Venda(int codigo)
{
    oraculo::Operacao o;
    o.codigo = codigo;
    o.icms = 18;
    return o;
}

void Confere(Dec obtido, const char* esperado, const std::string& oque)
{
    EXPECT_EQ(obtido.Ponto().toStdString(), D(esperado).Ponto().toStdString()) << oque;
}

// 150,00 in five lines, two products per invoice, freight 20,00 and discount 15,00 (a tenth of the order).
// Invoice 1 (80,00): freight 20 x 80/150 = 10,666 -> 10,67; discount 15 x 80/150 = 8,00. Invoice 2 (44,50):
// 5,933 -> 5,93; 4,45. Invoice 3 takes the rest: 20 - 16,60 = 3,40; 15 - 12,45 = 2,55.
// TOTAL_DOC: 80 + 10,67 - 8 = 82,67; 44,50 + 5,93 - 4,45 = 45,98; 25,50 + 3,40 - 2,55 = 26,35: 155,00 in all, the
// order's 150 + 20 - 15, billed once. The last invoice's total discount is its own 2,55.
TEST(Oraculo, FreteDoPedidoUmaVezSobreAsNotas)
{
    oraculo::Pedido p;
    p.operacoes[1] = Venda(1);
    p.empresa.produtosPorNota = 2;
    p.frete = 20;
    p.desconto = 15;
    p.linhas = {Linha("P1", 3, "10"), Linha("P2", 2, "25"), Linha("P3", 2, "12.25"), Linha("P4", 1, "20"),
                Linha("P5", 1, "25.50")};
    const auto r = oraculo::Calcula(p);
    ASSERT_EQ(r.notas.size(), 3u);
    const char* fretes[] = {"10.67", "5.93", "3.40"};
    const char* descontos[] = {"8.00", "4.45", "2.55"};
    const char* totais[] = {"82.67", "45.98", "26.35"};
    Dec soma;
    for (size_t i = 0; i < 3; ++i) {
        const std::string n = "invoice " + std::to_string(i + 1);
        Confere(r.notas[i].frete, fretes[i], n + " FRETE");
        Confere(r.notas[i].desconto, descontos[i], n + " DESCONTO_GERAL");
        Confere(r.notas[i].totalDesconto, descontos[i], n + " MEVALORTOTALDESCONTO");
        Confere(r.notas[i].total, totais[i], n + " TOTAL_DOC");
        ASSERT_EQ(r.notas[i].parcelas.size(), 1u);
        Confere(r.notas[i].parcelas[0], totais[i], n + " receivable");
        soma += r.notas[i].total;
    }
    Confere(soma, "155.00", "the order's total, once");
    Confere(r.valorTotalPedido, "155.00", "VALOR_TOTAL");
}

// The same order with expenses 9,00: 9 x 80/150 = 4,80; 9 x 44,50/150 = 2,67; the last 1,53. TOTAL_DOC 87,47,
// 48,65 and 27,88 (164,00 in all).
TEST(Oraculo, DespesasDoPedidoUmaVezSobreAsNotas)
{
    oraculo::Pedido p;
    p.operacoes[1] = Venda(1);
    p.empresa.produtosPorNota = 2;
    p.frete = 20;
    p.despesas = 9;
    p.desconto = 15;
    p.linhas = {Linha("P1", 3, "10"), Linha("P2", 2, "25"), Linha("P3", 2, "12.25"), Linha("P4", 1, "20"),
                Linha("P5", 1, "25.50")};
    const auto r = oraculo::Calcula(p);
    ASSERT_EQ(r.notas.size(), 3u);
    const char* despesas[] = {"4.80", "2.67", "1.53"};
    const char* totais[] = {"87.47", "48.65", "27.88"};
    for (size_t i = 0; i < 3; ++i) {
        Confere(r.notas[i].despesas, despesas[i], "DESPESAS " + std::to_string(i + 1));
        Confere(r.notas[i].total, totais[i], "TOTAL_DOC " + std::to_string(i + 1));
    }
}

// Lines with discounts of their own: 2 x 50,00 at 10 % = 90,00 (own discount 10,00), 10,00 and 2 x 10,00 at
// 10 % = 18,00 (own 2,00), one per invoice, the order's discount 11,80: shares 9,00, 1,00 and 1,80.
// MEVALORTOTALDESCONTO = share + own, once: 19,00; 1,00; 3,80.
TEST(Oraculo, DescontoTotalContaACotaUmaVez)
{
    oraculo::Pedido p;
    p.operacoes[1] = Venda(1);
    p.empresa.produtosPorNota = 1;
    p.desconto = D("11.80");
    p.linhas = {Linha("P1", 2, "50", "10"), Linha("P2", 1, "10"), Linha("P3", 2, "10", "10")};
    const auto r = oraculo::Calcula(p);
    ASSERT_EQ(r.notas.size(), 3u);
    const char* totais[] = {"19.00", "1.00", "3.80"};
    const char* docs[] = {"81.00", "9.00", "16.20"};
    for (size_t i = 0; i < 3; ++i) {
        Confere(r.notas[i].totalDesconto, totais[i], "MEVALORTOTALDESCONTO " + std::to_string(i + 1));
        Confere(r.notas[i].total, docs[i], "TOTAL_DOC " + std::to_string(i + 1));
    }
    Confere(r.notas[0].linhas[0].descontoProprio, "10.00", "MEITVALORDESCONTO");
}

// Substitution (ICMS 18 %, MVA 40 %, ST 18 %, freight in both bases), every tax by item, two lines of
// 10 x 10,00 and freight 20,00: each line's base 100 + 10 = 110,00, ICMS 19,80, ST base 154,00, ST
// 154 x 18 % - 19,80 = 7,92. One invoice: TOTAL_DOC 200 + 20 + 15,84 = 235,84; one line per invoice: 117,92 each,
// and the receivables of each add up to it.
TEST(Oraculo, SubstituicaoComOFreteNasBasesDeCadaLinha)
{
    for (int porNota : {2, 1}) {
        oraculo::Pedido p;
        oraculo::Operacao st = Venda(3);
        st.codTrib = "10";
        st.mva = 40;
        st.icmsSubst = 18;
        st.icmsFrete = "I";
        p.operacoes[3] = st;
        p.operacao = 3;
        p.empresa.porItem = "S";
        p.empresa.outros = "I";
        p.empresa.produtosPorNota = porNota;
        p.frete = 20;
        p.parcelas = 3;
        p.linhas = {Linha("P1", 10, "10"), Linha("P2", 10, "10")};
        const auto r = oraculo::Calcula(p);
        ASSERT_EQ(r.notas.size(), size_t(porNota == 2 ? 1 : 2));
        for (const auto& n : r.notas) {
            for (const auto& l : n.linhas) {
                Confere(l.baseIcms, "110.00", "MEITBASEICMS");
                Confere(l.icms, "19.80", "MEITVALORICMS");
                Confere(l.baseSubst, "154.00", "MEITBASESUBST");
                Confere(l.subst, "7.92", "MEITVALORSUBST");
            }
            Confere(n.total, porNota == 2 ? "235.84" : "117.92", "TOTAL_DOC");
            Dec receber;
            for (Dec v : n.parcelas)
                receber += v;
            Confere(receber, porNota == 2 ? "235.84" : "117.92", "receivables");
        }
        if (porNota == 2) {
            Confere(r.notas[0].parcelas[0], "78.62", "first instalment 235,84 - 2 x 78,61");
            Confere(r.notas[0].parcelas[1], "78.61", "second instalment 235,84 / 3");
        }
    }
}

// A product whose ICMS base is 41,67 % of its value, 10 x 10,00: base 41,67 and ICMS 41,67 x 18 % = 7,5006 ->
// 7,50, by document and by item alike.
TEST(Oraculo, ReducaoDeBaseDaOICMSDaParte)
{
    struct Modo {
        const char* porItem;
        const char* outros;
    };
    for (const Modo m : {Modo{"N", ""}, Modo{"S", ""}, Modo{"S", "I"}}) {
        oraculo::Pedido p;
        p.operacoes[1] = Venda(1);
        p.empresa.porItem = m.porItem;
        p.empresa.outros = m.outros;
        p.empresa.produtosPorNota = 1;
        p.linhas = {Linha("R1", 10, "10", "0", "41.67"), Linha("R2", 10, "10", "0", "41.67")};
        const auto r = oraculo::Calcula(p);
        ASSERT_EQ(r.notas.size(), 2u);
        for (const auto& n : r.notas) {
            const std::string modo = std::string(m.porItem) + m.outros;
            Confere(n.linhas[0].baseIcms, "41.67", modo + " MEITBASEICMS");
            Confere(n.linhas[0].icms, "7.50", modo + " MEITVALORICMS");
            Confere(n.bci, "41.67", modo + " BCI");
            Confere(n.icms, "7.50", modo + " TOTAL_ICMS");
            Confere(n.total, "100.00", modo + " TOTAL_DOC");
        }
    }
}

// The pending order: one item, 2 x 10,00, discount 10 %, ICMS 10 %, IPI 5 %: total 20 - 2 = 18,00, discount
// 2,00, ICMS 2 x (10 + 0,50) x 10 % = 2,10, IPI 2 x 10 x 5 % = 1,00.
TEST(Oraculo, CabecalhoDoPedidoDePendencia)
{
    oraculo::Linha l = Linha("P1", 2, "10", "10");
    l.produto.icms = 10;
    l.produto.ipi = 5;
    const auto c = oraculo::Pendencia({l});
    Confere(c.total, "18.00", "valor_total");
    Confere(c.desconto, "2.00", "desconto_geral");
    Confere(c.icms, "2.10", "valor_icms");
    Confere(c.ipi, "1.00", "valor_ipi");
}

// By document, an operation at 12 % that takes its own rate, freight out of the base: 780,37 with discount
// 25,00 and freight 36,00 (791,37). The discount switch alone decides: out of the base 780,37 and
// 780,37 x 12 % = 93,6444 -> 93,64; in it 755,37 and 90,6444 -> 90,64; both to the cent.
TEST(Oraculo, DescontoNaBaseDoICMSPelaChaveDaOperacao)
{
    for (const char* chave : {"N", "S"}) {
        oraculo::Pedido p;
        oraculo::Operacao o;
        o.codigo = 2;
        o.icms = 12;
        o.assumeIcms = "N";
        o.icmsDesconto = chave;
        p.operacoes[2] = o;
        p.operacao = 2;
        p.frete = 36;
        p.desconto = 25;
        p.linhas = {Linha("P1", 1, "780.37")};
        const auto r = oraculo::Calcula(p);
        ASSERT_EQ(r.notas.size(), 1u);
        const bool dentro = std::string(chave) == "S";
        Confere(r.notas[0].bci, dentro ? "755.37" : "780.37", std::string("BCI ") + chave);
        Confere(r.notas[0].icms, dentro ? "90.64" : "93.64", std::string("TOTAL_ICMS ") + chave);
        Confere(r.notas[0].total, "791.37", "TOTAL_DOC");
    }
}

// Instalments: 100,00 in three is 33,34 + 33,33 + 33,33; 200,00 in three 66,66 + 66,67 + 66,67 (the first takes
// what the cents left, which may be less).
TEST(Oraculo, ParcelasComOsCentavosNaPrimeira)
{
    const auto a = oraculo::Parcelas(100, 3);
    const auto b = oraculo::Parcelas(200, 3);
    ASSERT_EQ(a.size(), 3u);
    Confere(a[0], "33.34", "100 / 3, first");
    Confere(a[1], "33.33", "100 / 3, second");
    Confere(b[0], "66.66", "200 / 3, first");
    Confere(b[2], "66.67", "200 / 3, third");
}

// The decimal itself: a product of rates stays exact, a division rounds at its last place, a half cent is
// rounded away from zero and noted.
TEST(Oraculo, DecimalExatoNasContas)
{
    EXPECT_EQ((D("41.67") / 100 * 100).Ponto(), "41.67");
    EXPECT_EQ((Dec(20) * 80 / 150).Bruto(), 1066666667);
    bool empate = false;
    EXPECT_EQ(D("0.125").Centavo(&empate).Ponto(), "0.13");
    EXPECT_TRUE(empate);
    EXPECT_EQ(D("-0.125").Centavo().Ponto(), "-0.13");
    EXPECT_EQ(D("1234.5").Virgula(), "1.234,50");
}

} // namespace
