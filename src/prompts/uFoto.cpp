/*
 * Shows one picture in a modal window where the user can load, replace, clear, drag and stretch
 * it, and holds JPEG helpers that work without the window. The picture sits either in dbimImagem,
 * bound to a data set field, or in imCaminho, a plain label fed from imagemCaminho_. An opener
 * creates a TfmFoto, sets its flags and binds or loads the picture before ShowModal; FormShow then
 * restores the saved position and FormClose writes it back. Mouse events on the label arrive
 * through eventFilter and work on variables shared by all the windows, so one drag can be in
 * progress at a time.
 */
#include "prompts/uFoto.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBImage.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "ui_uFoto.h"
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QIODevice>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>

// Points to the window opened last: the functions that open one set it, and FormClose clears it
// when it still holds the closing window.
TfmFoto* fmFoto = nullptr;
int mouse_x = 0, mouse_y = 0;
bool IS_DRAG = false;
// Zone 8 is the inside of the picture, so a drag that starts before any hover was seen moves the
// whole picture instead of pulling an edge.
int CURSOR_ATUAL = 8;

namespace {

constexpr int bordaFoto = 6;

// Empty without a data module. The callers here compare it with "N" only, so the picture then goes
// to the bound field and paBase stays hidden.
QString ParametroFotoGrava()
{
    return dmGlobal ? dmGlobal->ParamEmpresa("PRFOTOGRAVA") : QString();
}

// Pads the label to 18 characters before the equals sign, so each value starts at offset 19, where
// FormShow cuts the line. "Top" gets 15 spaces; a label longer than 18 would shift its value.
QString RotuloPosicaoFoto(const char* rotulo)
{
    return QString::fromLatin1(rotulo).leftJustified(18) + "=";
}

// The order is the file format: FormShow reads the values by position and never looks at the
// label, so this list, valores in FormClose and v in FormShow must change together.
const char* const rotulosPosicaoFoto[] = {"ClientHeight", "ClientWidth", "Top", "Left", "Strech", "Center"};

} // namespace

QString ArquivoPosicaoFoto()
{
    return QDir(sCaminhoSistema).filePath("fmFoto.ini");
}

TfmFoto::TfmFoto(QWidget* parent) : ui::Form("fmFoto", parent)
{
    Ui::TfmFoto u;
    u.setupUi(this);
    // u is a local, so the pointers are copied into the window. Preenche and AplicaOpcoes use them
    // without a null check, hence they are taken before the sizing and the signal connections
    // below.
    dbimImagem = u.dbimImagem;
    imCaminho = u.imCaminho;
    paBase = u.paBase;
    ckAjustarImagem = u.ckAjustarImagem;
    ckCentral = u.ckCentral;
    ckRedimensionar = u.ckRedimensionar;
    AutoPlace = false;
    SaveLayoutOnClose = false;
    DefaultCloseAction = ui::CloseAction::caFree;
    SetStayOnTop(true);
    SetClientSize(515, 342);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // A filter lets the window handle the mouse events of a plain QLabel without a class derived
    // from it; dbimImagem has its own double click hook.
    imCaminho->installEventFilter(this);
    dbimImagem->OnDblClick = [this] { imImagemDblClick(); };
    for (QCheckBox* c : {ckAjustarImagem, ckCentral, ckRedimensionar})
        connect(c, &QCheckBox::toggled, this, [this] { AplicaOpcoes(); });
    BindGlobal(&fmFoto);
}

void TfmFoto::Preenche()
{
    // isVisibleTo also answers true for a panel that will appear once the window does, while
    // isVisible would be false until then and the picture would be laid out over the panel.
    const int base = paBase->isVisibleTo(this) ? paBase->height() : 0;
    const QRect area(0, 0, width(), height() - base);
    paBase->setGeometry(0, area.height(), width(), paBase->height());
    // The check boxes are placed from right to left with gaps of 10, each from the position of the
    // one before, so the order of the three moves matters. In a window 515 wide the last box ends
    // at 505.
    const int direita = width() - 10;
    ckRedimensionar->move(direita - ckRedimensionar->width(), ckRedimensionar->y());
    ckCentral->move(ckRedimensionar->x() - 10 - ckCentral->width(), ckCentral->y());
    ckAjustarImagem->move(ckCentral->x() - 10 - ckAjustarImagem->width(), ckAjustarImagem->y());
    dbimImagem->setGeometry(area);
    // With ckAjustarImagem checked the label keeps the place and size the user gave it with the
    // mouse; otherwise each resize makes it fill the area again.
    if (!ckAjustarImagem->isChecked())
        imCaminho->setGeometry(area);
}

