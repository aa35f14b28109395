// Stock position: the latest general count plus the entries and minus the exits after it, written to the
// product; collections; the trigger mode; location balances and the search column builders.
#include "BancoDocumentos.h"
#include "core/uSessao.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

const QDate diaEstoque(2026, 3, 10);

// Each test starts with product P1 at a stored stock of 0 and four operations, two that move stock
// and two that don't. The items name these operations by number, so a new kind of movement needs
// its own row here.
class Estoque : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(5, "TIPO_OP = '5'");    // entry
        Operacao(1, "TIPO_OP = '1'");    // exit
        Operacao(10, "TIPO_OP = '0'");   // entry without stock
        Operacao(12, "TIPO_OP = 'C'");   // exit without stock
        Produto("P1", "ESTOQUE = 0");
    }
    // Reads the column directly, so a test can tell what was written to the product from what the
    // routine returned. The code must be given in the stored case.
    double EstoqueGravado(const QString& p) { return Valor("select ESTOQUE from ACEC1101 where CODIGO = '" + p + "'").toDouble(); }
};

TEST_F(Estoque, ContagemMaisEntradasMenosSaidasDepoisDela)
{
    Balanco("P1", 10, diaEstoque, QTime(10, 0));
    Item("P1", 5, "01", 5, diaEstoque, QTime(9, 0));    // before the count: no longer matters
    Item("P1", 1, "01", 2, diaEstoque, QTime(11, 0));
    // The entry of 9:00 precedes the count of 10:00 and is already part of it, so the position is
    // 10 - 2 = 8. The lower-case code must still find P1.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("p1"), 8);
    EXPECT_DOUBLE_EQ(EstoqueGravado("P1"), 8);
}

TEST_F(Estoque, ContagemMaisTardeDoDiaEhABase)
{
    Balanco("P1", 10, diaEstoque, QTime(8, 0));
    Balanco("P1", 4, diaEstoque, QTime(15, 0));
    // Two counts of one day are not added: the one of 15:00 replaces the one of 8:00.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("P1"), 4);
}

TEST_F(Estoque, CanceladosSemBaixaEContagemDeLocalNaoMudamOTotal)
{
    Balanco("P1", 10, diaEstoque, QTime(8, 0));
    // Each row here would change the total if its rule were lost: the cancelled exit to 7, the
    // no-stock entry to 14, the no-stock exit to 5, and the later count of location 001 would
    // become the base.
    Item("P1", 1, "01", 3, diaEstoque, QTime(9, 0), "BAIXA = 'C'");
    Item("P1", 10, "01", 4, diaEstoque.addDays(1), QTime(9, 0));
    Item("P1", 12, "01", 5, diaEstoque.addDays(1), QTime(9, 0));
    Balanco("P1", 1, diaEstoque.addDays(2), QTime(9, 0), "001");
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("P1"), 10);
}

TEST_F(Estoque, SemContagemGeralNadaEhGravado)
{
    Executa("update ACEC1101 set ESTOQUE = 7 where CODIGO = 'P1'");
    Item("P1", 5, "01", 5, diaEstoque, QTime(9, 0));
    // Without a general count the result is 0 despite the entry of 5, and the 7 already stored
    // must survive the call.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("P1"), 0);
    EXPECT_DOUBLE_EQ(EstoqueGravado("P1"), 7);
}

TEST_F(Estoque, ColecaoEhOMenorEstoqueDosSeusProdutos)
{
    Produto("COL012", "ESTOQUE = 99");
    Produto("A1", "ESTOQUE = 4, COD_EMB_COLECAO = '012'");
    Produto("A2", "ESTOQUE = 7, COD_EMB_COLECAO = '012'");
    Produto("A3", "ESTOQUE = 2, COD_EMB_COLECAO = '012'");
    // The text after "COL" selects the products by COD_EMB_COLECAO: the smallest of 4, 7 and 2 is
    // returned and replaces the stored 99.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("col012"), 2);
    EXPECT_DOUBLE_EQ(EstoqueGravado("COL012"), 2);
    // "COL" alone is a product code
    Produto("COL", "ESTOQUE = 3");
    Balanco("COL", 6, diaEstoque, QTime(8, 0));
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("COL"), 6);
}

TEST_F(Estoque, PosicaoDoProdutoRecalculaSuaColecao)
{
    Produto("COL013", "ESTOQUE = 99");
    Produto("B1", "ESTOQUE = 9, COD_EMB_COLECAO = '013'");
    Executa("update ACEC1101 set COD_EMB_COLECAO = '013' where CODIGO = 'P1'");
    Balanco("P1", 3, diaEstoque, QTime(8, 0));
    // The return value is not used; what matters is the side effect on the collection, whose stock
    // becomes the smaller of 9 (B1) and 3 (P1).
    Fiscal().PosicaoEstoque("P1");
    EXPECT_DOUBLE_EQ(EstoqueGravado("COL013"), 3);
}

