// After an invoice: the boletos and duplicates offered by DUPLICATAAUTOMATICA, the receivables of a cancelled
// invoice refused, the receivables straight from a queued order, the receipt mark and the customer's e-mail.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include <QString>

namespace boleto_email_cego {

class BoletosEReceber : public BancoNotaFiscal {
protected:
    // The lowest invoice number padded to the six digits that titles are stored under: 1 becomes
    // "000001".
    QString Documento() { return Valor("select min(DOCUMENTO) from ACEM1401").toString().rightJustified(6, '0'); }
    int Boletos(const siblings::Recorder& g) { return g.CallsOf("Mor3Fat70", "AbrirFaturaBoletoDocumento").size(); }
    void Verifica(const QString& modo)
    {
        // Payment term "01" and customer "00001" are fixed, so a case changes the outcome through
        // the mode and the row of term "01".
        regras->VerificarImpressaoBoletoDuplicata(Documento(), modo, "01", "00001", "01", "01");
    }
};

TEST_F(BoletosEReceber, ModoAnexarProduzSemPerguntar)
{
    ASSERT_TRUE(Gera("00042"));
    siblings::Recorder g;
    g.AnswerWith("Mor3Fat70", "AbrirFaturaBoletoDocumento", QVariant());
    // Drops the dialogs of Gera, so the empty history below speaks for Verifica alone.
    tela->Clear();
    Executa("update AFVT0101 set TVTIPODOCUMENTO = 'BO' where CODIGO = '01'");
    Verifica("A");
    EXPECT_EQ(Boletos(g), 1);
    EXPECT_TRUE(tela->History().isEmpty());
    Executa("update AFVT0101 set TVTIPODOCUMENTO = '1' where CODIGO = '01'");
    Verifica("A");
    // The recorder counts from its creation: still 1 means that the second call added nothing.
    EXPECT_EQ(Boletos(g), 1);   // a carnet: nothing
}

TEST_F(BoletosEReceber, ModoExcetoAVistaPerguntaSoAPrazo)
{
    ASSERT_TRUE(Gera("00042"));
    siblings::Recorder g;
    g.AnswerWith("Mor3Fat70", "AbrirFaturaBoletoDocumento", QVariant());
    tela->Clear();
    // One answer for two calls: the first uses it up, and the second must not ask.
    tela->AnswerQuestion("Sim", "Deseja imprimir boleto?");
    Verifica("E");   // two instalments 30 days apart
    EXPECT_EQ(Boletos(g), 1);
    // One instalment on day 0 is what makes the term a cash one; the titles already written stay
    // as they were.
    Executa("update AFVT0101 set QUANTAS_VEZES = 1, DIA__INICIAL = '0' where CODIGO = '01'");
    Verifica("E");   // a cash term: not asked
    EXPECT_EQ(Boletos(g), 1);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(BoletosEReceber, ModoDuplicataPerguntaEImprime)
{
    ASSERT_TRUE(Gera("00042"));
    siblings::Recorder g;
    g.AnswerWith("Mor3Cxa70", "AbrirDuplicataImpressaoSelecionada", QVariant());
    tela->Clear();
    tela->AnswerQuestion("Sim", "Deseja imprimir duplicata?");
    Verifica("D");
    EXPECT_EQ(g.CallsOf("Mor3Cxa70", "AbrirDuplicataImpressaoSelecionada").size(), 1);
}

TEST_F(BoletosEReceber, SemTitulosNadaOferecido)
{
    siblings::Recorder g;
    // No invoice is generated in this case, so the number has no titles, and even the asking mode
    // "B" ends without a dialog.
    regras->VerificarImpressaoBoletoDuplicata("000777", "B", "01", "00001", "01", "01");
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Boletos(g), 0);
}

TEST_F(BoletosEReceber, NotaCanceladaNaoGeraTitulos)
{
    ASSERT_TRUE(Gera("00042"));
    // The mark goes in through the list's own query, so the row the handler stands on already
    // carries it and no new search is needed.
    regras->qnota.First();
    regras->qnota.Edit();
    regras->qnota.FieldByName("OPERACAOP").SetAsString("CA");
    regras->qnota.Post();
    EXPECT_THROW(regras->bbContasReceberClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nota Fiscal Cancelada!");
}

// From the queue: the receivables under the order's number, and the order out of the queue.
TEST_F(BoletosEReceber, TitulosDoPedidoNaFila)
{
    // The titles follow VALOR_TOTAL and not the items, which add up to 30.00 + 51.00 + 7.99 =
    // 88.99; the 87.99 set here is what comes back as 8799 cents.
    Executa("update AVEC8501 set VALOR_TOTAL = 87.99 where NUMERO_PEDIDO = '00042'");
    Pesquisa("00042");
    // Both answers are queued up front, since the second question comes from inside the split that
    // the first one starts.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar contas a receber e retirar da fila de impressão?");
    tela->AnswerQuestion("Não", "Deseja visualizar parcelamento?");   // the split's own question
    regras->ContasaReceber1Click();
    EXPECT_TRUE(tela->MessageTexts().contains("Atenção!\rÉ obrigatória a emissão da Nota fiscal após esse "
                                              "procedimento."))
        << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "S");
    // Order "00042" gives title "000042", its number on six digits, in series F.
    EXPECT_EQ(Devido("000042"), 8799);
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000042' and CRSERIE = 'F'"), 2);
}

TEST_F(BoletosEReceber, PedidoMarcadoComoRecibo)
{
    Pesquisa("00042");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar recibo do pedido 00042?");
    regras->GerarRecibo1Click();
    EXPECT_EQ(Valor("select VERECIBO from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "S");
}

TEST_F(BoletosEReceber, EmailSoComEnderecoEConfirmado)
{
    ASSERT_TRUE(Gera("00042"));
    tela->Clear();
    Executa("update AUGC0301 set EMAIL = null where CODIGO_CLIENTE = '00001'");
    // Without an address the method returns false before asking anything, hence the empty history.
    EXPECT_FALSE(regras->NFEnviarEmailCliente(Documento(), "01", "00001", "2", "01", "", "", "", "", ""));
    EXPECT_TRUE(tela->History().isEmpty());
    Executa("update AUGC0301 set EMAIL = 'ana@exemplo.com.br' where CODIGO_CLIENTE = '00001'");
    tela->AnswerQuestion("Não", "Deseja enviar e-mail de envio do pedido para cliente ?\rE-mail cadastrado: "
                                "ana@exemplo.com.br\rE-mail do vendedor:");
    // Refusing also returns false, so the result alone can't tell the two cases apart; the used-up
    // answer shows that this time the question was asked.
    EXPECT_FALSE(regras->NFEnviarEmailCliente(Documento(), "01", "00001", "2", "01", "", "", "", "", ""));
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace boleto_email_cego
