/*
 * Builds a register window on TfmCadastroOut that also loads the brand dataset on activation,
 * closes it on closing, and opens the items of the current model through a sibling module.
 */
#include "auxwindows/uVeicModelo.h"
#include "ui_uVeicModelo.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"

TfmVeicModelo* fmVeicModelo = nullptr;

namespace {

const bool registradaVeicModelo = [] {
    RegistrarJanelaModulo("TfmVeicModelo", fmVeicModelo);
    RegistrarJanelaTeste("TfmVeicModelo", fmVeicModelo);
    return true;
}();

} // namespace

TfmVeicModelo::TfmVeicModelo(QWidget* parent)
    : TfmCadastroOut("fmVeicModelo", "TfmVeicModelo", parent), ui_(std::make_unique<Ui::TfmVeicModelo>())
{
    (void)registradaVeicModelo;
    ui_->setupUi(this);
    // The two lists pair by position: "Nacional" goes with "N" and "Importado" with "I".
    ui_->dbcbOrigem->SetItems({"Nacional", "Importado"}, {"N", "I"});
    ui_->dbcbClassificacao->SetItems({"Leve", "Pesado", "Utilitário"});
    // Without the module the base is still prepared, but with no brand dataset and no click
    // handler.
    if (!ModuloOutPronto()) {
        Prepara();
        return;
    }
    Prepara({&dmOut->quVeicMar});
    ui::OnClick(ui_->bbItensModelo, this, [this] { bbItensModeloClick(); });
}

TfmVeicModelo::~TfmVeicModelo() = default;

QWidget* TfmVeicModelo::PrimeiroCampo() { return ui_->dbedDescricao; }

void TfmVeicModelo::bbItensModeloClick()
{
    db::Query& q = Dados();
    // A closed or empty dataset sends 0; a row with ENCODIGO 12 sends 12.
    const int modelo = q.Active() && !q.IsEmpty() ? q.FieldByName("ENCODIGO").AsInteger() : 0;
    siblings::Call("Mor3Out70", "AbreItensModelo", {modelo});
}

void TfmVeicModelo::FormClose(ui::CloseAction& action)
{
    TfmCadastroOut::FormClose(action);
    if (ModuloOutPronto())
        dmOut->quVeicMar.Close();
}

void TfmVeicModelo::FormActivate()
{
    TfmCadastroOut::FormActivate();
    // Switched off before loading, so a filter left on does not narrow the brands.
    dmOut->quVeicMar.SetFiltered(false);
    dmOut->CarregaVeicMarca(0);
}
