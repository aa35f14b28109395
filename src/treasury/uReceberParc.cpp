// The partial-payment window over the receivables register's current title.
#include "treasury/uReceberParc.h"
#include "treasury/uReceber.h"
#include "treasury/uReceberTitulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "ui_uReceberParc.h"
#include <QComboBox>

// Edits the partial payments of a title directly on quReceber, the financial module's dataset that
// the receivables register also works on. OK passes that row to
// receber::CRCalculaTotalPagoParcial, which totals and posts it, while cancel drops its pending
// changes. The customer name is the one value taken from the register window, and it is refreshed
// whenever this window is shown or activated.
TfmReceberParcelamento* fmReceberParcelamento = nullptr;

TfmReceberParcelamento::TfmReceberParcelamento(QWidget* parent)
    : ui::Form("fmReceberParcelamento", parent), ui_(std::make_unique<Ui::TfmReceberParcelamento>())
{
    ui_->setupUi(this);
    SetCaption("Parcelamento de Pagamento");
    SetStayOnTop(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    KeyPreview = true;
    DefaultButton = ui_->bbOk;
    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    fmReceberParcelamento = this;
    BindGlobal(&fmReceberParcelamento);
    // Without the financial module the window still exists, but it has no bound fields and loads
    // no saved layout.
    if (!dmFinanceiro())
        return;
    BindFields({&dmFinanceiro()->quReceber});
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    FormActivate();
}

TfmReceberParcelamento::~TfmReceberParcelamento() = default;

QString TfmReceberParcelamento::NomeCliente() const { return ui_->laNomeCliente->text(); }

bool TfmReceberParcelamento::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        ui::Guard([this] { FormActivate(); });
    return ui::Form::event(e);
}

// The name is found by the object name of the register's combo box; with no register or an empty
// box the last name stays.
void TfmReceberParcelamento::FormActivate()
{
    // the name as the register's customer list shows it
    if (fmReceber)
        if (auto* nome = fmReceber->findChild<QComboBox*>("dblcNomeCliente"); nome && !nome->currentText().isEmpty())
            ui_->laNomeCliente->setText(nome->currentText());
}

void TfmReceberParcelamento::FormClose(ui::CloseAction& action)
{
    (void)action;
    if (dmFinanceiro())
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

void TfmReceberParcelamento::bbOkClick()
{
    // Runs before the modal result is set, so an exception here skips the OK result.
    receber::CRCalculaTotalPagoParcial();
    SetModalResult(ui::mrOk);
}

void TfmReceberParcelamento::bbCancelarClick()
{
    db::Query& q = dmFinanceiro()->quReceber;
    if (q.Active())
        q.Cancel();
    SetModalResult(ui::mrCancel);
}