TEST_F(Estoque, SomaESubtraiNoModoRecalculadoENadaComTrigger)
{
    Fiscal().SomaEstoque("p1", 5);
    Fiscal().SubtraiEstoque("P1", 2);
    EXPECT_DOUBLE_EQ(EstoqueGravado("P1"), 3);
    // From here the two calls must do nothing: had they been applied, the stored 3 would have
    // become 7.
    Empresa("PRSALVARPOSICAO = 'S'");
    Fiscal().SomaEstoque("P1", 5);
    Fiscal().SubtraiEstoque("P1", 1);
    EXPECT_DOUBLE_EQ(EstoqueGravado("P1"), 3);
}

TEST_F(Estoque, ModoTriggerLeOEstoqueGravado)
{
    Empresa("PRSALVARPOSICAO = 'S'");
    Executa("update ACEC1101 set ESTOQUE = 11 where CODIGO = 'P1'");
    Balanco("P1", 10, diaEstoque, QTime(8, 0));
    // The stored 11 is returned, not the 10 that the count would give.
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("P1"), 11);
}

TEST_F(Estoque, SaldoDoLocalRecalculado)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('001', 'LOJA', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('002', 'DEPOSITO', '01')");
    Balanco("P1", 6, diaEstoque, QTime(8, 0), "001");
    Item("P1", 5, "01", 2, diaEstoque, QTime(9, 0), "LECODIGO = '001'");
    Item("P1", 1, "01", 1, diaEstoque, QTime(10, 0), "LECODIGO = '001'");
    // no count in the location: every movement counts
    Item("P1", 5, "01", 4, diaEstoque, QTime(9, 0), "LECODIGO = '002'");
    double saldo = 0, entrada = 0, saida = 0;
    // The count is the base and stays out of the entry total: 6 + 2 - 1 = 7, with 2 entered and 1
    // gone out.
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProduto("001", "P1", saldo, entrada, saida), 7);
    EXPECT_DOUBLE_EQ(entrada, 2);
    EXPECT_DOUBLE_EQ(saida, 1);
    // The branch adds its two locations, 7 + 4 = 11.
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProdutoFilial("01", "P1"), 11);
    // The list goes in already quoted and separated by commas. Location 999 has no rows and adds
    // nothing.
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProdutoMultiplos("'002','999'", "P1"), 4);
}

TEST_F(Estoque, SaldoDoLocalComTriggerEConjuntos)
{
    Empresa("PRSALVARPOSICAO = 'S'");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '001', 9, 4)");
    // The balance passed in is added to the stored row: 1 + 9 - 4 = 6, while QuantidadeLocal gives
    // the plain 5 below.
    double saldo = 1, entrada = 0, saida = 0;
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProduto("001", "P1", saldo, entrada, saida), 6);
    EXPECT_DOUBLE_EQ(entrada, 9);
    EXPECT_DOUBLE_EQ(saida, 4);
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocal("P1", "001"), 5);
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocal("P1", "002"), 0);
    // a set: how many sets the components' stock allows
    Empresa("GPPESQPRODCALCULO = 'M'");
    Produto("CJ1", "UNIDADE_MEDIDA = 'CJ', COM_FAB_S_FS = '2'");
    Produto("C1", "ESTOQUE = 10, QTDE_PRODUCAO = 2");
    Produto("C2", "ESTOQUE = 9");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('CJ1', 1, 'C1', 2)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('CJ1', 2, 'C2', 3)");
    // Cleared because the balance passed in counts towards the result and the earlier call left
    // its totals here.
    saldo = entrada = saida = 0;
    // C2 is the limit: 9 in stock at 3 per set make 3 sets, fewer than C1's stock allows.
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProduto("001", "CJ1", saldo, entrada, saida), 3);
}

TEST_F(Estoque, ColunasDeEstoqueDasPesquisas)
{
    Empresa("PRMOSTRAESTOQUE = 'S', PVLOCALIZACAO = 'E'");
    // Starts with an empty list, so the locations in the expected text come from the rows inserted
    // below.
    sEstCodigoLocaisFilial.clear();
    // With no location for the branch the stock column is left out and the position falls back to
    // the product's own column.
    EXPECT_EQ(RetornaSQLCampoEstoque("pd.CODIGO", "ESTOQUEFILIAL"), QString());
    EXPECT_EQ(RetornaSQLCampoPosicionamento("pd.CODIGO", "POS", "pd.LOCALIZACAO"), QString("pd.LOCALIZACAO"));
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('001', 'LOJA', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('003', 'OUTRA', '02')");
    // The text is compared to the last space. Location 003 belongs to another branch and must not
    // enter the list.
    EXPECT_EQ(RetornaSQLCampoPosicionamento("pd.CODIGO", "POS", "x"),
              QString(" (select max(poPosicionamento) from acec11po p where P.lecodigo IN ('001') AND  "
                      "p.prcodigo=pd.CODIGO)  as POS  "));
    // Unlike the position column, this one brings its own leading comma, so a caller must not add
    // another.
    EXPECT_EQ(RetornaSQLCampoEstoque("pd.CODIGO", "EST"),
              QString(",  (select sum(p.poentrada)-sum(p.posaida) from acec11po p where P.lecodigo IN ('001') AND  "
                      "p.prcodigo=pd.CODIGO) as EST  "));
}

} // namespace
