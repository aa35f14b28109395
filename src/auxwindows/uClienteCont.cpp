#include "auxwindows/uClienteCont.h"
#include "ui_uClienteCont.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uClienteContImp.h"
#include "auxwindows/uPesqCont.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uEnvioEmail.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TfmClienteContato* fmClienteContato = nullptr;

namespace {

// The window in one mode: a new one, or the open one switched to it.
JanelaModulo JanelaContato(int modo)
{
    return {[modo]() -> ui::Form* {
                fmClienteContato = new TfmClienteContato();
                fmClienteContato->BindGlobal(&fmClienteContato);
                fmClienteContato->DefineModo(modo);
                return fmClienteContato;
            },
            [modo]() -> ui::Form* {
                if (fmClienteContato)
                    fmClienteContato->DefineModo(modo);
                return fmClienteContato;
            }};
}

const bool registradaClienteContato = [] {
    RegistrarJanelaModulo("TfmClienteContato", JanelaContato(0));
    RegistrarJanelaModulo("TfmClienteContatoFornecedor", JanelaContato(1));
    return true;
}();

const char* const kSQLPesquisaContato = "select * from CADCOM where COD_CLI = :COD_CLI order by SEQUENCIA";
const char* const kSQLEmailCliente = "select EMAIL from AUGC0301 where CODIGO_CLIENTE = :CODIGO";
const char* const kSQLEmailFornecedor = "select FOBS2 from AUGC0501 where FCOD = :CODIGO";
const RegistroInstrucoes instrucoesClienteContato{"TfmClienteContato", [] {
    return QStringList{kSQLPesquisaContato, kSQLEmailCliente, kSQLEmailFornecedor};
}};

db::Query& Contato() { return dmParceiros->quContato; }

const std::pair<const char*, const char*> kColunasContato[] = {
    {"COD_CLI", "Cliente"},           {"SEQUENCIA", "Seq."},
    {"VENDEDOT", "Vendedor"},         {"DATA_SOLICITADA", "Data Solicitada"},
    {"HORA_SOLICITADA", "Hora Solicitada"}, {"DATA_VISITA", "Data Visita"},
    {"HORA_VISITA", "Hora Visita"},   {"TIPO_CONTATO", "Tipo Contato"},
    {"PESSOA_CONTATO", "Pessoa Contato"}, {"RESUMIDA", "Histórico Resumido"},
    {"OBSERVACAO", "Observações Gerais"},
};

bool Recuperar() { return dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"; }

void EmEdicaoContato()
{
    db::Query& c = Contato();
    if (!c.Active())
        return;
    if (c.State() == db::DataSetState::dsBrowse)
        c.IsEmpty() ? c.Append() : c.Edit();
}

} // namespace

struct TfmClienteContato::Observador final : db::DataSetObserver {
    TfmClienteContato* janela = nullptr;
    void DataChanged(db::DataSet& ds, db::DataEvent evento, db::Field*) override
    {
        // a closing dataset (also the data module going away) changes nothing here
        if (!ds.Active())
            return;
        if (evento == db::DataEvent::DataSetScroll || evento == db::DataEvent::ActiveChange ||
            evento == db::DataEvent::DataSetChange || evento == db::DataEvent::RecordChange)
            ui::Guard([this] { janela->ContatoMudou(); });
    }
    void DataSetDestroyed(db::DataSet&) override { janela->SemContato(); }
};

QString DestinoEmailContato(const QString& parceiro, bool fornecedor)
{
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SetSQLText(fornecedor ? kSQLEmailFornecedor : kSQLEmailCliente);
    q.ParamByName("CODIGO").SetAsString(parceiro);
    q.Open();
    const QString email = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return email;
}

void EnviaEmailContato(db::DataSet& contato, bool fornecedor)
{
    TraceScope t("[TfmClienteContato.EnviaEmail]");
    if (!fmEnvioEmail) {
        fmEnvioEmail = new TfmEnvioEmail();
        fmEnvioEmail->BindGlobal(&fmEnvioEmail);
    }
    struct Libera {
        ~Libera() { delete fmEnvioEmail; }
    } libera;
    fmEnvioEmail->EdNome->setText(dmGlobal->quEmpresa.FieldByName("NOME").AsString());
    fmEnvioEmail->EdDestino->setText(DestinoEmailContato(contato.FieldByName("COD_CLI").AsString(), fornecedor));
    fmEnvioEmail->EdAssunto->setText(contato.FieldByName("RESUMIDA").AsString());
    fmEnvioEmail->Mensagem->setPlainText(contato.FieldByName("OBSERVACAO").AsString());
    fmEnvioEmail->bt_enviarClick();
}

TfmClienteContato::TfmClienteContato(QWidget* parent)
    : ui::Form("fmClienteContato", parent),
      quPesquisaContato(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesquisaContato"),
      observador_(std::make_unique<Observador>()), ui_(std::make_unique<Ui::TfmClienteContato>())
{
    TraceScope t("[TfmClienteContato.FormCreate]");
    ui_->setupUi(this);
    setObjectName("fmClienteContato");
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbSalvar;
    CriarDataOut();
    quPesquisaContato.SetSQLText(kSQLPesquisaContato);
    ui_->dbcbTipo->SetItems({"Visita", "Telefone", "Email", QString::fromUtf8("Reunião")});
    ui_->dbmmObservacao->setProperty("maxLength", 800);
    ui_->dblcCliente->SetListSource(&dmParceiros->quClienteConsulta, "CODIGO_CLIENTE", "NOME ; Desc_Ramo ; codigo_cliente");
    ui_->dblcVendedor->SetListSource(&dmParceiros->quVendedor, "FCOD", "FNOME");
    ui::DBGrid& g = *ui_->dbgdContatos;
    {
        ui::ColumnsUpdate lote(g);
        for (const auto& [campo, titulo] : kColunasContato)
            g.AddColumn(campo, QString::fromUtf8(titulo));
    }
    g.ReadOnly = true;
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this, [&g](const QPoint& p) { MostraPopupPesquisa(g, p); });
    ui::Connect(&g, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { dbgdContatosClick(); });
    BindFields({&Contato(), &quPesquisaContato});
    dmGlobal->CarregarConfiguracaoJanela(this);
    observador_->janela = this;
    Contato().AddObserver(observador_.get());
    dmParceiros->CarregaContato("00000", "C");
    ui_->lbCliente->setCursor(Qt::PointingHandCursor);
    ui_->lbVendedor->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->lbCliente, [this] { lbClienteClick(); });
    ui::OnMouseClick(ui_->lbVendedor, [this] { lbVendedorClick(); });
    const std::pair<QAbstractButton*, void (TfmClienteContato::*)()> botoes[] = {
        {ui_->bbNovo, &TfmClienteContato::bbNovoClick},         {ui_->bbSalvar, &TfmClienteContato::bbSalvarClick},
        {ui_->bbExcluir, &TfmClienteContato::bbExcluirClick},   {ui_->bbCancelar, &TfmClienteContato::bbCancelarClick},
        {ui_->bbRelatorio, &TfmClienteContato::bbRelatorioClick}, {ui_->sbContato, &TfmClienteContato::sbContatoClick},
        {ui_->sbCliente, &TfmClienteContato::sbClienteClick},   {ui_->sbVendedor, &TfmClienteContato::sbVendedorClick},
    };
    for (const auto& [botao, acao] : botoes)
        ui::OnClick(botao, this, [this, acao = acao] { (this->*acao)(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ContatoMudou();
}

TfmClienteContato::~TfmClienteContato() = default;

void TfmClienteContato::SemContato() { semContato_ = true; }

void TfmClienteContato::DefineModo(int modo)
{
    modo_ = modo;
    ui_->lbCliente->setText(modo == 1 ? "Fornecedor" : "Cliente");
}

ui::DBGrid& TfmClienteContato::Contatos() { return *ui_->dbgdContatos; }
QString TfmClienteContato::RotuloParceiro() const { return ui_->lbCliente->text(); }
bool TfmClienteContato::TelefonesVisiveis() const { return ui_->dbedTelefone1->isVisibleTo(this); }

void TfmClienteContato::FormShow()
{
    if (Contato().Active() && Contato().State() != db::DataSetState::dsBrowse)
        ui_->dblcCliente->setFocus();
    if (db::Field* f = dmParceiros->quClienteConsulta.FindField("NOME"))
        f->DisplayWidth = 40;
    if (!dmParceiros->quClienteConsulta.Active())
        dmParceiros->AbrequClienteConsulta();
    dmGlobal->AbreComInstrucaoPropria(dmParceiros->quVendedor);
    ui_->dblcCliente->ReloadList();
    ui_->dblcVendedor->ReloadList();
}

void TfmClienteContato::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        ui::Guard([this] { Desativa(); });
}

void TfmClienteContato::Desativa()
{
    if (semContato_)
        return;
    // leaving the window keeps what was typed
    if (Contato().Active() && Contato().State() != db::DataSetState::dsBrowse)
        dmGlobal->SalvarAlteracoes(Contato());
}

void TfmClienteContato::FormClose(ui::CloseAction& action)
{
    if (!semContato_) {
        Contato().RemoveObserver(observador_.get());
        Contato().Close();
        Contato().Tag = 0;
    }
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

void TfmClienteContato::AbreGrade(const QString& parceiro)
{
    quPesquisaContato.Close();
    quPesquisaContato.ParamByName("COD_CLI").SetAsString(parceiro);
    quPesquisaContato.Open();
}

void TfmClienteContato::ContatoMudou()
{
    if (semContato_)
        return;
    const QString parceiro = Contato().Active() ? Contato().FieldByName("COD_CLI").AsString().trimmed() : QString();
    if (parceiro != ultimoParceiro_) {
        ultimoParceiro_ = parceiro;
        if (!parceiro.isEmpty())
            AbreGrade(parceiro);
    }
    const bool fones = !parceiro.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(ui_->dbedTelefone1), static_cast<QWidget*>(ui_->dbedTelefone2),
                       static_cast<QWidget*>(ui_->lbTelefone1), static_cast<QWidget*>(ui_->lbTelefone2)})
        w->setVisible(fones);
}

void TfmClienteContato::bbNovoClick()
{
    dmGlobal->InserirRegistro(Contato());
    ui_->dblcCliente->setFocus();
}

void TfmClienteContato::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(Contato());
    AbreGrade(Contato().FieldByName("COD_CLI").AsString());
}

