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

// The approximate tax burden of each line (IBPT), summed on the header: classification 5 with 31,45 % for
// national goods and 12,00 % for imported ones; P1 national, 1 x 200,00 -> 62,90; P2 imported, 2 x 25,00 = 50,00
// -> 6,00; the invoice 68,90. A product without classification is told and carries none.
TEST_F(Totais, CargaAproximadaDosTributosDasLinhasENoCabecalho)
{
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLALIQIMPOSTONAC, FLALIQIMPOSTOIMP) values (5, "
            "'8471.30.12', 'Computadores', 31.45, 12.00)");
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = '5', PRORIGEMFISCAL = '0' where CODIGO = 'P1'");
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = '5', PRORIGEMFISCAL = '1' where CODIGO = 'P2'");
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = null where CODIGO = 'P3'");
    Empresa("UGMSGIBPT = '1', NFCONTINUA = 'S'");
    Pedido("00071");
    Item("00071", 1, "P1", 1, 200.00);
    Item("00071", 2, "P2", 2, 25.00);
    Item("00071", 3, "P3", 1, 10.00);
    ASSERT_TRUE(Gera("00071"));
    ASSERT_EQ(Conta("select count(*) from ACEM1401"), 1);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORTOTALIMPOSTOS from ACEM14IT where CODIGOPRODUTO = 'P1'").toDouble(), 62.90);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORTOTALIMPOSTOS from ACEM14IT where CODIGOPRODUTO = 'P2'").toDouble(), 6.00);
    EXPECT_DOUBLE_EQ(Valor("select coalesce(MEITVALORTOTALIMPOSTOS, 0) from ACEM14IT where CODIGOPRODUTO = 'P3'")
                         .toDouble(),
                     0);
    EXPECT_DOUBLE_EQ(Valor("select MEVALORTOTALIMPOSTOS from ACEM1401").toDouble(), 68.90);
    EXPECT_TRUE(tela->MessageTexts().contains("Classificação Fiscal do Produto Cód.: P3 não informada ou não encontrada."))
        << tela->MessageTexts().join(" / ").toStdString();
    tela->Clear();
}

// The same by federal, state and municipal parts of the branch's table (UGMSGIBPT 2): P1 national, 200,00 with
// 15 %, 18 % and 2 % -> 30,00 + 36,00 + 4,00 = 70,00, each part summed on the header.
TEST_F(Totais, CargaAproximadaPorEsferas)
{
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (5, '8471.30.12', 'Computadores')");
    Executa("insert into AFVC1201IBPT (IBPTCODIGO, IBPTFILIAL, IBPTCLASSIFICACAO, IBPTNACIONAL, IBPTIMPORTADO, "
            "IBPTESTADUAL, IBPTMUNICIPAL) values (1, '01', '84713012', 15, 20, 18, 2)");
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = '5', PRORIGEMFISCAL = '0' where CODIGO = 'P1'");
    Empresa("UGMSGIBPT = '2'");
    Pedido("00072");
    Item("00072", 1, "P1", 1, 200.00);
    ASSERT_TRUE(Gera("00072"));
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORTOTALIMPOSTOS from ACEM14IT").toDouble(), 70.00);
    EXPECT_DOUBLE_EQ(Valor("select MEVALORTOTALIMPOSTOS from ACEM1401").toDouble(), 70.00);
    EXPECT_DOUBLE_EQ(Valor("select MEVALORIBPTFED from ACEM1401").toDouble(), 30.00);
    EXPECT_DOUBLE_EQ(Valor("select MEVALORIBPTEST from ACEM1401").toDouble(), 36.00);
    EXPECT_DOUBLE_EQ(Valor("select MEVALORIBPTMUN from ACEM1401").toDouble(), 4.00);
    tela->Clear();
}

// A configurable product (PRAPLICACAO "C"): the order line's remark copied to the invoice line loses every
// occurrence of the product's description ("Produto P1", case kept); another line's remark stays as typed.
TEST_F(Totais, ObservacaoDoItemConfiguravelSemADescricao)
{
    Empresa("NFGRAVAROBSPV = 'S', PRAPLICACAO = 'C'");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('00042', 'V', 1, "
            "'Produto P1 cor azul, produto p1 grande Produto P1')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('00042', 'V', 2, 'Entregar cedo')");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Valor("select cast(OBTEXTO as varchar(200)) from AUGC70OB where OBID = 'M' and OBSEQUENCIA = 0")
                  .toString(),
              " cor azul, produto p1 grande ");
    EXPECT_EQ(Valor("select cast(OBTEXTO as varchar(200)) from AUGC70OB where OBID = 'M' and OBSEQUENCIA = 1")
                  .toString(),
              "Entregar cedo");
    tela->Clear();
}

} // namespace
