// The payment types register window over quTipoPagamento, with the card brands of quBandeira.
#include "treasury/uTipoPagamento.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "prompts/uAutorizacao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WorkWindow.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "ui_uTipoPagamento.h"
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Edits payment types one row at a time on a query shared with other windows, with a card brand
// lookup that follows the kind of the current row. The constructor fills the combos, wires the
// buttons and attaches an observer. Showing or reactivating the window puts the full list back,
// and row moves reach TipoPagamentoMudou through the observer. Handlers that leave the row, copy
// it or print settle pending edits first, while the search buttons put the row in edit and write
// back the chosen code. Closing detaches the observer before the shared query is closed.
TfmTipoPagamento* fmTipoPagamento = nullptr;

namespace {

// Runs during static initialisation. The pointer above is constant-initialised, so it is already
// null when it is handed over here.
const bool tipoPagamentoRegistrado = [] {
    RegistrarJanelaModulo("TfmTipoPagamento", fmTipoPagamento);
    return true;
}();

// Looks the data module up on every call instead of keeping a reference. The module is
// dereferenced unchecked, so callers that can run without it test dmFinanceiro() first.
db::Query& Tipos() { return dmFinanceiro()->quTipoPagamento; }
db::Query& Bandeiras() { return dmFinanceiro()->quBandeira; }

// Paired by position with the codes below: picking "Sim" stores "S". Keep both lists in the same
// order.
const QStringList simNao{"Sim", "Não"};
const QStringList codigosSimNao{"S", "N"};

} // namespace

struct TfmTipoPagamento::Impl {
    struct Observador final : db::DataSetObserver {
        TfmTipoPagamento* janela = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field* f) override
        {
            // A record change that names no field may have touched the type, so it counts too.
            // Extra calls cost little, because TipoPagamentoMudou returns at once when the type is
            // the same.
            if (ev == db::DataEvent::DataSetScroll || ev == db::DataEvent::ActiveChange ||
                (ev == db::DataEvent::RecordChange && (!f || f->FieldName == "IDTIPOPAG")))
                janela->TipoPagamentoMudou();
        }
    } observador;
    // The starting "-" matches neither a type code nor the empty text of an empty list, so the
    // first call always sets the brand fields, hiding them when there is no row.
    QString tipoMostrado = "-";   // the type whose brand fields are shown: the list is reopened on a change only
};

