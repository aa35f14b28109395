// The picture window and the JPEG routines, on generated pictures.
#include "support/ApoioBusca.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBImage.h"
#include "platform/ui/ScriptedInteraction.h"
#include "prompts/uFoto.h"
#include <QBuffer>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <QByteArray>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <utility>
#include <tuple>
#include <exception>
#include <cmath>

namespace {

// Each channel follows a different slope and wraps at 256, so neighbouring pixels differ and a
// shifted or swapped pixel shows up. Pixel (7, 5), for example, is red 280 % 256 = 24, green 300 %
// 256 = 44 and blue 84.
QImage Gradiente(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor((x * 40) % 256, (y * 60) % 256, (x + y) * 7 % 256));
    return img;
}

QString SalvaJPEG(const QString& caminho, const QImage& img)
{
    // The path is returned so that saving can be nested in another call. JPEG loses detail even at
    // 95, so the file does not decode to exactly the picture given.
    EXPECT_TRUE(img.save(caminho, "JPEG", 95));
    return caminho;
}

QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened gives an empty array, the same as a file with no bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares channel by channel with some slack, because JPEG compression shifts colours slightly,
// above all near sharp edges.
bool Perto(const QColor& a, const QColor& b, int tolerancia = 24)
{
    return std::abs(a.red() - b.red()) <= tolerancia && std::abs(a.green() - b.green()) <= tolerancia &&
           std::abs(a.blue() - b.blue()) <= tolerancia;
}

TEST(FotoJPEG, SmoothResizeCopiaMisturaEConserva)
{
    const QImage origem = Gradiente(7, 5);
    QImage mesmo(7, 5, QImage::Format_RGB888);
    // With equal sizes each target pixel falls exactly on a source pixel, so the result must be an
    // identical copy without any blending.
    SmoothResize(origem, mesmo);
    EXPECT_EQ(mesmo, origem.convertToFormat(QImage::Format_RGB888));

    // one row: both rows of the blend are that row, so every target row is the same
    QImage linha = Gradiente(9, 1), alta(4, 6, QImage::Format_RGB888);
    SmoothResize(linha, alta);
    for (int y = 1; y < alta.height(); ++y)
        for (int x = 0; x < alta.width(); ++x)
            EXPECT_EQ(alta.pixelColor(x, y), alta.pixelColor(x, 0));
    EXPECT_EQ(alta.pixelColor(0, 0), linha.pixelColor(0, 0));

    // In a single-colour picture any blend must return that colour exactly. Weights that do not
    // add up to the whole would darken or tint it. The sizes cover shrinking, enlarging and a
    // change of height alone.
    for (const QColor cor : {QColor(255, 255, 255), QColor(0, 0, 0), QColor(12, 200, 77)}) {
        QImage uniforme(13, 11, QImage::Format_RGB888);
        uniforme.fill(cor);
        for (const QSize s : {QSize(3, 2), QSize(40, 31), QSize(13, 30)}) {
            QImage d(s, QImage::Format_RGB888);
            SmoothResize(uniforme, d);
            for (int y = 0; y < d.height(); ++y)
                for (int x = 0; x < d.width(); ++x)
                    ASSERT_EQ(d.pixelColor(x, y), cor) << s.width() << "x" << s.height();
        }
    }
    EXPECT_EQ(MulDiv(3, 5, 2), 8) << "7.5 to the nearest, away from zero";
    EXPECT_EQ(MulDiv(-3, 5, 2), -8);
    // 2.5 must give 3; rounding halves to the nearest even number would give 2.
    EXPECT_EQ(MulDiv(10, 1, 4), 3);
}

