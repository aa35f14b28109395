// The entry items copied elsewhere: into a sales order (one unit per item, the company rules as a table of
// cases) and into the exit document open in the fiscal data module (its own key kept, the item rule off for
// that post only).
#include "BancoDocumentos.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uPesqDocEnt.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "sales/dmVendas.h"
#include <QApplication>
#include <QCheckBox>

namespace {

using documentos::Cabecalho;
using documentos::F;
using documentos::Item;

class ImportacoesEntrada : public BancoDocumentos {
public:
    void SetUp() override
    {
        QStringList l = documentos::Fixture(false);
        const QString itemComum = "DATA = '2025-03-10', DESCONTOPRODUTO = 0, LECODIGO = '001'";
        // The values differ on purpose between sources: the header leaves on 8 March while the
        // items are dated 10 March, and operation 19 has stock place 002 while the items have 001.
        // The expected line thus shows which source was used.
        l << Cabecalho(10, "00007", 5,
                       "DATA_SAIDA = '2025-03-08', MENFEIDNOTA = '35250300000000000000550010000000101000000010'")
          << Item(10, "00007", 5, 0, "P4", 10, 2, itemComum + ", ICMS_ITEM = 18, IPI_ITEM = 5, UNIDADE_MEDIDA = 'UN'")
          << Item(10, "00007", 5, 1, "P5", 2, 3, itemComum + ", ICMS_ITEM = 12, IPI_ITEM = 0, UNIDADE_MEDIDA = 'CX'")
          << "insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('0100001001500007', 'M', 0, 'LOTE 7')"
          << "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, LECODIGO) values (19, '9', 'SAIDA DEVOLUCAO', '002')"
          << "insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, VAL_ITEM_IPI, AUX2, DATA_EMISSAO) "
             "values ('00050', '01', '00001', '1', 'S', '0', current_date)"
          << "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00050', 1, 'P1', 1, 1)"
          << "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00050', 2, 'P2', 1, 1)";
        // A fatal failure inside a helper only returns from that helper, so it is checked before
        // going on.
        Prepara(l);
        if (HasFatalFailure())
            return;
        ASSERT_NE(dmVendas(), nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down.
        j.reset();
        BancoDocumentos::TearDown();
    }
    // The window in item mode on document 000010's items, every item selected.
    void Abre()
    {
        // A new window each time, since the click on the check box toggles item mode and must
        // start from the unchecked state. The target order is set before anything is imported, and
        // multiple selection is on before all rows are selected. The date range is wide enough to
        // include March 2025.
        j = std::make_unique<TfmPesquisaDocumentosEntrada>();
        j->sNumeroPedido = "00050";
        j->GradeItens().SetMultiSelect(true);
        j->show();
        QApplication::processEvents();
        F(*j, "edDataInicial")->setText("01/01/20");
        F(*j, "edDataFinal")->setText("31/12/40");
        F<QCheckBox>(*j, "ckPesquisarPorItem")->click();
        F(*j, "edDocumento")->setText("000010");
        j->bbOkClick();
        j->GradeItens().SelectAllRows();
    }
    QString Linha(int cod)
    {
        // Joins the line's columns into one text, with amounts at two decimals. Only the
        // referenced key may be null, which shows as an empty field; a null in any other column,
        // or no such line, gives an empty string and fails the comparison.
        return Valor(QString("select CODIGO || '|' || cast(QUANTIDADE as numeric(9,2)) || '|' || cast(VALOR as numeric(9,2)) "
                             "|| '|' || cast(TOTAL_UNIT as numeric(9,2)) || '|' || cast(ICMS as numeric(9,2)) || '|' || "
                             "cast(IPI as numeric(9,2)) || '|' || LECODIGO || '|' || cast(DATA_EMISSAO as date) || '|' || "
                             "VEITREFERENCIADOCUMENTO || '|' || VEITREFERENCIASERIE || '|' || VEITREFERENCIALOCAL || '|' || "
                             "VEITREFERENCIASEQUENCIA || '|' || VEITREFERENCIACLCODIGO || '|' || VEITREFERENCIAOFCODIGO || "
                             "'|' || coalesce(VEITCHAVEREFERENTE, '') || '|' || VEITUNIDADE from AVEC85IT where "
                             "NUMERO_PEDIDO = '00050' and COD = %1").arg(cod))
            .toString();
    }
    std::unique_ptr<TfmPesquisaDocumentosEntrada> j;
};

TEST_F(ImportacoesEntrada, ItensDoDocumentoNoPedido)
{
    Abre();
    j->ImportarItemSelecaoPedidoVenda();
    // The order's operation is 1, so the date is the item's own and the key stays empty although
    // document 10 has one. The total is 10 x 2.00 = 20.00.
    EXPECT_EQ(Linha(3), "P4|10.00|2.00|20.00|18.00|5.00|001|2025-03-10|000010|01|01|0|00007|5||UN");
    EXPECT_EQ(Linha(4), "P5|2.00|3.00|6.00|12.00|0.00|001|2025-03-10|000010|01|01|1|00007|5||CX");
    // The observation of item 0 follows it to the order, under the new line's number 3.
    EXPECT_EQ(Valor("select OBTEXTO from AUGC70OB where OBCODIGO = '00050' and OBID = 'V' and OBSEQUENCIA = 3").toString(),
              "LOTE 7");
    EXPECT_EQ(Valor("select VOTEXTO from AVEC85VO where VECODIGO = '00050'").toString(), "Ref. Documento: 000010 de 10/03/25");
    // The source items are marked with the order that took them; the rule PVIMPORTAENTRADA = 'I'
    // looks at this mark.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 10 and VECODIGOIMPORTADO = '00050'").toInt(), 2);
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso!\nItens Importados: 2"));
}

// One company rule and its outcome. An empty empresa, pedido or preparo leaves the fixture as it
// is; linha3 is the expected text of the first line added to the order.
struct CasoRegra {
    const char* nome;
    const char* empresa;     // EA columns
    const char* pedido;      // AVEC8501 columns of order 00050
    const char* preparo;     // one more statement, or ""
    const char* usuario;
    int importados;
    const char* linha3;
};

class RegrasImportacao : public ImportacoesEntrada, public ::testing::WithParamInterface<CasoRegra> {};

TEST_P(RegrasImportacao, DecidemOQueEntra)
{
    const CasoRegra& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    if (*c.pedido)
        Executa(QString("update AVEC8501 set %1 where NUMERO_PEDIDO = '00050'").arg(c.pedido));
    if (*c.preparo)
        Executa(c.preparo);
    // IbUserName is global, so it is set before the window opens and put back before the checks.
    const QString anterior = IbUserName;
    IbUserName = c.usuario;
    Abre();
    j->ImportarItemSelecaoPedidoVenda();
    IbUserName = anterior;
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso!\nItens Importados: " + QString::number(c.importados)))
        << Mostrados().join(" / ").toStdString();
    EXPECT_EQ(Linha(3), c.linha3);
}

// Item P4 as it arrives when no rule changes it.
const char* const comum3 = "P4|10.00|2.00|20.00|18.00|5.00|001|2025-03-10|000010|01|01|0|00007|5||UN";

INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasImportacao,
    ::testing::Values(
        CasoRegra{"operacao_9", "", "OPERACAO = '19'", "", "SYSDBA", 2,
                  "P4|10.00|2.00|20.00|18.00|5.00|001|2025-03-08|000010|01|01|0|00007|5|"
                  "35250300000000000000550010000000101000000010|UN"},
        CasoRegra{"sem_ipi", "", "VAL_ITEM_IPI = 'N'", "", "SYSDBA", 2,
                  "P4|10.00|2.00|20.00|18.00|0.00|001|2025-03-10|000010|01|01|0|00007|5||UN"},
        CasoRegra{"local_da_operacao", "OFVERIFICA = 'L'", "OPERACAO = '19'", "", "SYSDBA", 2,
                  "P4|10.00|2.00|20.00|18.00|5.00|002|2025-03-08|000010|01|01|0|00007|5|"
                  "35250300000000000000550010000000101000000010|UN"},
        CasoRegra{"ja_importado_comum", "PVIMPORTAENTRADA = 'I'", "",
                  "update ACEM14IT set VECODIGOIMPORTADO = '00049' where DOCUMENTO = 10 and SEQUENCIA = 1", "JOAO", 1,
                  comum3},
        CasoRegra{"ja_importado_mestre", "PVIMPORTAENTRADA = 'I'", "",
                  "update ACEM14IT set VECODIGOIMPORTADO = '00049' where DOCUMENTO = 10 and SEQUENCIA = 1", "SYSDBA",
                  2, comum3},
        CasoRegra{"credito_usado", "PVIMPORTAENTRADA = 'E'", "",
                  "update ACEM14IT set CRCREDITODOCUMENTO = '000077', CRCREDITOCLIENTE = '00007', CRCREDITOLOCAL = "
                  "'01', CRCREDITOSEQUENCIA = 1 where DOCUMENTO = 10 and SEQUENCIA = 0",
                  "SYSDBA", 1, "P5|2.00|3.00|6.00|12.00|0.00|001|2025-03-10|000010|01|01|1|00007|5||CX"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The counterpart of credito_usado: the same credit reference, but its row exists in ACRC5001, so
// both items enter.
TEST_F(ImportacoesEntrada, CreditoAindaExistenteImporta)
{
    Empresa("PVIMPORTAENTRADA = 'E'");
    Executa("update ACEM14IT set CRCREDITODOCUMENTO = '000077', CRCREDITOCLIENTE = '00007', CRCREDITOLOCAL = '01', "
            "CRCREDITOSEQUENCIA = 1 where DOCUMENTO = 10 and SEQUENCIA = 0");
    Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, CODIGO_FILIAL, SEQUENCIA, SITUACAO_DOCUMENTO) "
            "values ('000077', '00007', '01', 1, 'C')");
    Abre();
    j->ImportarItemSelecaoPedidoVenda();
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso!\nItens Importados: 2"));
}

TEST_F(ImportacoesEntrada, ItemQueFalhaNaoDeixaNadaEOsAnterioresFicam)
{
    // the second item's observation line collides with a line the order already has
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('0100001001500007', 'M', 1, 'X')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('00050', 'V', 4, 'JA EXISTE')");
    Abre();
    EXPECT_ANY_THROW(j->ImportarItemSelecaoPedidoVenda());
    // Committing after the failure shows what really stays: the order's 2 lines plus the first
    // item make 3, and only source item 0 is marked. A half-written second item would show up
    // here.
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00050'").toInt(), 3);
    EXPECT_EQ(Valor("select list(SEQUENCIA || ':' || coalesce(VECODIGOIMPORTADO, '-')) from ACEM14IT where DOCUMENTO = 10")
                  .toString(),
              "0:00050,1:-");
}

TEST_F(ImportacoesEntrada, ForaDoModoItemAvisa)
{
    // The window is never switched to item mode, so the import warns, aborts and leaves the
    // order's two lines alone.
    j = std::make_unique<TfmPesquisaDocumentosEntrada>();
    EXPECT_THROW(j->ImportarItemSelecaoPedidoVenda(), db::EAbort);
    EXPECT_TRUE(Mostrados().contains("Para utilizar essa função você deve fazer a pesquisa por item"));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 2);
}

TEST_F(ImportacoesEntrada, ParaDevolucaoMantemAChaveDoDocumento)
{
    // Document 12 is at local 02 and the open document 90 at 01, so the target's own key and the
    // reference to the source can be told apart.
    Executa(Cabecalho(12, "00007", 5, "LOCAL_DOC = '02', MENFEIDNOTA = 'CHAVE12'"));
    Executa(Item(12, "00007", 5, 0, "P4", 10, 2, "MELOCAL = '02'"));
    Executa(Cabecalho(90, "00001", 9));
    Executa(Item(90, "00001", 9, 0, "P1", 1, 1));
    TdmFiscal& f = *dmFiscal();
    f.CarregarDocumento("000090", "00001", "01", "9", "01");
    f.CarregaDocumentoItem("000090", "00001", "01", "9", "01", false);
    int regra = 0;
    // A counter takes the place of the item rule, to show whether a post runs it.
    f.quMovItem.BeforePost = [&regra](db::DataSet&) { ++regra; };
    j = std::make_unique<TfmPesquisaDocumentosEntrada>();
    j->show();
    QApplication::processEvents();
    F(*j, "edDataInicial")->setText("01/01/20");
    F(*j, "edDataFinal")->setText("31/12/40");
    F<QCheckBox>(*j, "ckPesquisarPorItem")->click();
    F(*j, "edDocumento")->setText("000012");
    j->bbOkClick();
    j->GradeItens().setFocus();
    j->ImportarItemDevolucaoCorrente();
    // The import posted an item without calling the handler.
    EXPECT_EQ(regra, 0);
    // Sequence 1 follows the existing item 0. Local 01 and operation 9 are those of document 90;
    // local 02, operation 5 and CHAVE12 appear only as references to document 12.
    EXPECT_EQ(Valor("select CODIGOPRODUTO || '|' || cast(QUNATIDADEPRODUTO as numeric(9,2)) || '|' || MELOCAL || '|' || "
                    "MEITCFOP || '|' || MEITREFERENCIADOCUMENTO || '|' || MEITREFERENCIACLCODIGO || '|' || "
                    "MEITREFERENCIALOCAL || '|' || MEITREFERENCIAOFCODIGO || '|' || MEITREFERENCIASEQUENCIA || '|' || "
                    "MEITREFERENCIASERIE || '|' || MEITCHAVEREFERENTE from ACEM14IT where DOCUMENTO = 90 and SEQUENCIA = 1")
                  .toString(),
              "P4|10.00|01|9|000012|00007|02|5|0|01|CHAVE12");
    // An ordinary post afterwards calls the handler once, so the import put it back.
    f.quMovItem.Edit();
    f.quMovItem.Post();
    EXPECT_EQ(regra, 1);
}

} // namespace

