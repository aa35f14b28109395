// Pagination of the banded engine, read back from the PDF it writes (pdfinfo, pdftotext, pdffonts).
#include "ApoioRelatorio.h"
#include "platform/db/Field.h"
#include "platform/report/Painter.h"
#include "platform/report/XlsxBook.h"
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include "platform/os/Settings.h"
#include <cmath>
#include <QChar>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

using namespace report;
using apoio::RelatorioTeste;

namespace {

// Builds quLista with n rows counted from 1, VALOR being the row's number: Linhas(3) gives
// "Registro 1" to "Registro 3", and 0 gives an empty table. The caller owns the table while the
// bands take a raw pointer to it, so it has to stay alive for as long as the report is prepared.
std::unique_ptr<db::MemTable> Linhas(int n)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i) rows << QVariantList{QString("Registro %1").arg(i), double(i)};
    return apoio::Tabela("quLista", {"NOME:S", "VALOR:F"}, rows);
}

} // namespace

// Pins pagination to plain arithmetic on band heights: the title takes room on page 1 alone, the
// column headings and the footer on each page. Changing any height, margin or the paper moves the
// row counts worked out below.
TEST_F(RelatorioTeste, ListaSimplesEmCartaPaginaComoAsAlturasDasBandas)
{
    auto t = Linhas(100);
    Report r("rlLista");
    r.Page.SetPaper("Letter");
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 5;
    r.AddBand(BandKind::Title, "bnTitulo", 10).AddLabel("lbTitulo", 0, 0, "Lista de Registros");
    r.AddBand(BandKind::PageHeader, "bnCabecalho", 8).AddLabel("lbCab", 0, 0, "Nome");
    Band& d = r.AddBand(BandKind::Detail, "bnDetalhe", 9);
    d.DataSet = t.get();
    d.AddDataText("dtNome", 0, 0, 60, "", "NOME");
    Band& s = r.AddBand(BandKind::Summary, "bnSumario", 8);
    s.AddLabel("lbTotal", 0, 0, "Total Registros");
    // The expression gives the number of detail rows, read back below as 100 next to its label.
    s.Add(ObjectKind::Expression, "exTotal", 40, 0, 20, 5).Text = "count";
    Band& f = r.AddBand(BandKind::PageFooter, "bnRodape", 8);
    f.AddLabel("lbPagina", 0, 0, "Página: [Page]");
    t->Last();                       // the position is given back after preparing

    const QString pdf = Pdf(r, "lista_simples");
    // 279.4 - 10 margins - 8 footer = 261.4 mm: page 1 holds 8 + 10 + 27 × 9, the others 8 + 28 × 9,
    // so 27 + 28 + 28 + 17 rows: 4 pages, the summary fitting under the last rows.
    const auto info = apoio::Info(pdf);
    EXPECT_EQ(info.pages, 4);
    // Poppler reports points: Letter is 8.5 × 11 in, so 612 × 792 at 72 points an inch.
    EXPECT_NEAR(info.width, 612, 0.5);
    EXPECT_NEAR(info.height, 792, 0.5);
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(apoio::Texto(pdf, p).contains(QString("Página: %1").arg(p))) << p;
    EXPECT_TRUE(apoio::Texto(pdf, 4).contains(QRegularExpression("Total Registros\\s+100")));
    EXPECT_EQ(apoio::Texto(pdf).count("Total Registros"), 1);
    // Page 1 ends at row 27, so row 28 has to open page 2, where the title isn't repeated.
    EXPECT_TRUE(apoio::Texto(pdf, 2).contains("Registro 28"));
    EXPECT_FALSE(apoio::Texto(pdf, 2).contains("Lista de Registros"));
    // the title heads the first page and the column headings come under it; the next pages open on the headings
    const auto palavras = apoio::Palavras(pdf);
    const auto* titulo = apoio::Acha(palavras, "Lista", 1);
    const auto* cabecalho = apoio::Acha(palavras, "Nome", 1);
    ASSERT_TRUE(titulo && cabecalho);
    EXPECT_LT(titulo->mm.bottom(), cabecalho->mm.top());
    // Both labels sit at offset 0 of the first band on their page, so the title on page 1 and the
    // headings on page 2 start at the same height, the top margin.
    EXPECT_NEAR(titulo->mm.top(), apoio::Acha(palavras, "Nome", 2)->mm.top(), 0.01);
    EXPECT_EQ(t->RecNo(), 100);
}

