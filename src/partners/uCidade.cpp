// The city register window.
#include "partners/uCidade.h"
#include "partners/dmParceiros.h"
#include "partners/uIbgeCidade.h"
#include "partners/uPesquisaCliente.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "reports/uRelatorio.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaTransporte.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uCidade.h"
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QToolButton>
#include <QVariant>
#include <vector>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// Runs the city register window over the shared query dmParceiros->quCidades, which feeds the
// bound controls and the printed list. An observer on that query turns its events into two
// reactions: EstadoMudou enables the code edit for a new city, and IBGEMudou keeps the state and
// municipality lists in step with the record. The lookups open on activation and close on
// deactivation, unless a city is being edited. Adding, moving, searching and printing first save
// pending changes through dmGlobal. Without dmParceiros the window is built but stays unbound.
TfmCidade* fmCidade = nullptr;

namespace {

// The lambda runs during static initialisation, so the window is known by name before one is
// created. The bool only gives it a place to run, and the constructor mentions it so that it
// counts as used.
const bool cidadeRegistrada = [] {
    RegistrarJanelaModulo("TfmCidade", fmCidade);
    return true;
}();

// Used both as the shown texts and as the stored values. EX is not a Brazilian state; the customer
// windows' own list of states leaves it out.
const char* const ufsCidade[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                 "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"};

// The printed list: caption, field, width in mm.
const std::vector<ColunaRelatorio> colunasCidade = {
    {"Código", "CODIGO", 14}, {"Nome", "NOME", 50}, {"Estado", "ESTADO", 12}, {"Regiao", "REGIAO", 14},
    {"ICMS", "ICMS", 14},     {"Representante", "REPRESENTANTE", 22}, {"Valor Frete", "FRETEVALOR", 20},
    {"Tipo Frete", "FRETETIPO", 22},
};

// Dereferences dmParceiros untested, so code that may run without the data module has to check the
// pointer first, as FormCloseQuery and FormClose do.
db::Query& Cidades() { return dmParceiros->quCidades; }

// Insert and edit both count, since any state but browse does; a closed query counts as not
// editing.
bool EditandoCidade()
{
    const db::Query& q = Cidades();
    return q.Active() && q.State() != db::DataSetState::dsBrowse;
}

// Called before a picker's result is written. A city already in insert or edit keeps its state and
// what was typed, and a closed query is left alone.
void EmEdicaoCidade()
{
    db::Query& q = Cidades();
    if (q.Active() && q.State() == db::DataSetState::dsBrowse)
        q.Edit();
}

} // namespace

