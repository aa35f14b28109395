// The simplified product register: the form, its binding and the forwarding to the registers' shared commands.
#include "catalogue/uProdutoSimplificado.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "partners/dmParceiros.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "ui_uProdutoSimplificado.h"
#include <QApplication>
#include <QEvent>

TfmProdutoSimplificado* fmProdutoSimplificado = nullptr;

namespace {
const bool registradaTfmProdutoSimplificado = [] {
    RegistrarJanelaModulo("TfmProdutoSimplificado", fmProdutoSimplificado);
    return true;
}();
} // namespace

TfmProdutoSimplificado::TfmProdutoSimplificado(QWidget* parent)
    : ui::Form("fmProdutoSimplificado", parent), ui_(std::make_unique<Ui::TfmProdutoSimplificado>())
{
    (void)registradaTfmProdutoSimplificado;
    ui_->setupUi(this);
    setObjectName("fmProdutoSimplificado");
    SetCaption("Cadastro de Produtos & Serviços");
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    comandos_ = std::make_unique<TProdutoComandos>(*this, TipoJanelaProduto::Simplificado);
    if (dmProdutos() && dmParceiros)
        comandos_->Cria();
}

TfmProdutoSimplificado::~TfmProdutoSimplificado() = default;

void TfmProdutoSimplificado::FormShow()
{
    comandos_->Exibe();
    comandos_->Ativa();
}

bool TfmProdutoSimplificado::event(QEvent* e)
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

bool TfmProdutoSimplificado::FormCloseQuery() { return comandos_->PodeFechar(); }

void TfmProdutoSimplificado::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    comandos_->Fecha();
}

bool TfmProdutoSimplificado::FormKeyDown(QKeyEvent* event) { return comandos_->Tecla(event); }
