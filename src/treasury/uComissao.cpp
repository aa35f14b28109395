// The commission table register window over dmOut's quComissao and quComissaoIt.
#include "treasury/uComissao.h"
#include "treasury/uCadastrosTesouraria.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "reports/uRelatorio.h"
#include "ui_uComissao.h"
#include <QString>

// Edits commission tables in one dataset of dmOut and their value bands in a second one, each
// reached through a small accessor. An observer on the tables dataset calls RegraMudou on scrolls,
// state changes and edits of the rule fields, so the band grid and the service rate controls
// follow the current row. Navigation, the report and closing all go through Salvar first, which
// posts the band, then the table row, and then makes both permanent. The observer must be removed
// before the datasets are closed.
TfmComissao* fmComissao = nullptr;

namespace {

// The registration is a side effect of initialising this constant. Its value is always true and
// tells nothing; the constructor mentions it only to have it used.
const bool comissaoRegistrada = [] {
    RegistrarJanelaModulo("TfmComissao", fmComissao);
    return true;
}();

// Both accessors dereference dmOut unchecked, which is why the constructor and FormClose leave
// early when it is null.
db::Query& Tabelas() { return dmOut->quComissao; }
db::Query& Faixas() { return dmOut->quComissaoIt; }

} // namespace

struct TfmComissao::Impl {
    struct Observador final : db::DataSetObserver {
        TfmComissao* janela = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field* f) override
        {
            // A RecordChange without a field counts as a change of the whole row and refreshes the
            // rules too. With a field, only the four rule fields listed here do: changing
            // CVALIQUOTA from "V" to "D" opens the band grid at once, while a change of the
            // description is ignored.
            if (ev == db::DataEvent::DataSetScroll || ev == db::DataEvent::ActiveChange ||
                ev == db::DataEvent::UpdateState ||
                (ev == db::DataEvent::RecordChange &&
                 (!f || f->FieldName == "CVALIQUOTA" || f->FieldName == "CVSERVICO" || f->FieldName == "CVVARTIPO" ||
                  f->FieldName == "CVALIQUOTAMANUAL")))
                janela->RegraMudou();
        }
    } observador;
};

TfmComissao::TfmComissao(QWidget* parent)
    : ui::Form("fmComissao", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmComissao>())
{
    (void)comissaoRegistrada;
    ui_->setupUi(this);
    SetCaption("Cadastro de Comissões");
    DefaultCloseAction = ui::CloseAction::caFree;
    // the lists show the stored codes as their item texts and store the code of the item chosen
    ui_->dbcbMontante->SetItems({"E - Vendido Pela Empresa", "V - Vendido Pelo Vendedor"}, {"E", "V"});
    // Texts and codes pair by position, so both lists must change together. The third text stores
    // "D", the very code RegraMudou compares to enable the band grid.
    ui_->dbcbAliquota->SetItems({"V - Cadastro do Vendedor", "C - Cadastro do Cliente", "D - Variável",
                                 "P - Cadastro do Produto", "I - Item da Venda"},
                                {"V", "C", "D", "P", "I"});
    ui_->dbcbPagamento->SetItems({"V - A Vista", "P - Parcelado", "C - Pelos Pagamentos do Cliente",
                                  "F - Faixa Pelos Pagamentos do Cliente"},
                                 {"V", "P", "C", "F"});
    ui_->dbcbValorPagamento->SetItems({"Líquido", "Bruto", "Sem Impostos 1º Parcela"}, {"L", "B", "S"});
    ui_->dbcbValorPagamento->setToolTip("Refere-se ao valor do Documento a receber ou do Valor Pago");
    // The third code, "V", is the one RegraMudou looks for before it shows the service rate
    // controls.
    ui_->dbcbServico->SetItems({"Sim", "Não", "Variável"}, {"S", "N", "V"});
    ui_->dbcbVarTipo->SetItems({"Desconto e Percentual", "Quantidade e Valor", "Valor da Venda e Percentual",
                                "Total de Vendas e Percentual", "Meta e Percentual por Faixa", "Utilizar Markup"},
                               {"D", "Q", "V", "T", "M", "U"});
    ui_->dbcbAliquotaManual->SetItems({"Sim", "Não", "Produto > Pedido > Cliente", "Menor Vendedor/SubGrupo/Produto"},
                                      {"S", "N", "P", "M"});
    ui_->dbedCodigo->setEnabled(false);
    ui::DBGrid& g = *ui_->dbgdFaixas;
    g.AddColumn("CVVARMAIORQUE", "Maior que");
    g.AddColumn("CVVARMENORQUE", "Menor que");
    g.AddColumn("CVVARCOMISSAO", "Comissão");
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { Salvar(); });
    ui::OnClick(ui_->bbCancelar, this, [] {
        dmGlobal->CancelarAlteracoes(Faixas());
        dmGlobal->CancelarAlteracoes(Tabelas());
    });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(Tabelas()); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // Without the data module the window is built but stays unbound and unobserved, since
    // everything below reaches through dmOut.
    if (!dmOut)
        return;
    BindFields({&Tabelas(), &Faixas()});
    // Set before the observer is added, because DataChanged calls through this pointer without
    // testing it.
    d->observador.janela = this;
    Tabelas().AddObserver(&d->observador);
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

