/*
 * Edits the container register and keeps the list of sizes in step with the container type. A
 * watcher on PMITTIPO calls AtualizaMetragens, which looks the type up in kMetragens and refills
 * the size box. Printing hands the same query to a report with one column retitled for that time.
 */
#include "auxwindows/uContainer.h"
#include "ui_uContainer.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "reports/uRelatorio.h"
#include "shared/uTesteAutomatizado.h"
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <utility>

TfmContainer* fmContainer = nullptr;

namespace {

const bool registradaContainer = [] {
    RegistrarJanelaModulo("TfmContainer", fmContainer);
    RegistrarJanelaTeste("TfmContainer", fmContainer);
    return true;
}();

// The leading blank in the one-digit sizes is part of the text, so comparisons with it must keep
// it.
const std::pair<const char*, QStringList> kMetragens[] = {
    {"P", {" 5 MTs", " 7 MTs", " 9 MTs", "14 MTs"}},
    {"G", {"20 MTs", "30 MTs"}},
};

// The location field's print title; its usual one put back whatever the print does.
class TituloLocalizacao {
public:
    explicit TituloLocalizacao(db::Field& campo) : campo_(campo) { campo_.DisplayLabel = "Localização"; }
    ~TituloLocalizacao() { campo_.DisplayLabel = "Não Disponível"; }

private:
    db::Field& campo_;
};

} // namespace

QStringList MetragensContainer(const QString& tipo)
{
    for (const auto& [t, lista] : kMetragens)
        if (tipo == QLatin1String(t))
            return lista;
    return {};
}

TfmContainer::TfmContainer(QWidget* parent)
    : TfmCadastroOut("fmContainer", "TfmContainer", parent), ui_(std::make_unique<Ui::TfmContainer>())
{
    (void)registradaContainer;
    ui_->setupUi(this);
    ui_->dbcbTipo->SetItems({"Poliguindaste", "G25"}, {"P", "G"});
    Prepara();
    // the box takes fewer characters than the column holds
    ui_->dbedCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(".{0,8}"), ui_->dbedCodigo));
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    // Without its data module the form stops here: no watcher, and no read of the query.
    if (!ModuloOutPronto())
        return;
    aoMudar_ = std::make_unique<AoMudarRegistro>(Dados(), [this] { AtualizaMetragens(); }, "PMITTIPO");
    // The watcher reports later changes; the row already showing needs this first call.
    AtualizaMetragens();
}

TfmContainer::~TfmContainer() = default;

QWidget* TfmContainer::PrimeiroCampo() { return ui_->dbedCodigo; }

QStringList TfmContainer::Metragens() const
{
    QStringList r;
    for (int i = 0; i < ui_->dbcbMetragem->count(); ++i)
        r << ui_->dbcbMetragem->itemText(i);
    return r;
}

void TfmContainer::AtualizaMetragens()
{
    db::Query& q = Dados();
    if (!q.Active())
        return;
    const QStringList lista = MetragensContainer(q.FieldByName("PMITTIPO").AsString().trimmed());
    // Refilled only when the list differs, so moving between containers of one type leaves the box
    // alone.
    if (!lista.isEmpty() && lista != Metragens())
        ui_->dbcbMetragem->SetItems(lista);
}

void TfmContainer::bbImprimirClick()
{
    TituloLocalizacao titulo(Dados().FieldByName("PMITUltimaLocalizacao"));
    QuerytoRelatorio(Dados(), true);
}
