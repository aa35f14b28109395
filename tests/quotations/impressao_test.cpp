// The per-product quantity list of the order prints.
#include "BancoOrcamento.h"
#include "sales/uVendasImpressao.h"
#include "support/TestDatabase.h"

namespace {

// The quotation database under a suite name of its own, shared by the quantity list test and the
// product drawing test further down.
class Impressao : public BancoOrcamento {};

TEST_F(Impressao, QuantidadePorCodigoSomaAsLinhasDoProduto)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('00001', '00001', '01')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00001', 1, 'P1', 2, 10)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00001', 2, 'P1', 3, 10)");
    // The old entry shows that the list is replaced and not appended to: it must be gone from the
    // result.
    QStringList linhas{"antes"};
    PVImpressaoTotalPorCodigo("00001", linhas);
    // Two lines of P1, 2 + 3, become a single entry of 5,00 below the heading, padded to line up
    // with it.
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("Código       ") + "      Qtde.", "P1           " + QString("       5,00")}));
}

} // namespace

#include "quotations/uVendasImpressaoDesenho.h"
#include <QBuffer>
#include <QImage>

namespace {

TEST_F(Impressao, DesenhosDosProdutosDoPedido)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('00001', '00001', '01')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00001', 1, 'P1', 2, 10)");
    TfmVendasImpressaoDesenho f;
    // P1 has no picture yet. The load reports false, and preparing the report anyway must give
    // zero pages, not a blank one.
    EXPECT_FALSE(f.CarregaFotoProduto("00001"));
    f.rlqrDesenhoProduto.Prepare();
    EXPECT_EQ(f.rlqrDesenhoProduto.Prepared().PageCount(), 0);

    QImage foto(20, 10, QImage::Format_RGB32);
    foto.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    foto.save(&b, "PNG");
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTFOTO) values ('P1', 'P', 0, :F)");
    q.ParamByName("F").SetAsBlob(png);
    q.ExecSQL();
    dm->ConfirmaRetendo();
    // The same form loads again after the picture is stored, so the empty result of the first load
    // must not linger. One product with a picture gives one page.
    EXPECT_TRUE(f.CarregaFotoProduto("00001"));
    f.rlqrDesenhoProduto.Prepare();
    EXPECT_EQ(f.rlqrDesenhoProduto.Prepared().PageCount(), 1);
}

} // namespace
