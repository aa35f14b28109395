// A finished return sent to the queue: its checks, the "Parcial" remark, the three ways on, and the settlement
// against the receivables of the exit documents it returns.
#include "BancoDevolucao.h"
#include "invoicing/uNotaFiscal.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include <QDate>

namespace {

// Fixture for the queue and the settlement. Calls to the receivables are recorded in lists such as
// devolucoesReceber and parcelasReceber, and respostasReceber supplies what the service answers.
class FilaDevolucao : public BancoDevolucao {
public:
    void TearDown() override
    {
        // The invoicing form is a global that exists only after a test has gone the "Nota Fiscal"
        // way; it is deleted before the base fixture takes down what it stands on.
        if (fmNotaFiscal)
            delete fmNotaFiscal;
        BancoDevolucao::TearDown();
    }
    // Inserts one title of value 10. An empty situacao is stored as null, which the settlement
    // tests need to tell apart from "P" or "*".
    void Receber(const QString& documento, int sequencia, const QString& serie, const QString& situacao,
                 const QString& cliente = "00001")
    {
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CRSERIE, CODIGO_FILIAL, "
                        "SITUACAO_DOCUMENTO, VALOR_DOCUMENTO) values ('%1', '%2', %3, '%4', '01', %5, 10)")
                    .arg(cliente, documento)
                    .arg(sequencia)
                    .arg(serie, situacao.isEmpty() ? QString("null") : "'" + situacao + "'"));
    }
};

TEST_F(FilaDevolucao, ParcialUmaVezETresCaminhos)
{
    Executa("update ADEC01DE set DEFILAIMPRESSAO = null where DECODIGO = 7");
    // Three sold against two returned makes the return partial, which brings the "Parcial -"
    // prefix.
    Executa("update ADEC01DEIT set DEITQUANTIDADEVENDIDA = 3 where DECODIGO = 7");
    Carrega(7);
    // Even when the clerk cancels, the remark and the status "N" are already saved: the question
    // comes after both.
    tela->AnswerQuestion("Cancelar", "Deseja gerar nota fiscal ou apenas dar entrada do estoque?");
    dev->bbFilaImpressaoClick();
    EXPECT_EQ(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 7").toString(), "Parcial -DEVOLUCAO CLIENTE");
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "N");
    // last() on an empty list is undefined, hence the fatal check first.
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(tela->History().last().buttons, (QStringList{"Nota Fiscal", "Entrada", "Cancelar"}));
    Carrega(7);
    // The "Entrada" way asks in turn for number and series, then shows the closing message; each
    // answer serves the next prompt of its kind.
    tela->AnswerQuestion("Entrada").AnswerText("77").AnswerText("1").AnswerQuestion("OK");
    dev->bbFilaImpressaoClick();
    // The second trip through the queue finds the prefix in place and does not add it again.
    EXPECT_EQ(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 7").toString(), "Parcial -DEVOLUCAO CLIENTE");
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "E");
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 77 and SERIE_DOC = '1'"), 1);
    Carrega(7);
    // Now that the status is "E", a third trip is refused before any question.
    EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Já foi registrada a entrada desse pedido de devolução.");
    tela->Clear();
}

TEST_F(FilaDevolucao, RecusasDaFila)
{
    // Return 8 has no items at first, which meets the first refusal; the item added later has
    // quantity zero and meets the second.
    Devolucao(8);
    Carrega(8);
    EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Devolução não possui produtos.");
    ItemDevolucao(8, 1, "P1", 0, 10.00, 0, 0);
    Carrega(8);
    EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O Pedido não possui produtos com quantidade devolvida! Operação abortada.");
    // Code 0 loads no return, so the queue has nothing to act on.
    Carrega(0);
    EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione uma devolução válida.");
    tela->Clear();
}

TEST_F(FilaDevolucao, NotaFiscalGeraExatamenteEstaDevolucao)
{
    Devolucao(1);
    ItemDevolucao(1, 1, "P3", 1, 10.00, 0, 10.00);
    // Code 10 begins with the digit of code 1, so a selection that matched the code as partial
    // text would bill both returns.
    Devolucao(10);
    ItemDevolucao(10, 1, "P3", 1, 10.00, 0, 10.00);
    Carrega(1);
    // Two questions follow each other: the way on, then the invoicing confirmation that quotes the
    // return's code.
    tela->AnswerQuestion("Nota Fiscal").AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Devolução \"1\"");
    dev->EnviarFilaImpressao();
    // "S" marks the return that was invoiced; return 10 must still show "N".
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 1").toString(), "S");
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 10").toString(), "N");
    tela->Clear();
}

