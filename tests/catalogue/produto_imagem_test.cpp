// The product's pictures: kept by path with the small copy beside the file by extension, or in the row;
// the sequence after the highest, the reuse of a row without path, and the outside thumbnail program that
// is missing.
#include "BancoCatalogo.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBNavigator.h"
#include "shared/uGlobal.h"
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A 1 x 1 GIF.
const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

// Fixture for the picture tests: SetUp leaves one product, company parameters that keep pictures
// by path, and four files on disk. Rows then reach AUGC70FT either through the window, with
// Adiciona, or straight by SQL, with Foto, and Linhas reads them back from the database.
class ImagemProduto : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Produto("00000000001", "BROCA", "UNIDADE_MEDIDA", "'PC'");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a fixture that is half set up.
        if (HasFatalFailure())
            return;
        // 'N' keeps the picture's path in the row, where 'S' would keep its bytes. 'I' makes the
        // pictures page visible, which the tests need to use its controls.
        Empresa("PRFOTOGRAVA = 'N', PRPRECOINT = 'I'");
        QImage foto(200, 100, QImage::Format_RGB32);
        foto.fill(Qt::darkCyan);
        ASSERT_TRUE(foto.save(Pasta() + "foto.jpg", "JPG", 95));
        ASSERT_TRUE(foto.save(Pasta() + "logo.png", "PNG"));
        // The upper-case extension differs from foto.jpg in case alone, so a missing small copy
        // can be put down to how the extension is compared.
        ASSERT_TRUE(foto.save(Pasta() + "marca.JPG", "JPG"));
        QFile g(Pasta() + "anim.gif");
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(gif);
        // Closing writes out the buffered bytes, so the file is complete on disk before the window
        // reads it.
        g.close();
    }

public:
    db::Query& Fotos() { return dmParceiros->quFoto; }
    // The order matters: the window first, then its product, then that product's pictures under
    // the id 'P', the same FTID that Foto writes and Linhas reads.
    void Abre1()
    {
        Abre();
        P().CarregarProduto("00000000001");
        CarregaImagemProduto(Fotos(), "00000000001", "P");
    }
    // A picture added as the navigator's "Inserir" does it.
    void Adiciona(const QString& arquivo, const QString& tamanho = "Média")
    {
        // Both answers are queued before the click because the file choice and the size question
        // come up while Click is still running.
        tela->AnswerOpenFile(Pasta() + arquivo).AnswerQuestion(tamanho, "Tamanho da Imagem");
        Controle<ui::DBNavigator>("dbnvImagem")->Click(ui::NavigateButton::Insert);
    }
    // Gives each row as sequence:type:size, joined by spaces, as in "1:.jpg:M 2:.png:G". The
    // coalesce calls matter because a null operand turns a whole SQL concatenation into null.
    QString Linhas()
    {
        return Coluna("select FTSEQUENCIA || ':' || coalesce(FTTIPO, '') || ':' || coalesce(FTTAMANHO, '') from AUGC70FT "
                      "where FTCODIGO = '00000000001' and FTID = 'P' order by FTSEQUENCIA")
            .join(" ");
    }
    // Goes around the window and leaves type and size unset, so a test can start from gaps in the
    // sequence or from an empty path.
    void Foto(int sequencia, const QString& caminho)
    {
        Executa(QString("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTCAMINHO) values ('00000000001', 'P', %1, '%2')")
                    .arg(sequencia)
                    .arg(caminho));
    }
};

TEST_F(ImagemProduto, PorCaminhoComCopiaPequenaPelaExtensao)
{
    Abre1();
    EXPECT_TRUE(AbaVisivel("tsImagem"));
    auto* n = Controle<ui::DBNavigator>("dbnvImagem");
    EXPECT_FALSE(n->ConfirmDelete);
    Adiciona("foto.jpg");
    EXPECT_EQ(Linhas(), "1:.jpg:M") << "the column keeps the size class's first letter";
    EXPECT_EQ(Valor("select FTCAMINHO from AUGC70FT where FTSEQUENCIA = 1").toString(), Pasta() + "foto.jpg");
    ASSERT_TRUE(QFileInfo::exists(Pasta() + "foto_thumb.jpg"));
    QByteArray esperado;
    QBuffer b(&esperado);
    b.open(QIODevice::WriteOnly);
    // The expected bytes come from the saved file read again, not from the image in SetUp, because
    // saving at quality 95 has already changed the pixels. Nothing is scaled: the copy is smaller
    // in bytes but keeps the 200 x 100 size.
    QImage(Pasta() + "foto.jpg").save(&b, "JPG", 10);
    QFile miniatura(Pasta() + "foto_thumb.jpg");
    ASSERT_TRUE(miniatura.open(QIODevice::ReadOnly));
    EXPECT_EQ(miniatura.readAll(), esperado) << "a JPEG of quality 10";
    EXPECT_EQ(Controle<QLabel>("laCaminho")->text(), Pasta() + "foto.jpg");

    Adiciona("logo.png", "Grande");
    ASSERT_TRUE(QFileInfo::exists(Pasta() + "logo_thumb.png"));
    // The copy takes over the source's extension, yet its content is JPEG; the reader reports what
    // it finds in the data, not the name.
    EXPECT_EQ(QImageReader(Pasta() + "logo_thumb.png").format(), "jpeg");
    Adiciona("marca.JPG");
    Adiciona("anim.gif", "Pequena");
    EXPECT_EQ(Linhas(), "1:.jpg:M 2:.png:G 3:.JPG:M 4:.gif:P");
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "marca_thumb.JPG")) << "the extension is compared exactly";
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "anim_thumb.gif"));
}