// The three IBGE lookups belong to this window, while the cities, representatives and regions are
// queries of dmParceiros that other windows use too.
struct TfmCidade::Impl {
    struct Observador final : db::DataSetObserver {
        TfmCidade* janela = nullptr;
        // The two tests are independent, so a scroll runs both reactions. A change without a field
        // is taken as a change of the whole record; with a field, only the country or state code
        // matters, so typing a name does not touch the lists.
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field* f) override
        {
            if (ev == db::DataEvent::UpdateState || ev == db::DataEvent::DataSetScroll || ev == db::DataEvent::ActiveChange)
                janela->EstadoMudou();
            if (ev == db::DataEvent::RecordChange || ev == db::DataEvent::DataSetScroll)
                if (!f || f->FieldName == "RCIBGEPAIS" || f->FieldName == "RCIBGEESTADO")
                    janela->IBGEMudou();
        }
    } observador;
    // The pointer tests let Impl be built without dmGlobal: these initialisers run before the
    // constructor body has a chance to return early.
    db::Query quPais{dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quPais"};
    db::Query quEstados{dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr,
                        "quEstados"};
    db::Query quMunicipios{dmGlobal ? &dmGlobal->Database1 : nullptr,
                           dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quMunicipios"};
    // True from FormActivate until FormDeactivate or FormClose. While it is false IBGEMudou does
    // nothing, so a record change cannot reopen the lists of a window in the background.
    bool ativo = false;
    // The state code quMunicipios was last opened for; -1 means none.
    int estadoMunicipios = -1;
};

// Controls, items and statements are set up first and need no data module. Binding, clicks and the
// observer follow only when dmParceiros exists, and the first load comes last, when everything is
// connected.
TfmCidade::TfmCidade(QWidget* parent)
    : ui::Form("fmCidade", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmCidade>())
{
    (void)cidadeRegistrada;
    ui_->setupUi(this);
    SetCaption("Cadastro de Cidades");
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbSalvar;
    QStringList uf;
    for (const char* u : ufsCidade)
        uf << u;
    ui_->dbcbEstado->SetItems(uf, uf);
    ui_->dbcbFreteTipo->SetItems({"Emitente", QString::fromUtf8("Destinatário")}, {"1", "2"});
    ui_->dbcbIdentificador->SetItems({"Cidade", QString::fromUtf8("Região")}, {"C", "R"});
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laCepInicial, ui_->dbedCepInicial, ui_->laCepFinal,
                                                      ui_->dbedCepFinal})
        w->setVisible(false);
    d->quPais.SQL = {"select RCIPID, upper(RCIPNOME) as RCIPNOME from AUGC16RCIP", "order by RCIPNOME"};
    d->quEstados.SQL = {"select RCIEID, upper(RCIENOME) as RCIENOME, RCIESIGLA from AUGC16RCIE", "order by RCIENOME"};
    // The list holds one state's municipalities; IBGEMudou binds :uf before each opening.
    d->quMunicipios.SQL = {"select RCIMID, RCIMIDUF, upper(RCIMNOME) as RCIMNOME from AUGC16RCIM",
                           "where RCIMIDUF = :uf", "order by RCIMNOME"};
    ui_->dbgdCidades->ReadOnly = true;
    ui_->dbgdCidades->SetRowSelect(true);
    for (const char* c : {"CODIGO", "NOME", "ESTADO", "REGIAO"})
        ui_->dbgdCidades->AddColumn(c);
    ui_->laMunicipio->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->laMunicipio, [this] { MunicipioClick(); });
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    BindFields({&p.quCidades});
    ui_->dblcRepresentante->SetListSource(&p.quRepresentante, "FCod", "FNome");
    ui_->dblcPais->SetListSource(&d->quPais, "RCIPID", "RCIPNOME");
    ui_->dblcEstadoIBGE->SetListSource(&d->quEstados, "RCIEID", "RCIENOME");
    ui_->dblcMunicipio->SetListSource(&d->quMunicipios, "RCIMID", "RCIMNOME");

    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(Cidades()); });
    ui::OnClick(ui_->bbCancelar, this, [] { dmGlobal->CancelarAlteracoes(Cidades()); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbPesquisaDetalhada, this, [this] { bbPesquisaDetalhadaClick(); });
    ui::OnClick(ui_->bbAtualizarVendedor, this, [this] { bbAtualizarVendedorClick(); });
    ui::OnClick(ui_->sbProxCod, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->sbProxCod2, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->bbTransportadoras, this, [this] { bbTransportadorasClick(); });
    ui::OnClick(ui_->bbDraveCreator, this, [] {
        AbrirFormDinamica("AUGC1601", {"CODIGO"}, {QString::fromUtf8("Código")},
                          {Cidades().FieldByName("CODIGO").AsString()}, true);
    });
    // Pesquisar tells the three pickers apart by object name, so renaming a button in the form
    // means changing the strings compared there.
    for (QToolButton* b : {ui_->sbPesqRegiao, ui_->sbPesqRepresentante, ui_->sbPesqMantenedor})
        ui::OnClick(b, this, [this, nome = b->objectName()] { Pesquisar(nome); });
    // Set before the observer is added, because DataChanged goes straight through this pointer.
    d->observador.janela = this;
    p.quCidades.AddObserver(&d->observador);
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    p.CarregaCidade({}, {});
    EstadoMudou();
}

