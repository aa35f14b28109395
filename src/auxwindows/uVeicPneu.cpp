/*
 * Builds the tyre register on TfmCadastroOut together with four lookup datasets. Each search
 * button asks for a code and writes it to the tyre row, while the lookups are opened on activation
 * and closed on deactivation.
 */
#include "auxwindows/uVeicPneu.h"
#include <initializer_list>
#include "ui_uVeicPneu.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"
#include "partners/dmParceiros.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"

TfmVeicPneu* fmVeicPneu = nullptr;

namespace {

const bool registradaVeicPneu = [] {
    RegistrarJanelaModulo("TfmVeicPneu", fmVeicPneu);
    RegistrarJanelaTeste("TfmVeicPneu", fmVeicPneu);
    return true;
}();

} // namespace

TfmVeicPneu::TfmVeicPneu(QWidget* parent)
    : TfmCadastroOut("fmVeicPneu", "TfmVeicPneu", parent), ui_(std::make_unique<Ui::TfmVeicPneu>())
{
    (void)registradaVeicPneu;
    ui_->setupUi(this);
    // Without the module only the base is prepared: the lookups belong to data modules, so neither
    // they nor the search buttons are wired.
    if (!ModuloOutPronto()) {
        Prepara();
        return;
    }
    Prepara({&dmParceiros->quFornecedor, &dmOut->quVeicDim, &dmOut->quVeicMar, &dmOut->quVeicMod});
    ui::OnClick(ui_->sbFornecedor, this, [this] { sbFornecedorClick(); });
    ui::OnClick(ui_->sbDimensao, this, [this] { Escolhe(TTipoPesquisa::tpVeicDimensao, "eiCodigo", "EICODIGO"); });
    ui::OnClick(ui_->sbMarca, this, [this] { Escolhe(TTipoPesquisa::tpVeicMarca, "erCodigo", "ERCODIGO"); });
    ui::OnClick(ui_->sbModelo, this, [this] { Escolhe(TTipoPesquisa::tpVeicModelo, "enCodigo", "ENCODIGO"); });
    LegendaAbreItem(ui_->laFornecedor, "miPrincFornecedorCadFornecedor");
    LegendaAbreItem(ui_->laDimensao, "miVeicDimensao");
    LegendaAbreItem(ui_->laMarca, "miVeicMarca");
    LegendaAbreItem(ui_->laModelo, "miVeicModelo");
}

TfmVeicPneu::~TfmVeicPneu() = default;

QWidget* TfmVeicPneu::PrimeiroCampo() { return ui_->dbedSerie; }

void TfmVeicPneu::sbFornecedorClick()
{
    // Called before the search opens, so it has run even when the user chooses nothing; FCOD is
    // then left as it was.
    Edita();
    const QString codigo = PrestadorDoTipo("F", "Prestador selecionado não é do tipo Fornecedor");
    if (!codigo.isEmpty())
        Dados().FieldByName("FCOD").SetAsString(codigo);
}

void TfmVeicPneu::Escolhe(TTipoPesquisa tipo, const char* resposta, const char* campo)
{
    Edita();
    QString codigo, r2, r3;
    // A cancelled search or an empty code leaves the column alone. The code "15" is written as the
    // integer 15.
    if (SelecionaPesquisaGeral(tipo, codigo, r2, r3, resposta) && !codigo.isEmpty())
        Dados().FieldByName(campo).SetAsInteger(codigo.toInt());
}

void TfmVeicPneu::FormActivate()
{
    TfmCadastroOut::FormActivate();
    dmGlobal->AbreComInstrucaoPropria(dmParceiros->quFornecedor);   // on its own statement
    // Only closed datasets are opened, so activating the window again does not reopen them.
    // quVeicMar is not in the list and is loaded by CarregaVeicMarca below.
    for (db::Query* q : std::initializer_list<db::Query*>{&dmOut->quVeicDim, &dmOut->quVeicMod})
        if (!q->Active())
            q->Open();
    dmOut->CarregaVeicMarca(-1);
    dmOut->CarregaVeicModelo(-1, {});
    dmOut->CarregaVeicDimensao(-1);
}

void TfmVeicPneu::FormDeactivate()
{
    // a row being typed is not thrown away by another window taking the focus
    if (!EmEdicaoOut(Dados()))
        Dados().Close();
    // The lookups are closed even when the tyre row stays open for editing; FormActivate brings
    // them back.
    for (db::Query* q : std::initializer_list<db::Query*>{&dmParceiros->quFornecedor, &dmOut->quVeicDim, &dmOut->quVeicMar, &dmOut->quVeicMod})
        q->Close();
}