void TfmFoto::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    Preenche();
}

void TfmFoto::MostraCaminho()
{
    if (imagemCaminho_.isNull())
        imCaminho->clear();
    else
        imCaminho->setPixmap(QPixmap::fromImage(imagemCaminho_));
}

void TfmFoto::CarregaJPEG(const QString& arquivo)
{
    // A file that can't be read gives a null image, and MostraCaminho then clears the label
    // instead of leaving the former picture in it.
    imagemCaminho_ = QImage(arquivo);
    MostraCaminho();
}

QString TfmFoto::CarregaImagem()
{
    db::DataSet* ds = dbimImagem->Link().DataSet();
    if (!ds)
        return {};
    const QString tipo = ds->FieldByName("FTTIPO").AsString();
    // The name depends on the type alone, so a later call with the same type overwrites the
    // earlier file. A type of ".jpg" gives "ImgTmp.jpg". The file is closed when f goes out of
    // scope, before the caller gets the path.
    const QString caminho = QDir(QDir::tempPath()).filePath("ImgTmp" + (tipo.isEmpty() ? QString(".BMP") : tipo));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::EDatabaseError("Não foi possível gravar o arquivo " + caminho);
    f.write(ds->FieldByName("FTFOTO").AsBytes());
    return caminho;
}

void TfmFoto::AplicaOpcoes()
{
    imCaminho->setScaledContents(ckRedimensionar->isChecked());
    imCaminho->setAlignment(ckCentral->isChecked() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // Unchecking ckAjustarImagem drops the dragged geometry: Preenche stretches the label over the
    // whole area again.
    if (!ckAjustarImagem->isChecked())
        Preenche();
}

void TfmFoto::imImagemDblClick()
{
    if (!bDuploClique)
        return;
    const QString resposta = MostraPergunta("Deseja Carregar Imagem?", {"Sim", "Apagar", "Cancelar"});
    db::DataSet* ds = dbimImagem->Link().DataSet();
    // An empty answer means that no button was chosen and counts as "Cancelar". Without a data set
    // there is nothing to change.
    if (!ds || resposta == "Cancelar" || resposta.isEmpty())
        return;
    // Only a record picture with the parameter at "N" is kept as a path in FTCAMINHO; otherwise
    // the picture goes through dbimImagem.
    const bool emArquivo = bQueryFoto && ParametroFotoGrava() == "N";
    if (resposta == "Sim") {
        const QString arquivo = ui::interaction().OpenFileName(
            "Abrir", {}, "Imagens (*.gif *.jpg *.jpeg *.bmp *.ico);;GIF (*.gif);;JPEG (*.jpg *.jpeg);;Bitmap (*.bmp);;Ícone (*.ico)");
        if (arquivo.isEmpty())
            return;
        // Edit is called only from the browse state, so a record already being edited or inserted
        // goes on as it is. The Post at the end closes the change in either case.
        if (ds->State() == db::DataSetState::dsBrowse)
            ds->Edit();
        // suffix() gives the text after the last dot without the dot, which is put back here:
        // "foto.old.jpg" is stored as ".jpg", ready for CarregaImagem to append to its file name.
        if (bQueryFoto)
            ds->FieldByName("FTTIPO").SetAsString("." + QFileInfo(arquivo).suffix());
        if (emArquivo) {
            ds->FieldByName("FTCAMINHO").SetAsString(arquivo);
            CarregaJPEG(arquivo);
        } else {
            dbimImagem->LoadFromFile(arquivo);
        }
        ds->Post();
    } else if (resposta == "Apagar") {
        if (ds->State() == db::DataSetState::dsBrowse)
            ds->Edit();
        if (emArquivo) {
            // The image and the label are emptied along with the path; the file on disk stays.
            imagemCaminho_ = QImage();
            MostraCaminho();
            ds->FieldByName("FTCAMINHO").Clear();
        } else {
            dbimImagem->ClearPicture();
        }
        ds->Post();
    }
}

// Numbers the border from the top left, row by row: 0 to 2 on top, 3 and 4 at the sides, 5 to 7
// below, and 8 for the inside and for points outside. With 100 × 80, (97, 3) is 2, (50, 40) is 8
// and (3, 78) is 5. The ranges exclude their end, so no point falls in two zones; in a picture
// narrower than two borders the left or top one wins, being tested first.
int ZonaMouseFoto(int x, int y, int w, int h)
{
    const auto faixa = [](int v, int de, int ate) { return v >= de && v < ate; };
    const int b = bordaFoto;
    if (faixa(y, 0, b))
        return faixa(x, 0, b) ? 0 : faixa(x, b, w - b) ? 1 : faixa(x, w - b, w) ? 2 : 8;
    if (faixa(y, b, h - b))
        return faixa(x, 0, b) ? 3 : faixa(x, w - b, w) ? 4 : 8;
    if (faixa(y, h - b, h))
        return faixa(x, 0, b) ? 5 : faixa(x, b, w - b) ? 6 : faixa(x, w - b, w) ? 7 : 8;
    return 8;
}

Qt::CursorShape CursorZonaFoto(int zona)
{
    // Indexed by the zone, so the order follows ZonaMouseFoto; opposite corners share a diagonal
    // cursor. A number outside 0 to 8 gets the arrow.
    static const Qt::CursorShape cursores[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeHorCursor,   Qt::SizeHorCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::ArrowCursor};
    return zona >= 0 && zona <= 8 ? cursores[zona] : Qt::ArrowCursor;
}

void TfmFoto::MouseDown(const QPoint& tela)
{
    const QPoint janela = frameGeometry().topLeft();
    // The offset is taken from the label's position plus the window frame's corner, and MouseMove
    // subtracts the same corner. With the frame at 100, the label at 20 and a press at 150 the
    // offset is 30; a move to 160 gives 160 - 30 - 100 = 30, so the label follows the mouse by 10.
    mouse_x = tela.x() - imCaminho->x() - janela.x();
    mouse_y = tela.y() - imCaminho->y() - janela.y();
    IS_DRAG = true;
}

void TfmFoto::MouseUp()
{
    IS_DRAG = false;
}

void TfmFoto::MouseMove(const QPoint& tela, Qt::MouseButtons botoes)
{
    if (!IS_DRAG) {
        // The zone is worked out only while no button is down. It stays frozen during a drag, so
        // the edge that was grabbed is the one pulled even when the mouse leaves the border.
        if (botoes == Qt::NoButton) {
            const QPoint p = imCaminho->mapFromGlobal(tela);
            CURSOR_ATUAL = ZonaMouseFoto(p.x(), p.y(), imCaminho->width(), imCaminho->height());
            imCaminho->setCursor(CursorZonaFoto(CURSOR_ATUAL));
        }
        return;
    }
    if (!ckAjustarImagem->isChecked())
        return;   // a picture that fills the window stays where it is
    const int X = tela.x(), Y = tela.y(), L = frameGeometry().left(), T = frameGeometry().top();
    QRect g = imCaminho->geometry();
    // setLeft and setTop keep the opposite edge in place and so change the size, while setWidth
    // and setHeight keep the top left corner. That is why a corner zone can combine one horizontal
    // and one vertical step.
    const auto esquerda = [&] { g.setLeft(X - mouse_x - L); };
    const auto topo = [&] { g.setTop(Y - mouse_y - T); };
    const auto direita = [&] { g.setWidth(X - L - g.left()); };
    const auto baixo = [&] { g.setHeight(Y - T - g.top() - 25); };
    switch (CURSOR_ATUAL) {
    case 0: esquerda(); topo(); break;
    case 1: topo(); break;
    case 2: direita(); topo(); break;
    case 3: esquerda(); break;
    case 4: direita(); break;
    case 5: esquerda(); baixo(); break;
    case 6: baixo(); break;
    case 7: direita(); baixo(); break;
    default: g.moveTo(X - mouse_x - L, Y - mouse_y - T); break;
    }
    imCaminho->setGeometry(g);
}

bool TfmFoto::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == imCaminho) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            // The double click is consumed here, so it doesn't reach the label. The press and
            // release events go on to it after the window has noted them.
            ui::Guard([this] { imImagemDblClick(); });
            return true;
        case QEvent::MouseButtonPress:
            MouseDown(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            MouseUp();
            break;
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            MouseMove(m->globalPosition().toPoint(), m->buttons());
            break;
        }
        default:
            break;
        }
    }
    return ui::Form::eventFilter(obj, event);
}

