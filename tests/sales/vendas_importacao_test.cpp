// Imports into the open order on a real database, the document pickers as recording stand-ins: the return of
// an entry document (duplicate check, the customer from the supplier, sequences, marks), an exit document, and
// a base order (what is copied, what a pending base order gives up).
#include "BancoVendas.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uServicosVendas.h"
#include "sales/uVendasImportacao.h"
#include "search/uPesquisa.h"
#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>

namespace {

// Each case starts with order 00123 open and without items, for customer 00001 under operation 1,
// next to entry document 10 series F of supplier F0001. That supplier and customer 00009 carry the
// same CNPJ, and this is the link by which a return can swap the order's customer.
class ImportaPedido : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CGC_CNPJ) values ('00009', 'Forn Ltda', 'SP', "
                "'11222333000181')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCNPJ_CIC) values ('F0001', 'Forn Ltda', 'F', '11222333000181')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('5', '5', 'COMPRA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('9', '9', 'DEVOLUCAO')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P1', 'Produto P1', 10)");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values "
                "('00123', '01', '0', '00001', '1')");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA) values "
                "(10, 'F', '01', 'F0001', 5, 'E')");
        // Two document items, numbered 1 and 2, so that the cases can tell a shifted copy from a
        // plain one.
        for (int s : {1, 2})
            Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, "
                            "CODIGOPRODUTO, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values "
                            "(10, 'F', '01', 'F0001', 5, %1, 'P1', 2, 10, 20)")
                        .arg(s));
        Empresa("CLAPENASPERMITIDO = 'N', PVIMPORTAENTRADA = 'I'");
        ServicosVendas().SelecionaDocumentoEntrada = [this](DocumentoSelecionado& d) {
            ++escolhas;
            d = {"000010", "F", "5", "F0001", "01", 40.0, QDateTime(QDate(2026, 12, 1), QTime(0, 0))};
            return true;
        };
        // Comes last, because the order must already be stored when it is loaded.
        Vendas().CarregaPedidoVenda("00123");
    }
    // The picker hooks and the user name are global and outlive the case, so they are put back
    // here even when an assertion ended the test early. A hook left behind would point at a
    // destroyed fixture.
    void TearDown() override
    {
        ServicosVendas().SelecionaDocumentoEntrada = nullptr;
        ServicosVendas().SelecionaDocumentoSaida = nullptr;
        IbUserName = "SYSDBA";
        BancoVendas::TearDown();
    }
    // Writes the item by SQL, past the datasets that hold the open order. A case that needs the
    // open order to know these items loads it again afterwards.
    void ItemDoPedido(const QString& pedido, int cod)
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                        "('%1', %2, 'P1', 1, 10, 10)").arg(pedido).arg(cod));
    }
    int escolhas = 0;
};

