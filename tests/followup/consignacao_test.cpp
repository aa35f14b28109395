// The consignment settlement: the work rows of the user rebuilt from the consignment exits and their settling
// items, the grid with its settlement rows, the "Novo Acerto" rule, the filter texts and the print.
#include "ApoioAcompanhamento.h"
#include "auxiliary/uDataOut.h"
#include "core/uSessao.h"
#include "followup/uVendasConsig.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uDevolucao.h"
#include "invoicing/uNotaFiscal.h"
#include "search/uPesquisa.h"
#include "partners/dmParceiros.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "sales/dmVendas.h"
#include "support/ApoioBusca.h"
#include "support/OutraEstacao.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <tuple>

namespace {

// Builds one insert for ACEM14IT as SQL text. The quantity, price and discount go through
// arg(double), which writes a decimal point whatever the locale, so the numbers stay valid SQL.
QString Item(int documento, int operacao, int sequencia, const char* produto, double qtd, double valor,
             double desconto = 0, const char* obs = "", int refDocumento = 0, int refSequencia = 0)
{
    QString colunas = "DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, QUNATIDADEPRODUTO, "
                      "VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO, OBSERVACAO_PRODUTO";
    // The customer, series, location and date are the same for each item, so two items differ just
    // by document, operation, sequence and the values passed in. An empty obs becomes the SQL word
    // null, not an empty string.
    QString valores = QString("%1, '00001', %2, '1', %3, '01', '%4', '2024-03-10', %5, %6, %7, %8")
                          .arg(documento).arg(operacao).arg(sequencia).arg(produto).arg(qtd).arg(valor).arg(desconto)
                          .arg(*obs ? QString("'%1'").arg(obs) : QString("null"));
    // With refDocumento at 0 the six reference columns are left out, so the row is a plain
    // consignment item. Any other value makes it a settling item that points back at a consignment
    // line.
    if (refDocumento) {
        colunas += ", MEITREFERENCIACLCODIGO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                   "MEITREFERENCIAOFCODIGO, MEITREFERENCIASEQUENCIA";
        // The reference names the consignment by its full key: customer 00001, document, series 1,
        // location 01, operation 00050 and item sequence. Document 100 is written as '000100', the
        // padded form that the grid and the generated orders also show.
        valores += QString(", '00001', '%1', '1', '01', '00050', %2").arg(refDocumento, 6, 10, QChar('0')).arg(refSequencia);
    }
    return "insert into ACEM14IT (" + colunas + ") values (" + valores + ")";
}

// The header shares customer, series, location and date with Item, and the two must agree for a
// document and its items to belong together.
QString Documento(int documento, int operacao)
{
    return QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (%1, '1', "
                   "'01', '00001', %2, '2024-03-10')")
        .arg(documento).arg(operacao);
}

// Consignment 100 sends out 10 of P1 and 4 of P2. Document 200 settles P1 twice by 2 and P2 by 4,
// and document 300 takes 1 of P1 back, so P1 has 10 - 4 - 1 = 5 open and P2 has 4 - 4 = 0. Nearly
// every number expected in the tests comes from these balances. The update of document 100 has to
// follow its insert, and the ANA rows belong to another user, to show that the window leaves them
// alone.
QStringList FixtureConsignacao()
{
    return {
        "update EA set NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', PVCONTACOMISSAO = 'G', "
        "UGESPECIFICOEMPRESA = 0 where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00010', 'JOAO VENDEDOR', 'V')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (50, 'B')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (70, 'A')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (80, 'C')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL001', 'COLECAO UM')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL002', 'COLECAO DOIS')",
        Documento(100, 50), Documento(200, 10), Documento(300, 70),
        "update ACEM1401 set VENDEDOR_DOC = '00010', TAB_VENC = '01' where DOCUMENTO = 100",
        Item(100, 50, 1, "P1", 10, 5, 10), Item(100, 50, 2, "P2", 4, 8), Item(100, 50, 3, "COL001", 1, 1, 0, "COLECAO FECHADA"),
        Item(100, 50, 4, "COL002", 1, 1),
        Item(200, 10, 1, "P1", 2, 5, 0, "", 100, 1), Item(200, 10, 2, "P1", 2, 5, 0, "", 100, 1),
        Item(200, 10, 3, "P2", 4, 8, 0, "", 100, 2),
        Item(300, 70, 1, "P1", 1, 5, 0, "", 100, 1),
        "insert into ACEM14MT (MEDOCUMENTO, MESERIE, MELOCAL, PRCODIGO, MISEQUENCIA, MTUSUARIO, MIQUANTIDADE) values "
        "('000999', '1', '01', 'P1', 1, 'ANA', 3)",
        "insert into ACEM14MTIT (MTITCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, PRCODIGO, MISEQUENCIA, MTUSUARIO, "
        "MTITQUANTIDADE) values (50, '000999', '1', '01', 'P1', 1, 'ANA', 1)",
    };
}

// Each test starts from a freshly loaded set of rows and opens the window on first use. The
// helpers drive that window's own dataset and handlers, so a test must leave the grid on the row
// it wants before it types or clicks.
class Consignacao : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override { Abre(FixtureConsignacao()); }
    // The window goes first, while the session that the base class tears down is still there for
    // the clean-up it does on closing.
    void TearDown() override
    {
        if (fmVendasConsignacao) fmVendasConsignacao->Close();
        // Qt runs deferred deletes from the event loop, which a test does not return to. Sending
        // them by hand destroys the closed window here, so the next test does not start with a
        // leftover one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    // Opens the window when there is none. A test that checks that the window has closed must
    // therefore look at fmVendasConsignacao itself, since calling this helper would open a new
    // one.
    TfmVendasConsignacao& Janela()
    {
        if (!fmVendasConsignacao) ShowJanelaOut("fmVendasConsignacao");
        EXPECT_NE(fmVendasConsignacao, nullptr);
        return *fmVendasConsignacao;
    }
    // Runs the search for customer 00001 with an optional document range. The two date arguments
    // are empty date masks, meaning no date limit, and empty document texts likewise leave the
    // documents unrestricted.
    void Pesquisa(const QString& de = {}, const QString& ate = {})
    {
        ui::Guard([&] { Janela().PesquisarAcertoConsignacao("00001", de, ate, "  /  /  ", "  /  /  "); });
    }
    // Renders each row as document, product, description, quantity and balance, in grid order. It
    // walks the live dataset and leaves it past the last row, so call First() before working on a
    // row afterwards.
    QStringList Grade()
    {
        QStringList r;
        db::DataSet& g = Janela().JvAcerto;
        // Whole quantities print without decimals, so 10 appears as "10" and the expected texts
        // can stay short.
        for (g.First(); !g.Eof(); g.Next())
            r << QString("%1 %2 %3 %4 %5")
                     .arg(g.FieldByName("medocumento").AsString(), g.FieldByName("prcodigo").AsString(),
                          g.FieldByName("descricao").AsString())
                     .arg(g.FieldByName("miquantidade").AsFloat())
                     .arg(g.FieldByName("saldo").AsFloat());
        return r;
    }
    // Picks the customer in the combo box as a user would. The query has to be open before
    // ReloadList, and the list filled before SetKeyValue, or the key would have no entry to match.
    void EscolheCliente()
    {
        dmParceiros->AbrequClienteConsulta();
        auto* c = Janela().findChild<ui::DBLookupComboBox*>("dbcbCliente");
        c->ReloadList();
        c->SetKeyValue("00001");
        // ASSERT needs a void function and leaves just this helper when it fails, so the calling
        // test would still run on without a customer.
        ASSERT_EQ(c->currentText(), "Maria");
    }
    // Types a value in the "mtacerto" column of the current row and returns the message it caused,
    // or an empty string when it was accepted. It clears the messages first, so tests queue their
    // answers after calling it.
    QString NovoAcerto(double valor)
    {
        db::DataSet& g = Janela().JvAcerto;
        ui.Clear();
        ui::Guard([&] {
            g.Edit();
            g.FieldByName("mtacerto").SetAsFloat(valor);
            g.Post();
        });
        // A refused value leaves the row in edit state. Cancelling puts back the last accepted
        // value and lets the test move on to another row.
        if (g.State() != db::DataSetState::dsBrowse) g.Cancel();
        return ui.LastMessage();
    }
};

TEST_F(Consignacao, PesquisaMontaAsLinhasDoUsuarioComOsAcertosSomadosPorDocumento)
{
    // The status label is read before any search, so it shows what the window sets up when it
    // opens.
    EXPECT_EQ(Janela().findChild<QLabel*>("laStatus")->text(),
              QString::fromUtf8("Parâmetro ativo para acerto completos, use clique inverso para realizar acerto do documento"));
    Pesquisa();
    // The two P1 items of document 200, 2 and 2, come out as one row of 4. The consignment row of
    // P1 shows 10 - 4 - 1 = 5, and P2 shows 0. Each settlement row follows its consignment row and
    // repeats its quantity as its balance.
    EXPECT_EQ(Grade(), (QStringList{"000100 P1 PARAFUSO 10 5", QString::fromUtf8("000200 P1 ACERTO - Saída 4 4"),
                                    "000300 P1 ACERTO - Entrada 1 1", "000100 P2 PORCA 4 0",
                                    QString::fromUtf8("000200 P2 ACERTO - Saída 4 4")}));
    // Two work rows for the consignment lines P1 and P2, and three for their settlements: 200 and
    // 300 on P1, 200 on P2. The rows are kept per user, so the counts for ANA must stay as they
    // were loaded.
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'SYSDBA'").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'SYSDBA'").toInt(), 3);
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'ANA'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'ANA'").toInt(), 1);

    // P2 is fully settled and drops out, which leaves the P1 row and its two settlement rows.
    Janela().findChild<QRadioButton*>("rbApenasComSaldo")->setChecked(true);
    Pesquisa();
    EXPECT_EQ(Grade().size(), 3);
    Janela().findChild<QRadioButton*>("rbTodosProdutos")->setChecked(true);
    // COL001 and COL002 differ in their item note: COL001 carries "COLECAO FECHADA" and COL002 has
    // none. With the box cleared, the unmarked one is listed and the marked one is not.
    Janela().findChild<QCheckBox*>("cbAbreColecao")->setChecked(false);
    Pesquisa();
    const QString g = Grade().join("|");
    EXPECT_TRUE(g.contains("COL002")) << g.toStdString();
    EXPECT_FALSE(g.contains("COL001")) << g.toStdString();

    Janela().Close();
    // Closing the window removes the session user's work rows from both tables and must not touch
    // those of ANA.
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'SYSDBA'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'SYSDBA'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'ANA'").toInt(), 1);
}

