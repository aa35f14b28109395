// Past positions: the count of the day asked for, the movements between it and the moment asked for, the
// consignment and no-stock kinds by flag, the sum over a branch's locations and the consigned position.
#include "BancoDocumentos.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Fixed day on which the scenarios are built, so their results don't depend on the clock; the
// trigger mode case is the exception and uses the current date.
const QDate diaD(2026, 3, 10);

class EstoquePassado : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        // One operation per movement kind. The kind is read as a hexadecimal digit and shifted by
        // 20, so "0" becomes operation 20, "5" becomes 25 and "C" becomes 32.
        for (const char* tipo : {"1", "5", "A", "B", "C", "0"})
            Operacao(QString(tipo).toInt(nullptr, 16) + 20, QString("TIPO_OP = '%1'").arg(tipo));
        Produto("P1");
    }
    // Must keep the same formula as SetUp, or the items would point at operations that were not
    // inserted.
    static int Op(const char* tipo) { return QString(tipo).toInt(nullptr, 16) + 20; }
    double Passado(const QDate& d, const QTime& h = QTime(0, 0), bool consignacao = false, bool semEstoque = false,
                   const QString& local = {})
    {
        return Fiscal().PosicaoEstoquePassadoHora("P1", d, h, consignacao, {}, false, false, semEstoque, false, local);
    }
};

TEST_F(EstoquePassado, ContagemDoDiaEMovimentosAteOMomento)
{
    Balanco("P1", 10, diaD, QTime(15, 0));
    Item("P1", Op("1"), "01", 3, diaD, QTime(9, 0));
    // The day's count is the base even when it was made after the moment asked for, and the exit
    // of 9:00, earlier than the count, is not deducted.
    EXPECT_DOUBLE_EQ(Passado(diaD, QTime(10, 0)), 10);
    EXPECT_DOUBLE_EQ(Passado(diaD), 10);
    EXPECT_DOUBLE_EQ(Passado(diaD.addDays(1)), 10);
    EXPECT_DOUBLE_EQ(Passado(diaD.addDays(-1)), 0);
    Item("P1", Op("5"), "01", 4, diaD, QTime(16, 0));
    Item("P1", Op("1"), "01", 1, diaD.addDays(1), QTime(8, 0));
    EXPECT_DOUBLE_EQ(Passado(diaD, QTime(15, 30)), 10);
    EXPECT_DOUBLE_EQ(Passado(diaD, QTime(23, 59, 59)), 14);
    // A time of midnight takes in the whole day: the exit of 8:00 is included, 10 + 4 - 1 = 13.
    EXPECT_DOUBLE_EQ(Passado(diaD.addDays(1)), 13);
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoquePassado("P1", diaD, false, {}, false, false, false, {}), 14);
}

TEST_F(EstoquePassado, ConsignacaoESemEstoqueSoComSeusIndicadores)
{
    Balanco("P1", 10, diaD, QTime(8, 0));
    Item("P1", Op("A"), "01", 2, diaD, QTime(9, 0));
    Item("P1", Op("C"), "01", 5, diaD, QTime(9, 0));
    EXPECT_DOUBLE_EQ(Passado(diaD), 10);
    // With the consignment flag kind A adds its 2 units, 10 + 2; with the no-stock flag kind C
    // takes its 5, 10 - 5.
    EXPECT_DOUBLE_EQ(Passado(diaD, QTime(0, 0), true), 12);
    EXPECT_DOUBLE_EQ(Passado(diaD, QTime(0, 0), false, true), 5);
}

TEST_F(EstoquePassado, SomaDosLocaisDaFilial)
{
    for (const char* l : {"001", "002", "003"})
        Executa(QString("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('%1', 'L', '01')").arg(l));
    Balanco("P1", 5, diaD, QTime(8, 0), "001");
    Balanco("P1", -2, diaD, QTime(8, 0), "002");
    Balanco("P1", 3, diaD, QTime(8, 0), "003");
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoquePassadoLocalSomatorio("P1", diaD, false, "01", false, false, false, false), 8);
    // One flag differs from the call above. Without it the negative location is left out, 5 + 3 =
    // 8; with it the sum is 5 - 2 + 3 = 6.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoquePassadoLocalSomatorio("P1", diaD, false, "01", false, false, true, false), 6);
}

TEST_F(EstoquePassado, PosicaoConsignada)
{
    Balanco("P1", 10, diaD, QTime(8, 0));
    Item("P1", Op("B"), "01", 7, diaD, QTime(9, 0));
    Item("P1", Op("A"), "01", 2, diaD.addDays(1), QTime(9, 0));
    Item("P1", Op("B"), "01", 9, diaD.addDays(5), QTime(9, 0));   // after the date asked for
    // Both start at -1 so that the checks fail if the call leaves them unwritten.
    double enviado = -1, devolvido = -1;
    // Kind B sends and kind A returns: 7 - 2 = 5. The count of 10 plays no part.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoqueConsignada("P1", diaD.addDays(2), {}, false, false, {}, enviado, devolvido), 5);
    EXPECT_DOUBLE_EQ(enviado, 7);
    EXPECT_DOUBLE_EQ(devolvido, 2);
}

TEST_F(EstoquePassado, ModoTriggerHojeLeAsPosicoesGravadas)
{
    Empresa("PRSALVARPOSICAO = 'S'");
    Balanco("P1", 10, QDate::currentDate(), QTime(0, 1));
    EXPECT_DOUBLE_EQ(Passado(QDate::currentDate()), 0);   // no stored row
    // The true flag before the location makes the call calculate from the count instead of reading
    // the stored position.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoquePassadoHora("P1", QDate::currentDate(), QTime(0, 0), false, {}, false,
                                                        false, false, true, {}), 10);
}

TEST_F(EstoquePassado, LocalPorDataLimite)
{
    Balanco("P1", 6, diaD, QTime(8, 0), "001");
    Item("P1", Op("5"), "01", 2, diaD, QTime(9, 0), "LECODIGO = '001'");
    Item("P1", Op("1"), "01", 1, diaD.addDays(3), QTime(9, 0), "LECODIGO = '001'");
    double saldo = 0, entrada = 0, saida = 0;
    // The limit is midnight of the following day: 6 + 2 = 8, with the exit dated three days after
    // the count outside it.
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProdutoPassado(QDateTime(diaD.addDays(1), QTime(0, 0)), "001", "P1", saldo,
                                                            entrada, saida), 8);
    EXPECT_DOUBLE_EQ(entrada, 2);
    EXPECT_DOUBLE_EQ(saida, 0);
}

} // namespace
