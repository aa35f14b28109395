// Price bands held against their texts: the band rows of a new product and the factor rows' refusals.
#include "BancoRegrasProdutos.h"
#include "products/dmProdutos.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_faixas {

// Checks the price rules attached to a product: its band rows, the factors of a group in a band,
// the discount of the lists in force and the prices agreed with customers. Rows that the registers
// number themselves are posted without a sequence and read back to see which one they received.
// Refusals are checked by the abort and by the last message on the screen.
class ConfFaixas : public BancoRegrasProdutos {};

TEST_F(ConfFaixas, LinhasDeFaixaDeUmProdutoNovo)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'P1')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (2, 'ATACADO')");
    // Band 1 is inserted after band 2, so rows that come out in band order cannot owe it to the
    // order of insertion.
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (1, 'VAREJO')");
    // another product's row holds the table's highest sequence
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDVALOR) values ('P0', 40, 'P', 1, 9)");
    P().InserirFaixaPrecoProduto("P1");
    // in band order, from 41 on, value 0, the band's description
    EXPECT_EQ(Valor("select list(PDSEQUENCIA || ':' || PXCODIGO || ':' || PDFAIXAVENDA || ':' || cast(PDVALOR as integer) || ':' || PDID, ' ') "
                    "from (select * from ACEC11PD where PRCODIGO = 'P1' order by PDSEQUENCIA)")
                  .toString(),
              "41:1:VAREJO:0:P 42:2:ATACADO:0:P");
}

TEST_F(ConfFaixas, FatorDoGrupoNaFaixa)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G1', 'GRUPO 1')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (1, 'VAREJO')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (2, 'ATACADO')");
    Executa("insert into ACEC11PXGR (PXGRCODIGO, GRCODIGO, PXCODIGO, PXGRFATOR) values (5, 'G1', 1, 1.1)");
    tela->CancelUnscripted = true;
    P().AbreFaixaXGrupo(-1, 1, "");
    auto& q = P().QuPXFatorGR;
    // no band
    q.Append();
    // The group is valid, so the band 0 alone causes the refusal.
    q.FieldByName("PXCODIGO").SetAsInteger(0);
    q.FieldByName("GRCODIGO").SetAsString("G1");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar a Faixa de Preço");
    // no group
    q.FieldByName("PXCODIGO").SetAsInteger(1);
    // The same record is still being edited after the refused Post; with the band now valid,
    // clearing the group isolates the second rule.
    q.FieldByName("GRCODIGO").Clear();
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o Grupo");
    // an unknown group typed
    EXPECT_THROW(q.FieldByName("GRCODIGO").SetText("G9"), db::EAbort);
    // The refusal comes from SetText itself, before any Post, because the typed group is looked up
    // at once.
    EXPECT_EQ(tela->LastMessage(), "Grupo não encontrado");
    // The refused record is dropped before the dataset is opened again for another band.
    q.Cancel();
    // the same group in another band: accepted, numbered after the highest
    P().AbreFaixaXGrupo(-1, 2, "");
    q.Append();
    q.FieldByName("PXCODIGO").SetAsInteger(2);
    q.FieldByName("GRCODIGO").SetText("G1");
    q.FieldByName("PXGRFATOR").SetAsFloat(1.2);
    q.Post();
    // The highest number, 5, belongs to band 1 and the new row gets 6, so the numbering runs
    // across bands.
    EXPECT_EQ(Valor("select PXGRCODIGO from ACEC11PXGR where PXCODIGO = 2").toInt(), 6);
}