void TfmClienteContato::bbExcluirClick()
{
    dmGlobal->ExcluirRegistro(Contato());
    AbreGrade(ultimoParceiro_);
}

void TfmClienteContato::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Contato()); }

void TfmClienteContato::dbgdContatosClick()
{
    if (!quPesquisaContato.Active() || quPesquisaContato.IsEmpty())
        return;
    Desativa();
    const QString parceiro = quPesquisaContato.FieldByName("COD_CLI").AsString();
    const int sequencia = quPesquisaContato.FieldByName("SEQUENCIA").AsInteger();
    dmParceiros->CarregaContato(parceiro, modo_ == 1 ? "F" : "C");
    Contato().Locate("SEQUENCIA", sequencia);
}

void TfmClienteContato::sbContatoClick()
{
    if (modo_ == 1) {
        QString parceiro, sequencia, r3;
        if (!SelecionaPesquisaGeral(TTipoPesquisa::tpContatoFornecedor, parceiro, sequencia, r3, "COD_CLI", "sequencia"))
            return;
        dmParceiros->CarregaContato(parceiro, "F");
        bool ok = false;
        const int n = sequencia.toInt(&ok);
        if (ok)
            Contato().Locate("SEQUENCIA", n);
        return;
    }
    int sequencia = 0;
    QString parceiro;
    if (!SelecionaContato(sequencia, parceiro))
        return;
    dmParceiros->CarregaContato(parceiro, "C");
    Contato().Locate("SEQUENCIA", sequencia);
}