void TfmFoto::FormShow()
{
    // The flag is shared by the windows, so a drag cut short by the closing of the former one must
    // not carry over to this one.
    IS_DRAG = false;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    paBase->setVisible(ParametroFotoGrava() == "N");
    QFile f(ArquivoPosicaoFoto());
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList linhas = QString::fromLatin1(f.readAll()).split('\n');
        int v[6];
        // The heading and six values need seven lines. trimmed() takes off a trailing carriage
        // return, and the first value that isn't a number ends the loop; nothing is applied until
        // all six have been read.
        bool valido = linhas.size() >= 7;
        for (int i = 0; valido && i < 6; ++i)
            v[i] = linhas[i + 1].trimmed().mid(19, 10).trimmed().toInt(&valido);
        // a file whose values are not numbers is ignored: the design position stays
        if (valido) {
            // The file holds the height before the width and the top before the left, so the pairs
            // are swapped for these calls.
            SetClientSize(v[1], v[0]);
            move(v[3], v[2]);
            ckRedimensionar->setChecked(v[4] != 0);
            ckCentral->setChecked(v[5] != 0);
            // toggled fires only when a box changes, so the options are applied explicitly for the
            // case where the saved values equal the current ones.
            AplicaOpcoes();
        }
    }
    Preenche();
}