// A label's place on paper is margin plus its offset in the band: "Beta" at x 105.5 with a left
// margin of 5 is expected at 110.5 mm. The two margins differ so that swapping the axes would
// show.
TEST_F(RelatorioTeste, PosicoesEmMilimetrosComAsMargens)
{
    Report r("rlPosicoes");
    r.Page.SetPaper("A4");
    r.Page.LeftMargin = 5;
    r.Page.TopMargin = 7;
    Band& b = r.AddBand(BandKind::PageHeader, "bnFolha", 280);
    const struct { const char* text; double x, y; } casos[] = {{"Alfa", 10.0, 20.0}, {"Beta", 105.5, 148.0}, {"X", 200.0, 270.0}};
    for (const auto& c : casos) b.AddLabel(QString("lb") + c.text, c.x, c.y, c.text);
    // Wholly outside the sheet, above and to the left, so its word must not come back from the
    // PDF.
    b.AddLabel("lbOculto", -100, -100, "Oculto");
    const QString pdf = Pdf(r, "posicoes");
    const auto words = apoio::Palavras(pdf);
    // poppler's box starts at the ascent line of the font's em box
    const FontSpec font;
    const QFontMetricsF fm(font.ToQFont());
    // Poppler's word box doesn't begin at the object's top edge. The gap is the ascent the engine
    // lays out with minus the 0.905 em poppler uses, and it is added to each expected top. The
    // factor belongs to this font: another default font needs its own.
    const double leading = AscentMm(font) - PtToMm(font.Size) * 0.905;   // Liberation Sans: ascent 0.905 em
    for (const auto& c : casos) {
        const auto* w = apoio::Acha(words, c.text);
        ASSERT_TRUE(w) << c.text;
        EXPECT_NEAR(w->mm.left(), 5 + c.x, 0.5) << c.text;
        EXPECT_NEAR(w->mm.top(), 7 + c.y + leading, 0.5) << c.text;
    }
    EXPECT_FALSE(apoio::Acha(words, "Oculto"));
}

// Paper sizes are compared in points, with 1 point of tolerance. The last two columns are
// millimetres and count where no paper name is given: 80 × 200 mm makes 226.8 × 566.9 points.
TEST_F(RelatorioTeste, TamanhosDePapel)
{
    const struct { const char* nome; const char* papel; bool deitado; double w, h; double cw, ch; } casos[] = {
        {"a4", "A4", false, 595, 842, 0, 0}, {"a4_deitado", "A4", true, 842, 595, 0, 0},
        {"carta_deitado", "Letter", true, 792, 612, 0, 0}, {"oficio", "Legal", false, 612, 1008, 0, 0},
        {"livre", nullptr, false, 226.8, 566.9, 80, 200},
    };
    for (const auto& c : casos) {
        Report r(c.nome);
        // A null name selects the custom size, passed in hundredths of a millimetre: 80 mm goes in
        // as 8000.
        if (c.papel) r.Page.SetPaper(c.papel);
        else r.Page.SetCustomHundredths(int(c.cw * 100), int(c.ch * 100));
        // Landscape exchanges the sides of the named paper: A4 goes from 595 × 842 to 842 × 595.
        r.Page.Landscape = c.deitado;
        r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 5;
        r.AddBand(BandKind::Title, "bnTitulo", 10).AddLabel("lb", 0, 0, c.nome);
        const auto info = apoio::Info(Pdf(r, QString("papel_") + c.nome));
        EXPECT_NEAR(info.width, c.w, 1) << c.nome;
        EXPECT_NEAR(info.height, c.h, 1) << c.nome;
    }
}

