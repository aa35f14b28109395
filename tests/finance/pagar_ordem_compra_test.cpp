// The payables of a purchase order: provisions of the open balance, an order without balance, the check of an
// entry document (delete with their forecasts, link picked provisions), and the item provisions as the items
// arrive, rounded to the cent and limited to the item's own supplier.
#include "BancoPagar.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include <QString>
#include <memory>

namespace {

// Purchase order 42 is stored with two partly received items, and its provisions are generated,
// linked, deleted or recalculated in ACPC6001. The order's open balance is (600 - 100) + (400 - 0)
// = 900, which becomes three provisions of 300 under document 1000042. Tests that need an entry
// document register in-memory tables under the dataset names the code looks up, and TearDown
// withdraws them. Status 'V' marks a provision and a blank an open title.
class OrdemCompraPagar : public BancoPagar {
protected:
    void SetUp() override
    {
        BancoPagar::SetUp();
        // The total of 1200 differs on purpose from the 1000 of the items, so a result based on
        // the header instead of the items' balance would show.
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, CODIGO_FORNECEDOR, LOCAL_PEDIDO, CONDICAO_PAGAMENTO, DATA_EMISSAO, "
                "TOTAL_DOCUMENTO, OCOBSERVACAOPAGAMENTO) values (42, '00007', '01', 'T3', '2024-01-10', 1200, "
                "'Boleto')");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, VALOR_TOTAL, OCITVALORTOTALRECEBIDO, QUANTIDADE, "
                "QUANTIDADE_RECEBIDA, VALOR_UNITARIO) values (42, 1, 600, 100, 10, 4, 50)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, VALOR_TOTAL, OCITVALORTOTALRECEBIDO, QUANTIDADE, "
                "QUANTIDADE_RECEBIDA, VALOR_UNITARIO) values (42, 2, 400, 0, 10, 3, 10)");
    }
    void TearDown() override
    {
        // The tables are withdrawn while they still exist and before the base teardown; tabelas
        // itself is destroyed later, with the test object.
        for (auto& t : tabelas)
            dm->RemoverDataSet(*t);
        BancoPagar::TearDown();
    }
    // A stand-in for a fiscal dataset of the entry document (columns as texts, then its rows).
    db::MemTable& Registra(const QString& nome, const QStringList& campos, const QList<QStringList>& linhas)
    {
        auto m = std::make_unique<db::MemTable>(nome);
        for (const QString& c : campos)
            m->AddField(c, db::FieldType::ftString, 20);
        m->CreateDataSet();
        for (const QStringList& l : linhas) {
            m->Append();
            // Values go in by position, so a row may not have more texts than campos has names; a
            // shorter row leaves its last fields unset.
            for (int i = 0; i < l.size(); ++i)
                m->Fields(i).SetAsString(l[i]);
            m->Post();
        }
        dm->RegistrarDataSet(*m);
        // Moving the unique_ptr does not move the table, so the registered address and the
        // returned reference stay valid even when the vector grows.
        tabelas.push_back(std::move(m));
        return *tabelas.back();
    }
    std::vector<std::unique_ptr<db::MemTable>> tabelas;
};

TEST_F(OrdemCompraPagar, ProvisoesDoSaldo)
{
    EXPECT_EQ(F().DocumentoOrdemCompra(42), "1000042");
    F().OCGerarContasPagar(42, true, true, false, {}, false);
    Confirma();
    // The balance of 900 in three parts gives 300 each, and the order's payment note is appended
    // to the text.
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = '1000042' and SITUACAO = 'V' and OCCODIGO = 42 and VALOR_DCTO = 300 and "
                       "OBSERVACAO = 'Previsão de OC. Boleto'"),
              3);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Gerou Previsão de Contas à Pagar' and OBSERVACAO = "
                    "'O.C.:42'")
                  .toInt(),
              1);
    // a second run finds them and asks
    tela->AnswerQuestion("Não", "Já existe previsão");
    // Answering "Não" aborts with an exception, so no second set is added.
    EXPECT_THROW(F().OCGerarContasPagar(42, true, true, false, {}, false), db::EAbort);
    Executa("delete from ACPC6001");
    // With everything received the balance is zero. That case ends with a message and no
    // exception, unlike the refusal above.
    Executa("update ACOC80IT set OCITVALORTOTALRECEBIDO = VALOR_TOTAL");
    F().OCGerarContasPagar(42, true, true, false, {}, false);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Ordem de compra não possui valor para geração das contas!"));
    Confirma();
    EXPECT_EQ(Pagaveis(), 0);
}

