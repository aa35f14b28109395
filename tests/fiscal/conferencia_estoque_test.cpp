// The stock position held against hand computations: the latest count plus entries less exits after it, in
// total, by location and branch, at a past moment and on consignment, in both ways of keeping it.
#include "BancoDocumentos.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_estoque {

const QDate kDia(2026, 3, 10);

class ConfEstoque : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(5, "TIPO_OP = '5'");    // entry
        Operacao(1, "TIPO_OP = '1'");    // exit
        Operacao(10, "TIPO_OP = '0'");   // entry without stock
        Operacao(11, "TIPO_OP = 'C'");   // exit without stock
        Operacao(12, "TIPO_OP = 'A'");   // consignment back
        Operacao(13, "TIPO_OP = 'B'");   // consignment out
        Operacao(99, "TIPO_OP = '0'");   // the counts' operation
        Produto("P1");
        Empresa("PRSALVARPOSICAO = 'N', PRUTILIZACOLECAO = 'N'");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L01', 'LOCAL 1', '01')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L02', 'LOCAL 2', '01')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L03', 'LOCAL 3', '02')");
    }
    static QTime H(int h, int m = 0) { return QTime(h, m); }
    double Estoque(const QString& p) { return Valor("select ESTOQUE from ACEC1101 where CODIGO = '" + p + "'").toDouble(); }
    void Posicao(const QString& p, const QString& local, double entrada, double saida)
    {
        Executa(QString("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('%1', '%2', %3, %4)")
                    .arg(p, local).arg(entrada).arg(saida));
    }
};

// ---------------------------------------------------------------- the total position
TEST_F(ConfEstoque, ColecaoSemProdutosOuCodigoQueNaoEhDeColecao)
{
    Produto("A1", "ESTOQUE = 4, COD_EMB_COLECAO = 'ABC'");
    // not a collection code: 0 and nothing written
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoColecao("A1"), 0);
    EXPECT_DOUBLE_EQ(Estoque("A1"), 4);
    // a collection without products: 0, written
    Produto("COLXYZ", "ESTOQUE = 9");
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoColecao("colXYZ"), 0);
    EXPECT_DOUBLE_EQ(Estoque("COLXYZ"), 0);
}

// ---------------------------------------------------------------- locations
TEST_F(ConfEstoque, SaldoDoLocalGuardado)
{
    Empresa("PRSALVARPOSICAO = 'S'");
    Posicao("P1", "L01", 20, 5);
    Posicao("P1", "L02", 8, 3);
    Posicao("P1", "L03", 100, 0);
    double saldo = 1, entrada = 100, saida = 200;
    // the stored figures assigned (not added), the balance added
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProduto("L01", "P1", saldo, entrada, saida), 16);
    EXPECT_DOUBLE_EQ(entrada, 20);
    EXPECT_DOUBLE_EQ(saida, 5);
    // branch 01 holds L01 and L02: 15 + 5
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProdutoFilial("01", "P1"), 20);
    // a code no location has adds nothing
    EXPECT_DOUBLE_EQ(Fiscal().QuantidadeLocalProdutoMultiplos("'L01','L03','L99'", "P1"), 115);
}

// ---------------------------------------------------------------- past positions
TEST_F(ConfEstoque, PosicaoPassadaPorLocalEDoTotal)
{
    Balanco("P1", 5, kDia, H(8), "L01");
    Balanco("P1", 0, kDia, H(8), "L02");
    Item("P1", 1, "01", 2, kDia, H(9), "LECODIGO = 'L02'");
    Balanco("P1", 3, kDia, H(8), "L03");
    Balanco("P1", 100, kDia, H(8));   // the general count
    auto local = [&](const QString& l) {
        return Fiscal().PosicaoEstoquePassadoHora("P1", kDia, QTime(0, 0), false, "", false, false, false, false, l);
    };
    EXPECT_DOUBLE_EQ(local("L01"), 5);
    EXPECT_DOUBLE_EQ(local("L02"), -2);
    // the general count, and every movement after it, with or without a location: 100 - 2
    EXPECT_DOUBLE_EQ(local(""), 98);
    // no branch: every location that has one, 5 - 2 + 3
    EXPECT_DOUBLE_EQ(
        Fiscal().PosicaoEstoquePassadoLocalSomatorio("P1", kDia, false, "", false, false, true, false), 6);
}

