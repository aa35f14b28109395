// The personalised order print on the engine's prepared pages, with the layout rows of a real database.
#include "ImpressaoPersonalizadaFixture.h"
#include "admin/dmAdmin.h"
#include "core/uJanelasModulo.h"
#include "platform/report/Export.h"
#include "sales/uVendas.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <memory>

namespace {

using Impressao = ImpressaoPersonalizadaBase;
using Variante = VarianteImpressaoPersonalizada;

// Hands over a new report each time, so a test that changes an option or layout row can build
// another one that starts without state from the earlier print.
std::unique_ptr<TqrVendasImpressaoPersonalizada> Relatorio(Variante v = Variante::Principal)
{
    return std::make_unique<TqrVendasImpressaoPersonalizada>(v);
}

TEST_F(Impressao, PedidoComAsLinhasSemeadasViraUmPDF)
{
    // Loads the layout rows through the real update step instead of the small hand-made layout
    // used further down. The count below stops the test early if the step left the layout nearly
    // empty.
    ExecutarPassoAtualizacao("Atualizacao01032004");
    ASSERT_GT(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 5").toInt(), 100);
    Pedido();
    Item("00001", 1, "P1", 24, 10.5);
    Item("00001", 2, "P2", 2, 3);
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "", "PV");
    EXPECT_EQ(sIdImpPV, "5");
    const report::PreparedReport& p = r->Prepare();
    ASSERT_GE(p.PageCount(), 1);
    const QString textos = p.PageTexts(0).join("|");
    EXPECT_TRUE(textos.contains("Ana Lima")) << textos.toStdString();
    EXPECT_TRUE(textos.contains("Produto P1")) << textos.toStdString();
    // With MOR3_BUILD_DIR set, the PDF goes there and stays available after the run. Otherwise it
    // goes to the folder of the test.
    const QString pdf = qEnvironmentVariable("MOR3_BUILD_DIR", pasta.path()) + "/impressao-personalizada.pdf";
    report::ExportPdf(p, pdf);   // for a person to look at
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// Title 50, item 8, summary 40 on A4; the rows place a handful of components.
class ImpressaoLinhas : public Impressao {
protected:
    // Builds layout 5 by hand. The numbers of a row are width, font size, left and top, so
    // qrtePedNome is 60 wide in size 8 at left 10, top 5. Components without a row do not print,
    // which keeps the page small enough to check item by item.
    void SetUp() override
    {
        Impressao::SetUp();
        Bandas(5);
        Linha(5, "qrtePedNome", 60, 8, 10, 5);
        Linha(5, "qrtePedCep", 0, 8, 10, 10);
        Linha(5, "qrtePedFone", 0, 8, 10, 15);
        // The width of -1 is a signal, not a measure: it sends the text to the title band, keeping
        // its left of 20 and top of 7.
        Linha(5, "qrlaTextoLivre3", -1, 8, 20, 7, "Texto livre", "S");
        // Placed at 0, 0 of the summary band, so the tests can use its position as the origin of
        // that band.
        Linha(5, "qrlaPedContador", 0, 8, 0, 0);
        Linha(5, "qrtePedValorTotal", 0, 8, 30, 3);
        // A top of 280 lies far beyond the 50 mm title band, so this text has to end up in the
        // summary band.
        Linha(5, "qrtePedCodigoCliente", 0, 8, 30, 280);
        Linha(5, "qrteProdDescricao", 0, 8, 0, 1);
        Linha(5, "qrteProdQtdeEmb", 0, 8, 100, 1);
        Pedido();
        Item("00001", 1, "P1", 24, 10.5);
    }
};

TEST_F(ImpressaoLinhas, ColocaCadaComponentePelaSuaLinha)
{
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "", "PV");
    const report::PreparedReport& p = r->Prepare();
    ASSERT_EQ(p.PageCount(), 1);
    const auto nome = Impresso(p, "qrtePedNome");
    // Stops the test before the pointer-like result is used, since Impresso gives an empty result
    // for a component that was not printed.
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->text, "Ana Lima");
    EXPECT_EQ(nome->bandName, "qrbnTitulo");
    EXPECT_DOUBLE_EQ(nome->rect.width(), 60);
    EXPECT_DOUBLE_EQ(nome->font.Size, 8);
    EXPECT_FALSE(Impresso(p, "qrtePedCidade")) << "no row: not printed";
    EXPECT_FALSE(Impresso(p, "qrlaItemSeq")) << "the column titles band has no row: height 0";
    EXPECT_EQ(Impresso(p, "qrtePedCep")->text, "91350-000");
    EXPECT_EQ(Impresso(p, "qrtePedFone")->text, "(51)33334444");
    EXPECT_EQ(Impresso(p, "qrteProdQtdeEmb")->text, "2") << "24 in packs of 12 that divide";

