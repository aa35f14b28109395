// The filterable list on the screen (its size from the longest text, the filter by a fragment in any case) and
// the picture routines (the fixed-point resize, a landscape thumbnail), worked out by hand.
#include "support/ApoioBusca.h"
#include "prompts/uAutorizacao.h"
#include "prompts/uFoto.h"
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

using teste::Filho;
using teste::Roteiro;

TEST(ConferenciaFiltraLista, FiltroPorTrechoEmQualquerCaixaELarguraMinima)
{
    // Texts of at most 6 characters: 7 * 6 = 42 < 292, so the window is 292 x 405.
    QSize tamanho;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        tamanho = d->size();
        auto* filtro = Filho<QLineEdit>(d, "EdFiltro");
        teste::Digita(filtro, "RRO");
        teste::Tecla(filtro, Qt::Key_Return);
        Filho<QPushButton>(d, "BtOK")->click();
    });
    QString escolhido;
    // "ferro" contains RRO in another case; "Barro" too; the first match after filtering is "ferro".
    EXPECT_TRUE(SelecionaFitraLista("Lista", "Campos", {"aço", "ferro", "Barro"}, escolhido));
    EXPECT_EQ(escolhido, "ferro");
    EXPECT_EQ(tamanho, QSize(292, 405));
}

TEST(ConferenciaFiltraLista, LarguraDeSeteVezesOTextoMaisLongo)
{
    // The longest text has 50 characters: 7 * 50 = 350 wide, 405 high.
    QSize tamanho;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        tamanho = d->size();
        Filho<QPushButton>(d, "BtOK")->click();
    });
    QString escolhido;
    EXPECT_TRUE(SelecionaFitraLista("Lista", "Campos", {"curto", QString(50, 'x')}, escolhido));
    EXPECT_EQ(escolhido, "curto");
    EXPECT_EQ(tamanho, QSize(350, 405));
}

// ---------------------------------------------------------------- the picture routines
TEST(ConferenciaJPEG, SmoothResizeEmPontoFixo)
{
    // 2 x 1 (0, 255) to 3 x 1: step MulDiv(1, 65536, 3) = 21845; one source row, so lower = upper with
    // b = 1 and a = 65536.
    //   x0: f 0 -> 0;
    //   x1: f 21845, w2 21845, w1 43691, w4 MulDiv(21845, 1, 65536) = 0, w3 1: 255 * 21845 >> 16 = 84;
    //   x2: f 43690, w2 43690, w1 21846, w4 1, w3 0: (255 * 43690 + 255) >> 16 = 11141205 >> 16 = 170.
    QImage linha(2, 1, QImage::Format_RGB888);
    linha.setPixelColor(0, 0, QColor(0, 0, 0));
    linha.setPixelColor(1, 0, QColor(255, 255, 255));
    QImage larga(3, 1, QImage::Format_RGB888);
    SmoothResize(linha, larga);
    ASSERT_EQ(larga.size(), QSize(3, 1));
    EXPECT_EQ(larga.pixelColor(0, 0).red(), 0);
    EXPECT_EQ(larga.pixelColor(1, 0).red(), 84);
    EXPECT_EQ(larga.pixelColor(2, 0).red(), 170);
    EXPECT_EQ(larga.pixelColor(2, 0).blue(), 170);
    // 1 x 2 (top 0, bottom 255) to 1 x 3: vertical step 21845, the pixel to the right is itself.
    //   y0: b 1 -> 255 >> 16 = 0; y1: b 21846 -> 255 * 21846 >> 16 = 5570730 >> 16 = 85;
    //   y2: b 43691 -> 255 * 43691 >> 16 = 11141205 >> 16 = 170.
    QImage coluna(1, 2, QImage::Format_RGB888);
    coluna.setPixelColor(0, 0, QColor(0, 0, 0));
    coluna.setPixelColor(0, 1, QColor(255, 255, 255));
    QImage alta(1, 3, QImage::Format_RGB888);
    SmoothResize(coluna, alta);
    EXPECT_EQ(alta.pixelColor(0, 0).green(), 0);
    EXPECT_EQ(alta.pixelColor(0, 1).green(), 85);
    EXPECT_EQ(alta.pixelColor(0, 2).green(), 170);
}

TEST(ConferenciaJPEG, MiniaturaCentradaEntreFaixasDoFundo)
{
    // 90 x 30 (ratio 3) in 40 x 40: drawn 40 x round(13.33) = 13, top (40 - 13) div 2 = 13: rows 13 to 25
    // hold the picture, the rest the background. 30 x 90 (ratio 1/3): drawn round(13.33) = 13 x 40, left 13.
    auto jpeg = [](int w, int h) {
        QImage i(w, h, QImage::Format_RGB888);
        i.fill(QColor(0, 0, 255));
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "JPG", 100);
        return bytes;
    };
    auto miniatura = [](QByteArray origem) {
        QBuffer o(&origem), d;
        o.open(QIODevice::ReadOnly);
        d.open(QIODevice::WriteOnly);
        CreateThumbnail(o, d, 40, 40, QColor(255, 0, 0));
        return QImage::fromData(d.data());
    };
    auto vermelho = [](const QColor& c) { return c.red() > 200 && c.blue() < 60; };
    auto azul = [](const QColor& c) { return c.blue() > 200 && c.red() < 60; };
    const QImage deitada = miniatura(jpeg(90, 30));
    ASSERT_EQ(deitada.size(), QSize(40, 40));
    EXPECT_TRUE(vermelho(deitada.pixelColor(20, 5)));
    EXPECT_TRUE(azul(deitada.pixelColor(20, 19)));
    EXPECT_TRUE(vermelho(deitada.pixelColor(20, 34)));
    EXPECT_TRUE(azul(deitada.pixelColor(2, 19))) << "the full width";
    const QImage empe = miniatura(jpeg(30, 90));
    EXPECT_TRUE(vermelho(empe.pixelColor(5, 20)));
    EXPECT_TRUE(azul(empe.pixelColor(19, 20)));
    EXPECT_TRUE(vermelho(empe.pixelColor(34, 20)));
    EXPECT_TRUE(azul(empe.pixelColor(19, 2))) << "the full height";
}

} // namespace