#include "products/dmCompras.h"
#include "platform/ui/StatusPanels.h"

namespace {

TEST_F(ImportacoesEntrada, ItensDoDocumentoNaOrdemDeCompra)
{
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, DATA_EMISSAO) values (7, '01', current_date)");
    TdmCompras& c = *dmCompras();
    // Purchase order 7 is loaded with its items, still none, before the window imports into it.
    c.CarregarCompras(7);
    c.CarregaCompraItem(7, false);
    j = std::make_unique<TfmPesquisaDocumentosEntrada>();
    j->GradeDocumentos().SetMultiSelect(true);
    j->show();
    QApplication::processEvents();
    F(*j, "edDataInicial")->setText("01/01/20");
    F(*j, "edDataFinal")->setText("31/12/40");
    j->bbOkClick();
    // With no row selected nothing is imported, even though the search has results.
    j->miImportarOrdemCompraClick();
    EXPECT_TRUE(Mostrados().contains("Nenhum item importado!"));
    // This search is by document, so selecting the single row of document 10 brings in both its
    // items.
    ASSERT_TRUE(j->quConsulta.Locate("DOCUMENTO", 10));
    j->GradeDocumentos().SetCurrentRowSelected(true);
    j->miImportarOrdemCompraClick();
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso!\nForam importados 2 itens.")) << Mostrados().join(" / ").toStdString();
    QStringList linhas;
    for (c.quCompraItem.First(); !c.quCompraItem.Eof(); c.quCompraItem.Next())
        linhas << c.quCompraItem.FieldByName("CODIGO").AsString() + ":" +
                      c.quCompraItem.FieldByName("QUANTIDADE").AsString() + ":" +
                      c.quCompraItem.FieldByName("VALOR_UNITARIO").AsString();
    EXPECT_EQ(linhas, (QStringList{"P4:10:2", "P5:2:3"}));
    // The import leaves the fiscal module's item dataset closed.
    EXPECT_FALSE(dmFiscal()->quMovItem.Active());
}

} // namespace