void TfmFoto::FormClose(ui::CloseAction& action)
{
    QFile f(ArquivoPosicaoFoto());
    if (!bNaoGravarArquivo && f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        // Checked is written as -1 and read back as anything but 0. The order must match
        // rotulosPosicaoFoto.
        const int valores[] = {height(), width(), y(), x(), ckRedimensionar->isChecked() ? -1 : 0,
                               ckCentral->isChecked() ? -1 : 0};
        QStringList linhas{"[Window Position]"};
        for (int i = 0; i < 6; ++i)
            linhas << RotuloPosicaoFoto(rotulosPosicaoFoto[i]) + QString::number(valores[i]);
        f.write((linhas.join("\r\n") + "\r\n").toLatin1());
    }
    // released now: the next opening builds a fresh window even before this one is deleted
    if (fmFoto == this)
        fmFoto = nullptr;
    action = ui::CloseAction::caFree;
}

void MostrarImagemCampo(db::DataSet* ds, const QString& campo)
{
    if (!ds) {
        MostraAviso("Imagem não encontrada");
        return;
    }
    auto* f = new TfmFoto;
    fmFoto = f;
    // The field name is set before the binding, and both before ShowModal, which doesn't return
    // until the window closes.
    f->dbimImagem->setProperty("dataField", campo);
    f->BindFields({ds});
    f->ShowModal();
}

void MostrarImagemArquivo(const QString& arquivo)
{
    if (!QFile::exists(arquivo)) {
        MostraAviso("Imagem não encontrada");
        return;
    }
    auto* f = new TfmFoto;
    fmFoto = f;
    f->dbimImagem->hide();
    f->imCaminho->show();
    // Two ways lead to the double click: the label's goes through eventFilter and is stopped by
    // the flag, and that of dbimImagem by removing its handler.
    f->bDuploClique = false;
    f->dbimImagem->OnDblClick = nullptr;
    f->CarregaJPEG(arquivo);
    f->ShowModal();
}

// ---------------------------------------------------------------- JPEG routines

int MulDiv(int numero, int multiplicador, int divisor)
{
    // The product is taken in 64 bits, so it can't overflow before the division. Halves round away
    // from zero: 7 × 1 / 2 is 3 remainder 1, and twice 1 reaches the divisor, giving 4; -7 gives
    // -4. The direction comes from the signs of p and divisor because q may already be 0, as with
    // -1 / 2. A divisor of 0 gives -1.
    if (divisor == 0)
        return -1;
    const qint64 p = qint64(numero) * multiplicador;
    qint64 q = p / divisor;
    const qint64 r = p % divisor;
    if (2 * std::llabs(r) >= std::llabs(qint64(divisor)))
        q += ((p < 0) != (divisor < 0)) ? -1 : 1;
    return int(q);
}