TEST_F(OrdemCompraPagar, ExcluirLevaAsPrevisoesESoAsDaOrdem)
{
    // The answer is passed in and out: empty on entry it is asked for and returned, while a preset
    // one, as in the next test, takes the place of the question.
    QString resposta;
    F().VerificaPrevisaoPagarOC(42, "00007", resposta);
    EXPECT_TRUE(tela->History().isEmpty()) << "an order without payables asks nothing";
    F().OCGerarContasPagar(42, true, true, false, {}, false);
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPDOCUMENTO, XPEMITENTE, XPLOCAL, CPSEQUENCIA, XPVALOR) values "
            "('P', 1, '1000042', '00007', '01', '1', 300)");
    // A title of the same supplier without a link to the order; it is the one that must survive.
    Pagar("00007", "NF999", "01");
    tela->AnswerQuestion("Excluir");
    F().VerificaPrevisaoPagarOC(42, "00007", resposta);
    Confirma();
    EXPECT_EQ(resposta, "Excluir");
    EXPECT_EQ(Pagaveis(), 1);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
}

TEST_F(OrdemCompraPagar, AtualizarVinculaAsEscolhidas)
{
    F().OCGerarContasPagar(42, true, true, false, {}, false);
    Registra("quMov", {"DOCUMENTO", "SERIE_DOC"}, {{"555", "1"}});
    // the one left still stands, so the question of the existing forecast follows
    tela->AnswerSelection({0, 1}).AnswerQuestion("Sim", "Já existe previsão");
    QString resposta = "Atualizar";
    F().VerificaPrevisaoPagarOC(42, "00007", resposta);
    Confirma();
    // The two picked provisions take the number and series of the entry document and become open;
    // the third keeps its provision number and status.
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = '555' and SERIE_DCTO = '1' and SITUACAO = ' '"), 2);
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = '1000042' and SITUACAO = 'V'"), 1);
}

TEST_F(OrdemCompraPagar, ProvisoesDoItemAoCentavo)
{
    Pagar("00007", "1000042", "1", "OCCODIGO = 42, OCITSEQUENCIA = 1, SITUACAO = 'V'");
    Pagar("00007", "1000042", "2", "OCCODIGO = 42, OCITSEQUENCIA = 1, SITUACAO = 'V'");
    Pagar("00007", "1000042", "3", "OCCODIGO = 42, OCITSEQUENCIA = 2, SITUACAO = 'V'");
    Pagar("00007", "1000042", "4", "OCCODIGO = 42, OCITSEQUENCIA = 2, SITUACAO = 'V'");
    Pagar("00007", "1000042", "5", "OCCODIGO = 42, OCITSEQUENCIA = 2, SITUACAO = 'V'");
    // Same order and item but another supplier than the entry's COD_CLI, so its 77 must stay
    // untouched.
    Pagar("00008", "1000042", "1", "OCCODIGO = 42, OCITSEQUENCIA = 2, SITUACAO = 'V', VALOR_DCTO = 77");
    Registra("quMovItem", {"OCCODIGO", "OCITSEQUENCIA", "MELOCAL", "COD_CLI"},
             {{"42", "1", "01", "00007"}, {"42", "2", "01", "00007"}});
    F().DeletaProvisaoOCPagar();
    Confirma();
    // Item 1 has 6 units open at 50, so 300 over two provisions is 150 each. Item 2 has 7 open at
    // 10, and 70 over three gives 23.33 twice and 23.34 on the last, which takes the leftover cent
    // so that the sum stays 70.
    EXPECT_EQ(Valor("select list(cast(VALOR_DCTO as numeric(15, 2)), ' ') from (select VALOR_DCTO from ACPC6001 where "
                    "CODIGO_FORNECEDOR = '00007' order by SEQUENCIA_DOCUMENTO)")
                  .toString(),
              "150.00 150.00 23.33 23.33 23.34");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DCTO from ACPC6001 where CODIGO_FORNECEDOR = '00008'").toDouble(), 77.00);
    Executa("update ACOC80IT set QUANTIDADE_RECEBIDA = QUANTIDADE where SEQ = 1");
    F().DeletaProvisaoOCPagar();
    Confirma();
    // Nothing is left to receive of item 1, so its provisions are deleted instead of being set to
    // zero.
    EXPECT_EQ(Pagaveis("OCITSEQUENCIA = 1"), 0);
    // The three of supplier 00007 and the one of 00008.
    EXPECT_EQ(Pagaveis("OCITSEQUENCIA = 2"), 4);
}

} // namespace