TfmTipoPagamento::TfmTipoPagamento(QWidget* parent)
    : ui::Form("fmTipoPagamento", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmTipoPagamento>())
{
    (void)tipoPagamentoRegistrado;
    ui_->setupUi(this);
    SetCaption("Cadastro de Tipo de Pagamento");
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbSalvar;
    // The first entry is blank so the day can be left unset. Stored days run from "1" for Sunday
    // to "7" for Saturday.
    ui_->dbcbDiaSemana->SetItems({"", "1 - Domingo", "2 - Segunda - Feira", "3 - Terça - Feira", "4 - Quarta - Feira",
                                  "5 - Quinta - Feira", "6 - Sexta - Feira", "7 - Sábado"},
                                 {"", "1", "2", "3", "4", "5", "6", "7"});
    for (ui::DBComboBox* c : {ui_->dbcbPagoDiario, ui_->dbcbCarregaDiario, ui_->dbcbImprimeBoleto, ui_->dbcbAtivo})
        c->SetItems(simNao, codigosSimNao);
    // TipoPagamentoMudou tests these stored codes: "2", "3" and "7" show the brand fields.
    // Renumbering here means changing that test as well.
    ui_->dbcbTipoPag->SetItems({"1 - Boleto", "2 - Cartão Crédito", "3 - Cartão Débito", "4 - Cheque", "5 - Depósito",
                                "6 - Dinheiro", "7 - Vale", "8 - Outros", "9 - Devolução"},
                               {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    ui::DBGrid& g = *ui_->dbgdTiposPagamento;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.AddColumn("IDCODIGO", "Código");
    g.AddColumn("SIGLA", "Sigla");
    g.AddColumn("IDTEXTO", "Descrição");
    g.AddColumn("IDDIAS", "Dias Faturamento");
    // The grid passes the column object but the shared title handler wants its position, so the
    // loop finds the index by comparing addresses.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    // Closing and opening again makes the brand lookup read its rows afresh.
    for (QLabel* l : {ui_->laBandeira, ui_->laCNPJCred})
        tesouraria::AoClicar(l, [] {
            Bandeiras().Close();
            Bandeiras().Open();
        });
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->sbProxCod, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [] { dmGlobal->CancelarAlteracoes(Tipos()); });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(Tipos()); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbPesquisaContaDespesa, this, [this] { PesquisaConta(false); });
    ui::OnClick(ui_->sbPesquisaContaFinanceira, this, [this] { PesquisaConta(true); });
    ui::OnClick(ui_->sbPesquisaBanco, this, [this] { sbPesquisaBancoClick(); });
    ui::OnClick(ui_->sbPesquisaBandeira, this, [this] { sbPesquisaBandeiraClick(); });
    ui::OnClick(ui_->sbDuplicar, this, [this] { sbDuplicarClick(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // Everything below uses the shared queries, so it has to stay after this test.
    if (!dmFinanceiro())
        return;
    BindFields({&Tipos()});
    ui_->dblcBandeira->SetListSource(&Bandeiras(), "BACODIGO", "BANOME");
    // Set before the observer is attached, since DataChanged uses the pointer without checking it.
    d->observador.janela = this;
    Tipos().AddObserver(&d->observador);
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    SalvarConfiguracaoDBGrid(g, true);
}

// Defined here, where Impl and the generated Ui class are complete types, as the unique_ptr
// members need to destroy them.
TfmTipoPagamento::~TfmTipoPagamento() = default;

bool TfmTipoPagamento::event(QEvent* e)
{
    // back from a window that opened the shared list on its own few kinds
    ui::FollowActivation(*this, e, [this] { if (dmFinanceiro() && Tipos().Active()) ListaTodosOsTipos(); }, [] {});
    return ui::Form::event(e);
}

// Compares the SQL text to tell whether the full list is already open, and then leaves the query
// and its current row untouched. Otherwise it reopens the list and goes back to the row the user
// was on.
void TfmTipoPagamento::ListaTodosOsTipos()
{
    db::Query& q = Tipos();
    if (q.Active() && q.SQLText() == TdmFinanceiro::TodosTiposPagamento())
        return;
    // Read before OpenOn replaces the rows. It stays invalid when the query is closed or empty,
    // and then no row is looked for.
    const QVariant codigo = q.Active() && !q.IsEmpty() ? q.FieldByName("IDCODIGO").AsVariant() : QVariant();
    if (q.OpenOn(TdmFinanceiro::TodosTiposPagamento()) && codigo.isValid())
        q.Locate("IDCODIGO", codigo);
}

void TfmTipoPagamento::FormShow()
{
    // the list is shared: another window may have left it open on its own few kinds
    ListaTodosOsTipos();
    if (!Bandeiras().Active())
        Bandeiras().Open();
    // Called directly because a list that was already open in full is not reopened above, so no
    // dataset event would set the brand fields.
    TipoPagamentoMudou();
}

void TfmTipoPagamento::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!dmFinanceiro())
        return;
    SalvarConfiguracaoDBGrid(*ui_->dbgdTiposPagamento, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // Detached before Close, so that closing the query does not call back into a window that is
    // going away.
    Tipos().RemoveObserver(&d->observador);
    Tipos().Close();
}

void TfmTipoPagamento::TipoPagamentoMudou()
{
    const db::Query& q = Tipos();
    // Only the first character counts, and a closed or empty list gives an empty type, which hides
    // the brand fields.
    const QString tipo = q.Active() && !q.IsEmpty() ? q.FieldByName("IDTIPOPAG").AsString().left(1) : QString();
    if (tipo == d->tipoMostrado)
        return;
    d->tipoMostrado = tipo;
    // Credit card, debit card and "Vale" carry a brand. Moving from a "2" row to a "6" row closes
    // the brand query and hides its three widgets; moving from "2" to "3" reopens it.
    const bool cartao = tipo == "2" || tipo == "3" || tipo == "7";
    Bandeiras().Close();
    if (cartao)
        Bandeiras().Open();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laBandeira, ui_->dblcBandeira, ui_->sbPesquisaBandeira})
        w->setVisible(cartao);
}

void TfmTipoPagamento::bbNovoClick()
{
    // Pending changes on the current row are dealt with before the insert moves off it.
    dmGlobal->SalvarAlteracoes(Tipos());
    dmGlobal->InserirRegistro(Tipos());
    ui_->dbedSigla->setFocus();
}

