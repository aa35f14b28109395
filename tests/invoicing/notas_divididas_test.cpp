// The money of an order that the invoicing run writes, one invoice or several: the header charges billed once
// over the invoices, the discount counted once, each line's ICMS and substitution bases with its share of the
// freight and its base reduction, the operation's discount switch deciding the document ICMS, and every
// invoice's receivables adding up to its total. Every expected figure is worked out by hand beside its case.
#include "support/DocumentosDoModulo.h"
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The figures of one invoice of the run, read from what was committed.
struct NotaLida {
    double frete = 0, despesas = 0, desconto = 0, totalDesconto = 0, total = 0, bci = 0, icms = 0, baseST = 0,
           st = 0, receber = 0;
};

class NotasDivididas : public fixtures::BancoDoModulo {
protected:
    QStringList Linhas() const override
    {
        QStringList l;
        // plain products like P1 to P3, and two whose ICMS base is 41,67 % of their value
        for (const char* p : {"P4", "P5"})
            l << QString("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, "
                         "PERCENTUAL_ICMS, AIQ_IPI, UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, PCO_VENDA) values ('%1', "
                         "'Produto %1', '1', 'T', 'N', 18, 0, 'UN', 100, 0, 10)")
                     .arg(p);
        for (const char* p : {"R1", "R2"})
            l << QString("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, "
                         "PERCENTUAL_ICMS, ICMS_PARA_REDUCAO, AIQ_IPI, UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, PCO_VENDA) "
                         "values ('%1', 'Reduzido %1', '1', 'T', 'N', 18, 41.67, 0, 'UN', 100, 0, 10)")
                     .arg(p);
        // a sale with substitution tax: own ICMS 18 %, MVA 40 %, ST 18 %, freight in both bases
        l << "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, DESC_NATUREZA, COD_TRIB, ICMS, "
             "ASSUME_ICMS_SN, OFICMSSUBST, OFICMSSUBSTBASE, OFICMSFRETE, OFICMSDESCONTO, OFCUPOMFISCAL, SERVICO, "
             "OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI) values (3, '2', 'VENDA ST', '5403', 'VENDA COM ST', '10', 18, "
             "'S', 18, 40, 'I', 'N', 'N', 'N', 'S', 'N', 'N')";
        // sales to another state at the operation's 12 %, the discount out of (12) or in (13) the ICMS base
        for (const auto& [codigo, desconto] : {std::pair{12, "N"}, std::pair{13, "S"}})
            l << QString("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, DESC_NATUREZA, COD_TRIB, "
                         "ICMS, ASSUME_ICMS_SN, OFICMSSUBST, OFICMSSUBSTBASE, OFICMSFRETE, OFICMSDESCONTO, "
                         "OFCUPOMFISCAL, SERVICO, OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI, PERC_CALC) values (%1, '2', "
                         "'VENDA OUTRO ESTADO', '6102', 'VENDA', '00', 12, 'N', 0, 0, 'N', '%2', 'N', 'N', 'S', 'N', "
                         "'N', 0)")
                     .arg(codigo)
                     .arg(desconto);
        return l;
    }
    void SetUp() override
    {
        fixtures::BancoDoModulo::SetUp();
        if (HasFatalFailure())
            return;
        Empresa("NFE = 'N', NFSE = 'N', NFIMPRESSAO = 'N', CRRELATORIOAPOSNF = 'N'");
    }
    NotaLida Le(const fixtures::NotaGerada& n)
    {
        const QString onde = QString(" from ACEM1401 where DOCUMENTO = %1").arg(n.documento);
        NotaLida l;
        double* campos[] = {&l.frete, &l.despesas, &l.desconto, &l.totalDesconto, &l.total, &l.bci, &l.icms,
                            &l.baseST, &l.st};
        const char* colunas[] = {"FRETE", "DESPESAS", "DESCONTO_GERAL", "MEVALORTOTALDESCONTO", "TOTAL_DOC", "BCI",
                                 "TOTAL_ICMS", "SUBST_TRIB", "ICMS_SUBST"};
        for (size_t i = 0; i < std::size(colunas); ++i)
            *campos[i] = Valor(QString("select coalesce(%1, 0)").arg(colunas[i]) + onde).toDouble();
        l.receber = Valor(QString("select coalesce(sum(VALOR_DOCUMENTO), 0) from ACRC5001 where NUMERO_DOCUMENTO = '%1'")
                              .arg(n.documento, 6, 10, QChar('0')))
                        .toDouble();
        return l;
    }
    // "P1:30" for each line of the invoice, in line order.
    QString LinhasDaNota(const fixtures::NotaGerada& n)
    {
        return Valor(QString("select list(CODIGOPRODUTO || ':' || cast(VALOR_TOTAL_UNIT as numeric(15,2)), ',') from "
                             "(select CODIGOPRODUTO, VALOR_TOTAL_UNIT from ACEM14IT where DOCUMENTO = %1 order by "
                             "SEQUENCIA)")
                         .arg(n.documento))
            .toString();
    }
    // Base, ICMS, ST base and ST of each line of the invoice, in line order, to the cent.
    std::vector<std::vector<double>> ImpostosDasLinhas(const fixtures::NotaGerada& n)
    {
        std::vector<std::vector<double>> r;
        const int linhas = Valor(QString("select count(*) from ACEM14IT where DOCUMENTO = %1").arg(n.documento)).toInt();
        for (int i = 0; i < linhas; ++i) {
            std::vector<double> v;
            for (const char* c : {"MEITBASEICMS", "MEITVALORICMS", "MEITBASESUBST", "MEITVALORSUBST"})
                v.push_back(Valor(QString("select %1 from ACEM14IT where DOCUMENTO = %2 order by SEQUENCIA rows %3 to %3")
                                      .arg(c)
                                      .arg(n.documento)
                                      .arg(i + 1))
                                .toDouble());
            r.push_back(v);
        }
        return r;
    }
};