TEST(FotoJPEG, ResizeImageQualidadeEAltura)
{
    QTemporaryDir pasta;
    // Of the three widths, 20 is expected at quality 40, and 50 and 300 at quality 100. The
    // heights follow from 120 x 90: 37.5 rounds to 38, then 225 and 15.
    for (const auto& [largura, qualidade] : {std::pair{50, 100}, std::pair{300, 100}, std::pair{20, 40}}) {
        const QString arq = SalvaJPEG(pasta.filePath(QString("f%1.jpg").arg(largura)), Gradiente(120, 90));
        ResizeImage(arq, largura);
        // The resize replaces the file in place, and its $$$ companion must not stay behind.
        EXPECT_FALSE(QFile::exists(pasta.filePath(QString("f%1.$$$").arg(largura))));
        QImage lida(arq);
        ASSERT_EQ(lida.width(), largura);
        EXPECT_EQ(lida.height(), MulDiv(largura, 90, 120));
        // the same picture saved at the expected quality gives the same bytes
        QImage esperado(largura, MulDiv(largura, 90, 120), QImage::Format_RGB888);
        QImage origem;
        // The expected picture starts from the decoded JPEG and not from Gradiente directly.
        // ResizeImage also reads the lossy file, and the byte comparison below needs the same
        // starting pixels.
        ASSERT_TRUE(origem.loadFromData(Bytes(SalvaJPEG(pasta.filePath("ref.jpg"), Gradiente(120, 90))), "JPEG"));
        SmoothResize(origem, esperado);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        esperado.save(&b, "JPEG", qualidade);
        EXPECT_EQ(Bytes(arq), b.data()) << "width " << largura;
    }
    // a save that fails puts the original back
    const QString arq = SalvaJPEG(pasta.filePath("g.jpg"), Gradiente(30, 20));
    const QByteArray antes = Bytes(arq);
    // Width 0 makes the resize fail. The file must then hold its earlier bytes again, and the
    // companion file must be gone.
    EXPECT_ANY_THROW(ResizeImage(arq, 0));
    EXPECT_EQ(Bytes(arq), antes);
    EXPECT_FALSE(QFile::exists(pasta.filePath("g.$$$")));
}

TEST(FotoJPEG, MiniaturasECarga)
{
    QTemporaryDir pasta;
    QImage retrato(40, 80, QImage::Format_RGB888);
    retrato.fill(QColor(0, 0, 255));
    const QString arq = SalvaJPEG(pasta.filePath("r.jpg"), retrato);
    MakeThumbnail(arq, pasta.filePath("t.jpg"), 100, 50, QColor(255, 255, 0));
    const QImage t(pasta.filePath("t.jpg"));
    ASSERT_EQ(t.size(), QSize(100, 50));
    // drawn 25 wide from 37: two bands of the background around the picture
    EXPECT_TRUE(Perto(t.pixelColor(5, 25), QColor(255, 255, 0)));
    EXPECT_TRUE(Perto(t.pixelColor(94, 25), QColor(255, 255, 0)));
    // The picture covers columns 37 to 61, so column 49 lies inside it, while 5 and 94 above fall
    // in the left and right bands.
    EXPECT_TRUE(Perto(t.pixelColor(49, 25), QColor(0, 0, 255)));
    EXPECT_TRUE(Perto(t.pixelColor(49, 2), QColor(0, 0, 255))) << "full height";

    QBuffer de, para;
    // Both buffers are empty and unopened, yet the expected error is about the size: the
    // dimensions have to be checked before either stream is used.
    for (const auto& [w, h, texto] : {std::tuple{0, 10, "Invalid Width"}, std::tuple{10, -1, "Invalid Height"}}) {
        try {
            CreateThumbnail(de, para, w, h, Qt::white);
            ADD_FAILURE() << "no error for " << w << "x" << h;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), texto);
        }
    }

    CompactaImagem(arq, pasta.filePath("c.jpg"));
    // A 40 x 80 portrait gives a 53 x 40 result, so the output size does not follow the
    // proportions of the source.
    EXPECT_EQ(QImage(pasta.filePath("c.jpg")).size(), QSize(53, 40));

    QImage intocada(3, 3, QImage::Format_RGB888);
    intocada.fill(Qt::red);
    // An empty file name returns false and must leave the caller's picture as it was, which the
    // red pixel confirms.
    EXPECT_FALSE(LoadJPEGPictureFile(intocada, pasta.path(), ""));
    EXPECT_EQ(intocada.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(LoadJPEGPictureFile(intocada, pasta.path(), "r.jpg"));
    EXPECT_EQ(intocada.size(), QSize(40, 80));
    // Neither nova nor sub exists yet, so saving has to create the whole path.
    EXPECT_TRUE(SaveJPEGPictureFile(retrato, pasta.filePath("nova/sub"), "s.jpg", 500));
    EXPECT_TRUE(QFile::exists(pasta.filePath("nova/sub/s.jpg")));
}

