// Average cost of a document item and the spread of header values over the items, on real rows.
#include "BancoEsquema.h"
#include "schema/catalogue/custo_medio.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/rateio.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>

using namespace schema;

namespace teste {

// An empty subclass gives this suite its own name, so its tests and its instantiation at the end
// stay separate from the other fixtures built on the same base.
class CustoMedio : public BancoEsquema {};

TEST_P(CustoMedio, CustoDoItemPorTabelaDeEntradas)
{
    CriarSTPSPCUSTOMEDIO(e());
    ASSERT_TRUE(e().ExisteProcedure("SPCUSTOMEDIO"));
    // UGCRT is what separates the two branches: with 3, ICMS is dropped once the item carries
    // substitution; with 2 it stays. Both rows must exist before the first call, since the cases
    // switch between '01' and '02'.
    copia->Exec("update or insert into EA (CODIGO, UGCRT) values ('01', 3)");
    copia->Exec("update or insert into EA (CODIGO, UGCRT) values ('02', 2)");
    struct Caso {
        const char* filial;
        double valor, qtde, desconto, icms, subst, frete;
        const char* custo;   // "" when the procedure returns null
    } casos[] = {
        {"01", 10, 4, 8, 0, 0, 0, "8"},        // discount over the quantity
        {"01", 10, 2, 0, 18, 10, 0, "15"},     // normal regime with substitution: ICMS left out
        {"02", 10, 2, 0, 18, 10, 0, "24"},     // simplified regime: ICMS stays
        {"01", 10, 2, 0, 6, 0, 4, "15"},       // ICMS and apportioned freight per unit
        {"01", 10, 0, 8, 6, 0, 4, "10"},       // no quantity: the unit value, no division by zero
    };
    int seq = 0;
    for (const Caso& c : casos) {
        ++seq;
        // The cases share document 7 and differ in SEQUENCIA, so rows of earlier cases stay in the
        // table and the procedure has to pick its item by the full key, branch included.
        copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL,"
                            " VALOR_UNITARIOPRODUTO, QUNATIDADEPRODUTO, MEITVALORDESCONTO, MEITVALORICMS,"
                            " MEITVALORSUBST, MEITFRETERATEADO) values (7, '00001', 5, '1', %1, '%2', %3, %4, %5,"
                            " %6, %7, %8)")
                        .arg(seq).arg(c.filial).arg(c.valor).arg(c.qtde).arg(c.desconto).arg(c.icms).arg(c.subst)
                        .arg(c.frete));
        EXPECT_EQ(Valor(QString("select VALOR_CUSTO from SPCUSTOMEDIO('7', '1', '00001', '5', '%1', %2)")
                            .arg(c.filial).arg(seq)), c.custo) << "caso " << seq;
    }
    // Document 8 has no item. The result -1 needs a row whose cost is null, because coalesce is
    // not evaluated when a select returns no row at all.
    EXPECT_EQ(Valor("select coalesce(VALOR_CUSTO, -1) from SPCUSTOMEDIO('8', '1', '00001', '5', '01', 1)"), "-1");
    // rewritten on every call, without error
    CriarSTPSPCUSTOMEDIO(e());
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
}

