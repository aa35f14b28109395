// An entry item a customer returned (operation kind "D") becomes a credit receivable or a return exit
// document of series "F": the refusals, the credit and its cancellation, the quantity a return may take and
// its share of the item's value, and the two excluding each other.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "search/uPesquisaGeral.h"
#include "support/EscolhaNaPesquisa.h"
#include <QDate>
#include <QString>
#include <gtest/gtest.h>

namespace {

class CreditoDevolucao : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Operacao(400, "TIPO_OP = 'D'");
        Operacao(100, "TIPO_OP = '1'");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00009', 'F', 'FORNECEDOR')");
        // Links partner 00009 of the entry document to customer 00001, who receives the credit or
        // the return. Without this link the credit is refused.
        Executa("update AUGC0301 set FOCODIGO = '00009' where CODIGO_CLIENTE = '00001'");
        // entry document 200 of partner 00009: 10 units at 10.00 with 10 %, from exit document 500
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA)"
                " values (200, '01', '01', '00009', 400, '2026-03-10', 'E')");
        // The reference to 000500 marks the line as coming from a sale, which a credit requires.
        // The total is 10 x 10 less 10 %, so 90.
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                " QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA, MEITREFERENCIADOCUMENTO,"
                " MEITREFERENCIASERIE, MEITREFERENCIALOCAL) values (200, '01', '00009', 400, '01', 1, 'P1', 10, 10,"
                " 90, '2026-03-10', '000500', '01', '01')");
        // Sequences 1 and 2 of document 000500 are taken, so a credit becomes 000500/3. A count of
        // 2 in the tests below means that no credit exists.
        for (int s : {1, 2})
            Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, CODIGO_FILIAL, SEQUENCIA, CRSERIE,"
                            " VALOR_DOCUMENTO) values ('000500', '00001', '01', %1, '01', 50)")
                        .arg(s));
        // Takes the place of the receivables service but writes a real row in the program's own
        // transaction, so the tests can read the credit back from the table.
        ServicosFinanceiro().InseriParcelaReceber = [this](const QString& d, const QString& c, int s, const QString& f,
                                                           const QString& situacao, const QString& tipo,
                                                           const QString& serie, double valor, const QDate& emissao,
                                                           const QDate& vencimento, const QString& obs,
                                                           const QVariantMap& outras) {
            if (!gravaReceber)
                return false;
            db::Query q(&dm->Database1, &dm->IBTransaction1);
            q.SetSQLText("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL,"
                         " SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, CRSERIE, VALOR_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO,"
                         " OBSERVACAO, CRDOCUMENTOORIGINAL) values (:D, :C, :S, :F, :SI, :T, :SE, :V, :E, :VE, :O, :DO)");
            // The values are assigned by position, so this list must keep the order of the
            // parameters in the statement, from :D to :DO.
            const QVariantList v{d, c, s, f, situacao, tipo, serie, valor, emissao, vencimento, obs,
                                 outras.value("CRDOCUMENTOORIGINAL")};
            for (int i = 0; i < v.size(); ++i)
                q.GetParams()[i].SetValue(v[i]);
            q.ExecSQL();
            return true;
        };
    }
    void TearDown() override
    {
        // The lambda captures this fixture and would outlive it if it stayed installed.
        ServicosFinanceiro().InseriParcelaReceber = nullptr;
        DocumentoRegras::TearDown();
    }
    void Credito(double valor, int operacao = 400)
    {
        Fiscal().NFGerarCreditoItem("000200", "01", "01", QString::number(operacao), "00009", 1, valor);
    }
    // The price of 10, the 10 % and the total of 90 repeat the seeded line. Only the quantity
    // varies, and by default it is the whole line.
    void Devolucao(double quantidade = 10)
    {
        Fiscal().NFGerarDevolucaoItem("P1", "000200", "01", "01", "400", "00009", "UN", 1, quantidade, 10, 10, 90, 0, 0, 5);
    }
    QVariant Item(const char* coluna)
    {
        return Valor(QString("select %1 from ACEM14IT where DOCUMENTO = 200 and SEQUENCIA = 1").arg(coluna));
    }
    // A return of 4 units already made from the item.
    void DevolucaoAnterior()
    {
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA)"
                " values (41, 'F', '01', '00001', 100, '2026-03-11', 'S')");
        // The CRCREDITO columns hold the key of the entry line: document 200, partner 00009,
        // operation 400, sequence 1. The 'M' marks a return, where a credit writes 'R'. With these
        // 4 units gone, 6 of the 10 can still be returned.
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                " QUNATIDADEPRODUTO, DATA, CRCREDITOID, CRCREDITOSEQUENCIA, CRCREDITODOCUMENTO, CRCREDITOCLIENTE,"
                " CRCREDITOLOCAL, CRCREDITOOPERACAO, CRCREDITOSERIE) values (41, 'F', '00001', 100, '01', 1, 'P1', 4,"
                " '2026-03-11', 'M', 1, '000200', '00009', '01', '400', '01')");
    }
    // Set to false, it makes the hook report failure without writing a row.
    bool gravaReceber = true;
};

