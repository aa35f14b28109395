// The bar-code conference and the collection windows offscreen on a real database: when a scan starts, where
// it lands, the refusals, the remaining count and the weights; the closed and the open sale of a collection,
// the left-out products, the price spread and the item sequences.
#include "BancoVendas.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "sales/dmVendas.h"
#include "sales/uVendasColecao.h"
#include "sales/uVendasConferencia.h"
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTest>
#include <memory>

namespace {

// Both fixtures fill the tables first and then open the real window over them, so the tests drive
// it through its own methods, fields and key events and read the result from labels or tables. In
// the conference, AUX2 of an order item holds the quantity already checked, and each scan raises
// it. The collection window works on the current item of the order loaded in Vendas, so that order
// is loaded and positioned before the window is prepared. Answers to questions are queued before
// the call that asks them. Each window is destroyed before the base fixture is taken down.
const char* const barras13 = "7891234567895";
// Twelve digits may be a whole code or a longer one still being typed, so this code is not counted
// on its last digit.
const char* const barras12 = "789123456780";

class JanelaConferencia : public BancoVendas {
public:
    // The order has three items of one piece each, two of them of the same product, so three scans
    // complete it and the second scan of P1 has to find another item. The rows must be there
    // before a test loads the order.
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, OUTRO_CODIGO, ESTOQUE, QTDE_PRODUCAO) values "
                        "('P1', 'Caneta', '%1', 10, 0)").arg(barras13));
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, OUTRO_CODIGO, ESTOQUE, QTDE_PRODUCAO) values "
                        "('P2', 'Lapis', '%1', 10, 0)").arg(barras12));
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values "
                "('00123', '01', '0', '00001', '1')");
        Item(1, "P1", 1);
        Item(2, "P1", 1);
        Item(3, "P2", 1);
        janela = std::make_unique<TfmVendasConferencia>();
        // The global pointer refers to the window that the fixture owns; it does not own it.
        fmVendasConferencia = janela.get();
        janela->show();
    }
    void TearDown() override
    {
        janela.reset();
        // Objects waiting for deleteLater are normally deleted by the event loop, which does not
        // run here. Sending those events now removes them while the base fixture is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoVendas::TearDown();
    }
    void Item(int cod, const char* produto, double quantidade)
    {
        // AUX2 starts at 0, not null, so an item begins as not checked at all.
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, AUX2) values "
                        "('00123', %1, '%2', %3, 1, 1, 0)").arg(cod).arg(produto).arg(quantidade));
    }
    // Searching by COD alone is enough because the database holds a single order.
    double Conferido(int cod)
    {
        return Valor(QString("select AUX2 from AVEC85IT where COD = %1").arg(cod)).toDouble();
    }
    // Sends one key at a time, so the field sees each length on the way, and the thirteenth digit
    // can start the scan by itself.
    void Digita(const QString& texto) { QTest::keyClicks(&janela->CodigoBarras(), texto); }
    std::unique_ptr<TfmVendasConferencia> janela;
};

TEST_F(JanelaConferencia, DozeDigitosSoAoSairTrezeNoDecimoTerceiro)
{
    janela->CarregaPedidoVenda("00123", false);
    EXPECT_EQ(janela->Situacao().text(), "Faltam conferir 3 produtos");
    Digita(barras12);
    EXPECT_DOUBLE_EQ(Conferido(3), 0);
    janela->CodigoBarras().setFocus();
    // sendEvent delivers the event before it returns, so the scan has already been counted when
    // the next line reads the table.
    QApplication::sendEvent(&janela->CodigoBarras(), new QFocusEvent(QEvent::FocusOut));
    EXPECT_DOUBLE_EQ(Conferido(3), 1);
    EXPECT_TRUE(janela->CodigoBarras().text().isEmpty());
    // No focus change is needed this time: the thirteenth digit counts the piece and empties the
    // field.
    Digita(barras13);
    EXPECT_DOUBLE_EQ(Conferido(1), 1);
    EXPECT_TRUE(janela->CodigoBarras().text().isEmpty());
}