void SmoothResize(const QImage& origem, QImage& destino)
{
    // destino supplies only its size; its pixels are replaced. Three bytes per pixel are assumed
    // by the loops below, hence the conversion of both images. An empty image on either side
    // leaves destino unchanged.
    const QImage src = origem.convertToFormat(QImage::Format_RGB888);
    QImage dst = destino.convertToFormat(QImage::Format_RGB888);
    if (src.size() == dst.size()) {
        destino = src.copy();
        return;
    }
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
        return;
    // Positions are 16.16 fixed point: the high bits pick the source pixel, the low 16 the share
    // of its neighbour. From 5 columns to 2 the step is 4 × 65536 / 2 = 131072, so columns 0 and 2
    // are read.
    const int passoX = MulDiv(sw - 1, 65536, dw), passoY = MulDiv(sh - 1, 65536, dh);
    int posY = 0;
    for (int y = 0; y < dh; ++y, posY += passoY) {
        const int linha = posY >> 16;
        const uchar* cima = src.constScanLine(linha);
        // On the last row, and for c2 on the last column, the pixel is its own neighbour, so
        // nothing is read beyond the image.
        const uchar* baixo = src.constScanLine(linha + 1 < sh ? linha + 1 : linha);
        const int b = (posY & 65535) + 1, a = 65536 - (posY & 65535);
        uchar* out = dst.scanLine(y);
        int posX = 0;
        for (int x = 0; x < dw; ++x, posX += passoX) {
            const int c = posX >> 16, f = posX & 65535, c2 = c + 1 < sw ? c + 1 : c;
            // The four weights add up to a + b = 65537. White stays white, since 255 × 65537
            // shifted right by 16 is 255, and no sum can leave the range of a byte.
            const int w2 = MulDiv(f, a, 65536), w1 = a - w2, w4 = MulDiv(f, b, 65536), w3 = b - w4;
            for (int k = 0; k < 3; ++k)
                out[x * 3 + k] = uchar((cima[c * 3 + k] * w1 + cima[c2 * 3 + k] * w2 + baixo[c * 3 + k] * w3 +
                                        baixo[c2 * 3 + k] * w4) >> 16);
        }
    }
    destino = dst;
}

bool SaveJPEGPictureFile(const QImage& imagem, const QString& pasta, const QString& arquivo, int qualidade)
{
    // False means only that the folder couldn't be created; a failed write throws. ResizeImage has
    // to handle both.
    if (!QDir().mkpath(pasta))
        return false;
    const QString caminho = QDir(pasta).filePath(arquivo);
    if (!imagem.save(caminho, "JPEG", std::clamp(qualidade, 1, 100)))
        throw std::runtime_error(QString("Não foi possível gravar a imagem %1.").arg(caminho).toStdString());
    return true;
}

bool LoadJPEGPictureFile(QImage& imagem, const QString& pasta, const QString& arquivo)
{
    if (arquivo.isEmpty())
        return false;
    // Reads into a local first, so a failed load leaves the caller's image as it was.
    QImage lida;
    if (!lida.load(QDir(pasta).filePath(arquivo), "JPEG"))
        return false;
    imagem = lida;
    return true;
}

void ResizeImage(const QString& arquivo, int largura)
{
    QImage origem;
    if (!origem.load(arquivo, "JPEG"))
        throw std::runtime_error(QString("Não foi possível ler a imagem %1.").arg(arquivo).toStdString());
    // The height keeps the proportion: 800 × 600 at a width of 400 gives 400 × 600 / 800 = 300.
    QImage destino(largura, MulDiv(largura, origem.height(), origem.width()), QImage::Format_RGB888);
    SmoothResize(origem, destino);
    const QFileInfo info(arquivo);
    const QString copia = QDir(info.path()).filePath(info.completeBaseName() + ".$$$");
    // QFile::rename doesn't replace an existing file, so a copy left under that name has to go
    // first. restaura removes the new file for the same reason.
    QFile::remove(copia);
    if (!QFile::rename(arquivo, copia))
        throw std::runtime_error(QString("Não foi possível renomear a imagem %1.").arg(arquivo).toStdString());
    const auto restaura = [&] {
        QFile::remove(arquivo);
        QFile::rename(copia, arquivo);
    };
    bool salvo = false;
    try {
        // The quality follows the width: 40 saves at 80, and from 50 on the clamp holds it at 100.
        // The original stays under the ".$$$" name until the new file is written, so both kinds of
        // failure can put it back.
        salvo = SaveJPEGPictureFile(destino, info.path(), info.fileName(), largura * 2);
    } catch (...) {
        restaura();
        throw;
    }
    if (salvo)
        QFile::remove(copia);
    else
        restaura();
}