// Each test runs twice, with parameter 1 and with 3, and the lambda turns the parameter into the
// suffix Dialeto1 or Dialeto3 in the test name.
INSTANTIATE_TEST_SUITE_P(Dialetos, CustoMedio, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

class Rateio : public BancoEsquema {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already work on its database.
        BancoEsquema::SetUp();
        AtualizaTriggerRateioFreteAVEC8501(e());
        AtualizaTriggerRateioDESCONTOAVEC8501(e());
        AtualizaTriggerRateioFreteACOC8001(e());
        AtualizaTriggerRateio(e());
        // In Firebird new triggers take effect at commit, so this has to precede the rows that the
        // tests write and expect the triggers to react to.
        e().CommitRetaining();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no share is checked
        // against triggers whose creation logged an error.
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
        // COM_FAB_S_FS tells the two products apart: 'P1' counts as goods, while 'SV' with '7' is
        // the service that the freight of a sales order passes over.
        for (const char* sql : {"insert into ACEC1101 (CODIGO, COM_FAB_S_FS) values ('P1', '1')",
                                "insert into ACEC1101 (CODIGO, COM_FAB_S_FS) values ('SV', '7')"})
            copia->Exec(sql);
    }
    // Writes one header and three items with equal totals. MECALCULOAUTOMATICO must be 'S' here,
    // because the header values are not spread when it is 'N'. The spread itself starts with a
    // later update of the header.
    void Documento()
    {
        copia->Exec("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, MECALCULOAUTOMATICO)"
                    " values (1, '1', '01', '00001', 5, 'S')");
        // Equal totals make the exact shares equal, so any difference between the items in a
        // result is the rounding remainder.
        const double totais[] = {10, 10, 10};
        for (int s = 1; s <= 3; ++s)
            copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA,"
                                " CODIGOPRODUTO, VALOR_TOTAL_UNIT) values (1, '1', '01', '00001', 5, %1, 'P1', %2)")
                            .arg(s).arg(totais[s - 1]));
    }
    // Reads a column row by row and joins the values with two decimals. There is no filter, so the
    // table may hold only the items under test, and the order column must be unique or a row could
    // be read twice.
    QString Partes(const char* coluna, const char* tabela = "ACEM14IT", const char* ordem = "SEQUENCIA")
    {
        QStringList v;
        for (int i = 0;; ++i) {
            // ROWS counts from 1, hence i + 1. The first missing row ends the loop, but so does a
            // null share: an item that was never given a value cuts the list short and the
            // comparison fails.
            const QVariant x = copia->Scalar(QString("select cast(%1 as numeric(15,2)) from %2 order by %3"
                                                     " rows %4 to %4").arg(coluna, tabela, ordem).arg(i + 1));
            if (!x.isValid() || x.isNull())
                break;
            v << QString::number(x.toDouble(), 'f', 2);
        }
        return v.join(' ');
    }
};

TEST_P(Rateio, ValoresDoCabecalhoRepartidosAoCentavoSomamOCabecalho)
{
    Documento();
    // Each share is rounded to the cent and the first item absorbs the difference, which may be
    // negative. For 100, 3 x 33.33 = 99.99 and the first gets 33.34; for 20, 3 x 6.67 = 20.01 and
    // the first drops to 6.66; for 0.02, 3 x 0.01 = 0.03 and the first drops to 0.00.
    struct Caso {
        const char* cabecalho;
        const char* item;
        double valor;
        const char* partes;
    } casos[] = {
        {"FRETE", "MEITFRETERATEADO", 100, "33.34 33.33 33.33"},
        {"VALOR_SEGURO", "MEITSEGURORATEADO", 10, "3.34 3.33 3.33"},
        {"DESPESAS", "MEITDESPESASRATEADO", 0.02, "0.00 0.01 0.01"},
        {"DESCONTO_GERAL", "MEITDESCONTORATEADO", 20, "6.66 6.67 6.67"},
        {"FRETE", "MEITFRETERATEADO", 0.01, "0.01 0.00 0.00"},
        // shares far beyond what a 32-bit count of cents holds stay exact to the cent
        {"FRETE", "MEITFRETERATEADO", 100000000, "33333333.34 33333333.33 33333333.33"},
        {"DESCONTO_GERAL", "MEITDESCONTORATEADO", 98765432.10, "32921810.70 32921810.70 32921810.70"},
    };
    for (const Caso& c : casos) {
        // The fixed format matters: by default QString::arg writes a double with six significant
        // digits, so 98765432.10 would reach the SQL as 9.87654e+07 and lose its cents.
        copia->Exec(QString("update ACEM1401 set %1 = %2").arg(c.cabecalho).arg(c.valor, 0, 'f', 2));
        EXPECT_EQ(Partes(c.item), c.partes) << c.cabecalho << " " << c.valor;
        // Sums the column without the cast used in Partes, so digits beyond the cent are not cut
        // away beforehand. Rounding both sides to whole cents avoids comparing doubles for
        // equality.
        const double soma = copia->Scalar(QString("select sum(%1) from ACEM14IT").arg(c.item)).toDouble();
        EXPECT_EQ(std::llround(soma * 100), std::llround(c.valor * 100)) << c.cabecalho;
    }
    // back to zero: every share is zeroed
    copia->Exec("update ACEM1401 set FRETE = 0");
    EXPECT_EQ(Partes("MEITFRETERATEADO"), "0.00 0.00 0.00");
    // without automatic calculation nothing moves
    copia->Exec("update ACEM1401 set MECALCULOAUTOMATICO = 'N', FRETE = 50");
    EXPECT_EQ(Partes("MEITFRETERATEADO"), "0.00 0.00 0.00");
}