    // width -1: into the title band, at its own place there
    const auto livre = Impresso(p, "qrlaTextoLivre3");
    ASSERT_TRUE(livre);
    EXPECT_EQ(livre->bandName, "qrbnTitulo");
    EXPECT_EQ(livre->text, "Texto livre");
    EXPECT_DOUBLE_EQ(livre->rect.top() - nome->rect.top(), 7 - 5);
    EXPECT_DOUBLE_EQ(livre->rect.left() - nome->rect.left(), 20 - 10);

    // a title text with a top of 280 on 297 mm with a 40 mm summary: 23 mm into the summary band
    const auto cliente = Impresso(p, "qrtePedCodigoCliente");
    // Subtracting the top of the counter gives the offset inside the band without knowing where
    // the band starts on the page: 297 - 40 = 257, and 280 - 257 = 23.
    const auto contador = Impresso(p, "qrlaPedContador");
    ASSERT_TRUE(cliente && contador);
    EXPECT_EQ(cliente->bandName, "qrbnRodape");
    EXPECT_NEAR(cliente->rect.top() - contador->rect.top(), 23, 1e-6);
    EXPECT_EQ(cliente->text, "00001");
    const auto total = Impresso(p, "qrtePedValorTotal");
    ASSERT_TRUE(total);
    EXPECT_NEAR(total->rect.top() - contador->rect.top(), 3, 1e-6) << "a summary text keeps its top";
    EXPECT_EQ(total->text, "100,00");
}

// A layout row may name the table and column its text is read from. The name is checked against
// the database before it enters the query, and a refused row loses its component while the rest of
// the order still prints.
TEST_F(ImpressaoLinhas, ColunaDaLinhaSoQuandoExisteNoBanco)
{
    // The caption says contact but the column is FAX. CONTATO is filled with another value below,
    // so the printed number proves that the column of the row was used.
    Linha(5, "qrtePedContato", 0, 8, 10, 20, "Contato", "N", "FAX", "cli");
    Linha(5, "qrteItemMail", 0, 8, 10, 25, "E-mail do cliente", "N", "NAO_EXISTE", "AUGC0301");
    // This text starts with a real column, NOME, but as a whole it is not a column name. It must
    // be refused entirely and not shortened to its valid beginning.
    Linha(5, "qrtePedIE", 0, 8, 10, 30, "IE", "N", "NOME from EA; --", "cli");
    Executa("update AUGC0301 set FAX = '5130001111', CONTATO = 'Rui'");
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "", "PV");
    const report::PreparedReport& p = r->Prepare();
    EXPECT_EQ(Impresso(p, "qrtePedContato")->text, "5130001111") << "the column of the row";
    EXPECT_FALSE(Impresso(p, "qrteItemMail"));
    EXPECT_FALSE(Impresso(p, "qrtePedIE"));
    EXPECT_EQ(r->ColunasRecusadas(), (QStringList{"qrteItemMail", "qrtePedIE"}))
        << r->ColunasRecusadas().join(",").toStdString();
    // The user is told the component, its caption and the table and column that were not found,
    // which is enough to locate the row in the layout.
    EXPECT_TRUE(tela->LastMessage().contains("qrteItemMail (E-mail do cliente): AUGC0301.NAO_EXISTE"))
        << tela->LastMessage().toStdString();
    EXPECT_FALSE(r->quVendaImpPer.SQLText().contains("NAO_EXISTE"));
    EXPECT_FALSE(r->quVendaImpPer.SQLText().contains("from EA"));
    EXPECT_TRUE(Impresso(p, "qrtePedNome")) << "the print goes on";
}