TEST_F(Consignacao, NovoAcertoComparadoComOQueAindaEstaEmAberto)
{
    Pesquisa();
    db::DataSet& g = Janela().JvAcerto;
    // NovoAcerto edits the current row, so the cursor has to be on the consignment row of P1,
    // whose open quantity is 5.
    g.First();
    EXPECT_EQ(NovoAcerto(3), "");
    // The balance is recomputed as the value is typed: 5 open less 3 leaves 2.
    EXPECT_DOUBLE_EQ(g.FieldByName("saldo").AsFloat(), 2);
    // A second value replaces the first. Had the check used the shown balance of 2, this 4 would
    // be refused; against the 5 open it passes and leaves 1.
    EXPECT_EQ(NovoAcerto(4), "") << "compared with 5, not with the balance that already deducts 3";
    EXPECT_DOUBLE_EQ(g.FieldByName("saldo").AsFloat(), 1);
    // 6 is above the 5 open, so the post is refused and the row keeps the 4 accepted before.
    EXPECT_EQ(NovoAcerto(6), QString::fromUtf8("Quantidade do acerto não pode ser maior que o saldo."));
    EXPECT_DOUBLE_EQ(g.FieldByName("mtacerto").AsFloat(), 4);
    // The next row is the settlement by document 200. Settlement rows are read-only in this
    // column, so even a value as small as 1 is refused and the column stays at 0.
    g.Next();
    EXPECT_EQ(NovoAcerto(1), QString::fromUtf8("Não é permitido editar nessa linha."));
    EXPECT_DOUBLE_EQ(g.FieldByName("mtacerto").AsFloat(), 0);
}

