/*
 * Edits the vehicle repair records on top of the shared register form TfmCadastroOut, which
 * supplies the data set and the editing state. The search buttons put the record in edit mode and
 * write the chosen code into it. The supplier, tyre and vehicle lists belong to shared data
 * modules, so they are reopened on activation, and the tyre and vehicle ones are released on
 * deactivation.
 */
#include "auxwindows/uVeicConserto.h"
#include <initializer_list>
#include "ui_uVeicConserto.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"
#include "partners/dmParceiros.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"

TfmVeicConserto* fmVeicConserto = nullptr;

namespace {

const bool registradaVeicConserto = [] {
    RegistrarJanelaModulo("TfmVeicConserto", fmVeicConserto);
    RegistrarJanelaTeste("TfmVeicConserto", fmVeicConserto);
    return true;
}();

} // namespace

TfmVeicConserto::TfmVeicConserto(QWidget* parent)
    : TfmCadastroOut("fmVeicConserto", "TfmVeicConserto", parent), ui_(std::make_unique<Ui::TfmVeicConserto>())
{
    (void)registradaVeicConserto;
    ui_->setupUi(this);
    QStringList vidas{"Novo"};
    QStringList codigos{"0"};
    // Labels and codes are parallel lists: "Novo" goes with 0 and "3º Recape" with 3, so they must
    // grow together.
    for (int i = 1; i <= 8; ++i) {
        vidas << QString::number(i) + "º Recape";
        codigos << QString::number(i);
    }
    ui_->dbcbVida->SetItems(vidas, codigos);
    // When the module is not ready the form is prepared without data sets and leaves before
    // dmParceiros and dmOut are dereferenced; the buttons then get no handlers.
    if (!ModuloOutPronto()) {
        Prepara();
        return;
    }
    Prepara({&dmParceiros->quFornecedor, &dmOut->quVeicPneu, &dmOut->quVeiculo});
    ui::OnClick(ui_->sbPneu, this, [this] { Escolhe(TTipoPesquisa::tpVeicPneu, "epCodigo", "EPCODIGO"); });
    ui::OnClick(ui_->sbVeiculo, this, [this] { Escolhe(TTipoPesquisa::TpVeiculo, "evCodigo", "EVCODIGO"); });
    ui::OnClick(ui_->sbMotorista, this, [this] { sbMotoristaClick(); });
    LegendaAbreItem(ui_->laPneu, "miVeicPneu");
    LegendaAbreItem(ui_->laVeiculo, "miPrincOutroVeiculoCad");
}

TfmVeicConserto::~TfmVeicConserto() = default;

QWidget* TfmVeicConserto::PrimeiroCampo() { return ui_->dbedData; }

void TfmVeicConserto::sbMotoristaClick()
{
    // Edit mode comes before the search, so the field can be written when a code returns; an empty
    // code changes nothing.
    Edita();
    const QString codigo = PrestadorDoTipo("M", "Prestador selecionado não é do tipo Motorista");
    if (!codigo.isEmpty())
        Dados().FieldByName("FOMOTORISTA").SetAsString(codigo);
}

// The answer field names the search result to read, and campo the record's field that receives it
// as an integer.
void TfmVeicConserto::Escolhe(TTipoPesquisa tipo, const char* resposta, const char* campo)
{
    Edita();
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(tipo, codigo, r2, r3, resposta) && !codigo.isEmpty())
        Dados().FieldByName(campo).SetAsInteger(codigo.toInt());
}

void TfmVeicConserto::FormActivate()
{
    TfmCadastroOut::FormActivate();
    // shared lists, each on its own statement whatever another window left it
    for (db::Query* q : std::initializer_list<db::Query*>{&dmParceiros->quFornecedor, &dmOut->quVeicPneu, &dmOut->quVeiculo})
        dmGlobal->AbreComInstrucaoPropria(*q);
}

void TfmVeicConserto::FormDeactivate()
{
    // A data set in the middle of an edit stays open, so switching windows does not lose what was
    // typed.
    if (!EmEdicaoOut(Dados()))
        Dados().Close();
    for (db::Query* q : std::initializer_list<db::Query*>{&dmOut->quVeicPneu, &dmOut->quVeiculo})
        if (!EmEdicaoOut(*q))
            q->Close();
}
