/*
 * Collects the selection for the vehicle reports from the form and runs one of two report classes
 * with it. The edits, combos and check box are gathered into one filter value, which is handed to
 * the report's Prepara before the report is previewed or printed. The free-condition combo is
 * filled from the fields of `dmOut->quVeiculo`, and its index travels in the filter, so it has
 * meaning only against that same field list. The search buttons write one code into both ends of a
 * range.
 */
#include "auxwindows/uVeiculoRelatorio.h"
#include "ui_uVeiculoRelatorio.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uVeiculoRelatorioImp.h"
#include "auxwindows/uVeiculoRelatorioImpLoc.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "platform/report/Printing.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

TfmVeiculoRelatorio* fmVeiculoRelatorio = nullptr;

namespace {

// The initialiser runs both registrations once, during static initialisation. The constant exists
// only to trigger them, and the constructor mentions it so that it counts as used.
const bool registradaVeiculoRelatorio = [] {
    RegistrarJanelaModulo("TfmVeiculoRelatorio", fmVeiculoRelatorio);
    RegistrarJanelaTeste("TfmVeiculoRelatorio", fmVeiculoRelatorio);
    return true;
}();

// Blank, incomplete or impossible text such as "31/02/2024" gives an invalid QDate, which the
// reports read as no limit on that side.
QDate DataDaCaixaVeiculo(const QString& texto) { return QDate::fromString(texto.trimmed(), "dd/MM/yyyy"); }

// The search fills both boxes of a range.
void PesquisaFaixa(TTipoPesquisa tipo, const char* resposta, QLineEdit* de, QLineEdit* ate)
{
    QString codigo, r2, r3;
    // A cancelled search or an empty code leaves both boxes as they were. A found code 15 becomes
    // the range 15 to 15, that is, a single record.
    if (SelecionaPesquisaGeral(tipo, codigo, r2, r3, resposta) && !codigo.isEmpty()) {
        de->setText(codigo);
        ate->setText(codigo);
    }
}

// The buttons enabled again on every path.
struct BotoesDesligados {
    QList<QWidget*> botoes;
    explicit BotoesDesligados(QList<QWidget*> b) : botoes(std::move(b))
    {
        for (QWidget* w : botoes)
            w->setEnabled(false);
    }
    // Enables without looking at the earlier state, so pass only widgets that should end up
    // enabled.
    ~BotoesDesligados()
    {
        for (QWidget* w : botoes)
            w->setEnabled(true);
    }
};

} // namespace

TfmVeiculoRelatorio::TfmVeiculoRelatorio(QWidget* parent)
    : ui::Form("fmVeiculoRelatorio", parent), ui_(std::make_unique<Ui::TfmVeiculoRelatorio>())
{
    (void)registradaVeiculoRelatorio;
    ui_->setupUi(this);
    SetCaption("Relatório de Veículos e Equipamentos");
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbVisualizar;
    ui_->cbStatus->addItems(StatusRelatorioVeiculo());
    // With no entry selected the current text is empty, which adds no status condition.
    ui_->cbStatus->setCurrentIndex(-1);
    ui::OnClick(ui_->bbVisualizar, this, [this] { Imprime(true); });
    ui::OnClick(ui_->bbImprimir, this, [this] { Imprime(false); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbVeiculo, this,
                [this] { PesquisaFaixa(TTipoPesquisa::TpVeiculo, "EVCODIGO", ui_->edVeiculoDe, ui_->edVeiculoAte); });
    ui::OnClick(ui_->sbCentroCusto, this,
                [this] { PesquisaFaixa(TTipoPesquisa::tpCCusto, "cccodigo", ui_->edCentroDe, ui_->edCentroAte); });
    ui::OnClick(ui_->sbConta, this,
                [this] { PesquisaFaixa(TTipoPesquisa::tpCXConta, "Conta", ui_->edContaDe, ui_->edContaAte); });
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TfmVeiculoRelatorio::~TfmVeiculoRelatorio() = default;

QComboBox& TfmVeiculoRelatorio::Campos() { return *ui_->cbCampos; }

void TfmVeiculoRelatorio::FormShow()
{
    if (!dmGlobal)
        return;
    CriarDataOut();
    if (!dmOut)
        return;
    // Cleared first so that showing the form again does not list the fields twice. Index -1 then
    // stands for no free condition.
    ui_->cbCampos->clear();
    CarregaCamposTabela(&dmOut->quVeiculo, ui_->cbCampos);
    ui_->cbCampos->setCurrentIndex(-1);
}

void TfmVeiculoRelatorio::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

FiltroVeiculoRelatorio TfmVeiculoRelatorio::Filtro() const
{
    FiltroVeiculoRelatorio f;
    f.veiculoDe = ui_->edVeiculoDe->text();
    f.veiculoAte = ui_->edVeiculoAte->text();
    f.centroDe = ui_->edCentroDe->text();
    f.centroAte = ui_->edCentroAte->text();
    f.contaDe = ui_->edContaDe->text();
    f.contaAte = ui_->edContaAte->text();
    f.inicio = DataDaCaixaVeiculo(ui_->edDataInicial->text());
    f.fim = DataDaCaixaVeiculo(ui_->edDataFinal->text());
    f.campo = ui_->cbCampos->currentIndex();
    f.valor = ui_->edValor->text();
    f.status = ui_->cbStatus->currentText();
    f.somenteContasVinculadas = ui_->ckContasVinculadas->isChecked();
    return f;
}

void TfmVeiculoRelatorio::Imprime(bool visualizar)
{
    // Declared before the filter is read and the report is built, so the buttons are released
    // last, also when an exception leaves the function.
    BotoesDesligados desligados({ui_->bbVisualizar, ui_->bbImprimir});
    const FiltroVeiculoRelatorio f = Filtro();
    const auto mostra = [visualizar](report::Report& r) {
        if (visualizar)
            r.Preview();
        else
            r.Print(report::PrintOptions{});
    };
    // "Localização" is tested first. Otherwise "Resumido" decides the flag, and anything else
    // gives the complete report. Each report is a local object that owns its query, so both are
    // gone once its branch ends.
    if (ui_->rbLocalizacao->isChecked()) {
        TqrVeiculoRelatorioImpLoc r;
        r.Prepara(f);
        mostra(r);
    } else {
        TqrVeiculoRelatorioImp r(ui_->rbResumido->isChecked());
        r.Prepara(f);
        mostra(r);
    }
}
