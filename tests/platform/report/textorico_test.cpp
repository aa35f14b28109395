// Rich text in RTF: converted through LibreOffice Writer (bold, line breaks and accents kept, in the HTML and in
// the PDF of a report), and shown without its formatting, never as an empty box, when the office cannot run.
#include "ApoioRelatorio.h"
#include "platform/db/Field.h"
#include "platform/report/RichText.h"
#include "platform/report/Trace.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QFont>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

using namespace report;

namespace {

// "Atenção" written as the RTF of a word processor writes it (Windows-1252 bytes), a bold word and a line break
const char* const rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                        "\\f0\\fs20 Aten\\'e7\\'e3o: um {\\b negrito} aqui\\line segunda linha\\par}";

class TextoRico : public apoio::RelatorioTeste {};

TEST_F(TextoRico, ConvertidoPeloWriterGuardaNegritoQuebraEAcentos)
{
    const QString html = ConvertRtfToHtml(rtf);
    ASSERT_FALSE(html.isEmpty()) << "LibreOffice Writer (libreoffice-writer-nogui, scripts/setup) converts RTF";
    QTextDocument doc;
    doc.setHtml(html);
    const QString texto = doc.toPlainText();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Atenção: um negrito aqui"))) << texto.toStdString();
    const int negrito = int(texto.indexOf("negrito")), um = int(texto.indexOf(" um "));
    QTextCursor c(&doc);
    c.setPosition(negrito + 2);
    EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(um + 2);
    EXPECT_LT(c.charFormat().fontWeight(), QFont::Bold);
    // the line break keeps "segunda linha" off the first line
    const QString primeira = texto.section(QRegularExpression("[\n\u2028]"), 0, 0);
    EXPECT_FALSE(primeira.contains("segunda")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("segunda linha"));
    EXPECT_EQ(ConvertRtfToHtml(rtf), html) << "one conversion per distinct text";
}

TEST_F(TextoRico, RelatorioMostraONegritoNoPdf)
{
    auto t = apoio::Tabela("quObs", {"TEXTO:S"}, {{QString::fromLatin1(rtf)}});
    Report r("rlTextoRico");
    r.Page.LeftMargin = r.Page.TopMargin = 10;
    Band& d = r.AddBand(BandKind::Detail, "bnDet", 20);
    d.DataSet = t.get();
    ReportObject& campo = d.Add(ObjectKind::RichText, "rtObs", 0, 0, 150, 15);
    campo.DataField = "TEXTO";
    const QString pdf = Pdf(r, "textorico");
    const QString texto = apoio::Texto(pdf);
    EXPECT_TRUE(texto.contains("negrito")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Atenção"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains("fonttbl")) << "the RTF is drawn, not printed";
    const QString fontes = QString::fromUtf8(apoio::Roda("pdffonts", {pdf}));
    EXPECT_TRUE(fontes.contains("Bold", Qt::CaseInsensitive)) << fontes.toStdString();
}

TEST_F(TextoRico, SemOfficeMostraOTextoSemFormatacao)
{
    QStringList traco;
    const auto antes = SetTraceHandler([&](const QString& l) { traco << l; });
    const QByteArray caminho = qgetenv("PATH");
    qputenv("PATH", "/nao/existe");
    // a text of its own, so that no earlier conversion answers from the cache
    const QString semOffice = QString::fromLatin1(rtf).replace("aqui", "sem office");
    const QString html = RichTextToHtml(semOffice, RichFormat::Rtf, {});
    qputenv("PATH", caminho);
    SetTraceHandler(antes);
    QTextDocument doc;
    doc.setHtml(html);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Atenção: um negrito sem office\nsegunda linha"));
    EXPECT_EQ(traco.filter(QString::fromUtf8("Texto RTF não convertido")).size(), 1) << traco.join("\n").toStdString();
}

TEST(TextoRicoSemFormatacao, PalavrasEQuebrasSemAsTabelas)
{
    struct Caso { const char* rtf; const char* texto; };
    const Caso casos[] = {
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator Msftedit;}\\pard a\\par b\\tab c\\par}", "a\nb\tc"},
        {"{\\rtf1 chaves \\{ e \\} e barra \\\\ aqui}", "chaves { e } e barra \\ aqui"},
        {"{\\rtf1\\uc1 Unicode \\u8364? e \\u-3913? fim}", "Unicode \u20ac e \uf0b7 fim"},
        {"{\\rtf1{\\info{\\title T\\'edtulo}}corpo\\'e9}", "corpo\u00e9"},
        {"{\\rtf1 a{\\b1 b}\\b0 c\\line d}", "abc\nd"},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RtfToPlainText(QString::fromUtf8(c.rtf)), QString::fromUtf8(c.texto)) << c.rtf;
}

} // namespace
