// The processing companies window: the record over quEmpProc, the consolidated companies, the account pickers,
// the report, and the activation in global, station or branch mode.
#include "principal/uEmpresaProcessada.h"
#include "admin/dmAdmin.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "finance/dmFinanceiro.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Interaction.h"
#include "reports/uRelatorio.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaGeral.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uEmpresaProcessada.h"
#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <functional>
#include <QObject>
#include <exception>

TfmEmpresaProcessada* fmEmpresaProcessada = nullptr;

namespace {

const QString legendaJanela = QStringLiteral("Viz01pa - Cadastros de Empresas em Processamento - Empresa Ativa: ");

const QStringList estados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                             "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// The entries of the window's lists: field and its entries (coded fields take the record's texts).
struct ListaEmpProc {
    const char* campo;
    QStringList itens;
};
const std::vector<ListaEmpProc>& ListasEmpProc()
{
    static const std::vector<ListaEmpProc> listas = [] {
        const QStringList simNao{"Sim", "Não"};
        std::vector<ListaEmpProc> v = {
            {"PAEMPUF", estados + QStringList{" "}},
            {"PAJUNTAUF", estados},
            {"PAFOLHARESPUF", estados},
            {"PADCTFRESCRCUF", QStringList{" "} + estados},
            {"PACONTRAPARTIDA", simNao},
            {"PACENTROCUSTO", simNao},
            {"PANIVEL", {"1", "2", "3", "4", "5", "6", "7", "8"}},
            {"PAFOLHACATEGORIA", {"1", "2", "3", "4", "5", "6"}},
            {"PACONTAMASCARA",
             {"99.99.99.9", "99.99.99.999", "99.99.99.99999", "99.99.999", "9.9.9.99999", "99.99.999.999",
              "99.99.99.99.999", "9.9.99.99.99.999", "9.9.99.99.999", "99.99.99.9999", "9.9.9.99.9999",
              "9.9.9.9.9.9999", "9.9.9.99.99999-9", "9.9.9.9.9.9.9.99"}},
            {"PAFOLHACODSIMPLES", {"Simples", "EPP", "Outros"}},
        };
        for (const char* c : {"PALIVROEPP", "PAFOLHACLASSE", "PAFOLHATIPO", "PAFOLHACENTRALIZADO", "PAFOLHAINDFGTS",
                              "PAFOLHAINDINSS", "PAFOLHARESPTIPO"})
            v.push_back({c, TextosEmpProc(c)});
        for (const char* c : {"PADCTFPJQUALIFICA", "PADCTFPJBALANCOSUSP", "PADCTFPJSPC", "PADCTFPJ8972",
                              "PADCTFPJ10931", "PADCTFPJOBRIGATORIO"})
            v.push_back({c, QStringList{" "} + TextosEmpProc(c)});
        return v;
    }();
    return listas;
}

// The account pickers: the button's field.
const char* const camposConta[] = {"PACODIGOCTARESDRE", "PACODIGOCTAPARAMETRO", "PACODIGOCTALIQDRE",
                                   "PACODIGOCTACHADRE", "PCCODIGOCREDITOCUSTO"};

db::Query& EmpProc() { return dmGlobal->quEmpProc; }

void EmEdicao()
{
    if (EmpProc().State() == db::DataSetState::dsBrowse)
        EmpProc().Edit();
}

void PostaPendente()
{
    if (EmpProc().State() == db::DataSetState::dsEdit || EmpProc().State() == db::DataSetState::dsInsert)
        dmGlobal->SalvarAlteracoes(EmpProc());
}

bool ModoLocal()
{
    const QString modo = dmGlobal->ParamEmpresa("UGEMPATIVALOCAL");
    return modo == "S" || modo == "P";
}

// Double-clicking a field: the handler runs through the guard.
class DuploClique final : public QObject {
public:
    DuploClique(QWidget* w, std::function<void()> acao) : QObject(w), acao_(std::move(acao)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            ui::Guard(acao_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> acao_;
};

// The record's current row as the highlight follows it.
class LigacaoRegistro final : public QObject {
public:
    LigacaoRegistro(QObject* dono, std::function<void()> aoMudar) : QObject(dono)
    {
        setObjectName("ligacaoRegistro");
        link_.OnDataChange = aoMudar;
        link_.OnStateChange = std::move(aoMudar);
        link_.Bind(&EmpProc(), "PACODIGO");
    }
    ~LigacaoRegistro() override { link_.Bind(nullptr, {}); }

private:
    ui::FieldLink link_;
};

} // namespace

TfmEmpresaProcessada::TfmEmpresaProcessada(QWidget* parent)
    : ui::Form("fmEmpresaProcessada", parent), ui_(std::make_unique<Ui::TfmEmpresaProcessada>())
{
    ui_->setupUi(this);
    DefaultCloseAction = ui::CloseAction::caFree;
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
    BindFields({&EmpProc()});
    for (const ListaEmpProc& l : ListasEmpProc())
        if (auto* cb = findChild<ui::DBComboBox*>(QStringLiteral("dbcb") + l.campo))
            cb->SetItems(l.itens);

    ui::OnClick(ui_->btNovo, this, [this] { btNovoClick(); });
    ui::OnClick(ui_->btSalvar, this, [] { dmGlobal->SalvarAlteracoes(EmpProc()); });
    ui::OnClick(ui_->btCancelar, this, [] { dmGlobal->CancelarAlteracoes(EmpProc()); });
    ui::OnClick(ui_->btExcluir, this, [] { dmGlobal->ExcluirRegistro(EmpProc()); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->btAnterior, this, [this] { MoverRegistro(false); });
    ui::OnClick(ui_->btProximo, this, [this] { MoverRegistro(true); });
    ui::OnClick(ui_->btProcurarCodigo, this, [this] { btProcurarCodigoClick(); });
    ui::OnClick(ui_->btPesquisa, this, [this] { btPesquisaClick(); });
    ui::OnClick(ui_->btPesquisaConsolidada, this, [this] { btPesquisaConsolidadaClick(); });
    ui::OnClick(ui_->btImportarPlano, this, [this] { btImportarPlanoClick(); });
    ui::OnClick(ui_->btPrevisao, this, [this] { btPrevisaoClick(); });
    ui::OnClick(ui_->btRelatorio, this, [this] { btRelatorioClick(); });
    ui::OnClick(ui_->bbAtivar, this, [this] { bbAtivarClick(); });
    for (const char* campo : camposConta)
        if (auto* b = findChild<QAbstractButton*>(QStringLiteral("btConta") + campo))
            ui::OnClick(b, this, [this, c = QString(campo)] { btContaClick(c); });
    ui::Connect(ui_->dbedCodigo, &QLineEdit::editingFinished, this, [this] { ui_->dbedRazao->setFocus(); });
    new DuploClique(ui_->dbedEmpConsolidada, [this] { dbedEmpConsolidadaDblClick(); });
    new LigacaoRegistro(this, [this] { dsEmpresaProcessadaDataChange(); });
    dsEmpresaProcessadaDataChange();
}

TfmEmpresaProcessada::~TfmEmpresaProcessada() { delete findChild<QObject*>("ligacaoRegistro"); }

void TfmEmpresaProcessada::FormCreate()
{
    TraceScope t("TfmEmpresaProcessada.FormCreate");
    dmGlobal->CarregarConfiguracaoJanela(this);
    db::Query& q = EmpProc();
    if (q.Active()) {
        sNomeAtivo = q.FieldByName("PAEMPRAZAO").AsString();
        sCodigoAtivo = q.FieldByName("PACODIGO").AsString();
    }
    if (sNomeAtivo.isEmpty())
        sNomeAtivo = "Nenhuma Ativa";
    q.Close();
    q.SetSQLText("select * from AUGC01PA order by PACODIGO");
    TdmAdmin* parte = dmAdmin();
    if (parte)
        parte->bRegraAberturaEmpProc = false;
    try {
        q.Open();
    } catch (...) {
        if (parte)
            parte->bRegraAberturaEmpProc = true;
        throw;
    }
    if (parte)
        parte->bRegraAberturaEmpProc = true;
    AtualizaLegenda(sNomeAtivo);
    ui_->gbCreditoCusto->setVisible(dmGlobal->ParamEmpresa("CBLOTEDIARIO") == "1");
}

void TfmEmpresaProcessada::FormShow() { ui_->pcCadastro->setCurrentWidget(ui_->tsDados); }

void TfmEmpresaProcessada::AtualizaLegenda(const QString& nome) { SetCaption(legendaJanela + nome); }

void TfmEmpresaProcessada::dsEmpresaProcessadaDataChange()
{
    db::Query& q = EmpProc();
    ui_->dbedCodigo->setEnabled(q.State() == db::DataSetState::dsInsert);
    if (!q.Active())
        return;
    bool vermelho;
    if (q.FieldByName("PAEMPRESAATIVA").AsString() == "S" && !ModoLocal())
        vermelho = true;
    else if (q.FieldByName("PACODIGO").AsString() != sCodigoAtivo)
        vermelho = false;
    else
        vermelho = ModoLocal();
    QPalette p = ui_->dbedRazao->palette();
    p.setColor(QPalette::Text, vermelho ? QColor(Qt::red) : QColor(Qt::black));
    ui_->dbedRazao->setPalette(p);
}

void TfmEmpresaProcessada::btNovoClick()
{
    ui_->pcCadastro->setCurrentWidget(ui_->tsDados);
    dmGlobal->InserirRegistro(EmpProc());
    ui_->dbedCodigo->setEnabled(true);
    ui_->dbedCodigo->setFocus();
}

void TfmEmpresaProcessada::MoverRegistro(bool proximo)
{
    PostaPendente();
    if (proximo)
        EmpProc().Next();
    else
        EmpProc().Prior();
}

void TfmEmpresaProcessada::btProcurarCodigoClick()
{
    if (EmpProc().State() != db::DataSetState::dsInsert)
        btNovoClick();
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCodigoDisponivel");
        q.SetSQLText("select coalesce(max(PACODIGO), 0) + 1 from AUGC01PA");
        q.Open();
        const int codigo = q.Fields(0).AsInteger();
        q.Close();
        EmpProc().FieldByName("PACODIGO").SetAsInteger(codigo);
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("btProcurarCodigoClick", e);
        MostraAviso("Não foi possível localizar codigo disponível.", true);
    }
    ui_->dbedRazao->setFocus();
}

void TfmEmpresaProcessada::btPesquisaClick()
{
    PostaPendente();
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpEmpProc, codigo, r2, r3, "PACODIGO"))
        return;
    ui::BusyCursor ampulheta;
    EmpProc().DisableControls();
    EmpProc().Locate("PACODIGO", codigo, {false, true});
    EmpProc().EnableControls();
}

