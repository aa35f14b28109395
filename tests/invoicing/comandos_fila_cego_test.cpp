// The queue's commands: out of the queue, the union refused with one order, the split by stock location, the
// selection total, the load sequence, the customer's open orders united behind the password, and the goods of
// an invoice entered into another location.
#include "BancoDevolucao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include <QString>

namespace comandos_fila_cego {

// Drives the queue's commands against a real database, while the form's selected rows and the
// user's answers are supplied by the test. A test fills the tables, loads the queue with Fila,
// picks rows with Seleciona, runs a command, then checks the last message and the stored rows.
// After a table change that the loaded queue must show, Fila is called again.
class ComandosDaFila : public BancoDevolucao {
protected:
    void Fila(int tipo, const QString& texto = {})
    {
        // The criteria are set before the click because the click runs the search. Leaving out the
        // text also clears what an earlier call typed.
        regras->rgTipo = tipo;
        regras->rgCampo = 0;
        regras->edTexto = texto;
        regras->bbPesquisarClick();
    }
    void Seleciona(const QStringList& numeros)
    {
        // The queue is walked when a command asks for the selection, not here, so the bookmarks
        // belong to the rows loaded at that moment. The list is captured by value because the
        // lambda outlives this call. A number absent from the queue gives no bookmark and no
        // error.
        regras->LinhasSelecionadas = [this, numeros] {
            QList<db::Bookmark> marcadas;
            for (regras->quPedido.First(); !regras->quPedido.Eof(); regras->quPedido.Next())
                if (numeros.contains(regras->quPedido.FieldByName("NUMERO_PEDIDO").AsString()))
                    marcadas << regras->quPedido.GetBookmark();
            return marcadas;
        };
    }
};

TEST_F(ComandosDaFila, RetirarDaFila)
{
    Fila(0, "00042");
    regras->miPedRetirarFilaClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Valor("select coalesce(IMPRESSO_NF, '') from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "");
    // the returns' queue, all at once
    for (int d : {8, 9})
        Devolucao(d);
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N'");
    Fila(1);
    // Two returns are added above but three are expected, so the count relies on one that the
    // fixture already holds.
    ASSERT_EQ(regras->quPedido.RecordCount(), 3);
    regras->miPedRetirarTodosFilaClick();
    EXPECT_EQ(Conta("select count(*) from ADEC01DE where DEFILAIMPRESSAO = 'N'"), 0);
    EXPECT_EQ(regras->quPedido.RecordCount(), 0);
}

TEST_F(ComandosDaFila, UniaoComUmPedidoSo)
{
    Pedido("00043");
    Fila(0);
    Seleciona({"00042"});
    regras->miPedUnirPedidosClick(false);
    EXPECT_EQ(tela->LastMessage(), "Selecione mais de um pedido para realizar união.");
    // The refusal must leave both orders queued, the selected one included.
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where IMPRESSO_NF = 'N'"), 2);
}

TEST_F(ComandosDaFila, SepararPorLocal)
{
    // With its items all in one location the order is refused by an abort, and the count below
    // shows that no new order was left behind.
    EXPECT_THROW(regras->SepararPedidoLocalEstoque("00042"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Pedido não possui mais de um local de estoque.");
    EXPECT_EQ(Conta("select count(*) from AVEC8501"), 1);

    // Item 2 goes alone to L2 and the other two to L1, which gives the item counts 1 and 2 checked
    // below.
    Executa("update AVEC85IT set LECODIGO = case COD when 2 then 'L2' else 'L1' end where NUMERO_PEDIDO = '00042'");
    Fila(0, "00042");
    regras->SepararPedidoLocalEstoque("00042");
    // The original order disappears and its three items are spread over the two new ones, so they
    // are moved rather than copied.
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'"), 0);
    EXPECT_EQ(Conta("select count(*) from AVEC8501"), 2);
    EXPECT_EQ(Conta("select count(*) from AVEC85IT"), 3);
    EXPECT_EQ(Coluna("select count(*) from AVEC85IT group by NUMERO_PEDIDO order by 1"), (QStringList{"1", "2"}));
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso. Foram gerados os pedidos: "))
        << tela->LastMessage().toStdString();
    // each new order totals its own items: 2 x 25,50 on one, 3 x 10 + 7,99 on the other
    EXPECT_EQ(Coluna("select cast(VALOR_TOTAL * 100 as integer) from AVEC8501 order by 1"),
              (QStringList{"3799", "5100"}));
}

TEST_F(ComandosDaFila, TotalDaSelecao)
{
    Fila(0);
    Seleciona({});
    // An empty selection is no error: the method still returns a text and reports a total of 0,00.
    EXPECT_EQ(regras->MostraPedidoTotalSelecionado().isEmpty(), false);
    EXPECT_EQ(tela->LastMessage(), "Valor Total Selecionado: R$ 0,00");
    Executa("update AVEC8501 set VALOR_TOTAL = 1234.5");
    // The search is repeated so that the loaded rows carry the new total before it is summed.
    Fila(0);
    Seleciona({"00042"});
    regras->MostraPedidoTotalSelecionado();
    EXPECT_EQ(tela->LastMessage(), "Valor Total Selecionado: R$ 1.234,50");
}

TEST_F(ComandosDaFila, SequenciaDeCarga)
{
    Pedido("00043");
    Pedido("00044");
    Fila(0);
    Seleciona({"00042", "00043"});
    regras->GerarSequnciadeCarga1Click();
    // one number for the selection, from the database's own counter
    const int numero = Valor("select max(VESEQCONTCARGA) from AVEC8501").toInt();
    EXPECT_GT(numero, 0);
    EXPECT_EQ(tela->LastMessage(), QString("Controle de Carga número: %1 gerado com sucesso!").arg(numero));
    EXPECT_EQ(Coluna("select NUMERO_PEDIDO from AVEC8501 where VESEQCONTCARGA = " + QString::number(numero) +
                     " order by 1"),
              (QStringList{"00042", "00043"}));
    // The unselected order stays without a load number, whether that is stored as null or as zero.
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00044' and coalesce(VESEQCONTCARGA, 0) = 0"), 1);
    // a second load takes the next number
    Seleciona({"00044"});
    regras->GerarSequnciadeCarga1Click();
    EXPECT_EQ(Valor("select VESEQCONTCARGA from AVEC8501 where NUMERO_PEDIDO = '00044'").toInt(), numero + 1);
}

// The customer's open orders: one alone is not asked about; two ask, and the password releases.
TEST_F(ComandosDaFila, PedidosEmAbertoDoCliente)
{
    Fila(0, "00042");
    QStringList pedidos;
    EXPECT_FALSE(regras->UnirPedidosEmAbertoCliente("00042", "00001", QDate::currentDate(), pedidos));
    EXPECT_TRUE(tela->History().isEmpty());
    Pedido("00043");
    // A null flag makes 00043 an open order outside the print queue, unlike the queued 00042.
    Executa("update AVEC8501 set IMPRESSO_NF = null where NUMERO_PEDIDO = '00043'");
    Empresa(QString("SENHAMORREL = '%1'").arg(os::HashPassword("libera", 1000)));
    Fila(0, "00042");
    // The answers are lined up before the call, since the question and the password are asked
    // inside it.
    tela->AnswerQuestion("Sim", "Aviso: Cliente possui Pedidos em Aberto e/ou Fila de Impressão.");
    tela->AnswerPassword("errada");
    // A wrong password aborts the whole operation instead of returning false, which is the result
    // when there is nothing to unite.
    EXPECT_THROW(regras->UnirPedidosEmAbertoCliente("00042", "00001", QDate::currentDate(), pedidos), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rA senha informada é inválida!");
    tela->AnswerQuestion("Sim", "Aviso: Cliente possui Pedidos em Aberto e/ou Fila de Impressão.");
    tela->AnswerPassword("libera");
    EXPECT_TRUE(regras->UnirPedidosEmAbertoCliente("00042", "00001", QDate::currentDate(), pedidos));
    // The numbers come back already wrapped in single quotes, so the check looks for the quoted
    // form.
    EXPECT_TRUE(pedidos.join(", ").contains("'00043'")) << pedidos.join(", ").toStdString();
    // Releasing the union also puts the open order in the print queue, turning its null flag into
    // N.
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00043'").toString(), "N");
}

} // namespace comandos_fila_cego