TEST_F(Consignacao, DocumentosVaoComoParametrosEClienteObrigatorio)
{
    // The text contains a quote and a condition that is true for any row. Passed as a parameter it
    // is just a document number that matches nothing, so the grid is empty; pasted into the SQL it
    // would list rows.
    Pesquisa("000100' or '1'='1", "000100' or '1'='1");
    EXPECT_TRUE(Grade().isEmpty());
    // Limiting the consignment to 000100 still brings its settlements from documents 200 and 300,
    // so the same five rows appear as with no limit.
    Pesquisa("000100", "000100");
    EXPECT_EQ(Grade().size(), 5);
    ui.Clear();
    // The search button takes the customer from the combo box, and none has been chosen in this
    // test.
    ui::Guard([this] { Janela().bbPesquisarClick(); });
    EXPECT_EQ(ui.LastMessage(), "Selecionar cliente para a consulta");
}

TEST_F(Consignacao, FiltrosDaImpressaoEAVisualizacao)
{
    struct Caso {
        const char *dataIni, *dataFim, *docIni, *docFim, *esperado;
    };
    // Equal first and last documents give the short form with one number, and different ones give
    // the range. A first document without a last one gives no text at all, and empty date masks
    // add no date part.
    for (const Caso& c : {Caso{"01/03/24", "31/03/24", "000100", "000100", " Data de 01/03/24 Até 31/03/24 Código do Documento: 000100"},
                          Caso{"  /  /  ", "  /  /  ", "000100", "000150", " Código do Documento de 000100 Até 000150"},
                          Caso{"  /  /  ", "  /  /  ", "000100", "", ""}}) {
        Janela().MontaFiltros(c.dataIni, c.dataFim, c.docIni, c.docFim);
        EXPECT_EQ(Janela().JvMDFiltros.FieldByName("FILTROGERAL").AsString(), QString::fromUtf8(c.esperado));
    }
    Pesquisa();
    // The print takes its document filter from these two edits. The loop above ended with an empty
    // filter text, so the "000100" found in the PDF can come just from here.
    Janela().findChild<QLineEdit*>("edNFInicio")->setText("000100");
    Janela().findChild<QLineEdit*>("edNFFim")->setText("000100");
    const QString pdf = PdfDoVisualizadorFR([this] { Janela().bbVisualizarClick(false); }, "acerto");
    ASSERT_FALSE(pdf.isEmpty());
    // simplified() reduces each run of white space to one blank, so the columns of a printed line
    // can be matched as one string. For P1 that is 10,00 sent, 5,00 settled and 5,00 left.
    const QString t = apoio::Texto(pdf).simplified();
    for (const char* s : {"Acerto de Consignação", "Código do Documento: 000100", "000100 PARAFUSO 10,00 5,00 5,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

TEST_F(Consignacao, GerarSaidaParcialFazUmPedidoComOsItensAcertados)
{
    // Partial settlement is the mode the window opens in: the quantity comes from the typed "Novo
    // Acerto" (4), not from the balance of 5.
    Pesquisa();
    db::DataSet& g = Janela().JvAcerto;
    g.First();
    ASSERT_EQ(NovoAcerto(4), "");
    EscolheCliente();
    ui.Clear();
    // The first answer confirms the settlement and the second declines the invoice, so the run
    // ends with the order written and still queued.
    ui.AnswerQuestion("Sim");
    ui.AnswerQuestion(QString::fromUtf8("Não"));
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    ASSERT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
    const QString numero = Valor("select NUMERO_PEDIDO from AVEC8501").toString();
    EXPECT_TRUE(ui.MessageTexts().contains(QString::fromUtf8("Operação efetuada com sucesso!. Número do pedido inserido ") + numero))
        << ui.MessageTexts().join("\n").toStdString();
    // Operation 00080 is the one of kind "C". The seller 00010 and the term 01 come from the
    // header of document 100. The coalesce calls matter because in SQL one null would turn the
    // whole joined text into null.
    EXPECT_EQ(Valor("select CODIGO_CLIENTE || '|' || OPERACAO || '|' || coalesce(CODIGO_VENDEDOR, '') || '|' || "
                    "coalesce(TABELA_VENCIMENTO, '') || '|' || BAIXA || '|' || VEREFERENCIADOCUMENTO || '|' || IMPRESSO_NF "
                    "from AVEC8501").toString(),
              "00001|00080|00010|01|C|000100|N");
    ASSERT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1);
    // The item takes price and discount from the consignment line and carries that line's full key
    // as its reference, which is how a settling item finds its way back to the line it settles.
    EXPECT_EQ(Valor("select CODIGO || '|' || cast(QUANTIDADE as integer) || '|' || cast(VALOR as integer) || '|' || "
                    "cast(DESCONTO as integer) || '|' || OBS || '|' || cast(AUX3 as integer) || '|' || "
                    "VEITREFERENCIADOCUMENTO || '|' || VEITREFERENCIASERIE || '|' || VEITREFERENCIALOCAL || '|' || "
                    "VEITREFERENCIAOFCODIGO || '|' || VEITREFERENCIACLCODIGO || '|' || VEITREFERENCIASEQUENCIA from AVEC85IT")
                  .toString(),
              QString::fromUtf8("P1|4|5|10|Acerto Consignação|100|000100|1|01|00050|00001|1"));
    // 4 x 5 = 20, less the 10 percent discount, is 18.
    EXPECT_NEAR(Valor("select TOTAL_UNIT from AVEC85IT").toDouble(), 18, 1e-6);
}

TEST_F(Consignacao, GerarSaidaComClienteInformadoEOperacaoDoPedido)
{
    Pesquisa();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(2), "");
    EscolheCliente();
    // An operation typed here replaces the one of kind "C", so the order must get 00010 and not
    // 00080.
    Janela().findChild<QLineEdit*>("edOperacaoPedido")->setText("00010");
    Janela().findChild<QCheckBox*>("ckInformarCliente")->setChecked(true);
    ui.Clear();
    // With the customer box ticked, the confirmation is answered with "Cliente Atual" instead of
    // "Sim", and the order stays with customer 00001.
    ui.AnswerQuestion("Cliente Atual");
    ui.AnswerQuestion(QString::fromUtf8("Não"), "fila de impressão");
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(Valor("select OPERACAO || '|' || CODIGO_CLIENTE from AVEC8501").toString(), "00010|00001");
    // No queued answer may be left over. A question that did not come up would leave its answer
    // pending and fail here.
    EXPECT_EQ(ui.Pending(), 0);
}

TEST_F(Consignacao, GerarSaidaCopiaOPedidoDeOrigemSobLoteConsignado)
{
    Executa("update EA set UGNSESPECIFICO = 'C'");
    // Order 000050 is where the consignment came from, and COD_PEDIDO on document 100 makes the
    // link. Its operation 00010 differs from the default 00080, so the result tells which of the
    // two the new order copied.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL) values "
            "('000050', '0', '00010', '00001', '00010', '01')");
    Executa("update ACEM1401 set COD_PEDIDO = '000050' where DOCUMENTO = 100");
    // The company row is held in an open query, so the changed option is seen once that query is
    // opened again.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Pesquisa();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(1), "");
    EscolheCliente();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    // Two orders in all: 000050 and its copy.
    ASSERT_EQ(Valor("select count(*) from AVEC8501").toInt(), 2) << ui.MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO <> '000050'").toString(), "00010")
        << "the copy keeps the originating order's operation";
    EXPECT_EQ(Valor("select count(*) from AVEC85IT it join AVEC8501 v on v.NUMERO_PEDIDO = it.NUMERO_PEDIDO where "
                    "v.NUMERO_PEDIDO <> '000050'").toInt(),
              1);
    EXPECT_EQ(ui.Pending(), 0) << "no invoicing question under lot option C";
}