TEST_F(ConfEstoque, PosicaoDeHojeGuardada)
{
    Empresa("PRSALVARPOSICAO = 'S'");
    const QDate hoje = QDate::currentDate();
    Balanco("P1", 10, hoje, H(0, 1));
    Posicao("P1", "L01", 20, 5);
    Posicao("P1", "L02", 8, 3);
    // today: the stored rows, whatever the history says; one location when given (trimmed)
    EXPECT_DOUBLE_EQ(
        Fiscal().PosicaoEstoquePassadoHora("P1", hoje, QTime(0, 0), false, "", false, false, false, false, ""), 20);
    EXPECT_DOUBLE_EQ(
        Fiscal().PosicaoEstoquePassadoHora("P1", hoje, QTime(0, 0), false, "", false, false, false, false, " L02 "), 5);
}

// ---------------------------------------------------------------- planning quantities
TEST_F(ConfEstoque, QuantidadeEstimadaPelasVendasDoPeriodo)
{
    Operacao(20, "TIPO_OP = 'D'");                              // a return
    Operacao(21, "TIPO_OP = 'D', OFORIGEMDEVOLUCAO = 'F'");     // a return to the supplier
    // March 2026: 31 days; sales 62, a cancelled sale, a sale in April, a return of 4 and one to the supplier
    Item("P1", 1, "01", 40, QDate(2026, 3, 1), H(0));
    Item("P1", 1, "01", 22, QDate(2026, 3, 31), H(23, 59));
    Item("P1", 1, "01", 99, QDate(2026, 3, 15), H(10), "BAIXA = 'C'");
    Item("P1", 1, "01", 50, QDate(2026, 4, 1), H(0));
    Item("P1", 20, "01", 4, QDate(2026, 3, 20), H(10));
    Item("P1", 21, "01", 8, QDate(2026, 3, 20), H(10));
    auto estimada = [&](double dias, bool devolucoes, bool venda) {
        return Fiscal().CalculaQuantidadeEstimada("P1", "01/03/2026", "31/03/2026", dias, 0, false, false, false,
                                                  false, false, "", venda, false, false, devolucoes, false);
    };
    EXPECT_DOUBLE_EQ(estimada(15, false, true), 62);
    // 62 / 31 x 15 = 30
    EXPECT_DOUBLE_EQ(estimada(15, false, false), 30);
    // less the return 4: 58 / 31 x 10 = 18.709.. -> 18.71 (rounded to two decimals)
    EXPECT_NEAR(estimada(10, true, false), 18.71, 1e-9);
}

TEST_F(ConfEstoque, QuantidadeEstimadaMenosEstoqueOuNoMinimo)
{
    Item("P1", 1, "01", 62, QDate(2026, 3, 10), H(10));
    Balanco("P1", 12, QDate(2026, 4, 1), H(8));
    auto estimada = [&](bool estoque, bool compras, bool minimo) {
        return Fiscal().CalculaQuantidadeEstimada("P1", "01/03/2026", "31/03/2026", 15, 0, false, false, estoque,
                                                  false, compras, "", false, minimo, false, false, false);
    };
    // 30 less the position 12
    EXPECT_DOUBLE_EQ(estimada(true, false, false), 18);
    // the minimum stock above the estimate takes its place
    Executa("update ACEC1101 set ESTOQUE_MINIMO = 40 where CODIGO = 'P1'");
    EXPECT_DOUBLE_EQ(estimada(false, false, true), 40);
}

TEST_F(ConfEstoque, EstoqueMinimoSemDataInicialNaoMuda)
{
    Item("P1", 1, "01", 30, QDate::currentDate().addDays(-5), H(10));
    // the start date cancelled: nothing changes
    Executa("update ACEC1101 set ESTOQUE_MINIMO = 1 where CODIGO = 'P1'");
    tela->Cancel(ui::PromptKind::Date);
    Fiscal().ProdutoCalcularEstoqueMinimoMaximo("P1", false, false, true, true);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE_MINIMO from ACEC1101 where CODIGO = 'P1'").toDouble(), 1);
}