// ---------------------------------------------------------------- the header charges and the discount

struct NotaEsperada {
    const char* linhas;
    double frete, despesas, desconto, totalDesconto, total;
};

struct CasoCobranca {
    const char* nome;
    const char* empresa;
    std::vector<fixtures::ItemVenda> itens;
    double frete, despesas, desconto;
    std::vector<NotaEsperada> notas;
};

void PrintTo(const CasoCobranca& c, std::ostream* os) { *os << c.nome; }

class CobrancaUnica : public NotasDivididas, public ::testing::WithParamInterface<CasoCobranca> {};

// Each invoice's freight, expenses and discount are its lines' shares of the order's (line total / order
// total), to the cent; the last invoice takes what the cents left, so the invoices together bill the order
// once. The invoice's total discount is its share of the order's discount plus its lines' own discounts.
TEST_P(CobrancaUnica, OsEncargosDoPedidoUmaVezSobreAsNotas)
{
    const CasoCobranca& c = GetParam();
    Empresa(c.empresa);
    fixtures::PedidoVenda p;
    p.itens = c.itens;
    p.frete = c.frete;
    p.despesas = c.despesas;
    p.desconto = c.desconto;
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(size_t(notas.size()), c.notas.size());
    double frete = 0, despesas = 0, desconto = 0;
    for (size_t i = 0; i < c.notas.size(); ++i) {
        const NotaEsperada& e = c.notas[i];
        const NotaLida l = Le(notas[int(i)]);
        const std::string nota = "invoice " + std::to_string(i + 1);
        EXPECT_EQ(LinhasDaNota(notas[int(i)]), e.linhas) << nota;
        EXPECT_NEAR(l.frete, e.frete, 0.001) << nota << " FRETE";
        EXPECT_NEAR(l.despesas, e.despesas, 0.001) << nota << " DESPESAS";
        EXPECT_NEAR(l.desconto, e.desconto, 0.001) << nota << " DESCONTO_GERAL";
        EXPECT_NEAR(l.totalDesconto, e.totalDesconto, 0.001) << nota << " MEVALORTOTALDESCONTO";
        EXPECT_NEAR(l.total, e.total, 0.001) << nota << " TOTAL_DOC";
        EXPECT_NEAR(l.receber, l.total, 0.001) << nota << " receivables";
        frete += l.frete;
        despesas += l.despesas;
        desconto += l.desconto;
    }
    EXPECT_NEAR(frete, c.frete, 0.001) << "the order's freight, once";
    EXPECT_NEAR(despesas, c.despesas, 0.001) << "the order's expenses, once";
    EXPECT_NEAR(desconto, c.desconto, 0.001) << "the order's discount, once";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CobrancaUnica,
    ::testing::Values(
        // 150,00 in five lines, two per invoice; freight 20, expenses 9, discount 15 (10 %).
        // Shares: invoice 1 (80,00): freight 20 x 80/150 = 10,666 -> 10,67; expenses 9 x 80/150 = 4,80;
        // discount 15 x 80/150 = 8,00. Invoice 2 (44,50): 5,933 -> 5,93; 2,67; 4,45. Invoice 3 takes the
        // rest: 20 - 10,67 - 5,93 = 3,40; 9 - 4,80 - 2,67 = 1,53; 15 - 8,00 - 4,45 = 2,55.
        // TOTAL_DOC = lines + freight + expenses - discount: 87,47; 48,65; 27,88 (together 164,00).
        CasoCobranca{"cinco_linhas_tres_notas",
                     "PRODUTOSPORNOTAFISCAL = 2, NFCALCULAPORITEM = 'N'",
                     {{"P1", 3, 10.00}, {"P2", 2, 25.00}, {"P3", 2, 12.25}, {"P4", 1, 20.00}, {"P5", 1, 25.50}},
                     20,
                     9,
                     15,
                     {{"P1:30.00,P2:50.00", 10.67, 4.80, 8.00, 8.00, 87.47},
                      {"P3:24.50,P4:20.00", 5.93, 2.67, 4.45, 4.45, 48.65},
                      {"P5:25.50", 3.40, 1.53, 2.55, 2.55, 27.88}}},
        // Three lines of 10,00, one per invoice, taxes per item; freight 10, expenses 1, discount 2:
        // each share is a third (3,333; 0,333; 0,666), to the cent 3,33; 0,33; 0,67, and the last invoice takes
        // 10 - 6,66 = 3,34; 1 - 0,66 = 0,34; 2 - 1,34 = 0,66. TOTAL_DOC 10 + 3,33 + 0,33 - 0,67 = 12,99 twice,
        // then 10 + 3,34 + 0,34 - 0,66 = 13,02 (together 39,00).
        CasoCobranca{"tres_tercos_por_item",
                     "PRODUTOSPORNOTAFISCAL = 1, NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'I'",
                     {{"P1", 1, 10.00}, {"P2", 1, 10.00}, {"P3", 1, 10.00}},
                     10,
                     1,
                     2,
                     {{"P1:10.00", 3.33, 0.33, 0.67, 0.67, 12.99},
                      {"P2:10.00", 3.33, 0.33, 0.67, 0.67, 12.99},
                      {"P3:10.00", 3.34, 0.34, 0.66, 0.66, 13.02}}},
        // Lines with discounts of their own, one per invoice: P1 2 x 50,00 at 10 % = 90,00 (own discount 10,00),
        // P2 10,00, P3 2 x 10,00 at 10 % = 18,00 (own 2,00); order 118,00 with discount 11,80 (10 %): shares
        // 9,00; 1,00; 1,80. MEVALORTOTALDESCONTO = share + own: 19,00; 1,00; 3,80.
        // TOTAL_DOC 90 - 9 = 81,00; 10 - 1 = 9,00; 18 - 1,80 = 16,20.
        CasoCobranca{"desconto_do_item",
                     "PRODUTOSPORNOTAFISCAL = 1, NFCALCULAPORITEM = 'N'",
                     {{"P1", 2, 50.00, 10}, {"P2", 1, 10.00}, {"P3", 2, 10.00, 10}},
                     0,
                     0,
                     11.80,
                     {{"P1:90.00", 0, 0, 9.00, 19.00, 81.00},
                      {"P2:10.00", 0, 0, 1.00, 1.00, 9.00},
                      {"P3:18.00", 0, 0, 1.80, 3.80, 16.20}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- substitution tax with freight

struct NotaST {
    const char* linhas;
    double frete, bci, icms, baseST, st, total;
};

struct CasoST {
    const char* nome;
    int porNota;   // PRODUTOSPORNOTAFISCAL
    std::vector<NotaST> notas;
};

void PrintTo(const CasoST& c, std::ostream* os) { *os << c.nome; }

class SubstituicaoComFrete : public NotasDivididas, public ::testing::WithParamInterface<CasoST> {};

// Operation 3 (ICMS 18 %, MVA 40 %, ST 18 %, freight in the ICMS and the substitution bases), taxes per item,
// two lines of 10 x 10,00 and freight 20,00. Each line's share of the freight is 20 x 100/200 = 10,00, so its
// base is 110,00, its ICMS 110 x 18 % = 19,80, its ST base 110 x 1,40 = 154,00 and its ST
// 154 x 18 % - 19,80 = 27,72 - 19,80 = 7,92, whichever invoice it is on; every invoice's receivables are split
// from its final total.
TEST_P(SubstituicaoComFrete, CadaLinhaComSuaParteDoFreteNasBases)
{
    const CasoST& c = GetParam();
    Empresa(QString("PRODUTOSPORNOTAFISCAL = %1, NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'I'").arg(c.porNota));
    fixtures::PedidoVenda p;
    p.operacao = "3";
    p.frete = 20;
    p.itens = {{"P1", 10, 10.00}, {"P2", 10, 10.00}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(size_t(notas.size()), c.notas.size());
    for (size_t i = 0; i < c.notas.size(); ++i) {
        const NotaST& e = c.notas[i];
        const std::string nota = "invoice " + std::to_string(i + 1);
        EXPECT_EQ(LinhasDaNota(notas[int(i)]), e.linhas) << nota;
        for (const auto& linha : ImpostosDasLinhas(notas[int(i)])) {
            ASSERT_EQ(linha.size(), 4u);
            EXPECT_NEAR(linha[0], 110.00, 0.001) << nota << " MEITBASEICMS";
            EXPECT_NEAR(linha[1], 19.80, 0.001) << nota << " MEITVALORICMS";
            EXPECT_NEAR(linha[2], 154.00, 0.001) << nota << " MEITBASESUBST";
            EXPECT_NEAR(linha[3], 7.92, 0.001) << nota << " MEITVALORSUBST";
        }
        const NotaLida l = Le(notas[int(i)]);
        EXPECT_NEAR(l.frete, e.frete, 0.001) << nota << " FRETE";
        EXPECT_NEAR(l.bci, e.bci, 0.001) << nota << " BCI";
        EXPECT_NEAR(l.icms, e.icms, 0.001) << nota << " TOTAL_ICMS";
        EXPECT_NEAR(l.baseST, e.baseST, 0.001) << nota << " SUBST_TRIB";
        EXPECT_NEAR(l.st, e.st, 0.001) << nota << " ICMS_SUBST";
        EXPECT_NEAR(l.total, e.total, 0.001) << nota << " TOTAL_DOC";
        EXPECT_NEAR(l.receber, e.total, 0.001) << nota << " receivables";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SubstituicaoComFrete,
    ::testing::Values(
        // One invoice: BCI 220,00, ICMS 39,60, ST base 308,00, ST 15,84; TOTAL_DOC 200 + 20 + 15,84 = 235,84.
        CasoST{"uma_nota", 2, {{"P1:100.00,P2:100.00", 20.00, 220.00, 39.60, 308.00, 15.84, 235.84}}},
        // One line per invoice, each with half the freight (10,00): BCI 110,00, ICMS 19,80, ST base 154,00,
        // ST 7,92; TOTAL_DOC 100 + 10 + 7,92 = 117,92 each.
        CasoST{"uma_linha_por_nota",
               1,
               {{"P1:100.00", 10.00, 110.00, 19.80, 154.00, 7.92, 117.92},
                {"P2:100.00", 10.00, 110.00, 19.80, 154.00, 7.92, 117.92}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- base reduction

struct CasoReducao {
    const char* nome;
    const char* empresa;
};

void PrintTo(const CasoReducao& c, std::ostream* os) { *os << c.nome; }

class ReducaoDeBase : public NotasDivididas, public ::testing::WithParamInterface<CasoReducao> {};

// Products whose ICMS base is 41,67 % of their value, 10 x 10,00 each, one per invoice: each line's base is
// 100 x 41,67 % = 41,67 and its ICMS 41,67 x 18 % = 7,5006 -> 7,50; each invoice declares that base and value,
// to the cent, and totals 100,00 (no freight, no discount, the ICMS is not added to the total).
TEST_P(ReducaoDeBase, CadaNotaComABaseReduzidaESeuICMS)
{
    Empresa(QString("PRODUTOSPORNOTAFISCAL = 1, ") + GetParam().empresa);
    fixtures::PedidoVenda p;
    p.itens = {{"R1", 10, 10.00}, {"R2", 10, 10.00}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), 2);
    for (int i = 0; i < notas.size(); ++i) {
        const std::string nota = "invoice " + std::to_string(i + 1);
        const auto linhas = ImpostosDasLinhas(notas[i]);
        ASSERT_EQ(linhas.size(), 1u) << nota;
        EXPECT_NEAR(linhas[0][0], 41.67, 0.001) << nota << " MEITBASEICMS";
        EXPECT_NEAR(linhas[0][1], 7.50, 0.001) << nota << " MEITVALORICMS";
        const NotaLida l = Le(notas[i]);
        EXPECT_NEAR(l.bci, 41.67, 0.001) << nota << " BCI";
        EXPECT_NEAR(l.icms, 7.50, 0.001) << nota << " TOTAL_ICMS";
        EXPECT_DOUBLE_EQ(l.icms, 7.50) << nota << " TOTAL_ICMS to the cent";
        EXPECT_NEAR(l.total, 100.00, 0.001) << nota << " TOTAL_DOC";
        EXPECT_NEAR(l.receber, 100.00, 0.001) << nota << " receivables";
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ReducaoDeBase,
                         ::testing::Values(CasoReducao{"por_documento", "NFCALCULAPORITEM = 'N'"},
                                           CasoReducao{"por_item", "NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = null"},
                                           CasoReducao{"por_item_outros",
                                                       "NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'I'"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the discount in the document ICMS

struct CasoDescontoICMS {
    const char* nome;
    const char* operacao;
    double bci, icms;
};

void PrintTo(const CasoDescontoICMS& c, std::ostream* os) { *os << c.nome; }

class DescontoNoICMS : public NotasDivididas, public ::testing::WithParamInterface<CasoDescontoICMS> {};

// Taxes per document, an operation at 12 % that does not assume the product's ICMS, freight kept out of the
// ICMS base: an order of 780,37 with discount 25,00 and freight 36,00 (total 780,37 + 36 - 25 = 791,37). The
// operation's discount switch alone decides whether the discount lowers the base; the invoice has one base and
// one value, to the cent, and its receivables add up to its total.
TEST_P(DescontoNoICMS, AChaveDaOperacaoDecideUmaBaseEUmValor)
{
    const CasoDescontoICMS& c = GetParam();
    Empresa("PRODUTOSPORNOTAFISCAL = 19, NFCALCULAPORITEM = 'N'");
    fixtures::PedidoVenda p;
    p.operacao = c.operacao;
    p.frete = 36;
    p.desconto = 25;
    p.itens = {{"P1", 1, 780.37}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), 1);
    const NotaLida l = Le(notas[0]);
    EXPECT_DOUBLE_EQ(l.bci, c.bci) << "BCI";
    EXPECT_DOUBLE_EQ(l.icms, c.icms) << "TOTAL_ICMS";
    EXPECT_NEAR(l.total, 791.37, 0.001) << "TOTAL_DOC";
    EXPECT_NEAR(l.receber, 791.37, 0.001) << "receivables";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescontoNoICMS,
    ::testing::Values(
        // OFICMSDESCONTO "N": base 780,37, ICMS 780,37 x 12 % = 93,6444 -> 93,64.
        CasoDescontoICMS{"desconto_fora_da_base", "12", 780.37, 93.64},
        // OFICMSDESCONTO "S": base 780,37 - 25 = 755,37, ICMS 755,37 x 12 % = 90,6444 -> 90,64.
        CasoDescontoICMS{"desconto_na_base", "13", 755.37, 90.64}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
