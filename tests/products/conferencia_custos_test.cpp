// The average cost held against hand computations: the general average by location and the last two costs.
#include "BancoCustos.h"
#include "products/dmCustos.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_custos {

// Checks the average cost as value divided by quantity over the entries, in general and for one
// location, and then the last two costs known before a given moment. The tests write movements
// with their date and time, and the cost routines read them back from the tables. When the history
// has too few rows, the opening cost of the product or of the location takes the free place.
const QDate kD0(2026, 3, 1), kD1(2026, 3, 5), kD2(2026, 3, 10);

class ConfCustos : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        Empresa("PRSALVARPOSICAO = 'N', UGESPECIFICOEMPRESA = 0");
        Operacao(5, "5");
        Operacao(99, "0");
        Produto("P1");
    }
    // Fixes the product and asks by default as of kD2 at 10:00, after the 9:00 entries of that
    // day, so they are included.
    double Medio(double qtd, double valor, bool semEntrada, bool geral, const QString& local, bool peps, double extra,
                 bool considerado, double custoConsiderado, const QDate& data = kD2, const QTime& hora = QTime(10, 0))
    {
        return C().RetornaCustoMedioProduto("P1", data, qtd, valor, semEntrada, geral, local, peps, extra,
                                            considerado, custoConsiderado, hora, "01");
    }
};

TEST_F(ConfCustos, MediaGeralDasEntradas)
{
    Documento(1, 5);
    Item(1, 5, "P1", 10, 100, kD1, QTime(9, 0), "LECODIGO = 'L01'");
    Item(1, 5, "P1", 5, 80, kD2, QTime(9, 0), "LECODIGO = 'L02'");
    Item(1, 5, "P1", 7, 700, kD2, QTime(9, 0), "BAIXA = 'C'");   // cancelled
    // (100 + 80) / (10 + 5) = 12. Counting the cancelled row would give 880 / 22 = 40.
    EXPECT_NEAR(Medio(0, 0, false, true, "", false, 0, false, 0), 180.0 / 15, 1e-9);
    EXPECT_NEAR(Medio(0, 0, false, true, "L01", false, 0, false, 0), 10, 1e-9);
}

TEST_F(ConfCustos, UltimosDoisCustos)
{
    Operacao(6, "5", "S");
    Operacao(7, "5", "N");   // kept out of the history
    // The product opens at 3.5 and the location at 4.5, so the result tells which of the two was
    // used.
    Executa("update ACEC1101 set PRCUSTOMEDIOCONVERSAO = 3.5 where CODIGO = 'P1'");
    Local("L01", "01");
    Posicao("P1", "L01", 0);
    Executa("update ACEC11PO set POCUSTOMEDIOCONVERSAO = 4.5 where PRCODIGO = 'P1' and LECODIGO = 'L01'");
    Documento(2, 6);
    Item(2, 6, "P1", 1, 6, kD1, QTime(9, 0), "MEITCUSTOMEDIO = 6, MEITCUSTOCONSIDERADO = 6.1, LECODIGO = 'L01'");
    Documento(3, 7);
    Item(3, 7, "P1", 1, 9, kD1, QTime(9, 30), "MEITCUSTOMEDIO = 9, MEITCUSTOCONSIDERADO = 9.1");
    // Starting at -1, a value no case expects, shows that the routine really writes each result.
    double u = -1, p = -1, uc = -1, pc = -1;
    // one history row: the previous is the opening cost
    RetornaUltimos2CustosMedioProduto("P1", "", "", kD2, QTime(0, 0), u, p, uc, pc);
    EXPECT_DOUBLE_EQ(u, 6);
    EXPECT_DOUBLE_EQ(uc, 6.1);
    EXPECT_DOUBLE_EQ(p, 3.5);
    EXPECT_DOUBLE_EQ(pc, 0);
    // the location's opening cost
    RetornaUltimos2CustosMedioProduto("P1", "", "L01", kD2, QTime(0, 0), u, p, uc, pc);
    EXPECT_DOUBLE_EQ(p, 4.5);
    // before the row: nothing but the opening cost
    RetornaUltimos2CustosMedioProduto("P1", "", "", kD1, QTime(9, 0), u, p, uc, pc);
    // The moment asked is exactly that of the row, which is therefore not counted: the opening
    // cost becomes the last one and no previous cost remains.
    EXPECT_DOUBLE_EQ(u, 3.5);
    EXPECT_DOUBLE_EQ(p, 0);
}

} // namespace conferencia_custos
