// The situation list by kind, the customers' discount bands and the holidays added for a period.
#include "BancoParceiros.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Inserts rows straight into the tables, calls the list and agenda methods of the object P()
// returns, and checks counts, returned values and stored rows. The fixture adds nothing to
// BancoParceiros; the cases use its SQL helpers and prepare their own rows.
class Listas : public BancoParceiros {};

TEST_F(Listas, SituacoesDoTipo)
{
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID) values (1, 'ABERTO', 'F')");
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID) values (2, 'BLOQUEADO', 'L')");
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID) values (3, 'FECHADO', 'F')");
    P().AbreSituacao("L");
    ASSERT_EQ(P().tbSituacaoPV.RecordCount(), 1);
    EXPECT_EQ(P().tbSituacaoPV.FieldByName("ASDESCRICAO").AsString(), "BLOQUEADO");
    P().AbreSituacao("F");
    EXPECT_EQ(P().tbSituacaoPV.RecordCount(), 2);
}

TEST_F(Listas, FaixasDistintasDosClientes)
{
    GravaCliente("00001", "A", "CLFAIXAVENDA", "'OURO'");
    GravaCliente("00002", "B", "CLFAIXAVENDA", "'OURO'");
    GravaCliente("00003", "C", "CLFAIXAVENDA", "'PRATA'");
    // D has no band and OURO is on two customers, so the expected list proves that null is left
    // out and repeats are merged.
    GravaCliente("00004", "D");
    EXPECT_EQ(P().ClienteListaFaixaCadastrada(), (QStringList{"OURO", "PRATA"}));
}

TEST_F(Listas, FeriadosDeFimDeSemanaSemRepetir)
{
    // 1 to 14 June 2024: Saturdays 1 and 8, Sundays 2 and 9
    EXPECT_EQ(P().AgendaInserirSabadoDomingo(QDate(2024, 6, 1), QDate(2024, 6, 14), true, true), 4);
    // The first call already stored these weekend dates, so asking again adds nothing and returns
    // 0.
    EXPECT_EQ(P().AgendaInserirSabadoDomingo(QDate(2024, 6, 1), QDate(2024, 6, 14), true, false), 0);
    EXPECT_EQ(P().AgendaInserirDias(QDate(2024, 6, 3), QDate(2024, 6, 4)), 2);
    // Four weekend days plus 3 and 4 June make 6, so the second call left no duplicates.
    EXPECT_EQ(Conta("AUGC3301", "where AGID = 'F'"), 6);
    EXPECT_EQ(Valor("select AGDIASEMANA from AUGC3301 where AGDATA = '2024-06-02'").toString(), "1");
}

} // namespace
