// The customer's last purchases on a real database: one row per product with its last order item, the
// difference percentages, the subtotal of the ticked rows and the items added to the order.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uUltComprasCliente.h"
#include "platform/siblings/Siblings.h"
#include "sales/dmVendas.h"

namespace {

// Checks how a customer's purchase history becomes rows that can be ticked, priced and imported.
// The fixture stores orders whose dates, customers and quantities differ enough to tell the last
// purchase from the totals. The first case fills a table directly with PreencheUltimasCompras and
// works on it without a window. The other two queue a callback with NaJanelaModal before calling
// the routine, and the callback ticks rows in the window's cdsUltimasCompras and presses import.
// They then read AVEC85IT for order 00200, which starts without items.
class UltimasComprasTeste : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        // P1 has 50 in stock and 5 in production, and the row expected later shows 45. P2 has no
        // stock at all, yet the import case adds 4 of it.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, ESTOQUE, QTDE_PRODUCAO, UNIDADE_MEDIDA) values "
                "('P1', 'PRODUTO UM', 100, 50, 5, 'UN')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, ESTOQUE, UNIDADE_MEDIDA) values ('P2', 'ABACAXI', 20, 0, 'UN')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'CLIENTE UM', 'SP')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'CLIENTE DOIS', 'SP')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00010', '2', 'VENDA')");
        const struct {
            const char* pedido;
            const char* cliente;
            const char* data;
        } pedidos[] = {{"00100", "00001", "2024-01-10"}, {"00101", "00001", "2024-02-15"},
                       {"00102", "00001", "2024-02-15"}, {"00103", "00002", "2024-02-20"},
                       {"00200", "00001", "2024-03-01"}};
        for (const auto& p : pedidos)
            Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, DATA_EMISSAO) values "
                            "('%1', '01', '%2', '00010', '%3')")
                        .arg(p.pedido, p.cliente, p.data));
        // P1 was bought by customer 00001 in 00100 and 00101, so its last item is 3 at 90, while
        // the totals are 2 + 3 = 5 and 100 + 90 = 190. P2 appears in two orders of the same day,
        // and the later number, 00102, is expected to win. The 10 units in 00103 belong to
        // customer 00002 and must not enter these sums.
        const struct {
            const char* pedido;
            int cod;
            const char* produto;
            double qtde, valor, comDesconto;
            const char* filtro;
        } itens[] = {{"00100", 1, "P1", 2, 100, 95, "B"}, {"00101", 1, "P1", 3, 90, 90, "A"},
                     {"00101", 2, "P2", 1, 25, 25, "A"},  {"00102", 1, "P2", 4, 22, 22, "C"},
                     {"00103", 1, "P1", 10, 100, 100, "A"}};
        // The values go in one call at a time because their types differ; each arg fills the
        // lowest numbered marker still left.
        for (const auto& i : itens)
            Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, VEITVALORCOMDESCONTO, "
                            "VEITCAMPOFILTRO) values ('%1', %2, '%3', %4, %5, %6, '%7')")
                        .arg(i.pedido).arg(i.cod).arg(i.produto).arg(i.qtde).arg(i.valor).arg(i.comDesconto).arg(i.filtro));
    }
    void SetUp() override
    {
        // The base has to prepare the database first, since the company setting is applied on top
        // of it.
        BancoJanelas::SetUp();
        Empresa("ACEITA_NEGATIVO = 'S'");
    }
    // Joins display texts, not raw values, so a comparison also covers the decimal comma, the two
    // decimals and the two-digit year.
    static QString Linha(db::DataSet& t)
    {
        QStringList r;
        for (const char* c : {"CodigoProduto", "Rotatividade", "DataUltimaCompra", "UltimaQuantidade", "TodasQuantidade",
                              "UltimoValorPago", "TodosValores", "QuantidadeEmEstoque", "ValorIns", "QuantidadeIns",
                              "Desconto", "Acrescimo"})
            r << t.FieldByName(c).DisplayText();
        return r.join("|");
    }
};

