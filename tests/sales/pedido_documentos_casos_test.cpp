// Production lines of order items, orders filled from exit documents and return orders.
#include "BancoVendas.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "sales/uVendasImportacao.h"
#include "sales/uProdutoImportarMovimento.h"
#include "core/uSessao.h"
#include <QDateTime>

namespace {

// Checks how sales orders exchange data with other documents: production lines made from order
// items, items copied from exit documents, return orders, and a fiscal-book text import. The base
// fixture here holds order 00001 with one item of product P1, and the tests call the sales data
// module and then read the tables back with plain SQL. The import fixture further down replaces
// the document selection windows with a function that fills in a fixed document, and restores the
// shared service table afterwards. Orders are loaded before an import, since the imports write
// into the current order.
class CasosDocumentos : public BancoVendas {
protected:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (501, '1')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Cliente')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'Produto um')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'Produto dois')");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, OPERACAO, DATA_EMISSAO) values "
                "('00001', '00001', '501', '2026-12-01')");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                "('00001', 1, 'P1', 10, 1, 10)");
        // Starting options for production. Tests override only the columns they are about and rely
        // on the others keeping these values.
        Empresa("GPQTDEPV = 'N', GPINSUMOPORPRODUTO = 'N', GPGERANS = 'N', GPCOMLETO = 'N', GPGERAPV = 'S', "
                "GPRESERVA = 'S', GPITEMGENERICO = 'N'");
    }

    // The production line of item 1 of order 00001 (product P1, quantity 10) for the kind, stock and options.
    QString Produz(const QString& tipoProduto, double estoque, const QString& tipoPedido = "0",
                   const QString& entrega = "", double totalRequisitado = 0)
    {
        // The marker "x" is no valid order number. The call receives it by reference and
        // overwrites it only when a production line is made, so a returned "x" means that the item
        // stayed out of production.
        QString op = "x";
        Vendas().AtualizaVendaItemOrdemProducao("P1", "00001", tipoProduto, "1", tipoPedido, 10, totalRequisitado,
                                                estoque, 0, "", entrega, op);
        return op;
    }
};

// The quantity to produce by GPQTDEPV and the stock (quantity 10, requested total 12).
TEST_F(CasosDocumentos, QuantidadeAProduzir)
{
    struct Caso {
        const char* gpqtdepv;
        double estoque;
        double esperado;
    } casos[] = {
        {"N", 4, 6},     // 10 - 4
        {"N", -3, 10},   // negative stock: the whole quantity
        {"S", 4, 10},    // always the whole quantity
        {"S", 20, 10},   // even with stock to spare
        {"Q", 4, 12},    // the requested total
    };
    for (const Caso& c : casos) {
        // Lines go before their headers. Emptying both tables restarts the numbering, so each case
        // expects "00001" again, and it leaves a single line for the select below, which has no
        // where clause.
        Executa("delete from AGPC10OPIT");
        Executa("delete from AGPC10OP");
        Empresa(QString("GPQTDEPV = '%1'").arg(c.gpqtdepv));
        // The requested total of 12 is passed in each case, but only "Q" uses it. With "N" and a
        // stock of 4 the line gets 10 - 4 = 6.
        EXPECT_EQ(Produz("2", c.estoque, "0", "", 12), "00001") << c.gpqtdepv << " " << c.estoque;
        EXPECT_DOUBLE_EQ(Valor("select OPITQUANTIDADE from AGPC10OPIT").toDouble(), c.esperado)
            << c.gpqtdepv << " " << c.estoque;
    }
}

// Items that never enter production leave no line and the number as it was.
TEST_F(CasosDocumentos, ItemForaDaProducao)
{
    // Each case departs in a single value from an item that would be produced: product kind 2, no
    // stock, order kind 0, no delivery mark and no coupon mark. A failure therefore points to one
    // rule.
    struct Caso {
        const char* nome;
        const char* tipoProduto;
        double estoque;
        const char* tipoPedido;
        const char* entrega;
        const char* cupom;
    } casos[] = {
        {"cancelled delivery", "2", 0, "0", "C", ""},
        {"operation without production", "2", 0, "0", "", "H"},
        {"bought product", "1", 0, "0", "", ""},
        {"stock covers the item", "2", 10, "0", "", ""},
        {"order kind 1", "2", 0, "1", "", ""},
        {"service without service production", "7", 0, "0", "", ""},
    };
    for (const Caso& c : casos) {
        // Written for each case, even when empty, so that the "H" of the second case does not
        // carry over and hide the later ones.
        Executa(QString("update AFVC0901 set OFCUPOMFISCAL = '%1'").arg(c.cupom));
        EXPECT_EQ(Produz(c.tipoProduto, c.estoque, c.tipoPedido, c.entrega), "x") << c.nome;
        // Nothing is deleted between the cases, because none of them may write a line.
        EXPECT_EQ(Valor("select count(*) from AGPC10OPIT").toInt(), 0) << c.nome;
    }
    // services are produced under GPINSUMOPORPRODUTO 7
    Executa("update AFVC0901 set OFCUPOMFISCAL = null");
    Empresa("GPINSUMOPORPRODUTO = '7'");
    // The same product kind 7 with no stock was refused in the table above, so the option alone
    // makes the difference.
    EXPECT_EQ(Produz("7", 0), "00001");
}