// Group sums start again for each key while the grand total keeps running: A gives 10.10 + 20.20 =
// 30.30, B gives 3 × 0.01 = 0.03, and the summary 30.33. The small amounts of B would show a
// remainder carried over from A.
TEST_F(RelatorioTeste, GruposComSomasZeradasAposImprimir)
{
    auto t = apoio::Tabela("quGrupo", {"GRUPO:S", "VALOR:F"},
                           {{"A", 10.10}, {"A", 20.20}, {"B", 0.01}, {"B", 0.01}, {"B", 0.01}});
    Report r("rlGrupos");
    Band& g = r.AddBand(BandKind::GroupHeader, "bnGrupo", 6);
    g.GroupKey = "GRUPO";
    g.AddDataText("dtGrupo", 0, 0, 30, "", "GRUPO");
    Band& d = r.AddBand(BandKind::Detail, "bnDetalhe", 5);
    d.DataSet = t.get();
    ReportObject& v = d.AddDataText("dtValor", 20, 0, 30, "", "VALOR");
    v.Mask = "###,##0.00";
    Band& gf = r.AddBand(BandKind::GroupFooter, "bnRodapeGrupo", 6);
    // The header keeps the footer's address, and another band is added afterwards, so bands must
    // not move in memory when the report grows.
    g.Footer = &gf;
    ReportObject& sg = gf.Add(ObjectKind::Expression, "exSomaGrupo", 20, 0, 40, 5);
    sg.Text = "Sum(VALOR)";
    sg.Mask = "###,##0.00";
    // Zeroes the sum once the footer has printed it. Without this the footer of B would go on from
    // A and read 30,33 instead of 0,03.
    sg.ResetAfterPrint = true;
    sg.Text = "'Subtotal ' + FormatFloat('###,##0.00', Sum(VALOR))";
    ReportObject& st = r.AddBand(BandKind::Summary, "bnSumario", 6).Add(ObjectKind::Expression, "exTotal", 20, 0, 50, 5);
    // The field is qualified by its dataset because the summary band has none of its own; the name
    // is the one registered with SetDataSet below. The lower-case sum is also accepted.
    st.Text = "'Total geral ' + FormatFloat('###,##0.00', sum(quGrupo.VALOR))";
    r.SetDataSet("quGrupo", t.get());
    r.Prepare();
    const QStringList texts = r.Prepared().PageTexts(0);
    // The mask is written with a point for decimals, but the text comes out with the decimal
    // comma.
    EXPECT_TRUE(texts.contains("Subtotal 30,30")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Subtotal 0,03"));
    EXPECT_TRUE(texts.contains("Total geral 30,33"));
    EXPECT_EQ(texts.filter("Subtotal").size(), 2);       // no group without rows
    // Checks print order as well as content: "A" is followed by its two values, so the subtotal
    // stands three places after it.
    EXPECT_EQ(texts.indexOf("A") + 3, texts.indexOf("Subtotal 30,30"));
}

// Runs the same three groups twice, with and without a new page for each group. Heights with their
// headers are 250 mm for A, 154 for B and 46 for C.
TEST_F(RelatorioTeste, GrupoMantidoJuntoENovaPaginaPorGrupo)
{
    QList<QVariantList> rows;
    for (int i = 0; i < 20; ++i) rows << QVariantList{"A", double(i)};
    for (int i = 0; i < 12; ++i) rows << QVariantList{"B", double(i)};
    for (int i = 0; i < 3; ++i) rows << QVariantList{"C", double(i)};
    auto t = apoio::Tabela("quGrupo", {"GRUPO:S", "VALOR:F"}, rows);
    for (bool novaPagina : {false, true}) {
        Report r("rlJuntos");
        r.Page.SetPaper("A4");
        Band& g = r.AddBand(BandKind::GroupHeader, "bnGrupo", 10);
        g.GroupKey = "GRUPO";
        g.KeepTogether = true;
        // The first group must not leave an empty page before it: with the flag set, three groups
        // still make exactly three pages.
        g.NewPage = novaPagina;
        // The field's value wins over a fixed Text: the header prints "A", "B" or "C", not "G".
        g.AddDataText("dtGrupo", 0, 0, 30, "", "GRUPO").Text = "G";
        Band& d = r.AddBand(BandKind::Detail, "bnDetalhe", 12);
        d.DataSet = t.get();
        d.AddDataText("dtValor", 40, 0, 30, "", "VALOR");
        // An empty condition means the value prints; the text counts below include one value per
        // row.
        d.Objects().back()->PrintWhen = "";
        r.Prepare();
        const PreparedReport& p = r.Prepared();
        // 277 mm: group A takes 10 + 20 × 12 = 250; group B (154 mm) does not fit below it and goes whole
        // to page 2; with a page per group C starts page 3.
        ASSERT_GE(p.PageCount(), 2);
        // The pattern is anchored to match the header text alone. Finding it on page 1 would mean
        // the header was left there without its rows.
        EXPECT_EQ(p.PageTexts(0).filter(QRegularExpression("^B$")).size(), 0);
        EXPECT_EQ(p.PageTexts(1).first(), "B");
        // Page 2 holds B's header and 12 values, 13 texts. Without forced pages C also fits, 154 +
        // 46 = 200 mm of 277, adding its header and 3 values: 17.
        EXPECT_EQ(p.PageTexts(1).size(), novaPagina ? 13 : 17);
        EXPECT_EQ(p.PageCount(), novaPagina ? 3 : 2);
        if (novaPagina) {
            EXPECT_EQ(p.PageTexts(2).first(), "C");
        }
    }
}

// Two ways to feed a sub-detail must print the same: linked by a key field, or refilled by a
// handler for each master row. Order 2 has no items, so it has to print alone and neither stop the
// report nor borrow the items of a neighbour.
TEST_F(RelatorioTeste, SubDetalhePorLigacaoEPorReaberturaPorMestre)
{
    auto pedidos = apoio::Tabela("quPedido", {"PEDIDO:I"}, {{1}, {2}, {3}});
    auto itens = apoio::Tabela("quItem", {"PEDIDO:I", "PRODUTO:S"},
                               {{1, "P1a"}, {1, "P1b"}, {3, "P3a"}, {3, "P3b"}, {3, "P3c"}, {3, "P3d"}, {3, "P3e"}});
    // Declared outside the loop so that it outlives the report whose band points to it.
    // CreateDataSet comes before the handler first empties and appends to it.
    db::MemTable filtrado("quItemDoPedido");
    filtrado.AddField("PRODUTO", db::FieldType::ftString, 20);
    filtrado.CreateDataSet();
    QStringList resultados[2];
    for (int modo = 0; modo < 2; ++modo) {
        Report r("rlPedidos");
        Band& d = r.AddBand(BandKind::Detail, "bnPedido", 6);
        d.DataSet = pedidos.get();
        d.AddDataText("dtPedido", 0, 0, 20, "", "PEDIDO");
        Band& s = r.AddBand(BandKind::SubDetail, "bnItem", 5);
        s.Master = &d;
        if (modo == 0) {
            s.DataSet = itens.get();
            // The engine itself picks the items whose PEDIDO equals that of the current master
            // row.
            s.MasterFields = "PEDIDO";
            s.AddDataText("dtProduto", 10, 0, 30, "", "PRODUTO");
        } else {
            s.DataSet = &filtrado;
            // Runs when the master moves to a row, before the sub-detail's rows are read. It
            // captures by reference, so the tables must outlive the preparation.
            s.OnMasterRow = [&](Band&) {              // reopens the items of the current order
                // Without emptying first, the items of order 1 would still be there and print
                // again under order 3.
                filtrado.EmptyTable();
                for (itens->First(); !itens->Eof(); itens->Next())
                    if (itens->FieldByName("PEDIDO").AsInteger() == pedidos->FieldByName("PEDIDO").AsInteger()) {
                        filtrado.Append();
                        filtrado.FieldByName("PRODUTO").SetAsString(itens->FieldByName("PRODUTO").AsString());
                        filtrado.Post();
                    }
            };
            s.AddDataText("dtProduto", 10, 0, 30, "", "PRODUTO");
        }
        r.Prepare();
        resultados[modo] = r.Prepared().PageTexts(0);
    }
    // Items come straight after their own order, not gathered at the end; 2 is followed directly
    // by 3.
    const QStringList esperado = {"1", "P1a", "P1b", "2", "3", "P3a", "P3b", "P3c", "P3d", "P3e"};
    EXPECT_EQ(resultados[0], esperado);
    EXPECT_EQ(resultados[1], esperado);
}

// A detail band without a dataset: NeedData is asked before each label whether there is one more.
// Used places on the sheet are skipped by printing blank labels, which still take up their room.
TEST_F(RelatorioTeste, EtiquetasPorPedidoDeDadosComPosicoesEmBranco)
{
    Report r("rlEtiquetas");
    r.Page.SetPaper("A4");
    r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 10;
    Band& d = r.AddBand(BandKind::Detail, "bnEtiqueta", 92.6);
    ReportObject& lb = d.AddLabel("lbVolume", 5, 5, "", 80);
    // Lives outside the report and isn't reset, so the handler describes a single preparation: a
    // second one would start at call 7 and get no labels.
    int chamadas = 0;
    const int brancos = 2, volumes = 3;
    const bool numerar = true;                 // the numbering flag of the labels
    d.NeedData = [&](Band&, bool& more) {
        ++chamadas;
        // True for calls 1 to 5, two blanks and three volumes; call 6 says false and ends the
        // band.
        more = chamadas <= brancos + volumes;
        // Calls 1 and 2 give -1 and 0, which leave the text blank; call 3 gives volume 1, padded
        // to "01/03".
        const int v = chamadas - brancos;
        lb.Text = v > 0 && numerar ? QString("Volume %1/%2").arg(v, 2, 10, QChar('0')).arg(volumes, 2, 10, QChar('0')) : "";
    };
    const QString pdf = Pdf(r, "etiquetas");
    // 277 mm hold two labels of 92.6 mm a page: places 1-2 (blank), 3-4, 5
    const PreparedReport& p = r.Prepared();
    // Two labels take 185.2 mm; a third would need 277.8, just over the 277 available, so five
    // labels need three pages.
    ASSERT_EQ(p.PageCount(), 3);
    EXPECT_EQ(p.PageTexts(0), (QStringList{"", ""}));
    EXPECT_EQ(p.PageTexts(1), (QStringList{"Volume 01/03", "Volume 02/03"}));
    EXPECT_EQ(p.PageTexts(2), (QStringList{"Volume 03/03"}));
    // Second label of page 2: top margin 10, one band of 92.6 above it, and the label's own offset
    // of 5, or 107.6 mm.
    EXPECT_NEAR(p.Pages[1].items[1].rect.top(), 10 + 92.6 + 5, 0.01);
    EXPECT_NEAR(p.Pages[1].items[1].rect.left(), 15, 0.01);
    EXPECT_TRUE(apoio::Texto(pdf, 3).contains("Volume 03/03"));
    // Five labels plus the closing question. A higher count would mean that writing the PDF had
    // prepared the report again.
    EXPECT_EQ(chamadas, 6);
}

// Rows run down the first column before the second begins, and a full column doesn't start a page
// while another is free.
TEST_F(RelatorioTeste, ColunasEnchemAPaginaDeCimaParaBaixo)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 6; ++i) rows << QVariantList{QString("N%1").arg(i), double(i)};
    auto t = apoio::Tabela("quCol", {"NOME:S", "VALOR:F"}, rows);
    Report r("rlColunas");
    r.Page.SetCustom(100, 50);
    r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 5;
    r.Page.Columns = 2;
    r.Page.ColumnSpacing = 10;
    Band& d = r.AddBand(BandKind::Detail, "bnD", 10);
    d.DataSet = t.get();
    d.AddDataText("dtNome", 0, 0, 30, "", "NOME");
    r.Prepare();
    // 40 mm: 4 rows a column; columns of (90 - 10) / 2 = 40 mm
    const auto& items = r.Prepared().Pages[0].items;
    ASSERT_EQ(items.size(), 6u);
    // Index 3 is the last row of the first column: 5 + 3 × 10 = 35 mm. Index 4 starts again at the
    // top margin, one column and one gap to the right, at 55 mm.
    EXPECT_NEAR(items[3].rect.top(), 35, 0.01);
    EXPECT_NEAR(items[4].rect.left(), 5 + 40 + 10, 0.01);
    EXPECT_NEAR(items[4].rect.top(), 5, 0.01);
}