TfmCidade::~TfmCidade()
{
    // The query belongs to dmParceiros and goes on living, while the observer is freed with d. It
    // must be taken off here or the next event would reach freed memory.
    if (dmParceiros)
        dmParceiros->quCidades.RemoveObserver(&d->observador);
}

// Opens the IBGE window on 0 when no city is loaded. The municipality list is then dropped and
// read again through IBGEMudou, so that rows changed there show up.
void TfmCidade::MunicipioClick()
{
    MostrarIbgeCidade(Cidades().Active() ? Cidades().FieldByName("RCIBGECIDADE").AsInteger() : 0);
    d->quMunicipios.Close();
    d->estadoMunicipios = -1;
    IBGEMudou();
}

// The code can be typed only while a city is being inserted; the key of an existing one stays
// locked.
void TfmCidade::EstadoMudou()
{
    ui_->dbedCodigo->setEnabled(Cidades().Active() && Cidades().State() == db::DataSetState::dsInsert);
}

// The state and municipality lists are kept only for country 1058; another country, or an empty
// one, closes both.
void TfmCidade::IBGEMudou()
{
    db::Query& q = Cidades();
    if (!q.Active() || !d->ativo)
        return;
    if (q.FieldByName("RCIBGEPAIS").AsInteger() != 1058) {
        d->quEstados.Close();
        d->quMunicipios.Close();
        d->estadoMunicipios = -1;
        return;
    }
    if (!d->quEstados.Active())
        d->quEstados.Open();
    const int uf = q.FieldByName("RCIBGEESTADO").AsInteger();
    // With state 35 listed, moving to another city of state 35 keeps the open list. A city of
    // state 31 closes it, binds uf = 31 and opens it again, then remembers 31 for the next
    // comparison.
    if (!d->quMunicipios.Active() || uf != d->estadoMunicipios) {
        d->quMunicipios.Close();
        d->quMunicipios.ParamByName("uf").SetAsInteger(uf);
        d->quMunicipios.Open();
        d->estadoMunicipios = uf;
    }
}

bool TfmCidade::event(QEvent* e)
{
    // a modal window of its own above it moves the focus back and forth: the lists stay as they are
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return ui::Form::event(e);
    // The flag ativo pairs the two calls: an activation after FormShow does not load the lists a
    // second time, and a deactivation without a prior activation closes nothing.
    if (e->type() == QEvent::WindowActivate && !d->ativo && dmParceiros)
        ui::Guard([this] { FormActivate(); });
    else if (e->type() == QEvent::WindowDeactivate && d->ativo && dmParceiros)
        ui::Guard([this] { FormDeactivate(); });
    return ui::Form::event(e);
}

void TfmCidade::FormShow() { FormActivate(); }

void TfmCidade::FormActivate()
{
    TdmParceiros& p = *dmParceiros;
    d->ativo = true;
    // the list is read again, on the same city; a city being typed is left as it is
    if (!EditandoCidade()) {
        // The reload loses the position, so the code is kept beforehand and located afterwards.
        // With an empty or closed list there is no code and the Locate is skipped.
        const QString atual = p.quCidades.Active() && !p.quCidades.IsEmpty() ? p.quCidades.FieldByName("CODIGO").AsString()
                                                                           : QString();
        p.CarregaCidade({}, {});
        if (!atual.isEmpty())
            p.quCidades.Locate("CODIGO", atual, {});
    }
    // quRepresentante is shared, so it is opened on its own statement rather than on what another
    // window may have left in it.
    dmGlobal->AbreQueryMoveBy(dmGlobal->InstrucaoPropria(p.quRepresentante), p.quRepresentante, 3);
    if (!d->quPais.Active())
        dmGlobal->AbreQueryMoveBy({}, d->quPais, 3);
    if (!d->quEstados.Active())
        d->quEstados.Open();
    // Takes effect because ativo was set at the top; it brings the municipalities in line with the
    // city now current.
    IBGEMudou();
}

