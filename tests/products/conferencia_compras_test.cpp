// Purchase order services held against hand computations: the receipts taken from entry items.
#include "BancoRegrasProdutos.h"
#include "products/dmCompras.h"
#include "products/dmProdutos.h"
#include "platform/db/Errors.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace conferencia_compras {

// Checks purchase figures against totals worked out by hand, from receipts taken off entry items
// to orders, requests, quotations and supplier relations. Two fixtures share the base set-up:
// ConfCompras keeps one order item and adds entries against it, while ConfItens posts items
// through the datasets and reads the totals the posting wrote. The company option OCTOTALITEM
// selects how an item total is calculated, so a test sets it before posting the item. Expected
// values are traced in the comments beside them, and reading goes through SQL rather than the
// dataset under test.
class ConfCompras : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        // The base set-up runs first because Empresa and the test rows need the database it
        // prepares.
        BancoRegrasProdutos::SetUp();
        Empresa("OCOPCAO = 'N', OCTOTALITEM = 'N'");
    }
    // Adds to the base rows instead of replacing them, so whatever the base fixture relies on
    // stays present.
    QStringList LinhasFixas() const override
    {
        QStringList linhas = BancoRegrasProdutos::LinhasFixas();
        // Each entry holds operation code, type and OFBAIXAROC. An empty third text is written as
        // SQL null, which is a different case from 'N': operation 10 gets null and operation 11
        // gets 'N'. Only the first entry names std::tuple, which fixes the type for the rest.
        for (const auto& [cod, tipo, baixa] : {std::tuple{5, "5", ""}, {10, "0", ""}, {11, "0", "N"}, {12, "5", "N"},
                                               {13, "1", ""}, {14, "D", "S"}})
            linhas << QString("insert into AFVC0901 (COD_OP, TIPO_OP, OFBAIXAROC) values (%1, '%2', %3)")
                          .arg(cod)
                          .arg(tipo, QString(baixa).isEmpty() ? QString("null") : QString("'%1'").arg(baixa));
        // The product comes before the order and the order before its item, so that each row finds
        // the one it refers to. The item asks for 10 of P1 in order 7, the order all entries point
        // to.
        return linhas << "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'P1')"
                      << "insert into ACOC8001 (NUMERO_PEDIDO) values (7)"
                      << "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXA) values (7, 1, 'P1', 10, 'S')";
    }
    // Writes one entry item of P1 against order 7, with BAIXA 'S' unless extra says otherwise. The
    // document number must be new in each call, since extra is applied by document.
    void Entrada(int doc, int op, double qtd, double total, const QString& data, const QString& extra = {})
    {
        // Each chained arg fills the lowest marker still open, so the calls must follow the marker
        // numbers: document, operation, date, quantity, total.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, OCCODIGO, BAIXA) values (%1, '00001', %2, '01', 1, "
                        "'01', 'P1', '%3', %4, %5, 7, 'S')")
                    .arg(doc)
                    .arg(op)
                    .arg(data)
                    .arg(qtd)
                    .arg(total));
        // The extra assignments run as a later update, which lets them override a column the
        // insert has already filled, such as BAIXA = 'C'.
        if (!extra.isEmpty())
            Executa(QString("update ACEM14IT set %1 where DOCUMENTO = %2").arg(extra).arg(doc));
    }
    double Item(const QString& coluna) { return Valor("select " + coluna + " from ACOC80IT where NUMERO_PEDIDO = 7").toDouble(); }
};