// The total is known only after the last page is laid out, yet the footer of page 1 shows it. The
// count must be filled in without running the print handlers a second time, since handlers may
// keep totals of their own.
TEST_F(RelatorioTeste, TotalDePaginasSemRepetirAsRegras)
{
    auto t = Linhas(60);
    Report r("rlTotal");
    Band& d = r.AddBand(BandKind::Detail, "bnDetalhe", 12);
    d.DataSet = t.get();
    int regras = 0;
    // Counts one call for each printed row; 120 instead of 60 after the first preparation would
    // mean a hidden second pass.
    d.AddDataText("dtNome", 0, 0, 60, "", "NOME").OnPrint = [&](QString&) { ++regras; };
    r.AddBand(BandKind::PageFooter, "bnRodape", 8).AddLabel("lbPag", 0, 0, "Página [Page#] de [TotalPages#]");
    const QString pdf = Pdf(r, "total_paginas");
    ASSERT_EQ(r.Prepared().PageCount(), 3);             // 269 mm per page: 22 + 22 + 16 rows
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(apoio::Texto(pdf, p).contains(QString("Página %1 de 3").arg(p)));
    EXPECT_EQ(regras, 60);
    r.Prepare();                                         // prepared twice: the count is there after each
    EXPECT_EQ(r.Prepared().PageCount(), 3);
    // A new preparation does run the handlers again, so 60 more are added.
    EXPECT_EQ(regras, 120);
}