TEST_F(UltimasComprasTeste, LinhasDiferencasESubTotal)
{
    db::MemTable t{"cdsTeste"};
    PreencheUltimasCompras(t, "00001");
    ASSERT_EQ(t.RecordCount(), 2);
    t.First();
    // Desconto is measured on the current price: (100 - 90) / 100 = 10,00.
    EXPECT_EQ(Linha(t), "P1|A|15/02/24|3|5|90,00|190,00|45|100,00|3|10,00|0,00");
    t.Next();
    // Here the last price is the higher one and becomes the base: (22 - 20) / 22 = 9,09, shown in
    // Acrescimo while Desconto stays at zero.
    EXPECT_EQ(Linha(t), "P2|C|15/02/24|4|5|22,00|47,00|0|20,00|4|0,00|9,09");
    t.First();
    t.Edit();
    t.FieldByName("Selecionado").SetAsBoolean(true);
    t.Post();
    // 3 x 100 = 300. The Next below reaches P2 only if the subtotal leaves the cursor on P1.
    EXPECT_DOUBLE_EQ(SubTotalUltimasCompras(t), 300.0);
    t.Next();
    t.Edit();
    t.FieldByName("Selecionado").SetAsBoolean(true);
    t.Post();
    EXPECT_DOUBLE_EQ(SubTotalUltimasCompras(t), 380.0);
    t.First();
    t.Edit();
    // Changing the price must recompute both percentages: 80 against the last 90 turns the
    // discount into an increase of 10 / 90 = 11,11, and the subtotal becomes 3 x 80 + 4 x 20 =
    // 320.
    t.FieldByName("ValorIns").SetAsFloat(80);
    t.Post();
    EXPECT_EQ(t.FieldByName("Desconto").DisplayText(), "0,00");
    EXPECT_EQ(t.FieldByName("Acrescimo").DisplayText(), "11,11");
    EXPECT_DOUBLE_EQ(SubTotalUltimasCompras(t), 320.0);
    db::MemTable vazio{"cdsVazio"};
    PreencheUltimasCompras(vazio, "00009");
    EXPECT_EQ(vazio.RecordCount(), 0);
}

TEST_F(UltimasComprasTeste, PelaEntradaOsMarcadosVaoAoPedido)
{
    QString titulo, subtotal;
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        db::MemTable& t = fmUltComprasCliente->cdsUltimasCompras;
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            t.FieldByName("Selecionado").SetAsBoolean(true);
            t.Post();
        }
        subtotal = fmUltComprasCliente->SubTotal();
        Retrato(*w, "ultimas_compras");
        fmUltComprasCliente->btImportarClick();
    });
    siblings::Call("Mor3Out70", "UltimasCompras", {QString("00200"), QString("00001")});
    dmGlobal->ConfirmaRetendo();
    EXPECT_EQ(titulo, "Últimas Compras do Cliente");
    EXPECT_EQ(subtotal, "Sub-Total: R$ 380,00");
    // The filter letter comes from the last purchase. P1 keeps its 10.00 as DESCONTO, but the 9,09
    // increase of P2 is stored as 0.00.
    EXPECT_EQ(Coluna("select CODIGO || ':' || cast(VALOR as numeric(12,2)) || ':' || cast(QUANTIDADE as integer) || ':' || "
                     "VEITCAMPOFILTRO || ':' || cast(DESCONTO as numeric(12,2)) from AVEC85IT where NUMERO_PEDIDO = '00200' "
                     "order by COD"),
              QStringList({"P1:100.00:3:A:10.00", "P2:20.00:4:C:0.00"}));
}

TEST_F(UltimasComprasTeste, QuantidadeZeroRecusada)
{
    NaJanelaModal([&](QWidget*) {
        db::MemTable& t = fmUltComprasCliente->cdsUltimasCompras;
        t.First();
        t.Edit();
        t.FieldByName("Selecionado").SetAsBoolean(true);
        t.FieldByName("QuantidadeIns").SetAsFloat(0);
        t.Post();
        // The exception is caught inside the callback, while the window still exists; the count
        // after the routine returns shows that no item was written.
        EXPECT_ANY_THROW(fmUltComprasCliente->btImportarClick());
        EXPECT_EQ(tela->LastMessage(), "Você deve informar a quantidade.");
    });
    UltimasCompras("00200", "00001");
    EXPECT_EQ(Conta("AVEC85IT", "where NUMERO_PEDIDO = '00200'"), 0);
}

} // namespace