TEST_F(ConfCompras, RecebidoDasEntradas)
{
    Entrada(101, 5, 4, 40, "2026-03-05");
    Entrada(102, 10, 1, 10, "2026-03-09");                   // entry without stock, OFBAIXAROC empty: counts
    Entrada(103, 11, 2, 20, "2026-03-10");                   // entry without stock, OFBAIXAROC "N"
    Entrada(104, 12, 3, 30, "2026-03-11");                   // OFBAIXAROC "N"
    Entrada(105, 13, 5, 50, "2026-03-12");                   // an exit
    Entrada(106, 5, 6, 60, "2026-03-13", "BAIXA = 'C'");     // cancelled
    Entrada(107, 14, 1, 12, "2026-03-08");                   // a return entry
    // Without a document, the product and the order number together select the item to
    // recalculate.
    dmCompras()->AtualizaQuantidadeRecebidaOC("", "", "", "", "", "P1", 7);
    // Documents 101, 102 and 107 count: 4 + 1 + 1 = 6, and in value 40 + 10 + 12 = 62.
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 6);
    EXPECT_DOUBLE_EQ(Item("OCITVALORTOTALRECEBIDO"), 62);
    // The date is the latest among the receipts that count. Documents 103 to 106 are later but
    // left out, and 107, though entered last, is dated the 8th.
    EXPECT_EQ(Valor("select cast(DATA_RECEBIMENTO as date) from ACOC80IT where NUMERO_PEDIDO = 7").toDate(),
              QDate(2026, 3, 9));
    EXPECT_DOUBLE_EQ(Item("NO_DOCUMENTO_RECEBIDO"), 102);
    // neither a document nor a product and order: nothing changes
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 9 where DOCUMENTO = 101");
    // Document 101 was just raised from 4 to 9, so a recalculation would be visible; the quantity
    // staying at 6 shows that none took place.
    dmCompras()->AtualizaQuantidadeRecebidaOC("", "", "", "", "", "", 0);
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 6);
    // through the document that references the order
    dmCompras()->AtualizaQuantidadeRecebidaOC("101", "01", "5", "00001", "01", "", 0);
    // The order is passed as 0 and reached through the item of document 101. The recalculation
    // covers all its receipts, not that document alone: 9 + 1 + 1 = 11.
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 11);
}

// ---------------------------------------------------------------- multiples
TEST_F(ConfCompras, QuantidadeMultiplaDoProduto)
{
    Executa("update ACEC1101 set PRMULTIPLACOMPRA = 6, PRMULTIPLAVENDA = 0.25 where CODIGO = 'P1'");
    // The three flags in the calls below stand for purchase, sale and asking the user, in that
    // order.
    auto& p = *dmProdutos();
    // purchases by 6: 13 -> 18, 12 stays, 0.5 -> 6
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, true, false, false), 18);
    // An exact multiple must not climb another step: 12 is already two times 6, whereas 13 needs a
    // third 6.
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 12, true, false, false), 12);
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 0.5, true, false, false), 6);
    // sales win when both are asked: by 0.25, 1.1 -> 1.25
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 1.1, true, true, false), 1.25);
    // no multiple: unchanged
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, false, false, false), 13);
    // asked: the multiple kept
    tela->AnswerQuestion("Múltipla", "Deseja manter a quantidade múltipla ou a quantidade digitada?");
    // With the last flag on, the user chooses between the two quantities; the scripted answer
    // keeps the multiple, so 13 again becomes 18.
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, true, false, true), 18);
    EXPECT_TRUE(tela->MessageTexts().join("|").contains(
        "Quantidade alterada devido a quantidade múltipla cadastrada do produto: 6"))
        << tela->MessageTexts().join("|").toStdString();
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace conferencia_compras