TEST_F(FilaDevolucao, AcertoComparaCadaGrupoComOSeuValor)
{
    Empresa("CLMOSTRACREDITO = 'S'");
    // The two items point to different exit documents, so they form two groups: 30 for 120001 and
    // 20 for 012000.
    Executa("update ADEC01DEIT set DEITVALORTOTAL = 30 where DECODIGO = 7 and DEITSEQUENCIA = 1");
    Executa("update ADEC01DEIT set DEITVALORTOTAL = 20, DEITREFERENCIADOCUMENTO = '012000' where DECODIGO = 7 and "
            "DEITSEQUENCIA = 2");
    Executa("update ADEC01DEIT set DEITREFERENCIASERIE = '01', DEITREFERENCIALOCAL = '01', "
            "DEITREFERENCIACLCODIGO = '00001' where DECODIGO = 7");
    // Titles 1 and 2 already stand under 000010, so the credit created further on must take
    // sequence 3.
    Receber("000010", 1, "01", "");
    Receber("000010", 2, "01", "");
    // Each answer is what the receivables could not absorb. Of the 20 for 012000 all 20 is left,
    // of the 30 for 120001 only 10, which adds up to the balance of 30,00 offered to the customer.
    respostasReceber = {20.00, 10.00};   // groups in document order: 012000 then 120001
    tela->AnswerQuestion("Sim", "Restou um saldo ao cliente de 30,00");
    dev->VerificaDevolucaoCReceber(7, "11", "01", "00007");
    // Each call must carry its own group's value; mixing them up would still add up to 50 but
    // settle the wrong documents.
    ASSERT_EQ(devolucoesReceber.size(), 2);
    EXPECT_EQ(devolucoesReceber[0], (QVariantList{"012000", "01", "01", 20.00, "7"}));
    EXPECT_EQ(devolucoesReceber[1], (QVariantList{"120001", "01", "01", 30.00, "7"}));
    ASSERT_EQ(parcelasReceber.size(), 1);
    const QDate hoje = QDate::currentDate();
    // The credit goes to customer 00001, the one named in the items' reference, and not to the
    // 00007 passed in the call.
    EXPECT_EQ(parcelasReceber[0],
              (QVariantList{"00001", "000010", 3, "01", 30.00, hoje, hoje, "CR", "C", "Devolução: 7", "S"}));
    EXPECT_EQ(Valor("select DECODIGO from ACRC5001 where NUMERO_DOCUMENTO = '000010' and SEQUENCIA = 3").toInt(), 7);
    // Since the customer took the balance as credit, both groups count as settled, even 012000, of
    // which nothing was absorbed.
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 7 and DEITACERTADOCR = 'S'"), 2);
    tela->Clear();
}

TEST_F(FilaDevolucao, CreditoLevaAObservacaoDaDevolucaoSoParaOCliente27)
{
    Empresa("CLMOSTRACREDITO = 'S'");
    Executa("update ADEC01DE set DEOBSERVACAO = 'Troca por defeito' where DECODIGO = 7");
    Executa("update ADEC01DEIT set DEITVALORTOTAL = 30 where DECODIGO = 7");
    // The same return is settled twice, first with company number 27 and then with 22, so entry 0
    // of the recorded lists belongs to 27 and entry 1 to 22.
    for (const char* especifico : {"27", "22"}) {
        Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(especifico));
        // Takes back the settled mark left by the pass before, so that both passes start from the
        // same items.
        Executa("update ADEC01DEIT set DEITACERTADOCR = null where DECODIGO = 7");
        // Refilled in each pass; both items name the same exit document, so a pass settles a
        // single group of 60 with 30 left over.
        respostasReceber = {30.00, 30.00};
        tela->AnswerQuestion("Sim", "Restou um saldo ao cliente de");
        dev->VerificaDevolucaoCReceber(7, "11", "01", "00007");
    }
    ASSERT_EQ(outrasReceber.size(), 2);
    EXPECT_EQ(outrasReceber[0].value("OBS10").toString(), "Troca por defeito");
    EXPECT_EQ(outrasReceber[0].value("CRORIGEM").toString(), "S");
    // For the other company the field must be missing altogether, not merely empty.
    EXPECT_FALSE(outrasReceber[1].contains("OBS10"));
    tela->Clear();
}