TEST_F(CreditoDevolucao, CreditoGeradoECancelado)
{
    Credito(90);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rCrédito gerado: 000500/3");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DOCUMENTO from ACRC5001 where SEQUENCIA = 3").toDouble(), 90);
    // Joining the columns checks four of them at once. A null in one of them would make the whole
    // result null and fail the comparison.
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || TIPO_DOCUMENTO || OBSERVACAO || CRDOCUMENTOORIGINAL from ACRC5001"
                    " where SEQUENCIA = 3")
                  .toString(),
              "CCRSaldo de crédito000200");
    EXPECT_EQ(Item("CRCREDITOID").toString(), "R");
    // Together with the 'R' this leads to the receivable 000500/3, which the cancellation has to
    // find again.
    EXPECT_EQ(Item("CRCREDITOSEQUENCIA").toInt(), 3);

    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar crédito \"000500\" do item?");
    // The same call as before, but the line already has a credit, so it asks and then cancels:
    // receivable 3 is deleted and the line is released.
    Credito(90);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 2);
    EXPECT_TRUE(Item("CRCREDITOID").isNull());
    // toInt gives 0 for a null as well, so this holds whether the column is cleared or set to
    // zero.
    EXPECT_EQ(Item("CRCREDITOSEQUENCIA").toInt(), 0);
}

// With the messages off the cancellation still ends the run: no new credit follows it.
TEST_F(CreditoDevolucao, SemMensagensOCancelamentoEncerra)
{
    Credito(90);
    // With messages off no answer has to be queued. The flag is global, so it is reset right after
    // the call, before any check.
    bDesligarMensagens = true;
    Credito(90);
    bDesligarMensagens = false;
    // If the run went on after cancelling, it would write a new credit and the count would be 3.
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 2);
    EXPECT_TRUE(Item("CRCREDITOID").isNull());
}

TEST_F(CreditoDevolucao, CreditoRecusado)
{
    struct Caso {
        const char* nome;
        double valor;
        int operacao;
        const char* preparo;
        const char* mensagem;
    };
    // The cases run one after the other on the same rows, and what preparo changes stays changed.
    // That is why sem_cliente first restores the reference that sem_referencia cleared; otherwise
    // the earlier refusal would come up again.
    for (const Caso& c :
         {Caso{"valor_zero", 0, 400, "", "Valor para crédito inválido!"},
          Caso{"tipo_errado", 90, 100, "", "Opção válida apenas para tipo de operação \"D - Entrada para Devolução (+)\"."},
          Caso{"sem_referencia", 90, 400, "update ACEM14IT set MEITREFERENCIADOCUMENTO = null where DOCUMENTO = 200",
               "Não é possível gerar conta de crédito! Item não originou-se de uma venda."},
          Caso{"sem_cliente", 90, 400,
               "update ACEM14IT set MEITREFERENCIADOCUMENTO = '000500' where DOCUMENTO = 200;"
               "update AUGC0301 set FOCODIGO = null",
               "Não é possível gerar conta de crédito! Prestador não encontrado no cadastro de Cliente."}}) {
        // preparo may hold several statements separated by semicolons. Empty parts are skipped, so
        // a case with "" runs nothing.
        for (const QString& sql : QString::fromUtf8(c.preparo).split(';', Qt::SkipEmptyParts))
            Executa(sql);
        EXPECT_THROW(Credito(c.valor, c.operacao), db::EAbort) << c.nome;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem)) << c.nome;
        // Each refusal must leave the data alone: still the two seeded receivables and, below, an
        // unlinked line.
        EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 2) << c.nome;
        EXPECT_TRUE(Item("CRCREDITOID").isNull()) << c.nome;
    }
}

