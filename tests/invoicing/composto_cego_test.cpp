// An order split into invoices of its own kinds: the substitution products on a complementary invoice under
// the operation's referred operation (the order's own invoice first, without instalments), an entry operation
// refused; the counting tests; and the additional data repeated over the run's invoices.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include "support/EscolhaNaPesquisa.h"
#include <QString>

namespace composto_cego {

class NotaComplementar : public BancoNotaFiscal {
protected:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB, ICMS, OFICMSZERO, OFCUPOMFISCAL, SERVICO, "
                "OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI) values (3, '2', 'VENDA ST', '60', 18, null, 'N', 'N', 'S', 'N', "
                "'N')");
        Executa("update ACEC1101 set TIPO_SUB_TRIB = 'F' where CODIGO = 'P1'");
        Empresa("ATSEPARARSUBST = 'S'");
    }
    // The run over 00042 with its confirmation and then `respostas` (question, answer) in order.
    bool Roda(const QList<std::pair<QString, QString>>& respostas)
    {
        Pesquisa("00042");
        tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
        for (const auto& [pergunta, resposta] : respostas)
            tela->AnswerQuestion(resposta, pergunta);
        try {
            regras->bbGeraNotaClick();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    QString ProdutosDaOperacao(int operacao)
    {
        return Valor(QString("select list(CODIGOPRODUTO) from (select i.CODIGOPRODUTO from ACEM14IT i join ACEM1401 d on "
                             "d.DOCUMENTO = i.DOCUMENTO and d.SERIE_DOC = i.SERIE where d.COD_PEDIDO = '00042' and "
                             "d.OPERACAO_DOC = %1 order by 1)")
                         .arg(operacao))
            .toString();
    }
    const QString pergunta = "Será gerada uma nota fiscal complementar constando itens com substituição tributária. A "
                             "seguir selecione uma operação para esta nota fiscal";
};

TEST_F(NotaComplementar, SubstituicaoEmNotaPropria)
{
    Executa("update AFVC0901 set OFCODIGOREFERENTEST = '3' where COD_OP = 2");
    ASSERT_TRUE(Roda({{pergunta, "Sim"}})) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(ProdutosDaOperacao(2), "P2,P3");
    EXPECT_EQ(ProdutosDaOperacao(3), "P1");
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "2");   // its own back
    // the last call lists the run's invoices: each gets its own instalments then
    EXPECT_EQ(Conta("select count(distinct NUMERO_DOCUMENTO) from ACRC5001"), 2);
    EXPECT_EQ(Conta("select count(*) from ACRC5001 r join ACEM1401 d on cast(d.DOCUMENTO as integer) = "
                    "cast(r.NUMERO_DOCUMENTO as integer) where d.OPERACAO_DOC = 3"),
              2);
}

TEST_F(NotaComplementar, SoSubstituicaoNumaNotaSo)
{
    Executa("update AFVC0901 set OFCODIGOREFERENTEST = '3' where COD_OP = 2");
    Executa("update ACEC1101 set TIPO_SUB_TRIB = 'F'");
    EXPECT_TRUE(regras->PossuiApenasSubstituicaoTributaria("00042", 3));
    ASSERT_TRUE(Roda({{pergunta, "Sim"}}));
    EXPECT_EQ(ProdutosDaOperacao(2), "");
    EXPECT_EQ(ProdutosDaOperacao(3), "P1,P2,P3");
}

TEST_F(NotaComplementar, NaoNaoGeraNada)
{
    Executa("update AFVC0901 set OFCODIGOREFERENTEST = '3' where COD_OP = 2");
    Roda({{pergunta, "Não"}});
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
}

// No referred operation: the one picked must be an exit.
TEST_F(NotaComplementar, OperacaoEscolhidaDeEntradaRecusada)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (14, 'A', 'CONSIGNACAO')");
    EscolhaNaPesquisa escolha("COD_OP", "14");
    Roda({{pergunta, "Sim"}});
    EXPECT_TRUE(escolha.Escolhido());
    EXPECT_EQ(tela->LastMessage(), "Operação selecionada não refere-se a saída de mercadoria. Operação abortada.");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
}

TEST_F(NotaComplementar, ContagensDeUmTipoSo)
{
    EXPECT_FALSE(regras->PossuiApenasSubstituicaoTributaria("00042", 3));
    EXPECT_FALSE(regras->PossuiApenasProdutoImune("00042", 3));
    Executa("update ACEC1101 set PRIMUNE = 'S'");
    EXPECT_TRUE(regras->PossuiApenasProdutoImune("00042", 3));
    Executa("update AFVC0901 set OFICMSSUBST = 1 where COD_OP = 3");
    Executa("update AVEC85IT set VEITCFOP = '3' where NUMERO_PEDIDO = '00042'");
    EXPECT_TRUE(regras->PossuiApenasSubstituicaoTributariaItem("00042", 3));
    Executa("update AVEC85IT set VEITCFOP = null where NUMERO_PEDIDO = '00042' and COD = 3");
    EXPECT_FALSE(regras->PossuiApenasSubstituicaoTributariaItem("00042", 3));
}

// The current invoice's additional data copied to every invoice of the list.
TEST_F(NotaComplementar, RepetirDadosAdicionais)
{
    Empresa("ATSEPARARSUBST = 'N'");
    ASSERT_TRUE(Roda({}));
    ASSERT_EQ(regras->qnota.RecordCount(), 2);
    regras->qnota.First();
    regras->qnota.Edit();
    regras->qnota.FieldByName("ESPECIE").SetAsString("CAIXA");
    regras->qnota.FieldByName("MARCA").SetAsString("ACME");
    regras->qnota.FieldByName("PESO_BRUTO").SetAsFloat(12.5);
    regras->qnota.Post();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja repetir dados adicionais desta nota fiscal corrente para "
                                "todas as demais geradas?");
    regras->miRepetirClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where ESPECIE = 'CAIXA' and MARCA = 'ACME' and PESO_BRUTO = 12.5"),
              2);
}

} // namespace composto_cego