// An exit document's items copied into the open order, numbered after its last item, with their totals.
TEST_F(CasosDocumentos, DocumentoDeSaidaNoPedido)
{
    // The seller and the freight of 5 sit on the document's header. The order has neither yet, so
    // finding them there later shows that they were copied.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC, COD_CLI, VENDEDOR_DOC, FRETE) "
            "values ('000123', '1', '501', '01', '00001', '00002', 5)");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO) values "
            "('000123', '1', '501', '01', '00001', 1, 'P1', 3, 10, 10)");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO) values "
            "('000123', '1', '501', '01', '00001', 2, 'P2', 2, 5.5, 0)");
    // This item carries the cancelled mark. Had it been copied, its 9 x 1 would raise the expected
    // sum from 38 to 47.
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, BAIXA) values "
            "('000123', '1', '501', '01', '00001', 3, 'P2', 9, 1, 'C')");
    // The import fills the current order, so the order has to be loaded first.
    Vendas().CarregaPedidoVenda("00001");
    // Of the three closing flags, the last one brings the freight along. The middle one, set in
    // the next test, limits the copy to what was not returned yet.
    ASSERT_TRUE(Vendas().PVCorrenteImportarDocumento("000123", "1", "501", "00001", "01", false, false, true));
    // item 1 was there: the two live items are 2 and 3; the cancelled one stays out
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00001'").toInt(), 3);
    // 3 x 10,00 x (1 - 10/100) = 27,00; 2 x 5,50 = 11,00
    EXPECT_DOUBLE_EQ(Valor("select sum(TOTAL_UNIT) from AVEC85IT where COD > 1").toDouble(), 38.0);
    // The order's own item 1 is also P1, so the sequence filter is needed to read the copied one.
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where CODIGO = 'P1' and COD > 1").toDouble(), 27.0);
    EXPECT_EQ(Coluna("select COD from AVEC85IT order by COD").join(","), "1,2,3");
    // The copied document items are stamped with the order's number. The cancelled one is not,
    // hence two and not three.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where VECODIGOIMPORTADO = '00001'").toInt(), 2);
    EXPECT_EQ(Valor("select CODIGO_VENDEDOR from AVEC8501").toString(), "00002");
    EXPECT_DOUBLE_EQ(Valor("select AUX1 from AVEC8501").toDouble(), 5.0);   // freight added
}

// Only what later documents did not return yet.
TEST_F(CasosDocumentos, DocumentoDeSaidaSoORestante)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC, COD_CLI) "
            "values ('000123', '1', '501', '01', '00001')");
    // The marker %1 occurs twice and one arg call fills both, so sequence 1 gets P1 and sequence 2
    // gets P2.
    for (int s = 1; s <= 2; ++s)
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO) values "
                        "('000123', '1', '501', '01', '00001', %1, 'P%1', 3, 10, 10)").arg(s));
    // a return of 1 of item 1 and of all 3 of item 2
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC, COD_CLI) "
            "values ('000200', '1', '501', '01', '00001')");
    // A return points to the document it returns through the MEITREFERENCIA columns: number,
    // series, branch, operation, partner and sequence. The marker %1 serves as its own sequence,
    // the product and the referenced sequence alike, and %2 is the returned quantity.
    const QString ret = "insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                        "MEITREFERENCIAOFCODIGO, MEITREFERENCIACLCODIGO, MEITREFERENCIASEQUENCIA) values "
                        "('000200', '1', '501', '01', '00001', %1, 'P%1', %2, '000123', '1', '01', '501', '00001', %1)";
    Executa(ret.arg(1).arg(1));
    // All 3 of item 2 come back, so nothing remains of it and it must not reach the order at all,
    // not even with a quantity of zero.
    Executa(ret.arg(2).arg(3));
    Vendas().CarregaPedidoVenda("00001");
    ASSERT_TRUE(Vendas().PVCorrenteImportarDocumento("000123", "1", "501", "00001", "01", false, true, false));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where COD > 1").toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT where COD > 1").toDouble(), 2.0);   // 3 - 1
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where COD > 1").toDouble(), 18.0);  // 2 x 10 x 0,9
    EXPECT_DOUBLE_EQ(Valor("select coalesce(AUX1, 0) from AVEC8501").toDouble(), 0.0);       // no freight flag
}

