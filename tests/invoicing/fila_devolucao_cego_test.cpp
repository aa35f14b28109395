// A finished return sent to the queue: the refusals, the settlement against the returned documents'
// receivables (left out when the company or the operation says so), the partial mark, and the credit of a
// balance.
#include "BancoDevolucao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include <QString>

namespace fila_devolucao_cego {

// Every case works on return 7: it changes the return, the company or the receivables by SQL,
// loads the return into dev and calls EnviarFilaImpressao. The receivables side is recorded and
// not carried out: bookings land in devolucoesReceber, new titles in parcelasReceber, and
// respostasReceber supplies the balance a booking reports back. DEFILAIMPRESSAO tells how far the
// return got, with 'N' meaning that it waits in the queue. The SQL must come before the load, so
// that the command works on the changed rows.
class FilaDaDevolucao : public BancoDevolucao {
protected:
    // Gives an empty string on success and the screen's message on an abort, so a failed
    // comparison names the refusal. With the default answer the return still goes into the queue;
    // it is not a refusal.
    QString Envia(const QString& resposta = "Cancelar")
    {
        // Loaded again on every call, so a second send starts from what the first one stored.
        Carrega(7);
        tela->AnswerQuestion(resposta, "Deseja gerar nota fiscal ou apenas dar entrada do estoque?");
        try {
            dev->EnviarFilaImpressao();
        } catch (const db::EAbort&) {
            return tela->LastMessage();
        }
        return {};
    }
};

// Both refusals come before the question about the invoice, so no answer is queued for it.
TEST_F(FilaDaDevolucao, RecusasAntesDaFila)
{
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'E' where DECODIGO = 7");
    Carrega(7);
    EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Já foi registrada a entrada desse pedido de devolução.");
    // The mark is cleared so that the second attempt gets past the first refusal and reaches the
    // check on quantities.
    Executa("update ADEC01DE set DEFILAIMPRESSAO = null where DECODIGO = 7");
    Executa("update ADEC01DEIT set DEITQUANTIDADE = 0 where DECODIGO = 7");
    Carrega(7);
    EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O Pedido não possui produtos com quantidade devolvida! Operação abortada.");
    // A refused return must leave nothing half done: no booking and no queue mark.
    EXPECT_TRUE(devolucoesReceber.isEmpty());
    EXPECT_TRUE(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").isNull());
}

// The returned value booked on the sold document's receivables, once per document; the return in the queue.
TEST_F(FilaDaDevolucao, AcertoComOReceberDoDocumento)
{
    EXPECT_EQ(Envia(), "");
    ASSERT_EQ(devolucoesReceber.size(), 1);
    // In a recorded booking, position 0 is the document and position 3 the amount.
    EXPECT_EQ(devolucoesReceber.first().value(0).toString(), "120001");
    EXPECT_DOUBLE_EQ(devolucoesReceber.first().value(3).toDouble(), 110);   // 20 + 90
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "N");
    // The queued answer was used, so the question did come up.
    EXPECT_EQ(tela->Pending(), 0);
}

// Under "F" the return reaches the queue with nothing in devolucoesReceber, although a title for
// document 120001 exists.
TEST_F(FilaDaDevolucao, FreteNoValorSobF)
{
    Empresa("CRDEVOLUCAOAUTO = 'F'");
    // under "F" the open titles go and the others are marked returned; none of them here: nothing booked
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE, "
            "VALOR_DOCUMENTO, SITUACAO_DOCUMENTO) values ('00007', '120001', 1, '01', null, 110, 'P')");
    // The title above has no series, so the items' reference series is emptied to agree with it.
    Executa("update ADEC01DEIT set DEITREFERENCIASERIE = null where DECODIGO = 7");
    EXPECT_EQ(Envia(), "");
    EXPECT_TRUE(devolucoesReceber.isEmpty());
}

// One reason for leaving the receivables alone. An empty string in empresa or linha means that
// this step is skipped, so the pointers must not be null.
struct CasoSemAcerto {
    // Becomes part of the test's name, so it must be unique and hold letters, digits and
    // underscores only.
    const char* nome;
    // An assignment for the company's row, not a whole statement.
    const char* empresa;
    // A complete SQL statement, run as it stands.
    const char* linha;
};
// Joins the fixture with the parameter interface, so the cases can use both Envia and GetParam.
class SemAcerto : public FilaDaDevolucao, public ::testing::WithParamInterface<CasoSemAcerto> {};

