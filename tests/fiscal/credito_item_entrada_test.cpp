// An entry item of a customer's return turned into a credit for the customer or into a return exit of series
// "F": the refusals, the credit's receivable and its cancellation, the returned quantity and the cancellation
// of the returns.
#include "DocumentoRegras.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "support/EscolhaNaPesquisa.h"
#include <QString>
#include <QVariantList>

namespace credito_item_entrada {

// Runs the credit and return services on one stored entry item and checks the rows, the messages
// and the questions they produce. SetUp writes the item, 10 units at 10 in document 700, straight
// by SQL; Credito and Devolucao then call the services with that item's key, and DoItem reads the
// item back. ItemDevolvido stands in for returns made earlier. The receivable hook of the
// financial services is replaced, so a credit is both recorded in `parcelas` and stored in
// ACRC5001, where a later cancellation finds it.
class CreditoItemEntrada : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        // Operation 15 is of type 'D', which both services demand; operation 2 is the one the
        // return documents are issued under.
        Operacao(15, "TIPO_OP = 'D', COD_NATUREZA = '1202'");
        Operacao(2, "TIPO_OP = '2', COD_NATUREZA = '5202'");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'CLIENTE COMO FORNECEDOR', 'F')");
        // The entry belongs to partner 00009, but credit and return go to a client. This link is
        // how 00001 is found from 00009; without it both services refuse.
        Executa("update AUGC0301 set FOCODIGO = '00009' where CODIGO_CLIENTE = '00001'");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
                "values (700, '01', '01', '00009', 15, '2026-03-01', 'E')");
        // The sold document is passed with its own SQL quotes, because EntradaItem splices the
        // text in as it stands.
        EntradaItem(15, "'000555'");
        // The lambda captures the fixture, so it must not outlive it: TearDown clears the hook
        // before the base class is torn down.
        ServicosFinanceiro().InseriParcelaReceber = [this](const QString& d, const QString& c, int s, const QString& f,
                                                           const QString& si, const QString& t, const QString& se,
                                                           double v, const QDate&, const QDate&, const QString& o,
                                                           const QVariantMap& outras) {
            // The tests read this list by position: 0 document, 1 client, 2 sequence, 3 branch, 4
            // situation, 7 value, 9 and 10 the two entries of the extra map. The two dates are
            // dropped.
            parcelas << QVariantList{d, c, s, f, si, t, se, v, o, outras.value("CRORIGEM"),
                                     outras.value("CRDOCUMENTOORIGINAL")};
            // The row goes in through the program's own connection and transaction, so the service
            // sees it when it is asked to cancel the credit.
            db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quParcelaCredito");
            q.SetSQLText("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                         "SITUACAO_DOCUMENTO, VALOR_DOCUMENTO) values (:C, :D, :S, :F, :SI, :V)");
            q.ParamByName("C").SetAsString(c);
            q.ParamByName("D").SetAsString(d);
            q.ParamByName("S").SetAsInteger(s);
            q.ParamByName("F").SetAsString(f);
            q.ParamByName("SI").SetAsString(si);
            q.ParamByName("V").SetAsFloat(v);
            q.ExecSQL();
            return true;
        };
    }
    void TearDown() override
    {
        ServicosFinanceiro().InseriParcelaReceber = nullptr;
        DocumentoRegras::TearDown();
    }
    void EntradaItem(int operacao, const QString& referencia)
    {
        // The credit columns stay null and CRCREDITOSEQUENCIA is 0, the state of an item neither
        // credited nor returned; a cancelled credit must bring the item back to it.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MEITREFERENCIADOCUMENTO, "
                        "MEITREFERENCIASERIE, MEITREFERENCIALOCAL, CRCREDITOSEQUENCIA) values (700, '00009', %1, '01', "
                        "1, '01', 'P1', '2026-03-01', 10, 10, 100, %2, '01', '01', 0)")
                    .arg(operacao)
                    .arg(referencia));
    }
    void Credito(double valor = 100) { Fiscal().NFGerarCreditoItem("000700", "01", "01", "15", "00009", 1, valor); }
    void Devolucao()
    {
        // The quantity to return is not settled here: the service asks for it, and the tests
        // answer with AnswerNumber.
        Fiscal().NFGerarDevolucaoItem("P1", "000700", "01", "01", "15", "00009", "UN", 1, 10, 10, 0, 100, 0, 18, 6);
    }
    QVariant DoItem(const QString& coluna)
    {
        // Document and sequence are enough to find the row here because the stored returns bear
        // other numbers, such as 9001.
        return Valor("select " + coluna + " from ACEM14IT where DOCUMENTO = 700 and SEQUENCIA = 1");
    }
    // A return item (series "F", operation 2) of `quantidade` pointing to the entry item.
    void ItemDevolvido(int documento, double quantidade)
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                        "ENTRADA_SAIDA) values (%1, 'F', '01', '00001', 2, '2026-03-02', 'S')").arg(documento));
        // The link is written on the return's item, not on the entry item: 'M' marks a return,
        // where a credit writes 'R' on the entry item itself. The service therefore has to look
        // for returns through these columns.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, CRCREDITOID, CRCREDITODOCUMENTO, CRCREDITOCLIENTE, "
                        "CRCREDITOSEQUENCIA, CRCREDITOLOCAL, CRCREDITOOPERACAO, CRCREDITOSERIE) values (%1, '00001', 2, "
                        "'F', 1, '01', 'P1', '2026-03-02', %2, 'M', '000700', '00009', 1, '01', '15', '01')")
                    .arg(documento)
                    .arg(quantidade));
    }
    // An end after a message may be a silent abort or a plain return: both end the user's action.
    template <class F> static void Ate(F f)
    {
        // Another exception type still escapes and fails the test.
        try {
            f();
        } catch (const db::EAbort&) {
        }
    }
    QList<QVariantList> parcelas;
};