// The return order and its item are written on the main transaction; the caller's commit shows them.
TEST_F(CasosDocumentos, DevolucaoGravadaPeloChamador)
{
    const QDateTime emissao(QDate(2026, 12, 5), QTime(10, 30));
    // Most of the arguments are plain texts and numbers in a long row. Nearly all the values
    // differ from one another, so two swapped arguments would show in the comparison below.
    Vendas().InserirDevolucao(7, emissao, "obs", "F", 123.45, "00009", "501", "001", "00002", "00003", "000123", "1",
                              "02", 4.5, "OPER", 1.25, "01");
    Vendas().InserirDevolucaoItem(7, 1, "P1", 2, 5, 18, 10, 60.5, 115, 3, "000123", "1", "01", "003");
    // The rows exist in the main transaction, but Valor does not see them before the commit. A
    // count above zero here would mean that the method had committed by itself and taken that
    // decision from its caller.
    EXPECT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 0);
    dm->IBTransaction1.Commit();
    // Joining the text columns checks them in one comparison. In SQL a null part makes the whole
    // joined text null, so a column left unfilled also fails it.
    EXPECT_EQ(Valor("select DEOBSERVACAO || '|' || DEFILAIMPRESSAO || '|' || FNCODIGO || '|' || OFCODIGO || '|' || "
                    "TVCODIGO || '|' || VECODIGO || '|' || TRCODIGO || '|' || DEREFERENCIADOCUMENTO || '|' || "
                    "DEREFERENCIASERIE || '|' || DECAIXA || '|' || DEOPERADOR || '|' || DELOCAL from ADEC01DE "
                    "where DECODIGO = 7").toString(),
              "obs|F|00009|501|001|00002|00003|000123|1|02|OPER|01");
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE").toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(Valor("select DEVALORBONUS from ADEC01DE").toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(Valor("select DEVALORBONUSPARCIAL from ADEC01DE").toDouble(), 1.25);
    EXPECT_EQ(Valor("select PRCODIGO || '|' || DEITREFERENCIADOCUMENTO || '|' || DEITREFERENCIASERIE || '|' || "
                    "DELOCAL || '|' || LECODIGO from ADEC01DEIT where DECODIGO = 7 and DEITSEQUENCIA = 1").toString(),
              "P1|000123|1|01|003");
    // The unit value and the total are stored as passed. Neither is worked out from the quantity
    // of 2 and the price of 5.
    EXPECT_DOUBLE_EQ(Valor("select DEITVALOR from ADEC01DEIT").toDouble(), 60.5);
    EXPECT_DOUBLE_EQ(Valor("select DEITVALORTOTAL from ADEC01DEIT").toDouble(), 115);
    EXPECT_DOUBLE_EQ(Valor("select DEITQUANTIDADEVENDIDA from ADEC01DEIT").toDouble(), 3);
}

// A fiscal-book line of 320 characters: ten-character slots, the last of 50.
QString LinhaLivro(const QStringList& campos)
{
    QString linha;
    // There are 28 fields: 27 slots of 10 and one of 50 make 320 characters. leftJustified pads
    // but does not cut, so a text longer than its slot would push all later fields out of place.
    for (int i = 0; i < campos.size(); ++i)
        linha += campos[i].leftJustified(i == 27 ? 50 : 10, ' ');
    return linha;
}

// A blank slot read as written stays empty (where a blank hundredths slot fails); the branch typed for the run is
// its first two characters.
TEST_F(CasosDocumentos, LivroFiscalCampoEmBrancoEFilialDigitada)
{
    // The position in this list decides the slot, so fields may be changed but not added or
    // removed. The two empty texts become slots of ten blanks.
    const QStringList campos{"000123", "000125", "1800", "500", "00001", "12", "5102", "001", "051226", "",
                             "00009", "NF", "RS", "01", "S", "1", "0", "", "0", "0",
                             "12345", "0", "2222", "0", "0", "12345", "0", "Historico"};
    const QString arquivo = pasta.filePath("livro.txt");
    ASSERT_TRUE(GravarLinhasArquivo(arquivo, {LinhaLivro(campos)}));
    // The import asks for the file and then for the branch, so both answers are queued before it
    // runs.
    tela->AnswerOpenFile(arquivo).AnswerText("07xx");
    ImportarLivroFiscal();
    // The whole list is compared, so any extra message, such as one about a field that failed to
    // convert, breaks the test.
    EXPECT_EQ(tela->MessageTexts(), QStringList{QString::fromUtf8("Operação Concluída!")});
    EXPECT_TRUE(Valor("select OUTRAS_IPI from ALFM2001").isNull());
    EXPECT_DOUBLE_EQ(Valor("select VL_ICMS from ALFM2001").toDouble(), 22.22);   // 2222 / 100
    EXPECT_EQ(Valor("select FILIAL from ALFM2001").toString(), "07");
}