// With items 1 to 3 present the start of the sequence is 4, and the first imported item lands one
// past it, so the document's two items become 5 and 6.
TEST_F(ImportaPedido, DevolucaoUsaOClienteDoFornecedorEASequenciaSeguinte)
{
    Empresa("ACEITA_NEGATIVO = 'S'");   // the order's items are short; the company sells them anyway
    for (int c : {1, 2, 3})
        ItemDoPedido("00123", c);
    // SetUp loaded the order before these items existed, so it is loaded again.
    Vendas().CarregaPedidoVenda("00123");
    // On "Sim" the customer becomes 00009, the one whose CNPJ equals that of supplier F0001.
    tela->AnswerQuestion("Sim", "Deseja Preencher Fornecedor?");
    PVImportaDevolucao();
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = '00123'").toString(), "00009");
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '00123'").toString().trimmed(), "9");
    // The document reference is filled on imported items, so the filter leaves out the order's own
    // 1, 2 and 3. The inner ordering fixes the sequence in which the list is joined.
    EXPECT_EQ(Valor("select list(COD, ',') from (select COD from AVEC85IT where VEITREFERENCIADOCUMENTO is not null "
                    "order by COD)").toString(),
              "5,6");
    EXPECT_EQ(Valor("select VECODIGOIMPORTADO from ACEM1401").toString(), "00123");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where VECODIGOIMPORTADO = '00123'").toInt(), 2);
    // Just the beginning is compared, since the date follows the series in both texts.
    EXPECT_TRUE(Valor("select ENTREGUE from AVEC8501 where NUMERO_PEDIDO = '00123'").toString().startsWith(
        QString::fromUtf8("Devolução Doc.-Série-Data:000010-F-")));
    EXPECT_TRUE(Valor("select VOTEXTO from AVEC85VO where VECODIGO = '00123'").toString().startsWith(
        QString::fromUtf8("Devolução Documento: 000010 Série: F Data: ")));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// An empty order gives the start 1 and the first imported item gets 2, by the same step past the
// start as in an order with items. "Não" leaves customer 00001 in place.
TEST_F(ImportaPedido, PedidoVazioComecaNaSequenciaDois)
{
    tela->AnswerQuestion("Não", "Deseja Preencher Fornecedor?");
    PVImportaDevolucao();
    EXPECT_EQ(Valor("select min(COD) from AVEC85IT where NUMERO_PEDIDO = '00123'").toInt(), 2);
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = '00123'").toString(), "00001");
}

TEST_F(ImportaPedido, DocumentoJaImportadoSoParaOUsuarioMestre)
{
    // Marks the document as taken by another order. JOAO is then stopped before a single item is
    // copied, while SYSDBA may import the same document a second time.
    Executa("update ACEM1401 set VECODIGOIMPORTADO = '00100'");
    IbUserName = "JOAO";
    // Called without ui::Guard, so that the abort itself reaches the assertion.
    EXPECT_THROW(PVImportaDevolucao(), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Documento já importado!")));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
    IbUserName = "SYSDBA";
    tela->AnswerQuestion("Não", "Deseja Preencher Fornecedor?");
    PVImportaDevolucao();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 2);
}

TEST_F(ImportaPedido, SaidaCopiaOsItensSemMudarClienteNemOperacao)
{
    // Names the same stored document as the entry picker does, so the two imports differ in their
    // treatment of the order and not in their data.
    ServicosVendas().SelecionaDocumentoSaida = [](DocumentoSelecionado& d) {
        d = {"000010", "F", "5", "F0001", "01", 40.0, QDateTime(QDate(2026, 12, 1), QTime(0, 0))};
        return true;
    };
    PVImportaSaida();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 2);
    EXPECT_EQ(Valor("select CODIGO_CLIENTE || '/' || trim(OPERACAO) from AVEC8501 where NUMERO_PEDIDO = '00123'")
                  .toString(),
              "00001/1");
    // Unlike the return, this import leaves no order number on the document.
    EXPECT_TRUE(Valor("select VECODIGOIMPORTADO from ACEM1401").isNull());
}