// A memo stretches its band beyond the 5 mm declared, pushes down what follows, and goes on over
// the next pages when one page can't hold it.
TEST_F(RelatorioTeste, MemoEsticaABandaEContinuaNaPaginaSeguinte)
{
    QStringList trinta, longo;
    for (int i = 1; i <= 30; ++i) trinta << QString("linha %1").arg(i);
    for (int i = 1; i <= 150; ++i) longo << QString("longa %1").arg(i);
    Report r("rlMemo");
    Band& a = r.AddBand(BandKind::Title, "bnMemo", 5);
    // Each CR LF pair is one line break here; the longer memo uses LF alone.
    a.Add(ObjectKind::Memo, "meTrinta", 0, 0, 100, 5).Text = trinta.join("\r\n");
    // The two summary bands print in the order they were added, so this label lands between the
    // memos.
    Band& b = r.AddBand(BandKind::Summary, "bnDepois", 6);
    b.AddLabel("lbDepois", 0, 0, "depois do memo");
    Band& c = r.AddBand(BandKind::Summary, "bnLongo", 5);
    c.Add(ObjectKind::Memo, "meLongo", 0, 0, 100, 5).Text = longo.join("\n");
    const QString pdf = Pdf(r, "memo");
    const double lh = LineHeightMm(FontSpec{});
    const auto words = apoio::Palavras(pdf);
    const auto* depois = apoio::Acha(words, "depois");
    ASSERT_TRUE(depois);
    // Top margin 10 plus the 30 lines, less half a millimetre for poppler's box.
    EXPECT_GT(depois->mm.top(), 10 + 30 * lh - 0.5);      // pushed below the 30 lines
    // Total height over the usable 277 mm, rounded up. With lines of 4 mm, for example, 120 + 6 +
    // 600 = 726 mm would give 2.62, so 3 pages. The added 0.01 counts one page more when the last
    // would be filled to within 2.8 mm.
    EXPECT_EQ(r.Prepared().PageCount(), int(std::ceil((30 * lh + 6 + 150 * lh) / 277.0 + 0.01)));
    const QString all = apoio::Texto(pdf);
    EXPECT_TRUE(all.contains("longa 150"));
    // The character after the 1 matters: a bare "longa 1" would also match "longa 10" or "longa
    // 150".
    EXPECT_TRUE(all.contains("longa 1\n") || all.contains("longa 1 "));
}

