/*
 * Helpers for register windows that work on a dataset passed in by the caller, keeping none of
 * their own state apart from the callback held by the observer. Editando decides for EmEdicao
 * whether a new edit has to be started, and the report helper opens a closed dataset before it
 * builds the columns.
 */
#include "treasury/uCadastrosTesouraria.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include <memory>
#include <utility>

namespace tesouraria {

void AoClicar(QWidget* rotulo, std::function<void()> acao)
{
    rotulo->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(rotulo, std::move(acao));
}

AoMudarEstado::AoMudarEstado(db::DataSet& ds, std::function<void()> mudou) : mudou_(std::move(mudou))
{
    ds.AddObserver(this);
}

void AoMudarEstado::DataChanged(db::DataSet&, db::DataEvent ev, db::Field*)
{
    // Other events, such as a field's new value, are dropped here.
    if (ev == db::DataEvent::UpdateState || ev == db::DataEvent::DataSetScroll || ev == db::DataEvent::ActiveChange)
        mudou_();
}

bool Inserindo(const db::DataSet& ds) { return ds.Active() && ds.State() == db::DataSetState::dsInsert; }

bool Editando(const db::DataSet& ds)
{
    return ds.Active() && (ds.State() == db::DataSetState::dsInsert || ds.State() == db::DataSetState::dsEdit);
}

void EmEdicao(db::DataSet& ds)
{
    // An insertion in progress stays an insertion.
    if (!Editando(ds))
        ds.Edit();
}

void Localiza(db::DataSet& ds, const QString& campo, const QString& valor)
{
    ui::BusyCursor espera;
    ds.DisableControls();
    try {
        ds.Locate(campo, valor, db::LocateOptions{true});
    } catch (...) {
        // Without this release a failing Locate would leave the controls frozen.
        ds.EnableControls();
        throw;
    }
    ds.EnableControls();
}

void RelatorioCadastro(db::DataSet& ds, const QString& nomeDados, const QString& titulo, const QString& sistema,
                       const QString& programa, const std::vector<ColunaRelatorio>& colunas)
{
    if (!ds.Active())
        ds.Open();
    std::unique_ptr<TqrRelatorio> r = RelatorioDeColunas(ds, nomeDados, titulo, "Cad", colunas);
    r->FindObject("qrlaNomeSistema")->Text = sistema;
    r->FindObject("qrlaNomePrograma")->Text = programa;
    // The captions must be set before this move, which leaves r empty.
    std::unique_ptr<report::Report> base = std::move(r);
    MostrarRelatorio(base, false, false, true);
}

} // namespace tesouraria
