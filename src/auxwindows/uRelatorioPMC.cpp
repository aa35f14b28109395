/*
 * Asks for a plate and a period and previews or prints the cargo-movement report with them. Both
 * buttons lead to Imprime, which turns the boxes into a filter through Filtro and hands it to a
 * report object created for that one run. Nothing of the report is kept between runs, so each one
 * reads the boxes and the data anew.
 */
#include "auxwindows/uRelatorioPMC.h"
#include "ui_uRelatorioPMC.h"
#include "auxwindows/uRelatorioPMCImp.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/report/Printing.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include <exception>

TfmRelatioPMC* fmRelatioPMC = nullptr;

namespace {

const bool registradaRelatioPMC = [] {
    RegistrarJanelaModulo("TfmRelatioPMC", fmRelatioPMC);
    RegistrarJanelaTeste("TfmRelatioPMC", fmRelatioPMC);
    return true;
}();

// A two-digit-year date box; invalid when empty or not a date.
QDate DataDaCaixa(const QString& texto)
{
    QDate d = QDate::fromString(texto.trimmed(), "dd/MM/yy");
    // Two-digit years are read as 19yy, so years before 1950 move up a century: "15/03/24" gives
    // 2024, while "15/03/75" stays 1975.
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    return d;
}

} // namespace

TfmRelatioPMC::TfmRelatioPMC(QWidget* parent)
    : ui::Form("fmRelatioPMC", parent), ui_(std::make_unique<Ui::TfmRelatioPMC>())
{
    (void)registradaRelatioPMC;
    ui_->setupUi(this);
    SetCaption("Relatório de PMC");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbVisualizar;
    ui::OnClick(ui_->bbVisualizar, this, [this] { Imprime(true); });
    ui::OnClick(ui_->bbImprimir, this, [this] { Imprime(false); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPlaca, this, [this] { sbPlacaClick(); });
}

TfmRelatioPMC::~TfmRelatioPMC() = default;

void TfmRelatioPMC::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

FiltroRelatorioPMC TfmRelatioPMC::Filtro() const
{
    return {ui_->edPlaca->text(), DataDaCaixa(ui_->edDataInicial->text()), DataDaCaixa(ui_->edDataFinal->text())};
}

void TfmRelatioPMC::sbPlacaClick()
{
    QString placa, r2, r3;
    // A cancelled search or an empty result keeps the plate already typed.
    if (SelecionaPesquisaGeral(TTipoPesquisa::TpVeiculo, placa, r2, r3, "evPLACA") && !placa.isEmpty())
        ui_->edPlaca->setText(placa);
}

void TfmRelatioPMC::Imprime(bool visualizar)
{
    try {
        TqrRelatorioPMCImp r;
        // The query is opened here, so this has to precede Preview and Print.
        r.Prepara(Filtro());
        if (visualizar)
            r.Preview();
        else
            r.Print(report::PrintOptions{});
    } catch (const db::EAbort&) {
        // An abort is passed on without a message; its handler has to stand before the general
        // one, which would otherwise be able to show it as an error.
        throw;
    } catch (const std::exception& e) {
        MostraAviso(QString::fromUtf8(e.what()));
    }
}