// Unlike a stretched memo, a band of fixed height doesn't continue: what passes the page end is
// dropped. The label at 390 mm is lost, and the next band opens page 2 instead of the report
// adding pages without end.
TEST_F(RelatorioTeste, BandaFixaMaisAltaQueAPaginaECortada)
{
    Report r("rlAlta");
    r.AddBand(BandKind::Title, "bnAlta", 400).AddLabel("lbFim", 0, 390, "fora");
    r.AddBand(BandKind::Summary, "bnDepois", 6).AddLabel("lbDepois", 0, 0, "depois");
    r.Prepare();
    EXPECT_EQ(r.Prepared().PageCount(), 2);
    EXPECT_FALSE(r.Prepared().PageTexts(0).contains("fora"));
    EXPECT_TRUE(r.Prepared().PageTexts(1).contains("depois"));
}

// Runs of spaces keep their width, and CR, CR LF and LF each make exactly one line break.
TEST_F(RelatorioTeste, BrancosEQuebrasDeLinhaComoDados)
{
    Report r("rlBrancos");
    r.Page.LeftMargin = 10;
    Band& b = r.AddBand(BandKind::Title, "bnT", 40);
    b.AddLabel("lbBrancos", 0, 0, "A  B   C");
    ReportObject& m = b.Add(ObjectKind::Memo, "meLinhas", 0, 10, 80, 20);
    m.Text = "L1\rL2\r\nL3";
    const QString pdf = Pdf(r, "brancos");
    const auto words = apoio::Palavras(pdf);
    const auto *a = apoio::Acha(words, "A"), *bb = apoio::Acha(words, "B"), *c = apoio::Acha(words, "C");
    ASSERT_TRUE(a && bb && c);
    const FontSpec f;
    // The left margin is taken off, leaving the width of the text before the word. If the two
    // spaces were merged into one, B would fall short of it.
    EXPECT_NEAR(bb->mm.left() - 10, TextWidthMm("A  ", f), 0.5);
    EXPECT_NEAR(c->mm.left() - 10, TextWidthMm("A  B   ", f), 0.5);
    const auto *l1 = apoio::Acha(words, "L1"), *l2 = apoio::Acha(words, "L2"), *l3 = apoio::Acha(words, "L3");
    ASSERT_TRUE(l1 && l2 && l3);
    EXPECT_NEAR(l2->mm.top() - l1->mm.top(), LineHeightMm(f), 0.3);
    // CR LF stands before L3; counted as two breaks it would put L3 two line heights below L2.
    EXPECT_NEAR(l3->mm.top() - l2->mm.top(), LineHeightMm(f), 0.3);
}

// Arial and Courier New are drawn with the Liberation families, and the widths the engine measures
// must match those in the PDF, or text would be cut or misplaced.
TEST_F(RelatorioTeste, FontesSubstituidasEEmbutidas)
{
    Report r("rlFontes");
    Band& b = r.AddBand(BandKind::Title, "bnT", 30);
    ReportObject& w = b.AddLabel("lbW", 0, 0, "WWWWWWWWWW");
    w.Font.Family = "Arial";
    ReportObject& c = b.AddLabel("lbC", 0, 10, "Courier");
    c.Font.Family = "Courier New";
    // Measured after the family is set, as the width depends on the font.
    c.Width = TextWidthMm("Courier", c.Font);
    const QString pdf = Pdf(r, "fontes");
    const QString fonts = QString::fromUtf8(apoio::Roda("pdffonts", {pdf}));
    for (const QString& nome : {QString("LiberationSans"), QString("LiberationMono")}) {
        // Searches by part of the name, since a subset font is listed with a prefix before its
        // family name.
        const QString linha = fonts.split('\n').filter(nome).value(0);
        EXPECT_FALSE(linha.isEmpty()) << fonts.toStdString();
        EXPECT_TRUE(linha.contains(QRegularExpression("\\byes\\b"))) << linha.toStdString();
    }
    const auto palavras = apoio::Palavras(pdf);
    const auto* ws = apoio::Acha(palavras, "WWWWWWWWWW");
    ASSERT_TRUE(ws);
    EXPECT_NEAR(ws->mm.width(), TextWidthMm("WWWWWWWWWW", w.Font), 0.5);
}

// Two ways preparation must end in an error instead of running on: too many pages, and a sheet
// with no usable area.
TEST_F(RelatorioTeste, LimitesDePaginaEDePapel)
{
    {
        Report r("rlSemFim");
        Band& d = r.AddBand(BandKind::Detail, "bnSempre", 50);
        // Never runs out of rows, so the page limit alone ends the preparation. Five bands of 50
        // mm fill a page, and 20 pages are full after 100 rows.
        d.NeedData = [](Band&, bool& more) { more = true; };
        r.ProcessEventsWhilePreparing = false;
        // Must be written before Prepare and is removed afterwards, because the setting lies
        // outside the report and would limit later ones too.
        os::WriteSetting("Relatorios/LimitePaginas", 20);
        try {
            r.Prepare();
            ADD_FAILURE() << "sem erro";
        } catch (const EReportError& e) {
            EXPECT_EQ(e.Message(), "O relatório ultrapassou o limite de 20 páginas.");
        }
        os::DeleteSetting("Relatorios/LimitePaginas");
    }
    Report r("rlMinusculo");
    // With margins of 5 mm on each side, a 3 mm sheet leaves less than nothing to print on.
    r.Page.SetCustom(3, 3);
    r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 5;
    r.AddBand(BandKind::Title, "bnT", 1);
    try {
        r.Prepare();
        ADD_FAILURE() << "sem erro";
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(), "Dimensão de papel inválida: 3 x 3 mm.");
    }
    // A failed preparation leaves no pages behind, not even partial ones.
    EXPECT_EQ(r.Prepared().PageCount(), 0);
}