TEST_P(Rateio, FreteDoPedidoSoNosProdutosComORestoNoPrimeiro)
{
    // The option is read from the branch row whose CODIGO matches the order's VELOCAL.
    copia->Exec("update or insert into EA (CODIGO, PVIMPOSTO) values ('01', 'S')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('P100', '01')");
    copia->Exec("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, TOTAL_UNIT) values ('P100', 1, 'P1', 50)");
    // The service starts with 7 rather than zero, so an item that is skipped can be told from one
    // whose share is reset.
    copia->Exec("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, TOTAL_UNIT, VEITFRETERATEADO)"
                " values ('P100', 2, 'SV', 50, 7)");
    // One update sets off both spreads. AUX1 holds the freight, and P1 as the only goods item
    // takes all 100; the discount of 10 is divided over 50 + 50, giving 5 to each item.
    copia->Exec("update AVEC8501 set AUX1 = 100, DESCONTO_GERAL = 10");
    EXPECT_EQ(Partes("VEITFRETERATEADO", "AVEC85IT", "COD"), "100.00 7.00");   // the service keeps its value
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", "AVEC85IT", "COD"), "5.00 5.00");  // the discount falls on both
    // a branch without the option: nothing changes
    copia->Exec("update EA set PVIMPOSTO = 'N'");
    copia->Exec("update AVEC8501 set AUX1 = 30");
    EXPECT_EQ(Partes("VEITFRETERATEADO", "AVEC85IT", "COD"), "100.00 7.00");
}

TEST_P(Rateio, FreteDaCompraPelaSequencia)
{
    copia->Exec("update or insert into EA (CODIGO, OCTOTALITEM) values ('01', 'S')");
    copia->Exec("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO) values (9, '01')");
    // The items are inserted out of order on purpose: the extra cent must go to SEQ 1. Going by
    // insertion order, it would land on SEQ 3 and the list would read 33.33 33.33 33.34.
    for (int s : {3, 1, 2})
        copia->Exec(QString("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, VALOR_TOTAL) values (9, %1, 'P1', 10)")
                        .arg(s));
    copia->Exec("update ACOC8001 set VALOR_FRETE = 100");
    EXPECT_EQ(Partes("OCITFRETERATEADO", "ACOC80IT", "SEQ"), "33.34 33.33 33.33");
}

TEST_P(Rateio, MarcasDeVersaoNaoRecriam)
{
    // The snapshot is taken after SetUp has installed the triggers, so equal metadata means the
    // repeated calls found them up to date and left them alone.
    const QStringList antes = Metadados();
    AtualizaTriggerRateio(Novo());
    AtualizaTriggerRateioFreteAVEC8501(e());
    EXPECT_EQ(Metadados(), antes);
    EXPECT_EQ(TriggersRateio().size(), 7u);
}

