// The pending-order report: the three kinds, the ranges, the partial-delivery rule and the seller's kind; the
// window opened as the menu item opens it and the print read back from the viewer's PDF.
#include "ApoioAcompanhamento.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "followup/uVendasRelatorioPendencia.h"
#include "support/ApoioBusca.h"
#include "support/VisualizadorTeste.h"
#include <QPushButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace {

// Three orders of the same day, client and seller. 000001 is the plain pending order, with 100 +
// 50 = 150 in two items. 000002 differs by its operation 00010 and by 4 of 10 pieces already
// delivered. 000003 has AUX2 '1', a quotation, and must stay out of the reports.
QStringList FixturePendencias()
{
    return {
        "update EA set NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', PVPARCIALUNICO = 'S' where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00010', 'JOAO VENDEDOR', 'V')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00020', 'CARLOS CLIENTE', 'C')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
        "insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, DATA_EMISSAO, "
        "VALOR_TOTAL) values ('000001', '0', '00000', '00001', '00010', '2024-03-10', 150)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('000001', 1, 'P1', 2, 50, 100)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('000001', 2, 'P2', 1, 50, 50)",
        "insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, DATA_EMISSAO, "
        "VALOR_TOTAL) values ('000002', '0', '00010', '00001', '00010', '2024-03-10', 80)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGATOTAL, "
        "VEITENTREGAQUANTIDADE) values ('000002', 1, 'P1', 10, 8, 80, 10, 4)",
        "insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, DATA_EMISSAO, "
        "VALOR_TOTAL) values ('000003', '1', '00000', '00001', '00010', '2024-03-10', 70)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('000003', 1, 'P2', 7, 10, 70)",
    };
}

// Opens the window as the menu does and reads the report as text. The window lives in the global
// fmVendasRelatorioPendencia, so fields filled through Janela are still filled when Visualiza
// presses the button.
class Pendencias : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override { Abre(FixturePendencias()); }
    void TearDown() override
    {
        if (fmVendasRelatorioPendencia) fmVendasRelatorioPendencia->Close();
        // Delivers the deletion left pending by the close while the session is still there, as no
        // event loop runs here to do it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    // Called again with the window already open, it gives back that same window; the tests count
    // on this when they fill one field per call.
    TfmVendasRelatorioPendencia& Janela()
    {
        AbrirJanelaModulo("TfmVendasRelatorioPendencia", ModoJanela::PrimeiroUso, "Relatório de Pendências");
        EXPECT_NE(fmVendasRelatorioPendencia, nullptr);
        return *fmVendasRelatorioPendencia;
    }
    // Presses the preview button and returns the text of the viewer's PDF with its blanks reduced
    // to single spaces, so that a printed row reads as one text.
    QString Visualiza()
    {
        const QString pdf = test::PdfDoVisualizador(Pasta(), [this] { teste::Filho<QPushButton>(&Janela(), "bbVisualizar")->click(); });
        EXPECT_FALSE(pdf.isEmpty());
        return apoio::Texto(pdf).simplified();
    }
};

