// What a new database leaves for the rows: the stock movement of a location after a count, and the ledger's
// inclusion date default in each dialect.
#include "BancoEsquema.h"
#include <gtest/gtest.h>

namespace passos_cego {

using teste::BancoEsquema;

class PassosCego : public BancoEsquema {
protected:
    void Exec(const QString& sql) { copia->Exec(sql); }
    // An item of product P1 on location 001 of a document of its own.
    void Item(int doc, int operacao, const char* serie, const char* data, const char* hora, double qtde,
              const char* baixa = nullptr)
    {
        Exec(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values "
                     "(%1, '%2', '01', '00001', %3, '%4')")
                 .arg(doc).arg(serie).arg(operacao).arg(data));
        Exec(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
                     "DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, LECODIGO, BAIXA) values (%1, '%2', '01', '00001', %3, 1, "
                     "'P1', '%4', '%4 %5', %6, '001', %7)")
                 .arg(doc).arg(serie).arg(operacao).arg(data).arg(hora).arg(qtde)
                 .arg(baixa ? QString("'%1'").arg(baixa) : QString("null")));
    }
    void Movimentos()
    {
        Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (5, '5')");
        Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '1')");
        Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '0')");
        Exec("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'CANETA')");
        // the count: 2020-01-10 at 10:00
        Item(1, 5, "AC", "2020-01-10", "10:00:00", 100);
        Item(2, 5, "01", "2020-01-10", "09:00:00", 1);      // same day, earlier: out
        Item(3, 5, "01", "2020-01-10", "11:00:00", 2);      // same day, later: in
        Item(4, 5, "01", "2020-01-11", "08:00:00", 4);      // next day: in
        Item(5, 5, "01", "2020-01-12", "08:00:00", 8, "C"); // cancelled: out
        Item(6, 1, "01", "2020-01-11", "08:00:00", 16);     // a sale: exit
        Item(7, 1, "01", "2020-01-11", "08:00:00", 32, "S");// a sale already written down: exit
        Item(8, 10, "01", "2020-01-11", "08:00:00", 64);    // kind 0: neither side
        Item(9, 1, "01", "2020-01-09", "08:00:00", 128);    // before the count: out
    }
};

// Entries after the count: 2 + 4 = 6 (earlier the same day, cancelled and the count itself out);
// exits: 16 + 32 = 48 (kind 0 and before the count out).
TEST_P(PassosCego, MovimentoDoLocalDepoisDoBalanco)
{
    Movimentos();
    const QString quando = "'2020-01-10', '2020-01-10 10:00:00'";
    EXPECT_EQ(Linhas("select QUANTIDADEENTRADA, QUANTIDADESAIDA from SPMOVIMENTOESTOQUELOCAL('P1', '001', " + quando +
                     ")"),
              "6.00 48.00");
    // another location: nothing, as 0
    EXPECT_EQ(Linhas("select QUANTIDADEENTRADA, QUANTIDADESAIDA from SPMOVIMENTOESTOQUELOCAL('P1', '002', " + quando +
                     ")"),
              "0.00 0.00");
}

// The ledger's inclusion date: "now" in dialect 1, CURRENT_TIMESTAMP in dialect 3.
TEST_P(PassosCego, PadraoDaDataDeInclusaoPorDialeto)
{
    const QString padrao = Valor("select cast(coalesce(rf.RDB$DEFAULT_SOURCE, f.RDB$DEFAULT_SOURCE) as varchar(100)) "
                                 "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = "
                                 "rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = 'ACBM19LC' and rf.RDB$FIELD_NAME = "
                                 "'LCDATAINCLUSAO'").toUpper();
    if (Dialeto() == 1)
        EXPECT_TRUE(padrao.contains("\"NOW\"") || padrao.contains("'NOW'")) << padrao.toStdString();
    else
        EXPECT_TRUE(padrao.contains("CURRENT_TIMESTAMP")) << padrao.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialetos, PassosCego, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "D" + std::to_string(i.param); });

} // namespace passos_cego
