// The latest stock count of a product (per location, overall, up to a date) and the movements after it, through
// the procedures on a new database of each dialect; the figures are worked out beside the rows.
#include "BancoEsquema.h"
#include "schema/catalogue/balanco.h"
#include "schema/catalogue/estoque_local.h"
#include <QString>
#include <string>

namespace teste {

class BalancoProcedimentos : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        schema::CriarSTP(e());
        schema::CriarSTPBalancoGeral(e());
        // operations by kind: 5, A entries; 1, 2 exits; 0 and C neither
        for (const char* k : {"5", "A", "1", "2", "0", "C"})
            copia->Exec(QString("insert into AFVC0901 (COD_OP, TIPO_OP) values (%1, '%2')").arg(Operacao(k)).arg(k));
    }
    // The operation of a kind: 9100 plus the kind read as a hexadecimal digit (A 10, C 12).
    static int Operacao(const QString& tipo) { return 9100 + tipo.toInt(nullptr, 16); }
    // An item of product P1 of a series and an operation kind; `local` "null" for none.
    void Item(const QString& serie, const QString& local, const QString& dataHora, double quantidade,
              const QString& tipo = "5", const QString& baixa = "'S'")
    {
        ++documento;
        copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                            "LECODIGO, DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, BAIXA) values (%1, '00001', %2, '%3', "
                            "'01', 1, 'P1', %4, '%5', '%6', %7, %8)")
                        .arg(documento)
                        .arg(Operacao(tipo))
                        .arg(serie, local, dataHora.left(10), dataHora)
                        .arg(quantidade)
                        .arg(baixa));
    }
    // "quantity day hour" of a count's answer ("- - -" none).
    QString Contagem(const QString& sql)
    {
        return Linhas("select QUANTIDADE, extract(day from DATABALANCO), extract(hour from HORABALANCO) from " + sql);
    }
    int documento = 0;
};

TEST_P(BalancoProcedimentos, UltimaContagemPorLocalGeralEAteUmaData)
{
    Item("AC", "'001'", "2024-03-01 10:00", 10);
    Item("AC", "'001'", "2024-03-05 08:00", 20, "5", "null");
    Item("AC", "'001'", "2024-03-05 09:00", 30, "5", "''");      // same day, later hour: the latest
    Item("AC", "'001'", "2024-03-06 10:00", 99, "5", "'C'");     // cancelled: not valid
    Item("AC", "'002'", "2024-03-07 10:00", 50);                 // another location
    Item("1", "'001'", "2024-03-08 10:00", 70);                  // not a count
    Item("AC", "null", "2024-03-04 11:00", 40);                  // no location: the overall counts
    Item("AC", "''", "2024-03-02 10:00", 45);
    EXPECT_EQ(Contagem("SPULTIMOBALANCOLOCAL('P1', '001')"), "30.00 5 9");
    EXPECT_EQ(Contagem("SPULTIMOBALANCOLOCAL('P1', '002')"), "50.00 7 10");
    EXPECT_EQ(Contagem("SPULTIMOBALANCOLOCAL('P9', '001')"), "- - -");
    EXPECT_EQ(Contagem("SPULTIMOBALANCOGERAL('P1')"), "40.00 4 11");
    // up to the 4th: the count of the 1st; up to the 5th: the day's later count
    EXPECT_EQ(Contagem("SPULTIMOBALANCOLOCALPORDATA('P1', '2024-03-04', '001')"), "10.00 1 10");
    EXPECT_EQ(Contagem("SPULTIMOBALANCOLOCALPORDATA('P1', '2024-03-05', '001')"), "30.00 5 9");
    EXPECT_EQ(Contagem("SPULTIMOBALANCOLOCALPORDATA('P1', '2024-02-28', '001')"), "- - -");
}

TEST_P(BalancoProcedimentos, MovimentosDepoisDaContagem)
{
    // the count: 2024-03-05 09:00 at location 001
    Item("1", "'001'", "2024-03-05 08:00", 7, "5");                   // before the count, same day
    Item("1", "'001'", "2024-03-05 10:00", 3, "5");                   // entry 3
    Item("1", "'001'", "2024-03-06 10:00", 2, "1");                   // exit 2
    Item("1", "'001'", "2024-03-07 10:00", 4, "A");                   // entry 4
    Item("1", "'001'", "2024-03-07 10:00", 100, "0");                 // kind 0: neither
    Item("1", "'001'", "2024-03-07 10:00", 100, "C");                 // kind C: neither
    Item("1", "'001'", "2024-03-07 10:00", 1, "2", "'C'");       // cancelled
    Item("1", "'001'", "2024-03-20 10:00", 5, "1");                   // after the limit
    Item("1", "'002'", "2024-03-08 10:00", 6, "1");                   // another location
    Item("AC", "'001'", "2024-03-08 10:00", 50);                 // a count, not a movement
    const QString sql = "select QUANTIDADEENTRADA, QUANTIDADESAIDA from SPMOVIMENTOESTOQUELOCALPORDATA('%1', '001', "
                        "'2024-03-10', '2024-03-05', '2024-03-05 09:00')";
    // entries 3 + 4 = 7, exits 2
    EXPECT_EQ(Linhas(sql.arg("P1")), "7.00 2.00");
    EXPECT_EQ(Linhas(sql.arg("P9")), "0.00 0.00");
}

INSTANTIATE_TEST_SUITE_P(Dialetos, BalancoProcedimentos, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