// Two items of one product: the second scan goes to the second item; a third is refused.
TEST_F(JanelaConferencia, SegundoItemDoMesmoProdutoRecebeALeitura)
{
    janela->CarregaPedidoVenda("00123", false);
    janela->IncrementaProdutoConferido(barras13);
    // Item 1 is complete with its single piece, so the same code now goes to item 2.
    janela->IncrementaProdutoConferido(barras13);
    EXPECT_DOUBLE_EQ(Conferido(1), 1);
    EXPECT_DOUBLE_EQ(Conferido(2), 1);
    EXPECT_EQ(janela->Situacao().text(), "Faltam conferir 1 produtos");
    // Both items of P1 are complete. The missing piece belongs to P2, so it does not make room for
    // another P1, and neither count may go above its quantity.
    EXPECT_THROW(janela->IncrementaProdutoConferido(barras13), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto já conferido!")));
    EXPECT_DOUBLE_EQ(Conferido(1), 1);
    EXPECT_DOUBLE_EQ(Conferido(2), 1);
}

TEST_F(JanelaConferencia, QuantidadeMaiorQueAFaltaRecusadaInteira)
{
    Executa("update AVEC85IT set QUANTIDADE = 3 where COD = 3");
    janela->CarregaPedidoVenda("00123", true);
    janela->PedirQuantidade().setChecked(true);
    // Three pieces are missing and four are typed. The whole entry is refused: the item stays at 0
    // and is not filled up to 3.
    tela->AnswerNumber(4);
    EXPECT_THROW(janela->IncrementaProdutoConferido(barras12), db::EAbort);
    EXPECT_DOUBLE_EQ(Conferido(3), 0);
    // Two of three fit, but one piece stays missing, which brings up the question about partial
    // delivery; its answer is queued together with the number.
    tela->AnswerNumber(2).AnswerQuestion("Não", "Entrega Parcial");
    janela->IncrementaProdutoConferido(barras12);
    EXPECT_DOUBLE_EQ(Conferido(3), 2);
}

TEST_F(JanelaConferencia, CodigoForaDoPedidoNaoMudaNada)
{
    janela->CarregaPedidoVenda("00123", false);
    // Even with a yes to continuing, the unknown code ends in EAbort and no item is counted.
    tela->AnswerQuestion("Sim", "Deseja continuar?");
    EXPECT_THROW(janela->IncrementaProdutoConferido("0000000000000"), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(
        QString::fromUtf8("Produtos não encontrado. Verifique se produto realmente faz parte do documento!")));
    EXPECT_DOUBLE_EQ(Valor("select sum(AUX2) from AVEC85IT").toDouble(), 0);
}

TEST_F(JanelaConferencia, UmaUnidadeEmFaltaNoSingularAoCarregarEPluralDepois)
{
    Executa("update AVEC85IT set AUX2 = 1 where COD in (1, 2)");
    Executa("update AVEC85IT set QUANTIDADE = 2 where COD = 3");
    Executa("update AVEC85IT set AUX2 = 0 where COD = 3");
    // Items 1 and 2 are now complete and item 3 lacks its only piece, so exactly one is missing
    // when the order is loaded.
    Executa("update AVEC85IT set QUANTIDADE = 1, AUX2 = 0 where COD = 3");
    janela->CarregaPedidoVenda("00123", false);
    EXPECT_EQ(janela->Situacao().text(), "Falta conferir 1 produto");
    Executa("update AVEC85IT set QUANTIDADE = 2 where COD = 3");
    janela->CarregaPedidoVenda("00123", false);
    // One of the two pieces is scanned, so again one is missing, but the text now comes from the
    // scan and not from loading, and the scan uses the plural even for 1.
    janela->IncrementaProdutoConferido(barras12);
    EXPECT_EQ(janela->Situacao().text(), "Faltam conferir 1 produtos");
}

TEST_F(JanelaConferencia, NovaConferenciaLimpaEConferenciaCompleta)
{
    janela->CarregaPedidoVenda("00123", false);
    janela->IncrementaProdutoConferido(barras13);
    janela->IncrementaProdutoConferido(barras13);
    // The third scan completes the order and asks about printing at once, so the answer must be
    // waiting before it.
    tela->AnswerQuestion("Não", "impressão da conferência");
    janela->IncrementaProdutoConferido(barras12);
    EXPECT_EQ(janela->Situacao().text(), QString::fromUtf8("Conferência Completa!"));
    // Clearing sets the checked quantities in the table back to 0 and also empties the label,
    // which does not go back to "Faltam conferir".
    janela->LimparConferencia();
    EXPECT_TRUE(janela->Situacao().text().isEmpty());
    EXPECT_DOUBLE_EQ(Valor("select sum(AUX2) from AVEC85IT").toDouble(), 0);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

TEST_F(JanelaConferencia, AtualizarPesoGravaOsTresValores)
{
    Empresa("NFPESOQUANTIDADE = 'M'");   // typed weights are kept by the order totals
    janela->CarregaPedidoVenda("00123", false);
    janela->AtualizarPeso();   // unchecked: nothing
    EXPECT_TRUE(Valor("select VEPESOBRUTO from AVEC8501").isNull());
    janela->AtualizaPeso().setChecked(true);
    // Typed with a decimal comma, the weight must reach the table as 10.5.
    janela->PesoLiquido().setText("10,5");
    janela->PesoBruto().setText("12");
    janela->Volume().setText("3");
    janela->AtualizarPeso();
    EXPECT_DOUBLE_EQ(Valor("select VEPESOLIQUIDO from AVEC8501").toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(Valor("select VEPESOBRUTO from AVEC8501").toDouble(), 12);
    EXPECT_DOUBLE_EQ(Valor("select VEVOLUMENUMERO from AVEC8501").toDouble(), 3);
}

// ---------------------------------------------------------------- collection
class JanelaColecao : public BancoVendas {
public:
    // The order gets an ordinary item P9 and, as its last item, the collection itself, COL123.
    // Both products of collection 123 sell at 10, so a closed sale is possible until a test
    // changes a price, while their costs of 30 and 20 differ so that a spread by cost shows.
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('COL123', 'Colecao Verao', 100)");
        Produto("C1", "Camisa", 10, 30);
        Produto("C2", "Calca", 10, 20);
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values "
                "('00123', '01', '0', '00001', '1')");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                "('00123', 1, 'P9', 1, 1, 1)");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                "('00123', 2, 'COL123', 1, 100, 100)");
        Empresa("ACEITA_NEGATIVO = 'S'");
        Vendas().CarregaPedidoVenda("00123");
        // The collection's line is the last one, and it must be the current item, because the
        // window replaces the item it finds there.
        Vendas().quVendaItem.Last();
        janela = std::make_unique<TfmVendasColecao>();
        fmVendasColecao = janela.get();
        janela->Prepara("123", "Colecao Verao");
        janela->show();
    }
    void TearDown() override
    {
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoVendas::TearDown();
    }
    // COD_EMB_COLECAO ties the product to collection 123. Stock is 10 and the discount 0 unless a
    // test updates them afterwards.
    void Produto(const char* codigo, const char* descricao, double venda, double custo)
    {
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, COD_EMB_COLECAO, ESTOQUE, "
                        "QTDE_PRODUCAO, DESCONTO) values ('%1', '%2', %3, %4, '123', 10, 0, 0)")
                    .arg(codigo, descricao)
                    .arg(venda)
                    .arg(custo));
    }
    std::unique_ptr<TfmVendasColecao> janela;
};