TEST_F(ImpressaoLinhas, TextosDoCEPDaEmbalagemEDoFone)
{
    struct Caso { QString entrada, saida; };
    // Eight plain digits get the hyphen. A code that already has one, or that is shorter, passes
    // through unchanged.
    for (const Caso& c : {Caso{"91350000", "91350-000"}, Caso{"91350-000", "91350-000"}, Caso{"913500", "913500"}})
        EXPECT_EQ(TextoCEPImpressao(c.entrada), c.saida) << c.entrada.toStdString();
    // Ten digits are split into a two-digit area code and the number. Eight digits carry no area
    // code and stay as they are.
    EXPECT_EQ(TextoFoneImpressao("5133334444"), "(51)33334444");
    EXPECT_EQ(TextoFoneImpressao("33334444"), "33334444");
    // With a factor of 12, 'D' turns 24 into 24 / 12 = 2 and 'M' into 24 x 12 = 288. A zero factor
    // returns the quantity untouched, which avoids a division by zero.
    EXPECT_DOUBLE_EQ(QuantidadeEmbalagemImpressao("D", 24, 12), 2);
    EXPECT_DOUBLE_EQ(QuantidadeEmbalagemImpressao("M", 24, 12), 288);
    EXPECT_DOUBLE_EQ(QuantidadeEmbalagemImpressao("D", 24, 0), 24);
    // Switches the packaging rule to multiply, so the same item that prints 2 in the other test
    // prints 288 here.
    Executa("update ACEC1301 set MULTIPLICA_OU_DIVIDE = 'M'");
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "", "PV");
    EXPECT_EQ(Impresso(r->Prepare(), "qrteProdQtdeEmb")->text, "288");
}

TEST_F(ImpressaoLinhas, OrdemDosItensPelaLocalizacao)
{
    Item("00001", 2, "A0", 1, 1);   // "Produto A0" sorts first by description
    struct Caso { QString opcao; Variante v; QString primeiro; };
    // "A" puts the items in description order in the main variant but not in M1 or M2, and M2 does
    // the same for "C". With "X" the entry order stays, so P1 comes first.
    for (const Caso& c : {Caso{"X", Variante::Principal, "P1"}, Caso{"A", Variante::Principal, "A0"},
                          Caso{"A", Variante::M1, "P1"}, Caso{"A", Variante::M2, "P1"}, Caso{"C", Variante::M2, "A0"}}) {
        Empresa("PVLOCALIZACAO = '" + c.opcao + "'");
        // The layout identifier is shared between reports, so it is set again for each case and
        // does not depend on the print before it.
        sIdImpPV = "5";
        auto r = Relatorio(c.v);
        r->GerarImpressaoPedidoVenda("00001", "", "PV");
        r->quVendaImpPer.First();
        EXPECT_EQ(r->quVendaImpPer.FieldByName("CODIGO").AsString(), c.primeiro)
            << c.opcao.toStdString() << " variant " << int(c.v);
    }
}

TEST_F(ImpressaoLinhas, ServicoOcultoNaoImprime)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('S1', 'Instalação', '7')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
            "('00001', 2, 'S1', 1, 5, 5)");
    // Builds a new report on each call, so the second print is generated after the company option
    // has changed.
    auto texto = [&] {
        auto r = Relatorio();
        r->GerarImpressaoPedidoVenda("00001", "", "PV");
        return r->Prepare().PageTexts(0).join("|");
    };
    EXPECT_TRUE(texto().contains("Instalação"));
    Empresa("PVOCULTARSRV = 'S'");
    // Kept in a variable because both checks need the same print: the service is gone and the
    // ordinary product is still there.
    const QString sem = texto();
    EXPECT_FALSE(sem.contains("Instalação")) << sem.toStdString();
    EXPECT_TRUE(sem.contains("Produto P1"));
}

// A caption typed in the layout prints as written, brackets and all, on every print of the report.
TEST_F(ImpressaoLinhas, LegendaDigitadaComColchetesSaiComoEscrita)
{
    // One pair of brackets holds the name of an item column and the other holds free words, so
    // evaluating the caption as an expression would change the printed text.
    Linha(5, "qrlaTextoLivre1", 0, 8, 20, 20, "Prazo [QUANTIDADE] dias [30 a 60]", "S");
    auto r = Relatorio();
    // The same report object is used for both prints, which checks that preparing it once does not
    // alter the caption for the next time.
    for (int vez = 0; vez < 2; ++vez) {
        r->GerarImpressaoPedidoVenda("00001", "", "PV");
        const auto livre = Impresso(r->Prepare(), "qrlaTextoLivre1");
        ASSERT_TRUE(livre);
        EXPECT_EQ(livre->text, "Prazo [QUANTIDADE] dias [30 a 60]") << "print " << vez;
    }
}

