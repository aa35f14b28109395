/*
 * Runs the formula register window over the shared query dmOut->quFormula. The constructor creates
 * the data module, binds the fields, reopens the query and wires the buttons; the edit buttons
 * then pass that query to the common record routines of dmGlobal. Closing the window cancels a
 * pending edit and closes the query, so whatever else uses quFormula finds it closed afterwards.
 */
#include "auxwindows/uFormula.h"
#include "ui_uFormula.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"
#include <QListWidget>

TfmFormula* fmFormula = nullptr;

namespace {

// The lambda runs during static initialisation, so the window is registered without any explicit
// call; the constant exists just to trigger it.
const bool registradaFormula = [] {
    RegistrarJanelaModulo("TfmFormula", fmFormula);
    return true;
}();

// Looks up dmOut at each call instead of keeping a reference, because the module may not exist
// until the constructor has called CriarDataOut.
db::Query& Formula() { return dmOut->quFormula; }

} // namespace

const QStringList& LegendaFormula()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList legenda{"+ - Somar", "- - Substrair", "* - Multiplicar", "/ - Dividir",
                                     "#C=NOME_CAMPO - Campo de Dado (Nome do campo seguido de espaço)"};
    return legenda;
}

TfmFormula::TfmFormula(QWidget* parent) : ui::Form("fmFormula", parent), ui_(std::make_unique<Ui::TfmFormula>())
{
    TraceScope t("[TfmFormula.FormCreate]");
    ui_->setupUi(this);
    setObjectName("fmFormula");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    setContentsMargins(4, 4, 4, 4);
    ui_->lbLegenda->addItems(LegendaFormula());
    // Must come before the first Formula() call, which dereferences dmOut.
    CriarDataOut();
    BindFields({&Formula()});
    dmGlobal->CarregarConfiguracaoJanela(this);
    // Closing first forces a fresh read even when the query was already open.
    Formula().Close();
    Formula().Open();
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorClick(); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbProximoClick(); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
}

TfmFormula::~TfmFormula() = default;

QListWidget& TfmFormula::Legenda() { return *ui_->lbLegenda; }

void TfmFormula::bbNovoClick() { dmGlobal->InserirRegistro(Formula()); }
void TfmFormula::bbSalvarClick() { dmGlobal->SalvarAlteracoes(Formula()); }
void TfmFormula::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Formula()); }
void TfmFormula::bbExcluirClick() { dmGlobal->ExcluirRegistro(Formula()); }
void TfmFormula::sbAnteriorClick() { Formula().Prior(); }
void TfmFormula::sbProximoClick() { Formula().Next(); }

void TfmFormula::sbPesquisaClick()
{
    QString codigo, r2, r3;
    // A confirmed search with an empty code leaves the current record in place; r2 and r3 are
    // required by the call but not used.
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpFormula, codigo, r2, r3, "CFCODIGO") && !codigo.isEmpty())
        Formula().Locate("CFCODIGO", codigo.toInt());
}

void TfmFormula::FormClose(ui::CloseAction& action)
{
    TraceScope t("[TfmFormula.FormClose]");
    dmGlobal->SalvarConfiguracaoJanela(this);
    // closing does not post: an edit left unsaved is discarded
    if (Formula().State() != db::DataSetState::dsBrowse)
        Formula().Cancel();
    // Comes after the cancel, so the query is back in browse state when it closes.
    Formula().Close();
    action = ui::CloseAction::caFree;
}