TEST_F(ImagemProduto, SequenciaDepoisDaMaiorESubstituicaoVaiParaOFim)
{
    // The gap tells the rules apart: after 1, 2 and 5 the next number is 6, where the first free
    // one would be 3 and the row count plus one would be 4.
    for (int s : {1, 2, 5})
        Foto(s, Pasta() + "marca.JPG");
    Abre1();
    Adiciona("foto.jpg");
    EXPECT_EQ(Coluna("select FTSEQUENCIA from AUGC70FT order by FTSEQUENCIA").join(","), "1,2,5,6");

    Executa("delete from AUGC70FT where FTSEQUENCIA = 6");
    // The row was deleted by SQL behind the dataset's back, so it is loaded again, which also puts
    // it on sequence 1, the row to be replaced.
    CarregaImagemProduto(Fotos(), "00000000001", "P");
    ASSERT_EQ(Fotos().FieldByName("FTSEQUENCIA").AsInteger(), 1);
    tela->AnswerOpenFile(Pasta() + "logo.png").AnswerQuestion("Média");
    fmProduto->ProdutoSelecionaFoto(true);
    // Replacing does not keep the position: row 1 is gone and its successor gets 5 + 1 = 6.
    EXPECT_EQ(Coluna("select FTSEQUENCIA from AUGC70FT order by FTSEQUENCIA").join(","), "2,5,6");
    EXPECT_EQ(Valor("select FTCAMINHO from AUGC70FT where FTSEQUENCIA = 6").toString(), Pasta() + "logo.png");
}

TEST_F(ImagemProduto, LinhaSemCaminhoEhPreenchidaEmVezDeOutra)
{
    Foto(1, "");
    Abre1();
    tela->AnswerOpenFile(Pasta() + "foto.jpg").AnswerQuestion("Média");
    fmProduto->ProdutoSelecionaFoto(false);
    // The call with false asks for an addition, but the row waiting without a path takes the file,
    // so the count stays at 1 instead of growing to 2.
    EXPECT_EQ(Conta("AUGC70FT"), 1);
    EXPECT_EQ(Valor("select FTCAMINHO from AUGC70FT").toString(), Pasta() + "foto.jpg");
}

TEST_F(ImagemProduto, NoBancoGuardaOsBytesEMostraSemArquivoTemporario)
{
    Empresa("PRFOTOGRAVA = 'S'");
    Abre1();
    Adiciona("foto.jpg");
    EXPECT_EQ(Valor("select octet_length(FTFOTO) from AUGC70FT").toLongLong(), QFileInfo(Pasta() + "foto.jpg").size());
    EXPECT_TRUE(Valor("select FTCAMINHO from AUGC70FT").toString().isEmpty());
    // Loading again makes the label show what the row holds, not what the selection left on the
    // screen.
    CarregaImagemProduto(Fotos(), "00000000001", "P");
    const QPixmap mostrada = Controle<QLabel>("imProduto")->pixmap();
    EXPECT_FALSE(mostrada.isNull());
    EXPECT_FALSE(QFileInfo::exists(sCaminhoSistema + "fototmp.bmp"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "foto_thumb.jpg"));
}

TEST_F(ImagemProduto, ProgramaDeMiniaturasAusenteUsaACopiaPropria)
{
    os::WriteSetting("Software/Drave/Mor3/Produto/ProgramaMiniaturas", "/nao/existe/EzThumbs");
    // The log has to be on before the picture is added, since the message about the missing
    // program is looked for in its file.
    bGravaLog = true;
    Abre1();
    Adiciona("foto.jpg");
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "foto_thumb.jpg"));
    QFile trace(ArquivoLogAtual());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(trace.readAll()).contains("Programa de miniaturas não encontrado: /nao/existe/EzThumbs"));
    bGravaLog = false;
}

} // namespace
