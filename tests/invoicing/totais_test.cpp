// The header totals of the run's invoices and the serial rows that follow an order's lines onto them.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"

namespace {

using Totais = BancoNotaFiscal;

TEST_F(Totais, SemCalculoPorItemOsValoresDasLinhasFicamZero)
{
    Empresa("NFCALCULAPORITEM = 'N'");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where coalesce(MEVALORFCPICMS, 0) = 0 and "
                    "coalesce(SUBSTVALORSELO, 0) = 0 and coalesce(SUBSTBASESELO, 0) = 0"),
              2);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401 where DOCUMENTO = 1").toDouble(), 81.00);
    // the last invoice of the run is re-posted by the document rules: its lines still count
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401 where DOCUMENTO = 2").toDouble(), 7.99);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where MEITCFOP = ''"), 0);
}

TEST_F(Totais, FreteNaoCobradoFicaForaDoTotal)
{
    Executa("update AFVC0901 set OFSOMARFRETE = 'N'");
    Pedido("00070");
    Executa("update AVEC8501 set AUX1 = 10 where NUMERO_PEDIDO = '00070'");
    Item("00070", 1, "P1", 3, 10.00);
    ASSERT_TRUE(Gera("00070"));
    EXPECT_DOUBLE_EQ(Valor("select FRETE from ACEM1401").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401").toDouble(), 30);
}

TEST_F(Totais, VendaAVistaSemMovimentoDeCaixaNaoMexeNoCaixa)
{
    Empresa("CXGERAAVISTA = 'S'");
    const int antes = Conta("select count(*) from ACXM9201");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACXM9201"), antes);
}

TEST_F(Totais, NumeroDeSeriePorUnidadeVaiParaANota)
{
    Empresa("UGNSPORUNIDADE = 'S'");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSMOVIMENTO, NSSTATUS, VECODIGO, VEITSEQUENCIA) "
            "values (1000, 'NS1', 'P1', 'N', 'D', '00042', 1)");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where MEDOCUMENTO = '000001' and NSSTATUS = 'D' and "
                    "CLCODIGO = '00001' and MESERIE = '01' and MELOCAL = '01' and OFCODIGO = '2' and NSNUMERO = 'NS1'"),
              1);
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 1000").toString(), "I");
}

TEST_F(Totais, NumeroDeSeriePorLoteGuardaALinhaDaNota)
{
    Empresa("UGNSPORUNIDADE = 'L', PRDESABILITAVALIDACAONS = 'D'");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSMOVIMENTO, NSSTATUS, VECODIGO, VEITSEQUENCIA) "
            "values (1000, 'L1', 'P1', 'N', 'D', '00042', 1)");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 1000").toString(), "D");
    EXPECT_EQ(Valor("select MEITSEQUENCIA from AUGC50NS where NSCODIGO = 1000").toInt(), 0);
    EXPECT_FALSE(Valor("select MEITSEQUENCIA from AUGC50NS where NSCODIGO = 1000").isNull());
    tela->Clear();
}

} // namespace