TEST_F(Consignacao, GerarSaidaTotalTomaOSaldoESemQuantidadeNadaEscreve)
{
    // With the partial box cleared, the quantity of each item is its balance: 5 for P1, while P2
    // with 0 is left out instead of giving a line with quantity zero.
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    EscolheCliente();
    ui.AnswerQuestion("Sim");
    ui.AnswerQuestion(QString::fromUtf8("Não"));
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    ASSERT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1) << "P2 has no balance";
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT").toDouble(), 5);
    // partial with no "Novo Acerto" typed: nothing to settle, no header written
    Executa("delete from AVEC85IT");
    // Both order tables are emptied so that the zero count below can speak for the second run
    // alone.
    Executa("delete from AVEC8501");
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(true);
    // The search is run again after the mode changes. The customer chosen above stays selected in
    // the window.
    Pesquisa();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não há itens com quantidade para o acerto."));
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    // on a settlement row
    Janela().JvAcerto.First();
    // The second row is the settlement by document 200. No answer is queued, as the refusal is
    // expected without a confirmation.
    Janela().JvAcerto.Next();
    ui.Clear();
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não é permitido gerar saída a partir de um acerto."));
}


// The return order, the lots and the units of both documents.
class ConsignacaoDocumentos : public Consignacao {
protected:
    // Takes a pointer to the handler, so one helper can press any of the window's buttons that
    // take no argument, with the same guard around the call.
    void Clica(void (TfmVendasConsignacao::*botao)())
    {
        ui::Guard([this, botao] { (Janela().*botao)(); });
    }
    // The messages shown, one a line.
    QString Mensagens() const { return ui.MessageTexts().join("\n"); }
    // Reloads the company row. Call it after each change to EA and before the click that should
    // obey it, or the window goes on with the old options.
    void Reabre()
    {
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }
};

TEST_F(ConsignacaoDocumentos, GerarDevolucaoTotalFazUmPedidoDeDevolucao)
{
    // The return is made out to a partner, found by the customer's name. This row gives "Maria" a
    // partner entry of type F under a code of its own, 00900.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00900', 'Maria', 'F')");
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    EscolheCliente();
    ui.Clear();
    // The expected text fixes both the mode ("total", from the "Saldo" column) and the customer
    // named in the question.
    ui.AnswerQuestion("Sim", QString::fromUtf8("nota de devolução total das quantidades informadas na coluna \"Saldo\", para cliente 00001 - Maria?"));
    ui.AnswerQuestion(QString::fromUtf8("Não"), "deseja abrir pedido de devolução?");
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.Pending(), 0) << ui.MessageTexts().join("\n").toStdString();
    ASSERT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 1) << ui.MessageTexts().join("\n").toStdString();
    const QString numero = Texto("select DECODIGO from ADEC01DE");
    EXPECT_TRUE(ui.History().last().text.startsWith(
        QString::fromUtf8("Operação efetuada com sucesso! Número do pedido inserido ") + numero + ". Pedido foi enviando"));
    // The partner is 00900, not the customer code 00001, and the operation 00070 is the one of
    // kind "A". The return refers to the consignment document, 000100.
    EXPECT_EQ(Texto("select FNCODIGO || '|' || OFCODIGO || '|' || DEFILAIMPRESSAO || '|' || DEREFERENCIADOCUMENTO || '|' || "
                    "DELOCAL from ADEC01DE"),
              "00900|00070|N|000100|01");
    ASSERT_EQ(Valor("select count(*) from ADEC01DEIT").toInt(), 1) << "P2 has no balance";
    EXPECT_EQ(Texto("select DEITSEQUENCIA || '|' || PRCODIGO || '|' || cast(DEITQUANTIDADE as integer) || '|' || "
                    "cast(DEITQUANTIDADEVENDIDA as integer) || '|' || cast(DEITVALOR as integer) || '|' || "
                    "cast(DEITDESCONTO as integer) || '|' || DEITREFERENCIADOCUMENTO || '|' || DEITREFERENCIASERIE || '|' || "
                    "DEITREFERENCIALOCAL || '|' || DEITREFERENCIAOFCODIGO || '|' || DEITREFERENCIACLCODIGO || '|' || "
                    "DEITREFERENCIASEQUENCIA || '|' || DECODIGO from ADEC01DEIT"),
              "0|P1|5|0|5|10|000100|1|01|00050|00001|1|" + numero);
    // 5 x 5 = 25, less 10 percent, is 22.5. With a single item, the header's total has to be the
    // same.
    EXPECT_NEAR(Valor("select DEITVALORTOTAL from ADEC01DEIT").toDouble(), 22.5, 1e-6);
    EXPECT_NEAR(Valor("select DEVALORTOTAL from ADEC01DE").toDouble(), 22.5, 1e-6) << "the header's total";
}