void TfmClienteContato::sbClienteClick()
{
    if (Contato().State() == db::DataSetState::dsBrowse)
        EmEdicaoContato();
    QString codigo;
    if (modo_ == 1) {
        QString tipo;
        if (!SelecionaFornecedor(codigo, tipo, Recuperar()))
            return;
    } else {
        QString nome, tipo;
        if (!SelecionaCliente(nome, codigo, tipo, Recuperar()))
            return;
    }
    Contato().FieldByName("COD_CLI").SetText(codigo);
}

void TfmClienteContato::sbVendedorClick()
{
    EmEdicaoContato();
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, Recuperar()))
        return;
    if (tipo.trimmed() != "V")
        MostraErro("Prestador selecionado não é do tipo Vendedor");
    Contato().FieldByName("VENDEDOT").SetAsString(codigo);
}

void TfmClienteContato::lbClienteClick()
{
    ExecutarItemPrincipal(ui_->lbCliente->text() == "Cliente" ? "miPrincClienteCadJuridica" : "miPrincFornecedorCadFornecedor");
}

void TfmClienteContato::lbVendedorClick() { ExecutarItemPrincipal("miPrincFornecedorCadFornecedor"); }

void TfmClienteContato::bbRelatorioClick()
{
    Desativa();
    if (modo_ == 1) {
        ImprimeContatoFornecedor(Contato());
        return;
    }
    const QString cliente = Contato().Active() ? Contato().FieldByName("COD_CLI").AsString().trimmed() : QString();
    if (cliente.isEmpty())
        MostraAviso("Cliente não informado. Selecione um cliente para emitir relatório dos contatos com este", true);
    ImprimeContatosCliente(cliente);
}

void TfmClienteContato::EnviaEmail()
{
    if (!Contato().Active() || Contato().IsEmpty())
        return;
    EnviaEmailContato(Contato(), modo_ == 1);
}

bool TfmClienteContato::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F8) {
        EnviaEmail();
        return true;
    }
    return false;
}