TfmComissao::~TfmComissao() = default;

void TfmComissao::FormShow()
{
    // A dataset that is already open is left alone, so its current row is kept.
    if (!Tabelas().Active())
        Tabelas().Open();
    // The bands are loaded for the current table row; with no table at all, code 0 is asked for.
    if (!Faixas().Active())
        dmOut->CarregaComissaoDesconto(Tabelas().IsEmpty() ? 0 : Tabelas().FieldByName("CVCODIGO").AsInteger());
    // Needed even after the observer is in place: when both datasets were already open, nothing
    // above raises an event and the controls would keep their initial look.
    RegraMudou();
}

void TfmComissao::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!dmOut)
        return;
    // Runs while both datasets are still open, since it posts to them.
    Salvar();
    // The dataset belongs to dmOut, while the observer dies with the window, so the registration
    // must end here. Doing it before the two closes also keeps their events from reaching
    // RegraMudou.
    Tabelas().RemoveObserver(&d->observador);
    Faixas().Close();
    Tabelas().Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

void TfmComissao::RegraMudou()
{
    const db::Query& q = Tabelas();
    // A first row being inserted into an empty table counts as a row, hence the test for dsInsert.
    // When this is false, the && below stops before any field is read, so a closed dataset is
    // never asked for one.
    const bool linha = q.Active() && (!q.IsEmpty() || q.State() == db::DataSetState::dsInsert);
    ui_->dbgdFaixas->setEnabled(linha && q.FieldByName("CVALIQUOTA").AsString() == "D");
    const bool servicoVariavel = linha && q.FieldByName("CVSERVICO").AsString() == "V";
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laServicoCom, ui_->dbedServicoCom, ui_->laServicoPerc})
        w->setVisible(servicoVariavel);
}

void TfmComissao::Salvar()
{
    // the bands do not commit by themselves: a band changed while the table row is unchanged is kept too
    if (tesouraria::Editando(Faixas()))
        Faixas().Post();
    dmGlobal->SalvarAlteracoes(Tabelas());
    // Comes last because it makes permanent what the two steps above have written.
    dmGlobal->ConfirmaRetendo();
}

void TfmComissao::sbAnteriorProximoClick(bool proximo)
{
    // The pending band and row are saved before the cursor leaves them.
    Salvar();
    if (proximo)
        Tabelas().Next();
    else
        Tabelas().Prior();
}

void TfmComissao::bbNovoClick()
{
    dmGlobal->InserirRegistro(Tabelas());
    ui_->dbedDescricao->setFocus();
}

void TfmComissao::bbRelatorioClick()
{
    // The report is made from the same dataset, so what was typed is saved before it is handed
    // over.
    Salvar();
    QuerytoRelatorio(Tabelas(), true);
}