TEST_F(ConsignacaoDocumentos, GerarDevolucaoSemFornecedorERecusas)
{
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    // no customer chosen
    ui.Clear();
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Cliente Inválido!"));
    EscolheCliente();
    // no partner named MARIA: the question and "Cancelar" write nothing
    ui.Clear();
    ui.AnswerQuestion("Sim").AnswerQuestion("Cancelar", QString::fromUtf8("Cliente não está cadastrado como fornecedor. Deseja Cadastrar?"));
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 0);
    // The one row is the seller loaded at the start, so cancelling has not created a partner.
    EXPECT_EQ(Valor("select count(*) from AUGC0501").toInt(), 1);
    // no operation of kind "A"
    Executa("update AFVC0901 set TIPO_OP = '1' where COD_OP = 70");
    // The name is in capitals here and "Maria" in other tests. Both are found for the same
    // customer, so the match does not hang on the case of the letters. With a partner in place,
    // the run gets as far as looking for the operation.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00900', 'MARIA', 'F')");
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não há operações do tipo \"A - Entrada de Consignação \" cadastrada. Operação Abortada!"));
    // a location required and none for the branch
    Executa("update AFVC0901 set TIPO_OP = 'A' where COD_OP = 70");
    Executa("update EA set NFOBRIGARLOCAL = 'S'");
    Reabre();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Local de estoque obrigatório, verificar parâmetro nos dados da empresa."));
    EXPECT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 0);
    // on a settlement row
    Janela().JvAcerto.First();
    Janela().JvAcerto.Next();
    ui.Clear();
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não é permitido gerar entrada a partir de um Acerto."));
    // partial with nothing typed
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(true);
    // The location rule is switched off again, and the cursor moved back to a consignment row, so
    // that neither of the earlier refusals can hide the one about empty quantities.
    Executa("update EA set NFOBRIGARLOCAL = 'N'");
    Reabre();
    Janela().JvAcerto.First();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não há itens com quantidade para o acerto."));
    EXPECT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 0);
}

TEST_F(ConsignacaoDocumentos, ConferenciaDaDevolucaoArredondaAQuantidade)
{
    Pesquisa();
    EscolheCliente();
    db::DataSet& g = Janela().JvAcerto;
    g.First();
    // the row as the test sets it, past the window's own rules
    auto antes = g.BeforePost;
    g.BeforePost = nullptr;
    db::Field& acerto = g.FieldByName("mtacerto");
    auto valida = acerto.OnValidate;
    auto muda = acerto.OnChange;
    acerto.OnValidate = nullptr;
    acerto.OnChange = nullptr;
    // Leaves a quantity of 2.4 and a balance of 0.2 beside the typed value, a mix that typing in
    // the grid would not give.
    const auto poe = [&](double novo) {
        g.Edit();
        g.FieldByName("miquantidade").SetAsFloat(2.4);
        g.FieldByName("saldo").SetAsFloat(0.2);
        acerto.SetAsFloat(novo);
        g.Post();
    };
    // 2.6 is above the quantity of 2.4 and is refused. The message writes "Saldo" with a capital,
    // unlike the grid's own rule, which shows that the refusal comes from the button.
    poe(2.6);
    ui.Clear();
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Quantidade do acerto não pode ser maior que o Saldo."));
    // 2.2 is also far above the balance of 0.2, yet it must pass, so the check cannot be made
    // against the balance column. It fits the quantity, both as 2.2 to 2.4 and, rounded, as 2 to
    // 2.
    poe(2.2);
    ui.Clear();
    // Reaching the question proves that the check passed. Answering "Não" then ends the run with
    // no message and nothing written.
    ui.AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("nota de devolução parcial das quantidades informadas na coluna \"Novo Acerto\""));
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.Pending(), 0);
    EXPECT_TRUE(ui.MessageTexts().isEmpty()) << ui.MessageTexts().join("\n").toStdString();
    // The handlers go back on before the window is closed, so it shuts down with its usual rules.
    g.BeforePost = antes;
    acerto.OnValidate = valida;
    acerto.OnChange = muda;
}

