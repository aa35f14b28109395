// The cost centre register window over quCCusto.
#include "treasury/uCentroCusto.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/uPesquisaCEP.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uPesquisaGeral.h"
#include "ui_uCentroCusto.h"
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <utility>

TfmCentroCusto* fmCentroCusto = nullptr;

// TrocaCodigoCentroCusto and the registered instructions both walk this list. A further table that
// carries CCCODIGO needs its name here, and the size 13 raised here and in the header.
const char* const kTabelasCentroCusto[13] = {"AUGC19CC", "AAFC91PT", "ACBC15PC", "ACBC22FC", "ACBM19LC",
                                             "ACBM19TM", "ACOC8001", "ACPC6001", "ACXM9201", "AFPC30FU",
                                             "AGPC02FS", "AGPC10OP", "AUGC20EV"};

namespace {

// The three menu items open a new window each time; the global names the newest.
const bool centroCustoRegistrado = [] {
    // Runs once, while the program's static objects are initialised; the returned true merely
    // gives the constant a value.
    RegistrarJanelaModulo("TfmCentroCusto", fmCentroCusto);
    return true;
}();

// The query belongs to the finance data module and not to the window, so its open state and
// current row do not end with the window.
db::Query& CentrosCusto() { return dmFinanceiro()->quCCusto; }

const RegistroInstrucoes instrucoesCentroCusto{"TfmCentroCusto", [] {
    QStringList r{"SELECT MAX(CCCodigo) as Prox FROM Augc19cc"};
    // One update per table, which with the MAX query makes 14 statements.
    for (const char* tabela : kTabelasCentroCusto)
        r << QString("Update %1 Set CCCODIGO = :VALOR where CCCODIGO = 5").arg(tabela);
    return r;
}};

} // namespace

void TrocaCodigoCentroCusto(int antigo, const QString& resposta)
{
    bool numero = false;
    // " 12 " gives 12; "12a", "1.5" and an empty answer leave numero false, while 0 and -3 convert
    // and are refused by the lower limit. The function counts on MostraErro not returning, since
    // no other test stands between a bad answer and the rewrite.
    const int novo = resposta.trimmed().toInt(&numero);
    if (!numero || novo < 1)
        MostraErro("Código do Centro de Custo inválido");
    if (dmGlobal->ContadorDados("CCCODIGO", "AUGC19CC", QString::number(novo)) > 0)
        MostraErro("Código já está em uso por outro Centro de Custo!");
    bool feito = false;
    try {
        // An update that returns false is turned into EAbort, because it takes an exception to
        // leave the lambda and end the unit early. The tables after the refused one are then not
        // tried.
        dmGlobal->UmaUnidade("TrocaCodigoCentroCusto", [&] {
            for (const char* tabela : kTabelasCentroCusto)
                if (!dmGlobal->UpdateCampo(tabela, "CCCODIGO", QString::number(novo),
                                           "where CCCODIGO = " + QString::number(antigo)))
                    throw db::EAbort();
        });
        // Reached only when the whole unit went through. EAbort is swallowed below and reported by
        // the message after the try; other exceptions pass on to the caller.
        feito = true;
    } catch (const db::EAbort&) {
    }
    if (!feito)
        MostraErro("Não foi possível efetuar a troca do Código do Centro de Custo!");
}

struct TfmCentroCusto::Impl {
    // Empty when the finance module is absent, because there is then no dataset to observe.
    std::optional<tesouraria::AoMudarEstado> observador;
    // True between FormActivate and FormDeactivate; event() uses it to run each of them once per
    // change of activation.
    bool ativo = false;
};

