// The message-list window.
#include "shared/uMensagens.h"
#include "core/uSessao.h"
#include "shared/uTesteAutomatizado.h"
#include "platform/ui/Events.h"
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

TfmMensagens* fmMensagens = nullptr;

namespace {
const bool janelaTesteMensagens = [] {
    RegistrarJanelaTeste("TfmMensagens", fmMensagens);
    return true;
}();
} // namespace

TfmMensagens::TfmMensagens(QWidget* parent) : ui::Form("fmMensagens", parent)
{
    setWindowTitle("Mensagens");
    resize(560, 320);
    CloseOnEscape = true;
    lbMensagens = new QListWidget(this);
    lbMensagens->setWordWrap(true);
    Add(lbMensagens, 1);
    btLimpar = AddButton("&Limpar");
    btFechar = AddButton("&Fechar");
    ui::OnClick(btLimpar, this, [this] { lbMensagens->clear(); });
    ui::OnClick(btFechar, this, [this] { Close(); });
}

void TfmMensagens::LMAdicionaMensagem(const QString& texto)
{
    Log("[TfmMensagens.LMAdicionaMensagem]", texto);
    lbMensagens->addItem(texto);
    lbMensagens->scrollToBottom();
    if (!isVisible())
        Show();
    raise();
}

QStringList TfmMensagens::Mensagens() const
{
    QStringList r;
    for (int i = 0; i < lbMensagens->count(); ++i)
        r << lbMensagens->item(i)->text();
    return r;
}