void TfmCidade::FormDeactivate()
{
    // Cleared even when a city is being edited and the lists stay open, so that the next
    // activation runs FormActivate again.
    d->ativo = false;
    if (EditandoCidade())
        return;   // the lookups of a city being typed stay as they are
    dmParceiros->quRepresentante.Close();
    d->quPais.Close();
    d->quEstados.Close();
    d->quMunicipios.Close();
}

// The window closes whatever the answer: after "Não" the edit is still pending and FormClose
// cancels it.
bool TfmCidade::FormCloseQuery()
{
    if (dmParceiros && EditandoCidade() && MostraPergunta("Salvar registro atual?", {"Sim", "Não"}) == "Sim")
        dmGlobal->SalvarAlteracoes(Cidades());
    return true;
}

void TfmCidade::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!dmParceiros)
        return;
    // Cleared before the cancel and the close below, so that the events they raise do not make
    // IBGEMudou open the lists again.
    d->ativo = false;
    if (EditandoCidade())
        Cidades().Cancel();
    Cidades().Close();
    dmParceiros->quRegiao.Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

bool TfmCidade::FormKeyDown(QKeyEvent* event)
{
    // Escape opens the detailed search here instead of closing the window; returning true marks
    // the key as handled.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        bbPesquisaDetalhadaClick();
        return true;
    }
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier) {
        Pesquisar("sbPesqMantenedor");
        return true;
    }
    return false;
}

void TfmCidade::bbNovoClick()
{
    dmGlobal->SalvarAlteracoes(Cidades());
    Cidades().Append();
    // The code edit has to be enabled before the next line, since a disabled widget does not take
    // the focus.
    EstadoMudou();
    ui_->dbedCodigo->setFocus();
}

void TfmCidade::bbSalvarClick() { dmGlobal->SalvarAlteracoes(Cidades()); }

void TfmCidade::sbAnteriorProximoClick(bool proximo)
{
    dmGlobal->SalvarAlteracoes(Cidades());
    if (proximo)
        Cidades().Next();
    else
        Cidades().Prior();
}

// Starts a new city unless one is already being inserted, so the free code goes to a new record
// and values typed into a pending insert are kept.
void TfmCidade::sbProxCodClick()
{
    if (Cidades().State() != db::DataSetState::dsInsert)
        bbNovoClick();
    Cidades().FieldByName("CODIGO").SetAsString(dmGlobal->CodigoCadastralDisponivel("codigo", "Augc1601", "0000", 9999));
}

void TfmCidade::bbRelatorioClick()
{
    dmGlobal->SalvarAlteracoes(Cidades());
    db::Query& q = Cidades();
    std::unique_ptr<report::Report> base = RelatorioDeColunas(q, "quCidades", "Cadastro de Cidades", "Cid", colunasCidade);
    MostrarRelatorio(base, false, false, true);
}

void TfmCidade::bbPesquisaDetalhadaClick()
{
    dmGlobal->SalvarAlteracoes(Cidades());
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpCidade, codigo, r2, r3, "CODIGO"))
        return;
    ui::BusyCursor espera;
    db::DataSet& ds = Cidades();
    // Each way out must enable the controls again, hence the catch that does so and rethrows;
    // otherwise the bound controls would stay frozen after a failed Locate.
    ds.DisableControls();
    try {
        ds.Locate("CODIGO", codigo, db::LocateOptions{true});
    } catch (...) {
        ds.EnableControls();
        throw;
    }
    ds.EnableControls();
}