void TfmEmpresaProcessada::AdicionaConsolidada(const QString& codigo)
{
    db::Query& q = EmpProc();
    EmEdicao();
    db::Field& f = q.FieldByName("PAEMPRESACONSOLIDADA");
    const QString atual = q.FieldByName("PACODIGO").AsString();
    if (f.AsString().isEmpty())
        f.SetAsString(codigo == atual ? codigo : atual + ", " + codigo);
    else
        f.SetAsString(f.AsString() + ", " + codigo);
}

void TfmEmpresaProcessada::btPesquisaConsolidadaClick()
{
    EmEdicao();
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(tpEmpProc, codigo, r2, r3, "PACODIGO") && !codigo.isEmpty())
        AdicionaConsolidada(codigo);
}

void TfmEmpresaProcessada::dbedEmpConsolidadaDblClick()
{
    EmEdicao();
    EmpProc().FieldByName("PAEMPRESACONSOLIDADA").Clear();
}

void TfmEmpresaProcessada::btContaClick(const QString& campo)
{
    EmEdicao();
    QString conta, texto;
    if (pacotes::SelecionaCtbConta(conta, texto))
        EmpProc().FieldByName(campo).SetAsString(conta);
}

void TfmEmpresaProcessada::btImportarPlanoClick()
{
    const std::optional<QString> origem = ui::interaction().PromptText(
        "Importação de Plano de Contas Contábeis",
        "Informe o código da empresa, da qual deseja importar o plano de contas:");
    if (!origem)
        return;
    bool numero = false;
    int codigo = origem->trimmed().toInt(&numero);
    if (!numero)
        codigo = 0;
    TdmFinanceiro* financeiro = dmFinanceiro();
    if (!financeiro) {
        MostrarJanelaIndisponivel("Importar Plano de Contas da Contabilidade");
        return;
    }
    if (!financeiro->ImportarPlanoContas(codigo, EmpProc().FieldByName("PACODIGO").AsInteger(), true))
        MostraAviso("Código Inválido.", true);
}