TEST_F(CreditoDevolucao, ReceberNaoGravadoNaoVinculaOItem)
{
    gravaReceber = false;
    // A receivable that is not written ends the run quietly: no abort, no message, and the line
    // stays free for another try.
    Credito(90);
    EXPECT_TRUE(Item("CRCREDITOID").isNull());
    EXPECT_EQ(tela->History().size(), 0);
}

TEST_F(CreditoDevolucao, CreditoEDevolucaoSeExcluem)
{
    DevolucaoAnterior();
    EXPECT_THROW(Credito(90), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível gerar crédito! Item já gerou uma devolução para o cliente.");
    // Only the line of document 41 is deleted and its header remains. That is enough to allow the
    // credit, so the block depends on the returned line.
    Executa("delete from ACEM14IT where DOCUMENTO = 41");
    Credito(90);
    EXPECT_THROW(Devolucao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível gerar devolução! Item já gerou um crédito para o cliente.");
}

TEST_F(CreditoDevolucao, QuantidadeDaDevolucao)
{
    DevolucaoAnterior();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja emitir devolução desse item ao cliente?");
    // 4 of the 10 units are already returned, so 7 is one more than the 6 that are left.
    tela->AnswerNumber(7);
    EXPECT_THROW(Devolucao(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível devolver essa quantidade!");
    // The checks inside the loop would pass unnoticed if no number had been asked for, so the flag
    // proves that the prompt appeared.
    bool perguntou = false;
    for (const ui::Shown& s : tela->History())
        if (s.kind == ui::PromptKind::Number) {
            perguntou = true;
            EXPECT_EQ(s.title, "Devolução");
            EXPECT_EQ(s.text, "Informe a quantidade a devolver:");
        }
    EXPECT_TRUE(perguntou);
}

TEST_F(CreditoDevolucao, DevolucaoLevaSuaParteDoValor)
{
    DevolucaoAnterior();
    // Runs the query again, so that operations added since it was last opened are in its result.
    Fiscal().quOperacao.Close();
    Fiscal().quOperacao.Open();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja emitir devolução desse item ao cliente?");
    // Exactly the remainder, 10 - 4 = 6, which is the largest quantity accepted.
    tela->AnswerNumber(6);
    tela->AnswerQuestion("Não", "Deseja abrir documento?");
    {
        // Picks operation 100 in the search that opens during Devolucao. It must exist before the
        // call, and the block ends its life right after it.
        EscolhaNaPesquisa escolha("COD_OP", "100");
        Devolucao();
        EXPECT_TRUE(escolha.Escolhido());
    }
    EXPECT_TRUE(tela->History().last().text.startsWith("Operação efetuada com sucesso!\rDevolução gerada: "))
        << tela->History().last().text.toStdString();
    // Leaves out document 41, the earlier return, so the checks see only the line just made.
    const QString onde = " from ACEM14IT where SERIE = 'F' and CRCREDITOID = 'M' and DOCUMENTO <> 41";
    EXPECT_EQ(Valor("select count(*)" + onde).toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO" + onde).toDouble(), 6);
    // 6 of 10 units at 10.00 with 10 %: 54.00, not the whole item's 90.00
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL_UNIT" + onde).toDouble(), 54);
    EXPECT_EQ(Valor("select COD_CLI" + onde).toString(), "00001");
    // Two headers: the earlier return 41 and the new one.
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'F' and LOCAL_DOC = '01' and COD_CLI = '00001'")
                  .toInt(),
              2);

    // every unit returned: the next run offers to cancel the returns, through their deletion
    tela->Clear();
    // 4 + 6 = 10, so nothing is left to return and the run asks about cancelling instead of asking
    // for a quantity.
    tela->AnswerQuestion("Sim", "Item já foi totalmente devolvido!\rDeseja Cancelar Devoluções do item?");
    Devolucao();
    // The cancellation takes every return of the line, document 41 included, with headers and
    // items alike.
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'F'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'F'").toInt(), 0);
}

} // namespace
