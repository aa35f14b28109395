// Bar codes drawn by zint as rectangles in mm, read back from the PDF rendered at 300 dpi with zbarimg.
#include "ApoioRelatorio.h"
#include "platform/report/Barcode.h"
#include "platform/report/Trace.h"
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>

using namespace report;

namespace {

class Barras : public apoio::RelatorioTeste {};

TEST_F(Barras, CodigosDeBarrasLidosDoPdf)
{
    // A null lido marks the value that must not become a symbol: its last character is a letter,
    // and EAN-13 takes digits only.
    const struct { const char* nome; BarcodeKind tipo; const char* valor; const char* lido; } casos[] = {
        {"bcCode128", BarcodeKind::Code128, "0012300001", "CODE-128:0012300001"},
        {"bcEan13", BarcodeKind::Ean13, "7891234567895", "EAN-13:7891234567895"},
        {"bcEan13Invalido", BarcodeKind::Ean13, "789123456789X", nullptr},
    };
    QStringList traco;
    // The handler captures the local traco by reference, so the previous one has to be put back
    // before this test ends. It is set before Pdf, which prepares and exports the report.
    const auto antes = SetTraceHandler([&](const QString& l) { traco << l; });
    Report r("rlBarras");
    Band& b = r.AddBand(BandKind::Title, "bnT", 150);
    double y = 0;
    for (const auto& c : casos) {
        ReportObject& o = b.Add(ObjectKind::Barcode, c.nome, 20, y, 70, 25);
        o.Symbology = c.tipo;
        o.Text = c.valor;
        // Steps of 45 mm leave 20 mm of white between symbols 25 mm high; the last ends at 115 mm,
        // inside the band of 150.
        y += 45;
    }
    const QString pdf = Pdf(r, "barras");
    SetTraceHandler(antes);
    const QString png = Caminho("barras");
    // With -singlefile pdftoppm adds no page number, so the picture is exactly barras.png.
    apoio::Roda("pdftoppm", {"-png", "-r", "300", "-singlefile", pdf, png});
    QProcess z;
    z.start("zbarimg", {"-q", png + ".png"});
    ASSERT_TRUE(z.waitForFinished(60000));
    const QString lidos = QString::fromUtf8(z.readAllStandardOutput());
    for (const auto& c : casos)
        if (c.lido) {
            EXPECT_TRUE(lidos.contains(c.lido)) << c.nome << "\n" << lidos.toStdString();
        }
    // One line per symbol read: a third line would mean that the invalid value was drawn as bars.
    EXPECT_EQ(lidos.trimmed().split('\n').size(), 2) << lidos.toStdString();
    // the invalid one prints its text alone, and says why once
    const QString texto = apoio::Texto(pdf);
    EXPECT_TRUE(texto.contains("789123456789X"));
    EXPECT_EQ(traco.filter("bcEan13Invalido").size(), 1) << traco.join('\n').toStdString();
    int barras = 0;
    // The comparison adds 1 for a bars item and 0 for another type.
    for (const auto& it : r.Prepared().Pages[0].items) barras += it.type == PageItem::Type::Bars;
    EXPECT_EQ(barras, 2);
}

TEST(CodigoDeBarras, ValoresQueOSimboloNaoCodifica)
{
    for (const char* v : {"", "ABC", "12345"}) {
        const BarcodeShape s = EncodeBarcode(BarcodeKind::Ean13, v, 40, 20);
        EXPECT_TRUE(s.bars.isEmpty()) << v;
        EXPECT_FALSE(s.error.isEmpty()) << v;
    }
    const BarcodeShape qr = EncodeBarcode(BarcodeKind::QrCode, "https://exemplo", 30, 20);
    ASSERT_FALSE(qr.bars.isEmpty());
    double right = 0, bottom = 0;
    // The far edges of the bars give the size of the symbol: in a box of 30 × 20 mm the square can
    // reach 20 mm at most.
    for (const QRectF& b : qr.bars) { right = std::max(right, b.right()); bottom = std::max(bottom, b.bottom()); }
    EXPECT_NEAR(right, bottom, 0.01);                    // square, fitted to the smaller side
    EXPECT_LE(bottom, 20.01);
    // "123" takes about 68 modules in Code 128, so at 0.3 mm it is some 20 mm wide in a box of 80.
    const BarcodeShape fino = EncodeBarcode(BarcodeKind::Code128, "123", 80, 10, 0.3);
    double largura = 0;
    for (const QRectF& b : fino.bars) largura = std::max(largura, b.right());
    EXPECT_LT(largura, 80);                              // a module of 0.3 mm, not stretched to the width
}

} // namespace