void TfmEmpresaProcessada::btPrevisaoClick()
{
    SelecionaCXPrevisao("I", &EmpProc());
}

void TfmEmpresaProcessada::btRelatorioClick()
{
    PostaPendente();
    db::Query& q = EmpProc();
    auto r = std::make_unique<TqrRelatorio>();
    r->SetDataSet(q.Name, &q);
    r->FindBand("qrbnRegistros")->DataSet = &q;
    r->FindObject("qrlaTitulo")->Text = "Cadastro de Empresas Processadas";
    r->FindObject("qrlaNomeSistema")->Text = "Uso Geral";
    r->FindObject("qrlaNomePrograma")->Text = "Viz01pa";
    report::Band* cab = r->FindBand("qrbnCabecalho");
    report::Band* reg = r->FindBand("qrbnRegistros");
    const struct {
        const char* titulo;
        const char* campo;
        double largura;
    } colunas[] = {{"Código", "paCodigo", 20}, {"Razão Social", "paEmpRazao", 110}, {"CNPJ", "paEmpCNPJ", 45}};
    double x = 0;
    int i = 0;
    for (const auto& c : colunas) {
        ++i;
        report::ReportObject& t = reg->AddDataText(QString("qrteEmpProc%1").arg(i), x, 0, c.largura, "", c.campo);
        t.Font = reg->Objects().front()->Font;
        report::ReportObject& l =
            cab->AddLabel(QString("qrlaEmpProc%1").arg(i), x, 0, QString::fromUtf8(c.titulo), c.largura);
        l.Font = cab->Objects().front()->Font;
        l.Font.Bold = true;
        x += c.largura + 2;
    }
    std::unique_ptr<report::Report> relatorio = std::move(r);
    MostrarRelatorio(relatorio, false, true, true);
}

