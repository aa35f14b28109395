// The card brands register window.
#include "treasury/uBandeira.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "search/uGradeLayout.h"
#include "ui_uBandeira.h"
#include <QApplication>

// Keeps the card brands through the finance module's shared quBandeira query, which the window
// opens when shown and closes when closed. The buttons pass that query to dmGlobal, which saves,
// cancels, inserts or deletes. Pending edits are saved before a new row or a move to another one.
// The query belongs to dmFinanceiro, so the constructor, activation and closing test that module
// before they touch it.
TfmBandeira* fmBandeira = nullptr;

namespace {

// The initialiser runs at program start, so the window's name is registered before any instance
// exists.
const bool bandeiraRegistrada = [] {
    RegistrarJanelaModulo("TfmBandeira", fmBandeira);
    return true;
}();

db::Query& BandeirasCadastro() { return dmFinanceiro()->quBandeira; }

} // namespace

TfmBandeira::TfmBandeira(QWidget* parent) : ui::Form("fmBandeira", parent), ui_(std::make_unique<Ui::TfmBandeira>())
{
    (void)bandeiraRegistrada;
    ui_->setupUi(this);
    SetCaption("Cadastro de Bandeiras");
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbSalvar;
    ui::DBGrid& g = *ui_->dbgdBandeiras;
    g.AddColumn("BACODIGO", "Código").ReadOnly = true;
    g.AddColumn("BANOME", "Nome").ReadOnly = true;
    g.AddColumn("BACODSEFAZ", "Cód. Sefaz");
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [] { dmGlobal->SalvarAlteracoes(BandeirasCadastro()); });
    ui::OnClick(ui_->bbCancelar, this, [] { dmGlobal->CancelarAlteracoes(BandeirasCadastro()); });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(BandeirasCadastro()); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->sbProxCod, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->sbCargaWeb, this, [this] { sbCargaWebClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // Without the finance module the window is built but stays unbound, and its layout is not
    // loaded.
    if (!dmFinanceiro())
        return;
    BindFields({&BandeirasCadastro()});
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

TfmBandeira::~TfmBandeira() = default;

bool TfmBandeira::event(QEvent* e)
{
    // Another user of the shared query may have closed it while this window was in the background,
    // so activation reopens it, though not while a modal dialog is up.
    if (e->type() == QEvent::WindowActivate && !QApplication::activeModalWidget() && dmFinanceiro())
        ui::Guard([] {
            if (!BandeirasCadastro().Active())
                BandeirasCadastro().Open();
        });
    return ui::Form::event(e);
}

void TfmBandeira::FormShow()
{
    if (!BandeirasCadastro().Active())
        BandeirasCadastro().Open();
}

void TfmBandeira::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!dmFinanceiro())
        return;
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    BandeirasCadastro().Close();
}

void TfmBandeira::bbNovoClick()
{
    dmGlobal->SalvarAlteracoes(BandeirasCadastro());
    dmGlobal->InserirRegistro(BandeirasCadastro());
    ui_->dbedNome->setFocus();
}

void TfmBandeira::sbProxCodClick()
{
    // Starts a new row first, so that the code below does not replace the key of an existing
    // brand.
    if (!tesouraria::Inserindo(BandeirasCadastro()))
        bbNovoClick();
    // With 12 as the highest code, the new row gets 13.
    BandeirasCadastro().FieldByName("BACODIGO").SetAsInteger(dmGlobal->MaximoDado("BACODIGO", "ACRC50BA", {}, {}) + 1);
}

void TfmBandeira::sbAnteriorProximoClick(bool proximo)
{
    dmGlobal->SalvarAlteracoes(BandeirasCadastro());
    if (proximo)
        BandeirasCadastro().Next();
    else
        BandeirasCadastro().Prior();
}

void TfmBandeira::sbCargaWebClick()
{
    if (dmFiscal())
        dmFiscal()->CargaWebAFVC09IG("BA", QString(), true, true);
    // Closing and reopening reads the table again, which brings in the rows the web load added.
    BandeirasCadastro().Close();
    BandeirasCadastro().Open();
}
