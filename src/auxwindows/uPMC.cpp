/*
 * Edits one cargo-movement entry, on top of the record handling that TfmCadastroOut provides
 * through Dados(), Edita() and Prepara(). Two observers on the dataset keep the screen in step:
 * one shows the destination box that fits the destination type, the other unlocks the code box
 * during an insert. The search buttons follow one pattern: pick a code in a search window, put the
 * entry in edit and write the code to its field. Lookup datasets are opened when the window is
 * activated and released when it is left or closed.
 */
#include "auxwindows/uPMC.h"
#include "ui_uPMC.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"

TfmPMC* fmPMC = nullptr;

namespace {

// Registers the window under the same name for normal opening and for automated tests, during
// static initialisation.
const bool registradaPMC = [] {
    RegistrarJanelaModulo("TfmPMC", fmPMC);
    RegistrarJanelaTeste("TfmPMC", fmPMC);
    return true;
}();

// Only the value "N" turns this off; an empty parameter counts as on.
bool Recupera() { return dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"; }

// A state observer: the code box follows the insert state.
class AoMudarEstadoPMC final : public db::DataSetObserver {
public:
    AoMudarEstadoPMC(db::DataSet& ds, std::function<void()> fn) : fn_(std::move(fn)) { ds.AddObserver(this); }
    // Reacts to state changes and to opening or closing of the dataset. Edits of single fields are
    // ignored, as they cannot change whether an insert is under way.
    void DataChanged(db::DataSet&, db::DataEvent e, db::Field*) override
    {
        if (e == db::DataEvent::UpdateState || e == db::DataEvent::ActiveChange)
            ui::Guard(fn_);
    }

private:
    std::function<void()> fn_;
};

} // namespace

// Wires the window in one of two ways. If the module is not ready, the form is prepared without
// datasets and the constructor stops: no buttons are connected and both observer pointers stay
// null. Otherwise the data module is created before its vehicle table is passed to Prepara.
TfmPMC::TfmPMC(QWidget* parent) : TfmCadastroOut("fmPMC", "TfmPMC", parent), ui_(std::make_unique<Ui::TfmPMC>())
{
    (void)registradaPMC;
    ui_->setupUi(this);
    // The shown names are stored as C and F, the two values MostraDestino and sbDestinoClick test
    // for.
    ui_->dbcbTipoDestino->SetItems({"Cliente", "Fornecedor"}, {"C", "F"});
    DefaultButton = ui_->bbSalvar;
    if (!ModuloOutPronto()) {
        Prepara();
        return;
    }
    CriarDataOut();
    Prepara({&dmParceiros->quFornecedor, &dmParceiros->quClienteConsulta, &dmOut->taPesqVeic});
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->sbFornecedor, this, [this] { sbFornecedorClick(); });
    ui::OnClick(ui_->sbDestino, this, [this] { sbDestinoClick(); });
    ui::OnClick(ui_->sbPlaca, this, [this] { sbPlacaClick(); });
    // Both container buttons share one handler and differ only in the field they fill.
    ui::OnClick(ui_->sbContainerRetira, this, [this] { sbContainerClick("PMCONTAINERRETIRA"); });
    ui::OnClick(ui_->sbContainerColoca, this, [this] { sbContainerClick("PMCONTAINERCOLOCA"); });
    ui::OnMouseClick(ui_->laFornecedor, [] { AbrirJanelaModulo("TfmFornecedor", ModoJanela::PrimeiroUso, "Fornecedores"); });
    ui::OnMouseClick(ui_->laContainerRetira,
                     [] { AbrirJanelaModulo("TfmContainer", ModoJanela::PrimeiroUso, "Cadastro De Containers"); });
    LegendaAbreItem(ui_->laPlaca, "miPrincOutroVeiculo");
    // Watches PMDESTINOTIPO, so the visible destination box follows both a new record and a new
    // type.
    aoMudar_ = std::make_unique<AoMudarRegistro>(Dados(), [this] { MostraDestino(); }, "PMDESTINOTIPO");
    estado_ = std::make_unique<AoMudarEstadoPMC>(Dados(), [this] { CodigoEditavel(); });
    // The observers only report later changes, so the starting state is set by hand.
    MostraDestino();
    CodigoEditavel();
}

