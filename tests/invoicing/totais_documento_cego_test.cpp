// The header totals of a new document written in one update: the total from the items, freight, expenses and
// discount (to the cent), the line sums under NFCALCULAPORITEM "S", the commission recomputed from the new
// total, the freight left out of the total when it is not charged.
#include "BancoNotaFiscal.h"
#include <QString>

namespace totais_documento_cego {

class TotaisDoDocumento : public BancoNotaFiscal {
protected:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MECOMISSAOPER, "
                "FRETE1_2) values (900, '01', '01', '00001', 2, current_date, 10, '1')");
        Linha(1, "MEITVALORICMS = 10, MEITBASEICMS = 60, MEITPIS = 1.006, IPI_ITEM = 5, VALOR_TOTAL_UNIT = 40");
        Linha(2, "MEITVALORICMS = 8.5, MEITBASEICMS = 50, MEITPIS = 1.006, MEITVALORFCPST = 2, VALOR_TOTAL_UNIT = 60");
    }
    void Linha(int sequencia, const QString& valores)
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO) values (900, '00001', 2, '01', %1, '01', 'P1', current_date, 1)")
                    .arg(sequencia));
        Executa(QString("update ACEM14IT set %1 where DOCUMENTO = 900 and SEQUENCIA = %2").arg(valores).arg(sequencia));
    }
    TotaisNotaFiscal Totais()
    {
        TotaisNotaFiscal t;
        t.filial = "01";
        t.documento = "000900";
        t.serie = "01";
        t.cliente = "00001";
        t.operacao = "2";
        t.totalItens = 100;
        t.frete = 10;
        t.despesas = 5;
        t.desconto = 3.004;
        t.icms = 18.456;
        t.baseICMS = 110.004;
        t.pis = 7;
        t.tipoFrete = "1";
        return t;
    }
    double Do(const QString& coluna)
    {
        return Valor("select " + coluna + " from ACEM1401 where DOCUMENTO = 900").toDouble();
    }
};

// The line sums replace the arguments; PIS is summed from each line's cents (1,01 + 1,01).
TEST_F(TotaisDoDocumento, SomasDasLinhas)
{
    Empresa("NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'I'");
    regras->AtualizaTotalDocumento(Totais());
    EXPECT_DOUBLE_EQ(Do("TOTAL_ICMS"), 18.5);
    EXPECT_DOUBLE_EQ(Do("BCI"), 110);
    EXPECT_DOUBLE_EQ(Do("RBCIIPI"), 40);          // the lines with IPI
    EXPECT_DOUBLE_EQ(Do("MEVALORPIS"), 2.02);
    EXPECT_DOUBLE_EQ(Do("TOTAL_DOC"), 114);       // 100 + 10 + 5 - 3,004 + 2 of FCP-ST
}

TEST_F(TotaisDoDocumento, ConsignacaoMarcaOModo)
{
    TotaisNotaFiscal t = Totais();
    t.consignacao = true;
    regras->AtualizaTotalDocumento(t);
    EXPECT_EQ(Valor("select MEMODO from ACEM1401 where DOCUMENTO = 900").toString(), "C");
}

} // namespace totais_documento_cego