void TfmTipoPagamento::sbProxCodClick()
{
    // Starts a new row unless one is being inserted, so the code of an existing row is not
    // overwritten. With 41 as the highest code, the new row gets 42.
    if (!tesouraria::Inserindo(Tipos()))
        bbNovoClick();
    // every row of the table counts, whatever list it belongs to
    Tipos().FieldByName("IDCODIGO").SetAsInteger(dmGlobal->MaximoDado("IDCODIGO", "AUGC72ID", {}, {}) + 1);
}

void TfmTipoPagamento::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(Tipos());
    Tipos().Refresh();
}

void TfmTipoPagamento::sbAnteriorProximoClick(bool proximo)
{
    dmGlobal->SalvarAlteracoes(Tipos());
    if (proximo)
        Tipos().Next();
    else
        Tipos().Prior();
}

void TfmTipoPagamento::sbPesquisaClick()
{
    dmGlobal->SalvarAlteracoes(Tipos());
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpTipoPagamento, codigo, r2, r3, "IDCODIGO"))
        return;
    tesouraria::Localiza(Tipos(), "IDCODIGO", codigo);
}

// One search serves both account buttons: credito true fills CXCONTACREDITO, false fills CXCONTA.
// A cancelled search leaves the field as it was.
void TfmTipoPagamento::PesquisaConta(bool credito)
{
    tesouraria::EmEdicao(Tipos());
    QString conta, r2, r3;
    if (!SelecionaPesquisaGeral(tpCXConta, conta, r2, r3, "conta"))
        return;
    Tipos().FieldByName(credito ? "CXCONTACREDITO" : "CXCONTA").SetAsString(conta);
}

void TfmTipoPagamento::sbPesquisaBancoClick()
{
    tesouraria::EmEdicao(Tipos());
    QString banco, r2, r3;
    if (SelecionaPesquisaGeral(tpBanco, banco, r2, r3, "codigo_banco"))
        Tipos().FieldByName("CODIGOBANCO").SetAsString(banco);
}

void TfmTipoPagamento::sbPesquisaBandeiraClick()
{
    tesouraria::EmEdicao(Tipos());
    QString bandeira, r2, r3;
    if (SelecionaPesquisaGeral(tpBandeira, bandeira, r2, r3, "bacodigo"))
        Tipos().FieldByName("BACODIGO").SetAsString(bandeira);
}

void TfmTipoPagamento::sbDuplicarClick()
{
    dmGlobal->SalvarAlteracoes(Tipos());
    // Kept in a local because the query is closed and moved to another row before the final
    // message quotes this code.
    const int origem = Tipos().FieldByName("IDCODIGO").AsInteger();
    int copias = 0;
    if (!SelecionaValorInteiro("Duplicar Cadastro de Tipo de Pagamento", "Informe o número de cópias desejado.", copias))
        return;
    // Each pass copies the same source row, not the previous copy, and the last returned code
    // wins: with three copies, the cursor ends on the third.
    int ultimo = origem;
    for (int i = 0; i < copias; ++i)
        ultimo = dmFinanceiro()->DuplicaCadastroTipoPagamento(origem);
    // Reopened so the list holds the new rows before the last copy is looked up in it.
    Tipos().Close();
    Tipos().Open();
    tesouraria::Localiza(Tipos(), "IDCODIGO", QString::number(ultimo));
    MostraAviso("Cadastro \"" + QString::number(origem) + "\" duplicado com sucesso!");
}

void TfmTipoPagamento::bbRelatorioClick()
{
    dmGlobal->SalvarAlteracoes(Tipos());
    tesouraria::RelatorioCadastro(Tipos(), "quTipoPagamento", "Cadastro de Tipo de Pagamento", "Outros", "",
                                  {{"Código", "IDCODIGO", 14}, {"Sigla", "Sigla", 16}, {"Descrição", "IDTEXTO", 50},
                                   {"Dias Faturamento", "IDDIAS", 18}, {"% Taxa", "TAXA", 14},
                                   {"R$ Tarifa", "TARIFA", 16}, {"Dias Reembolso", "DIASREEMBOLSO", 18},
                                   {"Semana Reembolso", "DIASEMANAREEMBOLSO", 20}, {"Conta Deb.", "CXCONTA", 16}});
}