TEST(FotoJPEG, ZonasDoMouse)
{
    // The border is 6 pixels deep. In 100 x 80, x below 6 is left and from 94 on right; y below 6
    // is top and from 74 on bottom. Zones 0 to 7 run row by row from the top left corner to the
    // bottom right, and 8 is the inside or a point outside, such as x = 100.
    struct Caso { int x, y, zona; };
    // a 100 x 80 picture
    for (const Caso c : {Caso{0, 0, 0}, Caso{5, 5, 0}, Caso{6, 0, 1}, Caso{93, 5, 1}, Caso{94, 0, 2}, Caso{99, 5, 2},
                         Caso{0, 6, 3}, Caso{99, 40, 4}, Caso{3, 74, 5}, Caso{50, 79, 6}, Caso{94, 74, 7},
                         Caso{50, 40, 8}, Caso{100, 40, 8}})
        EXPECT_EQ(ZonaMouseFoto(c.x, c.y, 100, 80), c.zona) << c.x << "," << c.y;
    EXPECT_EQ(CursorZonaFoto(7), Qt::SizeFDiagCursor);
    EXPECT_EQ(CursorZonaFoto(1), Qt::SizeVerCursor);
    EXPECT_EQ(CursorZonaFoto(8), Qt::ArrowCursor);
}

// ---------------------------------------------------------------- the window

class JanelaFoto : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        // The base goes first, because the folder, dm and its connection used below are expected
        // from it.
        teste::SessaoBusca::SetUp();
        sCaminhoSistema = Pasta();
        // A position file left by an earlier window would change the opening size, so it is
        // removed before each test.
        QFile::remove(ArquivoPosicaoFoto());
        foto = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quFoto");
        foto->SetSQLText("select * from AUGC70FT where FTCODIGO = :ftCodigo and FTID = :ftId and FTSEQUENCIA = :ftSequencia");
        const QStringList campos{"FTCODIGO", "FTID", "FTSEQUENCIA", "FTFOTO", "FTTIPO", "FTCAMINHO"};
        // Column names and parameters come from the same list, so they stay in the same order. A
        // column added to campos enters the insert but not the update below.
        atualiza.InsertSQL = {"insert into AUGC70FT (" + campos.join(", ") + ") values (:" + campos.join(", :") + ")"};
        atualiza.ModifySQL = {"update AUGC70FT set FTFOTO = :FTFOTO, FTTIPO = :FTTIPO, FTCAMINHO = :FTCAMINHO where "
                              "FTCODIGO = :OLD_FTCODIGO and FTID = :OLD_FTID and FTSEQUENCIA = :OLD_FTSEQUENCIA"};
        // The query refers to an object owned by the fixture. TearDown resets foto explicitly, as
        // members are destroyed in reverse order and atualiza would otherwise go first.
        foto->UpdateObject = &atualiza;
        imagem = SalvaJPEG(Pasta() + "logo.jpg", Gradiente(30, 20));
    }
    void TearDown() override
    {
        // Windows closed with deleteLater are destroyed here, while the query and the session they
        // may refer to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        foto.reset();
        teste::SessaoBusca::TearDown();
    }
    std::unique_ptr<db::Query> foto;
    db::UpdateSQL atualiza;
    QString imagem;
};

