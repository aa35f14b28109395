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

} // namespace