TEST_F(FilaDevolucao, SemCreditoSoOGrupoAbsorvidoFicaAcertado)
{
    Executa("update ADEC01DEIT set DEITVALORTOTAL = 30 where DECODIGO = 7 and DEITSEQUENCIA = 1");
    Executa("update ADEC01DEIT set DEITVALORTOTAL = 20, DEITREFERENCIADOCUMENTO = '012000' where DECODIGO = 7 and "
            "DEITSEQUENCIA = 2");
    // The amounts left over are 20 of 20 for 012000 and 10 of 30 for 120001. Without the credit
    // setting only the second group, item 1, was absorbed at least in part and gets the mark.
    respostasReceber = {20.00, 10.00};
    dev->VerificaDevolucaoCReceber(7, "11", "01", "00007");
    EXPECT_EQ(Valor("select list(cast(DEITSEQUENCIA as integer)) from ADEC01DEIT where DECODIGO = 7 and DEITACERTADOCR = 'S'").toString(),
              "1");
    // With the credit setting off, the remaining 30 creates no title and no question is asked.
    EXPECT_TRUE(parcelasReceber.isEmpty());
}

TEST_F(FilaDevolucao, CupomExcluiEFreteMarcaDevolvido)
{
    Executa("update ADEC01DEIT set DEITREFERENCIADOCUMENTO = '000321', DEITREFERENCIASERIE = '03', "
            "DEITREFERENCIALOCAL = '01', DEITREFERENCIACLCODIGO = '00001' where DECODIGO = 7");
    // One title with a null status and one with "P": under "E" both are deleted, so the status
    // does not shield a title.
    Receber("000321", 1, "03", "");
    Receber("000321", 2, "03", "P");
    Empresa("CRDEVOLUCAOAUTO = 'E'");
    dev->VerificaDevolucaoCReceber(7, "11", "01", "00007");
    EXPECT_EQ(Conta("select count(*) from ACRC5001"), 0);
    // The log gets one row per document and series, not one per title: two titles went, one row
    // stays.
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO = 'Deletou CR pela Devolução' and OBSERVACAO = "
                    "'Doc/Série: 000321/03' and TABELA = 'ACRC5001'"),
              1);
    // The first run deleted the titles, so they are put back with a third in status "*" to try the
    // "F" setting on the same document.
    Receber("000321", 1, "03", "");
    Receber("000321", 2, "03", "P");
    Receber("000321", 3, "03", "*");
    Empresa("CRDEVOLUCAOAUTO = 'F'");
    dev->VerificaDevolucaoCReceber(7, "11", "01", "00007");
    // A null status makes its whole entry null, and list() leaves it out, so the text shows the
    // two titles that had a status, "P" and "*", both turned into "D".
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer) || SITUACAO_DOCUMENTO) from ACRC5001").toString(), "2D,3D");
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO = 'Alterou Situação (Devolução) CR pela Devolução'"), 1);
    // In both modes the titles are changed directly in the table; the receivables service is not
    // called.
    EXPECT_TRUE(devolucoesReceber.isEmpty());
}

TEST_F(FilaDevolucao, GarantiaOuIgnorarNaoTocaReceber)
{
    // A warranty operation skips the settlement whatever the company's setting says.
    Executa("update AFVC0901 set OFGARANTIA = 'S' where COD_OP = 11");
    dev->VerificaDevolucaoCReceber(7, "11", "01", "00007");
    EXPECT_TRUE(devolucoesReceber.isEmpty());
    // Warranty is switched off again so that the second half tests the "I" setting alone, this
    // time through the queue.
    Executa("update AFVC0901 set OFGARANTIA = 'N' where COD_OP = 11");
    Empresa("CRDEVOLUCAOAUTO = 'I'");
    Carrega(7);
    tela->AnswerQuestion("Cancelar");
    dev->EnviarFilaImpressao();
    EXPECT_TRUE(devolucoesReceber.isEmpty());
    tela->Clear();
}

TEST_F(FilaDevolucao, FalhaDoReceberAvisaEAFilaSegue)
{
    // Replaces the service with one that fails, to show that the queue catches the database error,
    // warns the clerk and carries on.
    ServicosFinanceiro().DevolucaoNotaFiscalContasReceber = [](const QString&, const QString&, const QString&, double,
                                                               const QString&) -> double {
        throw db::EDatabaseError("falhou");
    };
    Carrega(7);
    tela->AnswerQuestion("Cancelar");
    dev->EnviarFilaImpressao();
    EXPECT_TRUE(tela->MessageTexts().contains("Não foi possível efetuar devolução da conta a receber."));
    // The status is saved although the settlement failed, so the return is not lost from the
    // queue.
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "N");
    errosEsperados = 1;   // the receivable's refusal
    tela->Clear();
}

} // namespace