TEST_F(JanelaColecao, PrecosDiferentesSoAberta)
{
    EXPECT_FALSE(TfmVendasColecao::PrecosDiferentes("123"));
    // Prices of 10 and 12 rule out the closed sale: the button ends in EAbort and the window still
    // may not be closed, so the user has to choose the open sale or make the prices equal.
    Executa("update ACEC1101 set PCO_VENDA = 12 where CODIGO = 'C2'");
    EXPECT_TRUE(TfmVendasColecao::PrecosDiferentes("123"));
    EXPECT_THROW(janela->bbFechadoClick(), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(
        QString::fromUtf8("Coleção com preços diferentes, só é possível inserir como coleção aberta.")));
    EXPECT_FALSE(janela->PodeFechar());
}

TEST_F(JanelaColecao, ProdutoRetiradoVoltaPeloCodigo)
{
    EXPECT_EQ(janela->quColecao.RecordCount(), 2);
    janela->quColecao.First();
    // The double click takes the current product out of the query's result and puts its code in
    // the list; the double click on row 0 of that list brings it back.
    janela->dbgdColecaoDblClick();
    EXPECT_EQ(janela->quColecao.RecordCount(), 1);
    EXPECT_EQ(janela->Codigos().count(), 1);
    janela->lbCodigoDblClick(0);
    EXPECT_EQ(janela->quColecao.RecordCount(), 2);
    EXPECT_EQ(janela->Codigos().count(), 0);
}