// ================================================================ order items, requests, quotations, relations
namespace conferencia_itens_compra {

// Fixture with one supplier and one product, on which the tests build their own headers and items.
class ConfItens : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        // OCTOTALITEM 'B' is only the starting value; tests that depend on the calculation mode
        // set their own before posting.
        Empresa("OCOPCAO = 'N', OCTOTALITEM = 'B', I_CC = '0', OCPRECOFORNECEDOR = 'N', OCIMPORTAOBSITEM = 'N', "
                "NFBLOQUEARUFOPERACAO = 'N', PRMULTIPLA = 'N', PRGRADE = 'N', NFDIVIDEVOLUME = 'N', "
                "OCVALORMAXIMO = 0, LOCALESTOQUE = 'N', UGCONTROLEFRACAO = 'N', PRDESCONTOCOMPRA = 'N', "
                "NFATUALIZAPRODFORN = 'S', UGESPECIFICOEMPRESA = 0");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'FORNECEDOR UM', 'F')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, PCO_VENDA) values ('P1', 'P1', 7, 9)");
    }
    TdmCompras& C() { return *dmCompras(); }
    QString Mensagens() const { return tela->MessageTexts().join("|"); }
    // A new item of P1 with the values given, posted.
    static void Item(db::DataSet& i, const std::vector<std::pair<const char*, double>>& valores,
                     const char* campoCodigo = "CODIGO")
    {
        // campoCodigo is there because the product column differs between datasets: CODIGO in
        // orders and requests, PRCODIGO in the simple quotation.
        i.Append();
        // The product goes in first and the figures after it, so the given figures are the last
        // thing written before Post.
        i.FieldByName(campoCodigo).SetAsString("P1");
        for (const auto& [campo, v] : valores)
            i.FieldByName(campo).SetAsFloat(v);
        i.Post();
    }
};

// The modes the calculation table leaves to its last row, and a quotation's missing status.
TEST_F(ConfItens, OrdemModosDaUltimaLinhaECotacaoSemStatus)
{
    struct Caso { const char* modo; double total; };
    // Q 2, U 10, D 10, IPI 5: 20 - 2 + 1 = 19.00 (the IPI on the gross value)
    const Caso casos[] = {{"", 19.00}, {"E", 19.00}, {"I", 19.00}};
    int n = 100;
    for (const Caso& c : casos) {
        Empresa(QString("OCTOTALITEM = '%1'").arg(c.modo));
        // Each mode gets an order of its own, 101 to 103, so the later query by number finds a
        // single item. The increment happens here, and the loads below use the same n.
        Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO, OCAPROVADO) "
                        "values (%1, '01', '00001', 'C', 'N')").arg(++n));
        C().CarregarCompras(n);
        Item(C().quCompraItem, {{"QUANTIDADE", 2}, {"VALOR_UNITARIO", 10}, {"DESCONTO", 10}, {"IPI", 5}, {"ICMS", 0}});
        EXPECT_NEAR(Valor(QString("select VALOR_TOTAL from ACOC80IT where NUMERO_PEDIDO = %1").arg(n)).toDouble(),
                    c.total, 1e-9) << c.modo;
        // The header is loaded again after the item was posted; its BAIXADO 'C' is what makes it
        // the quotation the message speaks of.
        C().CarregarCompras(n);
        EXPECT_EQ(C().quCompra.FieldByName("Status").AsString(), "") << "a price quotation has no status";
    }
}

TEST_F(ConfItens, SolicitacaoSomaOsItens)
{
    Empresa("OCTOTALITEM = 'L'");
    C().CarregarSolicitacaoCompras(0);
    C().quSolictCompra.Append();
    C().quSolictCompra.Post();
    // The number is read only after Post, and the items are then loaded under it so that they join
    // this request.
    const int n = C().quSolictCompra.FieldByName("NUMERO_PEDIDO").AsInteger();
    C().CarregaCompraItemSolicitacao(n);
    // mode "L": 2 x 10 x 0.9 x 1.1 = 19.80
    Item(C().quSolicitCompraItem,
         {{"QUANTIDADE", 2}, {"VALOR_UNITARIO", 10}, {"DESCONTO", 10}, {"IPI", 10}, {"ICMS", 0}});
    // The mode changes between the two items on purpose: the first keeps the total it was posted
    // with, and the header must add both.
    Empresa("OCTOTALITEM = 'S'");
    // mode "S": 100.00, ICMS 12 %
    Item(C().quSolicitCompraItem,
         {{"QUANTIDADE", 1}, {"VALOR_UNITARIO", 100}, {"DESCONTO", 0}, {"IPI", 3.333}, {"ICMS", 12}});
    // IPI 19.80 x 10 % = 1.98 + 3.33 (100 x 3.333 % to the cent) = 5.31; ICMS 12.00; discount 2 x (10 x 10 %) = 2;
    // total 119.80
    const auto tot = [&](const char* c) { return Valor(QString("select %1 from ACOC8001SO").arg(c)).toDouble(); };
    EXPECT_NEAR(tot("TOTAL_IPI"), 5.31, 1e-9);
    EXPECT_NEAR(tot("TOTAL_ICMS"), 12, 1e-9);
    EXPECT_NEAR(tot("TOTAL_DESCONTO"), 2, 1e-9);
    // The header adds the item totals as they stand, 19.80 + 100.00. The 3.33 of IPI of the second
    // item appears in TOTAL_IPI but not here.
    EXPECT_NEAR(tot("TOTAL_DOCUMENTO"), 119.80, 1e-9);
}

