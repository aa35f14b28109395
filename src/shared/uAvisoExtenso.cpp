// The long-text notice window, shown by MostraAvisoExtenso while the Qt dialogs are in use.
#include "shared/uAvisoExtenso.h"
#include "core/uDataMod.h"
#include "platform/ui/Events.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringLiteral>
#include <QWidget>

TfmAvisoExtenso* fmAvisoExtenso = nullptr;

namespace {
const bool registradoAviso = [] {
    RegistrarAvisoExtenso([](const QString& rotulo, const QString& texto, const QString& titulo) {
        TfmAvisoExtenso janela(rotulo, texto, titulo);
        fmAvisoExtenso = &janela;
        janela.ShowModal();
        fmAvisoExtenso = nullptr;
    });
    return true;
}();
} // namespace

TfmAvisoExtenso::TfmAvisoExtenso(const QString& rotulo, const QString& texto, const QString& titulo, QWidget* parent)
    : ui::Form("fmAvisoExtenso", parent)
{
    setWindowTitle(titulo.isEmpty() ? QStringLiteral("Aviso") : titulo);
    SaveLayoutOnClose = false;
    CloseOnEscape = true;
    resize(620, 400);
    lbRotulo = new QLabel(rotulo, this);
    lbRotulo->setWordWrap(true);
    lbRotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Add(lbRotulo);
    meTexto = new QPlainTextEdit(this);
    meTexto->setReadOnly(true);
    meTexto->setPlainText(texto);
    Add(meTexto, 1);
    btOK = AddButton("&OK", ui::mrOk);
    DefaultButton = btOK;
}