// Fields and expressions are checked before any page starts, so a mistake gives a message naming
// the field and dataset, or the object, its text and the reason. Each case fills in either a field
// or an expression, and the null one decides which object is added.
TEST_F(RelatorioTeste, CampoAusenteEExpressaoInvalidaAntesDaPrimeiraPagina)
{
    auto t = Linhas(3);
    const struct { const char* campo; const char* expressao; const char* mensagem; } casos[] = {
        {"FALTA", nullptr, "Campo FALTA não encontrado em quLista."},
        {nullptr, "Sum(VALOR", "Expressão inválida em exErro: Sum(VALOR (falta ))"},
        {nullptr, "Desconhecida(1)", "Expressão inválida em exErro: Desconhecida(1) (função desconhecida: Desconhecida)"},
        {nullptr, "quOutro.X", "Expressão inválida em exErro: quOutro.X (conjunto de dados desconhecido: quOutro)"},
    };
    for (const auto& c : casos) {
        Report r("rlErro");
        int paginas = 0;
        // Counts started pages; it has to stay at 0 although the table has rows to print.
        r.OnStartPage = [&](Report&, int) { ++paginas; };
        Band& d = r.AddBand(BandKind::Detail, "bnD", 5);
        d.DataSet = t.get();
        if (c.campo) d.AddDataText("dtErro", 0, 0, 10, "", c.campo);
        else d.Add(ObjectKind::Expression, "exErro", 0, 0, 10, 5).Text = c.expressao;
        try {
            r.Prepare();
            ADD_FAILURE() << c.mensagem;
        } catch (const EReportError& e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
        EXPECT_EQ(paginas, 0);
    }
}

// The engine's own page image is compared with poppler's drawing of the PDF. Forty rows of 7 mm
// need 280 mm, so 39 fit on page 1 and page 2, the one compared, holds the last.
TEST_F(RelatorioTeste, PaginaDesenhadaIgualEmImagemEEmPdf)
{
    auto t = Linhas(40);
    Report r("rlIgual");
    Band& d = r.AddBand(BandKind::Detail, "bnD", 7);
    d.DataSet = t.get();
    d.AddDataText("dtNome", 10, 0, 60, "", "NOME");
    d.Add(ObjectKind::Shape, "shLinha", 0, 6, 180, 0).Shape = ShapeKind::HorizontalLine;
    const QString pdf = Pdf(r, "igual");
    const QImage mine = RenderPage(r.Prepared().Pages[1], 96);
    // Poppler counts pages from 1, so its page 2 is index 1 above. With -singlefile the output is
    // exactly pop.png, without a page number, and both sides use 96 dpi.
    apoio::Roda("pdftoppm", {"-png", "-r", "96", "-f", "2", "-l", "2", "-singlefile", pdf, Caminho("pop")});
    const QImage theirs(Caminho("pop.png"));
    // Fatal on purpose: the loops below read both images at the same coordinates.
    ASSERT_EQ(mine.size(), theirs.size());
    int diferentes = 0;
    for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x) {
            const QColor a = mine.pixelColor(x, y), b = theirs.pixelColor(x, y);
            // Lightness runs from 0 to 255, so a pixel counts when it differs by more than half
            // the range; softer differences at glyph edges are let through. Under 1% of the pixels
            // may differ.
            if (std::abs(a.lightness() - b.lightness()) > 128) ++diferentes;
        }
    EXPECT_LT(diferentes, mine.width() * mine.height() / 100);
}

namespace {

// Records what a watcher of the layout is told.
struct Vigia : LayoutWatcher {
    // Copies of what was reported, in layout order and over all preparations watched. Each still
    // points to its report object, so the report must be alive when they are read.
    std::vector<TextLaidOut> textos;
    int preparados = 0;
    void TextLaid(const TextLaidOut& t) override { textos.push_back(t); }
    void Prepared(const Report&, const PreparedReport&) override { ++preparados; }
    // Gives the first record for an object's name, or null. After two preparations that is the one
    // from the first. The pointer leads into the vector and is no longer valid once a text is
    // added or the list is cleared.
    const TextLaidOut* De(const QString& nome) const
    {
        for (const TextLaidOut& t : textos)
            if (t.object->Name == nome) return &t;
        return nullptr;
    }
};

} // namespace