// The item photo is read for every item: an item without a photo prints no picture, not the one before it.
TEST_F(ImpressaoLinhas, FotoDeCadaItemSemHerdarADoAnterior)
{
    Linha(5, "qrimItemImagem", 20, 8, 150, 1);
    // P2 has no row in the photo table and comes after P1, the order in which a leftover picture
    // would show.
    Item("00001", 2, "P2", 1, 3);
    QImage foto(8, 8, QImage::Format_RGB32);
    foto.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    foto.save(&buffer, "PNG");
    {
        // The picture is binary, so it goes in as a parameter and not inside the SQL text. The
        // commit makes it available before the report is generated, and the braces end the query
        // first.
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTFOTO) values ('P1', 'P', 0, :FOTO)");
        q.ParamByName("FOTO").SetAsBlob(png);
        q.ExecSQL();
        dm->IBTransaction1.CommitRetaining();
    }
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "", "PV");
    const report::PreparedReport p = r->Prepare();
    // Holds one entry per printed picture object. The second item still prints the object, but
    // with a null image, so the expected list is true, false.
    QList<bool> comFoto;
    for (const report::PageItem& i : p.Pages[0].items)
        if (i.objectName == "qrimItemImagem")
            comFoto << !i.image.isNull();
    EXPECT_EQ(comFoto, (QList<bool>{true, false}));
}

// Without a delivery or billing address there is nothing to choose and the main address prints
// directly. Once the customer has a delivery address, the question appears and the answer selects
// the city.
TEST_F(ImpressaoLinhas, PerguntaOEnderecoSoQuandoHaEntregaOuCobranca)
{
    Linha(5, "qrtePedCidade", 0, 8, 10, 30);
    {
        auto r = Relatorio();
        r->GerarImpressaoPedidoVenda("00001", "", "PV");   // the double fails on a question it was not told of
        EXPECT_EQ(Impresso(r->Prepare(), "qrtePedCidade")->text, "Porto Alegre");
    }
    Executa("update AUGC0301 set ENDERECO_ENTREGA = 'Rua B, 2', CIDADE_ENTREGA = 'Canoas'");
    // The answer has to be registered before the print is generated, because the question is asked
    // during that call. The zero pending count at the end proves that it was asked.
    tela->AnswerQuestion("Entrega", "Deseja imprimir endereço Principal, de Entrega, ou de Cobrança?");
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "", "PV");
    EXPECT_EQ(Impresso(r->Prepare(), "qrtePedCidade")->text, "Canoas");
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ImpressaoLinhas, ImpressoMarcaOPedidoAtualPelaVia)
{
    // The mark goes to the order loaded in the sales window, so it has to be loaded before the
    // handlers run.
    Vendas().CarregaPedidoVenda("00001");
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "", "PV");
    r->Prepare();
    r->AfterPrint(*r, report::PrintResult{report::PrintResult::Kind::PdfFile, {}, {}});
    EXPECT_NE(Valor("select coalesce(VEPEDIDOIMPRESSO, 'N') from AVEC8501").toString(), "S")
        << "a PDF is not a printed order";
    r->AfterPrint(*r, report::PrintResult{report::PrintResult::Kind::Printer, {}, {}});
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO from AVEC8501").toString(), "S");

    Bandas(12);
    // Selects the second copy, which uses layout 12 and therefore needs bands of its own. Its
    // title band becomes a page header and its mark goes to the second copy column.
    sIdImpPV = "12";
    auto via = Relatorio();
    via->GerarImpressaoPedidoVenda("00001", "", "PV");
    EXPECT_EQ(via->IdLayout(), "12");
    EXPECT_EQ(via->FindBand("qrbnTitulo")->Kind, report::BandKind::PageHeader);
    via->Prepare();
    // Calls the handler directly, without a print result, and this path marks the order. The query
    // below needs no where clause because 00002 has not been added yet.
    via->qrVendasImpressaoPersonalizadaAfterPrint();
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO2VIA from AVEC8501").toString(), "S");

    // another order than the one in the window: nothing marked
    Executa("update AVEC8501 set VEPEDIDOIMPRESSO = 'N'");
    Pedido("00002");
    Item("00002", 1, "P1", 1, 1);
    auto outro = Relatorio();
    outro->GerarImpressaoPedidoVenda("00002", "", "PV");
    outro->qrVendasImpressaoPersonalizadaAfterPrint();
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where VEPEDIDOIMPRESSO = 'S'").toInt(), 0);
}