// Leaving out the settlement must not stop the return: it is still marked 'N'.
TEST_P(SemAcerto, ReceberIntocado)
{
    if (*GetParam().empresa)
        Empresa(GetParam().empresa);
    if (*GetParam().linha)
        Executa(GetParam().linha);
    EXPECT_EQ(Envia(), "");
    EXPECT_TRUE(devolucoesReceber.isEmpty());
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "N");
}
// The three reasons are the company's setting "I", an operation flagged OFGARANTIA, and items
// already marked as settled.
INSTANTIATE_TEST_SUITE_P(Casos, SemAcerto,
                         ::testing::Values(CasoSemAcerto{"empresa_I", "CRDEVOLUCAOAUTO = 'I'", ""},
                                           CasoSemAcerto{"garantia", "", "update AFVC0901 set OFGARANTIA = 'S' where "
                                                                         "COD_OP = 11"},
                                           CasoSemAcerto{"ja_acertados", "", "update ADEC01DEIT set DEITACERTADOCR = "
                                                                             "'S' where DECODIGO = 7"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Less than sold on every item: "Parcial -" once.
TEST_F(FilaDaDevolucao, ParcialUmaVezSo)
{
    // With 5 sold, each item returns less than that, which makes the return partial.
    Executa("update ADEC01DEIT set DEITQUANTIDADEVENDIDA = 5 where DECODIGO = 7");
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 7").toString(), "Parcial -DEVOLUCAO CLIENTE");
    // The second send loads the note with its mark already in place and must not put another in
    // front.
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 7").toString(), "Parcial -DEVOLUCAO CLIENTE");
}

// With 2 sold the return does not count as partial, so the note keeps its text.
TEST_F(FilaDaDevolucao, DevolucaoTotalMantemObservacao)
{
    Executa("update ADEC01DEIT set DEITQUANTIDADEVENDIDA = 2 where DECODIGO = 7");
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 7").toString(), "DEVOLUCAO CLIENTE");
}

// A balance left to the customer becomes a credit on request.
TEST_F(FilaDaDevolucao, SaldoViraCredito)
{
    Empresa("CLMOSTRACREDITO = 'S'");
    // The booking will report 12 left over, the amount that the question and the credit must
    // carry.
    respostasReceber << 12;
    // The highest title has sequence 4, so the credit is expected as number 5 of the same
    // document.
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) values "
            "('00001', '000900', 4, '01', 1)");
    // Envia queues a single answer, but here the balance question comes up too, so the steps are
    // written out.
    Carrega(7);
    tela->AnswerQuestion("Sim", "Restou um saldo ao cliente de 12,00");
    tela->AnswerQuestion("Cancelar", "Deseja gerar nota fiscal ou apenas dar entrada do estoque?");
    dev->EnviarFilaImpressao();
    ASSERT_EQ(parcelasReceber.size(), 1);
    const QVariantList& p = parcelasReceber.first();
    EXPECT_EQ(p[0].toString(), "00001");            // the partner's customer
    EXPECT_EQ(p[1].toString(), "000900");           // the customer's highest document
    EXPECT_EQ(p[2].toInt(), 5);
    EXPECT_DOUBLE_EQ(p[4].toDouble(), 12);
    EXPECT_EQ(p[7].toString(), "CR");
    EXPECT_EQ(p[8].toString(), "C");
    EXPECT_EQ(p[9].toString(), "Devolução: 7");
    // Both items end up marked as settled, the same mark that keeps a later send from booking them
    // again.
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 7 and DEITACERTADOCR = 'S'"), 2);
}

// No balance is supplied, so even with CLMOSTRACREDITO on there is neither a question nor a
// credit.
TEST_F(FilaDaDevolucao, SaldoZeroNaoPergunta)
{
    Empresa("CLMOSTRACREDITO = 'S'");
    EXPECT_EQ(Envia(), "");
    EXPECT_TRUE(parcelasReceber.isEmpty());
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace fila_devolucao_cego
