// The consignment balance on a real database: returns netted across the product's exit items in document order,
// the order replaced by a second computation, confirmation, removal and their audit rows.
#include "BancoDocumentos.h"
#include "invoicing/uVendasSaldo.h"
#include "platform/ui/StatusPanels.h"
#include "sales/dmVendas.h"
#include "platform/db/Errors.h"
#include <QApplication>
#include <QPushButton>

namespace {

using documentos::Cabecalho;
using documentos::Item;

// Runs the balance window against two exit documents (100, 101) and two return documents (200,
// 201) kept in a real database. Escolhe loads all four into the window; the tests then compute,
// confirm, close or leave, and check the order tables, the audit rows and the messages shown. The
// window is held both in j and in the global fmVendasSaldo, through which the search window in the
// last test reaches it. SetUp has to fill the database before it creates the window.
class SaldoConsignacao : public BancoDocumentos {
public:
    void SetUp() override
    {
        QStringList l = documentos::Fixture(false);
        // Seller, carrier and due-date table are set on the exit documents only, so finding them
        // in the order shows they came from there.
        const QString cab = "VENDEDOR_DOC = '00003', TRANSPORTADORA = '00004', TAB_VENC = '01'";
        // P4 is sent twice at different prices, 10 at 3 and 5 at 3.2, so the price left in the
        // order tells which exit line the returns used up first.
        l << Cabecalho(100, "00001", 20, cab) << Cabecalho(101, "00001", 20, cab)
          << Item(100, "00001", 20, 0, "P1", 10, 5) << Item(100, "00001", 20, 1, "P2", 10, 8)
          << Item(100, "00001", 20, 2, "P3", 10, 2) << Item(100, "00001", 20, 3, "COL01", 1, 1)
          << Item(100, "00001", 20, 4, "col02", 1, 1) << Item(100, "00001", 20, 5, "P4", 10, 3)
          << Item(101, "00001", 20, 0, "P4", 5, 3.2)
          << Cabecalho(200, "00001", 21) << Cabecalho(201, "00001", 21)
          << Item(200, "00001", 21, 0, "P1", 3, 5) << Item(200, "00001", 21, 1, "P2", 12, 8)
          << Item(200, "00001", 21, 2, "P4", 12, 3) << Item(201, "00001", 21, 0, "P1", 1, 5)
          << "insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL01', 'COLECAO')"
          << "insert into ACEC1101 (CODIGO, DESCRICAO) values ('col02', 'COLECAO 2')";
        Prepara(l);
        // A fatal assertion inside Prepara only leaves Prepara, so SetUp has to check and stop by
        // itself.
        if (HasFatalFailure())
            return;
        ASSERT_NE(dmVendas(), nullptr);
        j = new TfmVendasSaldo();
        j->BindGlobal(&fmVendasSaldo);
        fmVendasSaldo = j;
    }
    void TearDown() override
    {
        // Deletes through the global and not through j, which is never updated after SetUp;
        // deleting a null pointer does nothing.
        delete fmVendasSaldo;
        BancoDocumentos::TearDown();
    }
    void Escolhe()
    {
        // The first argument chooses between replacing the list (false) and adding to it (true),
        // so the false call must come first on each side.
        j->SaldoInserirSaida(false, "000100", "01", "00001", "20", "01");
        j->SaldoInserirSaida(true, "000101", "01", "00001", "20", "01");
        j->SaldoInserirEntrada(false, "000200", "01", "00001", "21", "01");
        j->SaldoInserirEntrada(true, "000201", "01", "00001", "21", "01");
    }
    QStringList Itens(const QString& pedido)
    {
        // Gives one text per order line in COD order. With no lines the list is null, and
        // SkipEmptyParts turns it into an empty list instead of one empty string.
        return Valor("select list(CODIGO || ' ' || cast(QUANTIDADE as numeric(9,2)) || ' x ' || cast(VALOR as "
                     "numeric(9,2)), '; ') from (select CODIGO, QUANTIDADE, VALOR from AVEC85IT where NUMERO_PEDIDO = '" +
                     pedido + "' order by COD)")
            .toString()
            .split("; ", Qt::SkipEmptyParts);
    }
    int Auditoria(const QString& acao) { return Valor("select count(*) from ARQLOG where ACAO = '" + acao + "'").toInt(); }
    TfmVendasSaldo* j = nullptr;
};

TEST_F(SaldoConsignacao, DevolucoesAbatidasNaOrdemDosDocumentos)
{
    Escolhe();
    // Six lines of document 100 plus one of 101: the collection items are still counted here and
    // drop out only in the computation.
    EXPECT_EQ(j->StatusSaida().Panels(0).Text(), "Total de Itens: 7");
    EXPECT_EQ(j->StatusEntrada().Panels(0).Text(), "Total de Itens: 4");
    j->bbCalcularSaldoClick();
    const QString pedido = j->Pedido();
    ASSERT_FALSE(pedido.isEmpty());
    // P1 is 10 - 3 - 1 = 6. P2 had 12 back for 10 sent, so it gets no line. The 12 returned of P4
    // use up the 10 of document 100 and 2 of the 5 in document 101, leaving 3 at 3.20.
    EXPECT_EQ(Itens(pedido), (QStringList{"P1 6.00 x 5.00", "P3 10.00 x 2.00", "P4 3.00 x 3.20"}));
    // A null in any column would make the whole concatenation null and fail the comparison. The
    // trim removes the padding that iif gives 'hoje' to match the longer 'outro'.
    EXPECT_EQ(Valor("select CODIGO_CLIENTE || '/' || CODIGO_VENDEDOR || '/' || CODIG_TRANSPORTADORA || '/' || "
                    "TABELA_VENCIMENTO || '/' || OPERACAO || '/' || VELOCAL || '/' || COD_REPRES || '/' || BAIXA || '/' || "
                    "trim(iif(cast(DATA_ENTREGA as date) = current_date, 'hoje', 'outro')) from AVEC8501 where NUMERO_PEDIDO = '" +
                    pedido + "'")
                  .toString(),
              "00001/00003/00004/01/20/01/00000/C/hoje");
    EXPECT_EQ(j->StatusPedido().Panels(0).Text(), "Total Itens: 3");
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso! Pedido de venda nº " + pedido));
}

TEST_F(SaldoConsignacao, SegundoCalculoSubstituiOPedidoEConfirmarNaoPergunta)
{
    Escolhe();
    j->bbCalcularSaldoClick();
    j->bbCalcularSaldoClick();
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
    EXPECT_EQ(Auditoria("Excluiu pedido de vendas de saldo de consignação"), 1);
    // Read after the second computation, since the first order is gone by then.
    const QString pedido = j->Pedido();
    j->bbConfirmarClick();
    QApplication::processEvents();
    // One row after two computations: the insertion is audited once, not at each computation.
    EXPECT_EQ(Auditoria("Inseriu pedido de vendas de saldo de consignação"), 1);
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Inseriu pedido de vendas de saldo de consignação'").toString(),
              "Número: " + pedido);
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
    for (const ui::Shown& s : tela->History())
        EXPECT_FALSE(s.text.startsWith("Deseja confirmar")) << s.text.toStdString();
}