// A watcher sees each text as it is laid out: the room it needs against its box, and for a data text whether its
// field was read and held a value; and each report once prepared. None is set unless a test sets it.
TEST_F(RelatorioTeste, VigiaDaDiagramacaoVeCadaTextoECadaPreparacao)
{
    auto t = apoio::Tabela("quLista", {"NOME:S", "VALOR:F"}, {{QString("Parafuso sextavado zincado"), 0.0}});
    auto fechada = apoio::Tabela("quFechada", {"NOME:S"}, {{QString("x")}});
    // Closed but still registered, so the data text finds its dataset and yet can't read the
    // field.
    fechada->Close();
    Report r("rlVigia");
    r.SetDataSet("quFechada", fechada.get());
    Band& d = r.AddBand(BandKind::Detail, "bnDetalhe", 6);
    d.DataSet = t.get();
    d.AddDataText("dtNome", 0, 0, 15, "", "NOME");                  // cut: the name needs more than 15 mm
    d.AddDataText("dtValor", 20, 0, 20, "", "VALOR");                // a zero: no value a reader misses
    d.AddDataText("dtFechada", 45, 0, 30, "quFechada", "NOME");      // its dataset closed
    ReportObject& corte = d.AddLabel("lbCorte", 80, 0, "Texto longo de propósito", 10);
    corte.Truncate = true;
    d.AddDataText("dtLarga", 95, 0, 80, "", "NOME");                 // fits
    Vigia vigia;
    // The watcher is shared by all reports, not set on one. The previous one is kept and put back
    // before the local object goes away, or the engine would be left calling a dead one.
    LayoutWatcher* antes = SetLayoutWatcher(&vigia);
    r.Prepare();
    r.Prepare();
    EXPECT_EQ(SetLayoutWatcher(antes), &vigia);
    EXPECT_EQ(vigia.preparados, 2);
    ASSERT_NE(vigia.De("dtNome"), nullptr);
    EXPECT_TRUE(vigia.De("dtNome")->clipped);
    // needed is the room the whole text asks for, box the room it was given; clipped reports the
    // first exceeding the second.
    EXPECT_GT(vigia.De("dtNome")->needed.width(), 15);
    EXPECT_DOUBLE_EQ(vigia.De("dtNome")->box.width(), 15);
    EXPECT_TRUE(vigia.De("dtNome")->fieldRead && vigia.De("dtNome")->fieldHasValue);
    EXPECT_TRUE(vigia.De("dtValor")->fieldRead);
    // Zero was read but counts as having no value, which differs from dtFechada, bound to a field
    // that was never read.
    EXPECT_FALSE(vigia.De("dtValor")->fieldHasValue);
    EXPECT_TRUE(vigia.De("dtFechada")->bound);
    EXPECT_FALSE(vigia.De("dtFechada")->fieldRead);
    EXPECT_TRUE(vigia.De("lbCorte")->clipped);
    // A cut asked for through Truncate is still reported as clipped; the object's flag lets a
    // watcher tell it from an unintended one.
    EXPECT_TRUE(vigia.De("lbCorte")->object->Truncate);
    EXPECT_FALSE(vigia.De("lbCorte")->bound);
    EXPECT_FALSE(vigia.De("dtLarga")->clipped);
    vigia.textos.clear();
    r.Prepare();
    EXPECT_TRUE(vigia.textos.empty()) << "no watcher once taken off";
}

// With no rows a group of a key has nothing to head and prints neither header nor footer; a group printed once
// around all rows still prints.
TEST_F(RelatorioTeste, GrupoComChaveNaoImprimeSemLinhas)
{
    auto t = apoio::Tabela("quLista", {"NOME:S", "VALOR:F"}, {});
    Report r("rlGrupoVazio");
    // Without a GroupKey this group surrounds the whole run of rows, so it doesn't depend on a
    // first row to print.
    Band& uma = r.AddBand(BandKind::GroupHeader, "bnUmaVez", 6);
    uma.AddLabel("lbUmaVez", 0, 0, "Cabeçalho de todas");
    Band& g = r.AddBand(BandKind::GroupHeader, "bnGrupo", 6);
    g.GroupKey = "NOME";
    g.AddDataText("dtGrupo", 0, 0, 40, "", "NOME");
    g.AddLabel("lbGrupo", 50, 0, "Pedido:");
    Band& rodape = r.AddBand(BandKind::GroupFooter, "bnRodapeGrupo", 6);
    rodape.AddLabel("lbTotalGrupo", 0, 0, "TOTAL >>");
    // Linked to the keyed group, so the footer follows that header: neither may appear when there
    // is no key to head.
    g.Footer = &rodape;
    Band& d = r.AddBand(BandKind::Detail, "bnDetalhe", 6);
    d.DataSet = t.get();
    d.AddDataText("dtNome", 0, 0, 40, "", "NOME");
    // Page 0 exists even without rows, because the ungrouped header is printed on it.
    const QStringList textos = r.Prepare().PageTexts(0);
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Cabeçalho de todas"))) << textos.join(" | ").toStdString();
    EXPECT_FALSE(textos.contains("Pedido:")) << textos.join(" | ").toStdString();
    EXPECT_FALSE(textos.contains("TOTAL >>")) << textos.join(" | ").toStdString();
}
