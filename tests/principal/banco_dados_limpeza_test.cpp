// The database cleaning of the maintenance window on a real database: each kind removes its fixture rows and
// nothing else, writes its audit row, and an error undoes the whole position.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include "support/OutraEstacao.h"
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QWidget>
#include <QLineEdit>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

namespace {

// Drives the cleaning of the maintenance window, where the index chosen in cbTabela selects what
// is removed. A test plants rows inside and outside the period, opens the window with Abre, and
// lets Roda fill the fields, queue the answers and click. Conta then compares what is left,
// including the audit rows in ARQLOG. One test holds a lock from a second connection to force an
// error in the middle of a run, and the last one covers archiving, which has its own button and
// date field.
class Limpeza : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
    }
    void Abre()
    {
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        BancoAdmin::TearDown();
    }
    // The default period runs from 1 to 10 December 2026, written day first, so fixture dates such
    // as 2026-12-05 fall inside it. The callback queues further answers after the general
    // confirmation and before the click, for positions that ask more questions. The fields are
    // found by object name, and findChild returns null if the window names them differently.
    void Roda(int posicao, const QString& de = "01/12/26", const QString& ate = "10/12/26",
              const std::function<void()>& respostas = {})
    {
        janela->findChild<QLineEdit*>("mdPeriodoInicial")->setText(de);
        janela->findChild<QLineEdit*>("mdPeriodoFinal")->setText(ate);
        janela->findChild<QComboBox*>("cbTabela")->setCurrentIndex(posicao);
        tela->AnswerQuestion("Sim", "elecionados");
        if (respostas)
            respostas();
        janela->btLimparClick();
    }
    // Takes everything after "from", so a caller can pass a table, a table with a condition or a
    // derived table in parentheses.
    int Conta(const QString& sql) { return Valor("select count(*) from " + sql).toInt(); }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(Limpeza, PedidosDoPeriodoSaemComAuditoria)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO) values ('00001', '2026-12-05')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO) values ('00002', '2026-12-20')");
    Abre();
    Roda(0);
    EXPECT_EQ(Conta("AVEC8501 where NUMERO_PEDIDO = '00001'"), 0);
    EXPECT_EQ(Conta("AVEC8501 where NUMERO_PEDIDO = '00002'"), 1) << "outside the period";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // The audit text repeats the period as it was typed, with its accents, so the expected text is
    // decoded from UTF-8 before it is compared.
    EXPECT_EQ(Conta(QString::fromUtf8("ARQLOG where ACAO = 'Deletou Pedidos de Vendas via Limpeza do Banco' and "
                                      "OBSERVACAO = 'Período:01/12/26 até 10/12/26' and TABELA = 'AVEC8501'")),
              1);
}

// Order 12 has two items, 14 has none and 13 lies after the period. Removing both 12 and 14 shows
// that an order goes whether or not it has items, and the item of 13 must stay with its order.
TEST_F(Limpeza, OrdemDeCompraLevaSeusItens)
{
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (12, '2026-12-05')");
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (14, '2026-12-05')");   // without items
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (13, '2026-12-25')");
    for (const char* item : {"12, 1", "12, 2", "13, 1"})
        Executa(QString("insert into ACOC80IT (NUMERO_PEDIDO, SEQ) values (%1)").arg(item));
    Abre();
    Roda(1);
    EXPECT_EQ(Conta("ACOC80IT where NUMERO_PEDIDO = 12"), 0);
    EXPECT_EQ(Conta("ACOC80IT where NUMERO_PEDIDO = 13"), 1) << "its order is outside the period";
    EXPECT_EQ(Conta("ACOC8001"), 1);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

TEST_F(Limpeza, OutrosRecusadoNaoApagaNemAudita)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) values"
            " ('000001', 'F', '00001', '00001', '01', '2026-12-05')");
    Abre();
    // Declining the warning must leave the document in place, write no audit row and show no
    // success message.
    Roda(3, "01/12/26", "10/12/26", [this] { tela->AnswerQuestion(QString::fromUtf8("Não"), "DANIFICAR"); });
    EXPECT_EQ(Conta("ACEM1401"), 1);
    EXPECT_EQ(Conta("ARQLOG where TABELA = 'ACEM14'"), 0);
    EXPECT_NE(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));

    // Here only the question about the financial records is declined. That is not a cancellation:
    // the document is still removed and the audit row written, under the name ACEM14 and not the
    // full table name.
    Roda(3, "01/12/26", "10/12/26",
         [this] { tela->AnswerQuestion("Sim", "estoque").AnswerQuestion(QString::fromUtf8("Não"), "FINANCEIRO"); });
    EXPECT_EQ(Conta("ACEM1401"), 0);
    EXPECT_EQ(Conta("ARQLOG where TABELA = 'ACEM14'"), 1);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Position 7 judges the items on their own. The order, with IMPRESSO_NF 'N', stays, and of its two
