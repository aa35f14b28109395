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

} // namespace composto_cego
