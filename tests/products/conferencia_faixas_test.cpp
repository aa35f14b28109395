// Price bands held against their texts: the band rows of a new product and the factor rows' refusals.
#include "BancoRegrasProdutos.h"
#include "products/dmProdutos.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_faixas {

class ConfFaixas : public BancoRegrasProdutos {};

TEST_F(ConfFaixas, LinhasDeFaixaDeUmProdutoNovo)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'P1')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (2, 'ATACADO')");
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
    q.FieldByName("PXCODIGO").SetAsInteger(0);
    q.FieldByName("GRCODIGO").SetAsString("G1");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar a Faixa de Preço");
    // no group
    q.FieldByName("PXCODIGO").SetAsInteger(1);
    q.FieldByName("GRCODIGO").Clear();
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o Grupo");
    // an unknown group typed
    EXPECT_THROW(q.FieldByName("GRCODIGO").SetText("G9"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Grupo não encontrado");
    q.Cancel();
    // the same group in another band: accepted, numbered after the highest
    P().AbreFaixaXGrupo(-1, 2, "");
    q.Append();
    q.FieldByName("PXCODIGO").SetAsInteger(2);
    q.FieldByName("GRCODIGO").SetText("G1");
    q.FieldByName("PXGRFATOR").SetAsFloat(1.2);
    q.Post();
    EXPECT_EQ(Valor("select PXGRCODIGO from ACEC11PXGR where PXCODIGO = 2").toInt(), 6);
}

} // namespace conferencia_faixas