TEST_F(JanelaFoto, SimGuardaCaminhoOuBytesConformePRFOTOGRAVA)
{
    for (const QString grava : {"N", "S"}) {
        Parametro("PRFOTOGRAVA", grava);
        ui::ScriptedInteraction tela;
        tela.AnswerQuestion("Sim", "Deseja Carregar Imagem?").AnswerOpenFile(imagem);
        teste::Roteiro r;
        bool painel = false;
        r.Depois([&](QWidget* j) {
            auto* f = static_cast<TfmFoto*>(j);
            EXPECT_EQ(j->windowTitle(), "Imagem do Produto");
            painel = f->paBase->isVisible();
            f->imImagemDblClick();
            f->Close();
        });
        // The keys PN and PS have no row yet, so both rounds also go through the appending of a
        // missing record.
        dm->InserirImagem("ftFoto", "P" + grava, "P", 0, *foto, "Imagem do Produto");
        // The checks inside the step count only if the window opened; a step still pending would
        // mean they were skipped.
        EXPECT_EQ(r.Pendentes(), 0);
        EXPECT_EQ(painel, grava == "N") << "the option panel only when pictures stay in files";
        EXPECT_FALSE(foto->Active()) << "saved and closed";
        const QStringList linha = Linhas("select FTTIPO, FTCAMINHO, case when FTFOTO is null then 'sem' else 'com' end "
                                         "from AUGC70FT where FTCODIGO = 'P" + grava + "' and FTID = 'P'");
        ASSERT_EQ(linha.size(), 1) << "the row appended when missing";
        // With N the row keeps the path and a null picture; with S it keeps the bytes and an empty
        // path. The type is .jpg in both.
        EXPECT_EQ(linha[0], grava == "N" ? ".jpg|" + imagem + "|sem" : QString(".jpg||com"));
    }
}

TEST_F(JanelaFoto, ApagarLimpaEChaveVaziaNaoAbre)
{
    Parametro("PRFOTOGRAVA", "S");
    // The row starts with type .bmp, so the .jpg found at the end shows that loading replaced the
    // type.
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTTIPO) values ('C1', 'C', 0, '.bmp')");
    {
        ui::ScriptedInteraction tela;
        // Answers are given in the order of the two double clicks: the first loads the picture,
        // the second clears it.
        tela.AnswerQuestion("Sim").AnswerOpenFile(imagem).AnswerQuestion("Apagar");
        teste::Roteiro r;
        r.Depois([&](QWidget* j) {
            auto* f = static_cast<TfmFoto*>(j);
            f->imImagemDblClick();
            EXPECT_FALSE(f->dbimImagem->Picture().isNull()) << "the picture shows once loaded";
            f->imImagemDblClick();
            EXPECT_TRUE(f->dbimImagem->Picture().isNull());
            f->Close();
        });
        dm->InserirImagem("ftFoto", "C1", "C", 0, *foto, "");
    }
    // Clearing removes the picture bytes but leaves the type of the last loaded file in the row.
    EXPECT_EQ(Linhas("select coalesce(FTTIPO, ''), case when FTFOTO is null then 'sem' else 'com' end from AUGC70FT "
                     "where FTCODIGO = 'C1'"),
              QStringList{".jpg|sem"});
    teste::Roteiro nada;
    // A key made of blanks counts as empty, so no window may open.
    dm->InserirImagem("ftFoto", "  ", "C", 0, *foto, "");
    EXPECT_TRUE(nada.Vistos().isEmpty());
}