// The quotation uses layout 6 and the order layout 5, and the choice is kept in a shared value.
// Each new print must choose its own layout and not inherit the last one.
TEST_F(ImpressaoLinhas, PedidoDepoisDeOrcamentoVoltaAoLayoutDoPedido)
{
    Bandas(6);
    auto orcamento = Relatorio();
    orcamento->GerarImpressaoPedidoVenda("00001", "", "ORC");
    EXPECT_EQ(orcamento->IdLayout(), "6");
    EXPECT_EQ(orcamento->FindObject("qrlaPedidoVenda")->Text, "Orçamento");
    auto pedido = Relatorio();
    pedido->GerarImpressaoPedidoVenda("00001", "", "PV");
    EXPECT_EQ(pedido->IdLayout(), "5");
    EXPECT_TRUE(Impresso(pedido->Prepare(), "qrtePedNome")) << "the order layout's rows";
    // a second copy asked for one print only
    Bandas(12);
    // The second copy is requested through the shared identifier. The request is used up by the
    // next print, so the report after it is back on layout 5.
    sIdImpPV = "12";
    auto via = Relatorio();
    via->GerarImpressaoPedidoVenda("00001", "", "PV");
    EXPECT_EQ(via->IdLayout(), "12");
    auto depois = Relatorio();
    depois->GerarImpressaoPedidoVenda("00001", "", "PV");
    EXPECT_EQ(depois->IdLayout(), "5");
}

TEST_F(ImpressaoLinhas, SegundoPedidoComOsFiltrosNosDois)
{
    Empresa("PVINTEGRAPENDENCIA = 'S', PVOCULTAENTREGUE = 'E'");
    Linha(5, "qrtePedNumero", 0, 8, 10, 40);
    Pedido("00002");
    Item("00002", 1, "P2", 1, 1);
    Item("00002", 2, "P3", 1, 1);
    // Marks P3 of the second order as delivered. Three items exist over the two orders, and the
    // filter has to reach the second order as well for the count to be 2.
    Executa("update AVEC85IT set VEITENTREGA = 'E' where NUMERO_PEDIDO = '00002' and COD = 2");
    auto r = Relatorio();
    r->GerarImpressaoPedidoVenda("00001", "00002", "PV");
    EXPECT_EQ(r->quVendaImpPer.RecordCount(), 2) << "P1 and P2; the delivered P3 of the second order is left out";
    EXPECT_EQ(Impresso(r->Prepare(), "qrtePedNumero")->text, "00001 ; 00002");
}

TEST_F(ImpressaoLinhas, VarianteM1SemIniNaImpressoraPadraoERodapeEmCadaPagina)
{
    // Replaces the single item with 40, enough to run past one page, because the footer check
    // below needs at least two.
    Executa("delete from AVEC85IT");
    for (int i = 1; i <= 40; ++i)
        Item("00001", i, "P1", 1, 1);
    Bandas(6);
    Linha(6, "qrlaPedContador", 0, 8, 0, 0);
    Linha(6, "qrteProdDescricao", 0, 8, 0, 1);
    auto m1 = std::make_unique<TqrVendasImpressaoPersonalizadaM1>();
    m1->GerarImpressaoPedidoVenda("00001", "", "ORC");
    EXPECT_TRUE(m1->Impressora.isEmpty()) << "no ACIPO.INI";
    // The file has a single line here, and the quotation printer is still expected to be empty. A
    // new report is built after writing it, so the file exists before the print is generated.
    ASSERT_TRUE(GravarLinhasArquivo(pasta.filePath("ACIPO.INI"), {"Impressora de pedidos"}));
    auto outra = std::make_unique<TqrVendasImpressaoPersonalizadaM1>();
    outra->GerarImpressaoPedidoVenda("00001", "", "ORC");
    EXPECT_TRUE(outra->Impressora.isEmpty()) << "a single line names no quotation printer";
    const report::PreparedReport& p = outra->Prepare();
    ASSERT_GE(p.PageCount(), 2);
    // The counter sits in the summary band, so finding it on each page shows that this variant
    // repeats the band instead of printing it once at the end.
    for (int pg = 0; pg < p.PageCount(); ++pg)
        EXPECT_TRUE(Impresso(p, "qrlaPedContador", pg)) << "page " << pg + 1;
    // The variants carry a different set of components: qrlaItemM8 exists while qrlaItemM9 does
    // not, so code that looks up an object by name must expect to find nothing.
    EXPECT_FALSE(outra->FindObject("qrtePesoBruto")) << "not in the variants";
    EXPECT_FALSE(outra->FindObject("qrlaItemM9"));
    EXPECT_TRUE(outra->FindObject("qrlaItemM8"));
}

} // namespace
