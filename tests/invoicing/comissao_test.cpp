// The representative's commission of an invoiced order: a credit receivable for the representative's customer
// code and the payable of its commission, or nothing when the representative has no customer code.
#include "BancoNotaFiscal.h"
#include "support/LinhasFaturamento.h"

namespace {

class Comissao : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        Executa(test::TabelaDuasParcelas());   // the commission's payable in two instalments
        Empresa("PVCONTACOMISSAO = 'E'");
        Executa("update AFVT0101 set PVCOMISSAO = 2");
        Executa("update AVEC8501 set VALOR_TOTAL = 200, VECOMISSAOREP = 5, VECOMISSAOVEN = 3, COD_REPRES = '00007' "
                "where NUMERO_PEDIDO = '00042'");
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
    Pesquisa("00042");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
    tela->AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    regras->bbGeraNotaClick();
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || '/' || cast(VALOR_DOCUMENTO as numeric(15, 2)) from ACRC5001 where "
                    "NUMERO_DOCUMENTO = '000042' and SEQUENCIA = 2 and CODIGO_CLIENTE = '00001'")
                  .toString()
                  .trimmed(),
              "C/4.00");
    // 5% of 200 to the representative, in the table's two instalments of 5,00
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA_DOCUMENTO as integer) || '/' || cast(VALOR_DCTO as numeric(15, 2)) || '/' || "
                    "TIPO_DCTO || '/' || PGLOCAL || '/' || OBSERVACAO, ' ') from (select * from ACPC6001 where "
                    "NUMERO_DOCUMENTO = '000042' and CODIGO_FORNECEDOR = '00007' order by SEQUENCIA_DOCUMENTO)")
                  .toString(),
              "1/5.00/D/01/Gerado pela NF 2/5.00/D/01/Gerado pela NF");
}

TEST_F(Comissao, RepresentanteSemCodigoDeClienteNaoGeraNada)
{
    Representante("");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000042'"), 0);
    EXPECT_EQ(Conta("select count(*) from ACPC6001"), 0);
}

} // namespace
