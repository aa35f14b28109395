// The product's pictures (tab "Imagens"): stepping through them, adding or replacing one from a file, kept
// in the row (EA.PRFOTOGRAVA other than "N") or by path with a small copy beside the file, and the general
// photo window of the header's "Foto do Produto".
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/os/Process.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uGlobal.h"
#include "ui_uProduto.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <exception>

using namespace cadprod;

namespace {

const char* const filtroFotos =
    "All (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png|"
    "CompuServe GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
    "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|"
    "Portable Network Graphics (*.png)|*.png";

// The outside thumbnail program (program and arguments before the picture's); empty: the module's own copy.
const char* const chaveMiniaturas = "Software/Drave/Mor3/Produto/ProgramaMiniaturas";


} // namespace

namespace cadprod {

db::Query& Fotos() { return dmParceiros->quFoto; }
bool FotoNoBanco() { return Param("PRFOTOGRAVA") != "N"; }

// The outside program's copy "tn_" + name in the picture's folder, made the "_thumb" file; false when the
// program is not set, cannot run or left no copy.
bool MiniaturaPeloPrograma(const QString& caminho, const QString& destino)
{
    const QString configurado = os::ReadSettingString(chaveMiniaturas).trimmed();
    if (configurado.isEmpty())
        return false;
    try {
        os::CommandLine c = os::SplitCommandLine(configurado);
        if (os::FindProgram(c.program).isEmpty()) {
            Log("[TfmProduto.ProdutoSelecionaFoto]", "Programa de miniaturas não encontrado: " + configurado);
            return false;
        }
        const QFileInfo arquivo(caminho);
        c.arguments << caminho << "/D=" + arquivo.absolutePath() << "/P=tn_" << "/Z=ShrinkToFit";
        os::RunAndWait(c, 30000);
        const QString intermediario = arquivo.absolutePath() + "/tn_" + arquivo.fileName();
        if (!QFileInfo::exists(intermediario))
            return false;
        QFile::remove(destino);
        const bool copiou = QFile::copy(intermediario, destino);
        QFile::remove(intermediario);
        return copiou;
    } catch (const std::exception& e) {
        Log("[TfmProduto.ProdutoSelecionaFoto]", "Programa de miniaturas não encontrado: " + configurado + " - " +
                                                     TraduzirExcecao(e));
        return false;
    }
}

} // namespace cadprod