TEST_F(JanelaFoto, ArquivoSemDuploCliqueEPosicaoGuardada)
{
    Parametro("PRFOTOGRAVA", "N");
    {
        ui::ScriptedInteraction tela;   // a question would fail: none is scripted
        teste::Roteiro r;
        r.Depois([&](QWidget* j) {
            auto* f = static_cast<TfmFoto*>(j);
            EXPECT_TRUE(f->imCaminho->isVisible());
            EXPECT_FALSE(f->dbimImagem->isVisible());
            EXPECT_EQ(f->ImagemCaminho().size(), QSize(30, 20));
            QTest::mouseDClick(f->imCaminho, Qt::LeftButton);
            // Size and check box are changed before Close, because the values are expected in the
            // position file once the window has closed.
            f->SetClientSize(400, 300);
            f->ckCentral->setChecked(true);
            f->Close();
        });
        MostrarImagemArquivo(imagem);
        EXPECT_TRUE(tela.History().isEmpty());
    }
    QFile f(ArquivoPosicaoFoto());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is an ini section with CRLF line ends, names padded to 18 characters, and true
    // written as -1. Seven lines are the header and six values.
    const QStringList linhas = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    f.close();
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0], "[Window Position]");
    EXPECT_EQ(linhas[1], "ClientHeight      =300");
    EXPECT_EQ(linhas[2], "ClientWidth       =400");
    EXPECT_EQ(linhas[5], "Strech            =0");
    EXPECT_EQ(linhas[6], "Center            =-1");

    // Opens the window anew and reads its state while it is still open. Closing it may rewrite the
    // position file, so the bad file below is written after the first measurement.
    const auto abreEMede = [&] {
        QSize tamanho;
        bool centro = false;
        teste::Roteiro r;
        r.Depois([&](QWidget* j) {
            auto* fm = static_cast<TfmFoto*>(j);
            tamanho = fm->size();
            centro = fm->ckCentral->isChecked();
            fm->Close();
        });
        MostrarImagemArquivo(imagem);
        return std::pair{tamanho, centro};
    };
    EXPECT_EQ(abreEMede(), std::pair(QSize(400, 300), true)) << "applied again";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Window Position]\r\nClientHeight      =alto\r\nClientWidth       =400\r\nTop               =0\r\n"
            "Left              =0\r\nStrech            =0\r\nCenter            =-1\r\n");
    f.close();
    // One value that is not a number discards the whole file: the valid width of 400 and the
    // Center flag are dropped too, and the default size returns.
    EXPECT_EQ(abreEMede(), std::pair(QSize(515, 342), false)) << "a file with words is ignored";

    {
        ui::ScriptedInteraction tela;
        MostrarImagemArquivo(Pasta() + "nao_existe.jpg");
        EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Imagem não encontrada"));
        // A null query is answered with a message as well, which makes two in all.
        MostrarImagemCampo(nullptr, "FTFOTO");
        EXPECT_EQ(tela.MessageTexts().size(), 2);
    }
}

TEST_F(JanelaFoto, ArrastoNaZona7AlargaEAumenta)
{
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* f = static_cast<TfmFoto*>(j);
        f->ckAjustarImagem->setChecked(true);
        const QRect antes = f->imCaminho->geometry();
        // Three pixels inside the bottom right corner lies within the 6-pixel border, so the point
        // falls in zone 7.
        const QPoint canto = f->imCaminho->mapToGlobal(QPoint(antes.width() - 3, antes.height() - 3));
        // The move without a button comes first because it sets the current zone, and the drag
        // that follows depends on it.
        f->MouseMove(canto, Qt::NoButton);
        EXPECT_EQ(CURSOR_ATUAL, 7);
        f->MouseDown(canto);
        f->MouseMove(canto + QPoint(40, 60), Qt::LeftButton);
        f->MouseUp();
        const QRect depois = f->imCaminho->geometry();
        EXPECT_GT(depois.width(), antes.width());
        EXPECT_GT(depois.height(), antes.height());
        // Dragging this corner must leave the opposite one in place. The growth is checked only as
        // an increase, not as an exact 40 by 60.
        EXPECT_EQ(depois.topLeft(), antes.topLeft());
        f->Close();
    });
    MostrarImagemArquivo(imagem);
    EXPECT_EQ(r.Pendentes(), 0);
}

} // namespace
