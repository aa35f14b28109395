// The receivables of a run's invoices: a simulation taken over when it matches to the cent, the payment terms
// and operations that split nothing, the services of a return, and a failing split that does not stop the next.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include "sales/uServicosVendas.h"
#include <stdexcept>

namespace {

using Receber = BancoNotaFiscal;

class Simulacao : public BancoNotaFiscal {
public:
    void Prepara(double total, double primeira, double segunda)
    {
        Empresa("CRSALVASIMULA = 'S'");
        Pedido("00043", ", VALOR_TOTAL", QString(", %1").arg(total));
        Item("00043", 1, "P1", 3, 10.00);
        for (int s : {1, 2})
            Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_CLIENTE, CODIGO_FILIAL, TVCODIGO, "
                            "VALOR_DOCUMENTO, DATA_EMISSAO) values ('S00043', %1, '00001', '01', '01', %2, current_date)")
                        .arg(s)
                        .arg(s == 1 ? primeira : segunda));
    }
};

TEST_F(Simulacao, QueFechaComOTotalViraAsContasDaNota)
{
    Prepara(30.00, 15.00, 15.00);
    Pesquisa("00043");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal").AnswerQuestion("Não", "Deseja mostrar desdobramento?");
    regras->bbGeraNotaClick();
    EXPECT_TRUE(receber.isEmpty());
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000001'"), 2);
}

TEST_F(Simulacao, DeUmCentavoADiferencaEhDesfeitaEDivideDeNovo)
{
    Prepara(30.01, 15.01, 15.00);
    ASSERT_TRUE(Gera("00043"));
    ASSERT_EQ(receber.size(), 1);
    EXPECT_DOUBLE_EQ(receber[0].toList()[0].toDouble(), 30.00);
    tela->Clear();
}

TEST_F(Receber, TabelaDeFaturamentoDiretoNaoDivide)
{
    Executa("update AFVT0101 set TP_FATURAMENTO = 'D'");
    Empresa("I_CR = 'N'");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_TRUE(receber.isEmpty());
}

TEST_F(Receber, DevolucaoCobraSoOsServicos)
{
    Executa("update AFVC0901 set TIPO_OP = '9'");
    Produto("S1");
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'S1'");
    Empresa("PRODUTOSPORNOTAFISCAL = 5");
    Pedido("00044");
    Item("00044", 1, "P1", 3, 10.00);
    Item("00044", 2, "S1", 1, 20.00);
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal").AnswerQuestion("Sim", "refere-se a uma devolução");
    Pesquisa("00044");
    regras->bbGeraNotaClick();
    ASSERT_EQ(receber.size(), 1);
    EXPECT_DOUBLE_EQ(receber[0].toList()[0].toDouble(), 20.00);
}

TEST_F(Receber, FalhaDeUmaNotaEhMostradaEAProximaSegue)
{
    int chamadas = 0;
    ServicosVendas().DesdobraContasReceber = [&](QVariantList& a) -> QVariant {
        ++chamadas;
        if (a[2].toString() == "000001")
            throw std::runtime_error("banco fora do ar");
        receber << QVariant(a);
        return true;
    };
    errosEsperados = 1;
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(chamadas, 2);
    ASSERT_EQ(receber.size(), 1);
    EXPECT_EQ(receber[0].toList()[2].toString(), "000002");
    EXPECT_TRUE(tela->MessageTexts().join("|").contains("Não foi possível gerar contas a receber da nota fiscal 000001."));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
    tela->Clear();
}

TEST_F(Receber, ReciboDeContratoNaoGeraNada)
{
    Empresa("ATNOTARECIBO = 'F'");
    Executa("update AVEC8501 set ACCODIGO = 3");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_TRUE(receber.isEmpty());
}

} // namespace