// ---------------------------------------------------------------- consignment and the document's location
TEST_F(ConfEstoque, SaldoDaConsignacao)
{
    Item("P1", 13, "01", 10, kDia, H(9));                                  // sent
    Item("P1", 13, "01", 7, kDia, H(9), "BAIXA = 'C'");                    // cancelled
    Item("P1", 12, "01", 3, kDia, H(10), "AUX1 = '000123'");               // returned against a document
    Item("P1", 12, "01", 1, kDia, H(10));                                  // returned without a document
    Item("P1", 11, "01", 2, kDia, H(11), "AUX1 = '000123'");               // settled
    Item("P1", 11, "01", 4, kDia, H(11), "AUX1 = '000000'");               // not a settlement
    Item("P1", 11, "01", 6, kDia, H(11), "AUX1 = '000456'");               // settled against another document
    double enviado = 0, acertado = 0, devolvido = 0;
    // 10 - 3 - (2 + 6)
    EXPECT_DOUBLE_EQ(Fiscal().RetornaProdutoConsignacaoSaldo("P1", enviado, acertado, devolvido), -1);
    EXPECT_DOUBLE_EQ(enviado, 10);
    EXPECT_DOUBLE_EQ(devolvido, 3);
    EXPECT_DOUBLE_EQ(acertado, 8);
    EXPECT_DOUBLE_EQ(Fiscal().RetornaProdutoConsignacaoAcerto("P1", "000123"), 2);
    EXPECT_DOUBLE_EQ(Fiscal().RetornaProdutoConsignacaoAcerto("P1", "000789"), 0);
}

TEST_F(ConfEstoque, LocalDeEstoqueDoDocumento)
{
    Operacao(30, "LECODIGO = 'L02'");
    Operacao(31);
    Empresa("LOCALESTOQUE = 'S', OFVERIFICA = 'A', DVVERITEM = 'N'");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "30", false), "L02");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "31", false), "L01");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("02", "", false), "L03");
    // the operation is not consulted under another OFVERIFICA
    Empresa("OFVERIFICA = 'N'");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "30", false), "L01");
    // no branch location without LOCALESTOQUE
    Empresa("LOCALESTOQUE = 'N', OFVERIFICA = 'L'");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "31", false), "");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "30", false), "L02");
    // returns checked by item: the window chooses per item
    Empresa("DVVERITEM = 'V'");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "30", true), "");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "30", false), "L02");
}

TEST_F(ConfEstoque, PermissaoDeTrocarOLocalDeUmaUnidade)
{
    Executa("update ACEC1401 set LEUSUARIOS = 'JOANA, MARIA', LELOCAIS = 'L01' where CODIGO = 'L02'");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, LECODIGO) values (1, 'NS1', 'P1', 'L03')");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, LECODIGO) values (2, 'NS1', 'P1', 'L01')");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO) values (3, 'NS1', 'P1')");
    const QString antes = IbUserName;
    IbUserName = "MARIA";
    // the unit is in L01 (the newest row with a location), which L02 takes from
    EXPECT_TRUE(Fiscal().VerificaPermissaoTrocaLocal("L02", "P1", "NS1"));
    EXPECT_FALSE(Fiscal().VerificaPermissaoTrocaLocal("", "P1", "NS1"));
    EXPECT_FALSE(Fiscal().VerificaPermissaoTrocaLocal("L02", "P1", ""));
    // a unit never placed
    EXPECT_FALSE(Fiscal().VerificaPermissaoTrocaLocal("L02", "P1", "NS9"));
    IbUserName = "PEDRO";
    EXPECT_FALSE(Fiscal().VerificaPermissaoTrocaLocal("L02", "P1", "NS1"));
    // SYSDBA passes the user test, but the unit must be in a location the target takes from
    IbUserName = "SYSDBA";
    EXPECT_TRUE(Fiscal().VerificaPermissaoTrocaLocal("L02", "P1", "NS1"));
    Executa("update ACEC1401 set LELOCAIS = 'L03' where CODIGO = 'L02'");
    EXPECT_FALSE(Fiscal().VerificaPermissaoTrocaLocal("L02", "P1", "NS1"));
    IbUserName = antes;
}