TEST_F(ConfItens, CotacaoSimplesTotalDeDoisItens)
{
    C().CarregarCotacaoCompraSimples(0, 0);
    db::DataSet& h = C().quCotacaoSimples;
    h.Append();
    h.FieldByName("COFORNECEDOR").SetAsString("00001");
    h.Post();
    C().CarregarCotacaoCompraSimplesItens(1, 1, "00001");
    // The two items reach their totals by different routes: the first from a unit price, the
    // second from an original value and the supplier's percentage, with no unit price given.
    db::DataSet& i = C().quCotacaoSimplesItens;
    // 10 x 5 less 10 % = 45.00; IPI 4.50 -> 49.50; ICMS 12 % of 49.50 = 5.94 -> 55.44
    Item(i, {{"COITQUANTIDADE", 10}, {"COITVALORUNITARIO", 5}, {"COITDESCONTO", 10}, {"COITIPI", 10},
             {"COITICMS", 12}, {"COITICMSALIQINTDEST", 12}, {"COITPERCFORNECEDOR", 0}}, "PRCODIGO");
    // the supplier's 90 % of 100 for 2: 2 x 90 = 180, commission (100 - 90) x 2 = 20 added: 200
    Item(i, {{"COITQUANTIDADE", 2}, {"COITDESCONTO", 0}, {"COITIPI", 0}, {"COITICMS", 0},
             {"COITICMSALIQINTDEST", 0}, {"COITPERCFORNECEDOR", 90}, {"COITVALORORIGINAL", 100}}, "PRCODIGO");
    // The test never sets COITSEQ, so 1 and 2 show that posting numbers the items.
    EXPECT_EQ(Valor("select list(COITSEQ) from ACOC80COIT").toString(), "1,2");
    EXPECT_NEAR(Valor("select COTOTALDOCUMENTO from ACOC8001CO").toDouble(), 255.44, 1e-9);   // 55.44 + 200
}

TEST_F(ConfItens, RelacaoDaEntradaEmCentesimos)
{
    auto& p = *dmProdutos();
    // The relation already exists with price 1, so the call below has to update this row rather
    // than add one.
    Executa("insert into AUGM2101 (FORNECEDOR, PRODUTO, PCO_VENDA) values ('00001', 'P1', 1)");
    // After product and supplier come price, ICMS, IPI and discount, each stored with two
    // decimals: 12.346 becomes 12.35 and 5.004 becomes 5.00.
    p.VerificaRelacaoProdutoFornecedor("P1", "00001", 12.346, 17.125, 5.004, 2.555);
    const auto col = [&](const char* c) { return Valor(QString("select %1 from AUGM2101").arg(c)).toDouble(); };
    EXPECT_NEAR(col("PCO_VENDA"), 12.35, 1e-9);
    EXPECT_NEAR(col("FIPRODUTOICMS"), 17.13, 1e-9);       // 17.125 to the hundredth, half away from zero
    EXPECT_NEAR(col("FIPRODUTOIPI"), 5.00, 1e-9);
    // Unlike 17.125, the value 2.555 has no exact binary form, so this covers a tie that exists
    // only in decimal.
    EXPECT_NEAR(col("FIPRODUTODESCONTO"), 2.56, 1e-9);
    EXPECT_EQ(Valor("select FIDATAALTERACAO from AUGM2101").toDate(), QDate::currentDate());
    // a supplier not enabled for relations: nothing changes, nothing is asked
    Executa("update AUGC0501 set FORELACAOPRODUTO = 'N'");
    // Both paths are tried with the supplier disabled: P1 has a relation, whose price would become
    // 20, and P2 has none, so a row would be added.
    p.VerificaRelacaoProdutoFornecedor("P1", "00001", 20, 0, 0, 0);
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'P2')");
    p.VerificaRelacaoProdutoFornecedor("P2", "00001", 5, 0, 0, 0);
    EXPECT_NEAR(col("PCO_VENDA"), 12.35, 1e-9);
    EXPECT_EQ(Conta("AUGM2101"), 1);
    EXPECT_EQ(tela->History().size(), 0);
}

