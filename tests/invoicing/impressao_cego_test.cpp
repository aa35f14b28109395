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

// NFAVISOIMPRESSO "S": the previous number not printed asks; the first number never does.
TEST_F(ImpressaoDaNota, NotaAnteriorNaoImpressaPergunta)
{
    Empresa("NFAVISOIMPRESSO = 'S'");
    tela->AnswerQuestion("Não", "Nota Fiscal anterior, número 000009, não impressa! Tem certeza de que deseja continuar?");
    EXPECT_THROW(regras->VerificaNFAnterior("000010", "01", "01"), db::EAbort);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_NO_THROW(regras->VerificaNFAnterior("000001", "01", "01"));
    Nota(9, "S");
    EXPECT_NO_THROW(regras->VerificaNFAnterior("000010", "01", "01"));
}

// NFAVISOIMPRESSO "I": an invoice already printed is printed again only by a master user.
TEST_F(ImpressaoDaNota, ReimpressaoImpedida)
{
    Empresa("NFAVISOIMPRESSO = 'I'");
    Nota(10, "S");
    IbUserName = "CAIXA";
    EXPECT_THROW(regras->VerificaNFAnterior("000010", "01", "01"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Sistema configurado para impedir re-impressão de nota fiscal!");
    IbUserName = "SYSDBA";
    EXPECT_NO_THROW(regras->VerificaNFAnterior("000010", "01", "01"));
}

// With NFE "S" the electronic invoices go to their package (action "E") and nothing is printed.
TEST_F(ImpressaoDaNota, NFeEntregueAoPacote)
{
    Empresa("NFE = 'S'");
    ASSERT_TRUE(Gera("00042"));
    siblings::Recorder gravador;
    gravador.AnswerWith("Mor3NFe70", "NFEExecutarProcedimento", QString());
    tela->Clear();
    try {
        regras->NFImprimir(false);
    } catch (const db::EAbort&) {
    }
    const auto chamadas = gravador.CallsOf("Mor3NFe70", "NFEExecutarProcedimento");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas.first().args.value(0).toString(), "E");
    EXPECT_TRUE(chamadas.first().args.value(1).toString().contains("ACEM1401", Qt::CaseInsensitive));
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where MEIMPRESSO = 'S'"), 0);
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

TEST_F(ImpressaoDaNota, ReimpressaoPeloNumero)
{
    regras->CarregaNotaFiscalImpressao("000321", "", "01", false, false);
    EXPECT_EQ(tela->LastMessage(), "Nenhuma Nota Fiscal foi encontrada com esse número.");
    EXPECT_TRUE(regras->qnota.Active());
    EXPECT_EQ(regras->qnota.RecordCount(), 0);
    Nota(321, "S");
    Executa("insert into EA (CODIGO, ESTADO) values ('02', 'SP')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (321, '01', "
            "'02', '00001', 2, current_date)");
    regras->CarregaNotaFiscalImpressao("000321", "", "01", false, false);
    EXPECT_EQ(regras->qnota.RecordCount(), 2);   // no branch given: both
    EXPECT_TRUE(tela->LastMessage().startsWith("Nota Fiscal encontrada, para finalizar clique em \""))
        << tela->LastMessage().toStdString();
    regras->CarregaNotaFiscalImpressao("000321", "02", "01", false, false);
    EXPECT_EQ(regras->qnota.RecordCount(), 1);
}

} // namespace impressao_cego
