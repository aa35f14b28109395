// The representative's commission of an invoiced order: a credit receivable for the representative's customer
// code and the payable of its commission, or nothing when the representative has no customer code.
#include "BancoNotaFiscal.h"
#include "support/DesdobraGravado.h"
#include "sales/uServicosVendas.h"

namespace {

class Comissao : public BancoNotaFiscal {
public:
    QVariantList pagar;
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        ServicosVendas().DesdobraContasPagar = [this](const ArgumentosDesdobraPagar& a) {
            pagar << QVariant(PosicoesDesdobra(a));
        };
        Empresa("PVCONTACOMISSAO = 'E'");
        Executa("update AFVT0101 set PVCOMISSAO = 2");
        Executa("update AVEC8501 set VALOR_TOTAL = 200, VECOMISSAOREP = 5, VECOMISSAOVEN = 3, COD_REPRES = '00007' "
                "where NUMERO_PEDIDO = '00042'");
    }
    void TearDown() override
    {
        ServicosVendas().DesdobraContasPagar = nullptr;
        BancoNotaFiscal::TearDown();
    }
    void Representante(const QString& cliente)
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, CLCODIGO) values ('00007', 'R', 'REPRESENTACOES', " +
                (cliente.isEmpty() ? QString("null") : "'" + cliente + "'") + ")");
    }
};

TEST_F(Comissao, CreditoDoRepresentanteEPagarDaComissao)
{
    Representante("00001");
    // an earlier credit of the same document: the new one takes the next sequence
    Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_CLIENTE, CODIGO_FILIAL, TVCODIGO, "
            "VALOR_DOCUMENTO, DATA_EMISSAO) values ('000042', 1, '00001', '01', '01', 1, current_date)");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || '/' || cast(VALOR_DOCUMENTO as numeric(15, 2)) from ACRC5001 where "
                    "NUMERO_DOCUMENTO = '000042' and SEQUENCIA = 2 and CODIGO_CLIENTE = '00001'")
                  .toString()
                  .trimmed(),
              "C/4.00");
    ASSERT_EQ(pagar.size(), 1);
    const QVariantList a = pagar[0].toList();
    EXPECT_EQ(a[0].toString(), "01");
    EXPECT_EQ(a[1].toString(), "000042");
    EXPECT_EQ(a[2].toString(), "00007");
    EXPECT_EQ(a[4].toString(), "D");
    EXPECT_DOUBLE_EQ(a[6].toDouble(), 10.00);
    EXPECT_EQ(a[8].toString(), "Gerado pela NF");
}

TEST_F(Comissao, RepresentanteSemCodigoDeClienteNaoGeraNada)
{
    Representante("");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000042'"), 0);
    EXPECT_TRUE(pagar.isEmpty());
}

} // namespace