TEST_F(CreditoItemEntrada, RecusasAntesDeGravar)
{
    EXPECT_THROW(Credito(0), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor para crédito inválido!");
    // The operation argument is 5 while the stored item keeps 15, so the type check goes by the
    // argument.
    EXPECT_THROW(Fiscal().NFGerarCreditoItem("000700", "01", "01", "5", "00009", 1, 100), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Opção válida apenas para tipo de operação \"D - Entrada para Devolução (+)\".");
    EXPECT_THROW(Fiscal().NFGerarDevolucaoItem("P1", "000700", "01", "01", "5", "00009", "UN", 1, 10, 10, 0, 100, 0,
                                               18, 6),
                 db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Opção válida apenas para tipo de operação \"D - Entrada para Devolução (+)\".");
    Executa("update AUGC0301 set FOCODIGO = null");
    EXPECT_THROW(Credito(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Não é possível gerar conta de crédito! Prestador não encontrado no cadastro de Cliente.");
    EXPECT_THROW(Devolucao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível gerar devolução! Prestador não encontrado no cadastro de Cliente.");
    // The client link is still missing from the step above, yet the message is now about the sale:
    // the reference is checked before the client.
    Executa("update ACEM14IT set MEITREFERENCIADOCUMENTO = null where DOCUMENTO = 700");
    EXPECT_THROW(Credito(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível gerar conta de crédito! Item não originou-se de uma venda.");
    EXPECT_THROW(Devolucao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível gerar devolução! Item não originou-se de uma venda.");
    EXPECT_TRUE(parcelas.isEmpty());
}

// The credit takes the next sequence of the sold document's receivables; a second run offers to cancel it.
TEST_F(CreditoItemEntrada, CreditoGeradoECancelado)
{
    // Sequences 1 and 2 are taken, so the credit must become 3.
    for (int s : {1, 2})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                        "VALOR_DOCUMENTO) values ('00001', '000555', %1, '01', 50)").arg(s));
    Credito(100.004);
    ASSERT_EQ(parcelas.size(), 1);
    const QVariantList& p = parcelas.first();
    EXPECT_EQ(p[0].toString(), "000555");
    EXPECT_EQ(p[1].toString(), "00001");
    EXPECT_EQ(p[2].toInt(), 3);
    EXPECT_EQ(p[3].toString(), "01");
    EXPECT_EQ(p[4].toString(), "C");
    EXPECT_EQ(p[5].toString(), "CR");
    EXPECT_EQ(p[6].toString(), "01");
    EXPECT_DOUBLE_EQ(p[7].toDouble(), 100);   // to the cent
    EXPECT_EQ(p[8].toString(), "Saldo de crédito");
    EXPECT_EQ(p[9].toString(), "S");
    EXPECT_EQ(p[10].toString().toInt(), 700);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rCrédito gerado: 000555/3");
    // The item keeps the whole key of its receivable. That key blocks a return of the item and
    // tells the cancellation which receivable to delete.
    EXPECT_EQ(DoItem("CRCREDITOID").toString(), "R");
    EXPECT_EQ(DoItem("CRCREDITODOCUMENTO").toString(), "000555");
    EXPECT_EQ(DoItem("CRCREDITOCLIENTE").toString(), "00001");
    EXPECT_EQ(DoItem("CRCREDITOSEQUENCIA").toInt(), 3);
    EXPECT_EQ(DoItem("CRCREDITOLOCAL").toString(), "01");

    // a credited item is not returned
    EXPECT_THROW(Devolucao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível gerar devolução! Item já gerou um crédito para o cliente.");

    // On "Não" the three receivables stay: the two stored at the start and the credit.
    tela->AnswerQuestion("Não", "Tem certeza de que deseja cancelar crédito \"000555\" do item?");
    Ate([&] { Credito(); });
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 3);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar crédito \"000555\" do item?");
    Ate([&] { Credito(); });
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where SEQUENCIA = 3").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 2);
    EXPECT_TRUE(DoItem("CRCREDITOID").isNull());
    EXPECT_TRUE(DoItem("CRCREDITODOCUMENTO").isNull());
    EXPECT_EQ(DoItem("CRCREDITOSEQUENCIA").toInt(), 0);
    // Still one: the two later calls took the cancelling path and asked for no new receivable.
    EXPECT_EQ(parcelas.size(), 1);
}

// A returned item is not credited.
TEST_F(CreditoItemEntrada, ItemDevolvidoNaoGeraCredito)
{
    // Four units out of ten are enough: a partial return already rules the credit out.
    ItemDevolvido(9001, 4);
    EXPECT_THROW(Credito(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível gerar crédito! Item já gerou uma devolução para o cliente.");
    EXPECT_TRUE(parcelas.isEmpty());
}

// 10 units, 4 already returned: 7 more are refused.
TEST_F(CreditoItemEntrada, DevolucaoAlemDoRestanteRecusada)
{
    ItemDevolvido(9001, 4);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja emitir devolução desse item ao cliente?");
    tela->AnswerNumber(7);
    EXPECT_THROW(Devolucao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível devolver essa quantidade!");
    // The one header is the stored 9001, so the refused quantity leaves no new document behind.
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'F'").toInt(), 1);
}

// Fully returned: the returns are offered for cancellation and deleted on "Sim".
TEST_F(CreditoItemEntrada, TotalmenteDevolvidoCancelaDevolucoes)
{
    ItemDevolvido(9001, 4);
    ItemDevolvido(9002, 6);
    // 4 + 6 uses up the 10 units, so the service asks about cancelling instead of asking for a
    // quantity.
    tela->AnswerQuestion("Sim", "Item já foi totalmente devolvido!\rDeseja Cancelar Devoluções do item?");
    Ate([&] { Devolucao(); });
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'F'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'F'").toInt(), 0);
}

// A new return: series "F" in the sold document's branch, one item linked to the entry item.
TEST_F(CreditoItemEntrada, DevolucaoGeradaLigadaAoItem)
{
    ItemDevolvido(9001, 4);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja emitir devolução desse item ao cliente?");
    tela->AnswerNumber(6);
    // The new number is not known beforehand, so only the start of the question is given; "Não"
    // declines what it offers.
    tela->AnswerQuestion("Não", "Operação efetuada com sucesso!\rDevolução gerada: ");
    // Must exist before the call, since the operation is picked in a search that opens during it;
    // Escolhido confirms that it did.
    EscolhaNaPesquisa escolha("COD_OP", "2");
    Devolucao();
    EXPECT_TRUE(escolha.Escolhido());
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'F'").toInt(), 2);
    // 4 stored before and 6 new make exactly the 10 units of the entry, the most that can go back.
    EXPECT_EQ(Valor("select sum(QUNATIDADEPRODUTO) from ACEM14IT where CRCREDITOID = 'M' and CRCREDITODOCUMENTO = "
                    "'000700'")
                  .toDouble(),
              10);
    EXPECT_EQ(Valor("select max(ENTRADA_SAIDA) from ACEM1401 where SERIE_DOC = 'F' and DOCUMENTO <> 9001")
                  .toString(),
              "S");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'F' and DOCUMENTO <> 9001 and CRCREDITOID = 'M' and "
                    "CRCREDITOSEQUENCIA = 1 and CRCREDITOOPERACAO = '15' and CRCREDITOSERIE = '01' and "
                    "MEITREFERENCIADOCUMENTO = '000700' and QUNATIDADEPRODUTO = 6 and VALOR_UNITARIOPRODUTO = 10")
                  .toInt(),
              1);
}

} // namespace credito_item_entrada