// The base order's number, emission date, state and kind stay the open order's; chosen items leave a pending base.
TEST_F(ImportaPedido, PedidoBaseSelecionadoSaiDaPendencia)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00000', '1', 'PENDENCIA')");
    // The base differs from the open order in kind, print state, operation, date and observation,
    // so the result shows field by field which side won: operation and observation come from the
    // base, the rest stays.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, DATA_EMISSAO, IMPRESSO_NF, "
            "ENTREGUE) values ('00050', '01', '1', '00001', '00000', '2020-01-01', 'S', 'obs base')");
    for (int c : {1, 2, 3})
        ItemDoPedido("00050", c);
    Executa("update AVEC8501 set DATA_EMISSAO = '2026-11-30' where NUMERO_PEDIDO = '00123'");
    // Loaded again to bring in the emission date just written by SQL.
    Vendas().CarregaPedidoVenda("00123");
    bool escolheu = false;
    // The search window blocks in its own event loop, so the choice is queued first and runs once
    // that loop turns. If the window is not up, the flag stays false and the assertion after the
    // import reports it.
    QTimer::singleShot(0, [&] {
        if (!fmPesquisaVendas)
            return;
        escolheu = true;
        CriterioPesquisaVendas c;
        c.texto = "lima";
        fmPesquisaVendas->DefineCriterio(c);
        fmPesquisaVendas->bbOkClick();
        fmPesquisaVendas->Consulta().Locate("NUMERO_PEDIDO", "00050");
        fmPesquisaVendas->SetModalResult(ui::mrOk);
    });
    // "Não" takes the base order whole: three items are copied and the base still has its three.
    tela->AnswerQuestion("Não", "individualmente");
    PVImportaPedidoBase();
    ASSERT_TRUE(escolheu);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00123'").toInt(), 3);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00050'").toInt(), 3);
    EXPECT_EQ(Valor("select AUX2 || '/' || coalesce(IMPRESSO_NF, '') || '/' || trim(OPERACAO) || '/' || ENTREGUE "
                    "from AVEC8501 where NUMERO_PEDIDO = '00123'").toString(),
              "0//00000/obs base");
    EXPECT_EQ(Valor("select cast(DATA_EMISSAO as date) from AVEC8501 where NUMERO_PEDIDO = '00123'").toDate(),
              QDate(2026, 11, 30));
}

// Picking items one by one moves them instead of copying: items 1 and 3 go to the open order and
// the pending base is left with item 2.
TEST_F(ImportaPedido, ItensEscolhidosDaPendenciaSaemDela)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00000', '1', 'PENDENCIA')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values "
            "('00050', '01', '1', '00001', '00000')");
    for (int c : {1, 2, 3})
        ItemDoPedido("00050", c);
    Vendas().CarregaPedidoVenda("00123");
    bool escolheuPedido = false, escolheuItens = false;
    QTimer::singleShot(0, [&] {
        if (!fmPesquisaVendas)
            return;
        escolheuPedido = true;
        CriterioPesquisaVendas c;
        c.texto = "lima";
        fmPesquisaVendas->DefineCriterio(c);
        fmPesquisaVendas->bbOkClick();
        fmPesquisaVendas->Consulta().Locate("NUMERO_PEDIDO", "00050");
        fmPesquisaVendas->SetModalResult(ui::mrOk);
    });
    // the item list comes up after the order search closes: mark the items 1 and 3
    QTimer itensTimer;
    // The moment at which the list appears is not known, so the timer keeps looking every 10 ms
    // instead of firing once.
    itensTimer.setInterval(10);
    QObject::connect(&itensTimer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TfmPesquisa*>(w); f && f->isVisible() && f->DataSet()) {
                // Stopped before the list is handled, so that a further tick cannot mark the rows
                // again.
                itensTimer.stop();
                escolheuItens = true;
                db::DataSet& ds = *f->DataSet();
                // Selection works on the grid's current row, so the dataset is walked and the row
                // it stands on is marked, skipping item 2.
                for (ds.First(); !ds.Eof(); ds.Next())
                    if (ds.FieldByName("cod").AsInteger() != 2)
                        f->dbgdPesquisa->SetCurrentRowSelected(true);
                f->SetModalResult(ui::mrOk);
                return;
            }
    });
    itensTimer.start();
    tela->AnswerQuestion("Sim", "individualmente");
    PVImportaPedidoBase();
    ASSERT_TRUE(escolheuPedido);
    ASSERT_TRUE(escolheuItens);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00123'").toInt(), 2);
    EXPECT_EQ(Valor("select list(COD, ',') from AVEC85IT where NUMERO_PEDIDO = '00050'").toString(), "2");
}

TEST_F(ImportaPedido, InicioDaSequencia)
{
    EXPECT_EQ(InicioSequenciaImportacao("00123"), 1);
    // A single item numbered 3 separates the two possible rules: one past the highest number gives
    // 4, while one past the count would give 2. No load comes between the calls, and the second
    // still sees the new row.
    ItemDoPedido("00123", 3);
    EXPECT_EQ(InicioSequenciaImportacao("00123"), 4);
}

} // namespace