// ---------------------------------------------------------------- price lists
TEST_F(ConfFaixas, DescontoDasListasDePrecoVigentes)
{
    const QDate hoje = QDate::currentDate();
    // Creates a list with a single item, the discount for P1. An empty line, sub-line or exception
    // is stored as null, meaning that the list sets no such condition.
    auto lista = [&](int codigo, const QString& ramo, const QString& subramo, const QDate& de, const QDate& ate,
                     const QString& exceto, double desconto) {
        Executa(QString("insert into ACEC11LP (LPCODIGO, LPDESCRICAO, RACODIGO, RACODIGOSUBRAMO, LPDATAINICIO, "
                        "LPDATAFIM, LPEXCETOUF) values (%1, 'L', %2, %3, '%4', '%5', %6)")
                    .arg(codigo)
                    .arg(ramo.isEmpty() ? "null" : "'" + ramo + "'", subramo.isEmpty() ? "null" : "'" + subramo + "'",
                         de.toString("yyyy-MM-dd"), ate.toString("yyyy-MM-dd"),
                         exceto.isEmpty() ? "null" : "'" + exceto + "'"));
        Executa(QString("insert into ACEC11LPIT (LPCODIGO, PRCODIGO, LPITDESCONTOPERC) values (%1, 'P1', %2)")
                    .arg(codigo)
                    .arg(desconto));
    };
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('C1', 'C1', 'RJ')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('C2', 'C2')");
    // Starting and ending today, the list is in force only if both ends of the period are
    // included.
    lista(1, "", "", hoje, hoje, "", 3);                             // any line, valid today only
    lista(2, "R1", "", hoje.addDays(-5), hoje.addDays(5), "", 7);     // the line R1
    lista(3, "R2", "", hoje.addDays(-5), hoje.addDays(5), "", 9);     // another line
    lista(4, "", "", hoje.addDays(-10), hoje.addDays(-1), "", 20);   // expired
    lista(5, "R1", "S1", hoje, hoje, "SP,rj", 15);                  // not for RJ
    // Lists 1 and 2 are both in force for this call, and the one naming the line wins over the
    // general one: 7, not 3. The expired list 4 does not count, although its 20 is the highest.
    EXPECT_DOUBLE_EQ(P().RetornaDescontoListaPreco("P1", "R1", "", "C1"), 7);
    EXPECT_DOUBLE_EQ(P().RetornaDescontoListaPreco("P1", "R2", "", "C1"), 9);
    // Without a line, lists bound to R1 or R2 do not match and the general list gives 3.
    EXPECT_DOUBLE_EQ(P().RetornaDescontoListaPreco("P1", "", "", "C1"), 3);
    // the sub-line's list leaves RJ out (case-insensitive); a customer without a state matches only lists
    // without exceptions
    EXPECT_DOUBLE_EQ(P().RetornaDescontoListaPreco("P1", "R1", "S1", "C1"), 7);
    // List 5 would give 15, but its exceptions rule it out for a customer without a state, so the
    // line's list applies.
    EXPECT_DOUBLE_EQ(P().RetornaDescontoListaPreco("P1", "R1", "S1", "C2"), 7);
    // P9 is in no list, which gives a discount of 0 rather than an error.
    EXPECT_DOUBLE_EQ(P().RetornaDescontoListaPreco("P9", "R1", "", "C1"), 0);
}

// ---------------------------------------------------------------- prices by customer
TEST_F(ConfFaixas, PrecoDoClienteNumeradoPorProduto)
{
    Empresa("PVDESCONTOPRCL = 'P'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P1', 'P1', 50)");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('C1', 'C1')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('C2', 'C2')");
    P().CarregaProdutoFaixa("", "P1", "");
    auto& q = P().quProdCli;
    // No sequence is set in the loop, so the 1 and 2 expected below come from the register.
    for (const char* cliente : {"C1", "C2"}) {
        q.Append();
        q.FieldByName("PRCODIGO").SetAsString("P1");
        q.FieldByName("CLCODIGO").SetAsString(cliente);
        q.FieldByName("PDVALOR").SetAsFloat(45);
        q.Post();
    }
    dm->IBTransaction1.CommitRetaining();
    // one numbering per product, whatever the customer
    EXPECT_EQ(Valor("select list(CLCODIGO || ':' || PDSEQUENCIA || ':' || PDID, ' ') from (select * from ACEC11PD "
                    "where PRCODIGO = 'P1' order by PDSEQUENCIA)")
                  .toString(),
              "C1:1:P C2:2:P");
    // The audit entry must name the customer, the product and the table; the lines are joined
    // because its position among the others does not matter.
    EXPECT_TRUE(Auditoria().join("\n").contains("Alterou Cliente vs Desconto Produto C2|Produto P1|AUGC0301"))
        << Auditoria().join("\n").toStdString();
}

} // namespace conferencia_faixas
