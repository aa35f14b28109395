#pragma once
// The picture window: a picture of a blob field (the record pictures of AUGC70FT among them) or of a file,
// loaded, replaced and cleared by double click, and the plain picture moved and resized with the mouse; and
// the JPEG routines (bilinear resize, in-place resize of a file, load and save, thumbnails).
#include "platform/ui/Form.h"
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <Qt>
#include <QWidget>

class QCheckBox;
class QEvent;
class QFrame;
class QIODevice;
class QLabel;
class QMouseEvent;
class QObject;
class QResizeEvent;
namespace db {
class DataSet;
}
namespace ui {
class DBImage;
}

class TfmFoto;
extern TfmFoto* fmFoto;
extern int mouse_x, mouse_y;      // grab offset of a drag
extern bool IS_DRAG;
extern int CURSOR_ATUAL;          // zone of the plain picture under the mouse, 0 to 8

class TfmFoto final : public ui::Form {
public:
    explicit TfmFoto(QWidget* parent = nullptr);
    ui::DBImage* dbimImagem = nullptr;
    QLabel* imCaminho = nullptr;
    QFrame* paBase = nullptr;
    QCheckBox *ckAjustarImagem = nullptr, *ckCentral = nullptr, *ckRedimensionar = nullptr;

    // The window works on a record picture of AUGC70FT (FTTIPO, FTCAMINHO are kept).
    bool bQueryFoto = false;
    // Double click loads, replaces or clears the picture (off for a window opened by file name).
    bool bDuploClique = true;

    void CarregaJPEG(const QString& arquivo);          // into the plain picture
    // FTFOTO of the window's record into the temporary folder ("ImgTmp" + FTTIPO, or ".BMP"); the path.
    QString CarregaImagem();
    void imImagemDblClick();
    void AplicaOpcoes();                                // the three options on the plain picture
    // Mouse on the plain picture, in screen coordinates.
    void MouseMove(const QPoint& tela, Qt::MouseButtons botoes);
    void MouseDown(const QPoint& tela);
    void MouseUp();
    QImage ImagemCaminho() const { return imagemCaminho_; }

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void LoadLayout() override {}                       // the window keeps its own position file
    void SaveLayout() override {}
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void Preenche();
    void MostraCaminho();
    QImage imagemCaminho_;
};

// The zone of a point of a w × h picture (6-pixel borders), 0 to 8, and its cursor.
int ZonaMouseFoto(int x, int y, int w, int h);
Qt::CursorShape CursorZonaFoto(int zona);
// "fmFoto.ini" of the program folder.
QString ArquivoPosicaoFoto();

// Without a data source: "Imagem não encontrada". Otherwise the field's picture, modally.
void MostrarImagemCampo(db::DataSet* ds, const QString& campo);
// The file's picture, modally, without double click; "Imagem não encontrada" when it does not exist.
void MostrarImagemArquivo(const QString& arquivo);

// ---- JPEG routines
int MulDiv(int numero, int multiplicador, int divisor);   // product over divisor, to the nearest
void SmoothResize(const QImage& origem, QImage& destino);  // bilinear into the target's size (24-bit)
void ResizeImage(const QString& arquivo, int largura);
bool LoadJPEGPictureFile(QImage& imagem, const QString& pasta, const QString& arquivo);
bool SaveJPEGPictureFile(const QImage& imagem, const QString& pasta, const QString& arquivo, int qualidade);
// Raises "Invalid Width" / "Invalid Height" for a size of 0 or less.
void CreateThumbnail(QIODevice& origem, QIODevice& destino, int largura, int altura, const QColor& fundo);
void MakeThumbnail(const QString& origem, const QString& destino, int largura, int altura, const QColor& fundo);
void CompactaImagem(const QString& origem, const QString& destino);