namespace {

TEST_F(FilaDevolucao, NumeroDeSerieForaDoDocumentoDevolvido)
{
    Empresa("DVVERITEM = 'V'");
    // Product P1 must be one that works with serial numbers, otherwise the check against the exit
    // document would have nothing to look at.
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO = 'P1'");
    Executa("update ADEC01DEIT set DEITREFERENCIASERIE = '01', DEITREFERENCIALOCAL = '01', DEITREFERENCIACLCODIGO = "
            "'00007', DEITREFERENCIAOFCODIGO = '1' where DECODIGO = 7");
    // SN77 is attached to the return only; no row ties it to exit document 120001, which is what
    // the message reports.
    Executa("insert into AUGC50NS (NSCODIGO, DECODIGO, MELOCAL, PRCODIGO, NSNUMERO) values (gen_id(GEN_NSCODIGO, 1), 7, "
            "'01', 'P1', 'SN77')");
    Carrega(7);
    EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Número de série não consta no documento devolvido !\rCódigo Produto: P1\rNúmero de "
                                   "Série SN77\rDocumento Devolvido: 120001\rSérie: 01\rFilial: 01\rCódigo Operação: 1");
    // The refusal leaves the status at "N", so the clerk can correct the serial and send the
    // return again.
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "N");
    tela->Clear();
}

} // namespace

namespace {

// The returned sale's serials are kept under its six-digit number ("000123") and its operation as text, padded or
// not; the return names the same sale by its own text and by the operation the exit document had.
struct CasoSerieDevolvida {
    const char* nome;
    const char* documentoDaSerie;   // AUGC50NS.MEDOCUMENTO of the sold serial
    const char* operacaoDaSerie;    // AUGC50NS.OFCODIGO of the sold serial
    bool aceita;
};

// Joins the queue fixture to the table of cases, so each case runs on its own database setup.
class SerieDoDocumentoDevolvido : public FilaDevolucao, public ::testing::WithParamInterface<CasoSerieDevolvida> {};

TEST_P(SerieDoDocumentoDevolvido, AceitaSoASerieQueSaiuNoDocumento)
{
    const auto& c = GetParam();
    Empresa("DVVERITEM = 'V'");
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO = 'P1'");
    // Points both items at sale 000123 with the operation written as "1"; the cases vary only how
    // the sold serial is stored.
    Executa("update ADEC01DEIT set DEITREFERENCIADOCUMENTO = '000123', DEITREFERENCIASERIE = '01', "
            "DEITREFERENCIALOCAL = '01', DEITREFERENCIACLCODIGO = '00007', DEITREFERENCIAOFCODIGO = '1' "
            "where DECODIGO = 7");
    // The serial as it comes back: attached to the return, with no document of its own.
    Executa("insert into AUGC50NS (NSCODIGO, DECODIGO, MELOCAL, PRCODIGO, NSNUMERO) values (gen_id(GEN_NSCODIGO, 1), 7, "
            "'01', 'P1', 'SN77')");
    // The same number as it was sold. The check has to find this row through document, series,
    // branch, customer, operation and product.
    Executa(QString("insert into AUGC50NS (NSCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, CLCODIGO, OFCODIGO, PRCODIGO, "
                    "NSNUMERO) values (gen_id(GEN_NSCODIGO, 1), '%1', '01', '01', '00007', '%2', 'P1', 'SN77')")
                .arg(c.documentoDaSerie, c.operacaoDaSerie));
    Carrega(7);
    const QString recusa = "Número de série não consta no documento devolvido !\rCódigo Produto: P1\rNúmero de "
                           "Série SN77\rDocumento Devolvido: 000123\rSérie: 01\rFilial: 01\rCódigo Operação: 1";
    if (c.aceita) {
        // An accepted serial lets the queue go on to its usual question; cancelling there ends the
        // run without invoice or entry.
        tela->AnswerQuestion("Cancelar", "Deseja gerar nota fiscal ou apenas dar entrada do estoque?");
        EXPECT_NO_THROW(dev->EnviarFilaImpressao());
        // Looking for the refusal text as well catches a warning that is shown without stopping
        // the queue.
        EXPECT_FALSE(tela->MessageTexts().contains(recusa));
        EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "N");
    } else {
        EXPECT_THROW(dev->EnviarFilaImpressao(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), recusa);
    }
    tela->Clear();
}

// Operation "00001" must match "1", so the comparison is by number and not by text. Document
// 000124 or operation 2 means that the serial left in another sale and is refused.
INSTANTIATE_TEST_SUITE_P(Casos, SerieDoDocumentoDevolvido,
                         ::testing::Values(CasoSerieDevolvida{"no_documento", "000123", "1", true},
                                           CasoSerieDevolvida{"operacao_com_zeros", "000123", "00001", true},
                                           CasoSerieDevolvida{"em_outro_documento", "000124", "1", false},
                                           CasoSerieDevolvida{"em_outra_operacao", "000123", "2", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