TEST_F(ConsignacaoDocumentos, UmItemQueFalhaNaoDeixaPedidoNemDevolucao)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00900', 'Maria', 'F')");
    // The first P2 line is fully settled, so a second one of 3 is needed to give the total
    // settlement two items: 5 of P1 and 3 of P2. That lets the second item fail after the header
    // and the first item have been written.
    Executa(Item(100, 50, 5, "P2", 3, 8));
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    EscolheCliente();
    // the second item of the order refused: another station holds the line the order's second item takes
    {
        // This has to be the number the window will give its order. With any other number the held
        // line would not collide and the order would go through.
        const QString numero = dmVendas()->ProximoNumeroVendas("01", "0", {});
        OutraEstacao outra(banco->Path());
        outra.Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO) values ('" + numero + "', 2, 'P2')");
        ui.Clear();
        ui.AnswerQuestion("Sim");
        Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
        EXPECT_TRUE(Mensagens().contains("AVEC85IT")) << Mensagens().toStdString();
        // Both counts at zero show that the header and the first item were undone together with
        // the failed second one.
        EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
        EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
    }
    // with the line free the same settlement writes both items
    ui.Clear();
    ui.AnswerQuestion("Sim").AnswerQuestion(QString::fromUtf8("Não"));
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    // Exactly 2 also shows that the other station's row left nothing behind.
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 2) << ui.MessageTexts().join("\n").toStdString();

    // the first item of the return refused: another station holds the first line of the return it numbers next
    OutraEstacao outra(banco->Path());
    // gen_id with a step of 0 reads the generator without advancing it, so adding 1 gives the code
    // that the next return will receive.
    outra.Executa("insert into ADEC01DEIT (DELOCAL, DECODIGO, DEITSEQUENCIA) values ('01', gen_id(GEN_DECODIGO, 0) + 1, 1)");
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_TRUE(Mensagens().contains("ADEC01DEIT")) << Mensagens().toStdString();
    // As with the order, the failure of an item takes the header with it.
    EXPECT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ADEC01DEIT").toInt(), 0);
}

TEST_F(ConsignacaoDocumentos, LotesCopiadosParaOsPedidosELiberadosNaDevolucao)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00900', 'Maria', 'F')");
    Executa("update EA set UGNSESPECIFICO = '2'");
    // the consignment's lot L1 of 10, the lot registered for the settlement line, and a generator ahead of the
    // table's highest code
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, "
            "NSQUANTIDADE, NSSTATUS) values (1, 'L1', 'P1', '000100', '1', '00050', '00001', '01', 10, 'D')");
    // This row ties lot L1 to the work row of the session user, item sequence 1. Its quantity of 3
    // matches the settlement typed below.
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, "
            "NSQUANTIDADE, MTUSUARIO, MISEQUENCIA) values (2, 'L1', 'P1', '000100', '1', '00050', '00001', '01', 3, "
            "'SYSDBA', 1)");
    // With the generator at 500 the next lot code is 501, while one past the highest code in the
    // table would be 3, so the code of the copy shows where it was taken from.
    Executa(test::GeradorEm("GEN_NSCODIGO", 500));
    Reabre();
    Pesquisa();
    EscolheCliente();   // chosen from the list: no document picked
    ASSERT_TRUE(Janela().sOperacao.isEmpty());
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(3), "");
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    ASSERT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1) << ui.MessageTexts().join("\n").toStdString();
    const QString primeiro = Texto("select NUMERO_PEDIDO from AVEC8501");
    // The copy belongs to the new order through VECODIGO but keeps the consignment's document,
    // series, location, operation and customer, so the quantity can later be deducted from the
    // consigned lot.
    EXPECT_EQ(Texto("select NSCODIGO || '|' || NSNUMERO || '|' || cast(NSQUANTIDADE as integer) || '|' || OFCODIGO || '|' || "
                    "CLCODIGO || '|' || MEDOCUMENTO || '|' || MESERIE || '|' || MELOCAL || '|' || NSSTATUS || '|' || NSMOVIMENTO "
                    "from AUGC50NS where VECODIGO = '" + primeiro + "'"),
              "501|L1|3|00050|00001|000100|1|01|I|S")
        << "the padded code finds the consignment operation (kind B): an exit";
    EXPECT_EQ(ui.Pending(), 0) << "no invoicing question under lot option 2";
    // The settlement's lot row is lowered to 2 so that it agrees with the second settlement typed
    // next.
    Executa("update AUGC50NS set NSQUANTIDADE = 2 where NSCODIGO = 2");
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(2), "");
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    // Two lot rows now hang on orders, with 3 and 2, and both count when the return works out what
    // is left.
    ASSERT_EQ(Valor("select count(*) from AUGC50NS where VECODIGO is not null").toInt(), 2);

    // 10 less the 3 and 2 carried to the two orders
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(1), "");
    ui.Clear();
    ui.AnswerQuestion("Sim").AnswerQuestion(QString::fromUtf8("Não"));
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    ASSERT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 1) << ui.MessageTexts().join("\n").toStdString();
    const QString devolucao = Texto("select DECODIGO from ADEC01DE");
    // The return gets the rest of the lot, 10 - 3 - 2 = 5, even though the settlement typed was 1.
    // VECODIGO stays null, as the row belongs to the return through DECODIGO and not to an order.
    EXPECT_EQ(Texto("select list(NSNUMERO || '|' || cast(NSQUANTIDADE as integer) || '|' || coalesce(VECODIGO, 'null') || '|' || "
                    "OFCODIGO || '|' || CLCODIGO || '|' || NSSTATUS || '|' || DECODIGO || '|' || case when NSCODIGO > 500 then 'gerador' else 'maximo' end, ';') "
                    "from AUGC50NS where DECODIGO is not null"),
              "L1|5|null|00050|00001|I|" + devolucao + "|gerador");
}

TEST_F(ConsignacaoDocumentos, LotesDaRedeDoClienteTrezePedemOSaldoNoModoTotal)
{
    // Value 13 makes the window ask for lots in a search dialog before it writes the order.
    Executa("update EA set UGESPECIFICOEMPRESA = 13");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, "
            "NSQUANTIDADE) values (1, 'L1', 'P1', '000100', '1', '00050', '00001', '01', 10)");
    Reabre();
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    EscolheCliente();
    teste::Roteiro r;
    QString legenda;
    QStringList lotes;
    // The script is set up before the click because it runs while the handler is still busy with
    // the dialog. It assumes that the next dialog is the lot search, reads caption and rows, and
    // closes it without a choice.
    r.Depois([&](QWidget* d) {
        legenda = d->windowTitle();
        auto* p = static_cast<TfmPesquisa*>(d);
        for (p->JvMdGeral.First(); !p->JvMdGeral.Eof(); p->JvMdGeral.Next())
            lotes << p->JvMdGeral.FieldByName("Coluna1").AsString();
        p->Close();
    });
    ui.Clear();
    // Closing the list without a lot brings a question that repeats the quantity asked for, 5,00,
    // the balance of P1. "Cancelar" there gives up the whole settlement.
    ui.AnswerQuestion("Sim").AnswerQuestion("Cancelar", QString::fromUtf8("Quantidade requisitada:5,00"));
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    EXPECT_TRUE(legenda.startsWith("Qtde: 5")) << legenda.toStdString();
    EXPECT_EQ(lotes, QStringList{"L1"});
    EXPECT_EQ(ui.Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0) << "the lots cancelled: no order";
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
}

