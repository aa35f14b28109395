// The customised order print on the database-laid-out form: its layout rows, its print rules and the printed
// flag, on the prepared pages of a real database.
#include "ImpressaoFortesFixture.h"
#include "platform/report/Export.h"
#include "platform/report/Printing.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "shared/uTesteAutomatizado.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QTextStream>

namespace {

using ImpressaoFortes = ImpressaoFortesBase;

// A layout 5 (or 6, 12) with the page, the bands and a handful of controls.
class ImpressaoFortesLinhas : public ImpressaoFortes {
protected:
    // Gives layouts 5, 6 and 12 the same rows, so a difference between two prints comes from the
    // layout number or a setting and not from the controls. The last part stores order 00001 with
    // one item, 24 of P1; tests that change AVEC85IT without a where clause rely on that being the
    // only item at that moment.
    void SetUp() override
    {
        // The base has to be set up first, because the helpers called below write to the database
        // it prepares.
        ImpressaoFortes::SetUp();
        for (int l : {5, 6, 12}) {
            Bandas(l);
            Linha(l, "qrlaPedidoVenda", 0, 12, 60, 2);
            Linha(l, "qrtePedNome", 60, 8, 10, 10);
            Linha(l, "qrtePedNumero", 30, 8, 150, 10);
            Linha(l, "qrtePedCep", 30, 8, 10, 15);
            Linha(l, "qrtePedFone", 40, 8, 60, 15);
            Linha(l, "qrteProdSeq", 10, 8, 0, 1);
            Linha(l, "qrteProdDescricao", 60, 8, 12, 1);
            Linha(l, "qrteProdQtdeEmb", 20, 8, 100, 1);
            Linha(l, "qrtePedValorTotal", 30, 8, 30, 3);
        }
        Pedido();
        ItemPedido("00001", 1, "P1", 24, 10.5);
    }
};

TEST_F(ImpressaoFortesLinhas, OrcamentoNoLayout6ComTituloNomeEItensNoPDF)
{
    // The file names a printer on its second line. It has to be written and closed before Gera
    // runs, so that the form finds the complete content.
    QFile ini(pasta.filePath("ACIPO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("primeira\nImpressoraQueNaoExiste\n");
    ini.close();
    ItemPedido("00001", 2, "P2", 2, 3);
    // The third argument makes this a quotation, which moves the print to layout 6 and also leaves
    // 6 in the global sIdImpPV. The empty second argument means that no other order is joined.
    auto f = Gera("00001", {}, "ORC");
    EXPECT_EQ(f->IdLayout(), "6");
    EXPECT_EQ(sIdImpPV, "6");
    EXPECT_EQ(f->Impressora, "") << "a printer that is not installed leaves the default one";
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    ASSERT_EQ(p.PageCount(), 1);
    const QString pdf = pasta.filePath("orcamento.pdf");
    report::ExportPdf(p, pdf);
    // The size only shows that a real document was written. The wording is checked on the prepared
    // page below, as substrings of all its texts joined, so it does not matter which control
    // printed a word.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    const QString textos = p.PageTexts(0).join("|");
    for (const char* t : {"Orçamento", "Ana Lima", "Parafuso", "Porca"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in " << textos.toStdString();

    // an order afterwards prints on the order layout again
    auto pedido = Gera();
    // sIdImpPV was 6 after the quotation, and its form still exists here. That leftover must not
    // decide the layout of an order, whereas a 12 set beforehand, as in the next test, is
    // respected.
    EXPECT_EQ(pedido->IdLayout(), "5");
    EXPECT_EQ(Impresso(pedido->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrlaPedidoVenda")->text, "Pedido de Vendas");
}

TEST_F(ImpressaoFortesLinhas, Layout12ImprimeOTituloEmCadaPagina)
{
    // A tall item band forces the five items, one from SetUp and four from the loop, onto three
    // pages; on a single page a repeated title could not be told from one printed once. The update
    // names no layout, so the layout 5 print further down gets the same tall band.
    Executa("update AUGC11IP set IPCAMPOTAMANHO = 100 where IPNOMECOMPONENTE = 'qrbnItem'");
    for (int cod = 2; cod <= 5; ++cod)
        ItemPedido("00001", cod, "P2", 1, 1);
    sIdImpPV = "12";
    auto f = Gera();
    // The band kind is already changed when Gera returns, before Prepare lays out the pages. As a
    // page header the title band, with the customer name in it, is printed again on pages 0, 1 and
    // 2.
    EXPECT_EQ(f->rlVendasImpressaoPersonalizadaFortes.FindBand("qrbnTitulo")->Kind, report::BandKind::PageHeader);
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    ASSERT_EQ(p.PageCount(), 3);
    for (int pg = 0; pg < 3; ++pg)
        EXPECT_TRUE(Impresso(p, "qrtePedNome", pg)) << "page " << pg;

    // The layout comes from a global and not from an argument, so the comparison has to set it
    // explicitly before creating the second form.
    sIdImpPV = "5";
    auto cinco = Gera();
    const report::PreparedReport& q = cinco->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Vezes(q, "qrtePedNome"), 1) << "a title band prints on the first page only";
}

TEST_F(ImpressaoFortesLinhas, DoisPedidosSoComPendenciaIntegrada)
{
    Pedido("00002");
    ItemPedido("00002", 1, "P2", 1, 5);
    // The setting is written before Gera, which builds the print from it. With S the items of both
    // orders run on in one print and the number field joins them as "00001 ; 00002"; with N,
    // further down, the second number passed to Gera is ignored altogether.
    Empresa("PVINTEGRAPENDENCIA = 'S'");
    auto f = Gera("00001", "00002");
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Textos(p, "qrteProdDescricao"), (QStringList{"Parafuso", "Porca"}));
    EXPECT_EQ(Impresso(p, "qrtePedNumero")->text, "00001 ; 00002");

    Empresa("PVINTEGRAPENDENCIA = 'N'");
    auto so = Gera("00001", "00002");
    const report::PreparedReport& q = so->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Textos(q, "qrteProdDescricao"), (QStringList{"Parafuso"}));
    EXPECT_EQ(Impresso(q, "qrtePedNumero")->text, "00001");
}

TEST_F(ImpressaoFortesLinhas, EntreguesDeFora_EOrdemDosItens)
{
    // Has to run before the inserts below: without a where clause it would also overwrite their
    // delivery state and order. Item 1 ends up with a null state, which must count as not
    // delivered.
    Executa("update AVEC85IT set VEITENTREGA = null, VEITORDEM = 3");
    ItemPedido("00001", 2, "P2", 1, 1, "VEITENTREGA = 'E', VEITORDEM = 2");
    ItemPedido("00001", 3, "P2", 1, 1, "VEITENTREGA = 'F', VEITORDEM = 1");
    ItemPedido("00001", 4, "P1", 1, 1, "VEITENTREGA = 'I', VEITORDEM = 0");
    Empresa("PVOCULTAENTREGUE = 'E'");
    // Of the states null, E, F and I, both E and F are left out, so items 1 and 4 remain. The null
    // one is the edge case, since a plain SQL comparison with null would drop it.
    EXPECT_EQ(Textos(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdSeq"), (QStringList{"1", "4"}));

    // With hiding off all four items print. O sorts by VEITORDEM, whose values 0, 1, 2, 3 belong
    // to items 4, 3, 2, 1.
    Empresa("PVOCULTAENTREGUE = 'N', PVLOCALIZACAO = 'O'");
    EXPECT_EQ(Textos(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdSeq"),
              (QStringList{"4", "3", "2", "1"}));
    // A value that asks for no special order falls back to the item number. PVOCULTAENTREGUE keeps
    // its N from the step before, so items 2 and 3 still appear.
    Empresa("PVLOCALIZACAO = 'X'");
    EXPECT_EQ(Textos(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdSeq"),
              (QStringList{"1", "2", "3", "4"}));
}

TEST_F(ImpressaoFortesLinhas, RotuloAbaixoDaLinhaDoRodapeVaiParaORodape)
{
    // Limited to layout 5, the one printed here. The odd height 60.3 shows the rounding: positions
    // are converted at 3.75 pixels per unit and cut to whole pixels, so 60.3 * 3.75 = 226.125
    // becomes 226.
    Executa("update AUGC11IP set IPCAMPOTAMANHO = 60.3 where IPNOMECOMPONENTE = 'qrbnRodape' and IPIDENTIFICADOR = 5");
    // IPASSUMETEXTO = 'S' makes the label print the text in IPCAMPONOME. The two labels differ in
    // their top, 280 against 250, to fall on either side of the line where the footer begins.
    Linha(5, "qrlaTextoLivre1", 0, 8, 20, 280, "IPASSUMETEXTO = 'S', IPCAMPONOME = 'Livre 1'");
    Linha(5, "qrlaTextoLivre2", 0, 8, 20, 250, "IPASSUMETEXTO = 'S', IPCAMPONOME = 'Livre 2'");
    auto f = Gera();
    report::Report& r = f->rlVendasImpressaoPersonalizadaFortes;
    EXPECT_NEAR(r.FindBand("qrbnRodape")->Height, 226 / 3.75, 1e-9);
    report::ReportObject* baixo = r.FindObject("qrlaTextoLivre1");
    EXPECT_EQ(baixo->Parent->Name, "qrbnRodape");
    // The top becomes relative to the new parent: 280 * 3.75 = 1050 pixels on the page turn into
    // 103 inside the footer, which is 947 less. Without that shift the label would land far below
    // the band.
    EXPECT_NEAR(baixo->Top, 103 / 3.75, 1e-9);
    report::ReportObject* acima = r.FindObject("qrlaTextoLivre2");
    EXPECT_EQ(acima->Parent->Name, "qrbnTitulo");
    // 250 * 3.75 = 937.5 is cut to 937. That is above the footer, so the label stays in the title
    // band and its top is not shifted.
    EXPECT_NEAR(acima->Top, 937 / 3.75, 1e-9);
    EXPECT_EQ(Impresso(r.Prepare(), "qrlaTextoLivre1")->text, "Livre 1");
}

TEST_F(ImpressaoFortesLinhas, ColunaDaLinhaSoQuandoEIdentificadorDeColunaExistente)
{
    Executa("update ACEC1101 set PRGARANTIA = 12 where CODIGO = 'P1'");
    // A row may name a table and a column of its own, and the form then adds that column to the
    // order query. PRGARANTIA exists in ACEC1101, so its 12 is printed.
    Linha(5, "qrteProdComplemento", 30, 8, 150, 1, "IPCAMPOFISICO = 'PRGARANTIA', IPTABELA = 'ACEC1101'");
    // This text is no column identifier: it closes a parenthesis and comments out what follows, so
    // placed in the select it would change the statement. The row is refused, its control is
    // listed in ColunasRecusadas and does not print, while the rest of the order prints normally.
    Linha(5, "qrteProdLocal", 30, 8, 120, 1, "IPCAMPOFISICO = 'DESCRICAO) from rdb$database --', IPTABELA = 'ACEC1101'");
    auto f = Gera();
    const QString sql = f->quVendaImpPer.SQLText();
    EXPECT_FALSE(sql.contains("rdb$database"));
    EXPECT_EQ(f->ColunasRecusadas(), QStringList{"qrteProdLocal"});
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Impresso(p, "qrteProdComplemento")->text, "12");
    EXPECT_FALSE(Impresso(p, "qrteProdLocal"));
}

TEST_F(ImpressaoFortesLinhas, SemLinhaOuComFonteZeroNaoImprimeNemAsBandas)
{
    // Font size 0 hides a control, and on a band's row it hides the band with everything in it.
    // One row of each sort is changed to cover both cases.
    Executa("update AUGC11IP set IPFONTETAMANHO = 0 where IPNOMECOMPONENTE in ('qrtePedFone', 'qrbnCabecalho')");
    Linha(5, "qrlaItemSeq", 10, 8, 0, 1);   // in the hidden column titles
    const report::PreparedReport& p = Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_TRUE(Impresso(p, "qrtePedNome"));
    EXPECT_FALSE(Impresso(p, "qrtePedFone"));
    EXPECT_FALSE(Impresso(p, "qrtePedContato")) << "no row";
    EXPECT_FALSE(Impresso(p, "qrlaItemSeq")) << "its band is hidden";

    // A band without a row is treated like a hidden one: the description still has its own row,
    // but nothing of the item is printed.
    Executa("delete from AUGC11IP where IPNOMECOMPONENTE = 'qrbnItem'");
    EXPECT_FALSE(Impresso(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdDescricao"));
}

TEST_F(ImpressaoFortes, SemLinhasImprimeEmA4ComOAviso)
{
    // The plain fixture is used here, so no layout rows exist and the order has to be stored by
    // the test itself.
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 1);
    auto f = Gera();
    // The notice is given while the form is being built, before any Prepare. Missing rows are no
    // error: the page falls back to 210 x 297 and the report still yields one page.
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Layout de impressão incompleto: impresso em A4."));
    report::Report& r = f->rlVendasImpressaoPersonalizadaFortes;
    EXPECT_EQ(r.Page.PageSize(), QSizeF(210, 297));
    EXPECT_EQ(r.Prepare().PageCount(), 1);
}

TEST_F(ImpressaoFortesLinhas, ImpressoMarcaOPedidoImpressoPelaVia)
{
    // Loads the order as the sales window would, so that the test can follow the flag in the open
    // dataset as well as in the table.
    dmVendas()->CarregaPedidoVenda("00001");
    auto f = Gera();
    report::Report& r = f->rlVendasImpressaoPersonalizadaFortes;
    r.Prepare();
    // The event is called by hand, so no printer is needed. Its result kind decides: a PDF leaves
    // the flag alone and only output to a printer sets it. The flag may still be null, hence the
    // coalesce in the query.
    r.AfterPrint(r, report::PrintResult{report::PrintResult::Kind::PdfFile, {}, {}});
    EXPECT_NE(Valor("select coalesce(VEPEDIDOIMPRESSO, 'N') from AVEC8501").toString(), "S") << "a PDF is not a print";
    r.AfterPrint(r, report::PrintResult{report::PrintResult::Kind::Printer, {}, {}});
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO from AVEC8501").toString(), "S");
    // The open record has to show the new flag too; a window still holding the old value would
    // disagree with the table.
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("VEPEDIDOIMPRESSO").AsString(), "S");

    // Layout 12 counts as the second copy and has a flag of its own, VEPEDIDOIMPRESSO2VIA. This
    // time the preview's handler is called, which takes no result argument and marks the order
    // directly.
    sIdImpPV = "12";
    auto via = Gera();
    via->rlVendasImpressaoPersonalizadaFortes.Prepare();
    via->RLPreviewSetup1AfterPrint();
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO2VIA from AVEC8501").toString(), "S");
}

TEST_F(ImpressaoFortesLinhas, OutroPedidoNaJanelaMarcaOImpressoComSeusTotaisEObservacao)
{
    // The window holds 00009 while 00001 is printed. Note and quantity differ between the two, so
    // a value taken from the window's order would show: 7 where 24 is expected, or the other note.
    Pedido("00009");
    ItemPedido("00009", 1, "P2", 7, 1);
    Executa("insert into AVEC85VO (VECODIGO, VOTEXTO) values ('00001', 'Obs do 00001')");
    Executa("insert into AVEC85VO (VECODIGO, VOTEXTO) values ('00009', 'Obs do 00009')");
    Linha(5, "qrteObsAdic", 100, 8, 10, 30);
    Linha(5, "qrteQuantidadeTotal", 20, 8, 10, 1);
    dmVendas()->CarregaPedidoVenda("00009");
    auto f = Gera();
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Impresso(p, "qrteObsAdic")->text, "Obs do 00001");
    EXPECT_EQ(Impresso(p, "qrteQuantidadeTotal")->text, "24");
    f->RLPreviewSetup1AfterPrint();
    // Sorted by order number: 00001, the printed one, is marked and 00009 is not. Marking must not
    // move the window either, which stays on 00009.
    EXPECT_EQ(Coluna("select coalesce(VEPEDIDOIMPRESSO, 'N') from AVEC8501 order by NUMERO_PEDIDO"),
              (QStringList{"S", "N"}));
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00009");
}

TEST_F(ImpressaoFortesLinhas, TextosDoCEPDoFoneDaEmbalagemEDoCodigoDeBarras)
{
    // A pack holds 6 and the item is set to 12. With D the quantity is divided, 12 / 6 = 2 packs;
    // with M, set further down, it is multiplied, 12 * 6 = 72.
    Executa("update ACEC1101 set QTDE_EMBALAGEM = 6, COD_EMB_COLECAO = '001' where CODIGO = 'P1'");
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('001', 'Caixa', 'D')");
    Executa("update AVEC85IT set QUANTIDADE = 12");
    auto f = Gera();
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Impresso(p, "qrtePedCep")->text, "91350-000");
    EXPECT_EQ(Impresso(p, "qrtePedFone")->text, "(51)33334444");
    EXPECT_EQ(Impresso(p, "qrteProdQtdeEmb")->text, "2");
    Executa("update ACEC1301 set MULTIPLICA_OU_DIVIDE = 'M'");
    EXPECT_EQ(Impresso(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdQtdeEmb")->text, "72");

    Pedido("00012");
    ItemPedido("00012", 3, "P2", 1, 1);
    Pedido("12");
    ItemPedido("12", 3, "P2", 1, 1);
    // The bar code is the order number filled with blanks to five characters, then the item number
    // with zeros to five. Filling the order number with zeros instead would give orders 00012 and
    // 12 the same code.
    for (const auto& [numero, esperado] : {std::pair{"00012", "0001200003"}, std::pair{"12", "12   00003"}}) {
        auto b = Gera(numero);
        EXPECT_EQ(b->quVendaImpPer.FieldByName("VEFONTEBARCODE").AsString(), esperado) << numero;
    }
}

TEST_F(ImpressaoFortesLinhas, MedidasDoItemPorRotulo)
{
    // The unit printed after a measure is found through the item's group, so the group has to
    // exist and the item has to point to it.
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRUNIDADEIMPRESSAO) values ('001', 'Vidros', 'cm')");
    Executa("update AVEC85IT set GRCODIGO = '001'");
    int n = 0;
    // Each row holds two measures, numbered on across the rows: row 1 has 1 and 2, row 2 has 3 and
    // 4, row 3 has 5 and 6. Labels M5 and M6 therefore read 50 and 0 from the third row.
    for (const auto& [m1, m2] : {std::pair{"10", "20"}, std::pair{"30", "40"}, std::pair{"50", "0"}})
        Executa(QString("insert into AVEC85VEME (NUMERO_PEDIDO, COD, VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, "
                        "VEMEMEDIDA1, VEMEMEDIDA2) values ('00001', %1, %1, '00001', 1, 'P1', %2, %3)")
                    .arg(++n)
                    .arg(m1, m2));
    for (int k : {5, 6})
        Linha(5, "qrlaItemM" + QString::number(k), 15, 8, 100 + 20 * k, 1);
    Linha(5, "qrteItemMedida", 80, 8, 100, 4);
    const report::PreparedReport& p = Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Impresso(p, "qrlaItemM5")->text, "50 cm");
    EXPECT_EQ(Impresso(p, "qrlaItemM6")->text, " ") << "a measure 0 prints blank";
    // The combined text lists all six measures in order and, unlike the single label, keeps the 0.
    EXPECT_EQ(Impresso(p, "qrteItemMedida")->text, "10 X 20 X 30 X 40 X 50 X 0 ");
}

TEST_F(ImpressaoFortesLinhas, ServicoOcultoNaoImprimeBanda)
{
    // A product with 7 in COM_FAB_S_FS is treated as a service. With PVOCULTARSRV = 'S' its item
    // leaves no band at all, so only item 1 is listed.
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'P2'");
    ItemPedido("00001", 2, "P2", 1, 1);
    Empresa("PVOCULTARSRV = 'S'");
    EXPECT_EQ(Textos(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdSeq"), QStringList{"1"});
}

TEST_F(ImpressaoFortesLinhas, PrecoMedioPelaSomaInteiraDasQuantidades)
{
    // 2.2 + 1.2 = 3.4 counts as 3, and the order value 100 / 3 gives 33,33; dividing by 3.4 would
    // give 29,41.
    Executa("update AVEC85IT set QUANTIDADE = 2.2");
    ItemPedido("00001", 2, "P2", 1.2, 1);
    Linha(5, "qrtePrecoMedioImpresso", 20, 8, 10, 1);
    EXPECT_EQ(Impresso(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePrecoMedioImpresso")->text, "33,33");
    // Both items now have 0.2, and their sum 0.4 counts as 0. The average must then print as zero
    // instead of dividing by it.
    Executa("update AVEC85IT set QUANTIDADE = 0.2");
    EXPECT_EQ(Impresso(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePrecoMedioImpresso")->text, "0,00");
}

TEST_F(ImpressaoFortesLinhas, MascaraDaLinhaNoTextoDoCampo)
{
    Executa("update AUGC11IP set IPMASCARA = '#,##0.000' where IPNOMECOMPONENTE = 'qrtePedValorTotal'");
    // This is one hundred with three decimals, not a hundred thousand: the point in the mask is
    // the decimal place and prints as a comma.
    EXPECT_EQ(Impresso(Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePedValorTotal")->text, "100,000");
}

TEST_F(ImpressaoFortesLinhas, FotoDoProdutoDaMemoriaSemArquivoNaPastaDoPrograma)
{
    ItemPedido("00001", 2, "P2", 1, 1);
    // The picture control repeats with the item band. Only P1 has a photo stored, so item 2 with
    // P2 shows what happens to a product without one.
    Linha(5, "qrimItemImagem", 0, 8, 180, 1, "IPALTURA = 6");
    QImage foto(20, 10, QImage::Format_RGB32);
    foto.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    foto.save(&b, "PNG");
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    // The picture goes in as a blob parameter, since binary data cannot be written into the
    // statement text.
    q.SetSQLText("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTFOTO) values ('P1', 'P', 0, :F)");
    q.ParamByName("F").SetAsBlob(png);
    q.ExecSQL();
    dm->ConfirmaRetendo();
    Empresa("PRFOTOGRAVA = 'S'");
    const report::PreparedReport& p = Gera()->rlVendasImpressaoPersonalizadaFortes.Prepare();
    // Collects, in printing order, whether each occurrence of the control carries an image. An
    // entry is added even for an empty picture, which is how the missing one becomes visible.
    QList<bool> comFoto;
    for (const report::PageItem& i : p.Pages[0].items)
        if (i.objectName == "qrimItemImagem")
            comFoto << !i.image.isNull();
    EXPECT_EQ(comFoto, (QList<bool>{true, false})) << "the second item does not inherit the first one's picture";
    EXPECT_FALSE(QFile::exists(pasta.filePath("FotoTmpPV.bmp")));
}

TEST_F(ImpressaoFortesLinhas, AsDuasImpressoesEODialogoNoTesteDasJanelas)
{
    for (const char* nome : {"TfmVendasImpressaoPersonalizadaFortes", "TfmVendasImpressaoDesenho", "TFormSendMailOptions"}) {
        // Being registered is asserted first, because the next line calls the factory found under
        // that name. Each window is destroyed at the end of its turn of the loop.
        ASSERT_TRUE(JanelasTeste().contains(nome)) << nome;
        std::unique_ptr<QWidget> w(FabricaJanelaTesteDe(nome)());
        ASSERT_TRUE(w) << nome;
    }
    // The global pointer has to be null again once the window is gone, or later code would reach a
    // destroyed form.
    EXPECT_EQ(fmVendasImpressaoPersonalizadaFortes, nullptr) << "freed with its window";
    auto f = Gera();
    EXPECT_EQ(f->windowTitle(), "fmVendasImpressaoPersonalizadaFortes");
    EXPECT_EQ(f->rlVendasImpressaoPersonalizadaFortes.Title, QString::fromUtf8("Visualização da Impressão de Venda"));
    EXPECT_TRUE(bool(f->rlVendasImpressaoPersonalizadaFortes.OnSend)) << "the preview's send button";
    // The formats are compared as one joined string, so their order counts as well as their
    // wording.
    EXPECT_EQ(f->rlVendasImpressaoPersonalizadaFortes.SaveFormats.join("|"),
              QString::fromUtf8("Documento PDF (*.pdf)|Formato RichText (*.rtf)|Página da Web (*.htm)|"
                                "Planilha Excel (*.xlsx)|Impressora de texto (*.txt)"));
}

} // namespace