// Imports the order window writes itself: an exit document's items, an entry document to return.
class CasosImportacao : public CasosDocumentos {
protected:
    void SetUp() override
    {
        CasosDocumentos::SetUp();
        // Copies the whole service table before two of its functions are replaced. The table is
        // shared by the process, so the copy is what lets TearDown undo the change.
        antes_ = ServicosVendas();
        // The order's own operation 501 is of kind 1. This one of kind 9 is what the return import
        // must find and put on the order.
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (509, '9')");
        // An IPI of 1.5 beside an ICMS of 0 lets the return test see that only values above zero
        // are named in the observation.
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC, COD_CLI, TOTAL_IPI, TOTAL_ICMS) "
                "values ('000123', '1', '501', '01', '00009', 1.5, 0)");
        // Quantity and total follow the sequence: item 1 is 1 x 10 = 10 and item 2 is 2 x 10 = 20.
        // The printed quantity is 7 on both, so it cannot be mistaken for the quantity.
        for (int s = 1; s <= 2; ++s)
            Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
                            "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MEITQUANTIDADEIMPRESSA) values "
                            "('000123', '1', '501', '01', '00009', %1, 'P%1', %1, 10, %1 * 10, 7)").arg(s));
        // Takes the place of the selection window: it fills in the chosen document and returns
        // true, as when the user confirms. The exit and entry selections share it, so both imports
        // get the same document.
        auto escolhe = [](DocumentoSelecionado& d) {
            d.numero = "000123";
            d.serie = "1";
            d.operacao = "501";
            d.parceiro = "00009";
            d.filial = "01";
            d.total = 30;
            d.data = QDateTime(QDate(2026, 12, 5), QTime());
            return true;
        };
        ServicosVendas().SelecionaDocumentoSaida = escolhe;
        ServicosVendas().SelecionaDocumentoEntrada = escolhe;
    }
    void TearDown() override
    {
        ServicosVendas() = antes_;
        CasosDocumentos::TearDown();
    }
    TServicosVendas antes_;
};

// The copied items are numbered from the order's first free sequence plus the document item's own sequence, and
// refer to the document by its number's six-digit text.
TEST_F(CasosImportacao, SaidaNumeradaDepoisDoUltimoItem)
{
    // Leaves a gap at sequence 2, which shows that the numbering follows the highest sequence and
    // neither fills gaps nor counts rows.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
            "('00001', 3, 'P2', 1, 1, 1)");
    Vendas().CarregaPedidoVendaComItens("00001", "");
    PVImportaSaida();
    // highest COD 3: start 4, so sequences 1 and 2 become 5 and 6
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) || ':' || "
                     "cast(TOTAL_UNIT as integer) from AVEC85IT order by COD").join(" "),
              "1:P1:10:10 3:P2:1:1 5:P1:1:10 6:P2:2:20");
    EXPECT_EQ(Valor("select VEITREFERENCIADOCUMENTO || '/' || VEITREFERENCIASERIE from AVEC85IT where COD = 5")
                  .toString(), "000123/1");
    // The order's delivery text records where the items came from: number, series and date of the
    // selected document.
    EXPECT_EQ(Valor("select ENTREGUE from AVEC8501").toString(),
              QString::fromUtf8("Importado Doc.-Série-Dt.:000123-1-05/12/2026"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// The return: operation of kind 9, items with their printed quantity, the observation with the IPI value.
TEST_F(CasosImportacao, DevolucaoDeDocumentoDeEntrada)
{
    // With no items left the first free sequence is 1, so document sequences 1 and 2 become 2 and
    // 3. Sequence 1 stays unused, as 4 did in the exit import.
    Executa("delete from AVEC85IT");
    Vendas().CarregaPedidoVendaComItens("00001", "");
    // Declining keeps the supplier from being filled in, and the import still goes on to the end.
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Deseja Preencher Fornecedor?");
    PVImportaDevolucao();
    EXPECT_EQ(tela->Pending(), 0);
    // The order began with operation 501, so 509 shows that the import replaced it.
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501").toInt(), 509);
    EXPECT_EQ(Coluna("select COD || ':' || cast(VEQUANTIDADEIMPRESSA as integer) from AVEC85IT order by COD").join(" "),
              "2:7 3:7");
    EXPECT_EQ(Valor("select ENTREGUE from AVEC8501").toString(),
              QString::fromUtf8("Devolução Doc.-Série-Data:000123-1-05/12/2026"));
    // only the IPI is above 0
    EXPECT_EQ(Valor("select cast(VOTEXTO as varchar(200)) from AVEC85VO where VECODIGO = '00001'").toString(),
              QString::fromUtf8("Devolução Documento: 000123 Série: 1 Data: 05/12/2026 Val.IPI:1,50"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

}  // namespace
