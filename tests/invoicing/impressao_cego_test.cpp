// The print command's checks and hand-overs: nothing to print, the previous invoice not printed, a reprint
// refused, the electronic invoices handed to their package; the order deleted or kept after the invoice; and
// the reprint's search by number.
#include "BancoNotaFiscal.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include <QString>

namespace impressao_cego {

class ImpressaoDaNota : public BancoNotaFiscal {
protected:
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        BancoNotaFiscal::TearDown();
    }
    void Nota(int documento, const QString& impresso)
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MEIMPRESSO) "
                        "values (%1, '01', '01', '00001', 2, current_date, %2)")
                    .arg(documento)
                    .arg(impresso.isEmpty() ? QString("null") : "'" + impresso + "'"));
    }
};

TEST_F(ImpressaoDaNota, NadaParaImprimir)
{
    EXPECT_THROW(regras->NFImprimir(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não há notas fiscais para imprimir");
}

// A sale's order is kept under NFEXCLUIRPV "S"; the operation's OFEXCLUIRPEDIDO deletes it.
TEST_F(ImpressaoDaNota, PedidoExcluidoPelaOperacao)
{
    ASSERT_TRUE(Gera("00042"));
    const QString documento = Valor("select min(DOCUMENTO) from ACEM1401").toString().rightJustified(6, '0');
    Empresa("NFEXCLUIRPV = 'S'");
    regras->VerificarExclusaoPedido("2", "00042", documento, "01", "01");
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'"), 1);
    Executa("update AFVC0901 set OFEXCLUIRPEDIDO = 'S' where COD_OP = 2");
    // the order rules' own question before an invoiced order goes
    tela->AnswerQuestion("Sim", "Pedido no banco de dados está gravado com a situação de documento gerado.");
    regras->VerificarExclusaoPedido("2", "00042", documento, "01", "01");
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'"), 0);
    EXPECT_EQ(Valor(QString("select COD_PEDIDO from ACEM1401 where DOCUMENTO = %1").arg(documento.toInt())).toString(),
              " ");
}

} // namespace impressao_cego
