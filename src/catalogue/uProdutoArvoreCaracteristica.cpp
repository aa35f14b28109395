// The characteristic-tree product register: the form, its binding and the forwarding to the registers' shared commands.
#include "catalogue/uProdutoArvoreCaracteristica.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "partners/dmParceiros.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "ui_uProdutoArvoreCaracteristica.h"
#include <QApplication>
#include <QEvent>

TfmProdutoArvoreCaracteristica* fmProdutoArvoreCaracteristica = nullptr;

namespace {
const bool registradaTfmProdutoArvoreCaracteristica = [] {
    RegistrarJanelaModulo("TfmProdutoArvoreCaracteristica", fmProdutoArvoreCaracteristica);
    return true;
}();
} // namespace

TfmProdutoArvoreCaracteristica::TfmProdutoArvoreCaracteristica(QWidget* parent)
    : ui::Form("fmProdutoArvoreCaracteristica", parent), ui_(std::make_unique<Ui::TfmProdutoArvoreCaracteristica>())
{
    (void)registradaTfmProdutoArvoreCaracteristica;
    ui_->setupUi(this);
    setObjectName("fmProdutoArvoreCaracteristica");
    SetCaption("Controle de Produtos & Serviços");
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    comandos_ = std::make_unique<TProdutoComandos>(*this, TipoJanelaProduto::Arvore);
    if (dmProdutos() && dmParceiros)
        comandos_->Cria();
}

TfmProdutoArvoreCaracteristica::~TfmProdutoArvoreCaracteristica() = default;

void TfmProdutoArvoreCaracteristica::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    comandos_->Exibe();
    comandos_->Ativa();
}

bool TfmProdutoArvoreCaracteristica::event(QEvent* e)
{
    // a modal prompt of the window's own handlers neither deactivates nor activates it again
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return ui::Form::event(e);
    if (e->type() == QEvent::WindowActivate && dmProdutos())
        ui::Guard([this] { comandos_->Ativa(); });
    else if (e->type() == QEvent::WindowDeactivate && dmProdutos())
        ui::Guard([this] { comandos_->Desativa(); });
    return ui::Form::event(e);
}

bool TfmProdutoArvoreCaracteristica::FormCloseQuery() { return comandos_->PodeFechar(); }

void TfmProdutoArvoreCaracteristica::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    comandos_->Fecha();
}

bool TfmProdutoArvoreCaracteristica::FormKeyDown(QKeyEvent* event) { return comandos_->Tecla(event); }