// No kind is chosen, so this is also the check that the complete report is the default one.
TEST_F(Pendencias, MenuAbreAJanelaEOCompletoListaOPedidoPendenteComSeusItens)
{
    TfmVendasRelatorioPendencia& f = Janela();
    // The window keeps a caption of its own; it is not the shorter title passed when it is opened.
    EXPECT_EQ(f.Caption(), QString::fromUtf8("Relatório de Pendências e Entregas Futuras"));
    EXPECT_TRUE(teste::Filho<QPushButton>(&f, "bbVisualizar")->isEnabled());
    const QString t = Visualiza();
    // The item rows add up to the footer: 2 + 1 gives the quantity 3,00, and 100,00 + 50,00 the
    // order's 150,00.
    for (const char* s : {"Relatório de Pedidos Pendentes", "Pve02", "Sistemas: Controle de Estoque", "Loja Teste",
                          "000001 Maria JOAO VENDEDOR 10/03/2024 150,00", "1 P1 PARAFUSO 0,00 2,00 50,00 100,00",
                          "2 P2 PORCA 0,00 1,00 50,00 50,00", "Total de Pedidos 1", "Valor Total 150,00",
                          "Qtde Total: 3,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // One order is left out for its operation and the other for being a quotation.
    for (const char* s : {"000002", "000003"})
        EXPECT_FALSE(t.contains(s)) << s;
    EXPECT_TRUE(teste::Filho<QPushButton>(&f, "bbVisualizar")->isEnabled()) << "enabled again after the preview";
}

// The range works twice, on the choice of the orders and on the items printed in them. Order
// 000001 has both products, so it is listed for its P2 while the row of P1 disappears and the
// total quantity falls from 3 to 1.
TEST_F(Pendencias, FaixaDeProdutoEscolheOsPedidosEListaSoOsItensDaFaixa)
{
    teste::Filho<QLineEdit>(&Janela(), "edProdIni")->setText("P2");
    teste::Filho<QLineEdit>(&Janela(), "edProdFim")->setText("P2");
    const QString t = Visualiza();
    EXPECT_TRUE(t.contains("000001")) << t.toStdString();
    EXPECT_TRUE(t.contains("P2 PORCA")) << t.toStdString();
    EXPECT_FALSE(t.contains("PARAFUSO")) << t.toStdString();
    EXPECT_TRUE(t.contains("Qtde Total: 1,00")) << t.toStdString();
}

// The order's row and the count remain; the absence of a product description shows that no item
// was printed.
TEST_F(Pendencias, ResumidoSoAsLinhasDosPedidos)
{
    teste::Filho<QRadioButton>(&Janela(), "rbTipoResumido")->setChecked(true);
    const QString t = Visualiza();
    EXPECT_TRUE(t.contains("000001 Maria")) << t.toStdString();
    EXPECT_FALSE(t.contains("PARAFUSO")) << t.toStdString();
    EXPECT_TRUE(t.contains("Total de Pedidos 1")) << t.toStdString();
}

// With PVPARCIALUNICO at 'S' the balance comes from the item's delivery fields: 4 delivered of 10
// leaves 6. Order 000002 is listed here although the complete report leaves it out.
TEST_F(Pendencias, SaldosPorProdutoPelaRegraDeEntregaParcialDeQualquerOperacao)
{
    teste::Filho<QRadioButton>(&Janela(), "rbTipoSaldos")->setChecked(true);
    const QString t = Visualiza();
    EXPECT_TRUE(t.contains("000002")) << t.toStdString();
    EXPECT_TRUE(t.contains("000001")) << "this kind takes any operation\n" << t.toStdString();
    EXPECT_FALSE(t.contains("000003")) << "a quotation";
    EXPECT_TRUE(t.contains("Entregue")) << t.toStdString();
    EXPECT_TRUE(t.contains("P1 PARAFUSO 4,00 10,00 6,00")) << t.toStdString();
    // Counting the occurrences tells the column's caption from a summary line, which would bring a
    // second one.
    EXPECT_EQ(t.count("Valor Total"), 1) << "the column's caption only, no summary value\n" << t.toStdString();
    EXPECT_TRUE(t.contains("Saldo 6,00")) << t.toStdString();
}

// With PVPARCIALUNICO at 'N' the delivery fields are not used: the whole quantity of an item goes
// to one column according to VEITENTREGA, 'F' to FUTURA and 'E' to ENTREGUE. The 2 pieces of the
// first item and the 1 of the second must not show in each other's column.
TEST_F(Pendencias, SaldosSemEntregaParcialUnicaSomamAsQuantidadesPorSituacao)
{
    Executa("update EA set PVPARCIALUNICO = 'N'");
    Executa("update AVEC85IT set VEITENTREGA = 'F' where NUMERO_PEDIDO = '000001' and COD = 1");
    Executa("update AVEC85IT set VEITENTREGA = 'E' where NUMERO_PEDIDO = '000001' and COD = 2");
    // The company row is held in an open data set, so the new rule is seen only after it is read
    // again.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    // The filter is filled by hand and given straight to the report, so no window or print is
    // involved.
    FiltroPendencia f;
    f.tipo = TipoPendencia::Saldos;
    f.numeroIni = f.numeroFim = "000001";
    TqrVendasRelatorioPendenciaImpressao r;
    r.GeraRelatorio(f);
    // GeraRelatorio leaves the item query with a parameter for the order. The test gives it the
    // order's number and opens the query itself.
    r.quItens.ParamByName("NUMERO_PEDIDO").SetAsString("000001");
    r.quItens.Open();
    // Both checks below depend on there being two rows, the first item before the second.
    ASSERT_EQ(r.quItens.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(r.quItens.FieldByName("FUTURA").AsFloat(), 2);
    EXPECT_DOUBLE_EQ(r.quItens.FieldByName("ENTREGUE").AsFloat(), 0);
    r.quItens.Next();
    EXPECT_DOUBLE_EQ(r.quItens.FieldByName("FUTURA").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(r.quItens.FieldByName("ENTREGUE").AsFloat(), 1);
}

// The two halves of the alternative filter are handled differently: the value is looked for as
// text, whatever quotes it holds, while the field's name has to be a column of the orders.
TEST_F(Pendencias, TextoDoCampoAlternativoNaoMudaAInstrucao)
{
    FiltroPendencia f;
    f.campo = "OPERADOR";
    f.valorCampo = "%' or '1'='1";
    TqrVendasRelatorioPendenciaImpressao r;
    r.GeraRelatorio(f);
    EXPECT_TRUE(r.quPedido.IsEmpty());
    f.campo = "NUMERO_PEDIDO) or (1=1";   // not a column of the orders: no condition at all
    f.valorCampo = "x";
    r.GeraRelatorio(f);
    // The single row is the unfiltered result of the default kind, order 000001. It also shows
    // that a new run drops the condition of the run before, which had found nothing.
    EXPECT_EQ(r.quPedido.RecordCount(), 1);
}

// Follows the chosen caption from the list through Filtro to the query. The report object is run
// directly, so the rows can be counted without reading a PDF.
TEST_F(Pendencias, CampoEscolhidoPelaLegendaNaLista)
{
    TfmVendasRelatorioPendencia& f = Janela();
    auto* campos = teste::Filho<QComboBox>(&f, "cbCampos");
    const QString legenda = dm->DataSetPorNome("quVenda")->FieldByName("NUMERO_PEDIDO").Caption();
    ASSERT_NE(legenda, "NUMERO_PEDIDO");
    // findText gives -1 for a caption that is not in the list, which would clear the choice; the
    // assertion after it catches that.
    campos->setCurrentIndex(campos->findText(legenda));
    ASSERT_EQ(campos->currentText(), legenda);
    // "01" is contained in 000001 but not in 000002, though both orders would be listed without
    // the filter.
    teste::Filho<QLineEdit>(&f, "edAlternativo")->setText("01");
    teste::Filho<QRadioButton>(&f, "rbTipoSaldos")->setChecked(true);   // any operation: 000001 and 000002
    TqrVendasRelatorioPendenciaImpressao r;
    r.GeraRelatorio(f.Filtro());
    ASSERT_EQ(r.quPedido.RecordCount(), 1) << "the order whose number contains the text";
    EXPECT_EQ(r.quPedido.FieldByName("NUMERO_PEDIDO").AsString(), "000001");
    // A text no number contains must empty the list; a filter that was ignored would still return
    // rows.
    teste::Filho<QLineEdit>(&f, "edAlternativo")->setText("09");
    r.GeraRelatorio(f.Filtro());
    EXPECT_TRUE(r.quPedido.IsEmpty()) << "the caption chosen filters the orders";
}

// The same search button serves both ends of the seller range, and the caption decides which field
// gets the code. A person of another type is refused and nothing is written.
TEST_F(Pendencias, VendedorDeOutroTipoRecusadoCodigoNaFaixaPelaLegenda)
{
    TfmVendasRelatorioPendencia& f = Janela();
    teste::Roteiro r;
    // Queued ahead of the click, as the dialog is answered while the click is still running.
    r.Depois([](QWidget* d) {
        teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
        teste::Filho<QLineEdit>(d, "edTexto")->setText("CARLOS");
        teste::Tecla(d, Qt::Key_F3);
    });
    f.sbPesqVendedorClick();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Fornecedor selecionado não é do tipo Vendedor"));
    EXPECT_TRUE(teste::Filho<QLineEdit>(&f, "edVenIni")->text().isEmpty());
    // a seller: the first field, then under the range caption the second
    for (const char* esperado : {"00010|", "00010|00010"}) {
        // A step answers one dialog, so each pass queues its own.
        r.Depois([](QWidget* d) {
            teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
            teste::Filho<QLineEdit>(d, "edTexto")->setText("JOAO");
            teste::Tecla(d, Qt::Key_F3);
        });
        f.sbPesqVendedorClick();
        EXPECT_EQ(teste::Filho<QLineEdit>(&f, "edVenIni")->text() + "|" + teste::Filho<QLineEdit>(&f, "edVenFim")->text(), esperado);
    }
    EXPECT_TRUE(r.Inesperados().isEmpty()) << r.Inesperados().join(", ").toStdString();
}

// Checks that printing asks for no printer and gives the default report, read from the PDF left in
// the configured folder.
TEST_F(Pendencias, ImprimirVaiDiretoAImpressora)
{
    // A station with a printer could really print, so the test does not run there.
    if (!os::PrinterNames().isEmpty()) GTEST_SKIP() << "há impressoras nesta estação";
    os::WriteSetting("Relatorios/PastaImpressao", Pasta() + "impressos");
    TfmVendasRelatorioPendencia& f = Janela();
    teste::Filho<QPushButton>(&f, "bbImprimir")->click();
    // Taken away before any check can end the test, so the setting does not reach the tests that
    // follow.
    os::DeleteSetting("Relatorios/PastaImpressao");
    for (const auto& s : ui.History()) EXPECT_NE(s.kind, ui::PromptKind::Printer) << "no print dialog";
    const QStringList pdfs = QDir(Pasta() + "impressos").entryList({"*.pdf"});
    // Guards the access to the first name of the list and also shows that one click gives one
    // file.
    ASSERT_EQ(pdfs.size(), 1);
    const QString t = apoio::Texto(Pasta() + "impressos/" + pdfs[0]).simplified();
    for (const char* x : {"Relatório de Pedidos Pendentes", "Pve02", "000001 Maria", "Total de Pedidos 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.toStdString();
    // Both buttons must be usable again after the print, so the user can go on in the same window.
    EXPECT_TRUE(teste::Filho<QPushButton>(&f, "bbImprimir")->isEnabled());
    EXPECT_TRUE(teste::Filho<QPushButton>(&f, "bbVisualizar")->isEnabled()) << "enabled again after the print";
}

} // namespace