TEST_F(JanelaColecao, AbertaComDescontoESequenciasSeguidas)
{
    Executa("update ACEC1101 set DESCONTO = 10 where COD_EMB_COLECAO = '123'");
    Empresa("AT_PRECO_VENDA = '0'");
    // The query was opened in SetUp, when the discounts were still 0. Opening it again makes it
    // read the 10 per cent.
    janela->quColecao.Close();
    janela->quColecao.Open();
    janela->Quantidade().setValue(2);
    janela->bbAbertoClick();
    // Commits what the window wrote before the tables are read back; the retaining form keeps the
    // transaction's context open for the datasets.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where CODIGO = 'COL123'").toInt(), 0);
    // The collection's line, number 2, is gone and its number is used again, so the sequence has
    // no gap after P9. C2 comes before C1, which fits the descriptions Calca and Camisa and not
    // the codes.
    EXPECT_EQ(Valor("select list(COD || ':' || CODIGO, ',') from (select * from AVEC85IT order by COD)").toString(),
              "1:P9,2:C2,3:C1");
    // 10 less 10 per cent is 9, and two pieces make 18.
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where CODIGO = 'C1'").toDouble(), 18);
    EXPECT_TRUE(janela->PodeFechar());
}

TEST_F(JanelaColecao, RateioPeloCusto)
{
    janela->RatearPreco().setChecked(true);
    // The number typed is the price of the whole collection, divided by cost: 100 × 30 / 50 = 60
    // for C1 and 100 × 20 / 50 = 40 for C2. The equal sale prices would have given 50 each.
    tela->AnswerNumber(100);
    janela->bbAbertoClick();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85IT where CODIGO = 'C1'").toDouble(), 60);
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85IT where CODIGO = 'C2'").toDouble(), 40);
}

TEST_F(JanelaColecao, PendenciaAceitaSemEstoque)
{
    Empresa("ACEITA_NEGATIVO = 'N'");
    Executa("update ACEC1101 set ESTOQUE = 0 where CODIGO = 'C1'");
    // Operation '00000' makes the order a pending one, for which the missing stock of C1 does not
    // stop the sale even with ACEITA_NEGATIVO at 'N'.
    Executa("update AVEC8501 set OPERACAO = '00000'");
    // The order was loaded in SetUp with operation '1', so it is loaded again to pick up the
    // change, and then set back on the collection's line, which the window replaces.
    Vendas().CarregaPedidoVenda("00123");
    Vendas().quVendaItem.Last();
    janela->bbAbertoClick();
    dm->IBTransaction1.CommitRetaining();
    // Both products must be there: C2, which has stock, and C1, which has none.
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where CODIGO in ('C1', 'C2')").toInt(), 2);
}

} // namespace