TEST_F(ConsignacaoDocumentos, NotaFiscalDoPedidoNovoEAchadaPeloNumero)
{
    Pesquisa();
    EscolheCliente();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(4), "");
    QString numero;
    ui.Clear();
    ui.AnswerQuestion("Sim");
    // The extra step runs while the invoice question is on the screen: the order already exists,
    // so its number can be read, and the invoicing has not yet searched for it.
    ui.AnswerQuestion("Sim", "deseja emitir nota fiscal?").Meanwhile([&] {
        // another queued order whose number the text search also matches, listed first
        numero = Texto("select NUMERO_PEDIDO from AVEC8501");
        // The rival order has a 9 in front of the same number. A text search for 000001, say,
        // would also match 9000001, so taking the first hit would invoice the wrong order.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, VELOCAL, IMPRESSO_NF) values ('" +
                QString("9") + numero + "', '0', '00080', '00001', '01', 'N')");
    });
    ui.AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    EXPECT_EQ(ui.Pending(), 0) << ui.MessageTexts().join("\n").toStdString();
    bool perguntou = false;
    // The number is compared with its quotation marks: "000001" does not occur inside "9000001"
    // once the opening quote is included, so a question about the rival order leaves the flag
    // false.
    for (const ui::Shown& s : ui.History())
        if (s.text.startsWith("Deseja Gerar Nota Fiscal do Pedido de Venda"))
            perguntou = s.text.contains("\"" + numero + "\"");
    EXPECT_TRUE(perguntou) << "the new order " << numero.toStdString();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmVendasConsignacao, nullptr) << "the settlement window closes after the invoicing";
    // The flag turns to "S" on the invoiced order alone, and an ACEM1401 document carrying its
    // number must exist.
    EXPECT_EQ(Texto("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '" + numero + "'"), "S");
    EXPECT_EQ(Texto("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '9" + numero + "'"), "N") << "the other order stays queued";
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where COD_PEDIDO = '" + numero + "'").toInt(), 1)
        << ui.MessageTexts().join("\n").toStdString();
    // TearDown closes just the settlement window, so an invoice window still open has to be closed
    // here or it would reach the next test.
    if (fmNotaFiscal) fmNotaFiscal->Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


TEST_F(ConsignacaoDocumentos, ClienteViraFornecedorEADevolucaoAbreNaSuaJanela)
{
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    EscolheCliente();
    ui.Clear();
    // No partner matches the customer, so the second question comes up. Answering "Sim" creates
    // the partner and the run goes on to the return.
    ui.AnswerQuestion("Sim").AnswerQuestion("Sim", QString::fromUtf8("Cliente não está cadastrado como fornecedor."));
    ui.AnswerQuestion("Sim", "deseja abrir pedido de devolução?");
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.Pending(), 0) << ui.MessageTexts().join("\n").toStdString();
    // The new partner carries the customer's code in CLCODIGO. Its own code is read back and must
    // be the one on the return, as it cannot be known beforehand.
    const QString fornecedor = Texto("select FCOD from AUGC0501 where CLCODIGO = '00001'");
    ASSERT_FALSE(fornecedor.isEmpty()) << "the customer made a supplier";
    EXPECT_EQ(Texto("select FNCODIGO from ADEC01DE"), fornecedor);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmVendasConsignacao, nullptr) << "the settlement window closes";
    ASSERT_NE(fmDevolucao, nullptr);
    // The return window has to open on the return just written, not on some other record.
    EXPECT_EQ(dmFiscal()->quDev.FieldByName("DECODIGO").AsString(), Texto("select DECODIGO from ADEC01DE"));
    // This window is outside what TearDown closes, so the test closes and destroys it itself.
    fmDevolucao->Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ConsignacaoDocumentos, LotesPresosAPedidosComMovimentoSDoGatilhoTambemDescontam)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00900', 'Maria', 'F')");
    Executa("update EA set UGNSESPECIFICO = '2'");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, "
            "NSQUANTIDADE) values (1, 'L1', 'P1', '000100', '1', '00050', '00001', '01', 10)");
    // Two lot rows already hang on orders 000501 and 000502, with 3 and 2 of the 10 consigned. The
    // orders have no header rows in this test, so the deduction has to work from the lot rows
    // alone.
    for (const auto& [codigo, pedido, quantidade] : {std::tuple{2, "000501", 3}, std::tuple{3, "000502", 2}})
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, "
                        "CLCODIGO, MELOCAL, NSQUANTIDADE) values (%1, 'L1', 'P1', '%2', '000100', '1', '00050', '00001', "
                        "'01', %3)")
                    .arg(codigo).arg(pedido).arg(quantidade));
    // the schema's trigger leaves them "S": the operation they name is the consignment's (kind "B")
    Executa(test::GeradorEm("GEN_NSCODIGO", 10));
    // The inserts did not give NSMOVIMENTO. This makes sure that the trigger has set both to "S",
    // without which the test would not cover the case it is about.
    ASSERT_EQ(Valor("select count(*) from AUGC50NS where NSMOVIMENTO = 'S' and VECODIGO is not null").toInt(), 2);
    Reabre();
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    EscolheCliente();
    ui.Clear();
    ui.AnswerQuestion("Sim").AnswerQuestion(QString::fromUtf8("Não"));
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    ASSERT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 1) << ui.MessageTexts().join("\n").toStdString();
    // 10 - 3 - 2 = 5 goes to the return: the "S" rows are deducted just like copies made by the
    // window.
    EXPECT_EQ(Texto("select list(NSNUMERO || '|' || cast(NSQUANTIDADE as integer) || '|' || coalesce(VECODIGO, 'null') || '|' || "
                    "OFCODIGO || '|' || NSSTATUS, ';') from AUGC50NS where DECODIGO is not null"),
              "L1|5|null|00050|I");
    EXPECT_EQ(Texto("select DECODIGO from AUGC50NS where DECODIGO is not null"), Texto("select DECODIGO from ADEC01DE"));
}