// The older pair spreads the discount unrounded and recomputes each item's ISSQN from its base before the
// discount; the versioned trigger takes its name back the next time it runs.
TEST_P(Rateio, DescontoAntigoComISSQNEDepoisOVersionado)
{
    CriarTriggerRateioDescontoGeralISSQN(e());
    CriarTriggerRateioDescontoGeralISSQN(e());   // the item trigger once, the header trigger again
    // Each call reports success once, so two calls give two messages.
    EXPECT_EQ(std::count(avisos.begin(), avisos.end(), "Operação efetuada com sucesso!"), 2);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
    // MECALCULOAUTOMATICO is left unset, and the older trigger spreads the discount all the same.
    copia->Exec("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (2, '1', '01', '00001', 5)");
    // The items total 100 and 200, each with an equal ISSQN base and a rate of 5. A discount of 30
    // splits into 10 and 20, leaving bases of 90 and 180 and tax of 4.50 and 9.00; the header
    // receives the sums, 270 and 13.50.
    for (int s = 1; s <= 2; ++s)
        copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO,"
                            " VALOR_TOTAL_UNIT, MEITBASEISSQN, ISSQN_ITEM) values (2, '1', '01', '00001', 5, %1, 'P1',"
                            " %2, %2, 5)").arg(s).arg(s * 100));
    copia->Exec("update ACEM1401 set DESCONTO_GERAL = 30 where DOCUMENTO = 2");
    const QString itens = "select MEITDESCONTORATEADO, MEITBASEISSQN, MEITVALORISSQN from ACEM14IT"
                          " where DOCUMENTO = 2 order by SEQUENCIA";
    EXPECT_EQ(Linhas(itens), "10.00 90.00 4.50, 20.00 180.00 9.00");
    EXPECT_EQ(Linhas("select MEBASEISSQN, METOTALISSQN from ACEM1401 where DOCUMENTO = 2"), "270.00 13.50");
    // a new discount starts again from the base before the discount
    copia->Exec("update ACEM1401 set DESCONTO_GERAL = 3 where DOCUMENTO = 2");
    EXPECT_EQ(Linhas(itens), "1.00 99.00 4.95, 2.00 198.00 9.90");

    AtualizaTriggerRateio(Novo());
    // The name alone would prove nothing, as the older trigger uses it too; the version mark shows
    // which one is installed.
    EXPECT_TRUE(Novo().ExisteTriggerVersao("TR_ACEM1401RATEIODESCONTO", "VERSAO_TR:3.14"));
}

// Credit of the salesperson: half of a discount below the band's base, the whole of one above it.
TEST_P(Rateio, CreditoDeDescontoPelaFaixaDoPedido)
{
    CriarTabelaProdutoFaixaPreco(e());
    CriarTriggerCalculoCreditoDesconto(e());
    CriarTriggerCalculoCreditoDesconto(e());   // replaced on every run
    ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
    copia->Exec("insert into ACEC11PX (PXCODIGO, PXDESCONTO) values (1, 10)");
    // The band is found through the order: VECODIGO and VEITSEQUENCIA of the document item lead to
    // this row, and its PXCODIGO leads to the base discount of 10.
    copia->Exec("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, PXCODIGO) values ('P7', 1, 'P1', 1)");
    struct Caso {
        double desconto;
        const char* pedido;
        const char* credito;
    } casos[] = {{4, "P7", "3.00"}, {12, "P7", "-2.00"}, {10, "P7", "0.00"}, {4, "P8", "0.00"}};
    int seq = 0;
    for (const Caso& c : casos) {
        ++seq;
        copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, VECODIGO,"
                            " VEITSEQUENCIA, VALOR_UNITARIOPRODUTO, QUNATIDADEPRODUTO, DESCONTOPRODUTO, VALOR_TOTAL_UNIT)"
                            " values (3, '1', '01', '00001', 5, %1, '%2', 1, 50, 2, %3, 100)")
                        .arg(seq).arg(c.pedido).arg(c.desconto));
        EXPECT_EQ(Linhas(QString("select MEITDESCONTOCREDITO from ACEM14IT where DOCUMENTO = 3 and SEQUENCIA = %1")
                             .arg(seq)), c.credito) << "desconto " << c.desconto;
    }
    // recomputed only when the item's total changes
    const QString primeiro = "select MEITDESCONTOCREDITO from ACEM14IT where DOCUMENTO = 3 and SEQUENCIA = 1";
    copia->Exec("update ACEM14IT set DESCONTOPRODUTO = 6 where DOCUMENTO = 3 and SEQUENCIA = 1");
    EXPECT_EQ(Linhas(primeiro), "3.00");
    // The total changes now, so the credit follows the discount of 6: (10 - 6) / 2 = 2.00.
    copia->Exec("update ACEM14IT set DESCONTOPRODUTO = 6, VALOR_TOTAL_UNIT = 94 where DOCUMENTO = 3 and SEQUENCIA = 1");
    EXPECT_EQ(Linhas(primeiro), "2.00");
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Rateio, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
