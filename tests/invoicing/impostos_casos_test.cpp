// Figures of the invoices a run writes, case by case against a hand computation written beside each case:
// the charges an invoice takes of its order, its taxes by the operation's switches, and the totals and
// receivables that follow from them.
#include "support/DocumentosDoModulo.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

class ImpostosCasos : public fixtures::BancoDoModulo {
protected:
    void SetUp() override
    {
        fixtures::BancoDoModulo::SetUp();
        if (HasFatalFailure())
            return;
        Empresa("PRODUTOSPORNOTAFISCAL = 2, NFE = 'N', NFSE = 'N', NFIMPRESSAO = 'N', CRRELATORIOAPOSNF = 'N'");
    }
    double Cabecalho(const fixtures::NotaGerada& n, const char* coluna)
    {
        return Valor(QString("select %1 from ACEM1401 where DOCUMENTO = %2 and SERIE_DOC = '%3'")
                         .arg(coluna)
                         .arg(n.documento)
                         .arg(n.serie))
            .toDouble();
    }
    double Linhas(const fixtures::NotaGerada& n, const char* expressao)
    {
        return Valor(QString("select coalesce(sum(%1), 0) from ACEM14IT where DOCUMENTO = %2 and SERIE = '%3'")
                         .arg(expressao)
                         .arg(n.documento)
                         .arg(n.serie))
            .toDouble();
    }
    double Receber(const fixtures::NotaGerada& n)
    {
        return Valor(QString("select coalesce(sum(VALOR_DOCUMENTO), 0) from ACRC5001 where NUMERO_DOCUMENTO = '%1'")
                         .arg(n.documento, 6, 10, QChar('0')))
            .toDouble();
    }
};

// ---------------------------------------------------------------- the charges an invoice takes
// Two products per invoice: the order's freight, expenses and discount are shared by the lines' values, each
// invoice's part to the cent as its header stores it (half away from zero, once), the last invoice taking
// what is left of the whole.
struct CasoEncargos {
    const char* nome;
    std::vector<double> valores;   // one unit of P1, P2, P3 at these prices
    double frete, despesas, desconto;
    std::vector<double> fretes, totais;   // per invoice
};

class EncargosDaNota : public ImpostosCasos, public ::testing::WithParamInterface<CasoEncargos> {};