TEST_F(ConsignacaoDocumentos, GerarSaidaRecusadaSemOperacaoCOuSemLocalNadaEscreve)
{
    Pesquisa();
    EscolheCliente();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(2), "");
    // With code 80 changed to another kind, no operation of kind "C" is left, and none was typed
    // in the window, so the order has no operation to use.
    Executa("update AFVC0901 set TIPO_OP = '1' where COD_OP = 80");
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não há operações do tipo \"C-Saída sem baixa estoque\" cadastrada. Operação Abortada!"));
    // The operation is put back before the location rule is switched on, so each refusal has one
    // cause. The typed 2 stays in the grid through both attempts.
    Executa("update AFVC0901 set TIPO_OP = 'C' where COD_OP = 80");
    Executa("update EA set NFOBRIGARLOCAL = 'S'");
    Reabre();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Local de estoque obrigatório, verificar parâmetro nos dados da empresa."));
    // One count at the end covers both refusals, as either of them could have left a header.
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
}

TEST_F(ConsignacaoDocumentos, LotesDoPedidoConferidosSobAsOpcoesCE3)
{
    // Options "C" and "3" must run the check of the lots and skip the invoice question; the empty
    // option does the reverse. Each pass reloads the company row and builds the grid anew.
    for (const char* opcao : {"C", "3", ""}) {
        SCOPED_TRACE(opcao);
        Executa(QString("update EA set UGNSESPECIFICO = '%1'").arg(opcao));
        Reabre();
        Pesquisa();
        EscolheCliente();
        Janela().JvAcerto.First();
        ASSERT_EQ(NovoAcerto(1), "");
        // The trace goes on growing from pass to pass, so the count before the click is kept and
        // just an increase is taken as a call.
        const int antes = Rastro().filter("PVValidaNumeroSerie").size();
        ui.Clear();
        ui.AnswerQuestion("Sim");
        if (!*opcao) ui.AnswerQuestion(QString::fromUtf8("Não"), "deseja emitir nota fiscal?");
        Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
        EXPECT_EQ(ui.Pending(), 0) << ui.MessageTexts().join("\n").toStdString();
        EXPECT_EQ(Rastro().filter("PVValidaNumeroSerie").size() > antes, *opcao != 0);
    }
}

TEST_F(ConsignacaoDocumentos, DevolucaoAutomaticaDaEntradaDaMercadoria)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00900', 'Maria', 'F')");
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    // In this mode the return is entered into stock at once, which is why the second question
    // answered is the stock message and not the offer to open the return.
    Janela().findChild<QCheckBox*>("ckDevolucaoAutomatica")->setChecked(true);
    Pesquisa();
    EscolheCliente();
    ui.Clear();
    // no "deseja abrir pedido de devolução?": the return goes straight into stock
    ui.AnswerQuestion("Sim").AnswerQuestion("OK", "Entrada no estoque realizada com sucesso!");
    Clica(&TfmVendasConsignacao::bbGerarDevolucaoClick);
    EXPECT_EQ(ui.Pending(), 0) << ui.MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 1);
    // One of the two is document 300, loaded at the start with the same operation; the other is
    // the entry the return has just made.
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where OPERACAO_DOC = 70").toInt(), 2) << "the entry document";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmDevolucao, nullptr) << "the return window closes";
    EXPECT_NE(fmVendasConsignacao, nullptr) << "the settlement window stays";
}


TEST_F(ConsignacaoDocumentos, AbrirPedidoVendaNaoEnfileiraNemPergunta)
{
    Pesquisa();
    EscolheCliente();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(2), "");
    // With this box ticked the order is written and opened, so the confirmation is the one
    // question to answer.
    Janela().findChild<QCheckBox*>("ckAbrePV")->setChecked(true);
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    EXPECT_EQ(ui.Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1);
    EXPECT_FALSE(ui.MessageTexts().join("\n").contains(QString::fromUtf8("Operação efetuada com sucesso!")))
        << "the order opens in its window instead";
}


TEST_F(ConsignacaoDocumentos, CopiaDeLoteQueFalhaNaoDeixaPedido)
{
    // Under option 2 the order also writes lot rows, which gives a step after the header and the
    // item that can be made to fail.
    Executa("update EA set UGNSESPECIFICO = '2'");
    Reabre();
    Pesquisa();
    EscolheCliente();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(2), "");
    // another station holds the lot row the copy takes next
    OutraEstacao outra(banco->Path());
    // Reading the generator with step 0 and adding 1 gives the code of the next lot row. Holding
    // that key uncommitted makes the copy's insert collide.
    outra.Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO) values (gen_id(GEN_NSCODIGO, 0) + 1, 'X', 'P1')");
    ui.Clear();
    ui.AnswerQuestion("Sim");
    Clica(&TfmVendasConsignacao::bbGerarSaidaClick);
    ASSERT_FALSE(ui.MessageTexts().isEmpty());
    EXPECT_TRUE(ui.LastMessage().startsWith("Erro: ")) << ui.LastMessage().toStdString();
    // Header, item and lot rows must all be gone. The other station's row is still uncommitted and
    // so does not show in the last count.
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AUGC50NS").toInt(), 0);
}

} // namespace