TfmCentroCusto::TfmCentroCusto(QWidget* parent)
    : ui::Form("fmCentroCusto", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmCentroCusto>())
{
    (void)centroCustoRegistrado;
    ui_->setupUi(this);
    SetCaption("Viz19 - Cadastro de Centros de Custo");
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->stbCentroCusto->AddPanel(600, "Código do Centro de Custo \"000001\" é Reservado para Custos Administrativos ");
    ui_->dbcbUF->SetItems({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"});
    ui_->dbcbTipo->SetItems({"C - Centro de Custo", "O - Obra"}, {"C", "O"});
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laNumObra, ui_->dbedNumObra, ui_->laTipo, ui_->dbcbTipo})
        w->setVisible(false);
    ui::DBGrid& g = *ui_->dbgdCentrosCusto;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    for (const char* c : {"CCCODIGO", "CCDESCRICAO", "CCVALORMEDIO", "CCVALORMAXIMO", "CCRATEIOPERCENTUAL"})
        g.AddColumn(c);
    tesouraria::AoClicar(ui_->laCodigo, [this] { laCodigoClick(); });
    tesouraria::AoClicar(ui_->laTipo, [] {
        siblings::Call("Mor3Out70", "AbreCadastroIdentificador", QVariantList{QString("I")});
    });
    ui::OnClick(ui_->bbNovo, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->sbProxCod, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [] { dmGlobal->CancelarAlteracoes(CentrosCusto()); });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(CentrosCusto()); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbPesquisaCidade, this, [this] { sbPesquisaCidadeClick(); });
    ui::OnClick(ui_->sbPesquisaCEP, this, [this] { sbPesquisaCEPClick(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // Everything below touches quCCusto, which belongs to the finance module. Without the module
    // the window is built but has no bound fields, observer or stored layout.
    if (!dmFinanceiro())
        return;
    BindFields({&CentrosCusto()});
    d->observador.emplace(CentrosCusto(), [this] { EstadoMudou(); });
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // The observer reports later changes, so the state the dataset is in right now has to be
    // applied by hand.
    EstadoMudou();
}

TfmCentroCusto::~TfmCentroCusto() = default;

// The code is the key that other tables repeat, so it can be typed only while a row is inserted.
// On an existing row it is changed through laCodigoClick, which rewrites those tables too.
void TfmCentroCusto::EstadoMudou() { ui_->dbedCodigo->setEnabled(tesouraria::Inserindo(CentrosCusto())); }

bool TfmCentroCusto::event(QEvent* e)
{
    // While a modal window is up, activation changes are ignored, so opening a search dialog does
    // not trigger the save in FormDeactivate. The flag keeps its value meanwhile, and FormActivate
    // is not repeated on the return. The guard is needed because Qt does not support exceptions
    // thrown out of an event handler.
    if (dmFinanceiro() && !QApplication::activeModalWidget()) {
        if (e->type() == QEvent::WindowActivate && !d->ativo)
            ui::Guard([this] { FormActivate(); });
        else if (e->type() == QEvent::WindowDeactivate && d->ativo)
            ui::Guard([this] { FormDeactivate(); });
    }
    return ui::Form::event(e);
}

// Activates without waiting for the window event; ativo is then set, so a WindowActivate that
// follows does not run it again.
void TfmCentroCusto::FormShow() { FormActivate(); }

void TfmCentroCusto::FormActivate()
{
    d->ativo = true;
    // An open query is left as it is, which keeps its current row.
    if (!CentrosCusto().Active())
        CentrosCusto().Open();
}

void TfmCentroCusto::FormDeactivate()
{
    // Cleared before the save: if the save throws, the window already counts as inactive and the
    // next activation runs FormActivate again.
    d->ativo = false;
    dmGlobal->SalvarAlteracoes(CentrosCusto());
}

void TfmCentroCusto::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (dmFinanceiro())
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

void TfmCentroCusto::sbProxCodClick()
{
    db::Query& q = CentrosCusto();
    // On an existing row under edit the new number would overwrite its key, so the click does
    // nothing.
    if (q.Active() && q.State() == db::DataSetState::dsEdit)
        return;
    try {
        // A row already being inserted is kept and just receives its number, so a second click
        // does not start another row.
        if (!tesouraria::Inserindo(q))
            dmGlobal->InserirRegistro(q);
        db::Query& aux = dmGlobal->quAux;
        aux.Close();
        aux.SetSQLText("SELECT MAX(CCCodigo) as Prox FROM Augc19cc");
        aux.Open();
        // Gaps are not reused: codes 1, 2 and 7 give 8.
        const int proximo = aux.FieldByName("PROX").AsInteger() + 1;
        aux.Close();
        q.FieldByName("CCCODIGO").SetAsInteger(proximo);
    } catch (const db::EAbort&) {
        // An abort passes on unchanged, so it is neither logged as a database error nor followed
        // by the second message.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmCentroCusto.ProximoCodigo", e);
        MostraErro("Não foi possível localizar codigo disponível.");
    }
    ui_->dbedDescricao->setFocus();
}

void TfmCentroCusto::sbAnteriorProximoClick(bool proximo)
{
    dmGlobal->SalvarAlteracoes(CentrosCusto());
    if (proximo)
        CentrosCusto().Next();
    else
        CentrosCusto().Prior();
}

void TfmCentroCusto::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(CentrosCusto());
    // The field is enabled during insertion only, so the focus goes to the code just when the row
    // is still being inserted after the save.
    if (ui_->dbedCodigo->isEnabled())
        ui_->dbedCodigo->setFocus();
}

void TfmCentroCusto::sbPesquisaClick()
{
    // Saved before the dialog opens, so a cancelled search has stored the pending edit all the
    // same.
    dmGlobal->SalvarAlteracoes(CentrosCusto());
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpCCusto, codigo, r2, r3, "ccCodigo"))
        return;
    tesouraria::Localiza(CentrosCusto(), "CCCODIGO", codigo);
}