TEST_P(EncargosDaNota, ParteDeCadaNotaAoCentavo)
{
    const CasoEncargos& c = GetParam();
    Empresa("NFCALCULAPORITEM = 'N'");
    fixtures::PedidoVenda p;
    p.frete = c.frete;
    p.despesas = c.despesas;
    p.desconto = c.desconto;
    const char* produtos[] = {"P1", "P2", "P3"};
    for (size_t i = 0; i < c.valores.size(); ++i)
        p.itens.push_back({produtos[i], 1, c.valores[i]});
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), c.fretes.size());
    for (int i = 0; i < notas.size(); ++i) {
        SCOPED_TRACE("invoice " + std::to_string(i + 1));
        // the three charges are shared alike in these cases
        EXPECT_NEAR(Cabecalho(notas[i], "FRETE"), c.fretes[i], 0.001);
        EXPECT_NEAR(Cabecalho(notas[i], "DESPESAS"), c.despesas == 0 ? 0 : c.fretes[i] * c.despesas / c.frete, 0.001);
        EXPECT_NEAR(Cabecalho(notas[i], "DESCONTO_GERAL"), c.desconto == 0 ? 0 : c.fretes[i] * c.desconto / c.frete,
                    0.001);
        EXPECT_NEAR(Cabecalho(notas[i], "TOTAL_DOC"), c.totais[i], 0.001);
        EXPECT_NEAR(Receber(notas[i]), c.totais[i], 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EncargosDaNota,
    ::testing::Values(
        // lines 51,00 and 50,00 of 101,00: 1,00 x 51 / 101 = 0,50495... -> 0,50 (through four places first it
        // would be 0,5050 -> 0,51); the last invoice 1,00 - 0,50 = 0,50.
        // totals 51,00 + 0,50 + 0,50 - 0,50 = 51,50 and 50,00 + 0,50 + 0,50 - 0,50 = 50,50
        CasoEncargos{"meio_centavo_abaixo", {30.00, 21.00, 50.00}, 1.00, 1.00, 1.00, {0.50, 0.50}, {51.50, 50.50}},
        // lines 53,00 and 48,00 of 101,00: 1,21 x 53 / 101 = 0,634950... -> 0,63; the last 1,21 - 0,63 = 0,58;
        // totals 53,00 + 0,63 = 53,63 and 48,00 + 0,58 = 48,58
        CasoEncargos{"frete_so", {23.00, 30.00, 48.00}, 1.21, 0, 0, {0.63, 0.58}, {53.63, 48.58}},
        // lines 30,00 and 10,00 of 40,00: freight 12,00 -> 9,00 and 3,00, expenses 4,00 -> 3,00 and 1,00,
        // discount 2,00 -> 1,50 and 0,50; totals 30 + 9 + 3 - 1,50 = 40,50 and 10 + 3 + 1 - 0,50 = 13,50
        CasoEncargos{"exatos", {20.00, 10.00, 10.00}, 12.00, 4.00, 2.00, {9.00, 3.00}, {40.50, 13.50}}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- services beside products
// One product (10 x 10,00) and one service (1 x 100,00) on one invoice, taxes by the item's operation, the
// run's lines re-posted with the invoice or not. The operation charges PIS 1,65 % and COFINS 7,60 %
// (computed, not withheld) on products only (OFSRVPIS, OFSRVCOFINS "N") and ICMS 18 %: the service bears no
// PIS, COFINS, ICMS, ST or DIFAL, neither in the run nor after the re-post.
struct CasoServico {
    const char* nome;
    const char* outros;     // NFCALCULAPORITEMOUTROS: "I" re-posts every line with the invoice
    const char* operacao;   // more of the operation's switches
    double frete;
    double baseProduto, icmsProduto;
};

class ServicoNaNota : public ImpostosCasos, public ::testing::WithParamInterface<CasoServico> {};

TEST_P(ServicoNaNota, SemPISCOFINSNemICMSNoServico)
{
    const CasoServico& c = GetParam();
    Empresa(QString("NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = '%1'").arg(c.outros));
    Executa("update AFVC0901 set OFCALCPIS = 'D', OFPIS = 1.65, OFSRVPIS = 'N', OFCALCCOFINS = 'D', OFCOFINS = 7.6, "
            "OFSRVCOFINS = 'N', OFCALCPISBASE = 'T', OFCALCCOFINSBASE = 'T'" + QString(c.operacao) + " where COD_OP = 2");
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'P3'");
    fixtures::PedidoVenda p;
    p.frete = c.frete;
    p.itens = {{"P1", 10, 10.00}, {"P3", 1, 100.00}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), 1);
    struct Linha {
        const char* produto;
        double pis, cofins, base, icms;
    };
    double impostos = 0;
    for (const Linha& l : {Linha{"P1", 1.65, 7.60, c.baseProduto, c.icmsProduto}, Linha{"P3", 0, 0, 0, 0}}) {
        SCOPED_TRACE(l.produto);
        const auto coluna = [&](const char* col) {
            return Valor(QString("select coalesce(%1, 0) from ACEM14IT where DOCUMENTO = %2 and CODIGOPRODUTO = '%3'")
                             .arg(col)
                             .arg(notas[0].documento)
                             .arg(l.produto))
                .toDouble();
        };
        // 100,00 x 1,65 % and 100,00 x 7,60 %
        EXPECT_NEAR(coluna("MEITPIS"), l.pis, 0.001);
        EXPECT_NEAR(coluna("MEITCOFINS"), l.cofins, 0.001);
        EXPECT_NEAR(coluna("MEITBASEICMS"), l.base, 0.001);
        EXPECT_NEAR(coluna("MEITVALORICMS"), l.icms, 0.001);
        if (QString(l.produto) == "P3") {
            EXPECT_NEAR(coluna("MEITBASESUBST"), 0, 0.001);
            EXPECT_NEAR(coluna("MEITVALORSUBST"), 0, 0.001);
            EXPECT_NEAR(coluna("MEITVALORICMSUFDEST"), 0, 0.001);
            EXPECT_NEAR(coluna("MEITBASEICMSUFDEST"), 0, 0.001);
        }
        impostos += coluna("MEITVALORSUBST") + coluna("TOTAL_IPI_ITEM");
    }
    EXPECT_NEAR(Cabecalho(notas[0], "TOTAL_ICMS"), c.icmsProduto, 0.001);
    EXPECT_NEAR(Cabecalho(notas[0], "BCI"), c.baseProduto, 0.001);
    // the lines, the freight and what the lines add
    EXPECT_NEAR(Cabecalho(notas[0], "TOTAL_DOC"), 200 + c.frete + impostos, 0.001);
    EXPECT_NEAR(Receber(notas[0]), Cabecalho(notas[0], "TOTAL_DOC"), 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ServicoNaNota,
    ::testing::Values(
        // the product's base is its own 100,00, ICMS 18 % of it
        CasoServico{"linhas_da_geracao", "N", "", 0, 100.00, 18.00},
        CasoServico{"linhas_repostas", "I", "", 0, 100.00, 18.00},
        // freight 10,00 in the ICMS and ST bases ("I"), ST 18 % on a margin of 40 %, DIFAL on two bases: the
        // product's base is 100,00 + its share 10 x 100 / 200 = 105,00, ICMS 18,90; the service's share of the
        // freight stays out of every ICMS base
        CasoServico{"substituicao_e_difal_repostas", "I",
                    ", OFICMSSUBST = 18, OFICMSSUBSTBASE = 40, OFICMSFRETE = 'I', COD_TRIB = '10', "
                    "OFCALCULARDIFAL = 1, OFTIPOCALCBASEDIFAL = 7, OFICMSALIQINTDEST = 18",
                    10, 105.00, 18.90}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- DIFAL on every invoice of a split
// Three products of 100,00, two per invoice, to a final consumer in MG who pays no ICMS (the company in SP),
// taxes by the item's operation: ICMS 18 %, the destination's internal rate 20 %, one base. Each line's
// DIFAL is 100,00 x 20 % - 18,00 = 2,00 (the destination takes all of it from 2019 on). Shared between the
// states, it stays in the destination's columns; not shared, it moves into the line's substitution, and so
// into the total.
struct CasoDifal {
    const char* nome;
    int partilha;   // OFCALCULARPARTILHA
    std::vector<double> difal, substituicao, totais;   // per invoice
};

class DifalDaNota : public ImpostosCasos, public ::testing::WithParamInterface<CasoDifal> {};

TEST_P(DifalDaNota, CadaNotaComODeSuasLinhas)
{
    const CasoDifal& c = GetParam();
    Empresa("NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'I'");
    Executa("update AUGC0301 set ESTADO = 'MG', CLIE = 'NÃO CONTRIBUINTE'");
    Executa("update EA set ESTADO = 'SP'");
    Executa(QString("update AFVC0901 set OFCALCULARDIFAL = 1, OFCALCULARPARTILHA = %1, OFICMSALIQINTDEST = 20, "
                    "OFTIPOCALCBASEDIFAL = 1 where COD_OP = 2")
                .arg(c.partilha));
    fixtures::PedidoVenda p;
    p.itens = {{"P1", 1, 100.00}, {"P2", 1, 100.00}, {"P3", 1, 100.00}};
    const QString numero = fixtures::GravaPedido(p);
    Executa("update AVEC8501 set VECONSUMIDORFINAL = 'S' where NUMERO_PEDIDO = '" + numero + "'");
    const auto notas = fixtures::FaturaPedido(numero);
    ASSERT_EQ(notas.size(), 2);
    for (int i = 0; i < notas.size(); ++i) {
        SCOPED_TRACE("invoice " + std::to_string(i + 1));
        EXPECT_NEAR(Cabecalho(notas[i], "coalesce(MEVALORICMSUFDEST, 0)"), c.difal[i], 0.001);
        EXPECT_NEAR(Cabecalho(notas[i], "coalesce(MEBASEICMSUFDEST, 0)"), c.difal[i] / 2 * 100, 0.001);
        EXPECT_NEAR(Cabecalho(notas[i], "coalesce(MEVALORICMSUFREMET, 0)"), 0, 0.001);
        EXPECT_NEAR(Linhas(notas[i], "MEITVALORICMSUFDEST"), c.difal[i], 0.001);
        EXPECT_NEAR(Cabecalho(notas[i], "coalesce(ICMS_SUBST, 0)"), c.substituicao[i], 0.001);
        EXPECT_NEAR(Linhas(notas[i], "MEITVALORSUBST"), c.substituicao[i], 0.001);
        EXPECT_NEAR(Cabecalho(notas[i], "TOTAL_DOC"), c.totais[i], 0.001);
        EXPECT_NEAR(Receber(notas[i]), c.totais[i], 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DifalDaNota,
    ::testing::Values(
        // two lines and one: 4,00 and 2,00 to the destination, totals 200,00 and 100,00
        CasoDifal{"partilhado", 1, {4.00, 2.00}, {0, 0}, {200.00, 100.00}},
        // the same amounts as substitution: totals 200 + 4 and 100 + 2
        CasoDifal{"na_substituicao", 0, {0, 0}, {4.00, 2.00}, {204.00, 102.00}}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the invoice's total by document
// Taxes by the document's operation (NFCALCULAPORITEM "N"): the re-post of the invoice sums its stored lines,
// adds the freight and expenses and takes off the discount, then the operation's additions in their order
// (contributions, IPI, substitution), and rounds the total once, to the cent, as the run's close does; the
// receivables are split from that total.
struct CasoPorDocumento {
    const char* nome;
    const char* operacao;   // the operation's switches
    double frete, despesas, desconto;
    double ipiP2;           // P2's IPI %
    std::vector<std::pair<const char*, double>> cabecalho;
};

class TotalPorDocumento : public ImpostosCasos, public ::testing::WithParamInterface<CasoPorDocumento> {};

TEST_P(TotalPorDocumento, SomaDasLinhasEAcrescimosAoCentavo)
{
    const CasoPorDocumento& c = GetParam();
    Empresa("NFCALCULAPORITEM = 'N', NFCALCULAPORITEMOUTROS = 'N'");
    Executa(QString("update AFVC0901 set %1 where COD_OP = 2").arg(c.operacao));
    fixtures::PedidoVenda p;
    p.frete = c.frete;
    p.despesas = c.despesas;
    p.desconto = c.desconto;
    p.itens = {{"P1", 1, 100.00}, {"P2", 1, 100.00, 0, {"IPI"}, {c.ipiP2}}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), 1);
    for (const auto& [coluna, valor] : c.cabecalho)
        EXPECT_NEAR(Cabecalho(notas[0], coluna), valor, 0.000001) << coluna;
    EXPECT_NEAR(Receber(notas[0]), Cabecalho(notas[0], "TOTAL_DOC"), 0.000001);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalPorDocumento,
    ::testing::Values(
        // lines 200,00 + freight 15,55 + expenses 2,22 - discount 1,11 = 216,66; PIS 0,65 % and COFINS 3 % of it
        // withheld: 1,408290 and 6,4998; IPI 10 % of P2 = 10,00: 216,66 - 1,40829 - 6,4998 + 10 = 218,75191 ->
        // 218,75
        CasoPorDocumento{"contribuicoes_retidas",
                         "OFCALCPIS = 'S', OFPIS = 0.65, OFSRVPIS = 'N', OFCALCCOFINS = 'S', OFCOFINS = 3, "
                         "OFSRVCOFINS = 'N'",
                         15.55, 2.22, 1.11, 10,
                         {{"TOTAL_DOC", 218.75}, {"MEVALORPIS", 1.41}, {"MEVALORCOFINS", 6.50}, {"TOTAL_IPI", 10.00}}},
        // ICMS 18 %, freight 20,00 in the ICMS base and in the substitution ("I"), ST 18 % on a margin of 40 %:
        // base 200 + 20 = 220,00, ICMS 36,00 + 3,60 = 39,60; ST base 220 x 1,4 = 308,00, ST 308 x 18 % - 39,60
        // = 15,84; total 220 + 15,84 = 235,84
        CasoPorDocumento{"substituicao_com_frete",
                         "OFICMSSUBST = 18, OFICMSSUBSTBASE = 40, OFICMSFRETE = 'I'", 20, 0, 0, 0,
                         {{"BCI", 220.00}, {"TOTAL_ICMS", 39.60}, {"SUBST_TRIB", 308.00}, {"ICMS_SUBST", 15.84},
                          {"TOTAL_DOC", 235.84}}},
        // freight in the substitution only ("A"): ICMS base 200,00, ICMS 36,00; ST base (200 + 20) x 1,4 =
        // 308,00, ST 55,44 - 36,00 = 19,44; total 220 + 19,44 = 239,44
        CasoPorDocumento{"frete_so_na_substituicao",
                         "OFICMSSUBST = 18, OFICMSSUBSTBASE = 40, OFICMSFRETE = 'A'", 20, 0, 0, 0,
                         {{"BCI", 200.00}, {"TOTAL_ICMS", 36.00}, {"SUBST_TRIB", 308.00}, {"ICMS_SUBST", 19.44},
                          {"TOTAL_DOC", 239.44}}},
        // the IPI in the ICMS base (BASE_CALC_IPI "S"): P1's line base 100,00, ICMS 18,00; P2's 100 + 10,00 IPI =
        // 110,00, ICMS 19,80; the header sums its lines: BCI 210,00, ICMS 37,80 (the lines' values at their rates
        // would give 200,00 and 36,00); total 200 + 10 = 210,00
        CasoPorDocumento{"ipi_na_base_das_linhas", "BASE_CALC_IPI = 'S'", 0, 0, 0, 10,
                         {{"BCI", 210.00}, {"TOTAL_ICMS", 37.80}, {"TOTAL_IPI", 10.00}, {"TOTAL_DOC", 210.00}}}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