// Mode "S" runs the tax sequence on the saved item: the IPI on the net value.
TEST_F(ConfItens, OrdemModoSCalculaOIPIDoItem)
{
    Empresa("OCTOTALITEM = 'S'");
    // The order inserted next names this operation in OFCODIGO, which gives the tax sequence its
    // rules for the item.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, ASSUME_ICMS_SN, ICMS, BASE_CALC_IPI) values (10, '5', 'S', 0, 'N')");
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO, OCAPROVADO, OFCODIGO) "
            "values (70, '01', '00001', 'O', 'N', '10')");
    C().CarregarCompras(70);
    // 2 x 50 less 10 % = 90.00; IPI 10 % of 90 = 9.00
    Item(C().quCompraItem, {{"QUANTIDADE", 2}, {"VALOR_UNITARIO", 50}, {"DESCONTO", 10}, {"IPI", 10}, {"ICMS", 0}});
    const auto col = [&](const char* c) {
        return Valor(QString("select %1 from ACOC80IT where NUMERO_PEDIDO = 70").arg(c)).toDouble();
    };
    // The IPI stays out of the item total and is kept in its own columns, so the total is 90 and
    // not 99.
    EXPECT_NEAR(col("VALOR_TOTAL"), 90, 1e-9);
    EXPECT_NEAR(col("OCITBASEIPI"), 90, 1e-9);
    EXPECT_NEAR(col("OCITVALORIPI"), 9, 1e-9);
}

// The developer tool hears each event of the order header and the quotation header once, in the events' order.
TEST_F(ConfItens, FerramentaOuveOsEventosDosCabecalhos)
{
    // Checks that each name occurs exactly once and after the one before it. Other events may
    // stand in between without failing the check.
    const auto umaVezEmOrdem = [&](const QString& ds, const QStringList& esperados) {
        const QStringList e = Eventos(ds);
        // Starting at -1 lets the first event sit at index 0, while a missing event, whose index
        // is also -1, still fails the comparison.
        int antes = -1;
        for (const QString& n : esperados) {
            EXPECT_EQ(e.count(n), 1) << ds.toStdString() << " " << n.toStdString() << ": " << e.join(",").toStdString();
            EXPECT_GT(e.indexOf(n), antes) << ds.toStdString() << " " << n.toStdString();
            antes = e.indexOf(n);
        }
    };
    C().CarregarCompras(0);
    C().quCompra.Append();
    C().quCompra.FieldByName("CODIGO_FORNECEDOR").SetAsString("00001");
    C().quCompra.Post();
    // Delete acts on the record just posted, so one record passes through the whole cycle and each
    // event is due once.
    C().quCompra.Delete();
    umaVezEmOrdem("quCompra", {"ONNEWRECORD", "BEFOREPOST", "AFTERPOST", "BEFOREDELETE", "AFTERDELETE"});
    C().CarregarCotacaoCompraSimples(0, 0);
    C().quCotacaoSimples.Append();
    C().quCotacaoSimples.FieldByName("COFORNECEDOR").SetAsString("00001");
    C().quCotacaoSimples.Post();
    C().quCotacaoSimples.Delete();
    umaVezEmOrdem("quCotacaoSimples", {"ONNEWRECORD", "BEFOREPOST", "AFTERPOST", "BEFOREDELETE", "AFTERDELETE"});
}

} // namespace conferencia_itens_compra