void CreateThumbnail(QIODevice& origem, QIODevice& destino, int largura, int altura, const QColor& fundo)
{
    if (largura <= 0)
        throw std::invalid_argument("Invalid Width");
    if (altura <= 0)
        throw std::invalid_argument("Invalid Height");
    // Reads from the device's current position to its end; both devices must already be open. The
    // null check also keeps the ratio below from dividing by a height of 0.
    const QImage foto = QImage::fromData(origem.readAll(), "JPEG");
    if (foto.isNull())
        throw std::runtime_error("Não foi possível ler a imagem.");
    const double razao = double(foto.width()) / foto.height();
    int w, h, esquerda, topo;
    // halves go to the even integer (the current rounding mode)
    if (razao > 1) {
        w = largura;
        h = int(std::nearbyint(largura / razao));
        esquerda = 0;
        topo = (altura - h) / 2;
    } else {
        h = altura;
        w = int(std::nearbyint(razao * altura));
        esquerda = (largura - w) / 2;
        topo = 0;
    }
    QImage miniatura(largura, altura, QImage::Format_RGB888);
    miniatura.fill(fundo);
    {
        QPainter p(&miniatura);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(esquerda, topo, w, h), foto);
    }
    if (!miniatura.save(&destino, "JPEG"))
        throw std::runtime_error("Não foi possível gravar a miniatura.");
}

void MakeThumbnail(const QString& origem, const QString& destino, int largura, int altura, const QColor& fundo)
{
    QFile de(origem), para(destino);
    // The source is opened first, so when that fails the destination hasn't been truncated yet.
    if (!de.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString("Não foi possível ler a imagem %1.").arg(origem).toStdString());
    if (!para.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QString("Não foi possível gravar a imagem %1.").arg(destino).toStdString());
    CreateThumbnail(de, para, largura, altura, fundo);
}

void CompactaImagem(const QString& origem, const QString& destino)
{
    QImage foto;
    if (!foto.load(origem, "JPEG"))
        throw std::runtime_error(QString("Não foi possível ler a imagem %1.").arg(origem).toStdString());
    // The size is fixed and the proportion ignored: 800 × 600 comes out nearly true, while a
    // square photo is widened.
    const QImage mini = foto.scaled(53, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!mini.save(destino, "JPEG"))
        throw std::runtime_error(QString("Não foi possível gravar a imagem %1.").arg(destino).toStdString());
}

// ---------------------------------------------------------------- the picture of a record

namespace {

// The initializer runs at program start for its side effect: it hands over the function that opens
// the window for a record, so whoever calls it needs no knowledge of TfmFoto. The value itself
// carries nothing.
const bool janelaFotoRegistrada = [] {
    RegistrarJanelaFoto([](db::DataSet& ds, const QString& campo, bool emArquivo, const QString& titulo) {
        auto* f = new TfmFoto;
        fmFoto = f;
        f->bQueryFoto = true;
        if (!titulo.isEmpty())
            f->SetCaption(titulo);
        f->dbimImagem->setProperty("dataField", campo);
        f->BindFields({&ds});
        if (emArquivo) {
            f->dbimImagem->hide();
            f->imCaminho->show();
            const QString caminho = ds.FieldByName("FTCAMINHO").AsString();
            // An empty path or a file that is gone opens the window without a picture, and a
            // double click can still choose a new one.
            if (!caminho.isEmpty() && QFile::exists(caminho))
                f->CarregaJPEG(caminho);
        }
        f->ShowModal();
    });
    return true;
}();

} // namespace