// lines the one with VEITENTREGA 'E' goes while the one with 'N' remains.
TEST_F(Limpeza, ItensEntreguesSaemMesmoComOPedidoMantido)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, IMPRESSO_NF) values ('00001', '2026-12-05', 'N')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, DATA_EMISSAO, VEITENTREGA) values ('00001', 1,"
            " '2026-12-05', 'E')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, DATA_EMISSAO, VEITENTREGA) values ('00001', 2,"
            " '2026-12-05', 'N')");
    Abre();
    Roda(7);
    EXPECT_EQ(Conta("AVEC8501"), 1);
    EXPECT_EQ(Conta("AVEC85IT"), 1);
    EXPECT_EQ(Conta("AVEC85IT where VEITENTREGA = 'N'"), 1);
}

TEST_F(Limpeza, DuplicadosGanhamSequenciasProprias)
{
    // Without dropping the key, the second of the three identical inserts would be refused.
    Executa("alter table ACEM14IT drop constraint PK_ACEM14IT_LOCAL");   // a database that lost the key
    for (int i = 0; i < 3; ++i)
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA) values"
                " ('000001', '1', '00001', '00001', '01', 1)");
    Abre();
    // This position runs with an empty period. It must keep all three rows and tell them apart by
    // SEQUENCIA instead of deleting the surplus.
    Roda(5, "", "");
    EXPECT_EQ(Conta("ACEM14IT"), 3);
    EXPECT_EQ(Conta("(select distinct SEQUENCIA from ACEM14IT)"), 3) << "each its own sequence";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

TEST_F(Limpeza, ErroOuPeriodoInvalidoNaoApagaNada)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO) values ('00001', '2026-12-05')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, DATA_EMISSAO) values ('00001', 1, '2026-12-05')");
    // another station holds the order's line: its deletion is refused
    OutraEstacao outra(caminhoBanco);
    // Setting COD to itself changes no value but still makes this connection the holder of the
    // row. The object has to stay in scope during Roda so that the lock is in force when the
    // cleaning reaches the line.
    outra.Executa("update AVEC85IT set COD = COD where NUMERO_PEDIDO = '00001'");
    Abre();
    Roda(0);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível efetuar operação!"));
    EXPECT_EQ(Conta("AVEC8501"), 1) << "the orders deleted before the error are back";
    // The audit row belongs to the same unit of work as the deletions, so a failed run must not
    // leave one.
    EXPECT_EQ(Conta("ARQLOG where TABELA = 'AVEC8501'"), 0);

    // 99/99/99 is no calendar date; the run must end with the failure message and keep the order.
    Roda(0, "99/99/99", "10/12/26");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível efetuar operação!"));
    EXPECT_EQ(Conta("AVEC8501"), 1);
}

// One document is dated before the limit of 1 December 2026 and one after it. The run has to make
// the copy first and then delete the older document, reporting both steps.
TEST_F(Limpeza, ArquivarCopiaPeloServicoEDepoisApagaOsMovimentosAntigos)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) values"
            " ('000001', '1', '00001', '00001', '01', '2026-11-05')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) values"
            " ('000002', '1', '00001', '00001', '01', '2026-12-05')");
    Abre();
    EXPECT_FALSE(janela->findChild<QWidget*>("bbArquivar")->isEnabled()) << "disabled, as the window has it";
    janela->findChild<QLineEdit*>("mdData")->setText("01/12/26");
    tela->AnswerQuestion("Sim", "anteriores");
    // The handler is called directly because a disabled button would not react to a click.
    janela->bbArquivarClick();
    const QString copia = QDate::currentDate().toString("ddMMyyyy") + ".gdb";
    EXPECT_TRUE(QFile::exists(Pasta() + copia));
    // contains() on the message list looks for a complete entry, so the text has to match in full,
    // including the quoted file name.
    EXPECT_TRUE(tela->MessageTexts().contains(
        QString::fromUtf8("Copia do arquivo de dados efetuada com sucesso! Dados arquivados em \"") + copia + "\""));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação Efetuada Com Sucesso!"));
    // Commits the program's transaction but keeps it open, so that the deletion is visible to
    // other transactions before the count.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEM1401"), 1) << "only the movement before the date";
}

} // namespace