TEST_F(SaldoConsignacao, FecharSemConfirmarPerguntaNaoRemove)
{
    Escolhe();
    j->bbCalcularSaldoClick();
    // The answer is set up before Close, because the question comes up while the window is
    // closing.
    tela->AnswerQuestion("Não", "Deseja confirmar o pedido de saldo de consginação criado?");
    j->Close();
    QApplication::processEvents();
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    EXPECT_EQ(Auditoria("Excluiu pedido de vendas de saldo de consignação"), 1);
}

TEST_F(SaldoConsignacao, SairSemPedidoNadaRemoveNemAudita)
{
    j->bbSairClick();
    QApplication::processEvents();
    // Counts the whole audit table, so a row for any action would fail the test.
    EXPECT_EQ(Valor("select count(*) from ARQLOG").toInt(), 0);
}

// Document 101 sent 5 of P4 and document 200 brought back 12, so nothing is left. P1 and P2 were
// returned without being among the chosen exits and create no line either. The computation aborts
// and leaves no order header behind.
TEST_F(SaldoConsignacao, TudoDevolvidoNaoGeraPedido)
{
    j->SaldoInserirSaida(false, "000101", "01", "00001", "20", "01");
    j->SaldoInserirEntrada(false, "000200", "01", "00001", "21", "01");
    EXPECT_THROW(j->bbCalcularSaldoClick(), db::EAbort);
    EXPECT_TRUE(Mostrados().contains("Não há saldo de consignação a gerar."));
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
}

TEST_F(SaldoConsignacao, SobreporDeixaSoODocumentoEscolhido)
{
    Escolhe();
    // Passing false drops the lines of both documents loaded before, 7 in all, and keeps the
    // single line of 101.
    j->SaldoInserirSaida(false, "000101", "01", "00001", "20", "01");
    EXPECT_EQ(j->StatusSaida().Panels(0).Text(), "Total de Itens: 1");
}

TEST_F(SaldoConsignacao, DevolucaoJaFaturadaAvisa)
{
    // The COD_NATUREZA given here is the CFOP the warning must show. Operation 22 and document 202
    // exist in this test only, so the item counts of the others are not affected.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (22, 'A', 'RETORNO', '05102')");
    Executa(Cabecalho(202, "00001", 22));
    Executa(Item(202, "00001", 22, 0, "P1", 1, 5));
    j->SaldoInserirEntrada(false, "000202", "01", "00001", "22", "01");
    EXPECT_TRUE(Mostrados().contains("Atenção: verificar se documento já foi faturado. CFOP : 05102"));
}

} // namespace

#include "invoicing/uPesqDocSai.h"
#include <QAction>

namespace {

TEST_F(SaldoConsignacao, ImportarTodosDaPesquisaDeSaida)
{
    TfmPesquisaDocumentosSaida s;
    s.show();
    // A wide date range, so that the dates do not keep the fixture's exit documents out of the
    // search.
    documentos::F(s, "edDataInicial")->setText("01/01/20");
    documentos::F(s, "edDataFinal")->setText("31/12/40");
    s.bbOkClick();
    s.AtualizaMenu();
    EXPECT_TRUE(s.findChild<QAction*>("miImportarTodosDocumentos")->isVisible());
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja importar todos documentos?");
    s.miImportarTodosDocumentosClick();
    // The 6 + 1 lines of the exit documents arrive in j, although s was never given it; the 4
    // return lines stay out.
    EXPECT_EQ(j->StatusSaida().Panels(0).Text(), "Total de Itens: 7");
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso!"));
}

} // namespace
