// The operation of an item by the fiscal rules (the classification's rules, the product's exceptions and rules,
// per origin and destination, natural person and tax condition) and the CFOP's state checks of a sale and of a
// purchase.
#include "DocumentoRegras.h"
#include <QString>

namespace regra_fiscal_busca {

class BuscaRegraFiscal : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Executa("insert into AFVC1201 (CODIGO, NUMERO_CF) values (11, '12345678')");
        Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = '11' where CODIGO = 'P1'");
        Executa("update AUGC0301 set PESSOA_FISICAOUJURIDICA = 'J', ESTADO = 'SP' where CODIGO_CLIENTE = '00001'");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FUF) values ('00009', 'FORNECEDOR', 'F', 'SP')");
        Executa("insert into AFVC10ORCT (ORCTCODIGO, ORCTDESCRICAO) values (7, 'CONDICAO SETE')");
        // the classification's rule from SP to SP
        Executa("insert into AFVC10OR (ORCODIGO, ORID, FLCODIGO, ORUFORIGEM) values (1, 'C', 11, 'SP')");
        Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, OFCODIGOFISICA, "
                "OFCODIGOENTRADA, MGCODIGO, OFCODIGOCT07) values (1, 1, 'SP', '40', '41', '42', 'M1', '47')");
    }
    QString Regra(const QString& regra, int condicao = 0, bool saida = true, const QString& parceiro = "00001",
                  QString* mensagem = nullptr)
    {
        Executa("update AFVC0901 set OFREGRAFISCAL = '" + regra + "' where COD_OP = 1");
        QString m = "XX";
        const QString op = Fiscal().RetornaOperacaoRegraFiscal("SP", parceiro, "1", "P1", m, saida, "01", condicao);
        if (mensagem)
            *mensagem = m;
        return op;
    }
};

// A natural person's item goes to the product rules (no exceptions) unless NFTRANSACAO is "C".
TEST_F(BuscaRegraFiscal, ConsumidorVaiARegraDoProduto)
{
    Executa("update AUGC0301 set PESSOA_FISICAOUJURIDICA = 'F' where CODIGO_CLIENTE = '00001'");
    Executa("insert into AFVC10OR (ORCODIGO, ORID, ORUFORIGEM) values (2, 'R', 'SP')");
    Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, OFCODIGOFISICA) values (2, 2, "
            "'SP', '60', '61')");
    Executa("insert into AFVC09OU (OUCODIGO, PRCODIGO, ORCODIGO, OUID) values (1, 'P1', 2, 'P')");
    EXPECT_EQ(Regra("S"), "61");
    Empresa("NFTRANSACAO = 'C'");
    EXPECT_EQ(Regra("S"), "41");   // the classification first, its natural person's column
}

TEST_F(BuscaRegraFiscal, ExcecaoDoProdutoAntesDaRegra)
{
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = null where CODIGO = 'P1'");
    Executa("insert into AFVC10OR (ORCODIGO, ORID, ORUFORIGEM) values (2, 'R', 'SP')");
    Executa("insert into AFVC10OR (ORCODIGO, ORID, ORUFORIGEM) values (3, 'E', 'SP')");
    Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, MGCODIGO) values (2, 2, 'SP', "
            "'60', 'MR')");
    Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, MGCODIGO) values (3, 3, 'SP', "
            "'70', 'ME')");
    Executa("insert into AFVC09OU (OUCODIGO, PRCODIGO, ORCODIGO, OUID) values (1, 'P1', 2, 'P')");
    Executa("insert into AFVC09OU (OUCODIGO, PRCODIGO, ORCODIGO, OUID) values (2, 'P1', 3, 'P')");
    QString m;
    EXPECT_EQ(Regra("S", 0, true, "00001", &m), "70");
    EXPECT_EQ(m, "ME");
    EXPECT_EQ(Regra("A", 0, true, "00001", &m), "60");   // "A": the rules without exceptions
    EXPECT_EQ(m, "MR");
}

// Under "C" a missing rule gives no operation, and says why.
TEST_F(BuscaRegraFiscal, CondicaoSemRegraAvisa)
{
    Executa("update AUGC0301 set ESTADO = 'RJ' where CODIGO_CLIENTE = '00001'");
    EXPECT_EQ(Regra("S"), "1");   // nothing found: the default operation
    tela->Clear();
    EXPECT_EQ(Regra("C", 7), "");
    EXPECT_EQ(tela->LastMessage(), "Não foi possível encontrar a operação através da Regra Fiscal para o produto P1.\r"
                                   " ->Verifique seu cadastro de regra fiscal.\r   - NCM: 12345678\r   - UF de Origem: "
                                   "SP\r   - UF de Destino: RJ\r   - CT: CONDICAO SETE");
}

TEST_F(BuscaRegraFiscal, DuasRegrasAvisaEUsaAPrimeira)
{
    Executa("insert into AFVC10OR (ORCODIGO, ORID, FLCODIGO, ORUFORIGEM) values (4, 'C', 11, 'SP')");
    Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO) values (4, 4, 'SP', '44')");
    const QString op = Regra("S");
    EXPECT_TRUE(op == "40" || op == "44") << op.toStdString();
    const QString m = tela->LastMessage();
    EXPECT_TRUE(m.startsWith("Classificação fiscal código 11 possui mais de uma regra fiscal para essa origem/destino."
                             " Será usada a primeira regra encontrada!\rRegras vinculadas à Classificação: "))
        << m.toStdString();
    EXPECT_TRUE(m.contains("40") && m.contains("44")) << m.toStdString();
}

} // namespace regra_fiscal_busca