// The record goes into edit only after a pick has succeeded, so a cancelled search leaves the city
// untouched.
void TfmCidade::Pesquisar(const QString& botao)
{
    db::Query& q = Cidades();
    if (botao == "sbPesqRegiao") {
        QString codigo, r2, r3;
        // Regions are rows of the same register, so the region is picked with the city search and
        // its code stored in REGIAO.
        if (!SelecionaPesquisaGeral(tpCidade, codigo, r2, r3, "CODIGO"))
            return;
        EmEdicaoCidade();
        q.FieldByName("REGIAO").SetAsString(codigo);
    } else if (botao == "sbPesqRepresentante") {
        QString codigo, tipo;
        if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"))
            return;
        // A partner of another type ends the action here, before the city is put in edit.
        if (tipo != "R")
            MostraErro("Prestador selecionado não é do tipo Representante");
        EmEdicaoCidade();
        q.FieldByName("REPRESENTANTE").SetAsString(codigo);
    } else if (botao == "sbPesqMantenedor") {
        QString nome, codigo, tipo;
        if (!SelecionaCliente(nome, codigo, tipo, true))
            return;
        EmEdicaoCidade();
        q.FieldByName("CLMANTENEDOR").SetAsString(codigo);
    }
}

void TfmCidade::bbAtualizarVendedorClick()
{
    db::Query& q = Cidades();
    // Saved first, because the update below takes the representative and the name from the record.
    dmGlobal->SalvarAlteracoes(q);
    if (MostraPergunta("Tem certeza de que deseja colocar representante da cidade como vendedor dos clientes da cidade correspondete?",
                       {"Sim", "Não"}) != "Sim")
        return;
    const QString escolha =
        MostraPergunta("Deseja atualizar clientes de TODAS cidades ou apenas da cidade corrente?",
                       {"Todas", "Corrente", "Cancelar"});
    if (escolha != "Todas" && escolha != "Corrente")
        return;
    // the names go as bound values: "SANTA BARBARA D'OESTE" is matched as written
    auto atualiza = [] {
        // Works on the current row: for a city SANTOS with representative 00012, each customer
        // whose CIDADE is SANTOS gets CODIGO_REPRESENTACAO = 00012. The match is on the name,
        // which is what customers store.
        db::Query& c = Cidades();
        dmGlobal->ExecutaNaQuery("TfmCidade.AtualizarVendedor",
                                 "update AUGC0301 set CODIGO_REPRESENTACAO = :REPRESENTANTE where CIDADE = :NOME",
                                 dmGlobal->quExec,
                                 {c.FieldByName("REPRESENTANTE").AsString(), c.FieldByName("NOME").AsString()}, true);
    };
    if (escolha == "Todas") {
        {
            // The enclosing block ends the wait cursor before the message box below appears.
            ui::BusyCursor espera;
            q.DisableControls();
            try {
                // The cursor itself walks the list because atualiza reads the current row; the
                // controls are disabled so that the window does not follow each step.
                for (q.First(); !q.Eof(); q.Next())
                    atualiza();
            } catch (...) {
                q.EnableControls();
                throw;
            }
            q.EnableControls();
        }
        MostraAviso("Operação efetuada com sucesso!");
        dmGlobal->GravaLog(IbUserName, "Atualizou o vendedor do cliente pela cidade", "TODAS CIDADES", "AUGC0301",
                           QDate::currentDate(), QTime::currentTime());
        return;
    }
    atualiza();
    dmGlobal->GravaLog(IbUserName, "Atualizou o vendedor do cliente pela cidade",
                       "APENAS " + q.FieldByName("NOME").AsString(), "AUGC0301", QDate::currentDate(),
                       QTime::currentTime());
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmCidade::bbTransportadorasClick()
{
    if (ui_->dbedCodigo->text().trimmed().isEmpty())
        MostraErro("Selecione uma cidade válida.");
    // The carriers of this city are loaded first, as the window opened next is given no code.
    dmParceiros->CarregaTransportadoradaCidade(Cidades().FieldByName("CODIGO").AsString());
    MontarCadastroCidadesXTransportadoras();
}