void TfmEmpresaProcessada::bbAtivarClick()
{
    if (MostraPergunta("Tem certeza de que desejar ativar empresa ?", {"Sim", "Não"}) == "Não")
        throw db::EAbort();
    db::Query& q = EmpProc();
    const QString codigo = q.FieldByName("PACODIGO").AsString();
    if (!ModoLocal()) {
        if (q.FieldByName("PAEMPRESAATIVA").AsString() == "S")
            MostraAviso("Empresa já esta ativa.", true);
        PostaPendente();
        // every row "N" and the chosen one "S" in one transaction: a failed post keeps the active company
        db::Transaction& tr = dmGlobal->IBTransaction1;
        try {
            db::Query todas(&dmGlobal->Database1, &tr, "quDesativaEmpProc");
            todas.SetSQLText("update AUGC01PA set PAEMPRESAATIVA = 'N'");
            todas.ExecSQL();
            EmEdicao();
            q.FieldByName("PAEMPRESAATIVA").SetAsString("S");
            q.Post();
        } catch (...) {
            if (q.State() != db::DataSetState::dsBrowse)
                q.Cancel();
            tr.RollbackRetaining();
            throw;
        }
        tr.CommitRetaining();
        q.Close();
        q.Open();
        q.Locate("PACODIGO", codigo);
    } else {
        if (!GravaEmpresaProcessadaAtiva(codigo))
            MostraErro("Não foi possível gravar o arquivo EmpProcA.ini.");
        sCodigoAtivo = codigo;
    }
    dsEmpresaProcessadaDataChange();
    AtualizaLegenda(q.FieldByName("PAEMPRAZAO").AsString());
}

void TfmEmpresaProcessada::FormClose(ui::CloseAction& action)
{
    delete findChild<QObject*>("ligacaoRegistro");   // the record outlives the window
    dmGlobal->SalvarConfiguracaoJanela(this);
    db::Query& q = EmpProc();
    if (q.State() != db::DataSetState::dsBrowse && q.Active())
        q.Cancel();
    q.Close();
    q.SetSQLText("select * from AUGC01PA where PAEMPRESAATIVA = 'S'");
    q.Open();
    action = ui::CloseAction::caFree;
}

namespace {
const bool empresaProcessadaRegistrada = [] {
    RegistrarJanelaModulo("TfmEmpresaProcessada", fmEmpresaProcessada);
    RegistrarJanelaTeste("TfmEmpresaProcessada", fmEmpresaProcessada);
    return true;
}();
} // namespace
