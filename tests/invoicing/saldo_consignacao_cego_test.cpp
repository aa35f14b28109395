// The consignment balance: sent minus returned, product by product, written as a new sales order (the
// collection codes left out); cancelled, the order goes with an audit row.
#include "BancoDevolucao.h"
#include "invoicing/uVendasSaldo.h"
#include <QString>

namespace saldo_consignacao_cego {

// Seeds an exit document 500 and a return document 600, loads both into the balance window and
// follows the computed order until it is cancelled. SetUp stores the documents before a window
// exists; the test builds the window, picks the documents, computes, then reads the order back
// from the database. The window is a member, so TearDown can destroy it ahead of the base fixture.
class SaldoDeConsignacao : public BancoDevolucao {
protected:
    void SetUp() override
    {
        BancoDevolucao::SetUp();
        // The lower-case code shows that the collection codes are left out whatever their case.
        Produto("col1");
        Documento(500, 1, {{"P1", 10}, {"P2", 5}, {"P3", 3}, {"col1", 2}});
        Documento(600, 11, {{"P1", 4}, {"P2", 7}});
    }
    void TearDown() override
    {
        // The window goes first, while what the base fixture set up still stands.
        janela.reset();
        BancoDevolucao::TearDown();
    }
    void Documento(int numero, int operacao, const std::vector<std::pair<QString, double>>& itens)
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                        "VENDEDOR_DOC, TAB_VENC) values (%1, '01', '01', '00001', %2, current_date, '00003', '01')")
                    .arg(numero)
                    .arg(operacao));
        // Line numbers start at 1, because s is incremented before it is used.
        int s = 0;
        for (const auto& [p, q] : itens)
            Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                            "DATA, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO) values (%1, '00001', %2, "
                            "'01', %3, '01', '%4', current_date, %5, 10, 0)")
                        .arg(numero)
                        .arg(operacao)
                        .arg(++s)
                        .arg(p)
                        .arg(q));
    }
    std::unique_ptr<TfmVendasSaldo> janela;
};

TEST_F(SaldoDeConsignacao, EnviadoMenosDevolvido)
{
    janela = std::make_unique<TfmVendasSaldo>();
    janela->SaldoInserirSaida(false, "000500", "01", "00001", "1", "01");
    janela->SaldoInserirEntrada(false, "000600", "01", "00001", "11", "01");
    janela->bbCalcularSaldoClick();
    const QString pedido = janela->Pedido();
    // Stops here on an empty number: the zero counts after the cancellation would otherwise pass
    // without proving anything.
    ASSERT_FALSE(pedido.isEmpty());
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso! Pedido de venda nº "))
        << tela->LastMessage().toStdString();
    EXPECT_EQ(Coluna("select CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85IT where NUMERO_PEDIDO = '" +
                     pedido + "' order by CODIGO"),
              (QStringList{"P1:6", "P3:3"}));   // 10 - 4; 5 sent, 7 back: none; 3 not returned; "col" left out
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = '" + pedido + "'").toString(), "00001");

    // The number was copied beforehand, so the queries below still name the cancelled order.
    janela->bbCancelarClick();
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '" + pedido + "'"), 0);
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where NUMERO_PEDIDO = '" + pedido + "'"), 0);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO = 'Excluiu pedido de vendas de saldo de consignação' and "
                    "TABELA = 'AVEC8501'"),
              1);
}

} // namespace saldo_consignacao_cego