void TfmCentroCusto::sbPesquisaCidadeClick()
{
    QString nome, estado, r3;
    if (!SelecionaPesquisaGeral(tpCidade, nome, estado, r3, "NOME", "ESTADO"))
        return;
    db::Query& q = CentrosCusto();
    q.Edit();
    q.FieldByName("CCCIDADE").SetAsString(nome);
    q.FieldByName("CCUF").SetAsString(estado);
}

void TfmCentroCusto::sbPesquisaCEPClick()
{
    QString cep, rua, bairro, cidade, uf;
    if (!SelecionaCEP(cep, rua, bairro, cidade, uf))
        return;
    db::Query& q = CentrosCusto();
    tesouraria::EmEdicao(q);
    q.FieldByName("CCCEP").SetAsString(cep);
    q.FieldByName("CCENDERECO").SetAsString(rua);
    q.FieldByName("CCBAIRRO").SetAsString(bairro);
    q.FieldByName("CCCIDADE").SetAsString(cidade);
    q.FieldByName("CCUF").SetAsString(uf);
}

void TfmCentroCusto::laCodigoClick()
{
    db::Query& q = CentrosCusto();
    if (!q.Active() || q.IsEmpty())
        return;
    if (MostraPergunta("Deseja alterar o código do Centro de Custo?", {"Sim", "Não"}) != "Sim")
        return;
    const std::optional<QString> resposta =
        ui::interaction().PromptText("Troca de Código", "Informe o novo código dao Centro de Custo");
    // A dismissed prompt gives no value and ends quietly, whereas an empty answer goes on and is
    // refused by TrocaCodigoCentroCusto.
    if (!resposta)
        return;
    // the pending edit is saved first, so that the rewrite runs on what the user sees
    dmGlobal->SalvarAlteracoes(q);
    const int antigo = q.FieldByName("CCCODIGO").AsInteger();
    TrocaCodigoCentroCusto(antigo, *resposta);
    // The rewrite goes to the tables directly and not through this query, which still holds the
    // old code until it is reopened.
    q.Close();
    q.Open();
    // Reopening loses the position. The text is converted again so that " 012 " is looked up as
    // "12"; it is known to be a number, as the rewrite accepted it.
    tesouraria::Localiza(q, "CCCODIGO", QString::number(resposta->trimmed().toInt()));
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmCentroCusto::bbRelatorioClick()
{
    // Saved first so that the list includes the edit in progress.
    dmGlobal->SalvarAlteracoes(CentrosCusto());
    tesouraria::RelatorioCadastro(CentrosCusto(), "quCCusto", "Cadastro de Centro de Custo", "Uso Geral", "Viz19",
                                  {{"Código", "CCCODIGO", 18}, {"Descrição", "ccdescricao", 60},
                                   {"Valor Médio", "CCVALORMEDIO", 24}, {"Valor Máximo", "CCVALORMAXIMO", 24},
                                   {"Rateio %", "CCRATEIOPERCENTUAL", 18}});
}