TfmPMC::~TfmPMC() = default;

QWidget* TfmPMC::PrimeiroCampo() { return ui_->dbedDataSaida; }
ui::DBLookupComboBox& TfmPMC::DestinoCliente() { return *ui_->dblcDestinoCliente; }
ui::DBLookupComboBox& TfmPMC::DestinoFornecedor() { return *ui_->dblcDestinoFornecedor; }
ui::DBEdit& TfmPMC::Codigo() { return *ui_->dbedCodigo; }

// Type C shows the customer box and hides the supplier box, F does the reverse. With a blank or
// other value both boxes keep their last visibility.
void TfmPMC::MostraDestino()
{
    db::Query& q = Dados();
    if (!q.Active())
        return;
    const QString tipo = q.FieldByName("PMDESTINOTIPO").AsString().trimmed();
    if (tipo == "C" || tipo == "F") {
        ui_->dblcDestinoCliente->setVisible(tipo == "C");
        ui_->dblcDestinoFornecedor->setVisible(tipo == "F");
    }
}

void TfmPMC::CodigoEditavel()
{
    // the number typed is drawn again when the entry is written
    ui_->dbedCodigo->SetReadOnly(Dados().State() != db::DataSetState::dsInsert);
}

// Opens the lookups the boxes depend on. The vehicle table is closed again on deactivation, so
// each return to the window reads it afresh; the customer query is opened only if it is closed.
void TfmPMC::FormActivate()
{
    dmGlobal->AbreComInstrucaoPropria(dmParceiros->quFornecedor);   // on its own statement
    if (!dmOut->taPesqVeic.Active())
        dmOut->taPesqVeic.Open();
    if (!dmParceiros->quClienteConsulta.Active())
        dmParceiros->AbrequClienteConsulta();
}

void TfmPMC::FormDeactivate() { dmOut->taPesqVeic.Close(); }

// The base class finishes its own closing first, while the supplier dataset is still open. The
// readiness test mirrors the constructor, which may have stopped before using that dataset.
void TfmPMC::FormClose(ui::CloseAction& action)
{
    TfmCadastroOut::FormClose(action);
    if (ModuloOutPronto())
        dmParceiros->quFornecedor.Close();
}

void TfmPMC::sbFornecedorClick()
{
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, Recupera()) || codigo.isEmpty())
        return;
    // Reached only after a code was chosen, so a cancelled search does not put the entry in edit.
    Edita();
    Dados().FieldByName("FOCODIGO").SetAsString(codigo);
}

// The destination type picks the search, and the code lands in PMDESTINO either way. That field
// alone does not tell a customer from a supplier; it has to be read together with PMDESTINOTIPO.
void TfmPMC::sbDestinoClick()
{
    db::Query& q = Dados();
    // A closed dataset gives an empty type, which matches neither branch and ends the method.
    const QString tipo = q.Active() ? q.FieldByName("PMDESTINOTIPO").AsString().trimmed() : QString();
    QString codigo, nome, tipoEscolhido;
    if (tipo == "C") {
        Edita();
        if (!SelecionaCliente(nome, codigo, tipoEscolhido, Recupera()) || codigo.isEmpty())
            return;
    } else if (tipo == "F") {
        Edita();
        if (!SelecionaFornecedor(codigo, tipoEscolhido, Recupera()) || codigo.isEmpty())
            return;
    } else
        return;
    q.FieldByName("PMDESTINO").SetAsString(codigo);
}

void TfmPMC::sbPlacaClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::TpVeiculo, codigo, r2, r3, "evCODIGO") || codigo.isEmpty())
        return;
    Edita();
    Dados().FieldByName("EVCODIGO").SetAsInteger(codigo.toInt());
}

// The caller names the field to write, PMCONTAINERRETIRA or PMCONTAINERCOLOCA; the search is the
// same for both.
void TfmPMC::sbContainerClick(const char* campo)
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpContainer, codigo, r2, r3, "PMITCODIGO") || codigo.isEmpty())
        return;
    Edita();
    Dados().FieldByName(campo).SetAsString(codigo);
}

void TfmPMC::bbImprimirClick()
{
    AbrirJanelaModulo("TfmRelatioPMC", ModoJanela::PrimeiroUso, "Relatório de PMC");
}
