// Exports of a prepared report, read back with the tools of each format.
#include "ApoioRelatorio.h"
#include "platform/report/Prepared.h"
#include "platform/report/XlsxBook.h"
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <tuple>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QByteArray>
#include <QDir>
#include <QFileDevice>
#include <QIODevice>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

using namespace report;

namespace {

// Two pages of 100 × 60 mm: header 6 mm, 10 rows of 6 mm (7 on page 1, 3 on page 2), a summary with the sum.
class Exportacao : public apoio::RelatorioTeste {
protected:
    // Declared before the report, and so destroyed after it: the detail band holds a plain pointer
    // to this table. The values add up to 1280.31, the sum the tests look for.
    std::unique_ptr<db::MemTable> t = apoio::Tabela("quExp", {"NOME:S", "VALOR:F"}, {
        {"Alfa", 1.5}, {"Beta, Gama", 1234.56}, {"Aspas \"duplas\"", 2.0}, {"Ponto; e vírgula", 3.0},
        {"Eta", 4.0}, {"Teta", 5.0}, {"Iota", 6.0}, {"Capa", 7.0}, {"Lambda", 8.0}, {"Mi", 9.25}});
    Report r{"rlExportacao"};
    void SetUp() override
    {
        r.Title = "Relatório de Exportação";
        r.Page.SetCustom(100, 60);
        // Margins of 5 mm leave 50 mm of height. The header and seven rows take 6 + 42 = 48, and
        // an eighth row would need 54, so it moves to page 2.
        r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 5;
        Band& h = r.AddBand(BandKind::PageHeader, "bnCab", 6);
        h.AddLabel("lbNome", 0, 0, "Nome");
        h.AddLabel("lbValor", 60, 0, "Valor");
        Band& d = r.AddBand(BandKind::Detail, "bnDet", 6);
        d.DataSet = t.get();
        d.AddDataText("dtNome", 0, 0, 55, "", "NOME");
        ReportObject& v = d.AddDataText("dtValor", 60, 0, 25, "", "VALOR");
        v.Mask = "#,##0.00";
        v.Alignment = HAlign::Right;
        ReportObject& s = r.AddBand(BandKind::Summary, "bnSoma", 6).Add(ObjectKind::Expression, "exSoma", 60, 0, 25, 5);
        s.Text = "Sum(VALOR)";
        s.Mask = "#,##0.00";
        s.Alignment = HAlign::Right;
        r.Prepare();
        // The exports below count on this split, and a fatal failure here keeps the test body from
        // running.
        ASSERT_EQ(r.Prepared().PageCount(), 2);
    }
    QByteArray Le(const QString& path)
    {
        QFile f(path);
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
};

TEST_F(Exportacao, TextoNaGradeDeCaracteresIgualAoArquivoGuardado)
{
    const QString path = Caminho("relatorio.txt");
    ExportText(r.Prepared(), path);
    const QByteArray bytes = Le(path);
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first. This copy is
    // for a person to read, and its result does not decide the test.
    QFile::remove(qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath()) + "/report_pages/exportacao.txt");
    QFile::copy(path, qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath()) + "/report_pages/exportacao.txt");
    // The comparison is byte for byte, so a change of spacing, line ends or encoding in the text
    // export means updating the stored file as well.
    const QByteArray esperado = Le(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/platform/report/esperado/exportacao.txt");
    EXPECT_EQ(bytes, esperado) << bytes.toStdString();
    EXPECT_EQ(bytes.count('\f'), 1);
    EXPECT_TRUE(bytes.contains("Ponto; e v\xEDrgula"));       // Latin-1
}

TEST_F(Exportacao, CsvComVirgulaEPontoEVirgula)
{
    ExportCsv(r.Prepared(), Caminho("v.csv"), ',');
    ExportCsv(r.Prepared(), Caminho("pv.csv"), ';');
    const QString v = QString::fromLatin1(Le(Caminho("v.csv")));
    const QString pv = QString::fromLatin1(Le(Caminho("pv.csv")));
    // A field is quoted when it holds the separator or a quote, and inner quotes are doubled. The
    // decimal comma therefore puts 1,50 in quotes here but not in the file separated by
    // semicolons.
    EXPECT_TRUE(v.startsWith("Nome,Valor\r\nAlfa,\"1,50\"\r\n\"Beta, Gama\",\"1.234,56\"\r\n\"Aspas \"\"duplas\"\"\",\"2,00\"\r\n"
                             "Ponto; e vírgula,\"3,00\"\r\n")) << v.toStdString();
    EXPECT_TRUE(pv.startsWith("Nome;Valor\r\nAlfa;1,50\r\nBeta, Gama;1.234,56\r\n\"Aspas \"\"duplas\"\"\";2,00\r\n"
                              "\"Ponto; e vírgula\";3,00\r\n")) << pv.toStdString();
    // The sum stands alone on its line: the empty first column of the summary leaves no leading
    // separator.
    EXPECT_TRUE(pv.endsWith("Mi;9,25\r\n1.280,31\r\n"));
    EXPECT_EQ(v.count("Nome,Valor"), 2);                     // the header of each page
}

TEST_F(Exportacao, XhtmlComOsTextosNasPosicoesEmMilimetros)
{
    const QString path = Caminho("r.html");
    ExportHtml(r.Prepared(), path);
    pugi::xml_document doc;
    // pugixml refuses mismatched tags, so loading the file is already the check that it is
    // well-formed XML.
    ASSERT_TRUE(doc.load_file(path.toLocal8Bit().constData())) << "not well-formed";
    const auto pages = doc.select_nodes("//*[@class='page']");
    EXPECT_EQ(pages.size(), 2u);
    bool achou = false;
    for (auto n : doc.select_nodes("//div")) {
        if (QString::fromUtf8(n.node().child_value()) != "Beta, Gama") continue;
        const QString style = n.node().attribute("style").value();
        EXPECT_TRUE(style.contains("left:5.00mm")) << style.toStdString();
        // Beta is the second row: 5 mm of margin + 6 of header + 6 of the first row = 17. Its left
        // is the margin alone.
        EXPECT_TRUE(style.contains("top:17.00mm")) << style.toStdString();
        achou = true;
    }
    // Without this flag the test would pass if the loop met no matching div.
    EXPECT_TRUE(achou);
    // The std::string makes this a comparison of text; two char pointers would compare addresses.
    EXPECT_EQ(doc.child("html").attribute("xmlns").value(), std::string("http://www.w3.org/1999/xhtml"));
}

TEST_F(Exportacao, RtfLidoPeloUnrtf)
{
    const QString path = Caminho("r.rtf");
    ExportRtf(r.Prepared(), path);
    const QString texto = QString::fromUtf8(apoio::Roda("unrtf", {"--text", path}));
    for (const char* t : {"Beta, Gama", "1.234,56", "Aspas \"duplas\"", "Mi", "1.280,31"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // RTF measures in twips, 1440 to the inch: 100 / 25.4 × 1440 = 5669.3 and 60 / 25.4 × 1440 =
    // 3401.6, both rounded.
    EXPECT_TRUE(Le(path).contains("\\paperw5669\\paperh3402"));
    // Two pages need one break between them, and none after the last.
    EXPECT_EQ(Le(path).count("\\page\r\n"), 1);
}

TEST_F(Exportacao, PlanilhaComNumerosComoNumeros)
{
    const QString path = Caminho("r.xlsx");
    ExportXlsx(r.Prepared(), path);
    QProcess p;
    // The script reads the workbook apart from the code that wrote it and prints JSON, where a
    // cell has its value under "v" and its number format under "fmt".
    p.start("/usr/bin/python3", {qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/apoio/le_xlsx.py", path});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("rows").toArray();
    // One header, ten rows and the sum make 12; the test leaves room for more, such as a header
    // repeated for page 2.
    ASSERT_GE(rows.size(), 12);
    EXPECT_EQ(rows[0].toArray()[0].toObject()["v"].toString(), "Nome");
    EXPECT_EQ(rows[2].toArray()[0].toObject()["v"].toString(), "Beta, Gama");
    // The page shows 1.234,56, but the cell has to hold the plain number, with the report's mask
    // as its format.
    EXPECT_EQ(rows[2].toArray()[1].toObject()["v"].toString(), "1234.56");
    EXPECT_EQ(rows[2].toArray()[1].toObject()["fmt"].toString(), "#,##0.00");
}

TEST_F(Exportacao, XmlComPaginasBandasEObjetos)
{
    const QString path = Caminho("r.xml");
    ExportXml(r.Prepared(), path);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.toLocal8Bit().constData()));
    EXPECT_EQ(doc.select_nodes("/preparedreport/page").size(), 2u);
    const auto o = doc.select_node("//object[@name='dtNome' and text()='Alfa']").node();
    ASSERT_TRUE(o);
    EXPECT_STREQ(o.attribute("kind").value(), "DataText");
    EXPECT_DOUBLE_EQ(o.attribute("left").as_double(), 5);
    // The first detail row starts below 5 mm of margin and 6 of header.
    EXPECT_DOUBLE_EQ(o.attribute("top").as_double(), 11);
    EXPECT_STREQ(o.parent().attribute("kind").value(), "Detail");
    EXPECT_STREQ(o.attribute("font").value(), "Arial");
}

TEST_F(Exportacao, ImagensPorPagina)
{
    const QStringList duas = ExportImages(r.Prepared(), Caminho("pagina.png"), 96);
    // The first page keeps the name as given, and numbers start with the second.
    EXPECT_EQ(duas, (QStringList{Caminho("pagina.png"), Caminho("pagina_2.png")}));
    const QImage img(duas[1]);
    // 100 / 25.4 × 96 = 377.95 and 60 / 25.4 × 96 = 226.8, rounded to the nearest pixel.
    EXPECT_EQ(img.size(), QSize(378, 227));                   // 100 × 60 mm at 96 dpi
    EXPECT_EQ(ImageFileNames(Caminho("a.jpg"), 3), (QStringList{Caminho("a.jpg"), Caminho("a_2.jpg"), Caminho("a_3.jpg")}));
    PreparedReport uma;
    // A report of one page keeps the plain file name, whichever page it was copied from.
    uma.Pages.push_back(r.Prepared().Pages[1]);
    EXPECT_EQ(ExportImages(uma, Caminho("uma.jpg"), 96), QStringList{Caminho("uma.jpg")});
    EXPECT_FALSE(QImage(Caminho("uma.jpg")).isNull());
}

TEST_F(Exportacao, PastaSomenteLeituraDeixaOArquivoAntigo)
{
    const QString pasta = Caminho("fechada");
    QDir().mkpath(pasta);
    const QString alvo = pasta + "/r.csv";
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    // Only the folder loses its write permission; the file in it stays writable. The export is
    // still expected to fail, so it must not simply open and truncate the old file.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not hold root back, so as root the read-only folder would prove nothing
    // and other obstacles are used.
    if (QFileInfo(pasta).isWritable() || geteuid() == 0) {
        // root writes anyway: a missing folder shows the same path
        const QString faltando = Caminho("naoexiste/r.csv");
        // The unary plus turns each lambda into a function pointer. The three then share one type,
        // which the list in a range-for needs.
        for (auto exporta : {+[](const PreparedReport& p, const QString& a) { ExportCsv(p, a); },
                             +[](const PreparedReport& p, const QString& a) { ExportPdf(p, a); },
                             +[](const PreparedReport& p, const QString& a) { ExportXlsx(p, a); }}) {
            try {
                exporta(r.Prepared(), faltando);
                ADD_FAILURE();
            } catch (const EReportError& e) {
                // Only the beginning is compared, because the reason after the colon may vary with
                // the system.
                EXPECT_TRUE(e.Message().startsWith("Não foi possível gravar o arquivo " + faltando + ":")) << e.Message().toStdString();
            }
        }
        // an existing target that cannot be replaced: a folder in its place
        QDir().mkpath(Caminho("ocupado.csv/x"));
        // The folder is not empty, so no file can be moved over it; the next check shows that its
        // content survived.
        EXPECT_THROW(ExportCsv(r.Prepared(), Caminho("ocupado.csv")), EReportError);
        EXPECT_TRUE(QFileInfo(Caminho("ocupado.csv/x")).isDir());
    } else {
        EXPECT_THROW(ExportCsv(r.Prepared(), alvo), EReportError);
    }
    // Write permission has to come back, or the temporary folder could not delete the file inside.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Le(alvo), "antigo");
}

TEST_F(Exportacao, RelatorioPreparadoGuardadoEAbertoDeNovo)
{
    const QString arq = Caminho("r.mrp");
    r.Prepared().Save(arq);
    const PreparedReport aberto = PreparedReport::Open(arq);
    EXPECT_EQ(aberto.PageCount(), 2);
    EXPECT_EQ(aberto.Title, r.Title);
    ExportPdf(r.Prepared(), Caminho("original.pdf"));
    ExportPdf(aberto, Caminho("aberto.pdf"));
    EXPECT_EQ(apoio::Texto(Caminho("original.pdf")), apoio::Texto(Caminho("aberto.pdf")));
    const auto a = apoio::Palavras(Caminho("original.pdf")), b = apoio::Palavras(Caminho("aberto.pdf"));
    // Fatal, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(a.size(), b.size());
    // Horizontal and vertical shift together must stay below 0.1 mm, which leaves room for
    // rounding in the saved coordinates.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_LT((a[i].mm.topLeft() - b[i].mm.topLeft()).manhattanLength(), 0.1);
    {
        QFile f(Caminho("velho.qrp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("QRP old prepared report");
    }
    // A file of another format has to raise the report error, not open as an empty report.
    EXPECT_THROW(PreparedReport::Open(Caminho("velho.qrp")), EReportError);
}

TEST_F(Exportacao, PdfComTituloDoRelatorio)
{
    ExportPdf(r.Prepared(), Caminho("t.pdf"));
    EXPECT_TRUE(QString::fromUtf8(apoio::Roda("pdfinfo", {Caminho("t.pdf")})).contains("Relatório de Exportação"));
    apoio::GuardaPaginas(Caminho("t.pdf"), "exportacao");
}

// A page with a coloured band, a 1,000-pixel picture stretched into 20 × 20 mm and a text, written with each
// PDF switch off in turn and read back: fonts listed by pdffonts, the picture's pixels by pdfimages, the
// band's colour in the rendered page.
TEST_F(Exportacao, ChavesDoPdf)
{
    Report f("rlChaves");
    f.Page.SetCustom(100, 60);
    // With no margins, positions in the band are positions on the page, which the pixel checks
    // below rely on.
    f.Page.LeftMargin = f.Page.RightMargin = f.Page.TopMargin = f.Page.BottomMargin = 0;
    Band& b = f.AddBand(BandKind::Title, "bnFundo", 30);
    b.Color = QColor(0, 0, 255);
    b.AddLabel("lbTexto", 30, 2, "Texto do fundo", 60);
    QImage img(1000, 1000, QImage::Format_RGB32);
    img.fill(Qt::red);
    ReportObject& im = b.Add(ObjectKind::Image, "imFoto", 2, 2, 20, 20);
    im.Picture = img;
    f.Prepare();
    struct Caso { const char* nome; PdfOptions o; bool fontes; int pixels; bool azul; };
    // The expected columns show the order of the switches: fonts, full-size pictures, background.
    // "tela" turns off the second, and 20 mm at 96 dpi is 75.6, so the picture shrinks to 76
    // pixels.
    const Caso casos[] = {
        {"todas", {}, true, 1000, true},
        {"sem_fontes", {false, true, true}, false, 1000, true},
        {"tela", {true, false, true}, true, 76, true},
        {"sem_fundo", {true, true, false}, true, 1000, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pdf = Caminho(QString(c.nome) + ".pdf");
        ExportPdf(f.Prepared(), pdf, c.o);
        const QStringList fontes = QString::fromUtf8(apoio::Roda("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(fontes.size() > 2, c.fontes) << fontes.join('\n').toStdString();   // two heading lines
        const QStringList imagens = QString::fromUtf8(apoio::Roda("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(imagens.size(), 3);
        // pdfimages also prints two heading lines, so index 2 is the first picture, and its fourth
        // column is the width.
        EXPECT_EQ(imagens[2].simplified().split(' ').value(3).toInt(), c.pixels) << imagens[2].toStdString();
        apoio::Roda("pdftoppm", {"-png", "-r", "24", "-singlefile", pdf, Caminho(c.nome)});
        const QImage pagina(Caminho(QString(c.nome) + ".png"));
        ASSERT_FALSE(pagina.isNull());
        // At 24 dpi a pixel is about 1.06 mm, so row 20 lies inside the band of 30 mm. The middle
        // of the page is clear of the picture, which ends at 22 mm.
        EXPECT_EQ(QColor(pagina.pixel(pagina.width() / 2, 20)) == QColor(0, 0, 255), c.azul);   // 47 × 21 mm
        EXPECT_EQ(apoio::Texto(pdf).contains("Texto do fundo"), c.fontes);   // outlines are no text
    }
    // the outlines draw the same glyphs in the same place as the embedded font
    const auto escuros = [&](const char* nome) {
        apoio::Roda("pdftoppm", {"-png", "-r", "96", "-singlefile", Caminho(QString(nome) + ".pdf"), Caminho(nome)});
        const QImage p = QImage(Caminho(QString(nome) + ".png")).copy(QRect(110, 0, 260, 40));
        int n = 0, x0 = 9999, x1 = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (qGray(p.pixel(x, y)) < 128) {
                    ++n;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
        return std::tuple(n, x0, x1);
    };
    // Both files measured are without background, since the blue of the band has a grey level
    // under 128 and would count as text.
    const auto [n1, a1, b1] = escuros("sem_fundo");
    // Guards against comparing two blank crops, which would agree with each other.
    EXPECT_GT(n1, 100);
    ExportPdf(f.Prepared(), Caminho("contorno.pdf"), {false, true, false});
    const auto [n2, a2, b2] = escuros("contorno");
    // Edges are smoothed differently for fonts and outlines, so the count may differ by a tenth
    // and each edge by one pixel.
    EXPECT_NEAR(n2, n1, n1 / 10);
    EXPECT_NEAR(a2, a1, 1);
    EXPECT_NEAR(b2, b1, 1);
}

} // namespace
