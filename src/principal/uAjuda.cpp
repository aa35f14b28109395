#include "principal/uAjuda.h"
#include "ui_uAjuda.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/Events.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

TfmAjuda* fmAjuda = nullptr;

TfmAjuda::TfmAjuda(QWidget* parent) : ui::Form("fmAjuda", parent), ui_(std::make_unique<Ui::TfmAjuda>())
{
    ui_->setupUi(this);
    tbGuia = ui_->tbGuia;
    SetClientSize(860, 640);
    CloseOnEscape = true;
    ui::OnClick(ui_->btVoltar, this, [this] { tbGuia->backward(); });
    ui::OnClick(ui_->btInicio, this, [this] { tbGuia->home(); });
    ui::OnClick(ui_->btFechar, this, [this] { Close(); });
    connect(tbGuia, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { LinkClicado(u); });
}

TfmAjuda::~TfmAjuda()
{
    if (fmAjuda == this)
        fmAjuda = nullptr;
}

bool TfmAjuda::MostraGuia(const QString& arquivo)
{
    TraceScope t("[TfmAjuda.MostraGuia]");
    t(arquivo);
    const QFileInfo info(arquivo);
    if (!info.isFile() || !info.isReadable()) {
        MostraAviso("A ajuda não foi encontrada. O guia do balconista deveria estar em:\r" + arquivo);
        return false;
    }
    guia_ = info.absoluteFilePath();
    ui_->laArquivo->setText(guia_);
    tbGuia->setSource(QUrl::fromLocalFile(guia_));
    return true;
}

// A link inside the guides (another guide, a section) stays in the window; any other address is the desktop's.
void TfmAjuda::LinkClicado(const QUrl& endereco)
{
    if (endereco.isLocalFile() || endereco.isRelative() || endereco.scheme().isEmpty()) {
        tbGuia->setSource(tbGuia->source().resolved(endereco));
        return;
    }
    AbrirArquivoAssociado(endereco.toString());
}

namespace {
const bool janelaAjudaRegistrada = [] {
    RegistrarJanelaModulo("TfmAjuda", fmAjuda);
    RegistrarJanelaTeste("TfmAjuda", fmAjuda);
    return true;
}();
} // namespace