// ---------------------------------------------------------------- counts
TEST_F(ConfEstoque, BalancoInicialDeUmProdutoNovo)
{
    Empresa("LOCALESTOQUE = 'N'");
    Produto("P9", "PCO_VENDA = 10, PCO_CUSTO = 6, AIQ_IPI = 5, PERCENTUAL_ICMS = 18");
    Fiscal().VerificaBalancoInicialProduto("P9");
    // one general line, quantity 0, dated a month back, in a count document of customer and operation 00000
    const QString onde = "from ACEM14IT where CODIGOPRODUTO = 'P9'";
    EXPECT_EQ(Valor("select count(*) " + onde).toInt(), 1);
    EXPECT_EQ(Valor("select SERIE " + onde).toString(), "AC");
    EXPECT_EQ(Valor("select SEQUENCIA " + onde).toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO " + onde).toDouble(), 0);
    EXPECT_TRUE(Valor("select LECODIGO " + onde).toString().trimmed().isEmpty());
    EXPECT_EQ(Valor("select cast(DATA as date) " + onde).toDate(), QDate::currentDate().addMonths(-1));
    EXPECT_EQ(Valor("select OBSERVACAO_PRODUTO " + onde).toString(), "Balanço Automático");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_UNITARIOPRODUTO " + onde).toDouble(), 10);
    EXPECT_DOUBLE_EQ(Valor("select PCO_CUSTO " + onde).toDouble(), 6);
    EXPECT_EQ(Valor("select COD_CLI " + onde).toString(), "00000");
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'AC' and COD_CLI = '00000' and "
                    "OPERACAO_DOC = 0")
                  .toInt(),
              1);
    // the product now has a position: the count's 0 plus what moves after it
    Item("P9", 5, "01", 4, QDate::currentDate(), H(0, 1));
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("P9"), 4);
}

// ---------------------------------------------------------------- reservation
class ConfReserva : public ConfEstoque {
protected:
    void Pedido(const QString& numero, const QString& operacao, const QString& aux2, const QString& fila = "N")
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, OPERACAO, IMPRESSO_NF, AUX2) values "
                        "('%1', '01', '%2', '%3', '%4')")
                    .arg(numero, operacao, fila, aux2));
    }
    void Linha(const QString& numero, int cod, const QString& produto, double quantidade, const QString& extra = {})
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('%1', %2, '%3', %4)")
                    .arg(numero).arg(cod).arg(produto).arg(quantidade));
        if (!extra.isEmpty())
            Executa(QString("update AVEC85IT set %1 where NUMERO_PEDIDO = '%2' and COD = %3").arg(extra, numero).arg(cod));
    }
    double Reservado() { return Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(); }
};

TEST_F(ConfReserva, ReservaDosPedidosNaFila)
{
    Empresa("UGDESABILITARESERVA = 'N', PRSEMRESERVA = 'N', ATRESERVA = 'N', GPRESERVA = 'N'");
    Pedido("01-1", "1", "1");
    Linha("01-1", 1, "P1", 5);
    Linha("01-1", 2, "P1", 7, "VEITENTREGA = 'C'");     // a line given up
    Pedido("01-2", "1", "4");                           // not a reserving state
    Linha("01-2", 1, "P1", 11);
    Pedido("01-3", "1", "0", "S");                      // already invoiced
    Linha("01-3", 1, "P1", 13);
    Pedido("01-4", "00000", "2");                       // no operation
    Linha("01-4", 1, "P1", 17);
    Pedido("01-5", "11", "3");                          // an operation without stock
    Linha("01-5", 1, "P1", 19);
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", true, ""), 5 + 19);
    EXPECT_DOUBLE_EQ(Reservado(), 24);
    // the orders without operation count under PRSEMRESERVA "R"
    Empresa("PRSEMRESERVA = 'R'");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", false, ""), 5 + 19 + 17);
    EXPECT_DOUBLE_EQ(Reservado(), 24);   // not stored without the flag
    // "L": the operations without stock are left out
    Empresa("PRSEMRESERVA = 'N', UGDESABILITARESERVA = 'L'");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", true, ""), 5);
    EXPECT_DOUBLE_EQ(Reservado(), 5);
    // "S": no reservation at all
    Empresa("UGDESABILITARESERVA = 'S'");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", true, ""), 0);
    EXPECT_DOUBLE_EQ(Reservado(), 0);
}

} // namespace conferencia_estoque