namespace cadprod {

void ImagensProduto::Liga(QObject* dono, std::function<void(bool)> escolhe)
{
    if (navegador) {
        navegador->SetButtons({ui::NavigateButton::Prior, ui::NavigateButton::Next, ui::NavigateButton::Insert,
                               ui::NavigateButton::Delete},
                              {"Anterior", "Próximo", "Inserir", "Delete record"});
        navegador->ConfirmDelete = false;
        navegador->OnClick = [escolhe](ui::NavigateButton b) {
            if (b == ui::NavigateButton::Insert)
                escolhe(false);
        };
    }
    CliqueLegenda(imagemControle, [escolhe] {
        if (Fotos().Active() && !Fotos().IsEmpty())
            escolhe(true);
    }, true);
    for (QCheckBox* c : {redimensionar, centralizar, proporcional})
        if (c)
            ui::Connect(c, &QCheckBox::toggled, dono, [this](bool) { AplicaModo(); });
}

void ImagensProduto::GravaMiniatura(const QString& caminho, const QString& tipo) const
{
    const bool jpeg = tipo == ".jpg" || tipo == ".jpeg" || (miniaturaPng && tipo == ".png");
    if (!jpeg && tipo != ".bmp")
        return;
    // the path up to the extension: its first occurrence, or only the final suffix
    const int fim = baseNaPrimeiraOcorrencia ? caminho.indexOf(tipo) : caminho.size() - tipo.size();
    const QString destino = (fim >= 0 ? caminho.left(fim) : caminho) + "_thumb" + tipo;
    if (MiniaturaPeloPrograma(caminho, destino))
        return;
    if (jpeg)
        SetJPGECompression(10, caminho, destino);
    else
        SetBMPCompression(10, caminho, destino);
}

void ImagensProduto::Seleciona(bool substituir, const QString& codigo, const QString& rotina)
{
    TraceScope t("[" + rotina + "]");
    if (codigo.isEmpty())
        return;
    db::Query& f = Fotos();
    const QString caminho = ui::interaction().OpenFileName({}, {}, ui::QtFileFilter(QString::fromUtf8(filtroFotos)));
    if (caminho.isEmpty()) {
        // the navigator's own insert is taken back
        if (f.Active() && f.State() == db::DataSetState::dsInsert)
            f.Cancel();
        return;
    }
    if (!f.Active() || (!f.IsEmpty() && Texto(f, "FTCODIGO") != codigo))
        CarregaImagemProduto(f, codigo, "P");
    // the row: the current one to replace; otherwise a new one, or with paths only a current one of blank path
    if (f.State() == db::DataSetState::dsBrowse) {
        const bool vazia = !f.IsEmpty() && Texto(f, "FTCAMINHO").isEmpty();
        if (substituir && !f.IsEmpty())
            f.Edit();
        else if (!FotoNoBanco() && vazia)
            f.Edit();
        else
            f.Append();
    }
    const QFileInfo arquivo(caminho);
    const QString tipo = arquivo.suffix().isEmpty() ? QString() : "." + arquivo.suffix();
    f.FieldByName("FTID").SetAsString("P");
    f.FieldByName("FTTIPO").SetAsString(tipo);
    f.FieldByName("FTCODIGO").SetAsString(codigo);
    f.FieldByName("FTSEQUENCIA")
        .SetAsInteger(dmGlobal->MaximoDado("ftsequencia", "augc70ft", "ftCodigo", codigo, " and ftID = 'P'  ", false) + 1);
    // the column keeps what its size holds ("M" of "Média")
    f.FieldByName("FTTAMANHO").SetAsString(MostraPergunta("Informe o Tamanho da Imagem?", {"Pequena", "Média", "Grande"}));
    if (FotoNoBanco()) {
        QFile origem(caminho);
        if (origem.open(QIODevice::ReadOnly))
            f.FieldByName("FTFOTO").SetValue(origem.readAll());
        dmGlobal->SalvarAlteracoes(f);
        return;
    }
    // the path, and the small copy beside it (by the file's own extension, which FTTIPO may hold only
    // in part); the row is saved whatever the copy did
    f.FieldByName("FTCAMINHO").SetAsString(caminho);
    try {
        GravaMiniatura(caminho, tipo);
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        t("Miniatura não gerada: " + TraduzirExcecao(e));
    }
    dmGlobal->SalvarAlteracoes(f);
}

void ImagensProduto::Mostra()
{
    if (!dmParceiros || !imagemControle)
        return;
    db::Query& f = Fotos();
    if (!f.Active() || f.IsEmpty()) {
        if ((caminhoControle && !caminhoControle->text().isEmpty()) || !imagem.isNull()) {
            imagem = QImage();
            if (caminhoControle)
                caminhoControle->clear();
            AplicaModo();
        }
        return;
    }
    if (f.State() != db::DataSetState::dsBrowse)
        return;
    const QString caminho = Texto(f, "FTCAMINHO");
    const QByteArray guardada = f.FieldByName("FTFOTO").Value().toByteArray();
    if (FotoNoBanco() && !guardada.isEmpty()) {
        // decoded in memory, whatever its format: nothing is written to the program folder
        imagem = QImage::fromData(guardada);
    } else if (!caminho.isEmpty()) {
        // the file is read again only when the path shown changes
        if (caminhoControle && caminhoControle->text() == caminho)
            return;
        // a missing file leaves the picture as it was; one that cannot be read clears it
        if (QFileInfo::exists(caminho)) {
            QImage lida;
            imagem = lida.load(caminho) ? lida : QImage();
        }
        if (caminhoControle)
            caminhoControle->setText(caminho);
    } else {
        imagem = QImage();
        if (caminhoControle)
            caminhoControle->clear();
    }
    AplicaModo();
}

void ImagensProduto::Limpa()
{
    imagem = QImage();
    if (caminhoControle)
        caminhoControle->clear();
    AplicaModo();
}

void ImagensProduto::AplicaModo()
{
    if (!imagemControle)
        return;
    QLabel& im = *imagemControle;
    im.setAlignment(centralizar && centralizar->isChecked() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (imagem.isNull()) {
        im.clear();
        return;
    }
    QPixmap p = QPixmap::fromImage(imagem);
    const QSize area = im.size();
    if (redimensionar && redimensionar->isChecked() && area.isValid())
        p = p.scaled(area, proporcional && proporcional->isChecked() ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                     Qt::SmoothTransformation);
    im.setPixmap(p);
}

} // namespace cadprod

void TfmProduto::LigaImagem()
{
    ImagensProduto& i = d->imagens;
    i.imagemControle = ui_->imProduto;
    i.caminhoControle = ui_->laCaminho;
    i.navegador = ui_->dbnvImagem;
    i.redimensionar = ui_->ckRedimensionar;
    i.centralizar = ui_->ckCentral;
    i.proporcional = ui_->ckProporcional;
    // this register gives a ".png" its small copy too, named from the extension's first occurrence
    i.miniaturaPng = true;
    i.baseNaPrimeiraOcorrencia = true;
    i.Liga(this, [this](bool substituir) { ProdutoSelecionaFoto(substituir); });
}

void TfmProduto::ProdutoSelecionaFoto(bool substituir)
{
    d->imagens.Seleciona(substituir, CodigoAtual(), "TfmProduto.ProdutoSelecionaFoto");
}

void TfmProduto::dsFotoDataChange() { d->imagens.Mostra(); }

void TfmProduto::AplicaModoImagem() { d->imagens.AplicaModo(); }

void TfmProduto::sbFotoClick()
{
    const QString codigo = CodigoAtual();
    dmGlobal->SalvarAlteracoes(Produtos());
    dmGlobal->InserirImagem("ftFoto", codigo, "P", 0, Fotos(), "Imagem do Produto");
    if (Vale(chave::imagens))
        CarregaImagemProduto(Fotos(), codigo, "P");
}
